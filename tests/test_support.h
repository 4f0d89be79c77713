#pragma once

// The window as a user meets it, shown offscreen, with its dialogs answered by the test.

#include "colour_support.h"
#include "image_support.h"

#include "controls/cell_panel.h"
#include "controls/cell_panel_accessible.h"
#include "controls/check_box.h"
#include "controls/edit_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/spin_box.h"
#include "dialogs.h"
#include "editor_window.h"
#include "palette_rules.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <deque>
#include <memory>

namespace brevalt::testing {

// A cell that a CellPanel paints, as a test meets it in place of the Panel a cell once was: what
// it shows and what a screen reader hears of it, read from the panel, and where it stands, in
// the coordinates of the control that holds the panel, where a Panel of its own would stand.
// The mouse and the wheel reach it as a user's do: on the panel, at the cell's place (Click,
// Press and TurnWheel below, and QTest's mouse functions).
class PanelCell {
  public:
    PanelCell(CellPanel* panel, int number, QString name)
        : panel_(panel), number_(number), name_(std::move(name)) {}

    CellPanel* panel() const { return panel_; }
    int number() const { return number_; }
    QString objectName() const { return name_; }

    QColor colour() const { return look().colour; }
    QString caption() const { return look().caption; }
    QColor captionColour() const {
        return look().captionColour.isValid() ? look().captionColour
                                              : panel_->palette().color(QPalette::WindowText);
    }
    Panel::Bevel bevelOuter() const { return look().bevelOuter; }
    int bevelWidth() const { return look().bevelWidth; }
    // Paints the cell another colour behind the window's back.
    void setColour(const QColor& colour) { panel_->setCellColour(number_, colour); }

    QWidget* parentWidget() const { return panel_->parentWidget(); }
    QRect geometry() const { return panel_->cellRect(number_).translated(panel_->pos()); }
    int x() const { return geometry().x(); }
    int y() const { return geometry().y(); }
    QRect rect() const { return QRect(QPoint(0, 0), geometry().size()); }
    // Points of the cell, of the control that holds its panel, of the panel and of the screen.
    QPoint mapToParent(QPoint point) const { return point + geometry().topLeft(); }
    QPoint mapFromParent(QPoint point) const { return point - geometry().topLeft(); }
    QPoint mapToPanel(QPoint point) const { return point + panel_->cellRect(number_).topLeft(); }
    QPoint mapToGlobal(QPoint point) const { return panel_->mapToGlobal(mapToPanel(point)); }
    QPoint mapFromGlobal(QPoint point) const {
        return panel_->mapFromGlobal(point) - panel_->cellRect(number_).topLeft();
    }

    // The name the window gave it, empty until someone listened, as a widget's accessibleName().
    QString accessibleName() const { return panel_->cellAccessibleName(number_); }
    QAccessibleInterface* accessibleInterface() const { return CellInterface(panel_, number_); }

  private:
    const CellLook& look() const { return panel_->cellLook(number_); }

    CellPanel* panel_;
    int number_;
    QString name_;
};

// A grid's cells by [column][visual row].
template <int Rows> using CellGrid = std::array<std::array<PanelCell*, Rows>, kCellsPerRow>;

// Answers the window's questions from queues the test fills, and records what it was told.
class FakeDialogs : public Dialogs {
  public:
    std::deque<std::optional<QString>> loadAnswers; // empty queue: the user cancels
    std::deque<std::optional<QString>> saveAnswers;
    QStringList outcomes;
    QStringList errors;
    int loadAsked = 0;
    int saveAsked = 0;
    // Runs while the outcome box is up, before the handler goes on.
    std::function<void()> whileOutcomeShown;

    std::optional<QString> AskLoadPath(QWidget*) override {
        ++loadAsked;
        return Next(loadAnswers);
    }
    std::optional<QString> AskSavePath(QWidget*) override {
        ++saveAsked;
        return Next(saveAnswers);
    }
    void ShowOutcome(QWidget*, const QString& text) override {
        outcomes << text;
        if (whileOutcomeShown)
            whileOutcomeShown();
    }
    void ShowError(QWidget*, const QString& message) override { errors << message; }

  private:
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers) {
        if (answers.empty())
            return std::nullopt;
        // Only a path is taken out, as a string: the optional is never copied whole, since
        // that copy reads the string of an empty answer as far as GCC's optimiser can tell.
        std::optional<QString> answer;
        if (answers.front())
            answer = std::move(*answers.front());
        answers.pop_front();
        return answer;
    }
};

// The window as a test meets it: its road, view and readiness through the window's own
// accessors, and its controls found by their role names, as a screen reader or a stored
// layout finds them. A control that is missing fails the test at once.
class Window {
  public:
    explicit Window(EditorWindow& editorWindow) : editorWindow_(editorWindow) {
        auto* colours = Find<CellPanel>(QStringLiteral("colourPanels"));
        for (int i = 0; i < kColourCount; ++i) {
            colourPanels[i] = MakeCell(colours, i, Numbered("colourPanel", i));
            if (CanBeBoost(i))
                boostRadios[i] = Find<RadioButton>(Numbered("boostRadio", i));
        }
        auto* palette = Find<CellPanel>(QStringLiteral("paletteGrid"));
        for (int j = 0; j < kPaletteGridRows; ++j) {
            brightBoxes[j] = Find<CheckBox>(Numbered("brightBox", j));
            for (int c = 0; c < kCellsPerRow; ++c)
                paletteCells[c][j] =
                    MakeCell(palette, GridCellNumber(c, j), Numbered("paletteCell", c, j));
        }
        auto* pick = Find<CellPanel>(QStringLiteral("pickGrid"));
        for (int j = 0; j < kPickGridRows; ++j) {
            leftPickMarkers[j] = Find<QLabel>(Numbered("leftPickMarker", j));
            rightPickMarkers[j] = Find<QLabel>(Numbered("rightPickMarker", j));
            for (int c = 0; c < kCellsPerRow; ++c)
                pickCells[c][j] = MakeCell(pick, GridCellNumber(c, j), Numbered("pickCell", c, j));
        }
        auto* road = Find<CellPanel>(QStringLiteral("roadGrid"));
        for (int j = 0; j < kRoadGridRows; ++j)
            for (int c = 0; c < kCellsPerRow; ++c)
                roadCells[c][j] = MakeCell(road, GridCellNumber(c, j), Numbered("roadCell", c, j));
        CellPanel* stripePanels[] = {Find<CellPanel>(QStringLiteral("titleStripeCells")),
                                     Find<CellPanel>(QStringLiteral("authorStripeCells"))};
        for (int t = 0; t < kTextColourCount; ++t)
            stripes[t] = MakeCell(stripePanels[t / kStripesPerText], t % kStripesPerText,
                                  Numbered("stripe", t));
    }

    EditorWindow& editorWindow() const { return editorWindow_; }
    const RoadImage& road() const { return editorWindow_.road(); }
    const ViewState& view() const { return editorWindow_.view(); }
    void UpdateDisplay() { editorWindow_.UpdateDisplay(); }
    void SetRoadForTesting(const RoadImage& road) { editorWindow_.SetRoadForTesting(road); }
    void SetViewForTesting(const ViewState& view) { editorWindow_.SetViewForTesting(view); }

    // Any control by its role name.
    template <typename Control = QWidget> Control* Find(const QString& name) const {
        auto* control = editorWindow_.findChild<Control*>(name);
        if (!control)
            qFatal("the window has no %s named %s", Control::staticMetaObject.className(),
                   qPrintable(name));
        return control;
    }

    static QString Numbered(const char* family, int i) {
        return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
    }
    static QString Numbered(const char* family, int c, int j) {
        return QStringLiteral("%1_%2_%3").arg(QLatin1String(family)).arg(c).arg(j);
    }

    // Every cell, colour panels, grid cells and stripes, by the role name a Panel of its own
    // had.
    PanelCell* FindCell(const QString& name) const {
        for (const std::unique_ptr<PanelCell>& cell : cells_)
            if (cell->objectName() == name)
                return cell.get();
        qFatal("the window has no cell named %s", qPrintable(name));
    }

  private:
    PanelCell* MakeCell(CellPanel* panel, int number, const QString& name) {
        if (number >= panel->cellCount())
            qFatal("%s paints no cell %d for %s", qPrintable(panel->objectName()), number,
                   qPrintable(name));
        return cells_.emplace_back(std::make_unique<PanelCell>(panel, number, name)).get();
    }

    EditorWindow& editorWindow_;
    std::vector<std::unique_ptr<PanelCell>> cells_;

  public:
    QTabWidget* pages = Find<QTabWidget>(QStringLiteral("pages"));
    QWidget* palettePage = Find(QStringLiteral("palettePage"));
    QWidget* roadPage = Find(QStringLiteral("roadPage"));
    QWidget* informationPage = Find(QStringLiteral("informationPage"));

    std::array<PanelCell*, kColourCount> colourPanels{};
    std::array<RadioButton*, kColourCount> boostRadios{}; // none for 4 and 7
    CellGrid<kPaletteGridRows> paletteCells{};
    std::array<CheckBox*, kPaletteGridRows> brightBoxes{};
    ScrollBar* paletteScrollBar = Find<ScrollBar>(QStringLiteral("paletteScrollBar"));

    CellGrid<kPickGridRows> pickCells{};
    std::array<QLabel*, kPickGridRows> leftPickMarkers{};
    std::array<QLabel*, kPickGridRows> rightPickMarkers{};
    ScrollBar* pickScrollBar = Find<ScrollBar>(QStringLiteral("pickScrollBar"));
    CellGrid<kRoadGridRows> roadCells{};
    QPushButton* insertButton = Find<QPushButton>(QStringLiteral("insertButton"));
    QPushButton* deleteButton = Find<QPushButton>(QStringLiteral("deleteButton"));
    ScrollBar* roadScrollBar = Find<ScrollBar>(QStringLiteral("roadScrollBar"));

    EditBox* titleEdit = Find<EditBox>(QStringLiteral("titleEdit"));
    EditBox* authorEdit = Find<EditBox>(QStringLiteral("authorEdit"));
    std::array<PanelCell*, kTextColourCount> stripes{};
    SpinBox* minutesBox = Find<SpinBox>(QStringLiteral("minutesBox"));
    SpinBox* tensBox = Find<SpinBox>(QStringLiteral("tensBox"));
    SpinBox* secondsBox = Find<SpinBox>(QStringLiteral("secondsBox"));
    QPushButton* loadButton = Find<QPushButton>(QStringLiteral("loadButton"));
    QPushButton* saveButton = Find<QPushButton>(QStringLiteral("saveButton"));
};

// Changes the window's road or view behind its back, as a loaded file or a scroll bar could
// leave them: `change` edits a copy, which then takes the place of the window's own. Nothing
// is refreshed.
template <typename Change> void ChangeRoad(Window& window, Change&& change) {
    RoadImage road = window.road();
    change(road);
    window.SetRoadForTesting(road);
}
template <typename Change> void ChangeView(Window& window, Change&& change) {
    ViewState view = window.view();
    change(view);
    window.SetViewForTesting(view);
}

// A shown, active window on the new road.
struct ShownWindow {
    FakeDialogs dialogs;
    std::unique_ptr<EditorWindow> editorWindow = std::make_unique<EditorWindow>(dialogs);
    Window window{*editorWindow};

    ShownWindow() {
        editorWindow->show();
        QApplication::setActiveWindow(editorWindow.get());
        // Offscreen a shown window is active at once. The X server the X11 tests run on has no
        // window manager, so no window there is ever activated by the window system, and the
        // wait would only run out: the window on screen and Qt's own active window, set above,
        // are what the events need.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            (void)QTest::qWaitForWindowActive(editorWindow.get());
        else
            (void)QTest::qWaitForWindowExposed(editorWindow.get());
    }

    void ShowPage(QWidget* page) {
        window.pages->setCurrentWidget(page);
        QApplication::processEvents();
    }
};

// Where a user aims at a cell or a button, in its own coordinates.
inline QPoint Centre(const QWidget* widget) {
    return widget->rect().center();
}
inline QPoint Centre(const PanelCell* cell) {
    return cell->rect().center();
}

} // namespace brevalt::testing

// QTest's mouse functions for a cell, as for a widget: the event goes to the panel that paints
// the cell, at `position` of the cell (its centre when null).
namespace QTest {
inline QPoint OnPanel(const brevalt::testing::PanelCell* cell, QPoint position) {
    return cell->mapToPanel(position.isNull() ? cell->rect().center() : position);
}
inline void mousePress(const brevalt::testing::PanelCell* cell, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = {}, QPoint position = QPoint()) {
    mousePress(cell->panel(), button, modifiers, OnPanel(cell, position));
}
inline void mouseRelease(const brevalt::testing::PanelCell* cell, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers = {}, QPoint position = QPoint()) {
    mouseRelease(cell->panel(), button, modifiers, OnPanel(cell, position));
}
inline void mouseClick(const brevalt::testing::PanelCell* cell, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = {}, QPoint position = QPoint()) {
    mouseClick(cell->panel(), button, modifiers, OnPanel(cell, position));
}
inline void mouseMove(const brevalt::testing::PanelCell* cell, QPoint position = QPoint()) {
    mouseMove(cell->panel(), OnPanel(cell, position));
}
} // namespace QTest

namespace brevalt::testing {

// A left click (press and release) or a press of another button at the panel's centre.
inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, Qt::NoModifier, Centre(widget));
}
inline void Click(const PanelCell* cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(cell, button, Qt::NoModifier, Centre(cell));
}
inline void Press(QWidget* widget, Qt::MouseButton button) {
    QTest::mousePress(widget, button, Qt::NoModifier, Centre(widget));
    QTest::mouseRelease(widget, button, Qt::NoModifier, Centre(widget));
}
inline void Press(const PanelCell* cell, Qt::MouseButton button) {
    QTest::mousePress(cell, button, Qt::NoModifier, Centre(cell));
    QTest::mouseRelease(cell, button, Qt::NoModifier, Centre(cell));
}

// The offset a bar stands for, worked out from the bar alone: its grid's lowest row is the
// bar's maximum less its position, since high rows stand on top.
inline int OffsetOfBar(const QScrollBar* bar) {
    return bar->maximum() - bar->value();
}

inline QStyleOptionSlider SliderOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

inline QRect SubControl(const QScrollBar* bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = SliderOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Drags the bar's thumb with the mouse until the bar stands at `position`.
inline void DragThumbTo(QScrollBar* bar, int position) {
    const QRect thumb = SubControl(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = SubControl(bar, QStyle::SC_ScrollBarGroove);
    const int span = groove.height() - thumb.height();
    const int targetTop = groove.top() + QStyle::sliderPositionFromValue(
                                             bar->minimum(), bar->maximum(), position, span);
    const QPoint from = thumb.center();
    const QPoint to(from.x(), from.y() + targetTop - thumb.top());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), bar->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
}

// One click on the bar's up or down arrow.
inline void ClickArrow(QScrollBar* bar, bool down) {
    const QRect arrow =
        SubControl(bar, down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// Moves the bar to `position` by arrow clicks, one step at a time, as a patient user would.
inline void StepTo(QScrollBar* bar, int position) {
    while (bar->value() != position)
        ClickArrow(bar, position > bar->value());
}

// Turns the mouse wheel by `delta` (120 is one notch, up when positive) with the pointer at
// `at` of the widget, or at the centre of the widget or the cell. The turn comes as the window
// system delivers it, so that a widget that does not take it hands it on to its parent.
inline void TurnWheelAt(QWidget* over, QPoint at, int delta,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent turn(QPointF(at), QPointF(over->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                     Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // As QTest delivers its mouse events: sendEvent() would mark the turn as coming from
    // the program, and Qt hands such a turn to no parent.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(over, &turn);
}
inline void TurnWheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TurnWheelAt(over, over->rect().center(), delta, modifiers);
}
inline void TurnWheel(const PanelCell* over, int delta,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TurnWheelAt(over->panel(), over->mapToPanel(Centre(over)), delta, modifiers);
}

// Moves the bar to `position` as a user in a hurry does: drags the thumb near it, then takes
// the last steps with the arrows.
inline void MoveBarTo(QScrollBar* bar, int position) {
    if (bar->value() != position)
        DragThumbTo(bar, position);
    StepTo(bar, position);
}

// Where a check box's or radio button's indicator stands; a user clicks its centre.
inline QRect IndicatorRect(QAbstractButton* button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(indicator, &option, button);
}
inline QPoint IndicatorCentre(QAbstractButton* button, QStyle::SubElement indicator) {
    return IndicatorRect(button, indicator).center();
}

// A click on the check box's or the radio button's indicator, where a user aims.
inline void ClickBox(QAbstractButton* box) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                      IndicatorCentre(box, QStyle::SE_CheckBoxIndicator));
}
inline void ClickRadio(QAbstractButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier,
                      IndicatorCentre(radio, QStyle::SE_RadioButtonIndicator));
}

} // namespace brevalt::testing
