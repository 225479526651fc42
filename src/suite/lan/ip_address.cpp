#include "suite/lan/ip_address.h"

#include "platform/text/cp932.h"

#include <string>
#include <vector>

namespace mirelo::lan {

int CheckIpAddress(std::string_view address)
{
    if (address.empty())
        return 2;
    std::vector<long> groups;
    std::string digits;
    for (char c : address) {
        if (c == '.') {
            if (digits.empty())
                return 1;
            groups.push_back(0);
            if (digits.size() > 9)
                return 1;
            groups.back() = std::stol(digits);
            digits.clear();
        } else if (c >= '0' && c <= '9') {
            digits += c;
        } else {
            return 1;
        }
    }
    if (digits.empty() || groups.size() != 3 || digits.size() > 9)
        return 1;
    groups.push_back(std::stol(digits));
    if (groups[0] < 1 || groups[0] > 255 || groups[0] == 127)
        return 1;
    for (int i = 1; i < 4; ++i)
        if (groups[i] > 255)
            return 1;
    return 0;
}

int IsUnicastAddress(std::string_view address)
{
    const std::vector<std::string> g = text::splitFields(address, '.');
    const auto group = [&](std::size_t i) { return i < g.size() ? g[i] : std::string(); };
    const int first = text::strToIntDef(group(0), 0);
    if (group(3) == "255" && first >= 192)
        return 0;
    if (group(2) == "255" && group(3) == "255" && first >= 128)
        return 0;
    if (group(1) == "255" && group(2) == "255" && group(3) == "255")
        return 0;
    return 1;
}

} // namespace mirelo::lan
