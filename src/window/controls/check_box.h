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

    // Free for the owner: tells the members of a family of check boxes apart.
    int Tag = 0;

    // Puts the caption left of the box (the box then sits at the right edge).
    void setCaptionLeft(bool left);
    bool captionLeft() const;

  signals:
    void Click(brevalt::CheckBox* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevalt
