// The "Information" page: title, author line, stripe colours and game time.

#include "tform1.h"

#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "text_rules.h"

#include <QLineEdit>

namespace brevalt {

namespace {

void StoreEditText(RoadImage& image, TextField field, const EditBox* edit) {
    const std::u32string text = edit->text().toStdU32String();
    StoreFieldText(image, field, text);
}

} // namespace

void TForm1::TextColPanelClick(Panel* Sender) {
    // A stripe takes no focus, so the box being typed in is not left by this click, and the
    // refresh below would show the stored field over what the user typed. Settle the box
    // now, as leaving it would: an edit box stores its text, and a time box brings a number
    // beyond its maximum back to it (that change stores the digit), which the refresh would
    // otherwise show while the road kept the typed number.
    QWidget* focus = focusWidget();
    if (focus == NameEdit)
        StoreEditText(Image, TextField::RoadName, NameEdit);
    else if (focus == AuthorEdit)
        StoreEditText(Image, TextField::Author, AuthorEdit);
    for (TCSpinEdit* box : {TimeEdit0, TimeEdit1, TimeEdit2})
        if (focus == box->lineEdit())
            box->setValue(box->Value());
    StepStripeColour(Image, Sender->Tag);
    UpdateDisplay();
}

void TForm1::TextEditEnter(EditBox* Sender) {
    const TextField field = Sender == NameEdit ? TextField::RoadName : TextField::Author;
    ApplyEditText(Sender, FieldText(Image, field));
}

void TForm1::NameEditExit() {
    StoreBoxText(TextField::RoadName, NameEdit);
}

void TForm1::AuthorEditExit() {
    StoreBoxText(TextField::Author, AuthorEdit);
}

void TForm1::StoreBoxText(TextField field, const EditBox* box) {
    StoreEditText(Image, field, box);
    UpdateDisplay();
}

void TForm1::TimeEditChange() {
    // One at a time and in this order: reading a box whose text is no number resets it,
    // which raises this event again inside the read.
    const int minutes = TimeEdit0->Value();
    const int tens = TimeEdit1->Value();
    const int units = TimeEdit2->Value();
    StoreTime(Image, minutes, tens, units);
}

} // namespace brevalt
