#pragma once

#include <QCheckBox>

class QStyleOptionButton;

namespace brevalt {

// A check box whose Click comes with every change of its checked state that the user
// makes: a click, the space key, or an assistive technology's toggle. The program's
// own setChecked() raises none.
//
// A box that fills its background in one colour paints each look once and copies it after.
class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    // Hides QAbstractButton's, which the user's changes go through too, so that a state
    // the program sets raises no Click.
    void setChecked(bool checked);

    // Puts the caption left of the box (the box then sits at the right edge).
    void setCaptionLeft(bool left);
    bool captionLeft() const;

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintLook(QPainter& painter, const QStyleOptionButton& option) const;
    // The look `option` gives the box, painted for `target`, from the looks painted before;
    // nothing where a look cannot be copied onto it.
    const QImage* CachedLook(const QStyleOptionButton& option, const QPaintDevice* target);

    bool settingChecked_ = false; // inside setChecked(): the change is the program's
};

} // namespace brevalt
