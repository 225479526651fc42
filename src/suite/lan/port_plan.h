#pragma once
// The ports of the suite. Every socket listens on its role's port and sends
// to the same port number on the peer. A role has one base port in the whole
// suite; what an edition does with it (whether it moves with the channel,
// how much of a datagram it reads, whether its texts are enciphered, how
// many channels there are) is the edition's port plan. A moving port adds
// 100 per channel index.

#include "suite/lan/monitor_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace mirelo::lan {

enum class PortRole {
    Text,
    Monitor,
    Rewrite,
    Probe,
    Echo,
    CharKaraoke,
    Answer,
    Pairing,
    MemberMonitor,
    Search,
    EditCommand,
    Leave,
    Liaison,
    Karaoke,
    Telop,
    Slide,
    Ruby,
    Pen,
    DelayReport,
    PaletteLink,
    Cue,
    Palette,
    PaletteMonitor,
    PreRollMonitorLower,
    PreRollMonitorUpper,
    Correction,
    Relay,
    PracticeExample,
    PracticeCountdown,
};

struct RoleBase {
    PortRole role;
    int base;
};

// Every role of the suite with its base port, in port order.
inline constexpr std::array<RoleBase, 29> kSuitePorts{{
    {PortRole::Text, 6711},          {PortRole::Monitor, 6712},
    {PortRole::Rewrite, 6713},       {PortRole::Probe, 6714},
    {PortRole::Echo, 6715},          {PortRole::CharKaraoke, 6716},
    {PortRole::PaletteLink, 6717},   {PortRole::Answer, 6718},
    {PortRole::Pairing, 6719},       {PortRole::Cue, 6720},
    {PortRole::MemberMonitor, 6721}, {PortRole::Search, 6722},
    {PortRole::EditCommand, 6723},   {PortRole::Leave, 6724},
    {PortRole::PracticeExample, 6725}, {PortRole::PracticeCountdown, 6726},
    {PortRole::Liaison, 6727},       {PortRole::Karaoke, 6728},
    {PortRole::Relay, 6729},         {PortRole::Palette, 6730},       {PortRole::Telop, 6731},
    {PortRole::PaletteMonitor, 6732}, {PortRole::Slide, 6733},
    {PortRole::PreRollMonitorLower, 6734}, {PortRole::PreRollMonitorUpper, 6735},
    {PortRole::Ruby, 6736},          {PortRole::Pen, 6737},
    {PortRole::DelayReport, 6738},   {PortRole::Correction, 6739},
}};

// The role's base port in the suite (0 for a role the list lacks).
constexpr int basePort(PortRole role)
{
    for (const RoleBase& r : kSuitePorts)
        if (r.role == role)
            return r.base;
    return 0;
}

// The port a display edition started a second time on the same PC listens
// on for its role (the dual-start channel, whatever the sender's channel).
constexpr int dualStartPort(PortRole role) { return basePort(role) + 1200; }

// A drop limit no UDP datagram reaches: a longer datagram is cut at the
// read size, never dropped.
inline constexpr int kNoDrop = 65536;

// What a membership receiver does with a message of more fields, or longer
// fields, than it keeps: cut them and read the rest, or drop the message.
enum class FieldOverflow { Cut, Drop };

struct PortSpec {
    PortRole role;
    int base;
    bool moves;
    int dropAt;   // byte count from which a datagram is ignored
    int readSize; // most bytes read of an accepted one
    bool cipher;  // texts enciphered while the comm cipher is on
};

// An edition's ports: its roles in the order its channel change moves them,
// and its channels.
struct PortPlan {
    std::span<const PortSpec> ports;
    int channelCount;
    // The channel index whose peer is the other program on this PC, or -1.
    int dualStartChannel;
    // What a bare "$send$" on the monitor port is to the edition.
    MonitorSendToken monitorSend = MonitorSendToken::SettingsRequest;
    FieldOverflow fieldOverflow = FieldOverflow::Cut;
    // The older generation's monitor dialect: the partner's interventions
    // and their acknowledgement are read, from the partner only.
    bool interventions = false;
    // A member's scroll-boost batch (settings::isScrollBoostBatch) is
    // taken like the partner's.
    bool scrollBoostFromMembers = false;

    // The role's entry, or null for a role the edition does not have.
    const PortSpec* find(PortRole role) const;
    // The port of a role on a channel; a negative index counts as 0.
    int portFor(PortRole role, int channelIndex) const;
};

// ---- the display edition

// In the order ApplyChannel moves them (the fixed ports interleaved where
// they stand in the table; they are skipped when moving).
inline constexpr std::array<PortSpec, 19> kPortPlan{{
    {PortRole::Text, 6711, true, 1024, 1024, true},
    {PortRole::Monitor, 6712, true, 1024, 1024, true},
    // A rewrite is read whole below the drop limit: cut to 256 bytes, an
    // enciphered line of more than 192 would no longer decipher.
    {PortRole::Rewrite, 6713, true, 1024, 1024, true},
    {PortRole::Probe, 6714, false, 1024, 1024, false},
    {PortRole::Echo, 6715, false, 1024, 1024, false},
    {PortRole::CharKaraoke, 6716, true, 256, 256, true},
    {PortRole::Answer, 6718, true, 256, 256, false},
    {PortRole::Pairing, 6719, true, 256, 256, false},
    {PortRole::MemberMonitor, 6721, true, 1024, 1024, true},
    {PortRole::Search, 6722, true, 256, 256, false},
    {PortRole::EditCommand, 6723, true, 256, 256, false},
    {PortRole::Leave, 6724, true, 256, 256, false},
    {PortRole::Liaison, 6727, true, 1024, 1024, true},
    {PortRole::Karaoke, 6728, true, 256, 256, true},
    {PortRole::Telop, 6731, true, 1024, 1024, true},
    // A slide page datagram is read whole below the drop limit: a page
    // line keeps its window fields far beyond byte 1024.
    {PortRole::Slide, 6733, true, 2048, 2047, true},
    {PortRole::Ruby, 6736, true, 1024, 1024, true},
    {PortRole::Pen, 6737, false, 256, 256, false},
    {PortRole::DelayReport, 6738, false, 1024, 1024, false},
}};

// Channel index 12 is the dual-start channel ("2重起動用", shown as 13).
inline constexpr int kChannelCount = 13;
inline constexpr int kDualStartChannel = 12;

inline constexpr PortPlan kDisplayPortPlan{kPortPlan, kChannelCount, kDualStartChannel,
                                           MonitorSendToken::SettingsRequest};

// ---- the later display build

// The display edition's ports as they stand, with the pen port moving with
// the channel and the correction port after them, moving too: an input
// edition reaches it on the first channel and, through its copies to this
// PC, on the dual-start channel.
inline constexpr PortSpec kLaterCorrectionPort{PortRole::Correction, 6739, true, 1024, 1024, true};

constexpr std::array<PortSpec, kPortPlan.size() + 1> laterDisplayPorts()
{
    std::array<PortSpec, kPortPlan.size() + 1> out{};
    for (std::size_t i = 0; i < kPortPlan.size(); ++i) {
        out[i] = kPortPlan[i];
        if (out[i].role == PortRole::Pen)
            out[i].moves = true;
    }
    out[kPortPlan.size()] = kLaterCorrectionPort;
    return out;
}
inline constexpr std::array<PortSpec, kPortPlan.size() + 1> kLaterPortPlan = laterDisplayPorts();

inline constexpr PortPlan kLaterDisplayPortPlan{kLaterPortPlan, kChannelCount, kDualStartChannel,
                                                MonitorSendToken::SettingsRequest};

// ---- the input edition

// Twelve channels and no dual-start channel of its own; the probe and echo
// ports move with the channel here, the cue, delay report and correction
// ports do not.
inline constexpr std::array<PortSpec, 26> kInputPortPlan{{
    {PortRole::Text, 6711, true, 1024, 1024, true},
    {PortRole::Monitor, 6712, true, 1024, 1024, true},
    {PortRole::Rewrite, 6713, true, 1024, 1024, true},
    {PortRole::Probe, 6714, true, 1024, 1024, false},
    {PortRole::Echo, 6715, true, 1024, 1024, false},
    {PortRole::CharKaraoke, 6716, true, 256, 256, true},
    {PortRole::PaletteLink, 6717, true, 1024, 1024, true},
    {PortRole::Answer, 6718, true, 256, 256, false},
    {PortRole::Pairing, 6719, true, 256, 256, false},
    {PortRole::Cue, 6720, false, 256, 256, false},
    {PortRole::MemberMonitor, 6721, true, 1024, 1024, true},
    {PortRole::Search, 6722, true, 256, 256, false},
    {PortRole::EditCommand, 6723, true, 256, 256, false},
    {PortRole::Leave, 6724, true, 256, 256, false},
    {PortRole::Liaison, 6727, true, 1024, 1024, true},
    {PortRole::Karaoke, 6728, true, 256, 256, true},
    {PortRole::Palette, 6730, true, 1024, 1024, true},
    {PortRole::Telop, 6731, true, 1024, 1024, true},
    {PortRole::PaletteMonitor, 6732, true, 1024, 1024, true},
    // Read whole below the drop limit, as the display plan reads it: the
    // sender relays every datagram it takes on to the display edition here.
    {PortRole::Slide, 6733, true, 2048, 2047, true},
    {PortRole::PreRollMonitorLower, 6734, true, 1024, 1024, true},
    {PortRole::PreRollMonitorUpper, 6735, true, 1024, 1024, true},
    {PortRole::Ruby, 6736, true, 1024, 1024, true},
    {PortRole::Pen, 6737, false, 256, 256, false},
    {PortRole::DelayReport, 6738, false, 1024, 1024, false},
    {PortRole::Correction, 6739, false, 1024, 1024, true},
}};

inline constexpr PortPlan kInputEditionPortPlan{kInputPortPlan, 12, -1, MonitorSendToken::Shown};

// ---- the older generation

// Every socket moves with the channel, in the channel table's order; no
// text is enciphered. The liaison and karaoke ports cut a long datagram
// instead of dropping it.
inline constexpr std::array<PortSpec, 18> kOlderPorts{{
    {PortRole::Text, 6711, true, 1024, 1024, false},
    {PortRole::Monitor, 6712, true, 1024, 1024, false},
    {PortRole::Rewrite, 6713, true, 256, 256, false},
    {PortRole::Answer, 6718, true, 256, 256, false},
    {PortRole::Pairing, 6719, true, 256, 256, false},
    {PortRole::Cue, 6720, true, 256, 256, false},
    {PortRole::MemberMonitor, 6721, true, 1024, 1024, false},
    {PortRole::Search, 6722, true, 256, 256, false},
    {PortRole::EditCommand, 6723, true, 256, 256, false},
    {PortRole::Leave, 6724, true, 256, 256, false},
    {PortRole::Relay, 6729, true, 256, 256, false},
    {PortRole::PracticeExample, 6725, true, 1024, 1024, false},
    {PortRole::PracticeCountdown, 6726, true, 256, 256, false},
    {PortRole::Liaison, 6727, true, kNoDrop, 1023, false},
    {PortRole::Karaoke, 6728, true, kNoDrop, 255, false},
    {PortRole::Palette, 6730, true, 1024, 1024, false},
    {PortRole::PaletteMonitor, 6732, true, 256, 255, false},
    {PortRole::Telop, 6731, true, 1024, 1024, false},
}};

// Twelve channels, no dual-start channel; a membership message with more
// or longer fields than a receiver keeps is dropped.
inline constexpr PortPlan kOlderGenerationPortPlan{kOlderPorts, 12, -1, MonitorSendToken::SettingsRequest,
                                                   FieldOverflow::Drop, true, true};

// The display plan's entry of a role (the text port's for a role it lacks).
const PortSpec& portSpec(PortRole role);

// The port of a role on a channel of the display plan.
int portFor(PortRole role, int channelIndex);

// The classful broadcast address of an own address: 192.168.1.20 gives
// 192.168.1.255, 10.1.2.3 gives 10.255.255.255, 172.16.5.9 gives
// 172.16.255.255. Empty when the first octet text is "127" (nothing is sent).
std::string classfulBroadcast(std::string_view ownAddress);

} // namespace mirelo::lan
