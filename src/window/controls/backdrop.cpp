/*
 * Takes over the paint events of one opaque widget. Where the repainted region lies wholly within
 * kept areas that have pictures, it copies those pictures; otherwise the ancestors render behind
 * the widget and the widget then paints itself. Pictures are made only after a paint into an
 * image, later, through the event loop. They are all discarded whenever the Surface they were made
 * for changes.
 */
#include "controls/backdrop.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace brevalt {

Backdrop::Backdrop(QWidget* widget, std::vector<QRect> kept)
    : QObject(widget), widget_(widget), kept_(std::move(kept)), pictures_(kept_.size()) {
    widget_->setAttribute(Qt::WA_OpaquePaintEvent);
    widget_->installEventFilter(this);
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event) {
    // picturing_ lets the widget's own render into a picture pass through to its paintEvent.
    if (watched != widget_ || event->type() != QEvent::Paint || picturing_)
        return QObject::eventFilter(watched, event);
    const QRegion& region = static_cast<QPaintEvent*>(event)->region();
    QPainter painter(widget_);
    // Consumed when the pictures cover the region, so the widget's paintEvent does not run.
    if (PaintKept(painter, region))
        return true;
    // Painted as Qt would paint it were the widget not opaque: its ancestors there first, then
    // the widget itself, which this event goes on to.
    const QRect bounds = region.boundingRect();
    painter.translate(bounds.topLeft());
    PaintBehind(painter, bounds, false);
    // Ended here so that the widget's paintEvent, which follows, can open its own painter.
    painter.end();
    // Pictures are asked for only after a paint into an image with one still missing; making_
    // keeps the queued requests to one.
    if (!making_ && surface_.format != QImage::Format_Invalid &&
        std::any_of(pictures_.begin(), pictures_.end(),
                    [](const QImage& p) { return p.isNull(); })) {
        making_ = true;
        QMetaObject::invokeMethod(
            this, [this] { MakePictures(); }, Qt::QueuedConnection);
    }
    return false;
}

Backdrop::Surface Backdrop::SurfaceFor(const QPaintDevice* target) const {
    Surface surface{widget_->style(),
                    widget_->palette().cacheKey(),
                    widget_->font(),
                    widget_->isActiveWindow(),
                    QRect(widget_->mapTo(widget_->window(), QPoint(0, 0)), widget_->size()),
                    QImage::Format_Invalid,
                    1};
    // Only pictures in the surface's own format and resolution copy its pixels exactly.
    if (target && target->devType() == QInternal::Image) {
        const auto* image = static_cast<const QImage*>(target);
        surface.format = image->format();
        surface.ratio = image->devicePixelRatio();
    }
    return surface;
}

bool Backdrop::PaintKept(QPainter& painter, const QRegion& region) {
    const Surface surface = SurfaceFor(painter.paintEngine()->paintDevice());
    if (surface.format == QImage::Format_Invalid)
        return false;
    // A change of style, palette, font, activity, place, format or ratio drops every picture.
    if (!(surface == surface_)) {
        pictures_.assign(kept_.size(), QImage());
        surface_ = surface;
    }
    // Each kept area the region touches must have a picture, and together they must cover the
    // whole region, or the whole paint falls back to the ancestors.
    QRegion rest = region;
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        if (region.intersects(kept_[k])) {
            if (pictures_[k].isNull())
                return false;
            rest -= kept_[k];
        }
    }
    if (!rest.isEmpty())
        return false;
    // The painter is clipped to the region being repainted.
    for (std::size_t k = 0; k < kept_.size(); ++k)
        if (region.intersects(kept_[k]))
            painter.drawImage(kept_[k].topLeft(), pictures_[k]);
    return true;
}

void Backdrop::MakePictures() {
    making_ = false;
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        QImage& picture = pictures_[k];
        if (!picture.isNull())
            continue;
        // In device pixels: a 40×20 area at ratio 2 gives an 80×40 image, which draws back as
        // 40×20.
        picture = QImage(kept_[k].size() * surface_.ratio, surface_.format);
        picture.setDevicePixelRatio(surface_.ratio);
        QPainter painter(&picture);
        const QScopedValueRollback itself(picturing_, true);
        PaintBehind(painter, kept_[k], true);
    }
}

void Backdrop::PaintBehind(QPainter& painter, QRect area, bool itself) {
    std::vector<QWidget*> behind;
    // Runs from the widget's parent (or the widget itself, with `itself`) up to its window,
    // inserting at the front so the window renders first and each widget paints over those behind
    // it.
    for (QWidget* widget = itself ? widget_ : widget_->parentWidget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
        behind.insert(behind.begin(), widget);
    for (QWidget* widget : behind) {
        const QRect there(widget_->mapTo(widget, area.topLeft()), area.size());
        // The window paints its background first, as it does on screen; the widgets on it
        // paint only what they paint themselves, their children apart.
        const QWidget::RenderFlags flags =
            widget->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
        widget->render(&painter, QPoint(0, 0), QRegion(there), flags);
    }
}

} // namespace brevalt
