// The display refresh: every control set anew from the road and the view state.

#include "editor_window.h"

#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_box.h"
#include "text_rules.h"

#include <QLabel>
#include <QSignalBlocker>

namespace brevalt {

namespace {

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

void EditorWindow::WindowShown() {
    UpdateDisplay();
}

void EditorWindow::UpdateDisplay() {
    ApplyDisplay(ComputeDisplay(editor_.road(), editor_.view(), colours_, editor_.Selection()));
    // Names are built only for someone to hear them.
    if (SomeoneListens())
        ApplyAccessibleNames();
}

void EditorWindow::ApplyDisplay(const DisplayModel& model) {
    // Scroll bars and spin boxes signal every change, also one made here; blocked, they tell
    // the handlers only what the user does. The check boxes and radio buttons raise no Click
    // for a state set here.
    const auto quietly = [](auto* control, auto set) {
        const QSignalBlocker quiet(control);
        set(control);
    };
    for (auto [bar, look] :
         {std::pair{paletteScrollBar_, model.paletteBar}, std::pair{pickScrollBar_, model.pickBar},
          std::pair{roadScrollBar_, model.roadBar}})
        quietly(bar, [look](ScrollBar* b) {
            b->setRange(0, look.maximum);
            b->setValue(look.position);
        });

    for (int i = 0; i < kColourCount; ++i) {
        const ColourPanelLook& look = model.colourPanels[i];
        colourPanels_[i]->setColour(ToQColor(look.colour));
        colourPanels_[i]->setBevelOuter(look.lowered ? Panel::Bevel::Lowered
                                                     : Panel::Bevel::Raised);
        colourPanels_[i]->setCaption(QString::fromStdString(look.caption));
    }
    // A boost colour without a radio leaves the radios as they are.
    if (model.checkedBoostRadio)
        boostRadios_[*model.checkedBoostRadio]->setChecked(true);

    for (int j = 0; j < kPaletteGridRows; ++j) {
        const PaletteRowLook& row = model.paletteRows[j];
        brightBoxes_[j]->setText(QString::fromStdString(row.caption));
        brightBoxes_[j]->setChecked(row.checked);
        for (int k = 0; k < kCellsPerRow; ++k)
            paletteCells_[k][j]->setColour(ToQColor(row.cells[k]));
    }

    for (int j = 0; j < kPickGridRows; ++j) {
        const PickRowLook& row = model.pickRows[j];
        leftPickMarkers_[j]->setVisible(row.leftMarker);
        rightPickMarkers_[j]->setVisible(row.rightMarker);
        for (int k = 0; k < kCellsPerRow; ++k)
            pickCells_[k][j]->setColour(ToQColor(row.cells[k]));
    }

    for (int j = 0; j < kRoadGridRows; ++j) {
        const RoadRowLook& row = model.roadRows[j];
        for (int k = 0; k < kCellsPerRow; ++k)
            roadCells_[k][j]->setColour(ToQColor(row.cells[k]));
        roadCells_[0][j]->setCaption(QString::fromStdString(row.caption));
    }

    for (int t = 0; t < kTextColourCount; ++t)
        stripes_[t]->setColour(ToQColor(model.textColours[t]));

    ApplyBoxText(TextField::RoadName, model.title);
    ApplyBoxText(TextField::Author, model.author);

    for (std::size_t d = 0; d < kTimeDigits.size(); ++d)
        quietly(timeBoxes_[d], [&](SpinBox* box) { box->setValue(model.time[d]); });
}

void EditorWindow::ApplyBoxText(TextField field, const std::string& text) {
    // The focus decides only how the stored field is shown: while the user is in the box,
    // the centring spaces would fill it and leave no room to type.
    EditBox* box = TextBox(field);
    box->setText(QString::fromLatin1(box->hasFocus() ? WithoutCentringSpaces(text) : text));
}

} // namespace brevalt
