#pragma once

#include <QCheckBox>

namespace brevalt {

// A check box whose Click comes with every change of its checked state, from a
// user's click as much as from setChecked() in code.
class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    // Puts the caption left of the box (the box then sits at the right edge).
    void setCaptionLeft(bool left);
    bool captionLeft() const;

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevalt
