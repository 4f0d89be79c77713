// The check box and the radio button: their click comes from the user alone, never from a
// change made by code.

#include "control_support.h"

#include "controls/check_box.h"
#include "controls/radio_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QSignalSpy>

using brevalt::CheckBox;
using brevalt::RadioButton;
using brevalt::testing::IndicatorCentre;
using brevalt::testing::IndicatorRect;
using brevalt::testing::ShowActive;

namespace {

enum class CheckAction { Mouse, SpaceKey, AssistiveToggle, Check, Uncheck };
enum class RadioAction { Mouse, ArrowKey, AssistiveToggle, Check };

// What an assistive technology does to a check box or a radio button: its one action.
void ToggleAssistively(QWidget* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

Q_DECLARE_METATYPE(CheckAction)
Q_DECLARE_METATYPE(RadioAction)

class ButtonsTest : public QObject {
    Q_OBJECT

  private slots:
    void aCheckBoxClicksForTheUserAlone_data();
    void aCheckBoxClicksForTheUserAlone();
    void checkBoxCaptionLeft();
    void aRadioButtonClicksWhenTheUserChecksIt_data();
    void aRadioButtonClicksWhenTheUserChecksIt();
};

void ButtonsTest::aCheckBoxClicksForTheUserAlone_data() {
    QTest::addColumn<bool>("captionLeft");
    QTest::addColumn<bool>("start");
    QTest::addColumn<CheckAction>("action");
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("clicks");

    for (const bool left : {false, true}) {
        const QByteArray side = left ? "caption left: " : "caption right: ";
        QTest::newRow(side + "mouse checks") << left << false << CheckAction::Mouse << true << 1;
        QTest::newRow(side + "mouse unchecks") << left << true << CheckAction::Mouse << false << 1;
    }
    QTest::newRow("space key") << false << false << CheckAction::SpaceKey << true << 1;
    QTest::newRow("an assistive technology's toggle")
        << false << true << CheckAction::AssistiveToggle << false << 1;
    QTest::newRow("code checks") << false << false << CheckAction::Check << true << 0;
    QTest::newRow("code unchecks") << false << true << CheckAction::Uncheck << false << 0;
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
    box->setChecked(start);
    QVERIFY(ShowActive(&window));

    QSignalSpy clickSpy(box, &CheckBox::Click);

    switch (action) {
    case CheckAction::Mouse:
        QTest::mouseClick(box, Qt::LeftButton, {},
                          IndicatorCentre(box, QStyle::SE_CheckBoxIndicator));
        break;
    case CheckAction::SpaceKey:
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case CheckAction::AssistiveToggle:
        ToggleAssistively(box);
        break;
    case CheckAction::Check:
    case CheckAction::Uncheck:
        box->setChecked(action == CheckAction::Check);
        break;
    default:
        QFAIL("an action this test does not know");
    }

    QCOMPARE(box->isChecked(), end);
    QCOMPARE(clickSpy.count(), clicks);
}

void ButtonsTest::checkBoxCaptionLeft() {
    QWidget window;
    window.setPalette(QPalette(Qt::white));
    auto* box = new CheckBox(QStringLiteral("43"), &window);
    box->setGeometry(0, 0, 73, 25);
    box->setCaptionLeft(true);
    QVERIFY(box->captionLeft());

    const QRect indicator = IndicatorRect(box, QStyle::SE_CheckBoxIndicator);
    QVERIFY2(indicator.left() > box->width() / 2, "the box is at the right edge");

    // The caption's ink lies left of the box, none right of it.
    const QImage image = box->grab().toImage();
    int inkLeft = 0;
    int inkRight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (indicator.adjusted(-2, -2, 2, 2).contains(x, y) || qGray(image.pixel(x, y)) > 96)
                continue;
            (x < indicator.left() ? inkLeft : inkRight) += 1;
        }
    }
    QVERIFY(inkLeft > 0);
    QCOMPARE(inkRight, 0);
}

void ButtonsTest::aRadioButtonClicksWhenTheUserChecksIt_data() {
    QTest::addColumn<RadioAction>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("checked");        // which of the three ends checked
    QTest::addColumn<QList<int>>("clicked"); // which of the three clicked, in order

    // Button 0 starts checked. The down arrow moves the check from it to the next.
    QTest::newRow("mouse on another") << RadioAction::Mouse << 1 << 1 << QList<int>{1};
    QTest::newRow("mouse on the checked one") << RadioAction::Mouse << 0 << 0 << QList<int>{};
    QTest::newRow("arrow key to the next") << RadioAction::ArrowKey << 0 << 1 << QList<int>{1};
    QTest::newRow("an assistive technology's toggle on another")
        << RadioAction::AssistiveToggle << 2 << 2 << QList<int>{2};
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

    for (int i = 0; i < 3; ++i)
        QCOMPARE(radios[i]->isChecked(), i == checked);
    QCOMPARE(senders, clicked);
}

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
