#include "controls/edit_box.h"

#include <QFocusEvent>
#include <QValidator>

namespace brevalt {

class CodePointLimit : public QValidator {
  public:
    explicit CodePointLimit(QObject* parent) : QValidator(parent) {}

    int limit = 32767;

    State validate(QString& input, int&) const override {
        // A refused edit is undone whole, so a pair is never cut in half.
        return codePoints(input) <= limit ? Acceptable : Invalid;
    }

  private:
    static qsizetype codePoints(const QString& text) {
        qsizetype count = text.size();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
                --count;
                ++i;
            }
        }
        return count;
    }
};

EditBox::EditBox(QWidget* parent) : QLineEdit(parent), m_limit(new CodePointLimit(this)) {
    setValidator(m_limit);
}

void EditBox::setMaxLength(int characters) {
    m_limit->limit = std::max(characters, 0);
}

int EditBox::maxLength() const {
    return m_limit->limit;
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The box has not been left when its whole window loses activation or a
    // popup (its own context menu among them) opens over it: the focus comes
    // straight back to it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit Exit(this);
}

} // namespace brevalt
