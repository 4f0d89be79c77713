#pragma once

#include <QLineEdit>

namespace brevalt {

class CodePointLimit;

// A one-line text box that limits its text to a number of characters as the
// user sees them. It raises Enter when the focus comes to it from another control
// of its window and Exit when the focus moves from it to another one, or when
// settle() has its text taken as leaving it would. A drag that carries URLs, as
// files dragged from a file manager do (often with their names as text too), is not
// the box's: it goes on to the widgets under the box, as if the box took no drops.
class EditBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit EditBox(QWidget* parent = nullptr);

    // Hides QLineEdit's limit, which counts UTF-16 units and can split a
    // surrogate pair: this one counts Unicode code points. Of a text typed,
    // pasted or dropped beyond it, the characters that still fit are taken;
    // setText() is not held to it.
    void setMaxLength(int characters);
    int maxLength() const;

    // Raises Exit, as leaving the box would, while the box keeps the focus: a click on
    // a control that takes no focus has the text taken. The box stays entered, so
    // the focus leaving it later raises Exit again and no Enter comes before.
    void settle();

  signals:
    void Enter();
    void Exit();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

  private:
    CodePointLimit* limit_;
    bool entered_ = false; // Enter raised, Exit not yet
};

} // namespace brevalt
