#pragma once
// Time texts of the automatic runs: "hh:mm:ss:mmm", four decimal fields
// separated by ":", read into a count of milliseconds since midnight and
// written back with the stamp's zero padding. The slide pre-roll's run,
// its page-time tools, the karaoke pre-roll and the slide editor read and
// write their times with these.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::slides {

// One day in milliseconds: a time of day is below it.
inline constexpr std::int32_t kDayMs = 86400000;

// What a time text reads as. A failure is a result of its own, never a
// number that could also be a time.
struct TimeTextRead {
    enum class Kind {
        Time,       // ms holds the time of day
        Empty,      // no text at all: no time, and nothing to report
        Malformed,  // not four fields of ASCII digits: the caller reports it
        OutOfRange, // four fields, but no time of day (24 hours, 60 minutes ...)
    };
    Kind kind = Kind::Empty;
    std::int32_t ms = 0;

    bool isTime() const { return kind == Kind::Time; }
};

// Reads a time text. Each field is one or more ASCII digits (leading zeros
// optional); a blank, a sign, a full-width digit, an empty field or any
// count of fields but four makes the text malformed. Hours 0 to 23,
// minutes and seconds 0 to 59, milliseconds 0 to 999; a field with more
// digits than a time can hold is out of range, never an overflow.
TimeTextRead ParseTimeText(std::string_view text);

// The report of a malformed time text, as the run windows show it.
std::string malformedTimeMessage(std::string_view text);

// The time text of hours, minutes, seconds and milliseconds: at least two
// digits for the first three, three for the milliseconds. 100 hours or
// more simply print with more digits.
std::string FormatTimeText(std::uint16_t hours, std::uint16_t minutes, std::uint16_t seconds,
                           std::uint16_t milliseconds);
// The time text of a time of day (a count below a day, or any count that
// is not negative: the hours then grow).
std::string FormatTimeText(std::int32_t msSinceMidnight);

// A time text moved by delta ms: a sum below 0 or above highestMs gives
// "00:00:00:000". Nothing when the text is no time (the caller reports a
// malformed one). The slide window allows kDayMs - 1, the editor kDayMs.
std::optional<std::string> addToTimeText(std::string_view text, std::int64_t delta, std::int32_t highestMs);

// A duration typed in seconds (decimals allowed) as ms: the number in
// single precision, times 1000 (0.7 gives 699), truncated, held within
// 10^10 either way.
// A text that is no number raises text::ConvertError.
long long durationMsFromText(const std::string& typed);

} // namespace mirelo::slides
