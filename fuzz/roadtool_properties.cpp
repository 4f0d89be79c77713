/*
 * Runs the tool's own functions (info, check, dump and build, row reading, diff, merge) and holds
 * their output against the editor's LoadRoad and CompleteRoadForSave, or against each other,
 * aborting through FUZZ_CHECK at the first broken rule. CheckRoadTool and CheckRoadInfoAfterSave
 * share CheckInfo; CheckBuild and CheckRoadRowLines share CheckErrors and count lines as TextLines
 * does. Several checks read a result straight after a FUZZ_CHECK on it, such as dereferencing a
 * road, so they rely on that check aborting. No state is kept between calls.
 */
#include "roadtool_properties.h"

#include "check.h"
#include "info_output.h"
#include "road_check.h"
#include "road_diff.h"
#include "road_info.h"
#include "road_load_save.h"
#include "road_merge.h"
#include "road_merge_text.h"
#include "road_row_lines.h"
#include "road_text.h"
#include "road_units.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <bitset>
#include <vector>

namespace brevalt::fuzz {

namespace {

// Both ends count, so Within(1023, 0, kImageSize - 1) holds.
bool Within(int offset, int first, int last) {
    return offset >= first && offset <= last;
}

void CheckInfoText(const RoadInfo& info) {
    const std::string text = InfoText(info);
    // The empty test comes first so that back() is never called on an empty text.
    FUZZ_CHECK(!text.empty() && text.back() == '\n', "info's text does not end its last line");
    // Nine line breaks with the last byte one of them means exactly nine whole lines and no
    // unended tail.
    FUZZ_CHECK(std::count(text.begin(), text.end(), '\n') == 9, "info's text is not 9 lines");
    // Texts are quoted with escapes, so no byte of a road can break a line or the terminal.
    FUZZ_CHECK(std::none_of(text.begin(), text.end(),
                            [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 32; }),
               "info's text holds a control character");
}

void CheckInfoJson(const RoadInfo& info) {
    const std::string json = InfoJson(info);
    // One line break that is also the last byte: exactly one line, with nothing after it.
    FUZZ_CHECK(!json.empty() && json.back() == '\n' &&
                   std::count(json.begin(), json.end(), '\n') == 1,
               "info --json is not one line");
    QJsonParseError error;
    // The JSON is handed over with its exact length, so a zero byte inside it would still be
    // parsed rather than ending the text.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
               "info --json is no JSON object (%s): %s", qPrintable(error.errorString()),
               json.c_str());
    const QJsonObject object = document.object();
    // Latin-1 turns each byte into one character, so any byte of the title or author that JSON
    // escaping lost or changed shows up as a mismatch.
    FUZZ_CHECK(object.value("title").toString() == QString::fromLatin1(info.title) &&
                   object.value("author").toString() == QString::fromLatin1(info.author),
               "info --json changes the title or author line: %s", json.c_str());
    FUZZ_CHECK(object.value("finish_row").toInt() == info.finishRow &&
                   object.value("road_length").toInt() == info.roadLength,
               "info --json gives another finish row or length: %s", json.c_str());
}

void CheckFindingsAreListed(const std::vector<Finding>& findings) {
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        FUZZ_CHECK(Within(finding.offset, 0, kImageSize - 1), "finding at offset %d",
                   finding.offset);
        // Ties are allowed, so several findings may name the same byte.
        FUZZ_CHECK(i == 0 || findings[i - 1].offset <= finding.offset,
                   "findings out of order at offset %d", finding.offset);
        FUZZ_CHECK(!finding.what.empty() && finding.what.find('\n') == std::string::npos,
                   "finding at offset %d is not one line", finding.offset);
    }
}

// The bytes that findings name.
std::bitset<kImageSize> Named(const std::vector<Finding>& findings) {
    // Duplicate offsets collapse into one bit. This must run after CheckFindingsAreListed, since
    // bitset::set throws std::out_of_range for an offset outside the image, and the earlier range
    // check aborts first.
    std::bitset<kImageSize> named;
    for (const Finding& finding : findings)
        named.set(finding.offset);
    return named;
}

// Inclusive range, so (kRoadLengthAt, kRoadLengthAt + 1) tests both length bytes.
bool AnyNamed(const std::bitset<kImageSize>& named, int first, int last) {
    for (int b = first; b <= last; ++b)
        if (named[b])
            return true;
    return false;
}

void CheckInfo(const RoadImage& image) {
    const RoadInfo info = DescribeRoad(image);
    CheckInfoText(info);
    CheckInfoJson(info);
    // CompleteRoadForSave changes the image it is given, so it works on a copy and the caller's
    // image is left as it was.
    RoadImage saved = image;
    const int finishRow = CompleteRoadForSave(saved);
    FUZZ_CHECK(info.finishRow == finishRow, "info gives finish row %d, a save places it at %d",
               info.finishRow, finishRow);
}

void CheckTextRoundTrip(const RoadImage& image) {
    // Dump, build, then dump again. The byte loop proves the text loses nothing, and the second
    // dump proves the text is a fixed point: dump(build(dump(x))) == dump(x).
    const std::string text = DumpRoad(image);
    const BuildResult built = BuildRoad(text);
    FUZZ_CHECK(built.road && built.errors.empty(), "the dump does not build: line %d: %s",
               built.errors.empty() ? 0 : built.errors[0].line,
               built.errors.empty() ? "no road and no error" : built.errors[0].what.c_str());
    for (int b = 0; b < kImageSize; ++b)
        FUZZ_CHECK(built.road->at(b) == image.at(b),
                   "byte %d is %d, built back from its dump as %d", b, image.at(b),
                   built.road->at(b));
    FUZZ_CHECK(DumpRoad(*built.road) == text, "the dump of the built road is another text");
}

int DifferingBytes(const RoadImage& a, const RoadImage& b) {
    int count = 0;
    for (int i = 0; i < kImageSize; ++i)
        count += a.at(i) != b.at(i) ? 1 : 0;
    return count;
}

void CheckDiff(const RoadImage& a, const RoadImage& b) {
    const std::vector<std::string> lines = DiffLines(a, b);
    const int differing = DifferingBytes(a, b);
    // An empty diff must mean equal bytes and the reverse; with 3 differing bytes, the next check
    // allows 1 to 3 lines.
    FUZZ_CHECK(lines.empty() == (differing == 0), "the diff has %zu lines for %d differing bytes",
               lines.size(), differing);
    FUZZ_CHECK(static_cast<int>(lines.size()) <= differing,
               "the diff has %zu lines for %d differing bytes", lines.size(), differing);
    for (const std::string& line : lines)
        FUZZ_CHECK(!line.empty() && std::all_of(line.begin(), line.end(),
                                                [](char c) { return c >= 32 && c <= 126; }),
                   "a diff line is empty or holds a byte outside printable ASCII");
    // The structured diff is checked as well: a stretch of road rows from first to second must end
    // no later than the last row of the zone that first lies in.
    for (const Difference& difference : DiffRoads(a, b))
        FUZZ_CHECK(difference.item != DiffItem::RoadRows ||
                       LastRowOfZone(difference.first) >= difference.second,
                   "the diff's road rows %d-%d reach into another zone", difference.first,
                   difference.second);
}

// The lines of a text, without their line breaks.
std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        // When no break is left, find gives npos, and min caps it at the end. So "a\n" gives one
        // line "a", "a\n\nb" gives "a", "" and "b", and an empty text gives none.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Whether a line begins, after spaces and tabs, with seven of one of git's marker characters.
bool StartsWithMarker(std::string_view line) {
    // An all-blank line has no non-blank character, so min caps the cut at its size and the line
    // becomes empty. "  =======" passes, while six '<' or "<<<<<<=" do not.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    return line.size() >= 7 && std::string_view("<=>|").find(line[0]) != std::string_view::npos &&
           line.substr(0, 7) == std::string(7, line[0]);
}

// A marked merge text settled as a hand settles it to `side`: that side's line of each
// conflict kept, the other's and the markers deleted.
std::string Settled(std::string_view text, MergeSide side) {
    // A three-state walk over the lines. Unlike StartsWithMarker, markers count only at the very
    // start of a line, and the marker lines themselves are never copied.
    std::string settled;
    enum { Outside, InOurs, InTheirs } where = Outside;
    for (const std::string_view line : TextLines(text)) {
        if (line.starts_with("<<<<<<<"))
            where = InOurs;
        else if (line.starts_with("======="))
            where = InTheirs;
        else if (line.starts_with(">>>>>>>"))
            where = Outside;
        else if (where == Outside || (where == InOurs) == (side == MergeSide::Ours))
            (settled += line) += '\n';
    }
    return settled;
}

// Every error names a line of the text, in order, in one line of printable text.
void CheckErrors(std::string_view text, const std::vector<BuildError>& errors) {
    // A last line without a line break is a line too.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                      (text.empty() || text.back() == '\n' ? 0 : 1);
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const BuildError& error = errors[i];
        FUZZ_CHECK(Within(error.line, 1, std::max(lines, 1)), "an error on line %d of %d",
                   error.line, lines);
        FUZZ_CHECK(i == 0 || errors[i - 1].line <= error.line, "errors out of order at line %d",
                   error.line);
        FUZZ_CHECK(!error.what.empty() && std::all_of(error.what.begin(), error.what.end(),
                                                      [](char c) { return c >= 32 && c <= 126; }),
                   "the error on line %d is empty or holds a byte outside printable ASCII",
                   error.line);
    }
}

} // namespace

std::optional<RoadImage> CheckBuild(std::string_view text) {
    const BuildResult built = BuildRoad(text);
    // A road must come back exactly when there are no errors; neither both nor neither.
    FUZZ_CHECK(built.road.has_value() == built.errors.empty(),
               "build gave %s a road with %zu errors", built.road ? "" : "no", built.errors.size());
    CheckErrors(text, built.errors);
    const std::vector<std::string_view> lines = TextLines(text);
    for (const BuildError& error : built.errors) {
        if (!error.what.starts_with("conflict marker"))
            continue;
        FUZZ_CHECK(built.errors.size() == 1, "a conflict marker's error among %zu",
                   built.errors.size());
        FUZZ_CHECK(StartsWithMarker(lines[static_cast<std::size_t>(error.line) - 1]),
                   "a conflict marker told on line %d, which holds none", error.line);
    }
    if (built.road)
        FUZZ_CHECK(std::none_of(lines.begin(), lines.end(), StartsWithMarker),
                   "a text with a conflict marker line builds");
    return built.road;
}

void CheckRoadRowLines(std::string_view text, const std::optional<RoadImage>& built) {
    const RoadRowsRead read = ReadRoadRowLines(text);
    CheckErrors(text, read.errors);
    FUZZ_CHECK(read.errors.empty() || read.rows.empty(), "%zu rows read with %zu errors",
               read.rows.size(), read.errors.size());
    // Strictly rising rows within 0..kLastRoadRow, so no row is given twice.
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        FUZZ_CHECK(Within(read.rows[i].row, 0, kLastRoadRow) &&
                       (i == 0 || read.rows[i - 1].row < read.rows[i].row),
                   "road row %d read out of order or outside the road", read.rows[i].row);
    if (!built)
        return;
    // A text that builds must read as road rows too, with exactly kRoadRowCount of them, each
    // matching the built road.
    FUZZ_CHECK(read.errors.empty() && read.rows.size() == std::size_t(kRoadRowCount),
               "a text that builds gives %zu road rows and %zu errors as road lines",
               read.rows.size(), read.errors.size());
    for (const RoadRowValue& row : read.rows)
        FUZZ_CHECK(row.value == built->RoadRow(row.row),
                   "road row %d read as %d from the road lines, built as %d", row.row, row.value,
                   built->RoadRow(row.row));
}

void CheckRoadTool(const RoadImage& file) {
    CheckInfo(file);

    const std::vector<Finding> findings = CheckRoad(file);
    CheckFindingsAreListed(findings);
    const std::bitset<kImageSize> named = Named(findings);

    RoadImage loaded;
    // A fresh image loaded from the file's bytes, so its palette shows what the load's
    // normalisation makes of each byte.
    LoadRoad(loaded, file.bytes());
    // Only the palette bytes are held against the load here; findings elsewhere are checked only
    // for order and form.
    for (int b = kPaletteAt; b < kRowsAt; ++b) {
        const bool changes = loaded.bytes()[b] != file.bytes()[b];
        // "misses" means the load changes a byte that check left unnamed, and "names" means check
        // named a byte that the load keeps.
        FUZZ_CHECK(named[b] == changes, "check %s palette byte %d (%d), which a load %s",
                   changes ? "misses" : "names", b, file.bytes()[b], changes ? "changes" : "keeps");
    }
    RoadImage saved = file;
    CompleteRoadForSave(saved);
    // The length is compared as a value, and then either of its two bytes may be the one a finding
    // names.
    const bool lengthChanges = saved.RoadLength() != file.RoadLength();
    FUZZ_CHECK(AnyNamed(named, kRoadLengthAt, kRoadLengthAt + 1) == lengthChanges,
               "check %s the road length %d, which a save %s", lengthChanges ? "misses" : "names",
               file.RoadLength(), lengthChanges ? "changes" : "keeps");
}

void CheckRoadInfoAfterSave(const RoadImage& saved) {
    CheckInfo(saved);
    // Whatever the road held before, a save must leave info reporting the last course row as
    // painted.
    FUZZ_CHECK(DescribeRoad(saved).lastPaintedRow == kLastCourseRow,
               "after a save info's last painted row is not %d", kLastCourseRow);
}

void CheckRoadText(const RoadImage& file) {
    CheckTextRoundTrip(file);
}

void CheckRoadDiff(const RoadImage& loaded, const RoadImage& edited) {
    CheckDiff(loaded, edited);
    // A road against itself must give an empty diff, which the first rule of CheckDiff enforces.
    CheckDiff(edited, edited);
}

void CheckRoadMerge(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs) {
    for (const RoadImage* side : {&ours, &theirs}) {
        // Both sides equal: whatever the base, the merge must return that side with no conflict.
        const MergeResult alike = MergeRoads(base, *side, *side, std::nullopt);
        FUZZ_CHECK(alike.road == *side && alike.conflicts.empty(),
                   "a merge of two equal sides is not that side (%zu conflicts)",
                   alike.conflicts.size());
    }
    // With no preference given, conflicts are reported instead of being decided.
    const MergeResult merged = MergeRoads(base, ours, theirs, std::nullopt);
    const std::string text = MarkedMergeText(base, ours, theirs);
    for (const MergeSide side : {MergeSide::Ours, MergeSide::Theirs}) {
        const BuildResult built = BuildRoad(Settled(text, side));
        FUZZ_CHECK(built.road, "the merge's text, settled, does not build: line %d: %s",
                   built.errors.empty() ? 0 : built.errors[0].line,
                   built.errors.empty() ? "" : built.errors[0].what.c_str());
        // This dereference relies on the FUZZ_CHECK above aborting when the settled text did not
        // build.
        FUZZ_CHECK(*built.road == MergeRoads(base, ours, theirs, side).road,
                   "the merge's text, settled to %s, builds another road than --prefer",
                   side == MergeSide::Ours ? "ours" : "theirs");
    }
    const BuildResult unsettled = BuildRoad(text);
    // While markers remain, the text builds only when there was no conflict; otherwise it gives
    // exactly one error.
    FUZZ_CHECK(unsettled.road.has_value() == merged.conflicts.empty() &&
                   unsettled.errors.size() == (merged.conflicts.empty() ? 0 : 1),
               "the merge's text with %zu conflicts marked gave %zu errors",
               merged.conflicts.size(), unsettled.errors.size());
    if (merged.conflicts.empty())
        FUZZ_CHECK(text == DumpRoad(merged.road), "the text of a merge without conflicts is not "
                                                  "its dump");
}

} // namespace brevalt::fuzz
