// The window's keys for road rows and files as the user meets them: Ctrl+click and Ctrl+drag on
// the real road cells, Ctrl+C and Ctrl+V with real key presses and the real clipboard, Ctrl+S and
// Ctrl+O from every page with the file dialogs answered by the test. The rules of selecting,
// copying and pasting have their own test (editor_selection_test); these check the wiring.

#include "file_support.h"
#include "test_support.h"
#include "text_support.h"

#include "new_road.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// A key pressed as the user presses it: to whatever has the focus.
void Key(Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window.editorWindow(), key, modifiers);
}
void CtrlKey(Window& window, Qt::Key key) {
    Key(window, key, Qt::ControlModifier);
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// The window on the "Road" page, the left pick on palette row 7, the road grid showing road
// rows `offset` to `offset` + 10.
struct RoadPage : ShownWindow {
    explicit RoadPage(int offset = 100) {
        ShowPage(window.roadPage);
        ChangeView(window, [](ViewState& view) { view.LeftPick = 7; });
        window.UpdateDisplay();
        MoveBarTo(window.roadScrollBar, BarPositionFor(Grid::Road, offset));
    }
    // The middle cell of road row `row`, which the grid shows.
    PanelCell* Cell(int row) const {
        return window.roadCells[2][window.view().RoadOffset + kRoadGridRows - 1 - row];
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(Cell(row), Qt::LeftButton, modifiers, Centre(Cell(row)));
    }
};

// Road rows 102 to 105 with values of every kind: a painted row, the empty row, the last
// palette row and a raw byte.
RoadImage RoadWithAStretch() {
    return WithBytes(NewRoad(), {RowValue(102, 35), RowValue(104, 215), RowValue(105, 0xdc)});
}
const char* const kStretchLines = "road 102: 7\nroad 103: 0\nroad 104: 43\nroad 105: 0xdc\n";

// The window's road cells of the rows from `first` up, each showing the byte that its road row
// of `road` shows; checks the refresh after a paste.
bool ShowsRows(const RoadPage& page, const RoadImage& road, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const Byte cell = road.at(kPaletteAt + road.RoadRow(row) + 2);
        if (page.Cell(row)->colour() != CellScreenColour(cell))
            return false;
    }
    return true;
}

enum class FileKey { Save, Load };
enum class Page { Palette, Road, Information };

} // namespace

Q_DECLARE_METATYPE(FileKey)
Q_DECLARE_METATYPE(Page)

class WindowKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The offscreen platform has a clipboard of its own, within the process.
        QGuiApplication::clipboard()->setText(QStringLiteral("check"));
        QCOMPARE(Clipboard(), QStringLiteral("check"));
    }
    void init() { QGuiApplication::clipboard()->clear(); }

    // Ctrl+click and Ctrl+Shift+click select a stretch, which paints nothing; Ctrl+C puts its
    // lines on the clipboard. Ctrl+click elsewhere and Ctrl+V lay them there, shown at once, and
    // Ctrl+V again lays them again above, the grid brought along; Ctrl+Z takes each back.
    void copyAStretchAndPasteItElsewhere() {
        RoadPage page;
        Window& window = page.window;
        window.SetRoadForTesting(RoadWithAStretch());
        window.UpdateDisplay();
        page.ClickRow(102, Qt::ControlModifier);
        page.ClickRow(105, Qt::ControlModifier | Qt::ShiftModifier);
        COMPARE_IMAGES(window.road(), RoadWithAStretch());
        CtrlKey(window, Qt::Key_C);
        QCOMPARE(Clipboard(), QString(kStretchLines));

        page.ClickRow(107, Qt::ControlModifier);
        CtrlKey(window, Qt::Key_V);
        RoadImage once = RoadWithAStretch();
        for (int row = 0; row < 4; ++row)
            once.RoadRow(107 + row) = RoadWithAStretch().RoadRow(102 + row);
        COMPARE_IMAGES(window.road(), once);
        QVERIFY(ShowsRows(page, once, 107, 110));
        QCOMPARE(OffsetOfBar(window.roadScrollBar), 100);

        CtrlKey(window, Qt::Key_V); // rows 111 to 114, above the grid: it follows
        RoadImage twice = once;
        for (int row = 0; row < 4; ++row)
            twice.RoadRow(111 + row) = RoadWithAStretch().RoadRow(102 + row);
        COMPARE_IMAGES(window.road(), twice);
        QCOMPARE(OffsetOfBar(window.roadScrollBar), 101);
        QVERIFY(ShowsRows(page, twice, 111, 111));

        CtrlKey(window, Qt::Key_Z);
        COMPARE_IMAGES(window.road(), once);
        CtrlKey(window, Qt::Key_Z);
        COMPARE_IMAGES(window.road(), RoadWithAStretch());
        QCOMPARE(window.editorWindow().windowTitle(), QStringLiteral("Brevalt"));
    }

    // Ctrl+V takes whatever text the clipboard holds: the road lines of a stretch copied from
    // a dump in a text editor are laid from the selected row up; garbage, or a clipboard with
    // no text, changes nothing, and the selection stays for another try.
    void ctrlVPastesTheClipboardsRoadLines_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<ByteValues>("written");
        QTest::newRow("lines of a dump, in the middle of its text")
            << "brevalt road text 1\ntitle: \"NIGHT RUN\"\n# the bend\nroad 300: 7\n"
               "road 301-302: 9\npalette 5: red red red red red\n"
            << ByteValues{RowValue(105, 35), RowValue(106, 45), RowValue(107, 45)};
        QTest::newRow("garbage") << "hello world" << ByteValues{};
        QTest::newRow("a line the text refuses") << "road 300: 7\nroad 301: 99\n" << ByteValues{};
        QTest::newRow("nothing") << QString() << ByteValues{};
    }
    void ctrlVPastesTheClipboardsRoadLines() {
        QFETCH(QString, clipboard);
        QFETCH(ByteValues, written);
        RoadPage page;
        Window& window = page.window;
        page.ClickRow(105, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(clipboard);
        CtrlKey(window, Qt::Key_V);
        COMPARE_IMAGES(window.road(), WithBytes(NewRoad(), written));
        // A paste is one step; garbage is none, and leaves the selection to copy.
        CtrlKey(window, Qt::Key_Z);
        COMPARE_IMAGES(window.road(), NewRoad());
        CtrlKey(window, Qt::Key_C);
        QCOMPARE(Clipboard(), written.empty() ? QStringLiteral("road 105: 0\n") : clipboard);
    }

    // A drag with Ctrl held, over the cells and on past the grid's top edge, selects every row
    // it crosses and paints none of them; Ctrl+C without a selection leaves the clipboard.
    void aCtrlDragSelectsTheRowsItCrosses() {
        RoadPage page(300);
        Window& window = page.window;
        PanelCell* pressed = page.Cell(302);
        QTest::mousePress(pressed, Qt::LeftButton, Qt::ControlModifier, Centre(pressed));
        QTest::mouseMove(
            pressed, pressed->mapFromGlobal(page.Cell(308)->mapToGlobal(Centre(page.Cell(308)))));
        QTest::mouseMove(pressed, pressed->mapFromParent(QPoint(pressed->x(), -40)));
        QTRY_VERIFY(window.view().RoadOffset >= 305);
        QTest::mouseRelease(pressed, Qt::LeftButton, Qt::ControlModifier,
                            pressed->mapFromParent(QPoint(pressed->x(), -40)));
        const int top = window.view().RoadOffset + kRoadGridRows - 1;
        QTest::qWait(50);
        QCOMPARE(window.view().RoadOffset + kRoadGridRows - 1, top);
        COMPARE_IMAGES(window.road(), NewRoad());
        CtrlKey(window, Qt::Key_C);
        QString lines;
        for (int row = 302; row <= top; ++row)
            lines += QStringLiteral("road %1: 0\n").arg(row);
        QCOMPARE(Clipboard(), lines);

        // Escape clears the selection: nothing more to copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        Key(window, Qt::Key_Escape);
        CtrlKey(window, Qt::Key_C);
        QCOMPARE(Clipboard(), QStringLiteral("kept"));
    }

    // In a box being typed in, Ctrl+V and Ctrl+C are the box's, for its text.
    void aBoxCopiesAndPastesItsOwnText() {
        RoadPage page;
        Window& window = page.window;
        page.ClickRow(102, Qt::ControlModifier);
        page.ShowPage(window.informationPage);
        QGuiApplication::clipboard()->setText(QStringLiteral("road 5: 7"));
        Click(window.titleEdit);
        QTRY_VERIFY(window.titleEdit->hasFocus());
        window.titleEdit->selectAll();
        CtrlKey(window, Qt::Key_V);
        QCOMPARE(window.titleEdit->text(), QStringLiteral("road 5: 7"));
        QTest::keyClicks(window.titleEdit, "x");
        window.titleEdit->selectAll();
        CtrlKey(window, Qt::Key_C);
        QCOMPARE(Clipboard(), QStringLiteral("road 5: 7x"));
        COMPARE_IMAGES(window.road(), NewRoad());
    }

    // While someone listens, the cells of the rows selected say so, and stop saying so when
    // Escape clears the selection.
    void selectedRowsSaySoToAScreenReader() {
        RoadPage page;
        Window& window = page.window;
        // Told once the window watches for it, as when a screen reader starts.
        struct Listening {
            Listening() { QAccessible::setActive(true); }
            ~Listening() { QAccessible::setActive(false); }
        } listening;
        page.ClickRow(102, Qt::ControlModifier);
        page.ClickRow(103, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.roadCells[0][8]->accessibleName(),
                 QStringLiteral("Road row 102, cell 1: black, course 93, selected"));
        QCOMPARE(window.roadCells[4][7]->accessibleName(),
                 QStringLiteral("Road row 103, cell 5: black, course 94, selected"));
        QCOMPARE(window.roadCells[0][6]->accessibleName(),
                 QStringLiteral("Road row 104, cell 1: black, course 95"));
        Key(window, Qt::Key_Escape);
        QCOMPARE(window.roadCells[0][8]->accessibleName(),
                 QStringLiteral("Road row 102, cell 1: black, course 93"));
    }

    // The rows selected are framed in the road grid: the frame's bands in the highlight colours
    // just inside the rows' cells, and every other pixel as before, each cell's colour too;
    // cleared, the grid is as it was, to the pixel.
    void selectedRowsAreFramedInTheRoadGrid() {
        RoadPage page;
        Window& window = page.window;
        ChangeRoad(window, [](RoadImage& road) { road = RoadWithAStretch(); });
        window.UpdateDisplay();
        CellPanel* grid = window.roadCells[0][0]->panel();
        const QImage before = grid->grab().toImage();
        page.ClickRow(102, Qt::ControlModifier);
        page.ClickRow(104, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage framed = grid->grab().toImage();
        // Road rows 102 to 104 stand at visual rows 8 to 6 of the grid showing rows 100 to 110.
        const QRect frame = grid->cellRect(window.roadCells[0][6]->number())
                                .united(grid->cellRect(window.roadCells[4][8]->number()));
        const QRect inside = frame.adjusted(CellPanel::kOutlineWidth, CellPanel::kOutlineWidth,
                                            -CellPanel::kOutlineWidth, -CellPanel::kOutlineWidth);
        const QRect band = frame.adjusted(CellPanel::kOutlineBand, CellPanel::kOutlineBand,
                                          -CellPanel::kOutlineBand, -CellPanel::kOutlineBand);
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        const QColor line = grid->palette().color(QPalette::HighlightedText);
        int framePixels = 0;
        for (int y = 0; y < framed.height(); ++y)
            for (int x = 0; x < framed.width(); ++x) {
                const QPoint at(x, y);
                const QColor expected = !frame.contains(at) || inside.contains(at)
                                            ? before.pixelColor(at)
                                            : (band.contains(at) ? line : highlight);
                framePixels += frame.contains(at) && !inside.contains(at);
                if (framed.pixelColor(at) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(framed.pixelColor(at).name(), expected.name())));
            }
        QVERIFY(framePixels > 0);
        Key(window, Qt::Key_Escape);
        QCOMPARE(grid->grab().toImage(), before);
    }

    // Ctrl+S and Ctrl+O do what Save and Load do, with the same dialogs and outcome boxes, from
    // whichever page is shown, which stays.
    void ctrlSAndCtrlOFromEveryPage_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<FileKey>("key");
        for (auto [name, page] :
             {std::pair{"Palette", Page::Palette}, std::pair{"Road", Page::Road},
              std::pair{"Information", Page::Information}}) {
            QTest::addRow("Ctrl+S on the %s page", name) << page << FileKey::Save;
            QTest::addRow("Ctrl+O on the %s page", name) << page << FileKey::Load;
        }
    }
    void ctrlSAndCtrlOFromEveryPage() {
        QFETCH(Page, page);
        QFETCH(FileKey, key);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("road.bin");
        const RoadImage file = WithField(NewRoad(), TextField::RoadName, "  LOADED   ");
        QVERIFY(PutFile(path, ImageBytes(file)));
        ShownWindow w;
        Window& window = w.window;
        QWidget* shown = nullptr;
        QWidget* focus = nullptr;
        switch (page) {
        case Page::Palette:
            shown = window.palettePage;
            focus = window.paletteScrollBar;
            break;
        case Page::Road:
            shown = window.roadPage;
            focus = window.roadScrollBar;
            break;
        case Page::Information:
            shown = window.informationPage;
            focus = window.loadButton;
            break;
        }
        w.ShowPage(shown);
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        if (key == FileKey::Save)
            w.dialogs.saveAnswers.push_back(path);
        else
            w.dialogs.loadAnswers.push_back(path);
        CtrlKey(window, key == FileKey::Save ? Qt::Key_S : Qt::Key_O);

        if (key == FileKey::Save) {
            QCOMPARE(w.dialogs.saveAsked, 1);
            QCOMPARE(w.dialogs.outcomes, QStringList{"Saved OK"});
            QCOMPARE(FileBytes(path), ImageBytes(SavedNewRoad()));
        } else {
            QCOMPARE(w.dialogs.loadAsked, 1);
            QCOMPARE(w.dialogs.outcomes, QStringList{"Loaded OK"});
            COMPARE_IMAGES(window.road(), file);
            QCOMPARE(window.titleEdit->text(), QStringLiteral("  LOADED   "));
        }
        QCOMPARE(window.pages->currentWidget(), shown);
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // The keys take no focus from a title, author line or time being typed in: what was typed
    // is stored first, as the button's press stores it, and saved or kept by a load that
    // fails; the box keeps the focus and shows what was stored.
    void ctrlSAndCtrlOStoreWhatIsBeingTyped_data() {
        QTest::addColumn<FileKey>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        for (auto [name, key] :
             {std::pair{"Ctrl+S", FileKey::Save}, std::pair{"Ctrl+O", FileKey::Load}}) {
            QTest::addRow("%s, the title", name)
                << key << "titleEdit"
                << "fast lap" << kRoadNameAt << QByteArray(" FAST LAP  ") << "FAST LAP";
            QTest::addRow("%s, the author line", name)
                << key << "authorEdit"
                << "a. n. other" << kAuthorAt << QByteArray("   A. N. OTHER   ") << "A. N. OTHER";
            QTest::addRow("%s, tens of seconds beyond 5", name)
                << key << "tensBox"
                << "8" << kTimeTensAt << QByteArray("\x05") << "5";
        }
    }
    void ctrlSAndCtrlOStoreWhatIsBeingTyped() {
        QFETCH(FileKey, key);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, at);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("road.bin");
        ShownWindow w;
        Window& window = w.window;
        QLineEdit* line = qobject_cast<QLineEdit*>(window.Find(box));
        if (!line)
            line = window.Find<SpinBox>(box)->lineEdit();
        Click(line);
        QTRY_COMPARE(QApplication::focusWidget(), line);
        line->selectAll();
        QTest::keyClicks(line, typed);
        if (key == FileKey::Save) {
            w.dialogs.saveAnswers.push_back(path);
        } else {
            // A file of the wrong size: the load fails, and the road keeps what was stored.
            QVERIFY(PutFile(path, ImageBytes(NewRoad()).left(kImageSize - 1)));
            w.dialogs.loadAnswers.push_back(path);
        }
        CtrlKey(window, key == FileKey::Save ? Qt::Key_S : Qt::Key_O);

        QCOMPARE(w.dialogs.outcomes,
                 QStringList{key == FileKey::Save ? "Saved OK" : "Load failed."});
        const QByteArray bytes = key == FileKey::Save ? FileBytes(path) : ImageBytes(window.road());
        QCOMPARE(bytes.mid(at, stored.size()), stored);
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->text(), shown);
    }

    // The page keys the descriptions tell of: Ctrl+Tab on to the next page, round to the
    // first, and Ctrl+Shift+Tab back.
    void ctrlTabAndCtrlShiftTabChangeThePage() {
        ShownWindow w;
        Window& window = w.window;
        window.loadButton->setFocus();
        QTRY_VERIFY(window.loadButton->hasFocus());
        QCOMPARE(window.pages->currentWidget(), window.informationPage);
        Key(window, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.pages->currentWidget(), window.palettePage);
        Key(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.pages->currentWidget(), window.informationPage);
        Key(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.pages->currentWidget(), window.roadPage);
    }

    // While a stroke is held, Ctrl+S and Ctrl+O wait, as the undo keys do.
    void ctrlSAndCtrlOWaitForAStrokesEnd() {
        RoadPage page;
        Window& window = page.window;
        PanelCell* pressed = page.Cell(105);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        CtrlKey(window, Qt::Key_S);
        CtrlKey(window, Qt::Key_O);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(pressed));
        QCOMPARE(page.dialogs.saveAsked, 0);
        QCOMPARE(page.dialogs.loadAsked, 0);
        QCOMPARE(page.dialogs.outcomes, QStringList());
        COMPARE_IMAGES(window.road(), PaintedRoad(105, 105, 7));
    }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
