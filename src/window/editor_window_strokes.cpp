// Strokes: a mouse button held down on a grid while the pointer moves over it paints every
// road row or palette cell it comes to, or moves a pick along. The pressed cell has the mouse
// until the release, so its moves are mapped to its grid here; what they paint is the
// editor's.

#include "editor_window.h"

#include "controls/panel.h"
#include "controls/scroll_bar.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace brevalt {

namespace {

// How fast the road scrolls on with the pointer past the grid's edge: from the slowest just
// past it to the fastest this far past and beyond.
constexpr double kSlowestRowsPerSecond = 15;
constexpr double kFastestRowsPerSecond = 100;
constexpr int kFastestPastTheEdge = 100;

bool SpansHeight(const QWidget* cell, int y) {
    return y >= cell->y() && y <= cell->geometry().bottom();
}

// The visual row whose cells span height `y` of the grid's parent, if any. Neighbouring rows
// overlap by a pixel; the pointer stays in the row it is in until it leaves that row's cells.
template <typename Grid> std::optional<int> VisualRowAt(const Grid& grid, int y, int current) {
    const int rows = static_cast<int>(grid[0].size());
    if (current >= 0 && current < rows && SpansHeight(grid[0][current], y))
        return current;
    for (int j = rows - 1; j >= 0; --j)
        if (SpansHeight(grid[0][j], y))
            return j;
    return std::nullopt;
}

struct Cell {
    int column;
    int visualRow;
};

// The palette cell at `point` of the grid's parent, if any; as for rows, the pointer stays in
// the cell it is in until it leaves it.
std::optional<Cell> PaletteCellAt(const ControlGrid<Panel, kPaletteGridRows>& grid, QPoint point,
                                  const Panel* current) {
    if (current && current->geometry().contains(point))
        for (int c = 0; c < kGridColumns; ++c)
            for (int j = 0; j < kPaletteGridRows; ++j)
                if (grid[c][j] == current)
                    return Cell{c, j};
    // Later cells lie on top of earlier ones where they overlap.
    for (int j = kPaletteGridRows - 1; j >= 0; --j)
        for (int c = kGridColumns - 1; c >= 0; --c)
            if (grid[c][j]->geometry().contains(point))
                return Cell{c, j};
    return std::nullopt;
}

} // namespace

void EditorWindow::PaletteCellMouseDown(int column, int visualRow, Qt::MouseButton button) {
    // Only the left button paints palette cells, and nothing is painted before a release or
    // a move to another cell.
    if (button != Qt::LeftButton || strokeButton_ != Qt::NoButton)
        return;
    editor_.BeginPaletteStroke(column, visualRow);
    strokeButton_ = button;
    paletteStrokeCell_ = paletteCells_[column][visualRow];
}

void EditorWindow::PaletteCellMouseMove(const Panel* cell, QPoint position) {
    if (strokeButton_ != Qt::LeftButton || !paletteStrokeCell_)
        return;
    const std::optional<Cell> under =
        PaletteCellAt(paletteCells_, cell->mapToParent(position), paletteStrokeCell_);
    if (!under) {
        editor_.LosePaletteStroke();
        paletteStrokeCell_ = nullptr;
        return;
    }
    paletteStrokeCell_ = paletteCells_[under->column][under->visualRow];
    // Each cell one paint and one refresh; the empty row is left without either.
    while (const std::optional<bool> painted =
               editor_.ContinuePaletteStroke(under->column, under->visualRow))
        if (*painted)
            UpdateDisplay();
}

void EditorWindow::PaletteCellMouseUp(const Panel* cell, Qt::MouseButton button, QPoint position) {
    if (button != strokeButton_)
        return;
    strokeButton_ = Qt::NoButton;
    paletteStrokeCell_ = nullptr;
    // A release on the pressed cell that never left it is a click.
    if (editor_.EndPaletteStroke(cell->rect().contains(position)))
        UpdateDisplay();
}

void EditorWindow::PickCellMouseMove(const Panel* cell, QPoint position) {
    if (strokeButton_ == Qt::NoButton)
        return;
    const int y = cell->mapToParent(position).y();
    if (const std::optional<int> row = VisualRowAt(pickCells_, y, -1))
        if (editor_.ContinuePickStroke(*row))
            UpdateDisplay();
}

void EditorWindow::RoadCellMouseMove(const Panel* cell, QPoint position) {
    if (!editor_.InRoadStroke())
        return;
    const int y = cell->mapToParent(position).y();
    const int top = roadCells_[0][0]->y();
    const int bottom = roadCells_[0][kRoadGridRows - 1]->geometry().bottom();
    if (y < top) {
        roadStrokeRow_ = 0;
        ScrollRoadOn(-1, top - y);
    } else if (y > bottom) {
        roadStrokeRow_ = kRoadGridRows - 1;
        ScrollRoadOn(+1, y - bottom);
    } else {
        roadStrokeRow_ = VisualRowAt(roadCells_, y, roadStrokeRow_).value_or(roadStrokeRow_);
        StopScrollingOn();
    }
    FollowRoadStroke();
}

void EditorWindow::FollowRoadStroke() {
    // One row at a time, each with its refresh, so that what is shown and what a screen
    // reader hears stay exact at every step.
    while (editor_.ContinueRoadStroke(roadStrokeRow_))
        UpdateDisplay();
}

void EditorWindow::StrokeMouseUp(Qt::MouseButton button) {
    if (button != strokeButton_)
        return;
    strokeButton_ = Qt::NoButton;
    editor_.EndStroke();
    StopScrollingOn();
}

void EditorWindow::ScrollRoadOn(int direction, int pastTheEdge) {
    const double reach = std::min(pastTheEdge, kFastestPastTheEdge) / double(kFastestPastTheEdge);
    const double rowsPerSecond =
        kSlowestRowsPerSecond + (kFastestRowsPerSecond - kSlowestRowsPerSecond) * reach;
    const int interval = static_cast<int>(std::lround(1000 / rowsPerSecond));
    scrollOnDirection_ = direction;
    if (!scrollOn_->isActive())
        scrollOn_->start(interval);
    else if (scrollOn_->interval() != interval)
        scrollOn_->setInterval(interval);
}

void EditorWindow::StopScrollingOn() {
    scrollOnDirection_ = 0;
    scrollOn_->stop();
}

void EditorWindow::ScrollOnTick() {
    // A release that never reached the cell (the window lost the mouse) ends the stroke too.
    if (!(QGuiApplication::mouseButtons() & strokeButton_) || !editor_.InRoadStroke()) {
        StrokeMouseUp(strokeButton_);
        return;
    }
    // The bar moves as for any other move: its change event scrolls the grid, and the stroke
    // paints on to the row that comes under the pointer.
    const int position = roadScrollBar_->value() + scrollOnDirection_;
    if (position < roadScrollBar_->minimum() || position > roadScrollBar_->maximum()) {
        StopScrollingOn();
        return;
    }
    roadScrollBar_->setValue(position);
}

} // namespace brevalt
