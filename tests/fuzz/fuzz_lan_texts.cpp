// The suite's text codecs take whatever a peer or a box holds: the time
// stamp and prefix, the monitor and edit-command texts, the name field and
// the address check. The first byte picks the key code of the monitor
// texts and the time of day of the prefix; the rest is the text. No crash,
// and each codec keeps its promise: a prefix strips off again, a member
// monitor text splits back into its address and text, a name field stays
// one whole field.
#include "suite/lan/edit_commands.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/monitor_texts.h"
#include "suite/lan/port_plan.h"
#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::lan;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_lan_texts: %s\n", what);
    std::abort();
}

bool isStamp(std::string_view s)
{
    static constexpr std::size_t kWidths[4] = {2, 2, 2, 3};
    std::size_t field = 0, digits = 0;
    for (char c : s) {
        if (c == ':') {
            if (field == 3 || digits < kWidths[field])
                return false;
            ++field;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return field == 3 && digits >= kWidths[3];
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x08") + "9:5:3:7",
        std::string("\x1B") + "12:34:56:78",
        std::string("\x10") + "1::2:3",
        std::string("\x41") + text::sj("あいうえおかきくけこ"),
        std::string("\x08") + "\r\nsecond",
        std::string("\x20") + "192.168.1.10,a,b",
        std::string("\x20") + "0000000001.2.3.4",
        std::string("\x20") + "undo",
        std::string("\x20") + "$set$,1,2",
        std::string("\x20") + std::string(300, ',') + text::sj("名前"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int key = data[0];
    const int ms = static_cast<int>((static_cast<unsigned>(data[0]) * 2654435761u) % 86400000u);
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string stamp = FormatTimeStamp(in);
    if (!isStamp(stamp))
        fail("FormatTimeStamp gave no stamp");
    if (FormatTimeStamp(stamp) != stamp)
        fail("FormatTimeStamp changed a stamp");
    const std::string prefix = timePrefix(ms);
    if (prefix.size() != kTimePrefixBytes || !isStamp(prefix.substr(0, kTimePrefixBytes - 1)))
        fail("time prefix of the wrong form");
    if (stripTimePrefix(prefix + in) != in)
        fail("the prefix did not strip off again");
    const std::string stripped = stripTimePrefix(in);
    if (stripped != (hasTimePrefix(in) ? in.substr(kTimePrefixBytes) : in))
        fail("the strip took more than a well-formed prefix");

    const std::string monitor = buildMonitorText(in, key);
    if (monitor.empty())
        fail("an empty monitor text");
    // The two editions differ on "$send$" alone.
    if ((classifyMonitorText(in, MonitorSendToken::SettingsRequest) ==
         classifyMonitorText(in, MonitorSendToken::Shown)) == (in == "$send$"))
        fail("the editions' monitor rules differ beyond $send$");
    const std::string address = in.substr(0, std::min(in.find(','), in.size()));
    const auto parsed = parseMemberMonitorText(
        buildMemberMonitorText(address, in, key, key & 2 ? inputEditionEraseMark() : displayEraseMark()));
    if (!parsed || parsed->address != address)
        fail("the member monitor text lost its address");
    if (!firstLineEmpty(in) && parsed->text != in)
        fail("the member monitor text lost its text");
    (void)memberMonitorRowText(in, key & 1);

    if (const auto command = parseEditCommand(in); command && editCommandText(*command) != in)
        fail("an edit command that is not its text");

    const std::string field = membershipTextField(in);
    if (field.size() > kMembershipMaxFieldBytes)
        fail("a name field longer than a receiver keeps");
    const MembershipFields fields(buildSearchRequest("192.168.1.10", in, 1));
    if (fields.count() != 4 || fields[1] != field)
        fail("the name did not stay one whole field");
    if (text::isValidCp932(in) && !text::isValidCp932(field))
        fail("the name field split a character");

    const int check = CheckIpAddress(in);
    if (check < 0 || check > 2)
        fail("CheckIpAddress out of its results");
    if (check == 0 && classfulBroadcast(in).empty())
        fail("a valid address without a broadcast address");
    return 0;
}
