// The window as it opens on the new road, its layout, and its grids scrolled by the user.

#include "road_cases.h"
#include "test_support.h"

#include "new_road.h"
#include "window_placement.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <stdexcept>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Reads the caption of each bright check box from top to bottom. At offset 0 the new road shows
// "5" down to "0", so visual row j holds palette row 5 + offset - j.
QStringList PaletteCaptions(const Window& window) {
    QStringList captions;
    for (CheckBox* check : window.brightBoxes)
        captions << check->text();
    return captions;
}

// Reads the row numbers from column 0 of the road grid, top visual row first. Uncaptioned rows
// give empty strings, so the list always has kRoadGridRows entries.
QStringList RoadCaptions(const Window& window) {
    QStringList captions;
    for (int j = 0; j < kRoadGridRows; ++j)
        captions << window.roadCells[0][j]->caption();
    return captions;
}

// The three grids that scroll, each with its scroll bar.
enum class Wheeled { PaletteGrid, PickGrid, RoadGrid };

// The pick grid and the road grid share the road page, so only the palette grid has a page of its
// own.
QWidget* PageOf(const Window& window, Wheeled grid) {
    return grid == Wheeled::PaletteGrid ? window.palettePage : window.roadPage;
}

// RoadGrid breaks out to the final return. This lets every enum value return a bar without a
// default case that would hide a missing value from the compiler.
ScrollBar* BarOf(const Window& window, Wheeled grid) {
    switch (grid) {
    case Wheeled::PaletteGrid:
        return window.paletteScrollBar;
    case Wheeled::PickGrid:
        return window.pickScrollBar;
    case Wheeled::RoadGrid:
        break;
    }
    return window.roadScrollBar;
}

// Uses the same fall-through as BarOf. column and visualRow index the grid's cell arrays directly,
// so they must lie inside that grid's dimensions.
PanelCell* PanelOf(const Window& window, Wheeled grid, int column, int visualRow) {
    switch (grid) {
    case Wheeled::PaletteGrid:
        return window.paletteCells[column][visualRow];
    case Wheeled::PickGrid:
        return window.pickCells[column][visualRow];
    case Wheeled::RoadGrid:
        break;
    }
    return window.roadCells[column][visualRow];
}

// The grid's offset in the view and what the grid shows of it.
QString GridState(const Window& window, Wheeled grid) {
    QStringList shown;
    // The pick grid is checked through its left markers rather than captions. For example, a fresh
    // window on the road page reads "0: -- -- -- -- -- >> -- -- -- -- --", with ">>" at visual row
    // 5. The other grids give "offset: caption caption ...".
    switch (grid) {
    case Wheeled::PaletteGrid:
        return QString::number(window.view().PaletteOffset) + ": " +
               PaletteCaptions(window).join(' ');
    case Wheeled::PickGrid:
        for (int j = 0; j < kPickGridRows; ++j)
            shown << (window.leftPickMarkers[j]->isVisible() ? ">>" : "--");
        return QString::number(window.view().PickOffset) + ": " + shown.join(' ');
    case Wheeled::RoadGrid:
        break;
    }
    return QString::number(window.view().RoadOffset) + ": " + RoadCaptions(window).join(' ');
}

// Turns the wheel over a fresh window's grid panel or over the grid's bar, and tells what
// came of each turn: the bar's position, the grid's offset and what it shows; and the
// positions the bar reported in its change events.
struct WheelRun {
    // One string per delta, taken right after that turn, so the over-bar and over-grid runs can be
    // compared turn by turn.
    QStringList afterEachTurn;
    // New bar values from every valueChanged emission, in order. Turns that leave the bar in place
    // add nothing.
    QList<int> changes;
};

// Each call builds its own ShownWindow, so the run over the bar and the run over the grid both
// start from a new road at offset 0. column and visualRow are used only when overGrid is true.
WheelRun TurnOver(Wheeled grid, bool overGrid, int column, int visualRow, const QList<int>& deltas,
                  Qt::KeyboardModifiers modifiers) {
    ShownWindow w;
    Window& window = w.window;
    // The page must be shown before turning. isVisible is false for every widget on a hidden page,
    // which would make the pick markers in GridState all read "--".
    w.ShowPage(PageOf(window, grid));
    ScrollBar* bar = BarOf(window, grid);
    // The spy is attached before the first turn so that it records every change the turns cause,
    // and nothing from building the window.
    QSignalSpy changes(bar, &ScrollBar::valueChanged);
    WheelRun run;
    for (int delta : deltas) {
        if (overGrid)
            TurnWheel(PanelOf(window, grid, column, visualRow), delta, modifiers);
        else
            TurnWheel(bar, delta, modifiers);
        run.afterEachTurn << QStringLiteral("bar at %1, grid at %2")
                                 .arg(bar->value())
                                 .arg(GridState(window, grid));
    }
    // Each spy entry is the argument list of one emission; its first argument is the new value.
    for (const QList<QVariant>& change : changes)
        run.changes << change.at(0).toInt();
    return run;
}
} // namespace

// Registers Wheeled with the meta-type system so QTest::addColumn<Wheeled> and QFETCH can carry it
// in a QVariant.
Q_DECLARE_METATYPE(Wheeled)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Checks that the size is fixed, the title bar has only a close button, and the font is 8
    // points.
    void theWindowIsAFixedDialogCalledBrevalt() {
        ShownWindow w;
        Window& window = w.window;
        QCOMPARE(window.editorWindow().objectName(), QString("editorWindow"));
        QCOMPARE(window.editorWindow().windowTitle(), QString("Brevalt"));
        QCOMPARE(window.editorWindow().size(), QSize(644, 476));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.editorWindow().minimumSize(), window.editorWindow().maximumSize());
        QVERIFY(window.editorWindow().windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.editorWindow().windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.editorWindow().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.editorWindow().font().pointSize(), 8);
    }

    void firstShowOfTheNewRoad() {
        ShownWindow w;
        Window& window = w.window;
        // The window opens on the Information page, although its tab is the third of the three.
        QCOMPARE(window.pages->currentWidget(), window.informationPage);
        QCOMPARE(window.pages->tabText(0), QString("Palette"));
        QCOMPARE(window.pages->tabText(1), QString("Road"));
        QCOMPARE(window.pages->tabText(2), QString("Information"));
        // At the default view, every scroll bar stands at its maximum (checked below). Bar value
        // and offset run in opposite directions: offset = BarMaximum - value.
        QCOMPARE(window.view(), ViewState{});
        COMPARE_IMAGES(window.road(), NewRoad());

        QCOMPARE(window.titleEdit->text(), QString("  MY ROAD  "));
        QCOMPARE(window.authorEdit->text(), QString("       ME        "));
        // The layout stores 1, 3 and 5 in the spin boxes; the road's 2:00 replaces them.
        QCOMPARE(window.minutesBox->text(), QString("2"));
        QCOMPARE(window.tensBox->text(), QString("0"));
        QCOMPARE(window.secondsBox->text(), QString("0"));

        // Only colour 1 is lowered. rightClicksOnClickPanelsDoNothing checks the same lowered
        // bevel on Blue at the default view, which marks it as the selected colour.
        for (int i = 0; i < kColourCount; ++i) {
            QCOMPARE(window.colourPanels[i]->colour(), ScreenColour(i, true));
            QCOMPARE(window.colourPanels[i]->bevelOuter(),
                     i == 1 ? Panel::Bevel::Lowered : Panel::Bevel::Raised);
        }
        const QStringList colourCaptions = {"-X-", "", "", "", "Slow", "", "Boost", "Jump"};
        for (int i = 0; i < kColourCount; ++i)
            QCOMPARE(window.colourPanels[i]->caption(), colourCaptions[i]);
        QVERIFY(window.boostRadios[Yellow]->isChecked());

        // Captions run from palette row 5 at the top down to row 0. paletteCells[c][j] therefore
        // shows palette row 5 - j at offset 0.
        QCOMPARE(PaletteCaptions(window), QStringList({"5", "4", "3", "2", "1", "0"}));
        // Visual rows 1, 2 and 4 are ticked, so palette rows 4, 3 and 1 of the new road are
        // bright.
        const bool checked[] = {false, true, true, false, true, false};
        for (int j = 0; j < kPaletteGridRows; ++j)
            QCOMPARE(window.brightBoxes[j]->isChecked(), checked[j]);
        QCOMPARE(window.paletteCells[2][4]->colour(), ScreenColour(Yellow, true)); // row 1
        QCOMPARE(window.paletteCells[0][3]->colour(), ScreenColour(Cyan, false));  // row 2

        // The markers are read only after the road page is shown, because isVisible depends on the
        // page being visible.
        w.ShowPage(window.roadPage);
        for (int j = 0; j < kPickGridRows; ++j) {
            // At offset 0, visual row j of the pick grid shows palette row 10 - j. The left pick,
            // palette row 5, lands on visual row 5. The right pick, palette row 0, lands on visual
            // row 10, the bottom row.
            QCOMPARE(window.leftPickMarkers[j]->isVisible(), j == 5);
            QCOMPARE(window.rightPickMarkers[j]->isVisible(), j == 10);
        }
        // Visual row j shows road row 10 - j. The top row is road row 10, captioned "1" as course
        // row 1. Road rows 0 to 9 below it carry no caption, so course row = road row - 9.
        QCOMPARE(RoadCaptions(window), QStringList({"1", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(window.roadCells[0][10]->colour(), ScreenColour(White, true)); // road row 0
        QCOMPARE(window.roadCells[1][1]->colour(), ScreenColour(White, true));  // road row 9: row 4
        QCOMPARE(window.roadCells[0][1]->colour(), ScreenColour(Blue, true));

        // Every bar starts at its bottom end, which is offset 0 for every grid.
        for (ScrollBar* bar :
             {window.paletteScrollBar, window.pickScrollBar, window.roadScrollBar}) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->value(), bar->maximum());
        }
        QCOMPARE(window.paletteScrollBar->maximum(), BarMaximum(Grid::Palette));
        QCOMPARE(window.pickScrollBar->maximum(), BarMaximum(Grid::Pick));
        QCOMPARE(window.roadScrollBar->maximum(), BarMaximum(Grid::Road));
    }

    // Dragging the thumb to value 0 gives the largest offset. The top visual row then shows road
    // row 761, which with visual row j showing road row 10 - j + offset makes kRoadOffsetMax 751.
    void roadThumbToTheTopThenOneArrowDown() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.roadPage);
        DragThumbTo(window.roadScrollBar, 0);
        QCOMPARE(window.roadScrollBar->value(), 0);
        QCOMPARE(window.view().RoadOffset, kRoadOffsetMax);
        // Rows 761 and 760 (the end rows) on top, uncaptioned; then 759 = course row 750.
        QCOMPARE(RoadCaptions(window), QStringList({"", "", "750", "749", "748", "747", "746",
                                                    "745", "744", "743", "742"}));
        QCOMPARE(window.roadCells[0][0]->colour(), ScreenColour(Blue, true));  // 761: palette row 4
        QCOMPARE(window.roadCells[0][1]->colour(), ScreenColour(White, true)); // 760: palette row 3

        // One arrow step down raises the value by 1 and lowers the offset by 1. Every caption
        // moves up one visual row, and course row 741 enters at the bottom.
        ClickArrow(window.roadScrollBar, /*down=*/true);
        QCOMPARE(window.roadScrollBar->value(), 1);
        QCOMPARE(window.view().RoadOffset, kRoadOffsetMax - 1);
        QCOMPARE(RoadCaptions(window), QStringList({"", "750", "749", "748", "747", "746", "745",
                                                    "744", "743", "742", "741"}));

        // Dragging back to the maximum restores offset 0, with course row 1 again in the top
        // visual row.
        DragThumbTo(window.roadScrollBar, window.roadScrollBar->maximum());
        QCOMPARE(window.view().RoadOffset, 0);
        QCOMPARE(RoadCaptions(window).first(), QString("1"));
    }

    // With the thumb at the top, the top row shows palette row 43. Since visual row 0 shows
    // palette row 5 + offset, this makes kPaletteOffsetMax 38.
    void paletteThumbToTheTop() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.palettePage);
        DragThumbTo(window.paletteScrollBar, 0);
        QCOMPARE(window.view().PaletteOffset, kPaletteOffsetMax);
        QCOMPARE(PaletteCaptions(window), QStringList({"43", "42", "41", "40", "39", "38"}));
        ClickArrow(window.paletteScrollBar, /*down=*/true);
        QCOMPARE(window.view().PaletteOffset, kPaletteOffsetMax - 1);
        QCOMPARE(PaletteCaptions(window).first(), QString("42"));
    }

    void pickGridScrollsAndItsMarkersFollow() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.roadPage);
        // Offset = BarMaximum - value, so standing three below the maximum gives offset 3.
        StepTo(window.pickScrollBar, BarMaximum(Grid::Pick) - 3); // three arrow clicks up
        QCOMPARE(window.view().PickOffset, 3);
        // Palette row 5 (the left pick) now stands in visual row 8, row 0 below the grid.
        for (int j = 0; j < kPickGridRows; ++j) {
            // Visual row = 10 - palette row + offset. The left pick is row 5, so 10 - 5 + 3 = 8.
            // The right pick is row 0, so 10 - 0 + 3 = 13, past the last visual row, which is why
            // no right marker shows.
            QCOMPARE(window.leftPickMarkers[j]->isVisible(), j == 8);
            QVERIFY(!window.rightPickMarkers[j]->isVisible());
        }
    }

    void troughClicksAndKeysStepByOne() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.roadPage);
        // With the bar at its maximum, the trough area above the thumb is the only page area. A
        // click there lowers the value, and the grid moves by one row, as the test name states.
        const QRect trough = SubControl(window.roadScrollBar, QStyle::SC_ScrollBarSubPage);
        QTest::mouseClick(window.roadScrollBar, Qt::LeftButton, Qt::NoModifier, trough.center());
        QCOMPARE(window.view().RoadOffset, 1);
        window.roadScrollBar->setFocus();
        // Key_Up lowers the bar's value, which raises the offset, just as a trough click above the
        // thumb does.
        QTest::keyClick(window.roadScrollBar, Qt::Key_Up);
        QCOMPARE(window.view().RoadOffset, 2);
        QTest::keyClick(window.roadScrollBar, Qt::Key_Down);
        QCOMPARE(window.view().RoadOffset, 1);
    }

    // A wheel turned over a grid does what the same turn does over the grid's scroll bar:
    // the bar moves, raises its change event, and the grid follows.
    void wheelOverAGridScrollsAsOverItsBar_data() {
        // Each row turns the wheel over one cell, then over the bar, and gives the bar position
        // expected after the last turn.
        QTest::addColumn<Wheeled>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("position"); // where the bar ends

        // Kept as a named Qt::KeyboardModifiers value. newRow checks each streamed value against
        // the column's type, and a bare Qt::NoModifier has the flag enum's type rather than the
        // QFlags type.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // Every bar starts at its bottom end.
        const int palette = BarMaximum(Grid::Palette), pick = BarMaximum(Grid::Pick),
                  road = BarMaximum(Grid::Road);
        // 120 is one wheel notch. A positive delta turns away from the user, lowering the bar's
        // value and raising the offset.
        QTest::newRow("palette grid, one notch up")
            << Wheeled::PaletteGrid << 2 << 3 << QList<int>{120} << none << palette - 1;
        // The bar already stands at its maximum, so a turn down leaves it there and emits no
        // change.
        QTest::newRow("palette grid, a notch down at the bottom end")
            << Wheeled::PaletteGrid << 0 << 5 << QList<int>{-120} << none << palette;
        // Forty notches up would pass value 0; the bar clamps there.
        QTest::newRow("palette grid, up past the top end")
            << Wheeled::PaletteGrid << 4 << 0 << QList<int>(40, 120) << none << 0;
        QTest::newRow("pick grid, three notches up and one down")
            << Wheeled::PickGrid << 0 << 10 << QList<int>{120, 120, 120, -120} << none << pick - 2;
        // Three half notches of 60 are expected to move three positions, the same as three whole
        // notches.
        QTest::newRow("pick grid, half notches")
            << Wheeled::PickGrid << 3 << 5 << QList<int>{60, 60, 60} << none << pick - 3;
        QTest::newRow("road grid, two notches up and one down")
            << Wheeled::RoadGrid << 4 << 10 << QList<int>{120, 120, -120} << none << road - 1;
        // Two Ctrl notches end two positions up, so a page turn here is one position.
        QTest::newRow("road grid, a notch with Ctrl turns a page")
            << Wheeled::RoadGrid << 0 << 0 << QList<int>{120, 120}
            << Qt::KeyboardModifiers(Qt::ControlModifier) << road - 2;
    }

    void wheelOverAGridScrollsAsOverItsBar() {
        QFETCH(Wheeled, grid);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(QList<int>, deltas);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, position);

        // The bar run goes first and serves as the reference. The grid run must match it after
        // every turn and in every emitted value.
        const WheelRun overBar = TurnOver(grid, false, column, visualRow, deltas, modifiers);
        const WheelRun overGrid = TurnOver(grid, true, column, visualRow, deltas, modifiers);
        QCOMPARE(overGrid.afterEachTurn, overBar.afterEachTurn);
        QCOMPARE(overGrid.changes, overBar.changes);
        // The comma after the number keeps, for example, "bar at 1" from matching "bar at 12".
        QVERIFY2(
            overGrid.afterEachTurn.last().startsWith(QStringLiteral("bar at %1,").arg(position)),
            qPrintable(overGrid.afterEachTurn.last()));
    }

    // Green and White have no radio, so their slots in boostRadios are null.
    void noBoostRadioBesideSlowAndJump() {
        ShownWindow w;
        Window& window = w.window;
        QVERIFY(!window.boostRadios[Green]);
        QVERIFY(!window.boostRadios[White]);
        const auto* colourGroup = window.editorWindow().findChild<QGroupBox*>("colourGroup");
        QVERIFY(colourGroup);
        const auto radios = colourGroup->findChildren<QRadioButton*>();
        // Six radios for the eight colours, one for each colour that is not Green or White.
        QCOMPARE(radios.size(), 6);
        for (QRadioButton* radio : radios) {
            // Radio rows start at y 48 and stand 40 pixels apart. boostRadio_6 at y 288 gives (288
            // - 48) / 40 = 6.
            const int row = (radio->y() - 48) / 40;
            QVERIFY(row != Green && row != White);
        }
    }

    // The refresh sets check boxes, the radio, spin boxes and scroll bars; nothing it sets may
    // reach the road or the view, as a user's click or change would.
    void eventsRaisedByTheRefreshChangeNothing() {
        ShownWindow w;
        Window& window = w.window;
        // Writes straight into the road, bypassing the controls, so only the following
        // UpdateDisplay can push these values into the widgets.
        ChangeRoad(window, [](RoadImage& road) {
            road.BoostColour() = Red;
            road.TimeMinutes() = 9;
            road.TimeUnits() = 0;
            road.TimeTens() = 7;
            for (int k = 0; k < kCellsPerRow; ++k)
                road.PaletteCell(2, k) |= 64; // row 2 bright: its box gets ticked
        });
        const RoadImage before = window.road();
        const ViewState view = window.view();
        window.UpdateDisplay();
        QVERIFY(window.boostRadios[Red]->isChecked());
        // Bright box 3 is visual row 3, which shows palette row 5 - 3 = 2 at offset 0.
        QVERIFY(window.brightBoxes[3]->isChecked());
        // The spin boxes clamp to their maximums: minutes 9 shows as 2, and tens 7 shows as 5. Had
        // the clamped values flowed back as user edits, the road's time would change, and the
        // comparison with before would fail.
        QCOMPARE(window.minutesBox->text(), QString("2"));
        QCOMPARE(window.tensBox->text(), QString("5"));
        COMPARE_IMAGES(window.road(), before);
        QCOMPARE(window.view(), view);
    }

    // An error thrown while a refresh runs cannot leave the window deaf: the next click acts.
    // Here the error is a view no scroll bar can give, which the road image's index check
    // turns away.
    void aRefreshThatFailsLeavesTheWindowWorking() {
        ShownWindow w;
        Window& window = w.window;
        // 100 exceeds kPaletteOffsetMax, which is 38, so reading rows for the display goes out of
        // range.
        ChangeView(window, [](ViewState& view) { view.PaletteOffset = 100; });
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, window.UpdateDisplay());

        // Restores a valid offset before the click, so any failure of the click comes from the
        // window's state and not from the view.
        ChangeView(window, [](ViewState& view) { view.PaletteOffset = 0; });
        w.ShowPage(window.palettePage);
        Click(window.colourPanels[Red]);
        // The selection changes, which shows the window still handles a user's click after the
        // failed refresh.
        QCOMPARE(window.view().SelectedColour, int(Red));
    }

    // A window just made shows the start of the new road already: every bar at its bottom
    // end, with the range its grid scrolls, and making it changed no offset.
    void aNewWindowStandsAtTheStart() {
        // The window is built but never shown. Everything checked here is therefore set at
        // construction, before any show event.
        FakeDialogs dialogs;
        EditorWindow editor(dialogs);
        Window window(editor);
        for (auto [bar, grid] : {std::pair{window.paletteScrollBar, Grid::Palette},
                                 std::pair{window.pickScrollBar, Grid::Pick},
                                 std::pair{window.roadScrollBar, Grid::Road}}) {
            QCOMPARE(bar->maximum(), BarMaximum(grid));
            QCOMPARE(bar->value(), BarMaximum(grid));
        }
        QCOMPARE(window.view(), ViewState{});
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.minutesBox->text(), QString("2"));
        QCOMPARE(window.titleEdit->text(), QString("  MY ROAD  "));
    }

    void rightClicksOnClickPanelsDoNothing() {
        ShownWindow w;
        Window& window = w.window;
        const RoadImage image = window.road();
        w.ShowPage(window.palettePage);
        // Presses with the right or middle button on a colour panel, a palette cell and an
        // information stripe must leave the road and the view untouched.
        Press(window.colourPanels[Red], Qt::RightButton);
        Press(window.paletteCells[1][0], Qt::RightButton);
        Press(window.paletteCells[1][0], Qt::MiddleButton);
        w.ShowPage(window.informationPage);
        Press(window.stripes[0], Qt::RightButton);
        COMPARE_IMAGES(window.road(), image);
        QCOMPARE(window.view(), ViewState{});
        // Blue keeps its lowered bevel, so the right press on Red did not change the selection.
        QCOMPARE(window.colourPanels[Blue]->bevelOuter(), Panel::Bevel::Lowered);
    }

    void escapeDoesNotCloseTheWindow() {
        ShownWindow w;
        // A dialog normally closes on Escape. This one must stay open.
        QTest::keyClick(w.editorWindow.get(), Qt::Key_Escape);
        QVERIFY(w.editorWindow->isVisible());
    }

    // Tabbing starts from the title edit and visits the controls in this order.
    void tabKeyOrderOnTheInformationPage() {
        ShownWindow w;
        Window& window = w.window;
        window.titleEdit->setFocus();
        const QList<QWidget*> order = {window.authorEdit, window.minutesBox, window.tensBox,
                                       window.secondsBox, window.loadButton, window.saveButton};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // Focus may land on a child of the expected control as well as on the control itself.
            // On failure, the message names the widget that holds focus, or "nothing".
            QVERIFY2(focus == next || next->isAncestorOf(focus),
                     qPrintable(focus ? focus->objectName() : QString("nothing")));
        }
    }

    // The comparison is exact, so focus must land on each control itself.
    void tabKeyOrderOnTheRoadPage() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.roadPage);
        window.pickScrollBar->setFocus();
        for (QWidget* next : {static_cast<QWidget*>(window.insertButton),
                              static_cast<QWidget*>(window.deleteButton),
                              static_cast<QWidget*>(window.roadScrollBar)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Gives each control's name, its parent's object name and its geometry in parent coordinates.
    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("pages") << "pages"
                               << "editorWindow" << QRect(8, 8, 625, 457);
        QTest::newRow("colourGroup") << "colourGroup"
                                     << "palettePage" << QRect(16, 16, 113, 393);
        QTest::newRow("boostLabel") << "boostLabel"
                                    << "colourGroup" << QRect(72, 24, 35, 16);
        QTest::newRow("colourPanel_0") << "colourPanel_0"
                                       << "colourGroup" << QRect(16, 40, 41, 41);
        QTest::newRow("colourPanel_7") << "colourPanel_7"
                                       << "colourGroup" << QRect(16, 320, 41, 41);
        QTest::newRow("boostRadio_6") << "boostRadio_6"
                                      << "colourGroup" << QRect(80, 288, 25, 25);
        QTest::newRow("paletteGroup") << "paletteGroup"
                                      << "palettePage" << QRect(144, 16, 457, 393);
        QTest::newRow("paletteFrame") << "paletteFrame"
                                      << "paletteGroup" << QRect(16, 24, 393, 353);
        QTest::newRow("brightBox_5") << "brightBox_5"
                                     << "paletteGroup" << QRect(24, 328, 73, 25);
        QTest::newRow("paletteCell_4_5") << "paletteCell_4_5"
                                         << "paletteGroup" << QRect(336, 312, 57, 57);
        QTest::newRow("paletteScrollBar") << "paletteScrollBar"
                                          << "paletteGroup" << QRect(424, 24, 17, 353);
        QTest::newRow("pickGroup") << "pickGroup"
                                   << "roadPage" << QRect(8, 16, 257, 393);
        QTest::newRow("pickCell_3_7") << "pickCell_3_7"
                                      << "pickGroup" << QRect(128, 248, 33, 33);
        QTest::newRow("leftPickMarker_10") << "leftPickMarker_10"
                                           << "pickGroup" << QRect(11, 352, 14, 16);
        QTest::newRow("rightPickMarker_0") << "rightPickMarker_0"
                                           << "pickGroup" << QRect(200, 32, 14, 16);
        QTest::newRow("pickScrollBar") << "pickScrollBar"
                                       << "pickGroup" << QRect(224, 24, 17, 353);
        QTest::newRow("roadGroup") << "roadGroup"
                                   << "roadPage" << QRect(280, 16, 321, 393);
        QTest::newRow("roadFrame") << "roadFrame"
                                   << "roadGroup" << QRect(16, 24, 257, 353);
        QTest::newRow("roadCell_0_10") << "roadCell_0_10"
                                       << "roadFrame" << QRect(48, 320, 33, 33);
        QTest::newRow("insertButton") << "insertButton"
                                      << "roadFrame" << QRect(8, 176, 33, 33);
        QTest::newRow("deleteButton") << "deleteButton"
                                      << "roadFrame" << QRect(216, 160, 33, 33);
        QTest::newRow("roadDot_2") << "roadDot_2"
                                   << "roadFrame" << QRect(1, 304, 3, 16);
        QTest::newRow("roadScrollBar") << "roadScrollBar"
                                       << "roadGroup" << QRect(288, 24, 17, 353);
        QTest::newRow("titleEdit") << "titleEdit"
                                   << "informationPage" << QRect(152, 48, 201, 24);
        QTest::newRow("authorEdit") << "authorEdit"
                                    << "informationPage" << QRect(152, 208, 201, 24);
        QTest::newRow("authorLabel") << "authorLabel"
                                     << "informationPage" << QRect(127, 208, 18, 16);
        QTest::newRow("stripe_1") << "stripe_1"
                                  << "titleStripes" << QRect(32, 40, 41, 25);
        QTest::newRow("stripe_7") << "stripe_7"
                                  << "authorStripes" << QRect(16, 88, 73, 25);
        QTest::newRow("gameTimeGroup") << "gameTimeGroup"
                                       << "informationPage" << QRect(8, 336, 409, 81);
        QTest::newRow("tensBox") << "tensBox"
                                 << "gameTimeGroup" << QRect(192, 32, 41, 26);
        QTest::newRow("filePanel") << "filePanel"
                                   << "informationPage" << QRect(432, 344, 169, 73);
        QTest::newRow("loadButton") << "loadButton"
                                    << "filePanel" << QRect(14, 8, 139, 25);
        QTest::newRow("saveButton") << "saveButton"
                                    << "filePanel" << QRect(16, 40, 137, 25);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        ShownWindow w;
        auto* control = w.editorWindow->findChild<QWidget*>(name);
        // A name with no widget behind it is looked up as a grid cell through FindCell.
        if (!control) {
            // A cell stands where a Panel of its own would.
            const PanelCell* cell = w.window.FindCell(name);
            QCOMPARE(cell->parentWidget()->objectName(), parent);
            QCOMPARE(cell->geometry(), geometry);
            return;
        }
        QCOMPARE(control->parentWidget()->objectName(), parent);
        auto* label = qobject_cast<QLabel*>(control);
        if (!label) {
            QCOMPARE(control->geometry(), geometry);
            return;
        }
        // A label grows to its caption where the font is wider, from its aligned edge.
        QVERIFY(control->geometry().contains(geometry));
        QCOMPARE(control->y(), geometry.y());
        QCOMPARE(control->height(), geometry.height());
        if (label->alignment() & Qt::AlignRight)
            QCOMPARE(control->geometry().right(), geometry.right());
        else
            QCOMPARE(control->x(), geometry.x());
    }

    void panelsAreSetUp() {
        ShownWindow w;
        Window& window = w.window;
        for (int i = 0; i < kColourCount; ++i)
            QCOMPARE(window.colourPanels[i]->bevelWidth(), 2);
        QCOMPARE(window.colourPanels[Black]->captionColour(), QColor(Qt::red));
        // Every grid cell stands in its own column and visual row, which is what its events
        // report: the palette's 57-pixel cells 56 apart, the others 33 pixels 32 apart.
        for (int c = 0; c < kCellsPerRow; ++c) {
            for (int j = 0; j < kPaletteGridRows; ++j) {
                PanelCell* p = window.paletteCells[c][j];
                // For example, c 4 and j 5 give (112 + 224, 32 + 280) = (336, 312), the
                // paletteCell_4_5 entry in the layout table. A size one pixel larger than the
                // pitch makes neighbouring cells overlap by one pixel.
                QCOMPARE(p->geometry(), QRect(112 + 56 * c, 32 + 56 * j, 57, 57));
                QCOMPARE(p->bevelOuter(), Panel::Bevel::Lowered);
            }
            for (int j = 0; j < kRoadGridRows; ++j) {
                // For example, c 3 and j 7 give (128, 248), matching the pickCell_3_7 entry in the
                // layout table.
                QCOMPARE(window.pickCells[c][j]->geometry(),
                         QRect(32 + 32 * c, 24 + 32 * j, 33, 33));
                // Road cells are placed inside roadFrame, so row 0 sits at y 0. Cell 0,10 lands at
                // (48, 320), matching the table.
                QCOMPARE(window.roadCells[c][j]->geometry(), QRect(48 + 32 * c, 32 * j, 33, 33));
            }
        }
        QCOMPARE(window.roadCells[0][0]->captionColour(), QColor(Qt::gray));
        const auto* roadPanel = window.editorWindow().findChild<Panel*>("roadFrame");
        const auto* filePanel = window.editorWindow().findChild<Panel*>("filePanel");
        QVERIFY(roadPanel && filePanel);
        QCOMPARE(roadPanel->colour(), QColor(Qt::black));
        QCOMPARE(filePanel->bevelOuter(), Panel::Bevel::Lowered);
        QCOMPARE(filePanel->bevelInner(), Panel::Bevel::Raised);
        // The edits hold at most the road's name and author widths.
        QCOMPARE(window.titleEdit->maxLength(), kRoadNameWidth);
        QCOMPARE(window.authorEdit->maxLength(), kAuthorWidth);
        // These maximums give times up to 2:59, and they are what clamp the values in
        // eventsRaisedByTheRefreshChangeNothing.
        QCOMPARE(window.minutesBox->maximum(), 2);
        QCOMPARE(window.tensBox->maximum(), 5);
        QCOMPARE(window.secondsBox->maximum(), 9);
    }

    // Text width is measured in the window's actual font. Labels may overrun their width by one
    // pixel, buttons must keep 4 pixels spare, and group titles must keep 16.
    void everyCaptionFitsItsControl() {
        ShownWindow w;
        for (QLabel* label : w.editorWindow->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() + 1,
                     qPrintable(label->objectName()));
        }
        for (QPushButton* button : w.editorWindow->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->width() - 4,
                     qPrintable(button->objectName()));
        }
        for (QGroupBox* group : w.editorWindow->findChildren<QGroupBox*>()) {
            const QFontMetrics metrics(group->font());
            QVERIFY2(metrics.horizontalAdvance(group->title()) <= group->width() - 16,
                     qPrintable(group->objectName()));
        }
    }

    void windowPlacement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        // The size placed by the fit, with the same value passed in windowPlacement.
        const QSize size(660, 515);
        QTest::newRow("fits at the stored place") << QRect(0, 0, 1920, 1080) << QPoint(1101, 511);
        QTest::newRow("too narrow: moved left just enough")
            << QRect(0, 0, 1280, 1024) << QPoint(1280 - size.width(), 509);
        QTest::newRow("too short: moved up just enough")
            << QRect(0, 0, 1920, 800) << QPoint(1101, 800 - size.height());
        // A work area that starts at y 600 moves the window down to its top edge.
        QTest::newRow("work area below a panel") << QRect(0, 600, 1920, 1080) << QPoint(1101, 600);
        QTest::newRow("screen smaller than the window: centred")
            << QRect(0, 0, 640, 480) << QPoint((640 - 660) / 2, (480 - 515) / 2);
    }
    void windowPlacement() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        // Places the window from kStoredWindowPosition into each available area, given its size.
        QCOMPARE(FitWindowPosition(kStoredWindowPosition, QSize(660, 515), available), expected);
    }
};

// Supplies main and the application object the widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
