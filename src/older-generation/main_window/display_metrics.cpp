#include "older-generation/main_window/display_metrics.h"

#include "suite/caption/scroll_state.h"

namespace mirelo::older {

namespace {

// The spacing in whole steps, each bounded as the scroll takes them.
void cutToSteps(int spacing, int step, DisplayMetrics& out)
{
    const int s = caption::boundedStep(step);
    out.stepsPerLine = caption::stepsPerLine(caption::boundedSpacing(spacing), s);
    out.spacing = caption::boundedSpacing(out.stepsPerLine * s);
}

} // namespace

bool doubledPointMetrics(int height, int size, int step, DisplayMetrics& out)
{
    if (size < 1 || size > caption::kMaxLineSpacing)
        return false;
    // Rows bounded at 0 first, so the divisor is at least 1.
    out.rows = caption::boundedRows(height / (2 * size));
    cutToSteps(height / (out.rows + 1), step, out);
    return true;
}

bool doubledPointStartMetrics(int height, int size, int step, DisplayMetrics& out)
{
    const int spacing = 2 * size - 10;
    if (size > caption::kMaxLineSpacing || spacing < 1)
        return false;
    out.rows = caption::boundedRows(height / spacing - 1);
    cutToSteps(spacing, step, out);
    return true;
}

bool stepTakesWholeLine(int step, int spacing) { return step >= spacing / 2; }

} // namespace mirelo::older
