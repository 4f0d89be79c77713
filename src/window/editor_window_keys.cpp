// The window's keys: undo and redo of the road's history, and Escape, which cancels a stroke.

#include "editor_window.h"

#include "controls/edit_box.h"
#include "controls/spin_box.h"

#include <QLineEdit>

namespace brevalt {

QLineEdit* EditorWindow::FocusedTypingBox() const {
    QWidget* focus = focusWidget();
    for (TextField field : {TextField::RoadName, TextField::Author})
        if (focus == TextBox(field))
            return TextBox(field);
    for (SpinBox* box : timeBoxes_)
        if (focus == box->lineEdit())
            return box->lineEdit();
    return nullptr;
}

void EditorWindow::UndoKey() {
    // A box being typed in undoes its own typing; the road's history waits until the box's
    // text is stored, which is then one step.
    if (QLineEdit* box = FocusedTypingBox()) {
        box->undo();
        return;
    }
    editor_.Undo();
    UpdateDisplay();
}

void EditorWindow::RedoKey() {
    if (QLineEdit* box = FocusedTypingBox()) {
        box->redo();
        return;
    }
    editor_.Redo();
    UpdateDisplay();
}

void EditorWindow::EscapeKey() {
    // A box being typed in keeps what is typed: no stroke can be on while it has the focus,
    // and the refresh would show the stored field over the typing.
    if (FocusedTypingBox())
        return;
    editor_.CancelStroke();
    UpdateDisplay();
    FollowScrollingOn();
}

} // namespace brevalt
