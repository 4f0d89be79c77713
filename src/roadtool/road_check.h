#pragma once

// What `brevalt-road check` finds: the bytes of a road that Brevalt never writes itself.

#include "road_image.h"

#include <QString>

#include <string>
#include <vector>

namespace brevalt {

struct Finding {
    int offset = 0;   // the byte the finding is about
    std::string what; // one line of printable ASCII, no line break, in the road text's words

    friend bool operator==(const Finding&, const Finding&) = default;
};

// Every finding, in order of offset: each palette byte not in its normal form; each road row
// value that names no palette row; a boost colour without a radio button; each time digit
// above its box's maximum; each stripe byte the stripe cycle never writes; a title or author
// field other than what the editor stores when its box is left without a change (at its
// first differing byte); finish rows and a road length other than what a save writes (each
// at its first differing byte). A road the editor made and saved has none. Each says what it
// is about as the road text does, with the course numbers of road rows:
//   title is "  my road  ", leaving its box stores "  MY ROAD  "
//   finish from road row 10 (course 1): road row 300 (course 291) holds palette row 0, a
//   save writes palette row 3
std::vector<Finding> CheckRoad(const RoadImage& image);

struct CheckedFile {
    QString name; // as error lines name it
    std::vector<Finding> findings;
    QString error; // why the file is no road, as its error line says it; empty for a road
};

// One JSON object on one line, ending in a newline: {"files": [...], "findings": [...]}.
// "files" has every file checked, in order, each an object with the keys "file" and "error"
// (null for a road, else why it is none), so that a script sees a file that could not be
// checked; "findings" has each finding an object with the keys "file", "offset" and "what",
// in the order of the files and then of their offsets.
std::string FindingsJson(const std::vector<CheckedFile>& files);

} // namespace brevalt
