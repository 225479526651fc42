#include "suite/caption/display_buffer.h"

namespace mirelo::caption {

AppendStep appendStep(std::string_view text, bool joinNonEmpty, int lineCount)
{
    const bool join = joinNonEmpty && !text.empty() && lineCount > 0;
    return AppendStep{join, join ? text.size() : text.size() + 2};
}

std::size_t oldestLinesToDrop(std::string_view text, std::size_t growth, std::size_t maxLength, std::size_t room)
{
    if (text.size() + growth <= maxLength)
        return 0;
    // The most the text may keep: what leaves the growth and the room free.
    const std::size_t keep = maxLength > growth + room ? maxLength - growth - room : 0;
    if (keep >= text.size())
        return 0;
    const std::size_t need = text.size() - keep;
    // The first line break that ends at or after need bytes.
    const std::size_t at = text.find("\r\n", need >= 2 ? need - 2 : 0);
    return at == std::string_view::npos ? text.size() : at + 2;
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
