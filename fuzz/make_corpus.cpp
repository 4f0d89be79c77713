// Writes the fuzzers' seed inputs into the folder given, editor/ for editor_fuzzer and
// road_text/ for road_text_fuzzer: the new road, a few roads made by hand (some as only a file
// could hold them), short editing sessions that use every kind of action, and small changes
// for the diff, so that the fuzzers start from inputs that reach deep.
//
//   make_corpus fuzz/corpus

#include "actions.h"
#include "new_road.h"
#include "road_image.h"
#include "road_text.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

using namespace brevalt;
using namespace brevalt::fuzz;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const RoadImage& image) {
    return Bytes(image.bytes().begin(), image.bytes().end());
}

Action Do(ActionKind kind, int value = 0) {
    return Action{.kind = kind, .value = value};
}
Action PaintPalette(int visualRow, int column) {
    return Action{.kind = ActionKind::PaintPalette, .value = visualRow, .column = column};
}
Action WithButton(ActionKind kind, int visualRow, PickButton button) {
    return Action{.kind = kind, .value = visualRow, .button = button};
}
Action Text(TextField field, std::u32string text) {
    return Action{.kind = ActionKind::StoreText, .field = field, .text = std::move(text)};
}
Action Time(int minutes, int tens, int units) {
    return Action{.kind = ActionKind::StoreTime, .time = {minutes, tens, units}};
}

// The centre of the cell at (column, visual row) of a grid.
GridPoint Centre(Grid grid, int column, int visualRow) {
    const int pitch = CellPitch(grid);
    return {column * pitch + pitch / 2, visualRow * pitch + pitch / 2};
}

Action Press(Grid grid, GridPoint point, PickButton button = PickButton::Left, bool shift = false,
             bool ctrl = false) {
    return Action{.kind = ActionKind::Press,
                  .button = button,
                  .grid = grid,
                  .point = point,
                  .shift = shift,
                  .ctrl = ctrl,
                  .ms = 0};
}
Action CtrlPress(GridPoint point, PickButton button = PickButton::Left, bool shift = false) {
    return Press(Grid::Road, point, button, shift, true);
}
// Ctrl+V of what the session copied last, or of a text another program put on the clipboard.
Action PasteCopy() {
    return Action{.kind = ActionKind::Paste, .fromClipboard = true};
}
Action Paste(std::string text) {
    return Action{.kind = ActionKind::Paste, .pasted = std::move(text)};
}
Action Move(Grid grid, GridPoint point, int ms = 20) {
    return Action{.kind = ActionKind::MovePointer, .grid = grid, .point = point, .ms = ms};
}
Action Release(Grid grid, GridPoint point, PickButton button = PickButton::Left) {
    return Action{.kind = ActionKind::Release, .button = button, .grid = grid, .point = point};
}
Action Tick(int ms) {
    return Action{.kind = ActionKind::ScrollOnTick, .ms = ms};
}

Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The road's text with each run of road rows that hold the same value written as one range,
// as a user writes a road by hand.
std::string CompactText(const RoadImage& road) {
    std::string text;
    std::string lastValue;
    int runStart = -1;
    int row = 0;
    const std::string dump = DumpRoad(road);
    const auto endRun = [&] {
        if (runStart < 0)
            return;
        text += "road " + std::to_string(runStart);
        if (row - 1 > runStart)
            text += "-" + std::to_string(row - 1);
        text += ": " + lastValue + "\n";
    };
    for (std::size_t at = 0; at < dump.size();) {
        const std::size_t end = dump.find('\n', at);
        const std::string line = dump.substr(at, end - at);
        at = end + 1;
        if (line.rfind("road ", 0) != 0) {
            text += line + "\n";
            continue;
        }
        const std::string value = line.substr(line.find(": ") + 2);
        if (runStart < 0 || value != lastValue) {
            endRun();
            runStart = row;
            lastValue = value;
        }
        ++row;
    }
    endRun();
    return text;
}

// Appends the actions, each checked to decode back to itself.
Bytes Session(Bytes road, const std::vector<Action>& actions) {
    Bytes tail;
    for (const Action& action : actions) {
        const Bytes encoded = Encode(action);
        ActionReader reader(encoded);
        const std::optional<Action> decoded = reader.Next();
        if (!decoded || !(*decoded == action)) {
            std::fprintf(stderr, "%s does not decode to itself\n", NameOf(action.kind));
            std::exit(1);
        }
        tail.insert(tail.end(), encoded.begin(), encoded.end());
    }
    road.resize(kImageSize, 0);
    road.insert(road.end(), tail.begin(), tail.end());
    return road;
}

RoadImage PaintedUpTo(int lastRow, int paletteRow) {
    RoadImage image = NewRoad();
    for (int row = kFirstCourseRow; row <= lastRow; ++row)
        image.RoadRow(row) = RowOffsetOf(paletteRow + row % 3);
    return image;
}

// Values that the editor never writes: bit 7 and stray bits 3-5 in the palette, row values
// that are no multiple of five or point past the palette, black and bare stripes, time
// digits beyond their boxes, a boost colour without a radio, a length no save gives.
RoadImage LoadedOddities() {
    RoadImage image = NewRoad();
    image.PaletteCell(5, 0) = 138;
    image.PaletteCell(5, 1) = 71;
    image.PaletteCell(3, 0) = 0xFF;
    image.RoadRow(10) = 7;
    image.RoadRow(11) = 255;
    image.RoadRow(12) = 216;
    image.TextColour(0) = 0;
    image.TextColour(1) = 8;
    image.TextColour(2) = 127;
    image.BoostColour() = 4;
    image.TimeMinutes() = 9;
    image.TimeTens() = 200;
    image.TimeUnits() = 10;
    image.SetRoadLength(60000);
    image.RoadNameChar(3) = 0;
    image.AuthorChar(0) = 0xE9;
    return image;
}

// Title and author bytes that a text output has to quote or escape: quotes, backslashes,
// control characters, DEL, C1 controls and Latin-1 letters.
RoadImage OddTexts() {
    RoadImage image = NewRoad();
    const Byte title[kRoadNameWidth] = {'"', '\\', 1, 127, 0x85, 0xFF, 'a', ' ', '\n', 0xE9, '"'};
    const Byte author[kAuthorWidth] = {' ', 0x9F, 0xA0, 0xC3, 0xA9, '\t', '/', '<', '>',
                                       '&', 0x1B, '[',  '2',  'J',  '\r', ' ', ' '};
    for (int n = 0; n < kRoadNameWidth; ++n)
        image.RoadNameChar(n) = title[n];
    for (int n = 0; n < kAuthorWidth; ++n)
        image.AuthorChar(n) = author[n];
    return image;
}

std::vector<Action> EveryAction() {
    return {
        Do(ActionKind::ChooseColour, 3),
        PaintPalette(0, 2),
        Do(ActionKind::ChooseBoost, 2),
        Do(ActionKind::ScrollPalette, 37),
        PaintPalette(2, 1),
        Do(ActionKind::ToggleBright, 3),
        Do(ActionKind::ScrollPick, 30),
        WithButton(ActionKind::Pick, 3, PickButton::Left),
        WithButton(ActionKind::Pick, 4, PickButton::Right),
        Do(ActionKind::ScrollRoad, 700),
        Do(ActionKind::StepRoad, -3),
        WithButton(ActionKind::PaintRoad, 0, PickButton::Left),
        WithButton(ActionKind::PaintRoad, 3, PickButton::Right),
        Do(ActionKind::Insert),
        Do(ActionKind::Delete),
        Text(TextField::RoadName, U"my road"),
        Text(TextField::Author, U"it's_a-go @ 9.5"),
        Do(ActionKind::StepStripe, 5),
        Time(1, 3, 7),
        Do(ActionKind::Save),
        Do(ActionKind::FailedLoad),
        Press(Grid::Road, Centre(Grid::Road, 2, 10), PickButton::Right),
        Move(Grid::Road, Centre(Grid::Road, 2, 0)),
        Release(Grid::Road, Centre(Grid::Road, 2, 0), PickButton::Right),
        Press(Grid::Palette, Centre(Grid::Palette, 0, 0)),
        Move(Grid::Palette, Centre(Grid::Palette, 4, 5)),
        Release(Grid::Palette, Centre(Grid::Palette, 4, 5)),
        Press(Grid::Pick, Centre(Grid::Pick, 0, 5)),
        Move(Grid::Pick, Centre(Grid::Pick, 0, 0)),
        Release(Grid::Pick, Centre(Grid::Pick, 0, 0)),
        Press(Grid::Road, Centre(Grid::Road, 2, 3), PickButton::Left, true),
        Release(Grid::Road, Centre(Grid::Road, 2, 3)),
        Press(Grid::Road, Centre(Grid::Road, 2, 5)),
        Move(Grid::Road, {80, -50}),
        Tick(255),
        Do(ActionKind::CancelStroke),
        Press(Grid::Road, Centre(Grid::Road, 2, 5)),
        Do(ActionKind::PageChange),
        Do(ActionKind::Undo),
        Do(ActionKind::Undo),
        Do(ActionKind::Redo),
        CtrlPress(Centre(Grid::Road, 2, 6)),
        Release(Grid::Road, Centre(Grid::Road, 2, 6)),
        CtrlPress(Centre(Grid::Road, 2, 2), PickButton::Left, true),
        Release(Grid::Road, Centre(Grid::Road, 2, 2)),
        Do(ActionKind::Copy),
        PasteCopy(),
        Paste("road 3: 1\nroad 6-8: 0x07\n"),
    };
}

// Rows selected with Ctrl, by a click, a stretch and a drag scrolling on past either edge, from
// the start zone and into the end rows; copied and pasted, again and again, over the course's
// top, with gaps and ranges, and texts the paste refuses.
std::vector<Action> SelectionsAndPastes() {
    return {
        Do(ActionKind::ScrollRoad, BarMaximum(Grid::Road) - 100),
        CtrlPress(Centre(Grid::Road, 2, 8)),
        Move(Grid::Road, Centre(Grid::Road, 2, 2)),
        Release(Grid::Road, Centre(Grid::Road, 2, 2)),
        Do(ActionKind::Copy),
        CtrlPress(Centre(Grid::Road, 2, 0), PickButton::Right, true),
        Release(Grid::Road, Centre(Grid::Road, 2, 0), PickButton::Right),
        Do(ActionKind::Copy),
        CtrlPress(Centre(Grid::Road, 2, 10)),
        Release(Grid::Road, Centre(Grid::Road, 2, 10)),
        PasteCopy(),
        PasteCopy(),
        PasteCopy(),
        Paste("road 50: 1\nroad 52: 2\nroad 55: 3\n"),
        Paste("brevalt road text 1\ntitle: \"NIGHT RUN\"\nroad 120-130: 7\nroad 135: 0xdc\n"),
        Paste("hello world\n"),
        Paste("road 5: 1\nroad 5: 2\n"),
        Paste("<<<<<<< ours\nroad 5: 1\n=======\nroad 5: 2\n>>>>>>> theirs\n"),
        CtrlPress(Centre(Grid::Road, 2, 5)),
        Move(Grid::Road, {80, -100}),
        Tick(255),
        Tick(255),
        Release(Grid::Road, {80, -100}),
        Do(ActionKind::Copy),
        Do(ActionKind::CancelStroke),
        PasteCopy(),
        Do(ActionKind::Undo),
        Do(ActionKind::Redo),
        CtrlPress(Centre(Grid::Road, 2, 5)),
        Move(Grid::Road, {80, 500}),
        Tick(255),
        Do(ActionKind::PageChange),
        Do(ActionKind::ScrollRoad, BarMaximum(Grid::Road)),
        CtrlPress(Centre(Grid::Road, 2, 10)),
        Move(Grid::Road, Centre(Grid::Road, 2, 0)),
        Release(Grid::Road, Centre(Grid::Road, 2, 0)),
        PasteCopy(),
        Do(ActionKind::ScrollRoad, 0),
        CtrlPress(Centre(Grid::Road, 2, 3)),
        Move(Grid::Road, Centre(Grid::Road, 2, 0)),
        Release(Grid::Road, Centre(Grid::Road, 2, 0)),
        Do(ActionKind::Copy),
        Paste("road 0-20: 9\n"),
        PasteCopy(),
        Press(Grid::Palette, Centre(Grid::Palette, 1, 1), PickButton::Left, false, true),
        Release(Grid::Palette, Centre(Grid::Palette, 1, 1)),
        Do(ActionKind::Insert),
        Do(ActionKind::Save),
    };
}

// Strokes over every grid: the road's scrolling on under a held pointer, from the start zone
// up into the end rows, and the palette's across the start pair, the checker pair and the
// empty row, off the grid and back.
std::vector<Action> Strokes() {
    return {
        Do(ActionKind::ScrollRoad, BarMaximum(Grid::Road) - 3),
        Press(Grid::Road, Centre(Grid::Road, 1, 8)),
        Move(Grid::Road, Centre(Grid::Road, 1, 0)),
        Do(ActionKind::StepRoad, -10),
        Move(Grid::Road, {40, -100}),
        Tick(200),
        Tick(255),
        Move(Grid::Road, {40, 400}, 100),
        Tick(50),
        Do(ActionKind::ScrollRoad, 0),
        Move(Grid::Road, {40, -30}),
        Tick(255),
        Release(Grid::Road, {40, -30}),
        Do(ActionKind::ChooseColour, 2),
        Press(Grid::Palette, Centre(Grid::Palette, 2, 0)),
        Move(Grid::Palette, Centre(Grid::Palette, 2, 5)),
        Move(Grid::Palette, {-40, -40}),
        Move(Grid::Palette, Centre(Grid::Palette, 4, 2)),
        Release(Grid::Palette, {400, 30}),
        Press(Grid::Palette, Centre(Grid::Palette, 1, 1)),
        Release(Grid::Palette, Centre(Grid::Palette, 1, 1)),
        Press(Grid::Pick, Centre(Grid::Pick, 0, 10), PickButton::Right),
        Move(Grid::Pick, Centre(Grid::Pick, 3, 8)),
        Move(Grid::Pick, {100, -60}),
        Release(Grid::Pick, Centre(Grid::Pick, 3, 2), PickButton::Right),
        Do(ActionKind::Save),
        Do(ActionKind::Undo),
        Do(ActionKind::Undo),
        Do(ActionKind::Redo),
    };
}

std::vector<Action> TopOfTheRoad() {
    std::vector<Action> actions = {Do(ActionKind::ScrollRoad, 0),
                                   WithButton(ActionKind::PaintRoad, 2, PickButton::Left)};
    for (int i = 0; i < 3; ++i) {
        actions.push_back(Do(ActionKind::Delete));
        actions.push_back(Do(ActionKind::Insert));
    }
    actions.push_back(Do(ActionKind::ScrollRoad, BarMaximum(Grid::Road) - 5));
    actions.push_back(Do(ActionKind::Delete));
    actions.push_back(Do(ActionKind::StepRoad, 10));
    actions.push_back(Do(ActionKind::Delete));
    actions.push_back(Do(ActionKind::Save));
    return actions;
}

std::vector<Action> StartAndCheckerPairs() {
    return {
        Do(ActionKind::ChooseColour, 6),
        PaintPalette(4, 0), // row 1 edges: the middle colour
        PaintPalette(3, 3), // the middle of both start rows
        Do(ActionKind::ChooseColour, 5),
        PaintPalette(4, 4), // row 1 edges: row 2's edges
        Do(ActionKind::ChooseColour, 2),
        PaintPalette(1, 0), // the even checker set
        PaintPalette(1, 1), // refused: the even set's colour
        Do(ActionKind::ChooseColour, 0),
        PaintPalette(2, 0), // refused: black
        Do(ActionKind::ToggleBright, 1),
        Do(ActionKind::ToggleBright, 5),
        Do(ActionKind::ScrollPalette, 38 - 3),
        PaintPalette(5, 2),
    };
}

std::vector<Action> TextsAndTimes() {
    return {
        Text(TextField::RoadName, U"caf\u00e9 #1"),
        Text(TextField::Author, U"   GO   "),
        Text(TextField::RoadName, U"\U0001F600x\uFFFD\u00DF\u0131"),
        Text(TextField::Author, std::u32string{0, 1, ' ', 'a', ' ', ' ', 'b', ' ', 127}),
        Text(TextField::RoadName, U"ABCDEFGHIJK"),
        Text(TextField::Author, U"abcdefghijklmnopq"),
        Time(2, 5, 9),
        Time(7, 0, 0),
        Time(0, -5, 0),
        Time(0, 0, 999'999'999),
        Time(-999'999'999, 1, 1),
        Do(ActionKind::StepStripe, 0),
        Do(ActionKind::StepStripe, 7),
    };
}

void Write(const QDir& folder, const char* name, const Bytes& bytes) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
            qint64(bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus FOLDER\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    if (!corpus.mkpath(QStringLiteral("editor")) || !corpus.mkpath(QStringLiteral("road_text"))) {
        std::fprintf(stderr, "cannot make the folders in %s\n", argv[1]);
        return 1;
    }
    const QDir folder(corpus.filePath(QStringLiteral("editor")));
    const QDir texts(corpus.filePath(QStringLiteral("road_text")));

    const RoadImage newRoad = NewRoad();

    RoadImage checkerAt100 = PaintedUpTo(300, 5);
    checkerAt100.RoadRow(100) = RowOffsetOf(3);
    RoadImage checkersAt11And40 = PaintedUpTo(60, 7);
    checkersAt11And40.RoadRow(11) = RowOffsetOf(4);
    checkersAt11And40.RoadRow(40) = RowOffsetOf(3);
    RoadImage emptyFromRow9 = NewRoad();
    emptyFromRow9.RoadRow(9) = 0;
    RoadImage allOnes;
    allOnes.bytes().fill(0xFF);

    Write(folder, "new_road", Of(newRoad));
    Write(folder, "new_road_every_action", Session(Of(newRoad), EveryAction()));
    Write(folder, "course_to_500", Of(PaintedUpTo(500, 5)));
    Write(folder, "course_to_759", Session(Of(PaintedUpTo(759, 40)), TopOfTheRoad()));
    Write(folder, "checker_at_100", Of(checkerAt100));
    Write(folder, "checkers_at_11_and_40", Of(checkersAt11And40));
    Write(folder, "empty_from_row_9", Of(emptyFromRow9));
    Write(folder, "loaded_oddities", Of(LoadedOddities()));
    Write(folder, "loaded_oddities_every_action", Session(Of(LoadedOddities()), EveryAction()));
    Write(folder, "odd_texts", Of(OddTexts()));
    Write(folder, "all_ones", Of(allOnes));
    Write(folder, "short_input", Bytes{1, 2, 3});
    Write(folder, "start_and_checker_pairs", Session(Of(newRoad), StartAndCheckerPairs()));
    Write(folder, "texts_and_times", Session(Of(newRoad), TextsAndTimes()));
    Write(folder, "strokes", Session(Of(PaintedUpTo(200, 9)), Strokes()));
    Write(folder, "selections_and_pastes", Session(Of(PaintedUpTo(300, 5)), SelectionsAndPastes()));

    // The road tool's seeds: the texts of these roads, their road rows in ranges where they
    // repeat, so that a seed is a few dozen lines and not the 814 of a dump; and a few texts
    // that do not build.
    RoadImage inStretches = NewRoad();
    for (int row = kFirstCourseRow; row <= 500; ++row)
        inStretches.RoadRow(row) = RowOffsetOf(row < 200 ? 5 : row < 350 ? 9 : 43);
    inStretches.RoadRow(100) = RowOffsetOf(3);
    for (const auto& [name, road] :
         {std::pair{"new_road", newRoad}, std::pair{"course_in_stretches", inStretches},
          std::pair{"empty_from_row_9", emptyFromRow9},
          std::pair{"loaded_oddities", LoadedOddities()}, std::pair{"odd_texts", OddTexts()},
          std::pair{"all_ones", allOnes}})
        Write(texts, name, TextBytes(CompactText(road)));
    Write(texts, "not_a_road_text", TextBytes("brevalt road text 2\ntitle: \"X\"\n"));
    Write(texts, "errors_of_every_kind",
          TextBytes(std::string(kRoadTextHeader) +
                    "\r\ntitle: \"TOO SHORT\"\nauthor \"\\q\"\n# a comment\n"
                    "title stripes: red red red\nboost: 0x\nlength: 70000\ntime: 3 6 10\n"
                    "palette 44: black\npalette 1: white+ yellow+ yellow+ yellow+ white++\n"
                    "road 761-10: 3\nroad 5: 44\nroad 5: 0x1\nboost: yellow"));
    return 0;
}
