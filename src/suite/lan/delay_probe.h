#pragma once
// The network delay measurement: an input PC sends its clock to one member
// every few seconds on the probe port, the member sends the same text back
// on the echo port, and the difference to the clock when the echo comes is
// the round trip, which the input PC shows in a warning colour and reports
// to its members. All three texts travel in plain decimal. The clock is
// the time within the current minute in milliseconds, so a round trip over
// the turn of a minute adds the minute back, and one of a minute or more
// cannot be told from a shorter one.

#include <optional>
#include <string_view>

namespace mirelo::lan {

inline constexpr int kDelayClockSpan = 60000; // ms in a minute
inline constexpr int kDelayProbeIntervalMs = 5000;

// The clock a probe carries: seconds within the minute times 1000 plus the
// milliseconds.
int probeClock(int second, int millisecond);

// A probe or echo text as the measuring PC sends it: one to five decimal
// digits and a value below kDelayClockSpan. Anything else is none: a peer
// that echoes or probes with other texts is not measuring.
std::optional<int> parseProbeClock(std::string_view text);

// The round trip of a probe sent at clock probe whose echo came at clock
// now (both within the minute).
int delayOf(int probe, int now);

// How a delay shows: the normal colour up to 99 ms, yellow from 100 ms,
// red from 200 ms.
enum class DelayLevel { Normal, Slow, TooSlow };
DelayLevel delayLevel(int ms);

// A delay report: the integer its text converts to as the class library
// converts texts (optional sign, decimal or hexadecimal, 32 bits), or none.
std::optional<int> parseDelayReport(std::string_view text);

} // namespace mirelo::lan
