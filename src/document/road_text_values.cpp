/*
 * Writes and reads each kind of road byte as a word of the road text. Writers give the friendly
 * word when the byte is in the form the editor writes, and fall back to RawByteText otherwise.
 * Readers first send any word starting "0x" to ReadRaw, then try the friendly form, and on failure
 * build a one-line error that lists the choices through NotA. The templates ReadColourByte and
 * ReadNumberByte share that order for stripes, boosts, time digits and road rows, with numbers
 * going through DecimalValue and ReadNumber.
 */
#include "road_text_values.h"

#include "palette_normalisation.h"

#include <algorithm>
#include <vector>

namespace brevalt {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kRawHint = "or a raw byte 0x00-0xff";
constexpr char kBrightMark = '+';

// `word` as a decimal number: digits only, no sign. A number above `max` reads as max + 1,
// so that an out-of-range number of any length is told apart from no number at all.
std::optional<int> DecimalValue(std::string_view word, int max) {
    // An empty word is no number at all, not zero.
    if (word.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Clamping at max + 1 after every digit keeps the value from overflowing however long the
        // word is: with max 9, "123" goes 1, then 12 clamped to 10, then 103 clamped to 10.
        value = std::min(value * 10 + (c - '0'), max + 1);
    }
    return value;
}

bool LooksRaw(std::string_view word) {
    // Any word starting 0x or 0X is taken as a raw byte, so "0x1" or "0xg7" get the raw-byte error
    // rather than a colour or number error.
    return word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

ByteReading ReadRaw(std::string_view word) {
    // Only exactly four characters are accepted: "0xAf" gives 10 * 16 + 15 = 175, while "0x1ff" is
    // refused.
    if (word.size() == 4) {
        const int high = HexDigitValue(word[2]);
        const int low = HexDigitValue(word[3]);
        if (high >= 0 && low >= 0)
            return {static_cast<Byte>(high * 16 + low), {}};
    }
    return {std::nullopt, QuotedText(word) + " is not a raw byte: 0x and two hex digits"};
}

std::optional<int> ColourOfWord(std::string_view word) {
    // The match is plain string equality with ColourWord, case included.
    for (int colour = 0; colour < kColourCount; ++colour) {
        if (word == ColourWord(colour))
            return colour;
    }
    return std::nullopt;
}

// "blue, red, ... or white" for the colours first to last.
std::string ColourRange(int first, int last) {
    return ColourChoices([=](int colour) { return colour >= first && colour <= last; });
}

// "\"x\" is not WHAT (CHOICES, or a raw byte 0x00-0xff)".
std::string NotA(std::string_view word, std::string_view what, std::string_view choices,
                 bool orRaw = true) {
    std::string text =
        QuotedText(word) + " is not " + std::string(what) + " (" + std::string(choices);
    // ReadNumber passes orRaw false for numbers that take no raw byte, and then the hint is left
    // out.
    if (orRaw) {
        text += ", ";
        text += kRawHint;
    }
    return text + ")";
}

// The colour `word` names among first..last, written as `encode` gives it.
template <typename Encode>
ByteReading ReadColourByte(std::string_view word, int first, int last, std::string_view what,
                           Encode encode) {
    // Raw is tried before the range check, so a raw word may give any byte 0x00-0xff, even one
    // outside first..last.
    if (LooksRaw(word))
        return ReadRaw(word);
    const std::optional<int> colour = ColourOfWord(word);
    // A known colour outside first..last gets the same error as an unknown word.
    if (colour && *colour >= first && *colour <= last)
        return {encode(*colour), {}};
    return {std::nullopt, NotA(word, what, ColourRange(first, last))};
}

// The number `word` gives as `words` describe it, written as `encode` gives it, or a raw byte
// in its place.
template <typename Encode>
ByteReading ReadNumberByte(std::string_view word, const NumberWords& words, Encode encode) {
    if (LooksRaw(word))
        return ReadRaw(word);
    const NumberReading number = ReadNumber(word, words);
    // ReadNumber's error is passed on unchanged.
    if (!number.value)
        return {std::nullopt, number.error};
    return {encode(*number.value), {}};
}

} // namespace

std::string RawByteText(Byte value) {
    // The high nibble picks the first digit and the low nibble the second: 175 gives "0xaf".
    return {'0', 'x', kHexDigits[value >> 4], kHexDigits[value & 15]};
}

std::string CellText(Byte cell) {
    // A cell that differs from its normal form would not come back the same through its colour
    // word, so it is written raw, keeping each byte's written form unique.
    if (cell != NormalFormOfCell(cell))
        return RawByteText(cell);
    std::string word(ColourWord(CellColour(cell)));
    if (CellBright(cell))
        word += kBrightMark;
    return word;
}

ByteReading ReadCell(std::string_view word) {
    if (LooksRaw(word))
        return ReadRaw(word);
    // A trailing '+' is cut off before the colour lookup: "white+" looks up "white" with bright
    // set.
    const bool bright = word.ends_with(kBrightMark);
    if (const std::optional<int> colour =
            ColourOfWord(bright ? word.substr(0, word.size() - 1) : word))
        return {EncodeCell(*colour, bright), {}};
    return {std::nullopt, NotA(word, "a colour", ColourRange(Black, White) + ", + for bright")};
}

std::string StripeText(Byte stripe) {
    if (IsStripeChoice(stripe))
        return std::string(ColourWord(TextColourOf(stripe)));
    return RawByteText(stripe);
}

ByteReading ReadStripe(std::string_view word) {
    return ReadColourByte(word, kFirstStripeColour, kLastStripeColour, "a stripe colour",
                          EncodeTextColour);
}

std::string BoostText(Byte boost) {
    // Only bytes below kColourCount have a colour word; ReadBoost turns the colour number straight
    // back into that same byte.
    if (boost < kColourCount)
        return std::string(ColourWord(boost));
    return RawByteText(boost);
}

ByteReading ReadBoost(std::string_view word) {
    return ReadColourByte(word, Black, White, "a boost colour",
                          [](int colour) { return static_cast<Byte>(colour); });
}

std::string ColourChoices(const std::function<bool(int colour)>& chosen) {
    // The words are collected first so that the separator before the last one can be " or ": three
    // words give "a, b or c", one word gives just itself, and none gives an empty string.
    std::vector<std::string_view> words;
    for (int colour = 0; colour < kColourCount; ++colour) {
        if (chosen(colour))
            words.push_back(ColourWord(colour));
    }
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

NumberReading ReadNumber(std::string_view number, const NumberWords& words,
                         std::string_view written) {
    // DecimalValue reads anything above the maximum as max + 1, so the test against words.max
    // below catches every out-of-range number.
    const std::optional<int> value = DecimalValue(number, words.max);
    const std::string range = "0-" + std::to_string(words.max);
    // words.orElse is appended after the closing parenthesis of the choices.
    if (!value)
        return {std::nullopt,
                NotA(written.empty() ? number : written, words.what, range, words.orRaw) +
                    std::string(words.orElse)};
    if (*value > words.max) {
        // Named as written: a long number has no int value.
        std::string error =
            std::string(words.name) + " " + std::string(number) + " is out of range " + range;
        if (words.orRaw) {
            error += " (";
            error += kRawHint;
            error += ')';
        }
        return {std::nullopt, error};
    }
    return {value, {}};
}

void AppendWord(std::string& line, std::string_view word) {
    // In two steps: GCC 12 warns falsely on " " + a temporary string (-Wrestrict).
    if (!line.empty())
        line += ' ';
    line += word;
}

std::string NumberRange(int first, int last) {
    std::string range = std::to_string(first);
    // Equal ends give one number: NumberRange(5, 5) is "5".
    if (last != first) {
        range += '-';
        range += std::to_string(last);
    }
    return range;
}

std::string RoadRowsText(int first, int last) {
    std::string text = first == last ? "road row " : "road rows ";
    text += NumberRange(first, last);
    return text;
}

std::string GameTimeText(const RoadImage& image) {
    std::string text;
    // Each digit's byte is read at its own digit.at, in the order of kTimeDigits.
    for (const TimeDigit& digit : kTimeDigits)
        AppendWord(text, TimeDigitText(image.at(digit.at), digit));
    return text;
}

std::string TimeDigitText(Byte value, const TimeDigit& digit) {
    // A byte above the digit's maximum is written raw: with a maximum of 9, byte 12 gives "0x0c".
    if (value <= digit.max)
        return std::to_string(value);
    return RawByteText(value);
}

ByteReading ReadTimeDigit(std::string_view word, const TimeDigit& digit) {
    const std::string what = "a digit of the " + std::string(digit.name);
    // NumberWords holds only a string_view into the local `what`, which stays alive until
    // ReadNumberByte returns.
    return ReadNumberByte(word, {what, digit.name, digit.max, true},
                          [](int value) { return static_cast<Byte>(value); });
}

std::string RoadRowText(Byte value) {
    // PaletteRowOf gives a row only for values that name a palette row; every other value is
    // written raw.
    if (const std::optional<int> row = PaletteRowOf(value))
        return std::to_string(*row);
    return RawByteText(value);
}

ByteReading ReadRoadRow(std::string_view word) {
    // The row number read is turned into its byte by RowOffsetOf, the reverse of PaletteRowOf.
    return ReadNumberByte(word, {"a palette row", "palette row", kPaletteRowCount - 1, true},
                          RowOffsetOf);
}

std::string QuotedText(std::span<const Byte> bytes) {
    std::string text = "\"";
    for (const Byte b : bytes) {
        // The quote and the backslash are escaped so that the closing quote and the escapes stay
        // unambiguous.
        if (b == '"' || b == '\\') {
            text += '\\';
            text += static_cast<char>(b);
        } else if (b >= 32 && b <= 126) {
            text += static_cast<char>(b);
        } else {
            text += "\\x";
            // substr(2) drops the "0x", so byte 7 becomes "\x07".
            text += RawByteText(b).substr(2);
        }
    }
    return text + '"';
}

std::string QuotedText(std::string_view bytes) {
    // The string's bytes are viewed as Byte without copying.
    return QuotedText(
        std::span<const Byte>(reinterpret_cast<const Byte*>(bytes.data()), bytes.size()));
}

// ReadRaw refuses a raw word when either digit gives -1.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace brevalt
