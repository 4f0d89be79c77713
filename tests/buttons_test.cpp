// The check box and the radio button: their click comes from the user alone, never from a
// change made by code.

#include "control_support.h"

#include "controls/check_box.h"
#include "controls/radio_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>

#include <functional>

using brevalt::CheckBox;
using brevalt::RadioButton;
using brevalt::testing::IndicatorCentre;
using brevalt::testing::IndicatorRect;
using brevalt::testing::ShowActive;

namespace {

// Check and Uncheck are changes made by code through setChecked, and their rows expect zero
// clicks; Mouse, SpaceKey and AssistiveToggle act as the user, and their rows expect one.
enum class CheckAction { Mouse, SpaceKey, AssistiveToggle, Check, Uncheck };
// Check is the code's change and expects no click; the other three act as the user.
enum class RadioAction { Mouse, ArrowKey, AssistiveToggle, Check };

// What an assistive technology does to a check box or a radio button: its one action.
void ToggleAssistively(QWidget* button) {
    // If the widget has no accessible interface, QVERIFY records a failure and returns from this
    // helper, so doAction is never called on a null pointer.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

// These macros let QTest::addColumn and QFETCH carry the two enums as data columns.
Q_DECLARE_METATYPE(CheckAction)
Q_DECLARE_METATYPE(RadioAction)

class ButtonsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs each _data slot first, then runs its namesake once for every row added there.
    void aCheckBoxClicksForTheUserAlone_data();
    void aCheckBoxClicksForTheUserAlone();
    void checkBoxCaptionLeft();
    void aFilledCheckBoxShowsWhatItsStylePaints();
    void aRadioButtonClicksWhenTheUserChecksIt_data();
    void aRadioButtonClicksWhenTheUserChecksIt();
};

void ButtonsTest::aCheckBoxClicksForTheUserAlone_data() {
    QTest::addColumn<bool>("captionLeft");
    QTest::addColumn<bool>("start");
    QTest::addColumn<CheckAction>("action");
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("clicks");

    // Only the mouse rows run with the caption on both sides, because only the mouse aims at where
    // the indicator is drawn: 2 sides × 2 rows + 6 more rows = 10 rows.
    for (const bool left : {false, true}) {
        // The side prefix keeps the row names unique across the two passes of the loop.
        const QByteArray side = left ? "caption left: " : "caption right: ";
        QTest::newRow(side + "mouse checks") << left << false << CheckAction::Mouse << true << 1;
        QTest::newRow(side + "mouse unchecks") << left << true << CheckAction::Mouse << false << 1;
    }
    QTest::newRow("space key") << false << false << CheckAction::SpaceKey << true << 1;
    QTest::newRow("an assistive technology's toggle")
        << false << true << CheckAction::AssistiveToggle << false << 1;
    QTest::newRow("code checks") << false << false << CheckAction::Check << true << 0;
    QTest::newRow("code unchecks") << false << true << CheckAction::Uncheck << false << 0;
    // Checking a box that is already checked leaves its state as it was and still gives zero
    // clicks.
    QTest::newRow("code checks a checked box") << false << true << CheckAction::Check << true << 0;
    QTest::newRow("code unchecks an unchecked box")
        << false << false << CheckAction::Uncheck << false << 0;
}

void ButtonsTest::aCheckBoxClicksForTheUserAlone() {
    QFETCH(bool, captionLeft);
    QFETCH(bool, start);
    QFETCH(CheckAction, action);
    QFETCH(bool, end);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(120, 60);
    auto* box = new CheckBox(QStringLiteral("12"), &window);
    box->setGeometry(24, 16, 73, 25);
    box->setCaptionLeft(captionLeft);
    // The start state is set before the window is shown and before the spy exists, so this
    // setChecked never counts as a click.
    box->setChecked(start);
    QVERIFY(ShowActive(&window));

    QSignalSpy clickSpy(box, &CheckBox::Click);

    switch (action) {
    case CheckAction::Mouse:
        // The click lands on the centre of the indicator rect the style reports, so it hits the
        // box whether the caption is on the left or on the right.
        QTest::mouseClick(box, Qt::LeftButton, {},
                          IndicatorCentre(box, QStyle::SE_CheckBoxIndicator));
        break;
    case CheckAction::SpaceKey:
        // The space key reaches the box only while it has focus.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case CheckAction::AssistiveToggle:
        ToggleAssistively(box);
        break;
    case CheckAction::Check:
    case CheckAction::Uncheck:
        // One call serves both cases: Check passes true and Uncheck passes false.
        box->setChecked(action == CheckAction::Check);
        break;
    // This is reached only by an enumerator with no case above; QFAIL ends the test there.
    default:
        QFAIL("an action this test does not know");
    }

    QCOMPARE(box->isChecked(), end);
    // The state is compared first, so a row that toggles correctly but with the wrong click count
    // fails on the count alone.
    QCOMPARE(clickSpy.count(), clicks);
}

void ButtonsTest::checkBoxCaptionLeft() {
    QWidget window;
    // On a white palette, every pixel darker than gray 96 counts as caption ink.
    window.setPalette(QPalette(Qt::white));
    auto* box = new CheckBox(QStringLiteral("43"), &window);
    box->setGeometry(0, 0, 73, 25);
    box->setCaptionLeft(true);
    QVERIFY(box->captionLeft());

    const QRect indicator = IndicatorRect(box, QStyle::SE_CheckBoxIndicator);
    // For a box 73 wide, the indicator must start past x = 36.
    QVERIFY2(indicator.left() > box->width() / 2, "the box is at the right edge");

    // The caption's ink lies left of the box, none right of it.
    const QImage image = box->grab().toImage();
    int inkLeft = 0;
    int inkRight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A 2-pixel margin around the indicator is skipped so that its frame and edges are not
            // counted as caption ink.
            if (indicator.adjusted(-2, -2, 2, 2).contains(x, y) || qGray(image.pixel(x, y)) > 96)
                continue;
            (x < indicator.left() ? inkLeft : inkRight) += 1;
        }
    }
    QVERIFY(inkLeft > 0);
    QCOMPARE(inkRight, 0);
}

// A box that fills its background paints each look once and copies it after: on screen, through
// every change of caption, tick, hover, focus and press, and back to looks it showed before, it
// shows what the style paints of it there and then.
void ButtonsTest::aFilledCheckBoxShowsWhatItsStylePaints() {
    QWidget window;
    window.resize(200, 60);
    CheckBox* boxes[2];
    for (int b = 0; b < 2; ++b) {
        boxes[b] = new CheckBox(QStringLiteral("12:"), &window);
        // The second box sits at x = 100, clear of the first box, which spans 10 to 83.
        boxes[b]->setGeometry(10 + 90 * b, 10, 73, 25);
        boxes[b]->setCaptionLeft(true);
        boxes[b]->setAutoFillBackground(true);
    }
    QVERIFY(ShowActive(&window));
    // Pending paints are flushed so the first screen grab sees the window as fully drawn.
    QApplication::processEvents();
    const auto shows = [&window](CheckBox* box) {
        QApplication::processEvents();
        // The window grab is cut to box->geometry(), which is in window coordinates because each
        // box is a direct child of the window.
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .copy(box->geometry())
                                 .convertToFormat(QImage::Format_RGB32);
        // A box that leaves its background to the window copies no look: it shows what the
        // style paints, on the same colour.
        box->setAutoFillBackground(false);
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Fill is turned back on, and the repaint that causes is flushed so it cannot leak into
        // the next step.
        box->setAutoFillBackground(true);
        QApplication::processEvents();
        return shown == painted;
    };
    CheckBox* box = boxes[0];
    // The indicator point is computed once and reused by the hover, press and release steps.
    const QPoint indicator = IndicatorCentre(box, QStyle::SE_CheckBoxIndicator);
    // The steps run in order, each on the state the previous one left: captions 12:, 13:, ticked
    // 13:, ticked 12:, then unticked 12:, which repeats the first look.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first look",
         [] {
         }},
        {"another caption",
         [box] {
             box->setText(QStringLiteral("13:"));
         }},
        {"ticked",
         [box] {
             box->setChecked(true);
         }},
        {"the first caption ticked",
         [box] {
             box->setText(QStringLiteral("12:"));
         }},
        {"the first look again",
         [box] {
             box->setChecked(false);
         }},
        {"the other box's caption",
         [box] {
             // The first box takes 7:, the caption the second box was given before the loop.
             box->setText(QStringLiteral("7:"));
         }},
        {"hovered",
         [box, indicator] {
             QTest::mouseMove(box, indicator);
         }},
        {"pressed",
         [box, indicator] {
             QTest::mousePress(box, Qt::LeftButton, {}, indicator);
         }},
        {"released",
         [box, indicator] {
             QTest::mouseRelease(box, Qt::LeftButton, {}, indicator);
         }},
        {"left",
         [box] {
             // (-20, -5) lies outside the box, so the mouse leaves it.
             QTest::mouseMove(box, QPoint(-20, -5));
         }},
        {"focused by a key",
         [&boxes] {
             // Backtab on the second box moves focus back along the tab chain, where the first box
             // comes before it, with a key as the reason.
             QTest::keyClick(boxes[1], Qt::Key_Backtab);
         }},
        {"the focus gone",
         [&boxes] {
             boxes[1]->setFocus(Qt::TabFocusReason);
         }},
        {"the other box with its first caption",
         [&boxes] {
             boxes[1]->setText(QStringLiteral("13:"));
         }},
    };
    // Before the loop, the two boxes start with different captions.
    boxes[1]->setText(QStringLiteral("7:"));
    for (const auto& [change, make] : changes) {
        make();
        QVERIFY2(shows(box), change);
        // Both boxes are checked after every step, so a change to one must not alter how the other
        // shows.
        QVERIFY2(shows(boxes[1]), change);
    }
}

// Button 0 starts checked and target names the button acted on; for example, ArrowKey on 0 focuses
// 0, Down moves the check to 1, and 1 alone clicks.
void ButtonsTest::aRadioButtonClicksWhenTheUserChecksIt_data() {
    QTest::addColumn<RadioAction>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("checked");        // which of the three ends checked
    QTest::addColumn<QList<int>>("clicked"); // which of the three clicked, in order

    // Button 0 starts checked. The down arrow moves the check from it to the next.
    QTest::newRow("mouse on another") << RadioAction::Mouse << 1 << 1 << QList<int>{1};
    // Clicking the button that is already checked changes nothing, so no click is expected.
    QTest::newRow("mouse on the checked one") << RadioAction::Mouse << 0 << 0 << QList<int>{};
    QTest::newRow("arrow key to the next") << RadioAction::ArrowKey << 0 << 1 << QList<int>{1};
    QTest::newRow("an assistive technology's toggle on another")
        << RadioAction::AssistiveToggle << 2 << 2 << QList<int>{2};
    // Code moves the check to button 2, and no button clicks.
    QTest::newRow("code checks another") << RadioAction::Check << 2 << 2 << QList<int>{};
    QTest::newRow("code checks the checked one") << RadioAction::Check << 0 << 0 << QList<int>{};
}

void ButtonsTest::aRadioButtonClicksWhenTheUserChecksIt() {
    QFETCH(RadioAction, action);
    QFETCH(int, target);
    QFETCH(int, checked);
    QFETCH(QList<int>, clicked);

    QWidget window;
    window.resize(60, 140);
    RadioButton* radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new RadioButton(&window);
        radios[i]->setGeometry(10, 10 + 40 * i, 25, 25);
    }
    // The start check is set before the window is shown and before any connection exists, so it
    // records no click.
    radios[0]->setChecked(true);
    QVERIFY(ShowActive(&window));

    // Which button clicked, in order: one spy per button would lose the order.
    QList<int> senders;
    for (int i = 0; i < 3; ++i)
        connect(radios[i], &RadioButton::Click, this, [&senders, i] { senders << i; });

    switch (action) {
    case RadioAction::Mouse:
        QTest::mouseClick(radios[target], Qt::LeftButton, {},
                          IndicatorCentre(radios[target], QStyle::SE_RadioButtonIndicator));
        break;
    case RadioAction::ArrowKey:
        // The arrow key reaches the button only while it has focus.
        radios[target]->setFocus();
        QTest::keyClick(radios[target], Qt::Key_Down);
        break;
    case RadioAction::AssistiveToggle:
        ToggleAssistively(radios[target]);
        break;
    case RadioAction::Check:
        radios[target]->setChecked(true);
        break;
    default:
        QFAIL("an action this test does not know");
    }

    // Exactly one button, the checked one, must end checked.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(radios[i]->isChecked(), i == checked);
    // Comparing the lists checks both which buttons clicked and in what order.
    QCOMPARE(senders, clicked);
}

// QTEST_MAIN supplies main; the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
