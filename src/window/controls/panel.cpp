#include "controls/panel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace brevalt {

namespace {

const QColor bevelLight(255, 255, 255);
const QColor bevelDark(128, 128, 128);

// Draws `width` rings of bevel just inside `area` and shrinks `area` past them.
void drawBevel(QPainter& painter, QRect& area, Panel::Bevel bevel, int width) {
    if (bevel == Panel::Bevel::None)
        return;
    const bool raised = bevel == Panel::Bevel::Raised;
    const QColor& topLeft = raised ? bevelLight : bevelDark;
    const QColor& bottomRight = raised ? bevelDark : bevelLight;
    for (int i = 0; i < width && area.width() > 0 && area.height() > 0; ++i) {
        painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
        painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
        painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
        painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent), m_colour(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::NoFocus);
    // The fill covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColour(const QColor& colour) {
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void Panel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::setCaptionColour(const QColor& colour) {
    if (colour == m_captionColour)
        return;
    m_captionColour = colour;
    update();
}

QColor Panel::captionColour() const {
    return m_captionColour.isValid() ? m_captionColour : palette().color(QPalette::WindowText);
}

void Panel::setBevelOuter(Bevel bevel) {
    if (bevel == m_bevelOuter)
        return;
    m_bevelOuter = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    if (bevel == m_bevelInner)
        return;
    m_bevelInner = bevel;
    update();
}

void Panel::setBevelWidth(int width) {
    width = std::max(width, 0);
    if (width == m_bevelWidth)
        return;
    m_bevelWidth = width;
    update();
}

void Panel::setBorderWidth(int width) {
    width = std::max(width, 0);
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    update();
}

void Panel::setWheelTarget(QWidget* target) {
    m_wheelTarget = target;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, m_colour);
    drawBevel(painter, area, m_bevelOuter, m_bevelWidth);
    area.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(painter, area, m_bevelInner, m_bevelWidth);
    if (!m_caption.isEmpty() && area.isValid()) {
        painter.setPen(captionColour());
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) {
        event->ignore();
        return;
    }
    if (button == Qt::LeftButton)
        m_leftPressed = true;
    emit MouseDown(this, button);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool wasPressed = m_leftPressed;
    m_leftPressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit Click(this);
}

void Panel::wheelEvent(QWheelEvent* event) {
    if (!m_wheelTarget) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(m_wheelTarget, event);
    // The turn was the target's to take or leave; it must not go on to the panel's parents
    // as well.
    event->accept();
}

} // namespace brevalt
