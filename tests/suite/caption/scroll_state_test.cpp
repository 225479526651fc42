#include "suite/caption/scroll_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace mirelo::caption {
namespace {

// A caption screen on virtual time, driven the way a main window drives
// its scroll state: a buffer change is taken up at once, the timer ticks at
// the interval the state answers, and the step edit takes an accelerated
// step only between two lines.
struct Screen {
    ScrollState s;
    int lines = 21;   // the buffer's line count
    int interval = 0; // the scroll timer (0: idle)
    long now = 0;     // ms
    bool staticDisplay = false;
    bool acceleration = false;
    int stepEdit = 2; // what the step edit shows

    struct Frame {
        long at;
        int shownLine;
        int subStep;
        int bottomY; // where the entering row stands
    };
    std::vector<Frame> frames;

    Screen()
    {
        s.ScrollTickMs = 30;
        s.restAt(lines);
    }
    void editStep(int v)
    {
        stepEdit = v;
        if (v >= s.LineSpacing)
            s.takeStepOfSpacing(s.LineSpacing);
        else if (s.SubStep == 0)
            s.takeStep(v, s.LineSpacing);
        s.followBaseStep();
    }
    void add(int count)
    {
        lines += count;
        if (staticDisplay)
            s.showChangeAtOnce(lines);
        if (acceleration)
            if (const std::optional<int> step = s.accelerate())
                editStep(*step);
        if (interval == 0)
            interval = s.ScrollTickMs;
        s.takeChange(lines);
    }
    void tick()
    {
        if (s.SubStep == 0)
            s.takeLineStartParameters();
        int x = 0, y = 0;
        const RowGeometry g = s.tickFrame(false);
        rowOrigin(g, g.rows, x, y);
        frames.push_back({now, s.ShownLine, s.SubStep, y});
        interval = s.advance();
    }
    // Ticks until the timer stops; how many it took.
    int runUntilIdle()
    {
        const std::size_t before = frames.size();
        while (interval != 0 && frames.size() - before < 100000) {
            now += interval;
            tick();
        }
        return static_cast<int>(frames.size() - before);
    }
};

TEST(ScrollTrace, OneLineWithTheDefaultsComesInOver31TicksThenOneRestTick)
{
    Screen sc;
    sc.add(1);
    EXPECT_EQ(sc.s.pendingLines(), 1);
    EXPECT_EQ(sc.interval, 30);
    EXPECT_EQ(sc.runUntilIdle(), 32);
    const struct {
        int tick;
        long at;
        int shownLine, subStep, bottomY;
    } expected[] = {
        {0, 30, 21, 0, 360},   // the new line at offset 0, below the screen
        {1, 60, 21, 1, 358},
        {15, 480, 21, 15, 330},
        {30, 930, 21, 30, 300}, // full offset: the line stands in the bottom row
        {31, 960, 22, 0, 360},  // the rest frame: the same picture, one line on
    };
    for (const auto& e : expected) {
        const Screen::Frame& f = sc.frames[static_cast<std::size_t>(e.tick)];
        EXPECT_EQ(f.at, e.at) << e.tick;
        EXPECT_EQ(f.shownLine, e.shownLine) << e.tick;
        EXPECT_EQ(f.subStep, e.subStep) << e.tick;
        EXPECT_EQ(f.bottomY, e.bottomY) << e.tick;
    }
    EXPECT_EQ(sc.interval, 0);
    EXPECT_EQ(sc.s.pendingLines(), 0);
    EXPECT_EQ(sc.s.SubStep, 0);
}

TEST(ScrollTrace, LinesInARowEachTakeTheirTicksAndOneRestTickEndsThem)
{
    const struct {
        int lines, step, spacing, ticks;
    } cases[] = {
        {2, 2, 60, 2 * 31 + 1},
        {3, 60, 60, 3 * 2 + 1}, // a step equal to the spacing: one tick a line
        {1, 7, 60, 8 + 1 + 1},  // 8 steps of 7, then the jump at the line change
    };
    for (const auto& c : cases) {
        Screen sc;
        sc.s.takeStep(c.step, c.spacing);
        if (c.step >= c.spacing)
            sc.s.takeStepOfSpacing(c.spacing);
        sc.add(c.lines);
        EXPECT_EQ(sc.runUntilIdle(), c.ticks) << c.lines << " lines, step " << c.step;
    }
}

TEST(ScrollTrace, ParametersChangedHalfWayTakeEffectAtTheNextLine)
{
    Screen sc;
    sc.add(2);
    for (int i = 0; i < 10; ++i) {
        sc.now += sc.interval;
        sc.tick();
    }
    sc.s.takeStep(4, 60);
    sc.s.ScrollTickMs = 50;
    sc.runUntilIdle();
    // The first line keeps its 30 steps of 2; the second comes in with 15
    // of 4. The new tick applies from the next tick on.
    EXPECT_EQ(sc.frames[10].at - sc.frames[9].at, 30);
    EXPECT_EQ(sc.frames[11].at - sc.frames[10].at, 50);
    EXPECT_EQ(sc.frames[30].bottomY, 300);
    EXPECT_EQ(sc.frames[31].subStep, 0);
    EXPECT_EQ(sc.frames.size(), 31u + 16u + 1u);
    EXPECT_EQ(sc.frames[31 + 15].bottomY, 300);
}

TEST(ScrollTrace, ManyPendingLinesBetweenTwoLinesMultiplyTheStepUntilNothingIsPending)
{
    Screen sc;
    sc.acceleration = true;
    for (int i = 0; i < 6; ++i)
        sc.add(1);
    EXPECT_FALSE(sc.s.Accelerating) << "5 pending is not above the threshold";
    sc.add(1);
    EXPECT_TRUE(sc.s.Accelerating);
    EXPECT_EQ(sc.stepEdit, 4);
    EXPECT_EQ(sc.s.ScrollStep, 4);
    EXPECT_EQ(sc.s.StepsPerLine, 15);
    EXPECT_EQ(sc.s.BaseStep, 2);
    // Seven waiting are more than the screenful: the oldest passes by.
    EXPECT_EQ(sc.runUntilIdle(), 6 * 16 + 1);

    // A change that finds nothing pending returns to the base step.
    sc.add(1);
    EXPECT_FALSE(sc.s.Accelerating);
    EXPECT_EQ(sc.stepEdit, 2);
    EXPECT_EQ(sc.s.StepsPerLine, 30);
    sc.runUntilIdle();

    // A burst while a line is half way: acceleration is noted and shown,
    // the step in force stays until the edit is taken between two lines.
    sc.add(1);
    for (int i = 0; i < 5; ++i) {
        sc.now += sc.interval;
        sc.tick();
    }
    for (int i = 0; i < 6; ++i)
        sc.add(1);
    EXPECT_TRUE(sc.s.Accelerating);
    EXPECT_EQ(sc.stepEdit, 4);
    EXPECT_EQ(sc.s.ScrollStep, 2);
    EXPECT_EQ(sc.s.BaseStep, 2);
}

TEST(ScrollTrace, WithoutAccelerationABurstScrollsAtTheBaseStep)
{
    // A screenful, every line of which scrolls in.
    Screen sc;
    for (int i = 0; i < 6; ++i)
        sc.add(1);
    EXPECT_FALSE(sc.s.Accelerating);
    EXPECT_EQ(sc.runUntilIdle(), 6 * 31 + 1);
}

TEST(ScrollTrace, MoreThanAScreenfulWaitingLetsOnlyTheLastScreenfulScroll)
{
    // A burst of exactly a screenful still scrolls in line by line.
    Screen sc;
    sc.acceleration = true;
    for (int i = 0; i < sc.s.DisplayRows; ++i)
        sc.add(1);
    EXPECT_EQ(sc.s.pendingLines(), sc.s.DisplayRows);
    EXPECT_EQ(sc.s.ShownLine, 21);

    // One more line, half way into the entering one: the older line passes
    // by, the last screenful comes in from its line start.
    for (int i = 0; i < 5; ++i) {
        sc.now += sc.interval;
        sc.tick();
    }
    sc.add(1);
    EXPECT_EQ(sc.s.LineCount, sc.lines);
    EXPECT_EQ(sc.s.ShownLine, sc.lines - sc.s.DisplayRows);
    EXPECT_EQ(sc.s.SubStep, 0);

    // Thousands of single lines without a tick between them, as a flood
    // comes: never more than a screenful waits, and once the flood ends the
    // newest line is in within a screenful's ticks, at whichever step the
    // flood left in force.
    for (int i = 0; i < 5000; ++i) {
        sc.add(1);
        ASSERT_LE(sc.s.pendingLines(), sc.s.DisplayRows) << i;
    }
    const int ticks = sc.runUntilIdle();
    EXPECT_LE(ticks, sc.s.DisplayRows * 31 + 1);
    EXPECT_EQ(sc.s.ShownLine, sc.lines);
    EXPECT_EQ(sc.frames.back().shownLine, sc.lines);

    // A change of many lines at once (a loaded text) keeps its last
    // screenful to scroll, on any screen; a screen of no rows rests at once.
    for (int rows : {1, 6, 40}) {
        sc.s.DisplayRows = rows;
        sc.add(500);
        EXPECT_EQ(sc.s.pendingLines(), rows);
        EXPECT_EQ(sc.runUntilIdle(), rows * (sc.s.StepsPerLine + 1) + 1) << rows;
    }
    sc.s.DisplayRows = 0;
    sc.add(500);
    EXPECT_EQ(sc.s.pendingLines(), 0);
}

TEST(ScrollTrace, AScreenOfFewRowsLetsOneLineMoreThanTheThresholdWaitSoItAccelerates)
{
    // Five rows and the threshold 5: six lines may wait, and the change
    // that finds them pending doubles the step. Without the rule, the
    // screenful alone.
    const struct {
        int rows, threshold, cap;
    } cases[] = {
        {5, 5, 6},
        {3, 5, 6},
        {8, 5, 8},         // rows above the threshold: the screenful as before
        {5, -3, 5},
        {5, 1000000, 256}, // a threshold beyond any screen counts as the most rows
    };
    for (const auto& c : cases) {
        Screen sc;
        sc.s.FloodKeepsThreshold = true;
        sc.acceleration = true;
        sc.s.DisplayRows = c.rows;
        sc.s.AccelThreshold = c.threshold;
        for (int i = 0; i < 400; ++i)
            sc.add(1);
        EXPECT_EQ(sc.s.pendingLines(), c.cap) << c.rows << " rows, threshold " << c.threshold;
    }
    for (const bool rule : {true, false}) {
        Screen sc;
        sc.s.FloodKeepsThreshold = rule;
        sc.acceleration = true;
        sc.s.DisplayRows = 5;
        for (int i = 0; i < 7; ++i)
            sc.add(1);
        EXPECT_EQ(sc.s.Accelerating, rule);
        EXPECT_EQ(sc.stepEdit, rule ? 4 : 2);
    }
}

TEST(ScrollTrace, StaticDisplayShowsTheWholeChangeFromTheTopInOneFrame)
{
    const struct {
        int added, rows;
    } cases[] = {{1, 1}, {3, 3}, {0, 0}};
    for (const auto& c : cases) {
        Screen sc;
        sc.staticDisplay = true;
        sc.add(c.added);
        EXPECT_EQ(sc.s.DisplayRows, c.rows);
        EXPECT_EQ(sc.s.lineOfRow(0), 21 + c.added - c.rows) << "row 0 shows the change's first line";
        EXPECT_EQ(sc.runUntilIdle(), 1);
        EXPECT_EQ(sc.frames[0].subStep, 0);
    }
}

TEST(ScrollTrace, ANewTickOfZeroLeavesTheLinesPending)
{
    Screen sc;
    sc.s.ScrollTickMs = 0; // as before the start-up timer
    sc.add(2);
    EXPECT_EQ(sc.runUntilIdle(), 0);
    EXPECT_EQ(sc.s.pendingLines(), 2);
}

TEST(ScrollArithmetic, StepsPerLineNeverDividesByZero)
{
    const struct {
        int spacing, step, steps;
    } cases[] = {
        {60, 2, 30}, {50, 3, 16}, {60, 60, 1}, {60, 90, 1},
        {60, 0, 60}, {60, -4, 60}, // a step below 1 counts as 1
        {0, 2, 1},   {-10, 3, 1},  // never below one tick a line
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepsPerLine(c.spacing, c.step), c.steps) << c.spacing << "/" << c.step;

    ScrollState s;
    s.ScrollStep = 0;
    s.takeSpacing(48);
    EXPECT_EQ(s.StepsPerLine, 48);
    s.takeStep(0, 0);
    EXPECT_EQ(s.StepsPerLine, 1);
}

TEST(ScrollArithmetic, TheBaseStepFollowsTheStepOnlyOutsideAcceleration)
{
    ScrollState s;
    s.takeStep(3, 60);
    s.followBaseStep();
    EXPECT_EQ(s.BaseStep, 3);
    s.Accelerating = true;
    s.takeStep(6, 60);
    s.followBaseStep();
    EXPECT_EQ(s.BaseStep, 3);
    s.takeStepOfSpacing(60);
    EXPECT_EQ(s.ScrollStep, 60);
    EXPECT_EQ(s.StepsPerLine, 1);
    s.takeStepOfSpacing(0);
    EXPECT_EQ(s.ScrollStep, 1) << "never a step below 1";
    EXPECT_EQ(s.LineSpacing, 0);
}

TEST(ScrollArithmetic, TypedParametersAreTakenUpToWhatAScreenCouldShow)
{
    const struct {
        int typed, rows, spacing, step;
    } cases[] = {
        {1, 1, 1, 1},          {6, 6, 6, 6},          {60, 60, 60, 60},
        {255, 255, 255, 255},  {256, 255, 256, 256},  // the most rows
        {4320, 255, 4320, 4320},                      // the most pixels from row to row
        {4321, 255, 4320, 4320}, {9999, 255, 4320, 4320}, {INT_MAX, 255, 4320, 4320},
        {0, 0, 1, 1},          {-1, 0, 1, 1},         {INT_MIN, 0, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boundedRows(c.typed), c.rows) << c.typed;
        EXPECT_EQ(boundedSpacing(c.typed), c.spacing) << c.typed;
        EXPECT_EQ(boundedStep(c.typed), c.step) << c.typed;
    }
    // The largest screen's rows stay inside an int.
    int x = 0, y = 0;
    rowOrigin(RowGeometry{boundedRows(INT_MAX), boundedSpacing(INT_MAX), 1, 0, true}, 0, x, y);
    EXPECT_EQ(x, 255 * 4320);

    const struct {
        int typed, spacing, step, steps;
    } read[] = {
        {30, 60, 2, 30}, {15, 60, 2, 15}, // fewer steps than the spacing holds are kept
        {30, 60, 3, 20},                  // more would carry the line past the spacing
        {INT_MAX, 4320, 1, 4320},         {0, 60, 2, 1}, {-7, 60, 2, 1},
    };
    for (const auto& r : read)
        EXPECT_EQ(boundedStepsPerLine(r.typed, r.spacing, r.step), r.steps) << r.typed;
}

TEST(ScrollArithmetic, AFrameDrawsNoMoreRowsThanAScreenShowsWhateverStaticDisplaySet)
{
    ScrollState s;
    s.LineCount = 100000;
    s.ShownLine = 0;
    s.showChangeAtOnce(100000);
    EXPECT_EQ(s.DisplayRows, 100000) << "the change stands on the screen from the top";
    EXPECT_EQ(s.tickFrame(false).rows, kMaxScreenRows);
    s.DisplayRows = 6;
    EXPECT_EQ(s.tickFrame(true).rows, 6);
}

TEST(ScrollArithmetic, AnAcceleratedStepIsCutAtTheEndOfIntInsteadOfOverflowing)
{
    const struct {
        int base, factor, step;
    } cases[] = {
        {2, 2, 4}, {3, 100, 300}, {2, INT_MAX, INT_MAX}, {9999, INT_MAX, INT_MAX},
        {2, INT_MIN, INT_MIN}, {2, 0, 0},
    };
    for (const auto& c : cases) {
        ScrollState s;
        s.BaseStep = c.base;
        s.AccelFactor = c.factor;
        s.AccelThreshold = 5;
        s.LineCount = 10;
        s.ShownLine = 0;
        EXPECT_EQ(s.accelerate(), std::optional<int>(c.step)) << c.base << " x " << c.factor;
    }
}

TEST(ScrollArithmetic, DroppedRowsKeepTheSameLinesShownAndPending)
{
    ScrollState s;
    s.LineCount = 100;
    s.ShownLine = 97;
    s.SubStep = 12;
    s.linesDropped(40);
    EXPECT_EQ(s.LineCount, 60);
    EXPECT_EQ(s.ShownLine, 57);
    EXPECT_EQ(s.pendingLines(), 3);
    EXPECT_EQ(s.SubStep, 12) << "the entering line goes on where it was";
    s.linesDropped(80);
    EXPECT_EQ(s.LineCount, 0);
    EXPECT_EQ(s.ShownLine, 0);
}

} // namespace
} // namespace mirelo::caption
