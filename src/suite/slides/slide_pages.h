#pragma once
// Pages of a slide pre-roll held as lines (the window's buffer): a page is
// a page line and the line records after it up to the next page line or
// the end. The window shows one page at a time, apart from the buffer, and
// writes it back when it is stored; these are the moves between them.
// Line 0 opens the first page whatever it holds.

#include <optional>
#include <string>
#include <vector>

namespace mirelo::slides {

// The buffer as the page moves read and change it.
class SlideLines {
public:
    virtual ~SlideLines() = default;
    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;
    // count lines from at on go.
    virtual void deleteLines(int at, int count) = 0;
    // The lines go in before line at (at the end for the line count).
    virtual void insertLines(int at, const std::vector<std::string>& lines) = 0;
};

// The shown page's place in the buffer: its page line's index, and the
// index just past its last line.
struct PageSpan {
    int start = 0;
    int end = 0;
    bool operator==(const PageSpan&) const = default;
};

struct LoadedPage {
    std::string pageLine;
    std::vector<std::string> records;
    PageSpan span;
};

// The page after the shown one: it starts at the shown page's end and must
// have a line after its page line. Nothing when there is none.
std::optional<LoadedPage> nextPage(const SlideLines& buffer, PageSpan shown);
// The page before the shown one: back to the nearest page line, or to line
// 0 when there is none. Nothing when the shown page starts at line 0.
std::optional<LoadedPage> previousPage(const SlideLines& buffer, PageSpan shown);
// Writes the page in place of the shown one and gives its new span. A span
// that reaches past the buffer replaces only the lines that are there.
PageSpan storePage(SlideLines& buffer, PageSpan shown, const std::string& pageLine,
                   const std::vector<std::string>& records);

// A buffer of plain lines, for the callers that build a pre-roll apart
// from a window.
class VectorSlideLines final : public SlideLines {
public:
    std::vector<std::string> lines;

    int lineCount() const override { return static_cast<int>(lines.size()); }
    std::string line(int index) const override { return lines[static_cast<std::size_t>(index)]; }
    void deleteLines(int at, int count) override;
    void insertLines(int at, const std::vector<std::string>& add) override;
};

} // namespace mirelo::slides
