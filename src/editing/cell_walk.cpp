#include "cell_walk.h"

#include <cstdint>
#include <cstdlib>

namespace brevalt {

namespace {

// Rounds toward minus infinity, so that the units just left of 0 form cell -1.
int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

LatticeCell CellOf(LatticePoint point, int pitch) {
    return {FloorDiv(point.x, pitch), FloorDiv(point.y, pitch)};
}

std::vector<LatticeCell> CellsCrossed(LatticePoint from, LatticePoint to, int pitch) {
    // In half units, so that the line runs between unit centres (odd numbers) and the cell
    // borders lie on multiples of 2 * pitch (even numbers): the line's ends never lie on a
    // border, and whether it meets a corner exactly is a matter of whole numbers.
    const std::int64_t x0 = 2 * std::int64_t{from.x} + 1;
    const std::int64_t y0 = 2 * std::int64_t{from.y} + 1;
    const std::int64_t dx = 2 * (std::int64_t{to.x} - from.x);
    const std::int64_t dy = 2 * (std::int64_t{to.y} - from.y);
    const std::int64_t span = 2 * std::int64_t{pitch};

    LatticeCell cell = CellOf(from, pitch);
    const LatticeCell last = CellOf(to, pitch);
    const int stepX = Sign(last.x - cell.x);
    const int stepY = Sign(last.y - cell.y);
    int stepsX = std::abs(last.x - cell.x);
    int stepsY = std::abs(last.y - cell.y);

    std::vector<LatticeCell> crossed;
    crossed.reserve(static_cast<std::size_t>(stepsX + stepsY));
    while (stepsX + stepsY > 0) {
        bool alongX = stepsY == 0;
        if (stepsX > 0 && stepsY > 0) {
            // The border each way that the line meets next, and how far along the line it
            // lies: |border - start| / |delta|, compared without dividing.
            const std::int64_t borderX = (stepX > 0 ? cell.x + 1 : cell.x) * span;
            const std::int64_t borderY = (stepY > 0 ? cell.y + 1 : cell.y) * span;
            const std::int64_t alongToX = std::abs(borderX - x0) * std::abs(dy);
            const std::int64_t alongToY = std::abs(borderY - y0) * std::abs(dx);
            alongX = alongToX <= alongToY;
        }
        if (alongX) {
            cell.x += stepX;
            --stepsX;
        } else {
            cell.y += stepY;
            --stepsY;
        }
        crossed.push_back(cell);
    }
    return crossed;
}

} // namespace brevalt
