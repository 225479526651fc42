/*
 * Supplies the marker lines of a caption log and the arithmetic of its upkeep: which head lines a
 * save drops, when the periodic check is due and how much an erase keeps. It holds no log; callers
 * pass in counts and callbacks.
 */
#include "suite/logs/caption_log.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <climits>

namespace mirelo::logs {

const Bytes& FreshLogHead()
{
    static const Bytes head = text::sj("文先頭　");
    return head;
}

const Bytes& ContinuedLogHead()
{
    static const Bytes head = text::sj("継続保存");
    return head;
}

const Bytes& ExitSaveLastLine()
{
    static const Bytes line = text::sj("---Ｍｉｒｅｌｏ終了時自動保存---");
    return line;
}

std::vector<int> LogHeadLinesToStrip(int lineCount, const std::function<Bytes(int)>& lineAt)
{
    std::vector<int> out;
    // Counting down lets StripLogHead erase as it goes, since an erase moves only the lines after
    // it.
    for (int i = std::min(kHeadLinesExamined, lineCount) - 1; i >= 0; --i) {
        const Bytes line = lineAt(i);
        if (line.empty() || line == FreshLogHead() || line == ContinuedLogHead())
            out.push_back(i);
    }
    return out;
}

std::vector<Bytes> StripLogHead(std::vector<Bytes> lines)
{
    for (int i : LogHeadLinesToStrip(static_cast<int>(lines.size()),
                                     [&](int n) { return lines[static_cast<std::size_t>(n)]; }))
        lines.erase(lines.begin() + i);
    return lines;
}

bool LogCheckDue(int lineCount, int lineThreshold, const std::function<std::size_t()>& textBytes,
                 int kbThreshold)
{
    if (lineCount >= lineThreshold)
        return true;
    return static_cast<long long>(textBytes()) >= static_cast<long long>(kbThreshold) * 1000;
}

int KeptLineCount(bool encipheredSave, int lineCountNow, int logLineCount)
{
    if (!encipheredSave)
        return kKeptLines;
    // 1000 lines logged and 1003 there now keep 3 + 10 = 13; a buffer that shrank meanwhile still
    // keeps 10.
    return std::max(kKeptLines, lineCountNow - logLineCount + kKeptLines);
}

int CheckIntervalMs(int minutes)
{
    if (minutes <= 0)
        return 0;
    // 35792 minutes are 2147520000 ms, past INT_MAX, so the product is taken in 64 bits before it
    // is capped.
    return static_cast<int>(std::min<long long>(static_cast<long long>(minutes) * kMsPerMinute, INT_MAX));
}

} // namespace mirelo::logs
