/*
 * Measures the round trip to one chosen member and answers the probes of others. tick sends this
 * PC's clock and remembers the address; echoReceived accepts a text from that address alone,
 * subtracts the clock it carries from the present one, and shows the result. probeReceived is the
 * other end, and reportReceived reads a delay sent by another PC. awaitingEcho links one tick to
 * the next: if it is still set when the next comes, that means a time out.
 */
#include "suite/lan/delay_measurement.h"

#include "platform/text/cp932.h"
#include "suite/lan/receive_limits.h"

namespace mirelo::lan {

using text::sj;

void DelayMeasurement::sendOn(PortRole role, const std::string& to, const std::string& datagram)
{
    // A probe and its echo are a clock's few digits, far within what the
    // ports take; the rule is kept all the same.
    net::UdpSocket* socket = station_.socket(role);
    if (!socket || !fitsReceivers(role, datagram))
        return;
    socket->setRemoteHost(to);
    socket->SendBuffer(datagram);
}

void DelayMeasurement::tick()
{
    const sys::TimeOfDay now = view_.timeOfDay();
    const std::string probe = text::intToStr(probeClock(now.second, now.millisecond));
    view_.showProbeTime("(" + sys::longTimeText(now) + ")");
    if (awaitingEcho)
        view_.showDelayText(kDelayTimeOut);
    // Set even when no probe goes out below; the next tick then writes the time out text first and
    // the reason for not sending over it.
    awaitingEcho = true;
    const int k = view_.measuredSlot();
    if (k < 0 || k >= kMemberSlotCount) {
        view_.showDelayText(sj(kDelayNoChoice));
        return;
    }
    const StationSlot& slot = station_.members()[static_cast<std::size_t>(k)];
    if (!slot.isMember()) {
        view_.showDelayText(sj(kDelayNoTarget));
        return;
    }
    probed_ = slot.addressText();
    sendOn(PortRole::Probe, probed_, probe);
}

void DelayMeasurement::probeReceived(const std::string& text, const std::string& fromAddress)
{
    if (station_.members().checkedSlotOf(fromAddress) < 0 || !parseProbeClock(text))
        return;
    // The text goes back as it came; parsing it only decides whether to answer.
    sendOn(PortRole::Echo, fromAddress, text);
}

void DelayMeasurement::echoReceived(const std::string& text, const std::string& fromAddress)
{
    if (probed_.empty() || fromAddress != probed_)
        return;
    awaitingEcho = false;
    const std::optional<int> probe = parseProbeClock(text);
    if (!probe)
        return;
    const sys::TimeOfDay now = view_.timeOfDay();
    const std::string delay = text::intToStr(delayOf(*probe, probeClock(now.second, now.millisecond)));
    view_.showDelayText(delay);
    // The label follows each valid echo, but the colour and the report need measuring to be on.
    if (!view_.measuring())
        return;
    view_.showDelayLevel(delayLevel(delayOf(*probe, probeClock(now.second, now.millisecond))));
    station_.sendToMembers(PortRole::DelayReport, delay);
}

std::optional<DelayReportTaken> DelayMeasurement::reportReceived(const std::string& text,
                                                                 const std::string& fromAddress) const
{
    const std::optional<int> delay = parseDelayReport(text);
    if (!delay)
        return std::nullopt;
    return DelayReportTaken{*delay, station_.members().slotWithAddress(fromAddress)};
}

} // namespace mirelo::lan
