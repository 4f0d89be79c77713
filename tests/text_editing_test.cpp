// The "Information" page as the user works it: typing a title and an author line and leaving
// the box, clicking the stripes, and setting the game time.

#include "test_support.h"
#include "text_support.h"

#include "new_road.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// How the focus leaves a box.
enum class Leave {
    Tab,
    ShiftTab,
    ClickOtherBox,
    ClickTimeBox,
    ClickTimeArrow,
    ClickLoad,
    ClickTab,
    CtrlTab
};

// The boxes a save takes what is typed from.
enum class TypedInto { Title, Author, Minutes };

// How the focus comes to a box.
enum class Enter { Click, TabFromPrevious, ShiftTabFromNext, ClickInInactiveWindow };

EditBox* EditOf(Window& window, TextField field) {
    return field == TextField::RoadName ? window.titleEdit : window.authorEdit;
}

// Types `text` into the focused control, one key per character. QTest::keyClicks aborts on a
// character beyond ASCII, so such a character comes as a key event carrying its text, the
// way an input method or a composed key delivers it.
void Type(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        const QString one = QString::fromUcs4(&c, 1);
        if (c < 128) {
            QTest::keyClicks(target, one);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(target, &release);
        }
    }
}

// Clicks into the box and selects all it holds, so that typing replaces it.
void ClickAndSelectAll(QLineEdit* box) {
    Click(box);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), box->text());
}

// Clicks into the text box and deletes all it holds.
void ClickAndClear(QLineEdit* box) {
    ClickAndSelectAll(box);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
}

// The three digits of the game time, in the order of their boxes and image bytes.
enum class Digit { Minutes, Tens, Seconds };

QLineEdit* TimeBox(Window& window, Digit digit) {
    SpinBox* boxes[] = {window.minutesBox, window.tensBox, window.secondsBox};
    return boxes[int(digit)]->lineEdit();
}

int TimeAt(Digit digit) {
    return kTimeMinutesAt + int(digit);
}

int TimeByte(const RoadImage& image, Digit digit) {
    return image.bytes()[TimeAt(digit)];
}

void LeaveBox(Window& window, QWidget* box, Leave how) {
    switch (how) {
    case Leave::Tab:
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    case Leave::ShiftTab:
        QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case Leave::ClickOtherBox:
        Click(box == window.titleEdit ? window.authorEdit : window.titleEdit);
        break;
    case Leave::ClickTimeBox:
        Click(TimeBox(window, Digit::Tens));
        break;
    case Leave::ClickTimeArrow: // the seconds box's up arrow, at its top right corner
        QTest::mouseClick(window.secondsBox, Qt::LeftButton, Qt::NoModifier,
                          QPoint(window.secondsBox->width() - 4, 4));
        QCOMPARE(window.secondsBox->text(), QString("1"));
        break;
    case Leave::ClickLoad:
        Click(window.loadButton); // the dialog is cancelled
        break;
    case Leave::ClickTab: {
        QTabBar* bar = window.pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QCOMPARE(window.pages->currentWidget(), window.palettePage);
        break;
    }
    case Leave::CtrlTab:
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.pages->currentWidget(), window.palettePage);
        break;
    }
    QVERIFY(QApplication::focusWidget() != box);
}

// Brings the focus to the box the way a user does; from a neighbour in the tab order for
// the keys: the title box before the author box, the minutes box after it.
void EnterBox(Window& window, EditBox* box, Enter how) {
    switch (how) {
    case Enter::Click:
        Click(box);
        break;
    case Enter::TabFromPrevious:
        QVERIFY(box == window.authorEdit);
        Click(window.titleEdit);
        QTest::keyClick(window.titleEdit, Qt::Key_Tab);
        break;
    case Enter::ClickInInactiveWindow: {
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        Click(box);
        QApplication::setActiveWindow(&window.editorWindow());
        QVERIFY(QTest::qWaitForWindowActive(&window.editorWindow()));
        break;
    }
    case Enter::ShiftTabFromNext: {
        QWidget* next = box == window.titleEdit ? static_cast<QWidget*>(window.authorEdit)
                                                : window.minutesBox->lineEdit();
        Click(next);
        QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    }
    }
    QCOMPARE(QApplication::focusWidget(), box);
}

} // namespace

Q_DECLARE_METATYPE(TypedInto)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Enter)
Q_DECLARE_METATYPE(Digit)

class TextEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Texts typed into a box are stored when the box is left, upper-cased, trimmed, filtered
    // and centred; the box then shows the whole stored field.
    void leavingTheBoxStoresTheText_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");

        // A title and an author line, an emptied box, and characters beyond ASCII and beyond
        // 16 bits handed over whole, for the wiring; the storing rule's own table has every
        // case.
        QTest::newRow("my road") << TextField::RoadName << "my road" << QByteArray("  MY ROAD  ");
        QTest::newRow("empty") << TextField::RoadName << "" << Spaces(kRoadNameWidth);
        QTest::newRow("cafe #1") << TextField::RoadName << QString::fromUtf8("café #1")
                                 << QByteArray("  CAF. .1  ");
        QTest::newRow("it's_a-go @ 9.5")
            << TextField::Author << "it's_a-go @ 9.5" << QByteArray(" IT'S_A-GO @ 9.5 ");
        // One character each, whatever its UTF-16 length; ß keeps one character when
        // upper-cased and, being beyond 7 bits, becomes ".".
        QTest::newRow("an emoji and sharp s")
            << TextField::RoadName << "a" + kEmoji + QString::fromUtf8("ß") + "z"
            << QByteArray("   A..Z    ");
    }

    void leavingTheBoxStoresTheText() {
        QFETCH(TextField, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        const RoadImage before = window.road();

        ClickAndClear(edit);
        Type(typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Return); // neither leaves the box nor presses a button
        QCOMPARE(QApplication::focusWidget(), edit);
        COMPARE_IMAGES(window.road(), before);
        QCOMPARE(w.dialogs.outcomes, QStringList());

        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(Field(window.road(), field), stored);
        COMPARE_IMAGES(window.road(), WithField(before, field, stored));
        QCOMPARE(edit->text(), QString::fromLatin1(stored));
    }

    // Pasted text can hold characters that cannot be typed: those of code 32 or less are
    // trimmed at both ends, and inside the text they become ".".
    void pastedControlCharacters() {
        ShownWindow w;
        Window& window = w.window;
        ClickAndClear(window.titleEdit);
        QApplication::clipboard()->setText(QString::fromUtf8("\t\x01 a\x7f\x02z \x1f"));
        QTest::keyClick(window.titleEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.titleEdit->text().size(), 9);
        QTest::keyClick(window.titleEdit, Qt::Key_Tab);
        QCOMPARE(Field(window.road(), TextField::RoadName), QByteArray("   A..Z    "));
    }

    // A paste longer than the box keeps the characters that fit, as typing does, and leaving
    // stores them.
    void aLongPasteKeepsWhatFits_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("12-character title") << TextField::RoadName << "abcdefghijkl"
                                            << "abcdefghijk" << QByteArray("ABCDEFGHIJK");
        QTest::newRow("18-character author line")
            << TextField::Author << "by someone else 12"
            << "by someone else 1" << QByteArray("BY SOMEONE ELSE 1");
        QTest::newRow("emoji beyond the title's room")
            << TextField::RoadName << QString("go " + kEmoji.repeated(10))
            << QString("go " + kEmoji.repeated(8)) << QByteArray("GO ........");
    }

    void aLongPasteKeepsWhatFits() {
        QFETCH(TextField, field);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        ClickAndClear(edit);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Tab);
        COMPARE_IMAGES(window.road(), WithField(NewRoad(), field, stored));
    }

    // A loaded field may hold bytes the editor never writes; the box shows them as they
    // stand and leaving it stores them by the same rule.
    void aLoadedFieldIsStoredByTheRule() {
        ShownWindow w;
        Window& window = w.window;
        window.SetRoadForTesting(
            WithField(window.road(), TextField::RoadName, QByteArray(" ab\xE9\x7F_     ")));
        window.UpdateDisplay();
        QCOMPARE(window.titleEdit->text(), QString::fromUtf8(" ab\u00E9\u007F_     "));
        Click(window.titleEdit);
        QTest::keyClick(window.titleEdit, Qt::Key_Tab);
        QCOMPARE(Field(window.road(), TextField::RoadName), QByteArray("   AB.._   "));
    }

    // The box takes as many characters as its field has bytes, however many UTF-16 units
    // each takes, and the stored text always fits.
    void tooManyEmoji_data() {
        QTest::addColumn<TextField>("field");
        QTest::newRow("title") << TextField::RoadName;
        QTest::newRow("author") << TextField::Author;
    }

    void tooManyEmoji() {
        QFETCH(TextField, field);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        const int width = FieldWidth(field);
        ClickAndClear(edit);
        Type(kEmoji.repeated(width + 1));
        QCOMPARE(edit->text(), kEmoji.repeated(width));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(Field(window.road(), field), QByteArray(width, '.'));
    }

    // While the user is in a box it shows the stored field without its centring spaces,
    // with the cursor at the end, so the field's whole width is room to type; leaving
    // without a change stores the same field again, and the box shows the whole field.
    void aBoxBeingTypedInShowsItsTextUncentred_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<Enter>("how");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("title, clicked") << TextField::RoadName << Enter::Click << "MY ROAD"
                                        << "s!" << QByteArray(" MY ROADS. ");
        QTest::newRow("title, Shift+Tab from the author box")
            << TextField::RoadName << Enter::ShiftTabFromNext << "MY ROAD"
            << " 2" << QByteArray(" MY ROAD 2 ");
        QTest::newRow("author, Tab from the title box")
            << TextField::Author << Enter::TabFromPrevious << "ME"
            << " AND YOU" << QByteArray("   ME AND YOU    ");
        QTest::newRow("author, Shift+Tab from the minutes box")
            << TextField::Author << Enter::ShiftTabFromNext << "ME"
            << "!" << QByteArray("       ME.       ");
        QTest::newRow("author, clicked while the window is inactive")
            << TextField::Author << Enter::ClickInInactiveWindow << "ME"
            << "2" << QByteArray("       ME2       ");
        QTest::newRow("title, entered and left unchanged")
            << TextField::RoadName << Enter::Click << "MY ROAD"
            << "" << QByteArray("  MY ROAD  ");
    }

    void aBoxBeingTypedInShowsItsTextUncentred() {
        QFETCH(TextField, field);
        QFETCH(Enter, how);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        EnterBox(window, edit, how);

        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), shown.size());
        QVERIFY(!edit->hasSelectedText());
        COMPARE_IMAGES(window.road(), NewRoad());
        Type(typed);
        QCOMPARE(edit->text(), shown + typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        COMPARE_IMAGES(window.road(), WithField(NewRoad(), field, stored));
        QCOMPARE(edit->text(), QString::fromLatin1(stored));
    }

    // Losing the window's activation or a popup over the box does not leave it: what was
    // typed stays in the box, unstored, and is not replaced by the stored field when the
    // focus comes back.
    void theFocusComingBackKeepsWhatWasTyped_data() {
        QTest::addColumn<bool>("popup");
        QTest::newRow("window deactivated and activated again") << false;
        QTest::newRow("context menu opened and closed") << true;
    }

    void theFocusComingBackKeepsWhatWasTyped() {
        QFETCH(bool, popup);
        ShownWindow w;
        Window& window = w.window;
        ClickAndClear(window.titleEdit);
        Type("typed");
        if (popup) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      window.titleEdit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(window.titleEdit, &request);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->close();
        } else {
            QWidget elsewhere;
            elsewhere.resize(50, 50);
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QVERIFY(!window.titleEdit->hasFocus());
            QApplication::setActiveWindow(&window.editorWindow());
            QVERIFY(QTest::qWaitForWindowActive(&window.editorWindow()));
        }
        QTRY_VERIFY(window.titleEdit->hasFocus());
        QCOMPARE(window.titleEdit->text(), QString("typed"));
        COMPARE_IMAGES(window.road(), NewRoad());
        QTest::keyClick(window.titleEdit, Qt::Key_Tab);
        QCOMPARE(Field(window.road(), TextField::RoadName), QByteArray("   TYPED   "));
    }

    // Every way of leaving the box stores the text before anything else happens.
    void everyWayOfLeavingStores_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray title = "   HI 5    ";
        const QByteArray author = "      HI 5       ";
        QTest::newRow("Tab") << TextField::RoadName << Leave::Tab << title;
        QTest::newRow("Shift+Tab") << TextField::Author << Leave::ShiftTab << author;
        QTest::newRow("title, click on the author box")
            << TextField::RoadName << Leave::ClickOtherBox << title;
        QTest::newRow("author, click on the title box")
            << TextField::Author << Leave::ClickOtherBox << author;
        QTest::newRow("click on a time box") << TextField::Author << Leave::ClickTimeBox << author;
        QTest::newRow("click on a time box's arrow")
            << TextField::RoadName << Leave::ClickTimeArrow << title;
        QTest::newRow("click on Load") << TextField::RoadName << Leave::ClickLoad << title;
        QTest::newRow("another tab clicked") << TextField::RoadName << Leave::ClickTab << title;
        QTest::newRow("another tab by Ctrl+Tab") << TextField::Author << Leave::CtrlTab << author;
    }

    void everyWayOfLeavingStores() {
        QFETCH(TextField, field);
        QFETCH(Leave, how);
        QFETCH(QByteArray, stored);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        ClickAndClear(edit);
        Type("Hi 5");
        LeaveBox(window, edit, how);

        RoadImage expected = WithField(NewRoad(), field, stored);
        if (how == Leave::ClickTimeArrow)
            expected.TimeUnits() = 1;
        COMPARE_IMAGES(window.road(), expected);
        QCOMPARE(edit->text(), QString::fromLatin1(stored));
        if (how == Leave::ClickLoad)
            QCOMPARE(w.dialogs.outcomes, QStringList{"Load failed."});
    }

    // The click on Load takes the focus first, so the typed title is stored before the file
    // is read and the loaded title replaces it.
    void loadAfterTypingShowsTheLoadedTitle() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RoadImage road = NewRoad();
        road = WithField(road, TextField::RoadName, "  LOADED   ");
        const QString path = dir.filePath("loaded.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(road.bytes().data()), kImageSize);
        file.close();

        ShownWindow w;
        Window& window = w.window;
        w.dialogs.loadAnswers.push_back(path);
        ClickAndClear(window.titleEdit);
        Type("typed");
        Click(window.loadButton);
        QCOMPARE(w.dialogs.outcomes, QStringList{"Loaded OK"});
        QCOMPARE(Field(window.road(), TextField::RoadName), QByteArray("  LOADED   "));
        QCOMPARE(window.titleEdit->text(), QString("  LOADED   "));
    }

    // The click on Save takes the focus first, so what is typed in the box that has it
    // reaches the file, a time digit beyond its maximum brought back to it.
    void saveWritesWhatWasTyped_data() {
        QTest::addColumn<TypedInto>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title") << TypedInto::Title << "road one" << kRoadNameAt
                               << QByteArray(" ROAD ONE  ") << " ROAD ONE  ";
        QTest::newRow("author") << TypedInto::Author << "a. n. other" << kAuthorAt
                                << QByteArray("   A. N. OTHER   ") << "   A. N. OTHER   ";
        QTest::newRow("minutes") << TypedInto::Minutes << "7" << kTimeMinutesAt
                                 << QByteArray("\x02") << "2";
    }

    void saveWritesWhatWasTyped() {
        QFETCH(TypedInto, box);
        QFETCH(QString, typed);
        QFETCH(int, at);
        QFETCH(QByteArray, saved);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("road.bin");
        ShownWindow w;
        Window& window = w.window;
        w.dialogs.saveAnswers.push_back(path);

        QLineEdit* line = nullptr;
        switch (box) {
        case TypedInto::Title:
            line = window.titleEdit;
            break;
        case TypedInto::Author:
            line = window.authorEdit;
            break;
        case TypedInto::Minutes:
            line = window.minutesBox->lineEdit();
            break;
        default:
            QFAIL("a box this test does not know");
        }
        ClickAndSelectAll(line);
        Type(typed);
        Click(window.saveButton);

        QCOMPARE(w.dialogs.outcomes, QStringList{"Saved OK"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), kImageSize);
        QCOMPARE(bytes.mid(at, saved.size()), saved);
        QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(window.road().bytes().data()),
                                   kImageSize));
        QCOMPARE(line->text(), shown);
    }

    // Successive clicks on a stripe run through the colours 1 to 7 and round again.
    void stripeClicksCycle() {
        ShownWindow w;
        Window& window = w.window;
        QCOMPARE(window.road().TextColour(0), Byte{66});
        for (int expected : {67, 68, 69, 70, 71, 65, 66}) {
            Click(window.stripes[0]);
            QCOMPARE(int(window.road().TextColour(0)), expected);
            QCOMPARE(window.stripes[0]->colour(), ScreenColour(expected & 7, true));
        }
    }

    // Only bits 0-2 of the old byte count; black is never written. A few bytes for the
    // wiring; the rule's own table has every case.
    void stripeClickFromAnyByte_data() {
        QTest::addColumn<int>("stripe");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("0 becomes 65") << 1 << 0 << 65;
        QTest::newRow("high bits set, colour 2") << 0 << 250 << 67;
        QTest::newRow("panel 5 steps byte 5 only") << 5 << 70 << 71;
    }

    void stripeClickFromAnyByte() {
        QFETCH(int, stripe);
        QFETCH(int, before);
        QFETCH(int, after);
        ShownWindow w;
        Window& window = w.window;
        ChangeRoad(window, [&](RoadImage& road) { road.TextColour(stripe) = Byte(before); });
        window.UpdateDisplay();
        RoadImage expected = window.road();
        expected.TextColour(stripe) = Byte(after);

        Click(window.stripes[stripe]);
        COMPARE_IMAGES(window.road(), expected);
        for (int t = 0; t < kTextColourCount; ++t)
            QCOMPARE(window.stripes[t]->colour(),
                     ScreenColour(window.road().TextColour(t) & 7, true));
    }

    void otherButtonsOnAStripeDoNothing() {
        ShownWindow w;
        Window& window = w.window;
        ClickAndClear(window.titleEdit);
        Type("pending");
        for (PanelCell* panel : window.stripes) {
            Press(panel, Qt::RightButton);
            Press(panel, Qt::MiddleButton);
        }
        COMPARE_IMAGES(window.road(), NewRoad());
        QCOMPARE(window.titleEdit->text(), QString("pending"));
    }

    // A stripe takes no focus, so the box being typed in is not left; what was typed is
    // stored all the same before the refresh would put the old field back, and the box
    // goes on showing it as a box being typed in does.
    void stripeClickWhileTyping_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<int>("stripe");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("title, title stripe")
            << TextField::RoadName << 2 << 69 << "abc" << QByteArray("    ABC    ");
        QTest::newRow("author, author stripe")
            << TextField::Author << 6 << 69 << "abc" << QByteArray("       ABC       ");
        QTest::newRow("title, author stripe")
            << TextField::RoadName << 5 << 71 << "abc" << QByteArray("    ABC    ");
        QTest::newRow("title retyped in small letters")
            << TextField::RoadName << 2 << 69 << "my road" << QByteArray("  MY ROAD  ");
    }

    void stripeClickWhileTyping() {
        QFETCH(TextField, field);
        QFETCH(int, stripe);
        QFETCH(int, colour);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        ShownWindow w;
        Window& window = w.window;
        EditBox* edit = EditOf(window, field);
        ClickAndClear(edit);
        Type(typed);
        Click(window.stripes[stripe]);

        RoadImage expected = WithField(NewRoad(), field, stored);
        expected.TextColour(stripe) = Byte(colour);
        COMPARE_IMAGES(window.road(), expected);
        // Still in the box: the stored field without its centring spaces, cursor at the end.
        QCOMPARE(QApplication::focusWidget(), edit);
        const QString shown = QString::fromLatin1(stored).trimmed();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), shown.size());

        // Leaving afterwards stores the same field.
        QTest::keyClick(edit, Qt::Key_Tab);
        COMPARE_IMAGES(window.road(), expected);
        QCOMPARE(edit->text(), QString::fromLatin1(stored));
    }

    // Escape, which cancels a stroke, has none to cancel while a box is typed in: what is
    // typed stays as typed, in the box that has the focus, until the box is left.
    void escapeWhileTypingKeepsTheTyping_data() {
        QTest::addColumn<TypedInto>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("title") << TypedInto::Title << "abc";
        QTest::newRow("author line") << TypedInto::Author << "x y";
        QTest::newRow("minutes, beyond the maximum") << TypedInto::Minutes << "7";
    }

    void escapeWhileTypingKeepsTheTyping() {
        QFETCH(TypedInto, box);
        QFETCH(QString, typed);
        ShownWindow w;
        Window& window = w.window;
        QLineEdit* edit = nullptr;
        switch (box) {
        case TypedInto::Title:
            edit = window.titleEdit;
            break;
        case TypedInto::Author:
            edit = window.authorEdit;
            break;
        case TypedInto::Minutes:
            edit = TimeBox(window, Digit::Minutes);
            break;
        default:
            QFAIL("a box this test does not know");
        }
        ClickAndSelectAll(edit);
        Type(typed);
        const RoadImage typedIn = window.road();
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->cursorPosition(), typed.size());
        COMPARE_IMAGES(window.road(), typedIn);
    }

    // A time digit typed beyond its maximum and not yet left would be shown as the maximum
    // by the stripe's refresh while the road kept the typed digit; it is settled first, as
    // leaving the box would.
    void stripeClickWhileTypingATime() {
        ShownWindow w;
        Window& window = w.window;
        ClickAndSelectAll(TimeBox(window, Digit::Tens));
        Type("8");
        QCOMPARE(TimeByte(window.road(), Digit::Tens), 8);
        Click(window.stripes[0]);
        QCOMPARE(TimeBox(window, Digit::Tens)->text(), QString("5"));
        QCOMPARE(TimeByte(window.road(), Digit::Tens), 5);
        QCOMPARE(int(window.road().TextColour(0)), 67);
    }

    // A digit is stored as it is typed, beyond the maximum too; leaving the box brings it
    // back to the maximum and stores that.
    void typedTimeDigit_data() {
        QTest::addColumn<Digit>("digit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<int>("afterLeaving");
        QTest::newRow("7 minutes") << Digit::Minutes << "7" << 7 << 2;
        QTest::newRow("9 tens") << Digit::Tens << "9" << 9 << 5;
        QTest::newRow("12 seconds") << Digit::Seconds << "12" << 12 << 9;
        QTest::newRow("4 seconds") << Digit::Seconds << "4" << 4 << 4;
    }

    void typedTimeDigit() {
        QFETCH(Digit, digit);
        QFETCH(QString, typed);
        QFETCH(int, atOnce);
        QFETCH(int, afterLeaving);
        ShownWindow w;
        Window& window = w.window;
        QLineEdit* box = TimeBox(window, digit);
        RoadImage expected = NewRoad();

        ClickAndSelectAll(box);
        Type(typed);
        QCOMPARE(box->text(), typed);
        expected.bytes()[TimeAt(digit)] = Byte(atOnce);
        COMPARE_IMAGES(window.road(), expected);

        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QString::number(afterLeaving));
        expected.bytes()[TimeAt(digit)] = Byte(afterLeaving);
        COMPARE_IMAGES(window.road(), expected);
    }

    void emptyingATimeBoxShowsAndStoresZero_data() {
        QTest::addColumn<Digit>("digit");
        QTest::newRow("minutes") << Digit::Minutes;
        QTest::newRow("tens") << Digit::Tens;
        QTest::newRow("seconds") << Digit::Seconds;
    }

    void emptyingATimeBoxShowsAndStoresZero() {
        QFETCH(Digit, digit);
        ShownWindow w;
        Window& window = w.window;
        QLineEdit* box = TimeBox(window, digit);
        ClickAndSelectAll(box);
        Type("1");
        QCOMPARE(TimeByte(window.road(), digit), 1);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("0"));
        RoadImage expected = NewRoad();
        expected.bytes()[TimeAt(digit)] = 0;
        COMPARE_IMAGES(window.road(), expected);
    }

    void arrowKeysStepAndStore() {
        ShownWindow w;
        Window& window = w.window;
        QLineEdit* seconds = TimeBox(window, Digit::Seconds);
        Click(seconds);
        QTest::keyClick(seconds, Qt::Key_Up);
        QTest::keyClick(seconds, Qt::Key_Up);
        QLineEdit* minutes = TimeBox(window, Digit::Minutes);
        Click(minutes);
        QTest::keyClick(minutes, Qt::Key_Up); // already at its maximum
        QCOMPARE(minutes->text(), QString("2"));
        QTest::keyClick(minutes, Qt::Key_Down);
        RoadImage expected = NewRoad();
        expected.TimeMinutes() = 1;
        expected.TimeUnits() = 2;
        COMPARE_IMAGES(window.road(), expected);
    }

    // The wheel over a time box steps it as its arrows do, a notch up counting up, and the
    // step is stored at once.
    void theWheelStepsATimeBoxAndStores_data() {
        QTest::addColumn<Digit>("digit");
        QTest::addColumn<QList<int>>("deltas"); // 120 is one notch up
        QTest::addColumn<int>("stored");

        QTest::newRow("a notch up on the seconds") << Digit::Seconds << QList<int>{120} << 1;
        QTest::newRow("two half notches on the seconds")
            << Digit::Seconds << QList<int>{60, 60} << 1;
        QTest::newRow("a half notch is no step") << Digit::Seconds << QList<int>{60} << 0;
        QTest::newRow("a notch down on the minutes") << Digit::Minutes << QList<int>{-120} << 1;
        QTest::newRow("six notches up on the tens stop at 5")
            << Digit::Tens << QList<int>{360, 360} << 5;
    }
    void theWheelStepsATimeBoxAndStores() {
        QFETCH(Digit, digit);
        QFETCH(QList<int>, deltas);
        QFETCH(int, stored);
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.informationPage);
        for (int delta : deltas)
            TurnWheel(TimeBox(window, digit), delta);
        QCOMPARE(TimeBox(window, digit)->text(), QString::number(stored));
        RoadImage expected = NewRoad();
        expected.bytes()[TimeAt(digit)] = Byte(stored);
        COMPARE_IMAGES(window.road(), expected);
    }

    // The wheel over a time box while the title is being typed in stores the time and shows
    // the window anew, but leaves the title box as the user has it: the text not yet stored,
    // where the cursor stands, and what the box's own undo takes back.
    void aTimeChangeLeavesTheTextBeingTyped() {
        ShownWindow w;
        Window& window = w.window;
        ClickAndClear(window.titleEdit);
        Type("pendin");
        QTest::keyClick(window.titleEdit, Qt::Key_Home);
        Type("x");
        TurnWheel(TimeBox(window, Digit::Seconds), 120);
        QCOMPARE(TimeByte(window.road(), Digit::Seconds), 1);
        QCOMPARE(window.titleEdit->text(), QString("xpendin"));
        QCOMPARE(window.titleEdit->cursorPosition(), 1);
        QCOMPARE(FieldText(window.road(), TextField::RoadName), std::string("  MY ROAD  "));
        QTest::keyClick(window.titleEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.titleEdit->text(), QString("pendin"));
    }

    // A loaded digit above its box's maximum is shown as the maximum; the road keeps it
    // until any of the three boxes changes.
    void aDigitAboveItsMaximum() {
        ShownWindow w;
        Window& window = w.window;
        ChangeRoad(window, [](RoadImage& road) {
            road.TimeMinutes() = 9;
            road.TimeTens() = 7;
            road.TimeUnits() = 200;
        });
        window.UpdateDisplay();
        QCOMPARE(TimeBox(window, Digit::Minutes)->text(), QString("2"));
        QCOMPARE(TimeBox(window, Digit::Tens)->text(), QString("5"));
        QCOMPARE(TimeBox(window, Digit::Seconds)->text(), QString("9"));
        QCOMPARE(TimeByte(window.road(), Digit::Minutes), 9);
        QCOMPARE(TimeByte(window.road(), Digit::Tens), 7);
        QCOMPARE(TimeByte(window.road(), Digit::Seconds), 200);

        // Neither other edits nor entering and leaving a box without a change touch them.
        Click(window.stripes[0]);
        Click(TimeBox(window, Digit::Minutes));
        QTest::keyClick(TimeBox(window, Digit::Minutes), Qt::Key_Tab);
        QCOMPARE(TimeByte(window.road(), Digit::Minutes), 9);
        QCOMPARE(TimeByte(window.road(), Digit::Tens), 7);

        Click(TimeBox(window, Digit::Seconds));
        QTest::keyClick(TimeBox(window, Digit::Seconds), Qt::Key_Down);
        QCOMPARE(TimeByte(window.road(), Digit::Minutes), 2);
        QCOMPARE(TimeByte(window.road(), Digit::Tens), 5);
        QCOMPARE(TimeByte(window.road(), Digit::Seconds), 8);
    }

    // A typed digit is stored and the window shown anew, as after any change, but the box being
    // typed in stays as the user has it: a number beyond its maximum, where the cursor stands,
    // and what its own undo takes back.
    void aTimeBoxBeingTypedInIsNotRewritten() {
        ShownWindow w;
        Window& window = w.window;
        ChangeRoad(window, [](RoadImage& road) { road.TextColour(0) = 71; }); // not shown yet
        QLineEdit* seconds = TimeBox(window, Digit::Seconds);
        ClickAndSelectAll(seconds);
        Type("5");
        QTest::keyClick(seconds, Qt::Key_Left);
        Type("1");
        QCOMPARE(seconds->text(), QString("15"));
        QCOMPARE(seconds->cursorPosition(), 1);
        QCOMPARE(TimeByte(window.road(), Digit::Seconds), 15);
        QCOMPARE(window.stripes[0]->colour(), ScreenColour(White, true));
        QTest::keyClick(seconds, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(seconds->text(), QString("5"));
        QCOMPARE(TimeByte(window.road(), Digit::Seconds), 5);
    }
};

QTEST_MAIN(TextEditingTest)
#include "text_editing_test.moc"
