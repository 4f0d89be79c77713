/*
 * Holds each cell's area, look, accessible name and description. It paints the cells over an
 * optional face in the order they were added, and turns button presses, drags and releases into
 * the panel's signals. Every change of a look goes through Repaint. Repaint either updates the
 * cell's area at once or, while a HeldRepaints holds the panel, stores it until the last holder
 * ends; RepaintHeld then merges the stored areas. Names, descriptions, shows and hides reach
 * assistive technologies through the cells' interfaces, and only while QAccessible reports one
 * active.
 */
#include "controls/cell_panel.h"

#include "controls/cell_panel_accessible.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <tuple>
#include <utility>

namespace brevalt {

namespace {

// Only these three buttons produce the panel's signals; the others are ignored so that a parent
// may take them.
bool IsPanelButton(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// The union of `areas` as few rectangles: those of one band that meet or overlap side by side
// become one, and then those of one column that meet or overlap one above the other, each step
// keeping exactly the pixels the rectangles cover.
std::vector<QRect> Merged(std::vector<QRect> areas) {
    // Sorting by band and then by start puts each rectangle right after the one it may extend.
    // Only rectangles with exactly the same band join, and the +1 joins those that merely touch,
    // because QRect's right and bottom are inclusive.
    const auto merge = [&areas](auto bandOf, auto startOf, auto endOf, auto extend) {
        std::sort(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
            return std::tuple(bandOf(a), startOf(a)) < std::tuple(bandOf(b), startOf(b));
        });
        std::vector<QRect> merged;
        for (const QRect& area : areas) {
            if (!merged.empty() && bandOf(merged.back()) == bandOf(area) &&
                startOf(area) <= endOf(merged.back()) + 1)
                extend(merged.back(), std::max(endOf(merged.back()), endOf(area)));
            else
                merged.push_back(area);
        }
        areas = std::move(merged);
    };
    // Example: (0,0 10×10) and (10,0 10×10) share rows 0 to 9, and 10 ≤ 9 + 1, so they become (0,0
    // 20×10). With (0,10 20×10) below, the column pass then joins them into (0,0 20×20).
    merge([](const QRect& r) { return std::pair(r.top(), r.bottom()); },
          [](const QRect& r) { return r.left(); }, [](const QRect& r) { return r.right(); },
          [](QRect& r, int end) { r.setRight(end); });
    merge([](const QRect& r) { return std::pair(r.left(), r.right()); },
          [](const QRect& r) { return r.top(); }, [](const QRect& r) { return r.bottom(); },
          [](QRect& r, int end) { r.setBottom(end); });
    return areas;
}

} // namespace

// The holders are counted per panel, so when several HeldRepaints hold one panel, its repaints go
// out only when the last of them ends.
CellPanel::HeldRepaints::HeldRepaints(std::initializer_list<CellPanel*> panels) : panels_(panels) {
    for (CellPanel* panel : panels_)
        ++panel->holders_;
}

CellPanel::HeldRepaints::~HeldRepaints() {
    for (CellPanel* panel : panels_)
        if (--panel->holders_ == 0)
            panel->RepaintHeld();
}

CellPanel::CellPanel(QWidget* parent) : QWidget(parent) {
    InstallCellPanelAccessibility();
    setFocusPolicy(Qt::NoFocus);
    // The cells and the face cover every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int CellPanel::AddCell(QRect area, const CellLook& look) {
    // The new cell is last in cells_, so its number is cellCount() - 1 and it lies on top of every
    // earlier cell.
    cells_.push_back({area, look, {}, {}});
    Repaint(area);
    return cellCount() - 1;
}

int CellPanel::cellAt(QPoint point) const {
    // Searches from the last added, so the topmost cell wins where cells overlap.
    for (int cell = cellCount() - 1; cell >= 0; --cell)
        if (cells_[cell].area.contains(point))
            return cell;
    return -1;
}

void CellPanel::setCellLook(int cell, const CellLook& look) {
    // cells_.at throws std::out_of_range for a number outside 0 to cellCount() - 1, as in every
    // cell accessor here.
    Cell& shown = cells_.at(cell);
    if (shown.look == look)
        return;
    shown.look = look;
    Repaint(shown.area);
}

void CellPanel::setCellColour(int cell, const QColor& colour) {
    Cell& shown = cells_.at(cell);
    if (shown.look.colour == colour)
        return;
    shown.look.colour = colour;
    Repaint(shown.area);
}

void CellPanel::setCellCaption(int cell, const QString& caption) {
    Cell& shown = cells_.at(cell);
    if (shown.look.caption == caption)
        return;
    shown.look.caption = caption;
    Repaint(shown.area);
}

void CellPanel::setCellBevelOuter(int cell, Panel::Bevel bevel) {
    Cell& shown = cells_.at(cell);
    if (shown.look.bevelOuter == bevel)
        return;
    shown.look.bevelOuter = bevel;
    Repaint(shown.area);
}

void CellPanel::setFace(const CellLook& face) {
    face_ = face;
    // The face lies behind every cell, so the whole widget repaints; this goes straight to
    // update(), so a HeldRepaints does not delay it.
    update();
}

void CellPanel::setOutline(std::optional<QRect> area) {
    if (outline_ == area)
        return;
    // Both the old frame's area and the new one repaint, so the old frame is painted over by the
    // cells beneath it.
    if (outline_)
        Repaint(*outline_);
    outline_ = area;
    if (outline_)
        Repaint(*outline_);
}

void CellPanel::Repaint(QRect area) {
    // While any holder lives, the areas pile up unmerged in held_; otherwise Qt schedules the
    // paint at once.
    if (holders_ > 0)
        held_.push_back(area);
    else
        update(area);
}

void CellPanel::RepaintHeld() {
    // std::exchange empties held_ before the updates, so the list starts fresh for the next
    // holder.
    for (const QRect& area : Merged(std::exchange(held_, {})))
        update(area);
}

void CellPanel::setCellAccessibleName(int cell, const QString& name) {
    Cell& named = cells_.at(cell);
    if (named.name == name)
        return;
    named.name = name;
    // As Qt tells of a widget's new name. Asking for the cell's interface makes it, so only
    // while someone listens.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(CellInterface(this, cell), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CellPanel::setCellAccessibleDescription(int cell, const QString& description) {
    Cell& described = cells_.at(cell);
    if (described.description == description)
        return;
    described.description = description;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(CellInterface(this, cell), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CellPanel::setWheelTarget(QWidget* target) {
    wheelTarget_ = target;
}

void CellPanel::PaintLook(QPainter& painter, QRect area, const CellLook& look) const {
    // The rectangle PaintFace returns is where the caption is placed.
    const QRect inside = Panel::PaintFace(painter, area, look.colour, look.bevelOuter,
                                          look.bevelInner, look.bevelWidth, look.borderWidth);
    if (look.caption.isEmpty())
        return;
    // A panel's caption never reaches beyond the panel.
    painter.save();
    // Narrows any clip already set to the cell, and save/restore keep that narrowing from reaching
    // later cells.
    painter.setClipRect(area, Qt::IntersectClip);
    Panel::PaintCaption(painter, inside, look.caption,
                        look.captionColour.isValid() ? look.captionColour
                                                     : palette().color(QPalette::WindowText));
    painter.restore();
}

void CellPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (face_)
        PaintLook(painter, rect(), *face_);
    // In the order added, so that where cells overlap the later one ends on top, also where
    // only the earlier one changed.
    const QRect dirty = event->rect();
    // A cell that touches the dirty rectangle is painted whole; the paint event's system clip
    // keeps the pixels outside the update unchanged.
    for (const Cell& cell : cells_)
        if (cell.area.intersects(dirty))
            PaintLook(painter, cell.area, cell.look);
    if (outline_ && outline_->intersects(dirty))
        PaintOutline(painter, *outline_);
}

void CellPanel::PaintOutline(QPainter& painter, QRect area) const {
    // Bands of whole pixels, filled rather than stroked, so that no pen's rounding moves them.
    const auto frame = [&painter, area](int inset, int width, const QColor& colour) {
        // Example: for area (0,0 20×20), the bands of width 2 fill rows 0–1 and 18–19 and columns
        // 0–1 and 18–19; the inset-2 line then covers rows and columns 2 and 17.
        const QRect outer = area.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
        painter.fillRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width, colour);
        painter.fillRect(outer.left(), outer.top(), width, outer.height(), colour);
        painter.fillRect(outer.right() + 1 - width, outer.top(), width, outer.height(), colour);
    };
    frame(0, kOutlineBand, palette().color(QPalette::Highlight));
    frame(kOutlineBand, 1, palette().color(QPalette::HighlightedText));
}

void CellPanel::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (!IsPanelButton(button)) {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    // Remembered only for the left button, so that the release can check whether it came back to
    // the same cell.
    if (button == Qt::LeftButton)
        leftPressedCell_ = cellAt(position);
    emit MouseDown(button, position, event->modifiers());
}

void CellPanel::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (!IsPanelButton(button)) {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    if (button == Qt::LeftButton) {
        // The pressed cell is cleared in any case. Click fires only when the release lands inside
        // that cell's own area, even where a later cell covers that spot.
        const int pressed = std::exchange(leftPressedCell_, -1);
        if (pressed >= 0 && cellRect(pressed).contains(position))
            emit Click(pressed);
    }
    emit MouseUp(button, position);
}

void CellPanel::mouseMoveEvent(QMouseEvent* event) {
    // Moves with no button held are left to the parent; the panel reports only drags.
    if (event->buttons() == Qt::NoButton) {
        event->ignore();
        return;
    }
    emit MouseMove(event->position().toPoint());
}

void CellPanel::wheelEvent(QWheelEvent* event) {
    if (!wheelTarget_) {
        event->ignore();
        return;
    }
    // sendEvent delivers at once, so the target has finished with the turn before it is accepted
    // here.
    QCoreApplication::sendEvent(wheelTarget_, event);
    // The turn was the target's to take or leave; it must not go on to the parents as well.
    event->accept();
}

void CellPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows and hides, which come from the window system, are not announced; only
    // those Qt makes when the widget or an ancestor changes visibility are.
    if (!event->spontaneous())
        AnnounceCells(QAccessible::ObjectShow);
}

void CellPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        AnnounceCells(QAccessible::ObjectHide);
}

void CellPanel::AnnounceCells(QAccessible::Event type) {
    if (!QAccessible::isActive())
        return;
    // One event per cell, each built on that cell's own interface, so a listener hears of every
    // cell as of a separate widget.
    for (int cell = 0; cell < cellCount(); ++cell) {
        QAccessibleEvent event(CellInterface(this, cell), type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace brevalt
