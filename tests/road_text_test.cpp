// Roads as text: the dump, the build that reads it back, and the diff of two roads by meaning.

#include "edited_roads.h"
#include "image_support.h"
#include "new_road.h"
#include "road_diff.h"
#include "road_row_lines.h"
#include "road_text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <random>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

using TextEdit = std::function<void(std::string&)>;
using Lines = std::vector<std::string>;

// Where the dump of a road puts its lines, counted from 1.
constexpr int kTitleLine = 2;
constexpr int kAuthorLine = 3;
constexpr int kTitleStripesLine = 4;
constexpr int kAuthorStripesLine = 5;
constexpr int kBoostLine = 6;
constexpr int kLengthLine = 7;
constexpr int kTimeLine = 8;
constexpr int kFirstPaletteLine = 9;
constexpr int kFirstRoadLine = kFirstPaletteLine + kPaletteRowCount;
// The last line's number is also the line count, since numbering starts at 1. With 762 road rows
// (0-761) it is 53 + 762 - 1 = 814, the line the "missing" errors are expected on.
constexpr int kDumpLines = kFirstRoadLine + kRoadRowCount - 1;

constexpr int PaletteLine(int row) {
    return kFirstPaletteLine + row;
}
constexpr int RoadLine(int row) {
    return kFirstRoadLine + row;
}

// Splits on '\n' without keeping it. A final '\n' yields no empty trailing line, so a text with or
// without its last break splits the same. Empty middle lines stay as empty strings, a '\r' from CR
// LF stays on its line, and empty text gives no lines.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::size_t at = 0;
    while (at < text.size()) {
        // find gives npos when no break is left, and clamping to the size takes the last,
        // unterminated line up to the end.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        // Steps past the '\n'. On an unterminated last line this lands one past the size and ends
        // the loop.
        at = end + 1;
    }
    return lines;
}

// QCOMPARE on QStringList prints the differing items on failure, so expected and actual lines show
// side by side.
QStringList ToQt(const Lines& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

// Ends every line with '\n', so SplitLines followed by JoinLines adds a missing final break. Every
// edit built on OnLines therefore leaves the last line terminated.
std::string JoinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Writes one raw byte into rows first to last, inclusive, with no conversion from palette row
// numbers. The rows pass bytes such as 35, which the dump rows expect to read as palette row 7.
Change SetRoadRows(int first, int last, int value) {
    return [=](RoadImage& image) {
        for (int row = first; row <= last; ++row)
            image.RoadRow(row) = static_cast<Byte>(value);
    };
}

// Copies every byte of `bytes` starting at byte offset `at`. Callers build the string with an
// explicit length when it must carry a zero byte.
Change SetField(int at, std::string bytes) {
    return [=](RoadImage& image) {
        std::copy(bytes.begin(), bytes.end(), image.bytes().begin() + at);
    };
}

// Edits of the dump, line by line; lines are counted from 1 as the errors count them.
TextEdit OnLines(std::function<void(Lines&)> edit) {
    // The lambda holds its own copy of `edit`, and the text is rebuilt through JoinLines, so it
    // always comes back ending in a break.
    return [=](std::string& text) {
        Lines lines = SplitLines(text);
        edit(lines);
        text = JoinLines(lines);
    };
}
TextEdit ReplaceLine(int line, std::string by) {
    // lines.at throws std::out_of_range for a line beyond the text instead of writing past the
    // vector.
    return OnLines([=](Lines& lines) { lines.at(line - 1) = by; });
}
TextEdit RemoveLines(int first, int last) {
    // Removes lines first to last, inclusive. 1-based `first` is index first - 1, and the erase
    // end, index `last`, is one past 1-based line `last`.
    return OnLines(
        [=](Lines& lines) { lines.erase(lines.begin() + first - 1, lines.begin() + last); });
}
TextEdit RemoveLine(int line) {
    return RemoveLines(line, line);
}
TextEdit InsertLine(int line, std::string text) {
    // The new line takes number `line` and pushes the old one down. Several inserts at one number
    // leave the last one first: in "comments and blank lines" the order after the header is " \t
    // ", "", then the comment.
    return OnLines([=](Lines& lines) { lines.insert(lines.begin() + line - 1, text); });
}
TextEdit AppendLine(std::string text) {
    // Appends without splitting. The new line is number kDumpLines + 1 only while the text still
    // ends in a break, as every dump does.
    return [=](std::string& whole) {
        whole += text + '\n';
    };
}
// Replaces the whole text, for inputs no edit of a dump can reach, such as the empty text.
TextEdit WholeText(std::string by) {
    return [=](std::string& text) {
        text = by;
    };
}
// The lines for road rows first to last become the one line `by`.
TextEdit RoadRowsAsOneLine(int first, int last, std::string by) {
    return OnLines([=](Lines& lines) {
        // The erase end is RoadLine(last) taken as an index, one past the 1-based line of row
        // `last`.
        lines.erase(lines.begin() + RoadLine(first) - 1, lines.begin() + RoadLine(last));
        lines.insert(lines.begin() + RoadLine(first) - 1, by);
    });
}
// Edits run in order, each on the text the earlier ones left, so later line numbers count in the
// edited text. "errors all over the text" relies on this: a removed palette line moves road row 7
// up one line.
TextEdit Edits(std::vector<TextEdit> edits) {
    return [=](std::string& text) {
        for (const TextEdit& edit : edits)
            edit(text);
    };
}

// Puts each error on its own indented line as "line: message", to be read in a failure message.
QString ErrorsText(const BuildResult& result) {
    QString text;
    for (const BuildError& error : result.errors)
        text +=
            QStringLiteral("\n  %1: %2").arg(error.line).arg(QString::fromStdString(error.what));
    return text;
}

// The 1-based numbers of the lines in which two texts differ; both must have the same number
// of lines.
QList<int> ChangedLines(const std::string& a, const std::string& b) {
    const Lines before = SplitLines(a);
    const Lines after = SplitLines(b);
    // A different line count returns {-1}, a list that no expected line number equals.
    if (before.size() != after.size())
        return {-1};
    QList<int> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Lines compare byte for byte, so a change in spacing or escaping alone still counts as a
        // changed line.
        if (before[i] != after[i])
            changed.append(static_cast<int>(i) + 1);
    }
    return changed;
}

// Random bytes, or with `friendly` mostly the bytes that have a word or a number in the text,
// so that both forms and their neighbours get their share.
RoadImage RandomImage(std::mt19937& random, bool friendly) {
    // Every byte starts random. The friendly pass then overwrites chosen fields, and any field it
    // skips keeps its random value.
    RoadImage image;
    for (Byte& b : image.bytes())
        b = static_cast<Byte>(random());
    if (!friendly)
        return image;
    // pick(n) gives 0 to n - 1.
    const auto pick = [&](int n) {
        return static_cast<int>(random() % n);
    };
    for (int s = 0; s < kTextColourCount; ++s)
        image.TextColour(s) = static_cast<Byte>(64 + pick(9));
    for (int at = kRoadNameAt; at < kBoostColourAt; ++at)
        image.at(at) = static_cast<Byte>(pick(4) ? 32 + pick(95) : pick(256));
    // 0-9 covers the names 0-7 and the raw 8 and 9.
    image.BoostColour() = static_cast<Byte>(pick(10));
    // Each time digit reaches one past its named range: minutes 0-3, tens 0-6, units 0-10. The
    // dump rows show 3, 6 and 10 dumping raw.
    image.TimeMinutes() = static_cast<Byte>(pick(4));
    image.TimeTens() = static_cast<Byte>(pick(7));
    image.TimeUnits() = static_cast<Byte>(pick(11));
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k) {
            // Three in four cells get an encoded colour 0-7, dim or bright, and the rest keep
            // their random byte.
            if (pick(4))
                image.PaletteCell(row, k) = EncodeCell(pick(8), pick(2) == 1);
        }
    }
    for (int row = 0; row < kRoadRowCount; ++row) {
        if (pick(4))
            image.RoadRow(row) = RowOffsetOf(pick(kPaletteRowCount + 1));
    }
    return image;
}

// An image with every byte set to `value`.
RoadImage Filled(Byte value) {
    RoadImage image;
    image.bytes().fill(value);
    return image;
}

// Passes only bytes 32-126. Bytes from 128 up fail whether char is signed (negative) or unsigned
// (above 126). An empty line passes.
bool IsPrintableText(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= 32 && c <= 126; });
}

// Both ways round: the build of the dump is the road, the dump of that build the same text;
// the dump is lines of printable ASCII. Says what broke, or nothing.
QString RoundTripFault(const RoadImage& image) {
    // The checks run from the dump's shape to the build to the re-dump, and each returns on its
    // first fault, so the message names the earliest broken property.
    const std::string text = DumpRoad(image);
    // Emptiness is checked first because back() on an empty string is undefined.
    if (text.empty() || text.back() != '\n')
        return "the dump does not end its last line";
    const Lines lines = SplitLines(text);
    if (static_cast<int>(lines.size()) != kDumpLines)
        return QStringLiteral("the dump has %1 lines").arg(lines.size());
    for (const std::string& line : lines) {
        if (!IsPrintableText(line))
            return "the dump holds a byte outside printable ASCII: " + QString::fromStdString(line);
    }
    const BuildResult built = BuildRoad(text);
    // A failed build lists each error, one per line, after the message.
    if (!built.road)
        return "the dump does not build:" + ErrorsText(built);
    // Names the first byte that differs, with both values, for example "byte 12 is 7, built back
    // as 0".
    for (int b = 0; b < kImageSize; ++b) {
        if (built.road->at(b) != image.at(b))
            return QStringLiteral("byte %1 is %2, built back as %3")
                .arg(b)
                .arg(image.at(b))
                .arg(built.road->at(b));
    }
    // Re-dumping the built road must give the same text, so each image has exactly one spelling.
    if (DumpRoad(*built.road) != text)
        return "the dump of the build differs from the dump";
    // An empty string means every check passed.
    return {};
}

// The directory of fuzzer seeds, as a path given to the build through the macro.
const QString kCorpus = QStringLiteral(BREVALT_FUZZ_CORPUS);

// A fuzzer seed as the fuzzer reads the road in it: its first 1024 bytes, zeros after a short
// one.
std::optional<RoadImage> CorpusRoad(const QString& path) {
    QFile file(path);
    // An unreadable file gives nullopt, and the data function puts an all-zero image in its place.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // read returns at most kImageSize bytes and fewer for a short file, and the copy writes only
    // as many as it got.
    const QByteArray bytes = file.read(kImageSize);
    RoadImage image;
    std::copy(bytes.begin(), bytes.end(), image.bytes().begin());
    return image;
}

} // namespace

// Registering these types lets QTest data columns and QFETCH carry them as QVariant values.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TextEdit)
Q_DECLARE_METATYPE(RoadImage)

class RoadTextTest : public QObject {
    Q_OBJECT

  private slots:
    // ---- dump ----------------------------------------------------------------------------

    void dumpOfTheNewRoad() {
        // The head of the dump is compared line for line. Deeper lines are sampled at the last
        // palette row and at road rows 0, 1, 9, 10 and 761.
        const Lines lines = SplitLines(DumpRoad(NewRoad()));
        QCOMPARE(static_cast<int>(lines.size()), kDumpLines);
        // The first 14 lines, header through palette row 5, since PaletteLine(5) is 14.
        const Lines head(lines.begin(), lines.begin() + PaletteLine(5));
        const Lines expected = {
            "brevalt road text 1",
            "title: \"  MY ROAD  \"",
            "author: \"       ME        \"",
            "title stripes: red yellow green cyan",
            "author stripes: red yellow green cyan",
            "boost: yellow",
            "length: 0",
            "time: 2 0 0",
            "palette 0: black black black black black",
            "palette 1: white+ yellow+ yellow+ yellow+ white+",
            "palette 2: cyan yellow yellow yellow cyan",
            "palette 3: white+ blue+ white+ blue+ white+",
            "palette 4: blue+ white+ blue+ white+ blue+",
            "palette 5: black black black black black",
        };
        QCOMPARE(ToQt(head), ToQt(expected));
        // Line numbers count from 1 and the vector from 0, hence the - 1 in each index.
        QCOMPARE(lines[PaletteLine(43) - 1], "palette 43: black black black black black");
        QCOMPARE(lines[RoadLine(0) - 1], "road 0: 1");
        QCOMPARE(lines[RoadLine(1) - 1], "road 1: 2");
        QCOMPARE(lines[RoadLine(9) - 1], "road 9: 4");
        QCOMPARE(lines[RoadLine(10) - 1], "road 10: 0");
        QCOMPARE(lines[RoadLine(761) - 1], "road 761: 4");
    }

    // Each kind of value, changed once in the new road, in its friendly and its raw form:
    // exactly one line of the dump changes, and it reads as given.
    void eachChangeChangesOneLineOfTheDump_data() {
        // Each row holds a change to the new road, the one dump line it must alter, and that
        // line's expected text.
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");

        QTest::newRow("title") << SetField(kRoadNameAt, "NIGHT RUN  ") << kTitleLine
                               << "title: \"NIGHT RUN  \"";
        // The string is built with length 11 so its zero byte survives. The expected line escapes
        // the quote and the backslash with a backslash, and every byte outside printable ASCII,
        // Latin-1 included, as \x with two lower-case hex digits.
        QTest::newRow("title: quote, backslash, DEL, zero, Latin-1")
            << SetField(kRoadNameAt, std::string("\"\\\x7f\0\xc9~ ROAD", 11)) << kTitleLine
            << "title: \"\\\"\\\\\\x7f\\x00\\xc9~ ROAD\"";
        // Line breaks and tabs escape as \x0a, \x09 and \x0d, so a title can never split its line
        // of the dump.
        QTest::newRow("title: line break and tab")
            << SetField(kRoadNameAt, "A\nB\tC\rD    ") << kTitleLine
            << "title: \"A\\x0aB\\x09C\\x0dD    \"";
        // Writing at offset 7 keeps the 17-character author centred: seven spaces, the name, seven
        // spaces.
        QTest::newRow("author") << SetField(kAuthorAt + 7, "YOU") << kAuthorLine
                                << "author: \"       YOU       \"";
        QTest::newRow("author: all 0xff")
            << SetField(kAuthorAt, std::string(kAuthorWidth, '\xff')) << kAuthorLine
            << "author: \"" + QString("\\xff").repeated(kAuthorWidth) + "\"";
        // Text colours 0-3 are the title's stripes and 4-7 the author's, so title stripe 3 is
        // TextColourAt(2).
        QTest::newRow("title stripe 3: blue") << SetByte(TextColourAt(2), 65) << kTitleStripesLine
                                              << "title stripes: red yellow blue cyan";
        QTest::newRow("title stripe 1: white") << SetByte(TextColourAt(0), 71) << kTitleStripesLine
                                               << "title stripes: white yellow green cyan";
        QTest::newRow("title stripe 4: 64, black, raw")
            << SetByte(TextColourAt(3), 64) << kTitleStripesLine
            << "title stripes: red yellow green 0x40";
        QTest::newRow("author stripe 1: 72, raw")
            << SetByte(TextColourAt(4), 72) << kAuthorStripesLine
            << "author stripes: 0x48 yellow green cyan";
        // 2 lacks the 64 that the named stripe values carry, so it dumps raw.
        QTest::newRow("author stripe 4: 2, a colour without its 64, raw")
            << SetByte(TextColourAt(7), 2) << kAuthorStripesLine
            << "author stripes: red yellow green 0x02";
        QTest::newRow("boost 0") << SetByte(kBoostColourAt, 0) << kBoostLine << "boost: black";
        QTest::newRow("boost 7") << SetByte(kBoostColourAt, 7) << kBoostLine << "boost: white";
        QTest::newRow("boost 8, raw") << SetByte(kBoostColourAt, 8) << kBoostLine << "boost: 0x08";
        QTest::newRow("boost 255, raw")
            << SetByte(kBoostColourAt, 255) << kBoostLine << "boost: 0xff";
        // The length is two bytes, low byte first: 7 in the low byte reads 7, 1 in the high byte
        // reads 256, and both at 255 read 65535.
        QTest::newRow("length low byte") << SetByte(kRoadLengthAt, 7) << kLengthLine << "length: 7";
        QTest::newRow("length high byte")
            << SetByte(kRoadLengthAt + 1, 1) << kLengthLine << "length: 256";
        QTest::newRow("length 65535") << SetBytes({{kRoadLengthAt, 255}, {kRoadLengthAt + 1, 255}})
                                      << kLengthLine << "length: 65535";
        QTest::newRow("minutes 0") << SetByte(kTimeMinutesAt, 0) << kTimeLine << "time: 0 0 0";
        // Minutes are named 0-2, tens 0-5 and units 0-9. One past the range dumps that digit raw
        // and leaves the other digits as words.
        QTest::newRow("minutes 3, raw")
            << SetByte(kTimeMinutesAt, 3) << kTimeLine << "time: 0x03 0 0";
        QTest::newRow("tens 5") << SetByte(kTimeTensAt, 5) << kTimeLine << "time: 2 5 0";
        QTest::newRow("tens 6, raw") << SetByte(kTimeTensAt, 6) << kTimeLine << "time: 2 0x06 0";
        QTest::newRow("seconds 9") << SetByte(kTimeUnitsAt, 9) << kTimeLine << "time: 2 0 9";
        QTest::newRow("seconds 10, raw")
            << SetByte(kTimeUnitsAt, 10) << kTimeLine << "time: 2 0 0x0a";
        QTest::newRow("palette row 12 cell 3: blue bright")
            << SetByte(PaletteCellAt(12, 3), EncodeCell(Blue, true)) << PaletteLine(12)
            << "palette 12: black black black blue+ black";
        QTest::newRow("palette row 1 cell 0: white dim")
            << SetByte(PaletteCellAt(1, 0), EncodeCell(White, false)) << PaletteLine(1)
            << "palette 1: white yellow+ yellow+ yellow+ white+";
        // 64 reads as black+, so bright black has a name and is not raw.
        QTest::newRow("palette row 43 cell 4: black bright")
            << SetByte(PaletteCellAt(43, 4), 64) << PaletteLine(43)
            << "palette 43: black black black black black+";
        // A cell byte with bit 7 set has no name and dumps raw.
        QTest::newRow("palette row 0 cell 0: bit 7, raw")
            << SetByte(PaletteCellAt(0, 0), 128) << PaletteLine(0)
            << "palette 0: 0x80 black black black black";
        QTest::newRow("palette row 5 cell 2: bits 3-5 unlike bits 0-2, raw")
            << SetByte(PaletteCellAt(5, 2), 71) << PaletteLine(5)
            << "palette 5: black black 0x47 black black";
        QTest::newRow("palette row 7 cell 1: 138, raw")
            << SetByte(PaletteCellAt(7, 1), 138) << PaletteLine(7)
            << "palette 7: black 0x8a black black black";
        // Road byte 35 reads as palette row 7 and 215 as row 43. Per the next rows, 7, 220 and 255
        // dump raw.
        QTest::newRow("road row 100: palette row 7")
            << SetByte(RoadRowAt(100), 35) << RoadLine(100) << "road 100: 7";
        QTest::newRow("road row 0: palette row 43, value 215")
            << SetByte(RoadRowAt(0), 215) << RoadLine(0) << "road 0: 43";
        QTest::newRow("road row 761: 7, off the five-grid, raw")
            << SetByte(RoadRowAt(761), 7) << RoadLine(761) << "road 761: 0x07";
        QTest::newRow("road row 300: 220, above 215, raw")
            << SetByte(RoadRowAt(300), 220) << RoadLine(300) << "road 300: 0xdc";
        QTest::newRow("road row 5: 255, raw")
            << SetByte(RoadRowAt(5), 255) << RoadLine(5) << "road 5: 0xff";
    }

    // Compares the whole list of changed lines with exactly {line}, so a change that also moves
    // another line fails. Then it checks the changed line's text.
    void eachChangeChangesOneLineOfTheDump() {
        QFETCH(Change, change);
        QFETCH(int, line);
        QFETCH(QString, text);
        const RoadImage before = NewRoad();
        RoadImage after = before;
        change(after);
        const std::string dumped = DumpRoad(after);
        QCOMPARE(ChangedLines(DumpRoad(before), dumped), QList<int>{line});
        QCOMPARE(QString::fromStdString(SplitLines(dumped)[line - 1]), text);
    }

    // Whichever byte changes, to whichever value, one line of the dump changes.
    void everyByteChangedChangesOneLine() {
        // A fixed seed gives the same images on every run, so a failure repeats.
        std::mt19937 random(21);
        for (int round = 0; round < 3; ++round) {
            // Round 0 uses raw random bytes; rounds 1 and 2 use friendly ones.
            const RoadImage image = RandomImage(random, round > 0);
            const std::string text = DumpRoad(image);
            for (int b = 0; b < kImageSize; ++b) {
                RoadImage changed = image;
                // Adding 1-255 modulo 256 always changes the byte and never wraps back to it: 200
                // + 1 + 100 = 301 wraps to 45.
                changed.at(b) = static_cast<Byte>(image.at(b) + 1 + random() % 255);
                const QList<int> lines = ChangedLines(text, DumpRoad(changed));
                QVERIFY2(lines.size() == 1,
                         qPrintable(
                             QStringLiteral("byte %1: %2 lines changed").arg(b).arg(lines.size())));
            }
        }
    }

    // ---- build(dump(x)) == x --------------------------------------------------------------

    void buildGivesBackEveryByte_data() {
        // One row for each fuzz seed, in name order, then fixed images: the new road, each of the
        // 256 one-value fills, and a ramp.
        QTest::addColumn<RoadImage>("image");
        const QStringList seeds = QDir(kCorpus).entryList(QDir::Files, QDir::Name);
        for (const QString& name : seeds) {
            const std::optional<RoadImage> road = CorpusRoad(kCorpus + "/" + name);
            // A seed that cannot be opened still gets a row, holding an all-zero image.
            QTest::newRow(qPrintable("corpus " + name)) << road.value_or(Filled(0));
        }
        QTest::newRow("the corpus is there") << (seeds.size() >= 10 ? NewRoad() : RoadImage());
        QTest::newRow("the new road") << NewRoad();
        // Each fill puts every field at one value at once, so across the 256 rows every field
        // meets every value it can hold.
        for (int value = 0; value < 256; ++value)
            QTest::newRow(
                qPrintable(QStringLiteral("every byte 0x%1").arg(value, 2, 16, QChar('0'))))
                << Filled(static_cast<Byte>(value));
        RoadImage ramp;
        // The cast wraps, so byte 300 holds 44 and neighbouring bytes always differ.
        for (int b = 0; b < kImageSize; ++b)
            ramp.at(b) = static_cast<Byte>(b);
        QTest::newRow("byte b holds b mod 256") << ramp;
    }

    // Each data row's image goes through RoundTripFault, and any fault text becomes the failure
    // message.
    void buildGivesBackEveryByte() {
        QFETCH(RoadImage, image);
        const QString fault = RoundTripFault(image);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void buildGivesBackEveryByteOfRandomRoads() {
        // 3000 images, with odd n friendly and even n raw.
        std::mt19937 random(1021);
        for (int n = 0; n < 3000; ++n) {
            const RoadImage image = RandomImage(random, n % 2 == 1);
            const QString fault = RoundTripFault(image);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("road %1: %2").arg(n).arg(fault)));
        }
        for (unsigned seed = 1; seed <= 100; ++seed) {
            // Roads from EditedRoad with seeds 1 to 100, each called with 200.
            const QString fault = RoundTripFault(EditedRoad(seed, 200));
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("edited road %1: %2").arg(seed).arg(fault)));
        }
    }

    // A whole dump read for its road lines, as a paste reads it: every road row as the road
    // holds it, every other line passed over.
    void roadLinesOfAWholeDumpAreItsRoadsRows() {
        // n == 0 uses the new road; later n alternate between friendly and raw random images.
        std::mt19937 random(5);
        for (int n = 0; n < 60; ++n) {
            const RoadImage image = n == 0 ? NewRoad() : RandomImage(random, n % 2 == 1);
            // The row reader gets the whole dump and must pass over the header, text and palette
            // lines without reporting an error.
            const RoadRowsRead read = ReadRoadRowLines(DumpRoad(image));
            // The ternary avoids indexing an empty error list when the check passes.
            QVERIFY2(read.errors.empty(), read.errors.empty() ? "" : read.errors[0].what.c_str());
            QCOMPARE(static_cast<int>(read.rows.size()), kRoadRowCount);
            for (int row = 0; row < kRoadRowCount; ++row) {
                // Row k must come back at index k, with the image's own byte as its value.
                const RoadRowValue& given = read.rows[static_cast<std::size_t>(row)];
                QVERIFY2(given.row == row && given.value == image.RoadRow(row),
                         qPrintable(QStringLiteral("road %1: road row %2 read as %3=%4")
                                        .arg(n)
                                        .arg(row)
                                        .arg(given.row)
                                        .arg(given.value)));
            }
        }
    }

    // ---- build: what a hand may write ------------------------------------------------------

    void buildReadsWhatAHandWrites_data() {
        // Each row holds an edit of the new road's dump and the change to the new road that the
        // edited text must build to.
        QTest::addColumn<TextEdit>("edit");
        QTest::addColumn<Change>("change");
        const Change none = [](RoadImage&) {
        };

        QTest::newRow("the dump as it is") << TextEdit([](std::string&) {}) << none;
        // Comments are free text: the inserted one holds UTF-8, a tab and byte 0x01 and still
        // builds. Trailing comments after a value and after the header are accepted, and lines
        // holding only whitespace, or nothing, are skipped.
        QTest::newRow("comments and blank lines")
            << Edits({ReplaceLine(kBoostLine, "boost: red # was \"yellow\""),
                      InsertLine(2, "# the title: \"caf\xc3\xa9\t\x01"), InsertLine(2, ""),
                      InsertLine(2, " \t "), ReplaceLine(1, "brevalt road text 1   # version 1"),
                      AppendLine("   # the end")})
            << SetByte(kBoostColourAt, Red);
        // Inside quotes '#' and ':' are text, so the title receives all 11 characters, spaces
        // included.
        QTest::newRow("# and : inside quotes") << ReplaceLine(kTitleLine, "title: \"#1: ROAD # \"")
                                               << SetField(kRoadNameAt, "#1: ROAD # ");
        // The marker runs here sit in a comment, inside a quoted title and on a comment line. None
        // of them counts as a conflict marker.
        QTest::newRow("a conflict marker's marks in a comment or a text are no marker")
            << Edits({ReplaceLine(kBoostLine, "boost: red # =======  <<<<<<< ours"),
                      ReplaceLine(kTitleLine, "title: \">>>>>>> ===\""),
                      InsertLine(2, "# |||||||")})
            << Change([](RoadImage& image) {
                   SetField(kRoadNameAt, ">>>>>>> ===")(image);
                   image.BoostColour() = Red;
               });
        // Everything after the header is reversed. Only the header has to stay first.
        QTest::newRow("lines in any order")
            << OnLines([](Lines& lines) { std::reverse(lines.begin() + 1, lines.end()); }) << none;
        // Spaces and tabs are accepted around the key, the row number and the colon, and a raw
        // byte may stand among named cells.
        QTest::newRow("spaces and tabs anywhere between words")
            << ReplaceLine(PaletteLine(6), "  palette\t 6 :red  blue+\tgreen  0x07 white  ")
            << SetBytes({{PaletteCellAt(6, 0), EncodeCell(Red, false)},
                         {PaletteCellAt(6, 1), EncodeCell(Blue, true)},
                         {PaletteCellAt(6, 2), EncodeCell(Green, false)},
                         {PaletteCellAt(6, 3), 7},
                         {PaletteCellAt(6, 4), EncodeCell(White, false)}});
        // Every '\n' becomes "\r\n", the last one included.
        QTest::newRow("lines ending in CR LF") << TextEdit([](std::string& text) {
            std::string crlf;
            for (const char c : text)
                crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
            text = crlf;
        }) << none;
        // The dump ends in '\n' (RoundTripFault checks this), so pop_back removes just that break.
        QTest::newRow("no line break after the last line")
            << TextEdit([](std::string& text) { text.pop_back(); }) << none;
        // Raw bytes accept 0X and mixed-case hex digits, even for a value that also has a name,
        // such as 0x41 in a stripe.
        QTest::newRow("raw bytes in upper case, also where a word would do")
            << Edits({ReplaceLine(kBoostLine, "boost: 0X0A"),
                      ReplaceLine(kTitleStripesLine, "title stripes: 0x41 0XfF red red"),
                      ReplaceLine(RoadLine(20), "road 20: 0x0A")})
            << SetBytes({{kBoostColourAt, 10},
                         {TextColourAt(0), 0x41},
                         {TextColourAt(1), 0xff},
                         {TextColourAt(2), EncodeTextColour(Red)},
                         {TextColourAt(3), EncodeTextColour(Red)},
                         {RoadRowAt(20), 10}});
        // Any byte may be escaped, printable or not. The escapes give 'A', 'z', a quote, a
        // backslash, zero, 0xff and a space; with the plain "# ;:" after them that makes 11 bytes.
        QTest::newRow("escapes, also of printable characters")
            << ReplaceLine(kTitleLine, "title: \"\\x41\\x7a\\\"\\\\\\x00\\xFf\\x20# ;:\"")
            << SetField(kRoadNameAt, std::string("Az\"\\\0\xff # ;:", 11));
        // Leading zeros are accepted in values and in row numbers: "road 011: 007" is row 11,
        // palette row 7.
        QTest::newRow("leading zeros") << Edits({ReplaceLine(kLengthLine, "length: 00300"),
                                                 ReplaceLine(RoadLine(11), "road 011: 007")})
                                       << Change([](RoadImage& image) {
                                              image.SetRoadLength(300);
                                              image.RoadRow(11) = RowOffsetOf(7);
                                          });
        // The top of the length range is accepted.
        QTest::newRow("length 65535")
            << ReplaceLine(kLengthLine, "length: 65535")
            << Change([](RoadImage& image) { image.SetRoadLength(65535); });
        // A shorter text is what a hand writes: stored as the editor stores what is typed in
        // its box; a text of the field's width is the field's bytes exactly.
        QTest::newRow("a short title, centred as the editor stores it")
            << ReplaceLine(kTitleLine, "title: \"NIGHT RUN\"")
            << SetField(kRoadNameAt, " NIGHT RUN ");
        // A short text is stored in capitals. The full-width row below shows lower case kept when
        // the text fills the field.
        QTest::newRow("a short title in small letters, stored in capitals")
            << ReplaceLine(kTitleLine, "title: \"night run\"")
            << SetField(kRoadNameAt, " NIGHT RUN ");
        // Spaces around a short text are dropped before centring: "YOU" in 17 gets seven spaces on
        // each side.
        QTest::newRow("a short author with spaces around it, centred without them")
            << ReplaceLine(kAuthorLine, "author: \"   YOU \"")
            << SetField(kAuthorAt, "       YOU       ");
        // Characters other than letters, digits and spaces become '.'. The 13 characters are
        // centred in 17 with two spaces on each side.
        QTest::newRow("a short author of other characters, each stored as \".\"")
            << ReplaceLine(kAuthorLine, "author: \"me & you: #1!\"")
            << SetField(kAuthorAt, "  ME . YOU. .1.  ");
        // Four characters in 11 leave seven spaces, three before and four after, so an odd space
        // goes to the right.
        QTest::newRow("a short title of other bytes, stored as the editor stores them")
            << ReplaceLine(kTitleLine, "title: \"a\\x00b\\xe9\\x09\"")
            << SetField(kRoadNameAt, "   A.B.    ");
        QTest::newRow("a title of the full width in small letters, kept exactly")
            << ReplaceLine(kTitleLine, "title: \"night run  \"")
            << SetField(kRoadNameAt, "night run  ");
        // An empty text fills the field with spaces.
        QTest::newRow("an empty title: spaces")
            << ReplaceLine(kTitleLine, "title: \"\"") << SetField(kRoadNameAt, "           ");
        // One byte-order mark before the header is skipped; the error rows show that two are
        // rejected.
        QTest::newRow("a UTF-8 byte-order mark before the first line, skipped")
            << TextEdit([](std::string& text) { text.insert(0, "\xef\xbb\xbf"); }) << none;
        // One line may set an inclusive range of road rows: here 41 rows get palette row 7, byte
        // 35.
        QTest::newRow("road rows 100-140 in one line")
            << RoadRowsAsOneLine(100, 140, "road 100-140: 7") << SetRoadRows(100, 140, 35);
        QTest::newRow("a range of one row")
            << RoadRowsAsOneLine(5, 5, "road 5-5: 43") << SetRoadRows(5, 5, 215);
        // A range may carry a raw byte. 0xdc has no palette row name, so it is written raw.
        QTest::newRow("the whole road in one line")
            << RoadRowsAsOneLine(0, kLastRoadRow, "road 0-761: 0xdc")
            << SetRoadRows(0, kLastRoadRow, 0xdc);
        // The first edit puts "road 350-400: 2" at RoadLine(300). Inserting at that same number
        // puts "road 300-349: 1" just before it, and the two ranges meet without overlapping.
        QTest::newRow("ranges side by side")
            << Edits({RoadRowsAsOneLine(300, 400, "road 350-400: 2"),
                      InsertLine(RoadLine(300), "road 300-349: 1")})
            << Change([](RoadImage& image) {
                   SetRoadRows(300, 349, 5)(image);
                   SetRoadRows(350, 400, 10)(image);
               });
    }

    // Builds the edited dump and compares the whole image, so any byte the edit was not meant to
    // touch must keep the new road's value.
    void buildReadsWhatAHandWrites() {
        QFETCH(TextEdit, edit);
        QFETCH(Change, change);
        std::string text = DumpRoad(NewRoad());
        edit(text);
        const BuildResult built = BuildRoad(text);
        // A missing road prints the errors. A road that does come back must also come with no
        // errors.
        QVERIFY2(built.road, qPrintable(ErrorsText(built)));
        QVERIFY(built.errors.empty());
        RoadImage expected = NewRoad();
        change(expected);
        QVERIFY(*built.road == expected);
    }

    // ---- build: errors ------------------------------------------------------------------

    // Each error's line, and words its message holds (several separated by "|").
    void buildReportsEveryError_data() {
        // Each row holds an edit of the new road's dump, the exact line list of the errors in
        // reported order, and, for each error, the fragments its message must contain.
        QTest::addColumn<TextEdit>("edit");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("words");
        // The number of a line appended after a full dump: 815.
        const int appended = kDumpLines + 1;

        // The first line.
        QTest::newRow("empty text") << WholeText("") << QList<int>{1}
                                    << QStringList{"not a road text|\"brevalt road text 1\""};
        QTest::newRow("header missing, nothing more read")
            << RemoveLine(1) << QList<int>{1} << QStringList{"not a road text"};
        QTest::newRow("a second byte-order mark is no part of a road text")
            << TextEdit([](std::string& text) { text.insert(0, "\xef\xbb\xbf\xef\xbb\xbf"); })
            << QList<int>{1} << QStringList{"not a road text"};
        QTest::newRow("header after a comment")
            << InsertLine(1, "# a road") << QList<int>{1} << QStringList{"not a road text"};
        QTest::newRow("header in other letters") << ReplaceLine(1, "Brevalt road text 1")
                                                 << QList<int>{1} << QStringList{"not a road text"};
        QTest::newRow("version 2, nothing more read")
            << Edits({ReplaceLine(1, "brevalt road text 2"), ReplaceLine(kBoostLine, "boost: x")})
            << QList<int>{1} << QStringList{"version \"2\"|reads version 1"};
        QTest::newRow("version 1.0") << ReplaceLine(1, "brevalt road text 1.0") << QList<int>{1}
                                     << QStringList{"version \"1.0\""};

        // The shape of a line.
        QTest::newRow("unknown key")
            << InsertLine(kTimeLine + 1, "speed: 3") << QList<int>{kTimeLine + 1}
            << QStringList{"unknown key \"speed\""};
        // A misspelt key gives two errors: the unknown key on its own line, and the missing item
        // reported on the last line, 814.
        QTest::newRow("misspelt key, so its item is missing")
            << ReplaceLine(kTitleLine, "titel: \"  MY ROAD  \"") << QList<int>{2, kDumpLines}
            << QStringList{"unknown key \"titel\"", "title is missing"};
        QTest::newRow("no colon") << ReplaceLine(kBoostLine, "boost yellow")
                                  << QList<int>{kBoostLine, kDumpLines}
                                  << QStringList{"expected \"key: value\"", "boost is missing"};
        QTest::newRow("a quote before the colon")
            << ReplaceLine(kTitleLine, "title \"A: B\"") << QList<int>{2, kDumpLines}
            << QStringList{"expected \"key: value\"", "title is missing"};
        // A commented-out line counts as absent, so the only error is "missing".
        QTest::newRow("a commented-out line is missing")
            << ReplaceLine(kBoostLine, "# boost: yellow") << QList<int>{kDumpLines}
            << QStringList{"boost is missing"};

        // Texts.
        QTest::newRow("title too long")
            << ReplaceLine(kTitleLine, "title: \"  MY ROAD    \"") << QList<int>{kTitleLine}
            << QStringList{"title has 13 characters, it may have at most 11"};
        // The escape \x00 counts as one character, so the author is 1 + 17 = 18 long.
        QTest::newRow("author too long, counting escapes as one")
            << ReplaceLine(kAuthorLine, "author: \"\\x00       ME        \"")
            << QList<int>{kAuthorLine} << QStringList{"author has 18 characters|at most 17"};
        QTest::newRow("unterminated quote")
            << ReplaceLine(kTitleLine, "title: \"  MY ROAD  ") << QList<int>{kTitleLine}
            << QStringList{"unterminated quote"};
        // The final backslash escapes the closing quote, so the quote never closes.
        QTest::newRow("unterminated quote ending in a backslash")
            << ReplaceLine(kTitleLine, "title: \"  MY ROAD  \\\"") << QList<int>{kTitleLine}
            << QStringList{"unterminated quote"};
        QTest::newRow("bad escape")
            << ReplaceLine(kTitleLine, "title: \"  MY \\q AD \"") << QList<int>{kTitleLine}
            << QStringList{"bad escape \\q|\\x with two hex digits"};
        QTest::newRow("\\x with a bad hex digit")
            << ReplaceLine(kTitleLine, "title: \"  MY \\x4g AD\"") << QList<int>{kTitleLine}
            << QStringList{"bad escape \\x4g"};
        // \x needs two hex digits, and here the character after the 4 is the closing quote.
        QTest::newRow("\\x with one hex digit")
            << ReplaceLine(kTitleLine, "title: \"  MY ROAD  \\x4\"") << QList<int>{kTitleLine}
            << QStringList{"bad escape \\x4:"};
        // Each non-ASCII byte in quotes is a separate error on the same line, so this one line
        // gives two.
        QTest::newRow("UTF-8 in quotes, each byte")
            << ReplaceLine(kTitleLine, "title: \"  MY R\xc3\x96"
                                       "AD \"")
            << QList<int>{kTitleLine, kTitleLine}
            << QStringList{"byte 0xc3 in quotes|\\x", "byte 0x96 in quotes"};
        // A raw tab is rejected inside quotes, although tabs are accepted between words and in
        // comments.
        QTest::newRow("tab in quotes")
            << ReplaceLine(kAuthorLine, "author: \"\t      ME        \"") << QList<int>{kAuthorLine}
            << QStringList{"byte 0x09 in quotes"};
        QTest::newRow("text after the closing quote")
            << ReplaceLine(kTitleLine, "title: \"  MY ROAD  \" x") << QList<int>{kTitleLine}
            << QStringList{"title: \"x\" after the text's closing quote"};
        // A text must be quoted. The next row shows that an empty value gets the same error.
        QTest::newRow("title without quotes")
            << ReplaceLine(kTitleLine, "title: MY ROAD") << QList<int>{kTitleLine}
            << QStringList{"title: a text in double quotes expected"};
        QTest::newRow("author without a value")
            << ReplaceLine(kAuthorLine, "author:") << QList<int>{kAuthorLine}
            << QStringList{"author: a text in double quotes expected"};

        // Colours.
        QTest::newRow("unknown colour")
            << ReplaceLine(PaletteLine(5), "palette 5: red red pink red red")
            << QList<int>{PaletteLine(5)} << QStringList{"\"pink\" is not a colour|white"};
        // Colour names are case-sensitive, and every bad word on a line is reported.
        QTest::newRow("two bad colours in a row, each")
            << ReplaceLine(PaletteLine(5), "palette 5: pink red red red Red")
            << QList<int>{PaletteLine(5), PaletteLine(5)}
            << QStringList{"\"pink\" is not a colour", "\"Red\" is not a colour"};
        QTest::newRow("two bright marks")
            << ReplaceLine(PaletteLine(5), "palette 5: red++ red red red red")
            << QList<int>{PaletteLine(5)} << QStringList{"\"red++\" is not a colour"};
        QTest::newRow("a stripe cannot be bright")
            << ReplaceLine(kTitleStripesLine, "title stripes: red+ yellow green cyan")
            << QList<int>{kTitleStripesLine} << QStringList{"\"red+\" is not a stripe colour|blue"};
        // Stripe colours exclude bright names and black. The next row shows the boost excluding
        // bright names.
        QTest::newRow("a stripe cannot be black")
            << ReplaceLine(kAuthorStripesLine, "author stripes: red yellow black cyan")
            << QList<int>{kAuthorStripesLine} << QStringList{"\"black\" is not a stripe colour"};
        QTest::newRow("the boost cannot be bright")
            << ReplaceLine(kBoostLine, "boost: yellow+") << QList<int>{kBoostLine}
            << QStringList{"\"yellow+\" is not a boost colour"};
        QTest::newRow("four cells")
            << ReplaceLine(PaletteLine(5), "palette 5: red red red red")
            << QList<int>{PaletteLine(5)} << QStringList{"palette 5: 5 cells expected, found 4"};
        QTest::newRow("five stripes")
            << ReplaceLine(kAuthorStripesLine, "author stripes: red red red red red")
            << QList<int>{kAuthorStripesLine}
            << QStringList{"author stripes: 4 colours expected, found 5"};
        QTest::newRow("two boost colours")
            << ReplaceLine(kBoostLine, "boost: red blue") << QList<int>{kBoostLine}
            << QStringList{"boost: 1 colour expected, found 2"};
        // On one line, the count error is reported before the bad colour.
        QTest::newRow("too few cells, one of them bad")
            << ReplaceLine(PaletteLine(5), "palette 5: red pink red red")
            << QList<int>{PaletteLine(5), PaletteLine(5)}
            << QStringList{"palette 5: 5 cells expected, found 4", "\"pink\" is not a colour"};
        QTest::newRow("a colour in quotes")
            << ReplaceLine(kBoostLine, "boost: \"red\"") << QList<int>{kBoostLine}
            << QStringList{"boost: \"red\" must not be quoted"};

        // Raw bytes.
        QTest::newRow("raw with one hex digit")
            << ReplaceLine(kBoostLine, "boost: 0x7") << QList<int>{kBoostLine}
            << QStringList{"\"0x7\" is not a raw byte"};
        // 0x must be followed by exactly two hex digits: one digit, three digits and a non-hex
        // digit are all rejected.
        QTest::newRow("raw with three hex digits")
            << ReplaceLine(PaletteLine(0), "palette 0: 0x100 black black black black")
            << QList<int>{PaletteLine(0)} << QStringList{"\"0x100\" is not a raw byte"};
        QTest::newRow("raw with a bad hex digit")
            << ReplaceLine(RoadLine(5), "road 5: 0xg1") << QList<int>{RoadLine(5)}
            << QStringList{"\"0xg1\" is not a raw byte"};

        // Numbers.
        QTest::newRow("length 65536")
            << ReplaceLine(kLengthLine, "length: 65536") << QList<int>{kLengthLine}
            << QStringList{"length 65536 is out of range 0-65535"};
        // A number too large for any integer type is still reported as out of range and quoted in
        // full.
        QTest::newRow("length of many digits")
            << ReplaceLine(kLengthLine, "length: 99999999999999999999") << QList<int>{kLengthLine}
            << QStringList{"length 99999999999999999999 is out of range"};
        // Lengths are plain decimal, so a sign or a 0x prefix is rejected.
        QTest::newRow("length -1")
            << ReplaceLine(kLengthLine, "length: -1") << QList<int>{kLengthLine}
            << QStringList{"\"-1\" is not a road length"};
        QTest::newRow("length in hex")
            << ReplaceLine(kLengthLine, "length: 0x10") << QList<int>{kLengthLine}
            << QStringList{"\"0x10\" is not a road length"};
        // Both fragments must appear, so the minutes message gives its own range and also the raw
        // range.
        QTest::newRow("minutes 3") << ReplaceLine(kTimeLine, "time: 3 0 0") << QList<int>{kTimeLine}
                                   << QStringList{"minutes 3 is out of range 0-2|0x00-0xff"};
        QTest::newRow("tens of seconds 6")
            << ReplaceLine(kTimeLine, "time: 2 6 0") << QList<int>{kTimeLine}
            << QStringList{"tens of seconds 6 is out of range 0-5"};
        QTest::newRow("seconds 10")
            << ReplaceLine(kTimeLine, "time: 2 0 10") << QList<int>{kTimeLine}
            << QStringList{"seconds 10 is out of range 0-9"};
        QTest::newRow("seconds as a word")
            << ReplaceLine(kTimeLine, "time: 2 0 nine") << QList<int>{kTimeLine}
            << QStringList{"\"nine\" is not a digit of the seconds"};
        QTest::newRow("two time digits")
            << ReplaceLine(kTimeLine, "time: 2 0") << QList<int>{kTimeLine}
            << QStringList{"time: 3 digits expected, found 2"};
        // Appended after the 814 lines of the dump, the line is number 815.
        QTest::newRow("palette row 44")
            << AppendLine("palette 44: black black black black black") << QList<int>{appended}
            << QStringList{"palette row 44 is out of range 0-43"};
        // A palette line's key needs its row number, so "palette" alone is an unknown key and row
        // 5 then goes missing.
        QTest::newRow("palette without a row")
            << ReplaceLine(PaletteLine(5), "palette: black black black black black")
            << QList<int>{PaletteLine(5), kDumpLines}
            << QStringList{"unknown key \"palette\"", "palette row 5 is missing"};
        QTest::newRow("palette row not a number")
            << ReplaceLine(PaletteLine(5), "palette five: black black black black black")
            << QList<int>{PaletteLine(5), kDumpLines}
            << QStringList{"\"five\" is not a palette row", "palette row 5 is missing"};
        QTest::newRow("road row 762") << AppendLine("road 762: 0") << QList<int>{appended}
                                      << QStringList{"road row 762 is out of range 0-761"};
        // A road value names a palette row, so 44 gets the palette row's range error.
        QTest::newRow("road value 44")
            << ReplaceLine(RoadLine(5), "road 5: 44") << QList<int>{RoadLine(5)}
            << QStringList{"palette row 44 is out of range 0-43"};
        QTest::newRow("road value a colour")
            << ReplaceLine(RoadLine(5), "road 5: red") << QList<int>{RoadLine(5)}
            << QStringList{"\"red\" is not a palette row|0-43"};
        QTest::newRow("road row with two values")
            << ReplaceLine(RoadLine(5), "road 5: 1 2") << QList<int>{RoadLine(5)}
            << QStringList{"road 5: 1 palette row expected, found 2"};
        // A range must run upward. 5-3 is rejected, not read as 3-5.
        QTest::newRow("road range backwards")
            << AppendLine("road 5-3: 1") << QList<int>{appended}
            << QStringList{"road rows 5-3: the first is after the last"};
        // The error names whichever end falls outside 0-761.
        QTest::newRow("road range beyond the road")
            << AppendLine("road 700-800: 1") << QList<int>{appended}
            << QStringList{"road row 800 is out of range 0-761"};
        QTest::newRow("road range without an end")
            << AppendLine("road 700-: 1") << QList<int>{appended}
            << QStringList{"\"700-\" is not a road row"};
        // The message quotes the row exactly as written, minus sign included.
        QTest::newRow("a negative road row, quoted as given")
            << AppendLine("road -1: 2") << QList<int>{appended}
            << QStringList{"\"-1\" is not a road row (0-761) or a range of them (A-B)"};

        // Repeated.
        QTest::newRow("title twice") << AppendLine("title: \"  MY ROAD  \"") << QList<int>{appended}
                                     << QStringList{"title given again (first on line 2)"};
        // A repeated item is reported, and its bad value is checked too, both on the appended
        // line.
        QTest::newRow("time twice, wrong the second time")
            << AppendLine("time: 9 0 0") << QList<int>{appended, appended}
            << QStringList{"time given again (first on line 8)", "minutes 9"};
        QTest::newRow("palette row twice")
            << AppendLine("palette 5: black black black black black") << QList<int>{appended}
            << QStringList{"palette row 5 given again (first on line 14)"};
        QTest::newRow("road row twice")
            << AppendLine("road 100: 0") << QList<int>{appended}
            << QStringList{"road row 100 given again (first on line 153)"};
        // Rows 0-99 on lines 53-152, 100-140 on line 153, 141 on line 154: 775 lines after.
        QTest::newRow("a range over rows given, by the lines they were first given on")
            << Edits(
                   {RoadRowsAsOneLine(100, 140, "road 100-140: 0"), AppendLine("road 139-141: 0")})
            << QList<int>{775}
            << QStringList{"road rows 139-141 given again (first on lines 153-154)"};
        // Rows 100-400 make one error naming their run of first lines, 153-453, rather than 301
        // errors.
        QTest::newRow("a stretch added to a whole dump: one error, not one a row")
            << AppendLine("road 100-400: 9") << QList<int>{appended}
            << QStringList{"road rows 100-400 given again (first on lines 153-453)"};
        // Repeats are split by zone: start rows 5-9, course rows 10-759 and end rows 760-761, one
        // error each.
        QTest::newRow("a stretch over the three zones given again: one error a zone")
            << AppendLine("road 5-761: 9") << QList<int>(3, appended)
            << QStringList{"road rows 5-9 given again (first on lines 58-62)",
                           "road rows 10-759 given again (first on lines 63-812)",
                           "road rows 760-761 given again (first on lines 813-814)"};
        QTest::newRow("rows first given on lines out of order: one error a run of lines")
            << Edits({OnLines([](Lines& lines) {
                          std::swap(lines[RoadLine(101) - 1], lines[RoadLine(102) - 1]);
                      }),
                      AppendLine("road 100-103: 9")})
            << QList<int>(4, appended)
            << QStringList{"road row 100 given again (first on line 153)",
                           "road row 101 given again (first on line 155)",
                           "road row 102 given again (first on line 154)",
                           "road row 103 given again (first on line 156)"};

        // Missing: reported on the last line.
        QTest::newRow("title missing") << RemoveLine(kTitleLine) << QList<int>{kDumpLines - 1}
                                       << QStringList{"title is missing"};
        // With one line removed the text has 813 lines, and missing items are reported on that
        // last line.
        QTest::newRow("author stripes missing")
            << RemoveLine(kAuthorStripesLine) << QList<int>{kDumpLines - 1}
            << QStringList{"author stripes is missing"};
        QTest::newRow("palette row missing")
            << RemoveLine(PaletteLine(5)) << QList<int>{kDumpLines - 1}
            << QStringList{"palette row 5 is missing"};
        QTest::newRow("road row missing") << RemoveLine(RoadLine(100)) << QList<int>{kDumpLines - 1}
                                          << QStringList{"road row 100 is missing"};
        // Adjacent missing rows merge into one error. Removing 41 lines leaves 773.
        QTest::newRow("road rows missing")
            << RemoveLines(RoadLine(100), RoadLine(140)) << QList<int>{kDumpLines - 41}
            << QStringList{"road rows 100-140 are missing"};
        // Missing runs split at zone edges just as repeats do, here at row 10.
        QTest::newRow("road rows missing across the start zone's edge: one error a zone")
            << RemoveLines(RoadLine(5), RoadLine(15)) << QList<int>(2, kDumpLines - 11)
            << QStringList{"road rows 5-9 are missing", "road rows 10-15 are missing"};
        QTest::newRow("road rows missing across the course's edge: one error a zone")
            << RemoveLines(RoadLine(755), RoadLine(761)) << QList<int>(2, kDumpLines - 7)
            << QStringList{"road rows 755-759 are missing", "road rows 760-761 are missing"};
        // A last line without a break still counts: 814 - 2 = 812.
        QTest::newRow("the last road rows missing, no line break at the end")
            << TextEdit([](std::string& text) {
                   RemoveLines(RoadLine(760), RoadLine(761))(text);
                   text.pop_back();
               })
            << QList<int>{kDumpLines - 2} << QStringList{"road rows 760-761 are missing"};
        QTest::newRow("everything missing but the header")
            << WholeText("brevalt road text 1\n") << QList<int>(11, 1)
            << QStringList{"title is missing",
                           "author is missing",
                           "title stripes is missing",
                           "author stripes is missing",
                           "boost is missing",
                           "length is missing",
                           "time is missing",
                           "palette rows 0-43 are missing",
                           "road rows 0-9 are missing",
                           "road rows 10-759 are missing",
                           "road rows 760-761 are missing"};

        // A conflict marker left in the text is its one error, on the first marker's line,
        // whatever the lines around it hold; the lines in conflict repeat rows and hold two
        // values, which would only bury the marker in errors of their own.
        const auto conflict = [](int row, const std::string& ours, const std::string& theirs) {
            // Builds a conflict at the row: "<<<<<<< ours", the ours line, "=======", the theirs
            // line and ">>>>>>> theirs". The first marker takes over the row's old line number.
            return OnLines([=](Lines& lines) {
                const auto at = lines.begin() + RoadLine(row) - 1;
                *at = "road " + std::to_string(row) + ": " + theirs;
                lines.insert(
                    at, {"<<<<<<< ours", "road " + std::to_string(row) + ": " + ours, "======="});
                // After the three-line insert, theirs sits at index RoadLine(row) + 2, so the
                // closing marker goes straight after it. Position is recomputed here rather than
                // reusing `at`.
                lines.insert(lines.begin() + RoadLine(row) + 3, ">>>>>>> theirs");
            });
        };
        // Every marker row expects this single message, with both fragments present.
        const QStringList marker{"conflict marker \"<<<<<<<\"|still to settle"};
        QTest::newRow("a conflict left as merge --text marks it")
            << conflict(120, "9", "12") << QList<int>{RoadLine(120)} << marker;
        // The conflict at row 300 is added first. The one at row 120 comes earlier in the text,
        // and its marker is the one reported.
        QTest::newRow("two conflicts: the first marker's line")
            << Edits({conflict(300, "9", "12"), conflict(120, "9", "12")})
            << QList<int>{RoadLine(120)} << marker;
        // The bad boost line before the conflict is not reported. The marker is the only error.
        QTest::newRow("a marker after a faulty line: the marker's one error")
            << Edits({conflict(120, "9", "12"), ReplaceLine(kBoostLine, "boost: pink")})
            << QList<int>{RoadLine(120)} << marker;
        // Removing the "<<<<<<<" line and the ours line leaves "=======" on the row's line.
        QTest::newRow("the first side deleted: the marker between the sides")
            << Edits({conflict(120, "9", "12"), RemoveLines(RoadLine(120), RoadLine(120) + 1)})
            << QList<int>{RoadLine(120)}
            << QStringList{"conflict marker \"=======\"|still to settle"};
        // Removing three lines leaves theirs on the row's line and ">>>>>>>" on the next one.
        QTest::newRow("only the last marker left")
            << Edits({conflict(120, "9", "12"), RemoveLines(RoadLine(120), RoadLine(120) + 2)})
            << QList<int>{RoadLine(121)} << QStringList{"conflict marker \">>>>>>>\""};
        // Leading spaces and tabs, and a label after the run, still make a marker.
        QTest::newRow("git's marker of the base, indented, with a label")
            << InsertLine(kTimeLine, " \t||||||| base") << QList<int>{kTimeLine}
            << QStringList{"conflict marker \"|||||||\""};
        // A run longer than seven still reports as "<<<<<<<", and the '\r' from CR LF does not
        // hide it.
        QTest::newRow("a longer marker, in a text with CR LF line ends")
            << Edits({InsertLine(kTimeLine, "<<<<<<<<<< HEAD"), TextEdit([](std::string& text) {
                          std::string crlf;
                          for (const char c : text)
                              crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
                          text = crlf;
                      })})
            << QList<int>{kTimeLine} << QStringList{"conflict marker \"<<<<<<<\""};
        // Six marks are not a marker, so the line is only malformed. Being an inserted line, it
        // removes no item.
        QTest::newRow("six marks are no marker")
            << InsertLine(kTimeLine, "<<<<<< ours") << QList<int>{kTimeLine}
            << QStringList{"expected \"key: value\""};
        // The header is checked before markers, so a wrong version is the only error.
        QTest::newRow("a wrong header before a marker: the header's one error")
            << Edits({conflict(120, "9", "12"), ReplaceLine(1, "brevalt road text 2")})
            << QList<int>{1} << QStringList{"version \"2\""};

        // Every error, in line order.
        QTest::newRow("errors all over the text, in line order")
            << Edits({ReplaceLine(RoadLine(7), "road 7: 99"),
                      ReplaceLine(kBoostLine, "boost: pink"), RemoveLine(PaletteLine(40)),
                      AppendLine("time: 2 0 0")})
            << QList<int>{kBoostLine, RoadLine(7) - 1, kDumpLines, kDumpLines}
            << QStringList{"\"pink\"", "palette row 99", "time given again (first on line 8)",
                           "palette row 40 is missing"};
    }

    // Each row's edited text must fail to build. Its error lines must equal the expected list in
    // order, and each message must contain every "|"-separated fragment of its entry.
    void buildReportsEveryError() {
        QFETCH(TextEdit, edit);
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, words);
        std::string text = DumpRoad(NewRoad());
        edit(text);
        const BuildResult built = BuildRoad(text);
        QVERIFY(!built.road);
        QList<int> gotLines;
        for (const BuildError& error : built.errors)
            gotLines.append(error.line);
        QVERIFY2(gotLines == lines, qPrintable(ErrorsText(built)));
        // words has one entry per expected error and the line lists already matched, so errors[i]
        // exists for each i.
        for (int i = 0; i < words.size(); ++i) {
            const QString what = QString::fromStdString(built.errors[i].what);
            for (const QString& word : words[i].split('|'))
                QVERIFY2(what.contains(word), qPrintable(word + " not in: " + what));
            // Messages must be printable ASCII themselves, whatever bytes the line held.
            QVERIFY2(IsPrintableText(built.errors[i].what), qPrintable(what));
        }
    }

    // Whatever bytes a line holds, the build says where and never echoes a byte that could
    // break the terminal.
    void errorsAreOneLineOfPrintableText() {
        std::mt19937 random(7);
        for (int n = 0; n < 300; ++n) {
            std::string text = DumpRoad(NewRoad());
            for (int k = 0; k < 4; ++k) {
                const std::size_t at = 20 + random() % (text.size() - 20);
                // A byte can come out unchanged or still form valid text, so some of these texts
                // build. The next check covers both outcomes.
                text[at] = static_cast<char>(random());
            }
            const BuildResult built = BuildRoad(text);
            // A road comes back exactly when no error does.
            QCOMPARE(built.road.has_value(), built.errors.empty());
            for (const BuildError& error : built.errors) {
                QVERIFY(error.line >= 1);
                QVERIFY2(!error.what.empty() && IsPrintableText(error.what),
                         qPrintable(QString::fromLatin1(error.what)));
            }
        }
    }

    // ---- diff ----------------------------------------------------------------------------

    void diffNamesEachChange_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("lines");

        // Equal roads give no lines.
        QTest::newRow("nothing") << Change([](RoadImage&) {}) << QStringList{};
        QTest::newRow("title") << SetField(kRoadNameAt, "NIGHT RUN  ")
                               << QStringList{"title: \"  MY ROAD  \" -> \"NIGHT RUN  \""};
        // Quoted texts in diff lines escape as in the dump, so a zero byte shows as \x00.
        QTest::newRow("author, one byte not printable")
            << SetByte(kAuthorAt + 8, 0)
            << QStringList{"author: \"       ME        \" -> \"       M\\x00        \""};
        // The diff numbers stripes from 1, while TextColourAt counts from 0.
        QTest::newRow("title stripe 3, stripes counted from 1")
            << SetByte(TextColourAt(2), 65) << QStringList{"title stripe 3: green -> blue"};
        QTest::newRow("author stripe 1 to 64")
            << SetByte(TextColourAt(4), 64) << QStringList{"author stripe 1: red -> 0x40"};
        QTest::newRow("boost") << SetByte(kBoostColourAt, Red)
                               << QStringList{"boost: yellow -> red"};
        QTest::newRow("boost raw")
            << SetByte(kBoostColourAt, 8) << QStringList{"boost: yellow -> 0x08"};
        // 0x2c plus 1 × 256 is 300, and a change to both length bytes is one line.
        QTest::newRow("length, both bytes")
            << SetBytes({{kRoadLengthAt, 0x2c}, {kRoadLengthAt + 1, 1}})
            << QStringList{"length: 0 -> 300"};
        // The three time digits form one item on one line, with raw 0x0a where the units leave
        // 0-9.
        QTest::newRow("time, all three digits")
            << SetBytes({{kTimeMinutesAt, 1}, {kTimeTensAt, 3}, {kTimeUnitsAt, 10}})
            << QStringList{"time: 2 0 0 -> 1 3 0x0a"};
        QTest::newRow("palette cell") << SetByte(PaletteCellAt(12, 3), EncodeCell(Blue, true))
                                      << QStringList{"palette row 12 cell 3: black -> blue+"};
        QTest::newRow("palette cell dim to bright")
            << SetByte(PaletteCellAt(2, 0), EncodeCell(Cyan, true))
            << QStringList{"palette row 2 cell 0: cyan -> cyan+"};
        // Setting bit 7 on white+ keeps the colour and shade bits, but the byte loses its name and
        // shows raw.
        QTest::newRow("palette cell to raw, same colour and shade")
            << SetByte(PaletteCellAt(1, 0), EncodeCell(White, true) | 128)
            << QStringList{"palette row 1 cell 0: white+ -> 0xff"};
        // Each changed cell gets its own line, even within one palette row.
        QTest::newRow("two cells of one row")
            << SetBytes({{PaletteCellAt(3, 1), 0}, {PaletteCellAt(3, 2), 0}})
            << QStringList{"palette row 3 cell 1: blue+ -> black",
                           "palette row 3 cell 2: white+ -> black"};
        // Course rows also show a course number, the row minus 9: row 100 is course 91.
        QTest::newRow("road row") << SetByte(RoadRowAt(100), 35)
                                  << QStringList{"road row 100 (course 91): 0 -> 7"};
        QTest::newRow("road rows, one change")
            << SetRoadRows(100, 140, 35)
            << QStringList{"road rows 100-140 (course 91-131): 0 -> 7"};
        QTest::newRow("road rows to the last, raw")
            << SetRoadRows(740, 759, 255)
            << QStringList{"road rows 740-759 (course 731-750): 0 -> 0xff"};
        // Rows join a stretch only when both old and new values match. Row 102 has another new
        // value, so it stands alone.
        QTest::newRow("adjacent rows, another new value")
            << Change([](RoadImage& image) {
                   SetRoadRows(100, 101, 35)(image);
                   SetRoadRows(102, 102, 40)(image);
               })
            << QStringList{"road rows 100-101 (course 91-92): 0 -> 7",
                           "road row 102 (course 93): 0 -> 8"};
        // Rows 7-9 hold different old values (2, 3, 4), so each gets a line. They lie in the start
        // zone and have no course number.
        QTest::newRow("adjacent rows, another old value")
            << SetRoadRows(7, 9, 0)
            << QStringList{"road row 7: 2 -> 0", "road row 8: 3 -> 0", "road row 9: 4 -> 0"};
        // Row 101 is unchanged, so rows 100 and 102 do not join.
        QTest::newRow("the same change with a row between")
            << SetBytes({{RoadRowAt(100), 35}, {RoadRowAt(102), 35}})
            << QStringList{"road row 100 (course 91): 0 -> 7", "road row 102 (course 93): 0 -> 7"};
        // The lines follow the dump's order, not the order of the changes: title, stripes, boost,
        // time, palette, road.
        QTest::newRow("several, in the order of the text")
            << SetBytes({{RoadRowAt(761), 7},
                         {PaletteCellAt(40, 0), 9},
                         {kTimeUnitsAt, 5},
                         {kBoostColourAt, 0},
                         {TextColourAt(7), 71},
                         {kRoadNameAt, 'X'}})
            << QStringList{"title: \"  MY ROAD  \" -> \"X MY ROAD  \"",
                           "author stripe 4: cyan -> white",
                           "boost: yellow -> black",
                           "time: 2 0 0 -> 2 0 5",
                           "palette row 40 cell 0: black -> blue",
                           "road row 761: 4 -> 0x07"};
    }

    // Diffs the new road against a changed copy and compares every line in order.
    void diffNamesEachChange() {
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        const RoadImage before = NewRoad();
        RoadImage after = before;
        change(after);
        QStringList got;
        for (const std::string& line : DiffLines(before, after))
            got.append(QString::fromStdString(line));
        QCOMPARE(got, lines);
    }

    // Stretches of road rows as people think of them: a stroke over the finish rows of a
    // saved road is one line, whichever way round the two roads are given.
    void diffGroupsStretches_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("reversed"); // the changed road first
        QTest::addColumn<QStringList>("lines");

        // In the saved road, course rows alternate 3 and 4, with row 100 holding 3. Three or more
        // changed rows with that old pattern show it as "3/4".
        QTest::newRow("a stroke over the finish rows")
            << SetRoadRows(100, 399, 45) << false
            << QStringList{"road rows 100-399 (course 91-390): 3/4 -> 9"};
        // Reversed, the changed road is the old side, so 9 is old and the pattern is new.
        QTest::newRow("the stroke taken back")
            << SetRoadRows(100, 399, 45) << true
            << QStringList{"road rows 100-399 (course 91-390): 9 -> 3/4"};
        // The pattern is named from its first row: row 101 holds 4, so "4/3".
        QTest::newRow("a stroke from an odd row: the pattern as it starts")
            << SetRoadRows(101, 110, 45) << false
            << QStringList{"road rows 101-110 (course 92-101): 4/3 -> 9"};
        QTest::newRow("three rows show the pattern")
            << SetRoadRows(100, 102, 45) << false
            << QStringList{"road rows 100-102 (course 91-93): 3/4 -> 9"};
        // Two rows are too few to show a pattern, so each gets its own line.
        QTest::newRow("two rows do not")
            << SetRoadRows(100, 101, 45) << false
            << QStringList{"road row 100 (course 91): 3 -> 9", "road row 101 (course 92): 4 -> 9"};
        // New values 9 and 10 split the stroke into two stretches, though the old pattern runs on
        // through both.
        QTest::newRow("a stretch ends where the new value changes")
            << Change([](RoadImage& image) {
                   SetRoadRows(100, 199, 45)(image);
                   SetRoadRows(200, 299, 50)(image);
               })
            << false
            << QStringList{"road rows 100-199 (course 91-190): 3/4 -> 9",
                           "road rows 200-299 (course 191-290): 3/4 -> 10"};
        // Reversed, row 105's 0 is the old side and breaks the run of 9s. Row 106 starts a new
        // "3/4" because even rows hold 3.
        QTest::newRow("a stretch ends where the steady side's value changes")
            << Change([](RoadImage& image) {
                   SetRoadRows(100, 110, 45)(image);
                   image.RoadRow(105) = 0;
               })
            << true
            << QStringList{"road rows 100-104 (course 91-95): 9 -> 3/4",
                           "road row 105 (course 96): 0 -> 4",
                           "road rows 106-110 (course 97-101): 9 -> 3/4"};
        // Rows 0-7 alternate 1 and 2 and lie before the course, so they carry no course numbers.
        QTest::newRow("the start zone's pairs, no course")
            << SetRoadRows(0, 7, 0) << false << QStringList{"road rows 0-7: 1/2 -> 0"};
        // A stretch is of one zone: none reaches from the start zone into the course or from
        // the course into the end rows, so only the course's stretches have course numbers.
        QTest::newRow("over the end of the course: the course's stretch, then the end rows")
            << SetRoadRows(750, 761, 45) << false
            << QStringList{"road rows 750-759 (course 741-750): 3/4 -> 9", "road row 760: 3 -> 9",
                           "road row 761: 4 -> 9"};
        // Rows 5-7 alternate 2 and 1. Rows 8 and 9 hold 3 and 4, outside that pattern, so each is
        // one line. Rows 10-15 then form the course's stretch.
        QTest::newRow("from the start zone into the course: the start zone's rows, then the "
                      "course's stretch")
            << SetRoadRows(5, 15, 45) << false
            << QStringList{"road rows 5-7: 2/1 -> 9", "road row 8: 3 -> 9", "road row 9: 4 -> 9",
                           "road rows 10-15 (course 1-6): 3/4 -> 9"};
        // One stretch per zone: the start pairs 0-7, rows 8 and 9 singly, the course 10-759, then
        // the two end rows singly.
        QTest::newRow("the stroke taken back over the three zones: a stretch a zone")
            << SetRoadRows(0, 761, 45) << true
            << QStringList{"road rows 0-7: 9 -> 1/2", "road row 8: 9 -> 3",
                           "road row 9: 9 -> 4",      "road rows 10-759 (course 1-750): 9 -> 3/4",
                           "road row 760: 9 -> 3",    "road row 761: 9 -> 4"};
        // Old and new values both alternate, out of phase, so no two adjacent rows share an
        // old-new pair and each row gets its own line.
        QTest::newRow("both sides alternating: a line a row")
            << Change([](RoadImage& image) {
                   for (int row = 100; row <= 102; ++row)
                       image.RoadRow(row) = row % 2 == 0 ? 20 : 15;
               })
            << false
            << QStringList{"road row 100 (course 91): 3 -> 4", "road row 101 (course 92): 4 -> 3",
                           "road row 102 (course 93): 3 -> 4"};
    }

    void diffGroupsStretches() {
        QFETCH(Change, change);
        QFETCH(bool, reversed);
        QFETCH(QStringList, lines);
        // The saved road's course rows hold the alternating 3 and 4 that these rows expect.
        const RoadImage saved = SavedNewRoad();
        RoadImage changed = saved;
        change(changed);
        QStringList got;
        // reversed swaps the arguments, putting the changed road on the old side.
        for (const std::string& line :
             reversed ? DiffLines(changed, saved) : DiffLines(saved, changed))
            got.append(QString::fromStdString(line));
        QCOMPARE(got, lines);
    }

    // The same facts for scripts: each difference as an object a JSON parser reads, its
    // values and numbers those of the line.
    void diffJsonGivesTheFactsOfEachLine() {
        RoadImage before = SavedNewRoad();
        RoadImage after = before;
        // Four differences follow: the course stretch, author stripe 2 (text colour 5), one
        // palette cell and the first three title bytes.
        SetRoadRows(100, 399, 45)(after);
        after.TextColour(5) = 0x40;
        after.PaletteCell(12, 3) = EncodeCell(Blue, true);
        // Writes a quote, 0xe9 and 0x01 over "  M", so the new title needs escapes.
        std::copy_n("\"\xe9\x01", 3, after.RoadName().begin());

        const std::vector<Difference> differences = DiffRoads(before, after);
        const QByteArray json = QByteArray::fromStdString(DiffJson(differences));
        // The whole JSON is one line ending in a single '\n'.
        QVERIFY(json.endsWith("}\n"));
        QCOMPARE(json.count('\n'), 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The array holds the differences in the same order as DiffLines.
        const QJsonArray list = document.object()["differences"].toArray();
        QCOMPARE(list.size(), 4);
        QStringList lines;
        for (const std::string& line : DiffLines(before, after))
            lines << QString::fromStdString(line);
        for (int i = 0; i < list.size(); ++i) {
            const QJsonObject object = list[i].toObject();
            // "what", "old" and "new" must rebuild each text line exactly, so a script sees the
            // same values a reader does.
            QCOMPARE(object["what"].toString() + ": " + object["old"].toString() + " -> " +
                         object["new"].toString(),
                     lines[i]);
        }
        // QJsonObject keeps its keys sorted, so keys() returns the alphabetical lists compared
        // below.
        const auto keys = [&](int i) {
            return list[i].toObject().keys();
        };
        QCOMPARE(list[0].toObject()["item"].toString(), "title");
        // "new" holds the title as the dump quotes it, with its quotes and escapes as characters
        // of the JSON string.
        QCOMPARE(list[0].toObject()["new"].toString(), "\"\\\"\\xe9\\x01Y ROAD  \"");
        // A stripe difference names its text and numbers the stripe from 1: text colour 5 is
        // author stripe 2.
        QCOMPARE(keys(1), (QStringList{"item", "new", "old", "stripe", "text", "what"}));
        QCOMPARE(list[1].toObject()["text"].toString(), "author");
        QCOMPARE(list[1].toObject()["stripe"].toInt(), 2);
        // Palette rows and cells count from 0 here, as in the text line.
        QCOMPARE(keys(2), (QStringList{"cell", "item", "new", "old", "palette_row", "what"}));
        QCOMPARE(list[2].toObject()["palette_row"].toInt(), 12);
        QCOMPARE(list[2].toObject()["cell"].toInt(), 3);
        QCOMPARE(list[2].toObject()["new"].toString(), "blue+");
        const QJsonObject rows = list[3].toObject();
        QCOMPARE(rows["item"].toString(), "road rows");
        QCOMPARE(rows["first_row"].toInt(), 100);
        QCOMPARE(rows["last_row"].toInt(), 399);
        // Course numbers are the row minus 9, so rows 100-399 are course 91-390.
        QCOMPARE(rows["first_course"].toInt(), 91);
        QCOMPARE(rows["last_course"].toInt(), 390);
        // The alternating old value is given as the text line gives it.
        QCOMPARE(rows["old"].toString(), "3/4");

        // Rows off the course have no course numbers; equal roads, no differences.
        const QJsonObject start =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(DiffJson(DiffRoads(before,
                                                             [&] {
                                                                 // Start-zone row 3 is changed on its own. Its object
                                                                 // carries row keys but no course keys.
                                                                 RoadImage image = before;
                                                                 image.RoadRow(3) = 0;
                                                                 return image;
                                                             }()))))
                .object()["differences"]
                .toArray()[0]
                .toObject();
        QCOMPARE(start.keys(),
                 (QStringList{"first_row", "item", "last_row", "new", "old", "what"}));
        // Equal roads give an empty array, still one line ending in '\n'.
        QCOMPARE(QByteArray::fromStdString(DiffJson(DiffRoads(before, before))),
                 QByteArray("{\"differences\":[]}\n"));
    }

    // The road rows of each difference for scripts: their numbers, and the course numbers of
    // those on the course, for a single row as for a stretch, in each zone and across them,
    // each group "first_row-last_row", with "/first_course-last_course" where it has them.
    void diffJsonNumbersTheRoadRows_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("groups");

        // Course numbers are the row minus 9: row 300 is course 291.
        QTest::newRow("one course row")
            << SetRoadRows(300, 300, 45) << QStringList{"300-300/291-291"};
        QTest::newRow("the first course row")
            << SetRoadRows(10, 10, 45) << QStringList{"10-10/1-1"};
        QTest::newRow("the last course row")
            << SetRoadRows(759, 759, 45) << QStringList{"759-759/750-750"};
        QTest::newRow("a stretch of the course")
            << SetRoadRows(100, 399, 45) << QStringList{"100-399/91-390"};
        // Row 3 set to 0 differs from the start pairs' value and carries no course number.
        QTest::newRow("one start row") << SetRoadRows(3, 3, 0) << QStringList{"3-3"};
        QTest::newRow("one end row") << SetRoadRows(761, 761, 45) << QStringList{"761-761"};
        // Rows 8 and 9 are start rows, and two rows show no pattern, so each is its own group. The
        // course part keeps its course numbers.
        QTest::newRow("a stretch from the start zone into the course: one group a zone")
            << SetRoadRows(8, 12, 45) << QStringList{"8-8", "9-9", "10-12/1-3"};
        QTest::newRow("a stretch from the course into the end rows: one group a zone")
            << SetRoadRows(755, 761, 45) << QStringList{"755-759/746-750", "760-760", "761-761"};
        // The pairs 0-7 form one group, rows 8 and 9 fall outside their pattern, and the course
        // part is a group of its own.
        QTest::newRow("one value over the start zone's pairs and into the course")
            << SetRoadRows(0, 20, 0) << QStringList{"0-7", "8-8", "9-9", "10-20/1-11"};
    }

    // Turns each JSON difference into "first-last", adding "/first_course-last_course" when
    // present, and compares the list in order.
    void diffJsonNumbersTheRoadRows() {
        QFETCH(Change, change);
        QFETCH(QStringList, groups);
        const RoadImage before = SavedNewRoad();
        RoadImage after = before;
        change(after);
        const QJsonArray list =
            QJsonDocument::fromJson(QByteArray::fromStdString(DiffJson(DiffRoads(before, after))))
                .object()["differences"]
                .toArray();
        QStringList got;
        // Every difference here must be road rows. Any other item fails the check below.
        for (const QJsonValue difference : list) {
            const QJsonObject rows = difference.toObject();
            QCOMPARE(rows["item"].toString(), "road rows");
            // Course numbers come as a pair or not at all.
            QCOMPARE(rows.contains("first_course"), rows.contains("last_course"));
            // toInt(-1) makes a missing key show as -1 in the compared text.
            QString group = QStringLiteral("%1-%2")
                                .arg(rows["first_row"].toInt(-1))
                                .arg(rows["last_row"].toInt(-1));
            if (rows.contains("first_course"))
                group += QStringLiteral("/%1-%2")
                             .arg(rows["first_course"].toInt(-1))
                             .arg(rows["last_course"].toInt(-1));
            got << group;
        }
        QCOMPARE(got, groups);
    }

    // Every byte counts: one changed byte, wherever and whatever, is one line; equal images
    // give none.
    void diffIsEmptyExactlyWhenTheBytesAreEqual() {
        std::mt19937 random(12);
        for (int round = 0; round < 3; ++round) {
            const RoadImage image = RandomImage(random, round > 0);
            // An image compared with itself gives no lines.
            QVERIFY(DiffLines(image, image).empty());
            for (int b = 0; b < kImageSize; ++b) {
                RoadImage changed = image;
                // The byte always changes, as in everyByteChangedChangesOneLine.
                changed.at(b) = static_cast<Byte>(image.at(b) + 1 + random() % 255);
                const std::vector<std::string> lines = DiffLines(image, changed);
                QVERIFY2(lines.size() == 1,
                         qPrintable(QStringLiteral("byte %1: %2 lines").arg(b).arg(lines.size())));
                // One changed byte gives one printable line wherever it is, and one line again
                // with the arguments swapped.
                QVERIFY2(IsPrintableText(lines[0]), qPrintable(QString::fromLatin1(lines[0])));
                QCOMPARE(DiffLines(changed, image).size(), std::size_t(1));
            }
        }
        for (int n = 0; n < 200; ++n) {
            // Here even n gives friendly images. Each image of a pair is drawn on its own, so
            // unequal pairs must give lines and only equal bytes may give none.
            const RoadImage a = RandomImage(random, n % 2 == 0);
            const RoadImage b = RandomImage(random, n % 2 == 0);
            QCOMPARE(DiffLines(a, b).empty(), a == b);
        }
    }
};

// Builds main for a test class without a GUI application. The moc include below supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(RoadTextTest)
#include "road_text_test.moc"
