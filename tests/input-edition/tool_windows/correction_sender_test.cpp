// The correction sender between two input editions on the LAN: what it
// sends, what a receiver takes, and what the correction does to a display.
#include "fixtures.h"

#include "suite/lan/comm_cipher.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// One whole notice as it goes on the wire: old text, new text, a true/false flag, the position and
// a last field, parted by commas. It is spelled in bytes so that the tests pin the encoding itself
// and do not lean on sj() for both sides of a comparison.
const std::string kNoticeBytes =
    "\x93\xfc\x97\xcd\x95\x94,\x82\xc9\x82\xe3\x82\xa4\x82\xe8\x82\xe5\x82\xad\x82\xd4,false,1,0";

// Two running editions that know each other as members, on one simulated LAN and one clock. The
// LAN is declared first because both stations are built on it and, destroyed in reverse order,
// must be gone before it.
struct Corrections : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputStation b{lan, "B", {"192.168.1.20/24"}};
    void SetUp() override
    {
        for (InputStation* s : {&a, &b}) {
            ASSERT_TRUE(s->start(lan.clock));
        }
        // Start-up work has to run out before the slots are filled and the records cleared, or its
        // datagrams and boxes would be counted in the tests.
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        for (auto [s, other] : {std::pair{&a, "192.168.1.20"}, std::pair{&b, "192.168.1.10"}}) {
            input::Tvesk2e& w = s->w();
            setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                           {{other, true}});
            // The correction switch: with it off a received notice changes nothing, as the end of
            // the receiver test shows.
            w.CheckBox66->setChecked(true);
            w.RichEdit2->clear();
            s->dialogs.clear();
        }
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
    input::TF_teisei& ca() { return a.program->correctionSenderWindow(); }
    input::TF_teisei& cb() { return b.program->correctionSenderWindow(); }
    void show(InputStation& s, const Lines& lines)
    {
        for (const std::string& l : lines)
            s.w().RichEdit2->addLine(l);
        lan.clock.runUntilIdle();
    }
    // Each record becomes "address bytes", in sending order, so one comparison checks target,
    // payload, number and order of the datagrams for that port.
    Lines sentOn(int port)
    {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toPort == port)
                out.push_back(r.toAddress + " " + r.bytes);
        return out;
    }
};

// No texts are typed in, so the window's own default pair is what gets corrected. The new text
// arrives wrapped in `1 and `0 on both displays.
TEST_F(Corrections, ACorrectionHereShowsAtTheMemberWithItsTelop)
{
    show(a, {sj("これは入力部です")});
    show(b, {sj("これは入力部です")});
    b.w().CheckBox16->setChecked(false); // telops allowed
    // Ticked only at A; finding B's box ticked at the end shows that the choice travelled with the
    // notice.
    ca().CheckBox1->setChecked(true);
    b.dialogs.clear();
    lan.lan.clearSent();
    ca().Button1->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(a.w().RichEdit2->Text()), Lines{sj("これは`1にゅうりょくぶ`0です")});
    EXPECT_EQ(paragraphs(b.w().RichEdit2->Text()), Lines{sj("これは`1にゅうりょくぶ`0です")});
    EXPECT_EQ(b.program->telopWindow().Edit1->Text(), sj("訂正：「入力部」→「にゅうりょくぶ」"));
    EXPECT_TRUE(b.program->telopWindow().Visible());
    EXPECT_NE(b.program->telopWindow().Timer1->Interval(), 0);
    EXPECT_TRUE(b.dialogs.shown.empty()) << "no notice box from a received notice";
    EXPECT_TRUE(cb().CheckBox1->Checked()) << "the window shows the last correction";
}

TEST_F(Corrections, TheDefaultsGoAsTheseBytesToTheMembersAndToThisPc)
{
    // With this box ticked the notice also goes to port 7939 on the loopback address, besides the
    // members.
    a.w().CheckBox60->setChecked(true);
    lan.lan.clearSent();
    ca().Button1->Click();
    lan.clock.runUntilIdle();
    const Lines went = sentOn(6739);
    // Stops the test here when nothing was sent, since went[0] below needs an element.
    ASSERT_FALSE(went.empty());
    EXPECT_EQ(went[0], "192.168.1.20 " + kNoticeBytes);
    EXPECT_EQ(sentOn(7939), Lines{"127.0.0.1 " + kNoticeBytes});
}

TEST_F(Corrections, InSendToAllModeTheOwnDisplayChangesOnlyWhenTheBroadcastComesBack)
{
    show(a, {sj("入力部")});
    a.w().CheckBox73->setChecked(true);
    b.w().CheckBox73->setChecked(true);
    lan.lan.clearSent();
    // The click only queues the broadcast; delivery waits for the clock. The two checks before
    // runUntilIdle() therefore see the moment between sending and receiving.
    ca().Button1->Click();
    // Nothing applied before the broadcast has come back.
    EXPECT_EQ(paragraphs(a.w().RichEdit2->Text()), Lines{sj("入力部")});
    // One datagram to the broadcast address of the /24 network replaces the one addressed to the
    // member.
    EXPECT_EQ(sentOn(6739), Lines{"192.168.1.255 " + kNoticeBytes});
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(a.w().RichEdit2->Text()), Lines{sj("`1にゅうりょくぶ`0")});
}

// Each refusal must show exactly one box, send nothing and leave the sender's own display as it
// was, so the checks have to come before both the sending and the local change.
TEST_F(Corrections, ASenderRefusesACommaOrANoticeTooLongBeforeAnythingChanges)
{
    show(a, {sj("入力部")});
    a.w().CheckBox19->setChecked(true);
    a.w().LanStation.setPassPhrase("phrase");
    // The long case counts on this growth: 6 bytes of old text, 760 of new and 11 for commas and
    // remaining fields make 777, or 259 groups of three, which become 1036 bytes.
    a.w().CheckBox42->setChecked(true); // the cipher: four bytes of three
    struct Case {
        const char* what;
        std::string oldText, newText;
        const char* message;
    };
    const Case cases[] = {
        {"a comma", sj("入力部"), "a,b", "元文か訂正文に半角カンマがあります。\n半角カンマは、使えません。"},
        {"too long once enciphered", sj("入力部"), std::string(760, 'x'), "元文か訂正文が長すぎるため送信できません。"},
        {"empty", "", "x", "元文か訂正文が空白です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.dialogs.clear();
        lan.lan.clearSent();
        ca().Edit1->setText(c.oldText);
        ca().Edit2->setText(c.newText);
        ca().Button1->Click();
        lan.clock.runUntilIdle();
        EXPECT_EQ(a.dialogs.count(sj(c.message)), 1);
        EXPECT_TRUE(sentOn(6739).empty());
        EXPECT_EQ(paragraphs(a.w().RichEdit2->Text()), Lines{sj("入力部")});
    }
}

// Being let in, being relayed and being applied are separate steps: a notice from a member's
// address is passed on to port 7939 even when its content then proves unusable, while a host in no
// slot gets neither.
TEST_F(Corrections, AReceiverTakesOnlyWhatItsRulesLetThrough)
{
    RawHost member{lan, "192.168.1.99"};
    RawHost stranger{lan, "192.168.1.50"};
    // Membership goes by the address in the slot; the slot's tick is not needed for receiving.
    b.w().MemberSlots[1].setAddressText("192.168.1.99"); // in a slot, unchecked
    b.w().CheckBox60->setChecked(true);
    // Both lines hold the old text, so the result shows which one position 1 picks: the last line
    // changes and the first stays.
    show(b, {sj("一入力部"), sj("二入力部")});
    const std::string fix = sj("入力部,ＸＹ,false,1,8");
    b.dialogs.clear();
    struct Case {
        const char* what;
        RawHost* from;
        std::string datagram;
        bool applied;
        bool relayed;
    };
    const Case cases[] = {
        {"from a host in no slot", &stranger, fix, false, false},
        {"a malformed position: dropped, no box", &member, sj("入力部,ＸＹ,false,x,8"), false, true},
        {"an empty old text matches nothing", &member, sj(",ＸＹ,false,1,8"), false, true},
        {"from a member slot, unchecked", &member, fix, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lan.lan.clearSent();
        // Taken anew for each case, so "applied" means changed by this datagram alone.
        const std::string before = b.w().RichEdit2->Text();
        c.from->send(6739, c.datagram, "192.168.1.20");
        EXPECT_EQ(b.w().RichEdit2->Text() != before, c.applied);
        EXPECT_EQ(sentOn(7939) == Lines{"127.0.0.1 " + c.datagram}, c.relayed);
        EXPECT_TRUE(b.dialogs.shown.empty()) << (b.dialogs.shown.empty() ? "" : b.dialogs.shown[0].text);
    }
    EXPECT_EQ(paragraphs(b.w().RichEdit2->Text()), (Lines{sj("一入力部"), sj("二ＸＹ")}));
    // This PC's own copies come back: dropped.
    std::string error;
    auto local = b.network->bindAny(&error);
    // The old text here is what line two now holds, so this notice would show as ZZ if loopback
    // senders were let through.
    local->sendTo("127.0.0.1", 6739, sj("ＸＹ,ZZ,false,1,8"), &error);
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(b.w().RichEdit2->Text()), (Lines{sj("一入力部"), sj("二ＸＹ")}));
    // The correction switch off: nothing at all.
    b.w().CheckBox66->setChecked(false);
    // Its old text stands on the first line, so only the switch keeps the display from changing.
    member.send(6739, sj("一,壱,false,0,8"), "192.168.1.20");
    EXPECT_EQ(paragraphs(b.w().RichEdit2->Text()), (Lines{sj("一入力部"), sj("二ＸＹ")}));
}

// A dropped notice must not hold up the receiver: the good one, 100 ms later, is handled at once,
// and both are relayed in the order they came.
TEST_F(Corrections, AValidNoticeRightAfterAMalformedOneIsStillAppliedAndRelayed)
{
    RawHost member{lan, "192.168.1.99"};
    b.w().MemberSlots[1].setAddressText("192.168.1.99");
    b.w().CheckBox60->setChecked(true);
    show(b, {sj("これは入力部です")});
    b.dialogs.clear();
    lan.lan.clearSent();
    const std::int64_t start = lan.clock.nowMs();
    member.send(6739, sj(",x,false,1,0"), "192.168.1.20");
    lan.clock.advance(100);
    member.send(6739, kNoticeBytes, "192.168.1.20");
    lan.clock.runUntilIdle();
    // Simulated time, 100 ms of which the test itself spends; a wait or retry of a second after
    // the bad notice would fail here.
    EXPECT_LT(lan.clock.nowMs() - start, 1000);
    EXPECT_EQ(sentOn(7939), (Lines{"127.0.0.1 " + sj(",x,false,1,0"), "127.0.0.1 " + kNoticeBytes}));
    EXPECT_EQ(paragraphs(b.w().RichEdit2->Text()), (Lines{sj("これは`1にゅうりょくぶ`0です")}));
    EXPECT_TRUE(b.dialogs.shown.empty()) << (b.dialogs.shown.empty() ? "" : b.dialogs.shown[0].text);
}

TEST_F(Corrections, AnUndoAfterACorrectionRemovesNothing)
{
    a.w().RichEdit1->setText(sj("入力部"));
    // Puts the typed text on the display through the normal input path, which leaves a change that
    // an undo could otherwise take back.
    a.w().CommitInputPart();
    lan.clock.runUntilIdle();
    ca().Button1->Click();
    lan.clock.runUntilIdle();
    const std::string after = a.w().RichEdit2->Text();
    // Makes sure the correction did happen, or the refused undo below would prove nothing.
    EXPECT_NE(after.find(sj("にゅうりょくぶ")), std::string::npos);
    EXPECT_FALSE(a.w().Screen.removeNewestChange()) << "the line history was reset";
    EXPECT_EQ(a.w().RichEdit2->Text(), after);
}

TEST_F(Corrections, TheChoicesTravelAsKeys816And817)
{
    cb().PositionButtons[3]->setChecked(true);
    cb().ColourButtons[8]->setChecked(true);
    b.w().SaveSettingsToMemo();
    const std::string memo = b.w().SettingsMemo->Text();
    // The closing colon is part of the search, so that 816:30 could not pass for 816:3.
    EXPECT_NE(memo.find("816:3:"), std::string::npos);
    EXPECT_NE(memo.find("817:8:"), std::string::npos);
    // Both choices are moved away from the saved ones first; the ticks checked below can then only
    // come from the memo.
    cb().flow().setPositionChoice(1);
    cb().flow().setColourChoice(0);
    b.w().ApplySettingsFromMemo();
    EXPECT_TRUE(cb().PositionButtons[3]->Checked());
    EXPECT_TRUE(cb().ColourButtons[8]->Checked());
}

} // namespace
} // namespace mirelo::testing
