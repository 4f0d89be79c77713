#include "road_text_form.h"

#include "road_text_line.h"
#include "road_text_values.h"
#include "stored_text.h"
#include "text_fields.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace brevalt {

namespace {

constexpr int kRoadLengthMax = 65535;

// What some editors put before the first line of a UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The header is the format's name, then its version.
constexpr std::size_t kVersionAt = kRoadTextHeader.rfind(' ') + 1;
constexpr std::string_view kFormatName = kRoadTextHeader.substr(0, kVersionAt - 1);
constexpr std::string_view kVersion = kRoadTextHeader.substr(kVersionAt);

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        AppendWord(text, word);
    return text;
}

// The words of a header line, before its comment.
std::vector<std::string> HeaderWords(std::string_view line) {
    return TextWords(line.substr(0, line.find('#')));
}

// The lines of a text, each without its line break: "\n", or "\r\n". A last line without a
// line break is a line too; a text that ends in one has no empty line after it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// The marker at the start of a conflict marker line, after any spaces and tabs, or nothing:
// git's four markers (ours, between the sides, theirs, and the base's of its diff3 style),
// however they are labelled.
std::optional<std::string_view> ConflictMarkerOf(std::string_view line) {
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    const std::string_view marker = line.substr(start, kConflictMarkerSize);
    if (marker.size() < kConflictMarkerSize ||
        std::string_view("<=>|").find(marker[0]) == std::string_view::npos ||
        marker.find_first_not_of(marker[0]) != std::string_view::npos)
        return std::nullopt;
    return marker;
}

bool IsConflictMarker(std::string_view line) {
    return ConflictMarkerOf(line).has_value();
}

std::string ConflictMarkerError(std::string_view line) {
    return "conflict marker " + QuotedText(*ConflictMarkerOf(line)) +
           ": the text holds conflicts still to settle; keep one side's line of each and "
           "delete the marker lines";
}

// A quoted text's bytes as the characters they stand for in Latin-1, one a byte.
std::u32string Latin1Characters(std::string_view bytes) {
    std::u32string characters;
    for (const char byte : bytes)
        characters += static_cast<char32_t>(static_cast<unsigned char>(byte));
    return characters;
}

// Whether the words are the format's name and one word more, its version.
bool NameAVersion(const std::vector<std::string>& words) {
    return !words.empty() && Joined({words.begin(), words.end() - 1}) == kFormatName;
}

using WordReader = std::function<ByteReading(std::string_view word, int index)>;

class RoadTextReader {
  public:
    explicit RoadTextReader(TextExtent extent) : extent_(extent) {}

    RoadTextRead Read(std::string_view text) {
        if (text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
        const std::vector<std::string_view> lines = Lines(text);
        std::size_t first = 0;
        if (extent_ == TextExtent::WholeRoad || (!lines.empty() && IsHeaderLine(lines[0]))) {
            if (!ReadHeader(lines.empty() ? std::string_view() : lines[0]))
                return Result();
            first = 1;
        }
        // A text that git or merge --text marked holds two values for each unit in conflict:
        // what its lines would give is no road anyone chose, so the marker is the one error.
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (IsConflictMarker(lines[i])) {
                Error(static_cast<int>(i) + 1, ConflictMarkerError(lines[i]));
                return Result();
            }
        }
        for (std::size_t i = first; i < lines.size(); ++i)
            ReadLine(static_cast<int>(i) + 1, lines[i]);
        if (extent_ == TextExtent::WholeRoad)
            ReportMissing(static_cast<int>(lines.size()));
        return Result();
    }

  private:
    RoadTextRead Result() { return RoadTextRead{image_, roadLine_, std::move(errors_)}; }

    void Error(int line, std::string what) { errors_.push_back({line, std::move(what)}); }

    // Whether a line of a part reads as a header, of this version or another.
    static bool IsHeaderLine(std::string_view line) { return NameAVersion(HeaderWords(line)); }

    bool ReadHeader(std::string_view line) {
        const std::vector<std::string> words = HeaderWords(line);
        if (Joined(words) == kRoadTextHeader)
            return true;
        if (NameAVersion(words))
            Error(1, "version " + QuotedText(words.back()) + " of the road text; this reads " +
                         "version " + std::string(kVersion));
        else
            Error(1, "not a road text: line 1 must be \"" + std::string(kRoadTextHeader) + "\"");
        return false;
    }

    void ReadLine(int line, std::string_view text) {
        const TextLine& scanned = scanner_.Scan(text);
        for (const std::string& what : scanned.errors)
            Error(line, what);
        if (scanned.empty || scanned.key.empty())
            return;
        const std::string key = Joined(scanned.key);
        for (int item = 0; item < kOnceUnitCount; ++item) {
            if (key == UnitKey({static_cast<UnitKind>(item)})) {
                ReadItem(line, static_cast<UnitKind>(item), scanned);
                return;
            }
        }
        if (scanned.key.size() == 2 && scanned.key[0] == "palette")
            ReadPaletteRow(line, scanned);
        else if (scanned.key.size() == 2 && scanned.key[0] == "road")
            ReadRoadRows(line, scanned);
        else
            Error(line, "unknown key " + QuotedText(key));
    }

    // Marks an item given once in a whole road as given on `line`, reporting it when it was
    // given before.
    void Claim(int& given, int line, const std::string& name) {
        if (given == 0)
            given = line;
        else if (extent_ == TextExtent::WholeRoad)
            Error(line, name + " given again (first on line " + std::to_string(given) + ")");
    }

    void ReadItem(int line, UnitKind item, const TextLine& scanned) {
        const Unit unit{item};
        const std::string key = UnitKey(unit);
        Claim(itemLine_[static_cast<int>(item)], line, key);

        switch (item) {
        case UnitKind::Title:
            return ReadText(line, TextField::RoadName, key, scanned);
        case UnitKind::Author:
            return ReadText(line, TextField::Author, key, scanned);
        case UnitKind::TitleStripes:
        case UnitKind::AuthorStripes:
            return ReadBytes(line, key, scanned, unit, "colours",
                             [](std::string_view word, int) { return ReadStripe(word); });
        case UnitKind::Boost:
            return ReadBytes(line, key, scanned, unit, "colour",
                             [](std::string_view word, int) { return ReadBoost(word); });
        case UnitKind::Length:
            return ReadLength(line, key, scanned);
        case UnitKind::Time:
            return ReadBytes(line, key, scanned, unit, "digits",
                             [](std::string_view word, int index) {
                                 return ReadTimeDigit(word, kTimeDigits[index]);
                             });
        case UnitKind::PaletteRow:
        case UnitKind::RoadRow:
            break;
        }
    }

    // Checks that `scanned` holds `count` unquoted values, naming them `what` when not.
    bool HasWords(int line, std::string_view key, const TextLine& scanned, std::size_t count,
                  std::string_view what) {
        bool fine = true;
        if (scanned.values.size() != count) {
            Error(line, std::string(key) + ": " + std::to_string(count) + " " + std::string(what) +
                            " expected, found " + std::to_string(scanned.values.size()));
            fine = false;
        }
        for (const TextValue& value : scanned.values) {
            if (value.quoted) {
                Error(line,
                      std::string(key) + ": " + QuotedText(value.text) + " must not be quoted");
                fine = false;
            }
        }
        return fine;
    }

    // Reads the values into the unit's bytes, one a byte, each by `reader`.
    void ReadBytes(int line, std::string_view key, const TextLine& scanned, Unit unit,
                   std::string_view what, const WordReader& reader) {
        const auto count = static_cast<std::size_t>(UnitSize(unit));
        HasWords(line, key, scanned, count, what);
        for (std::size_t i = 0; i < scanned.values.size() && i < count; ++i) {
            if (scanned.values[i].quoted)
                continue;
            const ByteReading reading = reader(scanned.values[i].text, static_cast<int>(i));
            if (reading.byte)
                image_.at(UnitAt(unit) + static_cast<int>(i)) = *reading.byte;
            else
                Error(line, reading.error);
        }
    }

    void ReadText(int line, TextField field, std::string_view key, const TextLine& scanned) {
        if (scanned.values.empty() || !scanned.values[0].quoted) {
            Error(line, std::string(key) + ": a text in double quotes expected");
            return;
        }
        for (std::size_t i = 1; i < scanned.values.size(); ++i)
            Error(line, std::string(key) + ": " + QuotedText(scanned.values[i].text) +
                            " after the text's closing quote");
        const TextValue& value = scanned.values[0];
        if (!value.sound)
            return;
        const int width = FieldWidth(field);
        const int length = static_cast<int>(value.text.size());
        if (length > width) {
            Error(line, std::string(key) + " has " + std::to_string(length) +
                            " characters, it may have at most " + std::to_string(width));
            return;
        }
        // A text of the field's width is its bytes exactly, as the dump writes any field; a
        // shorter one is what a hand writes, and is stored as the editor stores what is typed
        // in its box, so that a road built from it holds nothing the editor would not write.
        if (length == width)
            std::copy(value.text.begin(), value.text.end(), FieldBytes(image_, field).begin());
        else
            StoreFieldText(image_, field, Latin1Characters(value.text));
    }

    void ReadLength(int line, std::string_view key, const TextLine& scanned) {
        if (!HasWords(line, key, scanned, 1, "number"))
            return;
        const NumberReading length =
            ReadNumber(scanned.values[0].text, {"a road length", "length", kRoadLengthMax});
        if (length.value)
            image_.SetRoadLength(static_cast<std::uint16_t>(*length.value));
        else
            Error(line, length.error);
    }

    void ReadPaletteRow(int line, const TextLine& scanned) {
        const NumberReading row =
            ReadNumber(scanned.key[1], {"a palette row", "palette row", kPaletteRowCount - 1});
        if (!row.value) {
            Error(line, row.error);
            return;
        }
        const Unit unit{UnitKind::PaletteRow, *row.value};
        Claim(paletteLine_[*row.value], line, UnitName(unit));
        ReadBytes(line, UnitKey(unit), scanned, unit, "cells",
                  [](std::string_view cell, int) { return ReadCell(cell); });
    }

    // The number of a road row that `part` of the key's `word` gives, or nothing when it
    // gives none (reported, quoting the whole word as it was given).
    std::optional<int> RoadRowNumber(int line, std::string_view part, std::string_view word) {
        const NumberReading row = ReadNumber(
            part, {"a road row", "road row", kLastRoadRow, false, " or a range of them (A-B)"},
            word);
        if (!row.value)
            Error(line, row.error);
        return row.value;
    }

    void ReadRoadRows(int line, const TextLine& scanned) {
        const std::string_view word = scanned.key[1];
        const std::size_t dash = word.find('-');
        const std::optional<int> first = RoadRowNumber(line, word.substr(0, dash), word);
        if (!first)
            return;
        std::optional<int> last = first;
        if (dash != std::string_view::npos) {
            last = RoadRowNumber(line, word.substr(dash + 1), word);
            if (!last)
                return;
            if (*last < *first) {
                Error(line, "road rows " + std::string(word) + ": the first is after the last");
                return;
            }
        }
        ClaimRoadRows(line, *first, *last);

        const std::string key = "road " + std::string(word);
        if (!HasWords(line, key, scanned, 1, "palette row"))
            return;
        const ByteReading reading = ReadRoadRow(scanned.values[0].text);
        if (!reading.byte) {
            Error(line, reading.error);
            return;
        }
        for (int row = *first; row <= *last; ++row)
            image_.RoadRow(row) = *reading.byte;
    }

    // Marks the rows given on `line`. Those given before are reported in stretches, each
    // one error: adjacent rows of one zone first given on one line or on lines that follow
    // each other, as a stretch appended to a whole dump is.
    void ClaimRoadRows(int line, int first, int last) {
        for (int row = first; row <= last;) {
            const int earlier = roadLine_[row];
            if (earlier == 0) {
                roadLine_[row++] = line;
                continue;
            }
            const int groupLast = std::min(last, LastRowOfZone(row));
            int end = row;
            while (
                end < groupLast && roadLine_[end + 1] != 0 &&
                (roadLine_[end + 1] == roadLine_[end] || roadLine_[end + 1] == roadLine_[end] + 1))
                ++end;
            const int earliest = roadLine_[row];
            const int latest = roadLine_[end];
            Error(line, RoadRowsText(row, end) + " given again (first on " +
                            (earliest == latest ? "line " : "lines ") +
                            NumberRange(earliest, latest) + ")");
            row = end + 1;
        }
    }

    // Reports the rows not given in stretches, each one error; `lastOfGroup` gives the last
    // row a stretch from a row may reach.
    template <std::size_t N>
    void ReportMissingRows(int line, const std::array<int, N>& given, std::string_view what,
                           const std::function<int(int row)>& lastOfGroup) {
        for (int row = 0; row < static_cast<int>(N);) {
            if (given[row] != 0) {
                ++row;
                continue;
            }
            const int groupLast = lastOfGroup(row);
            int end = row;
            while (end < groupLast && given[end + 1] == 0)
                ++end;
            Error(line, std::string(what) + (row == end ? " row " : " rows ") +
                            NumberRange(row, end) + (row == end ? " is missing" : " are missing"));
            row = end + 1;
        }
    }

    void ReportMissing(int lastLine) {
        for (int item = 0; item < kOnceUnitCount; ++item) {
            if (itemLine_[item] == 0)
                Error(lastLine, UnitKey({static_cast<UnitKind>(item)}) + " is missing");
        }
        ReportMissingRows(lastLine, paletteLine_, "palette",
                          [](int) { return kPaletteRowCount - 1; });
        ReportMissingRows(lastLine, roadLine_, "road", LastRowOfZone);
    }

    TextExtent extent_;
    TextLineScanner scanner_;
    RoadImage image_;
    std::vector<BuildError> errors_;
    // The line each item was first given on, 0 while it is not.
    std::array<int, kOnceUnitCount> itemLine_{};
    std::array<int, kPaletteRowCount> paletteLine_{};
    std::array<int, kRoadRowCount> roadLine_{};
};

} // namespace

RoadTextRead ReadRoadText(std::string_view text, TextExtent extent) {
    return RoadTextReader(extent).Read(text);
}

} // namespace brevalt
