// Load and Save: the only file operations. Each ends with its outcome box and a refresh,
// whatever happened. A road loads from the Load dialog, from the command line and from a file
// dropped on the window, all in one way.

#include "editor_window.h"

#include "dialogs.h"
#include "road_file.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace brevalt {

namespace {

// The one local file that a drag from a file manager carries, or nothing: text, several
// files, a remote URL and a folder are no road to load.
std::optional<QString> DraggedRoadFile(const QDropEvent& event) {
    // Taken as a copy only: a move would have the file manager delete the file once dropped.
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile() || !urls.first().host().isEmpty())
        return std::nullopt;
    const QString path = urls.first().toLocalFile();
    if (QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

// The dragged file, its drag accepted as a copy; or nothing, the drag refused, which its
// cursor shows.
std::optional<QString> TakeAsCopy(QDropEvent& event) {
    std::optional<QString> path = DraggedRoadFile(event);
    if (path) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
    return path;
}

} // namespace

void EditorWindow::LoadButtonClick() {
    LoadRoadFile(dialogs_.AskLoadPath(this));
}

void EditorWindow::LoadRoadFile(const std::optional<QString>& path) {
    // The button takes the focus, which stores a box being typed in; a drop and the command
    // line do not, and the refresh would show the loaded road's field over what was typed.
    SettleFocusedBox();
    std::optional<RoadImage::Bytes> read;
    if (path)
        read = ReadRoadFile(*path);
    // Read whole or not at all: a failed read leaves the road as it was.
    editor_.Load(read);
    dialogs_.ShowOutcome(this, read ? QStringLiteral("Loaded OK") : QStringLiteral("Load failed."));
    UpdateDisplay();
}

void EditorWindow::SaveButtonClick() {
    // The finish is completed before the dialog, so it stands even when the save does not.
    editor_.CompleteForSave();
    bool saved = false;
    if (const std::optional<QString> path = dialogs_.AskSavePath(this))
        saved = WriteRoadFile(*path, editor_.road());
    dialogs_.ShowOutcome(this, saved ? QStringLiteral("Saved OK") : QStringLiteral("Save failed."));
    UpdateDisplay();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    TakeAsCopy(*event);
}

void EditorWindow::dragMoveEvent(QDragMoveEvent* event) {
    TakeAsCopy(*event);
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = TakeAsCopy(*event);
    if (!path)
        return;
    // After the drop has returned: the file manager waits for it to end, and would wait for
    // as long as the outcome box is up.
    QTimer::singleShot(0, this, Guarded([this, path = *path] { LoadRoadFile(path); }));
}

} // namespace brevalt
