// The panel, the coloured face of the window's frames and of every cell: its look.

#include "control_support.h"

#include "controls/panel.h"

#include <QImage>

using brevalt::Panel;
using brevalt::testing::ShowActive;

// Tests the Panel widget's default properties, its painted bevels and border, and its caption.
// panelPaint_data gives rows of bevel and border settings, each with sample points and their
// expected colours. panelPaint applies a row to a 41 x 41 blue panel, grabs it as an image and
// checks each point. panelCaption finds the box around the reddish pixels a caption leaves, checks
// that it sits near the middle, then clears the caption. Registering Panel::Bevel lets it serve as
// a QTest data column.
Q_DECLARE_METATYPE(Panel::Bevel)

class PanelTest : public QObject {
    Q_OBJECT

  private slots:
    void panelDefaults();
    void panelPaint_data();
    void panelPaint();
    void panelCaption();
};

void PanelTest::panelDefaults() {
    QWidget window;
    auto* panel = new Panel(&window);

    QCOMPARE(panel->bevelOuter(), Panel::Bevel::Raised);
    QCOMPARE(panel->bevelInner(), Panel::Bevel::None);
    QCOMPARE(panel->bevelWidth(), 1);
    QCOMPARE(panel->borderWidth(), 0);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    // With no caption colour set, the panel reports the palette's WindowText colour.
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

    // Bevel edges are drawn in this light colour or in the dark grey below; every other pixel
    // checked must show the fill.
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor fill(0, 0, 255);

    // With a one-pixel raised bevel, the top and left edges are light and the right and bottom
    // edges are dark, so (1, 1) already lies in the fill.
    QTest::newRow("raised") << Panel::Bevel::Raised << Panel::Bevel::None << 1 << 0
                            << QList<QPoint>{{0, 0},   {20, 0}, {0, 20}, {40, 20},
                                             {20, 40}, {1, 1},  {39, 39}}
                            << QList<QColor>{light, light, light, dark, dark, fill, fill};
    QTest::newRow("lowered") << Panel::Bevel::Lowered << Panel::Bevel::None << 1 << 0
                             << QList<QPoint>{{0, 0}, {20, 0}, {0, 20}, {40, 20}, {20, 40}, {1, 1}}
                             << QList<QColor>{dark, dark, dark, light, light, fill};
    // At width two, pixels at 1 and 39 still belong to the bevel, and the fill starts at 2 and
    // ends at 38.
    QTest::newRow("raised, two pixels")
        << Panel::Bevel::Raised << Panel::Bevel::None << 2 << 0
        << QList<QPoint>{{1, 1}, {1, 20}, {39, 39}, {39, 20}, {2, 2}, {38, 38}}
        << QList<QColor>{light, light, dark, dark, fill, fill};
    QTest::newRow("no bevel") << Panel::Bevel::None << Panel::Bevel::None << 1 << 0
                              << QList<QPoint>{{0, 0}, {40, 40}} << QList<QColor>{fill, fill};
    // Working inward: pixel 0 is the lowered outer bevel, dark at top left and light at bottom
    // right. Pixel 1 is the border, in the fill colour. Pixel 2 is the raised inner bevel, light
    // at top left and dark at (38, 38). Pixel 3 is the fill.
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
            // These loose bounds catch antialiased red but reject the black fill.
            if (colour.red() > 128 && colour.green() < 100 && colour.blue() < 100)
                inked |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!inked.isEmpty());
    // For a 57 x 41 panel the middle pixel is (28, 20); the caption's centre may be off by up to 2
    // pixels.
    QVERIFY2(qAbs(inked.center().x() - 28) <= 2 && qAbs(inked.center().y() - 20) <= 2,
             qPrintable(QStringLiteral("caption centred at (%1, %2)")
                            .arg(inked.center().x())
                            .arg(inked.center().y())));

    panel.setCaption(QString());
    const QImage blank = panel.grab().toImage();
    // Once the caption is cleared, the pixel that lay at the ink's centre must show only the black
    // fill.
    QCOMPARE(QColor(blank.pixel(inked.center())), QColor(Qt::black));
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
