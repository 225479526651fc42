/*
 * Packs a pen step into one signed decimal number and reads it back, the sign telling a line from
 * a move. Decoding checks the number's form first and the coordinates second, and fills x and y
 * only when both pass.
 */
#include "suite/lan/pen_stroke.h"

#include <charconv>

namespace mirelo::lan {

bool penStepInRange(int x, int y)
{
    return x >= kPenCoordinateMin && x <= kPenCoordinateMax && y >= kPenCoordinateMin && y <= kPenCoordinateMax;
}

std::string encodePenStroke(const PenStep& step)
{
    // A line to (120, 45) becomes 1200045 and a move there -1200045; y must stay below 10000 or it
    // would carry into x.
    const long long v = static_cast<long long>(step.x) * 10000 + step.y;
    return std::to_string(step.down ? v : -v);
}

PenStrokeRead decodePenStroke(std::string_view datagram)
{
    PenStrokeRead r;
    const std::string_view text = datagram.substr(0, datagram.find('\0'));
    const char* first = text.data();
    const char* last = text.data() + text.size();
    bool negative = false;
    if (first != last && (*first == '-' || *first == '+')) {
        negative = *first == '-';
        ++first;
    }
    // The magnitude alone, so that the most negative value has one too.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    // An empty text or a lone sign has no digits left; end != last refuses trailing characters.
    if (first == last || error != std::errc() || end != last ||
        magnitude > (negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1)) {
        r.fault = PenStrokeFault::NotANumber;
        return r;
    }
    const std::uint64_t x = magnitude / 10000, y = magnitude % 10000;
    // "-0" counts as a line, since its value is 0.
    r.step.down = !negative || magnitude == 0;
    if (x < kPenCoordinateMin || x > kPenCoordinateMax || y < kPenCoordinateMin || y > kPenCoordinateMax) {
        r.fault = PenStrokeFault::OutOfRange;
        return r;
    }
    r.step.x = static_cast<int>(x);
    r.step.y = static_cast<int>(y);
    return r;
}

} // namespace mirelo::lan
