// Undo, redo, Escape and Shift+click as the user meets them: real keys to the real window,
// real presses on its cells. The history's rules have their own test (editor_history_test);
// these check the wiring, and that a box being typed in keeps its own undo.

#include "test_support.h"

#include "new_road.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

enum class Key { Undo, RedoShiftZ, RedoY };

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

    void aTimeBoxBeingTypedInKeepsItsOwnUndo() {
        ShownWindow shown;
        Window& window = shown.window;
        Click(window.stripes[3]);
        const RoadImage striped = window.road();
        QLineEdit* digits = window.secondsBox->lineEdit();
        window.secondsBox->setFocus();
        QTRY_VERIFY(digits->hasFocus());
        for (Key key : {Key::Undo, Key::RedoShiftZ, Key::RedoY, Key::Undo})
            Press(digits, key);
        // The box's own undo and redo, with nothing typed to take back: the stripe stays.
        COMPARE_IMAGES(window.road(), striped);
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
