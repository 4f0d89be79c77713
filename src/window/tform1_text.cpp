// The "Information" page: title, author line, stripe colours and game time.

#include "window/tform1.h"

#include "editing/text_rules.h"
#include "window/controls/edit_box.h"
#include "window/controls/panel.h"
#include "window/controls/spin_edit.h"

namespace brevalt {

namespace {

void StoreEditText(RoadImage& image, TextField field, const EditBox* edit) {
    const std::u32string text = edit->text().toStdU32String();
    StoreFieldText(image, field, text);
}

} // namespace

void TForm1::TextColPanelClick(Panel* Sender) {
    if (!Ready)
        return;
    // A stripe takes no focus, so an edit box being typed in is not left by this click; the
    // refresh below would put the stored text back over what the user typed. Store it now,
    // as leaving the box would.
    if (focusWidget() == NameEdit)
        StoreEditText(Image, TextField::RoadName, NameEdit);
    else if (focusWidget() == AuthorEdit)
        StoreEditText(Image, TextField::Author, AuthorEdit);
    StepStripeColour(Image, Sender->Tag);
    UpdateDisplay();
}

void TForm1::NameEditExit() {
    if (!Ready)
        return;
    StoreEditText(Image, TextField::RoadName, NameEdit);
    UpdateDisplay();
}

void TForm1::AuthorEditExit() {
    if (!Ready)
        return;
    StoreEditText(Image, TextField::Author, AuthorEdit);
    UpdateDisplay();
}

void TForm1::TimeEditChange() {
    if (!Ready)
        return;
    // One at a time and in this order: reading a box whose text is no number resets it,
    // which raises this event again inside the read.
    const int minutes = TimeEdit0->Value();
    const int tens = TimeEdit1->Value();
    const int units = TimeEdit2->Value();
    StoreTime(Image, minutes, tens, units);
}

} // namespace brevalt
