/*
 * Judges IPv4 addresses given as text and rewrites accepted ones in plain form. CheckIpAddress
 * settles the form first, and CheckGlobalIpAddress builds on it before looking at address ranges,
 * its result choosing the wording in globalAddressMessage. The broadcast test stands apart: it
 * splits the text itself and does not check the form.
 */
#include "suite/lan/ip_address.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace mirelo::lan {

int CheckIpAddress(std::string_view address)
{
    if (address.empty())
        return 2;
    // A group counts by its value, not by its digits: leading zeros are
    // allowed however many there are. The value is held at 256 once it is
    // above 255, so no group is too long to judge and none wraps round.
    constexpr unsigned kOutOfRange = 256;
    std::array<unsigned, 4> groups{};
    std::size_t count = 0;
    unsigned value = 0;
    bool digits = false;
    for (char c : address) {
        if (c == '.') {
            // A dot closes a group, so it needs a digit before it, and a fourth dot is refused
            // before it could write past the array. "1..2.3" fails at its second dot.
            if (!digits || count == groups.size() - 1)
                return 1;
            groups[count++] = value;
            value = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + static_cast<unsigned>(c - '0'), kOutOfRange);
            digits = true;
        } else {
            return 1;
        }
    }
    // No dot follows the last group, so it is judged here: "1.2.3" ends with count 2 and "1.2.3."
    // ends without a digit.
    if (!digits || count != groups.size() - 1)
        return 1;
    groups[count] = value;
    if (groups[0] < 1 || groups[0] > 255 || groups[0] == 127)
        return 1;
    for (std::size_t i = 1; i < groups.size(); ++i)
        if (groups[i] > 255)
            return 1;
    return 0;
}

namespace {

// The four groups' values of an address CheckIpAddress accepts.
std::array<unsigned, 4> groupValues(std::string_view address)
{
    std::array<unsigned, 4> groups{};
    std::size_t count = 0;
    for (char c : address) {
        if (c == '.') {
            // canonicalAddress comes here without a check of its own, so a fourth dot must end the
            // loop before the index leaves the array.
            if (++count == groups.size())
                break;
        } else if (c >= '0' && c <= '9') {
            groups[count] = std::min(groups[count] * 10 + static_cast<unsigned>(c - '0'), 256u);
        }
    }
    return groups;
}

} // namespace

int CheckGlobalIpAddress(std::string_view address, bool refuseLocal)
{
    if (const int r = CheckIpAddress(address); r != 0)
        return r;
    const std::array<unsigned, 4> g = groupValues(address);
    if (g[0] >= 224)
        return 4;
    const bool local = g[0] == 10 || (g[0] == 172 && g[1] >= 16 && g[1] <= 31) || (g[0] == 192 && g[1] == 168);
    if (refuseLocal && local)
        return 3;
    return 0;
}

std::string globalAddressMessage(int result, std::string_view label)
{
    std::string out(label);
    switch (result) {
    case 2: return out + text::sj("が空白です。");
    case 1: return out + text::sj("が正しくありません。");
    case 4: return out + text::sj("に\nクラスＤのＩＰアドレス（２２４．０．１．６など）が\n入力されています。");
    case 3: return out + text::sj("に\nローカルＩＰアドレス（１９２．１６８．１．１など）が\n入力されています。");
    // Result 0 and unknown results give an empty text, without the label.
    default: return {};
    }
}

std::string canonicalAddress(std::string_view address)
{
    const std::array<unsigned, 4> g = groupValues(address);
    return std::to_string(g[0]) + "." + std::to_string(g[1]) + "." + std::to_string(g[2]) + "." + std::to_string(g[3]);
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
