#pragma once
// The periodic trim of a display buffer. Captions are appended for hours,
// and every display operation walks the box's lines, so a window looks at
// its buffer every ten minutes and, once it has grown too long, replaces it
// by a marker line, ten empty lines and the lines still on the screen: the
// screen looks the same afterwards, only the lines above it are gone. It
// never trims while a line is scrolling in; it looks again every second
// until the scroll has ended.

#include <cstddef>
#include <string>
#include <vector>

namespace mirelo::caption {

inline constexpr int kTrimCheckMs = 600000;
inline constexpr int kTrimRetryMs = 1000;
// A buffer of this many lines, or of this many bytes of text form (line
// breaks included), is trimmed.
inline constexpr int kTrimLineLimit = 1000;
inline constexpr std::size_t kTrimByteLimit = 10000;
// The most lines a trim keeps, however many rows the screen has.
inline constexpr int kTrimMostKeptLines = 100;
inline constexpr int kTrimEmptyLines = 10;

// "継続保存": the first line of a trimmed buffer.
const std::string& trimMarkerLine();

bool needsTrim(int lineCount, std::size_t textBytes);

// The lines a trim keeps at the end of the buffer: the screen's rows and
// the one entering below them, no more than the buffer holds and never
// more than kTrimMostKeptLines.
int trimKeptLines(int displayRows, int lineCount);

// The text form of the trimmed buffer: the marker, the empty lines and the
// kept lines, each ended by CR LF.
std::string trimmedText(const std::vector<std::string>& kept, int emptyLines = kTrimEmptyLines);

// Its line count.
inline int trimmedLineCount(int kept) { return 1 + kTrimEmptyLines + kept; }

} // namespace mirelo::caption
