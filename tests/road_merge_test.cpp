// The three-way merge of roads by meaning, without files: which side each unit of the text
// takes, the conflicts and how they are told, the length by the finish rule, and the merge as
// a road text with its conflicts marked.

#include "image_support.h"
#include "road_merge.h"
#include "road_merge_text.h"
#include "road_text.h"

#include <QTest>

#include <random>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Which side a merge is told to prefer, as the command line tells it.
enum class Preferred { Nothing, Ours, Theirs };

std::optional<MergeSide> SideOf(Preferred preferred) {
    switch (preferred) {
    case Preferred::Nothing:
        return std::nullopt;
    case Preferred::Ours:
        return MergeSide::Ours;
    case Preferred::Theirs:
        return MergeSide::Theirs;
    }
    return std::nullopt;
}

Change Rows(int first, int last, int value) {
    return [=](RoadImage& image) {
        for (int row = first; row <= last; ++row)
            image.RoadRow(row) = static_cast<Byte>(value);
    };
}

Change Both(Change a, Change b) {
    return [=](RoadImage& image) {
        a(image);
        b(image);
    };
}

const Change kNothing = [](RoadImage&) {
};

QStringList LinesOf(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A merge's three roads: the saved new road, and it changed by each side.
struct Sides {
    RoadImage base = SavedNewRoad();
    RoadImage ours = base;
    RoadImage theirs = base;
};

Sides SidesOf(const Change& ours, const Change& theirs) {
    Sides sides;
    ours(sides.ours);
    theirs(sides.theirs);
    return sides;
}

// The marked conflicts of a merge's text, each its five lines joined by line breaks.
QStringList MarkedBlocks(const QStringList& lines) {
    QStringList blocks;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith("<<<<<<<"))
            blocks << lines.mid(i, 5).join(u'\n');
    }
    return blocks;
}

// The text with each conflict settled by a hand as `side` has it: that side's line kept, the
// other's and the markers deleted.
std::string Settled(const QStringList& lines, MergeSide side) {
    std::string text;
    enum { Outside, InOurs, InTheirs } where = Outside;
    for (const QString& line : lines) {
        if (line.startsWith("<<<<<<<")) {
            where = InOurs;
        } else if (line.startsWith("=======")) {
            where = InTheirs;
        } else if (line.startsWith(">>>>>>>")) {
            where = Outside;
        } else if (where == Outside || (where == InOurs) == (side == MergeSide::Ours)) {
            text += line.toStdString() + '\n';
        }
    }
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Preferred)

class RoadMergeTest : public QObject {
    Q_OBJECT

  private slots:
    // From the saved new road: what ours and theirs change, which side is preferred, what the
    // merged road holds (as a change of the base) and the conflicts it tells.
    void merge_data() {
        QTest::addColumn<Change>("ours");
        QTest::addColumn<Change>("theirs");
        QTest::addColumn<Preferred>("preferred");
        QTest::addColumn<Change>("merged");
        QTest::addColumn<QStringList>("conflicts");

        const auto row = [](const char* name, Change ours, Change theirs, Change merged,
                            QStringList conflicts = {}, Preferred preferred = Preferred::Nothing) {
            QTest::newRow(name) << ours << theirs << preferred << merged << conflicts;
        };
        const Change row120To9 = SetByte(RoadRowAt(120), 45);
        const Change row120To12 = SetByte(RoadRowAt(120), 60);
        const QString row120 = "road row 120 (course 111): base 3, ours 9, theirs 12";

        row("nothing changed", kNothing, kNothing, kNothing);
        row("a row ours changed", row120To9, kNothing, row120To9);
        row("a row theirs changed", kNothing, row120To12, row120To12);
        row("different rows on each side: both", row120To9, SetByte(RoadRowAt(200), 35),
            Both(row120To9, SetByte(RoadRowAt(200), 35)));
        row("one row changed alike on both sides", row120To9, row120To9, row120To9);
        row("one row changed differently: ours kept", row120To9, row120To12, row120To9, {row120});
        row("one row changed differently, theirs preferred", row120To9, row120To12, row120To12,
            {row120}, Preferred::Theirs);
        row("one row changed differently, ours preferred", row120To9, row120To12, row120To9,
            {row120}, Preferred::Ours);
        row("a row in the start zone has no course number", SetByte(RoadRowAt(3), 0),
            SetByte(RoadRowAt(3), 0xdc), SetByte(RoadRowAt(3), 0),
            {"road row 3: base 2, ours 0, theirs 0xdc"});

        // A palette row is one unit: two cells of one row changed apart are in conflict.
        row("cells of one palette row on each side",
            SetByte(PaletteCellAt(12, 1), EncodeCell(Blue, true)),
            SetByte(PaletteCellAt(12, 2), EncodeCell(Red, false)),
            SetByte(PaletteCellAt(12, 1), EncodeCell(Blue, true)),
            {"palette row 12: base black black black black black, ours black blue+ black black "
             "black, theirs black black red black black"});
        row("cells of different palette rows: both",
            SetByte(PaletteCellAt(12, 1), EncodeCell(Blue, true)),
            SetByte(PaletteCellAt(13, 1), EncodeCell(Red, false)),
            SetBytes({{PaletteCellAt(12, 1), EncodeCell(Blue, true)},
                      {PaletteCellAt(13, 1), EncodeCell(Red, false)}}));

        // The stripes of a text are one unit, each text's its own.
        row("a title stripe and an author stripe: both",
            SetByte(TextColourAt(0), EncodeTextColour(Blue)),
            SetByte(TextColourAt(5), EncodeTextColour(White)),
            SetBytes({{TextColourAt(0), EncodeTextColour(Blue)},
                      {TextColourAt(5), EncodeTextColour(White)}}));
        row("two stripes of the title", SetByte(TextColourAt(0), EncodeTextColour(Blue)),
            SetByte(TextColourAt(3), 0x40), SetByte(TextColourAt(0), EncodeTextColour(Blue)),
            {"title stripes: base red yellow green cyan, ours blue yellow green cyan, theirs red "
             "yellow green 0x40"});
        row("the title on both sides", SetBytes({{kRoadNameAt, 'A'}}),
            SetBytes({{kRoadNameAt + 10, 'Z'}}), SetBytes({{kRoadNameAt, 'A'}}),
            {"title: base \"  MY ROAD  \", ours \"A MY ROAD  \", theirs \"  MY ROAD Z\""});
        row("the time's digits on each side", SetByte(kTimeMinutesAt, 1), SetByte(kTimeUnitsAt, 9),
            SetByte(kTimeMinutesAt, 1), {"time: base 2 0 0, ours 1 0 0, theirs 2 0 9"});
        row("the boost and the author on each side", SetByte(kBoostColourAt, Red),
            SetByte(kAuthorAt, 'X'), SetBytes({{kBoostColourAt, Red}, {kAuthorAt, 'X'}}));

        // A stroke on each side over the same finish rows is one line, not one a row.
        row("strokes over the same finish rows", Rows(100, 399, 45), Rows(100, 399, 60),
            Rows(100, 399, 45), {"road rows 100-399 (course 91-390): base 3/4, ours 9, theirs 12"});
        row("strokes that overlap", Rows(100, 299, 45), Rows(200, 399, 60),
            Both(Rows(100, 299, 45), Rows(300, 399, 60)),
            {"road rows 200-299 (course 191-290): base 3/4, ours 9, theirs 12"});
        row("two rows of two values are two lines", Rows(100, 101, 45), Rows(100, 101, 60),
            Rows(100, 101, 45),
            {"road row 100 (course 91): base 3, ours 9, theirs 12",
             "road row 101 (course 92): base 4, ours 9, theirs 12"});
        row("a stroke in conflict ends where one side's value changes", Rows(100, 109, 45),
            Both(Rows(100, 104, 60), Rows(105, 109, 65)), Rows(100, 109, 45),
            {"road rows 100-104 (course 91-95): base 3/4, ours 9, theirs 12",
             "road rows 105-109 (course 96-100): base 4/3, ours 9, theirs 13"});
        row("conflicts in the order of the text", Both(row120To9, SetByte(kBoostColourAt, Red)),
            Both(row120To12, SetByte(kBoostColourAt, Cyan)),
            Both(row120To9, SetByte(kBoostColourAt, Red)),
            {"boost: base yellow, ours red, theirs cyan", row120});

        // Groups of road rows in conflict are of one zone each: the start zone, the course and
        // the end rows are told apart, and only the course has course numbers.
        row("a stroke from the start zone into the course", Rows(5, 15, 45), Rows(5, 15, 60),
            Rows(5, 15, 45),
            {"road rows 5-7: base 2/1, ours 9, theirs 12", "road row 8: base 3, ours 9, theirs 12",
             "road row 9: base 4, ours 9, theirs 12",
             "road rows 10-15 (course 1-6): base 3/4, ours 9, theirs 12"});
        row("a stroke from the course into the end rows", Rows(750, 761, 45), Rows(750, 761, 60),
            Rows(750, 761, 45),
            {"road rows 750-759 (course 741-750): base 3/4, ours 9, theirs 12",
             "road row 760: base 3, ours 9, theirs 12", "road row 761: base 4, ours 9, theirs 12"});
        row("one value on each side over the three zones", Rows(0, 761, 0), Rows(0, 761, 60),
            Rows(0, 761, 0),
            {"road rows 0-7: base 1/2, ours 0, theirs 12", "road row 8: base 3, ours 0, theirs 12",
             "road row 9: base 4, ours 0, theirs 12",
             "road rows 10-759 (course 1-750): base 3/4, ours 0, theirs 12",
             "road row 760: base 3, ours 0, theirs 12", "road row 761: base 4, ours 0, theirs 12"});

        // The length: one side's change is taken, and so is a change both made alike; where
        // the two changed it differently, the finish rule gives it, and that is no conflict.
        row(
            "the length ours changed", [](RoadImage& i) { i.SetRoadLength(5); }, kNothing,
            [](RoadImage& i) { i.SetRoadLength(5); });
        row(
            "the length on both sides: a save's of the merged road",
            [](RoadImage& i) { i.SetRoadLength(5); }, [](RoadImage& i) { i.SetRoadLength(7); },
            kNothing);
        row(
            "the same length on both sides: that length", [](RoadImage& i) { i.SetRoadLength(5); },
            [](RoadImage& i) { i.SetRoadLength(5); }, [](RoadImage& i) { i.SetRoadLength(5); });
        // Both painted the course to row 300 alike and stored a length of their own: the two
        // sides are one road, and the merge is that road.
        row("the same painted course and length on both sides: the sides' own",
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(7); }),
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(7); }),
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(7); }));
        // The same length on both sides over different courses: changed alike, taken as it is.
        row("the same length on both sides over different rows: that length",
            Both(Rows(10, 100, 45), [](RoadImage& i) { i.SetRoadLength(91); }),
            Both(Rows(200, 300, 60), [](RoadImage& i) { i.SetRoadLength(91); }),
            Both(Both(Rows(10, 100, 45), Rows(200, 300, 60)),
                 [](RoadImage& i) { i.SetRoadLength(91); }));
        // Ours painted the course to row 300 and saved, theirs to row 500: the merged road
        // keeps ours where both painted, theirs beyond, and a save of it finishes at row 501.
        row("roads painted and saved on both sides: the merged road's finish",
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(291); }),
            Both(Rows(10, 500, 60), [](RoadImage& i) { i.SetRoadLength(491); }),
            Both(Both(Rows(10, 300, 45), Rows(301, 500, 60)),
                 [](RoadImage& i) { i.SetRoadLength(491); }),
            {"road rows 10-300 (course 1-291): base 3/4, ours 9, theirs 12"});
    }

    void merge() {
        QFETCH(Change, ours);
        QFETCH(Change, theirs);
        QFETCH(Preferred, preferred);
        QFETCH(Change, merged);
        QFETCH(QStringList, conflicts);
        const Sides sides = SidesOf(ours, theirs);
        RoadImage expected = sides.base;
        merged(expected);

        const MergeResult result =
            MergeRoads(sides.base, sides.ours, sides.theirs, SideOf(preferred));
        COMPARE_IMAGES(result.road, expected);
        QStringList told;
        for (const MergeConflict& conflict : result.conflicts)
            told << QString::fromStdString(conflict.line);
        QCOMPARE(told, conflicts);
    }

    // The merge as a road text for a hand to settle: from the saved new road, what ours and
    // theirs change, each conflict as it stands between its markers, and the line of the
    // first marker, where the conflict's unit stands in the dump.
    void markedText_data() {
        QTest::addColumn<Change>("ours");
        QTest::addColumn<Change>("theirs");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<int>("firstMarkerLine"); // 0: no conflict, the text is the dump

        const auto row = [](const char* name, Change ours, Change theirs, QStringList blocks,
                            int firstMarkerLine) {
            QTest::newRow(name) << ours << theirs << blocks << firstMarkerLine;
        };
        const auto block = [](const char* ours, const char* theirs) {
            return QStringLiteral("<<<<<<< ours\n%1\n=======\n%2\n>>>>>>> theirs")
                .arg(QLatin1String(ours), QLatin1String(theirs));
        };
        // In the dump, line 2 is the title, 6 the boost, 9 + R palette row R, 53 + I road row I.
        row("no conflict: the merged road's dump", SetByte(RoadRowAt(120), 45),
            SetByte(RoadRowAt(200), 60), {}, 0);
        row("one road row", SetByte(RoadRowAt(120), 45), SetByte(RoadRowAt(120), 60),
            {block("road 120: 9", "road 120: 12")}, 173);
        row("a stroke on each side: one line a side for the stretch", Rows(100, 399, 45),
            Rows(100, 399, 60), {block("road 100-399: 9", "road 100-399: 12")}, 153);
        row("a stroke across the course's end: a block for each zone's stretch", Rows(750, 761, 45),
            Rows(750, 761, 60),
            {block("road 750-759: 9", "road 750-759: 12"), block("road 760: 9", "road 760: 12"),
             block("road 761: 9", "road 761: 12")},
            803);
        row("the title, the boost and a palette row, in the order of the text",
            Both(SetByte(kRoadNameAt, 'A'),
                 Both(SetByte(kBoostColourAt, Red),
                      SetByte(PaletteCellAt(12, 1), EncodeCell(Blue, true)))),
            Both(SetByte(kRoadNameAt + 10, 'Z'),
                 Both(SetByte(kBoostColourAt, Cyan),
                      SetByte(PaletteCellAt(12, 2), EncodeCell(Red, false)))),
            {block("title: \"A MY ROAD  \"", "title: \"  MY ROAD Z\""),
             block("boost: red", "boost: cyan"),
             block("palette 12: black blue+ black black black",
                   "palette 12: black black red black black")},
            2);
        // Both painted the course and saved: each side's length is its own finish's. Where the
        // conflicts decide the finish, the length stands between markers too, each side the
        // length of the road with that side's values; where they do not, it is one line.
        // Theirs puts the finish's palette row 4 on road row 200, where ours painted 9.
        row("lengths that the conflicts decide: marked too",
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(291); }),
            Both(Rows(200, 200, 20), [](RoadImage& i) { i.SetRoadLength(190); }),
            {block("length: 291", "length: 190"), block("road 200: 9", "road 200: 4")}, 7);
        row("lengths that the conflicts leave alone: the finish's",
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(291); }),
            Both(Rows(10, 500, 60), [](RoadImage& i) { i.SetRoadLength(491); }),
            {block("road 10-300: 9", "road 10-300: 12")}, 63);
        row("conflicts among changes taken from each side",
            Both(SetByte(RoadRowAt(120), 45), SetByte(RoadRowAt(300), 35)),
            Both(SetByte(RoadRowAt(120), 60), SetByte(kBoostColourAt, Red)),
            {block("road 120: 9", "road 120: 12")}, 173);
    }

    // Each conflict stands between git's markers; settled to one side by hand, the text
    // builds the very road that merge --prefer writes for that side; while a marker is left,
    // build refuses it with one error, on the first marker's line.
    void markedText() {
        QFETCH(Change, ours);
        QFETCH(Change, theirs);
        QFETCH(QStringList, blocks);
        QFETCH(int, firstMarkerLine);
        const auto& [base, oursRoad, theirsRoad] = SidesOf(ours, theirs);

        const MergeResult merged = MergeRoads(base, oursRoad, theirsRoad, std::nullopt);
        const std::string text = MarkedMergeText(base, oursRoad, theirsRoad);
        const QStringList lines = LinesOf(text);
        QCOMPARE(MarkedBlocks(lines), blocks);
        for (const MergeSide side : {MergeSide::Ours, MergeSide::Theirs}) {
            const BuildResult built = BuildRoad(Settled(lines, side));
            QVERIFY2(built.road, built.errors.empty() ? "" : built.errors[0].what.c_str());
            COMPARE_IMAGES(*built.road, MergeRoads(base, oursRoad, theirsRoad, side).road);
        }
        const BuildResult unsettled = BuildRoad(text);
        if (firstMarkerLine == 0) {
            QCOMPARE(text, DumpRoad(merged.road));
            QVERIFY(unsettled.road);
            return;
        }
        QCOMPARE(lines[firstMarkerLine - 1], QStringLiteral("<<<<<<< ours"));
        QVERIFY(!unsettled.road);
        QCOMPARE(unsettled.errors.size(), std::size_t(1));
        QCOMPARE(unsettled.errors[0].line, firstMarkerLine);
    }

    // Merging with nothing changed on one side gives the other side; with the same change on
    // both sides, that change, byte for byte, the length among them, as a commit picked onto
    // both branches merges. Random bytes, so every unit has its turn.
    void mergeWithAnUnchangedSideGivesTheOther() {
        std::mt19937 random(77);
        for (int n = 0; n < 50; ++n) {
            RoadImage base;
            RoadImage changed;
            for (int b = 0; b < kImageSize; ++b) {
                base.at(b) = static_cast<Byte>(random());
                changed.at(b) = random() % 8 == 0 ? static_cast<Byte>(random()) : base.at(b);
            }
            COMPARE_IMAGES(MergeRoads(base, base, changed, std::nullopt).road, changed);
            COMPARE_IMAGES(MergeRoads(base, changed, base, std::nullopt).road, changed);
            if (n % 2 == 0)
                changed.SetRoadLength(static_cast<std::uint16_t>(random()));
            const MergeResult alike = MergeRoads(base, changed, changed, std::nullopt);
            QVERIFY(alike.conflicts.empty());
            COMPARE_IMAGES(alike.road, changed);
        }
    }
};

QTEST_GUILESS_MAIN(RoadMergeTest)
#include "road_merge_test.moc"
