#pragma once

// The one window: the road, the view of it, and every control that shows it. Each control
// event runs one handler; a handler applies one rule to `Image` or the view state and then
// calls `UpdateDisplay`, which sets every control anew from the two.

#include "display_model.h"
#include "road_image.h"
#include "view_state.h"

#include <QDialog>

#include <array>
#include <exception>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace brevalt {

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

    RoadImage Image;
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

    ViewState View;
    bool Ready = false;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreatePalettePage();
    void CreateRoadPage();
    void CreateInformationPage();
    void SetTabOrder();
    void ConnectEvents();
    void ApplyDisplay(const DisplayModel& model);
    void ApplyEditText(EditBox* box, const std::string& field);

    // The handler as a slot that shows any error escaping it and lets the program go on.
    // Caught here, before it could unwind through Qt's own event dispatch.
    template <typename... Args> auto Guarded(void (TForm1::*handler)(Args...)) {
        return [this, handler](Args... args) {
            try {
                (this->*handler)(args...);
            } catch (const std::exception& error) {
                ReportError(QString::fromLocal8Bit(error.what()));
            } catch (...) {
                ReportError(QStringLiteral("Unknown error"));
            }
        };
    }
    void ReportError(const QString& message);

    Dialogs& dialogs_;
};

} // namespace brevalt
