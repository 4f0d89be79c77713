// The "Road" page: picks for the two mouse buttons, painting road rows, insert and delete.

#include "tform1.h"

#include "controls/panel.h"
#include "road_rules.h"

namespace brevalt {

namespace {

PickButton PickButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PickButton::Left;
    case Qt::RightButton:
        return PickButton::Right;
    default:
        return PickButton::Middle;
    }
}

} // namespace

void TForm1::PickPanelMouseDown(Panel* Sender, Qt::MouseButton Button) {
    const int visualRow = Sender->Top() / Sender->Height();
    PickPaletteRow(View, RowAtVisualRow(View.PickOffset, kPickGridRows, visualRow),
                   PickButtonOf(Button));
    UpdateDisplay();
}

void TForm1::RoadPanelMouseDown(Panel* Sender, Qt::MouseButton Button) {
    // The road grid's first row stands at the frame's top edge (Top = 32 j, Height 33):
    // without the 30 every row below the first would come out one too high.
    const int visualRow = (Sender->Top() + 30) / Sender->Height();
    PaintRoadRow(Image, View, RowAtVisualRow(View.RoadOffset, kRoadGridRows, visualRow),
                 PickButtonOf(Button));
    UpdateDisplay();
}

void TForm1::InsertButtonClick() {
    InsertRoadRow(Image, View, MiddleRoadRow(View));
    UpdateDisplay();
}

void TForm1::DeleteButtonClick() {
    DeleteRoadRow(Image, MiddleRoadRow(View));
    UpdateDisplay();
}

} // namespace brevalt
