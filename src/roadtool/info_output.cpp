#include "info_output.h"

#include "json_text.h"

#include <span>

namespace brevalt {

namespace {

std::string Numbers(std::span<const int> values, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += std::to_string(values[i]);
    }
    return text;
}

std::string Line(const char* name, const std::string& value) {
    constexpr std::size_t kValueColumn = 18;
    std::string line = name;
    line += ':';
    line.append(kValueColumn - line.size(), ' ');
    return line + value + '\n';
}

} // namespace

std::string InfoText(const RoadInfo& info) {
    return Line("title", JsonString(info.title)) + Line("author", JsonString(info.author)) +
           Line("text colours", Numbers(info.textColours, " ")) +
           Line("boost colour", std::to_string(info.boostColour)) +
           Line("time", Numbers(info.time, " ")) +
           Line("road length", std::to_string(info.roadLength)) +
           Line("finish row", std::to_string(info.finishRow)) +
           Line("last painted row",
                info.lastPaintedRow ? std::to_string(*info.lastPaintedRow) : "none");
}

std::string InfoJson(const RoadInfo& info) {
    return "{\"title\": " + JsonString(info.title) + ", \"author\": " + JsonString(info.author) +
           ", \"text_colours\": [" + Numbers(info.textColours, ", ") +
           "], \"boost_colour\": " + std::to_string(info.boostColour) + ", \"time\": [" +
           Numbers(info.time, ", ") + "], \"road_length\": " + std::to_string(info.roadLength) +
           ", \"finish_row\": " + std::to_string(info.finishRow) + ", \"last_painted_row\": " +
           (info.lastPaintedRow ? std::to_string(*info.lastPaintedRow) : "null") + "}\n";
}

} // namespace brevalt
