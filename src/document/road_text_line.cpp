/*
 * Splits road text lines for the reader: TextWords gives the space- or tab-separated words of a
 * text, and TextLineScanner::Scan cuts one line into key words before its colon and values, each a
 * bare word or a quoted text with its escapes undone. Scan resets one reused result, so the
 * reference it returns holds only until the next Scan. Faults are kept as messages without line
 * numbers, which the caller adds.
 */
#include "road_text_line.h"

#include "road_text_values.h"

#include <algorithm>

namespace brevalt {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

bool IsPrintable(char c) {
    return c >= 32 && c <= 126;
}

void AddWords(std::string_view text, std::vector<std::string>& words) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
}

} // namespace

std::vector<std::string> TextWords(std::string_view text) {
    std::vector<std::string> words;
    AddWords(text, words);
    return words;
}

const TextLine& TextLineScanner::Scan(std::string_view line) {
    line_ = line;
    at_ = 0;
    result_.empty = true;
    result_.key.clear();
    result_.values.clear();
    result_.errors.clear();
    // The key holds no quote and no comment, so the first of these three ends it.
    const std::size_t colon = line_.find_first_of(":\"#");
    const std::string_view head = line_.substr(0, colon);
    const bool hasColon = colon != std::string_view::npos && line_[colon] == ':';
    const bool quoteFirst = colon != std::string_view::npos && line_[colon] == '"';
    // With no colon first, a line is blank only when everything before any comment is spaces or
    // tabs and no quote comes first: "  # note" is blank, while "title" or "\"x\"" gets the shape
    // error.
    if (!hasColon) {
        if (!std::all_of(head.begin(), head.end(), IsSpace) || quoteFirst) {
            result_.empty = false;
            result_.errors.push_back("expected \"key: value\"");
        }
        return result_;
    }
    result_.empty = false;
    AddWords(head, result_.key);
    at_ = colon + 1;
    ScanValues();
    return result_;
}

void TextLineScanner::ScanValues() {
    while (true) {
        while (at_ < line_.size() && IsSpace(line_[at_]))
            ++at_;
        // A `#` ends the values even when it touches a word, since ScanWord stops there: "red#x"
        // gives the value red.
        if (at_ == line_.size() || line_[at_] == '#')
            return;
        if (line_[at_] == '"')
            ScanQuoted();
        else
            ScanWord();
    }
}

void TextLineScanner::ScanWord() {
    const std::size_t first = at_;
    // A word also stops at a quote, so a"b" gives the word a, then the quoted b.
    while (at_ < line_.size() && !IsSpace(line_[at_]) && line_[at_] != '"' && line_[at_] != '#')
        ++at_;
    result_.values.push_back({std::string(line_.substr(first, at_ - first))});
}

void TextLineScanner::ScanQuoted() {
    TextValue value;
    value.quoted = true;
    ++at_;
    while (at_ < line_.size()) {
        const char c = line_[at_];
        if (c == '"') {
            ++at_;
            result_.values.push_back(std::move(value));
            return;
        }
        if (c == '\\')
            ScanEscape(value);
        else if (IsPrintable(c))
            value.text += line_[at_++];
        else
            Fault(value, "byte " + RawByteText(static_cast<Byte>(line_[at_++])) +
                             " in quotes: write it as \\x and its two hex digits");
    }
    // The unfinished value is still kept but marked unsound, so a reader counts it and stores
    // nothing from it.
    Fault(value, "unterminated quote");
    result_.values.push_back(std::move(value));
}

// At a backslash: reads the escape and steps past it, or past its first two characters
// when it is no escape.
void TextLineScanner::ScanEscape(TextValue& value) {
    const std::string_view rest = line_.substr(at_);
    if (rest.size() >= 2 && (rest[1] == '"' || rest[1] == '\\')) {
        value.text += rest[1];
        at_ += 2;
        return;
    }
    // Only a lowercase x starts a hex escape; "\x41" gives the byte 4 × 16 + 1 = 65.
    if (rest.size() >= 4 && rest[1] == 'x' && HexDigitValue(rest[2]) >= 0 &&
        HexDigitValue(rest[3]) >= 0) {
        value.text += static_cast<char>(HexDigitValue(rest[2]) * 16 + HexDigitValue(rest[3]));
        at_ += 4;
        return;
    }
    if (rest.size() < 2) {
        ++at_; // the line ends in the escape: the quote is unterminated
        return;
    }
    // The escape is shown as its four or two characters, cut before any quote after the backslash
    // and stripped of trailing unprintable bytes; a backslash before a tab shows alone, so the
    // tab's byte is named after it.
    std::string_view shown = rest.substr(0, rest[1] == 'x' ? 4 : 2);
    shown = shown.substr(0, shown.find('"', 1));
    while (!std::all_of(shown.begin(), shown.end(), IsPrintable))
        shown.remove_suffix(1);
    Fault(value, "bad escape " + std::string(shown) +
                     (shown.size() < 2 ? " before byte " + RawByteText(static_cast<Byte>(rest[1]))
                                       : std::string()) +
                     ": the escapes are \\\", \\\\ and \\x with two hex digits");
    // Only the backslash and the next character are passed, so the rest of a bad \x escape is read
    // as plain text.
    at_ += 2;
}

void TextLineScanner::Fault(TextValue& value, std::string what) {
    value.sound = false;
    result_.errors.push_back(std::move(what));
}

} // namespace brevalt
