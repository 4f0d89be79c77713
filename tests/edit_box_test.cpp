// The edit box: a limit counted in characters for whatever the user types, pastes or drops,
// and Enter and Exit as the focus comes and goes.

#include "control_support.h"

#include "controls/edit_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

using brevalt::EditBox;
using brevalt::testing::ShowActive;
using brevalt::testing::TypeText;

namespace {

// Every way a user puts text from elsewhere into a box.
enum class Paste { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

// What takes the focus from the box, or might.
enum class Leave {
    Tab,
    Backtab,
    ClickButton,
    ClickOtherBox,
    FocusByCode,
    OtherPage,
    // For SetText, Typing, Deactivate and PopupMenu, the box stays its window's focus, so the
    // table expects neither Exit nor Enter for them.
    SetText,
    Typing,
    Deactivate,
    PopupMenu,
    // The last four leave the box and come back, so each expects Exit and then Enter.
    TabBack,
    ClickBack,
    OtherPageAndBack,
    ClickWhileInactive,
};

// size() counts this as 2 but toUcs4().size() counts it as 1. Rows built on it tell a limit in
// characters apart from one in UTF-16 units.
const QString kEmoji = QStringLiteral("\U0001F600"); // two UTF-16 units, one character

// Records why the watched widget lost the focus, each time.
class FocusOutLog : public QObject {
  public:
    // Filled in the order the focus-outs come. It is compared whole, so one extra focus-out, or
    // one with another reason, fails the check.
    QList<Qt::FocusReason> reasons;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent*>(event)->reason();
        // Returning false lets the event still reach the box; the filter only watches.
        return false;
    }
};

// Walks the UTF-16 units and skips each high surrogate that a low one follows; any other surrogate
// is lone. For "a" plus kEmoji the pair is skipped and it returns false; for "a" plus only the
// first unit of kEmoji it returns true.
bool HasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these enums in data tables.
Q_DECLARE_METATYPE(Paste)
Q_DECLARE_METATYPE(Leave)

class EditBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Each _data slot fills a table, and its namesake runs once for each row.
    void editBoxLimitTyped_data();
    void editBoxLimitTyped();
    void editBoxLimitPasted();
    void editBoxPasteKeepsWhatFits_data();
    void editBoxPasteKeepsWhatFits();
    void editBoxTextSetByCodeIsNotCut();
    void editBoxEnterAndExit_data();
    void editBoxEnterAndExit();
};

void EditBoxTest::editBoxLimitTyped_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("keys"); // the text of each key press, in order
    QTest::addColumn<QString>("text");

    QTest::newRow("letters beyond the limit") << 3 << QStringList{"a", "b", "c", "d"} << "abc";
    // With a limit of 3, "a" and the emoji take two places and "b" the third, so "c" is refused.
    // The result is four UTF-16 units under a limit of 3.
    QTest::newRow("an emoji is one character")
        << 3 << QStringList{"a", kEmoji, "b", "c"} << QString("a" + kEmoji + "b");
    // Twelve emoji are 24 units; the limit of 11 characters keeps eleven of them (22 units) and
    // refuses the twelfth.
    QTest::newRow("eleven emoji fill eleven places")
        << 11 << QStringList(12, kEmoji) << kEmoji.repeated(11);
    // The emoji comes after the limit is reached and must be refused whole, not as half a pair.
    QTest::newRow("an emoji beyond the limit")
        << 2 << QStringList{"a", "b", kEmoji} << QString("ab");
}

void EditBoxTest::editBoxLimitTyped() {
    QFETCH(int, limit);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(limit);
    // Checks that the limit reads back as set before it is relied on.
    QCOMPARE(box->maxLength(), limit);
    QVERIFY(ShowActive(&window));
    box->setFocus();

    // Each entry is typed as one key press, so an emoji arrives with both of its units in one key
    // text.
    for (const QString& key : keys)
        TypeText(box, key);
    QCOMPARE(box->text(), text);
}

void EditBoxTest::editBoxLimitPasted() {
    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(3);
    QVERIFY(ShowActive(&window));
    box->setFocus();

    // Cut at three UTF-16 units, this paste would end in half an emoji.
    QApplication::clipboard()->setText(QStringLiteral("ab") + kEmoji + QStringLiteral("c"));
    // The clipboard holds five units for four characters: a, b, the emoji and c.
    QCOMPARE(QApplication::clipboard()->text().size(), 5);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Only asks for at most three characters, not an exact text; the next line rules out a kept
    // half emoji.
    QVERIFY2(box->text().toUcs4().size() <= 3, qPrintable(box->text()));
    QVERIFY(!HasLoneSurrogate(box->text()));

    // A paste that fits is taken whole.
    QApplication::clipboard()->setText(QStringLiteral("x") + kEmoji);
    // Emptied so the second paste starts from nothing: "x" plus the emoji is two characters,
    // within the limit of 3.
    box->clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("x") + kEmoji);
}

void EditBoxTest::editBoxPasteKeepsWhatFits_data() {
    QTest::addColumn<Paste>("path");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter"); // in UTF-16 units, where the kept paste ends

    const std::pair<const char*, Paste> paths[] = {{"Ctrl+V", Paste::CtrlV},
                                                   {"Shift+Insert", Paste::ShiftInsert},
                                                   {"context menu", Paste::ContextMenu},
                                                   {"middle click", Paste::MiddleClick},
                                                   {"drop", Paste::Drop}};
    // Every case below is added once for each of the five paths, with the row name starting with
    // the path's name.
    for (const auto& [name, path] : paths) {
        QTest::addRow("%s: empty box takes the first 11", name)
            << path << 11 << "" << 0 << "ABCDEFGHIJKL"
            << "ABCDEFGHIJK" << 11;
        QTest::addRow("%s: empty box takes the first 17", name)
            << path << 17 << "" << 0 << "abcdefghijklmnopqr"
            << "abcdefghijklmnopq" << 17;
        // Five of five places are filled, so nothing is inserted and the cursor stays at 2.
        QTest::addRow("%s: a full box takes nothing", name) << path << 5 << "ABCDE" << 2 << "xyz"
                                                            << "ABCDE" << 2;
        // With a limit of 8 and six characters, two places are left: "xy" goes in at 3, giving
        // "ABCxyDEF" and cursor 3+2=5.
        QTest::addRow("%s: cursor in the middle", name) << path << 8 << "ABCDEF" << 3 << "xyz"
                                                        << "ABCxyDEF" << 5;
        QTest::addRow("%s: a paste that fits is taken whole", name)
            << path << 8 << "ABCDEF" << 6 << "xy"
            << "ABCDEFxy" << 8;
        // "ab" leaves 3 of 5 places, so c, the emoji and d are kept. The cursor ends at 2+1+2+1=6
        // units.
        QTest::addRow("%s: emoji count one each", name)
            << path << 5 << "ab" << 2 << QString("c" + kEmoji + "d" + kEmoji + "e")
            << QString("abc" + kEmoji + "d") << 6;
        // Two places are left at cursor 1: two emoji fit and the third is dropped whole. The
        // cursor ends at 1+2+2=5 units.
        QTest::addRow("%s: an emoji is kept whole or not at all", name)
            << path << 4 << "ab" << 1 << kEmoji.repeated(3)
            << QString("a" + kEmoji.repeated(2) + "b") << 5;
    }
}

void EditBoxTest::editBoxPasteKeepsWhatFits() {
    QFETCH(Paste, path);
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    QClipboard* clipboard = QApplication::clipboard();
    // Only the middle-click rows are skipped; the other paths run everywhere.
    if (path == Paste::MiddleClick && !clipboard->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button (X11 has).");

    QWidget window;
    window.resize(240, 60);
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(limit);
    box->setText(start);
    QVERIFY(ShowActive(&window));
    box->setFocus(Qt::TabFocusReason);
    box->setCursorPosition(cursor);
    // Confirms the cursor sits where the paste must go before any path runs.
    QCOMPARE(box->cursorPosition(), cursor);
    // Where a pointer that leaves the cursor at `cursor` stands.
    const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();

    switch (path) {
    case Paste::CtrlV:
        clipboard->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        clipboard->setText(pasted);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::ContextMenu: {
        clipboard->setText(pasted);
        // Opened at the cursor's point, as a right click there would open it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        // The menu the box opens is found as the application's active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* paste = nullptr;
        // Matched by text, since the menu's actions carry no other handle here; a later match
        // overrides an earlier one.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        QVERIFY(paste);
        // Enabled only because the clipboard now holds text; a disabled item would make the click
        // do nothing.
        QVERIFY(paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        // Waits for the menu to close so the box's text is read after the paste has taken effect.
        QTRY_VERIFY(!menu->isVisible());
        break;
    }
    case Paste::MiddleClick:
        // The middle button pastes from the selection, not the clipboard, so the text goes there.
        clipboard->setText(pasted, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, at);
        break;
    case Paste::Drop: {
        QMimeData data;
        data.setText(pasted);
        // The drag events are sent straight to the box in order: enter, move, drop. A refused
        // enter would make the drop meaningless, so it is checked first.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }

    // The same limit applies on every path: the kept text, the cursor at the end of what was kept,
    // no half emoji, and the focus still in the box after a menu or a drop.
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursorAfter);
    QVERIFY(!HasLoneSurrogate(box->text()));
    QVERIFY(box->hasFocus());
}

void EditBoxTest::editBoxTextSetByCodeIsNotCut() {
    QWidget window;
    auto* box = new EditBox(&window);
    box->setGeometry(10, 10, 201, 24);
    box->setMaxLength(3);
    // Set by code past the limit; the next line expects it kept whole.
    box->setText(QStringLiteral("ABCDE"));
    QCOMPARE(box->text(), QStringLiteral("ABCDE"));
    QVERIFY(ShowActive(&window));
    box->setFocus();
    // Moves the cursor to the end without selecting, so the typed x is added after ABCDE rather
    // than replacing a selection.
    box->end(false);

    // What the user adds cannot take away what was there: the cut stays inside the edit.
    QTest::keyClicks(box, QStringLiteral("x"));
    // Checks only the start: the x may be refused or kept, but ABCDE must stay.
    QVERIFY2(box->text().startsWith(QStringLiteral("ABCDE")), qPrintable(box->text()));
}

void EditBoxTest::editBoxEnterAndExit_data() {
    QTest::addColumn<Leave>("action");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("tab") << Leave::Tab << QStringList{"exit"};
    QTest::newRow("backtab") << Leave::Backtab << QStringList{"exit"};
    // The order matters here: Exit must be logged before the button's clicked.
    QTest::newRow("click on a push button") << Leave::ClickButton << QStringList{"exit", "clicked"};
    QTest::newRow("click on another edit box") << Leave::ClickOtherBox << QStringList{"exit"};
    QTest::newRow("focus moved by code") << Leave::FocusByCode << QStringList{"exit"};
    QTest::newRow("other tab page") << Leave::OtherPage << QStringList{"exit"};
    QTest::newRow("text set by code") << Leave::SetText << QStringList{};
    QTest::newRow("typing") << Leave::Typing << QStringList{};
    // The box loses the focus to another window but is still its window's focus widget, and on
    // return no Enter is expected.
    QTest::newRow("window deactivated") << Leave::Deactivate << QStringList{};
    QTest::newRow("popup menu") << Leave::PopupMenu << QStringList{};
    QTest::newRow("tab out and shift+tab back") << Leave::TabBack << QStringList{"exit", "enter"};
    QTest::newRow("click on another edit box and back")
        << Leave::ClickBack << QStringList{"exit", "enter"};
    QTest::newRow("other tab page and back")
        << Leave::OtherPageAndBack << QStringList{"exit", "enter"};
    QTest::newRow("clicked while its window is inactive")
        << Leave::ClickWhileInactive << QStringList{"exit", "enter"};
}

void EditBoxTest::editBoxEnterAndExit() {
    QFETCH(Leave, action);
    QFETCH(QStringList, events);

    QWidget window;
    window.resize(400, 200);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 8, 380, 180);
    auto* page = new QWidget;
    auto* before = new QLineEdit(page);
    before->setGeometry(10, 5, 100, 24);
    auto* box = new EditBox(page);
    box->setGeometry(10, 40, 200, 24);
    auto* other = new QLineEdit(page);
    other->setGeometry(10, 70, 100, 24);
    auto* button = new QPushButton(QStringLiteral("Save"), page);
    button->setGeometry(10, 100, 100, 25);
    tabs->addTab(page, QStringLiteral("Information"));
    auto* otherPage = new QWidget;
    // Gives the second page a widget that can take the focus.
    new QLineEdit(otherPage);
    tabs->addTab(otherPage, QStringLiteral("Road"));
    QVERIFY(ShowActive(&window));
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());

    FocusOutLog focusOuts;
    // Installed after the first setFocus, so that focus-in never reaches the log.
    box->installEventFilter(&focusOuts);
    // The events in the order they came, the button's click among them: Exit must come
    // before the click it makes way for, which one spy per signal could not tell.
    QStringList log;
    connect(box, &EditBox::Exit, this, [&] { log << "exit"; });
    connect(box, &EditBox::Enter, this, [&] { log << "enter"; });
    connect(button, &QPushButton::clicked, this, [&] { log << "clicked"; });

    switch (action) {
    case Leave::Tab:
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
        break;
    case Leave::Backtab:
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(before->hasFocus());
        break;
    case Leave::ClickButton:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Leave::ClickOtherBox:
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(other->hasFocus());
        break;
    case Leave::FocusByCode:
        other->setFocus();
        break;
    case Leave::OtherPage:
        tabs->setCurrentIndex(1);
        // Showing the other page hides the box, which takes its focus away.
        QVERIFY(!box->hasFocus());
        break;
    case Leave::SetText:
        box->setText(QStringLiteral("  MY ROAD  "));
        QVERIFY(box->hasFocus());
        break;
    case Leave::Typing:
        QTest::keyClicks(box, QStringLiteral("ROAD"));
        QCOMPARE(box->text(), QStringLiteral("ROAD"));
        break;
    case Leave::Deactivate: {
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        QVERIFY(ShowActive(&elsewhere));
        QVERIFY(!box->hasFocus());
        // Exactly one focus-out, caused by the other window taking activation.
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
        QVERIFY(ShowActive(&window));
        QVERIFY(box->hasFocus());
        break;
    }
    case Leave::TabBack:
        QTest::keyClick(box, Qt::Key_Tab);
        // The Backtab is sent to the box that now holds the focus.
        QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(box->hasFocus());
        break;
    case Leave::ClickBack:
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        break;
    case Leave::ClickWhileInactive: {
        // The Tab moves the focus to other first, so the later click is what must bring the box
        // back.
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        QVERIFY(ShowActive(&elsewhere));
        // The click only makes the box its window's focus; the focus comes with the window's
        // activation.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->hasFocus());
        QVERIFY(ShowActive(&window));
        QVERIFY(box->hasFocus());
        // The only focus-out is the Tab; the click while inactive causes none.
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::TabFocusReason});
        break;
    }
    case Leave::OtherPageAndBack:
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        // Switching back does not give the box its focus again, so it is set by code with a Tab
        // reason.
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
        break;
    case Leave::PopupMenu: {
        QMenu menu(&window);
        menu.addAction(QStringLiteral("Cut"));
        menu.popup(box->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Opening the popup takes the focus from the box with the popup reason, yet no Exit is
        // expected.
        QCOMPARE(focusOuts.reasons, QList<Qt::FocusReason>{Qt::PopupFocusReason});
        menu.close();
        // The focus comes back asynchronously once the menu closes, so QTRY waits for it.
        QTRY_VERIFY(box->hasFocus());
        break;
    }
    default:
        // Reached only by a Leave value added without a case here.
        QFAIL("a way of leaving this test does not know");
    }

    // Compares the whole log, so extra, missing or reordered events all fail.
    QCOMPARE(log, events);
}

QTEST_MAIN(EditBoxTest)
#include "edit_box_test.moc"
