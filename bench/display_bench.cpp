// How fast the window feels: one refresh with its repaint, the road scrolled end to end, and
// the time from starting the program to its window on screen. Run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/display_bench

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

// One refresh and its repaint, on each page, with every grid showing other rows each time so
// that every panel really changes.
void MeasureRefresh(TForm1& form) {
    for (QWidget* page : {form.palettePage, form.roadPage, form.informationPage}) {
        form.pages->setCurrentWidget(page);
        Repaint();
        std::vector<double> micros;
        micros.reserve(kRefreshRuns);
        QElapsedTimer timer;
        for (int run = 0; run < kRefreshRuns; ++run) {
            const int shift = run % 2;
            ViewState view;
            view.PaletteOffset = shift;
            view.PickOffset = shift;
            view.RoadOffset = shift;
            view.SelectedColour = 1 + shift;
            form.SetViewForTesting(view);
            timer.start();
            form.UpdateDisplay();
            Repaint();
            micros.push_back(timer.nsecsElapsed() / 1000.0);
        }
        std::printf("refresh with repaint, page %-11s median %7.1f us   max %7.1f us  (%d runs)\n",
                    qPrintable(form.pages->tabText(form.pages->indexOf(page))), Median(micros),
                    *std::max_element(micros.begin(), micros.end()), kRefreshRuns);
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
    MeasureRefresh(form);
    MeasureRoadScroll(form);
    MeasureStartup(QCoreApplication::applicationFilePath());
    return 0;
}
