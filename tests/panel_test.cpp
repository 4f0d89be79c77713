// The panel, the window's coloured cell: its mouse events, its look and where its wheel
// turns go.

#include "control_support.h"

#include "controls/panel.h"
#include "controls/scroll_bar.h"

#include <QImage>
#include <QSignalSpy>
#include <QWheelEvent>

using brevalt::Panel;
using brevalt::ScrollBar;
using brevalt::testing::ShowActive;

Q_DECLARE_METATYPE(Panel::Bevel)

namespace {

// Counts the wheel turns that reach it, and takes them.
class WheelCatcher : public QWidget {
  public:
    using QWidget::QWidget;
    int turns = 0;

  protected:
    void wheelEvent(QWheelEvent* event) override {
        ++turns;
        event->accept();
    }
};

} // namespace

class PanelTest : public QObject {
    Q_OBJECT

  private slots:
    void panelMouse_data();
    void panelMouse();
    void panelDefaults();
    void panelPaint_data();
    void panelPaint();
    void panelCaption();
    void panelWheel_data();
    void panelWheel();
};

void PanelTest::panelMouse_data() {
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

void PanelTest::panelMouse() {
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

    QTest::mousePress(panel, button, Qt::ShiftModifier, QPoint(16, 9));
    QCOMPARE(downSpy.count(), mouseDown ? 1 : 0);
    if (mouseDown) {
        QCOMPARE(downSpy.at(0).at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(downSpy.at(0).at(1).toPoint(), QPoint(16, 9));
        QCOMPARE(downSpy.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    }
    QCOMPARE(clickSpy.count(), 0); // a click needs the release

    QTest::mouseRelease(panel, button, {}, releaseInside ? QPoint(20, 20) : QPoint(40, 16));
    QCOMPARE(clickSpy.count(), clicks);
    QCOMPARE(downSpy.count(), mouseDown ? 1 : 0);
}

void PanelTest::panelDefaults() {
    QWidget window;
    auto* panel = new Panel(&window);

    QCOMPARE(panel->bevelOuter(), Panel::Bevel::Raised);
    QCOMPARE(panel->bevelInner(), Panel::Bevel::None);
    QCOMPARE(panel->bevelWidth(), 1);
    QCOMPARE(panel->borderWidth(), 0);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(panel->captionColour(), panel->palette().color(QPalette::WindowText));
}

void PanelTest::panelPaint_data() {
    QTest::addColumn<Panel::Bevel>("outer");
    QTest::addColumn<Panel::Bevel>("inner");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    // Pixels of a 41 x 41 blue panel: which colour each must have.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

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

void PanelTest::panelPaint() {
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
    const QImage image = panel.grab().toImage();

    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint point = points[i];
        QVERIFY2(QColor(image.pixel(point)) == colours[i],
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(QColor(image.pixel(point)).name(), colours[i].name())));
    }
}

void PanelTest::panelCaption() {
    Panel panel;
    panel.resize(57, 41);
    panel.setColour(Qt::black);
    panel.setCaptionColour(Qt::red);
    panel.setCaption(QStringLiteral("-X-"));
    QCOMPARE(panel.captionColour(), QColor(Qt::red));

    // The caption's red pixels must sit around the middle of the panel.
    const QImage image = panel.grab().toImage();
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.red() > 128 && colour.green() < 100 && colour.blue() < 100)
                inked |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!inked.isEmpty());
    QVERIFY2(qAbs(inked.center().x() - 28) <= 2 && qAbs(inked.center().y() - 20) <= 2,
             qPrintable(QStringLiteral("caption centred at (%1, %2)")
                            .arg(inked.center().x())
                            .arg(inked.center().y())));

    panel.setCaption(QString());
    const QImage blank = panel.grab().toImage();
    QCOMPARE(QColor(blank.pixel(inked.center())), QColor(Qt::black));
}

void PanelTest::panelWheel_data() {
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position"); // of the target bar, from 5
    QTest::addColumn<int>("turnsOnTheParent");
    QTest::newRow("no target: the parent has it") << false << 120 << 5 << 1;
    QTest::newRow("a notch up goes to the bar") << true << 120 << 4 << 0;
    QTest::newRow("a notch down goes to the bar") << true << -120 << 6 << 0;
}

void PanelTest::panelWheel() {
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
    bar->setMaximum(10);
    bar->setValue(5);
    if (withTarget)
        panel->setWheelTarget(bar);
    QVERIFY(ShowActive(&window));

    brevalt::testing::TurnWheel(panel, delta);
    QCOMPARE(bar->value(), position);
    QCOMPARE(window.turns, turnsOnTheParent);
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
