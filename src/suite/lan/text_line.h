#pragma once
// Caption lines on the text port: one line a datagram, optionally headed by
// the time the inputter began it, and the token that stands for an empty
// line. Pure functions over CP932 bytes, shared by the senders and the
// receivers of every edition.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::lan {

// A datagram is never empty (the socket refuses an empty buffer), so an
// empty caption line travels as "$改行$" and is shown as an empty line. The
// member monitor sends the same token for an empty input.
const std::string& emptyLineToken();

// The time stamp: hours, minutes, seconds and milliseconds with at least
// two, two, two and three digits, separated by ":". The text must be exactly
// four non-empty fields of digits separated by ":" ("9:5:3:7" gives
// "09:05:03:007"; longer fields stay as they are); anything else (no text,
// three or five fields, an empty field, any other byte) gives
// "00:00:00:000".
std::string FormatTimeStamp(std::string_view hmsms);

// A time of day as the stamp's raw text: hours, minutes, seconds and
// milliseconds in decimal without leading zeros, separated by ":".
std::string timeOfDayText(int msSinceMidnight);

// The time prefix: the stamp of the input start time and ",", 13 bytes.
inline constexpr std::size_t kTimePrefixBytes = 13;
std::string timePrefix(int inputStartMsSinceMidnight);

// Whether a line begins with a time prefix: "HH:MM:SS:mmm," exactly, two,
// two, two and three digits joined by ":" and then ",".
bool hasTimePrefix(std::string_view text);

// The receiver's strip of the time prefix, for a receiver whose
// time-prefix switch is on: a line that begins with one loses exactly its
// 13 bytes; any other line (its sender's switch is off) stays whole.
std::string stripTimePrefix(std::string_view text);

} // namespace mirelo::lan
