#include "controls/check_box.h"

#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace brevalt {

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

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The mirrored layout must not reorder the caption's characters ("12:" must
    // not read ":12"): only the placement follows the layout direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace brevalt
