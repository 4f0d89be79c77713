#include "controls/check_box.h"

#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brevalt {

namespace {

// Everything a box's look depends on: what the style is given to draw it, and the surface.
struct LookKey {
    const QStyle* style = nullptr;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QSize size;
    qint64 palette = 0;
    QFont font;
    int dpi = 0;
    QString text;
    qint64 icon = 0;
    QSize iconSize;
    QStyleOptionButton::ButtonFeatures features;
    qreal ratio = 1;
    QImage::Format format = QImage::Format_Invalid;

    friend bool operator==(const LookKey&, const LookKey&) = default;
};

struct Look {
    LookKey key;
    QImage image;
};

// The looks painted last, the latest first, for all boxes alike: scrolling the palette moves
// each row's caption and tick to the box below or above, which has just shown them. Six boxes
// scrolled a row at a time meet each look again within a few steps.
std::vector<Look>& Looks() {
    static std::vector<Look> looks;
    return looks;
}
constexpr std::size_t kLooksKept = 32;

} // namespace

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // toggled comes with every change of the state, from the user and from the program;
    // clicked would miss an assistive technology's toggle.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!settingChecked_)
            emit Click();
    });
}

void CheckBox::setChecked(bool checked) {
    const QScopedValueRollback programs(settingChecked_, true);
    QCheckBox::setChecked(checked);
}

void CheckBox::setCaptionLeft(bool left) {
    // A right-to-left layout mirrors the box and its caption as a pair, hit
    // testing included; paintEvent keeps the caption's own text left-to-right.
    setLayoutDirection(left ? Qt::RightToLeft : Qt::LeftToRight);
}

bool CheckBox::captionLeft() const {
    return layoutDirection() == Qt::RightToLeft;
}

void CheckBox::PaintLook(QPainter& painter, const QStyleOptionButton& option) const {
    // The mirrored layout must not reorder the caption's characters ("12:" must
    // not read ":12"): only the placement follows the layout direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
}

const QImage* CheckBox::CachedLook(const QStyleOptionButton& option, const QPaintDevice* target) {
    // Only a box that fills its background with one opaque colour covers every pixel of its
    // look, so that its look can be painted apart and copied in whole; and only onto an image,
    // whose pixels the copy must match.
    const QBrush background = palette().brush(backgroundRole());
    if (!autoFillBackground() || background.style() != Qt::SolidPattern || !background.isOpaque() ||
        !target || target->devType() != QInternal::Image)
        return nullptr;
    const auto* surface = static_cast<const QImage*>(target);
    const qreal ratio = surface->devicePixelRatio();
    if (ratio != std::round(ratio))
        return nullptr;
    const LookKey key{style(),          option.state,         option.direction,
                      size(),           palette().cacheKey(), font(),
                      logicalDpiY(),    option.text,          option.icon.cacheKey(),
                      option.iconSize,  option.features,      ratio,
                      surface->format()};
    std::vector<Look>& looks = Looks();
    const auto found = std::find_if(looks.begin(), looks.end(),
                                    [&key](const Look& look) { return look.key == key; });
    if (found != looks.end()) {
        std::rotate(looks.begin(), found, found + 1);
        return &looks.front().image;
    }

    // Painted as onto the widget: on its background, with the pen, background and font a
    // widget's painter starts with, at the widget's resolution.
    QImage image(size() * ratio, surface->format());
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(std::lround(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(std::lround(logicalDpiY() / 0.0254));
    {
        QPainter painter(&image);
        painter.fillRect(rect(), background);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(background);
        painter.setFont(font());
        PaintLook(painter, option);
    }
    if (looks.size() == kLooksKept)
        looks.pop_back();
    looks.insert(looks.begin(), Look{key, std::move(image)});
    return &looks.front().image;
}

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A look painted before is copied, not painted again: the style's box, tick and caption
    // cost many times the copy, and a palette scroll changes every box.
    if (const QImage* look = CachedLook(option, painter.paintEngine()->paintDevice())) {
        painter.drawImage(QPoint(0, 0), *look);
        return;
    }
    PaintLook(painter, option);
}

} // namespace brevalt
