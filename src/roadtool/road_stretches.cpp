#include "road_stretches.h"

#include "road_text_values.h"
#include "road_units.h"

#include <algorithm>

namespace brevalt {

int StretchLength(const RoadImage& patterned, std::initializer_list<const RoadImage*> steady,
                  int first, int end) {
    const auto holds = [&](int row) {
        return patterned.RoadRow(row) == patterned.RoadRow(first + (row - first) % 2) &&
               std::all_of(steady.begin(), steady.end(), [&](const RoadImage* image) {
                   return image->RoadRow(row) == image->RoadRow(first);
               });
    };
    // A stretch is of one zone, as every group of road rows is.
    end = std::min(end, LastRowOfZone(first) + 1);
    int length = 1;
    while (first + length < end && holds(first + length))
        ++length;
    const bool twoValues = length > 1 && patterned.RoadRow(first) != patterned.RoadRow(first + 1);
    return twoValues && length < 3 ? 1 : length;
}

std::string StretchText(const RoadImage& image, int first, int last) {
    std::string text = RoadRowText(image.RoadRow(first));
    if (last > first && image.RoadRow(first + 1) != image.RoadRow(first)) {
        // Appended in two steps: GCC 12 warns falsely on "/" + a temporary string (-Wrestrict).
        text += '/';
        text += RoadRowText(image.RoadRow(first + 1));
    }
    return text;
}

} // namespace brevalt
