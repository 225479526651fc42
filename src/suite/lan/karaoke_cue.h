#pragma once
// The karaoke cues: on the karaoke port the line colouring's, on the
// character karaoke port the character colouring's, both in one form, one
// cue a datagram (enciphered by the station while the comm cipher is on):
// "$next$" (the next line becomes the karaoke line), "$befor$" (spelled
// so: the previous one) or the sender's slider position as a decimal
// integer, 0 to 100. A receiver takes a position as it comes and lets its
// slider clamp it, so "150" ends the line and "-3" goes back one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// A received cue is read within this many bytes (and dropped at it).
inline constexpr int kKaraokeCueDropAt = 256;

inline constexpr std::string_view kKaraokeNext = "$next$";
inline constexpr std::string_view kKaraokePrevious = "$befor$";

struct KaraokeCue {
    enum class Kind { Next, Previous, Position };
    Kind kind = Kind::Position;
    int position = 0; // for Position; any 32-bit value the sender wrote
    bool operator==(const KaraokeCue&) const = default;
};

std::string encodeKaraokeCue(const KaraokeCue& cue);
std::string encodeKaraokePosition(int position);
// The datagram as text (up to a first NUL byte, as a zeroed buffer reads
// it): one of the two tokens, else a decimal integer as the class library
// reads one (a sign, digits, 32 bits). Anything else is no cue.
std::optional<KaraokeCue> decodeKaraokeCue(std::string_view datagram);

class Station;

// Whose cues a karaoke receiver acts on. A cue drives the audience's
// screen, so it is of the kinds that change a window (peer_rules.h): taken
// from an address in one of the eight member slots, checked or not, from
// this PC's own addresses and 127.0.0.1, and in send-to-all mode from any
// unicast address of the own network.
bool mayCueFrom(std::string_view sender, bool inMemberSlot, std::string_view ownAddress,
                const std::vector<std::string>& ownInterfaceAddresses, bool sendToAll);
// The same over a station's member table, own addresses and mode.
bool mayCueFrom(const Station& station, const std::string& sender);

} // namespace mirelo::lan
