// How fast the window feels: one refresh with its repaint, with and without an assistive
// technology listening, against the floor of painting the same page in one widget; the road
// scrolled end to end; a stroke over the course, and its undo and redo; and the time from
// starting the program to its window on screen, and the memory it then holds, against a bare
// Qt dialog. It drives the window as a user does: its public calls, its scroll bars and pages by
// their role names, keys, and the mouse at points of the window. Run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/display_bench

#include "cell_floor.h"
#include "editor_window.h"
#include "new_road.h"
#include "page_floors.h"
#include "program_start.h"
#include "qt_dialogs.h"
#include "window_grids.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace brevalt;

namespace {

// The refresh, the same with names and the floor take turns in rounds, so that another
// program busy on the machine for a while slows all three alike and the ratios hold.
constexpr int kRounds = 10;
constexpr int kRunsPerRound = 200;
// The editor and the bare dialog start in turns, too.
constexpr int kStartupPairs = 20;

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

// A road on which every cell of every grid differs in colour from its neighbours, so that a
// grid found a cell away from its place would show it.
RoadImage Patterned() {
    RoadImage road = NewRoad();
    for (int row = 0; row < kPaletteRowCount; ++row)
        for (int k = 0; k < kCellsPerRow; ++k)
            road.PaletteCell(row, k) = EncodeCell((row + 3 * k) % kColourCount, false);
    for (int row = 0; row < kRoadRowCount; ++row)
        road.RoadRow(row) = RowOffsetOf(row % kPaletteRowCount);
    return road;
}

void Show(EditorWindow& form, const Shown& shown) {
    form.SetRoadForTesting(shown.road);
    form.SetViewForTesting(shown.view);
}

// The window's controls, found as a user of the program meets them: by their role names.
template <typename Control = QWidget> Control* Find(const EditorWindow& form, const char* name) {
    auto* control = form.findChild<Control*>(QLatin1String(name));
    if (!control) {
        std::fprintf(stderr, "display_bench: the window has no %s\n", name);
        std::exit(1);
    }
    return control;
}

QTabWidget* Pages(const EditorWindow& form) {
    return Find<QTabWidget>(form, "pages");
}

QScrollBar* Bar(const EditorWindow& form, Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return Find<QScrollBar>(form, "paletteScrollBar");
    case Grid::Pick:
        return Find<QScrollBar>(form, "pickScrollBar");
    case Grid::Road:
        break;
    }
    return Find<QScrollBar>(form, "roadScrollBar");
}

QWidget* PageWidget(const EditorWindow& form, Page page) {
    switch (page) {
    case Page::Palette:
        return Find(form, "palettePage");
    case Page::Road:
        return Find(form, "roadPage");
    case Page::Information:
        break;
    }
    return Find(form, "informationPage");
}

QString PageName(const EditorWindow& form, Page page) {
    return Pages(form)->tabText(Pages(form)->indexOf(PageWidget(form, page)));
}

// Where the three grids stand in the window, found once on a patterned road. The road grid's
// place is also where the strokes are made.
struct WindowGrids {
    GridPlace palette;
    GridPlace pick;
    GridPlace road;
    GridOrigins on; // the same places on their pages
};
WindowGrids FindGrids(EditorWindow& form) {
    Show(form, {ViewState{}, Patterned()});
    form.UpdateDisplay();
    const auto find = [&form](Page page, Grid grid) {
        return FindGrid(form, Pages(form), PageWidget(form, page), grid,
                        Bar(form, grid)->parentWidget());
    };
    WindowGrids grids{find(Page::Palette, Grid::Palette),
                      find(Page::Road, Grid::Pick),
                      find(Page::Road, Grid::Road),
                      {}};
    const auto onPage = [&form](const GridPlace& place, Page page) {
        return place.origin - PageWidget(form, page)->mapTo(&form, QPoint(0, 0));
    };
    grids.on = {onPage(grids.palette, Page::Palette), onPage(grids.pick, Page::Road),
                onPage(grids.road, Page::Road)};
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
    return grids;
}

// A page's floor, and what it shows in each of the two states.
struct Floor {
    std::unique_ptr<CellFloor> widget;
    FloorLook looks[2];
};

// The Information page's boxes stand on its floor where they stand on the page.
QRect PlaceOnPage(const EditorWindow& form, QWidget* page, const char* name) {
    const QWidget* box = Find(form, name);
    return QRect(box->mapTo(page, QPoint(0, 0)), box->size());
}

Floor MakeFloor(const EditorWindow& form, Page page, const WindowGrids& grids,
                const Shown (&alternatives)[2]) {
    QWidget* pageWidget = PageWidget(form, page);
    std::vector<QRect> textBoxes;
    std::vector<CellFloor::TimeBox> timeBoxes;
    if (page == Page::Information) {
        textBoxes = {PlaceOnPage(form, pageWidget, "titleEdit"),
                     PlaceOnPage(form, pageWidget, "authorEdit")};
        const char* names[] = {"minutesBox", "tensBox", "secondsBox"};
        for (std::size_t d = 0; d < kTimeDigits.size(); ++d)
            timeBoxes.push_back({PlaceOnPage(form, pageWidget, names[d]), kTimeDigits[d].max});
    }
    Floor floor{std::make_unique<CellFloor>(pageWidget->size(), textBoxes, timeBoxes), {}};
    floor.widget->setFont(pageWidget->font());
    floor.widget->setPalette(pageWidget->palette());
    for (int shift = 0; shift < 2; ++shift) {
        const DisplayModel model =
            ComputeDisplay(alternatives[shift].road, alternatives[shift].view, MakeColourTable());
        floor.looks[shift] = LookOfCells(CellsOfPage(page, model, grids.on, pageWidget->palette()));
        if (page == Page::Information) {
            floor.looks[shift].texts = BoxTexts(model);
            floor.looks[shift].values = BoxValues(model);
        }
    }
    return floor;
}

// The median of one refresh and its repaint on the page shown, in microseconds.
double MeasureRefresh(EditorWindow& form, Page page, const Shown (&alternatives)[2]) {
    Pages(form)->setCurrentWidget(PageWidget(form, page));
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

// The floor: the page as the two states show it, painted alternately by its floor. The median
// in microseconds.
double MeasureFloor(const EditorWindow& form, Page page, const WindowGrids& grids,
                    const Shown (&alternatives)[2]) {
    Floor floor = MakeFloor(form, page, grids, alternatives);
    floor.widget->setLook(floor.looks[1]);
    floor.widget->show();
    Repaint();
    std::vector<double> micros;
    micros.reserve(kRunsPerRound);
    QElapsedTimer timer;
    for (int run = 0; run < kRunsPerRound; ++run) {
        timer.start();
        floor.widget->setLook(floor.looks[run % 2]);
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return Median(micros);
}

// How many of the pixels of a page's cells its floor paints otherwise than the page shows them,
// in both states: none, when the floor paints the same cells.
void CheckFloor(EditorWindow& form, Page page, const WindowGrids& grids,
                const Shown (&alternatives)[2]) {
    QWidget* pageWidget = PageWidget(form, page);
    Pages(form)->setCurrentWidget(pageWidget);
    Floor floor = MakeFloor(form, page, grids, alternatives);
    floor.widget->show();
    long differing = 0;
    long pixels = 0;
    for (int shift = 0; shift < 2; ++shift) {
        Show(form, alternatives[shift]);
        form.UpdateDisplay();
        floor.widget->setLook(floor.looks[shift]);
        Repaint();
        const QImage shown = pageWidget->grab().toImage();
        const QImage painted = floor.widget->grab().toImage();
        for (const FloorCell& cell : floor.looks[shift].cells) {
            for (int y = cell.area.top(); y <= cell.area.bottom(); ++y) {
                for (int x = cell.area.left(); x <= cell.area.right(); ++x) {
                    differing += shown.pixel(x, y) != painted.pixel(x, y);
                    ++pixels;
                }
            }
        }
    }
    std::printf("floor of page %-11s %3zu cells, %7ld of their pixels painted, %ld otherwise "
                "than the page shows them\n",
                qPrintable(PageName(form, page)), floor.looks[0].cells.size(), pixels, differing);
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
}

// Each page's refresh without anyone listening and with an assistive technology active,
// which also names every control, and both against the page's floor.
void MeasurePages(EditorWindow& form, const WindowGrids& grids) {
    const Shown alternatives[2] = {Alternative(0), Alternative(1)};
    for (Page page : {Page::Palette, Page::Road, Page::Information})
        CheckFloor(form, page, grids, alternatives);
    std::printf(
        "us, median of %d rounds of %d runs   refresh  with names   floor   ratio  with names\n",
        kRounds, kRunsPerRound);
    for (Page page : {Page::Palette, Page::Road, Page::Information}) {
        std::vector<double> quiet, named, floor, quietRatio, namedRatio;
        for (int round = 0; round < kRounds; ++round) {
            quiet.push_back(MeasureRefresh(form, page, alternatives));
            QAccessible::setActive(true);
            named.push_back(MeasureRefresh(form, page, alternatives));
            QAccessible::setActive(false);
            floor.push_back(MeasureFloor(form, page, grids, alternatives));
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
    Pages(form)->setCurrentWidget(PageWidget(form, Page::Road));
    QScrollBar* bar = Bar(form, Grid::Road);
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
    Pages(form)->setCurrentWidget(PageWidget(form, Page::Palette));
    Repaint();
    QScrollBar* bar = Bar(form, Grid::Palette);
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
std::vector<double> RoadPageFloors(EditorWindow& form, const WindowGrids& grids) {
    std::vector<double> floor;
    const Shown alternatives[2] = {Alternative(0), Alternative(1)};
    for (int round = 0; round < kRounds; ++round)
        floor.push_back(MeasureFloor(form, Page::Road, grids, alternatives));
    return floor;
}

// Where a stroke is pressed, on the road grid's bottom row, and where the pointer is then
// held, on its top row.
QPoint StrokeStart(const WindowGrids& grids) {
    return grids.road.CellCentre(2, kRoadGridRows - 1);
}
QPoint StrokeHeld(const WindowGrids& grids) {
    return grids.road.CellCentre(2, 0);
}

// A stroke over the whole course: the left button held on the road grid's bottom row, the
// pointer moved to its top row, and the road scrolled on under it to the end, as the pointer
// held past the grid's top edge makes it scroll. Each step moves the bar, whose change
// event scrolls the grid, and paints the row that came under the pointer: two refreshes and
// one repaint a painted row. The floor is one repaint of the road page's cells in one paint
// event; at its fastest the road scrolls on 100 rows a second, 10 ms a row.
void MeasureRoadStroke(EditorWindow& form, const WindowGrids& grids) {
    Pages(form)->setCurrentWidget(PageWidget(form, Page::Road));
    QScrollBar* bar = Bar(form, Grid::Road);
    bar->setValue(bar->maximum());
    Show(form, {form.view(), NewRoad()});
    form.UpdateDisplay();
    Repaint();

    HeldButton held(form, StrokeStart(grids));
    held.MoveTo(StrokeHeld(grids));
    Repaint();
    std::vector<double> micros;
    QElapsedTimer timer;
    for (int position = bar->maximum() - 1; position >= 0; --position) {
        timer.start();
        bar->setValue(position);
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    held.Release(StrokeHeld(grids));

    const int painted = CourseRowsHolding(form.road(), form.view().LeftPick);
    const std::vector<double> floor = RoadPageFloors(form, grids);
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
void MeasureStrokeUndo(EditorWindow& form, const WindowGrids& grids) {
    Pages(form)->setCurrentWidget(PageWidget(form, Page::Road));
    QScrollBar* bar = Bar(form, Grid::Road);
    // The left pick, palette row 5, in colours, so that the rows undone look different.
    RoadImage start = NewRoad();
    for (int k = 0; k < kCellsPerRow; ++k)
        start.PaletteCell(5, k) = EncodeCell(1 + k, true);
    Show(form, {ViewState{}, start});
    form.UpdateDisplay();
    Repaint();
    {
        HeldButton held(form, StrokeStart(grids));
        held.MoveTo(StrokeHeld(grids));
        for (int position = bar->maximum() - 1; position >= 0; --position)
            bar->setValue(position);
        held.Release(StrokeHeld(grids));
    }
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
    const std::vector<double> floor = RoadPageFloors(form, grids);
    std::printf("undo of a stroke of %d rows, with its refresh and repaint: median %.1f us, "
                "redo %.1f us (floor %.1f us, ratios %.1f and %.1f)%s\n",
                painted, Median(undo), Median(redo), Median(floor), Median(undo) / Median(floor),
                Median(redo) / Median(floor),
                undid && redid ? "" : " - the keys did not undo and redo the stroke");
    Show(form, {ViewState{}, NewRoad()});
    form.UpdateDisplay();
}

// A program the benchmark starts: beside it, where a run's programs are kept together, or else
// where this build made it.
QString Program(const char* name, const char* built) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(beside) ? beside : QString::fromLocal8Bit(built);
}

// The editor, as a user starts it, and the bare dialog, in turns: from the process's start to
// its window shown, and its resident memory then.
void MeasureStartup() {
    const QString editor = Program("brevalt", BREVALT_PROGRAM);
    const QString bare = Program("bare_dialog", BARE_DIALOG_PROGRAM);
    const QString probe = Program("libstartup_probe.so", STARTUP_PROBE);
    std::printf("start-up of %s against %s\n", qPrintable(editor), qPrintable(bare));
    std::vector<double> millis[2], kb[2], timeRatio, memoryRatio;
    for (int pair = 0; pair < kStartupPairs; ++pair) {
        const std::optional<ProgramStart> started[2] = {StartToWindowShown(editor, probe),
                                                        StartToWindowShown(bare, probe)};
        if (!started[0] || !started[1]) {
            std::printf("start-up: %s did not show its window\n",
                        qPrintable(started[0] ? bare : editor));
            return;
        }
        for (int p = 0; p < 2; ++p) {
            millis[p].push_back(started[p]->millis);
            kb[p].push_back(static_cast<double>(started[p]->residentKb));
        }
        timeRatio.push_back(millis[0].back() / millis[1].back());
        memoryRatio.push_back(kb[0].back() / kb[1].back());
    }
    std::printf("process start to window shown: median %.1f ms, bare dialog %.1f ms (ratio "
                "%.2f; %d runs each)\n",
                Median(millis[0]), Median(millis[1]), Median(timeRatio), kStartupPairs);
    std::printf("resident memory (VmRSS) once shown: median %.1f MiB, bare dialog %.1f MiB "
                "(ratio %.2f)\n",
                Median(kb[0]) / 1024, Median(kb[1]) / 1024, Median(memoryRatio));
}

// The processors this run may use, as the system lists them.
QByteArray AllowedProcessors() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("Cpus_allowed_list:"))
                return line.mid(18).trimmed();
    return "unknown";
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtDialogs dialogs;
    EditorWindow form(dialogs);
    form.show();
    Repaint();

    std::printf("Brevalt display benchmark (platform %s, processors %s)\n",
                qPrintable(app.platformName()), AllowedProcessors().constData());
    const WindowGrids grids = FindGrids(form);
    MeasurePages(form, grids);
    MeasurePaletteScroll(form);
    MeasureRoadScroll(form);
    MeasureRoadStroke(form, grids);
    MeasureStrokeUndo(form, grids);
    MeasureStartup();
    return 0;
}
