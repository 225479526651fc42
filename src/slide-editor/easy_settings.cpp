/*
 * Edits the page, first-line, added-line and ruby-line templates held as comma-separated strings
 * in EasyTemplates. A setter splits the strings it needs into numbered fields, replaces some of
 * them and joins the result back, so the strings are the only state carried between calls. Text
 * sizes and the offsets that go with them come from one table, matched by the size text found in
 * the templates. For vertical text the first line's x is derived from the page width, so a later
 * width change leaves that x stale until it is computed again.
 */
#include "slide-editor/easy_settings.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_defaults_file.h"

#include <cstdint>

namespace mirelo::slide_editor {

using text::sj;

namespace {

// Field numbers as the templates count them from 1.
constexpr std::size_t kX = 1, kY = 2, kSize = 3, kColour = 4, kRotation = 7, kFont = 10;
constexpr std::size_t kPageColour = 1, kPageX = 3, kPageY = 4, kPageWidth = 5, kPageHeight = 6;

// Compared as exact text; in either ruby coordinate it marks the ruby as hidden.
constexpr const char* kHidden = "-100";

struct SizeRow {
    int points;
    const char* line;
    const char* ruby;
    const char* rubyY;
    const char* firstY;
    const char* rubyX;
    int verticalAmount;     // first line x = W - this, ruby shown
    int verticalBareAmount; // the same without ruby
};
constexpr std::array<SizeRow, 3> kSizes{{
    {36, "36", "18", "o-20", "20", "o20", 22, 1},
    {48, "48", "24", "o-25", "25", "o25", 28, 2},
    {60, "60", "30", "o-36", "36", "o36", 40, 4},
}};

// Matches the text exactly, so "048" finds no row. Callers then leave the coordinate that depends
// on the row as it was.
const SizeRow* rowByLine(const std::string& size)
{
    for (const SizeRow& r : kSizes)
        if (size == r.line)
            return &r;
    return nullptr;
}

const SizeRow* rowByRuby(const std::string& size)
{
    for (const SizeRow& r : kSizes)
        if (size == r.ruby)
            return &r;
    return nullptr;
}

// The window width, as a vertical adjustment reads it.
std::int64_t windowWidth(const EasyTemplates& t) { return text::strToInt(templateFields(t.page)[kPageWidth]); }

// The result may be negative: a width of 20 less 28 gives "-8".
std::string minus(std::int64_t w, int amount) { return std::to_string(w - amount); }

bool rubyShown(const TemplateFields& ruby) { return ruby[kX] != kHidden && ruby[kY] != kHidden; }

} // namespace

TemplateFields templateFields(std::string_view text)
{
    const slides::PreRollSplit split = slides::SplitPreRollLine(text);
    TemplateFields out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = split.SplitFields[i];
    return out;
}

// Empty fields are written too, so the later ones keep their numbers: "a", "" and "b" become
// "a,,b".
std::string joinTemplateFields(const TemplateFields& fields)
{
    std::string out = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        out += "," + fields[i];
    return out;
}

void setResolutionSize(EasyTemplates& t, int width, int height)
{
    TemplateFields page = templateFields(t.page);
    page[kPageWidth] = std::to_string(width);
    page[kPageHeight] = std::to_string(height);
    t.page = joinTemplateFields(page);
}

void setBackgroundColour(EasyTemplates& t, const std::string& colour)
{
    TemplateFields page = templateFields(t.page);
    page[kPageColour] = colour;
    t.page = joinTemplateFields(page);
}

void setTextColour(EasyTemplates& t, const std::string& colour)
{
    for (std::string* line : {&t.firstLine, &t.addedLine}) {
        TemplateFields f = templateFields(*line);
        f[kColour] = colour;
        *line = joinTemplateFields(f);
    }
}

// Returns the new line size as text, or an empty string with the templates untouched when the
// table has no such size. Positions move only while the ruby is shown; with hidden ruby just the
// three size fields change. For vertical text on a 640 wide page, 48 points puts the first line at
// x = 640 - 28 = 612.
std::string setTextSize(EasyTemplates& t, int points, bool horizontal)
{
    const SizeRow* row = nullptr;
    for (const SizeRow& r : kSizes)
        if (r.points == points)
            row = &r;
    if (!row)
        return {};
    TemplateFields ruby = templateFields(t.rubyLine);
    TemplateFields first = templateFields(t.firstLine);
    TemplateFields added = templateFields(t.addedLine);
    const bool shown = rubyShown(ruby);
    // Read before anything is rewritten: a width that is no integer
    // leaves the templates as they were.
    const std::int64_t w = shown && !horizontal ? windowWidth(t) : 0;
    if (shown) {
        if (horizontal) {
            ruby[kY] = row->rubyY;
            first[kY] = row->firstY;
        } else {
            ruby[kX] = row->rubyX;
            first[kX] = minus(w, row->verticalAmount);
        }
    }
    ruby[kSize] = row->ruby;
    first[kSize] = row->line;
    added[kSize] = row->line;
    t.rubyLine = joinTemplateFields(ruby);
    t.firstLine = joinTemplateFields(first);
    t.addedLine = joinTemplateFields(added);
    return row->line;
}

// Types 1 and 2 are horizontal, 3 and 4 vertical; the odd ones show ruby. Returns whether the type
// is horizontal, and true without any change for a type out of range.
bool setCaptionType(EasyTemplates& t, int type)
{
    if (type < 1 || type > 4)
        return true;
    const bool horizontal = type <= 2;
    const bool withRuby = type == 1 || type == 3;
    const TemplateFields before = templateFields(t.firstLine);
    TemplateFields first = before;
    TemplateFields ruby = templateFields(t.rubyLine);
    const SizeRow* lineRow = rowByLine(first[kSize]);
    const SizeRow* rubyRow = rowByRuby(ruby[kSize]);
    // The width is read only when it will be used, so horizontal types and sizes outside the table
    // do not depend on the page template.
    const std::int64_t w = !horizontal && lineRow ? windowWidth(t) : 0;

    // The added line is rebuilt from the first line, and its own former fields are dropped. The
    // fields not copied here, x, y, rotation and font, are filled in below.
    TemplateFields added;
    for (std::size_t i : {std::size_t{0}, kSize, kColour, std::size_t{5}, std::size_t{6}, std::size_t{8},
                          std::size_t{9}, std::size_t{11}, std::size_t{12}, std::size_t{13}})
        added[i] = before[i];
    if (horizontal) {
        first[kX] = "20";
        if (withRuby) {
            if (lineRow)
                first[kY] = lineRow->firstY;
        } else {
            first[kY] = "0";
        }
        added[kX] = "20";
        added[kY] = withRuby ? "r1.5" : "r1";
        // Also replaces a hidden mark that type 4 left in x; otherwise the ruby would still count
        // as hidden.
        ruby[kX] = "o0";
        if (withRuby) {
            if (rubyRow)
                ruby[kY] = rubyRow->rubyY;
        } else {
            ruby[kY] = kHidden;
        }
    } else {
        // With size 36 and width 640, x becomes 618 with ruby and 639 without.
        if (lineRow)
            first[kX] = minus(w, withRuby ? lineRow->verticalAmount : lineRow->verticalBareAmount);
        first[kY] = "20";
        added[kX] = withRuby ? "r1.5" : "r1";
        added[kY] = "20";
        if (withRuby) {
            if (rubyRow)
                ruby[kX] = rubyRow->rubyX;
        } else {
            ruby[kX] = kHidden;
        }
        ruby[kY] = "o0";
    }
    const std::string rotation = horizontal ? "" : "j";
    const std::string font = sj(horizontal ? "ＭＳ Ｐゴシック" : "@ＭＳ Ｐゴシック");
    for (TemplateFields* f : {&first, &added, &ruby}) {
        (*f)[kRotation] = rotation;
        (*f)[kFont] = font;
    }
    t.firstLine = joinTemplateFields(first);
    t.addedLine = joinTemplateFields(added);
    t.rubyLine = joinTemplateFields(ruby);
    return horizontal;
}

// The last member is how many times the area's width fits across the screen, so top and bottom
// strips of full width give 1. Offsets multiply before dividing to lose less to integer division:
// for h = 1050, 3 * h / 4 is 787, while 3 * (h / 4) would be 786.
SlidePosition slidePosition(PositionButton b, int w, int h)
{
    using B = PositionButton;
    switch (b) {
    case B::Whole: return {0, 0, w, h, 1};
    case B::TopHalf: return {0, 0, w, h / 2, 1};
    case B::BottomHalf: return {0, h / 2, w, h / 2, 1};
    case B::LeftHalf: return {0, 0, w / 2, h, 2};
    case B::RightHalf: return {w / 2, 0, w / 2, h, 2};
    case B::TopQuarter: return {0, 0, w, h / 4, 1};
    case B::BottomQuarter: return {0, 3 * h / 4, w, h / 4, 1};
    case B::LeftQuarter: return {0, 0, w / 4, h, 4};
    case B::RightQuarter: return {3 * w / 4, 0, w / 4, h, 4};
    case B::FarLeftSixth: return {0, 0, w / 6, h, 6};
    case B::FarRightSixth: return {5 * w / 6, 0, w / 6, h, 6};
    case B::LowerLeftQuarter: return {0, h / 2, w / 2, h / 2, 2};
    case B::LowerRightQuarter: return {w / 2, h / 2, w / 2, h / 2, 2};
    case B::BottomLeftEighth: return {0, 3 * h / 4, w / 2, h / 4, 2};
    case B::BottomRightEighth: return {w / 2, 3 * h / 4, w / 2, h / 4, 2};
    case B::BottomLeftSixteenth: return {0, 3 * h / 4, w / 4, h / 4, 4};
    case B::BottomRightSixteenth: return {3 * w / 4, 3 * h / 4, w / 4, h / 4, 4};
    }
    return {0, 0, w, h, 1};
}

// Only the page template changes here; a vertical first line needs recomputeForPosition as well to
// follow the new width.
void setSlidePosition(EasyTemplates& t, const SlidePosition& p)
{
    TemplateFields page = templateFields(t.page);
    page[kPageX] = std::to_string(p.x);
    page[kPageY] = std::to_string(p.y);
    page[kPageWidth] = std::to_string(p.width);
    page[kPageHeight] = std::to_string(p.height);
    t.page = joinTemplateFields(page);
}

// Takes the width from the screen and divisor, not from the page template. A screen of 1920 with
// divisor 4 gives 480, so size 48 with ruby yields x = 452. An unknown size or a divisor below 1
// keeps the old x, which also avoids dividing by zero.
void recomputeForPosition(EasyTemplates& t, int screenWidth, int divisor, bool verticalWithRuby)
{
    TemplateFields first = templateFields(t.firstLine);
    if (const SizeRow* row = rowByLine(first[kSize]); row && divisor > 0)
        first[kX] = minus(screenWidth / divisor, verticalWithRuby ? row->verticalAmount : row->verticalBareAmount);
    t.firstLine = joinTemplateFields(first);
}

} // namespace mirelo::slide_editor
