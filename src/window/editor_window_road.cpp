// The "Road" page: picks for the two mouse buttons, painting road rows, insert and delete.

#include "editor_window.h"

namespace brevalt {

namespace {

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

} // namespace

void EditorWindow::PickCellMouseDown(int visualRow, Qt::MouseButton button) {
    // Another button pressed during a stroke comes to the cell the stroke began on, wherever
    // the pointer is: it is left alone.
    if (strokeButton_ != Qt::NoButton)
        return;
    editor_.BeginPickStroke(visualRow, PickButtonOf(button));
    strokeButton_ = button;
    UpdateDisplay();
}

void EditorWindow::RoadCellMouseDown(int visualRow, Qt::MouseButton button) {
    if (strokeButton_ != Qt::NoButton)
        return;
    editor_.BeginRoadStroke(visualRow, PickButtonOf(button));
    strokeButton_ = button;
    roadStrokeRow_ = visualRow;
    UpdateDisplay();
}

void EditorWindow::InsertButtonClick() {
    editor_.InsertRow();
    UpdateDisplay();
}

void EditorWindow::DeleteButtonClick() {
    editor_.DeleteRow();
    UpdateDisplay();
}

} // namespace brevalt
