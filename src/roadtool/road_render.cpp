/*
 * Paints every cell of the road into an RGB32 picture made of scale-sized squares. Each cell is
 * coloured by RoadCellShade from one colour table built for each call.
 */
#include "road_render.h"

#include "colour_table.h"

#include <stdexcept>

namespace brevalt {

QImage RenderRoad(const RoadImage& image, int scale) {
    if (scale < kMinRenderScale || scale > kMaxRenderScale)
        throw std::out_of_range("render scale out of range");

    const ColourTable colours = MakeColourTable();
    QImage picture(kCellsPerRow * scale, kRoadRowCount * scale, QImage::Format_RGB32);
    for (int row = 0; row < kRoadRowCount; ++row) {
        // A row's colours are computed once and then reused for each of its scale scan lines.
        QRgb cells[kCellsPerRow];
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Rgb shade = RoadCellShade(colours, image, row, k);
            cells[k] = qRgb(shade.red, shade.green, shade.blue);
        }
        // The road's start is at the bottom, as in the window.
        const int top = (kLastRoadRow - row) * scale;
        for (int y = top; y < top + scale; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = cells[x / scale];
        }
    }
    return picture;
}

} // namespace brevalt
