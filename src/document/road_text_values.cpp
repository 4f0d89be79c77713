#include "road_text_values.h"

#include "palette_normalisation.h"

#include <algorithm>

namespace brevalt {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kRawHint = "or a raw byte 0x00-0xff";
constexpr char kBrightMark = '+';

bool LooksRaw(std::string_view word) {
    return word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

ByteReading ReadRaw(std::string_view word) {
    if (word.size() == 4) {
        const int high = HexDigitValue(word[2]);
        const int low = HexDigitValue(word[3]);
        if (high >= 0 && low >= 0)
            return {static_cast<Byte>(high * 16 + low), {}};
    }
    return {std::nullopt, QuotedText(word) + " is not a raw byte: 0x and two hex digits"};
}

std::optional<int> ColourOfWord(std::string_view word) {
    for (int colour = 0; colour < kColourCount; ++colour) {
        if (word == ColourWord(colour))
            return colour;
    }
    return std::nullopt;
}

// "blue, red, ... or white" for the colours first to last.
std::string ColourList(int first, int last) {
    std::string list;
    for (int colour = first; colour <= last; ++colour) {
        if (colour > first)
            list += colour == last ? " or " : ", ";
        list += ColourWord(colour);
    }
    return list;
}

ByteReading NotA(std::string_view word, std::string_view what, std::string_view choices) {
    return {std::nullopt, QuotedText(word) + " is not " + std::string(what) + " (" +
                              std::string(choices) + ", " + std::string(kRawHint) + ")"};
}

// The colour `word` names among first..last, written as `encode` gives it.
template <typename Encode>
ByteReading ReadColourByte(std::string_view word, int first, int last, std::string_view what,
                           Encode encode) {
    if (LooksRaw(word))
        return ReadRaw(word);
    const std::optional<int> colour = ColourOfWord(word);
    if (colour && *colour >= first && *colour <= last)
        return {encode(*colour), {}};
    return NotA(word, what, ColourList(first, last));
}

// Names the number as written: a long one has no int value.
std::string OutOfRange(std::string_view name, std::string_view number, int max) {
    return std::string(name) + " " + std::string(number) + " is out of range 0-" +
           std::to_string(max) + " (" + std::string(kRawHint) + ")";
}

} // namespace

std::string RawByteText(Byte value) {
    return {'0', 'x', kHexDigits[value >> 4], kHexDigits[value & 15]};
}

std::string CellText(Byte cell) {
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
    const bool bright = word.ends_with(kBrightMark);
    if (const std::optional<int> colour =
            ColourOfWord(bright ? word.substr(0, word.size() - 1) : word))
        return {EncodeCell(*colour, bright), {}};
    return NotA(word, "a colour", ColourList(Black, White) + ", + for bright");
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
    if (boost < kColourCount)
        return std::string(ColourWord(boost));
    return RawByteText(boost);
}

ByteReading ReadBoost(std::string_view word) {
    return ReadColourByte(word, Black, White, "a boost colour",
                          [](int colour) { return static_cast<Byte>(colour); });
}

void AppendWord(std::string& line, std::string_view word) {
    // In two steps: GCC 12 warns falsely on " " + a temporary string (-Wrestrict).
    if (!line.empty())
        line += ' ';
    line += word;
}

std::string NumberRange(int first, int last) {
    std::string range = std::to_string(first);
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
    for (const TimeDigit& digit : kTimeDigits)
        AppendWord(text, TimeDigitText(image.at(digit.at), digit));
    return text;
}

std::string TimeDigitText(Byte value, const TimeDigit& digit) {
    if (value <= digit.max)
        return std::to_string(value);
    return RawByteText(value);
}

ByteReading ReadTimeDigit(std::string_view word, const TimeDigit& digit) {
    if (LooksRaw(word))
        return ReadRaw(word);
    const std::optional<int> value = DecimalValue(word, digit.max);
    if (!value)
        return NotA(word, "a digit of the " + std::string(digit.name),
                    "0-" + std::to_string(digit.max));
    if (*value > digit.max)
        return {std::nullopt, OutOfRange(digit.name, word, digit.max)};
    return {static_cast<Byte>(*value), {}};
}

std::string RoadRowText(Byte value) {
    if (const std::optional<int> row = PaletteRowOf(value))
        return std::to_string(*row);
    return RawByteText(value);
}

std::string StretchText(const RoadImage& image, int first, int last) {
    std::string text = RoadRowText(image.RoadRow(first));
    if (last > first && image.RoadRow(first + 1) != image.RoadRow(first)) {
        // Appended in two steps: GCC 12 warns falsely on "/" + a temporary string (-Wrestrict).
        text += '/';
        text += RoadRowText(image.RoadRow(first + 1));
    }
    return text;
}

ByteReading ReadRoadRow(std::string_view word) {
    constexpr int kLastRow = kPaletteRowCount - 1;
    if (LooksRaw(word))
        return ReadRaw(word);
    const std::optional<int> row = DecimalValue(word, kLastRow);
    if (!row)
        return NotA(word, "a palette row", "0-" + std::to_string(kLastRow));
    if (*row > kLastRow)
        return {std::nullopt, OutOfRange("palette row", word, kLastRow)};
    return {RowOffsetOf(*row), {}};
}

std::string QuotedText(std::span<const Byte> bytes) {
    std::string text = "\"";
    for (const Byte b : bytes) {
        if (b == '"' || b == '\\') {
            text += '\\';
            text += static_cast<char>(b);
        } else if (b >= 32 && b <= 126) {
            text += static_cast<char>(b);
        } else {
            text += "\\x";
            text += RawByteText(b).substr(2);
        }
    }
    return text + '"';
}

std::string QuotedText(std::string_view bytes) {
    return QuotedText(
        std::span<const Byte>(reinterpret_cast<const Byte*>(bytes.data()), bytes.size()));
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int> DecimalValue(std::string_view word, int max) {
    if (word.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), max + 1);
    }
    return value;
}

} // namespace brevalt
