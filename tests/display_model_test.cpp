// What the window shows of a road, computed apart from the widgets: the new road at the
// start view, and images that only a loaded file can hold.

#include "display_model.h"
#include "new_road.h"

#include <QTest>

using namespace brevalt;

namespace {

const ColourTable kColours = MakeColourTable();

Rgb Shade(int colour, bool bright) {
    return kColours[ShadeIndex(colour, bright)];
}

DisplayModel Show(const RoadImage& image, const ViewState& view = {}) {
    return ComputeDisplay(image, view, kColours);
}

// Which text box the user is typing in.
enum class TypedIn { Neither, Title, Author };

} // namespace

Q_DECLARE_METATYPE(TypedIn)

class DisplayModelTest : public QObject {
    Q_OBJECT

  private slots:
    void colourTable_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("black") << 0 << 0 << 0 << 0;
        QTest::newRow("blue") << 1 << 0 << 0 << 1;
        QTest::newRow("red") << 2 << 1 << 0 << 0;
        QTest::newRow("magenta") << 3 << 1 << 0 << 1;
        QTest::newRow("green") << 4 << 0 << 1 << 0;
        QTest::newRow("cyan") << 5 << 0 << 1 << 1;
        QTest::newRow("yellow") << 6 << 1 << 1 << 0;
        QTest::newRow("white") << 7 << 1 << 1 << 1;
    }
    void colourTable() {
        QFETCH(int, colour);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const auto lit = [](int on, int level) {
            return std::uint8_t(on ? level : 0);
        };
        QCOMPARE(Shade(colour, false), (Rgb{lit(red, 204), lit(green, 204), lit(blue, 204)}));
        QCOMPARE(Shade(colour, true), (Rgb{lit(red, 255), lit(green, 255), lit(blue, 255)}));
    }

    void newRoadAtTheStartView() {
        const DisplayModel shown = Show(NewRoad());

        for (int i = 0; i < kColourCount; ++i) {
            QCOMPARE(shown.colourPanels[i].colour, Shade(i, true));
            QCOMPARE(shown.colourPanels[i].lowered, i == 1);
        }
        const char* colourCaptions[] = {"-X-", "", "", "", "Slow", "", "Boost", "Jump"};
        for (int i = 0; i < kColourCount; ++i)
            QCOMPARE(shown.colourPanels[i].caption, std::string(colourCaptions[i]));
        QCOMPARE(shown.checkedBoostRadio, std::optional<int>(6));
        // Every bar at its bottom end.
        QCOMPARE(shown.paletteBar, (BarLook{kPaletteOffsetMax, kPaletteOffsetMax}));
        QCOMPARE(shown.pickBar, (BarLook{kPickOffsetMax, kPickOffsetMax}));
        QCOMPARE(shown.roadBar, (BarLook{kRoadOffsetMax, kRoadOffsetMax}));

        const char* captions[] = {"5", "4", "3", "2", "1", "0"};
        const bool checked[] = {false, true, true, false, true, false};
        for (int j = 0; j < kPaletteGridRows; ++j) {
            QCOMPARE(shown.paletteRows[j].caption, std::string(captions[j]));
            QCOMPARE(shown.paletteRows[j].checked, checked[j]);
        }
        // Row 1 (visual row 4): white, yellow x3, white, all bright.
        QCOMPARE(shown.paletteRows[4].cells[0], Shade(White, true));
        QCOMPARE(shown.paletteRows[4].cells[2], Shade(Yellow, true));
        // Row 2 (visual row 3): cyan edges, dim.
        QCOMPARE(shown.paletteRows[3].cells[4], Shade(Cyan, false));

        for (int j = 0; j < kPickGridRows; ++j) {
            QCOMPARE(shown.pickRows[j].leftMarker, j == 5);
            QCOMPARE(shown.pickRows[j].rightMarker, j == 10);
        }
        // Pick grid visual row 7 shows palette row 3.
        QCOMPARE(shown.pickRows[7].cells[1], Shade(Blue, true));

        // Road grid: road row 10 on top, captioned 1; road row 0 at the bottom.
        QCOMPARE(shown.roadRows[0].caption, std::string("1"));
        for (int j = 1; j < kRoadGridRows; ++j)
            QCOMPARE(shown.roadRows[j].caption, std::string());
        QCOMPARE(shown.roadRows[0].cells[0], Shade(Black, false));
        QCOMPARE(shown.roadRows[10].cells[0], Shade(White, true)); // road row 0: palette row 1
        QCOMPARE(shown.roadRows[9].cells[0], Shade(Cyan, false));  // road row 1: palette row 2

        const int stripes[] = {Red, Yellow, Green, Cyan, Red, Yellow, Green, Cyan};
        for (int t = 0; t < kTextColourCount; ++t)
            QCOMPARE(shown.textColours[t], Shade(stripes[t], true));
        QCOMPARE(shown.title, std::string("  MY ROAD  "));
        QCOMPARE(shown.author, std::string("       ME        "));
        QCOMPARE(shown.time, (std::array<int, 3>{2, 0, 0}));
    }

    void gridsFollowTheOffsets() {
        ViewState view;
        view.PaletteOffset = kPaletteOffsetMax;
        view.PickOffset = kPickOffsetMax;
        view.RoadOffset = kRoadOffsetMax;
        view.LeftPick = 43;
        view.RightPick = 33;
        const DisplayModel shown = Show(NewRoad(), view);
        QCOMPARE(shown.paletteRows[0].caption, std::string("43"));
        QCOMPARE(shown.paletteRows[5].caption, std::string("38"));
        QVERIFY(shown.pickRows[0].leftMarker);
        QVERIFY(shown.pickRows[10].rightMarker);
        // Road rows 761 and 760 (end rows) on top, then 759 = course number 750.
        QCOMPARE(shown.roadRows[0].caption, std::string());
        QCOMPARE(shown.roadRows[1].caption, std::string());
        QCOMPARE(shown.roadRows[2].caption, std::string("750"));
        QCOMPARE(shown.roadRows[10].caption, std::string("742"));
        QCOMPARE(shown.roadRows[0].cells[0], Shade(Blue, true));  // 761: palette row 4
        QCOMPARE(shown.roadRows[1].cells[0], Shade(White, true)); // 760: palette row 3
        // Every bar at its top end.
        for (const BarLook& bar : {shown.paletteBar, shown.pickBar, shown.roadBar})
            QCOMPARE(bar.position, 0);
        QCOMPARE(shown.roadBar.maximum, kRoadOffsetMax);
    }

    // The selected rows in view are marked as such, and only they; the selection changes no
    // colour or caption of any row.
    void selectedRowsAreMarked_data() {
        QTest::addColumn<int>("first"); // the selection, -1 for none
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("marked"); // visual rows; the grid shows 410 down to 400
        QTest::newRow("no selection") << -1 << -1 << QList<int>{};
        QTest::newRow("four rows in view") << 403 << 406 << QList<int>{4, 5, 6, 7};
        QTest::newRow("one row") << 410 << 410 << QList<int>{0};
        QTest::newRow("beyond the grid both ways")
            << 100 << 700 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("from below the grid into it") << 300 << 401 << QList<int>{9, 10};
        QTest::newRow("all above the grid") << 411 << 500 << QList<int>{};
    }
    void selectedRowsAreMarked() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, marked);
        RoadImage image = NewRoad();
        image.RoadRow(404) = 35;
        ViewState view;
        view.RoadOffset = 400;
        const std::optional<RowStretch> selection =
            first < 0 ? std::nullopt : std::optional(RowStretch{first, last});
        const DisplayModel shown = ComputeDisplay(image, view, kColours, selection);
        const DisplayModel unselected = Show(image, view);
        for (int j = 0; j < kRoadGridRows; ++j) {
            QCOMPARE(shown.roadRows[j].selected, marked.contains(j));
            QVERIFY(!unselected.roadRows[j].selected);
            QCOMPARE(shown.roadRows[j].cells, unselected.roadRows[j].cells);
            QCOMPARE(shown.roadRows[j].caption, unselected.roadRows[j].caption);
        }
    }

    // A boost colour without a radio leaves every radio as it was and no panel says "Boost".
    void boostColour_data() {
        QTest::addColumn<int>("boost");
        QTest::addColumn<int>("radio"); // -1: none changed
        QTest::addColumn<int>("captioned");
        QTest::newRow("0") << 0 << 0 << -1;
        QTest::newRow("3") << 3 << 3 << 3;
        QTest::newRow("4 (slow)") << 4 << -1 << -1;
        QTest::newRow("7 (jump)") << 7 << -1 << -1;
        QTest::newRow("200") << 200 << -1 << -1;
    }
    void boostColour() {
        QFETCH(int, boost);
        QFETCH(int, radio);
        QFETCH(int, captioned);
        RoadImage image = NewRoad();
        image.BoostColour() = static_cast<Byte>(boost);
        const DisplayModel shown = Show(image);
        QCOMPARE(shown.checkedBoostRadio, radio < 0 ? std::nullopt : std::optional<int>(radio));
        for (int i = 0; i < kColourCount; ++i) {
            // Black, green and white keep their names, also as the boost.
            const std::string& caption = shown.colourPanels[i].caption;
            QCOMPARE(caption == "Boost", i == captioned);
            if (i == Black || i == Green || i == White)
                QVERIFY(caption != "");
        }
    }

    // Road rows that no editor writes show the five bytes they point at: 7 the palette from
    // row 1's cell 2 on, 255 the road rows from row 35 on.
    void oddRowOffsets_data() {
        QTest::addColumn<int>("rowValue");
        QTest::addColumn<int>("firstByte");
        QTest::newRow("7") << 7 << PaletteCellAt(1, 2);
        QTest::newRow("255") << 255 << RoadRowAt(35);
    }
    void oddRowOffsets() {
        QFETCH(int, rowValue);
        QFETCH(int, firstByte);
        RoadImage image = NewRoad();
        image.RoadRow(kFirstCourseRow) = static_cast<Byte>(rowValue);
        const Byte colours[] = {EncodeCell(Red, true), EncodeCell(Green, false), 0x8B /* 3, bit7 */,
                                EncodeCell(White, true), EncodeCell(Cyan, false)};
        for (int k = 0; k < kCellsPerRow; ++k)
            image.bytes()[firstByte + k] = colours[k];
        const DisplayModel shown = Show(image);
        QCOMPARE(shown.roadRows[0].cells[0], Shade(Red, true));
        QCOMPARE(shown.roadRows[0].cells[1], Shade(Green, false));
        QCOMPARE(shown.roadRows[0].cells[2], Shade(Magenta, false));
        QCOMPARE(shown.roadRows[0].cells[3], Shade(White, true));
        QCOMPARE(shown.roadRows[0].cells[4], Shade(Cyan, false));
    }

    // Every road row value, the ones no editor writes included, shows the five image bytes
    // it points at, as far into the image as that reaches (byte 301 at most): each cell of
    // the road grid shows the byte at 42 + value + column, and none is read from outside.
    void everyRowValueStaysInsideTheImage() {
        RoadImage image = NewRoad();
        // The palette bytes differ from their neighbours in colour and flag, so that a cell
        // read from the wrong byte shows.
        for (int at = kPaletteAt; at < kRowsAt; ++at)
            image.at(at) = EncodeCell(at % kColourCount, at % 3 == 0);
        ViewState view;
        for (int value = 0; value < 256; ++value) {
            for (int i = 0; i < kRoadRowCount; ++i)
                image.RoadRow(i) = static_cast<Byte>(value);
            for (int offset : {0, kRoadOffsetMax / 2, kRoadOffsetMax}) {
                view.RoadOffset = offset;
                DisplayModel shown;
                QVERIFY_THROWS_NO_EXCEPTION(shown = Show(image, view));
                for (int j = 0; j < kRoadGridRows; ++j)
                    for (int k = 0; k < kCellsPerRow; ++k) {
                        const Byte cell = image.at(kPaletteAt + value + k);
                        QVERIFY2(shown.roadRows[j].cells[k] ==
                                     Shade(CellColour(cell), CellBright(cell)),
                                 qPrintable(QStringLiteral("value %1, offset %2, cell %3,%4")
                                                .arg(value)
                                                .arg(offset)
                                                .arg(k)
                                                .arg(j)));
                    }
            }
        }
    }

    void mixedFlagsShowDifferentlyInPaletteAndPickGrids() {
        RoadImage image = NewRoad();
        image.PaletteCell(5, 0) = EncodeCell(Red, true);
        for (int k = 1; k < kCellsPerRow; ++k)
            image.PaletteCell(5, k) = EncodeCell(Green, false);
        image.RoadRow(kFirstCourseRow) = RowOffsetOf(5);
        const DisplayModel shown = Show(image);
        // Palette grid visual row 0 is row 5: every cell takes cell 0's flag.
        QVERIFY(shown.paletteRows[0].checked);
        QCOMPARE(shown.paletteRows[0].cells[0], Shade(Red, true));
        QCOMPARE(shown.paletteRows[0].cells[3], Shade(Green, true));
        // Pick grid visual row 5 is row 5 and the road's top row is road row 10: own flags.
        QCOMPARE(shown.pickRows[5].cells[0], Shade(Red, true));
        QCOMPARE(shown.pickRows[5].cells[3], Shade(Green, false));
        QCOMPARE(shown.roadRows[0].cells[3], Shade(Green, false));
    }

    void stripesAreAlwaysBright_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("colour");
        QTest::newRow("0") << 0 << int(Black);
        QTest::newRow("64") << 64 << int(Black);
        QTest::newRow("2 (no bit 6)") << 2 << int(Red);
        QTest::newRow("255") << 255 << int(White);
    }
    void stripesAreAlwaysBright() {
        QFETCH(int, byte);
        QFETCH(int, colour);
        RoadImage image = NewRoad();
        image.TextColour(5) = static_cast<Byte>(byte);
        QCOMPARE(Show(image).textColours[5], Shade(colour, true));
    }

    void titleIsLatinOneCutAtAZeroByte() {
        RoadImage image = NewRoad();
        const Byte title[] = {'A', 0xC9, 'B', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' '};
        std::copy(std::begin(title), std::end(title), image.RoadName().begin());
        image.Author()[0] = 0;
        const DisplayModel shown = Show(image);
        QCOMPARE(shown.title, std::string("A\xC9"
                                          "B"));
        QCOMPARE(shown.author, std::string());
    }

    // The box being typed in shows its field without the centring spaces; the other box, and
    // both while neither is typed in, show the field as it is stored.
    void aBoxBeingTypedInShowsItsFieldUncentred_data() {
        QTest::addColumn<TypedIn>("typedIn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::newRow("neither") << TypedIn::Neither << "  MY ROAD  "
                                 << "       ME        ";
        QTest::newRow("the title") << TypedIn::Title << "MY ROAD"
                                   << "       ME        ";
        QTest::newRow("the author line") << TypedIn::Author << "  MY ROAD  "
                                         << "ME";
    }
    void aBoxBeingTypedInShowsItsFieldUncentred() {
        QFETCH(TypedIn, typedIn);
        QFETCH(QString, title);
        QFETCH(QString, author);
        std::optional<TextField> field;
        switch (typedIn) {
        case TypedIn::Neither:
            break;
        case TypedIn::Title:
            field = TextField::RoadName;
            break;
        case TypedIn::Author:
            field = TextField::Author;
            break;
        default:
            QFAIL("a box this test does not know");
        }
        const DisplayModel shown =
            ComputeDisplay(NewRoad(), ViewState{}, kColours, std::nullopt, field);
        QCOMPARE(QString::fromStdString(shown.title), title);
        QCOMPARE(QString::fromStdString(shown.author), author);
    }

    // A time digit above its box's maximum, which only a loaded file can hold, is shown as the
    // maximum; one within it as it is.
    void aTimeDigitIsShownWithinItsBox_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("each at its maximum") << 2 << 5 << 9 << QList<int>{2, 5, 9};
        QTest::newRow("each one above it") << 3 << 6 << 10 << QList<int>{2, 5, 9};
        QTest::newRow("each far above it") << 9 << 9 << 255 << QList<int>{2, 5, 9};
        QTest::newRow("within") << 1 << 4 << 7 << QList<int>{1, 4, 7};
    }
    void aTimeDigitIsShownWithinItsBox() {
        QFETCH(int, minutes);
        QFETCH(int, tens);
        QFETCH(int, units);
        QFETCH(QList<int>, shown);
        RoadImage image = NewRoad();
        image.TimeMinutes() = static_cast<Byte>(minutes);
        image.TimeTens() = static_cast<Byte>(tens);
        image.TimeUnits() = static_cast<Byte>(units);
        const std::array<int, 3> time = Show(image).time;
        QCOMPARE(QList<int>(time.begin(), time.end()), shown);
    }
};

QTEST_GUILESS_MAIN(DisplayModelTest)
#include "display_model_test.moc"
