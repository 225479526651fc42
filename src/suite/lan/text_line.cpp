#include "suite/lan/text_line.h"

#include "platform/text/cp932.h"

#include <array>

namespace mirelo::lan {

const std::string& emptyLineToken()
{
    static const std::string token = text::sj("$改行$");
    return token;
}

std::string FormatTimeStamp(std::string_view hmsms)
{
    // Anything but four fields of digits is no time: a stamp of zeros is
    // sent rather than a text the receivers' 13-byte strip would cut wrong.
    static const std::string kNoTime = "00:00:00:000";
    static constexpr std::size_t kWidths[4] = {2, 2, 2, 3};
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= hmsms.size(); ++i) {
        if (i < hmsms.size() && hmsms[i] >= '0' && hmsms[i] <= '9')
            continue;
        if (i < hmsms.size() && hmsms[i] != ':')
            return kNoTime;
        if (i == start || count == fields.size())
            return kNoTime; // an empty field, or a fifth
        fields[count++] = hmsms.substr(start, i - start);
        start = i + 1;
    }
    if (count != fields.size())
        return kNoTime;
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ':';
        if (fields[i].size() < kWidths[i])
            out.append(kWidths[i] - fields[i].size(), '0');
        out += fields[i];
    }
    return out;
}

std::string timeOfDayText(int ms)
{
    return text::intToStr(ms / 3600000) + ":" + text::intToStr(ms / 60000 % 60) + ":" +
           text::intToStr(ms / 1000 % 60) + ":" + text::intToStr(ms % 1000);
}

std::string timePrefix(int inputStartMsSinceMidnight)
{
    return FormatTimeStamp(timeOfDayText(inputStartMsSinceMidnight)) + ",";
}

bool hasTimePrefix(std::string_view text)
{
    static constexpr std::string_view kShape = "99:99:99:999,";
    static_assert(kShape.size() == kTimePrefixBytes);
    if (text.size() < kTimePrefixBytes)
        return false;
    for (std::size_t i = 0; i < kTimePrefixBytes; ++i) {
        const char c = text[i];
        if (kShape[i] == '9' ? (c < '0' || c > '9') : c != kShape[i])
            return false;
    }
    return true;
}

std::string stripTimePrefix(std::string_view text)
{
    // A line whose sender sends no prefix keeps its head: cutting 13 bytes
    // blindly would lose its first characters.
    return std::string(hasTimePrefix(text) ? text.substr(kTimePrefixBytes) : text);
}

} // namespace mirelo::lan
