// The scroll bar: every way a user moves it moves it by one, and it reports every change of
// position, from the user and from code.

#include "control_support.h"

#include "controls/scroll_bar.h"

#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>

using brevalt::ScrollBar;
using brevalt::testing::ShowActive;
using brevalt::testing::SubControl;

// Each way a user can move the bar. scrollBarUserSteps maps each one to a click on a style
// sub-control or to a key press.
enum class Step { LowerArrow, UpperArrow, TroughBelow, TroughAbove, DownKey, UpKey, PageDownKey };
// These are the two calls from code that scrollBarCodeChanges checks.
enum class Call { SetValue, SetMaximum };

// Registering Step and Call as metatypes lets QTest::addColumn and QFETCH carry them. Without
// this, the data columns would not compile.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Call)

class ScrollBarTest : public QObject {
    Q_OBJECT

  private slots:
    // Each _data slot supplies the rows for the test slot of the same name, which QTest runs once
    // per row.
    void scrollBarUserSteps_data();
    void scrollBarUserSteps();
    void scrollBarCodeChanges_data();
    void scrollBarCodeChanges();
    void scrollBarThumbDrag();
    void aMovedThumbLeavesTheBarAsItWouldBePainted_data();
    void aMovedThumbLeavesTheBarAsItWouldBePainted();
};

namespace {

// A bar of the window's size, maximum 10, in an active window.
struct ScrollBarFixture {
    // The window owns the bar created from &window. It is declared first so that it already exists
    // when the bar's initializer runs.
    QWidget window;
    ScrollBar* bar = new ScrollBar(&window);
    // Every position valueChanged reported.
    QSignalSpy changed{bar, &ScrollBar::valueChanged};

    // The maximum is set before the position, so the start is taken against 10. The spy is then
    // cleared, so any report raised during setup is not counted.
    explicit ScrollBarFixture(int position) {
        window.resize(60, 400);
        bar->setGeometry(20, 20, 17, 353);
        bar->setMaximum(10);
        bar->setValue(position);
        changed.clear();
    }

    // Turns the spy's records into the reported positions, taking the first signal argument of
    // each. For example, two steps from 5 give {6, 7}.
    QList<int> changes() const {
        QList<int> positions;
        for (const QList<QVariant>& change : changed)
            positions << change.at(0).toInt();
        return positions;
    }
};

} // namespace

// Starting from the middle position 5, each user step is expected to move by exactly one. At the
// ends of the range, a step that would leave the range moves nothing.
void ScrollBarTest::scrollBarUserSteps_data() {
    QTest::addColumn<Step>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("lower arrow") << Step::LowerArrow << 5 << 6;
    QTest::newRow("upper arrow") << Step::UpperArrow << 5 << 4;
    QTest::newRow("trough below the thumb") << Step::TroughBelow << 5 << 6;
    QTest::newRow("trough above the thumb") << Step::TroughAbove << 5 << 4;
    QTest::newRow("down key") << Step::DownKey << 5 << 6;
    QTest::newRow("up key") << Step::UpKey << 5 << 4;
    QTest::newRow("page down key") << Step::PageDownKey << 5 << 6;
    QTest::newRow("upper arrow at the top") << Step::UpperArrow << 0 << 0;
    QTest::newRow("down key at the bottom") << Step::DownKey << 10 << 10;
}

void ScrollBarTest::scrollBarUserSteps() {
    QFETCH(Step, how);
    QFETCH(int, start);
    QFETCH(int, end);

    ScrollBarFixture fixture(start);
    ScrollBar* bar = fixture.bar;
    QVERIFY(ShowActive(&fixture.window));
    // The rows assume a vertical bar starting at 0, where the lower arrow and the Down key raise
    // the value.
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), 0);

    // Clicks the centre of the rectangle the style gives for a part of the bar. A failing QVERIFY
    // inside the lambda returns only from the lambda, but the test is already marked failed.
    const auto clickOn = [&](QStyle::SubControl part) {
        const QRect rect = SubControl(bar, part);
        QVERIFY(rect.isValid());
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    };
    // The bar must accept tab focus before the key is sent to it.
    const auto press = [&](Qt::Key key) {
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        QTest::keyClick(bar, key);
    };
    switch (how) {
    case Step::LowerArrow:
        clickOn(QStyle::SC_ScrollBarAddLine);
        break;
    case Step::UpperArrow:
        clickOn(QStyle::SC_ScrollBarSubLine);
        break;
    case Step::TroughBelow:
        // A click in the trough below the thumb is also expected to move by one, like the
        // page-down key, not by some larger page.
        clickOn(QStyle::SC_ScrollBarAddPage);
        break;
    case Step::TroughAbove:
        clickOn(QStyle::SC_ScrollBarSubPage);
        break;
    case Step::DownKey:
        press(Qt::Key_Down);
        break;
    case Step::UpKey:
        press(Qt::Key_Up);
        break;
    case Step::PageDownKey:
        press(Qt::Key_PageDown);
        break;
    // Fails any Step value added without its own case here.
    default:
        QFAIL("a step this test does not know");
    }

    QCOMPARE(bar->value(), end);
    // When the step moves the bar, it must be reported exactly once, with the new position. When
    // start equals end, nothing may be reported.
    QCOMPARE(fixture.changes(), start == end ? QList<int>{} : QList<int>{end});
}

// Every row starts from maximum 10 and position 5, which is the fixture of scrollBarCodeChanges.
void ScrollBarTest::scrollBarCodeChanges_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changes");

    // From maximum 10, position 5.
    QTest::newRow("new position") << Call::SetValue << 7 << 7 << 1;
    QTest::newRow("same position") << Call::SetValue << 5 << 5 << 0;
    // 99 is clamped to the maximum, 10, and the clamped change is reported once.
    QTest::newRow("position beyond the maximum") << Call::SetValue << 99 << 10 << 1;
    // Lowering the maximum to 3 drags the position from 5 down to 3, and that counts as one
    // reported change.
    QTest::newRow("maximum pulls the position down") << Call::SetMaximum << 3 << 3 << 1;
    QTest::newRow("maximum above the position") << Call::SetMaximum << 751 << 5 << 0;
}

void ScrollBarTest::scrollBarCodeChanges() {
    QFETCH(Call, call);
    QFETCH(int, argument);
    QFETCH(int, position);
    QFETCH(int, changes);

    // These calls from code need no shown window.
    ScrollBarFixture fixture(5);
    switch (call) {
    case Call::SetValue:
        fixture.bar->setValue(argument);
        break;
    case Call::SetMaximum:
        fixture.bar->setMaximum(argument);
        // The new maximum must be kept as given, whatever the position was.
        QCOMPARE(fixture.bar->maximum(), argument);
        break;
    default:
        QFAIL("a call this test does not know");
    }
    QCOMPARE(fixture.bar->value(), position);
    QCOMPARE(fixture.changes().size(), changes);
}

void ScrollBarTest::scrollBarThumbDrag() {
    // Starting at 10 puts the thumb at the bottom, so every drag upward lowers the value.
    ScrollBarFixture fixture(10); // thumb at the bottom end
    ScrollBar* bar = fixture.bar;
    QVERIFY(ShowActive(&fixture.window));

    const QRect groove = SubControl(bar, QStyle::SC_ScrollBarGroove);
    const QPoint grip = SubControl(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    // Pressing on the thumb alone must neither move it nor report anything.
    QVERIFY(fixture.changes().isEmpty());

    // Halfway up the groove the position already follows the thumb.
    QTest::mouseMove(bar, QPoint(grip.x(), groove.center().y()));
    // Halfway up the groove should be near 5. The range 3 to 7 allows for thumb length and style
    // margins shifting the exact mapping. The failure message prints the value that was actually
    // reached.
    QVERIFY2(bar->value() > 2 && bar->value() < 8, qPrintable(QString::number(bar->value())));
    // The last report must equal the current value, so positions are reported while dragging, not
    // only on release.
    QCOMPARE(fixture.changes().back(), bar->value());

    QTest::mouseMove(bar, QPoint(grip.x(), groove.top() - 20));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), groove.top() - 20));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(fixture.changes().back(), 0);
    // There must be at least two reports, the halfway one and 0. The exact count depends on how
    // many move events the drag produced.
    QVERIFY(fixture.changes().size() >= 2);
}

// The regions the bar repaints.
class PaintedRegions : public QObject {
  public:
    // Watches the widget from construction on, through an event filter.
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Adds up every repainted region into one union.
        if (event->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent*>(event)->region();
        // Returning false lets each paint event still reach the bar.
        return false;
    }
};

// A change of position repaints only where the thumb was and is; what the screen then shows is
// what painting the whole bar at its new position gives, pixel for pixel.
void ScrollBarTest::aMovedThumbLeavesTheBarAsItWouldBePainted_data() {
    // The first position is where the bar starts. Each later position is set on its own and then
    // checked.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("the palette's bar, a step at a time")
        << 38 << QList<int>{38, 37, 36, 35, 36, 37, 38};
    QTest::newRow("the palette's bar, to the ends") << 38 << QList<int>{38, 0, 1, 0, 38, 19};
    QTest::newRow("the road's bar") << 751 << QList<int>{751, 750, 749, 400, 0, 1, 751};
    QTest::newRow("a short range") << 2 << QList<int>{2, 1, 0, 2};
}

// Builds the same window and bar geometry as ScrollBarFixture, but with each row's maximum.
void ScrollBarTest::aMovedThumbLeavesTheBarAsItWouldBePainted() {
    QFETCH(int, maximum);
    QFETCH(QList<int>, positions);

    QWidget window;
    window.resize(60, 400);
    auto* bar = new ScrollBar(&window);
    bar->setGeometry(20, 20, 17, 353);
    bar->setMaximum(maximum);
    bar->setValue(positions.first());
    QVERIFY(ShowActive(&window));
    // Lets the first full paint finish before any repaint is watched.
    QApplication::processEvents();
    for (int position : positions.mid(1)) {
        // A fresh watcher for each step gathers only the repaints caused by that one change.
        // Destroying it removes its filter.
        PaintedRegions regions(bar);
        bar->setValue(position);
        // Delivers the repaint that setValue queued.
        QApplication::processEvents();
        // Neither arrow's centre may lie in a repainted region.
        QVERIFY2(
            !regions.painted.contains(SubControl(bar, QStyle::SC_ScrollBarAddLine).center()) &&
                !regions.painted.contains(SubControl(bar, QStyle::SC_ScrollBarSubLine).center()),
            "the arrows were repainted");
        // Takes what the screen actually shows and crops it to the bar, whose geometry is in
        // window coordinates. Converting to RGB32 makes the pixel comparison independent of image
        // formats.
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .copy(bar->geometry())
                                 .convertToFormat(QImage::Format_RGB32);
        // Renders the whole bar afresh at its current position, which is the reference the screen
        // must match.
        const QImage whole = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), whole.size());
        // Counts the differing pixels rather than stopping at the first one, so the failure
        // message can say how many differ.
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += shown.pixel(x, y) != whole.pixel(x, y);
        QVERIFY2(
            differing == 0,
            qPrintable(QStringLiteral("at %1: %2 pixels differ").arg(position).arg(differing)));
    }
}

QTEST_MAIN(ScrollBarTest)
#include "scroll_bar_test.moc"
