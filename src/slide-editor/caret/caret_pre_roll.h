#pragma once
// The caret pre-roll ("キャレット前ロール.txt"): the text a slide pre-roll is
// written in, a page a block of lines opened by a "/" line, ruby marked
// with "^", "[" and "]" inside the text, a format symbol after a comma.
// What the editor reads of it, pure and over CP932 lines: the class of a
// line, the titles of pages and the first conversion stage, which cuts
// every text into the pieces of the text form. The second stage is the
// suite's text-form reading with the editor's rules (caretSlideRules).

#include "suite/slides/slide_operations.h"
#include "suite/slides/slide_text_format.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slide_editor::caret {

// What opens a page of a caret pre-roll, whatever the text form's
// separator is set to.
inline constexpr std::string_view kCaretSeparator = "/";
// A page title holds at most this many bytes, cut on a character boundary.
inline constexpr std::size_t kCaretTitleBytes = 100;

enum class CaretLineClass {
    Settings,      // first byte "$": a settings line of a text-form file
    OldRuby,       // second field exactly "ルビ": the ruby of the line above
    PageSeparator, // first byte "/"
    Comment,       // first two bytes "<-"
    Text,          // anything else, the empty line included
};
// The first rule that matches, in the order above.
CaretLineClass classifyCaretLine(std::string_view line);

// The index and the page extraction open a page at a line whose first
// byte is "/"; the conversion only at a line whose first field is exactly
// "/". So "/x" starts a page in the index and converts as a text.
bool opensIndexPage(std::string_view line);
bool isConversionSeparator(std::string_view line);

// The title of the page whose separator is lines[separator]: the lines
// after it up to the next line that opens an index page, each cut before
// its first comma, joined, cut to kCaretTitleBytes (99 when byte 100 opens
// a double-byte character).
std::string caretPageTitle(const std::vector<std::string>& lines, std::size_t separator);
// The same over a buffer as it stands.
std::string caretPageTitle(const slides::SlideLines& lines, int separator);

// A text without its ruby markup: every "^" skipped, everything from "["
// up to and including the next "]" skipped, cut at the first comma.
// Double-byte characters are units; their second bytes are never marks.
std::string StripRubyForTitle(std::string_view text);
// A title (no commas in it) without its ruby markup, for the index.
inline std::string StripRubyForIndex(std::string_view title) { return StripRubyForTitle(title); }

// What a caret conversion reads of the editor: the four templates, the
// eight format symbols, the direction of continued pieces, the page
// numbering of titles, the text form's separator and whether titles lose
// their ruby markup. The window fills it from its controls; the
// conversions need no window.
struct CaretConversionRules {
    slides::SlideDefaults templates;
    slides::FormatSymbols symbols;
    bool horizontalContinuation = true; // 1501
    bool numberTitles = false;          // 1401
    std::string pageLineMark = "----";  // 1402
    std::string separatorSymbol = "/";  // 1403
    bool stripRubyFromTitles = false;   // "スライド目次を^[ ]を除いて作成保存"
};

// The defaults the text-form reading takes from the rules, with this
// page-break mark.
slides::SlideDefaultsFile caretDefaults(const CaretConversionRules& rules, std::string_view pageBreakMark);
// The editor's reading of a text form: titles from the separator lines,
// continued pieces, the symbol table.
slides::TextToSlideRules caretSlideRules(const CaretConversionRules& rules);

struct CaretTextConversion {
    std::vector<std::string> lines;
    // The commas beyond the 19th over all the caret lines read.
    int extraCommas = 0;
};

// The first stage: caret lines to text-form lines. A ruby line goes on
// unchanged; a "/" line becomes "/", its time and its page's title; settings
// and comment lines give nothing; a text line gives one line a piece,
// "piece,kind,symbol", the kind empty (a new line), "連結" (goes on after
// the piece before) or "ルビ".
CaretTextConversion ConvertCaretToText(const std::vector<std::string>& caretLines, bool stripRubyFromTitles,
                                       const slides::LinePass& pass = {});

// Both stages over a caret pre-roll: the first stage always opens its
// pages with "/", so the second reads "/" as the page break whatever the
// text form's separator is.
struct CaretSlideConversion {
    // Empty when the text has a line above its first separator, or none.
    std::optional<std::vector<std::string>> lines;
    int caretExtraCommas = 0; // "この行はカンマが多すぎる!"
    int textExtraCommas = 0;  // "このページ指示にはカンマが多すぎる!"
};
CaretSlideConversion convertCaretToSlide(const std::vector<std::string>& caretLines,
                                         const CaretConversionRules& rules, const slides::LinePass& pass = {});

} // namespace mirelo::slide_editor::caret
