// Partner pairing and leaving on the older generation's main window: the
// slot buttons, the pairing receiver in its sound form (only members pair,
// only the partner cancels), the captions, "お休み" and the leave receiver.
// A = 192.168.1.10 "A", B = .11 "B", C = .12 "C", group 1, channel 1.
#include "fixtures.h"

#include <algorithm>
#include <cstdlib>

namespace mirelo::testing {
namespace {

// Whole stations exchange partner requests, cancels and leave notices on the simulated LAN, and
// the tests compare the datagrams with the state on each side. A partnership shows in four places
// that must agree: the member table, the slot's pair of buttons, the window captions and the
// monitor's remote host. Tests set tables by hand after start-up has settled, because start-up
// searches and pairs by itself; those about start-up leave that to run. A click or a cancel only
// queues traffic, so the clock must run before the other side is checked.
constexpr int kPairingPort = 6719;
constexpr int kLeavePort = 6724;
constexpr int kSearchPort = 6722;

// The caption without a partner. While paired, two spaces and the partner's name in angle brackets
// follow it, as in "  <B>".
const std::string kMain = "mirelo-corin(ctrl+d)";

// One line for each datagram in sending order, so a comparison of the whole list also proves the
// order and that nothing else was sent.
std::vector<std::string> trafficOn(const Lan& lan, int port)
{
    std::vector<std::string> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back(r.fromAddress + ">" + r.toAddress + " " + r.bytes);
    return out;
}

// Started stations whose tables are set by hand and held against searches.
struct Pcs : ::testing::Test {
    Lan lan;
    // Held by pointer so that the reference add() hands out stays good when the vector grows.
    // Declared after the LAN, so the stations are destroyed before it.
    std::vector<std::unique_ptr<OlderStation>> s;
    // Takes the bare address and adds the /24 itself. The start is checked with EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    OlderStation& add(const std::string& name, const std::string& address)
    {
        s.push_back(std::make_unique<OlderStation>(lan, name, std::vector<std::string>{address + "/24"}));
        EXPECT_TRUE(s.back()->start(lan.clock));
        return *s.back();
    }
    void settle()
    {
        lan.clock.advance(3000);
        lan.clock.runUntilIdle();
    }
    // Sets the slots and drops any partner, so a test that needs one afterwards has to pair again.
    // CheckBox6 is left checked, which keeps searches from changing the table; tests about
    // searches or leaving uncheck it.
    void table(OlderStation& pc, const std::vector<std::pair<std::string, bool>>& slots)
    {
        pc.w().CheckBox6->setChecked(true);
        OlderStation* p = &pc;
        setMemberSlots([p](int k) -> lan::MemberSlotView& { return p->slot(k); }, slots);
        // Each named as it names itself: .10 "A", .11 "B", ...
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::string& address = slots[k].first;
            const int last = std::atoi(address.substr(address.rfind('.') + 1).c_str());
            pc.slot(static_cast<int>(k)).name->setText(std::string(1, static_cast<char>('A' + last - 10)));
        }
        // The partner left over from start-up is undone in the buttons, in the table and in the
        // captions. With one of them missed, a test would start half paired.
        for (int k = 0; k < 8; ++k)
            pc.slot(k).showAsPartner(false);
        pc.w().MemberTable.forgetPartner();
        pc.w().ShowBaseCaptions();
    }
    void run() { lan.clock.runUntilIdle(); }
    // The slot argument counts from 0, but PartnerSlot counts from 1 and uses 0 for no partner,
    // hence the + 1. In a paired slot the partner button replaces the request button.
    static bool pairedWith(OlderStation& pc, int slot)
    {
        return pc.w().MemberTable.HasPartner && pc.w().MemberTable.PartnerSlot == slot + 1 &&
               pc.slot(slot).partner->Visible() && !pc.slot(slot).request->Visible();
    }
    // Looks at the table only; buttons and captions are checked apart where they matter.
    static bool unpaired(OlderStation& pc)
    {
        return !pc.w().MemberTable.HasPartner && pc.w().MemberTable.PartnerSlot == 0;
    }
    static std::string page(OlderStation& pc) { return pc.w().RichEdit3->Text(); }
    static bool logged(OlderStation& pc, const std::string& line) { return page(pc).find(line) != std::string::npos; }
};

// B is a member of both others, while A and C do not hold each other. B has C in slot 0 and A in
// slot 1, so a partner change at B also moves to another slot.
struct Three : Pcs {
    OlderStation* a = nullptr;
    OlderStation* b = nullptr;
    OlderStation* c = nullptr;
    void SetUp() override
    {
        a = &add("A", "192.168.1.10");
        b = &add("B", "192.168.1.11");
        c = &add("C", "192.168.1.12");
        settle();
        table(*a, {{"192.168.1.11", true}});
        table(*b, {{"192.168.1.12", true}, {"192.168.1.10", true}});
        table(*c, {{"192.168.1.11", true}});
        // Logging goes on first and the pages are emptied afterwards, so that a test's page holds
        // only lines written after this point.
        for (OlderStation* pc : {a, b, c})
            pc->w().CheckBox11->setChecked(true);
        for (OlderStation* pc : {a, b, c})
            pc->w().RichEdit3->setText({});
        lan.lan.clearSent();
    }
};

TEST_F(Three, ARequestIsAcceptedAfterTheOldPartnerIsTold)
{
    b->w().requestButtonClick(0); // B pairs with C first
    run();
    // Without this first pairing B would have nobody to cancel, and the order checked below would
    // prove nothing.
    ASSERT_TRUE(pairedWith(*b, 0));
    ASSERT_TRUE(pairedWith(*c, 0));
    lan.lan.clearSent();

    a->slot(0).request->Click();
    run();
    const std::vector<std::string> seen = trafficOn(lan, kPairingPort);
    // Guards the three indexes below. What may follow the third datagram is left open.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "192.168.1.10>192.168.1.11 192.168.1.10,192.168.1.11,A,Req-Partner,Req");
    // B tells C before it answers A. The cancel has to go out while C is still known as the
    // partner.
    EXPECT_EQ(seen[1], "192.168.1.11>192.168.1.12 192.168.1.11,192.168.1.12,B,Can-Partner,Ans");
    EXPECT_EQ(seen[2], "192.168.1.11>192.168.1.10 192.168.1.11,192.168.1.10,B,Req-Partner,Ans");
    EXPECT_TRUE(pairedWith(*a, 0));
    EXPECT_TRUE(pairedWith(*b, 1));
    EXPECT_TRUE(unpaired(*c));
    EXPECT_EQ(a->w().Caption(), kMain + "  <B>");
    EXPECT_EQ(a->program->subInputWindow().Caption(), sj("サブ入力ウィンド(ctrl+i)") + "  <B>");
    EXPECT_EQ(b->w().Caption(), kMain + "  <A>");
    EXPECT_EQ(b->program->subInputWindow().Caption(), sj("サブ入力ウィンド(ctrl+i)") + "  <A>");
    EXPECT_EQ(c->w().Caption(), kMain);
    EXPECT_EQ(a->w().NMUDP2->RemoteHost(), "192.168.1.11") << "the monitor goes to the partner";

    // The lines, by the slot they concern.
    EXPECT_TRUE(logged(*a, sj("Ｐ通信送信（#1 Req-Parterボタン）：") + "192.168.1.10,192.168.1.11,A,Req-Partner,Req"));
    EXPECT_TRUE(logged(*b, sj("Ｐ通信受信：") + "192.168.1.10,192.168.1.11,A,Req-Partner,Req"));
    EXPECT_TRUE(logged(*b, sj("Ｐ通信送信（元のpartnerを解除通知）：") + "192.168.1.11,192.168.1.12,B,Can-Partner,Ans"));
    EXPECT_TRUE(logged(*b, sj("Ｐ通信送信（＃２のアドレスのＰａｒｔｎｅｒ要求に返事）：") +
                               "192.168.1.11,192.168.1.10,B,Req-Partner,Ans"));
    // Edit27 keeps the last pairing message sent and Edit28 the last received; Edit29 and Edit40
    // hold the fourth and fifth fields of the received one.
    EXPECT_EQ(b->w().Edit27->Text(), "192.168.1.11,192.168.1.10,B,Req-Partner,Ans");
    EXPECT_EQ(a->w().Edit28->Text(), "192.168.1.11,192.168.1.10,B,Req-Partner,Ans");
    EXPECT_EQ(a->w().Edit29->Text(), "Req-Partner");
    EXPECT_EQ(a->w().Edit40->Text(), "Ans");
}

TEST_F(Three, ThePartnerButtonEndsItOnBothSidesWithOneCancelEachWay)
{
    a->w().requestButtonClick(0);
    run();
    ASSERT_TRUE(pairedWith(*a, 0));
    lan.lan.clearSent();

    // The slot's buttons swap back on the click itself, while the caption waits for the other
    // side's cancel.
    a->slot(0).partner->Click();
    // The captions keep the name until B's own cancel comes back.
    EXPECT_EQ(a->w().Caption(), kMain + "  <B>");
    EXPECT_TRUE(a->slot(0).request->Visible());
    run();
    // Exactly one cancel each way: A does not answer the one that comes back, or the two would go
    // on cancelling in turn.
    EXPECT_EQ(trafficOn(lan, kPairingPort),
              (std::vector<std::string>{"192.168.1.10>192.168.1.11 192.168.1.10,192.168.1.11,A,Can-Partner,Ans",
                                        "192.168.1.11>192.168.1.10 192.168.1.11,192.168.1.10,B,Can-Partner,Ans"}));
    EXPECT_TRUE(unpaired(*a));
    EXPECT_TRUE(unpaired(*b));
    EXPECT_EQ(a->w().Caption(), kMain);
    EXPECT_EQ(b->w().Caption(), kMain);
    EXPECT_EQ(b->program->subInputWindow().Caption(), sj("サブ入力ウィンド(ctrl+i)"));
    EXPECT_TRUE(logged(*a, sj("Ｐ通信送信（#1 Can-Parterボタン）：") + "192.168.1.10,192.168.1.11,A,Can-Partner,Ans"));
}

TEST_F(Three, HeldOrUncheckedSlotsDoNothing)
{
    a->w().CheckBox7->setChecked(true);
    a->slot(0).request->Click();
    // Released before the next click, so that only the unchecked slot can stop it.
    a->w().CheckBox7->setChecked(false);
    a->slot(1).request->Click(); // no member
    run();
    EXPECT_TRUE(lan.lan.sent().empty());

    // A slot whose box holds no address is sent nothing.
    table(*a, {{"192.168.1.11", true}});
    a->slot(0).address->setText("192.168.1.x");
    // The member box is on and the hold is off, which leaves the incomplete address as the one
    // reason to send nothing.
    a->slot(0).member->setChecked(true);
    a->w().requestButtonClick(0);
    run();
    EXPECT_TRUE(lan.lan.sent().empty());
}

TEST_F(Three, OnlyMembersPairAndOnlyThePartnerCancels)
{
    a->w().requestButtonClick(0);
    run();
    ASSERT_TRUE(pairedWith(*a, 0));
    table(*a, {{"192.168.1.11", true}, {"192.168.1.12", true}});
    // table() has just dropped the partner in order to add C, so B in slot 0 is made partner again
    // by hand. C is then a member without being the partner, which the last cancel below needs.
    a->w().MemberTable.makePartner(0);
    lan.lan.clearSent();

    RawHost x(lan, "192.168.1.20"); // no member
    x.send(kPairingPort, "192.168.1.20,192.168.1.10,X,Req-Partner,Req");
    x.send(kPairingPort, "192.168.1.20,192.168.1.10,X,Can-Partner,Ans");
    RawHost cRaw(lan, "192.168.1.13");
    // The text names the partner .11 but the datagram comes from .13; the real sender decides.
    cRaw.send(kPairingPort, "192.168.1.11,192.168.1.10,B,Can-Partner,Ans"); // forged B
    EXPECT_TRUE(pairedWith(*a, 0));
    // A member's unknown kind, and C's late cancel: nothing.
    c->w().LanStation.socket(lan::PortRole::Pairing)->setRemoteHost("192.168.1.10");
    c->w().LanStation.socket(lan::PortRole::Pairing)->SendBuffer("192.168.1.12,192.168.1.10,C,Hello,Ans");
    c->w().LanStation.socket(lan::PortRole::Pairing)->SendBuffer("192.168.1.12,192.168.1.10,C,Can-Partner,Ans");
    run();
    EXPECT_TRUE(pairedWith(*a, 0));
    // Two from .20, one from .13 and two from C make five; a single answer would make it six.
    EXPECT_EQ(sentTo(lan, kPairingPort).size(), 5u) << "nothing answered";
}

// The request is handled for each slot that holds the sender's address, so two accepts go out and
// the higher slot, index 1, is the partner in the end.
TEST_F(Three, TwoSlotsOfOneAddressGetTwoAccepts)
{
    table(*a, {{"192.168.1.20", true}, {"192.168.1.20", true}});
    RawHost x(lan, "192.168.1.20");
    x.send(kPairingPort, "192.168.1.20,192.168.1.10,X,Req-Partner,Req");
    const std::vector<std::string> seen = trafficOn(lan, kPairingPort);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "192.168.1.10>192.168.1.20 192.168.1.10,192.168.1.20,A,Req-Partner,Ans"), 2);
    EXPECT_TRUE(pairedWith(*a, 1));
}

TEST_F(Three, AHeldPartnerIgnoresTheCancelAndAnEmptyCancelSaysNothing)
{
    a->w().requestButtonClick(0);
    run();
    a->w().CheckBox7->setChecked(true);
    b->w().CancelPartner();
    run();
    EXPECT_TRUE(pairedWith(*a, 0));

    // The table is set again without a partner. Logging is on, so the empty page shows that
    // CancelPartner ended before it composed anything.
    table(*a, {{"192.168.1.11", true}});
    a->w().RichEdit3->setText({});
    lan.lan.clearSent();
    a->w().CancelPartner();
    run();
    EXPECT_TRUE(lan.lan.sent().empty());
    EXPECT_EQ(page(*a), "");

    // A former partner whose box was emptied: the line of the message
    // composed last, and nothing sent.
    a->w().CheckBox7->setChecked(false);
    a->w().requestButtonClick(0);
    run();
    ASSERT_TRUE(pairedWith(*a, 0));
    a->slot(0).address->setText({});
    lan.lan.clearSent();
    // The clock is not run after this: the line and the end of the partnership come from the call
    // itself and do not wait for an answer, which nobody could send.
    a->w().CancelPartner();
    EXPECT_TRUE(lan.lan.sent().empty());
    EXPECT_TRUE(logged(*a, sj("Ｐ通信送信（元のpartnerを解除通知）不正通信：") + "192.168.1.10,192.168.1.11,A,Req-Partner,Req"));
    EXPECT_TRUE(unpaired(*a));
}

// Nothing is set by hand and no button is clicked: start-up search fills slot 0 on both sides and
// the pairing follows. Requests that cross must not undo each other.
TEST_F(Pcs, TwoLoneMembersAskingAtStartUpEndPaired)
{
    OlderStation& a = add("A", "192.168.1.10");
    OlderStation& b = add("B", "192.168.1.11");
    settle();
    ASSERT_EQ(a.slot(0).address->Text(), "192.168.1.11");
    EXPECT_TRUE(pairedWith(a, 0));
    EXPECT_TRUE(pairedWith(b, 0));
    EXPECT_EQ(a.w().Caption(), kMain + "  <B>");
    EXPECT_EQ(b.w().Caption(), kMain + "  <A>");
}

TEST_F(Pcs, APartnershipMadeBeforeTheStartUpTickIsNamedOnce)
{
    // B's timer asks A before A's own tick takes its captions.
    OlderStation& b = add("B", "192.168.1.11");
    // B is 1000 ahead of A, and at 2500 A is already paired although its own start-up tick is
    // still to come.
    lan.clock.advance(1000);
    OlderStation& a = add("A", "192.168.1.10");
    lan.clock.advance(1500);
    lan.clock.runUntilIdle();
    ASSERT_TRUE(pairedWith(a, 0));
    ASSERT_EQ(a.w().Caption(), kMain + "  <B>");
    settle();
    EXPECT_TRUE(pairedWith(a, 0));
    EXPECT_TRUE(pairedWith(b, 0));
    EXPECT_EQ(a.w().Caption(), kMain + "  <B>");
    EXPECT_EQ(b.w().Caption(), kMain + "  <A>");
    // Proves that the base caption was kept without the name. Had the tick taken "  <B>" along, it
    // would show here, and twice in the captions above.
    a.w().ShowBaseCaptions();
    EXPECT_EQ(a.w().Caption(), kMain);
}

// ---- leave

TEST_F(Pcs, RestTellsEveryMemberOnceAndHearsNoSearchAfter)
{
    OlderStation& a = add("A", "192.168.1.10");
    settle();
    table(a, {{"192.168.1.21", true}, {"192.168.1.22", true}, {"192.168.1.23", true}, {"192.168.1.24", false}});
    // table() left this checked; it is cleared so that its being on at the end can only come from
    // the rest button.
    a.w().CheckBox6->setChecked(false);
    a.w().CheckBox11->setChecked(true);
    a.w().CheckBox19->setChecked(true);
    // Forwarding is switched on in one slot beforehand, so that its being off afterwards shows it
    // was cleared.
    a.slot(1).forward->setChecked(true);
    lan.lan.clearSent();

    a.w().Button53->Click();
    run();
    EXPECT_EQ(trafficOn(lan, kLeavePort), (std::vector<std::string>{
                                              "192.168.1.10>192.168.1.21 192.168.1.10,A," + sj("離脱"),
                                              "192.168.1.10>192.168.1.22 192.168.1.10,A," + sj("離脱"),
                                              "192.168.1.10>192.168.1.23 192.168.1.10,A," + sj("離脱"),
                                          }));
    // The unchecked fourth slot was sent no notice, but its address is wiped with the others.
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(a.slot(k).member->Checked());
        EXPECT_EQ(a.slot(k).address->Text(), "");
        EXPECT_FALSE(a.slot(k).forward->Checked());
    }
    EXPECT_FALSE(a.w().CheckBox19->Checked());
    EXPECT_TRUE(a.w().CheckBox6->Checked());
    EXPECT_EQ(a.w().Edit72->Text(), "192.168.1.10,A," + sj("離脱"));
    const std::string line = sj("離脱送信：") + "192.168.1.10,A," + sj("離脱");
    // First and last match at the same place mean a single line. That also holds when there is no
    // match at all, so the next check is needed.
    EXPECT_EQ(page(a).find(line), page(a).rfind(line)) << "one line";
    EXPECT_NE(page(a).find(line), std::string::npos);

    lan.lan.clearSent();
    RawHost p(lan, "192.168.1.30");
    p.send(kSearchPort, "192.168.1.30,P,Req,1");
    EXPECT_FALSE(a.slot(0).member->Checked());
    EXPECT_EQ(lan.lan.sent().size(), 1u);
}

TEST_F(Pcs, ANoticeFreesTheLowestSlotOfItsRealSender)
{
    OlderStation& a = add("A", "192.168.1.10");
    settle();
    table(a, {{"192.168.1.21", true}, {"192.168.1.22", true}, {"192.168.1.21", true}});
    a.w().CheckBox6->setChecked(false);
    a.w().CheckBox11->setChecked(true);
    a.slot(0).forward->setChecked(true);
    RawHost other(lan, "192.168.1.22");
    // .22 is a member but names .21 in the text, and the slot of .21 stays: a member cannot sign
    // another one off.
    other.send(kLeavePort, "192.168.1.21,X," + sj("離脱"));
    EXPECT_TRUE(a.slot(0).member->Checked());
    RawHost x(lan, "192.168.1.21");
    // The third field is not compared with the usual word; whatever stands there, the notice frees
    // the slot.
    x.send(kLeavePort, "192.168.1.21,X,whatever");
    EXPECT_FALSE(a.slot(0).member->Checked());
    EXPECT_FALSE(a.slot(0).forward->Checked());
    EXPECT_EQ(a.slot(0).address->Text(), "");
    EXPECT_EQ(a.slot(0).name->Text(), "");
    // The same address also fills slot index 2, and one notice frees only the lowest of the two.
    EXPECT_TRUE(a.slot(2).member->Checked());
    EXPECT_TRUE(logged(a, sj("離脱ＢＣ受信：") + "192.168.1.21,X,whatever"));
}

TEST_F(Pcs, ThePartnersLeaveEndsThePartnership)
{
    OlderStation& a = add("A", "192.168.1.10");
    OlderStation& b = add("B", "192.168.1.11");
    settle();
    ASSERT_TRUE(pairedWith(a, 0));
    b.w().SendLeaveToMembers();
    run();
    EXPECT_FALSE(a.slot(0).member->Checked());
    EXPECT_TRUE(unpaired(a));
    EXPECT_EQ(a.w().Caption(), kMain);
    EXPECT_TRUE(a.slot(0).request->Visible());
    // A stranger that fills the slot later is no partner.
    RawHost s(lan, "192.168.1.30");
    s.send(kSearchPort, "192.168.1.30,S,Req,1");
    ASSERT_EQ(a.slot(0).address->Text(), "192.168.1.30");
    // The partner is kept as a slot number, so it must be forgotten along with the slot. Otherwise
    // whoever fills slot 0 next would inherit the partnership and the right to change settings
    // remotely.
    EXPECT_FALSE(a.w().MemberTable.isPartner("192.168.1.30"));
    EXPECT_FALSE(a.w().LanStation.acceptsRemoteSettingsFrom("192.168.1.30"));
}

} // namespace
} // namespace mirelo::testing
