#pragma once

// The one window: the road, the view of it, and every control that shows it. Each control
// event runs one handler; a handler applies one rule to `Image` or the view state and then
// calls `UpdateDisplay`, which sets every control anew from the two.

#include "display_model.h"
#include "error_reporting.h"
#include "road_image.h"
#include "view_state.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace brevalt {

class AccessibilityWatch;
class CheckBox;
class Dialogs;
class EditBox;
class Panel;
class RadioButton;
class ScrollBar;
class TCSpinEdit;

template <typename T, int Rows> using Grid = std::array<std::array<T*, Rows>, kGridColumns>;

class TForm1 : public QDialog {
    Q_OBJECT

  public:
    // `dialogs` answers the file dialogs and message boxes; it must outlive the window.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    void UpdateDisplay();

    // What the window holds, for reading.
    const RoadImage& image() const { return Image; }
    const ViewState& view() const { return View; }
    bool ready() const { return Ready; }

    // For tests and the benchmark only: put a road, a view or the Ready flag in place as a
    // loaded file, the scroll bars or a refresh would, without the events that bring them
    // there and without a refresh.
    void SetRoadForTesting(const RoadImage& road) { Image = road; }
    void SetViewForTesting(const ViewState& view) { View = view; }
    void SetReadyForTesting(bool ready) { Ready = ready; }

    // Event handlers, one per control family and event.
    void FormShow();
    void ColourPanelClick(Panel* Sender);
    void BoostRadioClick(RadioButton* Sender);
    void PalettePanelClick(Panel* Sender);
    void PaletteScrollBarChange(ScrollBar* Sender);
    void BrightCheckClick(CheckBox* Sender);
    void PickScrollBarChange(ScrollBar* Sender);
    void PickPanelMouseDown(Panel* Sender, Qt::MouseButton Button);
    void RoadScrollBarChange(ScrollBar* Sender);
    void RoadPanelMouseDown(Panel* Sender, Qt::MouseButton Button);
    void InsertButtonClick();
    void DeleteButtonClick();
    void TextColPanelClick(Panel* Sender);
    void TextEditEnter(EditBox* Sender);
    void NameEditExit();
    void AuthorEditExit();
    void TimeEditChange();
    void LoadButtonClick();
    void SaveButtonClick();

    // Controls that more than the layout works with. Those the design names keep their names;
    // the others carry the role they play. Each control's objectName is its name in the stored
    // layout ("PageControl1", "TabSheet3", ...), by which layouts and tests find it.
    QTabWidget* pages = nullptr;
    QWidget* palettePage = nullptr;
    QWidget* roadPage = nullptr;
    QWidget* informationPage = nullptr;

    ScrollBar* PaletteScrollBar = nullptr;

    ScrollBar* PickScrollBar = nullptr;
    QPushButton* InsertButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    ScrollBar* RoadScrollBar = nullptr;

    EditBox* NameEdit = nullptr;
    EditBox* AuthorEdit = nullptr;
    TCSpinEdit* TimeEdit0 = nullptr;
    TCSpinEdit* TimeEdit1 = nullptr;
    TCSpinEdit* TimeEdit2 = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;

    const brevalt::ColourTable ColourTable = MakeColourTable();

    // Control arrays: grid entries by [column][visual row]. They refer to controls the
    // window owns.
    std::array<Panel*, kColourCount> ColourPanels{};
    std::array<RadioButton*, kColourCount> BoostRadios{}; // no radio for 4 and 7
    Grid<Panel, kPaletteGridRows> PalettePanels{};
    std::array<CheckBox*, kPaletteGridRows> PaletteChecks{};
    std::array<Panel*, kTextColourCount> TextColPanels{};
    Grid<Panel, kPickGridRows> PickPanels{};
    std::array<QLabel*, kPickGridRows> PickLLabels{};
    std::array<QLabel*, kPickGridRows> PickRLabels{};
    Grid<Panel, kRoadGridRows> RoadPanels{};

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Whether a handler acts only while the window is Ready. The show handler does not ask,
    // since it is what first makes the window ready, nor do Load and Save.
    enum class Readiness { Required, NotRequired };

    // Clears Ready while it lives and sets it when it goes, however its scope ends, so that
    // an error thrown meanwhile cannot leave the window deaf to every event.
    class NotReady {
      public:
        explicit NotReady(bool& ready) : ready_(ready) { ready_ = false; }
        ~NotReady() { ready_ = true; }
        NotReady(const NotReady&) = delete;
        NotReady& operator=(const NotReady&) = delete;

      private:
        bool& ready_;
    };

    void CreatePalettePage();
    void CreateRoadPage();
    void CreateInformationPage();
    void SetTabOrder();
    void ConnectEvents();
    void ApplyDisplay(const DisplayModel& model);
    // What assistive technologies are told (tform1_accessible.cpp): the fixed names and
    // descriptions, given once; the names that follow the road, while someone listens.
    void NameControls();
    void ApplyAccessibleNames();
    void WatchAccessibility();
    bool SomeoneListens() const;
    void ApplyEditText(EditBox* box, const std::string& field);
    // The bodies the scroll bars' handlers and the text boxes' exit handlers share.
    void ScrollGrid(std::int32_t& offset, const ScrollBar* bar);
    void StoreBoxText(TextField field, const EditBox* box);

    // The handler as a slot. While the window is not Ready it does nothing, when the handler
    // requires readiness: the events that the window's own changes to its controls raise, and
    // those before the first show, change nothing. An error escaping the handler is shown and
    // the program goes on; it is caught here, before it could unwind through Qt's dispatch.
    template <typename... Args>
    auto Guarded(void (TForm1::*handler)(Args...), Readiness readiness = Readiness::Required) {
        return [this, handler, readiness](Args... args) {
            if (readiness == Readiness::Required && !Ready)
                return;
            RunReportingErrors([&] { (this->*handler)(args...); },
                               [this](const QString& message) { ReportError(message); });
        };
    }
    void ReportError(const QString& message);

    Dialogs& dialogs_;
    std::unique_ptr<AccessibilityWatch> accessibility_;

    // The road, the view of it, and whether the handlers may act: the window's state, which
    // only its handlers change.
    RoadImage Image;
    ViewState View;
    bool Ready = false;
};

} // namespace brevalt
