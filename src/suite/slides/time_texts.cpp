/*
 * Parses colon-separated times of day, writes them back padded, shifts them by an offset, and
 * turns typed seconds into milliseconds. A shift runs through the parser and then the formatter,
 * so a text that is no time stops before any arithmetic. No state is kept between calls.
 */
#include "suite/slides/time_texts.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "suite/lan/text_line.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirelo::slides {

namespace {

// A field with more digits than this (leading zeros aside) is out of range whatever they are:
// no time field needs more, and the value stays far from overflowing.
constexpr std::size_t kFieldDigits = 9;

} // namespace

TimeTextRead ParseTimeText(std::string_view text)
{
    using Kind = TimeTextRead::Kind;
    if (text.empty())
        return {Kind::Empty, 0};
    std::array<std::int64_t, 4> fields{};
    std::size_t count = 0;
    std::size_t digits = 0;
    std::size_t significant = 0; // digits after the leading zeros
    bool tooLong = false;
    std::int64_t value = 0;
    // The loop goes one step past the end and takes a ":" there, so the last field is closed by
    // the same code as the others.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const char c = end ? ':' : text[i];
        if (c == ':') {
            if (digits == 0 || count == fields.size())
                return {Kind::Malformed, 0}; // an empty field, or a fifth
            fields[count++] = value;
            // Only remembered here: a bad character further on must still make the text malformed,
            // not out of range.
            tooLong = tooLong || significant > kFieldDigits;
            digits = 0;
            significant = 0;
            value = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return {Kind::Malformed, 0};
        ++digits;
        if (significant > 0 || c != '0')
            ++significant;
        // From the tenth significant digit on, value stops growing; "0000000012" still reads as
        // 12.
        if (significant <= kFieldDigits)
            value = value * 10 + (c - '0');
    }
    if (count != fields.size())
        return {Kind::Malformed, 0};
    if (tooLong || fields[0] > 23 || fields[1] > 59 || fields[2] > 59 || fields[3] > 999)
        return {Kind::OutOfRange, 0};
    // "01:02:03:004" gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004; the highest result,
    // 86399999, fits 32 bits.
    const std::int64_t ms = ((fields[0] * 60 + fields[1]) * 60 + fields[2]) * 1000 + fields[3];
    return {Kind::Time, static_cast<std::int32_t>(ms)};
}

std::string malformedTimeMessage(std::string_view text)
{
    return text::sj("時間指定がまちがっている。 :  ") + std::string(text);
}

std::string FormatTimeText(std::uint16_t hours, std::uint16_t minutes, std::uint16_t seconds,
                           std::uint16_t milliseconds)
{
    return lan::FormatTimeStamp(text::intToStr(hours) + ":" + text::intToStr(minutes) + ":" +
                                text::intToStr(seconds) + ":" + text::intToStr(milliseconds));
}

std::string FormatTimeText(std::int32_t msSinceMidnight)
{
    return lan::FormatTimeStamp(lan::timeOfDayText(msSinceMidnight < 0 ? 0 : msSinceMidnight));
}

std::optional<std::string> addToTimeText(std::string_view text, std::int64_t delta, std::int32_t highestMs)
{
    const TimeTextRead r = ParseTimeText(text);
    if (!r.isTime())
        return std::nullopt;
    // Ten days either way keeps the sum from overflowing, yet still carries a huge delta past
    // either end of a day.
    std::int64_t t = r.ms + std::clamp<std::int64_t>(delta, -10 * std::int64_t{kDayMs}, 10 * std::int64_t{kDayMs});
    // Out of range resets to 0 and does not wrap: with highestMs 86399999, both 86399999 + 1 and 5
    // - 10 give 0.
    if (t < 0 || t > highestMs)
        t = 0;
    return FormatTimeText(static_cast<std::int32_t>(t));
}

long long durationMsFromText(const std::string& typed)
{
    // The number is held in single precision and multiplied in full
    // precision: 0.7 is 0.69999998..., which gives 699.
    const float seconds = static_cast<float>(std::clamp(text::strToFloat(typed), -1e9, 1e9));
    // 10^9 seconds would make 10^12 ms and is held at 10^10, still beyond 32 bits.
    return static_cast<long long>(std::clamp(std::trunc(static_cast<double>(seconds) * 1000.0), -1e10, 1e10));
}

} // namespace mirelo::slides
