// The "Road" page: insert and delete; the picks and the road rows are the grids' (strokes).

#include "editor_window.h"

namespace brevalt {

void EditorWindow::InsertButtonClick() {
    editor_.InsertRow();
    UpdateDisplay();
}

void EditorWindow::DeleteButtonClick() {
    editor_.DeleteRow();
    UpdateDisplay();
}

} // namespace brevalt
