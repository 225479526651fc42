#pragma once
// The index of a slide pre-roll: one line per page, in buffer order, and a
// closing line. A page's line holds the buffer index of its page line, its
// number and its title (or the whole page line); the closing line holds the
// buffer's line count, so that line k + 1 tells where page k + 1 ends.
// Only the first two fields of an index line are ever read.
//
// The index is built one buffer line a step, so that the window can let
// its message loop run between the steps of a long pre-roll: a page
// received, a timer tick or a key may then run in the middle of a build and
// sees the index built so far.

#include "suite/slides/slide_pages.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo::slides {

// The keys that show and send the selected page of an index list: F1, and
// in the programs that take them, Enter, Backspace, Delete, Shift, Ctrl,
// Home, Page Up, Page Down and End. Every key-down counts, auto-repeat and
// a Shift or Ctrl that begins a combination included.
bool isIndexSendKey(int key);
// The same keys without F1.
bool isIndexSendKeyBesidesF1(int key);

// The closing line's text after the line count and its comma (UTF-8 here;
// the line holds it in CP932).
inline constexpr const char* kSlideIndexEnd = "●前ロール最後●";

// The line of the page whose page line stands at bufferLine: "i,n," and the
// page line's first field (its title with the "-"), or the whole page line;
// with a title limit, at most that many bytes of it, cut between characters.
std::string slideIndexLine(int bufferLine, int pageNumber, std::string_view pageLine, bool wholePageLine,
                           std::size_t maxTitleBytes = 0);
// "N,●前ロール最後●" for a buffer of N lines.
std::string slideIndexClosingLine(int lineCount);

// The two numbers an index line begins with.
struct SlideIndexFields {
    int bufferLine = 0; // the first field
    int pageNumber = 0; // the second (nothing on the closing line)
};
// The first field, and the second when it is a number; nothing when the
// first is no number.
std::optional<SlideIndexFields> readSlideIndexLine(std::string_view line);

// The page that index line a names, read from the buffer: its page line at
// the first field of line a, its records up to the first field of line
// a + 1, and its number from line a's second field. The span is kept
// inside the buffer as it is now, so that an index built for an older
// buffer never reads past it. Nothing for the closing line or beyond, for
// a line without its numbers, or for a page line past the buffer's end.
struct IndexedPage {
    LoadedPage page;
    int pageNumber = 0;
};
std::optional<IndexedPage> indexedPage(const SlideLines& index, int a, const SlideLines& buffer);

// Where the index is written.
class SlideIndexView {
public:
    virtual ~SlideIndexView() = default;
    virtual void clearIndex() = 0;
    virtual void addIndexLine(const std::string& line) = 0;
};

// Which buffer lines open a page and what a page's title is. The default
// rule (both empty) is the slide pre-roll's: a line whose first byte is "-"
// opens a page, and its title is its first field (or the whole line), cut
// to the build's title limit. Another kind of text gives its own: the
// title is then given whole, from the buffer as it stands at that step.
struct SlideIndexRule {
    std::function<bool(std::string_view line)> opensPage;
    std::function<std::string(const SlideLines& buffer, int line)> title;
};

// One build of the index at a time. A build asked for while one runs is not
// run inside it: the running build goes on to its end and then begins
// again, once for any number of such requests, over the buffer as it then
// stands.
class SlideIndexBuild {
public:
    // A title limit of 0 keeps whole titles.
    explicit SlideIndexBuild(SlideIndexView& view, std::size_t maxTitleBytes = 0)
        : view_(view), maxTitleBytes_(maxTitleBytes)
    {
    }
    SlideIndexBuild(SlideIndexView& view, SlideIndexRule rule) : view_(view), maxTitleBytes_(0), rule_(std::move(rule))
    {
    }

    // True when no build was running: this one begins (the index is
    // cleared) and the caller steps it to its end. False when one runs: it
    // begins again after it ends, and the caller has nothing to do.
    bool request();
    bool running() const { return running_; }

    // One line of the buffer as it stands now: a page line adds its index
    // line. After the last line the closing line is added, and the build
    // either ends (false) or, when asked for meanwhile, begins again (true).
    // False when no build runs.
    bool step(const SlideLines& buffer, bool wholePageLines);

    // Whether the index may name lines the buffer no longer has: true
    // before a build has ended, and when the buffer differs from what the
    // last ended build read. A build running now does not count.
    bool staleFor(const SlideLines& buffer) const;

private:
    void begin();

    SlideIndexView& view_;
    std::size_t maxTitleBytes_;
    SlideIndexRule rule_;
    bool running_ = false;
    bool again_ = false;
    int next_ = 0;
    int pageNumber_ = 0;
    // The lines the running build read, and those of the last ended one.
    std::vector<std::string> reading_;
    std::vector<std::string> indexed_;
    bool built_ = false;
};

} // namespace mirelo::slides
