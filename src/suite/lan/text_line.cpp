#include "suite/lan/text_line.h"

#include "platform/text/cp932.h"

#include <vector>

namespace mirelo::lan {

const std::string& emptyLineToken()
{
    static const std::string token = text::sj("$改行$");
    return token;
}

std::string FormatTimeStamp(std::string_view hmsms)
{
    static constexpr std::size_t kWidths[4] = {2, 2, 2, 3};
    const std::vector<std::string> fields = text::splitFields(hmsms, ':');
    std::string out;
    for (std::size_t i = 0; i < 4; ++i) {
        std::string f = i < fields.size() ? fields[i] : std::string();
        if (f.size() < kWidths[i])
            f.insert(0, kWidths[i] - f.size(), '0');
        if (i > 0)
            out += ':';
        out += f;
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
