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

std::string stripTimePrefix(std::string_view text)
{
    if (text.size() <= kTimePrefixBytes)
        return {};
    std::size_t cut = kTimePrefixBytes;
    if (text::isTrailByteAt(text, cut))
        ++cut;
    return std::string(text.substr(cut));
}

} // namespace mirelo::lan
