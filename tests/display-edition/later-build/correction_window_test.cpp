// The later build's correction window: its port moving with the channel,
// the senders it takes (the member rule and this PC's 127.0.0.1), the
// input edition's copies on the dual-start channel, the switch that turns
// corrections on with its forced options and notices, and its buttons.
#include "later_fixtures.h"

#include "../../input-edition/fixtures.h"

#include "display-edition/tool_windows/telop_window.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

struct LaterCorrections : SettledLaterDisplay {
    RawHost member{lan, "192.168.1.99"};
    RawHost stranger{lan, "192.168.1.50"};
    void SetUp() override
    {
        SettledLaterDisplay::SetUp();
        setMembers(a, {{"192.168.1.99", true}});
        // Set inside whileUnsettled, as a loading settings file does it, so the options the switch
        // forces come on without a notice.
        w().Startup.whileUnsettled([this] { w().CheckBox57->setChecked(true); });
        w().RichEdit2->clear();
        w().RichEdit2->addLine(sj("これは入力部です"));
        // Pending work has to finish before the dialogs and sent records are emptied; otherwise
        // leftovers of the set-up would be counted by a test.
        lan.clock.runUntilIdle();
        a.dialogs.clear();
        lan.lan.clearSent();
    }
    // Compares as the whole box, paragraph by paragraph, so a line added by mistake fails a test
    // just as a wrong word does.
    Lines shown() { return paragraphs(w().RichEdit2->Text()); }
    void channel(int index)
    {
        // The port moves with the channel, so the clock runs until that work is done before a test
        // sends anything.
        w().ComboBox2->chooseItem(index);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
};

// The first field is the text to find and the second what replaces it; the third says whether a
// telop goes along and the fourth is the position. Applied to "これは入力部です" it leaves "これはにゅうりょくぶです".
const std::string& fix() { static const std::string f = sj("入力部,にゅうりょくぶ,false,1,8"); return f; }

TEST_F(LaterCorrections, OnTheFirstChannelTheWindowTakesAMembersNoticeOn6739)
{
    member.send(6739, fix(), "192.168.1.10");
    EXPECT_EQ(shown(), Lines{sj("これはにゅうりょくぶです")});
    EXPECT_TRUE(a.dialogs.shown.empty());
    // With its telop, while the telop window takes telops.
    member.send(6739, sj("にゅうりょくぶ,入力部,true,1,8"), "192.168.1.10");
    // The second notice swaps the words back, so it finds its text only because the first was
    // applied. Its third field is true, which brings up the telop with the replacement.
    display::TForm15& telop = p().telopWindow();
    EXPECT_TRUE(telop.Visible());
    // A non-zero interval means the telop is running; stopping it sets the interval to 0.
    EXPECT_NE(telop.Timer1->Interval(), 0);
    EXPECT_NE(telop.Edit1->Text().find(sj("入力部")), std::string::npos);
}

TEST_F(LaterCorrections, OnTheSecondChannelItListensOn6839AndNotOn6739)
{
    channel(1);
    // The channel change emptied the member table.
    setMembers(a, {{"192.168.1.99", true}});
    // The same datagram goes to both ports, the wrong one first. Since it then works on 6839, the
    // unchanged text here can only come from the port.
    member.send(6739, fix(), "192.168.1.10");
    EXPECT_EQ(shown(), Lines{sj("これは入力部です")}) << "an input edition on 6739 does not reach it";
    member.send(6839, fix(), "192.168.1.10");
    EXPECT_EQ(shown(), Lines{sj("これはにゅうりょくぶです")});
}

TEST_F(LaterCorrections, TheMemberRuleAndThisPcDecideAndABadNoticeIsDroppedSilently)
{
    // Each refused case has one thing wrong with it: the stranger sends a good notice, the member
    // sends bad ones. The accepted case stands last because its result, "これはＸＹです", is what the
    // loopback notice below looks for.
    struct Case {
        const char* what;
        RawHost* from;
        std::string datagram;
        bool applied;
    } cases[] = {
        {"a host in no slot", &stranger, fix(), false},
        {"a malformed position", &member, sj("入力部,ＸＹ,false,x,8"), false},
        {"too few fields", &member, sj("入力部,ＸＹ"), false},
        {"a member", &member, sj("入力部,ＸＹ,false,1,8"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so the check is whether this datagram changed the text,
        // whatever an earlier one did.
        const std::string before = w().RichEdit2->Text();
        c.from->send(6739, c.datagram, "192.168.1.10");
        EXPECT_EQ(w().RichEdit2->Text() != before, c.applied);
        EXPECT_TRUE(a.dialogs.shown.empty()) << "no box on the audience's screen";
    }
    // From 127.0.0.1: the copy of an input edition on this PC, taken.
    std::string error;
    // A socket on the station's own network, so the notice comes from this PC itself and from no
    // member slot.
    auto local = a.network->bindAny(&error);
    ASSERT_TRUE(local);
    // Without this the members' notices to 6739 above would be counted too, and the total below
    // would not be 1.
    lan.lan.clearSent();
    local->sendTo("127.0.0.1", 6739, sj("ＸＹ,ZZ,false,1,8"), &error);
    lan.clock.runUntilIdle();
    EXPECT_EQ(shown(), Lines{sj("これはZZです")});
    // Adds one for each record to 6739 or 7939. The test's own datagram is the one expected; a
    // relay by the display would make it two.
    std::size_t onCorrectionPorts = 0;
    for (const net::SentRecord& r : lan.lan.sent())
        onCorrectionPorts += r.toPort == 6739 || r.toPort == 7939;
    EXPECT_EQ(onCorrectionPorts, 1u) << "only the copy itself: nothing relayed";
    // The switch off: nothing at all.
    w().CheckBox57->setChecked(false);
    // "ZZ" is on the screen and the sender is a member, so this notice would apply if the switch
    // were still on.
    member.send(6739, sj("ZZ,壱,false,1,8"), "192.168.1.10");
    EXPECT_EQ(shown(), Lines{sj("これはZZです")});
}

TEST_F(LaterCorrections, TheSwitchForcesItsOptionsWithItsNoticesOnlyWhileInteractive)
{
    display::TForm15& telop = p().telopWindow();
    const std::string forced = sj("全てを入れる必要があるので、チェックを入れました。");
    const std::string telopNotice = sj("「テロップを受信しない」のチェックを");
    // Switched off first so that switching on is a real change, with the dialogs emptied between
    // so that only notices from switching on are seen.
    auto turnOn = [&] {
        w().CheckBox57->setChecked(false);
        a.dialogs.clear();
        w().CheckBox57->setChecked(true);
        lan.clock.runUntilIdle();
    };
    // Looks for part of the text in each dialog shown, so the number and order of boxes do not
    // matter.
    auto told = [&](const std::string& part) {
        for (const auto& d : a.dialogs.shown)
            if (d.text.find(part) != std::string::npos)
                return true;
        return false;
    };
    w().CheckBox23->setChecked(true);
    // Options off: all four come on, with the first notice.
    w().CheckBox45->setChecked(false);
    // Telops are accepted here, so the telop notice has no ground to appear.
    telop.CheckBox12->setChecked(false);
    turnOn();
    EXPECT_TRUE(w().CheckBox32->Checked() && w().CheckBox34->Checked() && w().CheckBox37->Checked() &&
                w().CheckBox45->Checked());
    EXPECT_TRUE(told(forced));
    EXPECT_FALSE(told(telopNotice));
    // All four on already: no first notice; the telop notice while telops
    // are refused.
    telop.CheckBox12->setChecked(true);
    turnOn();
    EXPECT_FALSE(told(forced));
    EXPECT_TRUE(told(telopNotice));
    // While settings load: the options come on, no notice at all.
    w().CheckBox45->setChecked(false);
    // The switch must be off before the load, or key 818 would change nothing and the silence
    // would prove nothing.
    w().CheckBox57->setChecked(false);
    a.dialogs.clear();
    // (as a loaded file or the start-up settings apply it)
    w().Startup.whileUnsettled([this] { apply({"818:true:x"}); });
    // These two show that the load did its work: 818 reached the switch, and the switch turned
    // CheckBox45 back on. Only then do the missing notices mean anything.
    EXPECT_TRUE(w().CheckBox57->Checked());
    EXPECT_TRUE(w().CheckBox45->Checked());
    EXPECT_FALSE(told(forced));
    EXPECT_FALSE(told(telopNotice));
}

TEST_F(LaterCorrections, TheButtonsShowTheWindowAndStopTheTelopHereAndAtTheMembers)
{
    w().Button75->Click();
    EXPECT_TRUE(correction().Visible());
    EXPECT_EQ(w().Button75->Caption(), sj("訂正送信"));
    EXPECT_EQ(w().CheckBox57->Caption(), sj("表示・送受信する。"));
    display::TForm15& telop = p().telopWindow();
    telop.Edit1->setText(sj("お知らせ"));
    // Started first so that Button2 has a running telop to stop; the records of showing it are
    // cleared below, before the click.
    telop.ShowTelop();
    lan.clock.runUntilIdle();
    lan.lan.clearSent();
    correction().Button2->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(telop.Timer1->Interval(), 0);
    bool stopSent = false;
    for (const net::SentRecord& r : lan.lan.sent())
        stopSent |= r.toPort == 6731 && r.bytes.find(sj("901:true:停止")) != std::string::npos;
    EXPECT_TRUE(stopSent);
}

// An input edition with "Ａｒｖｏに表示" and this build on the dual-start
// channel, on one PC: the input edition's corrections arrive on 7939.
TEST(LaterDualStart, TheInputEditionsCopyOn7939IsApplied)
{
    Lan lan;
    LaterStation d{lan, "P", {"192.168.1.10/24"}};
    InputStation in{static_cast<const FakeHost&>(d)};
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    // Already on the dual-start channel when the input edition starts, so the display takes its
    // corrections on 7939 and leaves 6739 to the other program.
    d.w().ComboBox2->chooseItem(lan::kDualStartChannel);
    d.w().Startup.whileUnsettled([&] { d.w().CheckBox57->setChecked(true); });
    ASSERT_TRUE(in.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    in.w().CheckBox60->setChecked(true);
    in.w().CheckBox66->setChecked(true);
    // Both boxes get the line because a notice carries only the words to swap, not the corrected
    // text: the display must find "入力部" in its own box.
    for (auto* box : {d.w().RichEdit2, in.w().RichEdit2}) {
        box->clear();
        box->addLine(sj("これは入力部です"));
    }
    lan.clock.runUntilIdle();
    d.dialogs.clear();
    in.dialogs.clear();
    // Cleared after the clock has run out, so a record to 7939 found later comes from the click on
    // Button1.
    lan.lan.clearSent();
    input::TF_teisei& sender = in.program->correctionSenderWindow();
    sender.Edit1->setText(sj("入力部"));
    sender.Edit2->setText(sj("にゅうりょくぶ"));
    // The last choice is "無し", so the expected paragraph has no colour tag in it.
    sender.ColourButtons.back()->setChecked(true);
    sender.CheckBox1->setChecked(true);
    sender.Button1->Click();
    lan.clock.runUntilIdle();
    bool copied = false;
    // Both address and port must match: the copy for this PC goes to loopback, unlike one sent to
    // other hosts.
    for (const net::SentRecord& r : lan.lan.sent())
        copied |= r.toAddress == "127.0.0.1" && r.toPort == 7939;
    EXPECT_TRUE(copied);
    EXPECT_EQ(paragraphs(d.w().RichEdit2->Text()), Lines{sj("これはにゅうりょくぶです")});
    EXPECT_TRUE(d.program->telopWindow().Visible()) << "the correction's telop";
}

// The same PC with the cipher on at both programs: what a member sends
// enciphered the input edition deciphers, enciphers again and relays, and
// this build applies it: a correction, a telop block and a ruby pair.
TEST(LaterDualStart, WithTheCipherOnAtBothTheRelayedCorrectionTelopAndRubyApply)
{
    Lan lan;
    LaterStation d{lan, "P", {"192.168.1.10/24"}};
    InputStation in{static_cast<const FakeHost&>(d)};
    RawHost member{lan, "192.168.1.99"};
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    d.w().ComboBox2->chooseItem(lan::kDualStartChannel);
    d.w().Startup.whileUnsettled([&] { d.w().CheckBox57->setChecked(true); });
    ASSERT_TRUE(in.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    // The member goes into the input edition's table, not the display's: the input edition
    // receives on 6739 and decides whether to take the sender.
    setMemberSlots([&](int k) -> lan::MemberSlotView& { return in.w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.99", true}});
    in.w().CheckBox60->setChecked(true);
    for (auto* box : {d.w().CheckBox46, in.w().CheckBox46, in.w().CheckBox66})
        box->setChecked(true);
    d.w().CheckBox42->setChecked(true);
    in.w().CheckBox42->setChecked(true);
    // The display can read a relay only with the pass phrase the input edition enciphered it with,
    // so the test stops here if they differ.
    ASSERT_EQ(d.w().LanStation.passPhrase(), in.w().LanStation.passPhrase());
    for (auto* box : {d.w().RichEdit2, in.w().RichEdit2}) {
        box->clear();
        box->addLine(sj("これは入力部です"));
    }
    lan.clock.runUntilIdle();
    d.dialogs.clear();
    in.dialogs.clear();
    // Borrows the input edition's cipher to stand for a member that uses the same pass phrase.
    const auto enciphered = [&](const std::string& t) { return in.w().LanStation.encipher(t); };
    // Every relay leaves enciphered, never in clear.
    const auto relayedInClear = [&](int port, const std::string& plain) {
        for (const net::SentRecord& r : sentTo(lan, port))
            if (r.toAddress == "127.0.0.1" && r.bytes == plain)
                return true;
        return false;
    };

    // Each relay goes to the member's port plus 1200: 6739 to 7939, 6731 to 7931, 6736 to 7936.
    lan.lan.clearSent();
    member.send(6739, enciphered(fix()));
    EXPECT_EQ(paragraphs(d.w().RichEdit2->Text()), Lines{sj("これはにゅうりょくぶです")}) << "the correction";
    EXPECT_FALSE(relayedInClear(7939, fix()));

    const std::string text = sj("暗号化したお知らせ");
    // A telop block is a header, its settings and "$end$". Every line is enciphered and sent as a
    // datagram of its own.
    const Lines block{sj("999:＜番号付き表示設定ファイル２＞"), "504:" + text + sj(":表示文字列"), sj("900:true:表示"),
                      "$end$"};
    lan.lan.clearSent();
    for (const std::string& l : block)
        member.send(6731, enciphered(l));
    EXPECT_EQ(d.program->telopWindow().Edit1->Text(), text) << "the telop block";
    EXPECT_TRUE(d.program->telopWindow().Visible());
    EXPECT_FALSE(relayedInClear(7931, block[1]));

    lan.lan.clearSent();
    // Names the word the correction above put on the screen, so this step works only after that
    // one.
    member.send(6736, enciphered(sj("にゅうりょくぶ,よみ")));
    EXPECT_NE(d.w().RichEdit2->Text().find(sj("`r")), std::string::npos) << "the ruby pair";
    EXPECT_NE(d.w().RichEdit2->Text().find(sj("よみ")), std::string::npos);
    EXPECT_FALSE(relayedInClear(7936, sj("にゅうりょくぶ,よみ")));
    EXPECT_TRUE(d.dialogs.shown.empty());
}

} // namespace
} // namespace mirelo::testing
