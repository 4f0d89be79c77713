// How fast the window feels: one refresh with its repaint, with and without an assistive
// technology listening, against the floor of painting the same cells in one widget; the road
// scrolled end to end; a stroke over the course, and its undo and redo; and the time from
// starting the program to its window on screen. Run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/display_bench

#include "cell_floor.h"
#include "controls/panel.h"
#include "controls/scroll_bar.h"
#include "editor_window.h"
#include "new_road.h"
#include "qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brevalt;

namespace {

// The refresh, the same with names and the floor take turns in rounds, so that another
// program busy on the machine for a while slows all three alike and the ratios hold.
constexpr int kRounds = 10;
constexpr int kRunsPerRound = 200;
constexpr int kStartupRuns = 10;
const char* const kStartupChild = "--startup-child";

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Repaint() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The two states the refresh runs alternate between: every grid shows other rows, another
// colour is chosen, and the stripes, the title, the author line and the time differ, so that
// every control on every page really changes.
struct Shown {
    ViewState view;
    RoadImage road;
};
Shown Alternative(int shift) {
    Shown shown{ViewState{}, NewRoad()};
    shown.view.PaletteOffset = shift;
    shown.view.PickOffset = shift;
    shown.view.RoadOffset = shift;
    shown.view.SelectedColour = 1 + shift;
    if (shift) {
        for (int t = 0; t < kTextColourCount; ++t)
            shown.road.TextColour(t) = EncodeTextColour(1 + t % 7);
        shown.road.RoadName()[0] = 'X';
        shown.road.Author()[0] = 'Y';
        shown.road.TimeMinutes() = 1;
        shown.road.TimeTens() = 3;
        shown.road.TimeUnits() = 7;
    }
    return shown;
}

void Show(EditorWindow& form, const Shown& shown) {
    form.SetRoadForTesting(shown.road);
    form.SetViewForTesting(shown.view);
}

// The window's controls, found as a user of the program meets them: by their role names.
template <typename Control = QWidget> Control* Find(const EditorWindow& form, const char* name) {
    return form.findChild<Control*>(QLatin1String(name));
}

QTabWidget* Pages(const EditorWindow& form) {
    return Find<QTabWidget>(form, "pages");
}

QString PageName(const EditorWindow& form, QWidget* page) {
    return Pages(form)->tabText(Pages(form)->indexOf(page));
}

// The median of one refresh and its repaint on the page shown, in microseconds.
double MeasureRefresh(EditorWindow& form, QWidget* page, const Shown (&alternatives)[2]) {
    Pages(form)->setCurrentWidget(page);
    Repaint();
    std::vector<double> micros;
    micros.reserve(kRunsPerRound);
    QElapsedTimer timer;
    for (int run = 0; run < kRunsPerRound; ++run) {
        Show(form, alternatives[run % 2]);
        timer.start();
        form.UpdateDisplay();
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return Median(micros);
}

// The floor: the page's cells as the two states show them, painted alternately by one plain
// widget of the page's size, in one paint event each. The median in microseconds.
double MeasureFloor(EditorWindow& form, QWidget* page, const Shown (&alternatives)[2]) {
    std::vector<CellFloor::Cell> cells[2];
    for (int shift = 0; shift < 2; ++shift) {
        Show(form, alternatives[shift]);
        form.UpdateDisplay();
        cells[shift] = CellFloor::CellsOf(page);
    }
    CellFloor floor;
    floor.resize(page->size());
    floor.setCells(&cells[0]);
    floor.show();
    Repaint();
    std::vector<double> micros;
    micros.reserve(kRunsPerRound);
    QElapsedTimer timer;
    for (int run = 0; run < kRunsPerRound; ++run) {
        timer.start();
        floor.setCells(&cells[run % 2]);
        floor.update();
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return Median(micros);
}

// Each page's refresh without anyone listening and with an assistive technology active,
// which also names every control, and both against the page's floor.
void MeasurePages(EditorWindow& form) {
    const Shown alternatives[2] = {Alternative(0), Alternative(1)};
    std::printf(
        "us, median of %d rounds of %d runs   refresh  with names   floor   ratio  with names\n",
        kRounds, kRunsPerRound);
    for (QWidget* page :
         {Find(form, "palettePage"), Find(form, "roadPage"), Find(form, "informationPage")}) {
        std::vector<double> quiet, named, floor, quietRatio, namedRatio;
        for (int round = 0; round < kRounds; ++round) {
            quiet.push_back(MeasureRefresh(form, page, alternatives));
            QAccessible::setActive(true);
            named.push_back(MeasureRefresh(form, page, alternatives));
            QAccessible::setActive(false);
            floor.push_back(MeasureFloor(form, page, alternatives));
            quietRatio.push_back(quiet.back() / floor.back());
            namedRatio.push_back(named.back() / floor.back());
        }
        std::printf("page %-11s                   %8.1f  %10.1f  %6.1f  %6.1f  %10.1f\n",
                    qPrintable(PageName(form, page)), Median(quiet), Median(named), Median(floor),
                    Median(quietRatio), Median(namedRatio));
    }
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
}

// The user drags the road's thumb from the bottom to the top: every position raises the
// bar's change event, which refreshes the window.
void MeasureRoadScroll(EditorWindow& form) {
    Pages(form)->setCurrentWidget(Find(form, "roadPage"));
    ScrollBar* bar = Find<ScrollBar>(form, "roadScrollBar");
    Repaint();
    QElapsedTimer timer;
    timer.start();
    int positions = 0;
    for (int position = bar->maximum(); position >= 0; --position, ++positions) {
        bar->setValue(position);
        Repaint();
    }
    std::printf("road scroll bar through all %d positions: %.1f ms (offset now %d)\n", positions,
                timer.nsecsElapsed() / 1e6, form.view().RoadOffset);
}

// The user steps the palette's thumb from the bottom to the top and back, ten times over:
// each step moves and repaints the bar and refreshes the window, bright boxes included.
void MeasurePaletteScroll(EditorWindow& form) {
    Pages(form)->setCurrentWidget(Find(form, "palettePage"));
    Repaint();
    ScrollBar* bar = Find<ScrollBar>(form, "paletteScrollBar");
    std::vector<double> micros;
    QElapsedTimer timer;
    for (int sweep = 0; sweep < 20; ++sweep) {
        const int step = sweep % 2 == 0 ? -1 : 1;
        for (int moved = 0; moved < bar->maximum(); ++moved) {
            timer.start();
            bar->setValue(bar->value() + step);
            Repaint();
            micros.push_back(timer.nsecsElapsed() / 1000.0);
        }
    }
    std::printf("palette scroll bar stepped %zu times: median %.1f us a step\n", micros.size(),
                Median(micros));
}

int CourseRowsHolding(const RoadImage& road, int paletteRow) {
    int holding = 0;
    for (int row = kFirstCourseRow; row <= kLastCourseRow; ++row)
        holding += road.RoadRow(row) == RowOffsetOf(paletteRow);
    return holding;
}

// The road page's floor, a figure a round.
std::vector<double> RoadPageFloors(EditorWindow& form) {
    std::vector<double> floor;
    const Shown alternatives[2] = {Alternative(0), Alternative(1)};
    for (int round = 0; round < kRounds; ++round)
        floor.push_back(MeasureFloor(form, Find(form, "roadPage"), alternatives));
    return floor;
}

// A stroke over the whole course: the left button held on the road grid's bottom row, the
// pointer moved to its top row, and the road scrolled on under it to the end, as the pointer
// held past the grid's top edge makes it scroll. Each step moves the bar, whose change
// event scrolls the grid, and paints the row that came under the pointer: two refreshes and
// one repaint a painted row. The floor is one repaint of the road page's cells in one paint
// event; at its fastest the road scrolls on 100 rows a second, 10 ms a row.
void MeasureRoadStroke(EditorWindow& form) {
    auto* pages = Pages(form);
    pages->setCurrentWidget(Find(form, "roadPage"));
    auto* bar = Find<ScrollBar>(form, "roadScrollBar");
    bar->setValue(bar->maximum());
    Show(form, {form.view(), NewRoad()});
    form.UpdateDisplay();
    Repaint();

    Panel* pressed = Find<Panel>(form, "roadCell_2_10");
    const Panel* top = Find<Panel>(form, "roadCell_2_0");
    const QPointF at = QPointF(pressed->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, pressed->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &press);
    const QPointF up = QPointF(pressed->mapFrom(pressed->parentWidget(), top->geometry().center()));
    QMouseEvent move(QEvent::MouseMove, up, pressed->mapToGlobal(up), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pressed, &move);
    Repaint();

    std::vector<double> micros;
    QElapsedTimer timer;
    for (int position = bar->maximum() - 1; position >= 0; --position) {
        timer.start();
        bar->setValue(position);
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, up, pressed->mapToGlobal(up), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &release);

    const int painted = CourseRowsHolding(form.road(), form.view().LeftPick);
    const std::vector<double> floor = RoadPageFloors(form);
    std::printf("road stroke over the course: %d course rows painted, %zu scroll steps, median "
                "%.1f us a painted row (floor %.1f us, ratio %.1f)\n",
                painted, micros.size(), Median(micros), Median(floor),
                Median(micros) / Median(floor));
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
}

// Undo and redo of the stroke above: the left button held on the road grid's bottom row
// with the road at its start, the pointer moved to the top row and the road scrolled to its
// end under it, released: one step of 750 painted rows. Ctrl+Z and Ctrl+Shift+Z then take it
// back and make it again, each a key press, the road restored and refreshed and the page
// repainted. The floor is the road page's, as for the stroke.
void MeasureStrokeUndo(EditorWindow& form) {
    auto* pages = Pages(form);
    pages->setCurrentWidget(Find(form, "roadPage"));
    auto* bar = Find<ScrollBar>(form, "roadScrollBar");
    // The left pick, palette row 5, in colours, so that the rows undone look different.
    RoadImage start = NewRoad();
    for (int k = 0; k < kCellsPerRow; ++k)
        start.PaletteCell(5, k) = EncodeCell(1 + k, true);
    Show(form, {ViewState{}, start});
    form.UpdateDisplay();
    Repaint();
    Panel* pressed = Find<Panel>(form, "roadCell_2_10");
    const Panel* top = Find<Panel>(form, "roadCell_2_0");
    const QPoint up = pressed->mapFrom(pressed->parentWidget(), top->geometry().center());
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    QTest::mouseMove(pressed, up);
    for (int position = bar->maximum() - 1; position >= 0; --position)
        bar->setValue(position);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, up);
    Repaint();
    const RoadImage stroked = form.road();

    // The window's shortcuts take keys only in the active window.
    QApplication::setActiveWindow(&form);
    std::vector<double> undo;
    std::vector<double> redo;
    bool undid = true;
    QElapsedTimer timer;
    for (int run = 0; run < kRunsPerRound; ++run) {
        timer.start();
        QTest::keyClick(bar, Qt::Key_Z, Qt::ControlModifier);
        Repaint();
        undo.push_back(timer.nsecsElapsed() / 1000.0);
        undid = undid && form.road() == start;

        timer.start();
        QTest::keyClick(bar, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Repaint();
        redo.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const int painted = CourseRowsHolding(stroked, form.view().LeftPick);
    const bool redid = form.road() == stroked;
    const std::vector<double> floor = RoadPageFloors(form);
    std::printf("undo of a stroke of %d rows, with its refresh and repaint: median %.1f us, "
                "redo %.1f us (floor %.1f us, ratios %.1f and %.1f)%s\n",
                painted, Median(undo), Median(redo), Median(floor), Median(undo) / Median(floor),
                Median(redo) / Median(floor),
                undid && redid ? "" : " - the keys did not undo and redo the stroke");
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
}

void MeasureStartup(const QString& program) {
    std::vector<double> millis;
    for (int run = 0; run < kStartupRuns; ++run) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(program, {kStartupChild});
        if (!child.waitForReadyRead(10000)) {
            std::printf("startup: the child did not answer\n");
            return;
        }
        millis.push_back(timer.nsecsElapsed() / 1e6);
        child.waitForFinished(10000);
    }
    std::printf("process start to window shown: median %.1f ms  (%d runs)\n", Median(millis),
                kStartupRuns);
}

int StartupChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QtDialogs dialogs;
    EditorWindow form(dialogs);
    form.show();
    Repaint();
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kStartupChild) == 0)
        return StartupChild(argc, argv);

    QApplication app(argc, argv);
    QtDialogs dialogs;
    EditorWindow form(dialogs);
    form.show();
    Repaint();

    std::printf("Brevalt display benchmark (platform %s)\n", qPrintable(app.platformName()));
    MeasurePages(form);
    MeasurePaletteScroll(form);
    MeasureRoadScroll(form);
    MeasureRoadStroke(form);
    MeasureStrokeUndo(form);
    MeasureStartup(QCoreApplication::applicationFilePath());
    return 0;
}
