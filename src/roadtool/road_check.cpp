/*
 * Checks a road image for values that a load or a save would change, or that lie outside what the
 * road's fields allow. CheckRoad runs each check on the same image. Each check appends findings,
 * each with an offset, and CheckRoad then orders them by offset. FindingsJson gathers the check
 * command's results for every file into one JSON object. The finish and text checks work on
 * copies, so the image passed in is left as it is.
 */
#include "road_check.h"

#include "palette_normalisation.h"
#include "road_load_save.h"
#include "road_text_values.h"
#include "road_units.h"
#include "stored_text.h"
#include "text_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace brevalt {

namespace {

using Findings = std::vector<Finding>;

// A road row's value in the words of a palette row: "palette row 3", or the raw byte when it
// names none.
std::string RowValueWords(Byte value) {
    if (const std::optional<int> row = PaletteRowOf(value))
        return "palette row " + std::to_string(*row);
    return RawByteText(value);
}

void CheckPalette(const RoadImage& image, Findings& findings) {
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Byte cell = image.PaletteCell(row, k);
            // A cell is reported when NormalFormOfCell would change it, with both forms in the
            // message; every palette cell is checked, so one road can give many findings.
            if (cell != NormalFormOfCell(cell))
                findings.push_back(
                    {PaletteCellAt(row, k), PaletteCellName(row, k) + " is " + CellText(cell) +
                                                ", not in its normal form: a load makes it " +
                                                CellText(NormalFormOfCell(cell))});
        }
    }
}

void CheckRowValues(const RoadImage& image, Findings& findings) {
    for (int row = 0; row < kRoadRowCount; ++row) {
        const Byte value = image.RoadRow(row);
        // Each road row must name a palette row; every row that does not gives one finding.
        if (!PaletteRowOf(value))
            findings.push_back({RoadRowAt(row), RoadRowsName(row, row) + " holds " +
                                                    RawByteText(value) +
                                                    ", which names no palette row (0-" +
                                                    std::to_string(kPaletteRowCount - 1) + ")"});
    }
}

void CheckBoost(const RoadImage& image, Findings& findings) {
    const Byte boost = image.BoostColour();
    if (!CanBeBoost(boost))
        findings.push_back({kBoostColourAt, "boost is " + BoostText(boost) +
                                                ", which no boost radio button chooses (" +
                                                ColourChoices(CanBeBoost) + ")"});
}

void CheckTime(const RoadImage& image, Findings& findings) {
    for (const TimeDigit& digit : kTimeDigits) {
        const Byte value = image.at(digit.at);
        // Each time digit has its own offset and maximum in kTimeDigits; only values above that
        // maximum are reported.
        if (value > digit.max)
            findings.push_back({digit.at, "time digit " + std::string(digit.name) + " is " +
                                              TimeDigitText(value, digit) + ", above " +
                                              std::to_string(digit.max)});
    }
}

void CheckStripes(const RoadImage& image, Findings& findings) {
    for (int t = 0; t < kTextColourCount; ++t) {
        const Byte stripe = image.TextColour(t);
        // IsStripeChoice decides; the message gives the accepted range by the colour words of
        // kFirstStripeColour and kLastStripeColour.
        if (!IsStripeChoice(stripe))
            findings.push_back(
                {TextColourAt(t), StripeName(t) + " is " + StripeText(stripe) +
                                      ", not a stripe colour (" +
                                      std::string(ColourWord(kFirstStripeColour)) + " to " +
                                      std::string(ColourWord(kLastStripeColour)) + ")"});
    }
}

// The box shows the field's bytes as Latin-1 characters up to a zero byte; leaving it stores
// that text again by the text rule.
void CheckField(const RoadImage& image, TextField field, Findings& findings) {
    const std::string shown = FieldText(image, field);
    std::u32string text;
    // Widens each byte to the code point of the same number, as Latin-1 maps onto Unicode, so the
    // text is what the box would show.
    for (const char c : shown)
        text += static_cast<char32_t>(static_cast<unsigned char>(c));
    // The text is stored into a copy and the field's bytes are compared, which finds what leaving
    // the box would rewrite; only the first changed offset within the field's width is reported.
    RoadImage stored = image;
    StoreFieldText(stored, field, text);

    const int first = FieldAt(field);
    if (const std::optional<int> at =
            FirstDifference(image, stored, first, first + FieldWidth(field)))
        findings.push_back({*at, FieldName(field) + " is " + QuotedText(FieldBytes(image, field)) +
                                     ", leaving its box stores " +
                                     QuotedText(FieldBytes(stored, field))});
}

void CheckFinish(const RoadImage& image, Findings& findings) {
    // A copy is completed as a save does; CompleteRoadForSave returns the finish row it used,
    // which the message names.
    RoadImage saved = image;
    const int finish = CompleteRoadForSave(saved);
    if (const std::optional<int> at = FirstDifference(image, saved, kRowsAt, kImageSize)) {
        // The differing offset, less kRowsAt, is used as the road row index; only the first
        // differing row is reported.
        const int row = *at - kRowsAt;
        findings.push_back({*at, "finish from " + RoadRowsName(finish, finish) + ": " +
                                     RoadRowsName(row, row) + " holds " +
                                     RowValueWords(image.RoadRow(row)) + ", a save writes " +
                                     RowValueWords(saved.RoadRow(row))});
    }
    // The road length is compared on its own, since a save may rewrite it as well.
    if (const std::optional<int> at = FirstDifference(image, saved, Unit{UnitKind::Length}))
        findings.push_back({*at, UnitName({UnitKind::Length}) + " is " +
                                     std::to_string(image.RoadLength()) + ", a save writes " +
                                     std::to_string(saved.RoadLength())});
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
    // stable_sort keeps findings at the same offset in the order the checks ran, which is why the
    // order of the calls above matters.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return findings;
}

std::string FindingsJson(const std::vector<CheckedFile>& files) {
    QJsonArray checked;
    QJsonArray list;
    for (const CheckedFile& file : files) {
        // Every file gets an entry, with error null when it was read, so a script sees each file
        // even when there are no findings.
        checked.append(QJsonObject{{"file", file.name},
                                   {"error", file.error.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                  : QJsonValue(file.error)}});
        // Findings from all files go into one flat list, each carrying its file's name.
        for (const Finding& finding : file.findings)
            list.append(QJsonObject{{"file", file.name},
                                    {"offset", finding.offset},
                                    {"what", QString::fromStdString(finding.what)}});
    }
    // Compact output on one line, ending in a newline as the other JSON outputs do.
    const QByteArray json = QJsonDocument(QJsonObject{{"files", checked}, {"findings", list}})
                                .toJson(QJsonDocument::Compact);
    return json.toStdString() + "\n";
}

} // namespace brevalt
