/*
 * A numeric box made from a frameless QLineEdit placed inside a spin-box frame and arrows that the
 * style draws. The line edit holds the text and the focus, and a validator limits that text to an
 * optional minus and up to nine digits. Setters, arrows, keys and the wheel all write through
 * setNumber, and the edit's textChanged, filtered against the last reported text, is the only
 * source of Change. number() parses the text, bounded() clamps it to 0..m_max, and initStyleOption
 * works out the arrows' enabled state from the current number whenever the box is drawn or
 * measured.
 */
#include "controls/spin_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QValidator>
#include <QWheelEvent>

namespace brevalt {

namespace {

// Nine digits keep every number the user can type inside an int.
constexpr int maxDigits = 9;

// Returns true for an optional minus followed by ASCII digits. With allowIncomplete, "" and "-"
// also pass. For example, "-12" has i=1 and two digits and passes, "1234567890" has ten digits and
// fails, and "-" fails when allowIncomplete is false.
bool isNumberText(QStringView text, bool allowIncomplete) {
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype digits = text.size() - i;
    if (digits > maxDigits || (digits == 0 && !allowIncomplete))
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

    // Invalid makes QLineEdit refuse the keystroke, so the text never holds any other character.
    // No Intermediate state is used: "" and "-" count as Acceptable.
    State validate(QString& input, int&) const override {
        return isNumberText(input, true) ? Acceptable : Invalid;
    }
};

} // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this)) {
    m_edit->setFrame(false);
    m_edit->setValidator(new NumberTextValidator(m_edit));
    // The text is set before m_shownText copies it and before the connection below exists, so
    // construction raises no Change.
    m_edit->setText(QStringLiteral("0"));
    // The filter lets eventFilter see the edit's arrow keys and focus changes.
    m_edit->installEventFilter(this);
    m_shownText = m_edit->text();
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // QLineEdit also reports an edit that ends where it began (a selected "5"
        // overtyped with "5"); that is no change of the text.
        if (text == m_shownText)
            return;
        m_shownText = text;
        update(); // the arrows' enabled look follows the number
        emit Change(this);
    });

    setFocusPolicy(Qt::StrongFocus);
    // Focusing this widget, by tab or by click, puts the focus in the edit.
    setFocusProxy(m_edit);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &TCSpinEdit::repeatStep);
}

void TCSpinEdit::setMaxValue(int max) {
    // A negative maximum becomes 0. For example, a text "150" with a new maximum of 100 becomes
    // "100". A text below 0 or spelling no number is left as it is.
    m_max = std::max(max, 0);
    if (const std::optional<int> value = number(); value && *value > m_max)
        setNumber(m_max);
    update();
}

// Not const: a text "" or "-" is rewritten to "0" here, and that raises Change.
int TCSpinEdit::Value() {
    if (const std::optional<int> value = number())
        return *value;
    setNumber(0);
    return 0;
}

void TCSpinEdit::setValue(int value) {
    setNumber(bounded(value));
}

QString TCSpinEdit::text() const {
    return m_edit->text();
}

std::optional<int> TCSpinEdit::number() const {
    const QString text = m_edit->text();
    if (!isNumberText(text, false))
        return std::nullopt;
    // toInt cannot overflow, because isNumberText allows at most nine digits.
    return text.toInt();
}

int TCSpinEdit::bounded(int value) const {
    return std::clamp(value, 0, m_max);
}

void TCSpinEdit::setNumber(int value) {
    // QLineEdit reports textChanged only when the text really changes, which is
    // exactly when Change is due.
    m_edit->setText(QString::number(value));
}

void TCSpinEdit::stepBy(int steps) {
    // A box that spells no number steps from 0, in a single change of text.
    const int from = number().value_or(0);
    // For example, a typed "-5" stepped up once gives bounded(-4), which is "0". A typed "150"
    // with a maximum of 100 stepped down once gives "100".
    setNumber(bounded(from + steps));
}

void TCSpinEdit::fixOnLeaving() {
    const std::optional<int> value = number();
    // For example, "250" with a maximum of 100 becomes "100", and "-" becomes "0".
    setNumber(value ? bounded(*value) : 0);
}

void TCSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    option->initFrom(this);
    option->frame = true;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option->subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                          QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const std::optional<int> value = number();
    option->stepEnabled = QAbstractSpinBox::StepNone;
    // An arrow is enabled when stepping would change the number. At 0, bounded(-1) is 0, so down
    // is disabled. With an out-of-range 150 and a maximum of 100, bounded(151) is 100, which
    // differs, so up stays enabled. With no number, both arrows are enabled.
    if (!value || bounded(*value + 1) != *value)
        option->stepEnabled |= QAbstractSpinBox::StepUpEnabled;
    if (!value || bounded(*value - 1) != *value)
        option->stepEnabled |= QAbstractSpinBox::StepDownEnabled;
    if (m_pressed != QStyle::SC_None) {
        option->activeSubControls = m_pressed;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = QStyle::SC_None;
    }
}

void TCSpinEdit::placeEditor() {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The edit covers only the field rectangle the style reports, leaving the frame and arrows to
    // paintEvent.
    m_edit->setGeometry(
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this));
}

void TCSpinEdit::repeatStep() {
    // The press can end between ticks, through a release or disabling, so a late tick stops the
    // timer instead of stepping.
    if (m_pressed == QStyle::SC_None) {
        m_repeat.stop();
        return;
    }
    stepBy(m_pressed == QStyle::SC_SpinBoxUp ? 1 : -1);
    // The first tick comes after the threshold delay, and every later one at the repeat rate.
    m_repeat.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
}

QSize TCSpinEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    // Room for three digits and the cursor.
    const QSize content(metrics.horizontalAdvance(QStringLiteral("000")) + 4,
                        m_edit->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize TCSpinEdit::minimumSizeHint() const {
    return sizeHint();
}

void TCSpinEdit::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

void TCSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeEditor();
}

void TCSpinEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        placeEditor();
        break;
    case QEvent::EnabledChange:
        // A disabled widget gets no release, so the held arrow and its timer are cleared here.
        if (!isEnabled()) {
            m_pressed = QStyle::SC_None;
            m_repeat.stop();
        }
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TCSpinEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(
        QStyle::CC_SpinBox, &option, event->position().toPoint(), this);
    // A press on the frame or the edit field does nothing here.
    if (hit != QStyle::SC_SpinBoxUp && hit != QStyle::SC_SpinBoxDown)
        return;
    m_pressed = hit;
    stepBy(hit == QStyle::SC_SpinBoxUp ? 1 : -1);
    // Held down, the button repeats after a pause, like any spin box.
    m_repeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
    update();
}

void TCSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = QStyle::SC_None;
    m_repeat.stop();
    update();
}

void TCSpinEdit::wheelEvent(QWheelEvent* event) {
    // Deltas add up across events, for smooth wheels: three events of 40 reach 120 and make one
    // step. An event of -130 gives -1 step (division truncates) and keeps -10 for the next event.
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

bool TCSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down step the number and are consumed, so the edit never receives them.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        update(); // the frame shows the focus
        break;
    case QEvent::FocusOut: {
        update();
        // Losing the window's activation or opening a popup does not leave the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other focus loss, such as a tab or a click elsewhere, brings the text into range.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fixOnLeaving();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brevalt
