#pragma once

#include <QRadioButton>

namespace brevalt {

// A radio button whose Click comes when the user checks it: a click on it, an arrow
// key that moves the check to it, or an assistive technology's toggle. A click on the
// button already checked raises none, and neither does the program's own
// setChecked(). The button that loses the check stays silent.
class RadioButton : public QRadioButton {
    Q_OBJECT

  public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& caption, QWidget* parent = nullptr);

    // Hides QAbstractButton's, which the user's changes go through too, so that a state
    // the program sets raises no Click.
    void setChecked(bool checked);

  signals:
    void Click();

  private:
    bool settingChecked_ = false; // inside setChecked(): the change is the program's
};

} // namespace brevalt
