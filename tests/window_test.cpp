// The window as it opens on the new road, its layout, and its grids scrolled by the user.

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

QStringList PaletteCaptions(const TForm1& f) {
    QStringList captions;
    for (CheckBox* check : f.PaletteChecks)
        captions << check->text();
    return captions;
}

QStringList RoadCaptions(const TForm1& f) {
    QStringList captions;
    for (int j = 0; j < kRoadGridRows; ++j)
        captions << f.RoadPanels[0][j]->caption();
    return captions;
}

// What a user can do to the window, each through its real controls.
enum class UserAction {
    ColourPanelClick,
    BoostRadioClick,
    PaletteCellClick, // the cell at [column][index]
    BrightBoxClick,   // the box of visual row `index`
    PaletteBarUpArrow,
    PaletteBarDrag, // to position `index`
    PickPanelPress, // the panel at [column][index] with `button`
    RoadPanelPress,
    InsertClick,
    DeleteClick,
    PickBarDrag,  // to position `index`
    RoadBarArrow, // the lower arrow when `index` is 1, the upper one when 0
    StripeClick,
    TitleTypedAndLeft,
    TimeTyped,
    BarsMovedByCode
};

QWidget* PageFor(const TForm1& f, UserAction action) {
    switch (action) {
    case UserAction::ColourPanelClick:
    case UserAction::BoostRadioClick:
    case UserAction::PaletteCellClick:
    case UserAction::BrightBoxClick:
    case UserAction::PaletteBarUpArrow:
    case UserAction::PaletteBarDrag:
        return f.palettePage;
    case UserAction::PickPanelPress:
    case UserAction::RoadPanelPress:
    case UserAction::InsertClick:
    case UserAction::DeleteClick:
    case UserAction::PickBarDrag:
    case UserAction::RoadBarArrow:
    case UserAction::BarsMovedByCode:
        return f.roadPage;
    case UserAction::StripeClick:
    case UserAction::TitleTypedAndLeft:
    case UserAction::TimeTyped:
        break;
    }
    return f.informationPage;
}

void Do(TForm1& f, UserAction action, int index, int column, Qt::MouseButton button) {
    switch (action) {
    case UserAction::ColourPanelClick:
        Click(f.ColourPanels[Cyan]);
        break;
    case UserAction::BoostRadioClick:
        ClickRadio(f.BoostRadios[Blue]);
        break;
    case UserAction::PaletteCellClick:
        Click(f.PalettePanels[column][index]);
        break;
    case UserAction::BrightBoxClick:
        ClickBox(f.PaletteChecks[index]);
        break;
    case UserAction::PaletteBarUpArrow:
        ClickArrow(f.PaletteScrollBar, false);
        break;
    case UserAction::PaletteBarDrag:
        DragThumbTo(f.PaletteScrollBar, index);
        break;
    case UserAction::PickPanelPress:
        Press(f.PickPanels[column][index], button);
        break;
    case UserAction::RoadPanelPress:
        Press(f.RoadPanels[column][index], button);
        break;
    case UserAction::InsertClick:
        Click(f.InsertButton);
        break;
    case UserAction::DeleteClick:
        Click(f.DeleteButton);
        break;
    case UserAction::PickBarDrag:
        DragThumbTo(f.PickScrollBar, index);
        break;
    case UserAction::RoadBarArrow:
        ClickArrow(f.RoadScrollBar, index != 0);
        break;
    case UserAction::StripeClick:
        Click(f.TextColPanels[0]);
        break;
    case UserAction::TitleTypedAndLeft:
        Click(f.NameEdit);
        QTest::keyClick(f.NameEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.NameEdit, QStringLiteral("abc"));
        QTest::keyClick(f.NameEdit, Qt::Key_Tab);
        break;
    case UserAction::TimeTyped:
        Click(f.TimeEdit2->lineEdit());
        QTest::keyClick(f.TimeEdit2->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.TimeEdit2->lineEdit(), QStringLiteral("4"));
        break;
    case UserAction::BarsMovedByCode:
        f.RoadScrollBar->setPosition(100);
        f.PickScrollBar->setPosition(3);
        f.PaletteScrollBar->setPosition(0);
        break;
    }
}

// Everything the refresh sets on the panels and the pick markers: what a refresh would
// change. The check boxes, radio buttons and text boxes are left out, since a click or a key
// changes them without any refresh.
QStringList ShownByThePanels(const TForm1& f) {
    QStringList shown;
    for (const Panel* panel : f.findChildren<Panel*>())
        shown << QStringLiteral("%1 %2 [%3] %4")
                     .arg(panel->objectName(), panel->colour().name(), panel->caption())
                     .arg(int(panel->bevelOuter()));
    for (int j = 0; j < kPickGridRows; ++j)
        shown << QStringLiteral("markers %1: %2 %3")
                     .arg(j)
                     .arg(!f.PickLLabels[j]->isHidden())
                     .arg(!f.PickRLabels[j]->isHidden());
    return shown;
}

// The three grids that scroll, each with its scroll bar.
enum class Wheeled { PaletteGrid, PickGrid, RoadGrid };

QWidget* PageOf(const TForm1& f, Wheeled grid) {
    return grid == Wheeled::PaletteGrid ? f.palettePage : f.roadPage;
}

ScrollBar* BarOf(const TForm1& f, Wheeled grid) {
    switch (grid) {
    case Wheeled::PaletteGrid:
        return f.PaletteScrollBar;
    case Wheeled::PickGrid:
        return f.PickScrollBar;
    case Wheeled::RoadGrid:
        break;
    }
    return f.RoadScrollBar;
}

Panel* PanelOf(const TForm1& f, Wheeled grid, int column, int visualRow) {
    switch (grid) {
    case Wheeled::PaletteGrid:
        return f.PalettePanels[column][visualRow];
    case Wheeled::PickGrid:
        return f.PickPanels[column][visualRow];
    case Wheeled::RoadGrid:
        break;
    }
    return f.RoadPanels[column][visualRow];
}

// The grid's offset in the view and what the grid shows of it.
QString GridState(const TForm1& f, Wheeled grid) {
    QStringList shown;
    switch (grid) {
    case Wheeled::PaletteGrid:
        return QString::number(f.view().PaletteOffset) + ": " + PaletteCaptions(f).join(' ');
    case Wheeled::PickGrid:
        for (int j = 0; j < kPickGridRows; ++j)
            shown << (f.PickLLabels[j]->isVisible() ? ">>" : "--");
        return QString::number(f.view().PickOffset) + ": " + shown.join(' ');
    case Wheeled::RoadGrid:
        break;
    }
    return QString::number(f.view().RoadOffset) + ": " + RoadCaptions(f).join(' ');
}

// Turns the wheel over a fresh window's grid panel or over the grid's bar, and tells what
// came of each turn: the bar's position, the grid's offset and what it shows; and the
// positions the bar reported in its change events.
struct WheelRun {
    QStringList afterEachTurn;
    QList<int> changes;
};

WheelRun TurnOver(Wheeled grid, bool overGrid, int column, int visualRow, const QList<int>& deltas,
                  Qt::KeyboardModifiers modifiers) {
    ShownWindow w;
    TForm1& f = *w.form;
    w.ShowPage(PageOf(f, grid));
    ScrollBar* bar = BarOf(f, grid);
    QWidget* over = overGrid ? static_cast<QWidget*>(PanelOf(f, grid, column, visualRow)) : bar;
    QSignalSpy changes(bar, &ScrollBar::Change);
    WheelRun run;
    for (int delta : deltas) {
        TurnWheel(over, delta, modifiers);
        run.afterEachTurn
            << QStringLiteral("bar at %1, grid at %2").arg(bar->Position()).arg(GridState(f, grid));
    }
    for (const QList<QVariant>& change : changes)
        run.changes << change.at(0).value<ScrollBar*>()->Position();
    return run;
}
} // namespace

Q_DECLARE_METATYPE(Wheeled)
Q_DECLARE_METATYPE(UserAction)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowIsAFixedDialogCalledBrevalt() {
        ShownWindow w;
        TForm1& f = *w.form;
        QCOMPARE(f.objectName(), QString("Form1"));
        QCOMPARE(f.windowTitle(), QString("Brevalt"));
        QCOMPARE(f.size(), QSize(644, 476));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.font().pointSize(), 8);
    }

    void firstShowOfTheNewRoad() {
        ShownWindow w;
        TForm1& f = *w.form;
        QVERIFY(f.ready());
        QCOMPARE(f.pages->currentWidget(), f.informationPage);
        QCOMPARE(f.pages->tabText(0), QString("Palette"));
        QCOMPARE(f.pages->tabText(1), QString("Road"));
        QCOMPARE(f.pages->tabText(2), QString("Information"));
        QCOMPARE(f.view(), ViewState{});
        COMPARE_IMAGES(f.image(), NewRoad());

        QCOMPARE(f.NameEdit->text(), QString("  MY ROAD  "));
        QCOMPARE(f.AuthorEdit->text(), QString("       ME        "));
        // The layout stores 1, 3 and 5 in the spin boxes; the road's 2:00 replaces them.
        QCOMPARE(f.TimeEdit0->text(), QString("2"));
        QCOMPARE(f.TimeEdit1->text(), QString("0"));
        QCOMPARE(f.TimeEdit2->text(), QString("0"));

        for (int i = 0; i < kColourCount; ++i) {
            QCOMPARE(f.ColourPanels[i]->colour(), ScreenColour(i, true));
            QCOMPARE(f.ColourPanels[i]->bevelOuter(),
                     i == 1 ? Panel::Bevel::Lowered : Panel::Bevel::Raised);
        }
        const QStringList colourCaptions = {"-X-", "", "", "", "Slow", "", "Boost", "Jump"};
        for (int i = 0; i < kColourCount; ++i)
            QCOMPARE(f.ColourPanels[i]->caption(), colourCaptions[i]);
        QVERIFY(f.BoostRadios[Yellow]->isChecked());

        QCOMPARE(PaletteCaptions(f), QStringList({"5", "4", "3", "2", "1", "0"}));
        const bool checked[] = {false, true, true, false, true, false};
        for (int j = 0; j < kPaletteGridRows; ++j)
            QCOMPARE(f.PaletteChecks[j]->isChecked(), checked[j]);
        QCOMPARE(f.PalettePanels[2][4]->colour(), ScreenColour(Yellow, true)); // row 1
        QCOMPARE(f.PalettePanels[0][3]->colour(), ScreenColour(Cyan, false));  // row 2

        w.ShowPage(f.roadPage);
        for (int j = 0; j < kPickGridRows; ++j) {
            QCOMPARE(f.PickLLabels[j]->isVisible(), j == 5);
            QCOMPARE(f.PickRLabels[j]->isVisible(), j == 10);
        }
        QCOMPARE(RoadCaptions(f), QStringList({"1", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(f.RoadPanels[0][10]->colour(), ScreenColour(White, true)); // road row 0
        QCOMPARE(f.RoadPanels[1][1]->colour(), ScreenColour(White, true));  // road row 9: row 4
        QCOMPARE(f.RoadPanels[0][1]->colour(), ScreenColour(Blue, true));

        for (ScrollBar* bar : {f.PaletteScrollBar, f.PickScrollBar, f.RoadScrollBar}) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->Position(), bar->Max());
        }
        QCOMPARE(f.PaletteScrollBar->Max(), 38);
        QCOMPARE(f.PickScrollBar->Max(), 33);
        QCOMPARE(f.RoadScrollBar->Max(), 751);
    }

    void roadThumbToTheTopThenOneArrowDown() {
        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.roadPage);
        DragThumbTo(f.RoadScrollBar, 0);
        QCOMPARE(f.RoadScrollBar->Position(), 0);
        QCOMPARE(f.view().RoadOffset, 751);
        // Rows 761 and 760 (the end rows) on top, uncaptioned; then 759 = course row 750.
        QCOMPARE(RoadCaptions(f), QStringList({"", "", "750", "749", "748", "747", "746", "745",
                                               "744", "743", "742"}));
        QCOMPARE(f.RoadPanels[0][0]->colour(), ScreenColour(Blue, true));  // 761: palette row 4
        QCOMPARE(f.RoadPanels[0][1]->colour(), ScreenColour(White, true)); // 760: palette row 3

        ClickArrow(f.RoadScrollBar, /*down=*/true);
        QCOMPARE(f.RoadScrollBar->Position(), 1);
        QCOMPARE(f.view().RoadOffset, 750);
        QCOMPARE(RoadCaptions(f), QStringList({"", "750", "749", "748", "747", "746", "745", "744",
                                               "743", "742", "741"}));

        DragThumbTo(f.RoadScrollBar, f.RoadScrollBar->Max());
        QCOMPARE(f.view().RoadOffset, 0);
        QCOMPARE(RoadCaptions(f).first(), QString("1"));
    }

    void paletteThumbToTheTop() {
        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.palettePage);
        DragThumbTo(f.PaletteScrollBar, 0);
        QCOMPARE(f.view().PaletteOffset, 38);
        QCOMPARE(PaletteCaptions(f), QStringList({"43", "42", "41", "40", "39", "38"}));
        ClickArrow(f.PaletteScrollBar, /*down=*/true);
        QCOMPARE(f.view().PaletteOffset, 37);
        QCOMPARE(PaletteCaptions(f).first(), QString("42"));
    }

    void pickGridScrollsAndItsMarkersFollow() {
        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.roadPage);
        StepTo(f.PickScrollBar, 30); // three arrow clicks up
        QCOMPARE(f.view().PickOffset, 3);
        // Palette row 5 (the left pick) now stands in visual row 8, row 0 below the grid.
        for (int j = 0; j < kPickGridRows; ++j) {
            QCOMPARE(f.PickLLabels[j]->isVisible(), j == 8);
            QVERIFY(!f.PickRLabels[j]->isVisible());
        }
    }

    void troughClicksAndKeysStepByOne() {
        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.roadPage);
        const QRect trough = SubControl(f.RoadScrollBar, QStyle::SC_ScrollBarSubPage);
        QTest::mouseClick(f.RoadScrollBar, Qt::LeftButton, Qt::NoModifier, trough.center());
        QCOMPARE(f.view().RoadOffset, 1);
        f.RoadScrollBar->setFocus();
        QTest::keyClick(f.RoadScrollBar, Qt::Key_Up);
        QCOMPARE(f.view().RoadOffset, 2);
        QTest::keyClick(f.RoadScrollBar, Qt::Key_Down);
        QCOMPARE(f.view().RoadOffset, 1);
    }

    // A wheel turned over a grid does what the same turn does over the grid's scroll bar:
    // the bar moves, raises its change event, and the grid follows.
    void wheelOverAGridScrollsAsOverItsBar_data() {
        QTest::addColumn<Wheeled>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("position"); // where the bar ends

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("palette grid, one notch up")
            << Wheeled::PaletteGrid << 2 << 3 << QList<int>{120} << none << 37;
        QTest::newRow("palette grid, a notch down at the bottom end")
            << Wheeled::PaletteGrid << 0 << 5 << QList<int>{-120} << none << 38;
        QTest::newRow("palette grid, up past the top end")
            << Wheeled::PaletteGrid << 4 << 0 << QList<int>(40, 120) << none << 0;
        QTest::newRow("pick grid, three notches up and one down")
            << Wheeled::PickGrid << 0 << 10 << QList<int>{120, 120, 120, -120} << none << 31;
        QTest::newRow("pick grid, half notches")
            << Wheeled::PickGrid << 3 << 5 << QList<int>{60, 60, 60} << none << 30;
        QTest::newRow("road grid, two notches up and one down")
            << Wheeled::RoadGrid << 4 << 10 << QList<int>{120, 120, -120} << none << 750;
        QTest::newRow("road grid, a notch with Ctrl turns a page")
            << Wheeled::RoadGrid << 0 << 0 << QList<int>{120, 120}
            << Qt::KeyboardModifiers(Qt::ControlModifier) << 749;
    }

    void wheelOverAGridScrollsAsOverItsBar() {
        QFETCH(Wheeled, grid);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(QList<int>, deltas);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, position);

        const WheelRun overBar = TurnOver(grid, false, column, visualRow, deltas, modifiers);
        const WheelRun overGrid = TurnOver(grid, true, column, visualRow, deltas, modifiers);
        QCOMPARE(overGrid.afterEachTurn, overBar.afterEachTurn);
        QCOMPARE(overGrid.changes, overBar.changes);
        QVERIFY2(
            overGrid.afterEachTurn.last().startsWith(QStringLiteral("bar at %1,").arg(position)),
            qPrintable(overGrid.afterEachTurn.last()));
    }

    void noBoostRadioBesideSlowAndJump() {
        ShownWindow w;
        TForm1& f = *w.form;
        QVERIFY(!f.BoostRadios[Green]);
        QVERIFY(!f.BoostRadios[White]);
        const auto* colourGroup = f.findChild<QGroupBox*>("GroupBox1");
        QVERIFY(colourGroup);
        const auto radios = colourGroup->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 6);
        for (QRadioButton* radio : radios) {
            const int row = (radio->y() - 48) / 40;
            QVERIFY(row != Green && row != White);
        }
    }

    // The refresh sets check boxes, the radio and spin boxes, which raise their events; none
    // of them may reach the road or the view.
    void eventsRaisedByTheRefreshChangeNothing() {
        ShownWindow w;
        TForm1& f = *w.form;
        ChangeRoad(f, [](RoadImage& road) {
            road.BoostColour() = Red;
            road.TimeMinutes() = 9;
            road.TimeUnits() = 0;
            road.TimeTens() = 7;
            for (int k = 0; k < kCellsPerRow; ++k)
                road.PaletteCell(2, k) |= 64; // row 2 bright: its box gets ticked
        });
        const RoadImage before = f.image();
        const ViewState view = f.view();
        f.UpdateDisplay();
        QVERIFY(f.BoostRadios[Red]->isChecked());
        QVERIFY(f.PaletteChecks[3]->isChecked());
        QCOMPARE(f.TimeEdit0->text(), QString("2"));
        QCOMPARE(f.TimeEdit1->text(), QString("5"));
        COMPARE_IMAGES(f.image(), before);
        QCOMPARE(f.view(), view);
        QVERIFY(f.ready());
    }

    // An error thrown while a refresh runs cannot leave the window deaf: it is Ready again
    // when the error has left the refresh, and the next click acts. Here the error is a view
    // no scroll bar can give, which the road image's index check turns away.
    void aRefreshThatFailsLeavesTheWindowReady() {
        ShownWindow w;
        TForm1& f = *w.form;
        ChangeView(f, [](ViewState& view) { view.PaletteOffset = 100; });
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.UpdateDisplay());
        QVERIFY(f.ready());

        ChangeView(f, [](ViewState& view) { view.PaletteOffset = 0; });
        w.ShowPage(f.palettePage);
        Click(f.ColourPanels[Red]);
        QCOMPARE(f.view().SelectedColour, int(Red));
    }

    // While the window is not ready, no event changes the road or the view, and nothing is
    // refreshed: what the user clicks, presses, drags or types reaches no rule. The road's
    // course rows all differ from their neighbours, so that any edit of them would show.
    void nothingHappensWhileNotReady_data() {
        QTest::addColumn<UserAction>("action");
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<int>("pickOffset");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::MouseButton>("button");

        using A = UserAction;
        const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        QTest::newRow("colour panel") << A::ColourPanelClick << 0 << 0 << 0 << 0 << L;
        QTest::newRow("boost radio") << A::BoostRadioClick << 0 << 0 << 0 << 0 << L;
        QTest::newRow("start pair cell") << A::PaletteCellClick << 0 << 0 << 3 << 0 << L;
        QTest::newRow("free row cell") << A::PaletteCellClick << 0 << 0 << 0 << 2 << L;
        QTest::newRow("bright box") << A::BrightBoxClick << 0 << 0 << 0 << 0 << L;
        QTest::newRow("checker bright box") << A::BrightBoxClick << 0 << 0 << 2 << 0 << L;
        QTest::newRow("empty row box") << A::BrightBoxClick << 0 << 0 << 5 << 0 << L;
        QTest::newRow("palette bar's up arrow") << A::PaletteBarUpArrow << 0 << 0 << 0 << 0 << L;
        QTest::newRow("palette bar dragged") << A::PaletteBarDrag << 0 << 0 << 10 << 0 << L;

        QTest::newRow("left pick of row 1") << A::PickPanelPress << 0 << 0 << 9 << 0 << L;
        QTest::newRow("right pick of row 2") << A::PickPanelPress << 0 << 0 << 8 << 3 << R;
        QTest::newRow("middle pick of row 10") << A::PickPanelPress << 0 << 0 << 0 << 2 << M;
        QTest::newRow("left pick of row 10") << A::PickPanelPress << 0 << 0 << 0 << 0 << L;
        QTest::newRow("right pick of row 43") << A::PickPanelPress << 0 << 33 << 0 << 1 << R;
        QTest::newRow("left paint of row 5") << A::RoadPanelPress << 0 << 0 << 5 << 0 << L;
        QTest::newRow("right paint of row 760") << A::RoadPanelPress << 751 << 0 << 1 << 4 << R;
        QTest::newRow("middle paint of row 10") << A::RoadPanelPress << 0 << 0 << 0 << 2 << M;
        QTest::newRow("left paint of row 10") << A::RoadPanelPress << 0 << 0 << 0 << 3 << L;
        QTest::newRow("right paint of row 310") << A::RoadPanelPress << 300 << 0 << 0 << 3 << R;
        QTest::newRow("insert at offset 4") << A::InsertClick << 4 << 0 << 0 << 0 << L;
        QTest::newRow("insert at offset 300") << A::InsertClick << 300 << 0 << 0 << 0 << L;
        QTest::newRow("delete at offset 4") << A::DeleteClick << 4 << 0 << 0 << 0 << L;
        QTest::newRow("delete at offset 0") << A::DeleteClick << 0 << 0 << 0 << 0 << L;
        QTest::newRow("delete at offset 300") << A::DeleteClick << 300 << 0 << 0 << 0 << L;
        QTest::newRow("pick bar dragged to the top") << A::PickBarDrag << 0 << 0 << 0 << 0 << L;
        QTest::newRow("pick bar dragged down") << A::PickBarDrag << 0 << 20 << 33 << 0 << L;
        QTest::newRow("road bar's up arrow") << A::RoadBarArrow << 300 << 0 << 0 << 0 << L;
        QTest::newRow("road bar's down arrow") << A::RoadBarArrow << 300 << 0 << 1 << 0 << L;
        QTest::newRow("scroll bars moved by code") << A::BarsMovedByCode << 0 << 0 << 0 << 0 << L;

        QTest::newRow("stripe") << A::StripeClick << 0 << 0 << 0 << 0 << L;
        QTest::newRow("title typed and left") << A::TitleTypedAndLeft << 0 << 0 << 0 << 0 << L;
        QTest::newRow("time typed") << A::TimeTyped << 0 << 0 << 0 << 0 << L;
    }

    void nothingHappensWhileNotReady() {
        QFETCH(UserAction, action);
        QFETCH(int, roadOffset);
        QFETCH(int, pickOffset);
        QFETCH(int, index);
        QFETCH(int, column);
        QFETCH(Qt::MouseButton, button);
        ShownWindow w;
        TForm1& f = *w.form;
        ChangeRoad(f, [](RoadImage& road) {
            for (int i = kFirstCourseRow; i <= kLastCourseRow; ++i)
                road.RoadRow(i) = RowOffsetOf(3 + i % 41);
        });
        w.ShowPage(f.roadPage);
        MoveBarTo(f.RoadScrollBar, kRoadOffsetMax - roadOffset);
        MoveBarTo(f.PickScrollBar, kPickOffsetMax - pickOffset);
        QCOMPARE(f.view().RoadOffset, roadOffset);
        QCOMPARE(f.view().PickOffset, pickOffset);
        w.ShowPage(PageFor(f, action));
        // A stripe colour changed behind the window's back: any refresh would show it.
        ChangeRoad(f, [](RoadImage& road) { road.TextColour(0) = EncodeTextColour(White); });
        const RoadImage before = f.image();
        const ViewState view = f.view();
        const QStringList shown = ShownByThePanels(f);
        const int pickPosition = f.PickScrollBar->value();
        const int roadPosition = f.RoadScrollBar->value();
        const int palettePosition = f.PaletteScrollBar->value();
        f.SetReadyForTesting(false);

        Do(f, action, index, column, button);

        COMPARE_IMAGES(f.image(), before);
        QCOMPARE(f.view(), view);
        QCOMPARE(ShownByThePanels(f), shown);
        QVERIFY(!f.ready());
        // The controls themselves did move: only the rules behind them did not act.
        if (action == UserAction::PickBarDrag || action == UserAction::BarsMovedByCode)
            QVERIFY(f.PickScrollBar->value() != pickPosition);
        if (action == UserAction::RoadBarArrow || action == UserAction::BarsMovedByCode)
            QVERIFY(f.RoadScrollBar->value() != roadPosition);
        if (action == UserAction::PaletteBarUpArrow || action == UserAction::PaletteBarDrag ||
            action == UserAction::BarsMovedByCode)
            QVERIFY(f.PaletteScrollBar->value() != palettePosition);
        if (action == UserAction::TitleTypedAndLeft)
            QCOMPARE(f.NameEdit->text(), QString("abc"));
        if (action == UserAction::TimeTyped)
            QCOMPARE(f.TimeEdit2->text(), QString("4"));
        // A refresh now shows the stripe changed behind its back: none came before.
        f.UpdateDisplay();
        QVERIFY(ShownByThePanels(f) != shown);
    }

    // Start-up moves the bars before the window is ready; such moves change no offset.
    void barsMovedBeforeTheFirstShowChangeNoOffset() {
        FakeDialogs dialogs;
        TForm1 f(dialogs);
        QVERIFY(!f.ready());
        QCOMPARE(f.PaletteScrollBar->Max(), kPaletteOffsetMax);
        QCOMPARE(f.PaletteScrollBar->Position(), kPaletteOffsetMax);
        f.PaletteScrollBar->setPosition(5);
        f.PickScrollBar->setPosition(0);
        f.RoadScrollBar->setPosition(0);
        QCOMPARE(f.PaletteScrollBar->value(), 5);
        QCOMPARE(f.PickScrollBar->value(), 0);
        QCOMPARE(f.RoadScrollBar->value(), 0);
        QCOMPARE(f.view(), ViewState{});
    }

    void rightClicksOnClickPanelsDoNothing() {
        ShownWindow w;
        TForm1& f = *w.form;
        const RoadImage image = f.image();
        w.ShowPage(f.palettePage);
        Press(f.ColourPanels[Red], Qt::RightButton);
        Press(f.PalettePanels[1][0], Qt::RightButton);
        Press(f.PalettePanels[1][0], Qt::MiddleButton);
        w.ShowPage(f.informationPage);
        Press(f.TextColPanels[0], Qt::RightButton);
        COMPARE_IMAGES(f.image(), image);
        QCOMPARE(f.view(), ViewState{});
        QCOMPARE(f.ColourPanels[Blue]->bevelOuter(), Panel::Bevel::Lowered);
    }

    void escapeDoesNotCloseTheWindow() {
        ShownWindow w;
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        QVERIFY(w.form->isVisible());
    }

    void tabKeyOrderOnTheInformationPage() {
        ShownWindow w;
        TForm1& f = *w.form;
        f.NameEdit->setFocus();
        const QList<QWidget*> order = {f.AuthorEdit, f.TimeEdit0,  f.TimeEdit1,
                                       f.TimeEdit2,  f.LoadButton, f.SaveButton};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == next || next->isAncestorOf(focus),
                     qPrintable(focus ? focus->objectName() : QString("nothing")));
        }
    }

    void tabKeyOrderOnTheRoadPage() {
        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.roadPage);
        f.PickScrollBar->setFocus();
        for (QWidget* next :
             {static_cast<QWidget*>(f.InsertButton), static_cast<QWidget*>(f.DeleteButton),
              static_cast<QWidget*>(f.RoadScrollBar)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("PageControl1") << "PageControl1"
                                      << "Form1" << QRect(8, 8, 625, 457);
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "TabSheet1" << QRect(16, 16, 113, 393);
        QTest::newRow("Label1") << "Label1"
                                << "GroupBox1" << QRect(72, 24, 35, 16);
        QTest::newRow("ColourPanel0") << "ColourPanel0"
                                      << "GroupBox1" << QRect(16, 40, 41, 41);
        QTest::newRow("ColourPanel7") << "ColourPanel7"
                                      << "GroupBox1" << QRect(16, 320, 41, 41);
        QTest::newRow("BoostRadio6") << "BoostRadio6"
                                     << "GroupBox1" << QRect(80, 288, 25, 25);
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "TabSheet1" << QRect(144, 16, 457, 393);
        QTest::newRow("Bevel1") << "Bevel1"
                                << "GroupBox2" << QRect(16, 24, 393, 353);
        QTest::newRow("PaletteCheck5") << "PaletteCheck5"
                                       << "GroupBox2" << QRect(24, 328, 73, 25);
        QTest::newRow("PalettePanel_4_5") << "PalettePanel_4_5"
                                          << "GroupBox2" << QRect(336, 312, 57, 57);
        QTest::newRow("PaletteScrollBar") << "PaletteScrollBar"
                                          << "GroupBox2" << QRect(424, 24, 17, 353);
        QTest::newRow("GroupBox6") << "GroupBox6"
                                   << "TabSheet2" << QRect(8, 16, 257, 393);
        QTest::newRow("PickPanel_3_7") << "PickPanel_3_7"
                                       << "GroupBox6" << QRect(128, 248, 33, 33);
        QTest::newRow("PickLLabel_10") << "PickLLabel_10"
                                       << "GroupBox6" << QRect(11, 352, 14, 16);
        QTest::newRow("PickRLabel_0") << "PickRLabel_0"
                                      << "GroupBox6" << QRect(200, 32, 14, 16);
        QTest::newRow("PickScrollBar") << "PickScrollBar"
                                       << "GroupBox6" << QRect(224, 24, 17, 353);
        QTest::newRow("GroupBox7") << "GroupBox7"
                                   << "TabSheet2" << QRect(280, 16, 321, 393);
        QTest::newRow("Panel3") << "Panel3"
                                << "GroupBox7" << QRect(16, 24, 257, 353);
        QTest::newRow("RoadPanel_0_10") << "RoadPanel_0_10"
                                        << "Panel3" << QRect(48, 320, 33, 33);
        QTest::newRow("InsertButton") << "InsertButton"
                                      << "Panel3" << QRect(8, 176, 33, 33);
        QTest::newRow("DeleteButton") << "DeleteButton"
                                      << "Panel3" << QRect(216, 160, 33, 33);
        QTest::newRow("Label9") << "Label9"
                                << "Panel3" << QRect(1, 304, 3, 16);
        QTest::newRow("RoadScrollBar") << "RoadScrollBar"
                                       << "GroupBox7" << QRect(288, 24, 17, 353);
        QTest::newRow("NameEdit") << "NameEdit"
                                  << "TabSheet3" << QRect(152, 48, 201, 24);
        QTest::newRow("AuthorEdit") << "AuthorEdit"
                                    << "TabSheet3" << QRect(152, 208, 201, 24);
        QTest::newRow("Label4") << "Label4"
                                << "TabSheet3" << QRect(127, 208, 18, 16);
        QTest::newRow("TextColPanel1") << "TextColPanel1"
                                       << "Panel1" << QRect(32, 40, 41, 25);
        QTest::newRow("TextColPanel7") << "TextColPanel7"
                                       << "Panel6" << QRect(16, 88, 73, 25);
        QTest::newRow("GroupBox5") << "GroupBox5"
                                   << "TabSheet3" << QRect(8, 336, 409, 81);
        QTest::newRow("TimeEdit1") << "TimeEdit1"
                                   << "GroupBox5" << QRect(192, 32, 41, 26);
        QTest::newRow("Panel2") << "Panel2"
                                << "TabSheet3" << QRect(432, 344, 169, 73);
        QTest::newRow("LoadButton") << "LoadButton"
                                    << "Panel2" << QRect(14, 8, 139, 25);
        QTest::newRow("SaveButton") << "SaveButton"
                                    << "Panel2" << QRect(16, 40, 137, 25);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        ShownWindow w;
        auto* control = w.form->findChild<QWidget*>(name);
        QVERIFY(control);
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

    void panelsAreTaggedAndSetUp() {
        ShownWindow w;
        TForm1& f = *w.form;
        for (int i = 0; i < kColourCount; ++i) {
            QCOMPARE(f.ColourPanels[i]->Tag, i);
            QCOMPARE(f.ColourPanels[i]->bevelWidth(), 2);
        }
        QCOMPARE(f.ColourPanels[Black]->captionColour(), QColor(Qt::red));
        for (int t = 0; t < kTextColourCount; ++t)
            QCOMPARE(f.TextColPanels[t]->Tag, t);
        for (int j = 0; j < kPaletteGridRows; ++j)
            QCOMPARE(f.PaletteChecks[j]->Tag, j);
        // Every grid panel finds its own cell from its geometry.
        for (int c = 0; c < kGridColumns; ++c) {
            for (int j = 0; j < kPaletteGridRows; ++j) {
                Panel* p = f.PalettePanels[c][j];
                QCOMPARE(p->objectName(), QString("PalettePanel_%1_%2").arg(c).arg(j));
                QCOMPARE(p->Left() / p->Width() - 1, c);
                QCOMPARE(p->Top() / p->Height(), j);
                QCOMPARE(p->bevelOuter(), Panel::Bevel::Lowered);
            }
            for (int j = 0; j < kRoadGridRows; ++j) {
                QCOMPARE(f.PickPanels[c][j]->Top() / f.PickPanels[c][j]->Height(), j);
                QCOMPARE((f.RoadPanels[c][j]->Top() + 30) / f.RoadPanels[c][j]->Height(), j);
            }
        }
        QCOMPARE(f.RoadPanels[0][0]->captionColour(), QColor(Qt::gray));
        const auto* roadPanel = f.findChild<Panel*>("Panel3");
        const auto* filePanel = f.findChild<Panel*>("Panel2");
        QVERIFY(roadPanel && filePanel);
        QCOMPARE(roadPanel->colour(), QColor(Qt::black));
        QCOMPARE(filePanel->bevelOuter(), Panel::Bevel::Lowered);
        QCOMPARE(filePanel->bevelInner(), Panel::Bevel::Raised);
        QCOMPARE(f.NameEdit->maxLength(), 11);
        QCOMPARE(f.AuthorEdit->maxLength(), 17);
        QCOMPARE(f.TimeEdit0->MaxValue(), 2);
        QCOMPARE(f.TimeEdit1->MaxValue(), 5);
        QCOMPARE(f.TimeEdit2->MaxValue(), 9);
    }

    void everyCaptionFitsItsControl() {
        ShownWindow w;
        for (QLabel* label : w.form->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() + 1,
                     qPrintable(label->objectName()));
        }
        for (QPushButton* button : w.form->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->width() - 4,
                     qPrintable(button->objectName()));
        }
        for (QGroupBox* group : w.form->findChildren<QGroupBox*>()) {
            const QFontMetrics metrics(group->font());
            QVERIFY2(metrics.horizontalAdvance(group->title()) <= group->width() - 16,
                     qPrintable(group->objectName()));
        }
    }

    void windowPlacement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QSize size(660, 515);
        QTest::newRow("fits at the stored place") << QRect(0, 0, 1920, 1080) << QPoint(1101, 511);
        QTest::newRow("too narrow: moved left just enough")
            << QRect(0, 0, 1280, 1024) << QPoint(1280 - size.width(), 509);
        QTest::newRow("too short: moved up just enough")
            << QRect(0, 0, 1920, 800) << QPoint(1101, 800 - size.height());
        QTest::newRow("work area below a panel") << QRect(0, 600, 1920, 1080) << QPoint(1101, 600);
        QTest::newRow("screen smaller than the window: centred")
            << QRect(0, 0, 640, 480) << QPoint((640 - 660) / 2, (480 - 515) / 2);
    }
    void windowPlacement() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(FitWindowPosition(kStoredWindowPosition, QSize(660, 515), available), expected);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
