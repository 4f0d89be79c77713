// The "Information" page: title, author line, stripe colours and game time.

#include "editor_window.h"

#include "controls/edit_box.h"
#include "controls/spin_box.h"
#include "text_rules.h"

#include <QLineEdit>

namespace brevalt {

namespace {

// The box's text as the editor takes it: one entry per character, as the box counts them.
std::u32string Characters(const EditBox* box) {
    return box->text().toStdU32String();
}

} // namespace

void EditorWindow::StripeClick(int stripe) {
    // A stripe takes no focus, so the box being typed in is not left by this click: what it
    // holds is stored first, as leaving it would, a step before the stripe's own.
    SettleFocusedBox();
    editor_.StepStripe(stripe);
    UpdateDisplay();
}

void EditorWindow::SettleFocusedBox() {
    // As leaving it would: an edit box raises its Exit, which stores its text, and a time box
    // brings a number beyond its maximum back to it, which change stores the digit.
    const QWidget* focus = focusWidget();
    for (TextField field : {TextField::RoadName, TextField::Author})
        if (focus == TextBox(field))
            TextBox(field)->settle();
    for (SpinBox* box : timeBoxes_)
        if (focus == box->lineEdit())
            box->settle();
}

void EditorWindow::TextBoxEnter(TextField field) {
    // Entered, the box shows its field as it is typed; what it showed before counts for
    // nothing, whatever the user's click or key did to it.
    ForgetBoxText(field);
    UpdateDisplay();
}

void EditorWindow::TextBoxExit(TextField field) {
    // The box's text is the editor's now, and the box shows what the editor made of it.
    editor_.StoreText(field, Characters(TextBox(field)));
    ForgetBoxText(field);
    UpdateDisplay();
}

void EditorWindow::TimeBoxChange() {
    // All three, whichever changed. The box being typed in shows what it stored already, so the
    // refresh leaves it as the user types.
    editor_.StoreTime(timeBoxes_[0]->value(), timeBoxes_[1]->value(), timeBoxes_[2]->value());
    UpdateDisplay();
}

} // namespace brevalt
