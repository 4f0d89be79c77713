// The window's controls: where each stands, what it says, what it tells a screen reader, and
// which handler its events run.

#include "editor_window.h"

#include "accessibility_watch.h"
#include "accessible_names.h"
#include "controls/backdrop.h"
#include "controls/cell_panel.h"
#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_box.h"
#include "dialogs.h"
#include "grid_layout.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <tuple>

namespace brevalt {

namespace {

constexpr int kClientWidth = 644;
constexpr int kClientHeight = 476;

QFont WindowFont() {
    const QString preferred = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(preferred)
                     ? QFont(preferred)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

// Every name and description is plain ASCII.
QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control, typename... Args>
Control* Make(QWidget* parent, const QString& name, QRect geometry, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = Make<QLabel>(parent, name, geometry, caption);
    label->setAlignment(alignment);
    // Labels size themselves to their caption: where this system's font is wider than the
    // layout's, grow, keeping the edge the caption is aligned to.
    const int needed = label->fontMetrics().horizontalAdvance(caption);
    if (needed > geometry.width()) {
        if (alignment & Qt::AlignRight)
            geometry.setLeft(geometry.right() + 1 - needed);
        else
            geometry.setWidth(needed);
        label->setGeometry(geometry);
    }
    return label;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, QRect geometry, const QString& title) {
    return Make<QGroupBox>(parent, name, geometry, title);
}

Panel* MakePanel(QWidget* parent, const QString& name, QRect geometry) {
    return Make<Panel>(parent, name, geometry);
}

ScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry,
                         const QString& accessibleName) {
    auto* bar = Make<ScrollBar>(parent, name, geometry);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The bar's groove covers all of it, so filling its background first changes no pixel; and
    // an opaque bar, repainted at every scroll step, spares its group box, the tab page and
    // the window from painting themselves behind it too.
    bar->setAutoFillBackground(true);
    bar->setAccessibleName(accessibleName);
    return bar;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                        const QString& caption) {
    auto* button = Make<QPushButton>(parent, name, geometry, caption);
    // Enter in an edit box must not press a button behind the user's back.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* AddPage(QTabWidget* pages, const QString& name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    // A screen reader announces the page by the caption of its tab.
    page->setAccessibleName(caption);
    pages->addTab(page, caption);
    return page;
}

QString Numbered(const char* family, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
}

// A grid's cells, each where the grid's layout puts it, all painted by one widget that stands
// over them in the control that holds them. Each row is added after the one above it and each
// cell after the one to its left, so that where two cells share a line the later one, which a
// click there lands on, lies on top. A wheel turned over the grid is made to scroll it exactly
// as over its bar: the bar moves and raises its change event, which brings the grid along.
CellPanel* MakeGrid(QWidget* holder, Grid grid, const QString& name, const CellLook& look,
                    std::string_view description) {
    const GridLayout layout = LayoutOf(grid);
    const QPoint origin(layout.left, layout.top);
    const PixelRect last = CellRect(layout, kCellsPerRow - 1, GridRows(grid) - 1);
    auto* cells = Make<CellPanel>(
        holder, name, QRect(origin, QPoint(last.x + last.width - 1, last.y + last.height - 1)));
    for (int j = 0; j < GridRows(grid); ++j) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            const PixelRect place = CellRect(layout, c, j);
            const int cell = cells->AddCell(
                QRect(QPoint(place.x, place.y) - origin, QSize(place.width, place.height)), look);
            Q_ASSERT(cell == GridCellNumber(c, j));
            cells->setCellAccessibleDescription(cell, Text(description));
        }
    }
    return cells;
}

} // namespace

EditorWindow::EditorWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("editorWindow"));
    setWindowTitle(QStringLiteral("Brevalt"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    // A road file dropped anywhere on the window is loaded (editor_window_files.cpp); text
    // dropped on a text box is the box's own.
    setAcceptDrops(true);

    CreatePages();
    SetTabOrder();
    ConnectEvents();
    strokeClock_.start();
    // Every control that shows the road or the view shows it from the start, before the first
    // show, so that the window never shows anything else.
    UpdateDisplay();
    WatchAccessibility();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::CreatePages() {
    pages_ = Make<QTabWidget>(this, QStringLiteral("pages"), QRect(8, 8, 625, 457));
    palettePage_ = AddPage(pages_, QStringLiteral("palettePage"), QStringLiteral("Palette"));
    roadPage_ = AddPage(pages_, QStringLiteral("roadPage"), QStringLiteral("Road"));
    informationPage_ =
        AddPage(pages_, QStringLiteral("informationPage"), QStringLiteral("Information"));
    CreatePalettePage();
    CreateRoadPage();
    CreateInformationPage();
    pages_->setCurrentWidget(informationPage_);
}

void EditorWindow::CreatePalettePage() {
    QGroupBox* colourGroup =
        MakeGroup(palettePage_, QStringLiteral("colourGroup"), {16, 16, 113, 393}, "Colour");
    MakeLabel(colourGroup, QStringLiteral("boostLabel"), {72, 24, 35, 16}, "Boost");
    // The colour panels, 41 pixels square and 40 apart, each overlapping the one above by a
    // line, in one widget.
    colourPanels_ = Make<CellPanel>(colourGroup, QStringLiteral("colourPanels"),
                                    {16, 40, 41, 40 * (kColourCount - 1) + 41});
    for (int i = 0; i < kColourCount; ++i) {
        CellLook look;
        look.bevelWidth = 2;
        // Black's caption is in red, on its black face.
        if (i == Black)
            look.captionColour = Qt::red;
        colourPanels_->AddCell({0, 40 * i, 41, 41}, look);
        colourPanels_->setCellAccessibleDescription(i, Text(kColourPanelDescription));
    }
    for (int i = 0; i < kColourCount; ++i) {
        if (CanBeBoost(i)) {
            auto* radio = Make<RadioButton>(colourGroup, Numbered("boostRadio", i),
                                            {80, 48 + 40 * i, 25, 25});
            radio->setAccessibleName(Text(BoostRadioName(i)));
            boostRadios_[i] = radio;
        }
    }

    QGroupBox* paletteGroup = MakeGroup(palettePage_, QStringLiteral("paletteGroup"),
                                        {144, 16, 457, 393}, "Road Palette");
    auto* paletteFrame =
        Make<QFrame>(paletteGroup, QStringLiteral("paletteFrame"), {16, 24, 393, 353});
    paletteFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Filled with the window's face colour, the frame is opaque: the bright boxes standing on
    // it, which every palette scroll repaints, spare the group box, the tab page and the
    // window from painting themselves behind them too.
    paletteFrame->setAutoFillBackground(true);
    MakeLabel(paletteGroup, QStringLiteral("brightLabel"), {72, 32, 34, 16}, "Bright");
    for (int j = 0; j < kPaletteGridRows; ++j) {
        auto* box =
            Make<CheckBox>(paletteGroup, Numbered("brightBox", j), {24, 48 + 56 * j, 73, 25});
        box->setCaptionLeft(true);
        // Filled with the frame's own face colour, the box is opaque: its repaint at every
        // palette scroll spares the frame behind it.
        box->setAutoFillBackground(true);
        brightBoxes_[j] = box;
    }
    CellLook paletteCell;
    paletteCell.bevelOuter = Panel::Bevel::Lowered;
    paletteCell.borderWidth = 1;
    paletteGrid_ = MakeGrid(paletteGroup, Grid::Palette, QStringLiteral("paletteGrid"), paletteCell,
                            kPaletteCellDescription);
    paletteScrollBar_ = MakeScrollBar(paletteGroup, QStringLiteral("paletteScrollBar"),
                                      {424, 24, 17, 353}, QStringLiteral("Palette rows"));
    paletteGrid_->setWheelTarget(paletteScrollBar_);
}

void EditorWindow::CreateRoadPage() {
    QGroupBox* pickGroup =
        MakeGroup(roadPage_, QStringLiteral("pickGroup"), {8, 16, 257, 393}, "Palette");
    pickGrid_ =
        MakeGrid(pickGroup, Grid::Pick, QStringLiteral("pickGrid"), {}, kPickCellDescription);
    for (int j = 0; j < kPickGridRows; ++j) {
        leftPickMarkers_[j] =
            MakeLabel(pickGroup, Numbered("leftPickMarker", j), {11, 32 + 32 * j, 14, 16}, ">>",
                      Qt::AlignRight | Qt::AlignTop);
        leftPickMarkers_[j]->setAccessibleName(QStringLiteral("Left pick"));
        rightPickMarkers_[j] =
            MakeLabel(pickGroup, Numbered("rightPickMarker", j), {200, 32 + 32 * j, 14, 16}, "<<",
                      Qt::AlignLeft | Qt::AlignTop);
        rightPickMarkers_[j]->setAccessibleName(QStringLiteral("Right pick"));
    }
    // A marker moved hides one label and shows another on the group box, which paints where
    // the hidden one was: kept as pictures, those places spare the tab page and the window. A
    // marker's own look never changes, so the one shown is copied whole from a picture of it.
    std::vector<QRect> markerPlaces;
    for (QLabel* marker : leftPickMarkers_)
        markerPlaces.push_back(marker->geometry());
    for (QLabel* marker : rightPickMarkers_)
        markerPlaces.push_back(marker->geometry());
    new Backdrop(pickGroup, std::move(markerPlaces));
    for (auto* markers : {&leftPickMarkers_, &rightPickMarkers_})
        for (QLabel* marker : *markers)
            new Backdrop(marker, {marker->rect()});
    pickScrollBar_ = MakeScrollBar(pickGroup, QStringLiteral("pickScrollBar"), {224, 24, 17, 353},
                                   QStringLiteral("Palette rows to pick from"));
    pickGrid_->setWheelTarget(pickScrollBar_);

    QGroupBox* roadGroup =
        MakeGroup(roadPage_, QStringLiteral("roadGroup"), {280, 16, 321, 393}, "Road");
    Panel* roadFrame = MakePanel(roadGroup, QStringLiteral("roadFrame"), {16, 24, 257, 353});
    roadFrame->setColour(Qt::black);
    roadFrame->setBevelOuter(Panel::Bevel::Lowered);
    roadGrid_ =
        MakeGrid(roadFrame, Grid::Road, QStringLiteral("roadGrid"), {}, kRoadCellDescription);
    // The course numbers, in the first column.
    for (int j = 0; j < kRoadGridRows; ++j) {
        CellLook numbered = roadGrid_->cellLook(GridCellNumber(0, j));
        numbered.captionColour = Qt::gray;
        roadGrid_->setCellLook(GridCellNumber(0, j), numbered);
    }
    // "Ins>" and "<Del" show what the buttons do; said aloud they would not.
    insertButton_ = MakeButton(roadFrame, QStringLiteral("insertButton"), {8, 176, 33, 33}, "Ins>");
    insertButton_->setAccessibleName(QStringLiteral("Insert row"));
    insertButton_->setAccessibleDescription(
        QStringLiteral("Inserts a row holding the left pick at the middle row"));
    deleteButton_ =
        MakeButton(roadFrame, QStringLiteral("deleteButton"), {216, 160, 33, 33}, "<Del");
    deleteButton_->setAccessibleName(QStringLiteral("Delete row"));
    deleteButton_->setAccessibleDescription(QStringLiteral("Deletes the middle row"));
    const QPoint dots[] = {{8, 80}, {24, 216}, {1, 304}, {217, 264}, {241, 8}, {217, 136}};
    for (int d = 0; d < 6; ++d) {
        QLabel* dot =
            MakeLabel(roadFrame, Numbered("roadDot", d), QRect(dots[d], QSize(3, 16)), ".");
        QPalette white = dot->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        dot->setPalette(white);
    }
    roadScrollBar_ = MakeScrollBar(roadGroup, QStringLiteral("roadScrollBar"), {288, 24, 17, 353},
                                   QStringLiteral("Road rows"));
    roadGrid_->setWheelTarget(roadScrollBar_);
}

void EditorWindow::CreateInformationPage() {
    QWidget* page = informationPage_;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    // A label names its box through the buddy relation, but a screen reader would read the
    // label's text, colon and all, or "by:"; the boxes say plainly what they hold.
    QLabel* titleLabel =
        MakeLabel(page, QStringLiteral("titleLabel"), {68, 48, 77, 16}, "Road Name:", right);
    titleEdit_ = Make<EditBox>(page, QStringLiteral("titleEdit"), {152, 48, 201, 24});
    titleEdit_->setMaxLength(FieldWidth(TextField::RoadName));
    titleLabel->setBuddy(titleEdit_);
    titleEdit_->setAccessibleName(QStringLiteral("Road Name"));
    QLabel* authorLabel =
        MakeLabel(page, QStringLiteral("authorLabel"), {127, 208, 18, 16}, "by:", right);
    authorEdit_ = Make<EditBox>(page, QStringLiteral("authorEdit"), {152, 208, 201, 24});
    authorEdit_->setMaxLength(FieldWidth(TextField::Author));
    authorLabel->setBuddy(authorEdit_);
    authorEdit_->setAccessibleName(QStringLiteral("Author line"));

    const QRect stripes[4] = {
        {16, 16, 73, 25}, {32, 40, 41, 25}, {32, 64, 41, 25}, {16, 88, 73, 25}};
    // Both stripe groups have one title on screen, where their places tell them apart.
    QGroupBox* titleColourGroup = MakeGroup(page, QStringLiteral("titleColourGroup"),
                                            {432, 8, 169, 161}, "Text Colour (Click)");
    titleColourGroup->setAccessibleName(QStringLiteral("Title text colour"));
    Panel* titleStripes =
        MakePanel(titleColourGroup, QStringLiteral("titleStripes"), {32, 16, 105, 129});
    titleStripes->setColour(Qt::black);
    QGroupBox* authorColourGroup = MakeGroup(page, QStringLiteral("authorColourGroup"),
                                             {432, 176, 169, 161}, "Text Colour (Click)");
    authorColourGroup->setAccessibleName(QStringLiteral("Author line text colour"));
    Panel* authorStripes =
        MakePanel(authorColourGroup, QStringLiteral("authorStripes"), {32, 16, 105, 129});
    authorStripes->setColour(Qt::black);
    // Each text's four stripes in one widget, on the black of the panel that holds them.
    const QRect stripesArea = stripes[0] | stripes[1] | stripes[2] | stripes[3];
    CellLook black;
    black.colour = Qt::black;
    black.bevelOuter = Panel::Bevel::None;
    for (auto [text, holder, name] : {std::tuple{0, titleStripes, "titleStripeCells"},
                                      std::tuple{1, authorStripes, "authorStripeCells"}}) {
        stripes_[text] = Make<CellPanel>(holder, QLatin1String(name), stripesArea);
        stripes_[text]->setFace(black);
        for (const QRect& stripe : stripes) {
            const int cell = stripes_[text]->AddCell(stripe.translated(-stripesArea.topLeft()));
            stripes_[text]->setCellAccessibleDescription(cell, Text(kStripeDescription));
        }
    }

    QGroupBox* gameTimeGroup =
        MakeGroup(page, QStringLiteral("gameTimeGroup"), {8, 336, 409, 81}, "Game Time");
    const char* boxNames[] = {"minutesBox", "tensBox", "secondsBox"};
    const QRect boxPlaces[] = {{56, 32, 41, 26}, {192, 32, 41, 26}, {240, 32, 41, 26}};
    for (std::size_t d = 0; d < kTimeDigits.size(); ++d) {
        SpinBox* box = Make<SpinBox>(gameTimeGroup, QLatin1String(boxNames[d]), boxPlaces[d]);
        box->setMaximum(kTimeDigits[d].max);
        // A time box's text and focus lie in its line edit, which is what a screen reader
        // meets; it hears the digit's name, capitalised.
        QString spoken = Text(kTimeDigits[d].name);
        spoken[0] = spoken[0].toUpper();
        box->setAccessibleName(spoken);
        box->lineEdit()->setAccessibleName(spoken);
        timeBoxes_[d] = box;
        if (d == 0)
            MakeLabel(gameTimeGroup, QStringLiteral("minutesLabel"), {104, 40, 46, 16}, "minutes");
    }
    MakeLabel(gameTimeGroup, QStringLiteral("secondsLabel"), {288, 40, 52, 16}, "seconds");
    // The text and time boxes' rounded corners show what stands behind them, which each change
    // of their text would have paint again: kept as pictures, their places spare the group box,
    // the tab page and the window.
    new Backdrop(gameTimeGroup,
                 {timeBoxes_[0]->geometry(), timeBoxes_[1]->geometry(), timeBoxes_[2]->geometry()});
    new Backdrop(page, {titleEdit_->geometry(), authorEdit_->geometry()});

    Panel* filePanel = MakePanel(page, QStringLiteral("filePanel"), {432, 344, 169, 73});
    filePanel->setBevelOuter(Panel::Bevel::Lowered);
    filePanel->setBevelInner(Panel::Bevel::Raised);
    loadButton_ = MakeButton(filePanel, QStringLiteral("loadButton"), {14, 8, 139, 25}, "Load");
    saveButton_ = MakeButton(filePanel, QStringLiteral("saveButton"), {16, 40, 137, 25}, "Save");
}

void EditorWindow::SetTabOrder() {
    // Panels, labels and group boxes take no focus; the radio group is one stop (Qt moves
    // the focus to its checked button), its buttons in the order of their colours.
    QList<QWidget*> order;
    for (int i = 0; i < kColourCount; ++i)
        if (CanBeBoost(i))
            order << boostRadios_[i];
    order << paletteScrollBar_;
    for (CheckBox* box : brightBoxes_)
        order << box;
    order << pickScrollBar_ << insertButton_ << deleteButton_ << roadScrollBar_ << titleEdit_
          << authorEdit_;
    for (SpinBox* box : timeBoxes_)
        order << box;
    order << loadButton_ << saveButton_;
    QWidget::setTabOrder(pages_, order.front());
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void EditorWindow::ConnectEvents() {
    // The colour panel clicked is the colour.
    Handle(colourPanels_, &CellPanel::Click, [this](int colour) { ColourPanelClick(colour); });
    for (int i = 0; i < kColourCount; ++i)
        if (boostRadios_[i])
            Handle(boostRadios_[i], &RadioButton::Click, [this, i] { BoostRadioClick(i); });
    // Each grid tells its presses, the pointer's moves while a button is held, and the release.
    for (Grid grid : {Grid::Palette, Grid::Pick, Grid::Road}) {
        CellPanel* cells = GridPanel(grid);
        Handle(
            cells, &CellPanel::MouseDown,
            [this, grid](Qt::MouseButton button, QPoint position, Qt::KeyboardModifiers modifiers) {
                GridCellMouseDown(grid, button, position, modifiers);
            });
        Handle(cells, &CellPanel::MouseMove,
               [this, grid](QPoint position) { GridCellMouseMove(grid, position); });
        Handle(cells, &CellPanel::MouseUp, [this, grid](Qt::MouseButton button, QPoint position) {
            GridCellMouseUp(grid, button, position);
        });
    }
    for (int j = 0; j < kPaletteGridRows; ++j)
        Handle(brightBoxes_[j], &CheckBox::Click, [this, j] { BrightBoxClick(j); });
    for (auto [bar, grid] :
         {std::pair{paletteScrollBar_, Grid::Palette}, std::pair{pickScrollBar_, Grid::Pick},
          std::pair{roadScrollBar_, Grid::Road}})
        Handle(bar, &ScrollBar::valueChanged,
               [this, grid](int position) { ScrollBarChange(grid, position); });
    Handle(pages_, &QTabWidget::currentChanged, [this] { PageChange(); });
    ConnectKeys(); // editor_window_keys.cpp
    scrollOnTimer_ = new QTimer(this);
    Handle(scrollOnTimer_, &QTimer::timeout, [this] { ScrollOnTick(); });
    Handle(insertButton_, &QPushButton::clicked, [this] { InsertButtonClick(); });
    Handle(deleteButton_, &QPushButton::clicked, [this] { DeleteButtonClick(); });
    for (int text = 0; text < 2; ++text)
        Handle(stripes_[text], &CellPanel::Click,
               [this, text](int stripe) { StripeClick(text * kStripesPerText + stripe); });
    for (TextField field : {TextField::RoadName, TextField::Author}) {
        Handle(TextBox(field), &EditBox::Enter, [this, field] { TextBoxEnter(field); });
        Handle(TextBox(field), &EditBox::Exit, [this, field] { TextBoxExit(field); });
    }
    for (SpinBox* box : timeBoxes_)
        Handle(box, &SpinBox::Change, [this] { TimeBoxChange(); });
    Handle(loadButton_, &QPushButton::clicked, [this] { LoadButtonClick(); });
    Handle(saveButton_, &QPushButton::clicked, [this] { SaveButtonClick(); });
}

void EditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarded([this] { WindowShown(); })();
}

void EditorWindow::ReportError(const QString& message) {
    dialogs_.ShowError(this, message);
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // Escape must not close the window (it cancels a stroke, as a shortcut), nor Enter press
    // a button.
    QWidget::keyPressEvent(event);
}

EditBox* EditorWindow::TextBox(TextField field) const {
    return field == TextField::RoadName ? titleEdit_ : authorEdit_;
}

CellPanel* EditorWindow::GridPanel(Grid grid) const {
    switch (grid) {
    case Grid::Palette:
        return paletteGrid_;
    case Grid::Pick:
        return pickGrid_;
    case Grid::Road:
        break;
    }
    return roadGrid_;
}

} // namespace brevalt
