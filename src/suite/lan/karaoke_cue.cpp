/*
 * Translates karaoke cues to and from their datagram text and decides whose cues count. Encoding
 * writes a token or a decimal number, and decoding tries the two tokens before it reads a number.
 * The permission check is left to the rules for window changes, so both stay alike.
 */
#include "suite/lan/karaoke_cue.h"

#include "suite/lan/peer_rules.h"
#include "suite/lan/station.h"
#include "platform/text/cp932.h"

namespace mirelo::lan {

std::string encodeKaraokeCue(const KaraokeCue& cue)
{
    switch (cue.kind) {
    case KaraokeCue::Kind::Next: return std::string(kKaraokeNext);
    case KaraokeCue::Kind::Previous: return std::string(kKaraokePrevious);
    case KaraokeCue::Kind::Position: break;
    }
    return encodeKaraokePosition(cue.position);
}

std::string encodeKaraokePosition(int position) { return std::to_string(position); }

std::optional<KaraokeCue> decodeKaraokeCue(std::string_view datagram)
{
    // Without a NUL, find returns npos and substr keeps the whole datagram.
    const std::string_view text = datagram.substr(0, datagram.find('\0'));
    if (text == kKaraokeNext)
        return KaraokeCue{KaraokeCue::Kind::Next, 0};
    if (text == kKaraokePrevious)
        return KaraokeCue{KaraokeCue::Kind::Previous, 0};
    try {
        // strToInt reports bad text by throwing. Caught here, it becomes an empty result, so a
        // malformed datagram does not raise an exception in the receiver.
        return KaraokeCue{KaraokeCue::Kind::Position, text::strToInt(text)};
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
}

bool mayCueFrom(std::string_view sender, bool inMemberSlot, std::string_view ownAddress,
                const std::vector<std::string>& ownInterfaceAddresses, bool sendToAll)
{
    return mayChangeWindows(sender, inMemberSlot, ownAddress, ownInterfaceAddresses, sendToAll);
}

bool mayCueFrom(const Station& station, const std::string& sender) { return station.acceptsWindowChangesFrom(sender); }

} // namespace mirelo::lan
