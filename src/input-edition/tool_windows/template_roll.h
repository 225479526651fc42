#pragma once
// The template pre-roll's rolls as text, apart from any control: the line
// model (byte positions, CR LF counting two, line N reading empty), the
// comment and batch end lines, the F1 step over a roll, the texts a roll
// starts with, the size notice after a load, the settings lines a roll
// line becomes, and the telop line with its settings after commas.
//
// A roll is reached through RollText, which the window implements over its
// rich edit: the step reads the caret line and its neighbours only, never
// the whole text, so F1 costs the same on the last line of a large roll as
// on the first.

#include "suite/telop/telop.h"
#include "suite/text_tools/line_numbers.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::input::roll {

using Bytes = std::string;

// What typing and pasting may bring a roll to. A file load is not held to
// it (the size notice says so): after a load beyond it the roll takes
// typing up to the load limit.
inline constexpr std::size_t kRollCapacity = 655360;
// The largest roll file a load reads.
inline constexpr std::size_t kRollFileReadLimit = 16 * 1024 * 1024;
// A line (or before-caret part) of this many bytes or more is never sent.
inline constexpr std::size_t kLongLineBytes = 1024;
// A roll of this many bytes or more after a load is told its size.
inline constexpr std::size_t kSizeNoticeBytes = 20000;

inline constexpr std::string_view kBatchEnd = "`@";
inline constexpr std::string_view kBatchAbort = "`*";
// An empty line of a slide-style batch on the wire.
inline constexpr std::string_view kEmptyBatchLine = "$null$";

// A line whose first two bytes are "<-".
bool isCommentLine(std::string_view line);
// A line that is exactly "`@".
bool isBatchEndLine(std::string_view line);

// The message after a load: the size in whole kilobytes, from 20000 bytes
// on; nothing below.
std::optional<Bytes> sizeNotice(std::size_t bytes);

// The rolls' first texts: roll 1's help, roll 2's background pictures and
// roll 3's desktop covers.
Bytes helpText();
Bytes pictureExample();
Bytes coverExample();

// The lines "追加" adds from a file, in order: a final line break adds no
// empty line after it; a lone CR or LF is no line break.
std::vector<Bytes> fileLines(std::string_view file);

// ---- the roll as F1 sees it

// Byte positions over the roll's text; lines are numbered from 0 and N,
// the line count, leaves out the empty line after a final line break.
class RollText {
public:
    virtual ~RollText() = default;
    virtual int lineCount() const = 0;
    // The line without its line break; empty for i >= lineCount().
    virtual Bytes line(int i) const = 0;
    // Where line i starts; the text's end for i past the last line.
    virtual int lineStart(int i) const = 0;
    // The line the position stands on (the empty line N after a final
    // line break counts).
    virtual int lineAt(int pos) const = 0;
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void select(int start, int length) = 0;
    // Replaces length bytes at start with t, whatever the capacity; the
    // caret after it is the caller's.
    virtual void replace(int start, int length, const Bytes& t) = 0;
    // The view one line further down.
    virtual void scrollDown() = 0;
};

// The options of the window that the step reads.
struct StepOptions {
    bool beforeCaret = false;       // "ｶｰｿﾙより前を送る。"
    bool deleteSent = false;        // "送った部分は消す。"
    bool appendToLineAbove = false; // "消文を前行に追加"
    bool batch = false;             // roll 1 in "「`@」行まで表示"
    Bytes advance;                  // the advance box's text
};

// What the step sends through.
class StepSender {
public:
    virtual ~StepSender() = default;
    // "入力開始時刻を説明ページに記録": the input starts now.
    virtual void inputStarts() = 0;
    // The text by the roll's kind; true when it was refused.
    virtual bool send(const Bytes& text) = 0;
    // One line of a slide-style batch.
    virtual void sendRollLine(const Bytes& line) = 0;
    // A line of 1024 bytes or more.
    virtual void lineTooLong() = 0;
};

enum class StepOutcome { Sent, Skipped, Refused, TooLong, Batch };

// The F1 step on the caret line. An advance box that holds no number
// raises the conversion error before anything is sent or changed; a text
// the sender refuses leaves the roll and its selection as they were.
StepOutcome stepF1(RollText& roll, const StepOptions& options, StepSender& sender);

// F9 with deletion on: the text goes back into the roll at the start of
// the selection, the caret before it.
void putBack(RollText& roll, const Bytes& text);

// Moves the caret on by advance full-width characters within the line
// from the caret, never into a character. lineEnd: where the line ends.
int advancedCaret(const Bytes& line, int caretInLine, int advance);

// ---- settings lines of rolls 2 and 3

// A value the settings syntax cannot carry: it splits lines at ":".
bool holdsColon(std::string_view value);
Bytes backgroundPictureLine(const Bytes& name); // "$set$602:..."
Bytes coverPictureLine(const Bytes& name);      // "$set$271:..."
Bytes coverPictureShowLine();                   // "$set$626:true:..."
// 618 with "http://" at the start (in any case) as "*" and its comment, or
// the local file name's comment.
Bytes htmlCoverNameLine(const Bytes& address);
// The value 618 carries for the address.
Bytes htmlCoverValue(const Bytes& address);
Bytes htmlCoverOnLine(); // "$set$405:true:..."

// The scroll step box: a decimal integer of 1 or more, digits only.
bool isScrollSpeed(std::string_view text);

// ---- telop lines

// The line "前ロールにする" writes: the text, then "key:value" pieces after
// commas, 500 to 503, 505 and 518 to 524, then 506 to 517 with basic.
Bytes telopPreRollLine(const telop::TelopValues& v, bool basic);

// A telop line as it applies: "504:" and the text first, then each piece
// as key and value (the fields after the second ignored), in order, up to
// the first piece that fails: a key that is no decimal integer, or a
// colour or size (512 to 514) that is none. The text that failed is in
// bad; every item before it applies.
struct TelopLineRead {
    std::vector<telop::TelopItem> items;
    std::optional<Bytes> bad;
};
TelopLineRead readTelopLine(std::string_view line);

// ---- the automatic flow of roll 1

// The tick of a rate in characters a minute: 60000 / rate whole
// milliseconds; nothing for a rate of 0 or below, or one so high that the
// tick would be 0 (a stopped timer).
std::optional<int> autoFlowInterval(int rate);

// Where a tick ends the flow.
enum class FlowStop {
    End,      // the caret past the last line, or a comment as the last line
    LongText, // a played text of 1024 bytes or more
};

// What a tick plays into.
class FlowSink {
public:
    virtual ~FlowSink() = default;
    // The main input part takes the text and commits it (an empty text
    // commits an empty input).
    virtual void commit(const Bytes& text) = 0;
    // The flow ends; the tick goes on as far as it was going.
    virtual void stop(FlowStop why) = 0;
};

// One tick of the flow on the caret line p: a comment line takes the tick
// (the caret and the view move down one line); any other line commits the
// text from its start to the caret, which then stands at the end of the
// line above (a line 0 gets an empty line above it first), and the caret
// moves on by advance full-width characters within the line, or to the
// next line when the line is used up. advance is read before the tick:
// a stop that restores the window's options does not change it.
void autoFlowStep(RollText& roll, int advance, FlowSink& sink);

// ---- the pre-roll monitor feed

// The lines around the caret line a that a key release shows the
// monitors, as texts (an empty roll line empty): the lower part is the
// caret line and the lines below it, up to 5m of them and never past line
// N (which reads empty); the upper part is exactly 2m lines, the last one
// directly above the caret line, " " for each line above the roll's
// first. Only those lines are read, never the whole roll.
using LineReader = std::function<Bytes(int i)>;
std::vector<Bytes> monitorLowerLines(int lineCount, const LineReader& line, int caretLine, int m);
std::vector<Bytes> monitorUpperLines(const LineReader& line, int caretLine, int m);

// The texts of the monitor ports.
Bytes monitorClearText();   // "$消去$": empties the pane; starts every feed
Bytes monitorEmptyText();   // "$改行$": an empty roll line
Bytes monitorLongLineText(); // in place of a line that cannot go

// The monitor ports read fewer than this many bytes a datagram.
inline constexpr std::size_t kMonitorDatagramLimit = 1024;
// What the comm cipher makes of a text of plain bytes: Base64 of as many.
constexpr std::size_t encipheredSize(std::size_t plain) { return (plain + 2) / 3 * 4; }

// The text a roll line goes out and shows as: the warning text in place of
// a line of 1024 bytes or more, and, while the cipher is on, of a line
// whose enciphered form would reach 1024 bytes (the receivers would drop
// it and leave a hole in the pane).
Bytes monitorFeedText(const Bytes& line, bool cipherOn);

// A received monitor text: empty the pane, or add the line (a received
// "$改行$" adds an empty line).
struct MonitorReceived {
    bool clear = false;
    Bytes line;
};
MonitorReceived readMonitorText(const Bytes& text);

// How many bytes at the front of a pane's text go so that it keeps at
// most capacity bytes: whole oldest lines with their line breaks; the
// newest line stays whatever its size.
std::size_t monitorPaneBytesToDrop(std::string_view paneText, std::size_t capacity);

// ---- cue linkage between operators

// What a cue carries: the caret line's index, counted from 0, in decimal
// without sign or leading zeros.
Bytes cueText(int line);
// The line a received cue names: a decimal integer (digits, an optional
// minus, within 32 bits) that is not negative. Nothing for anything else,
// so that no datagram raises a message box.
std::optional<int> readCue(std::string_view text);
// How far a roll scrolls so that its caret line stands a third of the way
// down the view: the line height is (-fontHeight x 96) / 72 + 4 pixels,
// the view V = clientHeight / line height lines, and the roll scrolls by
// caretLine - firstVisible - V / 3 lines (0 when it stands there).
int cueScrollLines(int caretLine, int firstVisible, int clientHeight, int fontHeight);

// ---- line numbers (suite/text_tools/line_numbers.h)

using text_tools::kMostNumberedLines;
using text_tools::lineNumberPrefix;
using text_tools::startsWithLineNumber;
// What a line that has no number of roll k becomes on removal with the
// error mark: rolls 2 and 3 (k 1 and 2) put a ")" after the mark.
Bytes lineNumberErrorLine(int k, int n, std::string_view line);

} // namespace mirelo::input::roll
