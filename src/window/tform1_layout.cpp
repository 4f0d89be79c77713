// The window's controls: where each stands, what it says, and which handler its events run.

#include "tform1.h"

#include "accessibility_watch.h"
#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_edit.h"
#include "dialogs.h"
#include "new_road.h"
#include "palette_rules.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace brevalt {

namespace {

// The window's client size, fixed in the constructor so the user cannot resize it; the tab widget
// at (8, 8) sized 625 by 457 leaves an 11-pixel margin on each side.
constexpr int kClientWidth = 644;
constexpr int kClientHeight = 476;

// The scroll bars come from the stored layout with this range; construction replaces it.
constexpr int kStoredScrollMax = 45;

// Uses the preferred family only where the font database has it, otherwise the system's general
// font; either way 8 points, the size the stored geometry was laid out for.
QFont WindowFont() {
    const QString preferred = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(preferred)
                     ? QFont(preferred)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

// The control's own constructor arguments come first and the parent last, so one helper builds
// labels, group boxes, panels and spin boxes alike; the object name lets each control be found by
// name.
template <typename Control, typename... Args>
Control* Make(QWidget* parent, const QString& name, QRect geometry, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// Worked example: "Road Name:" right-aligned at {68, 48, 77, 16} has right() = 144; if its text
// needs 90 pixels, left becomes 144 + 1 - 90 = 55, so the right edge stays at 144, next to the
// edit box.
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = Make<QLabel>(parent, name, geometry, caption);
    label->setAlignment(alignment);
    // Labels size themselves to their caption: where this system's font is wider than the
    // layout's, grow, keeping the edge the caption is aligned to.
    const int needed = label->fontMetrics().horizontalAdvance(caption);
    // Labels only ever grow here; a caption narrower than its stored width keeps the stored
    // geometry.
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

// The tag carries an index that handlers read back, such as the colour for ColourPanelClick or the
// stripe for TextColPanelClick; grid panels keep 0 because their handlers work out the cell from
// geometry.
Panel* MakePanel(QWidget* parent, const QString& name, QRect geometry, int tag = 0) {
    auto* panel = Make<Panel>(parent, name, geometry);
    panel->Tag = tag;
    return panel;
}

// Built with the stored range and position; the constructor later sets each bar's real maximum and
// moves the thumb to it.
ScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry) {
    auto* bar = Make<ScrollBar>(parent, name, geometry);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The bar's groove covers all of it, so filling its background first changes no pixel; but
    // an opaque bar, repainted at every scroll step, no longer makes its group box, the tab
    // page and the window paint themselves behind it too.
    bar->setAutoFillBackground(true);
    bar->setMax(kStoredScrollMax);
    bar->setPosition(0);
    return bar;
}

// Clearing autoDefault as well as default keeps a QDialog from choosing any button as the one
// Enter presses.
QPushButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                        const QString& caption) {
    auto* button = Make<QPushButton>(parent, name, geometry, caption);
    // Enter in an edit box must not press a button behind the user's back.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A wheel turned over a grid scrolls it exactly as over its scroll bar: the bar moves and
// raises its change event, which brings the grid along.
template <typename PanelGrid> void TurnWheelOn(const PanelGrid& grid, ScrollBar* bar) {
    for (const auto& column : grid)
        for (Panel* panel : column)
            panel->setWheelTarget(bar);
}

// The page is created without a parent; addTab makes the tab widget its parent.
QWidget* AddPage(QTabWidget* pages, const QString& name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

// For example Numbered("PalettePanel", 2, 5) gives "PalettePanel_2_5": column first, then row.
QString Numbered(const char* family, int c, int j) {
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(family)).arg(c).arg(j);
}

} // namespace

// The customize hint with only the title and close hints leaves the frame without minimise and
// maximise buttons, and the fixed-size hint goes with setFixedSize below.
TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brevalt"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    // The window's background takes the button colour, so the tab pages stand on the button face.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    pages = Make<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(8, 8, 625, 457));
    palettePage = AddPage(pages, QStringLiteral("TabSheet1"), QStringLiteral("Palette"));
    roadPage = AddPage(pages, QStringLiteral("TabSheet2"), QStringLiteral("Road"));
    informationPage = AddPage(pages, QStringLiteral("TabSheet3"), QStringLiteral("Information"));

    // The pages must exist before SetTabOrder and ConnectEvents, which read the control pointers
    // they fill in.
    CreatePalettePage();
    CreateRoadPage();
    CreateInformationPage();
    SetTabOrder();
    pages->setCurrentWidget(informationPage);

    // Until this point no handler is connected, so the setChecked, setValue and setPosition calls
    // made while building the pages raise nothing that reaches the window.
    ConnectEvents();

    Ready = false;
    View = ViewState{};
    // Setting each position raises the bar's change event; with Ready false it changes
    // nothing, and the offsets stay 0, which is where the bars now point.
    for (auto [bar, max] :
         {std::pair{PaletteScrollBar, kPaletteOffsetMax}, std::pair{PickScrollBar, kPickOffsetMax},
          std::pair{RoadScrollBar, kRoadOffsetMax}}) {
        bar->setMax(max);
        bar->setPosition(max);
    }

    // The controls still show the stored layout values here; the first show runs UpdateDisplay,
    // which fills them from this road and sets Ready.
    Image = NewRoad();

    NameControls();
    WatchAccessibility();
}

TForm1::~TForm1() = default;

void TForm1::CreatePalettePage() {
    QGroupBox* colourGroup =
        MakeGroup(palettePage, QStringLiteral("GroupBox1"), {16, 16, 113, 393}, "Colour");
    MakeLabel(colourGroup, QStringLiteral("Label1"), {72, 24, 35, 16}, "Boost");
    // These captions are the starting ones; ApplyDisplay replaces a caption only when the model
    // supplies one for that colour.
    const QString fixedCaptions[kColourCount] = {"-X-", "", "", "", "Slow", "", "", "Jump"};
    for (int i = 0; i < kColourCount; ++i) {
        Panel* panel = MakePanel(colourGroup, QStringLiteral("ColourPanel%1").arg(i),
                                 {16, 40 + 40 * i, 41, 41}, i);
        panel->setBevelWidth(2);
        panel->setCaption(fixedCaptions[i]);
        ColourPanels[i] = panel;
        // Radios are made only for boost choices, so the BoostRadios array has gaps, which
        // ConnectEvents tests for null before connecting.
        if (IsBoostChoice(i)) {
            auto* radio = Make<RadioButton>(colourGroup, QStringLiteral("BoostRadio%1").arg(i),
                                            {80, 48 + 40 * i, 25, 25});
            radio->Tag = i;
            BoostRadios[i] = radio;
        }
    }
    ColourPanels[Black]->setCaptionColour(Qt::red);
    // Nothing is connected yet, so this check runs no handler; UpdateDisplay later checks the
    // radio the road names.
    BoostRadios[Yellow]->setChecked(true);

    QGroupBox* paletteGroup =
        MakeGroup(palettePage, QStringLiteral("GroupBox2"), {144, 16, 457, 393}, "Road Palette");
    auto* paletteFrame = Make<QFrame>(paletteGroup, QStringLiteral("Bevel1"), {16, 24, 393, 353});
    paletteFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Filled with the window's face colour, the frame is opaque: the bright boxes standing on
    // it, which every palette scroll repaints, no longer make the group box, the tab page
    // and the window paint themselves behind them too.
    paletteFrame->setAutoFillBackground(true);
    MakeLabel(paletteGroup, QStringLiteral("Label2"), {72, 32, 34, 16}, "Bright");
    // Captions count down: the top box shows kPaletteGridRows - 1 and the bottom one 0, while the
    // tag keeps the visual row for BrightCheckClick.
    for (int j = 0; j < kPaletteGridRows; ++j) {
        auto* check = Make<CheckBox>(paletteGroup, QStringLiteral("PaletteCheck%1").arg(j),
                                     {24, 48 + 56 * j, 73, 25});
        check->Tag = j;
        check->setText(QString::number(kPaletteGridRows - 1 - j));
        check->setCaptionLeft(true);
        PaletteChecks[j] = check;
    }
    // Worked example: column 2, row 3 stands at left 224 and top 200; 224 / 57 = 3, less 1 gives
    // column 2, and 200 / 57 = 3 gives row 3.
    for (int j = 0; j < kPaletteGridRows; ++j) {
        for (int c = 0; c < kGridColumns; ++c) {
            // 57 pixels square, 56 apart: neighbours overlap by one pixel, which makes
            // Left div Width = c + 1 and Top div Height = j for every panel.
            Panel* panel = MakePanel(paletteGroup, Numbered("PalettePanel", c, j),
                                     {112 + 56 * c, 32 + 56 * j, 57, 57});
            panel->setBevelOuter(Panel::Bevel::Lowered);
            panel->setBorderWidth(1);
            PalettePanels[c][j] = panel;
        }
    }
    PaletteScrollBar =
        MakeScrollBar(paletteGroup, QStringLiteral("PaletteScrollBar"), {424, 24, 17, 353});
    TurnWheelOn(PalettePanels, PaletteScrollBar);
}

void TForm1::CreateRoadPage() {
    QGroupBox* pickGroup =
        MakeGroup(roadPage, QStringLiteral("GroupBox6"), {8, 16, 257, 393}, "Palette");
    // Pick panels are 33 square and 32 apart from top 24, so PickPanelMouseDown's Top / Height is
    // exact: row 3 has top 120, and 120 / 33 = 3.
    for (int j = 0; j < kPickGridRows; ++j) {
        for (int c = 0; c < kGridColumns; ++c)
            PickPanels[c][j] = MakePanel(pickGroup, Numbered("PickPanel", c, j),
                                         {32 + 32 * c, 24 + 32 * j, 33, 33});
        // ">>" is right-aligned so that, if it grows, it keeps its edge by the grid; ApplyDisplay
        // shows or hides each marker per row.
        PickLLabels[j] = MakeLabel(pickGroup, QStringLiteral("PickLLabel_%1").arg(j),
                                   {11, 32 + 32 * j, 14, 16}, ">>", Qt::AlignRight | Qt::AlignTop);
        PickRLabels[j] = MakeLabel(pickGroup, QStringLiteral("PickRLabel_%1").arg(j),
                                   {200, 32 + 32 * j, 14, 16}, "<<", Qt::AlignLeft | Qt::AlignTop);
    }
    PickScrollBar = MakeScrollBar(pickGroup, QStringLiteral("PickScrollBar"), {224, 24, 17, 353});
    TurnWheelOn(PickPanels, PickScrollBar);

    QGroupBox* roadGroup =
        MakeGroup(roadPage, QStringLiteral("GroupBox7"), {280, 16, 321, 393}, "Road");
    // The black panel is the backdrop and the parent of the road grid, whose rows start at its top
    // edge.
    Panel* roadPanel = MakePanel(roadGroup, QStringLiteral("Panel3"), {16, 24, 257, 353});
    roadPanel->setColour(Qt::black);
    roadPanel->setBevelOuter(Panel::Bevel::Lowered);
    // Worked example: row 3 has top 96; (96 + 30) / 33 = 3 in RoadPanelMouseDown, while 96 / 33
    // alone would give 2.
    for (int j = 0; j < kRoadGridRows; ++j) {
        for (int c = 0; c < kGridColumns; ++c)
            RoadPanels[c][j] =
                MakePanel(roadPanel, Numbered("RoadPanel", c, j), {48 + 32 * c, 32 * j, 33, 33});
        // Only the first column carries a caption; ApplyDisplay sets it per row from the model.
        RoadPanels[0][j]->setCaptionColour(Qt::gray);
    }
    InsertButton = MakeButton(roadPanel, QStringLiteral("InsertButton"), {8, 176, 33, 33}, "Ins>");
    DeleteButton =
        MakeButton(roadPanel, QStringLiteral("DeleteButton"), {216, 160, 33, 33}, "<Del");
    // Six small dots on the black backdrop; they are made white because text in the default colour
    // would not show on black.
    const QPoint dots[] = {{8, 80}, {24, 216}, {1, 304}, {217, 264}, {241, 8}, {217, 136}};
    for (int d = 0; d < 6; ++d) {
        QLabel* dot = MakeLabel(roadPanel, QStringLiteral("Label%1").arg(7 + d),
                                QRect(dots[d], QSize(3, 16)), ".");
        QPalette white = dot->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        dot->setPalette(white);
    }
    RoadScrollBar = MakeScrollBar(roadGroup, QStringLiteral("RoadScrollBar"), {288, 24, 17, 353});
    TurnWheelOn(RoadPanels, RoadScrollBar);
}

void TForm1::CreateInformationPage() {
    QWidget* page = informationPage;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    MakeLabel(page, QStringLiteral("Label3"), {68, 48, 77, 16}, "Road Name:", right);
    NameEdit = Make<EditBox>(page, QStringLiteral("NameEdit"), {152, 48, 201, 24});
    NameEdit->setMaxLength(kRoadNameWidth);
    MakeLabel(page, QStringLiteral("Label4"), {127, 208, 18, 16}, "by:", right);
    AuthorEdit = Make<EditBox>(page, QStringLiteral("AuthorEdit"), {152, 208, 201, 24});
    AuthorEdit->setMaxLength(kAuthorWidth);

    // One set of stripe rectangles serves both groups: stripes 0 to 3 go on the title panel and
    // the rest on the author panel, e.g. stripe 5 sits at {32, 40, 41, 25} in the author group.
    const QRect stripes[4] = {
        {16, 16, 73, 25}, {32, 40, 41, 25}, {32, 64, 41, 25}, {16, 88, 73, 25}};
    QGroupBox* titleColourGroup =
        MakeGroup(page, QStringLiteral("GroupBox3"), {432, 8, 169, 161}, "Text Colour (Click)");
    Panel* titleStripes = MakePanel(titleColourGroup, QStringLiteral("Panel1"), {32, 16, 105, 129});
    titleStripes->setColour(Qt::black);
    QGroupBox* authorColourGroup =
        MakeGroup(page, QStringLiteral("GroupBox4"), {432, 176, 169, 161}, "Text Colour (Click)");
    Panel* authorStripes =
        MakePanel(authorColourGroup, QStringLiteral("Panel6"), {32, 16, 105, 129});
    authorStripes->setColour(Qt::black);
    for (int t = 0; t < kTextColourCount; ++t)
        TextColPanels[t] = MakePanel(t < 4 ? titleStripes : authorStripes,
                                     QStringLiteral("TextColPanel%1").arg(t), stripes[t % 4], t);

    QGroupBox* gameTimeGroup =
        MakeGroup(page, QStringLiteral("GroupBox5"), {8, 336, 409, 81}, "Game Time");
    TimeEdit0 = Make<TCSpinEdit>(gameTimeGroup, QStringLiteral("TimeEdit0"), {56, 32, 41, 26});
    MakeLabel(gameTimeGroup, QStringLiteral("Label5"), {104, 40, 46, 16}, "minutes");
    TimeEdit1 = Make<TCSpinEdit>(gameTimeGroup, QStringLiteral("TimeEdit1"), {192, 32, 41, 26});
    TimeEdit2 = Make<TCSpinEdit>(gameTimeGroup, QStringLiteral("TimeEdit2"), {240, 32, 41, 26});
    MakeLabel(gameTimeGroup, QStringLiteral("Label6"), {288, 40, 52, 16}, "seconds");
    // The stored values 1, 3 and 5 set no time in the road: no handler is connected yet, and the
    // first refresh overwrites them from the model.
    const int maxima[] = {kTimeMinutesMax, kTimeTensMax, kTimeUnitsMax};
    const int stored[] = {1, 3, 5};
    TCSpinEdit* boxes[] = {TimeEdit0, TimeEdit1, TimeEdit2};
    for (int b = 0; b < 3; ++b) {
        boxes[b]->setMaxValue(maxima[b]);
        boxes[b]->setValue(stored[b]);
    }

    Panel* filePanel = MakePanel(page, QStringLiteral("Panel2"), {432, 344, 169, 73});
    filePanel->setBevelOuter(Panel::Bevel::Lowered);
    filePanel->setBevelInner(Panel::Bevel::Raised);
    LoadButton = MakeButton(filePanel, QStringLiteral("LoadButton"), {14, 8, 139, 25}, "Load");
    SaveButton = MakeButton(filePanel, QStringLiteral("SaveButton"), {16, 40, 137, 25}, "Save");
}

void TForm1::SetTabOrder() {
    // Panels, labels and group boxes take no focus; the radio group is one stop (Qt moves
    // the focus to its checked button).
    const QList<QWidget*> order = {
        BoostRadios[0],   PaletteScrollBar, PaletteChecks[0], PaletteChecks[1], PaletteChecks[2],
        PaletteChecks[3], PaletteChecks[4], PaletteChecks[5], PickScrollBar,    InsertButton,
        DeleteButton,     RoadScrollBar,    NameEdit,         AuthorEdit,       TimeEdit0,
        TimeEdit1,        TimeEdit2,        LoadButton,       SaveButton};
    // Each setTabOrder call places its second widget right after its first, so the chain below
    // runs from the tab bar through the list in order.
    QWidget::setTabOrder(pages, order.front());
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Worked example: i = 5 links BoostRadios[3] to BoostRadios[5], since there is no radio 4;
    // every other i follows i - 1, building the chain 0, 1, 2, 3, 5, 6 after radio 0.
    for (int i : {1, 2, 3, 5, 6})
        QWidget::setTabOrder(BoostRadios[i - (i == 5 ? 2 : 1)], BoostRadios[i]);
    // The radio chain was inserted between radio 0 and the palette bar; this puts the bar after
    // the Yellow radio.
    QWidget::setTabOrder(BoostRadios[Yellow], PaletteScrollBar);
}

// Every handler runs through Guarded; by default it runs only when Ready is set, which is how
// refreshes and construction set controls without acting on the road, while Load and Save pass
// NotRequired.
void TForm1::ConnectEvents() {
    for (Panel* panel : ColourPanels)
        connect(panel, &Panel::Click, this, Guarded(&TForm1::ColourPanelClick));
    for (RadioButton* radio : BoostRadios)
        if (radio)
            connect(radio, &RadioButton::Click, this, Guarded(&TForm1::BoostRadioClick));
    for (const auto& column : PalettePanels)
        for (Panel* panel : column)
            connect(panel, &Panel::Click, this, Guarded(&TForm1::PalettePanelClick));
    connect(PaletteScrollBar, &ScrollBar::Change, this, Guarded(&TForm1::PaletteScrollBarChange));
    for (CheckBox* check : PaletteChecks)
        connect(check, &CheckBox::Click, this, Guarded(&TForm1::BrightCheckClick));
    connect(PickScrollBar, &ScrollBar::Change, this, Guarded(&TForm1::PickScrollBarChange));
    for (const auto& column : PickPanels)
        for (Panel* panel : column)
            connect(panel, &Panel::MouseDown, this, Guarded(&TForm1::PickPanelMouseDown));
    connect(RoadScrollBar, &ScrollBar::Change, this, Guarded(&TForm1::RoadScrollBarChange));
    for (const auto& column : RoadPanels)
        for (Panel* panel : column)
            connect(panel, &Panel::MouseDown, this, Guarded(&TForm1::RoadPanelMouseDown));
    connect(InsertButton, &QPushButton::clicked, this, Guarded(&TForm1::InsertButtonClick));
    connect(DeleteButton, &QPushButton::clicked, this, Guarded(&TForm1::DeleteButtonClick));
    for (Panel* panel : TextColPanels)
        connect(panel, &Panel::Click, this, Guarded(&TForm1::TextColPanelClick));
    // Entering a box shows its field without centring spaces; leaving it stores what was typed and
    // refreshes.
    for (EditBox* box : {NameEdit, AuthorEdit})
        connect(box, &EditBox::Enter, this, Guarded(&TForm1::TextEditEnter));
    connect(NameEdit, &EditBox::Exit, this, Guarded(&TForm1::NameEditExit));
    connect(AuthorEdit, &EditBox::Exit, this, Guarded(&TForm1::AuthorEditExit));
    for (TCSpinEdit* box : {TimeEdit0, TimeEdit1, TimeEdit2})
        connect(box, &TCSpinEdit::Change, this, Guarded(&TForm1::TimeEditChange));
    connect(LoadButton, &QPushButton::clicked, this,
            Guarded(&TForm1::LoadButtonClick, Readiness::NotRequired));
    connect(SaveButton, &QPushButton::clicked, this,
            Guarded(&TForm1::SaveButtonClick, Readiness::NotRequired));
}

// The base class is run first; FormShow passes NotRequired because the first refresh is the one
// that sets Ready.
void TForm1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarded(&TForm1::FormShow, Readiness::NotRequired)();
}

// Messages go through the injected dialogs with this window as parent.
void TForm1::ReportError(const QString& message) {
    dialogs_.ShowError(this, message);
}

// Calling QWidget's handler skips QDialog's own one, which is where Escape rejects the dialog and
// Enter presses the default button.
void TForm1::keyPressEvent(QKeyEvent* event) {
    // The window has no keys of its own: Escape must not close it, nor Enter press a button.
    QWidget::keyPressEvent(event);
}

} // namespace brevalt
