#pragma once

// One line of a road text (road_text_form.h) taken apart: the key before its colon and the values
// after it, with comments dropped and quoted texts read.

#include <string>
#include <string_view>
#include <vector>

namespace brevalt {

struct TextValue {
    std::string text; // a word as written, or a quoted text's bytes with its escapes undone
    bool quoted = false;
    bool sound = true; // false when its quoting had an error, which the line's errors hold
};

struct TextLine {
    bool empty = true;               // blank or only a comment: no key, no values
    std::vector<std::string> key;    // the words before the colon
    std::vector<TextValue> values;   // after the colon, in order
    std::vector<std::string> errors; // in the line's shape and its quoting, in order
};

// The words of `text`, split at spaces and tabs.
std::vector<std::string> TextWords(std::string_view text);

// Takes the lines of a text apart one after another, each line without its line break. Words
// are separated by spaces and tabs; `#` outside quotes ends the line. A text has hundreds of
// lines, so one line's storage is kept for the next.
class TextLineScanner {
  public:
    // Valid until the next call.
    const TextLine& Scan(std::string_view line);

  private:
    void ScanValues();
    void ScanWord();
    void ScanQuoted();
    void ScanEscape(TextValue& value);
    void Fault(TextValue& value, std::string what);

    std::string_view line_;
    std::size_t at_ = 0;
    TextLine result_;
};

} // namespace brevalt
