#include "text_rules.h"

namespace brevalt {

void StepStripeColour(RoadImage& image, int stripe) {
    Byte& byte = image.TextColour(stripe);
    const int next = TextColourOf(byte) % 7 + 1;
    byte = EncodeTextColour(next);
}

void StoreTime(RoadImage& image, int minutes, int tens, int units) {
    image.TimeMinutes() = static_cast<Byte>(minutes);
    image.TimeTens() = static_cast<Byte>(tens);
    image.TimeUnits() = static_cast<Byte>(units);
}

} // namespace brevalt
