#include "controls/radio_button.h"

namespace brevalt {

RadioButton::RadioButton(QWidget* parent) : RadioButton(QString(), parent) {}

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Click();
    });
}

} // namespace brevalt
