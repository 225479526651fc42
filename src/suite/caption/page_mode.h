#pragma once
// Page mode of the caption screen: the screen does not scroll; new lines
// are written from the top row down, and once the bottom row has been used
// writing starts again at the top, over the oldest lines. The rows still
// holding lines of the previous pass stay below the newest line, parted
// from it by one empty row with a rule along its top.

#include "suite/caption/scroll_frame.h"

#include <functional>
#include <string>
#include <vector>

namespace mirelo::caption {

inline constexpr int kNoLine = -1;

// Where the lines stand for a buffer of lineCount lines on rows rows.
struct PagePlan {
    // The buffer line on each row 0..rows-1, kNoLine for an empty row.
    std::vector<int> lineOfRow;
    // The rule lies along the top of this row (it may be the row just
    // below the screen, that is along the bottom of the last row); kNoLine
    // when there is no page at all.
    int ruleRow = kNoLine;
    bool operator==(const PagePlan&) const = default;
};

// With p = lineCount mod rows and k = p + 1: rows 0..p hold the last p + 1
// lines (the newest at row p), row k is empty with the rule along its top,
// and rows p + 2..rows - 1 hold the lines of the previous pass that have
// not been written over. Lines outside the buffer leave their row empty.
// Fewer than one row (static display can leave the row count there) is no
// page: no rows and no rule.
PagePlan pagePlan(int lineCount, int rows);

// Draws the page for lineCount lines over what the caller put into the
// target (a fill or a background): each row at (10, row * spacing) in the
// style, with its outline copies first when the outline is on, and the rule
// from (10, k * spacing) to (width - 10, k * spacing) in the font colour, a
// pen as wide as the font's point size / 8. lineText(n) gives buffer line n
// and is asked only for lines inside the buffer. The brush is the canvas's,
// as with drawRows; the canvas's font and pen are its own again afterwards.
// Fewer than one row draws nothing.
void drawPageMode(ui::Bitmap& target, const std::function<std::string(int)>& lineText, int lineCount,
                  int rows, int spacing, const RowStyle& style);

} // namespace mirelo::caption
