// The karaoke cues as the two karaoke ports carry them, and whose cues a
// receiver acts on.
#include "suite/lan/karaoke_cue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelo::lan {
namespace {

using Kind = KaraokeCue::Kind;

TEST(KaraokeCue, ReadsTheTwoTokensAndAnyThirtyTwoBitDecimalAsItCame)
{
    struct Case {
        std::string text;
        std::optional<KaraokeCue> cue;
    };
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
    for (const KaraokeCue& cue : {KaraokeCue{Kind::Next, 0}, KaraokeCue{Kind::Previous, 0},
                                  KaraokeCue{Kind::Position, 0}, KaraokeCue{Kind::Position, 100}}) {
        EXPECT_EQ(decodeKaraokeCue(encodeKaraokeCue(cue)), cue);
    }
    EXPECT_EQ(encodeKaraokeCue({Kind::Previous, 0}), "$befor$");
    EXPECT_EQ(encodeKaraokePosition(30), "30");
}

TEST(KaraokeCue, IsTakenFromThePartnerWhileThePartnershipStandsAndFromThisPc)
{
    struct Case {
        const char* sender;
        bool hasPartner;
        const char* partner;
        bool taken;
    };
    const Case cases[] = {
        {"192.168.1.11", true, "192.168.1.11", true},
        {"192.168.1.12", true, "192.168.1.11", false},
        // The socket keeps the last partner's address after a cancel.
        {"192.168.1.11", false, "192.168.1.11", false},
        {"127.0.0.1", false, "", true},
        {"127.0.0.1", true, "192.168.1.11", true},
        {"", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sender) + " partner " + c.partner);
        EXPECT_EQ(mayCueFrom(c.sender, c.hasPartner, c.partner), c.taken);
    }
}

} // namespace
} // namespace mirelo::lan
