// The liaison message: the sender's name and the typed lines as one text,
// "$改行$" for nothing, and a received text as exactly one history line.
#include "suite/lan/liaison_message.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::lan {
namespace {

using text::sj;

TEST(LiaisonMessage, TheNameHeadsTheLinesJoinedAndNothingTravelsAsTheEmptyMark)
{
    // No separator goes between the name and the lines, so a receiver cannot split them again. An
    // empty name with two empty lines still joins to nothing and travels as the mark.
    EXPECT_EQ(liaisonMessage(sj("田中"), {"abc", "def"}), sj("田中") + "abcdef");
    EXPECT_EQ(liaisonMessage(sj("田中"), {}), sj("田中"));
    EXPECT_EQ(liaisonMessage("", {"", ""}), sj("$改行$"));
}

TEST(LiaisonMessage, AReceivedTextIsOneHistoryLine)
{
    struct Case {
        std::string received, line;
    };
    // CR, LF and tab each become one blank, so "\r\n" leaves two. The text ends at its first NUL.
    // The second byte of "表" is 5C, the backslash, and must stay. The mark counts only as the
    // whole text.
    for (const Case& c : {Case{sj("$改行$"), ""}, Case{"a\r\nb\tc", "a  b c"},
                          Case{std::string("ab\0cd", 5), "ab"}, Case{sj("表示"), sj("表示")},
                          Case{sj("$改行$") + "x", sj("$改行$") + "x"}}) {
        SCOPED_TRACE(c.received);
        EXPECT_EQ(liaisonHistoryLine(c.received), c.line);
    }
}

TEST(LiaisonMessage, ABroadcastSenderIsIgnoredOnlyInSendToAllMode)
{
    EXPECT_TRUE(liaisonSenderIgnored(true, "192.168.1.255"));
    EXPECT_FALSE(liaisonSenderIgnored(true, "192.168.1.20"));
    EXPECT_FALSE(liaisonSenderIgnored(false, "192.168.1.255"));
}

TEST(LiaisonMessage, AFullHistoryGivesUpWholeOldestParagraphsForANewLine)
{
    // With their line breaks the paragraphs take 102 and 202 bytes, 304 together.
    const std::string old(100, 'o'), newer(200, 'n');
    const std::string history = old + "\r\n" + newer + "\r\n";
    // 304 bytes, the new line and its own two-byte break come to exactly the limit, so nothing is
    // cut.
    EXPECT_EQ(liaisonHistoryCut(history, kLiaisonHistoryLimit - history.size() - 2), 0u) << "it fits";
    EXPECT_EQ(liaisonHistoryCut(history, kLiaisonHistoryLimit - history.size() - 1), old.size() + 2);
    EXPECT_EQ(liaisonHistoryCut(history, kLiaisonHistoryLimit - newer.size() - 4), old.size() + 2);
    // Dropping the older paragraph leaves 202 bytes; with limit - 203 more and a break that is one
    // byte too many, so both go.
    EXPECT_EQ(liaisonHistoryCut(history, kLiaisonHistoryLimit - newer.size() - 3), history.size());
    EXPECT_EQ(liaisonHistoryCut("no break", kLiaisonHistoryLimit), 8u) << "a history without a break goes whole";
}

} // namespace
} // namespace mirelo::lan
