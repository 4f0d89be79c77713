#pragma once

// Roads as the editor makes them: the new road after a seeded random run of the editing
// rules, with saves (finish completions) and loads of the saved road (palette
// normalisations) along the way, then saved.

#include "display_model.h"
#include "finish.h"
#include "new_road.h"
#include "palette_rules.h"
#include "road_rules.h"
#include "text_rules.h"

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

    RoadImage image = NewRoad();
    ViewState view;
    for (int step = 0; step < steps; ++step) {
        const PickButton button = below(2) == 0 ? PickButton::Left : PickButton::Right;
        switch (below(12)) {
        case 0:
        case 1:
            PaintPaletteCell(image, below(kPaletteRowCount), below(kCellsPerRow),
                             below(kColourCount));
            break;
        case 2:
            ToggleBright(image, below(kPaletteRowCount));
            break;
        case 3:
            PickPaletteRow(view, below(kPaletteRowCount), button);
            break;
        case 4:
        case 5:
            // Mostly rows near the start, so that some roads stay short.
            PaintRoadRow(image, view, below(2) ? below(80) : below(kRoadRowCount), button);
            break;
        case 6:
            InsertRoadRow(image, view, below(kRoadRowCount));
            break;
        case 7:
            DeleteRoadRow(image, below(kRoadRowCount));
            break;
        case 8: {
            // The boxes take no more characters than their fields hold.
            const bool title = below(2) == 0;
            StoreFieldText(image, title ? TextField::RoadName : TextField::Author,
                           TypedText(random, title ? kRoadNameWidth : kAuthorWidth));
            break;
        }
        case 9:
            StepStripeColour(image, below(kTextColourCount));
            break;
        case 10:
            StoreTime(image, below(kTimeMinutesMax + 1), below(kTimeTensMax + 1),
                      below(kTimeUnitsMax + 1));
            image.BoostColour() = static_cast<Byte>(boostColours[below(6)]);
            break;
        case 11:
            CompleteFinish(image);
            if (below(2))
                NormalisePalette(image);
            break;
        }
    }
    CompleteFinish(image);
    return image;
}

} // namespace brevalt::testing
