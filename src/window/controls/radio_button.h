#pragma once

#include <QRadioButton>

namespace brevalt {

// A radio button whose Click comes when it becomes checked, by a user's click
// or by setChecked(true) in code. The button that loses the check stays silent.
class RadioButton : public QRadioButton {
    Q_OBJECT

  public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& caption, QWidget* parent = nullptr);

  signals:
    void Click();
};

} // namespace brevalt
