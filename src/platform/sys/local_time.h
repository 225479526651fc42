#pragma once
// Local date and time as the programs show it and name files by it: the
// scheduler's wall clock (virtual in tests) in the PC's time zone, and the
// short date and long time formats of a Japanese desktop.

#include "platform/sys/scheduler.h"

#include <optional>
#include <string>

namespace mirelo::sys {

// Wall-clock time of day, local time.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int msSinceMidnight() const { return ((hour * 60 + minute) * 60 + second) * 1000 + millisecond; }
};

// A local date with its time of day.
struct LocalDateTime {
    int year = 0, month = 0, day = 0;
    TimeOfDay time;
};

// "2026/12/15": the short date as a Japanese desktop shows it.
std::string shortDateText(const LocalDateTime& t);
// "9:05:03": the long time.
std::string longTimeText(const TimeOfDay& t);

// Local date and time: the scheduler's wall clock in the PC's time zone, or
// in a fixed offset from UTC where one is given, so that a test reads the
// same stamp on every PC.
class Clock {
public:
    Clock(const Scheduler& wall, std::optional<int> utcOffsetSeconds) : wall_(wall), offset_(utcOffsetSeconds) {}
    LocalDateTime now() const;
    TimeOfDay timeOfDay() const { return now().time; }

private:
    const Scheduler& wall_;
    std::optional<int> offset_;
};

} // namespace mirelo::sys
