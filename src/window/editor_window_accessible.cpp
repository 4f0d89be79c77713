// What a screen reader is told of the road: the names that follow the road and the view, set
// with every refresh while an assistive technology listens. The names and descriptions that
// never change are given where each page is built.

#include "editor_window.h"

#include "accessibility_watch.h"
#include "accessible_names.h"
#include "controls/cell_panel.h"
#include "controls/check_box.h"

namespace brevalt {

namespace {

QString Latin1(const std::string& name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Qt announces every name it is given, changed or not, and a screen reader would hear about
// every control at every click: only a name that changed is given.
void Rename(QWidget* control, const std::string& name) {
    const QString text = Latin1(name);
    if (control->accessibleName() != text)
        control->setAccessibleName(text);
}

// The panel announces a cell's name only when it changes.
template <typename Names> void RenameGrid(CellPanel* grid, const Names& names) {
    for (int k = 0; k < kCellsPerRow; ++k)
        for (std::size_t j = 0; j < names[k].size(); ++j)
            grid->setCellAccessibleName(GridCellNumber(k, static_cast<int>(j)),
                                        Latin1(names[k][j]));
}

} // namespace

void EditorWindow::ApplyAccessibleNames() {
    const AccessibleNames names =
        ComputeAccessibleNames(editor_.road(), editor_.view(), editor_.Selection());
    for (int i = 0; i < kColourCount; ++i)
        colourPanels_->setCellAccessibleName(i, Latin1(names.colourPanels[i]));
    for (int j = 0; j < kPaletteGridRows; ++j)
        Rename(brightBoxes_[j], names.brightBoxes[j]);
    RenameGrid(paletteGrid_, names.paletteCells);
    RenameGrid(pickGrid_, names.pickCells);
    RenameGrid(roadGrid_, names.roadCells);
    for (int t = 0; t < kTextColourCount; ++t)
        stripes_[t / kStripesPerText]->setCellAccessibleName(t % kStripesPerText,
                                                             Latin1(names.stripes[t]));
}

void EditorWindow::WatchAccessibility() {
    // The moment someone starts listening every name is set at once; when they stop, the
    // names stay as they are and the refresh builds none until someone listens again.
    accessibility_ = std::make_unique<AccessibilityWatch>([this](bool active) {
        if (active)
            Guarded([this] { ApplyAccessibleNames(); })();
    });
}

bool EditorWindow::SomeoneListens() const {
    return accessibility_ && accessibility_->active();
}

} // namespace brevalt
