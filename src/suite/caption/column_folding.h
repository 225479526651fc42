#pragma once
// Column counting and folding of caption text, and the line-break rule that
// keeps closing punctuation off the start of a display line. The counters
// and the fold are pure so that the caption screen's width rules can be
// checked without a window; a main window applies them to its display box.
//
// Width unit: one half-width column. A double-byte character of CP932 is
// two columns, every other byte one. A backquote and the byte after it (a
// display tag) count nothing, and ruby text between "`r" and "`s" counts
// nothing, so that a line with ruby still fits the screen.

#include <string>
#include <vector>

namespace mirelo::caption {

// What a backquote does to the byte after it when counting columns.
enum class TagRule {
    // The backquote and the byte after it count nothing, whatever that byte
    // is (the display edition's fold).
    BackquoteTakesNextByte,
    // The same, except before a double-byte character: the backquote counts
    // nothing by itself and the character counts two (the input edition's
    // fold).
    BackquoteSparesDoubleByte,
};

// Bytes from the start up to and including the character with which the
// column count first reaches limit (a limit of 0 or less stops at the first
// counted character); the text's length when it ends before.
int ColumnBreakPosition(const std::string& text, int limit, TagRule rule = TagRule::BackquoteTakesNextByte);
// The column count at that same stop (limit + 1 when a double-byte
// character crosses the limit), or the whole text's count.
int CountColumnsUpTo(const std::string& text, int limit);
// The column count of the whole text.
int CountDisplayColumns(const std::string& text, TagRule rule = TagRule::BackquoteTakesNextByte);

// The pieces that folding text at n columns hands to the display buffer's
// append, in order. lastLine is the buffer's last line, used only when
// joinNonEmpty ("空行のみ改行": a non-empty piece joins the last line, an
// empty piece starts a new line) is on. A count below 1 folds at 1.
std::vector<std::string> foldPieces(const std::string& lastLine, const std::string& text, int n, bool joinNonEmpty);

// Characters that must not begin a display line, in the order they are
// tried (CP932), and those that must not end one.
const std::vector<std::string>& kinsokuLineStart();
const std::vector<std::string>& kinsokuLineEnd();

// The lines a line-break pass works on: a plain list, or the rows of a
// display box, which breaks a changed line into rows again.
class DisplayLines {
public:
    virtual ~DisplayLines() = default;
    virtual int count() const = 0;
    virtual std::string line(int i) const = 0;
    virtual void setLine(int i, const std::string& text) = 0;
    virtual void deleteLine(int i) = 0;
};

// The line-break pass over the latest lines: lines from count - displayRows
// (never below 1) up to the last but one. The last line is never examined,
// so its first character stays until another line follows it.
void applyKinsoku(DisplayLines& lines, int displayRows);
void applyKinsoku(std::vector<std::string>& lines, int displayRows);

} // namespace mirelo::caption
