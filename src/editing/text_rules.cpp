#include "text_rules.h"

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
    image.TimeMinutes() = static_cast<Byte>(minutes);
    image.TimeTens() = static_cast<Byte>(tens);
    image.TimeUnits() = static_cast<Byte>(units);
}

} // namespace brevalt
