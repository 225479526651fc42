/*
 * Checks that "undo", "del" and "cls", given by key at one display or sent as bare datagrams, edit
 * the displays of a small virtual network as they should. A test commits lines at A, which reach
 * the members' buffers, then presses F9 or F11 and compares buffers, input box, screen and the
 * datagrams recorded on the command port. Every helper that types or sends runs the virtual clock
 * until idle, so results can be read as soon as it returns. The record of sent datagrams keeps
 * growing, so a test clears it before the step whose traffic it counts.
 */
#include "fixtures.h"

#include "platform/ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <regex>

namespace mirelo::testing {
namespace {

constexpr int kEditCommandPort = 6723;
// Captions travel on this port and edit commands on the other, so commandsSent() counts commands
// without the texts that commits send.
constexpr int kTextPort = 6711;

// A (192.168.1.10) types, with B (.20) and C (.30) as its checked members,
// set by hand and held against the search; X (.99) is a bare host.
struct EditCommands : ::testing::Test, MembersByHand {
    Station c{lan, "C", {"192.168.1.30/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(startAll({&c}));
        // The order of this list is the slot order in which commands go out, so B's copy is
        // expected before C's. B and C get empty lists and have no members to send to.
        setMembers(a, {{"192.168.1.20", true}, {"192.168.1.30", true}});
        setMembers(b, {});
        setMembers(c, {});
        wa().RichEdit1->clear();
        settle();
    }
    display::Tvesk2e& wc() { return c.w(); }
    ui::Memo& input() { return *wa().RichEdit1; }

    // Replaces whatever the input box held, including text that an earlier undo put back, and
    // returns once the line has reached the other stations.
    void commit(const std::string& text)
    {
        input().setText(text);
        wa().CommitInputPart();
        lan.clock.runUntilIdle();
    }
    void key(int vk, bool shift = false)
    {
        int k = vk;
        input().OnKeyDown(k, ui::ShiftState{shift, false, false});
        lan.clock.runUntilIdle();
    }
    void f9(bool shift = false) { key(ui::kVkF9, shift); }
    // "del", or "cls" with Shift, through the input part's key.
    void f11(bool shift = false)
    {
        wa().CheckBox50->setChecked(true);
        key(ui::kVkF11, shift);
    }
    void fromX(const std::string& bytes, const std::string& to = "192.168.1.20")
    {
        x->sendTo(to, kEditCommandPort, bytes, nullptr);
        lan.clock.runUntilIdle();
    }
    std::vector<net::SentRecord> commandsSent() { return sentTo(lan, kEditCommandPort); }
    static std::string textOf(display::Tvesk2e& w) { return w.RichEdit2->Text(); }
    // The last line as it went into the buffer (the box may show it wrapped).
    static std::string lastLine(display::Tvesk2e& w)
    {
        const std::string t = w.RichEdit2->Text();
        const std::size_t end = t.size() >= 2 ? t.size() - 2 : 0;
        // The search begins at end - 1 so that it can't find the last line's own CR LF. For
        // "first\r\nsecond\r\n" the size is 15 and end is 13; the search finds the break at 5, so
        // from is 7 and the result is "second". The test for end == 0 keeps end - 1 from wrapping
        // round.
        const std::size_t start = end == 0 ? std::string::npos : t.rfind("\r\n", end - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 2;
        return t.substr(from, end - from);
    }
    // Every row of the screen lies beyond the buffer or on an empty line:
    // it shows none of the lines, and the picture holds nothing but the
    // background.
    static bool screenShowsNoLine(display::Tvesk2e& w)
    {
        // Goes one row past DisplayRows. Rows can map to lines outside the buffer, so the index is
        // checked before the line is read.
        for (int i = 0; i <= w.Screen.scroll().DisplayRows; ++i) {
            const int line = w.Screen.scroll().lineOfRow(i);
            if (line >= 0 && line < w.RichEdit2->lineCount() && !w.RichEdit2->line(line).empty())
                return false;
        }
        const ui::Canvas& canvas = w.Image1->Picture().Canvas();
        const ui::Color bg = w.RichEdit2->color();
        // Samples every second pixel in both directions and only the first 400 columns, so text
        // meant to be noticed here has to be solid and near the left edge.
        for (int y = 0; y < w.Screen.scroll().DisplayRows * w.Screen.scroll().LineSpacing; y += 2)
            for (int px = 0; px < 400; px += 2)
                if (canvas.Pixels(px, y) != bg)
                    return false;
        return true;
    }
};

TEST_F(EditCommands, UndoTakesTheNewestLineOffEveryDisplayAndBackIntoTheInput)
{
    wa().CheckBox16->setChecked(true);
    commit("first");
    const std::string beforeA = textOf(wa()), beforeB = textOf(wb()), beforeC = textOf(wc());
    commit("second");
    // Makes sure the line did arrive at B; otherwise B's text would equal beforeB even if the undo
    // never reached it.
    ASSERT_EQ(lastLine(wb()), "second");
    lan.lan.clearSent();

    f9();
    EXPECT_EQ(textOf(wa()), beforeA);
    EXPECT_EQ(input().Text(), "second");
    EXPECT_EQ(wa().Screen.buffer().LineHistory[0], "first");
    // One plain "undo" to each checked member, in slot order.
    const auto sent = commandsSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.20");
    EXPECT_EQ(sent[1].toAddress, "192.168.1.30");
    EXPECT_EQ(sent[0].bytes, "undo");
    EXPECT_EQ(sent[1].bytes, "undo");
    EXPECT_EQ(textOf(wb()), beforeB);
    EXPECT_EQ(textOf(wc()), beforeC);
    EXPECT_EQ(wb().Screen.buffer().LineHistory[0], "first");
    // "再描画する（従来と同じ）": the screen rests at the buffer's end at once.
    EXPECT_EQ(wa().Screen.scroll().ShownLine, wa().RichEdit2->lineCount());
    EXPECT_EQ(wa().Screen.scroll().LineCount, wa().Screen.scroll().ShownLine);
    EXPECT_EQ(wa().Timer1->Interval(), 0);
    EXPECT_EQ(wa().RichEdit2->SelStart(), static_cast<int>(beforeA.size()));

    // The next commit is taken back in its turn, and the line before it too.
    commit("third");
    f9(true);
    EXPECT_EQ(input().Text(), "third");
    // Plain F9 puts the returned text in front of what the input holds, which would give
    // "firstthird" here.
    f9(true);
    EXPECT_EQ(input().Text(), "thirdfirst") << "Shift+F9 puts it after the input";
}

TEST_F(EditCommands, JoinedTextsComeBackInTurnAsTheOptionsSay)
{
    // The undos return "B" and then "A", each placed before what is there. The first option alone
    // puts a line break between them, giving "A\r\nB"; with both options on, the two texts meet
    // without a break, as with neither.
    const struct {
        bool ownLine, onlyEmpty;
        std::string input;
    } cases[] = {
        {false, false, "AB"},
        {true, false, "A\r\nB"},
        {true, true, "AB"},
    };
    for (const auto& k : cases) {
        for (auto* w : {&wa(), &wb()})
            w->CheckBox8->setChecked(true); // "空行のみ改行"
        // CheckBox35 has to be set before CheckBox36, because the second won't stay checked while
        // the first is off.
        wa().CheckBox35->setChecked(k.ownLine);
        wa().CheckBox36->setChecked(k.onlyEmpty);
        input().clear();
        commit({}); // a line of their own to join
        const std::string beforeA = textOf(wa()), beforeB = textOf(wb());
        commit("A");
        commit("B");
        EXPECT_EQ(lastLine(wa()), "AB");
        EXPECT_EQ(lastLine(wb()), "AB");
        // Both texts share one line by now, yet the undo takes off only the piece added last: "AB"
        // becomes "A".
        f9();
        EXPECT_EQ(lastLine(wa()), "A");
        EXPECT_EQ(lastLine(wb()), "A");
        f9();
        EXPECT_EQ(input().Text(), k.input) << k.ownLine << k.onlyEmpty;
        EXPECT_EQ(textOf(wa()), beforeA);
        EXPECT_EQ(textOf(wb()), beforeB);
    }
}

// With 4 columns the twelve letters become the lines "abcd", "efgh" and "ijkl", and each is a step
// of its own in the undo history.
TEST_F(EditCommands, AFoldedCommitNeedsOneUndoForEachPiece)
{
    wa().Edit20->setText("4");
    wa().CheckBox45->setChecked(true);
    const std::string before = textOf(wa());
    commit("abcdefghijkl");
    ASSERT_EQ(lastLine(wa()), "ijkl");

    f9();
    EXPECT_EQ(input().Text(), "ijkl") << "the first undo puts back only the last piece";
    EXPECT_EQ(lastLine(wa()), "efgh");
    // Emptied so that the next two undos build "abcdefgh" alone: "efgh" comes back first, then
    // "abcd" goes in front of it.
    input().clear();
    f9();
    EXPECT_EQ(lastLine(wa()), "abcd");
    f9();
    EXPECT_EQ(input().Text(), "abcdefgh");
    EXPECT_EQ(textOf(wa()), before);
    EXPECT_EQ(commandsSent().size(), 6u); // three undos, two members each
}

TEST_F(EditCommands, TheSixthUndoInARowDoesNothing)
{
    // This line marks the state that a sixth undo would bring back, so the later comparisons with
    // beforeA and beforeB show that "1" was not taken.
    commit("0");
    const std::string beforeA = textOf(wa()), beforeB = textOf(wb());
    for (const char* t : {"1", "2", "3", "4", "5", "6"})
        commit(t);
    lan.lan.clearSent();
    for (int i = 0; i < 5; ++i)
        f9();
    // The undos return 6, 5, 4, 3 and 2, each placed in front, which reads "23456". Five undos to
    // two members make the ten datagrams below.
    EXPECT_EQ(input().Text(), "23456");
    EXPECT_EQ(lastLine(wa()), "1");
    EXPECT_EQ(commandsSent().size(), 10u);

    f9();
    EXPECT_EQ(input().Text(), "23456");
    EXPECT_EQ(lastLine(wa()), "1");
    EXPECT_EQ(commandsSent().size(), 10u) << "nothing sent for the sixth";
    EXPECT_NE(textOf(wa()), beforeA);
    EXPECT_EQ(lastLine(wb()), "1");
    EXPECT_NE(textOf(wb()), beforeB);
}

TEST_F(EditCommands, ClsClearsEveryScreenAndNoUndoFollowsIt)
{
    for (const bool joinMode : {false, true}) {
        for (auto* w : {&wa(), &wb(), &wc()})
            w->CheckBox8->setChecked(joinMode);
        // Solid squares give the sampled pixel check something it can't miss, and the assertion
        // after it proves that the check can fail before it is relied on.
        commit(sj("■■■■■"));
        ASSERT_FALSE(screenShowsNoLine(wb()));
        const int linesB = wb().RichEdit2->lineCount();
        lan.lan.clearSent();

        f11(true);
        const auto sent = commandsSent();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].bytes, "cls");
        EXPECT_EQ(sent[1].bytes, "cls");
        for (auto* w : {&wa(), &wb(), &wc()}) {
            EXPECT_TRUE(screenShowsNoLine(*w)) << joinMode;
            // The history is emptied along with the screen, so the F9 further down finds nothing
            // to take back and sends nothing.
            EXPECT_EQ(w->Screen.buffer().LineHistory[0], "");
            EXPECT_EQ(w->Screen.buffer().AppendLengthHistory[0], 0);
        }
        // The buffer keeps its lines; under "空行のみ改行" one empty line
        // more, for the texts to come to join.
        EXPECT_EQ(wb().RichEdit2->lineCount(), linesB + (joinMode ? 1 : 0));
        EXPECT_EQ(wb().Screen.scroll().ShownLine, linesB + wb().Screen.scroll().DisplayRows);

        const std::string afterCls = textOf(wa());
        lan.lan.clearSent();
        f9();
        EXPECT_EQ(textOf(wa()), afterCls) << joinMode;
        EXPECT_EQ(input().Text(), "");
        EXPECT_TRUE(commandsSent().empty());

        // The next line fills the cleared screen from its top row.
        commit("next");
        EXPECT_EQ(wb().Screen.scroll().lineOfRow(0), wb().RichEdit2->lineCount() - 1);
    }
}

TEST_F(EditCommands, DelRemovesOneWholeCharacterOnEveryDisplay)
{
    commit(sj("字幕あ"));
    lan.lan.clearSent();
    f11();
    for (auto* w : {&wa(), &wb(), &wc()}) {
        EXPECT_EQ(lastLine(*w), sj("字幕"));
        EXPECT_EQ(textOf(*w).substr(textOf(*w).size() - 2), "\r\n");
        // The stored length has to shrink with the text, or it would still count the removed
        // character.
        EXPECT_EQ(w->Screen.buffer().PreviousTextLength, static_cast<int>(textOf(*w).size()));
    }
    const auto sent = commandsSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].bytes, "del");

    // A trail byte that looks like a lead byte ("＝" is 0x81 0x81).
    commit(sj("＝") + "a");
    f11();
    EXPECT_EQ(lastLine(wb()), sj("＝"));
    f11();
    EXPECT_EQ(lastLine(wb()), "") << "the line stays, empty";
    EXPECT_TRUE(text::isValidCp932(textOf(wb())));

    // No undo follows a "del".
    const std::string afterDel = textOf(wa());
    lan.lan.clearSent();
    f9();
    EXPECT_EQ(textOf(wa()), afterDel);
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(EditCommands, SendToAllWithoutLocalEchoBroadcastsTheUndoOnce)
{
    for (auto* w : {&wa(), &wb(), &wc()})
        w->CheckBox73->setChecked(true);
    // With this off, A's own display changes only when its broadcast arrives back, for captions
    // and for commands alike.
    wa().CheckBox41->setChecked(false);
    const std::string beforeA = textOf(wa()), beforeB = textOf(wb()), beforeC = textOf(wc());
    commit("mine");
    // The own copy came back through the broadcast.
    ASSERT_EQ(lastLine(wa()), "mine");
    ASSERT_EQ(lastLine(wc()), "mine");
    lan.lan.clearSent();

    f9();
    const auto sent = commandsSent();
    ASSERT_EQ(sent.size(), 1u);
    // One datagram to the subnet's broadcast address replaces the one per checked member.
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(sent[0].bytes, "undo");
    EXPECT_EQ(input().Text(), "mine");
    EXPECT_EQ(textOf(wa()), beforeA) << "the undo came back as well";
    EXPECT_EQ(textOf(wb()), beforeB);
    EXPECT_EQ(textOf(wc()), beforeC);

    // While input does not go to the LAN, the channel is left alone.
    commit("again");
    wa().CheckBox22->setChecked(false);
    lan.lan.clearSent();
    input().clear();
    f9();
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(lastLine(wb()), "again");
}

TEST_F(EditCommands, NothingLeavesWhileInputIsOffTheLanOrTheOwnAddressIsWrong)
{
    commit("kept here");
    wa().CheckBox22->setChecked(false);
    lan.lan.clearSent();
    f9();
    EXPECT_EQ(input().Text(), "kept here") << "the own display still takes it back";
    f11();
    f11(true);
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(lastLine(wb()), "kept here");

    // In send-to-all mode the broadcast needs a valid own address.
    wa().CheckBox22->setChecked(true);
    wa().CheckBox73->setChecked(true);
    wa().CheckBox41->setChecked(true);
    // The change handler is taken off while the incomplete address is typed and then put back, so
    // the bad value stands without the handler reacting to it. The address is then judged when the
    // command is sent.
    auto saved = wa().Edit35->OnChange;
    wa().Edit35->OnChange = nullptr;
    wa().Edit35->setText("192.168.1");
    wa().Edit35->OnChange = saved;
    a.dialogs.clear();
    f11();
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(a.dialogs.count(sj("自分のＩＰアドレスが間違っています。")), 1);
}

TEST_F(EditCommands, OnlyTheExactTextsWithinThePortsLimitsEditADisplay)
{
    wb().ShowReceivedText("target");
    lan.clock.runUntilIdle();
    const std::string before = textOf(wb());
    // The scroll position is compared as well as the text, because a "cls" can leave the buffer's
    // text as it was and only move the screen.
    const int shown = wb().Screen.scroll().ShownLine;
    for (const std::string& other : {std::string("UNDO"), std::string("cls "), std::string("Del"),
                                     std::string(" del"), std::string("undo\r\n"), std::string("cls,")}) {
        fromX(other);
        EXPECT_EQ(textOf(wb()), before) << other;
        EXPECT_EQ(wb().Screen.scroll().ShownLine, shown) << other;
    }
    // 256 bytes or more are dropped; what is read ends at its first zero.
    fromX("del" + std::string(253, '\0'));
    EXPECT_EQ(textOf(wb()), before);
    fromX("del" + std::string(252, '\0'));
    EXPECT_EQ(lastLine(wb()), "targe");

    // Nothing while input does not go to the LAN.
    wb().CheckBox22->setChecked(false);
    fromX("del");
    EXPECT_EQ(lastLine(wb()), "targe");
    wb().CheckBox22->setChecked(true);

    // In send-to-all mode a sender whose address reads as a broadcast one
    // is dropped; any other instance may edit the display.
    std::string error;
    // Under a /16 mask this is an ordinary host address, but its last part of 255 makes it read as
    // a broadcast one.
    auto odd = lan.lan.addHost("Y", {"192.168.2.255/16"}).bindAny(&error);
    ASSERT_TRUE(odd);
    wb().CheckBox73->setChecked(true);
    odd->sendTo("192.168.1.20", kEditCommandPort, "del", nullptr);
    lan.clock.runUntilIdle();
    EXPECT_EQ(lastLine(wb()), "targe");
    fromX("del");
    EXPECT_EQ(lastLine(wb()), "targ");
}

TEST_F(EditCommands, CommandsTravelInPlainTextWithTheCipherOn)
{
    for (auto* w : {&wa(), &wb(), &wc()})
        w->CheckBox42->setChecked(true);
    commit("first");
    const std::string beforeB = textOf(wb());
    commit("secret");
    // Shows that the cipher is really at work on captions; without this, plain commands would
    // prove nothing.
    ASSERT_NE(sentTo(lan, kTextPort).back().bytes, "secret");
    ASSERT_EQ(lastLine(wb()), "secret");
    lan.lan.clearSent();

    f9();
    EXPECT_EQ(textOf(wb()), beforeB);
    f11();
    EXPECT_EQ(lastLine(wb()), "firs");
    f11(true);
    std::vector<std::string> wire;
    for (const auto& r : commandsSent())
        wire.push_back(r.bytes);
    EXPECT_EQ(wire, (std::vector<std::string>{"undo", "undo", "del", "del", "cls", "cls"}));
    EXPECT_TRUE(screenShowsNoLine(wb()));
}

TEST_F(EditCommands, TheRecorderNotesEachCommandReceivedAndTheOwnUndo)
{
    display::TForm7& recorderB = b.program->karaokeRemoteWindow();
    recorderB.CheckBox1->setChecked(true);
    // Four fields parted by colons, without leading zeros: "0:5:12:340" matches and "00:05:12:340"
    // doesn't. The fields hold no comma, so the first comma in a record ends the time.
    static const std::string time = "(0|[1-9][0-9]?):(0|[1-9][0-9]?):(0|[1-9][0-9]?):(0|[1-9][0-9]{0,2})";
    const struct {
        std::string command, record;
    } cases[] = {
        {"cls", sj(",[192.168.1.99]（Ｃｌｓ）,カラオケ前ロールではＣｌｓは不可！")},
        {"undo", sj(",[192.168.1.99]（Ｕｎｄｏ）,カラオケ前ロールではＵｎｄｏは不可！")},
        {"del", sj(",[192.168.1.99]（Ｄｅｌ）,カラオケ前ロールではＤｅｌは不可！")},
    };
    for (const auto& k : cases) {
        fromX(k.command);
        const std::string last = recorderB.RichEdit1->lines().back();
        const std::size_t comma = last.find(',');
        ASSERT_NE(comma, std::string::npos);
        EXPECT_TRUE(std::regex_match(last.substr(0, comma), std::regex(time))) << last;
        EXPECT_EQ(last.substr(comma), k.record);
    }
    EXPECT_TRUE(screenShowsNoLine(wb())) << "the record first, then the screen cleared";
    // An inexact text adds no record, so the last one is still that of "del", the final case.
    fromX("UNDO");
    EXPECT_EQ(recorderB.RichEdit1->lines().back().substr(recorderB.RichEdit1->lines().back().find(',')),
              cases[2].record);

    // The own undo is noted as it starts, whether or not it takes anything.
    display::TForm7& recorderA = a.program->karaokeRemoteWindow();
    recorderA.CheckBox1->setChecked(true);
    f9();
    const std::string own = recorderA.RichEdit1->lines().back();
    EXPECT_EQ(own.substr(own.find(',')), sj(",[自分]（Ｕｎｄｏ）,カラオケ前ロールではＵｎｄｏは不可！"));
}

TEST_F(EditCommands, TheSecondOptionNeedsTheFirst)
{
    auto& w = wa();
    EXPECT_EQ(w.CheckBox35->Caption(), sj("入力部内で改行する。"));
    EXPECT_EQ(w.CheckBox36->Caption(), sj("「空行のみ改行」を指定した時"));
    const std::string notice = sj("「入力部内で改行する」のチェックを入れてください。\n"
                                  "「入力部内で改行」せずに、単に「空行のみ改行」だけで使う場合は、チェックは必要ありません。");
    for (const bool warnings : {true, false}) {
        w.CheckBox23->setChecked(warnings);
        a.dialogs.clear();
        // While CheckBox35 is off, the tick is taken back at once. CheckBox23 decides only whether
        // the notice is shown, not whether the tick is refused.
        w.CheckBox36->setChecked(true);
        EXPECT_FALSE(w.CheckBox36->Checked());
        EXPECT_EQ(a.dialogs.count(notice), warnings ? 1 : 0);
    }
    w.CheckBox35->setChecked(true);
    w.CheckBox36->setChecked(true);
    EXPECT_TRUE(w.CheckBox36->Checked());
    // Switching the first option off takes the second with it, so the second is never left on
    // alone.
    w.CheckBox35->setChecked(false);
    EXPECT_FALSE(w.CheckBox36->Checked());
}

} // namespace
} // namespace mirelo::testing
