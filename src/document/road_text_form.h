#pragma once

// A road as text, so that it can live in version control, be edited by hand and carry road
// rows through the clipboard. brevalt-road's dump writes any 1024 bytes as text and its build
// reads them back, byte for byte (road_text.h there); the editor reads and writes the road
// lines alone (road_row_lines.h). All of them read a text by ReadRoadText.
//
// The text, version 1. The dump writes printable ASCII only, every line ending in "\n". A
// reading also takes "\r\n" line ends, a last line without a line break and a UTF-8
// byte-order mark before the first line, which it skips:
//
//   brevalt road text 1
//   title: "  MY ROAD  "
//   author: "       ME        "
//   title stripes: red yellow green cyan
//   author stripes: red yellow green cyan
//   boost: yellow
//   length: 0
//   time: 2 0 0
//   palette 0: black black black black black
//   palette 1: white+ yellow+ yellow+ yellow+ white+
//   ...                 (palette 0 to palette 43, one line each)
//   road 0: 1
//   ...                 (road 0 to road 761, one line each)
//
// - Line 1 is exactly "brevalt road text 1" (spaces and a comment may follow it). Another
//   version, or any other first line, is the one error of the text, on line 1: nothing after
//   it is read.
// - Every other line is blank, a comment, or "KEY: VALUES". `#` outside quotes starts a
//   comment, which runs to the end of the line and may hold any bytes. Words are separated by
//   spaces or tabs, any number of them; the colon needs none.
// - Keys: `title`, `author`, `title stripes`, `author stripes`, `boost`, `length`, `time`,
//   `palette R` (R 0-43), `road I` (I 0-761) and, read but never written, `road A-B` for the
//   road rows A to B (A <= B). Numbers are decimal digits; leading zeros are read.
// - Colour words: black, blue, red, magenta, green, cyan, yellow, white, in lower case.
// - Raw bytes: where a byte has no friendly form below it is written "0x" and two lowercase hex
//   digits. A stripe, the boost, a time digit, a palette cell and a road row also read a raw
//   byte in place of the friendly form, with "0x" or "0X" and hex digits in either case.
// - title, author: the field's bytes in double quotes, exactly its width (11 and 17): printable
//   ASCII (32-126) as itself except `"` and `\`, written `\"` and `\\`; every other byte
//   `\xNN`. Reading also takes `\xNN` for a printable byte. Any other escape, or any other byte
//   between the quotes (a tab, UTF-8), is an error. Reading also takes a shorter text, as a
//   hand writes it, and stores it as the editor stores what is typed in its box
//   (stored_text.h): in capitals, every character outside A-Z, 0-9, space and - . @ ' _
//   made ".", centred ("night run" is " NIGHT RUN "); a longer one is an error.
// - title stripes, author stripes: the four stripes of the text, top stripe first. A stripe
//   byte 65-71 is its colour word, blue to white; any other byte is raw (64 is 0x40).
// - boost: the colour word for 0-7, else raw.
// - length: the 16-bit road length, decimal 0-65535, never raw.
// - time: minutes, tens of seconds, seconds: each digit decimal when within 0-2, 0-5 and 0-9,
//   else raw.
// - palette R: the five cells of palette row R, cell 0 first. A cell byte in its normal form
//   (colour x 9, plus 64 when bright) is its colour word, with "+" right after it when bright
//   ("white+"); any other byte is raw.
// - road I: the palette row that road row I names, 0-43, when its value is that row times 5
//   (a multiple of 5 up to 215); any other value raw. Road rows keep the file's numbers; the
//   editor shows course row I - 9 for road row I of the course (10-759).
//
// Each of title, author, title stripes, author stripes, boost, length and time is given
// exactly once, and so is each palette row and each road row; in any order. The dump writes
// the order above, one line each, with no comment and no blank line, so that changing any
// one value changes one line. A reading reports every error of the text in line order: each
// fault of a line's shape, quoting or values; a repeated item on its second line, naming the
// first (road rows in stretches first given on one line or on lines that follow each other);
// missing items on the last line of the text. Road rows are told in stretches of one zone
// each (the start zone 0-9, the course 10-759, the end rows 760-761). A line whose key names
// an item gives that item even when its values are wrong, so the item is not also reported
// missing.
//
// A text that still holds a conflict marker (a line that starts, after any spaces, with seven
// of one of `<`, `=`, `>` and `|`, as git marks the sides of a conflict and merge --text writes
// them) has that one error, on the first marker's line: what its other lines would give is
// none of the sides, and their errors would only repeat the marker's. A wrong header is still
// the text's one error, since nothing after it is read.
//
// A part of a text, such as road lines copied out of a dump, is read by the same rules line
// for line, with three differences. Its first line is read as the header when its words are
// "brevalt road text" and a version, so that another version is still the one error of the
// text; any other first line is read as every other line is. Nothing is missing. Only road
// rows count as repeated: a part may hold the other items any number of times.

#include "road_image.h"
#include "road_units.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brevalt {

inline constexpr std::string_view kRoadTextHeader = "brevalt road text 1";

// The lines that mark a conflict in a text, as git marks one: ours first, then theirs, each
// side the lines of one unit. A marker is its first kConflictMarkerSize characters.
inline constexpr std::size_t kConflictMarkerSize = 7;
inline constexpr std::string_view kOursMarker = "<<<<<<< ours";
inline constexpr std::string_view kSidesMarker = "=======";
inline constexpr std::string_view kTheirsMarker = ">>>>>>> theirs";
static_assert(kSidesMarker.size() == kConflictMarkerSize &&
              kOursMarker.find(' ') == kConflictMarkerSize &&
              kTheirsMarker.find(' ') == kConflictMarkerSize);

struct BuildError {
    int line = 0;     // from 1
    std::string what; // one line of printable ASCII, no line break

    friend bool operator==(const BuildError&, const BuildError&) = default;
};

// How much of a road a text holds.
enum class TextExtent {
    WholeRoad, // a road text: the header, then every item once
    Part,      // any lines of one: a header on the first line or none, any items
};

// What the lines of a text gave.
struct RoadTextRead {
    RoadImage image; // every value the lines gave, over an image of zeros
    // The line each road row was first given on, 0 for a row not given.
    std::array<int, kRoadRowCount> roadRowLines{};
    std::vector<BuildError> errors; // every error in the text, in line order
};

// Reads every line of `text` as the text's rules above say, for a whole road or a part of one.
RoadTextRead ReadRoadText(std::string_view text, TextExtent extent);

} // namespace brevalt
