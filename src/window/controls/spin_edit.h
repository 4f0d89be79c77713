#pragma once

#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QStyleOptionSpinBox;

namespace brevalt {

// A numeric box from 0 to MaxValue() with up and down arrow buttons.
//
// It differs from QSpinBox on purpose: while the user types, the text may spell
// any whole number (or none), and only leaving the box, stepping or setValue()
// bring it back into range. Change comes exactly once for every change of the
// text, whoever makes it.
class TCSpinEdit : public QWidget {
    Q_OBJECT

  public:
    explicit TCSpinEdit(QWidget* parent = nullptr);

    // The minimum is always 0. A number above a lowered maximum is pulled down.
    void setMaxValue(int max);
    int MaxValue() const { return max_; }

    // The number the text spells, in range or not. A text that spells no whole
    // number is replaced by "0" here and now (raising Change) and gives 0.
    int Value();
    // Held to 0..MaxValue().
    void setValue(int value);

    QString text() const;

    // The box that holds the text and the focus; for tab orders and tests.
    QLineEdit* lineEdit() const { return edit_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void Change(brevalt::TCSpinEdit* sender);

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
    void StepBy(int steps);
    void FixOnLeaving();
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
