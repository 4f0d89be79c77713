#pragma once

// The one window: it shows the editor (editor.h) in its controls and turns every user event
// into one of the editor's actions. Each handler makes its one call on the editor and then
// calls `UpdateDisplay`, which computes the display model (display_model.h) and changes every
// control that does not show it. The window's own changes to the controls run no handler, only
// the user's do: our controls' Click comes for the user's changes alone, and the scroll bars and
// time boxes, which signal any change, are blocked while the model is applied.

#include "display_model.h"
#include "editor.h"
#include "error_reporting.h"
#include "text_fields.h"

#include <QDialog>
#include <QElapsedTimer>

#include <array>
#include <memory>
#include <optional>
#include <type_traits>

class QLabel;
class QLineEdit;
class QTimer;
class QPushButton;
class QTabWidget;
class QWidget;

namespace brevalt {

class AccessibilityWatch;
class CellPanel;
class CheckBox;
class Dialogs;
class EditBox;
class RadioButton;
class ScrollBar;
class SpinBox;

// The number of the cell at (column, visual row) among its grid's cells: row by row from the
// top, each from the left, the order in which they overlap.
constexpr int GridCellNumber(int column, int visualRow) {
    return visualRow * kCellsPerRow + column;
}

class EditorWindow : public QDialog {
    Q_OBJECT

  public:
    // `dialogs` answers the file dialogs and message boxes; it must outlive the window.
    explicit EditorWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Shows the road and the view state: every control that does not show what the display
    // model gives it is changed, and only those.
    void UpdateDisplay();

    // Loads a road as the Load button does, from the file at `path` (nothing: none was chosen,
    // which fails): stores what a focused title, author or time box holds, as leaving it
    // would, reads the file, hands it to the editor, shows "Loaded OK" or "Load failed." and
    // refreshes. The Load button, the file named on the command line and a file dropped on the
    // window all load through here (editor_window_files.cpp).
    void LoadRoadFile(const std::optional<QString>& path);

    // What the window holds, for reading.
    const RoadImage& road() const { return editor_.road(); }
    const ViewState& view() const { return editor_.view(); }

    // For tests and the benchmark only: put a road or a view in place as a loaded file or the
    // scroll bars would, without the events that bring them there and without a refresh.
    void SetRoadForTesting(const RoadImage& road) { editor_.SetRoad(road); }
    void SetViewForTesting(const ViewState& view) { editor_.SetView(view); }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A road file dragged from a file manager (editor_window_files.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Building the pages (editor_window_layout.cpp). Each page's controls get their fixed
    // accessible names, descriptions and buddies where they are made.
    void CreatePages();
    void CreatePalettePage();
    void CreateRoadPage();
    void CreateInformationPage();
    void SetTabOrder();
    void ConnectEvents();

    // Runs `handler` for each emission of `signal`, as Guarded says.
    template <typename Sender, typename Signal, typename Handler>
    void Handle(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, Guarded(std::move(handler)));
    }
    // The handler as a slot. An error escaping the handler is shown and the program goes on;
    // it is caught here, before it could unwind through Qt's dispatch.
    template <typename Handler> auto Guarded(Handler handler) {
        return [this, handler = std::move(handler)](const auto&... args) {
            RunReportingErrors(
                [&] {
                    // A handler that needs nothing of what the signal carries (a button's
                    // checked state) takes none of it.
                    if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                        handler(args...);
                    else
                        handler();
                },
                [this](const QString& message) { ReportError(message); });
        };
    }
    void ReportError(const QString& message);

    // Event handlers, one per control family and event; each grid control's handler gets
    // the control's place in its grid.
    void WindowShown();
    void ColourPanelClick(int colour);
    void BoostRadioClick(int colour);
    void BrightBoxClick(int visualRow);
    void ScrollBarChange(Grid grid, int position);
    void InsertButtonClick();
    void DeleteButtonClick();
    void StripeClick(int stripe);
    void TextBoxEnter(TextField field);
    void TextBoxExit(TextField field);
    void TimeBoxChange();
    void LoadButtonClick();
    void SaveButtonClick();

    void PageChange();

    // The keys (editor_window_keys.cpp): undo, redo, Escape, which cancels a stroke and clears
    // the selection, copy and paste of road rows through the clipboard, save and load. While a
    // title or author box has the focus and has typing of its own to undo or redo, undo and
    // redo are its own, for its text; in a box that takes typing, copy and paste are its own.
    void ConnectKeys();
    void UndoKey();
    void RedoKey();
    void EscapeKey();
    void CopyKey();
    void PasteKey();
    void SaveKey();
    void LoadKey();
    QLineEdit* FocusedTypingBox() const;
    // The title or author box with the focus, when `available` says it has typing to undo or
    // to redo.
    EditBox* FocusedTextBoxWithTyping(bool (QLineEdit::*available)() const) const;

    // The three grids' cells (editor_window_strokes.cpp): a press, the pointer's moves while a
    // button is held, and the release. The grid has the mouse until the release, so each
    // event is mapped from the grid widget's coordinates to the grid's own places here.
    void GridCellMouseDown(Grid grid, Qt::MouseButton button, QPoint position,
                           Qt::KeyboardModifiers modifiers);
    void GridCellMouseMove(Grid grid, QPoint position);
    void GridCellMouseUp(Grid grid, Qt::MouseButton button, QPoint position);
    // While the road scrolls on, a timer asks the editor for the rows due.
    void ScrollOnTick();
    void FollowScrollingOn();
    StrokeTime Now() const;

    // The refresh (editor_window_display.cpp).
    void ApplyDisplay(const DisplayModel& model);
    void ApplyBoxText(TextField field, const std::string& text);
    void ForgetBoxText(TextField field);
    // The text whose box has the focus, which shows it as it is typed.
    std::optional<TextField> TypedIn() const;
    CellPanel* GridPanel(Grid grid) const;
    // What assistive technologies are told of the road (editor_window_accessible.cpp), while
    // someone listens.
    void ApplyAccessibleNames();
    void WatchAccessibility();
    bool SomeoneListens() const;

    EditBox* TextBox(TextField field) const;
    // Has the text or time box with the focus store what it holds, as leaving it would: its
    // own event's handler stores it.
    void SettleFocusedBox();

    Dialogs& dialogs_;
    std::unique_ptr<AccessibilityWatch> accessibility_;

    // The road and the view of it, which only the handlers change.
    Editor editor_;

    const ColourTable colours_ = MakeColourTable();

    // Ticks while the road scrolls on; the clock the strokes' times are read from.
    QTimer* scrollOnTimer_ = nullptr;
    QElapsedTimer strokeClock_;

    // The controls that show the road or raise events; the window owns them.
    QTabWidget* pages_ = nullptr;
    QWidget* palettePage_ = nullptr;
    QWidget* roadPage_ = nullptr;
    QWidget* informationPage_ = nullptr;

    // Each grid's cells are painted by one widget, cell (column, visual row) numbered as
    // GridCellNumber says; the colour panels by one widget too, by colour, and each text's
    // stripes by one, top stripe first.
    CellPanel* colourPanels_ = nullptr;
    std::array<RadioButton*, kColourCount> boostRadios_{}; // none for 4 and 7
    CellPanel* paletteGrid_ = nullptr;
    std::array<CheckBox*, kPaletteGridRows> brightBoxes_{};
    ScrollBar* paletteScrollBar_ = nullptr;

    CellPanel* pickGrid_ = nullptr;
    std::array<QLabel*, kPickGridRows> leftPickMarkers_{};
    std::array<QLabel*, kPickGridRows> rightPickMarkers_{};
    ScrollBar* pickScrollBar_ = nullptr;
    CellPanel* roadGrid_ = nullptr;
    QPushButton* insertButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    ScrollBar* roadScrollBar_ = nullptr;

    EditBox* titleEdit_ = nullptr;
    EditBox* authorEdit_ = nullptr;
    // The text the refresh last gave each text box, title first: a box being typed in shows
    // what the user types until it is left, when its text is stored, so while it has the focus
    // it is compared with this, which entering and leaving the box forget.
    std::array<std::optional<std::string>, 2> boxTexts_;
    std::array<CellPanel*, 2> stripes_{}; // the title's, the author line's
    std::array<SpinBox*, 3> timeBoxes_{}; // minutes, tens of seconds, seconds
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

} // namespace brevalt
