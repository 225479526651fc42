// The input edition's member search, pairing, groups and leave: two input
// editions finding and pairing with each other by themselves, and one
// input edition against raw datagrams from hosts that hold its slots.
#include "fixtures.h"

#include "suite/lan/membership_messages.h"

#include <map>

namespace mirelo::testing {
namespace {

constexpr int kSearch = 6722, kAnswer = 6718, kPairing = 6719, kLeave = 6724;
const std::string kA = "192.168.1.10", kB = "192.168.1.11";

std::string partnerMarkOf(const std::string& name) { return "  <" + name + ">"; }

// A alone first; then B, so that the exchange starts with B's request.
struct TwoInputs : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    InputStation b{lan, "B", {kB + "/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        ASSERT_TRUE(b.start(lan.clock));
        lan.clock.runUntilIdle();
    }
    void settle()
    {
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
    }
    static int heldCount(const input::Tvesk2e& w, const std::string& address)
    {
        int n = 0;
        for (const auto& s : w.MemberSlots)
            n += s.member->Checked() && s.address->Text() == address;
        return n;
    }
};

TEST_F(TwoInputs, TheSearchTakesThreeDatagramsAndTheStartupRequestsCrossingEachOtherEndPaired)
{
    std::vector<std::string> exchange;
    for (const net::SentRecord& r : lan.lan.sent())
        if (r.toPort == kSearch || r.toPort == kAnswer)
            exchange.push_back(r.fromAddress + ">" + std::to_string(r.toPort));
    EXPECT_EQ(exchange, (std::vector<std::string>{kB + ">6722", kA + ">6718", kB + ">6718"}));
    EXPECT_EQ(heldCount(a.w(), kB), 1);
    EXPECT_EQ(heldCount(b.w(), kA), 1);

    // Each start-up timer asks its one member in the same tick.
    lan.lan.clearSent();
    settle();
    for (InputStation* s : {&a, &b}) {
        EXPECT_TRUE(s->w().MemberTable.HasPartner);
        EXPECT_EQ(s->w().MemberTable.PartnerSlot, 1);
        EXPECT_FALSE(s->w().MemberSlots[0].request->Visible());
        EXPECT_TRUE(s->program->eightPersonMonitorWindow().Rows[0].cancel->Visible()) << "the monitor's pair follows";
    }
    EXPECT_TRUE(a.w().Caption().ends_with(partnerMarkOf(b.w().Edit30->Text())));
    EXPECT_TRUE(b.program->subInputWindow().Caption().ends_with(partnerMarkOf(a.w().Edit30->Text())));
    for (const net::SentRecord& r : sentTo(lan, kPairing))
        EXPECT_EQ(r.bytes.find("Can-Partner"), std::string::npos) << "nobody cancelled: " << r.bytes;
}

TEST_F(TwoInputs, ACancelRoundTripRestoresBothSidesCaptions)
{
    settle();
    ASSERT_TRUE(a.w().MemberTable.HasPartner);
    a.w().MemberSlots[0].partner->Click();
    lan.clock.runUntilIdle();
    for (InputStation* s : {&a, &b}) {
        EXPECT_FALSE(s->w().MemberTable.HasPartner);
        EXPECT_EQ(s->w().Caption(), s->w().MainBaseCaption);
        EXPECT_EQ(s->program->subInputWindow().Caption(), s->w().SubInputBaseCaption);
        EXPECT_TRUE(s->w().MemberSlots[0].request->Visible());
    }
}

TEST_F(TwoInputs, LeavingEmptiesTheOtherSideAndKeepsThisPcOutUntilTheSearchButton)
{
    settle();
    a.w().Button53->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(heldCount(b.w(), kA), 0) << "the leave notice";
    EXPECT_FALSE(b.w().MemberTable.HasPartner);
    EXPECT_TRUE(a.w().CheckBox6->Checked());
    EXPECT_EQ(heldCount(a.w(), kB), 0);

    b.w().Button47->Click(); // B searches again: A ignores it
    lan.clock.runUntilIdle();
    EXPECT_EQ(heldCount(a.w(), kB), 0);
    EXPECT_EQ(heldCount(b.w(), kA), 0);

    a.w().Button47->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(a.w().CheckBox6->Checked());
    EXPECT_EQ(heldCount(a.w(), kB), 1);
    EXPECT_EQ(heldCount(b.w(), kA), 1);
}

TEST_F(TwoInputs, AGroupChangeLeavesTheOldGroupAndMembersOfDifferentGroupsNeverMeet)
{
    settle();
    a.w().RadioButton8->Click(); // "Ｃ班"
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().MemberTable.InputGroup, 3);
    EXPECT_EQ(heldCount(b.w(), kA), 0);
    EXPECT_EQ(heldCount(a.w(), kB), 0);
    EXPECT_FALSE(b.w().MemberTable.HasPartner) << "the partner's cancel went first";
    b.w().RadioButton8->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(heldCount(a.w(), kB), 1);
    EXPECT_EQ(heldCount(b.w(), kA), 1);
}

// ---- one input edition against hosts that speak raw datagrams

struct Raw : SettledInput {
    std::map<std::string, std::unique_ptr<RawHost>> hosts;
    RawHost& host(const std::string& address)
    {
        std::unique_ptr<RawHost>& h = hosts[address];
        if (!h)
            h = std::make_unique<RawHost>(lan, address);
        return *h;
    }
    void from(const std::string& address, int port, const std::string& text) { host(address).send(port, text); }
    void fill(int count)
    {
        std::vector<std::pair<std::string, bool>> slots;
        for (int k = 0; k < count; ++k)
            slots.push_back({"192.168.1." + std::to_string(30 + k), true});
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       slots);
    }
    // What this PC sent to the port (the raw hosts' own sends left out).
    std::vector<net::SentRecord> sent(int port)
    {
        std::vector<net::SentRecord> out;
        for (const net::SentRecord& r : sentTo(lan, port))
            if (r.fromAddress == kA)
                out.push_back(r);
        return out;
    }
    bool sentNothing() { return sent(kSearch).empty() && sent(kAnswer).empty() && sent(kPairing).empty() && sent(kLeave).empty(); }
    std::string page() { return w().RichEdit3->Text(); }
};

TEST_F(Raw, TheAnswerPortRegistersAnswersAgainOnlyWhenAskedAndStaysSilentWhenFull)
{
    fill(6);
    lan.lan.clearSent();
    // A DirectSearchRequest from the member in slot 6.
    from("192.168.1.35", kAnswer, "192.168.1.35,192.168.1.10,F,Req,1");
    ASSERT_EQ(sent(kAnswer).size(), 1u);
    EXPECT_EQ(sent(kAnswer)[0].toAddress, "192.168.1.35");
    EXPECT_EQ(sent(kAnswer)[0].bytes, "192.168.1.10,192.168.1.35," + w().Edit30->Text() + ",Ans");

    fill(8);
    lan.lan.clearSent();
    from("192.168.1.60", kAnswer, "192.168.1.60,192.168.1.10,N,Ans");
    EXPECT_TRUE(sent(kAnswer).empty()) << "the ninth answerer";
    EXPECT_EQ(w().MemberTable.checkedSlotOf("192.168.1.60"), -1);

    // Fields are cut at 99 bytes on a character boundary; the eleventh is
    // never read.
    fill(0);
    const std::string longName = "x" + std::string(73, 'y') + std::string(40, '\x82');
    from("192.168.1.61", kAnswer, "192.168.1.61,192.168.1.10," + longName + ",Ans,1,6,7,8,9,10,11");
    EXPECT_EQ(w().MemberSlots[0].name->Text(), longName.substr(0, 98)) << "no lead byte left alone";
}

TEST_F(Raw, GroupFullAnswersSetTheFlagLogEachAndOpenOneBoxPerSearch)
{
    w().CheckBox19->setChecked(false);
    from("192.168.1.40", kAnswer, "192.168.1.40,192.168.1.10,N,Ful");
    EXPECT_TRUE(w().groupFullReceived());
    EXPECT_NE(page().find(sj("満員通知受信：") + "192.168.1.40,192.168.1.10,N,Ful"), std::string::npos);
    EXPECT_TRUE(a.dialogs.shown.empty()) << "warnings off";

    w().CheckBox19->setChecked(true);
    w().Button47->Click();
    for (int k = 0; k < 8; ++k) {
        const std::string h = "192.168.1." + std::to_string(40 + k);
        from(h, kAnswer, h + ",192.168.1.10,N,Ful");
    }
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

TEST_F(Raw, HeldMembersIgnoreAnswersRequestsAndLeaveNotices)
{
    fill(1);
    w().CheckBox6->setChecked(true);
    lan.lan.clearSent();
    from("192.168.1.50", kAnswer, "192.168.1.50,192.168.1.10,N,Ans");
    from("192.168.1.51", kSearch, "192.168.1.51,N,Req,1");
    from("192.168.1.30", kLeave, "192.168.1.30,N," + sj("離脱"));
    EXPECT_TRUE(sentNothing());
    EXPECT_EQ(w().MemberTable.memberAddresses(), std::vector<std::string>{"192.168.1.30"});
}

TEST_F(Raw, TheSearchTrafficTraceShowsWhatWasHeardAndAnsweredInTheDisplay)
{
    bool shown = false;
    w().SearchTrafficShown = [&shown]() { return shown; };
    from("192.168.1.50", kSearch, "192.168.1.50,N,Req,1");
    EXPECT_EQ(w().RichEdit2->Text().find(sj("「捜す」を受信した")), std::string::npos) << "nothing while off";

    shown = true;
    from("192.168.1.51", kSearch, "192.168.1.51,M,Req,1");
    from("192.168.1.52", kAnswer, "192.168.1.52,192.168.1.10,L,Ans");
    from("192.168.1.52", kAnswer, "192.168.1.52,192.168.1.10,L,Ans");
    const std::string shownText = w().RichEdit2->Text();
    for (const char* line : {"】★「捜す」を受信した★192.168.1.51,M,Req,1★",
                             "】未登録ＩＰから「捜す」を受信したので、メンバーに登録し、192.168.1.51に返信する。",
                             "】★返信を受信した★192.168.1.52,192.168.1.10,L,Ans★",
                             "】返信して来たＩＰが未登録だったので、登録し、192.168.1.52に返信した。",
                             "】返信して来たＩＰが既存で返信（ａｎｓ）だったので、返信しない。"})
        EXPECT_NE(shownText.find(sj(line)), std::string::npos) << text::toUtf8(sj(line));
}

TEST_F(Raw, PairingTable)
{
    fill(5);
    input::Tvesk2e& x = w();
    // A request from slot 3 while slot 5 is the partner.
    from("192.168.1.34", kPairing, "192.168.1.34,192.168.1.10,E,Req-Partner,Ans");
    ASSERT_EQ(x.MemberTable.PartnerSlot, 5);
    lan.lan.clearSent();
    from("192.168.1.32", kPairing, "192.168.1.32,192.168.1.10,C,Req-Partner,Req");
    const std::vector<net::SentRecord> replies = sent(kPairing);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].toAddress, "192.168.1.34");
    EXPECT_NE(replies[0].bytes.find("Can-Partner"), std::string::npos);
    EXPECT_EQ(replies[1].toAddress, "192.168.1.32");
    EXPECT_TRUE(replies[1].bytes.ends_with("Req-Partner,Ans"));
    EXPECT_EQ(x.MemberTable.PartnerSlot, 3);
    EXPECT_TRUE(x.MemberSlots[4].request->Visible());
    EXPECT_TRUE(x.MemberSlots[2].partner->Visible());

    // A name edited while paired: the monitor follows, the captions keep
    // the name the partnership started with.
    const std::string caption = x.Caption();
    x.MemberSlots[2].name->setText("renamed");
    EXPECT_EQ(p().eightPersonMonitorWindow().Rows[2].name->Text(), "renamed");
    EXPECT_EQ(x.Caption(), caption);

    // A fixed partner makes the port and every button inert.
    x.CheckBox7->setChecked(true);
    lan.lan.clearSent();
    from("192.168.1.30", kPairing, "192.168.1.30,192.168.1.10,A,Req-Partner,Req");
    x.MemberSlots[0].request->Click();
    x.MemberSlots[2].partner->Click();
    p().eightPersonMonitorWindow().Rows[0].request->Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(sentNothing());
    EXPECT_EQ(x.MemberTable.PartnerSlot, 3);

    // The monitor's request button asks as the slot's own does.
    x.CheckBox7->setChecked(false);
    lan.lan.clearSent();
    p().eightPersonMonitorWindow().Rows[1].request->Click();
    lan.clock.runUntilIdle();
    ASSERT_FALSE(sent(kPairing).empty());
    EXPECT_EQ(sent(kPairing).back().toAddress, "192.168.1.31");
    EXPECT_TRUE(sent(kPairing).back().bytes.ends_with("Req-Partner,Req"));
}

TEST_F(Raw, GroupsAndTheirEdges)
{
    input::Tvesk2e& x = w();
    // A combo text that names no entry, with the seventh radio chosen.
    x.RadioButton12->Click();
    EXPECT_EQ(x.MemberTable.InputGroup, 7);
    x.ComboBox1->chooseItem(3);
    EXPECT_EQ(x.MemberTable.InputGroup, 10);
    x.ComboBox1->typeText("?");
    EXPECT_EQ(x.MemberTable.InputGroup, 7);

    // An invalid own address: only the group changes.
    fill(2);
    // The box's own check never leaves one there; without it, as a box
    // that failed its read would stand.
    std::function<void()> check = std::move(x.Edit35->OnChange);
    x.Edit35->OnChange = nullptr;
    x.Edit35->setText("1.2");
    x.Edit35->OnChange = std::move(check);
    lan.lan.clearSent();
    x.RadioButton7->Click();
    EXPECT_EQ(x.MemberTable.InputGroup, 2);
    EXPECT_TRUE(sentNothing());
    EXPECT_EQ(x.MemberTable.memberAddresses().size(), 2u);
}

TEST_F(Raw, MonitorDisplayShowsTheEightPersonMonitorAndTurnsMemberMonitoringOn)
{
    w().CheckBox12->setChecked(false);
    w().Button45->Click();
    EXPECT_TRUE(p().eightPersonMonitorWindow().Visible());
    EXPECT_TRUE(w().CheckBox12->Checked());
}

// In send-to-all mode this PC's own display takes its own lines and edit
// commands from the channel's broadcast, as every member does: the
// receivers keep what comes from the own address, and the own command
// acts once.
TEST_F(Raw, InSendToAllModeAnOwnDeletionComesBackOnceAndActsOnce)
{
    input::Tvesk2e& x = w();
    x.CheckBox73->setChecked(true);
    a.dialogs.clear();
    x.RichEdit1->setText("abc");
    x.CommitInputPart();
    lan.clock.runUntilIdle();
    ASSERT_EQ(paragraphs(x.RichEdit2->Text()).back(), "abc") << "the own line came back";
    x.DeleteOrClearByF11(false);
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(x.RichEdit2->Text()).back(), "ab");
}

} // namespace
} // namespace mirelo::testing
