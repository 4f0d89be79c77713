#include "controls/radio_button.h"

#include <QScopedValueRollback>

namespace brevalt {

RadioButton::RadioButton(QWidget* parent) : RadioButton(QString(), parent) {}

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // toggled comes with every change of the state, from the user and from the program;
    // clicked would miss an assistive technology's toggle, and comes for the button already
    // checked too.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !settingChecked_)
            emit Click();
    });
}

void RadioButton::setChecked(bool checked) {
    const QScopedValueRollback programs(settingChecked_, true);
    QRadioButton::setChecked(checked);
}

} // namespace brevalt
