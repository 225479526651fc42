#pragma once
// What the receivers of a port take, as every sender must check it: a
// datagram that every receiver drops is refused at the sender, with a
// message, rather than sent.

#include "suite/lan/port_plan.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::lan {

// The most bytes a datagram of the role may hold for every edition's
// receiver of it to take it whole: below each plan's drop limit and within
// its read size.
std::size_t mostReceivedBytes(PortRole role);
// Whether the datagram (as it leaves, after the cipher) is taken whole.
bool fitsReceivers(PortRole role, std::string_view datagram);

// What a sender is told when it refuses (CP932).
std::string tooLongToSendMessage();
// The explanation page's tag of such a refusal (CP932).
std::string tooLongToSendTag();

// Who made this PC send what is refused: its user, who is told in a box
// (while the warning switch is on) and on the explanation page, or a peer
// (an answer, a relay), told on the page only: nobody may be at this PC.
enum class SendCause { User, Peer };
// A form's refusal, told as the station tells its own. Window: a main
// window with warn(text) and its explanation page Explanation.
template <class Window> void tellTooLongToSend(Window& w, SendCause cause = SendCause::User)
{
    if (cause == SendCause::User)
        w.warn(tooLongToSendMessage());
    w.Explanation->append(tooLongToSendTag(), tooLongToSendMessage());
}

} // namespace mirelo::lan
