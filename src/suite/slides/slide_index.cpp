/*
 * Writes the index of a pre-roll line by line and finds a page again through it. SlideIndexBuild
 * takes one buffer line a step, sends index lines to its view and keeps a copy of what it read,
 * which staleFor later compares with the buffer. indexedPage goes the other way: it parses two
 * neighbouring index lines and copies the buffer lines between them. A build starts with request,
 * and when that returns true the caller calls step until it returns false.
 */
#include "suite/slides/slide_index.h"

#include "suite/slides/slide_records.h"

#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include <algorithm>
#include <charconv>

namespace mirelo::slides {

bool isIndexSendKeyBesidesF1(int key)
{
    switch (key) {
    case ui::kVkReturn:
    case ui::kVkBack:
    case ui::kVkDelete:
    case ui::kVkShift:
    case ui::kVkControl:
    case ui::kVkHome:
    case ui::kVkPrior:
    case ui::kVkNext:
    case ui::kVkEnd: return true;
    default: return false;
    }
}

bool isIndexSendKey(int key) { return key == ui::kVkF1 || isIndexSendKeyBesidesF1(key); }

namespace {

// The whole field has to be a number that fits an int: "", "12a" and "+5" give nothing. A minus
// sign is accepted, which is why indexedPage tests for a negative start.
std::optional<int> decimal(std::string_view field)
{
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// The text of the field that starts at from, up to the next comma.
std::string_view fieldAt(std::string_view line, std::size_t from)
{
    // A start equal to the size is a valid empty field, as after a trailing comma; beyond that
    // substr would throw.
    if (from > line.size())
        return {};
    const std::size_t comma = line.find(kFieldSeparator, from);
    return line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
}

} // namespace

std::string slideIndexLine(int bufferLine, int pageNumber, std::string_view pageLine, bool wholePageLine,
                           std::size_t maxTitleBytes)
{
    // The title goes last because it may hold commas itself; the reader stops after the second
    // field.
    std::string_view title = wholePageLine ? pageLine : fieldAt(pageLine, 0);
    if (maxTitleBytes > 0 && title.size() > maxTitleBytes)
        title = title.substr(0, text::safeCut(title, maxTitleBytes));
    std::string line = std::to_string(bufferLine) + kFieldSeparator + std::to_string(pageNumber) + kFieldSeparator;
    line += title;
    return line;
}

std::string slideIndexClosingLine(int lineCount)
{
    static const std::string end = text::sj(kSlideIndexEnd);
    return std::to_string(lineCount) + kFieldSeparator + end;
}

std::optional<SlideIndexFields> readSlideIndexLine(std::string_view line)
{
    const std::string_view first = fieldAt(line, 0);
    const std::optional<int> bufferLine = decimal(first);
    if (!bufferLine)
        return std::nullopt;
    SlideIndexFields f;
    f.bufferLine = *bufferLine;
    // A shorter first field means a comma follows it, and the + 1 steps over that comma. On the
    // closing line the second field is text, so the page number stays 0.
    if (first.size() < line.size())
        f.pageNumber = decimal(fieldAt(line, first.size() + 1)).value_or(0);
    return f;
}

std::optional<IndexedPage> indexedPage(const SlideLines& index, int a, const SlideLines& buffer)
{
    // The last index line only marks an end, so a needs a line after it. An empty index refuses
    // every a.
    if (a < 0 || a >= index.lineCount() - 1)
        return std::nullopt;
    const std::optional<SlideIndexFields> here = readSlideIndexLine(index.line(a));
    const std::optional<SlideIndexFields> after = readSlideIndexLine(index.line(a + 1));
    if (!here || !after)
        return std::nullopt;
    const int count = buffer.lineCount();
    const int start = here->bufferLine;
    if (start < 0 || start >= count)
        return std::nullopt;
    // start is below count here, so the bounds are in order. With start 5 and 10 buffer lines, a
    // next start of 3 gives end 6 (a page without records) and one of 40 gives end 10.
    const int end = std::clamp(after->bufferLine, start + 1, count);

    IndexedPage shown;
    shown.pageNumber = here->pageNumber;
    shown.page.pageLine = buffer.line(start);
    shown.page.records.reserve(static_cast<std::size_t>(end - start - 1));
    for (int i = start + 1; i < end; ++i)
        shown.page.records.push_back(buffer.line(i));
    shown.page.span = {start, end};
    return shown;
}

bool SlideIndexBuild::request()
{
    if (running_) {
        again_ = true;
        return false;
    }
    running_ = true;
    begin();
    return true;
}

void SlideIndexBuild::begin()
{
    // Reset before the view is cleared, so a request made during clearIndex is still kept.
    // indexed_ and built_ are left alone, and staleFor goes on judging by the last ended build.
    again_ = false;
    next_ = 0;
    pageNumber_ = 0;
    reading_.clear();
    view_.clearIndex();
}

bool SlideIndexBuild::step(const SlideLines& buffer, bool wholePageLines)
{
    if (!running_)
        return false;
    // The buffer may have changed since the last step: only the lines it
    // has now are read.
    const int count = buffer.lineCount();
    if (next_ < count) {
        std::string line = buffer.line(next_);
        if (!rule_.opensPage) {
            if (IsPageLine(line))
                view_.addIndexLine(slideIndexLine(next_, ++pageNumber_, line, wholePageLines, maxTitleBytes_));
        } else if (rule_.opensPage(line)) {
            // The title is passed as a whole line, so a comma in it does not cut it short.
            const std::string title = rule_.title ? rule_.title(buffer, next_) : std::string();
            view_.addIndexLine(slideIndexLine(next_, ++pageNumber_, title, true));
        }
        reading_.push_back(std::move(line));
        ++next_;
        // The last line and the closing line share a step: three buffer lines take three steps. An
        // empty buffer, or one that shrank below next_, goes straight to the closing line.
        if (next_ < count)
            return true;
    }
    view_.addIndexLine(slideIndexClosingLine(count));
    indexed_ = std::move(reading_);
    reading_.clear();
    built_ = true;
    // Tested after the closing line is added, so a request made during that call is honoured too.
    // running_ stays true, and the same caller goes on stepping.
    if (again_) {
        begin();
        return true;
    }
    running_ = false;
    return false;
}

bool SlideIndexBuild::staleFor(const SlideLines& buffer) const
{
    if (!built_)
        return true;
    const int count = buffer.lineCount();
    if (count != static_cast<int>(indexed_.size()))
        return true;
    // A changed record makes the index stale as well, even where no page line moved.
    for (int i = 0; i < count; ++i)
        if (buffer.line(i) != indexed_[static_cast<std::size_t>(i)])
            return true;
    return false;
}

} // namespace mirelo::slides
