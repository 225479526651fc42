#pragma once
// The delay measurement as both editions run it, on the station's probe,
// echo and delay report sockets: the probe every few seconds to the member
// measured, the echo of a member's probe, the delay when the echo comes
// back, and the report of it to the members. The form tells through a
// DelayView what its switches say and shows what the measurement finds.
//
// Two rules keep the ports from serving anybody else: an echo goes only to
// a checked member whose probe is a clock, and only back to its sender; and
// an echo is taken only from the address the last probe went to. Without
// the first, any host could bounce traffic off this PC at a third one by
// naming it as the sender; without the second, any host could make this
// PC show, and report to its members, whatever delay it likes.

#include "suite/lan/delay_probe.h"
#include "suite/lan/station.h"
#include "platform/sys/local_time.h"

#include <optional>
#include <string>

namespace mirelo::lan {

class DelayView {
public:
    virtual ~DelayView() = default;
    // Whether the probes are being sent and the delays reported.
    virtual bool measuring() const = 0;
    // The slot measured (0 to 7), or -1 when none is chosen.
    virtual int measuredSlot() const = 0;
    virtual sys::TimeOfDay timeOfDay() const = 0;
    // The delay label: a delay in ms or one of the texts below.
    virtual void showDelayText(const std::string& cp932) = 0;
    // The time of the last probe, in brackets.
    virtual void showProbeTime(const std::string& cp932) = 0;
    // A delay measured while measuring (the input strips' colour).
    virtual void showDelayLevel(DelayLevel level) = 0;
};

// The delay label's texts (UTF-8).
inline constexpr const char* kDelayTimeOut = "time out";
inline constexpr const char* kDelayNoTarget = "計測対象がいない";
inline constexpr const char* kDelayNoChoice = "計測対象未指定";

// A delay report taken: its value, the slot whose address sent it (-1 for
// a sender in no slot).
struct DelayReportTaken {
    int delayMs;
    int slot;
};

class DelayMeasurement {
public:
    DelayMeasurement(Station& station, DelayView& view) : station_(station), view_(view) {}

    // Measuring switched on: the first tick finds no echo yet.
    void start() { awaitingEcho = true; }
    // One probe tick: the time shown, "time out" when the last probe got
    // no echo, then the probe to the slot measured (or why none goes).
    void tick();
    // A datagram of the probe port while this PC answers probes.
    void probeReceived(const std::string& text, const std::string& fromAddress);
    // A datagram of the echo port while it carries echoes.
    void echoReceived(const std::string& text, const std::string& fromAddress);
    // A datagram of the report port: the report, when it is one.
    std::optional<DelayReportTaken> reportReceived(const std::string& text, const std::string& fromAddress) const;

    // Set by each probe tick, cleared by the echo taken.
    bool awaitingEcho = false;
    // Where the last probe went (empty before the first).
    const std::string& probedAddress() const { return probed_; }

private:
    void sendOn(PortRole role, const std::string& to, const std::string& datagram);

    Station& station_;
    DelayView& view_;
    std::string probed_;
};

} // namespace mirelo::lan
