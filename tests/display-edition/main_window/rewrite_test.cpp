// The word-processor screen and the rewrites between displays: "ワ" and "再"
// switch the screens, "送" sends the lines on the screen to every checked
// member, and a receiving display shows a block at once below blank rows;
// the template pre-roll's block reset and page end.
#include "fixtures.h"

#include "suite/lan/comm_cipher.h"
#include "suite/lan/rewrites.h"

#include <gtest/gtest.h>

#include <regex>

namespace mirelo::testing {
namespace {

using namespace mirelo::lan;

constexpr int kRewritePort = 6713;
const std::string kEnd = sj("＜エラー＞行数違い！");

// A (.10) corrects, with B (.20) and C (.30) as its checked members; X
// (.99) is a bare host. The designed 60-pixel rows on every display.
struct Rewrites : ::testing::Test, MembersByHand {
    Station c{lan, "C", {"192.168.1.30/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(startAll({&c}));
        for (Station* s : {&a, &b, &c})
            s->w().CheckBox67->setChecked(false);
        setMembers(a, {{"192.168.1.20", true}, {"192.168.1.30", true}});
        setMembers(b, {});
        setMembers(c, {});
        settle();
    }
    // Lines into a display's buffer as captions, scrolled in.
    void show(display::Tvesk2e& w, const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines)
            w.ShowReceivedText(l.empty() ? sj("$改行$") : l);
        for (int n = 0; w.Timer1->Interval() != 0 && n < 100000; ++n)
            lan.clock.advance(30);
    }
    void fromX(const std::string& bytes, const std::string& to = "192.168.1.20")
    {
        x->sendTo(to, kRewritePort, bytes, nullptr);
        lan.clock.runUntilIdle();
    }
    // The texts of the rows 0..DisplayRows - 1 at rest.
    static std::vector<std::string> screenRows(const display::Tvesk2e& w)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < w.Screen.scroll().DisplayRows; ++i)
            rows.push_back(w.RichEdit2->line(w.Screen.scroll().lineOfRow(i)));
        return rows;
    }
    // Whether the band of row i of Image1 holds any ink.
    static bool rowHasInk(const display::Tvesk2e& w, int i)
    {
        const ui::Canvas& canvas = w.Image1->Picture().Canvas();
        for (int y = i * w.Screen.scroll().LineSpacing; y < (i + 1) * w.Screen.scroll().LineSpacing; ++y)
            for (int px = 0; px < 600; ++px)
                if (canvas.Pixels(px, y) != w.RichEdit2->color())
                    return true;
        return false;
    }
};

TEST_F(Rewrites, SendSendsTheSixRowsAndTheEndToEachMemberAndTheyShowThemAtOnce)
{
    const std::vector<std::string> lines = {"one", "two", "", "four", "five", "six"};
    show(wa(), {"before"});
    show(wa(), lines);
    ASSERT_EQ(wa().Screen.scroll().DisplayRows, 6);
    const int bLines = wb().RichEdit2->lineCount();

    wa().Button12->Click();
    ASSERT_TRUE(wa().Button14->Visible());
    wa().Button14->Click();
    lan.clock.runUntilIdle();

    // Seven datagrams per member, in slot order for each line.
    const auto sent = sentTo(lan, kRewritePort);
    ASSERT_EQ(sent.size(), 14u);
    const std::vector<std::string> block = {"one", "two", "$null$", "four", "five", "six", kEnd};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].toAddress, i % 2 == 0 ? "192.168.1.20" : "192.168.1.30") << i;
        EXPECT_EQ(sent[i].bytes, block[i / 2]) << i;
    }
    // The sender's histories start afresh; its own screen stays the box.
    EXPECT_EQ(wa().Screen.buffer().AppendLengthHistory[0], 0);
    EXPECT_EQ(wa().Screen.buffer().LineHistory[0], "");
    EXPECT_EQ(wa().Screen.scroll().ShownLine, wa().Screen.scroll().LineCount + 6);

    // Each receiver: six empty rows and the six lines, shown at rest
    // without a scroll, the step as it was.
    for (Station* s : {&b, &c}) {
        display::Tvesk2e& w = s->w();
        EXPECT_EQ(w.RichEdit2->lineCount(), bLines + 12);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.RichEdit2->line(bLines + i), "");
        EXPECT_EQ(screenRows(w), lines);
        EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
        EXPECT_EQ(w.Screen.scroll().LineCount, w.Screen.scroll().ShownLine);
        EXPECT_EQ(w.Timer1->Interval(), 0);
        EXPECT_FALSE(w.Screen.scroll().Accelerating);
        EXPECT_EQ(w.Edit9->Text(), "2");
        EXPECT_TRUE(rowHasInk(w, 0));
        EXPECT_FALSE(rowHasInk(w, 2)) << "the empty line";
        EXPECT_TRUE(rowHasInk(w, 5));
        EXPECT_EQ(w.RewriteBatch->lineCount(), 0);
    }
}

TEST_F(Rewrites, SendWithFewerBufferLinesThanRowsSendsTheMissingRowsEmpty)
{
    wa().RichEdit2->setText("x\r\ny\r\n");
    ASSERT_EQ(wa().Screen.scroll().LineCount, 2);
    wa().Button12->Click();
    wa().Button14->Click();
    lan.clock.runUntilIdle();
    std::vector<std::string> toB;
    for (const auto& r : sentTo(lan, kRewritePort))
        if (r.toAddress == "192.168.1.20")
            toB.push_back(r.bytes);
    EXPECT_EQ(toB, (std::vector<std::string>{"$null$", "$null$", "$null$", "$null$", "x", "y", kEnd}));
}

TEST_F(Rewrites, ResetThreeLinesAndPageEndShowExactlyThoseLinesAndTheRowsComeBack)
{
    ASSERT_EQ(wb().Screen.scroll().DisplayRows, 6);
    for (const char* t : {"stale", "`*", "one", "two", "three", "`@"})
        fromX(t);
    auto& w = wb();
    const int n = w.RichEdit2->lineCount();
    EXPECT_EQ(w.RichEdit2->line(n - 4), "");
    EXPECT_EQ(w.RichEdit2->line(n - 3), "one");
    EXPECT_EQ(w.RichEdit2->line(n - 1), "three");
    for (int i = 1; i <= 9; ++i)
        EXPECT_NE(w.RichEdit2->line(n - i), "stale") << "the reset dropped it";
    // Three rows of text from the top, nothing below them.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(rowHasInk(w, i), i < 3) << "row " << i;
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 6);
    EXPECT_EQ(w.Screen.scroll().ShownLine, n);
    EXPECT_EQ(w.Screen.scroll().LineCount, n);
    EXPECT_EQ(w.RewriteBatch->lineCount(), 0);

    // Lines of a block whose end never came go with the next block.
    fromX("lost");
    fromX("kept");
    fromX(kEnd);
    EXPECT_EQ(w.RichEdit2->line(w.RichEdit2->lineCount() - 2), "lost");
    EXPECT_EQ(w.RichEdit2->line(w.RichEdit2->lineCount() - 1), "kept");
}

TEST_F(Rewrites, AnEncipheredLineOfThreeHundredBytesArrivesWhole)
{
    // Varied characters: a line of one character repeated would survive
    // the cipher's halves being shuffled.
    const std::string kanji[] = {sj("字"), sj("幕"), sj("修"), sj("正"), sj("行")};
    std::string line;
    for (int i = 0; i < 150; ++i)
        line += kanji[i % 5];
    ASSERT_EQ(line.size(), 300u);
    wb().CheckBox42->setChecked(true);
    const std::string phrase = wb().Edit1->Text();
    const int offset = ComputeCommKeyOffset(phrase);
    auto enciphered = [&](const std::string& t) { return EncryptCommText(t, t.size(), phrase, offset); };
    fromX(enciphered(line));
    fromX(enciphered(kEnd));
    const std::string t = wb().RichEdit2->Text();
    EXPECT_EQ(t.substr(t.size() - line.size() - 4), "\r\n" + line + "\r\n");
}

TEST_F(Rewrites, OnlyDatagramsWithinTheLimitCountAndFromAnySenderWhateverTheLanSwitch)
{
    auto& w = wb();
    w.CheckBox22->setChecked(false); // "入力をＬＡＮに流す。" off
    fromX(std::string(1024, 'z'));
    EXPECT_EQ(w.RewriteBatch->lineCount(), 0);
    fromX(std::string(1023, 'y'));
    EXPECT_EQ(w.RewriteBatch->lineCount(), 1);
    fromX(kEnd);
    const std::string t = w.RichEdit2->Text();
    EXPECT_EQ(t.substr(t.size() - 1025), std::string(1023, 'y') + "\r\n");
}

TEST_F(Rewrites, ABlockWithoutEndKeepsOnlyItsNewestLines)
{
    auto& w = wb();
    for (int i = 0; i < kMostRewriteBatchLines + 5; ++i)
        x->sendTo("192.168.1.20", kRewritePort, "l" + std::to_string(i), nullptr);
    lan.clock.runUntilIdle();
    EXPECT_EQ(w.RewriteBatch->lineCount(), kMostRewriteBatchLines);
    EXPECT_EQ(w.RewriteBatch->line(0), "l5");
}

TEST_F(Rewrites, TheRecorderNotesEveryRewriteButTheEndMarker)
{
    auto& ra = a.program->karaokeRemoteWindow();
    auto& rb = b.program->karaokeRemoteWindow();
    ra.CheckBox1->setChecked(true);
    rb.CheckBox1->setChecked(true);
    const int before = ra.RichEdit1->lineCount();
    show(wa(), {"l1", "l2", "l3", "l4", "l5", "l6"});
    wa().Button12->Click();
    wa().Button14->Click();
    lan.clock.runUntilIdle();
    ASSERT_EQ(ra.RichEdit1->lineCount(), before + 6);
    // The time without leading zeros, then the mark and the warning (the
    // CP932 part compared as bytes, not as a pattern).
    const std::string sentLine = ra.RichEdit1->line(before + 5);
    const std::string tail = "," + sj("[自分]") + "," + sj("（送修正）カラオケ前ロールでは修正不可！") + "l6";
    ASSERT_GT(sentLine.size(), tail.size());
    EXPECT_TRUE(std::regex_match(sentLine.substr(0, sentLine.size() - tail.size()),
                                 std::regex("\\d+:\\d+:\\d+:\\d+")))
        << sentLine;
    EXPECT_EQ(sentLine.substr(sentLine.size() - tail.size()), tail);
    ASSERT_EQ(rb.RichEdit1->lineCount(), before + 6);
    const std::string received = rb.RichEdit1->line(before);
    EXPECT_NE(received.find(",[192.168.1.10]," + sj("（送修正）カラオケ前ロールでは修正不可！") + "l1"),
              std::string::npos)
        << received;
}

TEST_F(Rewrites, WaPutsTheBoxOverTheScreenAndSaiGoesBack)
{
    auto& w = wa();
    const int width = w.Panel6->Width();
    w.Button12->Click();
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 1);
    EXPECT_EQ(w.RichEdit2->Top(), w.Panel6->Top());
    EXPECT_EQ(w.RichEdit2->Width(), width);
    EXPECT_EQ(w.RichEdit2->Height(), w.Panel6->Height());
    EXPECT_FALSE(w.RichEdit2->ReadOnly());
    EXPECT_TRUE(w.Button14->Visible());
    EXPECT_EQ(w.RichEdit27->Left(), 75);
    EXPECT_EQ(w.RichEdit27->Width(), width - 75);

    // Lines that come meanwhile do not scroll: the box shows them.
    w.ShowReceivedText("new");
    EXPECT_EQ(w.Timer1->Interval(), 0);
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());

    w.Button13->Click();
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 0);
    EXPECT_GT(w.RichEdit2->Top(), w.Panel6->Height());
    EXPECT_TRUE(w.RichEdit2->ReadOnly());
    EXPECT_FALSE(w.Button14->Visible());
    EXPECT_EQ(w.RichEdit27->Left(), 50);
    EXPECT_EQ(w.Screen.scroll().LineCount, w.RichEdit2->lineCount());
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.Screen.scroll().LineCount);
    EXPECT_EQ(a.dialogs.shown.size(), 0u);

    // While the second monitor shows the screen, "再" redraws instead and
    // says how to leave.
    w.CheckBox38->setChecked(true);
    w.Button12->Click();
    w.ShowReceivedText("more");
    w.Button13->Click();
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 1);
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
    EXPECT_EQ(w.Timer1->Interval(), 0);
    EXPECT_EQ(a.dialogs.countContaining(sj("「スムーズ画面」に戻るには")), 1);
}

} // namespace
} // namespace mirelo::testing
