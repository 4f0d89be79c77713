// What a screen reader meets in the window, read as Qt's accessibility layer reports it: the
// fixed names and descriptions, every name agreeing with what its control shows, the names
// following a paint, a pick, a scroll and a stripe click while an assistive technology
// listens, and left alone while none does.

#include "test_support.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Looks up Qt's accessible interface for a widget the way a screen reader would. A missing
// interface stops the whole run with qFatal instead of returning null, so every caller
// dereferences the result without a check.
QAccessibleInterface* Interface(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return face;
}

// Cells are reached through their own accessibleInterface member rather than through
// QAccessible::queryAccessibleInterface. A null result is fatal here too, and the cell is reported
// by its object name.
QAccessibleInterface* Interface(const PanelCell* cell) {
    QAccessibleInterface* face = cell->accessibleInterface();
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(cell->objectName()));
    return face;
}

// Overload resolution picks the PanelCell overload for cell pointers, because adding const is a
// better match than converting to a base pointer. Every other control gets the QObject overload.
template <typename Control> QString NameOf(Control* control) {
    return Interface(control)->text(QAccessible::Name);
}

template <typename Control> QString DescriptionOf(Control* control) {
    return Interface(control)->text(QAccessible::Description);
}

// A control or a cell by its role name, as a screen reader meets it.
QAccessibleInterface* Control(Window& window, const QString& name) {
    // A name counts as a cell only when it begins with one of the five cell prefixes followed by
    // an underscore. So "paletteCell_0_0" and "stripe_0" match, while "paletteScrollBar",
    // "colourGroup" and "leftPickMarker_0" do not and are looked up as ordinary widgets. The
    // expression is static, so it is compiled once for all calls.
    static const QRegularExpression cell(QStringLiteral("^(colourPanel|paletteCell|pickCell|"
                                                        "roadCell|stripe)_"));
    return cell.match(name).hasMatch() ? Interface(window.FindCell(name))
                                       : Interface(window.Find(name));
}

// An assistive technology listens for as long as this lives.
struct Listening {
    // Switching Qt's accessibility on in the constructor and off in the destructor ties listening
    // to a scope. Copying is deleted so that no second object can switch it off while the first
    // still lives.
    Listening() { QAccessible::setActive(true); }
    ~Listening() { QAccessible::setActive(false); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// The colour a panel shows, with its word, and whether in its bright shade. Black looks the
// same in both shades and reads as dim.
struct Shown {
    // -1 is what ShownColour returns when the panel's colour matches neither shade of any colour.
    int colour = -1; // none of the eight
    QString word;
    bool bright = false;
};
// Tries each colour dim first, then bright, and returns the first match, so a colour whose two
// shades are equal comes back dim. When nothing matches, the word is one that no expected name
// contains, so the mismatch shows in the failure message instead of passing silently.
Shown ShownColour(const PanelCell* panel) {
    for (int colour = 0; colour < kColourCount; ++colour)
        for (bool bright : {false, true})
            if (ScreenColour(colour, bright) == panel->colour())
                return {colour, QLatin1String(ExpectedColourWord(colour)), bright};
    return {-1, QStringLiteral("no colour of the eight"), false};
}

// "R, cell K: COLOUR" with " bright" where the panel shows the bright shade; for a black panel
// `blackBright` says, as the screen cannot.
QString CellText(int row, int column, const PanelCell* panel, bool blackBright) {
    const Shown shown = ShownColour(panel);
    // Only black takes its brightness from the caller; every other colour takes it from the shade
    // actually painted.
    const bool bright = shown.colour == Black ? blackBright : shown.bright;
    // The column is zero-based and printed one-based: row 5, column 0 and a bright red panel give
    // "5, cell 1: red bright".
    return QStringLiteral("%1, cell %2: %3%4")
        .arg(row)
        .arg(column + 1)
        .arg(shown.word, bright ? QStringLiteral(" bright") : QString());
}

// Every name the refresh keeps, checked against what its control shows: the row from the
// scroll bar and the visual row, the cell from the column, the colour from the panel's own
// shade, the picks from the markers, the course from the caption. The new road holds no
// bright black cell, which only the palette grid (by its bright box) could tell apart.
// Empty when all agree, else the first that does not.
QString NamesDisagreeingWithTheScreen(Window& window) {
    // Yields an empty string when the names agree. Otherwise it yields a message naming the
    // control by its object name, with the actual and expected names.
    const auto differ = [](auto* control, const QString& expected) {
        const QString actual = NameOf(control);
        return actual == expected ? QString()
                                  : QStringLiteral("%1 is named \"%2\", expected \"%3\"")
                                        .arg(control->objectName(), actual, expected);
    };
    // Holds the first mismatch only. Once it is set, check no longer calls differ, so later
    // controls are not read at all.
    QString first;
    const auto check = [&](auto* control, const QString& expected) {
        if (first.isEmpty())
            first = differ(control, expected);
    };
    // The chosen colour panel is the one with a lowered outer bevel, and only that panel gets ",
    // selected".
    for (int i = 0; i < kColourCount; ++i)
        check(window.colourPanels[i],
              QStringLiteral("Colour %1%2")
                  .arg(ShownColour(window.colourPanels[i]).word,
                       window.colourPanels[i]->bevelOuter() == Panel::Bevel::Lowered
                           ? QStringLiteral(", selected")
                           : QString()));
    // The row a visual row stands for is derived from the scroll bar, not read from the cell. As
    // the expected names show, visual row 0 is the top and holds the highest row: at the start
    // view, palette visual row 0 is row 5 and visual row 5 is row 0.
    const int paletteOffset = OffsetOfBar(window.paletteScrollBar);
    for (int j = 0; j < kPaletteGridRows; ++j) {
        const int row = RowAtVisualRow(paletteOffset, kPaletteGridRows, j);
        check(window.brightBoxes[j], QStringLiteral("Row %1 bright").arg(row));
        // A black palette cell is called bright exactly when its row's bright box is checked. This
        // is the one place where the screen cannot tell.
        for (int c = 0; c < kCellsPerRow; ++c)
            check(window.paletteCells[c][j],
                  "Palette row " + CellText(row, c, window.paletteCells[c][j],
                                            window.brightBoxes[j]->isChecked()));
    }
    const int pickOffset = OffsetOfBar(window.pickScrollBar);
    for (int j = 0; j < kPickGridRows; ++j) {
        const int row = RowAtVisualRow(pickOffset, kPickGridRows, j);
        // The left marker's text comes before the right's, so a row holding both picks reads ",
        // left pick, right pick".
        const QString marks = QString(window.leftPickMarkers[j]->isHidden() ? "" : ", left pick") +
                              QString(window.rightPickMarkers[j]->isHidden() ? "" : ", right pick");
        // Pick cells and road cells pass false for black, which holds for the new road as the
        // function's comment says.
        for (int c = 0; c < kCellsPerRow; ++c)
            check(window.pickCells[c][j],
                  "Palette row " + CellText(row, c, window.pickCells[c][j], false) + marks);
    }
    const int roadOffset = OffsetOfBar(window.roadScrollBar);
    for (int j = 0; j < kRoadGridRows; ++j) {
        const int row = RowAtVisualRow(roadOffset, kRoadGridRows, j);
        // The course caption is read from the row's first cell only and shared by all five cells.
        // An empty caption, as on the start rows and end rows, adds nothing.
        const QString caption = window.roadCells[0][j]->caption();
        const QString course = caption.isEmpty() ? QString() : ", course " + caption;
        for (int c = 0; c < kCellsPerRow; ++c)
            check(window.roadCells[c][j],
                  "Road row " + CellText(row, c, window.roadCells[c][j], false) + course);
    }
    // The first half of the stripes belong to the title and the rest to the author line, each
    // numbered from 1 within its half: of eight stripes, t = 5 gives "Author line stripe 2".
    const int stripesPerText = kTextColourCount / 2; // the title's first, then the author's
    for (int t = 0; t < kTextColourCount; ++t)
        check(window.stripes[t], QStringLiteral("%1 stripe %2: %3")
                                     .arg(t < stripesPerText ? "Title" : "Author line")
                                     .arg(t % stripesPerText + 1)
                                     .arg(ShownColour(window.stripes[t]).word));
    return first;
}

// Every control whose name follows the road, with the name it holds of its own (empty when
// none was ever given).
QStringList OwnNamesOfTheRefreshedControls(Window& window) {
    // Reads the name stored on each widget itself, not the text its accessible interface reports,
    // so it shows whether a name was ever set on the control.
    QStringList names;
    // The families and their order mirror the checks in NamesDisagreeingWithTheScreen. Callers
    // only test that every entry is empty.
    for (PanelCell* panel : window.colourPanels)
        names << panel->accessibleName();
    for (CheckBox* check : window.brightBoxes)
        names << check->accessibleName();
    for (const auto& column : window.paletteCells)
        for (PanelCell* panel : column)
            names << panel->accessibleName();
    for (const auto& column : window.pickCells)
        for (PanelCell* panel : column)
            names << panel->accessibleName();
    for (const auto& column : window.roadCells)
        for (PanelCell* panel : column)
            names << panel->accessibleName();
    for (PanelCell* panel : window.stripes)
        names << panel->accessibleName();
    return names;
}

// What the user does before the names are read.
enum class Action {
    // Each action is a gesture made through the real widgets in namesFollowTheRoad. The row
    // numbers in the names are those shown at the start view.
    PaintRedOnRow5,
    RightPickRow4,
    PaintRoadRow10WithRow3,
    PaletteUpOneRow,
    RoadToTheTop,
    ClickTheFirstTitleStripe,
    UnbrightenRow4
};

} // namespace

// Registers Action with Qt's meta-type system so a test data column can hold it and QFETCH can
// read it back. The macro has to sit at global scope, which is why it is outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Action)

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, so each one starts with nobody listening even if it ended
    // before a Listening object went out of scope.
    void cleanup() { QAccessible::setActive(false); }

    // Given when the window is built, whether or not anyone listens.
    void fixedNames_data() {
        // These rows are checked with no listener active, so the names must be set when the window
        // is built, not by the refresh.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("title box") << "titleEdit"
                                   << "Road Name";
        QTest::newRow("author box") << "authorEdit"
                                    << "Author line";
        QTest::newRow("minutes") << "minutesBox"
                                 << "Minutes";
        QTest::newRow("tens") << "tensBox"
                              << "Tens of seconds";
        QTest::newRow("seconds") << "secondsBox"
                                 << "Seconds";
        QTest::newRow("palette bar") << "paletteScrollBar"
                                     << "Palette rows";
        QTest::newRow("pick bar") << "pickScrollBar"
                                  << "Palette rows to pick from";
        QTest::newRow("road bar") << "roadScrollBar"
                                  << "Road rows";
        QTest::newRow("boost 0") << "boostRadio_0"
                                 << "Boost black";
        QTest::newRow("boost 1") << "boostRadio_1"
                                 << "Boost blue";
        QTest::newRow("boost 2") << "boostRadio_2"
                                 << "Boost red";
        QTest::newRow("boost 3") << "boostRadio_3"
                                 << "Boost magenta";
        QTest::newRow("boost 5") << "boostRadio_5"
                                 << "Boost cyan";
        QTest::newRow("boost 6") << "boostRadio_6"
                                 << "Boost yellow";
        QTest::newRow("insert") << "insertButton"
                                << "Insert row";
        QTest::newRow("delete") << "deleteButton"
                                << "Delete row";
        QTest::newRow("load") << "loadButton"
                              << "Load";
        QTest::newRow("save") << "saveButton"
                              << "Save";
        QTest::newRow("colour group") << "colourGroup"
                                      << "Colour";
        QTest::newRow("palette group") << "paletteGroup"
                                       << "Road Palette";
        QTest::newRow("pick group") << "pickGroup"
                                    << "Palette";
        QTest::newRow("road group") << "roadGroup"
                                    << "Road";
        QTest::newRow("title stripes group") << "titleColourGroup"
                                             << "Title text colour";
        QTest::newRow("author stripes group") << "authorColourGroup"
                                              << "Author line text colour";
        QTest::newRow("time group") << "gameTimeGroup"
                                    << "Game Time";
        QTest::newRow("palette page") << "palettePage"
                                      << "Palette";
        QTest::newRow("road page") << "roadPage"
                                   << "Road";
        QTest::newRow("information page") << "informationPage"
                                          << "Information";
        QTest::newRow("left pick marker") << "leftPickMarker_0"
                                          << "Left pick";
        QTest::newRow("right pick marker") << "rightPickMarker_10"
                                           << "Right pick";
    }
    void fixedNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ShownWindow w;
        // Control chooses the cell lookup or the widget lookup by the name's prefix; every control
        // in these rows is a widget.
        QAccessibleInterface* face = Control(w.window, control);
        QCOMPARE(face->text(QAccessible::Name), name);
        // A time box's focus and text lie in its line edit, which is what a screen reader meets.
        if (auto* box = qobject_cast<SpinBox*>(face->object()))
            QCOMPARE(NameOf(box->lineEdit()), name);
    }

    void listeningSetsEveryNameAtOnce_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // These are the new road's names at the start view. Palette visual row 0 is row 5 and
        // visual row 5 is row 0; pick visual row 0 is row 10 and visual row 10 is row 0; road
        // visual row 0 is road row 10, the first course row.
        QTest::newRow("palette top left") << "paletteCell_0_0"
                                          << "Palette row 5, cell 1: black";
        QTest::newRow("palette top right") << "paletteCell_4_0"
                                           << "Palette row 5, cell 5: black";
        QTest::newRow("palette start row") << "paletteCell_4_4"
                                           << "Palette row 1, cell 5: white bright";
        QTest::newRow("palette dim row") << "paletteCell_2_3"
                                         << "Palette row 2, cell 3: yellow";
        QTest::newRow("palette bottom left") << "paletteCell_0_5"
                                             << "Palette row 0, cell 1: black";
        QTest::newRow("bright box on top") << "brightBox_0"
                                           << "Row 5 bright";
        QTest::newRow("bright box at the bottom") << "brightBox_5"
                                                  << "Row 0 bright";
        QTest::newRow("pick top left") << "pickCell_0_0"
                                       << "Palette row 10, cell 1: black";
        QTest::newRow("pick left pick") << "pickCell_4_5"
                                        << "Palette row 5, cell 5: black, left pick";
        QTest::newRow("pick right pick") << "pickCell_0_10"
                                         << "Palette row 0, cell 1: black, right pick";
        QTest::newRow("pick checker row") << "pickCell_1_7"
                                          << "Palette row 3, cell 2: blue bright";
        QTest::newRow("road top left") << "roadCell_0_0"
                                       << "Road row 10, cell 1: black, course 1";
        QTest::newRow("road bottom right") << "roadCell_4_10"
                                           << "Road row 0, cell 5: white bright";
        QTest::newRow("road start row 1") << "roadCell_1_9"
                                          << "Road row 1, cell 2: yellow";
        QTest::newRow("colour chosen") << "colourPanel_1"
                                       << "Colour blue, selected";
        QTest::newRow("colour white") << "colourPanel_7"
                                      << "Colour white";
        QTest::newRow("first title stripe") << "stripe_0"
                                            << "Title stripe 1: red";
        QTest::newRow("last author stripe") << "stripe_7"
                                            << "Author line stripe 4: cyan";
    }
    // Nobody listens when the window opens, so no name is built; the moment someone does,
    // every name is set, before any further refresh.
    void listeningSetsEveryNameAtOnce() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ShownWindow w;
        // Before anyone listens, no control in the refreshed families has a name of its own yet.
        for (const QString& own : OwnNamesOfTheRefreshedControls(w.window))
            QCOMPARE(own, QString());
        QAccessibleInterface* face = Control(w.window, control);
        // The name must differ at this point, or the comparison after listening starts would prove
        // nothing.
        QVERIFY(face->text(QAccessible::Name) != name);
        // Nothing happens between switching on and reading the name, so the names must be set at
        // the moment listening starts, not at the next refresh.
        Listening listening;
        QCOMPARE(face->text(QAccessible::Name), name);
        // Beyond the one control of the row, every refreshed name must agree with what its control
        // shows.
        const QString disagreeing = NamesDisagreeingWithTheScreen(w.window);
        QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing));
    }

    // A user's action through the real controls, then the names of the controls it changed.
    void namesFollowTheRoad_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Painting visual row 0 changes palette row 5. The pick grid shows that row in its visual
        // row 5, which holds the left pick at the start view.
        QTest::newRow("paint: the cell") << Action::PaintRedOnRow5 << "paletteCell_0_0"
                                         << "Palette row 5, cell 1: red";
        // Clicking the red panel moves ", selected" from blue to red.
        QTest::newRow("paint: the chosen colour") << Action::PaintRedOnRow5 << "colourPanel_2"
                                                  << "Colour red, selected";
        QTest::newRow("paint: the colour left") << Action::PaintRedOnRow5 << "colourPanel_1"
                                                << "Colour blue";
        QTest::newRow("paint: the same cell to pick") << Action::PaintRedOnRow5 << "pickCell_0_5"
                                                      << "Palette row 5, cell 1: red, left pick";
        // Right-pressing pick visual row 6 (row 4) moves the right pick there from row 0, the
        // bottom visual row 10.
        QTest::newRow("pick: the row picked") << Action::RightPickRow4 << "pickCell_0_6"
                                              << "Palette row 4, cell 1: blue bright, right pick";
        QTest::newRow("pick: the row it left") << Action::RightPickRow4 << "pickCell_0_10"
                                               << "Palette row 0, cell 1: black";
        // The left press on pick visual row 7 (row 3) makes that row the left pick and takes the
        // mark from row 5. The press on road visual row 0 (row 10, course 1) then paints that road
        // row with it.
        QTest::newRow("road: the row painted") << Action::PaintRoadRow10WithRow3 << "roadCell_2_0"
                                               << "Road row 10, cell 3: white bright, course 1";
        QTest::newRow("road: the new left pick")
            << Action::PaintRoadRow10WithRow3 << "pickCell_0_7"
            << "Palette row 3, cell 1: white bright, left pick";
        QTest::newRow("road: the old left pick") << Action::PaintRoadRow10WithRow3 << "pickCell_0_5"
                                                 << "Palette row 5, cell 1: black";
        // One click on the arrow scrolls the palette up a row, so the top now shows row 6 and the
        // bottom shows row 1.
        QTest::newRow("scroll: bright box") << Action::PaletteUpOneRow << "brightBox_0"
                                            << "Row 6 bright";
        QTest::newRow("scroll: top cell") << Action::PaletteUpOneRow << "paletteCell_0_0"
                                          << "Palette row 6, cell 1: black";
        QTest::newRow("scroll: bottom cell") << Action::PaletteUpOneRow << "paletteCell_4_5"
                                             << "Palette row 1, cell 5: white bright";
        // With the road thumb at bar value 0, the top visual row shows road row 761 and visual row
        // 2 shows the last course row, 759.
        QTest::newRow("road top: end row") << Action::RoadToTheTop << "roadCell_0_0"
                                           << "Road row 761, cell 1: blue bright";
        QTest::newRow("road top: last course row") << Action::RoadToTheTop << "roadCell_0_2"
                                                   << "Road row 759, cell 1: black, course 750";
        QTest::newRow("stripe: clicked") << Action::ClickTheFirstTitleStripe << "stripe_0"
                                         << "Title stripe 1: magenta";
        // A title stripe click leaves the author line's first stripe, index 4, as it was.
        QTest::newRow("stripe: the author's stays")
            << Action::ClickTheFirstTitleStripe << "stripe_4"
            << "Author line stripe 1: red";
        // brightBoxes[1] is row 4's box at the start view. The expected names show row 3 dimming
        // along with it.
        QTest::newRow("bright box: the row dims") << Action::UnbrightenRow4 << "paletteCell_0_1"
                                                  << "Palette row 4, cell 1: blue";
        QTest::newRow("bright box: its pair dims") << Action::UnbrightenRow4 << "paletteCell_1_2"
                                                   << "Palette row 3, cell 2: blue";
    }
    void namesFollowTheRoad() {
        QFETCH(Action, action);
        QFETCH(QString, control);
        QFETCH(QString, name);
        ShownWindow w;
        Window& window = w.window;
        // Listening starts before the action, so the refresh that follows each action must update
        // the names.
        Listening listening;
        switch (action) {
        case Action::PaintRedOnRow5:
            w.ShowPage(window.palettePage);
            // A click on a colour panel chooses that colour; the click on a palette cell that
            // follows paints the cell.
            Click(window.colourPanels[Red]);
            Click(window.paletteCells[0][0]);
            break;
        case Action::RightPickRow4:
            w.ShowPage(window.roadPage);
            Press(window.pickCells[0][6], Qt::RightButton);
            break;
        case Action::PaintRoadRow10WithRow3:
            w.ShowPage(window.roadPage);
            Press(window.pickCells[0][7], Qt::LeftButton);
            Press(window.roadCells[2][0], Qt::LeftButton);
            break;
        case Action::PaletteUpOneRow:
            w.ShowPage(window.palettePage);
            ClickArrow(window.paletteScrollBar, false);
            break;
        case Action::RoadToTheTop:
            w.ShowPage(window.roadPage);
            // Bar value 0 brings the top of the road into view.
            DragThumbTo(window.roadScrollBar, 0);
            break;
        case Action::ClickTheFirstTitleStripe:
            w.ShowPage(window.informationPage);
            Click(window.stripes[0]);
            break;
        case Action::UnbrightenRow4:
            w.ShowPage(window.palettePage);
            ClickBox(window.brightBoxes[1]);
            break;
        // Stops a row whose action has no case here. QFAIL returns before any name is compared.
        default:
            QFAIL("an action this test does not know");
        }
        QCOMPARE(Control(window, control)->text(QAccessible::Name), name);
        const QString disagreeing = NamesDisagreeingWithTheScreen(window);
        QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing));
    }

    // While nobody listens the refresh builds no name: a name stays as it was, empty or as
    // the last listener left it, whatever the road now shows.
    void nobodyListeningLeavesNamesAlone_data() {
        QTest::addColumn<bool>("listenedBefore");
        QTest::addColumn<QString>("name");
        // With no listener ever, the cell's own name stays empty. After one brief listener, the
        // cell keeps the start-view name of palette row 5 even though it is now red.
        QTest::newRow("never listened") << false << QString();
        QTest::newRow("stopped listening") << true << "Palette row 5, cell 1: black";
    }
    void nobodyListeningLeavesNamesAlone() {
        QFETCH(bool, listenedBefore);
        QFETCH(QString, name);
        ShownWindow w;
        Window& window = w.window;
        // The Listening object's scope is the if statement alone, so listening starts and stops at
        // once. That is long enough for every name to be set once; the painting that follows then
        // happens with nobody listening.
        if (listenedBefore)
            Listening listening;
        w.ShowPage(window.palettePage);
        Click(window.colourPanels[Red]);
        Click(window.paletteCells[0][0]);
        // The colour check proves the paint happened, so an unchanged name below is due to nobody
        // listening and not to a missed click.
        QCOMPARE(window.paletteCells[0][0]->colour(), QColor(204, 0, 0)); // painted all the same
        QCOMPARE(window.paletteCells[0][0]->accessibleName(), name);
        // The red panel keeps "Colour red" without ", selected" even though it is now chosen,
        // because blue was chosen when the names were last built. With no listener ever, the panel
        // has no name at all.
        QCOMPARE(window.colourPanels[Red]->accessibleName(), listenedBefore ? "Colour red" : "");
    }

    void tabsSayTheirPages() {
        ShownWindow w;
        // The tab bar is the first QTabBar found under the editor window, and its accessible
        // children are its tabs in order.
        QAccessibleInterface* tabs = Interface(w.editorWindow->findChild<QTabBar*>());
        // Checked before child(i), so the loop never asks for a tab that does not exist.
        QVERIFY(tabs->childCount() >= 3);
        const QString names[] = {"Palette", "Road", "Information"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tabs->child(i)->text(QAccessible::Name), names[i]);
    }

    void editBoxesAreLabelledByTheirLabels_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("title") << "titleEdit"
                               << "titleLabel"
                               << "Road Name:";
        QTest::newRow("author line") << "authorEdit"
                                     << "authorLabel"
                                     << "by:";
    }
    void editBoxesAreLabelledByTheirLabels() {
        QFETCH(QString, edit);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        ShownWindow w;
        QWidget* box = w.window.Find(edit);
        auto* caption = qobject_cast<QLabel*>(w.window.Find(label));
        QVERIFY(caption);
        // The label's buddy must be the edit box. The test then expects Qt to report that label as
        // the box's one Label relation.
        QCOMPARE(caption->buddy(), box);
        const auto labels = Interface(box)->relations(QAccessible::Label);
        // There must be exactly one label relation, its object must be the caption, and its name
        // must be the label's text with the colon.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), caption);
        QCOMPARE(labels.first().first->text(QAccessible::Name), labelText);
    }

    void buttonsSayWhatTheyDo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("insert") << "insertButton"
                                << "Inserts a row holding the left pick at the middle row";
        QTest::newRow("delete") << "deleteButton"
                                << "Deletes the middle row";
    }
    void buttonsSayWhatTheyDo() {
        QFETCH(QString, button);
        QFETCH(QString, description);
        ShownWindow w;
        // Descriptions are read without a listener, so they must be fixed when the window is
        // built.
        QCOMPARE(Control(w.window, button)->text(QAccessible::Description), description);
    }

    // Every cell a screen reader meets among the children of the widgets that paint them says
    // what a click on it does, and then every key of the window, so that a screen reader user
    // learns them wherever they explore.
    void cellsSayWhatAClickDoes_data() {
        // A family may be painted by more than one widget; count is the total of their children.
        QTest::addColumn<QStringList>("painters"); // the widgets that paint the family's cells
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("description");
        // The same key list ends every cell's description. It starts with ". " so it joins the
        // click text as a new sentence.
        const QString keys =
            ". Keys: Ctrl+Z undoes the last change to the road, Ctrl+Shift+Z or Ctrl+Y redoes "
            "it, Ctrl+S saves, Ctrl+O loads, Ctrl+Tab and Ctrl+Shift+Tab change the page, "
            "Escape cancels a drag and clears the selection";
        QTest::newRow("colour panels")
            << QStringList{"colourPanels"} << 8
            << "Click to choose this colour for painting palette cells" + keys;
        QTest::newRow("palette cells") << QStringList{"paletteGrid"} << 30
                                       << "Click to paint this cell in the chosen colour" + keys;
        QTest::newRow("pick cells")
            << QStringList{"pickGrid"} << 55
            << "Left click picks this row for the left mouse button, right click for the right "
               "one" +
                   keys;
        QTest::newRow("road cells")
            << QStringList{"roadGrid"} << 55
            << "Left or right click on a course row paints it with that button's pick, a drag "
               "paints every row it crosses, Shift+click paints every course row from the row "
               "clicked last to this one. Ctrl+click selects this row, Ctrl+drag selects every "
               "row it crosses, Ctrl+Shift+click stretches the selection to this row. Ctrl+C "
               "copies the selected rows as road text, Ctrl+V pastes road rows from the "
               "clipboard upward from the lowest selected row, or else from the row clicked "
               "last or just above the rows pasted last" +
                   keys;
        // The title stripes and author stripes are painted by two widgets, counted together to
        // eight.
        QTest::newRow("stripes") << QStringList{"titleStripeCells", "authorStripeCells"} << 8
                                 << "Click to change to the next colour" + keys;
    }
    void cellsSayWhatAClickDoes() {
        QFETCH(QStringList, painters);
        QFETCH(int, count);
        QFETCH(QString, description);
        ShownWindow w;
        int found = 0;
        for (const QString& painter : painters) {
            QAccessibleInterface* panel = Interface(w.window.Find(painter));
            // Every accessible child of each painter must be a cell carrying the family's
            // description; a child of any other kind fails the comparison.
            for (int i = 0; i < panel->childCount(); ++i) {
                QAccessibleInterface* cell = panel->child(i);
                // Parent and index must lead back to the same child, so a screen reader walking up
                // and down the tree returns where it started.
                QCOMPARE(cell->parent(), panel);
                QCOMPARE(panel->indexOfChild(cell), i);
                QCOMPARE(cell->text(QAccessible::Description), description);
                ++found;
            }
        }
        // This equality catches missing cells and extra ones across all painters.
        QCOMPARE(found, count);
    }
};

// QTEST_MAIN builds the application object that the shown windows need. It runs every private slot
// of AccessibilityTest as a test, with its _data functions and cleanup.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
