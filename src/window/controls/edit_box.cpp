#include "controls/edit_box.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QMimeData>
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
    explicit CodePointLimit(QLineEdit* box) : QValidator(box), box_(box), before_(box->text()) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }

    void setLimit(int limit) { limit_ = limit; }
    int limit() const { return limit_; }

    State validate(QString& input, int& pos) const override {
        const qsizetype excess = CodePoints(input) - limit_;
        if (excess <= 0)
            return Acceptable;
        // setText() clears the undo history before it asks: a text set by code is not held
        // to the limit. Nor is an edit of a text that was already longer, since the cut
        // would then reach beyond what the edit inserted.
        if (!box_->isUndoAvailable() || CodePoints(before_) > limit_)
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
    int limit_ = 32767;
    // The text before the edit being validated: QLineEdit has changed its own when it asks.
    QString before_;
};

EditBox::EditBox(QWidget* parent) : QLineEdit(parent), limit_(new CodePointLimit(this)) {
    setValidator(limit_);
}

void EditBox::setMaxLength(int characters) {
    limit_->setLimit(std::max(characters, 0));
}

int EditBox::maxLength() const {
    return limit_->limit();
}

void EditBox::settle() {
    emit Exit();
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The focus comes back, after the window was deactivated or a popup closed, to a box
    // that was never left. A box that was left, or never had the focus, is entered even by
    // the window's activation: a click into a box of an inactive window gives the box the
    // focus only once the window is active.
    if (!entered_) {
        entered_ = true;
        emit Enter();
    }
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The box is not left when its whole window loses activation or a popup (its own
    // context menu among them) opens over it: the focus stays with it in its window.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    entered_ = false;
    emit Exit();
}

void EditBox::dragEnterEvent(QDragEnterEvent* event) {
    // Refused here, the drag goes on to the box's parents, one of which may take files; its
    // moves and its drop then go where it was taken.
    if (event->mimeData()->hasUrls())
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

} // namespace brevalt
