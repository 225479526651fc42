#pragma once
// The two records of a slide pre-roll, one a line of CP932 text: the page
// line that opens a page (erase colour, background, window, video, page
// time) and the line record of each text or picture on it. Every reader
// splits a record the same way (SlideFieldSplit); the composers write the
// fields back in the same order. The slide pre-roll window, the slide editor
// and the result sheet all read and write these lines, so they live here
// once.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::slides {

// Fields are separated by this byte, with no quoting and no escape. It is
// never the second byte of a double-byte character, so lines are split byte
// by byte.
inline constexpr char kFieldSeparator = ',';
// What a composer writes for a comma typed into a text or a title: the
// full-width comma, so that the text stays one field.
inline constexpr std::string_view kFullWidthComma = "\x81\x43"; // "，"
// Put before a line text that begins with "-", so that the line never
// reads as a page line.
inline constexpr std::string_view kPageMarkGuard = "\x81\x96"; // "＊"

// A reader keeps at most this many fields of a line, each of at most this
// many bytes.
inline constexpr std::size_t kSlideFieldCount = 20;
inline constexpr std::size_t kSlideFieldBytes = 255;

// The fields of one line as every reader sees them.
struct SlideFields {
    // Counted from 0 (the record tables count from 1); a field the line does
    // not reach is empty.
    std::array<std::string, kSlideFieldCount> fields;
    // The commas beyond the 19th: each shows the reader's message and opens
    // no field, so the 20th field holds only the text after the last comma.
    int extraCommas = 0;

    const std::string& operator[](std::size_t index) const { return fields[index]; }
};

// Splits a line at every comma. A field longer than kSlideFieldBytes is cut
// there, never inside a double-byte character.
SlideFields SlideFieldSplit(std::string_view line);

// A line whose first byte is "-" opens a page; every other line, the empty
// one included, is a line record.
bool IsPageLine(std::string_view text);

// A field of a record in the table order: its number (from 1), its name and
// the member that holds it.
template <typename Record>
struct SlideField {
    int number;
    const char* name;
    std::string Record::*value;
};

// The line that opens a page: 17 fields, always written whole (16 commas).
// Empty means a text of length 0.
struct PageLine {
    std::string Title;          // "-" and the page title
    std::string EraseColour;    // empty: the display's colour; "stay"; "clWhite", "clBlack" or a number
    std::string Background;     // empty: none; "同じ": the present picture again; else a file name
    std::string WindowX;        // empty: leave the main window; else its left edge
    std::string WindowY;        // ... its top edge
    std::string WindowWidth;    // ... its width
    std::string WindowHeight;   // ... its height
    std::string VideoFile;      // empty: no video for this page; else a file name
    std::string VideoOperation; // empty, "play", "stop", "pause" or "prev"
    std::string VideoX;         // empty: keep; else the video's left
    std::string VideoY;         // ... its top
    std::string VideoHeight;    // ... its height (0 with a width 0: its own size)
    std::string VideoWidth;     // ... its width
    std::string PageTime;       // empty: none; else "hh:mm:ss:mmm"
    std::string Reserved15;     // written empty, read by nobody
    std::string Reserved16;
    std::string Reserved17;

    bool operator==(const PageLine&) const = default;

    // The record a line holds, from its first 17 fields.
    static PageLine fromFields(const SlideFields& fields);
    static PageLine read(std::string_view line) { return fromFields(SlideFieldSplit(line)); }
    // The line: the 17 fields as recordField makes them, the title with its
    // "-" (put in front when it has none). It reads back as these fields,
    // and always as a page line.
    std::string text() const;
};

// The line of one text or picture: 11 fields, always written whole (10
// commas). An empty field stands for the value the drawing carries on from
// the line before.
struct LineRecord {
    std::string Text;          // the text, or the picture's file name
    std::string X;             // empty, "c", "r" + breaks, "o" + offset, or pixels
    std::string Y;             // likewise
    std::string Size;          // points
    std::string Colour;        // "clBlack", "clRed", "clYellow", "clWhite", "clBlue" or a number
    std::string EdgeColour;    // empty: no edge; "c...": the carried edge; else a number
    std::string EdgeWidth;     // pixels, read only with a numeric edge colour
    std::string Rotation;      // empty: across; "j...": vertical writing; else degrees
    std::string PictureWidth;  // non-empty makes the line a picture line
    std::string PictureHeight;
    std::string Font;          // a face name

    bool operator==(const LineRecord&) const = default;

    static LineRecord fromFields(const SlideFields& fields);
    static LineRecord read(std::string_view line) { return fromFields(SlideFieldSplit(line)); }
    // The line: the 11 fields as recordField makes them, a text that begins
    // with "-" with "＊" in front (lineText). It reads back as these fields,
    // and never as a page line.
    std::string text() const;
};

inline constexpr std::size_t kPageLineFieldCount = 17;
inline constexpr std::size_t kLineRecordFieldCount = 11;

inline constexpr std::array<SlideField<PageLine>, kPageLineFieldCount> kPageLineFields{{
    {1, "Title", &PageLine::Title},
    {2, "EraseColour", &PageLine::EraseColour},
    {3, "Background", &PageLine::Background},
    {4, "WindowX", &PageLine::WindowX},
    {5, "WindowY", &PageLine::WindowY},
    {6, "WindowWidth", &PageLine::WindowWidth},
    {7, "WindowHeight", &PageLine::WindowHeight},
    {8, "VideoFile", &PageLine::VideoFile},
    {9, "VideoOperation", &PageLine::VideoOperation},
    {10, "VideoX", &PageLine::VideoX},
    {11, "VideoY", &PageLine::VideoY},
    {12, "VideoHeight", &PageLine::VideoHeight},
    {13, "VideoWidth", &PageLine::VideoWidth},
    {14, "PageTime", &PageLine::PageTime},
    {15, "Reserved15", &PageLine::Reserved15},
    {16, "Reserved16", &PageLine::Reserved16},
    {17, "Reserved17", &PageLine::Reserved17},
}};

inline constexpr std::array<SlideField<LineRecord>, kLineRecordFieldCount> kLineRecordFields{{
    {1, "Text", &LineRecord::Text},
    {2, "X", &LineRecord::X},
    {3, "Y", &LineRecord::Y},
    {4, "Size", &LineRecord::Size},
    {5, "Colour", &LineRecord::Colour},
    {6, "EdgeColour", &LineRecord::EdgeColour},
    {7, "EdgeWidth", &LineRecord::EdgeWidth},
    {8, "Rotation", &LineRecord::Rotation},
    {9, "PictureWidth", &LineRecord::PictureWidth},
    {10, "PictureHeight", &LineRecord::PictureHeight},
    {11, "Font", &LineRecord::Font},
}};

// ---- the texts the composers write

// A field as a line carries it: a comma becomes "，", a CR or LF a blank,
// and it is cut to kSlideFieldBytes without splitting a character.
std::string recordField(std::string_view value);
// A typed title or text with its commas made full-width (what the box then
// shows too).
std::string withFullWidthCommas(std::string_view text);
// A page title as its line begins: "-" in front unless it has one already.
std::string pageTitleField(std::string_view title);
// A line text as it is stored: "＊" in front of a text that begins with "-".
std::string lineText(std::string_view text);

// ---- how an X or Y field reads, by its first byte

enum class PositionForm {
    AsPrevious, // empty: the carried position
    Continue,   // "c": after (or below) the previous text
    Breaks,     // "r" + n: n line breaks
    Offset,     // "o" + n: from the previous line, carried by nobody
    Absolute,   // anything else: pixels
};

struct Position {
    PositionForm form = PositionForm::AsPrevious;
    // The number's text: after the "r" or "o", the whole field for an
    // absolute position, empty otherwise.
    std::string_view amount;
};

Position readPosition(std::string_view field);

} // namespace mirelo::slides
