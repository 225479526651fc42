// The member search's receivers on the older generation's main window: the
// search port, the answer port, the member table they fill, the lines they
// write and the names on the eight-person monitor. Own host 192.168.1.10 "A",
// group 1, channel 1, on the simulated LAN in virtual time.
#include "fixtures.h"

#include <algorithm>

namespace mirelo::testing {
namespace {

// Bare hosts or a second station put datagrams on the simulated LAN, and the checks read three
// results: the member slots, the replies in the LAN's sent record and the log page in RichEdit3.
// An accepted sender on 6722 or 6718 takes a free slot, and the reply to it goes out on 6718. The
// sent record also holds the test hosts' own datagrams, so counts on 6718 include what a test sent
// there itself. Tests clear the record before the action whose traffic they count, and they read
// results straight after a host's send, relying on delivery before it returns.
constexpr int kSearchPort = 6722;
constexpr int kAnswerPort = 6718;

// Payloads only, whoever sent them, in the order of the sent record. A test that itself sends to
// this port finds its own datagram in the list, ahead of the reply to it.
std::vector<std::string> bytesTo(const Lan& lan, int port)
{
    std::vector<std::string> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back(r.bytes);
    return out;
}

// Counts matches that do not overlap, since the search goes on after the whole match: "aa" is
// found once in "aaa". The part must not be empty, or the position would not move on and the loop
// would not end.
std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// A started station with an empty table that nothing holds, and a quiet LAN.
struct Quiet {
    std::unique_ptr<OlderStation> s;
    Quiet(Lan& lan, const std::string& name, const std::string& cidr, const older::OlderBuild& b = older::kCorinBuild)
    {
        s = std::make_unique<OlderStation>(lan, name, std::vector<std::string>{cidr}, false, b);
        // EXPECT and not ASSERT, because a fatal assertion returns from the enclosing function in
        // a way a constructor does not allow.
        EXPECT_TRUE(s->start(lan.clock));
    }
};

// The station is declared after the LAN it is built on, so it is destroyed first, while that LAN
// still exists.
struct Receivers : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> a;
    void SetUp() override
    {
        a = std::make_unique<OlderStation>(lan, "A", std::vector<std::string>{"192.168.1.10/24"});
        ASSERT_TRUE(a->start(lan.clock));
        // Start-up has work of its own, so virtual time first runs past it. Only then are the
        // table, the sent record and the dialogs emptied; cleared earlier, they could fill again
        // with things the test did not cause.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        table({});
        lan.lan.clearSent();
        a->dialogs.clear();
    }
    older::Tvesk2e& w() { return a->w(); }
    // Each pair is an address and whether its member box is checked, in slot order from 0. An
    // empty list leaves no member in the table.
    void table(const std::vector<std::pair<std::string, bool>>& slots)
    {
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a->slot(k); }, slots);
    }
    void fullTable()
    {
        std::vector<std::pair<std::string, bool>> slots;
        for (int k = 0; k < 8; ++k)
            slots.push_back({"192.168.1." + std::to_string(31 + k), true});
        table(slots);
    }
    std::string page() { return w().RichEdit3->Text(); }
    // The kind and the text must stand directly next to each other in the page, but whatever comes
    // before or after them on the line does not matter.
    bool logged(const std::string& kind, const std::string& text) { return page().find(kind + text) != std::string::npos; }
};

// One broadcast makes both sides members. B registers A from the request and answers it directly;
// A registers B from that answer and, as B is new to it, answers back. B already holds A by then
// and stays silent, which is what ends the exchange after three datagrams.
TEST(OlderSearchExchangeTest, ThreeDatagramsMakeTwoMembers)
{
    Lan lan;
    Quiet a(lan, "A", "192.168.1.10/24");
    Quiet b(lan, "B", "192.168.1.11/24");
    lan.clock.advance(2000);
    lan.clock.runUntilIdle();
    // The expected list covers all ports, so the tables are emptied to make both sides strangers
    // again, and CheckBox7 holds pairing so that no partner request between the two new members
    // joins the list.
    for (OlderStation* s : {a.s.get(), b.s.get()}) {
        setMemberSlots([s](int k) -> lan::MemberSlotView& { return s->slot(k); }, {});
        s->w().CheckBox7->setChecked(true);
    }
    lan.lan.clearSent();

    a.s->w().SearchMembers();
    lan.clock.runUntilIdle();

    std::vector<std::string> seen;
    for (const net::SentRecord& r : lan.lan.sent())
        seen.push_back(r.fromAddress + ">" + r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "192.168.1.10>192.168.1.255:6722 192.168.1.10,A,Req,1",
                        "192.168.1.11>192.168.1.10:6718 192.168.1.11,192.168.1.10,B,Ans",
                        "192.168.1.10>192.168.1.11:6718 192.168.1.10,192.168.1.11,A,Ans",
                    }));
    // Both sides are checked alike: the other station is in slot 0 under its own name, slot 1
    // stayed free, so nobody was registered twice, and the first monitor row follows the slot.
    for (auto [s, other, name] : {std::tuple{a.s.get(), "192.168.1.11", "B"}, std::tuple{b.s.get(), "192.168.1.10", "A"}}) {
        EXPECT_TRUE(s->slot(0).member->Checked());
        EXPECT_EQ(s->slot(0).address->Text(), other);
        EXPECT_EQ(s->slot(0).name->Text(), name);
        EXPECT_FALSE(s->slot(1).member->Checked());
        EXPECT_EQ(s->program->eightPersonMonitorWindow().Rows[0].name->Text(), name);
    }
}

// Each case sends one datagram to an empty table. A datagram that is refused must leave no trace
// on either side: no slot taken and no answer, not even a refusal.
TEST_F(Receivers, SearchPortCases)
{
    RawHost p(lan, "192.168.1.20");
    const std::string answer = "192.168.1.10,192.168.1.20,A,Ans";
    struct Case {
        const char* name;
        std::string datagram;
        int group = 1;
        bool registered;
        std::vector<std::string> answers;
    };
    const std::string n99(99, 'n');
    // The length adds up as 13 + 99 + 7 + 99 + 1 + 36 = 255. It has six fields and none is over 99
    // bytes, so when one more "y" gets it dropped, only the total length can be the reason.
    const std::string long255 = "192.168.1.20," + n99 + ",Req,1," + std::string(99, 'x') + "," + std::string(36, 'y');
    const Case cases[] = {
        {"another group", "192.168.1.20,P,Req,3", 2, false, {}},
        {"three fields pass any group", "192.168.1.20,P,Req", 5, true, {answer}},
        {"255 bytes", long255, 1, true, {answer}},
        {"256 bytes", long255 + "y", 1, false, {}},
        {"eleven fields", "192.168.1.20,P,Req,1,5,6,7,8,9,10,11", 1, false, {}},
        {"a field of 100 bytes", "192.168.1.20," + n99 + "n,Req,1", 1, false, {}},
    };
    ASSERT_EQ(long255.size(), 255u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table({});
        lan.lan.clearSent();
        w().MemberTable.InputGroup = c.group;
        p.send(kSearchPort, c.datagram);
        EXPECT_EQ(a->slot(0).member->Checked(), c.registered);
        if (c.registered) {
            EXPECT_EQ(a->slot(0).address->Text(), "192.168.1.20");
            EXPECT_EQ(a->slot(0).name->Text(), c.datagram.substr(13, c.datagram.find(',', 13) - 13));
        }
        EXPECT_EQ(bytesTo(lan, kAnswerPort), c.answers);
    }
}

// A repeated request gets its answer again, but the name stays the one first registered and no
// second slot is taken.
TEST_F(Receivers, AKnownAskerIsAnsweredOnlyForReqAndKeepsItsName)
{
    RawHost p(lan, "192.168.1.20");
    p.send(kSearchPort, "192.168.1.20,P,Req,1");
    lan.lan.clearSent();
    p.send(kSearchPort, "192.168.1.20,Q,Req,1");
    EXPECT_EQ(bytesTo(lan, kAnswerPort), std::vector<std::string>{"192.168.1.10,192.168.1.20,A,Ans"});
    p.send(kSearchPort, "192.168.1.20,Q,Ans,1");
    // Still the one answer from the step before, as the record was not cleared in between: an
    // "Ans" on the search port draws no reply.
    EXPECT_EQ(bytesTo(lan, kAnswerPort).size(), 1u);
    EXPECT_EQ(a->slot(0).name->Text(), "P");
    EXPECT_FALSE(a->slot(1).member->Checked());
}

// The work box holds the kind a member held already asked with, and each
// later datagram on the port, dropped ones too, empties it first.
TEST_F(Receivers, AKnownAskersKindStandsInItsWorkBoxUntilTheNextDatagram)
{
    RawHost p(lan, "192.168.1.20");
    RawHost q(lan, "192.168.1.21");
    w().Edit73->setText("x");
    p.send(kSearchPort, "192.168.1.20,P,Req,1");
    EXPECT_EQ(w().Edit73->Text(), "") << "a new member is not one held already";
    p.send(kSearchPort, "192.168.1.20,P,Ans,1");
    EXPECT_EQ(w().Edit73->Text(), "Ans");
    q.send(kSearchPort, "192.168.1.21,Q,Req,1");
    EXPECT_EQ(w().Edit73->Text(), "");
    p.send(kSearchPort, "192.168.1.20,P,Req,1");
    EXPECT_EQ(w().Edit73->Text(), "Req");
    // 21 bytes of fields plus 260 make 281, over the 255 that pass, so this one is dropped and yet
    // empties the box.
    p.send(kSearchPort, "192.168.1.20,P,Req,1," + std::string(260, 'x'));
    EXPECT_EQ(w().Edit73->Text(), "");
}

// An unknown asker is still answered when no slot is free, with "Ful" in place of "Ans", and no
// member is pushed out for it.
TEST_F(Receivers, TheNinthAskerIsToldTheGroupIsFull)
{
    fullTable();
    RawHost p(lan, "192.168.1.20");
    p.send(kSearchPort, "192.168.1.20,P,Req,1");
    EXPECT_EQ(bytesTo(lan, kAnswerPort), std::vector<std::string>{"192.168.1.10,192.168.1.20,A,Ful"});
    for (int k = 0; k < 8; ++k)
        EXPECT_NE(a->slot(k).address->Text(), "192.168.1.20");
}

TEST_F(Receivers, AForgedOrBadSenderGetsNothing)
{
    RawHost stranger(lan, "192.168.1.99");
    // The address in the text must match the one the datagram came from. Here .99 claims to be
    // .20, on both ports, and is neither registered nor answered.
    stranger.send(kSearchPort, "192.168.1.20,P,Req,1");
    stranger.send(kAnswerPort, "192.168.1.20,192.168.1.10,P,Ans");
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_TRUE(lan.lan.sent().size() == 2u) << "only the stranger's own two";

    ASSERT_FALSE(w().CheckBox11->Checked());
    // An address that cannot exist is the exception to silence: it is logged even though
    // CheckBox11, which turns logging on, is off. The ASSERT before it guards that condition.
    stranger.send(kSearchPort, "999.1.1.1,P,Req,1");
    EXPECT_TRUE(logged(sj("不正ＩＰ受信："), "999.1.1.1")) << "written with logging off";
    EXPECT_FALSE(a->slot(0).member->Checked());
}

TEST_F(Receivers, AHeldTableHearsNothing)
{
    w().CheckBox6->setChecked(true);
    // Logging is on so that the missing receipt line means something: with the table held by
    // CheckBox6 the datagrams are dropped before they are logged. The three in the sent record are
    // the host's own.
    w().CheckBox11->setChecked(true);
    RawHost p(lan, "192.168.1.20");
    p.send(kSearchPort, "192.168.1.20,P,Req,1");
    p.send(kAnswerPort, "192.168.1.20,192.168.1.10,P,Ans");
    p.send(kAnswerPort, "192.168.1.20,192.168.1.10,P,Ful");
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_EQ(lan.lan.sent().size(), 3u);
    EXPECT_TRUE(a->dialogs.shown.empty());
    EXPECT_FALSE(w().GroupFullNoticed);
    EXPECT_EQ(page().find(sj("Ｍ探索")), std::string::npos);
}

TEST_F(Receivers, AnswerPortCases)
{
    RawHost x(lan, "192.168.1.11");
    const std::string reply = "192.168.1.10,192.168.1.11,A,Ans";

    // A member's answer: silence, and the name it had.
    table({{"192.168.1.11", true}});
    a->slot(0).setNameText("B");
    lan.lan.clearSent();
    x.send(kAnswerPort, "192.168.1.11,192.168.1.10,Z,Ans");
    EXPECT_TRUE(bytesTo(lan, kAnswerPort).size() == 1u) << "only X's own";
    EXPECT_EQ(a->slot(0).name->Text(), "B");

    // Its direct request is answered again.
    lan.lan.clearSent();
    // The kind decides, not the port: a "Req" sent straight to the answer port is handled as a
    // request, while the "Ans" just before it was met with silence.
    x.send(kAnswerPort, "192.168.1.11,192.168.1.10,Z,Req,1");
    EXPECT_EQ(bytesTo(lan, kAnswerPort), (std::vector<std::string>{"192.168.1.11,192.168.1.10,Z,Req,1", reply}));

    // An unchecked slot still holding X is free: X comes back into it.
    table({{"192.168.1.11", false}, {"192.168.1.12", true}});
    lan.lan.clearSent();
    // Coming back counts as a new registration, so the name "Y" is taken here, unlike for a member
    // that is still checked.
    x.send(kAnswerPort, "192.168.1.11,192.168.1.10,Y,Ans");
    EXPECT_TRUE(a->slot(0).member->Checked());
    EXPECT_EQ(a->slot(0).name->Text(), "Y");
    EXPECT_EQ(a->program->eightPersonMonitorWindow().Rows[0].name->Text(), "Y");
    EXPECT_EQ(bytesTo(lan, kAnswerPort).back(), reply);

    // Another group's request: nothing at all.
    table({});
    lan.lan.clearSent();
    x.send(kAnswerPort, "192.168.1.11,192.168.1.10,Z,Req,3");
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_EQ(bytesTo(lan, kAnswerPort).size(), 1u);

    // A full table: only the receipt line.
    fullTable();
    w().CheckBox11->setChecked(true);
    w().RichEdit3->setText({});
    lan.lan.clearSent();
    // Unlike the search port, a full table sends no "Ful" back here. The datagram is still logged,
    // and its text and kind still reach Edit33 and Edit42.
    x.send(kAnswerPort, "192.168.1.11,192.168.1.10,Z,Ans");
    EXPECT_EQ(bytesTo(lan, kAnswerPort).size(), 1u);
    EXPECT_EQ(page().find(sj("Ｍ探索送信")), std::string::npos) << page();
    EXPECT_TRUE(logged(sj("Ｍ探索受信："), "192.168.1.11,192.168.1.10,Z,Ans"));
    EXPECT_EQ(w().Edit33->Text(), "192.168.1.11,192.168.1.10,Z,Ans");
    EXPECT_EQ(w().Edit42->Text(), "Ans");
}

TEST_F(Receivers, OneGroupFullBoxAndALineForEveryFul)
{
    w().CheckBox11->setChecked(true);
    const std::string notice =
        "B(192.168.1.11" + sj(")です。\n今この入力班は満員です。\nどうしてもこの班に入りたい時は、連絡してください。");
    RawHost b(lan, "192.168.1.11");
    for (int i = 0; i < 6; ++i)
        b.send(kAnswerPort, "192.168.1.11,192.168.1.10,B,Ful");
    // GroupFullNoticed stays set after the first "Ful" and keeps the five later ones from opening
    // another box; the log line is not held back by it.
    EXPECT_TRUE(w().GroupFullNoticed);
    ASSERT_EQ(a->dialogs.shown.size(), 1u);
    EXPECT_EQ(a->dialogs.shown[0].text, notice);
    EXPECT_EQ(countOf(page(), sj("満員通知受信：") + "192.168.1.11,192.168.1.10,B,Ful"), 6u);
    EXPECT_TRUE(bytesTo(lan, kAnswerPort).size() == 6u) << "no reply to a Ful";
}

TEST_F(Receivers, TheLinesNameTheSlot)
{
    w().CheckBox11->setChecked(true);
    // With four slots taken, the three new hosts land in slots 5, 6 and 7 in the order they send.
    // The second datagram of p6 and of p7 then meets a known address and gets the other wording.
    table({{"192.168.1.31", true}, {"192.168.1.32", true}, {"192.168.1.33", true}, {"192.168.1.34", true}});
    RawHost p5(lan, "192.168.1.20");
    RawHost p6(lan, "192.168.1.21");
    RawHost p7(lan, "192.168.1.22");
    p5.send(kAnswerPort, "192.168.1.20,192.168.1.10,P,Ans");
    p6.send(kAnswerPort, "192.168.1.21,192.168.1.10,Q,Req,1");
    p6.send(kAnswerPort, "192.168.1.21,192.168.1.10,Q,Req,1");
    p7.send(kSearchPort, "192.168.1.22,R,Req,1");
    p7.send(kSearchPort, "192.168.1.22,R,Req,1");
    // Bytes as they stand: slot 5's registration line writes its number
    // half-width, slot 6's full-width.
    EXPECT_TRUE(logged(sj("Ｍ探索送信（＃") + "5" + sj("ホスト名とアドレスの書き込み＆返事）："),
                       "192.168.1.10,192.168.1.20,A,Ans"));
    EXPECT_TRUE(logged(sj("Ｍ探索送信（＃６ホスト名とアドレスの書き込み＆返事）："), "192.168.1.10,192.168.1.21,A,Ans"));
    EXPECT_TRUE(logged(sj("Ｍ探索送信（＃６に既登録アドレスだが返事する）："), "192.168.1.10,192.168.1.21,A,Ans"));
    EXPECT_TRUE(logged(sj("Ｍ探索BC返事（#7セットする）："), "192.168.1.10,192.168.1.22,A,Ans"));
    EXPECT_TRUE(logged(sj("Ｍ探索BC返事2（＃７に登録済みのアドレスだが返事）："), "192.168.1.10,192.168.1.22,A,Ans"));
    EXPECT_TRUE(logged(sj("Ｍ探索ＢＣ受信："), "192.168.1.22,R,Req,1"));
    EXPECT_EQ(w().Edit32->Text(), "192.168.1.10,192.168.1.22,A,Ans");

    // All eight slots are taken again without .20, so p5 is a stranger once more and gets the
    // refusal line.
    table({{"192.168.1.31", true}, {"192.168.1.32", true}, {"192.168.1.33", true}, {"192.168.1.34", true},
           {"192.168.1.35", true}, {"192.168.1.36", true}, {"192.168.1.37", true}, {"192.168.1.38", true}});
    p5.send(kSearchPort, "192.168.1.20,P,Req,1");
    EXPECT_TRUE(logged(sj("Ｍ探索BC返事（メンバー満員）："), "192.168.1.10,192.168.1.20,A,Ful"));
}

TEST(OlderSearchLogTest, TheOneAddressLineDiffersByBuild)
{
    for (const older::OlderBuild* b : {&older::kCorinBuild, &older::kDessaBuild}) {
        Lan lan;
        Quiet a(lan, "A", "192.168.1.10/24", *b);
        a.s->w().CheckBox11->setChecked(true);
        a.s->w().LanStation.searchAt("192.168.1.11");
        const std::string m = "192.168.1.10,A,Req,1";
        // The first build writes the address, a space and the message twice with a comma between;
        // the second writes the address, a comma and the message once.
        const std::string expected = b == &older::kCorinBuild ? "192.168.1.11 " + m + "," + m : "192.168.1.11," + m;
        EXPECT_NE(a.s->w().RichEdit3->Text().find(sj("Ｍ探索BC送信：") + expected), std::string::npos)
            << a.s->w().RichEdit3->Text();
    }
}

} // namespace
} // namespace mirelo::testing
