// The window's keys: undo and redo of the road's history, Escape, which cancels a stroke and
// clears the selection, copy and paste of road rows through the system clipboard, save and load.

#include "editor_window.h"

#include "controls/edit_box.h"
#include "controls/spin_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QShortcut>

namespace brevalt {

void EditorWindow::ConnectKeys() {
    // Undo and redo by the platform's keys, Ctrl+Z and Ctrl+Shift+Z under X11, and redo by
    // Ctrl+Y too, which users of other systems' editors reach for. One shortcut for each, so
    // that no key is claimed twice, which would make Qt ignore it.
    const auto onKeys = [this](QList<QKeySequence> keys, auto handler) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        Handle(shortcut, &QShortcut::activated, handler);
    };
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    onKeys(QKeySequence::keyBindings(QKeySequence::Undo), [this] { UndoKey(); });
    onKeys(redoKeys, [this] { RedoKey(); });
    onKeys({QKeySequence(Qt::Key_Escape)}, [this] { EscapeKey(); });
    // A box being typed in copies and pastes its own text: it claims these keys first.
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { CopyKey(); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_V)}, [this] { PasteKey(); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { SaveKey(); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { LoadKey(); });
}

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

void EditorWindow::CopyKey() {
    // Without a selection the clipboard keeps what it holds.
    if (const std::optional<std::string> text = editor_.CopyText())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    UpdateDisplay();
}

void EditorWindow::PasteKey() {
    editor_.Paste(QGuiApplication::clipboard()->text().toStdString());
    UpdateDisplay();
}

// Save and load as their buttons do, whose press takes the focus from a box being typed in and
// so has it stored first; the keys leave the focus where it is. While a stroke is held they
// wait, as the undo keys do.
void EditorWindow::SaveKey() {
    if (editor_.StrokeButton())
        return;
    SettleFocusedBox();
    SaveButtonClick();
}

void EditorWindow::LoadKey() {
    if (editor_.StrokeButton())
        return;
    // A load stores a box being typed in itself (LoadRoadFile).
    LoadButtonClick();
}

} // namespace brevalt
