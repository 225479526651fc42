/*
 * Sends notices through tellNotice, which picks the box, the page or neither from the PeerChanges
 * state and the shown switch. A Held object marks a peer's change as under way for as long as it
 * lives.
 */
#include "suite/lan/peer_changes.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::lan {
namespace {

using text::sj;

TEST(PeerChanges, NoticesGoToThePageWhileAPeersChangeIsUnderWayAndInABoxOtherwise)
{
    PeerChanges changes;
    std::vector<std::string> boxes, page;
    auto tell = [&](bool shown, const std::string& text) {
        tellNotice(
            changes, shown, text, [&](const std::string& t) { boxes.push_back(t); },
            [&](const std::string& tag, const std::string& line) { page.push_back(tag + line); });
    };
    tell(true, "mine");
    tell(false, "switch off");
    {
        // The inner hold ends first and must not end the outer one, so "quiet" still goes to the
        // page, even with its switch off.
        const PeerChanges::Held outer(changes);
        {
            const PeerChanges::Held inner(changes);
            tell(true, sj("一行目\r\n二行目\n三"));
        }
        EXPECT_TRUE(changes.underWay()) << "nested holds count";
        tell(false, "quiet");
    }
    EXPECT_FALSE(changes.underWay());
    tell(true, "mine again");
    EXPECT_EQ(boxes, (std::vector<std::string>{"mine", "mine again"}));
    // CR LF counts as one break and leaves one blank, not two.
    EXPECT_EQ(page, (std::vector<std::string>{sj("遠隔操作の通知：一行目 二行目 三"), sj("遠隔操作の通知：") + "quiet"}));
}

TEST(PeerChanges, APageLineKeepsEveryDoubleByteCharacterWhole)
{
    // "表" and "予" end in the byte 0x5C: they stay whole; only CR and LF
    // become blanks.
    const std::string text = sj("表示\n予定");
    EXPECT_EQ(peerNoticeLine(text), sj("表示 予定"));
    EXPECT_EQ(noticeWay(PeerChanges{}, false), NoticeWay::Nowhere);
}

} // namespace
} // namespace mirelo::lan
