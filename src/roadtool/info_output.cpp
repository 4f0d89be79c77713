/*
 * Formats a RoadInfo for the info command. InfoText builds padded "name: value" lines from Quoted,
 * Numbers and FinishRows, and InfoJson builds one compact JSON object. Neither reads files or
 * prints; the caller writes the string they return.
 */
#include "info_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <span>
#include <string_view>

namespace brevalt {

namespace {

// C0 controls, DEL and the C1 range 0x80-0x9F. Quoted tests this before its 0x80 branch, so C1
// bytes are escaped rather than encoded as UTF-8.
bool IsControl(unsigned char c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// `latin1` in double quotes, as UTF-8: nothing in a road's text can break the line or reach
// the terminal as a control character.
std::string Quoted(std::string_view latin1) {
    std::string quoted = "\"";
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (IsControl(c)) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else if (c >= 0x80) {
            // Latin-1 is the first 256 code points: two UTF-8 bytes each from 128 on.
            quoted += static_cast<char>(0xC0 | c >> 6);
            // With the line before, 0xE9 gives 0xC3 (0xC0 | 3), then 0xA9 (0x80 | 0x29).
            quoted += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            quoted += ch;
        }
    }
    quoted += '"';
    return quoted;
}

// Decimals separated by single spaces, with none trailing; an empty span gives an empty string.
std::string Numbers(std::span<const int> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += std::to_string(values[i]);
    }
    return text;
}

std::string Line(const char* name, const std::string& value) {
    constexpr std::size_t kValueColumn = 18;
    std::string line = name;
    line += ':';
    // Pads after the colon so every value starts at column 18: "title:" is six characters and gets
    // twelve spaces.
    line.append(kValueColumn - line.size(), ' ');
    return line + value + '\n';
}

std::string FinishRows(const RoadInfo& info) {
    // No finishRowsEnd means there are no finish rows; otherwise the range runs from finishRow, as
    // in "12-15".
    if (!info.finishRowsEnd)
        return "none";
    return std::to_string(info.finishRow) + "-" + std::to_string(*info.finishRowsEnd);
}

QJsonArray JsonNumbers(std::span<const int> values) {
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

} // namespace

std::string InfoText(const RoadInfo& info) {
    return Line("title", Quoted(info.title)) + Line("author", Quoted(info.author)) +
           Line("text colours", Numbers(info.textColours)) +
           Line("boost colour", std::to_string(info.boostColour)) +
           Line("time", Numbers(info.time)) + Line("road length", std::to_string(info.roadLength)) +
           Line("finish row", std::to_string(info.finishRow)) +
           Line("finish rows", FinishRows(info)) +
           Line("last painted row",
                info.lastPaintedRow ? std::to_string(*info.lastPaintedRow) : "none");
}

std::string InfoJson(const RoadInfo& info) {
    // fromLatin1 maps each byte to its own code point, so toJson writes the texts as UTF-8.
    // QJsonObject keeps its keys sorted, which gives the alphabetical order.
    const QJsonObject object{
        {"title", QString::fromLatin1(info.title)},
        {"author", QString::fromLatin1(info.author)},
        {"text_colours", JsonNumbers(info.textColours)},
        {"boost_colour", info.boostColour},
        {"time", JsonNumbers(info.time)},
        {"road_length", info.roadLength},
        {"finish_row", info.finishRow},
        {"last_painted_row",
         info.lastPaintedRow ? QJsonValue(*info.lastPaintedRow) : QJsonValue(QJsonValue::Null)},
    };
    // Compact gives a single line; the newline is added here.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace brevalt
