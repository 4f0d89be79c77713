// The grids' cells: a press, the pointer's moves while a button is held, and the release, each
// one call on the editor, which owns the stroke. The pressed grid has the mouse until the
// release, wherever the pointer goes, so its events are mapped to the grid's own places here.

#include "editor_window.h"

#include "controls/cell_panel.h"
#include "grid_layout.h"

#include <QGuiApplication>
#include <QTimer>

namespace brevalt {

namespace {

// The road scrolls on by the rows due at each tick; this is often enough for the fastest
// speed to bring in one row a tick.
constexpr int kScrollOnTickMs = 10;

PickButton PickButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PickButton::Left;
    case Qt::RightButton:
        return PickButton::Right;
    default:
        return PickButton::Middle;
    }
}

Qt::MouseButton MouseButtonOf(PickButton button) {
    switch (button) {
    case PickButton::Left:
        return Qt::LeftButton;
    case PickButton::Right:
        return Qt::RightButton;
    case PickButton::Middle:
        break;
    }
    return Qt::MiddleButton;
}

// The grid's widget stands in the control that holds the grid's cells, where the layout puts
// them.
GridPoint PointOnGrid(Grid grid, const CellPanel* cells, QPoint position) {
    const QPoint inHolder = cells->mapToParent(position);
    return GridPointAt(LayoutOf(grid), inHolder.x(), inHolder.y());
}

} // namespace

void EditorWindow::GridCellMouseDown(Grid grid, Qt::MouseButton button, QPoint position,
                                     Qt::KeyboardModifiers modifiers) {
    const GridPoint point = PointOnGrid(grid, GridPanel(grid), position);
    const PickButton pickButton = PickButtonOf(button);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        // Ctrl selects road rows instead of painting them (editor.h).
        if (shift)
            editor_.CtrlShiftPress(grid, point, pickButton, Now());
        else
            editor_.CtrlPress(grid, point, pickButton, Now());
    } else if (shift) {
        editor_.ShiftPress(grid, point, pickButton, Now());
    } else {
        editor_.Press(grid, point, pickButton, Now());
    }
    UpdateDisplay();
    FollowScrollingOn();
}

void EditorWindow::GridCellMouseMove(Grid grid, QPoint position) {
    editor_.MovePointer(PointOnGrid(grid, GridPanel(grid), position), Now());
    UpdateDisplay();
    FollowScrollingOn();
}

void EditorWindow::GridCellMouseUp(Grid grid, Qt::MouseButton button, QPoint position) {
    editor_.Release(PickButtonOf(button), PointOnGrid(grid, GridPanel(grid), position), Now());
    UpdateDisplay();
    FollowScrollingOn();
}

void EditorWindow::ScrollOnTick() {
    // A release that never reached the cell (the window lost the mouse) ends the stroke too.
    const std::optional<PickButton> button = editor_.StrokeButton();
    const bool held = button && (QGuiApplication::mouseButtons() & MouseButtonOf(*button));
    if (held)
        editor_.ScrollOn(Now());
    else
        editor_.EndStroke();
    UpdateDisplay();
    FollowScrollingOn();
}

void EditorWindow::FollowScrollingOn() {
    if (!editor_.ScrollingOn())
        scrollOnTimer_->stop();
    else if (!scrollOnTimer_->isActive())
        scrollOnTimer_->start(kScrollOnTickMs);
}

StrokeTime EditorWindow::Now() const {
    return StrokeTime(strokeClock_.elapsed());
}

void EditorWindow::PageChange() {
    // A stroke ends with its page, as at its release: it must not paint on out of sight.
    editor_.EndStroke();
    UpdateDisplay();
    FollowScrollingOn();
}

} // namespace brevalt
