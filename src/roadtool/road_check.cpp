#include "road_check.h"

#include "finish.h"
#include "palette_normalisation.h"
#include "stored_text.h"
#include "text_fields.h"

#include <algorithm>
#include <optional>

namespace brevalt {

namespace {

using Findings = std::vector<Finding>;

std::string Number(int value) {
    return std::to_string(value);
}

void CheckPalette(const RoadImage& image, Findings& findings) {
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Byte cell = image.PaletteCell(row, k);
            if (cell != NormalFormOfCell(cell))
                findings.push_back({PaletteCellAt(row, k), "palette row " + Number(row) + " cell " +
                                                               Number(k) + " is " + Number(cell) +
                                                               ", not in its normal form " +
                                                               Number(NormalFormOfCell(cell))});
        }
    }
}

void CheckRowValues(const RoadImage& image, Findings& findings) {
    constexpr int kLastRowOffset = RowOffsetOf(kPaletteRowCount - 1);
    for (int row = 0; row < kRoadRowCount; ++row) {
        const int value = image.RoadRow(row);
        if (PaletteRowOf(image.RoadRow(row)))
            continue;
        findings.push_back({RoadRowAt(row),
                            "road row " + Number(row) + " holds " + Number(value) +
                                (value % kCellsPerRow != 0 ? ", not a multiple of 5"
                                                           : ", above " + Number(kLastRowOffset))});
    }
}

void CheckBoost(const RoadImage& image, Findings& findings) {
    const int boost = image.BoostColour();
    if (!CanBeBoost(boost))
        findings.push_back({kBoostColourAt, "boost colour " + Number(boost) +
                                                " has no boost radio button (0-3, 5, 6)"});
}

void CheckTime(const RoadImage& image, Findings& findings) {
    for (const TimeDigit& digit : kTimeDigits) {
        const int value = image.at(digit.at);
        if (value > digit.max)
            findings.push_back({digit.at, "time digit " + std::string(digit.name) + " is " +
                                              Number(value) + ", above " + Number(digit.max)});
    }
}

void CheckStripes(const RoadImage& image, Findings& findings) {
    for (int t = 0; t < kTextColourCount; ++t) {
        const Byte stripe = image.TextColour(t);
        if (!IsStripeChoice(stripe))
            findings.push_back(
                {TextColourAt(t),
                 std::string(FieldOfStripe(t) == TextField::RoadName ? "title" : "author line") +
                     " stripe " + Number(StripeNumber(t)) + " is " + Number(stripe) + ", outside " +
                     Number(EncodeTextColour(kFirstStripeColour)) + "-" +
                     Number(EncodeTextColour(kLastStripeColour))});
    }
}

// The first byte in [first, end) where the two images differ.
std::optional<int> FirstDifference(const RoadImage& a, const RoadImage& b, int first, int end) {
    for (int i = first; i < end; ++i) {
        if (a.at(i) != b.at(i))
            return i;
    }
    return std::nullopt;
}

// The box shows the field's bytes as Latin-1 characters up to a zero byte; leaving it stores
// that text again by the text rule.
void CheckField(const RoadImage& image, TextField field, Findings& findings) {
    const std::string shown = FieldText(image, field);
    std::u32string text;
    for (const char c : shown)
        text += static_cast<char32_t>(static_cast<unsigned char>(c));
    RoadImage stored = image;
    StoreFieldText(stored, field, text);

    const int first = FieldAt(field);
    if (const std::optional<int> at =
            FirstDifference(image, stored, first, first + FieldWidth(field)))
        findings.push_back(
            {*at, std::string(field == TextField::RoadName ? "title" : "author line") +
                      " character " + Number(*at - first) + " is " + Number(image.at(*at)) +
                      ", leaving its box stores " + Number(stored.at(*at))});
}

void CheckFinish(const RoadImage& image, Findings& findings) {
    RoadImage saved = image;
    const int finish = CompleteFinish(saved);
    if (const std::optional<int> at = FirstDifference(image, saved, kRowsAt, kImageSize)) {
        const int row = *at - kRowsAt;
        findings.push_back({*at, "finish from road row " + Number(finish) + ": road row " +
                                     Number(row) + " holds " + Number(image.RoadRow(row)) +
                                     ", a save writes " + Number(saved.RoadRow(row))});
    }
    if (const std::optional<int> at =
            FirstDifference(image, saved, kRoadLengthAt, kRoadLengthAt + 2))
        findings.push_back({*at, "road length is " + Number(image.RoadLength()) +
                                     ", a save writes " + Number(saved.RoadLength())});
}

} // namespace

std::vector<Finding> CheckRoad(const RoadImage& image) {
    Findings findings;
    CheckStripes(image, findings);
    CheckField(image, TextField::RoadName, findings);
    CheckField(image, TextField::Author, findings);
    CheckBoost(image, findings);
    CheckTime(image, findings);
    CheckPalette(image, findings);
    CheckRowValues(image, findings);
    // After the row values, so that a row's own value comes first at a shared offset.
    CheckFinish(image, findings);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return findings;
}

} // namespace brevalt
