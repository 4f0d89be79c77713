// The spin box of the game time: a typed number may leave the range until the box is left,
// steps by arrows, keys and the wheel stay in it, and Change comes once for every change of
// the number shown.

#include "control_support.h"

#include "controls/spin_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionSpinBox>

using brevalt::SpinBox;
using brevalt::testing::ShowActive;

namespace {

// What happens after the typing.
enum class Then { Nothing, Tab, Up, Down, Set, SetMaximum, Settle };

// Asks the style where an arrow button of the box lies, from a hand-built option with a frame and
// both arrows. The rectangle is in the box's own coordinates, as the clicks in spinBoxArrowButtons
// use it.
QRect SpinButton(SpinBox* spin, QStyle::SubControl part) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.frame = true;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
}

} // namespace

// The metatype declaration must stand at global scope, so it follows the closing of the anonymous
// namespace.
Q_DECLARE_METATYPE(Then)

class SpinBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Each _data slot supplies rows to its test. The other slots each run one fixed scenario.
    void spinBox_data();
    void spinBox();
    void spinBoxWheel_data();
    void spinBoxWheel();
    void spinBoxArrowButtons();
    void spinBoxHandlerReadsWithoutChangingTheBox();
    void spinBoxSettledBeforeButtonClick();
};

namespace {

// A spin box between two edit boxes and before a push button, in an active window.
struct SpinFixture {
    // Children are created in tab order: the before edit, the box, the after edit, then the
    // button. So Tab from before lands in the box, and Tab from the box lands in after.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    SpinBox* spin = new SpinBox(&window);
    QLineEdit* after = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Save"), &window);
    // text() when each Change came, which a QSignalSpy of Change (it carries nothing) would
    // not keep.
    QStringList changes;

    // The maximum is set before the value, so the start is taken against it. Change is connected
    // last, so setup produces no entries.
    SpinFixture(int max, int value) {
        window.resize(300, 120);
        before->setGeometry(10, 10, 100, 24);
        spin->setGeometry(56, 40, 41, 26);
        after->setGeometry(10, 75, 100, 24);
        button->setGeometry(150, 75, 100, 25);
        spin->setMaximum(max);
        spin->setValue(value);
        // Records text() at each Change. Using the box as context ends the connection when the box
        // is destroyed.
        QObject::connect(spin, &SpinBox::Change, spin, [this] { changes << spin->text(); });
    }
};

} // namespace

void SpinBoxTest::spinBox_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    // Because tabbing in selects everything, the typed keys replace the whole text.
    QTest::addColumn<QString>("typed"); // over the whole text; "\b" is Backspace
    QTest::addColumn<Then>("then");
    QTest::addColumn<int>("argument"); // of Then::Set and Then::SetMaximum
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changes"); // text() at each Change

    using L = QStringList;
    QTest::newRow("typed above the maximum stays")
        << 2 << 0 << "7" << Then::Nothing << 0 << "7" << L{"7"};
    QTest::newRow("leaving holds to the maximum")
        << 2 << 0 << "7" << Then::Tab << 0 << "2" << L{"7", "2"};
    QTest::newRow("leaving a number in range") << 9 << 0 << "5" << Then::Tab << 0 << "5" << L{"5"};
    // Typing the minus turns the box into "0" at once. Typing 4 after it gives "04", and leaving
    // the box shows "4". That is three changes.
    QTest::newRow("a minus is 0 at once, so no number is negative")
        << 5 << 3 << "-4" << Then::Tab << 0 << "4" << L{"0", "04", "4"};
    QTest::newRow("a lone minus is 0 at once")
        << 2 << 1 << "-" << Then::Nothing << 0 << "0" << L{"0"};
    QTest::newRow("an emptied box is 0 at once")
        << 2 << 1 << "\b" << Then::Nothing << 0 << "0" << L{"0"};
    // Backspace on a box already showing 0 leaves "0", so nothing changes.
    QTest::newRow("an emptied box 0 already changes nothing")
        << 2 << 0 << "\b" << Then::Tab << 0 << "0" << L{};
    QTest::newRow("overtyping the same digit") << 9 << 5 << "5" << Then::Tab << 0 << "5" << L{};
    QTest::newRow("letters are refused") << 9 << 3 << "x+ ." << Then::Nothing << 0 << "3" << L{};
    // The tenth digit is refused. Each of the nine accepted digits raises its own Change, even
    // though every value above 9 is above the maximum.
    QTest::newRow("nine digits at most")
        << 9 << 0 << "1234567890" << Then::Nothing << 0 << "123456789"
        << L{"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789"};
    // setValue clamps into the range 0 to maximum, with one Change only when the shown text
    // differs.
    QTest::newRow("setValue above the maximum") << 2 << 0 << "" << Then::Set << 99 << "2" << L{"2"};
    QTest::newRow("setValue below 0") << 2 << 1 << "" << Then::Set << -5 << "0" << L{"0"};
    QTest::newRow("setValue to the shown number") << 2 << 1 << "" << Then::Set << 1 << "1" << L{};
    QTest::newRow("settle above the maximum")
        << 2 << 0 << "7" << Then::Settle << 0 << "2" << L{"7", "2"};
    QTest::newRow("settle in range") << 5 << 0 << "4" << Then::Settle << 0 << "4" << L{"4"};
    QTest::newRow("up key") << 5 << 3 << "" << Then::Up << 0 << "4" << L{"4"};
    QTest::newRow("up key at the maximum") << 2 << 2 << "" << Then::Up << 0 << "2" << L{};
    QTest::newRow("down key at 0") << 2 << 0 << "" << Then::Down << 0 << "0" << L{};
    // Down from the out-of-range 7 lands on the maximum, 2, not on 6 or 1.
    QTest::newRow("down key above the maximum")
        << 2 << 0 << "7" << Then::Down << 0 << "2" << L{"7", "2"};
    // The emptied box shows "0" at once, and Up then counts from 0 to 1.
    QTest::newRow("up key on an emptied box")
        << 2 << 1 << "\b" << Then::Up << 0 << "1" << L{"0", "1"};
    // Lowering the maximum to 5 pulls the shown 7 down to 5, which raises Change once.
    QTest::newRow("lowering the maximum") << 9 << 7 << "" << Then::SetMaximum << 5 << "5" << L{"5"};
}

void SpinBoxTest::spinBox() {
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(Then, then);
    QFETCH(int, argument);
    QFETCH(QString, text);
    QFETCH(QStringList, changes);

    SpinFixture fixture(max, start);
    SpinBox* spin = fixture.spin;
    // The constructor shows the start value before the window appears.
    QCOMPARE(spin->text(), QString::number(start));
    QVERIFY(ShowActive(&fixture.window));

    // Tab into the box, which selects its whole text.
    fixture.before->setFocus(Qt::TabFocusReason);
    // Tab from the before edit moves the focus into the box, following creation order.
    QTest::keyClick(fixture.before, Qt::Key_Tab);
    QVERIFY(spin->hasFocus());
    // The focused widget receives the keys. spinBoxArrowButtons checks that this is the box's line
    // edit.
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, typed);

    switch (then) {
    case Then::Nothing:
        break;
    case Then::Tab:
        // Leaving by Tab must put the focus in the after edit. Leaving is what settles an
        // out-of-range number.
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(fixture.after->hasFocus());
        break;
    case Then::Up:
    case Then::Down:
        QTest::keyClick(editor, then == Then::Up ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Then::Set:
        spin->setValue(argument);
        break;
    case Then::SetMaximum:
        spin->setMaximum(argument);
        break;
    case Then::Settle:
        spin->settle();
        break;
    default:
        QFAIL("a step this test does not know");
    }

    QCOMPARE(spin->text(), text);
    QCOMPARE(fixture.changes, changes);
    // Reading the number changes nothing, in range or not.
    QCOMPARE(spin->value(), text.toInt());
    QCOMPARE(spin->text(), text);
    QCOMPARE(fixture.changes, changes);
}

void SpinBoxTest::spinBoxWheel_data() {
    QTest::addColumn<int>("start");
    // Each row starts with maximum 5, the fixture in spinBoxWheel.
    QTest::addColumn<QList<int>>("deltas"); // 120 is one notch up
    QTest::addColumn<QStringList>("changes");

    using L = QStringList;
    QTest::newRow("a notch up counts up") << 3 << QList<int>{120} << L{"4"};
    QTest::newRow("a notch down counts down") << 3 << QList<int>{-120} << L{"2"};
    // Deltas build up: 60 + 60 reaches one notch of 120.
    QTest::newRow("two halves make one step") << 3 << QList<int>{60, 60} << L{"4"};
    QTest::newRow("a half alone is no step") << 3 << QList<int>{60} << L{};
    // 60 − 60 + 60 nets only 60, which is below one notch, so there is no step.
    QTest::newRow("halves back and forth cancel") << 3 << QList<int>{60, -60, 60} << L{};
    // −240 is two notches, so 3 becomes 1 in a single change of the shown text, and Change comes
    // once.
    QTest::newRow("two notches at once are two steps") << 3 << QList<int>{-240} << L{"1"};
    // 4 + 1 reaches the maximum, 5, and the second notch changes nothing.
    QTest::newRow("the wheel stops at the maximum") << 4 << QList<int>{120, 120} << L{"5"};
    QTest::newRow("and at 0") << 0 << QList<int>{-120} << L{};
}

void SpinBoxTest::spinBoxWheel() {
    QFETCH(int, start);
    QFETCH(QList<int>, deltas);
    QFETCH(QStringList, changes);

    SpinFixture fixture(5, start);
    QVERIFY(ShowActive(&fixture.window));
    for (int delta : deltas)
        brevalt::testing::TurnWheel(fixture.spin, delta);
    QCOMPARE(fixture.changes, changes);
}

void SpinBoxTest::spinBoxArrowButtons() {
    SpinFixture fixture(2, 1);
    SpinBox* spin = fixture.spin;
    QVERIFY(ShowActive(&fixture.window));
    const QPoint up = SpinButton(spin, QStyle::SC_SpinBoxUp).center();
    const QPoint down = SpinButton(spin, QStyle::SC_SpinBoxDown).center();
    // The centres of both buttons must lie outside the text field, so the clicks hit the arrows
    // and not the edit.
    QVERIFY(!spin->lineEdit()->geometry().contains(up));
    QVERIFY(!spin->lineEdit()->geometry().contains(down));

    // From 1 with maximum 2, the second Up does nothing. Of the three Downs, the last does nothing
    // at 0. That leaves exactly three Changes.
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QCOMPARE(spin->text(), QStringLiteral("2"));
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QCOMPARE(spin->text(), QStringLiteral("0"));
    QCOMPARE(fixture.changes, (QStringList{"2", "1", "0"}));
    // The only part of the box that takes the focus is its text.
    QCOMPARE(QApplication::focusWidget(), spin->lineEdit());
}

void SpinBoxTest::spinBoxHandlerReadsWithoutChangingTheBox() {
    // The window's handler reads value() inside Change: the read must neither rewrite the box
    // nor raise Change again from within.
    SpinFixture fixture(2, 1);
    SpinBox* spin = fixture.spin;
    QList<int> values;
    // depth counts how deeply the handler is nested. deepest == 1 shows that Change never
    // re-entered itself.
    int depth = 0;
    int deepest = 0;
    connect(spin, &SpinBox::Change, this, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        values << spin->value();
        --depth;
    });
    QVERIFY(ShowActive(&fixture.window));
    spin->setFocus(Qt::TabFocusReason);
    // Selecting all lets the typed minus replace the "1".
    spin->lineEdit()->selectAll();

    QTest::keyClicks(spin->lineEdit(), QStringLiteral("-"));
    QCOMPARE(spin->text(), QStringLiteral("0"));
    QCOMPARE(fixture.changes, QStringList{"0"});
    QCOMPARE(values, QList<int>{0});
    QCOMPARE(deepest, 1);
}

void SpinBoxTest::spinBoxSettledBeforeButtonClick() {
    SpinFixture fixture(2, 0);
    SpinBox* spin = fixture.spin;
    QString seenByButton;
    // Captures the text as it stands when the button's clicked signal arrives.
    connect(fixture.button, &QPushButton::clicked, this, [&] { seenByButton = spin->text(); });
    QVERIFY(ShowActive(&fixture.window));
    spin->setFocus(Qt::TabFocusReason);
    spin->lineEdit()->selectAll();
    QTest::keyClicks(spin->lineEdit(), QStringLiteral("7"));

    // By the time clicked runs, the typed 7 has already been settled to the maximum, 2, and Change
    // has come for both.
    QTest::mouseClick(fixture.button, Qt::LeftButton);
    QCOMPARE(seenByButton, QStringLiteral("2"));
    QCOMPARE(fixture.changes, (QStringList{"7", "2"}));
}

QTEST_MAIN(SpinBoxTest)
#include "spin_box_test.moc"
