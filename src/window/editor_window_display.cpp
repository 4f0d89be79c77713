// The display refresh: the display model computed from the road and the view state, and every
// control that does not show it changed to show it; the others are left alone. Each control is
// compared with the model as it shows it now, so that one the user has changed (a ticked box
// whose row the rule refuses to switch, a moved bar) counts as differing, as would one changed
// behind the window's back.

#include "editor_window.h"

#include "controls/cell_panel.h"
#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_box.h"

#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace brevalt {

namespace {

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString Caption(const std::string& caption) {
    return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
}

// Scroll bars and spin boxes signal every change, also one made here; blocked, they tell the
// handlers only what the user does. The check boxes and radio buttons raise no Click for a
// state set here.
template <typename Control, typename Set> void Quietly(Control* control, Set set) {
    const QSignalBlocker quiet(control);
    set(control);
}

void ShowBar(ScrollBar* bar, BarLook look) {
    if (bar->minimum() != 0 || bar->maximum() != look.maximum || bar->value() != look.position)
        Quietly(bar, [look](ScrollBar* b) {
            b->setRange(0, look.maximum);
            b->setValue(look.position);
        });
}

void ShowGridColours(CellPanel* grid, int visualRow, const std::array<Rgb, kCellsPerRow>& cells) {
    for (int k = 0; k < kCellsPerRow; ++k)
        grid->setCellColour(GridCellNumber(k, visualRow), ToQColor(cells[k]));
}

// The selected road rows in view, framed as one: a selection is one stretch of course rows, so
// the ones in view stand together.
std::optional<QRect> SelectionFrame(const CellPanel* grid,
                                    const std::array<RoadRowLook, kRoadGridRows>& rows) {
    std::optional<QRect> frame;
    for (int j = 0; j < kRoadGridRows; ++j)
        if (rows[j].selected) {
            const QRect row = grid->cellRect(GridCellNumber(0, j))
                                  .united(grid->cellRect(GridCellNumber(kCellsPerRow - 1, j)));
            frame = frame ? frame->united(row) : row;
        }
    return frame;
}

void ShowMarker(QLabel* marker, bool shown) {
    if (marker->isHidden() == shown)
        marker->setVisible(shown);
}

} // namespace

void EditorWindow::WindowShown() {
    UpdateDisplay();
}

void EditorWindow::UpdateDisplay() {
    ApplyDisplay(
        ComputeDisplay(editor_.road(), editor_.view(), colours_, editor_.Selection(), TypedIn()));
    // Names are built only for someone to hear them.
    if (SomeoneListens())
        ApplyAccessibleNames();
}

std::optional<TextField> EditorWindow::TypedIn() const {
    for (TextField field : {TextField::RoadName, TextField::Author})
        if (TextBox(field)->hasFocus())
            return field;
    return std::nullopt;
}

void EditorWindow::ApplyDisplay(const DisplayModel& model) {
    const CellPanel::HeldRepaints together{colourPanels_, paletteGrid_, pickGrid_,
                                           roadGrid_,     stripes_[0],  stripes_[1]};
    ShowBar(paletteScrollBar_, model.paletteBar);
    ShowBar(pickScrollBar_, model.pickBar);
    ShowBar(roadScrollBar_, model.roadBar);

    for (int i = 0; i < kColourCount; ++i) {
        const ColourPanelLook& look = model.colourPanels[i];
        colourPanels_->setCellColour(i, ToQColor(look.colour));
        colourPanels_->setCellBevelOuter(i, look.lowered ? Panel::Bevel::Lowered
                                                         : Panel::Bevel::Raised);
        colourPanels_->setCellCaption(i, Caption(look.caption));
    }
    // A boost colour without a radio leaves the radios as they are.
    if (model.checkedBoostRadio && !boostRadios_[*model.checkedBoostRadio]->isChecked())
        boostRadios_[*model.checkedBoostRadio]->setChecked(true);

    for (int j = 0; j < kPaletteGridRows; ++j) {
        const PaletteRowLook& row = model.paletteRows[j];
        CheckBox* box = brightBoxes_[j];
        if (const QString caption = Caption(row.caption); box->text() != caption)
            box->setText(caption);
        if (box->isChecked() != row.checked)
            box->setChecked(row.checked);
        ShowGridColours(paletteGrid_, j, row.cells);
    }

    for (int j = 0; j < kPickGridRows; ++j) {
        const PickRowLook& row = model.pickRows[j];
        ShowMarker(leftPickMarkers_[j], row.leftMarker);
        ShowMarker(rightPickMarkers_[j], row.rightMarker);
        ShowGridColours(pickGrid_, j, row.cells);
    }

    for (int j = 0; j < kRoadGridRows; ++j) {
        const RoadRowLook& row = model.roadRows[j];
        ShowGridColours(roadGrid_, j, row.cells);
        roadGrid_->setCellCaption(GridCellNumber(0, j), Caption(row.caption));
    }
    roadGrid_->setOutline(SelectionFrame(roadGrid_, model.roadRows));

    for (int t = 0; t < kTextColourCount; ++t)
        stripes_[t / kStripesPerText]->setCellColour(t % kStripesPerText,
                                                     ToQColor(model.textColours[t]));

    ApplyBoxText(TextField::RoadName, model.title);
    ApplyBoxText(TextField::Author, model.author);

    // A box being typed in holds what the user types, a number beyond its maximum too, which
    // it shows as its maximum once left: it is compared as it will show then.
    for (std::size_t d = 0; d < kTimeDigits.size(); ++d) {
        SpinBox* box = timeBoxes_[d];
        if (std::clamp(box->value(), 0, box->maximum()) != model.time[d])
            Quietly(box, [&](SpinBox* b) { b->setValue(model.time[d]); });
    }
}

void EditorWindow::ApplyBoxText(TextField field, const std::string& text) {
    EditBox* box = TextBox(field);
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    std::optional<std::string>& given = boxTexts_[field == TextField::RoadName ? 0 : 1];
    // The box being typed in holds the user's typing, not yet stored: it shows the model while
    // it holds the text last given it, which entering and leaving the box forget. Any other
    // box is compared with what it shows, text dropped into it included.
    const bool showsIt = box->hasFocus() ? given == text : box->text() == shown;
    given = text;
    if (!showsIt)
        box->setText(shown);
}

void EditorWindow::ForgetBoxText(TextField field) {
    boxTexts_[field == TextField::RoadName ? 0 : 1].reset();
}

} // namespace brevalt
