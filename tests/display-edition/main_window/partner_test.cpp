// Partner pairing, its buttons and captions, leaving the group ("お休み",
// the leave notice) and the channel change of a paired instance.
#include "station.h"

#include <gtest/gtest.h>

#include <memory>

namespace mirelo::testing {
namespace {

constexpr int kPairingPort = 6719;
constexpr int kLeavePort = 6724;
const std::string kTitle = sj("Ｍｉｒｅｌｏ　Ａｒｖｏ");
const std::string kRemoteTitle = sj("設定送信ウィンド(ctrl+i)");


int checkedCount(const display::Tvesk2e& w)
{
    int n = 0;
    for (const display::MemberSlot& s : w.MemberSlots)
        n += s.member->Checked() ? 1 : 0;
    return n;
}

// The slot (0-based) that holds an address, or -1.
int slotOf(const display::Tvesk2e& w, const std::string& address)
{
    for (int k = 0; k < 8; ++k)
        if (w.MemberSlots[k].member->Checked() && w.MemberSlots[k].address->Text() == address)
            return k;
    return -1;
}

// Whether w is paired with slot k (0-based) and shows it everywhere.
void expectPaired(Group& g, std::size_t i, int k, const std::string& name)
{
    display::Tvesk2e& w = g.w(i);
    EXPECT_TRUE(w.MemberTable.HasPartner);
    EXPECT_EQ(w.MemberTable.PartnerSlot, k + 1);
    EXPECT_TRUE(w.MemberSlots[k].partner->Visible());
    EXPECT_FALSE(w.MemberSlots[k].request->Visible());
    EXPECT_EQ(w.NMUDP2->RemoteHost(), w.MemberSlots[k].address->Text());
    EXPECT_EQ(w.Caption(), kTitle + "  <" + name + ">");
    EXPECT_EQ(g.remoteCaption(i), kRemoteTitle + "  <" + name + ">");
}

void expectUnpaired(Group& g, std::size_t i)
{
    display::Tvesk2e& w = g.w(i);
    EXPECT_FALSE(w.MemberTable.HasPartner);
    EXPECT_EQ(w.MemberTable.PartnerSlot, 0);
    for (const display::MemberSlot& s : w.MemberSlots) {
        EXPECT_TRUE(s.request->Visible());
        EXPECT_FALSE(s.partner->Visible());
    }
    EXPECT_EQ(w.Caption(), kTitle);
}

// B settled alone, then A started: A's only member is B, so A's start-up
// timer asks B.
struct PairedByStartup : Group {
    PairedByStartup()
    {
        add("B");
        settle();
        add("A");
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
    }
    display::Tvesk2e& a() { return w(1); }
    display::Tvesk2e& b() { return w(0); }
};

TEST(PairingTest, TheOnlyMemberFoundAtStartIsAskedAndPairs)
{
    PairedByStartup g;
    const auto pairing = sentTo(g.lan, kPairingPort);
    ASSERT_EQ(pairing.size(), 2u);
    EXPECT_EQ(pairing[0].bytes, "192.168.1.11,192.168.1.10,A,Req-Partner,Req");
    EXPECT_EQ(pairing[0].toAddress, "192.168.1.10");
    EXPECT_EQ(pairing[1].bytes, "192.168.1.10,192.168.1.11,B,Req-Partner,Ans");
    expectPaired(g, 1, 0, "B");
    expectPaired(g, 0, 0, "A");
}

TEST(PairingTest, TwoMembersAtStartMeansNoAutomaticRequest)
{
    Group g;
    g.add("B");
    g.add("C");
    g.settle();
    g.add("A");
    g.lan.clock.advance(5000);
    EXPECT_EQ(checkedCount(g.w(2)), 2);
    EXPECT_TRUE(sentTo(g.lan, kPairingPort).empty());
}

TEST(PairingTest, RequestsCrossingAtTheSameMomentEndPaired)
{
    Group g;
    g.add("A");
    g.add("B");
    g.lan.lan.clearSent();
    g.lan.clock.advance(5000); // both start-up timers in the same tick
    g.lan.clock.runUntilIdle();
    expectPaired(g, 0, 0, "B");
    expectPaired(g, 1, 0, "A");
    // Two requests and two accepts, no cancel.
    const auto pairing = sentTo(g.lan, kPairingPort);
    ASSERT_EQ(pairing.size(), 4u);
    for (const auto& r : pairing)
        EXPECT_EQ(r.bytes.find("Can-Partner"), std::string::npos) << r.bytes;
}

TEST(PairingTest, AskingAnotherMemberCancelsTheOldPartnerFirst)
{
    PairedByStartup g;
    g.add("C"); // two members: it asks nobody
    g.lan.clock.advance(5000);
    ASSERT_EQ(g.a().MemberSlots[1].address->Text(), "192.168.1.12");
    g.lan.lan.clearSent();

    g.a().MemberSlots[1].request->Click();
    g.lan.clock.runUntilIdle();
    const auto pairing = sentTo(g.lan, kPairingPort);
    ASSERT_GE(pairing.size(), 3u);
    EXPECT_EQ(pairing[0].toAddress, "192.168.1.10");
    EXPECT_EQ(pairing[0].bytes, "192.168.1.11,192.168.1.10,A,Can-Partner,Ans");
    EXPECT_EQ(pairing[1].toAddress, "192.168.1.12");
    EXPECT_EQ(pairing[1].bytes, "192.168.1.11,192.168.1.12,A,Req-Partner,Req");
    expectPaired(g, 1, 1, "C");
    expectUnpaired(g, 0);
    EXPECT_TRUE(g.w(2).MemberTable.HasPartner);
}

TEST(PairingTest, PartnerButtonCancelsAndTheMarkGoesWithTheAnswer)
{
    PairedByStartup g;
    g.lan.lan.clearSent();
    g.a().MemberSlots[0].partner->Click();
    EXPECT_FALSE(g.a().MemberTable.HasPartner);
    EXPECT_TRUE(g.a().MemberSlots[0].request->Visible());
    EXPECT_EQ(g.a().Caption(), kTitle + "  <B>"); // until B's cancel comes back
    g.lan.clock.runUntilIdle();
    expectUnpaired(g, 1);
    expectUnpaired(g, 0);
    // A's cancel, B's cancel back, and nothing more.
    EXPECT_EQ(sentTo(g.lan, kPairingPort).size(), 2u);
}

TEST(PairingTest, StrangersAndForgedSendersChangeNothing)
{
    PairedByStartup g;
    RawPeer x(g);
    g.lan.lan.clearSent();
    // A stranger asks, an accept arrives from nowhere, and a cancel claims
    // to come from A.
    x.send(kPairingPort, "192.168.1.99,192.168.1.10,X,Req-Partner,Req");
    x.send(kPairingPort, "192.168.1.99,192.168.1.10,X,Req-Partner,Ans");
    x.send(kPairingPort, "192.168.1.11,192.168.1.10,A,Can-Partner,Ans");
    expectPaired(g, 0, 0, "A");
    EXPECT_EQ(g.lan.lan.sent().size(), 3u); // only X's own
    int forged = 0;
    for (const std::string& l : g.b().RichEdit3->lines())
        forged += l.find(sj("不正ＩＰ受信：") + "192.168.1.11") != std::string::npos ? 1 : 0;
    EXPECT_EQ(forged, 1);
}

TEST(PairingTest, AMemberThatIsNotThePartnerEndsThePartnershipByAsking)
{
    PairedByStartup g;
    g.add("C"); // two members: it asks nobody
    g.lan.clock.advance(5000);
    g.lan.lan.clearSent();
    // C asks B while B is paired with A. A's cancel answering B's cancel
    // arrives after B has paired with C and must not end that.
    const int bAtC = slotOf(g.w(2), "192.168.1.10");
    ASSERT_GE(bAtC, 0);
    g.w(2).MemberSlots[bAtC].request->Click();
    g.lan.clock.runUntilIdle();
    expectPaired(g, 0, slotOf(g.b(), "192.168.1.12"), "C");
    expectPaired(g, 2, bAtC, "B");
    expectUnpaired(g, 1);
    EXPECT_EQ(sentTo(g.lan, kPairingPort).size(), 4u); // request, cancel, accept, cancel back
}

TEST(PairingTest, AKindThePairingDoesNotNameChangesNothing)
{
    PairedByStartup g;
    g.add("C"); // two members: it asks nobody
    g.lan.clock.advance(5000);
    g.lan.lan.clearSent();
    // From the partner and from another member, each as it would send.
    for (std::size_t from : {1u, 2u}) {
        display::Tvesk2e& w = g.w(from);
        const std::string own = w.Edit35->Text();
        for (const std::string kind : {"Xyz-Partner", "", "req-partner", "Can-Partner "}) {
            SCOPED_TRACE(own + " " + kind);
            w.NMUDP4->setRemoteHost("192.168.1.10");
            w.NMUDP4->SendBuffer(own + ",192.168.1.10,X," + kind + ",Req");
            g.lan.clock.runUntilIdle();
            expectPaired(g, 0, 0, "A");
            expectPaired(g, 1, 0, "B");
        }
    }
    EXPECT_EQ(sentTo(g.lan, kPairingPort).size(), 8u); // only the eight sent here
}

TEST(PairingTest, FixedPartnerIgnoresDatagramsAndButtons)
{
    PairedByStartup g;
    g.add("C"); // two members: it asks nobody
    g.lan.clock.advance(5000);
    g.b().CheckBox7->setChecked(true);
    g.lan.lan.clearSent();
    g.w(2).MemberSlots[slotOf(g.w(2), "192.168.1.10")].request->Click(); // C asks B
    g.lan.clock.runUntilIdle();
    EXPECT_EQ(g.lan.lan.sent().size(), 1u); // no answer
    expectPaired(g, 0, 0, "A");
    g.b().MemberSlots[0].partner->Click();
    g.b().MemberSlots[1].request->Click();
    EXPECT_EQ(g.lan.lan.sent().size(), 1u);
    expectPaired(g, 0, 0, "A");
}

TEST(PairingTest, SameAddressInTwoCheckedSlotsIsAnsweredTwice)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    for (int k : {2, 5}) {
        a.MemberSlots[k].address->setText("192.168.1.99");
        a.MemberSlots[k].name->setText("X");
        a.MemberSlots[k].member->setChecked(true);
    }
    RawPeer x(g);
    x.send(kPairingPort, "192.168.1.99,192.168.1.10,X,Req-Partner,Req");
    EXPECT_EQ(a.MemberTable.PartnerSlot, 6);
    EXPECT_TRUE(a.MemberSlots[2].partner->Visible());
    EXPECT_TRUE(a.MemberSlots[5].partner->Visible());
    int accepts = 0;
    for (const auto& r : sentTo(g.lan, kPairingPort))
        accepts += r.bytes == "192.168.1.10,192.168.1.99,A,Req-Partner,Ans" ? 1 : 0;
    EXPECT_EQ(accepts, 2);
}

TEST(PairingTest, AnOldAcceptStillMakesThePartnership)
{
    Group g;
    g.add("A");
    g.add("B");
    g.add("C"); // two members each: nobody asks at start
    g.settle();
    // B's accept without A having asked: the datagram as B would send it.
    g.w(1).NMUDP4->setRemoteHost("192.168.1.10");
    g.w(1).NMUDP4->SendBuffer("192.168.1.11,192.168.1.10,B,Req-Partner,Ans");
    g.lan.clock.runUntilIdle();
    expectPaired(g, 0, slotOf(g.w(0), "192.168.1.11"), "B");
    EXPECT_EQ(sentTo(g.lan, kPairingPort).size(), 1u); // not answered
}

TEST(PairingTest, LanSendSwitchTurnsRedWhenUnchecked)
{
    Group g;
    g.add("A");
    display::Tvesk2e& a = g.w(0);
    a.CheckBox22->Click();
    EXPECT_EQ(a.CheckBox22->font().Color, ui::clRed);
    a.CheckBox22->Click();
    EXPECT_EQ(a.CheckBox22->font().Color, ui::clWindowText);
}

TEST(LeaveTest, ChannelChangeWhilePairedTellsTheOldChannelFirst)
{
    PairedByStartup g;
    g.lan.lan.clearSent();
    g.a().ComboBox2->chooseItem(1);
    g.lan.clock.runUntilIdle();
    const auto& sent = g.lan.lan.sent();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0].toPort, kPairingPort);
    EXPECT_EQ(sent[0].bytes, "192.168.1.11,192.168.1.10,A,Can-Partner,Ans");
    EXPECT_EQ(sent[1].toPort, kLeavePort);
    EXPECT_EQ(sent[1].bytes, "192.168.1.11,A," + sj("離脱"));
    EXPECT_EQ(sent[2].toPort, 6822); // the new channel's search
    // B heard both on the old channel.
    expectUnpaired(g, 0);
    EXPECT_EQ(checkedCount(g.b()), 0);
    EXPECT_EQ(g.a().Caption(), "2 : " + kTitle);
}

TEST(LeaveTest, RestLeavesTheGroupAndIgnoresSearchesUntilSearching)
{
    PairedByStartup g;
    g.lan.lan.clearSent();
    g.a().Button53->Click();
    g.lan.clock.runUntilIdle();
    EXPECT_TRUE(g.a().CheckBox6->Checked());
    EXPECT_EQ(checkedCount(g.a()), 0);
    EXPECT_EQ(g.a().MemberSlots[0].address->Text(), "");
    EXPECT_EQ(checkedCount(g.b()), 0);
    expectUnpaired(g, 0);
    expectUnpaired(g, 1);
    // B searches: A does not answer and takes nothing.
    g.lan.lan.clearSent();
    g.b().Button47->Click();
    g.lan.clock.runUntilIdle();
    EXPECT_EQ(g.lan.lan.sent().size(), 1u);
    EXPECT_EQ(checkedCount(g.a()), 0);
    EXPECT_EQ(checkedCount(g.b()), 0);
    // A's own search brings it back.
    g.a().Button47->Click();
    g.lan.clock.runUntilIdle();
    EXPECT_EQ(checkedCount(g.a()), 1);
    EXPECT_EQ(checkedCount(g.b()), 1);
}

TEST(LeaveTest, RestWithNoMembersSendsNothingAndStillFreezes)
{
    Group g;
    g.add("A");
    g.settle();
    g.w(0).Button53->Click();
    EXPECT_TRUE(g.lan.lan.sent().empty());
    EXPECT_TRUE(g.w(0).CheckBox6->Checked());
}

TEST(LeaveTest, LeaveNoticeClearsOnlyTheFirstCheckedSlotOfItsSender)
{
    PairedByStartup g; // B holds A in slot 1 as partner
    display::Tvesk2e& b = g.b();
    b.MemberSlots[3].address->setText("192.168.1.11");
    b.MemberSlots[3].name->setText("A2");
    b.MemberSlots[3].member->setChecked(true);
    RawPeer x(g);
    x.send(kLeavePort, "192.168.1.99,X," + sj("離脱")); // not a member
    x.send(kLeavePort, "192.168.1.11,A," + sj("離脱")); // forged
    EXPECT_EQ(checkedCount(b), 2);

    // From A itself: slot 1 goes, slot 4 stays, and the partner that left
    // is no partner any more.
    g.a().NMUDP10->setRemoteHost("192.168.1.10");
    g.a().NMUDP10->SendBuffer("192.168.1.11,A," + sj("離脱"));
    g.lan.clock.runUntilIdle();
    EXPECT_FALSE(b.MemberSlots[0].member->Checked());
    EXPECT_EQ(b.MemberSlots[0].address->Text(), "");
    EXPECT_EQ(b.MemberSlots[0].name->Text(), "");
    EXPECT_EQ(g.s[0]->program->eightPersonMonitorWindow().nameCells[0]->Text(), "");
    EXPECT_TRUE(b.MemberSlots[3].member->Checked());
    expectUnpaired(g, 0);
}

TEST(LeaveTest, PartnerLeavingBeforeItsCancelArrivesStillEndsThePartnership)
{
    // Over real sockets the leave notice and the cancel travel on two
    // ports and may be handled in either order.
    PairedByStartup g;
    g.a().NMUDP10->setRemoteHost("192.168.1.10");
    g.a().NMUDP10->SendBuffer("192.168.1.11,A," + sj("離脱"));
    g.lan.clock.runUntilIdle();
    expectUnpaired(g, 0); // the leave notice ends it already
    g.a().NMUDP4->setRemoteHost("192.168.1.10");
    g.a().NMUDP4->SendBuffer("192.168.1.11,192.168.1.10,A,Can-Partner,Ans");
    g.lan.clock.runUntilIdle();
    expectUnpaired(g, 0);
}

TEST(LeaveTest, ClosingTellsThePartnerAndTheMembers)
{
    PairedByStartup g;
    g.lan.lan.clearSent();
    g.s[1]->program->requestClose();
    g.lan.clock.runUntilIdle();
    ASSERT_GE(g.lan.lan.sent().size(), 2u);
    EXPECT_EQ(g.lan.lan.sent()[0].bytes, "192.168.1.11,192.168.1.10,A,Can-Partner,Ans");
    EXPECT_EQ(g.lan.lan.sent()[1].bytes, "192.168.1.11,A," + sj("離脱"));
    expectUnpaired(g, 0);
    EXPECT_EQ(checkedCount(g.b()), 0);
}

} // namespace
} // namespace mirelo::testing
