#pragma once

// How each kind of road byte is written in the road text (road_text_form.h), and read back. Every
// byte has exactly one written form: the friendly one (a colour word, a number) when the byte
// is one the editor itself writes, else its raw value "0x" and two lowercase hex digits.
// Reading takes the friendly form, or a raw value of any byte with the hex digits in either
// case, and gives the byte or says why the word stands for none.

#include "road_image.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brevalt {

struct ByteReading {
    std::optional<Byte> byte; // present exactly when error is empty
    std::string error;        // why the word is no such byte, one line
};

// "0x" and two lowercase hex digits.
std::string RawByteText(Byte value);

// A palette cell in normal form: its colour word, "+" after it when bright ("white+").
std::string CellText(Byte cell);
ByteReading ReadCell(std::string_view word);

// A stripe byte 65-71: the colour word, blue to white.
std::string StripeText(Byte stripe);
ByteReading ReadStripe(std::string_view word);

// A boost byte 0-7: its colour word.
std::string BoostText(Byte boost);
ByteReading ReadBoost(std::string_view word);

// A time digit up to its maximum: its decimal value. A reading's error names the digit.
std::string TimeDigitText(Byte value, const TimeDigit& digit);
ByteReading ReadTimeDigit(std::string_view word, const TimeDigit& digit);

// "black, blue, red, magenta, cyan or yellow": the words of the colours for which `chosen`
// holds, in colour order.
std::string ColourChoices(const std::function<bool(int colour)>& chosen);

// A decimal number of the text from 0 to a maximum, and what its errors call it.
struct NumberWords {
    std::string_view what; // what a word is not when it is no number: "a road length"
    std::string_view name; // what a number above the maximum is: "length"
    int max = 0;
    bool orRaw = false;        // the errors say that a raw byte may stand in its place
    std::string_view orElse{}; // what else the word may be, after the range it may take
};

struct NumberReading {
    std::optional<int> value; // present exactly when error is empty
    std::string error;        // why the word is no such number, one line
};

// `number` as `words` describe it: "\"x\" is not a road length (0-65535)", or "length 70000 is
// out of range 0-65535". The first error quotes `written`, the word the number stands in
// (the number itself when empty); the second names the number as written, of any length.
NumberReading ReadNumber(std::string_view number, const NumberWords& words,
                         std::string_view written = {});

// Appends `word` to a line of words, one space between each two.
void AppendWord(std::string& line, std::string_view word);
// "5", or "5-9" for numbers 5 to 9.
std::string NumberRange(int first, int last);
// "road row 5", or "road rows 5-9", as the text numbers them.
std::string RoadRowsText(int first, int last);

// The game time's three digits as above, minutes first, separated by spaces ("2 0 0").
std::string GameTimeText(const RoadImage& image);

// A road row value that names a palette row (a multiple of 5 up to 215): that row's number.
std::string RoadRowText(Byte value);
ByteReading ReadRoadRow(std::string_view word);

// The bytes in double quotes: printable ASCII (32-126) as itself, except `"` and `\` written
// `\"` and `\\`; any other byte as `\x` and two lowercase hex digits.
std::string QuotedText(std::span<const Byte> bytes);
std::string QuotedText(std::string_view bytes);

// The value of a hex digit in either case, or -1.
int HexDigitValue(char c);

} // namespace brevalt
