#pragma once

// Roads as the editor makes them: the new road after a seeded random run of the user's
// actions on the editor, with saves and loads of the saved road along the way, then saved.

#include "editor.h"

#include <random>
#include <string>

namespace brevalt::testing {

// Characters a user may type into the title and author boxes: kept ones, small letters,
// marks that become ".", Latin-1 letters, control characters and a character beyond the
// 8-bit set.
inline std::u32string TypedText(std::mt19937& random, int maxLength) {
    static const std::u32string kTypeable =
        U"ABCXYZ0189 -.@'_abcxyz   !#/,\u00e9\u00df\u00ff\u0001\t\u00a0\U0001F600";
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, kTypeable.size() - 1);
    std::u32string text;
    for (int n = length(random); n > 0; --n)
        text += kTypeable[pick(random)];
    return text;
}

inline RoadImage EditedRoad(unsigned seed, int steps = 400) {
    std::mt19937 random(seed);
    const auto below = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const int boostColours[] = {Black, Blue, Red, Magenta, Cyan, Yellow};

    Editor editor;
    for (int step = 0; step < steps; ++step) {
        const PickButton button = below(2) == 0 ? PickButton::Left : PickButton::Right;
        switch (below(12)) {
        case 0:
        case 1:
            editor.MoveBar(Grid::Palette, below(BarMaximum(Grid::Palette) + 1));
            editor.ChooseColour(below(kColourCount));
            editor.PaintPaletteCellAt(below(kCellsPerRow), below(kPaletteGridRows));
            break;
        case 2:
            editor.MoveBar(Grid::Palette, below(BarMaximum(Grid::Palette) + 1));
            editor.SwitchBrightAt(below(kPaletteGridRows));
            break;
        case 3:
            editor.MoveBar(Grid::Pick, below(BarMaximum(Grid::Pick) + 1));
            editor.PickAt(below(kPickGridRows), button);
            break;
        case 4:
        case 5:
            // Mostly rows near the start, so that some roads stay short.
            editor.MoveBar(Grid::Road,
                           BarMaximum(Grid::Road) -
                               (below(2) ? below(80) : below(BarMaximum(Grid::Road) + 1)));
            editor.PaintRoadRowAt(below(kRoadGridRows), button);
            break;
        case 6:
            editor.MoveBar(Grid::Road, below(BarMaximum(Grid::Road) + 1));
            editor.InsertRow();
            break;
        case 7:
            editor.MoveBar(Grid::Road, below(BarMaximum(Grid::Road) + 1));
            editor.DeleteRow();
            break;
        case 8: {
            // The boxes take no more characters than their fields hold.
            const TextField field = below(2) == 0 ? TextField::RoadName : TextField::Author;
            editor.StoreText(field, TypedText(random, FieldWidth(field)));
            break;
        }
        case 9:
            editor.StepStripe(below(kTextColourCount));
            break;
        case 10:
            editor.StoreTime(below(kTimeDigits[0].max + 1), below(kTimeDigits[1].max + 1),
                             below(kTimeDigits[2].max + 1));
            editor.ChooseBoostColour(boostColours[below(6)]);
            break;
        case 11:
            // A save, and sometimes the saved road loaded again.
            editor.CompleteForSave();
            if (below(2))
                editor.Load(editor.road().bytes());
            break;
        }
    }
    editor.CompleteForSave();
    return editor.road();
}

} // namespace brevalt::testing
