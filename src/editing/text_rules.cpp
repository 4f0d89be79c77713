#include "text_rules.h"

#include <algorithm>

namespace brevalt {

void StepStripeColour(RoadImage& image, int stripe) {
    Byte& byte = image.TextColour(stripe);
    // On through the colours a stripe can take, back to the first after the last; black, which
    // it cannot take, steps to the first too.
    const int colour = TextColourOf(byte);
    const bool last = colour < kFirstStripeColour || colour >= kLastStripeColour;
    byte = EncodeTextColour(last ? kFirstStripeColour : colour + 1);
}

void StoreTime(RoadImage& image, int minutes, int tens, int units) {
    // A box being typed in holds any number of up to nine digits; a byte holds 0 to 255, and
    // a number beyond is stored as the nearest of those, not cut to its low eight bits.
    const auto digit = [](int value) {
        return static_cast<Byte>(std::clamp(value, 0, 255));
    };
    image.TimeMinutes() = digit(minutes);
    image.TimeTens() = digit(tens);
    image.TimeUnits() = digit(units);
}

} // namespace brevalt
