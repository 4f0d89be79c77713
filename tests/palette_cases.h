#pragma once

// Palette paints and bright switches, each case written once, in the rules' own terms: the
// rule tests run every case on a road image, and the window runs the few marked for it by
// mouse, to show that its clicks reach the rules. Every case starts from the new road, with
// `setup` written into the image as a loaded road might hold it, and the palette grid at its
// lowest rows, where rows 0 to 5 stand.

#include "image_support.h"

#include <QMetaType>
#include <QString>

#include <algorithm>
#include <vector>

namespace brevalt::testing {

enum class Outcome { Made, Refused };

// One paint: `colour` on palette cell (row, column), made or refused by the row's rule.
struct Paint {
    Colour colour;
    int row;
    int column;
    Outcome outcome;
};
using Paints = std::vector<Paint>;

inline QString Describe(const Paint& paint) {
    return QStringLiteral("colour %1 on row %2 column %3")
        .arg(int(paint.colour))
        .arg(paint.row)
        .arg(paint.column);
}

// The two interleaved sets of the checker rows 3 and 4: a cell is in the even set when its
// row and column add up to an even number.
enum class CheckerSet { Even, Odd, Neither };

// Every cell of `set`, in both checker rows, to hold `value`; nothing for Neither.
inline ByteValues CheckerSetValues(CheckerSet set, int value) {
    ByteValues cells;
    if (set == CheckerSet::Neither)
        return cells;
    const int parity = set == CheckerSet::Odd ? 1 : 0;
    for (int row : {3, 4})
        for (int column = 0; column < kCellsPerRow; ++column)
            if ((row + column) % 2 == parity)
                cells.push_back(CellValue(row, column, value));
    return cells;
}

// Whether the window runs a case too. The rule is tested on the image; the window needs only
// enough cases to show that each control reaches it.
enum class Wiring { RuleOnly, AlsoByMouse };

template <typename Case> std::vector<Case> ByMouse(std::vector<Case> cases) {
    std::erase_if(cases, [](const Case& c) { return c.wiring != Wiring::AlsoByMouse; });
    return cases;
}

// The paints are made in order, each made or refused as it says; afterwards the image differs
// from where it started exactly by `changes`.
struct PaintCase {
    QString name;
    ByteValues setup;
    Paints paints;
    ByteValues changes;
    Wiring wiring = Wiring::RuleOnly;
};

inline std::vector<PaintCase> PaintCases() {
    constexpr Outcome Made = Outcome::Made;
    constexpr Outcome Refused = Outcome::Refused;
    constexpr Wiring AlsoByMouse = Wiring::AlsoByMouse;
    const ByteValues none;
    std::vector<PaintCase> cases;

    for (int row : {1, 2})
        for (int column = 0; column < kCellsPerRow; ++column)
            cases.push_back(
                {QStringLiteral("colour 0 refused on start row %1 column %2").arg(row).arg(column),
                 none,
                 {{Black, row, column, Refused}},
                 none,
                 row == 1 && column == 0 ? AlsoByMouse : Wiring::RuleOnly});
    for (int row : {3, 4})
        for (int column = 0; column < kCellsPerRow; ++column)
            cases.push_back({QStringLiteral("colour 0 refused on checker row %1 column %2")
                                 .arg(row)
                                 .arg(column),
                             none,
                             {{Black, row, column, Refused}},
                             none});
    cases.push_back({"colour 0 on a dim free row",
                     {CellValue(5, 2, 45)},
                     {{Black, 5, 2, Made}},
                     {CellValue(5, 2, 0)}});
    cases.push_back({"colour 0 on a bright free row",
                     {CellValue(5, 0, 64), CellValue(5, 2, 118)},
                     {{Black, 5, 2, Made}},
                     {CellValue(5, 2, 64)},
                     AlsoByMouse});

    cases.push_back(
        {"middle colour refused on row 1's edge", none, {{Yellow, 1, 0, Refused}}, none});
    cases.push_back(
        {"middle colour refused on row 2's edge", none, {{Yellow, 2, 4, Refused}}, none});
    // The first middle cells of both rows hold yellow with a wrong flag or wrong copy bits: a
    // repaint with yellow shows.
    cases.push_back({"middle painted with itself, each row its own flag",
                     {CellValue(1, 1, 54), CellValue(2, 1, 6)},
                     {{Yellow, 2, 3, Made}},
                     {CellValue(1, 1, 118), CellValue(2, 1, 54)}});
    cases.push_back(
        {"row 2's edge colour refused on row 1's edge", none, {{Cyan, 1, 4, Refused}}, none});
    for (int row : {1, 2})
        for (int column : {1, 2, 3}) {
            cases.push_back({QStringLiteral("row 2's edge colour refused in the middle, row %1 "
                                            "column %2")
                                 .arg(row)
                                 .arg(column),
                             none,
                             {{Cyan, row, column, Refused}},
                             none});
            cases.push_back({QStringLiteral("row 1's edge colour refused in the middle, row %1 "
                                            "column %2")
                                 .arg(row)
                                 .arg(column),
                             none,
                             {{White, row, column, Refused}},
                             none});
        }
    cases.push_back(
        {"row 1's edge colour refused on row 2's edge", none, {{White, 2, 0, Refused}}, none});
    cases.push_back({"row 2 edge painted with its own colour",
                     {CellValue(2, 4, 9)},
                     {{Cyan, 2, 0, Made}},
                     {CellValue(2, 4, 45)}});
    const ByteValues magentaMiddle =
        Joined({SameCellValues(1, {1, 2, 3}, 91), SameCellValues(2, {1, 2, 3}, 27)});
    cases.push_back({"magenta middle from row 1", none, {{Magenta, 1, 1, Made}}, magentaMiddle});
    cases.push_back({"new middle colour then refused on an edge",
                     none,
                     {{Magenta, 1, 1, Made}, {Magenta, 2, 4, Refused}},
                     magentaMiddle,
                     AlsoByMouse});
    cases.push_back({"magenta middle from row 2 when row 2 is bright",
                     {CellValue(2, 0, 109)},
                     {{Magenta, 2, 2, Made}},
                     Joined({SameCellValues(1, {1, 2, 3}, 91), SameCellValues(2, {1, 2, 3}, 91)})});
    cases.push_back(
        {"red edges on dim row 2", none, {{Red, 2, 4, Made}}, SameCellValues(2, {0, 4}, 18)});
    cases.push_back(
        {"red edges on bright row 1", none, {{Red, 1, 0, Made}}, SameCellValues(1, {0, 4}, 82)});
    cases.push_back({"edge colour freed by repainting the other row",
                     none,
                     {{Red, 2, 0, Made}, {Cyan, 1, 4, Made}},
                     Joined({SameCellValues(2, {0, 4}, 18), SameCellValues(1, {0, 4}, 109)})});
    // Middles that disagree, as only a loaded road holds them: each edge is held to the
    // middle colour of its own row.
    const ByteValues row1GreenMiddle = SameCellValues(1, {1, 2, 3}, 100);
    const ByteValues row2GreenMiddle = SameCellValues(2, {1, 2, 3}, 36);
    cases.push_back({"row 1 edge refused on row 1's own middle colour",
                     row1GreenMiddle,
                     {{Green, 1, 0, Refused}},
                     none});
    cases.push_back({"row 2 edge refused on row 2's own middle colour",
                     row2GreenMiddle,
                     {{Green, 2, 4, Refused}},
                     none});
    cases.push_back({"row 1 edge not held to row 2's middle colour",
                     row2GreenMiddle,
                     {{Green, 1, 0, Made}},
                     SameCellValues(1, {0, 4}, 100)});
    cases.push_back({"row 2 edge not held to row 1's middle colour",
                     row1GreenMiddle,
                     {{Green, 2, 4, Made}},
                     SameCellValues(2, {0, 4}, 36)});

    cases.push_back(
        {"even set's colour refused on the odd set", none, {{Blue, 3, 0, Refused}}, none});
    cases.push_back(
        {"odd set's colour refused on the even set", none, {{White, 4, 0, Refused}}, none});
    const ByteValues evenRed = CheckerSetValues(CheckerSet::Even, 82);
    cases.push_back({"red even set from row 4", none, {{Red, 4, 0, Made}}, evenRed});
    cases.push_back({"red even set then red refused on the odd set",
                     none,
                     {{Red, 4, 0, Made}, {Red, 4, 1, Refused}},
                     evenRed});
    cases.push_back({"red even set then green odd set",
                     none,
                     {{Red, 4, 0, Made}, {Green, 4, 1, Made}},
                     Joined({evenRed, CheckerSetValues(CheckerSet::Odd, 100)}),
                     AlsoByMouse});
    cases.push_back({"odd set painted with its own colour",
                     {CellValue(3, 2, 63), CellValue(4, 1, 7)},
                     {{White, 3, 4, Made}},
                     {CellValue(3, 2, 127), CellValue(4, 1, 127)}});
    cases.push_back({"even set takes row 3's flag into dim row 4",
                     PaletteRowValues(4, {9, 63, 9, 63, 9}),
                     {{Red, 3, 1, Made}},
                     evenRed});
    cases.push_back({"dim row 3 paints row 4 dim",
                     PaletteRowValues(3, {63, 9, 63, 9, 63}),
                     {{Yellow, 4, 3, Made}},
                     CheckerSetValues(CheckerSet::Odd, 54)});

    cases.push_back({"free row column 0 keeps the row bright",
                     PaletteRowValues(5, {64, 64, 64, 64, 64}),
                     {{Magenta, 5, 0, Made}},
                     {CellValue(5, 0, 91)}});
    cases.push_back({"free row column 1 takes the row's dim flag",
                     {CellValue(5, 1, 127)},
                     {{Magenta, 5, 1, Made}},
                     {CellValue(5, 1, 27)}});
    cases.push_back({"free row column 4 takes the row's bright flag",
                     {CellValue(5, 0, 64)},
                     {{Cyan, 5, 4, Made}},
                     {CellValue(5, 4, 109)},
                     AlsoByMouse});
    return cases;
}

// Switching the bright flag of `row` changes the image by `changes`.
struct BrightCase {
    QString name;
    ByteValues setup;
    int row;
    ByteValues changes;
    Wiring wiring = Wiring::RuleOnly;
};

inline std::vector<BrightCase> BrightCases() {
    constexpr Wiring AlsoByMouse = Wiring::AlsoByMouse;
    const ByteValues none;
    const ByteValues row3Dim = PaletteRowValues(3, {63, 9, 63, 9, 63});
    const ByteValues row4Dim = PaletteRowValues(4, {9, 63, 9, 63, 9});
    const ByteValues row4Bright = PaletteRowValues(4, {73, 127, 73, 127, 73});
    const ByteValues checkerDim = Joined({row3Dim, row4Dim});
    const ByteValues swapped = Joined({row3Dim, row4Bright});
    return {
        {"row 1 dims alone", none, 1, PaletteRowValues(1, {63, 54, 54, 54, 63}), AlsoByMouse},
        {"row 2 brightens alone", none, 2, PaletteRowValues(2, {109, 118, 118, 118, 109})},
        {"row 3 dims both checker rows", none, 3, checkerDim},
        {"row 4 dims both checker rows", none, 4, checkerDim, AlsoByMouse},
        {"row 5 brightens alone", none, 5, PaletteRowValues(5, {64, 64, 64, 64, 64})},
        {"opposite checker rows stay opposite, from row 3", row4Dim, 3, swapped, AlsoByMouse},
        {"opposite checker rows stay opposite, from row 4", row4Dim, 4, swapped},
        {"mixed bright-first free row becomes dim", PaletteRowValues(5, {64, 9, 73, 0, 127}), 5,
         PaletteRowValues(5, {0, 9, 9, 0, 63})},
        // Bit 7 goes and bits 3-5 stay as they stand: only bit 6 is the switch's.
        {"mixed dim-first free row becomes bright",
         PaletteRowValues(5, {0, 73, 137, 127, 18 + 128 + 64}), 5,
         PaletteRowValues(5, {64, 73, 73, 127, 82}), AlsoByMouse},
        {"mixed start row 1 becomes dim",
         {CellValue(1, 1, 54), CellValue(1, 4, 63)},
         1,
         PaletteRowValues(1, {63, 54, 54, 54, 63})},
        {"mixed checker rows, each from its first cell",
         {CellValue(3, 1, 9), CellValue(4, 0, 73), CellValue(4, 1, 63)},
         3,
         checkerDim},
        {"mixed dim checker row 4 brightens",
         {CellValue(4, 0, 9), CellValue(4, 1, 127)},
         3,
         swapped},
    };
}

// A paint on the checker pair with the palette grid scrolled up by `offset` rows, on the cell
// at (column, visual row), which shows palette row `row` there: the set painted follows the
// palette row and column, wherever the grid shows the row. The editor's test runs every case,
// the window the ones marked for it.
struct CheckerCase {
    QString name;
    int offset;
    Colour colour;
    int visualRow;
    int row;
    int column;
    CheckerSet paintedSet;
    Wiring wiring = Wiring::RuleOnly;
};

inline std::vector<CheckerCase> CheckerCases() {
    const auto byMouse = [](bool also) {
        return also ? Wiring::AlsoByMouse : Wiring::RuleOnly;
    };
    std::vector<CheckerCase> cases;
    // Where the grid shows rows 3 and 4 at each offset: one visual row higher up the grid for
    // each row it scrolled.
    struct Shown {
        int offset;
        int rowThree;
        int rowFour;
    };
    for (const Shown shown : {Shown{0, 2, 1}, Shown{1, 3, 2}, Shown{3, 5, 4}}) {
        const int offset = shown.offset;
        const auto name = [offset](const char* what) {
            return QStringLiteral("offset %1 %2").arg(offset).arg(QLatin1String(what));
        };
        cases.push_back({name("row 3 column 0 red"), offset, Red, shown.rowThree, 3, 0,
                         CheckerSet::Odd, byMouse(offset == 1)});
        cases.push_back({name("row 3 column 3 red"), offset, Red, shown.rowThree, 3, 3,
                         CheckerSet::Even, byMouse(offset == 0)});
        cases.push_back(
            {name("row 4 column 0 green"), offset, Green, shown.rowFour, 4, 0, CheckerSet::Even});
        cases.push_back({name("row 4 column 3 green"), offset, Green, shown.rowFour, 4, 3,
                         CheckerSet::Odd, byMouse(offset == 3)});
        cases.push_back({name("row 3 column 0 blue refused"), offset, Blue, shown.rowThree, 3, 0,
                         CheckerSet::Neither});
    }
    return cases;
}

} // namespace brevalt::testing

Q_DECLARE_METATYPE(brevalt::Colour)
Q_DECLARE_METATYPE(brevalt::testing::PaintCase)
Q_DECLARE_METATYPE(brevalt::testing::BrightCase)
Q_DECLARE_METATYPE(brevalt::testing::CheckerCase)
