#include "suite/caption/scroll_state.h"

#include <algorithm>
#include <climits>

namespace mirelo::caption {

int stepsPerLine(int spacing, int step) { return std::max(1, spacing / std::max(1, step)); }

int boundedRows(int typed) { return std::clamp(typed, 0, kMaxScreenRows); }

int boundedSpacing(int typed) { return std::clamp(typed, 1, kMaxLineSpacing); }

int boundedStep(int typed) { return std::clamp(typed, 1, kMaxLineSpacing); }

int boundedStepsPerLine(int typed, int spacing, int step)
{
    return std::clamp(typed, 1, stepsPerLine(spacing, step));
}

void ScrollState::takeLineStartParameters()
{
    LineStartSteps = StepsPerLine;
    LineStartSpacing = LineSpacing;
    LineStartStep = ScrollStep;
}

RowGeometry ScrollState::tickFrame(bool vertical) const
{
    return RowGeometry{frameRows(), LineStartSpacing, LineStartStep, SubStep, vertical};
}

int ScrollState::advance()
{
    // A line comes in over LineStartSteps + 1 ticks, at offsets 0 to
    // LineStartSteps steps; it counts as shown after the tick that drew the
    // full offset, and one more tick after the last line draws the rest.
    if (ShownLine < LineCount) {
        if (SubStep < LineStartSteps) {
            ++SubStep;
            return ScrollTickMs;
        }
        ++ShownLine;
        SubStep = 0;
        return ScrollTickMs;
    }
    SubStep = 0;
    return 0;
}

void ScrollState::showChangeAtOnce(int lineCount)
{
    DisplayRows = lineCount - ShownLine;
    ShownLine = lineCount;
}

std::optional<int> ScrollState::accelerate()
{
    if (!Accelerating && pendingLines() > AccelThreshold) {
        Accelerating = true;
        // Any factor can be typed: the product is cut at int's end rather
        // than overflowing, and the step edit cuts it at the spacing.
        const long long step = static_cast<long long>(BaseStep) * AccelFactor;
        return static_cast<int>(std::clamp<long long>(step, INT_MIN, INT_MAX));
    }
    if (Accelerating && ShownLine >= LineCount) {
        Accelerating = false;
        return BaseStep;
    }
    return std::nullopt;
}

void ScrollState::takeChange(int lineCount)
{
    LineCount = lineCount;
    // Where the flood leaves the acceleration reachable, never fewer than
    // it needs to find pending (its threshold counted up to what a screen
    // could show).
    const int least = FloodKeepsThreshold ? std::clamp(AccelThreshold, 0, kMaxScreenRows) + 1 : 0;
    const int screenful = std::max({DisplayRows, 0, least});
    if (pendingLines() <= screenful)
        return;
    ShownLine = LineCount - screenful;
    SubStep = 0;
}

void ScrollState::restAt(int lineCount)
{
    LineCount = lineCount;
    ShownLine = lineCount;
    SubStep = 0;
}

void ScrollState::takeStepOfSpacing(int spacing)
{
    ScrollStep = std::max(1, spacing);
    LineSpacing = spacing;
    StepsPerLine = 1;
}

void ScrollState::takeStep(int step, int spacing)
{
    ScrollStep = step;
    LineSpacing = spacing;
    StepsPerLine = stepsPerLine(spacing, step);
}

void ScrollState::takeSpacing(int spacing)
{
    LineSpacing = spacing;
    StepsPerLine = stepsPerLine(spacing, ScrollStep);
}

void ScrollState::followBaseStep()
{
    if (!Accelerating)
        BaseStep = ScrollStep;
}

void ScrollState::linesDropped(int rows)
{
    LineCount = std::max(0, LineCount - rows);
    ShownLine = std::max(0, ShownLine - rows);
}

} // namespace mirelo::caption
