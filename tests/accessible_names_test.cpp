// What a screen reader is told of each control that shows the road, computed apart from the
// widgets: the new road at the start view, edited images and scrolled views, and bytes that
// only a loaded file holds, each name written out in full.

#include "accessible_names.h"
#include "image_support.h"
#include "new_road.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

// Lets ViewState travel in a test data column and be read back with QFETCH. It sits at global
// scope, outside the anonymous namespace, as the macro requires.
Q_DECLARE_METATYPE(brevalt::ViewState)

namespace {

// The controls whose names follow the road.
enum class Family { ColourPanel, BrightBox, PaletteCell, PickCell, RoadCell, Stripe };

// Compares the name of one control with `expected`: `column` for the grids only, `slot` the
// visual row of a grid or bright box, else the index in its array.
void CompareName(const AccessibleNames& names, Family family, int column, int slot,
                 const QString& expected) {
    // The computed names are std::string and are converted only for the comparison.
    std::string name;
    switch (family) {
    case Family::ColourPanel:
        // Families without grids never read column, which is why their rows pass -1 for it.
        name = names.colourPanels.at(slot);
        break;
    case Family::BrightBox:
        name = names.brightBoxes.at(slot);
        break;
    case Family::PaletteCell:
        // Grid names are indexed column first, then visual row, the same way as the widget grids.
        name = names.paletteCells.at(column).at(slot);
        break;
    case Family::PickCell:
        name = names.pickCells.at(column).at(slot);
        break;
    case Family::RoadCell:
        name = names.roadCells.at(column).at(slot);
        break;
    case Family::Stripe:
        name = names.stripes.at(slot);
        break;
    default:
        // Stops a row whose family has no case here, before any comparison is made.
        QFAIL("a control this test does not know");
    }
    QCOMPARE(QString::fromStdString(name), expected);
}

// These are the four columns every name row ends with. namesFollowTheImageAndTheView adds its
// bytes and view columns first, so its rows must stream those two values before these four.
void AddColumns() {
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");
}

// The view with all three grids scrolled to their top rows.
ViewState AtTheTop(int leftPick, int rightPick) {
    // As the expected names show, the largest offset shows the highest rows: palette rows 43 down
    // to 38, pick rows 43 down to 33 and road rows 761 down to 751.
    ViewState view;
    view.PaletteOffset = kPaletteOffsetMax;
    view.PickOffset = kPickOffsetMax;
    view.RoadOffset = kRoadOffsetMax;
    view.LeftPick = leftPick;
    view.RightPick = rightPick;
    return view;
}

} // namespace

Q_DECLARE_METATYPE(Family)

class AccessibleNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void newRoadAtTheStartView_data() {
        AddColumns();
        QTest::newRow("colour 0") << Family::ColourPanel << -1 << 0 << "Colour black";
        // Blue, colour 1, is the colour chosen in the default view.
        QTest::newRow("colour 1, chosen at start")
            << Family::ColourPanel << -1 << 1 << "Colour blue, selected";
        QTest::newRow("colour 3") << Family::ColourPanel << -1 << 3 << "Colour magenta";
        QTest::newRow("colour 6") << Family::ColourPanel << -1 << 6 << "Colour yellow";
        QTest::newRow("colour 7") << Family::ColourPanel << -1 << 7 << "Colour white";
        QTest::newRow("bright box on top") << Family::BrightBox << -1 << 0 << "Row 5 bright";
        // At the start view, the bright box at visual row j names palette row 5 - j.
        QTest::newRow("bright box at the bottom") << Family::BrightBox << -1 << 5 << "Row 0 bright";
        QTest::newRow("palette top left")
            << Family::PaletteCell << 0 << 0 << "Palette row 5, cell 1: black";
        QTest::newRow("palette start row edge")
            << Family::PaletteCell << 4 << 4 << "Palette row 1, cell 5: white bright";
        QTest::newRow("palette dim start row")
            << Family::PaletteCell << 2 << 3 << "Palette row 2, cell 3: yellow";
        QTest::newRow("palette checker row")
            << Family::PaletteCell << 1 << 2 << "Palette row 3, cell 2: blue bright";
        QTest::newRow("palette empty row")
            << Family::PaletteCell << 0 << 5 << "Palette row 0, cell 1: black";
        // Pick visual row 0 is row 10 and visual row 10 is row 0. The left pick starts on row 5
        // and the right pick on row 0.
        QTest::newRow("pick top") << Family::PickCell << 0 << 0 << "Palette row 10, cell 1: black";
        QTest::newRow("pick left pick, first cell")
            << Family::PickCell << 0 << 5 << "Palette row 5, cell 1: black, left pick";
        QTest::newRow("pick left pick, last cell")
            << Family::PickCell << 4 << 5 << "Palette row 5, cell 5: black, left pick";
        QTest::newRow("pick right pick on the empty row")
            << Family::PickCell << 2 << 10 << "Palette row 0, cell 3: black, right pick";
        QTest::newRow("pick checker row")
            << Family::PickCell << 1 << 7 << "Palette row 3, cell 2: blue bright";
        QTest::newRow("pick start row")
            << Family::PickCell << 3 << 9 << "Palette row 1, cell 4: yellow bright";
        // Road row 10 is course 1, and rows 9 to 0 below it carry no course.
        QTest::newRow("road first course row")
            << Family::RoadCell << 0 << 0 << "Road row 10, cell 1: black, course 1";
        QTest::newRow("road first course row, last cell")
            << Family::RoadCell << 4 << 0 << "Road row 10, cell 5: black, course 1";
        QTest::newRow("road last start row")
            << Family::RoadCell << 0 << 1 << "Road row 9, cell 1: blue bright";
        QTest::newRow("road start row 8")
            << Family::RoadCell << 1 << 2 << "Road row 8, cell 2: blue bright";
        QTest::newRow("road start row 1")
            << Family::RoadCell << 1 << 9 << "Road row 1, cell 2: yellow";
        QTest::newRow("road start row 0")
            << Family::RoadCell << 0 << 10 << "Road row 0, cell 1: white bright";
        // Title stripes are indexes 0 to 3 and author line stripes are 4 to 7, each numbered from
        // 1.
        QTest::newRow("stripe 0") << Family::Stripe << -1 << 0 << "Title stripe 1: red";
        QTest::newRow("stripe 1") << Family::Stripe << -1 << 1 << "Title stripe 2: yellow";
        QTest::newRow("stripe 2") << Family::Stripe << -1 << 2 << "Title stripe 3: green";
        QTest::newRow("stripe 3") << Family::Stripe << -1 << 3 << "Title stripe 4: cyan";
        QTest::newRow("stripe 4") << Family::Stripe << -1 << 4 << "Author line stripe 1: red";
        QTest::newRow("stripe 7") << Family::Stripe << -1 << 7 << "Author line stripe 4: cyan";
    }
    void newRoadAtTheStartView() {
        QFETCH(Family, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        // Names are computed from the image and the view alone, with no widget and no listener.
        const AccessibleNames names = ComputeAccessibleNames(NewRoad(), ViewState{});
        CompareName(names, family, column, slot, expected);
    }

    void namesFollowTheImageAndTheView_data() {
        QTest::addColumn<ByteValues>("bytes");
        QTest::addColumn<ViewState>("view");
        AddColumns();
        const ViewState start;
        // Both picks are on row 43, the top of the pick grid, so one row carries both marks.
        const ViewState top = AtTheTop(43, 43);
        QTest::newRow("palette grid at the top") << ByteValues{} << top << Family::PaletteCell << 0
                                                 << 0 << "Palette row 43, cell 1: black";
        // At the top, the bright boxes name rows 43 down to 38, following the palette grid.
        QTest::newRow("bright box on top, scrolled")
            << ByteValues{} << top << Family::BrightBox << -1 << 0 << "Row 43 bright";
        QTest::newRow("bright box at the bottom, scrolled")
            << ByteValues{} << top << Family::BrightBox << -1 << 5 << "Row 38 bright";
        QTest::newRow("both picks on one row: left first")
            << ByteValues{} << top << Family::PickCell << 0 << 0
            << "Palette row 43, cell 1: black, left pick, right pick";
        // Left pick 0 is below the pick grid's view of rows 43 to 33, so only the right pick
        // shows, on row 34 at visual row 43 - 34 = 9.
        QTest::newRow("right pick alone") << ByteValues{} << AtTheTop(0, 34) << Family::PickCell
                                          << 2 << 9 << "Palette row 34, cell 3: black, right pick";
        QTest::newRow("pick grid bottom, scrolled") << ByteValues{} << top << Family::PickCell << 0
                                                    << 10 << "Palette row 33, cell 1: black";
        // Rows 761 and 760 at the top carry no course.
        QTest::newRow("end row 761") << ByteValues{} << top << Family::RoadCell << 0 << 0
                                     << "Road row 761, cell 1: blue bright";
        QTest::newRow("end row 760") << ByteValues{} << top << Family::RoadCell << 1 << 1
                                     << "Road row 760, cell 2: blue bright";
        // The course number is the road row minus 9: row 10 is course 1, row 759 is course 750 and
        // row 751 is course 742.
        QTest::newRow("last course row") << ByteValues{} << top << Family::RoadCell << 0 << 2
                                         << "Road row 759, cell 1: black, course 750";
        QTest::newRow("road bottom, scrolled") << ByteValues{} << top << Family::RoadCell << 0 << 10
                                               << "Road row 751, cell 1: black, course 742";

        // Palette row 5: a bright red first cell, dim green after it; road row 10 shows it.
        const ByteValues mixed =
            Joined({PaletteRowValues(5, {82, 36, 36, 36, 36}), {RowValue(kFirstCourseRow, 25)}});
        // The palette grid takes every cell's brightness from its row's first cell, so cell 4's
        // dim green reads bright there. The pick and road grids below use each cell's own flag and
        // read it dim.
        QTest::newRow("palette grid: first cell's flag, first cell")
            << mixed << start << Family::PaletteCell << 0 << 0
            << "Palette row 5, cell 1: red bright";
        QTest::newRow("palette grid: first cell's flag, other cell")
            << mixed << start << Family::PaletteCell << 3 << 0
            << "Palette row 5, cell 4: green bright";
        QTest::newRow("pick grid: own flag, first cell")
            << mixed << start << Family::PickCell << 0 << 5
            << "Palette row 5, cell 1: red bright, left pick";
        QTest::newRow("pick grid: own flag, other cell")
            << mixed << start << Family::PickCell << 3 << 5
            << "Palette row 5, cell 4: green, left pick";
        QTest::newRow("road grid: own flag, first cell")
            << mixed << start << Family::RoadCell << 0 << 0
            << "Road row 10, cell 1: red bright, course 1";
        QTest::newRow("road grid: own flag, other cell")
            << mixed << start << Family::RoadCell << 3 << 0
            << "Road row 10, cell 4: green, course 1";

        // Palette row 6: a dim green first cell and a bright white third one.
        const ByteValues dimFirst = {CellValue(6, 0, 36), CellValue(6, 2, 127)};
        ViewState paletteUpOne;
        // An offset of 1 scrolls the palette one row up, putting row 6 at visual row 0.
        paletteUpOne.PaletteOffset = 1;
        QTest::newRow("palette grid shows a bright cell dim after a dim first cell")
            << dimFirst << paletteUpOne << Family::PaletteCell << 2 << 0
            << "Palette row 6, cell 3: white";
        QTest::newRow("bright box after scrolling one row")
            << dimFirst << paletteUpOne << Family::BrightBox << -1 << 0 << "Row 6 bright";
        // Without scrolling, the pick grid shows row 6 at visual row 10 - 6 = 4. There the third
        // cell reads bright, by its own flag.
        QTest::newRow("pick grid shows the same cell bright")
            << dimFirst << start << Family::PickCell << 2 << 4
            << "Palette row 6, cell 3: white bright";

        // Road row 10 holding 7 shows bytes 49-53: cells 2-4 of palette row 1, then 0-1 of 2.
        const ByteValues oddOffset = {RowValue(kFirstCourseRow, 7)};
        // The road cell's name gives only the colour of the byte it shows; its course is still
        // that of row 10.
        QTest::newRow("row value 7, first byte") << oddOffset << start << Family::RoadCell << 0 << 0
                                                 << "Road row 10, cell 1: yellow bright, course 1";
        QTest::newRow("row value 7, fourth byte") << oddOffset << start << Family::RoadCell << 3
                                                  << 0 << "Road row 10, cell 4: cyan, course 1";
        QTest::newRow("row value 7, fifth byte") << oddOffset << start << Family::RoadCell << 4 << 0
                                                 << "Road row 10, cell 5: yellow, course 1";
        // Road row 10 holding 255 shows bytes 297-301, which are road rows 35-39.
        const ByteValues lastOffset = {RowValue(kFirstCourseRow, 255), RowValue(35, 0x8B),
                                       RowValue(36, 0x4E)};
        QTest::newRow("row value 255, bits 3-5 and 7 ignored")
            << lastOffset << start << Family::RoadCell << 0 << 0
            << "Road row 10, cell 1: magenta, course 1";
        QTest::newRow("row value 255, second byte")
            << lastOffset << start << Family::RoadCell << 1 << 0
            << "Road row 10, cell 2: yellow bright, course 1";

        ViewState white;
        // Choosing colour 7 moves ", selected" to white and takes it from blue.
        white.SelectedColour = 7;
        QTest::newRow("chosen colour white")
            << ByteValues{} << white << Family::ColourPanel << -1 << 7 << "Colour white, selected";
        QTest::newRow("blue, not chosen")
            << ByteValues{} << white << Family::ColourPanel << -1 << 1 << "Colour blue";

        // One stripe of each colour, some with bits other than 0-2 set or bit 6 clear.
        const int stripeBytes[] = {0, 65, 67, 2, 68, 255, 69, 0x46};
        ByteValues stripes;
        // Each stripe's byte is written where TextColourAt places stripe t.
        for (int t = 0; t < kTextColourCount; ++t)
            stripes.push_back({TextColourAt(t), stripeBytes[t]});
        const char* const stripeNames[] = {
            "Title stripe 1: black",       "Title stripe 2: blue",
            "Title stripe 3: magenta",     "Title stripe 4: red",
            "Author line stripe 1: green", "Author line stripe 2: white",
            "Author line stripe 3: cyan",  "Author line stripe 4: yellow"};
        // addRow formats the row names "stripe 0" to "stripe 7", one row per stripe, all sharing
        // the same bytes.
        for (int t = 0; t < kTextColourCount; ++t)
            QTest::addRow("stripe %d", t)
                << stripes << start << Family::Stripe << -1 << t << stripeNames[t];
    }
    void namesFollowTheImageAndTheView() {
        QFETCH(ByteValues, bytes);
        QFETCH(ViewState, view);
        QFETCH(Family, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        // The bytes are written over the new road before the names are computed, so every row
        // starts from the same image.
        const AccessibleNames names = ComputeAccessibleNames(WithBytes(NewRoad(), bytes), view);
        CompareName(names, family, column, slot, expected);
    }

    // A loaded file may hold any byte: cells with bits 3-5 and 7 set, row values that point
    // into the road rows, stripes of any byte; and every grid scrolled into its middle. The
    // palette grid shows rows 17 to 22, the pick grid rows 20 to 30, the road grid road rows
    // 400 to 410 (course 391 to 401).
    void namesOfOddBytesInScrolledGrids_data() {
        AddColumns();
        // With offset 17, the palette grid puts row 22 at visual row 0 and row 17 at visual row 5.
        QTest::newRow("palette, first cell: bits 6 and 7")
            << Family::PaletteCell << 0 << 0 << "Palette row 22, cell 1: blue bright";
        QTest::newRow("palette, bits 3-5 only: black, in the first cell's flag")
            << Family::PaletteCell << 1 << 0 << "Palette row 22, cell 2: black bright";
        QTest::newRow("palette, a dim cell in the first cell's flag")
            << Family::PaletteCell << 3 << 0 << "Palette row 22, cell 4: cyan bright";
        QTest::newRow("palette, a bright cell after a dim first cell")
            << Family::PaletteCell << 3 << 5 << "Palette row 17, cell 4: white";
        QTest::newRow("bright box at the top") << Family::BrightBox << -1 << 0 << "Row 22 bright";
        QTest::newRow("bright box at the bottom")
            << Family::BrightBox << -1 << 5 << "Row 17 bright";
        // The pick grid shows row 22 at visual row 30 - 22 = 8, and each cell there takes its
        // brightness from its own flag, unlike the palette grid above.
        QTest::newRow("pick, the same row in each cell's own flag, first cell")
            << Family::PickCell << 0 << 8 << "Palette row 22, cell 1: blue bright";
        QTest::newRow("pick, bits 3-5 only")
            << Family::PickCell << 1 << 8 << "Palette row 22, cell 2: black";
        QTest::newRow("pick, all bits")
            << Family::PickCell << 2 << 8 << "Palette row 22, cell 3: white bright";
        QTest::newRow("pick, dim") << Family::PickCell << 3 << 8 << "Palette row 22, cell 4: cyan";
        QTest::newRow("pick, bits 3-6")
            << Family::PickCell << 4 << 8 << "Palette row 22, cell 5: red bright";
        QTest::newRow("pick grid top")
            << Family::PickCell << 0 << 0 << "Palette row 30, cell 1: black";
        QTest::newRow("the left pick")
            << Family::PickCell << 4 << 5 << "Palette row 25, cell 5: black, left pick";
        QTest::newRow("the right pick")
            << Family::PickCell << 1 << 9 << "Palette row 21, cell 2: black, right pick";
        QTest::newRow("pick grid bottom")
            << Family::PickCell << 0 << 10 << "Palette row 20, cell 1: black";
        // Road row 405 sits at visual row 5. Its value of 255 makes it show the bytes of road rows
        // 35 and 36 that the image sets.
        QTest::newRow("road, value 255: road row 35's byte, bits 3 and 7")
            << Family::RoadCell << 0 << 5 << "Road row 405, cell 1: magenta, course 396";
        QTest::newRow("road, value 255: road row 36's byte, bit 6")
            << Family::RoadCell << 1 << 5 << "Road row 405, cell 2: yellow bright, course 396";
        QTest::newRow("road, value 7: palette row 1, cell 3")
            << Family::RoadCell << 0 << 0 << "Road row 410, cell 1: yellow bright, course 401";
        QTest::newRow("road, value 7: palette row 2, cell 1")
            << Family::RoadCell << 3 << 0 << "Road row 410, cell 4: cyan, course 401";
        // Road row 400, the bottom of the view, keeps its new-road content.
        QTest::newRow("road grid bottom, the empty row")
            << Family::RoadCell << 4 << 10 << "Road row 400, cell 5: black, course 391";
        QTest::newRow("the chosen colour")
            << Family::ColourPanel << -1 << 3 << "Colour magenta, selected";
        QTest::newRow("a colour not chosen") << Family::ColourPanel << -1 << 1 << "Colour blue";
        QTest::newRow("stripe, every bit but 0 and 2")
            << Family::Stripe << -1 << 2 << "Title stripe 3: red";
        QTest::newRow("stripe, no bit")
            << Family::Stripe << -1 << 6 << "Author line stripe 3: black";
    }
    void namesOfOddBytesInScrolledGrids() {
        QFETCH(Family, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        // One image serves every row: palette rows 22 and 17, road rows 405, 35, 36 and 410, and
        // two stripes carry the bytes that the row names describe.
        const RoadImage image = WithBytes(
            NewRoad(),
            Joined({PaletteRowValues(22, {0xC1, 0x38, 0xFF, 0x05, 0x7A}),
                    {CellValue(17, 0, 0x06), CellValue(17, 3, 0x47)},
                    {RowValue(405, 255), RowValue(35, 0x8B), RowValue(36, 0x4E), RowValue(410, 7)},
                    {{TextColourAt(2), 0xFA}, {TextColourAt(6), 0}}}));
        // Visual row j of a grid shows the offset, plus the grid's row count, minus 1, minus j. So
        // palette offset 17 puts row 22 at visual row 0, pick offset 20 puts the left pick 25 at
        // visual row 5 and the right pick 21 at visual row 9, and road offset 400 puts row 405 at
        // visual row 5.
        ViewState view;
        view.PaletteOffset = 17;
        // Magenta as the chosen colour gives panel 3 its ", selected".
        view.SelectedColour = Magenta;
        view.PickOffset = 20;
        view.LeftPick = 25;
        view.RightPick = 21;
        view.RoadOffset = 400;
        CompareName(ComputeAccessibleNames(image, view), family, column, slot, expected);
    }

    // Each cell of a selected road row says so after everything else; the names of the rows
    // around it, and of every other control, are as without a selection. The road grid shows
    // road rows 410 down to 400, rows 403 to 406 selected, row 405 painted.
    void selectedRowsSaySo_data() {
        AddColumns();
        // Rows 403 to 406 stand at visual rows 7 down to 4 of a grid whose top is road row 410.
        QTest::newRow("the lowest selected row, first cell")
            << Family::RoadCell << 0 << 7 << "Road row 403, cell 1: black, course 394, selected";
        QTest::newRow("the lowest selected row, last cell")
            << Family::RoadCell << 4 << 7 << "Road row 403, cell 5: black, course 394, selected";
        QTest::newRow("a painted selected row")
            << Family::RoadCell << 0 << 5
            << "Road row 405, cell 1: yellow bright, course 396, selected";
        QTest::newRow("the highest selected row")
            << Family::RoadCell << 2 << 4 << "Road row 406, cell 3: black, course 397, selected";
        QTest::newRow("the row below the selection")
            << Family::RoadCell << 0 << 8 << "Road row 402, cell 1: black, course 393";
        QTest::newRow("the row above the selection")
            << Family::RoadCell << 0 << 3 << "Road row 407, cell 1: black, course 398";
    }
    void selectedRowsSaySo() {
        QFETCH(Family, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        const RoadImage image = WithBytes(NewRoad(), {RowValue(405, 7)});
        ViewState view;
        view.RoadOffset = 400;
        // The stretch runs from the lowest selected row to the highest.
        const AccessibleNames names = ComputeAccessibleNames(image, view, RowStretch{403, 406});
        CompareName(names, family, column, slot, expected);
        // Appending ", selected" to every cell of visual rows 4 to 7 of the unselected names must
        // give exactly the selected names.
        AccessibleNames unselected = ComputeAccessibleNames(image, view);
        for (int j : {4, 5, 6, 7})
            for (int k = 0; k < kCellsPerRow; ++k)
                unselected.roadCells[k][j] += ", selected";
        // QCOMPARE compares the whole AccessibleNames, so any name outside those four rows that
        // differed, in the road grid or any other control, fails here.
        QCOMPARE(names, unselected);
    }

    void boostRadioNames_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "Boost black";
        QTest::newRow("1") << 1 << "Boost blue";
        QTest::newRow("2") << 2 << "Boost red";
        QTest::newRow("3") << 3 << "Boost magenta";
        QTest::newRow("5") << 5 << "Boost cyan";
        QTest::newRow("6") << 6 << "Boost yellow";
    }
    void boostRadioNames() {
        QFETCH(int, colour);
        QFETCH(QString, expected);
        // BoostRadioName maps a colour index straight to its name, with no image and no view.
        QCOMPARE(QString::fromStdString(BoostRadioName(colour)), expected);
    }
};

// QTEST_GUILESS_MAIN starts only a core application, since these names are computed without any
// widget.
QTEST_GUILESS_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
