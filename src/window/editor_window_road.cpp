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
    editor_.PickAt(visualRow, PickButtonOf(button));
    UpdateDisplay();
}

void EditorWindow::RoadCellMouseDown(int visualRow, Qt::MouseButton button) {
    editor_.PaintRoadRowAt(visualRow, PickButtonOf(button));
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
