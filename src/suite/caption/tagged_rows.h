#pragma once
// Tagged rows of the caption screen: while backquote tags are on, every row
// is drawn character by character, and a backquote followed by one
// half-width character is an instruction that takes no room:
//
//   `0         the text colour goes back to the display font colour
//   `1 .. `8   the text colour from entry 1 .. 8 of the colour table
//   `a .. `h   the picture of slot a .. h stretched into the picture cell at
//              the pen position; the pen does not move, so the text after it
//              carries full-width blanks to stand clear of the picture
//   `r .. `s   ruby (only while ruby is on): the reading between them is
//              drawn smaller, shifted right and raised; the base text that
//              follows starts where the reading started
//   ` + other  nothing
//   ` + lead   the backquote is dropped; the double-byte character is drawn
//
// A colour (and, inside a ruby, the size, the lift and the picture cell)
// stays in force across rows and lines until the next tag, so the state a
// frame starts from is carried from the row above the screen: the state
// after the last tag of the top row is kept, and when that row scrolls off
// it becomes the state the next frames start from.
//
// The renderer is pure: everything the window holds (fonts, colour table,
// pictures, ruby and karaoke options) comes in per frame, and the state that
// lives across rows and frames is a struct the window keeps and passes in.
// It never converts text to numbers: the window passes integers it already
// holds.

#include "platform/canvas/canvas.h"
#include "suite/caption/scroll_frame.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::caption {

inline constexpr char kTagMark = '`';

// The state that tags change. The colour and size are those the text is
// drawn in; the lift raises text inside a ruby; the picture cell is the
// rectangle a picture tag fills.
struct TagRenderState {
    ui::Color colour = ui::clBlack;
    int size = 0; // points
    int rubyLift = 0;
    int cellWidth = 0, cellHeight = 0;
    bool operator==(const TagRenderState&) const = default;
};

// The picture cells: as wide as the picture width in full-width blanks of
// the display font and one blank high; inside a ruby scaled by the ruby
// size over the display font size (integer arithmetic).
struct TagCells {
    int baseWidth = 0, baseHeight = 0;
    int rubyWidth = 0, rubyHeight = 0;
    bool operator==(const TagCells&) const = default;
};

// The widest picture cell in blanks; a wider typed width is held at it.
inline constexpr int kMaxPictureWidthBlanks = 999;

// Measures the blank with the canvas's font as it stands. A display font
// size of 0 has no ratio to scale by: the ruby cell is then the base cell.
TagCells tagCellsOn(const ui::Canvas& c, int pictureWidthBlanks, int rubySize, int displayFontSize);
// The same measured with the display font itself.
TagCells tagCellsFor(const ui::FontSpec& displayFont, int pictureWidthBlanks, int rubySize);

struct RubyOptions {
    bool on = false;
    int size = 18;   // points of the reading
    int indent = 5;  // pixels the reading starts right of its base text
    int raise = 20;  // pixels the reading is raised; rows are lowered as much
    bool operator==(const RubyOptions&) const = default;
};

// Character karaoke: rows above row - 1 are drawn again wholly in the
// karaoke colour, row - 1 up to its count-th character; row is the row of
// the karaoke line (see karaokeRow).
struct CharacterKaraoke {
    bool on = false;
    ui::Color colour = ui::clRed;
    int row = -1;
    int count = 0;
    bool operator==(const CharacterKaraoke&) const = default;
};

// The row of the karaoke line on a screen whose top row shows line
// shownLine - displayRows. A karaoke line above the screen moves to the top
// row's line (and so colours nothing), as the karaoke remote expects when
// it goes on from there.
int karaokeRow(int& karaokeLine, int shownLine, int displayRows);

// Everything a tagged frame reads besides the rows and the state.
struct TaggedRowSettings {
    // The display font (its size is the normal size, its colour the plain
    // text colour) and the outline.
    RowStyle style;
    // Entries 1..8 of the colour table, Windows colour numbers.
    std::array<ui::Color, 8> colours{0x0000FF, 0xFF0000, 0x00FFFF, 0xFFFFFF,
                                     0x008000, 0x4080FF, 0xFFFF00, 0xFF00FF};
    // The pictures of slots a..h; none draws nothing.
    std::array<const ui::Bitmap*, 8> pictures{};
    TagCells cells;
    RubyOptions ruby;
    CharacterKaraoke karaoke;

    // How far the base text of every row is lowered: the raise while ruby
    // is on, so the readings sit in the space above.
    int rowOffset() const { return ruby.on ? ruby.raise : 0; }
    // The state outside any tag: the plain colour, the normal size, no
    // lift, the base cell.
    TagRenderState plainState() const;
};

// The tag state a window keeps across rows and frames.
struct TagRowState {
    TagRenderState Current;
    // After the last tag of the top row, rewritten each time the top row is
    // drawn.
    TagRenderState TopRowEndState;
    // In force at the start of the top row; taken from TopRowEndState once
    // per line, when the top row has scrolled off.
    TagRenderState CarriedState;
    // The shown line CarriedState was last taken for.
    int CarryLine = -1;
    // A backquote was just read: survives from one row to the next, so a
    // tag split over two lines still works.
    bool TagCarry = false;

    // All three states at s (the tag switch turning on starts from the
    // plain colour). The carry line stays.
    void restart(const TagRenderState& s);
    // The display font took a new colour or point size: the current state
    // and both snapshots take it, so plain text shows it at once and a
    // colour or size from before does not come back when the top row
    // scrolls off. Everything else stays.
    void takeFontColour(ui::Color colour);
    void takeFontSize(int size);
};

// A line ends with a backquote that starts a tag for the line after it. The
// second byte of a double-byte character is no backquote: the walk of the
// row never reads it as one, and neither may the carry into the next row.
bool endsWithTagMark(std::string_view line);

// Draws row r (origin x = 10, y = r * spacing - subStep * step + dy) from
// the state in `state`, as the frame's rows go one after the other. Row 0
// hands the top row's end state over when shownLine has moved on since the
// last hand-over, and records its tags into TopRowEndState. The brush ends
// clear; the canvas's font is left in the current colour and size.
void drawTaggedRow(ui::Bitmap& target, int r, const std::string& text, const RowGeometry& g, int shownLine,
                   const TaggedRowSettings& s, TagRowState& state, int dy = 0);

// A whole frame's rows over what the caller put into the target (a fill or
// a background): the current state starts from CarriedState (its colour;
// with ruby on its size, lift and cell too, with ruby off the plain ones),
// TagCarry := tagCarry (the line above the top row ended with a backquote),
// then rows 0..g.rows are drawn in order; missing entries are empty rows.
// The rows are always written horizontally. The brush ends clear and the
// canvas's own font is selected again.
void drawTaggedRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                    bool tagCarry, const TaggedRowSettings& s, TagRowState& state);

// ---- for the frame cache: a frame's rows are fixed by each row's text,
// the state the row starts from and how karaoke colours it.

// How karaoke colours a row: none, all characters, or the first n.
inline constexpr int kKaraokeNone = 0;
inline constexpr int kKaraokeWhole = INT_MAX;

struct TaggedRowStart {
    TagRenderState state;
    bool carry = false;
    int karaoke = kKaraokeNone;
    bool operator==(const TaggedRowStart&) const = default;
};

// What drawTaggedRows does to the state, without drawing: each row's start
// (one entry per row 0..g.rows) and the state afterwards.
std::vector<TaggedRowStart> planTaggedRows(const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                                           bool tagCarry, const TaggedRowSettings& s, TagRowState& state);

// Draws the planned rows with every origin moved down by dy; the state
// given is not touched. With `only`, just the rows it marks.
void drawPlannedRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                     const std::vector<TaggedRowStart>& starts, const TaggedRowSettings& s, int dy,
                     const std::vector<char>* only = nullptr);

// The lines of pixels, relative to the row's origin, that a row drawn from
// `start` can touch: its glyphs' ink (with a pixel of room for smoothing),
// their outline copies and its pictures. Empty (from == to) when it draws
// nothing.
struct RowReach {
    int from = 0, to = 0;
};
RowReach taggedRowReach(const std::string& text, const TaggedRowStart& start, const TaggedRowSettings& s);

} // namespace mirelo::caption
