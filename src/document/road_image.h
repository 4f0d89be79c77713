#pragma once

// The road: one fixed 1024-byte record, byte for byte the content of a road file.
// Any 1024 bytes form an image. Nothing here validates or rejects a value; every
// accessor checks its own index, so no byte outside the image can be addressed,
// whatever the image holds.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brevalt {

using Byte = std::uint8_t;

inline constexpr int kImageSize = 1024;

// Regions, by first byte and size.
inline constexpr int kTextColoursAt = 0;
inline constexpr int kTextColourCount = 8;
// The title's four stripes come first, then the author line's; each text's top stripe first.
inline constexpr int kStripesPerText = 4;
static_assert(2 * kStripesPerText == kTextColourCount);
inline constexpr int kRoadNameAt = 8;
inline constexpr int kRoadNameWidth = 11;
inline constexpr int kAuthorAt = 19;
inline constexpr int kAuthorWidth = 17;
inline constexpr int kBoostColourAt = 36;
inline constexpr int kRoadLengthAt = 37; // low byte; the high byte follows
inline constexpr int kTimeMinutesAt = 39;
inline constexpr int kTimeTensAt = 40;
inline constexpr int kTimeUnitsAt = 41;
inline constexpr int kPaletteAt = 42;
inline constexpr int kPaletteRowCount = 44;
inline constexpr int kCellsPerRow = 5;
inline constexpr int kPaletteSize = kPaletteRowCount * kCellsPerRow;
inline constexpr int kRowsAt = 262;
inline constexpr int kRoadRowCount = 762;

static_assert(kRowsAt + kRoadRowCount == kImageSize);
static_assert(kPaletteAt + kPaletteSize == kRowsAt);

// The game time, 0:00 to 2:59: one byte a digit, minutes first.
struct TimeDigit {
    int at;                // the digit's byte
    int max;               // the highest value the digit takes
    std::string_view name; // what the user calls it
};
inline constexpr std::array<TimeDigit, 3> kTimeDigits = {{
    {kTimeMinutesAt, 2, "minutes"},
    {kTimeTensAt, 5, "tens of seconds"},
    {kTimeUnitsAt, 9, "seconds"},
}};
static_assert(kTimeTensAt == kTimeMinutesAt + 1 && kTimeUnitsAt == kTimeTensAt + 1);

// Road row zones.
inline constexpr int kFirstCourseRow = 10;
inline constexpr int kLastCourseRow = 759;
inline constexpr int kLastRoadRow = kRoadRowCount - 1;

// The eight colours; each has a dim and a bright shade.
enum Colour : int { Black = 0, Blue, Red, Magenta, Green, Cyan, Yellow, White };
inline constexpr int kColourCount = 8;

// The colours the editor lets the user make the boost: all but green and white, which the
// window labels "Slow" and "Jump".
constexpr bool CanBeBoost(int colour) {
    return colour >= 0 && colour < kColourCount && colour != Green && colour != White;
}

// The word for a colour index: "black", "blue", ... "white". Only bits 0-2 count, as
// everywhere a colour is read.
constexpr std::string_view ColourWord(int colour) {
    constexpr std::array<std::string_view, kColourCount> kWords = {
        "black", "blue", "red", "magenta", "green", "cyan", "yellow", "white"};
    return kWords[colour & 7];
}

enum class PaletteRowKind { Empty, StartPair, CheckerPair, Free };
// The palette rows of fixed roles: the empty row, the start pair and the checker pair. Where
// the road alternates a pair, its first row lies on the even road rows and its second on the
// odd ones.
inline constexpr int kEmptyPaletteRow = 0;
inline constexpr std::array<int, 2> kStartPair = {1, 2};
inline constexpr std::array<int, 2> kCheckerPair = {3, 4};
inline constexpr int kFirstFreePaletteRow = 5;
static_assert(kStartPair[0] == kEmptyPaletteRow + 1 && kStartPair[1] == kStartPair[0] + 1 &&
              kCheckerPair[0] == kStartPair[1] + 1 && kCheckerPair[1] == kCheckerPair[0] + 1 &&
              kFirstFreePaletteRow == kCheckerPair[1] + 1);
enum class RoadZone { Start, Course, End };

// Cell byte: colour in bits 0-2, the same colour again in bits 3-5, bright flag in bit 6, bit
// 7 clear. Readers look at bits 0-2 and 6 only.
inline constexpr Byte kBrightBit = 64;
inline constexpr Byte kColourBits = 63; // bits 0-5: the colour and its copy
constexpr int CellColour(Byte cell) {
    return cell & 7;
}
constexpr bool CellBright(Byte cell) {
    return (cell & kBrightBit) != 0;
}
constexpr Byte EncodeCell(int colour, bool bright) {
    return static_cast<Byte>((colour & 7) * 9 + (bright ? kBrightBit : 0));
}
// The cell with its bright flag set to `bright`: its colour bits kept as they are, bit 7
// cleared.
constexpr Byte WithBright(Byte cell, bool bright) {
    return static_cast<Byte>((cell & kColourBits) | (bright ? kBrightBit : 0));
}

// Text colour byte: 64 + colour. Readers look at bits 0-2 only.
constexpr int TextColourOf(Byte stripe) {
    return stripe & 7;
}
constexpr Byte EncodeTextColour(int colour) {
    return static_cast<Byte>(64 + (colour & 7));
}

// A click on a stripe steps its colour through blue to white and never chooses black, so
// these are the stripe bytes the editor writes.
inline constexpr int kFirstStripeColour = Blue;
inline constexpr int kLastStripeColour = White;
constexpr bool IsStripeChoice(Byte stripe) {
    return stripe >= EncodeTextColour(kFirstStripeColour) &&
           stripe <= EncodeTextColour(kLastStripeColour);
}

// A road row names a palette row by its byte offset within the palette.
constexpr Byte RowOffsetOf(int paletteRow) {
    return static_cast<Byte>(paletteRow * kCellsPerRow);
}

// The palette row a road row's value names: only the offsets of the rows' first cells do.
constexpr std::optional<int> PaletteRowOf(Byte rowValue) {
    if (rowValue % kCellsPerRow != 0 || rowValue > RowOffsetOf(kPaletteRowCount - 1))
        return std::nullopt;
    return rowValue / kCellsPerRow;
}

constexpr PaletteRowKind KindOfPaletteRow(int row) {
    if (row == kEmptyPaletteRow)
        return PaletteRowKind::Empty;
    if (row <= kStartPair[1])
        return PaletteRowKind::StartPair;
    if (row <= kCheckerPair[1])
        return PaletteRowKind::CheckerPair;
    return PaletteRowKind::Free;
}

constexpr RoadZone ZoneOfRoadRow(int row) {
    if (row < kFirstCourseRow)
        return RoadZone::Start;
    if (row <= kLastCourseRow)
        return RoadZone::Course;
    return RoadZone::End;
}

// Course rows are shown to the user numbered from 1.
constexpr int CourseNumber(int roadRow) {
    return roadRow - (kFirstCourseRow - 1);
}

// Byte addresses.
constexpr int TextColourAt(int stripe) {
    return kTextColoursAt + stripe;
}
constexpr int PaletteCellAt(int row, int column) {
    return kPaletteAt + row * kCellsPerRow + column;
}
constexpr int RoadRowAt(int row) {
    return kRowsAt + row;
}

class RoadImage {
  public:
    using Bytes = std::array<Byte, kImageSize>;

    RoadImage() { bytes_.fill(0); }
    explicit RoadImage(const Bytes& bytes) : bytes_(bytes) {}

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

    Byte& at(int index) { return bytes_.at(Checked(index)); }
    Byte at(int index) const { return bytes_.at(Checked(index)); }

    std::span<Byte, kTextColourCount> TextColours() { return Region<kTextColoursAt, 8>(); }
    std::span<Byte, kRoadNameWidth> RoadName() { return Region<kRoadNameAt, kRoadNameWidth>(); }
    std::span<Byte, kAuthorWidth> Author() { return Region<kAuthorAt, kAuthorWidth>(); }
    std::span<Byte, kPaletteSize> Palette() { return Region<kPaletteAt, kPaletteSize>(); }
    std::span<Byte, kRoadRowCount> Rows() { return Region<kRowsAt, kRoadRowCount>(); }
    std::span<const Byte, kRoadNameWidth> RoadName() const {
        return Region<kRoadNameAt, kRoadNameWidth>();
    }
    std::span<const Byte, kAuthorWidth> Author() const { return Region<kAuthorAt, kAuthorWidth>(); }

    Byte& TextColour(int stripe) { return at(TextColourAt(InRange(stripe, kTextColourCount))); }
    Byte TextColour(int stripe) const {
        return at(TextColourAt(InRange(stripe, kTextColourCount)));
    }
    Byte& RoadNameChar(int n) { return at(kRoadNameAt + InRange(n, kRoadNameWidth)); }
    Byte& AuthorChar(int n) { return at(kAuthorAt + InRange(n, kAuthorWidth)); }

    Byte& BoostColour() { return bytes_[kBoostColourAt]; }
    Byte BoostColour() const { return bytes_[kBoostColourAt]; }

    std::uint16_t RoadLength() const {
        return static_cast<std::uint16_t>(bytes_[kRoadLengthAt] | bytes_[kRoadLengthAt + 1] << 8);
    }
    void SetRoadLength(std::uint16_t length) {
        bytes_[kRoadLengthAt] = static_cast<Byte>(length & 0xFF);
        bytes_[kRoadLengthAt + 1] = static_cast<Byte>(length >> 8);
    }

    Byte& TimeMinutes() { return bytes_[kTimeMinutesAt]; }
    Byte& TimeTens() { return bytes_[kTimeTensAt]; }
    Byte& TimeUnits() { return bytes_[kTimeUnitsAt]; }
    Byte TimeMinutes() const { return bytes_[kTimeMinutesAt]; }
    Byte TimeTens() const { return bytes_[kTimeTensAt]; }
    Byte TimeUnits() const { return bytes_[kTimeUnitsAt]; }

    Byte& PaletteCell(int row, int column) { return at(CellAt(row, column)); }
    Byte PaletteCell(int row, int column) const { return at(CellAt(row, column)); }

    Byte& RoadRow(int row) { return at(RoadRowAt(InRange(row, kRoadRowCount))); }
    Byte RoadRow(int row) const { return at(RoadRowAt(InRange(row, kRoadRowCount))); }

    // The image byte shown as cell `column` of road row `row`. The row's value is used as a
    // byte offset into the palette without dividing it by five, so a value that is no
    // multiple of five, or above 215, reads whatever bytes lie there (at most byte 301).
    int RoadCellAt(int row, int column) const {
        return kPaletteAt + RoadRow(row) + InRange(column, kCellsPerRow);
    }
    Byte RoadCell(int row, int column) const { return at(RoadCellAt(row, column)); }

    friend bool operator==(const RoadImage&, const RoadImage&) = default;

  private:
    static int Checked(int index) {
        if (index < 0 || index >= kImageSize)
            throw std::out_of_range("road image byte out of range");
        return index;
    }
    static int InRange(int value, int count) {
        if (value < 0 || value >= count)
            throw std::out_of_range("road image index out of range");
        return value;
    }
    static int CellAt(int row, int column) {
        return PaletteCellAt(InRange(row, kPaletteRowCount), InRange(column, kCellsPerRow));
    }
    template <int At, int Size> std::span<Byte, Size> Region() {
        return std::span<Byte, Size>(bytes_.data() + At, Size);
    }
    template <int At, int Size> std::span<const Byte, Size> Region() const {
        return std::span<const Byte, Size>(bytes_.data() + At, Size);
    }

    Bytes bytes_;
};

} // namespace brevalt
