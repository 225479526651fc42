#pragma once
// The scroll state of a caption screen and the arithmetic of its engine.
// Each new line of the display buffer comes in from the bottom over a few
// ticks: a tick draws the frame at the current sub-step and then advances,
// and the take-up of a buffer change decides static display and
// acceleration. A main window keeps this state under these names, runs its
// scroll timer at the interval the arithmetic answers, and draws the frames
// with its own renderers; the arithmetic needs no window, so it can be
// traced tick by tick on its own.

#include "suite/caption/scroll_frame.h"

#include <optional>

namespace mirelo::caption {

// Ticks per line: the spacing in whole steps, at least one. A step below 1
// counts as 1, so no spacing or step a user can type ever divides by zero.
int stepsPerLine(int spacing, int step);

// The scroll parameters as typed into their edits. Their spinners run to
// kMaxScrollParameter (the interval is taken up to that), but the screen
// takes no more than it could show: a typed value beyond stays in its
// edit, and the scroll takes it bounded, so that the row arithmetic (row
// times spacing, steps times step) stays far inside an int, a frame draws
// no more rows than fit on a screen and no line needs more ticks than the
// largest spacing.
inline constexpr int kMaxScrollParameter = 9999;
// What a screen could show, whatever a file, a partner or a typed value
// asks: rows of a caption screen, of the input and monitor parts and of
// the eight-person monitor (no screen is tall enough for more at the
// smallest font, and vertical writing keeps 255 rows at most), the pixels
// from row to row and the step (the height of the tallest screen), and the
// columns a row folds at.
inline constexpr int kMaxScreenRows = 255;
inline constexpr int kMaxLineSpacing = 4320;
inline constexpr int kMaxScreenColumns = 1000;
// Rows: 0 (a screen of the entering line alone, as static display makes
// it) up to the most.
int boundedRows(int typed);
// Spacing: at least 1 pixel. The step never exceeds the spacing and never
// goes below 1, and on a spacing below 1 the two rules would hand the step
// edit back and forth for ever.
int boundedSpacing(int typed);
// A step read back from its edit: 1 up to the most.
int boundedStep(int typed);
// Steps per line read back from the edit that mirrors them: at least 1 and
// no more than the spacing holds in whole steps, so a line never moves
// further than the spacing before the next one begins.
int boundedStepsPerLine(int typed, int spacing, int step);

struct ScrollState {
    // The timer's interval while lines are pending; 0 until a program's
    // start-up has read its setting, so nothing scrolls before that.
    int ScrollTickMs = 0;
    int DisplayRows = 6;  // rows of the screen (rows 0..DisplayRows drawn)
    int LineSpacing = 60; // pixels from row to row
    int ScrollStep = 2;   // pixels per tick
    int StepsPerLine = 30;
    int LineCount = 0;    // buffer lines the scroll has taken in
    int ShownLine = 0;    // buffer line entering at row DisplayRows
    int SubStep = 0;      // ticks taken within the entering line
    // The parameters as taken when the current line began: a change of them
    // takes effect at the next line.
    int LineStartSteps = 30;
    int LineStartSpacing = 60;
    int LineStartStep = 2;
    int ScreenMode = 0;   // 0 smooth-scroll screen, 1 word-processor screen
    int AccelThreshold = 5;
    int AccelFactor = 2;
    int BaseStep = 2;     // the step to return to after acceleration
    bool Accelerating = false;
    bool Image2Mode = false;
    bool TagCarryNext = false;
    bool TagCarry = false;
    // Changes of the buffer are not taken up while it is rewritten, and only
    // noted while the scroll is held.
    bool BufferRewriting = false;
    bool ScrollHold = false;
    bool HoldPending = false;
    // A flood leaves at least AccelThreshold + 1 lines waiting, so that a
    // screen of fewer rows than the threshold still accelerates (the older
    // generation's rule; the 2007 editions wait a screenful only).
    bool FloodKeepsThreshold = false;

    // The rows a frame draws: DisplayRows, never more than a screen shows
    // (static display may set DisplayRows to a whole flood of lines).
    int frameRows() const { return DisplayRows < kMaxScreenRows ? DisplayRows : kMaxScreenRows; }
    // Lines taken up that have not scrolled in yet.
    int pendingLines() const { return LineCount - ShownLine; }
    // The buffer line row i shows; outside the buffer the row is empty.
    int lineOfRow(int i) const { return ShownLine - DisplayRows + i; }

    // ---- the tick
    // A line begins (SubStep 0): the live parameters are taken for it.
    void takeLineStartParameters();
    // Where the rows of the frame the tick draws now stand.
    RowGeometry tickFrame(bool vertical) const;
    // After the frame: one sub-step further, or the next line, or the rest.
    // The interval the scroll timer runs at next; 0 stops it.
    int advance();

    // ---- the take-up of a buffer change that leaves lineCount lines
    // Static display: the whole change stands on the screen at once, from
    // the top, and the next tick draws it without motion.
    void showChangeAtOnce(int lineCount);
    // Acceleration (LineCount still being the previous change's count):
    // more than AccelThreshold lines pending multiplies the step, a change
    // that finds nothing pending returns to BaseStep. The step the step
    // edit must now show, when it changes; the edit's own handler decides
    // when it comes into force.
    std::optional<int> accelerate();
    // The change is taken in. Lines that arrive faster than the screen
    // scrolls them in (a flood from a peer, a loaded display text) must not
    // leave it behind the newest line: when more than a screenful
    // (DisplayRows lines) waits, the older ones pass by unscrolled and the
    // last screenful comes in one by one from the line start.
    void takeChange(int lineCount);

    // ---- repaints and relayouts
    // Nothing pending: the screen rests at the end of a buffer of lineCount.
    void restAt(int lineCount);

    // ---- the step and spacing edits
    // A step at or above the spacing: the spacing, one tick per line. The
    // step stays at least 1 even on a spacing below that, so that the step
    // edit, which shows it, never asks for a step the edit refuses.
    void takeStepOfSpacing(int spacing);
    // A step below the spacing, taken between two lines.
    void takeStep(int step, int spacing);
    // A spacing with the step in force.
    void takeSpacing(int spacing);
    // Outside acceleration the base step follows the step in force.
    void followBaseStep();

    // ---- the buffer's oldest rows went (lines rows fewer before every
    // line the state points at): the same lines stay shown and pending.
    void linesDropped(int rows);
};

} // namespace mirelo::caption
