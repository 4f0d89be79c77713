/*
 * Finds where a grid's cells show in the editor window. It takes the widget under the middle of
 * the grid's group and climbs its parents until one is large enough for the laid-out grid. It then
 * grabs the window and compares one pixel of each cell with the display model's colour. Failing to
 * find the grid, or any wrong cell, ends the process. HeldButton builds mouse events from points
 * in window coordinates and sends each one straight to the widget found at the press.
 */
#include "window_grids.h"

#include "display_model.h"
#include "editor_window.h"
#include "grid_layout.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>

namespace brevalt {

namespace {

// Where on a cell its fill shows: inside the widest bevel and border, and clear of a caption.
constexpr QPoint kInsideTheBevel{3, 3};

// Road, and any value the cases do not match, returns after the switch.
Rgb CellColour(const DisplayModel& model, Grid grid, int column, int visualRow) {
    switch (grid) {
    case Grid::Palette:
        return model.paletteRows[visualRow].cells[column];
    case Grid::Pick:
        return model.pickRows[visualRow].cells[column];
    case Grid::Road:
        break;
    }
    return model.roadRows[visualRow].cells[column];
}

const char* GridName(Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return "palette";
    case Grid::Pick:
        return "pick";
    case Grid::Road:
        break;
    }
    return "road";
}

// Only the bottom-right cell's far edges are tested. For example, a last cell at x 100 with width
// 20 needs a widget width of at least 120.
bool HoldsGrid(const QWidget* widget, const GridLayout& layout) {
    const PixelRect last = CellRect(layout, kCellsPerRow - 1, GridRows(layout.grid) - 1);
    return widget->width() >= last.x + last.width && widget->height() >= last.y + last.height;
}

} // namespace

QRect GridPlace::CellArea(int column, int visualRow) const {
    const PixelRect place = CellRect(LayoutOf(grid), column, visualRow);
    return QRect(place.x, place.y, place.width, place.height).translated(origin);
}

GridPlace FindGrid(EditorWindow& window, QTabWidget* pages, QWidget* page, Grid grid,
                   const QWidget* group) {
    // Showing the page and then flushing posted and pending events lets it be laid out and painted
    // before the hit test and the grab.
    pages->setCurrentWidget(page);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();

    const GridLayout layout = LayoutOf(grid);
    const QPoint middle = group->mapTo(&window, group->rect().center());
    const QWidget* area = window.childAt(middle);
    // The window itself never counts as the grid's area; reaching it means failure.
    while (area && area != &window && !HoldsGrid(area, layout))
        area = area->parentWidget();
    if (!area || area == &window) {
        std::fprintf(stderr, "display_bench: no widget at the middle of the %s grid holds it\n",
                     GridName(grid));
        std::exit(1);
    }
    const GridPlace place{grid, area->mapTo(&window, QPoint(0, 0))};

    // The model is computed from the window's road and view with no selection, and the grab is
    // compared against it.
    const DisplayModel model = ComputeDisplay(window.road(), window.view(), MakeColourTable());
    const QImage shown = window.grab().toImage();
    int wrong = 0;
    for (int j = 0; j < GridRows(grid); ++j) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            const Rgb want = CellColour(model, grid, c, j);
            // The sample is offset into the cell, past its bevel and border, so it lands on the
            // fill.
            const QRgb got = shown.pixel(place.CellArea(c, j).topLeft() + kInsideTheBevel);
            // Each comparison adds 1 for a cell that shows any wrong channel.
            wrong += qRed(got) != want.red || qGreen(got) != want.green || qBlue(got) != want.blue;
        }
    }
    if (wrong) {
        std::fprintf(stderr,
                     "display_bench: %d cells of the %s grid, taken to start at (%d, %d) of the "
                     "window, do not show their colour\n",
                     wrong, GridName(grid), place.origin.x(), place.origin.y());
        std::exit(1);
    }
    return place;
}

// The target is fixed at the press, so later moves and the release go to it even off its area, as
// with a held button. If no child is at the point, the window is the target.
HeldButton::HeldButton(QWidget& window, QPoint at, Qt::MouseButton button)
    : window_(window), target_(window.childAt(at)), button_(button) {
    if (!target_)
        target_ = &window;
    Send(QEvent::MouseButtonPress, at, button_, button_);
}

void HeldButton::MoveTo(QPoint at) {
    // A move carries no changed button, but the held one appears in the buttons that are down.
    Send(QEvent::MouseMove, at, Qt::NoButton, button_);
}

void HeldButton::Release(QPoint at) {
    Send(QEvent::MouseButtonRelease, at, button_, Qt::NoButton);
}

void HeldButton::Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    // The window point is mapped into the target's own coordinates, and the global position is
    // taken from the target.
    const QPointF local = target_->mapFrom(&window_, at);
    QMouseEvent event(type, local, target_->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target_, &event);
}

} // namespace brevalt
