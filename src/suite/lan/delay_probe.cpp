/*
 * Does the clock arithmetic of the delay measurement and parses its texts, without any state of
 * its own.
 */
#include "suite/lan/delay_probe.h"

#include "platform/text/cp932.h"

namespace mirelo::lan {

int probeClock(int second, int millisecond) { return second * 1000 + millisecond; }

std::optional<int> parseProbeClock(std::string_view text)
{
    // Five digits at most keep v at 99999 or less, so the int cannot overflow.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v >= kDelayClockSpan)
        return std::nullopt;
    return v;
}

int delayOf(int probe, int now)
{
    const int d = now - probe;
    // Sent at 59900 and back at 50, d is -59850 and the added minute makes it 150.
    return now < probe ? d + kDelayClockSpan : d;
}

DelayLevel delayLevel(int ms)
{
    if (ms >= 200)
        return DelayLevel::TooSlow;
    if (ms >= 100)
        return DelayLevel::Slow;
    return DelayLevel::Normal;
}

std::optional<int> parseDelayReport(std::string_view text)
{
    try {
        return text::strToInt(text);
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
}

} // namespace mirelo::lan
