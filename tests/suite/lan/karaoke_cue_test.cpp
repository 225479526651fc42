// The karaoke cues as the two karaoke ports carry them, and whose cues a
// receiver acts on.
#include "suite/lan/karaoke_cue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mirelo::lan {
namespace {

using Kind = KaraokeCue::Kind;

TEST(KaraokeCue, ReadsTheTwoTokensAndAnyThirtyTwoBitDecimalAsItCame)
{
    // An empty optional means the text is no cue at all, which differs from a cue at position 0.
    struct Case {
        std::string text;
        std::optional<KaraokeCue> cue;
    };
    // Tokens must match in full and in case, and a number may have no leading blank. 2147483647 is
    // the largest int; one more is refused rather than wrapped to a negative position.
    const Case cases[] = {
        {"$next$", KaraokeCue{Kind::Next, 0}},
        {"$befor$", KaraokeCue{Kind::Previous, 0}},
        {"50", KaraokeCue{Kind::Position, 50}},
        // Beyond the slider's range: the receiving slider clamps it.
        {"150", KaraokeCue{Kind::Position, 150}},
        {"-3", KaraokeCue{Kind::Position, -3}},
        {"2147483647", KaraokeCue{Kind::Position, 2147483647}},
        // A zeroed buffer ends the text at its first NUL.
        {std::string("7\0xyz", 5), KaraokeCue{Kind::Position, 7}},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"2147483648", std::nullopt},
        {"$next", std::nullopt},
        {"$before$", std::nullopt},
        {"$NEXT$", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeKaraokeCue(c.text), c.cue);
    }
}

TEST(KaraokeCue, WritesWhatItReads)
{
    // Next and Previous carry position 0 because decoding fills in 0 for them; with another number
    // the comparison after the round trip would fail. Positions 0 and 100 are tried as well.
    for (const KaraokeCue& cue : {KaraokeCue{Kind::Next, 0}, KaraokeCue{Kind::Previous, 0},
                                  KaraokeCue{Kind::Position, 0}, KaraokeCue{Kind::Position, 100}}) {
        EXPECT_EQ(decodeKaraokeCue(encodeKaraokeCue(cue)), cue);
    }
    // The token is spelt without a final "e" on the wire. Correcting it would break the exchange,
    // since the decoder refuses "$before$".
    EXPECT_EQ(encodeKaraokeCue({Kind::Previous, 0}), "$befor$");
    EXPECT_EQ(encodeKaraokePosition(30), "30");
}

TEST(KaraokeCue, IsTakenFromMemberSlotsOwnAddressesAndThisPcAndInSendToAllModeFromTheOwnNetwork)
{
    // This PC has two addresses. The first is also passed as the own address whose network counts
    // in send-to-all mode; the whole list is used to recognise this PC's other addresses.
    const std::vector<std::string> own{"192.168.1.10", "10.0.0.7"};
    struct Case {
        const char* name;
        const char* sender;
        bool inMemberSlot;
        bool sendToAll;
        bool taken;
    };
    const Case cases[] = {
        {"a member, partner or not", "192.168.1.11", true, false, true},
        {"a stranger of the LAN", "192.168.1.12", false, false, false},
        {"this PC's other address", "10.0.0.7", false, false, true},
        {"the other program here", "127.0.0.1", false, false, true},
        {"send to all: the own network", "192.168.1.12", false, true, true},
        {"send to all: another network", "192.168.2.12", false, true, false},
        {"send to all: never a broadcast address", "192.168.1.255", false, true, false},
        {"no sender", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayCueFrom(c.sender, c.inMemberSlot, "192.168.1.10", own, c.sendToAll), c.taken);
    }
}

} // namespace
} // namespace mirelo::lan
