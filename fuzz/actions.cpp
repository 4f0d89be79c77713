/*
 * Turns fuzz bytes into Actions, writes Actions back as bytes for seed inputs, and performs them
 * on the Editor. The reader takes one kind byte and then the bytes that kind needs, each reduced
 * by modulo to a range a control can deliver. Past the end of the stream every byte reads as 0.
 * Encode writes the same layout, so the reader returns an equal action for values inside those
 * ranges. Perform moves the clock on by the action's delay before it makes the editor call.
 */
#include "actions.h"

#include "palette_rules.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace brevalt::fuzz {

namespace {

// A few clicks on the road bar's arrows or turns of the wheel.
constexpr int kLongestRoadStep = 10;

// The number of time boxes, one for each entry of kTimeDigits; StoreTime loops over it.
constexpr int kTimeBoxCount = static_cast<int>(kTimeDigits.size());

// A time box holds any whole number of up to nine digits, with or without a minus, while
// the user types in it; only the box with the focus can, and leaving it brings it back into
// range.
constexpr std::int32_t kTypedNumberLimit = 1'000'000'000;

// UTF-8 needs at most four bytes a character; a little more lets the decoder meet texts
// that the box cuts short.
constexpr int kLongestTextBytes = 4 * kAuthorWidth + 4;

// Gives a colour's radio index. A colour with no radio gives index 0, which decodes to colour 0.
// For example, 5 gives index 4.
int BoostRadioIndex(int colour) {
    for (std::size_t i = 0; i < kBoostRadioColours.size(); ++i)
        if (kBoostRadioColours[i] == colour)
            return static_cast<int>(i);
    return 0;
}

// How far beyond a grid a pointer place is drawn from: far enough past the road grid's
// edges for the fastest scrolling on, and beside every grid.
constexpr int kBeyondTheGrid = 160;

// The number of values a coordinate is drawn from. For example, an extent of 100 gives 420 values;
// after subtracting 160 they run from -160 to 259.
int PlaceRange(int extent) {
    return extent + 2 * kBeyondTheGrid;
}

} // namespace

const char* NameOf(ActionKind kind) {
    switch (kind) {
    case ActionKind::ChooseColour:
        return "ChooseColour";
    case ActionKind::ChooseBoost:
        return "ChooseBoost";
    case ActionKind::ScrollPalette:
        return "ScrollPalette";
    case ActionKind::PaintPalette:
        return "PaintPalette";
    case ActionKind::ToggleBright:
        return "ToggleBright";
    case ActionKind::ScrollPick:
        return "ScrollPick";
    case ActionKind::Pick:
        return "Pick";
    case ActionKind::ScrollRoad:
        return "ScrollRoad";
    case ActionKind::StepRoad:
        return "StepRoad";
    case ActionKind::PaintRoad:
        return "PaintRoad";
    case ActionKind::Insert:
        return "Insert";
    case ActionKind::Delete:
        return "Delete";
    case ActionKind::StoreText:
        return "StoreText";
    case ActionKind::StepStripe:
        return "StepStripe";
    case ActionKind::StoreTime:
        return "StoreTime";
    case ActionKind::Save:
        return "Save";
    case ActionKind::FailedLoad:
        return "FailedLoad";
    case ActionKind::Press:
        return "Press";
    case ActionKind::MovePointer:
        return "MovePointer";
    case ActionKind::Release:
        return "Release";
    case ActionKind::ScrollOnTick:
        return "ScrollOnTick";
    case ActionKind::PageChange:
        return "PageChange";
    case ActionKind::CancelStroke:
        return "CancelStroke";
    case ActionKind::Undo:
        return "Undo";
    case ActionKind::Redo:
        return "Redo";
    case ActionKind::Copy:
        return "Copy";
    case ActionKind::Paste:
        return "Paste";
    case ActionKind::Count:
        break;
    }
    return "?";
}

// At the end it returns 0 without moving on, so a cut-short action is filled with zeros.
std::uint8_t ActionReader::NextByte() {
    return at_ < bytes_.size() ? bytes_[at_++] : 0;
}

// The count is clamped to what remains, and at_ never passes the size, so the subtraction cannot
// wrap.
std::span<const std::uint8_t> ActionReader::Take(std::size_t count) {
    const std::size_t n = std::min(count, bytes_.size() - at_);
    const auto taken = bytes_.subspan(at_, n);
    at_ += n;
    return taken;
}

std::optional<Action> ActionReader::Next() {
    // The stream ends only between actions; an action begun in the last bytes is still returned.
    if (at_ >= bytes_.size())
        return std::nullopt;
    Action action;
    // Any byte maps to some kind. The raw values Encode writes are below Count, so they map back
    // unchanged.
    action.kind = static_cast<ActionKind>(NextByte() % static_cast<int>(ActionKind::Count));
    const auto button = [this] {
        // Each call uses one byte: 0, 1 or 2 for the three buttons.
        return static_cast<PickButton>(NextByte() % 3);
    };
    switch (action.kind) {
    case ActionKind::ChooseColour:
        action.value = NextByte() % kColourCount;
        break;
    case ActionKind::ChooseBoost:
        action.value = kBoostRadioColours[NextByte() % kBoostRadioColours.size()];
        break;
    case ActionKind::ScrollPalette:
        action.value = NextByte() % (BarMaximum(Grid::Palette) + 1);
        break;
    case ActionKind::PaintPalette:
        action.value = NextByte() % kPaletteGridRows;
        action.column = NextByte() % kCellsPerRow;
        break;
    case ActionKind::ToggleBright:
        action.value = NextByte() % kPaletteGridRows;
        break;
    case ActionKind::ScrollPick:
        action.value = NextByte() % (BarMaximum(Grid::Pick) + 1);
        break;
    case ActionKind::Pick:
        action.value = NextByte() % kPickGridRows;
        action.button = button();
        break;
    case ActionKind::ScrollRoad: {
        const int low = NextByte();
        // Two bytes, low byte first. For example, 0x10 then 0x01 gives 272, which is then reduced
        // by the bar's range.
        action.value = (low | NextByte() << 8) % (BarMaximum(Grid::Road) + 1);
        break;
    }
    case ActionKind::StepRoad:
        // Steps reach the rows next to the start zone and the end rows, where the rules change,
        // far more often than a position drawn from all 752.
        action.value = NextByte() % (2 * kLongestRoadStep + 1) - kLongestRoadStep;
        break;
    case ActionKind::PaintRoad:
        action.value = NextByte() % kRoadGridRows;
        action.button = button();
        break;
    case ActionKind::StoreText: {
        // An even byte means the road name, an odd byte the author.
        action.field = NextByte() % 2 == 0 ? TextField::RoadName : TextField::Author;
        // A length byte, then that many bytes, or fewer if the stream ends first.
        const auto utf8 = Take(NextByte() % (kLongestTextBytes + 1));
        // The edit box's own conversion: invalid UTF-8 becomes U+FFFD, as when pasted.
        action.text = QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                                        static_cast<qsizetype>(utf8.size()))
                          .toStdU32String();
        // The box takes no more characters than its field holds.
        if (action.text.size() > static_cast<std::size_t>(FieldWidth(action.field)))
            action.text.resize(FieldWidth(action.field));
        break;
    }
    case ActionKind::StepStripe:
        action.value = NextByte() % kTextColourCount;
        break;
    case ActionKind::StoreTime: {
        // Values 0 to 2 pick the box that gets a four-byte value; 3 picks none.
        const int typed = NextByte() % (kTimeBoxCount + 1); // 3: no box holds a typed number
        for (int box = 0; box < kTimeBoxCount; ++box) {
            if (box == typed) {
                std::uint32_t raw = 0;
                for (int b = 0; b < 4; ++b)
                    raw |= std::uint32_t{NextByte()} << (8 * b);
                action.time[box] = static_cast<std::int32_t>(raw) % kTypedNumberLimit;
            } else {
                // Each box that is not typed gets a value from 0 to its digit maximum.
                action.time[box] = NextByte() % (kTimeDigits[box].max + 1);
            }
        }
        break;
    }
    case ActionKind::Press:
    case ActionKind::MovePointer:
    case ActionKind::Release: {
        // One of the three grids, 0 to 2.
        action.grid = static_cast<Grid>(NextByte() % 3);
        const auto place = [this](int extent) {
            const int low = NextByte();
            // Two bytes, low byte first, reduced to the place range and shifted so places fall up
            // to kBeyondTheGrid outside the grid.
            return (low | NextByte() << 8) % PlaceRange(extent) - kBeyondTheGrid;
        };
        action.point.x = place(GridWidth(action.grid));
        action.point.y = place(GridHeight(action.grid));
        // A move carries no button; a press and a release each read one.
        if (action.kind != ActionKind::MovePointer)
            action.button = button();
        if (action.kind == ActionKind::Press) {
            // Bit 0 is Shift and bit 1 is Ctrl; Release and MovePointer read no modifiers.
            const int modifiers = NextByte() % 4;
            action.shift = (modifiers & 1) != 0;
            action.ctrl = (modifiers & 2) != 0;
        }
        // The delay since the event before, from 0 to 255 ms.
        action.ms = NextByte();
        break;
    }
    case ActionKind::ScrollOnTick:
        action.ms = NextByte();
        break;
    case ActionKind::Paste: {
        // 0: the session's own copy; else the length, one more than that of the text.
        const int length = NextByte();
        action.fromClipboard = length == 0;
        if (length > 0) {
            // Take may return fewer bytes than asked when the stream runs out.
            const auto text = Take(static_cast<std::size_t>(length - 1));
            action.pasted.assign(text.begin(), text.end());
        }
        break;
    }
    case ActionKind::PageChange:
    case ActionKind::CancelStroke:
    case ActionKind::Undo:
    case ActionKind::Redo:
    case ActionKind::Copy:
    case ActionKind::Insert:
    case ActionKind::Delete:
    case ActionKind::Save:
    case ActionKind::FailedLoad:
    case ActionKind::Count:
        break;
    }
    return action;
}

std::vector<std::uint8_t> Encode(const Action& action) {
    // The first byte is the kind's raw value.
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(action.kind)};
    const auto put = [&out](int value) {
        // Only the low eight bits are kept, so a value round-trips only if it fits in a byte.
        out.push_back(static_cast<std::uint8_t>(value));
    };
    switch (action.kind) {
    case ActionKind::ChooseBoost:
        // The reader indexes kBoostRadioColours, so the index is written, not the colour.
        put(BoostRadioIndex(action.value));
        break;
    case ActionKind::PaintPalette:
        put(action.value);
        put(action.column);
        break;
    case ActionKind::Pick:
    case ActionKind::PaintRoad:
        put(action.value);
        put(static_cast<int>(action.button));
        break;
    case ActionKind::ScrollRoad:
        put(action.value & 0xFF);
        // The high byte; positions up to 65535 fit in the two bytes.
        put(action.value >> 8);
        break;
    case ActionKind::StoreText: {
        put(action.field == TextField::RoadName ? 0 : 1);
        const QByteArray utf8 = QString::fromStdU32String(action.text).toUtf8();
        // The byte count goes before the bytes, as the reader expects. It reads back the same only
        // if it is at most kLongestTextBytes.
        put(static_cast<int>(utf8.size()));
        out.insert(out.end(), utf8.begin(), utf8.end());
        break;
    }
    case ActionKind::StoreTime: {
        // The box chosen is the last one whose value lies outside its digit range. If none does,
        // the count of boxes is written, which the reader takes as no typed box.
        int typed = kTimeBoxCount;
        for (int box = 0; box < kTimeBoxCount; ++box)
            if (action.time[box] < 0 || action.time[box] > kTimeDigits[box].max)
                typed = box;
        put(typed);
        for (int box = 0; box < kTimeBoxCount; ++box) {
            if (box == typed) {
                // The signed value's bytes are written low byte first; the reader's signed cast
                // restores it.
                const auto raw = static_cast<std::uint32_t>(action.time[box]);
                for (int b = 0; b < 4; ++b)
                    put(static_cast<int>(raw >> (8 * b) & 0xFF));
            } else {
                put(action.time[box]);
            }
        }
        break;
    }
    case ActionKind::StepRoad:
        // Shifts -10..10 to 0..20, the reverse of the reader's subtraction.
        put(action.value + kLongestRoadStep);
        break;
    case ActionKind::Press:
    case ActionKind::MovePointer:
    case ActionKind::Release: {
        put(static_cast<int>(action.grid));
        for (const int value : {action.point.x, action.point.y}) {
            // Each coordinate is shifted by kBeyondTheGrid and written as two bytes, low first. It
            // reads back the same only if it is below the place range.
            const int raw = value + kBeyondTheGrid;
            put(raw & 0xFF);
            put(raw >> 8);
        }
        if (action.kind != ActionKind::MovePointer)
            put(static_cast<int>(action.button));
        if (action.kind == ActionKind::Press)
            put((action.shift ? 1 : 0) | (action.ctrl ? 2 : 0));
        put(action.ms);
        break;
    }
    case ActionKind::ScrollOnTick:
        put(action.ms);
        break;
    case ActionKind::Paste:
        // One more than the size, so that 0 still means the session's own copy.
        put(action.fromClipboard ? 0 : static_cast<int>(action.pasted.size()) + 1);
        if (!action.fromClipboard)
            out.insert(out.end(), action.pasted.begin(), action.pasted.end());
        break;
    case ActionKind::ChooseColour:
    case ActionKind::ScrollPalette:
    case ActionKind::ToggleBright:
    case ActionKind::ScrollPick:
    case ActionKind::StepStripe:
        put(action.value);
        break;
    case ActionKind::Insert:
    case ActionKind::Delete:
    case ActionKind::Save:
    case ActionKind::FailedLoad:
    case ActionKind::PageChange:
    case ActionKind::CancelStroke:
    case ActionKind::Undo:
    case ActionKind::Redo:
    case ActionKind::Copy:
    case ActionKind::Count:
        break;
    }
    return out;
}

std::optional<int> Perform(const Action& action, Editor& editor, StrokeTime& clock,
                           std::string& clipboard) {
    // The clock moves before the call, so a press, move, release or tick sees its own delay. Kinds
    // with no delay add 0.
    clock += StrokeTime(action.ms);
    switch (action.kind) {
    case ActionKind::ChooseColour:
        editor.ChooseColour(action.value);
        break;
    case ActionKind::ChooseBoost:
        editor.ChooseBoostColour(action.value);
        break;
    case ActionKind::ScrollPalette:
        editor.MoveBar(Grid::Palette, action.value);
        break;
    case ActionKind::PaintPalette:
        editor.PaintPaletteCellAt(action.column, action.value);
        break;
    case ActionKind::ToggleBright:
        editor.SwitchBrightAt(action.value);
        break;
    case ActionKind::ScrollPick:
        editor.MoveBar(Grid::Pick, action.value);
        break;
    case ActionKind::Pick:
        editor.PickAt(action.value, action.button);
        break;
    case ActionKind::ScrollRoad:
        editor.MoveBar(Grid::Road, action.value);
        break;
    case ActionKind::StepRoad:
        // The arrows or the wheel move the bar by so many positions.
        editor.MoveBar(Grid::Road, editor.BarPosition(Grid::Road) + action.value);
        break;
    case ActionKind::PaintRoad:
        editor.PaintRoadRowAt(action.value, action.button);
        break;
    case ActionKind::Insert:
        editor.InsertRow();
        break;
    case ActionKind::Delete:
        editor.DeleteRow();
        break;
    case ActionKind::StoreText:
        editor.StoreText(action.field, action.text);
        break;
    case ActionKind::StepStripe:
        editor.StepStripe(action.value);
        break;
    case ActionKind::StoreTime:
        editor.StoreTime(action.time[0], action.time[1], action.time[2]);
        break;
    case ActionKind::Save:
        // Only a save returns a value: the finish row from its completion. Every other kind
        // returns none.
        return editor.CompleteForSave();
    case ActionKind::FailedLoad:
        // An empty load stands for the cancelled or failed one.
        editor.Load(std::nullopt);
        break;
    case ActionKind::Press:
        // Both modifiers are tested first, so Ctrl+Shift reaches neither single-modifier handler.
        if (action.ctrl && action.shift)
            editor.CtrlShiftPress(action.grid, action.point, action.button, clock);
        else if (action.ctrl)
            editor.CtrlPress(action.grid, action.point, action.button, clock);
        else if (action.shift)
            editor.ShiftPress(action.grid, action.point, action.button, clock);
        else
            editor.Press(action.grid, action.point, action.button, clock);
        break;
    case ActionKind::MovePointer:
        editor.MovePointer(action.point, clock);
        break;
    case ActionKind::Release:
        editor.Release(action.button, action.point, clock);
        break;
    case ActionKind::ScrollOnTick:
        editor.ScrollOn(clock);
        break;
    case ActionKind::PageChange:
        // A page change ends any stroke in progress.
        editor.EndStroke();
        break;
    case ActionKind::CancelStroke:
        editor.CancelStroke();
        break;
    case ActionKind::Undo:
        editor.Undo();
        break;
    case ActionKind::Redo:
        editor.Redo();
        break;
    case ActionKind::Copy:
        // Without a selection the clipboard keeps what it holds.
        if (const std::optional<std::string> text = editor.CopyText())
            clipboard = *text;
        break;
    case ActionKind::Paste:
        // The session's clipboard starts empty, and only Copy fills it.
        editor.Paste(action.fromClipboard ? clipboard : action.pasted);
        break;
    case ActionKind::Count:
        break;
    }
    return std::nullopt;
}

} // namespace brevalt::fuzz
