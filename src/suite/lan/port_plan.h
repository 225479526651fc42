#pragma once
// The ports of the display edition. Every socket listens on its role's port
// and sends to the same port number on the peer. A moving port adds 100 per
// channel index; the probe, echo, delay report and pen ports never move.

#include <array>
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
};

struct PortSpec {
    PortRole role;
    int base;
    bool moves;
    int dropAt;   // byte count from which a datagram is ignored
    int readSize; // most bytes read of an accepted one
    bool cipher;  // texts enciphered while the comm cipher is on
};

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
    {PortRole::Slide, 6733, true, 2048, 1024, true},
    {PortRole::Ruby, 6736, true, 1024, 1024, true},
    {PortRole::Pen, 6737, false, 256, 256, false},
    {PortRole::DelayReport, 6738, false, 1024, 1024, false},
}};

const PortSpec& portSpec(PortRole role);

// Channel index 12 is the dual-start channel ("2重起動用", shown as 13).
inline constexpr int kChannelCount = 13;
inline constexpr int kDualStartChannel = 12;

// The port of a role on a channel; a negative index counts as 0.
int portFor(PortRole role, int channelIndex);

// The classful broadcast address of an own address: 192.168.1.20 gives
// 192.168.1.255, 10.1.2.3 gives 10.255.255.255, 172.16.5.9 gives
// 172.16.255.255. Empty when the first octet text is "127" (nothing is sent).
std::string classfulBroadcast(std::string_view ownAddress);

} // namespace mirelo::lan
