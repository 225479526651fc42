#pragma once
// The input edition's column fold: every text it shows is split at its
// CR LF pairs and each piece folded into display lines of at most N
// half-width columns, with an optional line-break rule applied inside the
// fold. The later display build folds the same way, so the fold is pure:
// it reads the display's last line and appends through the display's own
// append, and the switches come in as values.
//
// Columns are counted as the display edition's fold counts them, except
// that a backquote before a double-byte character counts nothing by itself
// and the character counts two (TagRule::BackquoteSparesDoubleByte).

#include "suite/caption/column_folding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo::caption {

// A text of this many bytes or more is not shown at all.
inline constexpr std::size_t kInputFoldDropBytes = 2048;

// The display a fold writes to. appendDisplayLine is the display buffer's
// append: it records the line in the line history and, in "空行のみ改行"
// mode, joins a non-empty line to the last line (an empty one starts a new
// line); otherwise every line is a new line.
class FoldDisplay {
public:
    virtual ~FoldDisplay() = default;
    virtual std::string lastLine() const = 0;
    virtual void appendDisplayLine(const std::string& line) = 0;
};

struct InputFoldSwitches {
    // N, the column count box. A count below 1 folds at 1, where the fold
    // would otherwise never end.
    int columns = 20;
    // "「。」「、」等禁則。"
    bool lineBreakRule = false;
    // "空行のみ改行": texts join the display's last line.
    bool joinNonEmpty = false;
};

// What the column count box held at its last good read, and whether its
// present fault was reported.
struct ColumnsBoxState {
    int lastGood = 20;
    bool reported = false;
};
// The switches with the count as its box holds it. A box that holds no
// integer ("", "abc", a number past the integer range) folds with the last
// good count rather than stopping every line at a conversion error, and is
// reported once.
struct FoldSwitchesRead {
    InputFoldSwitches switches;
    // The box held no integer: the count is the last good one. The report
    // is the conversion error's notice (CP932) the first time only, empty
    // after it until the box holds an integer again.
    bool badColumnsBox = false;
    std::string badBoxReport;
};
FoldSwitchesRead foldSwitchesFromBox(ColumnsBoxState& state, std::string_view columnsBox, bool lineBreakRule,
                                     bool joinNonEmpty);

// The fold's working lines and the line-start characters taken off its
// first line for the display's last line.
struct FoldBuffer {
    std::vector<std::string> lines;
    // Bytes at the start of lines[0] that are a copy of the display's last
    // line (the rule then sees the whole display line); not the fold's to move.
    std::size_t copyLength = 0;
    std::string KinsokuCarry;
};

// Drops a text of kInputFoldDropBytes or more; otherwise folds each piece
// between CR LF pairs (a lone CR or LF stays in its piece), a pair also
// ending the display line in "空行のみ改行" mode.
void appendTextToDisplay(FoldDisplay& display, const std::string& text, const InputFoldSwitches& switches);
// The same with the column count as its box holds it, converted only once
// the text is known not to be dropped: a count that is not an integer
// raises text::ConvertError and shows nothing.
void appendTextToDisplay(FoldDisplay& display, const std::string& text, std::string_view columnsBox,
                         bool lineBreakRule, bool joinNonEmpty);

// Folds one piece without line breaks onto the display.
void foldLineToColumns(FoldDisplay& display, const std::string& piece, const InputFoldSwitches& switches);

// The line-break rule on a fold buffer. lastLineColumns is the width of the
// display's last line, which decides whether a line-start character on the
// first folded line goes to KinsokuCarry.
void applyFoldKinsoku(FoldBuffer& buffer, int lastLineColumns, const InputFoldSwitches& switches);

// The characters the rule keeps off a line's start and off its end, in the
// order they are tried: full-width ones first, then half-width ones (CP932).
const std::vector<std::string>& foldLineStartFullWidth();
const std::vector<std::string>& foldLineStartHalfWidth();
const std::vector<std::string>& foldLineEndFullWidth();
const std::vector<std::string>& foldLineEndHalfWidth();

// A display buffer held as a list of lines, with the buffer's append rule:
// the fold's result where there is no display box. Every append is also
// kept in appends, in order.
class ListFoldDisplay final : public FoldDisplay {
public:
    explicit ListFoldDisplay(bool joinNonEmpty, std::vector<std::string> initial = {})
        : lines(std::move(initial)), join_(joinNonEmpty)
    {
    }
    std::string lastLine() const override { return lines.empty() ? std::string() : lines.back(); }
    void appendDisplayLine(const std::string& line) override;

    std::vector<std::string> lines;
    std::vector<std::string> appends;

private:
    bool join_;
};

} // namespace mirelo::caption
