#include "controls/edit_box.h"

#include <QFocusEvent>
#include <QValidator>

namespace brevalt {

namespace {

qsizetype CodePoints(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

} // namespace

// Holds the box's text to a number of code points. A typed or pasted text that does not fit
// is cut to what does: QLineEdit hands over the text as the edit would leave it, with the
// cursor where the inserted text ends, so the characters to drop are the last ones inserted.
class CodePointLimit : public QValidator {
  public:
    explicit CodePointLimit(QLineEdit* box) : QValidator(box), box_(box) {}

    int limit = 32767;
    // The text before the edit being validated: QLineEdit has already changed its own.
    QString before;

    State validate(QString& input, int& pos) const override {
        const qsizetype excess = CodePoints(input) - limit;
        if (excess <= 0)
            return Acceptable;
        // setText() clears the undo history before it asks: a text set by code is not held
        // to the limit. Nor is an edit of a text that was already longer, since the cut
        // would then reach beyond what the edit inserted.
        if (!box_->isUndoAvailable() || CodePoints(before) > limit)
            return Invalid;
        qsizetype from = pos;
        for (qsizetype dropped = 0; dropped < excess && from > 0; ++dropped) {
            const bool pair =
                from >= 2 && input[from - 1].isLowSurrogate() && input[from - 2].isHighSurrogate();
            from -= pair ? 2 : 1;
        }
        input.remove(from, pos - from);
        pos = static_cast<int>(from);
        return Acceptable;
    }

  private:
    const QLineEdit* box_;
};

EditBox::EditBox(QWidget* parent) : QLineEdit(parent), m_limit(new CodePointLimit(this)) {
    setValidator(m_limit);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_limit->before = text; });
}

void EditBox::setMaxLength(int characters) {
    m_limit->limit = std::max(characters, 0);
}

int EditBox::maxLength() const {
    return m_limit->limit;
}

namespace {

// The box is neither left nor entered when its whole window loses or regains activation,
// or when a popup (its own context menu among them) opens over it and closes: the focus
// stays with it in its window.
bool MovesBetweenControls(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesBetweenControls(event))
        emit Enter(this);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesBetweenControls(event))
        emit Exit(this);
}

} // namespace brevalt
