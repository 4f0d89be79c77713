// The display refresh: every control set anew from the road and the view state.

#include "tform1.h"

#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/spin_edit.h"
#include "text_rules.h"

#include <QLabel>

namespace brevalt {

namespace {

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

void TForm1::FormShow() {
    UpdateDisplay();
}

void TForm1::UpdateDisplay() {
    // The check boxes, the radio and the spin boxes raise their events when set; with Ready
    // false those events change nothing, so showing the road never writes to it. Ready is
    // set when the refresh ends, the first one included, which makes the window ready.
    const NotReady refreshing(Ready);
    ApplyDisplay(ComputeDisplay(Image, View, ColourTable));
    // Names are built only for someone to hear them.
    if (SomeoneListens())
        ApplyAccessibleNames();
}

void TForm1::ApplyDisplay(const DisplayModel& model) {
    for (int i = 0; i < kColourCount; ++i) {
        const ColourPanelLook& look = model.colourPanels[i];
        ColourPanels[i]->setColour(ToQColor(look.colour));
        ColourPanels[i]->setBevelOuter(look.lowered ? Panel::Bevel::Lowered : Panel::Bevel::Raised);
        if (look.caption)
            ColourPanels[i]->setCaption(QString::fromStdString(*look.caption));
    }
    if (model.checkedBoostRadio)
        BoostRadios[*model.checkedBoostRadio]->setChecked(true);

    for (int j = 0; j < kPaletteGridRows; ++j) {
        const PaletteRowLook& row = model.paletteRows[j];
        PaletteChecks[j]->setText(QString::fromStdString(row.caption));
        PaletteChecks[j]->setChecked(row.checked);
        for (int k = 0; k < kGridColumns; ++k)
            PalettePanels[k][j]->setColour(ToQColor(row.cells[k]));
    }

    for (int j = 0; j < kPickGridRows; ++j) {
        const PickRowLook& row = model.pickRows[j];
        PickLLabels[j]->setVisible(row.leftMarker);
        PickRLabels[j]->setVisible(row.rightMarker);
        for (int k = 0; k < kGridColumns; ++k)
            PickPanels[k][j]->setColour(ToQColor(row.cells[k]));
    }

    for (int j = 0; j < kRoadGridRows; ++j) {
        const RoadRowLook& row = model.roadRows[j];
        for (int k = 0; k < kGridColumns; ++k)
            RoadPanels[k][j]->setColour(ToQColor(row.cells[k]));
        RoadPanels[0][j]->setCaption(QString::fromStdString(row.caption));
    }

    for (int t = 0; t < kTextColourCount; ++t)
        TextColPanels[t]->setColour(ToQColor(model.textColours[t]));

    ApplyEditText(NameEdit, model.title);
    ApplyEditText(AuthorEdit, model.author);

    TimeEdit2->setValue(model.timeUnits);
    TimeEdit1->setValue(model.timeTens);
    TimeEdit0->setValue(model.timeMinutes);
}

void TForm1::ApplyEditText(EditBox* box, const std::string& field) {
    // The focus decides only how the stored field is shown: while the user is in the box,
    // the centring spaces would fill it and leave no room to type.
    box->setText(QString::fromLatin1(box->hasFocus() ? WithoutCentringSpaces(field) : field));
}

} // namespace brevalt
