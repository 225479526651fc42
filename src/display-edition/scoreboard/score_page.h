#pragma once
// The result sheet's page: a page line and the records of its 30 result
// fields, composed from the sheet's texts and the format's boxes and read
// back into them. Free of controls, so that the composition can be checked
// without a window; the split and the record texts are the slide pages'
// own (suite/slides/slide_records.h).

#include "suite/slides/slide_records.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::display::scoreboard {

inline constexpr int kScoreFieldCount = 30;
// A page: its page line, then one record a field.
inline constexpr int kScoreLinesPerPage = 31;

// A field's place on the default four-player sheet: its left and top in
// pixels of the 640 x 480 page, its width and its font size in points.
struct ScoreFieldPlace {
    int x, y, width, size;
};
extern const std::array<ScoreFieldPlace, kScoreFieldCount> kScoreFieldDefaults;

// The format as the boxes hold it: texts, unchecked. Widths are no part of
// a page and are left out.
struct ScoreLayout {
    std::string background;
    std::string windowX, windowY, windowWidth, windowHeight;
    std::string font;
    std::string colour;
    std::array<std::string, kScoreFieldCount> x, y, size;
    bool operator==(const ScoreLayout&) const = default;
};

// What a page holds for the sheet: the title (without its "-"), the
// fields' texts and the format.
struct ScorePage {
    std::string title;
    std::array<std::string, kScoreFieldCount> texts;
    ScoreLayout layout;
    bool operator==(const ScorePage&) const = default;
};

// The page's 31 lines. A comma in a text or the title is written as "，",
// so that every record keeps its fields; a text that begins with "-" gets
// the records' guard, so that it never opens a page at a member.
std::vector<std::string> ComposeScorePage(const ScorePage& page);

// One line's fields, as every slide reader splits it.
slides::SlideFields SplitScoreLine(std::string_view line);

// A page read back from its lines (lines it lacks read as empty): the title
// from the page line's first field, the background and the window from its
// third to seventh; each field's text, x, y and size from its record, and
// the colour and the font from record 1 alone. extraCommas counts the
// commas beyond the 19th over all 31 lines.
struct ScorePageRead {
    ScorePage page;
    int extraCommas = 0;
};
ScorePageRead readScorePage(const std::vector<std::string>& lines);

// The blank sheet: "-ページタイトル", the default background and window, and
// the fields "１" to "３０" at their default places.
const std::vector<std::string>& scoreTemplatePage();
// The default sheet's format.
ScoreLayout defaultScoreLayout();

// Whether the text reads as a 32-bit integer.
bool IsIntegerText(std::string_view text);

} // namespace mirelo::display::scoreboard
