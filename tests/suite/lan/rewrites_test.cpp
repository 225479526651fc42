#include "suite/lan/rewrites.h"

#include "suite/lan/comm_cipher.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelo::lan;
using mirelo::text::sj;

namespace {

TEST(RewritesTest, MarkersAndLinesAreToldApartByteForByte)
{
    EXPECT_EQ(classifyRewrite("`*"), RewriteKind::BlockReset);
    EXPECT_EQ(classifyRewrite("`@"), RewriteKind::PageEnd);
    EXPECT_EQ(classifyRewrite(sj("＜エラー＞行数違い！")), RewriteKind::End);
    for (const std::string& line : {std::string("`* "), std::string("`"), std::string("@"), std::string("$null$"),
                                    sj("＜エラー＞行数違い！") + " ", std::string("`@\r\n"), std::string()})
        EXPECT_EQ(classifyRewrite(line), RewriteKind::Line) << line;

    // An empty line travels as the token and comes back empty; nothing
    // else changes on the way.
    EXPECT_EQ(rewriteLineText(""), "$null$");
    EXPECT_EQ(displayLineOfRewrite("$null$"), "");
    EXPECT_EQ(rewriteLineText("abc"), "abc");
    EXPECT_EQ(displayLineOfRewrite("$null$ "), "$null$ ");
}

TEST(RewritesTest, TheBlockIsTheRowsBeforeTheLineCountAndTheEndMarker)
{
    const std::vector<std::string> buffer = {"l0", "l1", "", "l3", "l4", "l5", "l6", "l7"};
    auto at = [&buffer](int i) { return buffer.at(static_cast<std::size_t>(i)); };
    const std::string end = sj("＜エラー＞行数違い！");
    EXPECT_EQ(rewriteBlock(8, 6, 8, at), (std::vector<std::string>{"$null$", "l3", "l4", "l5", "l6", "l7", end}));
    // Rows above the buffer's first line and lines past its end are the
    // screen's empty rows: never read, sent as empty lines.
    EXPECT_EQ(rewriteBlock(3, 6, 8, at), (std::vector<std::string>{"$null$", "$null$", "$null$", "l0", "l1", "$null$", end}));
    EXPECT_EQ(rewriteBlock(10, 4, 8, at), (std::vector<std::string>{"l6", "l7", "$null$", "$null$", end}));
    EXPECT_EQ(rewriteBlock(8, 0, 8, at), (std::vector<std::string>{end}));
    EXPECT_EQ(rewriteBlock(8, -3, 8, at), (std::vector<std::string>{end}));
}

TEST(RewritesTest, ALongLineIsCutToWhatTheReceiverStillReads)
{
    const std::string kanji = sj("漢"); // two bytes
    std::string plain(1022, 'a');
    plain += kanji; // 1024 bytes, the character across the limit
    EXPECT_EQ(sendableRewriteLine(plain, false), std::string(1022, 'a'));
    EXPECT_EQ(sendableRewriteLine(std::string(1023, 'b'), false).size(), 1023u);
    EXPECT_EQ(sendableRewriteLine(std::string(300, 'c'), true).size(), 300u);

    // Enciphered, the cut keeps the datagram below the drop limit, and one
    // byte more would reach it.
    const std::string phrase = sj("合言葉");
    const int offset = ComputeCommKeyOffset(phrase);
    const std::string most = sendableRewriteLine(std::string(2000, 'd'), true);
    EXPECT_EQ(most.size(), kMostRewriteCipheredBytes);
    EXPECT_LT(EncryptCommText(most, most.size(), phrase, offset).size(), kRewriteDropAt);
    const std::string over(kMostRewriteCipheredBytes + 1, 'd');
    EXPECT_GE(EncryptCommText(over, over.size(), phrase, offset).size(), kRewriteDropAt);
}

TEST(RewritesTest, AnEncipheredLineCutShortDoesNotDecipherToItsHead)
{
    // Why the receiver reads a rewrite whole: its first 256 Base64
    // characters decipher to bytes that are not the line's first 192.
    const std::string kanji[] = {sj("字"), sj("幕"), sj("修"), sj("正"), sj("行")};
    std::string line;
    for (int i = 0; i < 150; ++i)
        line += kanji[i % 5];
    ASSERT_EQ(line.size(), 300u);
    const std::string phrase = sj("合言葉");
    const int offset = ComputeCommKeyOffset(phrase);
    const std::string sent = EncryptCommText(line, line.size(), phrase, offset);
    ASSERT_EQ(sent.size(), 400u);
    EXPECT_EQ(DecryptCommText(sent, sent.size(), phrase, offset), line);
    const std::string cut = DecryptCommText(sent.substr(0, 256), 256, phrase, offset);
    EXPECT_NE(cut, line.substr(0, cut.size()));
}

TEST(RewritesTest, RecordTextWarnsThatThePreRollCannotCorrect)
{
    EXPECT_EQ(rewriteRecordText("abc"), sj("（送修正）カラオケ前ロールでは修正不可！") + "abc");
}

} // namespace

namespace {

TEST(RewriteCollectorTest, TheCorrectionMarkIsTheCountTwice)
{
    EXPECT_EQ(correctionMarkerLine(3), "\x3c\x63\x72\x63\x74\x3a\x33\x3a\x3e\x33\x8d\x73\x8f\x43\x90\xb3");
    EXPECT_EQ(correctionMarkerLine(12), "<crct:12:>12" + sj("行修正"));
}

TEST(RewriteCollectorTest, EachSenderCountsItsOwnBlock)
{
    RewriteCollector c;
    const std::string end = rewriteEndMarker();
    EXPECT_FALSE(c.add("b", "B1"));
    EXPECT_FALSE(c.add("c", "C1"));
    EXPECT_FALSE(c.add("b", "$null$"));
    EXPECT_FALSE(c.add("c", "C2"));
    EXPECT_FALSE(c.add("c", "C3"));
    EXPECT_EQ(c.blockOf("c"), (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_EQ(c.add("b", end), (std::vector<std::string>{"B1", "$null$"}));
    EXPECT_EQ(c.senderCount(), 1u);
    EXPECT_EQ(c.add("c", end), (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_EQ(c.senderCount(), 0u);
    // An end marker alone is an empty block.
    EXPECT_EQ(c.add("b", end), std::vector<std::string>{});
}

TEST(RewriteCollectorTest, SendersAndLinesStayWithinTheirBounds)
{
    RewriteCollector c;
    for (std::size_t i = 0; i <= kMostRewriteSenders; ++i)
        c.add("10.0.0." + std::to_string(i), "x");
    // The first block opened went for the seventeenth sender.
    EXPECT_EQ(c.senderCount(), kMostRewriteSenders);
    EXPECT_EQ(c.lineCount("10.0.0.0"), 0u);
    EXPECT_EQ(c.lineCount("10.0.0.1"), 1u);

    RewriteCollector one;
    for (int i = 0; i < kMostRewriteBatchLines + 3; ++i)
        one.add("b", std::to_string(i));
    const std::vector<std::string> block = *one.add("b", rewriteEndMarker());
    ASSERT_EQ(block.size(), static_cast<std::size_t>(kMostRewriteBatchLines));
    EXPECT_EQ(block.front(), "3");
}

} // namespace
