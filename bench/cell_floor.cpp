#include "cell_floor.h"

#include "controls/panel.h"

#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>

namespace brevalt {

namespace {

// A cell as a panel paints it, by the panel's own drawing, with no widget of its own.
void PaintCell(QPainter& painter, const FloorCell& cell) {
    const QRect inside = Panel::PaintFace(painter, cell.area, cell.colour, cell.outer, cell.inner,
                                          cell.bevelWidth, cell.borderWidth);
    Panel::PaintCaption(painter, inside, cell.caption, cell.captionColour);
}

} // namespace

FloorLook LookOfCells(std::vector<FloorCell> cells) {
    FloorLook look;
    look.cells = std::move(cells);
    for (const FloorCell& cell : look.cells)
        look.cellsArea |= cell.area;
    return look;
}

CellFloor::CellFloor(QSize size, const std::vector<QRect>& textBoxes,
                     const std::vector<TimeBox>& timeBoxes) {
    resize(size);
    // The cells cover all that a change repaints, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Shown beside the window, the floor takes neither the activation nor the focus from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (const QRect& area : textBoxes) {
        auto* box = new QLineEdit(this);
        box->setGeometry(area);
        textBoxes_.push_back(box);
    }
    for (const TimeBox& place : timeBoxes) {
        auto* box = new QSpinBox(this);
        box->setGeometry(place.area);
        box->setMaximum(place.maximum);
        timeBoxes_.push_back(box);
    }
}

void CellFloor::setLook(const FloorLook& look) {
    for (std::size_t i = 0; i < textBoxes_.size() && i < look.texts.size(); ++i)
        textBoxes_[i]->setText(look.texts[i]);
    for (std::size_t i = 0; i < timeBoxes_.size() && i < look.values.size(); ++i)
        timeBoxes_[i]->setValue(look.values[i]);
    look_ = &look;
    update(look.cellsArea);
}

void CellFloor::paintEvent(QPaintEvent*) {
    if (!look_)
        return;
    QPainter painter(this);
    for (const FloorCell& cell : look_->cells)
        PaintCell(painter, cell);
}

} // namespace brevalt
