#include "cell_floor.h"

#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>

namespace brevalt {

namespace {

const QColor kBevelLight(255, 255, 255);
const QColor kBevelDark(128, 128, 128);

// Draws `width` rings of bevel just inside `area` and shrinks `area` past them.
void DrawBevel(QPainter& painter, QRect& area, FloorCell::Bevel bevel, int width) {
    if (bevel == FloorCell::Bevel::None)
        return;
    const bool raised = bevel == FloorCell::Bevel::Raised;
    const QColor& topLeft = raised ? kBevelLight : kBevelDark;
    const QColor& bottomRight = raised ? kBevelDark : kBevelLight;
    for (int i = 0; i < width && area.width() > 0 && area.height() > 0; ++i) {
        painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
        painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
        painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
        painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
        area.adjust(1, 1, -1, -1);
    }
}

void PaintCell(QPainter& painter, const FloorCell& cell) {
    QRect area = cell.area;
    painter.fillRect(area, cell.colour);
    DrawBevel(painter, area, cell.outer, cell.bevelWidth);
    area.adjust(cell.borderWidth, cell.borderWidth, -cell.borderWidth, -cell.borderWidth);
    DrawBevel(painter, area, cell.inner, cell.bevelWidth);
    if (!cell.caption.isEmpty() && area.isValid()) {
        painter.setPen(cell.captionColour);
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, cell.caption);
    }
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
