// Load and Save: the only file operations. Each ends with its outcome box and a refresh,
// whatever happened.

#include "editor_window.h"

#include "dialogs.h"
#include "road_file.h"

namespace brevalt {

void EditorWindow::LoadButtonClick() {
    std::optional<RoadImage::Bytes> read;
    if (const std::optional<QString> path = dialogs_.AskLoadPath(this))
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

} // namespace brevalt
