// The window's controls, driven the way a user drives them: real mouse and key
// events on shown widgets in an active window, real focus changes.

#include "test_support.h"

#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

using brevalt::CheckBox;
using brevalt::EditBox;
using brevalt::Panel;
using brevalt::RadioButton;
using brevalt::ScrollBar;
using brevalt::TCSpinEdit;
using brevalt::testing::IndicatorCentre;
using brevalt::testing::IndicatorRect;
using brevalt::testing::SubControl;

// The Bevel enum has to be declared as a metatype so that QTest::addColumn and QFETCH can store it
// in the data rows of panelPaint_data and read it back in panelPaint.
Q_DECLARE_METATYPE(Panel::Bevel)

namespace {

// Every way a user puts text from elsewhere into a box.
enum class Paste { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

// One character outside the Basic Multilingual Plane, so it is stored as a surrogate pair and
// kEmoji.size() is 2. The limit tests use it to tell whether a limit counts characters or UTF-16
// units.
const QString kEmoji = QStringLiteral("\U0001F600"); // two UTF-16 units, one character

// Shows `window` and makes it the active window, so that focus changes are real.
bool ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    // Returns false if the window never becomes active. Callers wrap it in QVERIFY, so a test
    // stops there rather than going on with focus events that never happened.
    return QTest::qWaitForWindowActive(window);
}

// Types `text` as one key press carrying it, the way an input method delivers
// characters that QTest::keyClicks cannot.
void TypeText(QWidget* widget, const QString& text) {
    // With Qt::Key_unknown the only thing that counts is the event's text. A surrogate pair
    // therefore arrives in one event and is never split across two presses.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Records why the watched widget lost the focus, each time.
class FocusOutLog : public QObject {
  public:
    // Reasons in the order the focus-out events arrived. The filter returns false, so the widget
    // still gets every event and its own focus handling is unchanged.
    QList<Qt::FocusReason> reasons;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
};

// Counts the wheel turns that reach it, and takes them.
class WheelCatcher : public QWidget {
  public:
    using QWidget::QWidget;
    int turns = 0;

  protected:
    // Accepting the event stops it from travelling further up. `turns` then shows whether a child
    // passed the turn up to this widget.
    void wheelEvent(QWheelEvent* event) override {
        ++turns;
        event->accept();
    }
};

// Walks the string one UTF-16 unit at a time. A high surrogate followed by a low one is skipped as
// a pair, and any other surrogate counts as lone. For "a" plus a high surrogate at the end, the
// check at index 1 finds no unit after it and returns true.
bool HasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// Builds a spin-box style option with a frame and up/down arrows and asks the spin's style where
// the requested button lies. The answer is in the spin's own coordinates, so a test can click the
// arrows by position.
QRect SpinButton(TCSpinEdit* spin, QStyle::SubControl part) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.frame = true;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
}

} // namespace

// Declared after the anonymous namespace that defines Paste, so the editBoxPasteKeepsWhatFits_data
// rows can carry it.
Q_DECLARE_METATYPE(Paste)

class ControlsTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs each private slot as a test in declaration order. A slot named X_data supplies
    // the rows for slot X, which reads them with QFETCH.
    void panelMouse_data();
    void panelMouse();
    void panelDefaultsAndGeometry();
    void panelPaint_data();
    void panelPaint();
    void panelCaption();
    void panelWheel_data();
    void panelWheel();

    void checkBoxClick_data();
    void checkBoxClick();
    void checkBoxCaptionLeft();
    void radioButtonClick_data();
    void radioButtonClick();

    void scrollBarUserSteps_data();
    void scrollBarUserSteps();
    void scrollBarCodeChanges_data();
    void scrollBarCodeChanges();
    void scrollBarThumbDrag();

    void editBoxLimitTyped_data();
    void editBoxLimitTyped();
    void editBoxLimitPasted();
    void editBoxPasteKeepsWhatFits_data();
    void editBoxPasteKeepsWhatFits();
    void editBoxTextSetByCodeIsNotCut();
    void editBoxEnterAndExit_data();
    void editBoxEnterAndExit();

    void spinEdit_data();
    void spinEdit();
    void spinEditArrowButtons();
    void spinEditChangeHandlerReadsValue();
    void spinEditFixedBeforeButtonClick();
};

// --- Panel -------------------------------------------------------------------

void ControlsTest::panelMouse_data() {
    // `clicks` is the number of Click signals expected after the release, and `mouseDown` says
    // whether MouseDown comes on the press. Right and middle presses raise MouseDown but no Click.
    // A back-button press raises neither.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("mouseDown");

    QTest::newRow("left") << Qt::LeftButton << true << 1 << true;
    QTest::newRow("left, released off the panel") << Qt::LeftButton << false << 0 << true;
    QTest::newRow("right") << Qt::RightButton << true << 0 << true;
    QTest::newRow("middle") << Qt::MiddleButton << true << 0 << true;
    QTest::newRow("back button") << Qt::BackButton << true << 0 << false;
}

void ControlsTest::panelMouse() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseInside);
    QFETCH(int, clicks);
    QFETCH(bool, mouseDown);

    QWidget window;
    window.resize(100, 100);
    auto* panel = new Panel(&window);
    panel->setGeometry(10, 10, 33, 33);
    QVERIFY(ShowActive(&window));

    QSignalSpy clickSpy(panel, &Panel::Click);
    QSignalSpy downSpy(panel, &Panel::MouseDown);

    // (16, 16) is the middle of the 33 x 33 panel. Only the press has happened yet, so MouseDown
    // can be checked on its own.
    QTest::mousePress(panel, button, {}, QPoint(16, 16));
    QCOMPARE(downSpy.count(), mouseDown ? 1 : 0);
    if (mouseDown) {
        QCOMPARE(downSpy.at(0).at(0).value<Panel*>(), panel);
        QCOMPARE(downSpy.at(0).at(1).value<Qt::MouseButton>(), button);
    }
    QCOMPARE(clickSpy.count(), 0); // a click needs the release

    // x = 40 lies past the panel's right edge at x = 32, so that release is off the panel and must
    // not make a Click.
    QTest::mouseRelease(panel, button, {}, releaseInside ? QPoint(20, 20) : QPoint(40, 16));
    QCOMPARE(clickSpy.count(), clicks);
    if (clicks)
        QCOMPARE(clickSpy.at(0).at(0).value<Panel*>(), panel);
    // The release must not raise a second MouseDown.
    QCOMPARE(downSpy.count(), mouseDown ? 1 : 0);
}

// The window is never shown: defaults and geometry need no visible widget. Left, Top, Width and
// Height must give back exactly the setGeometry values.
void ControlsTest::panelDefaultsAndGeometry() {
    QWidget window;
    auto* panel = new Panel(&window);
    panel->setGeometry(112, 88, 57, 41);

    QCOMPARE(panel->Tag, 0);
    QCOMPARE(panel->bevelOuter(), Panel::Bevel::Raised);
    QCOMPARE(panel->bevelInner(), Panel::Bevel::None);
    QCOMPARE(panel->bevelWidth(), 1);
    QCOMPARE(panel->borderWidth(), 0);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(panel->captionColour(), panel->palette().color(QPalette::WindowText));
    QCOMPARE(panel->Left(), 112);
    QCOMPARE(panel->Top(), 88);
    QCOMPARE(panel->Width(), 57);
    QCOMPARE(panel->Height(), 41);
}

// The points lie on the rings of a 41 x 41 panel, whose pixels run from 0 to 40. In the last row,
// ring 0 is the lowered outer bevel (dark at top-left, light at bottom-right), ring 1 is the
// border in the fill colour, ring 2 is the raised inner bevel (light at (2, 2) and (2, 20), dark
// at (38, 38)), and the fill starts at (3, 3).
void ControlsTest::panelPaint_data() {
    QTest::addColumn<Panel::Bevel>("outer");
    QTest::addColumn<Panel::Bevel>("inner");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    // Pixels of a 41 x 41 blue panel: which colour each must have.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    // The shades the panel is expected to draw for the lit and shadowed edges of a bevel. The fill
    // is the blue that panelPaint sets with setColour.
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor fill(0, 0, 255);

    QTest::newRow("raised") << Panel::Bevel::Raised << Panel::Bevel::None << 1 << 0
                            << QList<QPoint>{{0, 0},   {20, 0}, {0, 20}, {40, 20},
                                             {20, 40}, {1, 1},  {39, 39}}
                            << QList<QColor>{light, light, light, dark, dark, fill, fill};
    QTest::newRow("lowered") << Panel::Bevel::Lowered << Panel::Bevel::None << 1 << 0
                             << QList<QPoint>{{0, 0}, {20, 0}, {0, 20}, {40, 20}, {20, 40}, {1, 1}}
                             << QList<QColor>{dark, dark, dark, light, light, fill};
    // With a two-pixel bevel, (1, 1) and (39, 39) are still bevel, not fill. The fill starts at
    // (2, 2).
    QTest::newRow("raised, two pixels")
        << Panel::Bevel::Raised << Panel::Bevel::None << 2 << 0
        << QList<QPoint>{{1, 1}, {1, 20}, {39, 39}, {39, 20}, {2, 2}, {38, 38}}
        << QList<QColor>{light, light, dark, dark, fill, fill};
    QTest::newRow("no bevel") << Panel::Bevel::None << Panel::Bevel::None << 1 << 0
                              << QList<QPoint>{{0, 0}, {40, 40}} << QList<QColor>{fill, fill};
    QTest::newRow("lowered outer, border, raised inner")
        << Panel::Bevel::Lowered << Panel::Bevel::Raised << 1 << 1
        << QList<QPoint>{{0, 0}, {40, 40}, {1, 1}, {39, 39}, {2, 2}, {2, 20}, {38, 38}, {3, 3}}
        << QList<QColor>{dark, light, fill, fill, light, light, dark, fill};
}

void ControlsTest::panelPaint() {
    QFETCH(Panel::Bevel, outer);
    QFETCH(Panel::Bevel, inner);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    Panel panel;
    panel.resize(41, 41);
    panel.setColour(QColor(0, 0, 255));
    panel.setBevelOuter(outer);
    panel.setBevelInner(inner);
    panel.setBevelWidth(bevelWidth);
    panel.setBorderWidth(borderWidth);
    // grab() renders the widget into a pixmap without it being shown. The pixmap is converted to
    // an image so single pixels can be read.
    const QImage image = panel.grab().toImage();

    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint point = points[i];
        // Compares exact RGB. The failure message gives both colours as hex names, so a wrong
        // shade can be told from a wrong ring.
        QVERIFY2(QColor(image.pixel(point)) == colours[i],
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(QColor(image.pixel(point)).name(), colours[i].name())));
    }
}

void ControlsTest::panelCaption() {
    Panel panel;
    panel.resize(57, 41);
    panel.setColour(Qt::black);
    panel.setCaptionColour(Qt::red);
    panel.setCaption(QStringLiteral("-X-"));
    QCOMPARE(panel.captionColour(), QColor(Qt::red));

    // The caption's red pixels must sit around the middle of the panel.
    const QImage image = panel.grab().toImage();
    // The bounding box of every pixel red enough to be caption ink. The thresholds let the
    // antialiased edges of the glyphs count without taking in the black fill.
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.red() > 128 && colour.green() < 100 && colour.blue() < 100)
                inked |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!inked.isEmpty());
    // The middle of a 57 x 41 panel is about (28, 20). A two-pixel leeway allows for font metrics.
    QVERIFY2(qAbs(inked.center().x() - 28) <= 2 && qAbs(inked.center().y() - 20) <= 2,
             qPrintable(QStringLiteral("caption centred at (%1, %2)")
                            .arg(inked.center().x())
                            .arg(inked.center().y())));

    // With the caption cleared, the point where the ink was centred must show the black fill
    // again.
    panel.setCaption(QString());
    const QImage blank = panel.grab().toImage();
    QCOMPARE(QColor(blank.pixel(inked.center())), QColor(Qt::black));
}

// A delta of 120 is one notch. With a wheel target, a notch up lowers the bar's position from 5 to
// 4 and a notch down raises it to 6. Without one, the turn reaches the parent WheelCatcher and is
// counted there.
void ControlsTest::panelWheel_data() {
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position"); // of the target bar, from 5
    QTest::addColumn<int>("turnsOnTheParent");
    QTest::newRow("no target: the parent has it") << false << 120 << 5 << 1;
    QTest::newRow("a notch up goes to the bar") << true << 120 << 4 << 0;
    QTest::newRow("a notch down goes to the bar") << true << -120 << 6 << 0;
}

void ControlsTest::panelWheel() {
    QFETCH(bool, withTarget);
    QFETCH(int, delta);
    QFETCH(int, position);
    QFETCH(int, turnsOnTheParent);

    WheelCatcher window;
    window.resize(100, 400);
    auto* panel = new Panel(&window);
    panel->setGeometry(10, 10, 33, 33);
    auto* bar = new ScrollBar(&window);
    bar->setGeometry(60, 10, 17, 353);
    bar->setMax(10);
    bar->setPosition(5);
    if (withTarget)
        panel->setWheelTarget(bar);
    QVERIFY(ShowActive(&window));

    // Uses the TurnWheel helper from test_support.h.
    brevalt::testing::TurnWheel(panel, delta);
    QCOMPARE(bar->Position(), position);
    // When the panel hands the turn to its target bar, nothing must reach the parent.
    QCOMPARE(window.turns, turnsOnTheParent);
}

// --- Check box and radio button ---------------------------------------------

void ControlsTest::checkBoxClick_data() {
    // Every row expects at most one Click. A change made by code raises Click as a mouse or
    // space-key change does, but setting the state the box already has raises none.
    QTest::addColumn<bool>("captionLeft");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("clicks");

    for (const bool left : {false, true}) {
        const QByteArray side = left ? "caption left: " : "caption right: ";
        QTest::newRow(side + "mouse checks") << left << false << "mouse" << true << 1;
        QTest::newRow(side + "mouse unchecks") << left << true << "mouse" << false << 1;
    }
    QTest::newRow("space key") << false << false << "space" << true << 1;
    QTest::newRow("code checks") << false << false << "check" << true << 1;
    QTest::newRow("code unchecks") << false << true << "uncheck" << false << 1;
    QTest::newRow("code checks a checked box") << false << true << "check" << true << 0;
    QTest::newRow("code unchecks an unchecked box") << false << false << "uncheck" << false << 0;
}

void ControlsTest::checkBoxClick() {
    QFETCH(bool, captionLeft);
    QFETCH(bool, start);
    QFETCH(QString, action);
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

    if (action == "mouse") {
        // Clicks at the point IndicatorCentre gives for the check indicator, so the click lands on
        // the box itself on either caption side.
        QTest::mouseClick(box, Qt::LeftButton, {},
                          IndicatorCentre(box, QStyle::SE_CheckBoxIndicator));
    } else if (action == "space") {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        box->setChecked(action == "check");
    }

    QCOMPARE(box->isChecked(), end);
    QCOMPARE(clickSpy.count(), clicks);
    // Every Click must carry the box that sent it.
    for (const QList<QVariant>& click : clickSpy)
        QCOMPARE(click.at(0).value<CheckBox*>(), box);
}

// With a white palette, any pixel darker than grey 96 is ink. Pixels within two of the indicator
// are skipped, so its own frame is not counted. With the caption on the left, all ink must lie
// left of the indicator.
void ControlsTest::checkBoxCaptionLeft() {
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

void ControlsTest::radioButtonClick_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("target");
    // The three buttons share one parent. The rows expect checking one to uncheck the others, and
    // only a button that becomes checked raises Click.
    QTest::addColumn<int>("checked");        // which of the three ends checked
    QTest::addColumn<QList<int>>("clicked"); // tags of the senders, in order

    // Button 0 starts checked.
    QTest::newRow("mouse on another") << "mouse" << 1 << 1 << QList<int>{1};
    QTest::newRow("mouse on the checked one") << "mouse" << 0 << 0 << QList<int>{};
    QTest::newRow("code checks another") << "check" << 2 << 2 << QList<int>{2};
    QTest::newRow("code checks the checked one") << "check" << 0 << 0 << QList<int>{};
}

void ControlsTest::radioButtonClick() {
    QFETCH(QString, action);
    QFETCH(int, target);
    QFETCH(int, checked);
    QFETCH(QList<int>, clicked);

    QWidget window;
    window.resize(60, 140);
    RadioButton* radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new RadioButton(&window);
        radios[i]->Tag = i;
        radios[i]->setGeometry(10, 10 + 40 * i, 25, 25);
    }
    radios[0]->setChecked(true);
    QVERIFY(ShowActive(&window));

    // QSignalSpy cannot be copied, so each spy lives behind a unique_ptr in the vector.
    std::vector<std::unique_ptr<QSignalSpy>> clickSpies;
    for (RadioButton* radio : radios)
        clickSpies.push_back(std::make_unique<QSignalSpy>(radio, &RadioButton::Click));

    if (action == "mouse") {
        QTest::mouseClick(radios[target], Qt::LeftButton, {},
                          IndicatorCentre(radios[target], QStyle::SE_RadioButtonIndicator));
    } else {
        radios[target]->setChecked(true);
    }

    for (int i = 0; i < 3; ++i)
        QCOMPARE(radios[i]->isChecked(), i == checked);
    // Gathers the senders' Tags spy by spy in button order. Each row expects at most one Click, so
    // the order cannot be ambiguous.
    QList<int> senders;
    for (const auto& spy : clickSpies)
        for (const QList<QVariant>& click : *spy)
            senders << click.at(0).value<RadioButton*>()->Tag;
    QCOMPARE(senders, clicked);
}

// --- Scroll bar --------------------------------------------------------------

namespace {

// A bar of the window's size, maximum 10, in an active window.
struct ScrollBarFixture {
    // Members are built in declaration order: the window first, then the bar as its child, which
    // the window owns and deletes. The connection captures `this`, so a fixture must stay where it
    // was built and never be copied or moved.
    QWidget window;
    ScrollBar* bar = new ScrollBar(&window);
    // Position() when each Change came. Change carries only its sender, so a QSignalSpy
    // would not keep where the bar stood at the time.
    std::vector<int> changes;

    // The starting position is set before the connection, so it is never logged as a change.
    explicit ScrollBarFixture(int position) {
        window.resize(60, 400);
        bar->setGeometry(20, 20, 17, 353);
        bar->setMax(10);
        bar->setPosition(position);
        QObject::connect(bar, &ScrollBar::Change, bar, [this](ScrollBar* sender) {
            // On a mismatch, QCOMPARE records the failure and returns from the lambda without
            // logging.
            QCOMPARE(sender, bar);
            changes.push_back(sender->Position());
        });
    }
};

} // namespace

// Arrows, trough clicks and keys all move the bar by one step in these rows, so page down also
// goes from 5 to 6. At 0 and at 10 the bar stays put and raises no Change.
void ControlsTest::scrollBarUserSteps_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("lower arrow") << "lower arrow" << 5 << 6;
    QTest::newRow("upper arrow") << "upper arrow" << 5 << 4;
    QTest::newRow("trough below the thumb") << "trough below" << 5 << 6;
    QTest::newRow("trough above the thumb") << "trough above" << 5 << 4;
    QTest::newRow("down key") << "down key" << 5 << 6;
    QTest::newRow("up key") << "up key" << 5 << 4;
    QTest::newRow("page down key") << "page down key" << 5 << 6;
    QTest::newRow("upper arrow at the top") << "upper arrow" << 0 << 0;
    QTest::newRow("down key at the bottom") << "down key" << 10 << 10;
}

void ControlsTest::scrollBarUserSteps() {
    QFETCH(QString, how);
    QFETCH(int, start);
    QFETCH(int, end);

    ScrollBarFixture fixture(start);
    ScrollBar* bar = fixture.bar;
    QVERIFY(ShowActive(&fixture.window));
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), 0);

    // SubControl asks the style where a part of the bar lies. The rect is checked for validity
    // first, so a style without that part fails the row rather than clicking at a meaningless
    // point.
    const auto clickOn = [&](QStyle::SubControl part) {
        const QRect rect = SubControl(bar, part);
        QVERIFY(rect.isValid());
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    };
    if (how == "lower arrow")
        clickOn(QStyle::SC_ScrollBarAddLine);
    else if (how == "upper arrow")
        clickOn(QStyle::SC_ScrollBarSubLine);
    else if (how == "trough below")
        clickOn(QStyle::SC_ScrollBarAddPage);
    else if (how == "trough above")
        clickOn(QStyle::SC_ScrollBarSubPage);
    else {
        // Keys reach the bar only while it has the focus, so the focus is given first and checked.
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        QTest::keyClick(bar, how == "down key" ? Qt::Key_Down
                             : how == "up key" ? Qt::Key_Up
                                               : Qt::Key_PageDown);
    }

    QCOMPARE(bar->Position(), end);
    // A move must raise exactly one Change, read at the new position. No move must raise none.
    const std::vector<int> expected = start == end ? std::vector<int>{} : std::vector<int>{end};
    QCOMPARE(fixture.changes, expected);
}

void ControlsTest::scrollBarCodeChanges_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changes");

    // From maximum 10, position 5.
    QTest::newRow("new position") << "setPosition" << 7 << 7 << 1;
    QTest::newRow("same position") << "setPosition" << 5 << 5 << 0;
    QTest::newRow("position beyond the maximum") << "setPosition" << 99 << 10 << 1;
    QTest::newRow("maximum pulls the position down") << "setMax" << 3 << 3 << 1;
    QTest::newRow("maximum above the position") << "setMax" << 751 << 5 << 0;
}

void ControlsTest::scrollBarCodeChanges() {
    QFETCH(QString, call);
    QFETCH(int, argument);
    QFETCH(int, position);
    QFETCH(int, changes);

    // Code changes need no shown window.
    ScrollBarFixture fixture(5);
    if (call == "setPosition")
        fixture.bar->setPosition(argument);
    else
        fixture.bar->setMax(argument);
    QCOMPARE(fixture.bar->Position(), position);
    QCOMPARE(fixture.changes.size(), size_t(changes));
    if (call == "setMax")
        QCOMPARE(fixture.bar->Max(), argument);
}

void ControlsTest::scrollBarThumbDrag() {
    // Starting at 10 puts the thumb at the bottom end, so the drag up crosses the whole groove.
    ScrollBarFixture fixture(10); // thumb at the bottom end
    ScrollBar* bar = fixture.bar;
    QVERIFY(ShowActive(&fixture.window));

    const QRect groove = SubControl(bar, QStyle::SC_ScrollBarGroove);
    const QPoint grip = SubControl(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    // A press on the thumb alone must not move the bar or raise Change.
    QVERIFY(fixture.changes.empty());

    // Halfway up the groove the position already follows the thumb.
    QTest::mouseMove(bar, QPoint(grip.x(), groove.center().y()));
    // The middle of the groove is checked loosely, between 2 and 8, because the groove's size
    // depends on the style. The position must already have changed before the release, and the
    // last Change must match it.
    QVERIFY2(bar->Position() > 2 && bar->Position() < 8,
             qPrintable(QString::number(bar->Position())));
    QCOMPARE(fixture.changes.back(), bar->Position());

    // Dragging 20 pixels above the groove clamps the bar to 0. Then 0 must be the last Change,
    // after at least the one from halfway.
    QTest::mouseMove(bar, QPoint(grip.x(), groove.top() - 20));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), groove.top() - 20));
    QCOMPARE(bar->Position(), 0);
    QCOMPARE(fixture.changes.back(), 0);
    QVERIFY(fixture.changes.size() >= 2);
}

// --- Edit box ----------------------------------------------------------------

void ControlsTest::editBoxLimitTyped_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("keys"); // the text of each key press, in order
    QTest::addColumn<QString>("text");

    // Limits count characters. Twelve emoji pressed under a limit of 11 keep eleven, which is 22
    // UTF-16 units. Under a limit of 2 with "ab" already typed, an emoji is refused whole.
    QTest::newRow("letters beyond the limit") << 3 << QStringList{"a", "b", "c", "d"} << "abc";
    QTest::newRow("an emoji is one character")
        << 3 << QStringList{"a", kEmoji, "b", "c"} << QString("a" + kEmoji + "b");
    QTest::newRow("eleven emoji fill eleven places")
        << 11 << QStringList(12, kEmoji) << kEmoji.repeated(11);
    QTest::newRow("an emoji beyond the limit")
        << 2 << QStringList{"a", "b", kEmoji} << QString("ab");
}

void ControlsTest::editBoxLimitTyped() {
    QFETCH(int, limit);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(limit);
    QCOMPARE(box->maxLength(), limit);
    QVERIFY(ShowActive(&window));
    box->setFocus();

    // Each string is delivered as one key event, so an emoji arrives as one unit.
    for (const QString& key : keys)
        TypeText(box, key);
    QCOMPARE(box->text(), text);
}

void ControlsTest::editBoxLimitPasted() {
    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(3);
    QVERIFY(ShowActive(&window));
    box->setFocus();

    // Cut at three UTF-16 units, this paste would end in half an emoji.
    QApplication::clipboard()->setText(QStringLiteral("ab") + kEmoji + QStringLiteral("c"));
    // "ab", the emoji and "c" are 5 UTF-16 units but 4 characters. The check below allows any
    // result of at most 3 characters that ends on a whole character.
    QCOMPARE(QApplication::clipboard()->text().size(), 5);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(box->text().toUcs4().size() <= 3, qPrintable(box->text()));
    QVERIFY(!HasLoneSurrogate(box->text()));

    // A paste that fits is taken whole.
    QApplication::clipboard()->setText(QStringLiteral("x") + kEmoji);
    // The box is emptied first, so the limit of 3 applies to the 2 pasted characters ("x" and the
    // emoji) alone.
    box->clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("x") + kEmoji);
}

void ControlsTest::editBoxPasteKeepsWhatFits_data() {
    QTest::addColumn<Paste>("path");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    // `cursorAfter` counts UTF-16 units. In "emoji count one each", "ab" under a limit of 5 has
    // room for 3 characters: c, the emoji and d. That gives "abc" + emoji + "d", with the cursor
    // at 2 + 1 + 2 + 1 = 6. In "cursor in the middle", "ABCDEF" under a limit of 8 takes "xy" at
    // 3, leaving the cursor at 5.
    QTest::addColumn<int>("cursorAfter"); // in UTF-16 units, where the kept paste ends

    const std::pair<const char*, Paste> paths[] = {{"Ctrl+V", Paste::CtrlV},
                                                   {"Shift+Insert", Paste::ShiftInsert},
                                                   {"context menu", Paste::ContextMenu},
                                                   {"middle click", Paste::MiddleClick},
                                                   {"drop", Paste::Drop}};
    // Each data row is repeated for every paste path. addRow puts the path's name into the row
    // name through %s.
    for (const auto& [name, path] : paths) {
        QTest::addRow("%s: empty box takes the first 11", name)
            << path << 11 << "" << 0 << "ABCDEFGHIJKL"
            << "ABCDEFGHIJK" << 11;
        QTest::addRow("%s: empty box takes the first 17", name)
            << path << 17 << "" << 0 << "abcdefghijklmnopqr"
            << "abcdefghijklmnopq" << 17;
        QTest::addRow("%s: a full box takes nothing", name) << path << 5 << "ABCDE" << 2 << "xyz"
                                                            << "ABCDE" << 2;
        QTest::addRow("%s: cursor in the middle", name) << path << 8 << "ABCDEF" << 3 << "xyz"
                                                        << "ABCxyDEF" << 5;
        QTest::addRow("%s: a paste that fits is taken whole", name)
            << path << 8 << "ABCDEF" << 6 << "xy"
            << "ABCDEFxy" << 8;
        QTest::addRow("%s: emoji count one each", name)
            << path << 5 << "ab" << 2 << QString("c" + kEmoji + "d" + kEmoji + "e")
            << QString("abc" + kEmoji + "d") << 6;
        QTest::addRow("%s: an emoji is kept whole or not at all", name)
            << path << 4 << "ab" << 1 << kEmoji.repeated(3)
            << QString("a" + kEmoji.repeated(2) + "b") << 5;
    }
}

void ControlsTest::editBoxPasteKeepsWhatFits() {
    QFETCH(Paste, path);
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    QClipboard* clipboard = QApplication::clipboard();
    // A middle-click paste reads the selection clipboard, which only some platforms support.
    if (path == Paste::MiddleClick && !clipboard->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button (X11 has).");

    QWidget window;
    window.resize(240, 60);
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(limit);
    box->setText(start);
    QVERIFY(ShowActive(&window));
    // The cursor is placed after the focus is taken. Whatever the focus change does comes first,
    // and the checked position is the one the paste starts from.
    box->setFocus(Qt::TabFocusReason);
    box->setCursorPosition(cursor);
    QCOMPARE(box->cursorPosition(), cursor);
    // Where a pointer that leaves the cursor at `cursor` stands.
    const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();

    switch (path) {
    case Paste::CtrlV:
        clipboard->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        clipboard->setText(pasted);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::ContextMenu: {
        clipboard->setText(pasted);
        // Sending the context-menu event opens the box's menu as a popup. Its Paste entry is found
        // by its English text with the mnemonic ampersand.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        // The menu closes once its action is triggered. QTRY_VERIFY waits until it has gone.
        QTRY_VERIFY(!menu->isVisible());
        break;
    }
    case Paste::MiddleClick:
        clipboard->setText(pasted, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, at);
        break;
    case Paste::Drop: {
        QMimeData data;
        data.setText(pasted);
        // A drop is accepted only after the enter event has been accepted, so enter, move and drop
        // are sent in that order, all at the cursor's point.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }

    // Every path must give the same text and cursor, keep no half emoji, and leave the focus in
    // the box.
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursorAfter);
    QVERIFY(!HasLoneSurrogate(box->text()));
    QVERIFY(box->hasFocus());
}

// Text set by code may exceed the limit and is kept whole. end(false) moves the cursor to the end
// without selecting, so the typed "x" is appended and must not shorten the five letters.
void ControlsTest::editBoxTextSetByCodeIsNotCut() {
    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(3);
    box->setText(QStringLiteral("ABCDE"));
    QCOMPARE(box->text(), QStringLiteral("ABCDE"));
    QVERIFY(ShowActive(&window));
    box->setFocus();
    box->end(false);

    // What the user adds cannot take away what was there: the cut stays inside the edit.
    QTest::keyClicks(box, QStringLiteral("x"));
    QVERIFY2(box->text().startsWith(QStringLiteral("ABCDE")), qPrintable(box->text()));
}

void ControlsTest::editBoxEnterAndExit_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("events");

    // Exit comes when the focus leaves for another widget in the same window: by Tab, a click,
    // code or a page switch. Typing, setText, a deactivated window and a popup raise nothing.
    // Enter comes when the focus comes back after an Exit.
    QTest::newRow("tab") << "tab" << QStringList{"exit"};
    QTest::newRow("backtab") << "backtab" << QStringList{"exit"};
    QTest::newRow("click on a push button") << "button" << QStringList{"exit", "clicked"};
    QTest::newRow("click on another edit box") << "other edit" << QStringList{"exit"};
    QTest::newRow("focus moved by code") << "code focus" << QStringList{"exit"};
    QTest::newRow("other tab page") << "page" << QStringList{"exit"};
    QTest::newRow("text set by code") << "setText" << QStringList{};
    QTest::newRow("typing") << "typing" << QStringList{};
    QTest::newRow("window deactivated") << "deactivate" << QStringList{};
    QTest::newRow("popup menu") << "popup" << QStringList{};
    QTest::newRow("tab out and shift+tab back") << "tab back" << QStringList{"exit", "enter"};
    QTest::newRow("click on another edit box and back")
        << "click back" << QStringList{"exit", "enter"};
    QTest::newRow("other tab page and back") << "page back" << QStringList{"exit", "enter"};
    QTest::newRow("clicked while its window is inactive")
        << "inactive click" << QStringList{"exit", "enter"};
}

void ControlsTest::editBoxEnterAndExit() {
    QFETCH(QString, action);
    QFETCH(QStringList, events);

    QWidget window;
    window.resize(400, 200);
    // Page one holds `before`, the box, `other` and the button, created in that order, which is
    // their tab order. Page two holds a lone line edit to take the focus when it is shown.
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 8, 380, 180);
    auto* page = new QWidget;
    auto* before = new QLineEdit(page);
    before->setGeometry(10, 5, 100, 24);
    auto* box = new EditBox(page);
    box->setGeometry(10, 40, 200, 24);
    auto* other = new QLineEdit(page);
    other->setGeometry(10, 70, 100, 24);
    auto* button = new QPushButton(QStringLiteral("Save"), page);
    button->setGeometry(10, 100, 100, 25);
    tabs->addTab(page, QStringLiteral("Information"));
    auto* otherPage = new QWidget;
    new QLineEdit(otherPage);
    tabs->addTab(otherPage, QStringLiteral("Road"));
    QVERIFY(ShowActive(&window));
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());

    FocusOutLog focusOuts;
    // The filter is installed after the box has the focus, so the log holds only the focus-outs
    // that the actions below cause.
    box->installEventFilter(&focusOuts);
    // The events in the order they came, the button's click among them: Exit must come
    // before the click it makes way for, which one spy per signal could not tell.
    QStringList log;
    // The lambdas capture locals by reference. The box and button die with `window` at the end of
    // this function, and their connections go with them before those locals do.
    connect(box, &EditBox::Exit, this, [&](EditBox* sender) {
        QCOMPARE(sender, box);
        log << "exit";
    });
    connect(box, &EditBox::Enter, this, [&](EditBox* sender) {
        QCOMPARE(sender, box);
        log << "enter";
    });
    connect(button, &QPushButton::clicked, this, [&] { log << "clicked"; });

    if (action == "tab") {
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
    } else if (action == "backtab") {
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(before->hasFocus());
    } else if (action == "button") {
        // The press moves the focus to the button before the release emits clicked, so "exit" must
        // come before "clicked".
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == "other edit") {
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(other->hasFocus());
    } else if (action == "code focus") {
        other->setFocus();
    } else if (action == "page") {
        // Showing page two hides the box, which takes the focus away from it.
        tabs->setCurrentIndex(1);
        QVERIFY(!box->hasFocus());
    } else if (action == "setText") {
        box->setText(QStringLiteral("  MY ROAD  "));
        QVERIFY(box->hasFocus());
    } else if (action == "typing") {
        QTest::keyClicks(box, QStringLiteral("ROAD"));
        QCOMPARE(box->text(), QStringLiteral("ROAD"));
    } else if (action == "deactivate") {
        // A separate top-level window. Activating it takes the focus with ActiveWindowFocusReason,
        // which must not count as an Exit. Reactivating `window` gives the focus back to the box
        // without an Enter.
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        QVERIFY(ShowActive(&elsewhere));
        QVERIFY(!box->hasFocus());
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
        QVERIFY(ShowActive(&window));
        QVERIFY(box->hasFocus());
    } else if (action == "tab back") {
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(box->hasFocus());
    } else if (action == "click back") {
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
    } else if (action == "inactive click") {
        // Tab first moves the focus to `other`, which gives the one Exit. The click then lands
        // while `window` is inactive.
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        QVERIFY(ShowActive(&elsewhere));
        // The click only makes the box its window's focus; the focus comes with the window's
        // activation.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->hasFocus());
        QVERIFY(ShowActive(&window));
        QVERIFY(box->hasFocus());
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::TabFocusReason});
    } else if (action == "page back") {
        // Coming back to page one does not by itself return the focus to the box, so it is set
        // again. That raises the Enter after the page switch's Exit.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
    } else if (action == "popup") {
        // A popup takes the focus with PopupFocusReason, which must not count as an Exit. When the
        // menu closes, the focus returns to the box, which QTRY_VERIFY waits for.
        QMenu menu(&window);
        menu.addAction(QStringLiteral("Cut"));
        menu.popup(box->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::PopupFocusReason});
        menu.close();
        QTRY_VERIFY(box->hasFocus());
    }

    // The whole log is compared in order, so an extra, missing or reordered event fails the row.
    QCOMPARE(log, events);
}

// --- Spin box ----------------------------------------------------------------

namespace {

// A spin box between two edit boxes and before a push button, in an active window.
struct SpinFixture {
    // The widgets are created in their tab order: `before`, the spin, `after`, then the button.
    // Tab therefore goes from `before` into the spin and from the spin to `after`.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    TCSpinEdit* spin = new TCSpinEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Save"), &window);
    // text() when each Change came, which a QSignalSpy of Change (it carries only its
    // sender) would not keep.
    QStringList changes;

    // The maximum is set before the value, so the starting value is held to it. The connection
    // comes last, so the start is never logged.
    SpinFixture(int max, int value) {
        window.resize(300, 120);
        before->setGeometry(10, 10, 100, 24);
        spin->setGeometry(56, 40, 41, 26);
        after->setGeometry(10, 75, 100, 24);
        button->setGeometry(150, 75, 100, 25);
        spin->setMaxValue(max);
        spin->setValue(value);
        QObject::connect(spin, &TCSpinEdit::Change, spin, [this](TCSpinEdit* sender) {
            QCOMPARE(sender, spin);
            changes << sender->text();
        });
    }
};

} // namespace

void ControlsTest::spinEdit_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    // In these rows, text typed while the box has the focus stays as typed, even above the
    // maximum, with one Change per edit. Leaving the box or pressing an arrow key holds the number
    // to 0..max. Reading Value() turns an empty box or a lone minus into 0. For "leaving a
    // negative number", typing over 3 logs "-" and "-4", and Tab then makes it 0.
    QTest::addColumn<QString>("typed"); // over the whole text; "\b" is Backspace
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changes"); // text() at each Change

    using L = QStringList;
    QTest::newRow("typed above the maximum stays") << 2 << 0 << "7"
                                                   << ""
                                                   << "7" << L{"7"};
    QTest::newRow("leaving holds to the maximum") << 2 << 0 << "7"
                                                  << "tab"
                                                  << "2" << L{"7", "2"};
    QTest::newRow("leaving a number in range") << 9 << 0 << "5"
                                               << "tab"
                                               << "5" << L{"5"};
    QTest::newRow("leaving a negative number") << 5 << 3 << "-4"
                                               << "tab"
                                               << "0" << L{"-", "-4", "0"};
    QTest::newRow("leaving a lone minus") << 2 << 1 << "-"
                                          << "tab"
                                          << "0" << L{"-", "0"};
    QTest::newRow("leaving an empty box") << 2 << 1 << "\b"
                                          << "tab"
                                          << "0" << L{"", "0"};
    QTest::newRow("reading an empty box") << 2 << 1 << "\b"
                                          << "Value"
                                          << "0" << L{"", "0"};
    QTest::newRow("reading a lone minus") << 2 << 1 << "-"
                                          << "Value"
                                          << "0" << L{"-", "0"};
    QTest::newRow("reading a number above the maximum") << 2 << 1 << "7"
                                                        << "Value"
                                                        << "7" << L{"7"};
    QTest::newRow("overtyping the same digit") << 9 << 5 << "5"
                                               << "tab"
                                               << "5" << L{};
    QTest::newRow("letters are refused") << 9 << 3 << "x+ ."
                                         << ""
                                         << "3" << L{};
    // After nine digits the tenth key is refused, so there are nine Changes and no tenth.
    QTest::newRow("nine digits at most")
        << 9 << 0 << "1234567890"
        << ""
        << "123456789"
        << L{"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789"};
    QTest::newRow("setValue above the maximum") << 2 << 0 << ""
                                                << "set 99"
                                                << "2" << L{"2"};
    QTest::newRow("setValue below 0") << 2 << 1 << ""
                                      << "set -5"
                                      << "0" << L{"0"};
    QTest::newRow("setValue to the shown number") << 2 << 1 << ""
                                                  << "set 1"
                                                  << "1" << L{};
    QTest::newRow("up key") << 5 << 3 << ""
                            << "up"
                            << "4" << L{"4"};
    QTest::newRow("up key at the maximum") << 2 << 2 << ""
                                           << "up"
                                           << "2" << L{};
    QTest::newRow("down key at 0") << 2 << 0 << ""
                                   << "down"
                                   << "0" << L{};
    // Down from 7 typed above a maximum of 2 lands on 2, the maximum, not 6.
    QTest::newRow("down key above the maximum") << 2 << 0 << "7"
                                                << "down"
                                                << "2" << L{"7", "2"};
    QTest::newRow("up key on an empty box") << 2 << 1 << "\b"
                                            << "up"
                                            << "1" << L{"", "1"};
    QTest::newRow("lowering the maximum") << 9 << 7 << ""
                                          << "max 5"
                                          << "5" << L{"5"};
}

void ControlsTest::spinEdit() {
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QString, text);
    QFETCH(QStringList, changes);

    SpinFixture fixture(max, start);
    TCSpinEdit* spin = fixture.spin;
    // setValue shows the start at once, before the window is shown.
    QCOMPARE(spin->text(), QString::number(start));
    QVERIFY(ShowActive(&fixture.window));

    // Tab into the box, which selects its whole text.
    fixture.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fixture.before, Qt::Key_Tab);
    QVERIFY(spin->hasFocus());
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, typed);

    // Each `then` is one way of leaving, stepping or setting the box after typing.
    if (then == "tab") {
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(fixture.after->hasFocus());
    } else if (then == "Value") {
        QCOMPARE(spin->Value(), text.toInt());
    } else if (then == "up" || then == "down") {
        QTest::keyClick(editor, then == "up" ? Qt::Key_Up : Qt::Key_Down);
    } else if (then.startsWith("set ")) {
        spin->setValue(then.mid(4).toInt());
    } else if (then.startsWith("max ")) {
        spin->setMaxValue(then.mid(4).toInt());
    }

    QCOMPARE(spin->text(), text);
    QCOMPARE(fixture.changes, changes);
    // A whole number is read as it stands, without touching the box.
    QCOMPARE(spin->Value(), text.toInt());
    QCOMPARE(fixture.changes, changes);
}

void ControlsTest::spinEditArrowButtons() {
    SpinFixture fixture(2, 1);
    TCSpinEdit* spin = fixture.spin;
    QVERIFY(ShowActive(&fixture.window));
    const QPoint up = SpinButton(spin, QStyle::SC_SpinBoxUp).center();
    const QPoint down = SpinButton(spin, QStyle::SC_SpinBoxDown).center();
    // Both button centres must lie outside the text editor, so the clicks hit the arrows rather
    // than the text.
    QVERIFY(!spin->lineEdit()->geometry().contains(up));
    QVERIFY(!spin->lineEdit()->geometry().contains(down));

    // From 1 with a maximum of 2, the second up click is at the maximum and raises nothing. The
    // third down click is at 0 and raises nothing. That leaves the three Changes "2", "1" and "0".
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

// The fixture's connection was made first, so for the typed "-" it logs "-" before this handler
// runs. The handler's Value() call resets the box to 0. That raises a nested Change, in which the
// fixture logs "0" and the handler reads 0 at depth 2. The outer call then resumes and also reads
// 0.
void ControlsTest::spinEditChangeHandlerReadsValue() {
    // The window's handler reads Value() inside Change; the reset that this
    // makes raises Change again from within.
    SpinFixture fixture(2, 1);
    TCSpinEdit* spin = fixture.spin;
    QList<int> values;
    int depth = 0;
    int deepest = 0;
    connect(spin, &TCSpinEdit::Change, this, [&](TCSpinEdit* sender) {
        ++depth;
        deepest = std::max(deepest, depth);
        values << sender->Value();
        --depth;
    });
    QVERIFY(ShowActive(&fixture.window));
    spin->setFocus(Qt::TabFocusReason);
    spin->lineEdit()->selectAll();

    QTest::keyClicks(spin->lineEdit(), QStringLiteral("-"));
    QCOMPARE(spin->text(), QStringLiteral("0"));
    QCOMPARE(fixture.changes, (QStringList{"-", "0"}));
    // The inner handler reads 0; the outer one, resumed, reads 0 as well.
    QCOMPARE(values, (QList<int>{0, 0}));
    QCOMPARE(deepest, 2);
}

// The 7 typed above the maximum of 2 is held to 2 when the click takes the focus from the box.
// That happens before clicked is emitted, so the button's handler sees "2".
void ControlsTest::spinEditFixedBeforeButtonClick() {
    SpinFixture fixture(2, 0);
    TCSpinEdit* spin = fixture.spin;
    QString seenByButton;
    connect(fixture.button, &QPushButton::clicked, this, [&] { seenByButton = spin->text(); });
    QVERIFY(ShowActive(&fixture.window));
    spin->setFocus(Qt::TabFocusReason);
    spin->lineEdit()->selectAll();
    QTest::keyClicks(spin->lineEdit(), QStringLiteral("7"));

    QTest::mouseClick(fixture.button, Qt::LeftButton);
    QCOMPARE(seenByButton, QStringLiteral("2"));
    QCOMPARE(fixture.changes, (QStringList{"7", "2"}));
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
