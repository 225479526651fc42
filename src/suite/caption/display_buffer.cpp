#include "suite/caption/display_buffer.h"

namespace mirelo::caption {

AppendStep appendStep(std::string_view text, bool joinNonEmpty, int lineCount)
{
    const bool join = joinNonEmpty && !text.empty() && lineCount > 0;
    return AppendStep{join, join ? text.size() : text.size() + 2};
}

void DisplayBuffer::recordChange(int textLength)
{
    if (LengthHistoryPaused)
        return;
    pushHistory(AppendLengthHistory, textLength - PreviousTextLength);
    PreviousTextLength = textLength;
}

void DisplayBuffer::resetHistories(int textLength)
{
    clearHistory(AppendLengthHistory);
    PreviousTextLength = textLength;
    LengthHistoryPaused = false;
    clearHistory(LineHistory);
}

void DisplayBuffer::popNewest()
{
    popHistory(LineHistory);
    popHistory(AppendLengthHistory, kLengthHistoryPopDepth);
}

} // namespace mirelo::caption
