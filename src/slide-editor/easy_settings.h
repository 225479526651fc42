#pragma once
// The easy settings: choices that rewrite fields of the four format
// templates (page, first line, added line, ruby line) for one consistent
// layout. Pure over the template texts; every template they rewrite is
// exactly fourteen fields joined by ",". A choice that needs the window
// width (field 6 of the page template) when it is no integer raises
// text::ConvertError before it changes anything.

#include <array>
#include <string>
#include <string_view>

namespace mirelo::slide_editor {

struct EasyTemplates {
    std::string page, firstLine, addedLine, rubyLine;
    bool operator==(const EasyTemplates&) const = default;
};

// A template's fields 1 to 14 (counted from 0 here); fields beyond are
// dropped, missing ones empty.
using TemplateFields = std::array<std::string, 14>;
TemplateFields templateFields(std::string_view text);
std::string joinTemplateFields(const TemplateFields& fields);

// The page's window size (fields 6 and 7) for a resolution.
void setResolutionSize(EasyTemplates& t, int width, int height);
// The page's erase colour (field 2).
void setBackgroundColour(EasyTemplates& t, const std::string& colour);
// The first and added lines' colour (field 5).
void setTextColour(EasyTemplates& t, const std::string& colour);
// 36, 48 or 60 points: line and ruby sizes, and, while the ruby is shown,
// the ruby's and first line's place across the direction. Returns the
// line size the format symbols take.
std::string setTextSize(EasyTemplates& t, int points, bool horizontal);
// The caption types, 1 "[横]ルビ付き" to 4 "[縦]ルビなし"; true when the
// type writes horizontally.
bool setCaptionType(EasyTemplates& t, int type);

// The slide window's place for a position button, on a screen of width ×
// height.
struct SlidePosition {
    int x, y, width, height, divisor;
};
enum class PositionButton {
    Whole, TopHalf, BottomHalf, LeftHalf, RightHalf, TopQuarter, BottomQuarter, LeftQuarter, RightQuarter,
    FarLeftSixth, FarRightSixth, LowerLeftQuarter, LowerRightQuarter, BottomLeftEighth, BottomRightEighth,
    BottomLeftSixteenth, BottomRightSixteenth
};
SlidePosition slidePosition(PositionButton b, int width, int height);
// The page's fields 4 to 7 from the position.
void setSlidePosition(EasyTemplates& t, const SlidePosition& p);
// In vertical writing: the first line's x for a window of screen width /
// divisor, by its size (with "[縦]ルビ付き" checked or not).
void recomputeForPosition(EasyTemplates& t, int screenWidth, int divisor, bool verticalWithRuby);

} // namespace mirelo::slide_editor
