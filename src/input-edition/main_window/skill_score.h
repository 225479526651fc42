#pragma once
// The arithmetic of the typing-skill report: the measured time, the rates
// and their points, the score and its verdict. Integer arithmetic, every
// division truncating toward zero in the order written; an item whose
// divisor is 0 has no value, and the score is then not valid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::input::skill {

struct Counters {
    std::int32_t KeyStrokeCount = 0, EnterCount = 0, EnterBytes = 0, UndoCount = 0, UndoBytes = 0;
    std::int32_t EscCount = 0, EscBytes = 0, BackSpaceCount = 0, ConvertKeyCount = 0, ConversionCount = 0;
    std::int32_t ReceivedUndoCount = 0, ReceivedUndoBytes = 0;
};

// Seconds from start to end, times of day in ms; an end before the start
// lies on the next day.
int MeasuredSeconds(int startMsOfDay, int endMsOfDay);

struct Quantities {
    int T = 0; // seconds
    int A = 0; // characters shown
    int B = 0; // own bytes that stayed shown
    std::optional<int> D, S, E, R, U, W, I, H, V;
};
Quantities Compute(const Counters& c, int seconds, int shownChars);

struct Points {
    std::optional<int> S, E, R, U, W, I, H, V;
    // The sum, when every item could be computed; below 0 it is 0.
    std::optional<int> score;
};
Points Score(const Quantities& q, bool oneInputter);

// The verdict lines of a valid score (CP932).
std::vector<std::string> Verdict(int score);

} // namespace mirelo::input::skill
