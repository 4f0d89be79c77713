// Load and Save: the only file operations. Each ends with its outcome box and a refresh,
// whatever happened.

#include "tform1.h"

#include "dialogs.h"
#include "finish.h"
#include "road_file.h"

namespace brevalt {

void TForm1::LoadButtonClick() {
    bool loaded = false;
    if (const std::optional<QString> path = dialogs_.AskLoadPath(this)) {
        // Read whole or not at all: a failed read leaves the road as it was.
        if (const std::optional<RoadImage::Bytes> bytes = ReadRoadFile(*path)) {
            Image = RoadImage(*bytes);
            loaded = true;
        }
    }
    dialogs_.ShowOutcome(this,
                         loaded ? QStringLiteral("Loaded OK") : QStringLiteral("Load failed."));
    NormalisePalette(Image);
    UpdateDisplay();
}

void TForm1::SaveButtonClick() {
    // The finish is completed before the dialog, so it stands even when the save does not.
    CompleteFinish(Image);
    bool saved = false;
    if (const std::optional<QString> path = dialogs_.AskSavePath(this))
        saved = WriteRoadFile(*path, Image);
    dialogs_.ShowOutcome(this, saved ? QStringLiteral("Saved OK") : QStringLiteral("Save failed."));
    UpdateDisplay();
}

} // namespace brevalt
