// Loaded into a program as it starts (LD_PRELOAD), this tells the benchmark when the program's
// window is on screen: once a window has had its first paint, and with it all its controls
// theirs, it writes "shown" on standard output. It then waits until standard input is closed,
// while the benchmark reads what the process holds in memory, and ends the program as closing
// its window would. The editor and the bare dialog it is measured against load the same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void ReportShown() {
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    QCoreApplication::exit(0);
}

class FirstPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The window's controls are painted after the window itself, and the whole is put
            // on screen, in the same pass; the report waits for it to end.
            QTimer::singleShot(0, &ReportShown);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

// Runs as the program's application object is made, before the program makes its window.
void WatchForTheFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstPaint)
