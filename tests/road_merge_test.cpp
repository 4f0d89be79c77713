// The three-way merge of roads by meaning, without files: which side each unit of the text
// takes, the conflicts and how they are told, and the length by the finish rule.

#include "image_support.h"
#include "road_merge.h"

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

        // The length: one side's change is taken; where both changed it, the finish rule
        // gives it, alike or not, and that is no conflict.
        row(
            "the length ours changed", [](RoadImage& i) { i.SetRoadLength(5); }, kNothing,
            [](RoadImage& i) { i.SetRoadLength(5); });
        row(
            "the length on both sides: a save's of the merged road",
            [](RoadImage& i) { i.SetRoadLength(5); }, [](RoadImage& i) { i.SetRoadLength(7); },
            kNothing);
        row(
            "the same length on both sides: a save's of the merged road",
            [](RoadImage& i) { i.SetRoadLength(5); }, [](RoadImage& i) { i.SetRoadLength(5); },
            kNothing);
        // Both painted the course to row 300 alike and stored a length of their own.
        row("the same painted course and length on both sides: a save's length",
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(7); }),
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(7); }),
            Both(Rows(10, 300, 45), [](RoadImage& i) { i.SetRoadLength(291); }));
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
        const RoadImage base = SavedNewRoad();
        RoadImage oursRoad = base;
        ours(oursRoad);
        RoadImage theirsRoad = base;
        theirs(theirsRoad);
        RoadImage expected = base;
        merged(expected);

        const MergeResult result = MergeRoads(base, oursRoad, theirsRoad, SideOf(preferred));
        COMPARE_IMAGES(result.road, expected);
        QStringList told;
        for (const std::string& line : result.conflicts)
            told << QString::fromStdString(line);
        QCOMPARE(told, conflicts);
    }

    // Merging with nothing changed on one side gives the other side; with the same change on
    // both sides, that change. Random bytes, so every unit has its turn. The change made on
    // both sides leaves the length as the base has it: where both sides change the length, the
    // finish rule gives it, as the table's cases state.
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
            changed.SetRoadLength(base.RoadLength());
            const MergeResult alike = MergeRoads(base, changed, changed, std::nullopt);
            QVERIFY(alike.conflicts.empty());
            COMPARE_IMAGES(alike.road, changed);
        }
    }
};

QTEST_GUILESS_MAIN(RoadMergeTest)
#include "road_merge_test.moc"
