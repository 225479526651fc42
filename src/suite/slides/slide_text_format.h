#pragma once
// The two plain forms a slide pre-roll is exchanged in: the text-format
// pre-roll (the defaults block, then a short line per page and per text
// line) and the time-stamped input records, one page a record. Pure
// conversions over CP932 lines: each builds a new list, so that a window
// replaces its pre-roll only when the conversion succeeded. The per-line
// pass is the window's (it lets the message loop run); these functions
// only call it before each line.

#include "suite/slides/slide_defaults_file.h"
#include "platform/sys/local_time.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slides {

// What the dialogs propose.
inline constexpr const char* kTextFormatSaveName = "変換したテキスト前ロール.txt";
inline constexpr const char* kTextFormatOpenName = "テキスト前ロール.txt";
// From this size (line breaks counted) a load shows the size advice.
inline constexpr std::size_t kTextFormatNoticeBytes = 20000;

using LinePass = std::function<void()>;

// A text line that begins with "$" is written with "＄": a "$" line reads
// back as a settings line.
inline constexpr std::string_view kFullWidthDollar = "\x81\x90"; // "＄"

// The body of a text-format pre-roll for a slide buffer: for a page line
// the page-break mark and its page time; for a line record its text, its
// kind and its colour; then the mark alone. A text that would read back
// as something else is written so that it does not: "$" at its start as
// "＄", and an empty text while the mark is empty as "　".
std::vector<std::string> SlideToTextFormat(const std::vector<std::string>& buffer, std::string_view pageBreakMark,
                                           const LinePass& pass = {});

// The whole file "変換保存" writes: the defaults block, the comment lines
// with the moment of the conversion, and the body.
std::vector<std::string> textFormatPreRoll(const SlideDefaultsFile& defaults, const std::vector<std::string>& buffer,
                                           const sys::LocalDateTime& when, const LinePass& pass = {});
// The same with the settings block a program writes of its own (the slide
// editor's carries more than the defaults) and its page-break mark.
std::vector<std::string> textFormatPreRoll(const std::vector<std::string>& settingsBlock,
                                           std::string_view pageBreakMark, const std::vector<std::string>& buffer,
                                           const sys::LocalDateTime& when, const LinePass& pass = {});

// A file's lines routed: those that begin with "$" are settings lines,
// the others the body.
struct RoutedPreRoll {
    std::vector<std::string> settings;
    std::vector<std::string> body;
};
RoutedPreRoll routePreRollLines(const std::vector<std::string>& lines, const LinePass& pass = {});

struct SlideConversion {
    // Empty when the first body line is no page-break line (nothing was
    // converted).
    std::optional<std::vector<std::string>> lines;
    // The commas beyond the 19th over all the lines read.
    int extraCommas = 0;
};

// One entry of the slide editor's format symbol table: what a line whose
// value is "1" to "8" takes, a colour text and a size in points.
struct FormatSymbol {
    std::string colour;
    std::string size;
    bool operator==(const FormatSymbol&) const = default;
};
using FormatSymbols = std::array<FormatSymbol, 8>;

// How a text-format body becomes slide lines. The slide window reads its
// text files with the defaults as they are; the slide editor reads the
// pieces its caret conversion cut, with titles, continued pieces and its
// symbol table.
struct TextToSlideRules {
    // Opens a page; unset: the defaults' page-break mark.
    std::optional<std::string> pageBreakMark;
    enum class Title {
        FirstPiece,     // the text of the page's first line
        SeparatorField, // field 3 of the page-break line
    };
    Title title = Title::FirstPiece;
    // Set: a piece of the kind "連結" goes on after the piece before it,
    // across (true: x "c", y empty) or down (false: x empty, y "c").
    // Unset: no piece is of that kind.
    std::optional<bool> continuation;
    // Set: a line's value (field 3) is read by the editor's rule: "1" to
    // "8" take that entry's colour and, unless the template is placed by an
    // offset, its size; a value whose first byte is below "0" or above "z"
    // is the colour itself (empty: the template's); any other value keeps
    // the template's size and colour.
    std::optional<FormatSymbols> symbols;
    // Without symbols: every line takes its template's colour.
    bool defaultsOverLineColours = false;
};

// The body of a text-format pre-roll (or any text whose pages are
// separated by page-break lines) as slide lines, made from the defaults.
SlideConversion ConvertTextToSlide(const std::vector<std::string>& body, const SlideDefaultsFile& defaults,
                                   const TextToSlideRules& rules, const LinePass& pass = {});
// The slide window's reading. defaultsOverLineColours: every line takes
// its template's colour.
SlideConversion ConvertTextToSlide(const std::vector<std::string>& body, const SlideDefaultsFile& defaults,
                                   bool defaultsOverLineColours);

// Record lines ("time,mark,text") as slide lines: a page a record, carrying
// the record's time, with one line of its text.
SlideConversion ConvertInputRecord(const std::vector<std::string>& records, const SlideDefaultsFile& defaults,
                                   const LinePass& pass = {});

} // namespace mirelo::slides
