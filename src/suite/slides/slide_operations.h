#pragma once
// What the editing buttons of a slide pre-roll do to its lines, apart from
// any window: new pages made from the defaults, a page inserted before the
// shown one or deleted, the page clipboard, and the defaults themselves,
// which are records without their first field ("-title" or the text): a
// default becomes a line once a title or a text is put in front of it.
// The slide pre-roll window and the slide editor both use them.

#include "suite/slides/slide_pages.h"
#include "suite/slides/slide_records.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slides {

// A pre-roll and the page copy buffer hold at most this many bytes, line
// breaks (CR LF) counted.
inline constexpr std::size_t kSlideBufferLimit = 655360;

// ---- the defaults

// A record's text from the comma that ends its first field on: its
// default. A line without a comma gives nothing.
std::string withoutFirstField(std::string_view line);
// The first field of a line as the split reads it.
std::string firstField(std::string_view line);

// The line a new page's first line starts as: " " and the first-line
// default.
std::string firstLineFromDefault(std::string_view firstLineDefault);

// The four defaults and the title of the page they were taken from.
struct SlideDefaults {
    std::string page;      // a page line from the comma after its title
    std::string firstLine; // a line record from the comma after its text
    std::string addedLine;
    std::string rubyLine;
    bool operator==(const SlideDefaults&) const = default;
};

// All defaults from a page: its composed page line and its line records.
// The added-line default is the first record after line 1 that is no
// offset (neither x nor y begins with "o"), no picture, and continues the
// line before or follows it by line breaks (x or y begins with "c" or
// "r"); the ruby-line default the first that is an offset (x or y begins
// with "o"), no picture, and whose x or y is no absolute position (the
// offsets themselves count, so a preset's own ruby line qualifies). A
// default no record qualifies for is left as it was in `kept`.
struct DefaultsFromPage {
    SlideDefaults defaults;
    std::string title; // the page line's first field
    // The commas beyond the 19th, over every line read, for the reader's
    // message once each.
    int extraCommas = 0;
};
// Which offset lines may give the ruby-line default: the slide window
// takes any whose x or y is no absolute position (an offset counts); the
// slide editor only one whose x or y continues the line before or follows
// it by line breaks ("c" or "r"), so that a line placed by two offsets, as
// its own initial ruby line is, is not taken.
enum class RubyDefaultRule { OffsetCounts, NeedsContinuation };
DefaultsFromPage defaultsFromPage(std::string_view pageLine, const std::vector<std::string>& records,
                                  const SlideDefaults& kept, RubyDefaultRule rubyRule = RubyDefaultRule::OffsetCounts);

// The three preset sets of defaults, with the message each shows.
struct SlidePreset {
    SlideDefaults defaults;
    const char* message; // CP932 once through text::sj
};
enum class SlidePresetKind { Plain, HorizontalRuby, VerticalRuby };
// Whose presets: the slide editor's plain page neither moves nor resizes
// the window in fields of its own ("0" in the four after the video file);
// the other rows and all three messages are the same.
enum class SlidePresetOwner { SlideWindow, SlideEditor };
const SlidePreset& slidePreset(SlidePresetKind kind, SlidePresetOwner owner = SlidePresetOwner::SlideWindow);

// ---- pages

// What a page appended at the end is first: a bare page line and an empty
// line, which the window then fills from the defaults.
inline constexpr std::array<const char*, 2> kAppendedPageLines{"----,,,,,,,,,", ""};

// A page before the shown one: its page line and a first line, inserted at
// the shown page's start. The shown page's span moves down by 2.
PageSpan insertPageBefore(SlideLines& buffer, PageSpan shown, const std::string& pageLine,
                          const std::string& firstLine);
// The shown page's lines deleted (its span cut to the buffer).
void deletePageLines(SlideLines& buffer, PageSpan shown);
// The index of the first page line of the buffer, or its line count.
int firstPageLine(const SlideLines& buffer);

// The bytes the buffer holds, each line with its CR LF.
std::size_t slideTextBytes(const SlideLines& lines);
// Whether adding lines of these bytes keeps the buffer within the limit.
bool fitsSlideLimit(const SlideLines& buffer, std::size_t addedBytes);
std::size_t linesBytes(const std::vector<std::string>& lines);

// ---- the page clipboard

// The pages a copy puts in the buffer: a page's lines, or every line.
std::vector<std::string> pageLines(const SlideLines& buffer, PageSpan shown);
std::vector<std::string> allLines(const SlideLines& buffer);
// How many of these lines open a page.
int pageLineCount(const std::vector<std::string>& lines);

} // namespace mirelo::slides
