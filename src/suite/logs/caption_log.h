#pragma once
// The caption log's own rules: what its head is, which head lines an
// enciphered save leaves out, when the periodic check erases, and how many
// lines the erase keeps. The erase itself is the caption screen's trim.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace mirelo::logs {

using Bytes = std::string;

// "文先頭　", the first line of a fresh buffer, before 19 empty lines.
const Bytes& FreshLogHead();
inline constexpr int kFreshHeadEmptyLines = 19;
// "継続保存", the first line after an erase, before 20 empty lines.
const Bytes& ContinuedLogHead();
inline constexpr int kContinuedHeadEmptyLines = 20;
// What a head-only enciphered save puts back, and the least the buffer
// holds after an enciphered save.
inline constexpr int kRefilledEmptyLines = 20;
// "---Ｍｉｒｅｌｏ終了時自動保存---", the last line of a plain exit save.
const Bytes& ExitSaveLastLine();

// Only lines 0 to 21 can be head lines.
inline constexpr int kHeadLinesExamined = 22;
// The indices, highest first, of the lines StripLogHead deletes: those of
// the first 22 that are empty, "文先頭　" or "継続保存". lineAt(i) gives line
// i of a buffer of lineCount lines.
std::vector<int> LogHeadLinesToStrip(int lineCount, const std::function<Bytes(int)>& lineAt);
// The same on lines held apart.
std::vector<Bytes> StripLogHead(std::vector<Bytes> lines);

// The periodic check is due at lineThreshold lines or more; else at
// kbThreshold x 1000 bytes of text or more (line breaks counted). The size
// is only measured when the line test fails.
bool LogCheckDue(int lineCount, int lineThreshold, const std::function<std::size_t()>& textBytes,
                 int kbThreshold);

// The lines an erase keeps: 10, and with an enciphered save also the lines
// that came while it ran (lineCountNow - logLineCount).
inline constexpr int kKeptLines = 10;
int KeptLineCount(bool encipheredSave, int lineCountNow, int logLineCount);

// Of the boxes: the interval of the check in minutes ("10" when empty; 0 or
// less stops it), the line threshold ("1000" when empty or not above 0),
// the size threshold in kB ("30" likewise).
inline constexpr int kDefaultCheckMinutes = 10;
inline constexpr int kDefaultLineThreshold = 1000;
inline constexpr int kDefaultKbThreshold = 30;
inline constexpr int kMsPerMinute = 60000;
// The timer interval of a check every `minutes` minutes; 0 (stopped) for
// 0 or less. Large numbers are held at the largest interval a timer takes.
int CheckIntervalMs(int minutes);

} // namespace mirelo::logs
