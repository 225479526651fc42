/*
 * Steps through a pre-roll held as lines page by page and writes an edited page back. The caller
 * keeps a PageSpan: nextPage and previousPage look outwards from its two ends, and storePage
 * replaces what it covers. The span storePage returns must be used from then on, since the page
 * may have changed length.
 */
#include "suite/slides/slide_pages.h"

#include "suite/slides/slide_records.h"

#include <algorithm>

namespace mirelo::slides {

std::optional<LoadedPage> nextPage(const SlideLines& buffer, PageSpan shown)
{
    const int count = buffer.lineCount();
    // The buffer's last line alone makes no next page: with 5 lines, an end of 4 gives nothing.
    if (shown.end < 0 || shown.end >= count - 1)
        return std::nullopt;
    LoadedPage page;
    page.pageLine = buffer.line(shown.end);
    int i = shown.end + 1;
    for (; i < count; ++i) {
        std::string l = buffer.line(i);
        if (IsPageLine(l))
            break;
        page.records.push_back(std::move(l));
    }
    page.span = {shown.end, i};
    return page;
}

std::optional<LoadedPage> previousPage(const SlideLines& buffer, PageSpan shown)
{
    const int count = buffer.lineCount();
    // A buffer that lost lines since the page was shown is read only where
    // it has them.
    const int before = std::min(shown.start, count);
    if (before <= 0)
        return std::nullopt;
    int found = 0;
    for (int i = before - 1; i > 0; --i) {
        if (IsPageLine(buffer.line(i))) {
            found = i;
            break;
        }
    }
    LoadedPage page;
    page.pageLine = buffer.line(found);
    for (int i = found + 1; i < before; ++i)
        page.records.push_back(buffer.line(i));
    page.span = {found, before};
    return page;
}

PageSpan storePage(SlideLines& buffer, PageSpan shown, const std::string& pageLine,
                   const std::vector<std::string>& records)
{
    const int count = buffer.lineCount();
    // start is clamped first because it is the lower bound for end; a reversed span then deletes
    // nothing.
    const int start = std::clamp(shown.start, 0, count);
    const int end = std::clamp(shown.end, start, count);
    buffer.deleteLines(start, end - start);
    std::vector<std::string> page;
    page.reserve(records.size() + 1);
    page.push_back(pageLine);
    page.insert(page.end(), records.begin(), records.end());
    buffer.insertLines(start, page);
    return {start, start + static_cast<int>(page.size())};
}

void VectorSlideLines::deleteLines(int at, int count)
{
    const int size = lineCount();
    at = std::clamp(at, 0, size);
    // Counted from the clamped at: with 5 lines, at 3 and count 9, two lines go.
    count = std::clamp(count, 0, size - at);
    lines.erase(lines.begin() + at, lines.begin() + at + count);
}

void VectorSlideLines::insertLines(int at, const std::vector<std::string>& add)
{
    at = std::clamp(at, 0, lineCount());
    lines.insert(lines.begin() + at, add.begin(), add.end());
}

} // namespace mirelo::slides
