/*
 * Paints a flat panel: the face is filled with one colour, then the outer bevel, the border gap
 * and the inner bevel are drawn inward, and the caption is centred in whatever rectangle is left.
 * Each setter ignores a value equal to the current one and otherwise schedules a repaint.
 * PaintFace and PaintCaption are static and use only their arguments, so a non-Panel widget can
 * paint an identical face.
 */
#include "controls/panel.h"

#include <QPainter>

#include <algorithm>

namespace brevalt {

namespace {

const QColor kBevelLight(255, 255, 255);
const QColor kBevelDark(128, 128, 128);

// Draws `width` rings of bevel just inside `area` and shrinks `area` past them.
void DrawBevel(QPainter& painter, QRect& area, Panel::Bevel bevel, int width) {
    // None draws nothing and leaves `area` unshrunk, so a border width still insets the next
    // bevel.
    if (bevel == Panel::Bevel::None)
        return;
    const bool raised = bevel == Panel::Bevel::Raised;
    const QColor& topLeft = raised ? kBevelLight : kBevelDark;
    const QColor& bottomRight = raised ? kBevelDark : kBevelLight;
    // Each pass draws a 1-pixel ring; a 10x10 area with width 2 leaves 6x6 at (2,2). The loop
    // stops early once the area collapses.
    for (int i = 0; i < width && area.width() > 0 && area.height() > 0; ++i) {
        painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
        painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
        // Drawn after the top-left edges, so the bottom-left and top-right corner pixels take the
        // bottom-right colour.
        painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
        painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

// The fill colour is read from the palette once here; later palette changes do not alter it.
Panel::Panel(QWidget* parent) : QWidget(parent), colour_(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::NoFocus);
    // The fill covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void Panel::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Panel::setCaptionColour(const QColor& colour) {
    if (colour == captionColour_)
        return;
    captionColour_ = colour;
    update();
}

QColor Panel::captionColour() const {
    return captionColour_.isValid() ? captionColour_ : palette().color(QPalette::WindowText);
}

void Panel::setBevelOuter(Bevel bevel) {
    if (bevel == bevelOuter_)
        return;
    bevelOuter_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    if (bevel == bevelInner_)
        return;
    bevelInner_ = bevel;
    update();
}

void Panel::setBevelWidth(int width) {
    // Negative widths are clamped to 0, which draws no bevel.
    width = std::max(width, 0);
    if (width == bevelWidth_)
        return;
    bevelWidth_ = width;
    update();
}

void Panel::setBorderWidth(int width) {
    width = std::max(width, 0);
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    update();
}

QRect Panel::PaintFace(QPainter& painter, QRect area, const QColor& colour, Bevel outer,
                       Bevel inner, int bevelWidth, int borderWidth) {
    painter.fillRect(area, colour);
    DrawBevel(painter, area, outer, bevelWidth);
    // A wide border can leave `area` invalid; the inner bevel loop then draws nothing and
    // PaintCaption skips it.
    area.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
    DrawBevel(painter, area, inner, bevelWidth);
    return area;
}

void Panel::PaintCaption(QPainter& painter, QRect area, const QString& caption,
                         const QColor& colour) {
    if (caption.isEmpty() || !area.isValid())
        return;
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area =
        PaintFace(painter, rect(), colour_, bevelOuter_, bevelInner_, bevelWidth_, borderWidth_);
    PaintCaption(painter, area, caption_, captionColour());
}

} // namespace brevalt
