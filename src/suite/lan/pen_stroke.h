#pragma once
// The pen stroke on the pen port: the decimal text of x * 10000 + y for a
// line drawn from the pen position to (x, y), negated for a move of the pen
// there; stage pixels, each 1 to 9998. No header, no terminator and no
// cipher: the partner's pad reads exactly this.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::lan {

inline constexpr int kPenCoordinateMin = 1;
inline constexpr int kPenCoordinateMax = 9998;
// A received stroke is read within this many bytes (and dropped at it).
inline constexpr int kPenStrokeDropAt = 256;

struct PenStep {
    int x = 0;
    int y = 0;
    bool down = false; // a line; otherwise a move
    bool operator==(const PenStep&) const = default;
};

bool penStepInRange(int x, int y);
// The text of a step; the caller keeps it in range.
std::string encodePenStroke(const PenStep& step);

enum class PenStrokeFault { None, NotANumber, OutOfRange };
struct PenStrokeRead {
    PenStep step;
    PenStrokeFault fault = PenStrokeFault::None;
};
// The datagram as text (up to a first NUL byte, as a zeroed buffer reads
// it), as a signed decimal read into 64 bits: x = |v| div 10000, y = |v|
// mod 10000, a line for v >= 0. A text that is no decimal integer, or one
// beyond 64 bits, is NotANumber; a value whose x or y falls outside 1 to
// 9998 (0 among them) is OutOfRange and draws nothing.
PenStrokeRead decodePenStroke(std::string_view datagram);

} // namespace mirelo::lan
