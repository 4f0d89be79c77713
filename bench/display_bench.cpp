// How fast the window feels: one refresh with its repaint, against the floor of painting the
// same cells in one widget; the road scrolled end to end; and the time from starting the
// program to its window on screen. Run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/display_bench

#include "cell_floor.h"
#include "controls/scroll_bar.h"
#include "qt_dialogs.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brevalt;

namespace {

constexpr int kRefreshRuns = 2000;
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

// The two views the refresh runs alternate between, so that every grid shows other rows each
// time and every panel really changes.
ViewState Shifted(int shift) {
    ViewState view;
    view.PaletteOffset = shift;
    view.PickOffset = shift;
    view.RoadOffset = shift;
    view.SelectedColour = 1 + shift;
    return view;
}

QString PageName(const TForm1& form, QWidget* page) {
    return form.pages->tabText(form.pages->indexOf(page));
}

// One refresh and its repaint, on the page shown. Returns the median in microseconds.
double MeasureRefresh(TForm1& form, QWidget* page) {
    form.pages->setCurrentWidget(page);
    Repaint();
    std::vector<double> micros;
    micros.reserve(kRefreshRuns);
    QElapsedTimer timer;
    for (int run = 0; run < kRefreshRuns; ++run) {
        form.SetViewForTesting(Shifted(run % 2));
        timer.start();
        form.UpdateDisplay();
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const double median = Median(micros);
    std::printf("refresh with repaint, page %-11s median %7.1f us   max %7.1f us  (%d runs)\n",
                qPrintable(PageName(form, page)), median,
                *std::max_element(micros.begin(), micros.end()), kRefreshRuns);
    return median;
}

// The floor: the page's cells as the two views show them, painted alternately by one plain
// widget of the page's size in one paint event each. Returns the median in microseconds.
double MeasureFloor(TForm1& form, QWidget* page) {
    std::vector<CellFloor::Cell> shown[2];
    for (int shift = 0; shift < 2; ++shift) {
        form.SetViewForTesting(Shifted(shift));
        form.UpdateDisplay();
        shown[shift] = CellFloor::CellsOf(page);
    }
    CellFloor floor;
    floor.resize(page->size());
    floor.setCells(&shown[0]);
    floor.show();
    Repaint();
    std::vector<double> micros;
    micros.reserve(kRefreshRuns);
    QElapsedTimer timer;
    for (int run = 0; run < kRefreshRuns; ++run) {
        timer.start();
        floor.setCells(&shown[run % 2]);
        floor.update();
        Repaint();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const double median = Median(micros);
    std::printf("floor, %3zu cells of page %-11s median %7.1f us\n", shown[0].size(),
                qPrintable(PageName(form, page)), median);
    return median;
}

void MeasurePages(TForm1& form) {
    for (QWidget* page : {form.palettePage, form.roadPage, form.informationPage}) {
        const double refresh = MeasureRefresh(form, page);
        const double floor = MeasureFloor(form, page);
        std::printf("  page %-11s refresh / floor = %.1f\n", qPrintable(PageName(form, page)),
                    refresh / floor);
    }
    form.SetViewForTesting(ViewState{});
    form.UpdateDisplay();
}

// The user drags the road's thumb from the bottom to the top: every position raises the
// bar's change event, which refreshes the window.
void MeasureRoadScroll(TForm1& form) {
    form.pages->setCurrentWidget(form.roadPage);
    Repaint();
    QElapsedTimer timer;
    timer.start();
    int positions = 0;
    for (int position = form.RoadScrollBar->Max(); position >= 0; --position, ++positions) {
        form.RoadScrollBar->setPosition(position);
        Repaint();
    }
    std::printf("road scroll bar through all %d positions: %.1f ms (offset now %d)\n", positions,
                timer.nsecsElapsed() / 1e6, form.view().RoadOffset);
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
    TForm1 form(dialogs);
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
    TForm1 form(dialogs);
    form.show();
    Repaint();

    std::printf("Brevalt display benchmark (platform %s)\n", qPrintable(app.platformName()));
    MeasurePages(form);
    MeasureRoadScroll(form);
    MeasureStartup(QCoreApplication::applicationFilePath());
    return 0;
}
