#pragma once

// The user's actions as the fuzzer replays them: decoded from bytes, each carrying only the
// values the window's controls can deliver, and performed as the window performs them: by
// the editor's own action.

#include "editor.h"
#include "road_image.h"
#include "road_rules.h"
#include "text_fields.h"
#include "view_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brevalt::fuzz {

enum class ActionKind : std::uint8_t {
    ChooseColour,  // a colour panel: 0-7
    ChooseBoost,   // a boost radio: 0, 1, 2, 3, 5 or 6
    ScrollPalette, // the palette bar's position, 0-38
    PaintPalette,  // a palette panel clicked: visual row 0-5, column 0-4
    ToggleBright,  // a bright box: visual row 0-5
    ScrollPick,    // the pick bar's position, 0-33
    Pick,          // a pick panel: visual row 0-10, a mouse button
    ScrollRoad,    // the road bar dragged to a position, 0-751
    StepRoad,      // the road bar stepped by its arrows or the wheel: -10 to 10 positions
    PaintRoad,     // a road panel: visual row 0-10, a mouse button
    Insert,        // "Ins>"
    Delete,        // "<Del"
    StoreText,     // leaving the title or author box holding some text
    StepStripe,    // a stripe panel: 0-7
    StoreTime,     // a time box changed: the three boxes' values
    Save,          // the finish completion that starts every save
    FailedLoad,    // a cancelled or failed load, which still normalises the palette
    Press,         // a button pressed on a grid's cell, with Shift, Ctrl, both or neither: grid,
                   // place, button
    MovePointer,   // the pointer moved while a button is held: the place, on or off the grid
    Release,       // a button released: the button, the place
    ScrollOnTick,  // the scroll-on timer
    PageChange,    // Ctrl+Tab or a tab clicked, which ends a stroke
    CancelStroke,  // Escape
    Undo,          // Ctrl+Z
    Redo,          // Ctrl+Shift+Z or Ctrl+Y
    Copy,          // Ctrl+C: the selected road rows to the session's clipboard
    Paste,         // Ctrl+V: the session's clipboard, or a text of any bytes put there by another
                   // program
    Count
};

const char* NameOf(ActionKind kind);

// The colours of the boost radios; 4 ("Slow") and 7 ("Jump") have none.
inline constexpr std::array<int, 6> kBoostRadioColours = {0, 1, 2, 3, 5, 6};

struct Action {
    ActionKind kind = ActionKind::ChooseColour;
    int value = 0;  // colour, boost colour, bar position or step, visual row or stripe
    int column = 0; // PaintPalette
    PickButton button = PickButton::Left;
    TextField field = TextField::RoadName;
    std::u32string text;       // StoreText: what the edit box holds
    std::array<int, 3> time{}; // StoreTime: minutes, tens and seconds boxes
    // The pointer's actions: the grid the pressed cell is on, the place on it, Shift and Ctrl
    // held at the press, and the milliseconds since the event before.
    Grid grid = Grid::Road;
    GridPoint point;
    bool shift = false;
    bool ctrl = false;
    int ms = 0;
    // Paste: the text the clipboard holds, or what the session's last copy put there.
    bool fromClipboard = false;
    std::string pasted;

    friend bool operator==(const Action&, const Action&) = default;
};

// Reads the action stream that follows the road image. Past its end every byte reads as 0.
class ActionReader {
  public:
    explicit ActionReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next action, or none when the stream is used up.
    std::optional<Action> Next();

  private:
    std::uint8_t NextByte();
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The bytes that ActionReader decodes back into `action`, for making seed inputs.
std::vector<std::uint8_t> Encode(const Action& action);

// Makes the editor's call that the window's handler makes for the action, minus the refresh,
// at the time of `clock`, which the action moves on; `clipboard` is what the session's copies
// put on the clipboard. A save gives its finish row.
std::optional<int> Perform(const Action& action, Editor& editor, StrokeTime& clock,
                           std::string& clipboard);

} // namespace brevalt::fuzz
