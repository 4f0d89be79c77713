// Copy and paste of road rows: the selected rows as the road text's `road` lines, and the rows
// of any text laid over the course. The selection itself is made by a drag (editor_strokes.cpp).

#include "editor.h"

#include "road_row_lines.h"

namespace brevalt {

std::optional<std::string> Editor::CopyText() const {
    if (!selection_)
        return std::nullopt;
    return RoadRowLines(road_, selection_->first, selection_->last);
}

void Editor::Paste(std::string_view text) {
    if (stroke_)
        return;
    // A text with any line the text form refuses gives no rows.
    const RoadRowsRead read = ReadRoadRowLines(text);
    if (read.rows.empty())
        return;
    const int target = selection_ ? selection_->first : anchor_.value_or(kFirstCourseRow);
    const RoadImage before = road_;
    anchor_ = AsStep([&] { return PasteRoadRows(road_, read.rows, target); });
    selection_.reset();
    ShowChangedRows(before, road_);
}

} // namespace brevalt
