#pragma once
// The lines the typing-skill report appends to the display buffer: the
// measured data, each item with its value and points (and, with
// commentary, its formula, meaning and criteria), the score and its
// verdict. CP932.

#include "input-edition/main_window/skill_score.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirelo::input::skill {

// The decimal text of a count, "-" in front of a negative one.
std::string IntToText(std::int32_t v);

// The head of a report as the palette shows it: "月日:" date, "開始:"
// start, "終了:" end, and the measured time as a time of day ("0:10:00").
struct ReportHead {
    std::string date, start, end, time;
};

// A measured time of day of seconds (below one day), long time format.
std::string DurationText(int seconds);

std::vector<std::string> ReportLines(const ReportHead& head, const Counters& c, const Quantities& q,
                                     const Points& p, bool oneInputter, bool commentary);

} // namespace mirelo::input::skill
