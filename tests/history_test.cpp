// Undo, redo, Escape and Shift+click as the user meets them: real keys to the real window,
// real presses on its cells. The history's rules have their own test (editor_history_test);
// these check the wiring, that a box being typed in keeps its own undo, and that a box with
// no typing of its own hands the keys on to the road.

#include "test_support.h"

#include "new_road.h"

#include <QStyleOptionSpinBox>
#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

enum class Key { Undo, RedoShiftZ, RedoY };

// How the focus comes to be in a box with no typing of its own to take back.
enum class BoxCase { TitleThenTab, TimeArrow, TimeTyped, TitleTypingUndone };

// Where the up or down arrow of a time box lies, in the box's coordinates.
QRect SpinButton(SpinBox* spin, QStyle::SubControl part) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.frame = true;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
}

void Press(QWidget* to, Key key) {
    switch (key) {
    case Key::Undo:
        QTest::keyClick(to, Qt::Key_Z, Qt::ControlModifier);
        return;
    case Key::RedoShiftZ:
        QTest::keyClick(to, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        return;
    case Key::RedoY:
        QTest::keyClick(to, Qt::Key_Y, Qt::ControlModifier);
        return;
    }
    QFAIL("a key the test does not know");
}

// The window on the "Road" page, the left pick on palette row 7.
struct RoadPage : ShownWindow {
    RoadPage() {
        ShowPage(window.roadPage);
        ChangeView(window, [](ViewState& view) { view.LeftPick = 7; });
        window.UpdateDisplay();
    }
    PanelCell* Cell(int visualRow) const { return window.roadCells[2][visualRow]; }
    void ShowOffset(int offset) {
        MoveBarTo(window.roadScrollBar, BarPositionFor(Grid::Road, offset));
    }
};

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(BoxCase)

class HistoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Ctrl+Z takes back a click on a stripe, Ctrl+Shift+Z and Ctrl+Y make it again, and the
    // stripe shows each.
    void theKeysUndoAndRedo_data() {
        QTest::addColumn<Key>("redo");
        QTest::newRow("Ctrl+Shift+Z") << Key::RedoShiftZ;
        QTest::newRow("Ctrl+Y") << Key::RedoY;
    }
    void theKeysUndoAndRedo() {
        QFETCH(Key, redo);

        ShownWindow shown;
        Window& window = shown.window;
        Click(window.stripes[0]);
        const RoadImage clicked = window.road();
        const QColor clickedColour = window.stripes[0]->colour();
        Press(window.stripes[0]->panel(), Key::Undo);
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.stripes[0]->colour(), ScreenColour(Red, true));
        Press(window.stripes[0]->panel(), redo);
        COMPARE_IMAGES(window.road(), clicked);
        QCOMPARE(window.stripes[0]->colour(), clickedColour);
        // Nothing more to redo, then nothing more to undo.
        Press(window.stripes[0]->panel(), redo);
        COMPARE_IMAGES(window.road(), clicked);
        Press(window.stripes[0]->panel(), Key::Undo);
        Press(window.stripes[0]->panel(), Key::Undo);
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.editorWindow().windowTitle(), QStringLiteral("Brevalt"));
    }

    // While a box that takes typing has the focus, the keys undo and redo its typing, and
    // the road's history is not touched; the text stored when the box is left is one step.
    void aBoxBeingTypedInKeepsItsOwnUndo_data() {
        QTest::addColumn<Key>("redo");
        QTest::newRow("Ctrl+Shift+Z") << Key::RedoShiftZ;
        QTest::newRow("Ctrl+Y") << Key::RedoY;
    }
    void aBoxBeingTypedInKeepsItsOwnUndo() {
        QFETCH(Key, redo);

        ShownWindow shown;
        Window& window = shown.window;
        Click(window.stripes[3]); // a step of the road before the typing
        const RoadImage striped = window.road();
        EditBox* box = window.titleEdit;
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "X");
        QCOMPARE(box->text(), QStringLiteral("MY ROADX"));
        Press(box, Key::Undo);
        QCOMPARE(box->text(), QStringLiteral("MY ROAD"));
        COMPARE_IMAGES(window.road(), striped);
        Press(box, redo);
        QCOMPARE(box->text(), QStringLiteral("MY ROADX"));
        COMPARE_IMAGES(window.road(), striped);

        window.authorEdit->setFocus(); // leaving the title box stores it
        QTRY_VERIFY(!box->hasFocus());
        QCOMPARE(FieldText(window.road(), TextField::RoadName), std::string(" MY ROADX  "));
        window.loadButton->setFocus();
        QTRY_VERIFY(window.loadButton->hasFocus());
        Press(window.loadButton, Key::Undo);
        COMPARE_IMAGES(window.road(), striped);
        QCOMPARE(box->text(), QStringLiteral("  MY ROAD  "));
    }

    // A box keeps the undo keys only while it has typing of its own to take back: a title or
    // author box entered and not typed in, one whose typing was all undone, and a time box,
    // which stores each number as it comes, hand them on to the road. Each case makes one step
    // with the focus left in a box, then undoes and redoes it with the keys sent to that box.
    void undoKeysReachTheRoadFromABoxWithNothingOfItsOwn_data() {
        QTest::addColumn<BoxCase>("box");
        QTest::addColumn<Key>("redo");
        for (auto [name, box] :
             {std::pair{"a title typed and left with Tab", BoxCase::TitleThenTab},
              std::pair{"a time box's arrow clicked", BoxCase::TimeArrow},
              std::pair{"a time box typed in", BoxCase::TimeTyped},
              std::pair{"a title box whose typing was undone", BoxCase::TitleTypingUndone}}) {
            QTest::addRow("%s, Ctrl+Shift+Z", name) << box << Key::RedoShiftZ;
            QTest::addRow("%s, Ctrl+Y", name) << box << Key::RedoY;
        }
    }
    void undoKeysReachTheRoadFromABoxWithNothingOfItsOwn() {
        QFETCH(BoxCase, box);
        QFETCH(Key, redo);

        ShownWindow shown;
        Window& window = shown.window;
        Click(window.stripes[3]); // a step of the road before the box's
        const RoadImage striped = window.road();
        QLineEdit* focused = nullptr;
        // What the box with the focus shows, before and after its step.
        QString before;
        QString after;
        switch (box) {
        case BoxCase::TitleThenTab:
            Click(window.titleEdit);
            QTest::keyClick(window.titleEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(window.titleEdit, "bend");
            QTest::keyClick(window.titleEdit, Qt::Key_Tab);
            focused = window.authorEdit;
            before = after = QStringLiteral("ME");
            break;
        case BoxCase::TimeArrow: {
            SpinBox* seconds = window.secondsBox;
            QTest::mouseClick(seconds, Qt::LeftButton, {},
                              SpinButton(seconds, QStyle::SC_SpinBoxUp).center());
            focused = seconds->lineEdit();
            before = QStringLiteral("0");
            after = QStringLiteral("1");
            break;
        }
        case BoxCase::TimeTyped:
            focused = window.secondsBox->lineEdit();
            Click(focused);
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused, "7");
            before = QStringLiteral("0");
            after = QStringLiteral("7");
            break;
        case BoxCase::TitleTypingUndone:
            // The title stored, then typed in again and the typing taken back in the box.
            Click(window.titleEdit);
            QTest::keyClicks(window.titleEdit, "S");
            Click(window.authorEdit);
            Click(window.titleEdit);
            QTest::keyClick(window.titleEdit, Qt::Key_End);
            QTest::keyClicks(window.titleEdit, "X");
            Press(window.titleEdit, Key::Undo);
            focused = window.titleEdit;
            before = QStringLiteral("MY ROAD");
            after = QStringLiteral("MY ROADS");
            QCOMPARE(focused->text(), after);
            break;
        }
        QCOMPARE(QApplication::focusWidget(), focused);
        const RoadImage changed = window.road();
        QVERIFY(changed != striped);
        QCOMPARE(focused->text(), after);

        Press(focused, Key::Undo);
        COMPARE_IMAGES(window.road(), striped);
        QCOMPARE(focused->text(), before);
        QCOMPARE(QApplication::focusWidget(), focused);
        Press(focused, redo);
        COMPARE_IMAGES(window.road(), changed);
        QCOMPARE(focused->text(), after);
        // And on down the road's history, however many times it is pressed.
        Press(focused, Key::Undo);
        Press(focused, Key::Undo);
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.stripes[3]->colour(), ScreenColour(Cyan, true));
        QCOMPARE(FieldText(window.road(), TextField::RoadName), std::string("  MY ROAD  "));
    }

    // An undo whose road rows are out of the road grid's view brings the nearest into view;
    // the bar follows, and the page stays.
    void undoBringsTheRoadGridToTheChange() {
        RoadPage page;
        Window& window = page.window;
        page.ShowOffset(300);
        Click(page.Cell(5)); // road row 305
        page.ShowOffset(40);
        window.pages->setCurrentWidget(window.informationPage);
        window.loadButton->setFocus();
        QTRY_VERIFY(window.loadButton->hasFocus());
        Press(window.loadButton, Key::Undo);
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.view().RoadOffset, 295);
        QCOMPARE(OffsetOfBar(window.roadScrollBar), 295);
        QCOMPARE(window.pages->currentWidget(), window.informationPage);
        QCOMPARE(window.roadCells[0][0]->caption(), QStringLiteral("296"));
    }

    // Escape in the middle of a stroke takes it back, its scrolling on included; the bar
    // stays, and the pointer paints no more until the next press.
    void escapeCancelsAStroke() {
        RoadPage page;
        Window& window = page.window;
        page.ShowOffset(100);
        PanelCell* pressed = page.Cell(5);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        QTest::mouseMove(pressed, pressed->mapFromParent(QPoint(pressed->x(), -40)));
        QTRY_VERIFY(window.view().RoadOffset >= 105);
        QTest::keyClick(window.roadScrollBar, Qt::Key_Escape);
        COMPARE_IMAGES(window.road(), NewRoad());
        QVERIFY(window.editorWindow().isVisible());
        const int position = window.roadScrollBar->value();
        QTest::qWait(100);
        QCOMPARE(window.roadScrollBar->value(), position);
        QTest::mouseMove(pressed, Centre(page.Cell(0)));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(page.Cell(0)));
        COMPARE_IMAGES(window.road(), NewRoad());
        // The cancelled stroke left nothing to undo.
        Press(window.roadScrollBar, Key::Undo);
        COMPARE_IMAGES(window.road(), NewRoad());
    }

    // Click a row, turn the wheel, Shift+click another: the stretch between them, both
    // included, is painted, and one Ctrl+Z takes it all back.
    void shiftClickPaintsAStretch() {
        RoadPage page;
        Window& window = page.window;
        page.ShowOffset(14);
        Click(page.Cell(5)); // road row 19, course 10
        TurnWheel(page.Cell(5), 120 * 25);
        const int row = window.view().RoadOffset + 5;
        QVERIFY(row > 19);
        QTest::mouseClick(page.Cell(5), Qt::LeftButton, Qt::ShiftModifier, Centre(page.Cell(5)));
        COMPARE_IMAGES(window.road(), PaintedRoad(19, row, 7));
        Press(window.roadScrollBar, Key::Undo);
        COMPARE_IMAGES(window.road(), PaintedRoad(19, 19, 7));
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
