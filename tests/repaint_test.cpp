// What the window repaints when the user scrolls: the bar and the controls that changed, and
// nothing that stands behind them, so that a scroll step stays cheap.

#include "test_support.h"

#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
  public:
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        painted_[widget] = 0;
    }
    void Unwatch(QWidget* widget) {
        widget->removeEventFilter(this);
        painted_.remove(widget);
    }
    void WatchAll(QWidget* window) {
        Watch(window);
        for (QWidget* widget : window->findChildren<QWidget*>())
            Watch(widget);
    }
    // Where the widget repainted.
    QRegion RegionOf(const QWidget* widget) const { return regions_.value(widget); }
    // The watched widgets that painted, with how often.
    QString Painted() const {
        QStringList painted;
        for (auto [widget, count] : painted_.asKeyValueRange())
            if (count > 0)
                painted << QStringLiteral("%1 (%2)").arg(widget->objectName()).arg(count);
        return painted.join(QStringLiteral(", "));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++painted_[static_cast<QWidget*>(watched)];
            regions_[static_cast<QWidget*>(watched)] |= static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

  private:
    QHash<QWidget*, int> painted_;
    QHash<const QWidget*, QRegion> regions_;
};

// What changes on a page that stands still.
enum class StillPageChange { RightPick, Title, Time };

} // namespace

Q_DECLARE_METATYPE(brevalt::Grid)
Q_DECLARE_METATYPE(StillPageChange)

class RepaintTest : public QObject {
    Q_OBJECT

  private slots:
    // The palette's bright boxes, which a palette step rewrites, stand on the sunken frame;
    // every bar stands on its group box. The pick grid's markers stand on their group box
    // itself, which must show where a marker was, so that grid is not among these.
    void aScrollStepPaintsNothingBehindTheBarAndTheCells_data() {
        QTest::addColumn<Grid>("bar");
        QTest::newRow("palette") << Grid::Palette;
        QTest::newRow("road") << Grid::Road;
    }
    void aScrollStepPaintsNothingBehindTheBarAndTheCells() {
        QFETCH(Grid, bar);
        ShownWindow w;
        Window& window = w.window;
        ScrollBar* scrollBar = nullptr;
        QGroupBox* groupBox = nullptr;
        switch (bar) {
        case Grid::Palette:
            scrollBar = window.paletteScrollBar;
            groupBox = window.Find<QGroupBox>(QStringLiteral("paletteGroup"));
            break;
        case Grid::Road:
            scrollBar = window.roadScrollBar;
            groupBox = window.Find<QGroupBox>(QStringLiteral("roadGroup"));
            break;
        default:
            QFAIL("a bar this test does not scroll");
        }
        QCOMPARE(scrollBar->parentWidget(), groupBox);
        w.ShowPage(groupBox->parentWidget());
        // The first click also moves the focus to the bar, which repaints where it was.
        ClickArrow(scrollBar, false);
        QApplication::processEvents();
        const int offsetBefore = OffsetOfBar(scrollBar);

        PaintCounter behind;
        for (QWidget* widget :
             {static_cast<QWidget*>(groupBox), groupBox->parentWidget(),
              static_cast<QWidget*>(window.pages), static_cast<QWidget*>(&window.editorWindow())})
            behind.Watch(widget);
        PaintCounter moved;
        moved.Watch(scrollBar);
        ClickArrow(scrollBar, false);
        QApplication::processEvents();

        QCOMPARE(OffsetOfBar(scrollBar), offsetBefore + 1); // it did scroll
        QVERIFY(!moved.Painted().isEmpty());                // and repainted
        QCOMPARE(behind.Painted(), QString());
    }

    // The refresh changes only what differs from what the controls show: after a refresh that
    // finds nothing changed, nothing repaints, on any page, the text and time boxes included.
    void aRefreshThatChangesNothingRepaintsNothing_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("palette") << 0;
        QTest::newRow("road") << 1;
        QTest::newRow("information") << 2;
    }
    void aRefreshThatChangesNothingRepaintsNothing() {
        QFETCH(int, page);
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.pages->widget(page));
        QApplication::processEvents();
        PaintCounter painted;
        painted.WatchAll(&window.editorWindow());
        window.UpdateDisplay();
        QApplication::processEvents();
        QCOMPARE(painted.Painted(), QString());
    }

    // A pick marker moved, or a text or time box rewritten, repaints nothing behind the group
    // box or the page it stands on, which paint what shows there from pictures of it, once each
    // look has shown; and the screen then shows what the window painted afresh shows, pixel for
    // pixel.
    void aChangeOnAPageRepaintsNothingBehindIt_data() {
        QTest::addColumn<StillPageChange>("change");
        QTest::newRow("a marker moved") << StillPageChange::RightPick;
        QTest::newRow("the title rewritten") << StillPageChange::Title;
        QTest::newRow("a time box rewritten") << StillPageChange::Time;
    }
    void aChangeOnAPageRepaintsNothingBehindIt() {
        QFETCH(StillPageChange, change);
        ShownWindow w;
        Window& window = w.window;
        QWidget* page =
            change == StillPageChange::RightPick ? window.roadPage : window.informationPage;
        w.ShowPage(page);
        // The first round of three changes shows each look, the second shows them again.
        for (int step = 0; step < 6; ++step) {
            // Pictures are made after the paint that showed what they keep.
            QApplication::processEvents();
            PaintCounter behind;
            for (QWidget* widget : {page, static_cast<QWidget*>(window.pages),
                                    static_cast<QWidget*>(&window.editorWindow())})
                behind.Watch(widget);
            if (change == StillPageChange::Title)
                behind.Unwatch(page); // the text box stands on the page itself
            RoadImage road = window.editorWindow().road();
            switch (change) {
            case StillPageChange::RightPick:
                Click(window.pickCells[1][step % 3 + 3], Qt::RightButton);
                break;
            case StillPageChange::Title:
                road.RoadName()[0] = static_cast<Byte>('A' + step % 3);
                window.editorWindow().SetRoadForTesting(road);
                window.UpdateDisplay();
                break;
            case StillPageChange::Time:
                road.TimeMinutes() = static_cast<Byte>(step % 3 + 1);
                window.editorWindow().SetRoadForTesting(road);
                window.UpdateDisplay();
                break;
            default:
                QFAIL("a change this test does not make");
            }
            QApplication::processEvents();
            if (step >= 3)
                QVERIFY2(behind.Painted().isEmpty(), qPrintable(behind.Painted()));
        }
        // Painted onto a pixmap, the pictures do not serve: every widget paints itself there.
        QWidget& shownWindow = window.editorWindow();
        const QImage shown = shownWindow.screen()
                                 ->grabWindow(shownWindow.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, shownWindow.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // A click that paints one palette cell repaints that cell, on the widget that paints the
    // grid, and nothing else.
    void aPaintedCellRepaintsAlone() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.palettePage);
        Click(window.colourPanels[Red]);
        QApplication::processEvents();
        PaintCounter painted;
        painted.WatchAll(&window.editorWindow());
        PanelCell* cell = window.paletteCells[1][0];
        Click(cell);
        QApplication::processEvents();
        QCOMPARE(cell->colour(), ScreenColour(Red, false));
        QCOMPARE(painted.Painted(), QStringLiteral("paletteGrid (1)"));
        QCOMPARE(painted.RegionOf(cell->panel()), QRegion(cell->panel()->cellRect(cell->number())));
    }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
