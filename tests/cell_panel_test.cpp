// The cell panel, one widget that paints many cells: each cell looks exactly as a Panel of its
// own in its place would, a change repaints only the cells it changed, the mouse and the wheel
// reach it as they reach a Panel, and a screen reader meets each cell as a child of its own.
// (Offscreen no assistive technology can listen, so the announcements of changed names are
// not seen here.)

#include "control_support.h"

#include "controls/cell_panel.h"
#include "controls/cell_panel_accessible.h"
#include "controls/panel.h"
#include "controls/scroll_bar.h"

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QSignalSpy>

using brevalt::CellInterface;
using brevalt::CellLook;
using brevalt::CellPanel;
using brevalt::Panel;
using brevalt::ScrollBar;
using brevalt::testing::ShowActive;

Q_DECLARE_METATYPE(CellLook)

namespace {

// Three columns and two rows of 33-pixel cells 32 apart, sharing the lines between them, as the
// window's grids lay them out, each in its own colour.
constexpr int kColumns = 3;
constexpr int kRows = 2;

QRect CellArea(int cell) {
    return QRect(32 * (cell % kColumns), 32 * (cell / kColumns), 33, 33);
}

QColor CellColour(int cell) {
    return QColor::fromHsv(cell * 50, 200, 220);
}

CellLook LookOf(CellLook look, int cell) {
    look.colour = CellColour(cell);
    return look;
}

// The same cells drawn twice: as Panels, one widget each, and by one CellPanel.
QImage AsPanels(const CellLook& look, QSize size) {
    QWidget holder;
    holder.resize(size);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        auto* panel = new Panel(&holder);
        panel->setGeometry(CellArea(cell));
        const CellLook shown = LookOf(look, cell);
        panel->setColour(shown.colour);
        panel->setBevelOuter(shown.bevelOuter);
        panel->setBevelInner(shown.bevelInner);
        panel->setBevelWidth(shown.bevelWidth);
        panel->setBorderWidth(shown.borderWidth);
        panel->setCaption(shown.caption);
        if (shown.captionColour.isValid())
            panel->setCaptionColour(shown.captionColour);
    }
    return holder.grab().toImage();
}

QImage AsCellPanel(const CellLook& look, QSize size) {
    QWidget holder;
    holder.resize(size);
    auto* cells = new CellPanel(&holder);
    cells->setGeometry(CellArea(0) | CellArea(kColumns * kRows - 1));
    for (int cell = 0; cell < kColumns * kRows; ++cell)
        cells->AddCell(CellArea(cell), LookOf(look, cell));
    return holder.grab().toImage();
}

// The region of every paint event of the widgets it watches.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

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

// Two cells in a titled group box, on a face with a gap between them.
struct Grouped {
    QGroupBox group{QStringLiteral("Stripes")};
    CellPanel* cells = new CellPanel(&group);

    Grouped() {
        group.resize(120, 90);
        cells->setGeometry(10, 30, 100, 40);
        CellLook black;
        black.colour = Qt::black;
        cells->setFace(black);
        for (const QRect& area : {QRect(0, 0, 40, 40), QRect(60, 0, 40, 40)}) {
            const int cell = cells->AddCell(area, LookOf({}, 0));
            cells->setCellAccessibleDescription(cell, QStringLiteral("Click it"));
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)

class CellPanelTest : public QObject {
    Q_OBJECT

  private slots:
    // Pixel for pixel, overlapping neighbours and captions included.
    void cellsLookAsPanelsDo_data() {
        QTest::addColumn<CellLook>("look");
        CellLook raised;
        QTest::newRow("raised") << raised;
        CellLook palette;
        palette.bevelOuter = Panel::Bevel::Lowered;
        palette.borderWidth = 1;
        QTest::newRow("lowered, with a border") << palette;
        CellLook colour;
        colour.bevelWidth = 2;
        colour.caption = QStringLiteral("Boost");
        QTest::newRow("two-pixel bevel and a caption") << colour;
        CellLook black;
        black.bevelOuter = Panel::Bevel::Lowered;
        black.caption = QStringLiteral("-X-");
        black.captionColour = Qt::red;
        QTest::newRow("caption in its own colour") << black;
        CellLook numbered;
        numbered.caption = QStringLiteral("750");
        numbered.captionColour = Qt::gray;
        QTest::newRow("course number") << numbered;
        CellLook inner;
        inner.bevelOuter = Panel::Bevel::Lowered;
        inner.bevelInner = Panel::Bevel::Raised;
        inner.borderWidth = 2;
        QTest::newRow("outer and inner bevel") << inner;
        CellLook flat;
        flat.bevelOuter = Panel::Bevel::None;
        flat.caption = QStringLiteral("wider than the cell");
        QTest::newRow("no bevel, a caption too long") << flat;
    }
    void cellsLookAsPanelsDo() {
        QFETCH(CellLook, look);
        const QSize size(110, 80);
        const QImage panels = AsPanels(look, size);
        const QImage cells = AsCellPanel(look, size);
        QCOMPARE(cells.size(), panels.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < panels.height(); ++y) {
            for (int x = 0; x < panels.width(); ++x) {
                if (cells.pixel(x, y) != panels.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                .arg(differing)
                                .arg(first.x())
                                .arg(first.y())));
    }

    // A change repaints the cell it changes and nothing else; the same look again, nothing.
    void aChangeRepaintsOnlyItsCell() {
        QWidget window;
        window.resize(110, 80);
        auto* cells = new CellPanel(&window);
        cells->setGeometry(CellArea(0) | CellArea(kColumns * kRows - 1));
        for (int cell = 0; cell < kColumns * kRows; ++cell)
            cells->AddCell(CellArea(cell), LookOf({}, cell));
        QVERIFY(ShowActive(&window));
        QApplication::processEvents();
        PaintRecorder recorder(cells);

        cells->setCellColour(4, Qt::white);
        QApplication::processEvents();
        QCOMPARE(recorder.painted.size(), 1);
        QCOMPARE(recorder.painted.first(), QRegion(CellArea(4)));

        recorder.painted.clear();
        cells->setCellColour(4, Qt::white);
        cells->setCellLook(2, cells->cellLook(2));
        cells->setCellCaption(1, QString());
        cells->setCellBevelOuter(0, Panel::Bevel::Raised);
        QApplication::processEvents();
        QCOMPARE(recorder.painted.size(), 0);

        cells->setCellCaption(1, QStringLiteral("12"));
        cells->setCellBevelOuter(3, Panel::Bevel::Lowered);
        QApplication::processEvents();
        QCOMPARE(recorder.painted.size(), 1);
        QCOMPARE(recorder.painted.first(), QRegion(CellArea(1)) | QRegion(CellArea(3)));

        // A frame repaints where it comes and where it leaves, and the same frame nothing.
        const QRect frame = CellArea(0) | CellArea(1);
        const QRect moved = CellArea(3) | CellArea(4);
        for (auto [outline, repainted] :
             {std::pair{std::optional(frame), QRegion(frame)},
              std::pair{std::optional(frame), QRegion()},
              std::pair{std::optional(moved), QRegion(frame) | QRegion(moved)},
              std::pair{std::optional<QRect>(), QRegion(moved)}}) {
            recorder.painted.clear();
            cells->setOutline(outline);
            QApplication::processEvents();
            QCOMPARE(cells->outline(), outline);
            QCOMPARE(recorder.painted.isEmpty() ? QRegion() : recorder.painted.first(), repainted);
        }
    }

    // Changes made while held repaint nothing until the hold ends, and then together, exactly
    // the cells they changed, on each panel held: those of a row, those of a column, a lone
    // one, and a cell changed twice; and a panel held twice waits for both.
    void heldChangesRepaintTogether_data() {
        QTest::addColumn<QList<int>>("changed");
        QTest::newRow("a row") << QList<int>{0, 1, 2};
        QTest::newRow("a column") << QList<int>{4, 1};
        QTest::newRow("a row and a lone cell") << QList<int>{3, 4, 5, 1};
        QTest::newRow("apart") << QList<int>{0, 2, 5};
        QTest::newRow("every cell, one twice") << QList<int>{5, 0, 1, 2, 3, 4, 0};
    }
    void heldChangesRepaintTogether() {
        QFETCH(QList<int>, changed);
        QWidget window;
        window.resize(230, 80);
        CellPanel* panels[2];
        for (int p = 0; p < 2; ++p) {
            panels[p] = new CellPanel(&window);
            panels[p]->setGeometry(
                (CellArea(0) | CellArea(kColumns * kRows - 1)).translated(110 * p, 0));
            for (int cell = 0; cell < kColumns * kRows; ++cell)
                panels[p]->AddCell(CellArea(cell), LookOf({}, cell));
        }
        QVERIFY(ShowActive(&window));
        QApplication::processEvents();
        PaintRecorder first(panels[0]);
        PaintRecorder second(panels[1]);
        QRegion expected;
        {
            const CellPanel::HeldRepaints outer{panels[0], panels[1]};
            {
                const CellPanel::HeldRepaints inner{panels[0]};
                for (int cell : changed) {
                    panels[0]->setCellColour(cell, panels[0]->cellLook(cell).colour.darker());
                    panels[1]->setCellCaption(cell, QStringLiteral("%1").arg(cell));
                    expected |= CellArea(cell);
                }
            }
            QApplication::processEvents();
            QCOMPARE(first.painted.size(), 0);
            QCOMPARE(second.painted.size(), 0);
        }
        QApplication::processEvents();
        QCOMPARE(first.painted.size(), 1);
        QCOMPARE(first.painted.first(), expected);
        QCOMPARE(second.painted.size(), 1);
        QCOMPARE(second.painted.first(), expected);
    }

    // For each cell: the left button pressed and released on one cell clicks it;
    // where two cells share a line, the later one has it.
    void mouse_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicked"); // -1: none
        QTest::addColumn<bool>("mouseDown");

        QTest::newRow("left on a cell")
            << Qt::LeftButton << QPoint(16, 16) << QPoint(20, 10) << 0 << true;
        QTest::newRow("left on the line two cells share")
            << Qt::LeftButton << QPoint(32, 16) << QPoint(40, 16) << 1 << true;
        QTest::newRow("released on the earlier cell's part of the line")
            << Qt::LeftButton << QPoint(16, 16) << QPoint(32, 16) << 0 << true;
        QTest::newRow("released on another cell")
            << Qt::LeftButton << QPoint(16, 16) << QPoint(48, 16) << -1 << true;
        QTest::newRow("released off the widget")
            << Qt::LeftButton << QPoint(16, 48) << QPoint(16, 90) << -1 << true;
        QTest::newRow("right") << Qt::RightButton << QPoint(16, 16) << QPoint(16, 16) << -1 << true;
        QTest::newRow("middle") << Qt::MiddleButton << QPoint(80, 50) << QPoint(80, 50) << -1
                                << true;
        QTest::newRow("back button")
            << Qt::BackButton << QPoint(16, 16) << QPoint(16, 16) << -1 << false;
    }
    void mouse() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, clicked);
        QFETCH(bool, mouseDown);

        QWidget window;
        window.resize(110, 80);
        auto* cells = new CellPanel(&window);
        cells->setGeometry(CellArea(0) | CellArea(kColumns * kRows - 1));
        for (int cell = 0; cell < kColumns * kRows; ++cell)
            cells->AddCell(CellArea(cell), LookOf({}, cell));
        QVERIFY(ShowActive(&window));
        QSignalSpy clicks(cells, &CellPanel::Click);
        QSignalSpy downs(cells, &CellPanel::MouseDown);
        QSignalSpy moves(cells, &CellPanel::MouseMove);
        QSignalSpy ups(cells, &CellPanel::MouseUp);

        QTest::mousePress(cells, button, Qt::ShiftModifier, press);
        QCOMPARE(downs.size(), mouseDown ? 1 : 0);
        if (mouseDown) {
            QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), button);
            QCOMPARE(downs.at(0).at(1).toPoint(), press);
            QCOMPARE(downs.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
        }
        QTest::mouseMove(cells, release);
        if (mouseDown) {
            QCOMPARE(moves.size(), 1);
            QCOMPARE(moves.at(0).at(0).toPoint(), release);
        }
        QCOMPARE(clicks.size(), 0); // a click needs the release
        QTest::mouseRelease(cells, button, {}, release);
        QCOMPARE(clicks.size(), clicked < 0 ? 0 : 1);
        if (clicked >= 0)
            QCOMPARE(clicks.at(0).at(0).toInt(), clicked);
        QCOMPARE(ups.size(), mouseDown ? 1 : 0);
        if (mouseDown)
            QCOMPARE(ups.at(0).at(1).toPoint(), release);
    }

    // The face between cells is no cell: a press there clicks none, whatever the release.
    void theFaceIsNoCell() {
        Grouped grouped;
        QVERIFY(ShowActive(&grouped.group));
        QSignalSpy clicks(grouped.cells, &CellPanel::Click);
        QTest::mouseClick(grouped.cells, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mousePress(grouped.cells, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(grouped.cells, Qt::LeftButton, {}, QPoint(70, 20));
        QCOMPARE(clicks.size(), 0);
        QTest::mouseClick(grouped.cells, Qt::LeftButton, {}, QPoint(70, 20));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
    }

    void wheel_data() {
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("position"); // of the target bar, from 5
        QTest::addColumn<int>("turnsOnTheParent");
        QTest::newRow("no target: the parent has it") << false << 120 << 5 << 1;
        QTest::newRow("a notch up goes to the bar") << true << 120 << 4 << 0;
        QTest::newRow("a notch down goes to the bar") << true << -120 << 6 << 0;
    }
    void wheel() {
        QFETCH(bool, withTarget);
        QFETCH(int, delta);
        QFETCH(int, position);
        QFETCH(int, turnsOnTheParent);

        WheelCatcher window;
        window.resize(200, 400);
        auto* cells = new CellPanel(&window);
        cells->setGeometry(10, 10, 97, 65);
        for (int cell = 0; cell < kColumns * kRows; ++cell)
            cells->AddCell(CellArea(cell), LookOf({}, cell));
        auto* bar = new ScrollBar(&window);
        bar->setGeometry(160, 10, 17, 353);
        bar->setMaximum(10);
        bar->setValue(5);
        if (withTarget)
            cells->setWheelTarget(bar);
        QVERIFY(ShowActive(&window));

        brevalt::testing::TurnWheelAt(cells, QPoint(40, 20), delta);
        QCOMPARE(bar->value(), position);
        QCOMPARE(window.turns, turnsOnTheParent);
    }

    // What a screen reader meets: the widget, and each cell a child of its own with its own
    // name and description, the role of a plain widget, the group box's title as its label and
    // as its name until it has one, where it is on the screen and the widget's state.
    void aScreenReaderMeetsEachCell() {
        Grouped grouped;
        grouped.cells->setCellAccessibleName(1, QStringLiteral("Second"));
        QVERIFY(ShowActive(&grouped.group));

        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(grouped.cells);
        QVERIFY(panel);
        QCOMPARE(panel->role(), QAccessible::Client);
        QCOMPARE(panel->childCount(), 2);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&grouped.group);
        for (int cell = 0; cell < 2; ++cell) {
            QAccessibleInterface* face = panel->child(cell);
            QVERIFY(face);
            QCOMPARE(CellInterface(grouped.cells, cell), face);
            QCOMPARE(panel->child(cell), face); // the same interface every time
            QCOMPARE(face->parent(), panel);
            QCOMPARE(panel->indexOfChild(face), cell);
            QCOMPARE(face->role(), QAccessible::Client);
            QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Click it"));
            QCOMPARE(face->childCount(), 0);
            const QRect area = grouped.cells->cellRect(cell);
            QCOMPARE(face->rect(), QRect(grouped.cells->mapToGlobal(area.topLeft()), area.size()));
            QVERIFY(!face->state().invisible);
            QVERIFY(!face->state().focusable);
            QVERIFY(face->actionInterface());
            QCOMPARE(face->actionInterface()->actionNames(), QStringList());
            const auto labels = face->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first, group);
        }
        QCOMPARE(panel->child(0)->text(QAccessible::Name), QStringLiteral("Stripes"));
        QCOMPARE(panel->child(1)->text(QAccessible::Name), QStringLiteral("Second"));
        grouped.cells->setCellAccessibleName(0, QStringLiteral("First"));
        QCOMPARE(panel->child(0)->text(QAccessible::Name), QStringLiteral("First"));
        const QRect second = panel->child(1)->rect();
        QCOMPARE(panel->childAt(second.center().x(), second.center().y()), panel->child(1));

        grouped.cells->hide();
        QVERIFY(panel->child(0)->state().invisible);
    }
};

QTEST_MAIN(CellPanelTest)
#include "cell_panel_test.moc"
