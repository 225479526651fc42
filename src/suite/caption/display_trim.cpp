/*
 * Tells from a buffer's size whether it is due for a trim and how many lines survive, then builds
 * the replacement text from the kept lines in the order given.
 */
#include "suite/caption/display_trim.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::caption {

const std::string& trimMarkerLine()
{
    static const std::string marker = text::sj("継続保存");
    return marker;
}

bool needsTrim(int lineCount, std::size_t textBytes)
{
    return lineCount >= kTrimLineLimit || textBytes >= kTrimByteLimit;
}

int trimKeptLines(int displayRows, int lineCount)
{
    // Rows is never below 0 on a screen, but the arithmetic must not keep
    // a negative count either.
    const long long rows = static_cast<long long>(displayRows) + 1;
    // The sum is made in long long so that the largest int plus one cannot overflow; 10 rows of
    // 1500 lines keep 11, 200 rows keep 100.
    return static_cast<int>(std::max(0LL, std::min({rows, static_cast<long long>(lineCount),
                                                    static_cast<long long>(kTrimMostKeptLines)})));
}

std::string trimmedText(const std::vector<std::string>& kept, int emptyLines)
{
    // A negative count would turn into a huge size in the cast below.
    emptyLines = std::max(0, emptyLines);
    std::size_t size = trimMarkerLine().size() + 2 + 2 * static_cast<std::size_t>(emptyLines);
    for (const std::string& l : kept)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    out += trimMarkerLine();
    out += "\r\n";
    for (int i = 0; i < emptyLines; ++i)
        out += "\r\n";
    for (const std::string& l : kept) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace mirelo::caption
