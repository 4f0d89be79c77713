#pragma once

#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QStyleOptionSpinBox;

namespace brevalt {

// A numeric box from 0 to maximum() with up and down arrow buttons.
//
// It differs from QSpinBox on purpose: while the user types, the text may spell
// any whole number, and only leaving the box, stepping, settle() or setValue()
// bring it back into range. A text that spells no number at all (an emptied box, a
// lone minus) becomes "0" at once. Change comes exactly once for every change of
// the number shown, whoever makes it. A drag that carries URLs, as files dragged
// from a file manager do, is not the box's: it goes on to the widgets under the box.
class SpinBox : public QWidget {
    Q_OBJECT

  public:
    explicit SpinBox(QWidget* parent = nullptr);

    // The minimum is always 0. A number above a lowered maximum is pulled down.
    void setMaximum(int max);
    int maximum() const { return max_; }

    // The number the text spells, in range or not.
    int value() const;
    // Held to 0..maximum().
    void setValue(int value);
    // Brings a typed number beyond the range back into it now, as leaving the box does.
    void settle();

    QString text() const;

    // The box that holds the text and the focus; for tab orders and tests.
    QLineEdit* lineEdit() const { return edit_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void Change();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<int> number() const;
    int Bounded(int value) const;
    void setNumber(int value);
    void TextChanged(const QString& text);
    void StepBy(int steps);
    void initStyleOption(QStyleOptionSpinBox* option) const;
    void PlaceEditor();
    void RepeatStep();

    QLineEdit* edit_;
    QString shownText_; // the text as of the last Change
    int max_ = 100;
    QStyle::SubControl pressed_ = QStyle::SC_None;
    QTimer repeat_;
    int wheelDelta_ = 0;
};

} // namespace brevalt
