/*
 * Tests what a commit, an edit key or a function key in one display's input box does to that box,
 * to the display above it and to the network. Two simulated stations share one LAN and one clock,
 * so nothing moves until a helper runs the clock. Keys go in through the Qt widget or straight to
 * the key handler, and results are read from the sent datagrams, the display box's lines, the
 * clipboard and the dialogs. The fixture empties the sent list and A's dialogs at the end of its
 * set-up, so a test's counts start from zero.
 */
#include "station.h"
#include "../../platform/ui/key_events.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

using ui::kVkF2, ui::kVkF7, ui::kVkF8, ui::kVkF12;
constexpr int kTextPort = 6711, kMonitorPort = 6712;

// A (192.168.1.10) types; B (192.168.1.20) is its only checked member, set
// by hand and held against the search.
struct InputPart : ::testing::Test {
    // Declared before the stations, which are built on it; members are destroyed in reverse order,
    // so it also outlives them.
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    Station b{lan, "B", {"192.168.1.20/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        // Five simulated seconds let the start-up work finish before the member is set by hand and
        // the input cleared.
        lan.clock.advance(5000);
        auto& w = a.w();
        // The input part opens with its instructions; the inputter clears it.
        EXPECT_EQ(w.RichEdit1->line(0).substr(0, 6), sj("入力部"));
        w.RichEdit1->clear();
        setMembers(a, {{"192.168.1.20", true}});
        // What the member change sets off has to run before the list is cleared, or its datagrams
        // would count in a test.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    display::Tvesk2e& wa() { return a.w(); }
    display::Tvesk2e& wb() { return b.w(); }
    ui::Memo& input() { return *wa().RichEdit1; }
    // Calls the box's key-down handler directly: the widget is bypassed and no release follows.
    // Where the release matters, as in the empty-line test, use click().
    void key(int vk, bool shift = false)
    {
        int k = vk;
        input().OnKeyDown(k, ui::ShiftState{shift, false, false});
        lan.clock.runUntilIdle();
    }
    // Keys as the keyboard sends them to the input part's widget.
    QWidget* box() { return input().widget(); }
    void click(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        keyClick(box(), qtKey, m, text);
        lan.clock.runUntilIdle();
    }
    // Enter as the keyboard types it: the commit.
    void enter() { click(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
    void type(const std::string& t)
    {
        // The caret goes to the end first, so repeated calls append. The position is counted in
        // bytes of the CP932 text.
        input().setSelStart(static_cast<int>(input().Text().size()));
        input().typeText(t);
    }
    std::vector<std::string> textsSent()
    {
        std::vector<std::string> out;
        // Takes texts from either station in the order sent, so an unexpected one from B would
        // fail a comparison too.
        for (const net::SentRecord& r : sentTo(lan, kTextPort))
            out.push_back(r.bytes);
        return out;
    }
    static std::string lastLineOf(display::Tvesk2e& w)
    {
        const std::vector<std::string> l = w.RichEdit2->lines();
        // An empty result means either no lines or an empty last line; a test that must tell them
        // apart also compares the line count.
        return l.empty() ? std::string() : l.back();
    }
};

TEST_F(InputPart, EnterCommitsToOwnDisplayAndMembers)
{
    type(sj("こんにちは"));
    enter();
    EXPECT_EQ(lastLineOf(wa()), sj("こんにちは"));
    EXPECT_EQ(wa().Screen.buffer().LineHistory[0], sj("こんにちは"));
    EXPECT_EQ(textsSent(), std::vector<std::string>{sj("こんにちは")});
    EXPECT_EQ(lastLineOf(wb()), sj("こんにちは"));
    EXPECT_EQ(input().Text(), "");
    EXPECT_GT(wa().Timer1->Interval(), 0); // the scroll runs for the new line
}

// The keys the input part's own line shows: Ctrl+Enter breaks the line
// without a commit, Esc cuts everything to the clipboard, Ctrl+Z brings it
// back, and Enter still commits the whole text.
TEST_F(InputPart, CtrlEnterBreaksEscCutsAndCtrlZBringsTheCutBack)
{
    keyClicks(box(), QStringLiteral("ab"));
    click(Qt::Key_Return, Qt::ControlModifier);
    keyClicks(box(), QStringLiteral("cd"));
    EXPECT_EQ(input().Text(), "ab\r\ncd");
    EXPECT_TRUE(textsSent().empty());

    // A known content first, so the check after Esc proves that the cut replaced it.
    a.clipboard.setText("before");
    click(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_EQ(input().Text(), "");
    EXPECT_EQ(a.clipboard.text(), "ab\r\ncd");

    click(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(input().Text(), "ab\r\ncd");
    EXPECT_TRUE(textsSent().empty());

    enter();
    EXPECT_EQ(textsSent(), std::vector<std::string>{"ab\r\ncd"});
    // The text travels as one datagram, but its line break splits it on the display, where the
    // last line is just "cd".
    EXPECT_EQ(lastLineOf(wa()), "cd");
    EXPECT_EQ(input().Text(), "");

    // Esc on an empty input leaves the clipboard as it was.
    click(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_EQ(a.clipboard.text(), "ab\r\ncd");
}

// A size the box took from elsewhere (a paste, the input method) goes back
// to the input font's on Esc and on Enter.
TEST_F(InputPart, EnterAndEscBringTheInputPartBackToTheChosenSize)
{
    const int chosen = wa().FontDialog2.Font.Size;
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Esc");
        ui::FontSpec f = input().font();
        // Any size other than the chosen one would do; it is set anew in each round because the
        // key before has already restored it.
        f.Size = chosen + 7;
        input().setFont(f);
        type("x");
        if (byEnter)
            enter();
        else
            click(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        EXPECT_EQ(input().font().Size, chosen);
        EXPECT_EQ(input().Text(), "");
    }
}

TEST_F(InputPart, TheTextBeingConvertedShowsBlueOnWhiteInTheInputPartAndTheDisplayBox)
{
    for (ui::RichEdit* box : {wa().RichEdit1, wa().RichEdit2}) {
        const ui::RichEdit::CompositionColours c = box->compositionColours();
        EXPECT_EQ(c[1].text, 0xFF0000);
        EXPECT_EQ(c[1].background, ui::clWhite);
        EXPECT_EQ(c[0], ui::RichEdit::CompositionColour{}) << "the other entries stay";
    }
}

TEST_F(InputPart, EmptyLineShowsEmptyAndSendsMarkAndClearsPartnerMonitor)
{
    // The partner state is set directly, without the exchange that would normally lead to it.
    wa().MemberTable.HasPartner = true;
    wa().NMUDP2->setRemoteHost("192.168.1.20");
    const int before = wa().RichEdit2->lineCount();
    enter();
    EXPECT_EQ(wa().RichEdit2->lineCount(), before + 1);
    EXPECT_EQ(lastLineOf(wa()), "");
    EXPECT_EQ(textsSent(), std::vector<std::string>{sj("$改行$")});
    // The commit clears the partner's monitor; the release of Enter then
    // reports the empty input.
    const auto monitor = sentTo(lan, kMonitorPort);
    ASSERT_EQ(monitor.size(), 2u);
    EXPECT_EQ(monitor[0].bytes, " ");
    EXPECT_EQ(monitor[1].bytes, "$null$");
}

TEST_F(InputPart, OverLongTextIsRefusedAndKept)
{
    const struct {
        std::size_t bytes;
        bool warnings;
        bool refused;
    } cases[] = {{513, true, true}, {513, false, true}, {512, true, false}};
    // The limit is 512 bytes: 512 goes out, 513 is refused. Switching the warnings off silences
    // the dialog but does not lift the refusal.
    for (const auto& c : cases) {
        lan.lan.clearSent();
        a.dialogs.clear();
        wa().CheckBox23->setChecked(c.warnings);
        input().setText("kept");
        const std::string before = wa().RichEdit2->Text();
        // Called directly because the box takes no more than 254 typed characters. The return
        // value is true for a refusal, and the box's own "kept" shows whether the commit cleared
        // it.
        EXPECT_EQ(wa().SendInputLine(std::string(c.bytes, 'a')), c.refused) << c.bytes;
        EXPECT_EQ(a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), c.refused && c.warnings ? 1 : 0);
        EXPECT_EQ(textsSent().size(), c.refused ? 0u : 1u);
        EXPECT_EQ(input().Text(), c.refused ? "kept" : "");
        if (c.refused) {
            EXPECT_EQ(wa().RichEdit2->Text(), before);
        }
    }
}

TEST_F(InputPart, HoldsAtMost254Characters)
{
    type(std::string(300, 'a'));
    EXPECT_EQ(input().Text(), std::string(254, 'a'));
    input().clear();
    std::string kana;
    for (int i = 0; i < 300; ++i)
        kana += sj("あ");
    type(kana);
    // The limit counts characters, not bytes: 254 kana take 508 bytes, still within the 512 that a
    // commit accepts.
    EXPECT_EQ(text::charCount(input().Text()), 254u);
}

TEST_F(InputPart, SendToAllWithoutLocalEchoLeavesOwnDisplay)
{
    // The commit itself adds nothing to the own display: the own copy comes
    // back through the channel's broadcast.
    wa().CheckBox73->setChecked(true);
    wa().CheckBox41->setChecked(false);
    const std::string before = wa().RichEdit2->Text();
    EXPECT_FALSE(wa().SendInputLine("abc"));
    // Checked before the clock runs, while the broadcast copy cannot have come back yet.
    EXPECT_EQ(wa().RichEdit2->Text(), before);
    EXPECT_EQ(wa().Screen.buffer().LineHistory[0], "");
    lan.clock.runUntilIdle();
    bool broadcast = false;
    for (const net::SentRecord& r : lan.lan.sent())
        broadcast = broadcast || (r.toAddress == "192.168.1.255" && r.bytes == "abc");
    EXPECT_TRUE(broadcast);
}

TEST_F(InputPart, FunctionKeyMemoInsertsOrReplaces)
{
    display::TForm5& memo = a.program->functionKeyMemoWindow();
    memo.Edit56->setText("XY");
    // Without replace the memo goes in at the caret or over the selection: start 1, length 2 in
    // "abcd" swaps "bc" for "XY", giving "aXYd". With replace the whole text goes, wherever the
    // caret stands.
    const struct {
        bool replace;
        int selStart, selLength;
        std::string result;
    } cases[] = {{false, 2, 0, "abXYcd"}, {false, 1, 2, "aXYd"}, {true, 2, 0, "XY"}};
    for (const auto& c : cases) {
        memo.CheckBox2->setChecked(c.replace);
        input().setText("abcd");
        input().setSelStart(c.selStart);
        input().setSelLength(c.selLength);
        key(kVkF2);
        EXPECT_EQ(input().Text(), c.result);
    }
}

TEST_F(InputPart, F8BracketsTheInput)
{
    wa().CheckBox43->setChecked(true);
    EXPECT_TRUE(a.program->functionKeyMemoWindow().Label1->Visible());
    input().setText("ab\r\ncd");
    key(kVkF8);
    // One pair of brackets encloses the whole text, line break included, rather than a pair for
    // each line.
    EXPECT_EQ(input().Text(), sj("「ab\r\ncd」"));
    input().setText("x");
    key(kVkF8, true);
    EXPECT_EQ(input().Text(), sj("♪x♪"));
}

TEST_F(InputPart, F7BuildsCorrectionNoticeFromDisplaySelection)
{
    wa().CheckBox52->setChecked(true);
    auto& box = *wa().RichEdit2;
    box.addLine("abc");
    box.addLine("def");
    // The box's text ends in a line break, so the last 8 bytes are "c", CR LF, "def", CR LF.
    // Selecting 6 of them leaves out the final break, and the notice drops the inner one, giving
    // "cdef".
    box.setSelStart(static_cast<int>(box.Text().size()) - 8); // "c\r\ndef"
    box.setSelLength(6);
    key(kVkF7);
    EXPECT_EQ(input().Text(), sj("訂正：↑の「cdef」は「」です。"));

    // A longer selection is cut to 253 bytes, never inside a character.
    std::string kana;
    for (int i = 0; i < 200; ++i)
        kana += sj("あ");
    box.addLine(kana);
    // 200 kana are 400 bytes and the closing line break 2 more, hence 402 back from the end. Byte
    // 253 would be the first half of the 127th kana, so the cut falls at 252, after 126 whole
    // ones.
    box.setSelStart(static_cast<int>(box.Text().size()) - 402);
    box.setSelLength(400);
    input().clear();
    int k = kVkF7;
    // This time the key goes to the display box's own handler; the notice still lands in the input
    // part.
    box.OnKeyDown(k, {});
    EXPECT_EQ(input().Text(), sj("訂正：↑の「") + kana.substr(0, 252) + sj("」は「」です。"));
}

TEST_F(InputPart, F12SendsEmptyLineThenTheText)
{
    type("abc");
    key(kVkF12);
    EXPECT_EQ(textsSent(), (std::vector<std::string>{sj("$改行$"), "abc"}));
    const std::vector<std::string> l = wa().RichEdit2->lines();
    // Needed before the index below: with fewer than two lines, the unsigned size minus 2 would
    // wrap round.
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "");
    EXPECT_EQ(l.back(), "abc");
    EXPECT_EQ(input().Text(), "");
}

TEST_F(InputPart, CommitIsRecordedWhileTheRecorderIsOn)
{
    display::TForm7& recorder = a.program->karaokeRemoteWindow();
    recorder.CheckBox1->setChecked(true);
    enter();
    const std::string last = recorder.RichEdit1->lines().back();
    // An empty commit is recorded with the same mark that is sent for it. The search is for a part
    // of the line, so whatever precedes the sender field is left open.
    EXPECT_NE(last.find(sj(",[自分],$改行$")), std::string::npos) << text::toUtf8(last);
}

} // namespace
} // namespace mirelo::testing
