#pragma once

// The road named on the command line, loaded into the shown window.

#include <QString>

namespace brevalt {

class EditorWindow;

// Loads the road file at `path` into `window` as the Load button does, once the window is on
// screen: its outcome box then stands over the window, which already shows what it holds.
// Call it after the window's show(); it returns at once.
void LoadOnceOnScreen(EditorWindow& window, const QString& path);

} // namespace brevalt
