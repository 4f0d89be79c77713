// The "Palette" page as a user drives it: colour and boost choices, painting palette cells
// under the rules of each row kind, and the bright boxes, all by mouse on the shown window.

#include "palette_cases.h"
#include "test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionButton>

#include <random>
#include <utility>
#include <vector>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// The visual row that shows palette row `row` at the grid's offset now.
int VisualRowOf(const Window& window, int row) {
    return window.view().PaletteOffset + kPaletteGridRows - 1 - row;
}

void ClickCell(Window& window, int row, int column) {
    const int j = VisualRowOf(window, row);
    QVERIFY2(j >= 0 && j < kPaletteGridRows, "row not in view");
    Click(window.paletteCells[column][j]);
}

void ClickBright(Window& window, int row) {
    const int j = VisualRowOf(window, row);
    QVERIFY2(j >= 0 && j < kPaletteGridRows, "row not in view");
    ClickBox(window.brightBoxes[j]);
}

// Scrolls the palette grid with the mouse until it shows `offset` as its lowest row.
void ScrollTo(Window& window, int offset) {
    DragThumbTo(window.paletteScrollBar, kPaletteOffsetMax - offset);
    QCOMPARE(window.paletteScrollBar->value(), kPaletteOffsetMax - offset);
    QCOMPARE(window.view().PaletteOffset, offset);
}

// A change made behind the window's back, which only a refresh brings to the screen: the
// title's first byte. The image gets its old byte back when the probe is read.
class RefreshProbe {
  public:
    explicit RefreshProbe(Window& window) : window_(window), old_(window.road().RoadName()[0]) {
        mark_ = old_ == 'Q' ? 'R' : 'Q';
        ChangeRoad(window_,
                   [this](RoadImage& road) { road.RoadNameChar(0) = static_cast<Byte>(mark_); });
    }
    RefreshProbe(const RefreshProbe&) = delete;
    RefreshProbe& operator=(const RefreshProbe&) = delete;
    ~RefreshProbe() {
        ChangeRoad(window_, [this](RoadImage& road) { road.RoadNameChar(0) = old_; });
    }

    bool Refreshed() const { return window_.titleEdit->text().startsWith(QChar(mark_)); }

  private:
    Window& window_;
    Byte old_;
    char mark_;
};

// The palette page as the user sees it, pixel for pixel.
QImage PageLook(const Window& window) {
    return window.palettePage->grab().toImage();
}

// What the palette grid, its bright boxes and the colour column should show, worked out from
// the image and the scroll bar; empty when they show it.
QString GridMismatch(const Window& window) {
    const int offset = OffsetOfBar(window.paletteScrollBar);
    if (window.view().PaletteOffset != offset)
        return QStringLiteral("offset %1 with the bar at %2")
            .arg(window.view().PaletteOffset)
            .arg(window.paletteScrollBar->value());
    for (int j = 0; j < kPaletteGridRows; ++j) {
        const int row = RowAtVisualRow(offset, kPaletteGridRows, j);
        const bool bright = CellBright(window.road().PaletteCell(row, 0));
        if (window.brightBoxes[j]->text() != QString::number(row))
            return QStringLiteral("box %1 reads %2, row is %3")
                .arg(j)
                .arg(window.brightBoxes[j]->text())
                .arg(row);
        if (window.brightBoxes[j]->isChecked() != bright)
            return QStringLiteral("box of row %1 checked %2").arg(row).arg(!bright);
        for (int k = 0; k < kCellsPerRow; ++k) {
            const QColor want = ScreenColour(CellColour(window.road().PaletteCell(row, k)), bright);
            if (window.paletteCells[k][j]->colour() != want)
                return QStringLiteral("cell (%1, %2) shows %3, expected %4")
                    .arg(row)
                    .arg(k)
                    .arg(window.paletteCells[k][j]->colour().name(), want.name());
        }
    }
    for (int i = 0; i < kColourCount; ++i) {
        const bool lowered = window.colourPanels[i]->bevelOuter() == Panel::Bevel::Lowered;
        if (lowered != (i == window.view().SelectedColour))
            return QStringLiteral("colour panel %1 lowered %2").arg(i).arg(lowered);
    }
    return {};
}

// The rules every palette edit keeps on a road that starts out keeping them, plus the shape
// every rule writes: well-formed cell bytes and one bright flag per row. Empty when all hold.
QString BrokenInvariant(const RoadImage& image) {
    const auto colour = [&](int r, int k) {
        return CellColour(image.PaletteCell(r, k));
    };
    const auto bright = [&](int r, int k) {
        return CellBright(image.PaletteCell(r, k));
    };

    for (int k = 0; k < kCellsPerRow; ++k)
        if (image.PaletteCell(0, k) != 0)
            return QStringLiteral("the empty row changed at column %1").arg(k);

    for (int r : {1, 2}) {
        if (colour(r, 0) != colour(r, 4))
            return QStringLiteral("row %1 has two edge colours").arg(r);
        for (int k = 0; k < kCellsPerRow; ++k)
            if (colour(r, k) == Black)
                return QStringLiteral("start row %1 column %2 is black").arg(r).arg(k);
        for (int k = 1; k <= 3; ++k)
            if (colour(r, k) != colour(1, 2))
                return QStringLiteral("start row %1 column %2 is not the middle colour")
                    .arg(r)
                    .arg(k);
    }
    if (colour(1, 0) == colour(2, 0))
        return QStringLiteral("the start rows share their edge colour");
    if (colour(1, 2) == colour(1, 0) || colour(1, 2) == colour(2, 0))
        return QStringLiteral("the middle colour equals an edge colour");

    int setColour[2] = {colour(3, 1), colour(3, 0)}; // even, odd
    for (int r : {3, 4})
        for (int k = 0; k < kCellsPerRow; ++k)
            if (colour(r, k) != setColour[(r + k) % 2])
                return QStringLiteral("checker cell (%1, %2) breaks its set").arg(r).arg(k);
    if (setColour[0] == Black || setColour[1] == Black || setColour[0] == setColour[1])
        return QStringLiteral("checker colours %1 and %2").arg(setColour[1]).arg(setColour[0]);
    if (bright(3, 0) != bright(4, 0))
        return QStringLiteral("the checker rows' bright flags parted");

    for (int r = 0; r < kPaletteRowCount; ++r)
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Byte cell = image.PaletteCell(r, k);
            if (cell != EncodeCell(CellColour(cell), CellBright(cell)))
                return QStringLiteral("cell (%1, %2) holds %3").arg(r).arg(k).arg(cell);
            if (bright(r, k) != bright(r, 0))
                return QStringLiteral("row %1 has mixed bright flags").arg(r);
        }
    return {};
}

} // namespace

class PaletteEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void colourPanelSelectsColour_data();
    void colourPanelSelectsColour();
    void boostRadioSetsBoostColour_data();
    void boostRadioSetsBoostColour();
    void theCheckedRadioKeepsABoostWithoutARadio();
    void anAssistiveTechnologysToggleActsAsAClick();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void emptyRowIsNeverPainted_data();
    void emptyRowIsNeverPainted();
    void paintRules_data();
    void paintRules();
    void checkerSetFollowsRowNotView_data();
    void checkerSetFollowsRowNotView();
    void topRowAtLastOffset_data();
    void topRowAtLastOffset();
    void brightToggle_data();
    void brightToggle();
    void emptyRowBrightBoxKeepsTheRowsFlag_data();
    void emptyRowBrightBoxKeepsTheRowsFlag();
    void randomClicksKeepInvariants();
};

void PaletteEditingTest::colourPanelSelectsColour_data() {
    QTest::addColumn<Colour>("colour");
    for (int c = 0; c < kColourCount; ++c)
        QTest::addRow("colour %d", c) << Colour(c);
}

void PaletteEditingTest::colourPanelSelectsColour() {
    QFETCH(Colour, colour);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    const RoadImage before = window.road();

    {
        RefreshProbe probe(window);
        Click(window.colourPanels[colour]);
        // Choosing the colour already chosen (1 at start) only refreshes.
        QVERIFY(probe.Refreshed());
    }
    QCOMPARE(window.view().SelectedColour, int(colour));
    const QString mismatch = GridMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(window.colourPanels[Black]->caption(), QString("-X-"));
    QCOMPARE(window.colourPanels[Green]->caption(), QString("Slow"));
    QCOMPARE(window.colourPanels[White]->caption(), QString("Jump"));
    COMPARE_IMAGES(window.road(), before);
}

void PaletteEditingTest::boostRadioSetsBoostColour_data() {
    QTest::addColumn<Colour>("colour");
    for (Colour c : {Black, Blue, Red, Magenta, Cyan, Yellow})
        QTest::addRow("boost %d", int(c)) << c;
}

void PaletteEditingTest::boostRadioSetsBoostColour() {
    QFETCH(Colour, colour);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    QCOMPARE(window.boostRadios[Green], nullptr);
    QCOMPARE(window.boostRadios[White], nullptr);
    const auto* colourGroup = window.editorWindow().findChild<QGroupBox*>("colourGroup");
    QVERIFY(colourGroup);
    QCOMPARE(colourGroup->findChildren<RadioButton*>().size(), 6);

    // Start from another radio so that the one under test really changes.
    const Colour first = colour == Black ? Blue : Black;
    ClickRadio(window.boostRadios[first]);
    QCOMPARE(int(window.road().BoostColour()), int(first));

    RoadImage expected = window.road();
    expected.BoostColour() = static_cast<Byte>(colour);
    {
        RefreshProbe probe(window);
        ClickRadio(window.boostRadios[colour]);
        QVERIFY(probe.Refreshed());
    }
    QVERIFY(window.boostRadios[colour]->isChecked());
    QVERIFY(!window.boostRadios[first]->isChecked());
    for (int i : {1, 2, 3, 5, 6})
        QCOMPARE(window.colourPanels[i]->caption(), i == colour ? QString("Boost") : QString());
    QCOMPARE(window.colourPanels[Black]->caption(), QString("-X-"));
    COMPARE_IMAGES(window.road(), expected);
}

// A loaded boost colour without a radio (green) leaves the radio checked before as it was; a
// click on that radio checks nothing new and keeps the boost, a click on another chooses it.
void PaletteEditingTest::theCheckedRadioKeepsABoostWithoutARadio() {
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    ChangeRoad(window, [](RoadImage& road) { road.BoostColour() = Green; });
    window.UpdateDisplay();
    QVERIFY(window.boostRadios[Yellow]->isChecked());

    ClickRadio(window.boostRadios[Yellow]);
    QVERIFY(window.boostRadios[Yellow]->isChecked());
    QCOMPARE(int(window.road().BoostColour()), int(Green));

    ClickRadio(window.boostRadios[Red]);
    QVERIFY(window.boostRadios[Red]->isChecked());
    QCOMPARE(int(window.road().BoostColour()), int(Red));
}

// A screen reader's user toggles a bright box or a boost radio with its one action, which
// Qt carries out without a click: it acts as the click does.
void PaletteEditingTest::anAssistiveTechnologysToggleActsAsAClick() {
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    const auto toggle = [](QWidget* button) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    RoadImage expected = window.road();
    for (int k = 0; k < kCellsPerRow; ++k)
        expected.PaletteCell(5, k) ^= 64;
    expected.BoostColour() = Red;

    toggle(window.brightBoxes[VisualRowOf(window, 5)]);
    toggle(window.boostRadios[Red]);
    COMPARE_IMAGES(window.road(), expected);
    QVERIFY(window.brightBoxes[VisualRowOf(window, 5)]->isChecked());
    QVERIFY(window.boostRadios[Red]->isChecked());
    QCOMPARE(window.colourPanels[Red]->caption(), QString("Boost"));
}

void PaletteEditingTest::otherButtonsDoNothing_data() {
    QTest::addColumn<bool>("onColourPanel");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("visualRow");
    QTest::addColumn<Qt::MouseButton>("button");
    for (auto [name, button] :
         {std::pair{"right", Qt::RightButton}, {"middle", Qt::MiddleButton}}) {
        for (int c : {0, 3, 7})
            QTest::addRow("%s on colour %d", name, c) << true << c << 0 << button;
        // A free row, the checker pair and the start pair at offset 0.
        for (auto [c, j] : {std::pair{2, 0}, {0, 2}, {4, 3}, {1, 4}})
            QTest::addRow("%s on cell %d,%d", name, c, j) << false << c << j << button;
    }
}

void PaletteEditingTest::otherButtonsDoNothing() {
    QFETCH(bool, onColourPanel);
    QFETCH(int, column);
    QFETCH(int, visualRow);
    QFETCH(Qt::MouseButton, button);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    Click(window.colourPanels[Red]);
    const RoadImage before = window.road();
    const ViewState view = window.view();

    PanelCell* panel =
        onColourPanel ? window.colourPanels[column] : window.paletteCells[column][visualRow];
    const QImage look = PageLook(window);
    Press(panel, button);
    QCOMPARE(PageLook(window), look);
    QCOMPARE(window.view(), view);
    COMPARE_IMAGES(window.road(), before);
    // Nor does it hold the grid: the next left click paints (palette row 5, column 1).
    Click(window.paletteCells[1][0]);
    COMPARE_IMAGES(window.road(), WithBytes(before, {CellValue(5, 1, EncodeCell(Red, false))}));
}

void PaletteEditingTest::emptyRowIsNeverPainted_data() {
    // A few of them for the wiring; the rule's own table has every colour and column.
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("column");
    QTest::newRow("colour 0 column 0") << Black << 0;
    QTest::newRow("colour 1 column 2") << Blue << 2;
    QTest::newRow("colour 6 column 4") << Yellow << 4;
}

void PaletteEditingTest::emptyRowIsNeverPainted() {
    QFETCH(Colour, colour);
    QFETCH(int, column);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    Click(window.colourPanels[colour]);
    const RoadImage before = window.road();
    const int emptyRow = VisualRowOf(window, 0);
    QCOMPARE(window.brightBoxes[emptyRow]->text(), QString("0"));
    const QImage look = PageLook(window);
    Click(window.paletteCells[column][emptyRow]);
    QCOMPARE(PageLook(window), look);
    COMPARE_IMAGES(window.road(), before);
}

// The few paint cases marked for the window, one of each kind of rule, made and refused; the
// rules' own test runs them all. Each case starts at offset 0, the clicked cell found by its
// row and column, and every paint refreshes, made or refused.
void PaletteEditingTest::paintRules_data() {
    QTest::addColumn<PaintCase>("paintCase");
    for (const PaintCase& paintCase : ByMouse(PaintCases()))
        QTest::newRow(qPrintable(paintCase.name)) << paintCase;
}

void PaletteEditingTest::paintRules() {
    QFETCH(PaintCase, paintCase);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    window.SetRoadForTesting(WithBytes(window.road(), paintCase.setup));
    window.UpdateDisplay();
    const RoadImage expected = WithBytes(window.road(), paintCase.changes);

    for (const Paint& paint : paintCase.paints) {
        Click(window.colourPanels[paint.colour]);
        QCOMPARE(window.view().SelectedColour, paint.colour);
        RefreshProbe probe(window);
        ClickCell(window, paint.row, paint.column);
        QVERIFY2(probe.Refreshed(), "a paint must refresh, made or refused");
    }
    COMPARE_IMAGES(window.road(), expected);
    const QString mismatch = GridMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The cell clicked is found from the panel and the scroll bar: the set painted follows the
// palette row and column, wherever the grid shows the row.
void PaletteEditingTest::checkerSetFollowsRowNotView_data() {
    QTest::addColumn<CheckerCase>("checkerCase");
    for (const CheckerCase& checkerCase : ByMouse(CheckerCases()))
        QTest::newRow(qPrintable(checkerCase.name)) << checkerCase;
}

void PaletteEditingTest::checkerSetFollowsRowNotView() {
    QFETCH(CheckerCase, checkerCase);
    const int offset = checkerCase.offset;
    const int row = checkerCase.row;
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    // One arrow click reaches offset 1; farther offsets by dragging the thumb.
    if (offset == 1)
        ClickArrow(window.paletteScrollBar, false);
    else if (offset != 0)
        ScrollTo(window, offset);
    QCOMPARE(window.view().PaletteOffset, offset);
    QCOMPARE(window.brightBoxes[checkerCase.visualRow]->text(), QString::number(row));

    const RoadImage expected =
        WithBytes(window.road(),
                  CheckerSetValues(checkerCase.paintedSet, EncodeCell(checkerCase.colour, true)));

    Click(window.colourPanels[checkerCase.colour]);
    {
        RefreshProbe probe(window);
        Click(window.paletteCells[checkerCase.column][checkerCase.visualRow]);
        QVERIFY(probe.Refreshed());
    }
    COMPARE_IMAGES(window.road(), expected);
    const QString mismatch = GridMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PaletteEditingTest::topRowAtLastOffset_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("column 0") << 0;
    QTest::newRow("column 4") << 4;
}

void PaletteEditingTest::topRowAtLastOffset() {
    QFETCH(int, column);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    ScrollTo(window, kPaletteOffsetMax);
    const int lastRow = kPaletteRowCount - 1;
    QCOMPARE(window.brightBoxes[0]->text(), QString("43"));
    QCOMPARE(window.brightBoxes[kPaletteGridRows - 1]->text(), QString("38"));

    // A bright row, so that the flag shows in every written byte.
    RoadImage expected = window.road();
    for (int k = 0; k < kCellsPerRow; ++k)
        expected.at(PaletteCellAt(lastRow, k)) = EncodeCell(Black, true);
    ClickBright(window, lastRow);
    COMPARE_IMAGES(window.road(), expected);
    expected.at(PaletteCellAt(lastRow, column)) = EncodeCell(Cyan, true);
    Click(window.colourPanels[Cyan]);
    Click(window.paletteCells[column][0]);
    COMPARE_IMAGES(window.road(), expected);
    QCOMPARE(window.paletteCells[column][0]->colour(), QColor(0, 255, 255));
    const QString mismatch = GridMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The few bright cases marked for the window, each a box at its own visual row at offset 0;
// the rule's own test runs them all.
void PaletteEditingTest::brightToggle_data() {
    QTest::addColumn<BrightCase>("brightCase");
    for (const BrightCase& brightCase : ByMouse(BrightCases()))
        QTest::newRow(qPrintable(brightCase.name)) << brightCase;
}

void PaletteEditingTest::brightToggle() {
    QFETCH(BrightCase, brightCase);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    window.SetRoadForTesting(WithBytes(window.road(), brightCase.setup));
    window.UpdateDisplay();
    const RoadImage expected = WithBytes(window.road(), brightCase.changes);

    {
        RefreshProbe probe(window);
        ClickBright(window, brightCase.row);
        QVERIFY(probe.Refreshed());
    }
    COMPARE_IMAGES(window.road(), expected);
    const QString mismatch = GridMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The empty row has no flag to switch: a click on its box changes nothing, and the box, which
// the click ticked or unticked, shows the row's first cell again, as every box does.
void PaletteEditingTest::emptyRowBrightBoxKeepsTheRowsFlag_data() {
    QTest::addColumn<int>("firstCell");
    QTest::newRow("new road") << 0;
    QTest::newRow("loaded with a bright first cell") << 64;
}

void PaletteEditingTest::emptyRowBrightBoxKeepsTheRowsFlag() {
    QFETCH(int, firstCell);
    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    ChangeRoad(window,
               [&](RoadImage& road) { road.PaletteCell(0, 0) = static_cast<Byte>(firstCell); });
    window.UpdateDisplay();
    CheckBox* box = window.brightBoxes[VisualRowOf(window, 0)];
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(box->isChecked(), firstCell != 0);
    const RoadImage before = window.road();
    ClickBox(box);
    QCOMPARE(box->isChecked(), firstCell != 0);
    COMPARE_IMAGES(window.road(), before);
    // And again: the box still answers, and still shows the row as it is.
    ClickBox(box);
    QCOMPARE(box->isChecked(), firstCell != 0);
    COMPARE_IMAGES(window.road(), before);
}

// Thousands of random clicks of every kind the page offers, from the new road. After each the
// palette rules still hold, no byte outside the boost colour and the palette has moved, and the
// grid shows the image.
void PaletteEditingTest::randomClicksKeepInvariants() {
    constexpr std::uint32_t seed = 0x5eed2024;
    constexpr int steps = 5000;
    std::mt19937 random(seed);
    const auto below = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };

    ShownWindow w;
    Window& window = w.window;
    w.ShowPage(window.palettePage);
    const RoadImage start = window.road();
    int selected = window.view().SelectedColour;
    int boost = window.road().BoostColour();
    const int boostColours[] = {0, 1, 2, 3, 5, 6};

    for (int step = 0; step < steps; ++step) {
        QString what;
        const int kind = below(100);
        if (kind < 45) {
            const int c = below(kCellsPerRow);
            const int j = below(kPaletteGridRows);
            what = QStringLiteral("cell %1 of visual row %2").arg(c).arg(j);
            Click(window.paletteCells[c][j]);
        } else if (kind < 60) {
            selected = below(kColourCount);
            what = QStringLiteral("colour %1").arg(selected);
            Click(window.colourPanels[selected]);
        } else if (kind < 78) {
            const int j = below(kPaletteGridRows);
            what = QStringLiteral("bright box %1").arg(j);
            ClickBox(window.brightBoxes[j]);
        } else if (kind < 84) {
            const int colour = boostColours[below(6)];
            what = QStringLiteral("boost %1").arg(colour);
            ClickRadio(window.boostRadios[colour]);
            boost = colour;
        } else if (kind < 92) {
            const bool down = below(2) == 1;
            what = QStringLiteral("arrow %1").arg(down ? "down" : "up");
            ClickArrow(window.paletteScrollBar, down);
        } else {
            // Mostly near the bottom, where the start and checker pairs are in view.
            const int offset = below(3) == 0 ? below(kPaletteOffsetMax + 1) : below(5);
            what = QStringLiteral("drag to offset %1").arg(offset);
            DragThumbTo(window.paletteScrollBar, kPaletteOffsetMax - offset);
        }

        QString broken = BrokenInvariant(window.road());
        if (broken.isEmpty())
            for (int i = 0; i < kImageSize; ++i)
                if (i != kBoostColourAt && (i < kPaletteAt || i >= kRowsAt) &&
                    window.road().at(i) != start.at(i)) {
                    broken = QStringLiteral("byte %1 changed").arg(i);
                    break;
                }
        if (broken.isEmpty() && window.road().BoostColour() != boost)
            broken = QStringLiteral("boost colour %1, expected %2")
                         .arg(window.road().BoostColour())
                         .arg(boost);
        if (broken.isEmpty() && window.view().SelectedColour != selected)
            broken = QStringLiteral("selected colour %1").arg(window.view().SelectedColour);
        if (broken.isEmpty())
            broken = GridMismatch(window);
        QVERIFY2(
            broken.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(what, broken)));
    }
}

QTEST_MAIN(PaletteEditingTest)
#include "palette_editing_test.moc"
