// The window's keys: undo and redo of the road's history, Escape, which cancels a stroke and
// clears the selection, copy and paste of road rows through the system clipboard, save and load.

#include "editor_window.h"

#include "controls/edit_box.h"
#include "controls/spin_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace brevalt {

namespace {

// A box that takes typing claims the undo and redo keys for its own typing before the window's
// shortcuts see them, and would keep them with nothing of its own to take back. This hands
// them on to the shortcuts, whose handlers give them back to the box while it has typing of its
// own to undo or redo, and to the road otherwise.
class UndoKeysToTheWindow : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo))
            return false;
        // Left unaccepted, the key is no override of the box's: the shortcut takes it.
        event->ignore();
        return true;
    }
};

} // namespace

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

    auto* undoKeys = new UndoKeysToTheWindow(this);
    for (TextField field : {TextField::RoadName, TextField::Author})
        TextBox(field)->installEventFilter(undoKeys);
    for (SpinBox* box : timeBoxes_)
        box->lineEdit()->installEventFilter(undoKeys);
}

EditBox* EditorWindow::FocusedTextBoxWithTyping(bool (QLineEdit::*available)() const) const {
    QWidget* focus = focusWidget();
    for (TextField field : {TextField::RoadName, TextField::Author})
        if (focus == TextBox(field) && (TextBox(field)->*available)())
            return TextBox(field);
    return nullptr;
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
    // A title or author box undoes its own typing while it has some; the road's history waits
    // until the box's text is stored, which is then one step. With nothing typed to take back
    // the key is the road's, and so it always is in a time box, which stores every number as
    // it is typed, each one a step: its own undo would store the number before as one more.
    if (EditBox* box = FocusedTextBoxWithTyping(&QLineEdit::isUndoAvailable)) {
        box->undo();
        return;
    }
    editor_.Undo();
    UpdateDisplay();
}

void EditorWindow::RedoKey() {
    if (EditBox* box = FocusedTextBoxWithTyping(&QLineEdit::isRedoAvailable)) {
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
