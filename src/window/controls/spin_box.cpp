#include "controls/spin_box.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QValidator>
#include <QWheelEvent>

namespace brevalt {

namespace {

// Nine digits keep every number the user can type inside an int.
constexpr int kMaxDigits = 9;

bool IsNumberText(QStringView text, bool allowIncomplete) {
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype digits = text.size() - i;
    if (digits > kMaxDigits || (digits == 0 && !allowIncomplete))
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

// An optional leading minus and up to nine ASCII digits; "" and "-" pass while
// the user is on the way to a number.
class NumberTextValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        return IsNumberText(input, true) ? Acceptable : Invalid;
    }
};

} // namespace

SpinBox::SpinBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
    edit_->setFrame(false);
    edit_->setValidator(new NumberTextValidator(edit_));
    edit_->setText(QStringLiteral("0"));
    edit_->installEventFilter(this);
    shownText_ = edit_->text();
    connect(edit_, &QLineEdit::textChanged, this, &SpinBox::TextChanged);

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, &SpinBox::RepeatStep);
}

void SpinBox::setMaximum(int max) {
    max_ = std::max(max, 0);
    if (const std::optional<int> value = number(); value && *value > max_)
        setNumber(max_);
    update();
}

int SpinBox::value() const {
    return number().value_or(0);
}

void SpinBox::setValue(int value) {
    setNumber(Bounded(value));
}

QString SpinBox::text() const {
    return edit_->text();
}

void SpinBox::settle() {
    setNumber(Bounded(value()));
}

std::optional<int> SpinBox::number() const {
    const QString text = edit_->text();
    if (!IsNumberText(text, false))
        return std::nullopt;
    return text.toInt();
}

int SpinBox::Bounded(int value) const {
    return std::clamp(value, 0, max_);
}

void SpinBox::setNumber(int value) {
    // QLineEdit reports textChanged only when the text really changes, which is
    // exactly when Change is due.
    edit_->setText(QString::number(value));
}

void SpinBox::TextChanged(const QString& text) {
    // A box that spells no number stands at 0, its minimum: it says so at once, and that
    // change of text is the one the owner hears of.
    if (!number()) {
        setNumber(0);
        return;
    }
    // QLineEdit also reports an edit that ends where it began (a selected "5" overtyped
    // with "5"); that is no change of the text.
    if (text == shownText_)
        return;
    shownText_ = text;
    update(); // the arrows' enabled look follows the number
    emit Change();
}

void SpinBox::StepBy(int steps) {
    setNumber(Bounded(value() + steps));
}

void SpinBox::initStyleOption(QStyleOptionSpinBox* option) const {
    option->initFrom(this);
    option->frame = true;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option->subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                          QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const std::optional<int> value = number();
    option->stepEnabled = QAbstractSpinBox::StepNone;
    if (!value || Bounded(*value + 1) != *value)
        option->stepEnabled |= QAbstractSpinBox::StepUpEnabled;
    if (!value || Bounded(*value - 1) != *value)
        option->stepEnabled |= QAbstractSpinBox::StepDownEnabled;
    if (pressed_ != QStyle::SC_None) {
        option->activeSubControls = pressed_;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = QStyle::SC_None;
    }
}

void SpinBox::PlaceEditor() {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    edit_->setGeometry(
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this));
}

void SpinBox::RepeatStep() {
    if (pressed_ == QStyle::SC_None) {
        repeat_.stop();
        return;
    }
    StepBy(pressed_ == QStyle::SC_SpinBoxUp ? 1 : -1);
    repeat_.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
}

QSize SpinBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    // Room for three digits and the cursor.
    const QSize content(metrics.horizontalAdvance(QStringLiteral("000")) + 4,
                        edit_->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize SpinBox::minimumSizeHint() const {
    return sizeHint();
}

void SpinBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

void SpinBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceEditor();
}

void SpinBox::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        PlaceEditor();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            pressed_ = QStyle::SC_None;
            repeat_.stop();
        }
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void SpinBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(
        QStyle::CC_SpinBox, &option, event->position().toPoint(), this);
    if (hit != QStyle::SC_SpinBoxUp && hit != QStyle::SC_SpinBoxDown)
        return;
    pressed_ = hit;
    StepBy(hit == QStyle::SC_SpinBoxUp ? 1 : -1);
    // Held down, the button repeats after a pause, like any spin box.
    repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
    update();
}

void SpinBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = QStyle::SC_None;
    repeat_.stop();
    update();
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    wheelDelta_ += event->angleDelta().y();
    const int steps = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
    wheelDelta_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        StepBy(steps);
    event->accept();
}

bool SpinBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
        // Refused here and kept from the text, the drag goes on to the box's parents, one of
        // which may take files; its moves and its drop then go where it was taken.
        if (static_cast<QDragEnterEvent*>(event)->mimeData()->hasUrls()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        update(); // the frame shows the focus
        break;
    case QEvent::FocusOut: {
        update();
        // Losing the window's activation or opening a popup does not leave the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            settle();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brevalt
