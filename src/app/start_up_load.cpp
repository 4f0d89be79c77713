#include "start_up_load.h"

#include "editor_window.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace brevalt {

namespace {

// Watches the window's native window until the window system first shows it.
class LoadWhenExposed : public QObject {
  public:
    LoadWhenExposed(EditorWindow& window, QString path)
        : QObject(&window), window_(window), path_(std::move(path)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            Load();
        }
        return false;
    }

    // Queued, so that the window first takes the expose and paints itself.
    void Load() {
        QTimer::singleShot(0, &window_,
                           [&window = window_, path = path_] { window.LoadRoadFile(path); });
        deleteLater();
    }

  private:
    EditorWindow& window_;
    const QString path_;
};

} // namespace

void LoadOnceOnScreen(EditorWindow& window, const QString& path) {
    auto* load = new LoadWhenExposed(window, path);
    QWindow* handle = window.windowHandle();
    if (handle && handle->isExposed())
        load->Load();
    else if (handle)
        handle->installEventFilter(load);
    else
        load->Load(); // not shown: there is no screen to wait for
}

} // namespace brevalt
