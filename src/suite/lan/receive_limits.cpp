/*
 * Derives from the port plans how long a datagram may be for a port role, and holds the texts that
 * tell of a refusal.
 */
#include "suite/lan/receive_limits.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdint>

namespace mirelo::lan {

std::size_t mostReceivedBytes(PortRole role)
{
    // A plan with dropAt 1024 and readSize 2000 would lower this to 1023; the smallest such value
    // over the plans wins.
    std::size_t most = SIZE_MAX;
    for (const PortPlan* plan : {&kDisplayPortPlan, &kLaterDisplayPortPlan, &kInputEditionPortPlan})
        if (const PortSpec* p = plan->find(role))
            most = std::min({most, static_cast<std::size_t>(p->dropAt - 1), static_cast<std::size_t>(p->readSize)});
    return most; // no plan has the role: no receiver to hold it to
}

bool fitsReceivers(PortRole role, std::string_view datagram) { return datagram.size() <= mostReceivedBytes(role); }

std::string tooLongToSendMessage() { return text::sj("送信する文字列が長すぎるため送信できません。"); }

std::string tooLongToSendTag() { return text::sj("送信中止："); }

} // namespace mirelo::lan
