// What a screen reader is told of the window: names and descriptions that never change, given
// once when the window is built, and the names that follow the road and the view, set with
// every refresh while an assistive technology listens.

#include "tform1.h"

#include "accessibility_watch.h"
#include "accessible_names.h"
#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_edit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace brevalt {

namespace {

// Every name and description is plain ASCII.
QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Grid> void Describe(const Grid& grid, std::string_view description) {
    for (const auto& column : grid)
        for (Panel* panel : column)
            panel->setAccessibleDescription(Text(description));
}

// Qt announces every name it is given, changed or not, and a screen reader would hear about
// every control at every click: only a name that changed is given.
void Rename(QWidget* control, const std::string& name) {
    const QString text = Text(name);
    if (control->accessibleName() != text)
        control->setAccessibleName(text);
}

template <typename Grid, typename Names> void RenameGrid(const Grid& grid, const Names& names) {
    for (int k = 0; k < kGridColumns; ++k)
        for (std::size_t j = 0; j < grid[k].size(); ++j)
            Rename(grid[k][j], names[k][j]);
}

} // namespace

void TForm1::NameControls() {
    // A label names its box through the buddy relation, but a screen reader would read the
    // label's text, colon and all, or "by:"; the boxes say plainly what they hold.
    const std::pair<const char*, EditBox*> labelled[] = {{"Label3", NameEdit},
                                                         {"Label4", AuthorEdit}};
    for (auto [label, box] : labelled)
        findChild<QLabel*>(QLatin1String(label))->setBuddy(box);
    NameEdit->setAccessibleName(QStringLiteral("Road Name"));
    AuthorEdit->setAccessibleName(QStringLiteral("Author line"));

    // A time box's text and focus lie in its line edit, which is what a screen reader meets.
    const std::pair<TCSpinEdit*, QString> times[] = {{TimeEdit0, QStringLiteral("Minutes")},
                                                     {TimeEdit1, QStringLiteral("Tens of seconds")},
                                                     {TimeEdit2, QStringLiteral("Seconds")}};
    for (const auto& [box, name] : times) {
        box->setAccessibleName(name);
        box->lineEdit()->setAccessibleName(name);
    }

    PaletteScrollBar->setAccessibleName(QStringLiteral("Palette rows"));
    PickScrollBar->setAccessibleName(QStringLiteral("Palette rows to pick from"));
    RoadScrollBar->setAccessibleName(QStringLiteral("Road rows"));

    for (int i = 0; i < kColourCount; ++i)
        if (BoostRadios[i])
            BoostRadios[i]->setAccessibleName(Text(BoostRadioName(i)));

    // "Ins>" and "<Del" show what the buttons do; said aloud they would not.
    InsertButton->setAccessibleName(QStringLiteral("Insert row"));
    InsertButton->setAccessibleDescription(
        QStringLiteral("Inserts a row holding the left pick at the middle row"));
    DeleteButton->setAccessibleName(QStringLiteral("Delete row"));
    DeleteButton->setAccessibleDescription(QStringLiteral("Deletes the middle row"));

    // Both stripe groups have one title on screen, where their places tell them apart.
    findChild<QGroupBox*>(QStringLiteral("GroupBox3"))
        ->setAccessibleName(QStringLiteral("Title text colour"));
    findChild<QGroupBox*>(QStringLiteral("GroupBox4"))
        ->setAccessibleName(QStringLiteral("Author line text colour"));
    for (int page = 0; page < pages->count(); ++page)
        pages->widget(page)->setAccessibleName(pages->tabText(page));
    for (int j = 0; j < kPickGridRows; ++j) {
        PickLLabels[j]->setAccessibleName(QStringLiteral("Left pick"));
        PickRLabels[j]->setAccessibleName(QStringLiteral("Right pick"));
    }

    for (Panel* panel : ColourPanels)
        panel->setAccessibleDescription(Text(kColourPanelDescription));
    Describe(PalettePanels, kPaletteCellDescription);
    Describe(PickPanels, kPickCellDescription);
    Describe(RoadPanels, kRoadCellDescription);
    for (Panel* panel : TextColPanels)
        panel->setAccessibleDescription(Text(kStripeDescription));
}

void TForm1::ApplyAccessibleNames() {
    const AccessibleNames names = ComputeAccessibleNames(Image, View);
    for (int i = 0; i < kColourCount; ++i)
        Rename(ColourPanels[i], names.colourPanels[i]);
    for (int j = 0; j < kPaletteGridRows; ++j)
        Rename(PaletteChecks[j], names.brightBoxes[j]);
    RenameGrid(PalettePanels, names.paletteCells);
    RenameGrid(PickPanels, names.pickCells);
    RenameGrid(RoadPanels, names.roadCells);
    for (int t = 0; t < kTextColourCount; ++t)
        Rename(TextColPanels[t], names.stripes[t]);
}

void TForm1::WatchAccessibility() {
    // The moment someone starts listening every name is set at once; when they stop, the
    // names stay as they are and the refresh no longer builds them.
    accessibility_ = std::make_unique<AccessibilityWatch>([this](bool active) {
        if (active)
            Guarded(&TForm1::ApplyAccessibleNames, Readiness::NotRequired)();
    });
}

bool TForm1::SomeoneListens() const {
    return accessibility_ && accessibility_->active();
}

} // namespace brevalt
