/*
 * Checks the table of LAN members over a slot type made of plain fields. A peer that announces
 * itself is looked up or registered, and the result says whether to answer it; a leave empties its
 * slot again. Partnership is kept beside the slots by address, so it outlives the partner's slot,
 * and the pairing step for a message depends on its kind, its sender and whether a partner is
 * held. Slot arguments and results count from 0, but PartnerSlot counts from 1.
 */
#include "suite/lan/member_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelo::lan;

namespace {

// A slot as plain fields.
struct PlainSlot {
    bool member = false;
    std::string address, name;
    // Holds the last showAsPartner() call, so a test can see whether the table switched the mark
    // on or off.
    bool partnerShown = false;

    // The table is a template over its slot type and works on a slot through accessors like these,
    // so it can be tested without any controls.
    bool isMember() const { return member; }
    void setMember(bool on) { member = on; }
    std::string addressText() const { return address; }
    void setAddressText(const std::string& t) { address = t; }
    std::string nameText() const { return name; }
    void setNameText(const std::string& t) { name = t; }
    void showAsPartner(bool on) { partnerShown = on; }
};
using Table = MemberTable<PlainSlot>;

// Slots given as "address name" (checked) or "-address name" (unchecked).
Table tableOf(const std::vector<std::string>& slots)
{
    // Writes the fields directly and bypasses registration, which allows states such as an
    // unchecked slot that still holds an address. The list must not be longer than the table, as
    // the index is not checked.
    Table t;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        std::string s = slots[k];
        t[k].member = !s.starts_with('-');
        if (!t[k].member)
            s.erase(0, 1);
        const std::size_t blank = s.find(' ');
        t[k].address = s.substr(0, blank);
        // Without a blank the address is the whole text and the name must be set empty here: npos
        // + 1 wraps to 0, so substr would copy the address into the name.
        t[k].name = blank == std::string::npos ? std::string() : s.substr(blank + 1);
    }
    return t;
}

// The checked slots as "k:address name".
std::vector<std::string> members(const Table& t)
{
    // The slot number goes into each entry, so a member that ends up in the wrong slot fails the
    // comparison.
    std::vector<std::string> out;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k].member)
            out.push_back(std::to_string(k) + ":" + t[k].address + " " + t[k].name);
    return out;
}

TEST(MemberTableTest, AnswerOrRegister)
{
    using R = Table::Registration;
    const std::string x = "192.168.1.99";
    struct Case {
        const char* what;
        std::vector<std::string> before;
        bool asks;
        R registration;
        int slot;
        bool answer;
        std::vector<std::string> after;
    };
    // Eight checked members leave no free slot, so a ninth peer gets Full, slot -1 and no answer,
    // and the table must stay as it was.
    const std::vector<std::string> full = {"1.1.1.1 a", "1.1.1.2 b", "1.1.1.3 c", "1.1.1.4 d",
                                           "1.1.1.5 e", "1.1.1.6 f", "1.1.1.7 g", "1.1.1.8 h"};
    std::vector<std::string> fullAfter;
    for (std::size_t k = 0; k < full.size(); ++k)
        fullAfter.push_back(std::to_string(k) + ":" + full[k]);
    const std::vector<Case> cases = {
        {"new peer in an empty table", {}, true, R::Added, 0, true, {"0:" + x + " new"}},
        {"a new peer is answered even when it does not ask", {}, false, R::Added, 0, true, {"0:" + x + " new"}},
        {"known member asking keeps its first name", {"1.1.1.1 a", x + " first"}, true, R::Known, 1, true,
         {"0:1.1.1.1 a", "1:" + x + " first"}},
        {"known member answering is not answered again", {x + " first"}, false, R::Known, 0, false,
         {"0:" + x + " first"}},
        {"the first free slot, before a taken one", {"-1.1.1.1 gone", "1.1.1.2 b"}, true, R::Added, 0, true,
         {"0:" + x + " new", "1:1.1.1.2 b"}},
        {"an unchecked slot of the same address counts for nothing", {"1.1.1.1 a", "-" + x + " old"}, true, R::Added,
         1, true, {"0:1.1.1.1 a", "1:" + x + " new"}},
        {"full table", full, true, R::Full, -1, false, fullAfter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t = tableOf(c.before);
        // A newly added peer is answered whether it asks or not; a known one only when it asks, so
        // an answer between members does not draw another answer. The name "new" must not replace
        // the one a known member already has.
        const Table::Answer a = t.answerOrRegister(x, "new", c.asks);
        EXPECT_EQ(a.registration, c.registration);
        EXPECT_EQ(a.slot, c.slot);
        EXPECT_EQ(a.answer, c.answer);
        EXPECT_EQ(members(t), c.after);
    }
}

TEST(MemberTableTest, LookupsAndLeaving)
{
    // Slot 0 is unchecked but still holds the address that slots 2 and 3 share, which makes the
    // lookups below differ.
    Table t = tableOf({"-1.1.1.9 old", "1.1.1.2 b", "1.1.1.9 c", "1.1.1.9 d"});
    EXPECT_EQ(t.checkedSlotOf("1.1.1.9"), 2);
    EXPECT_EQ(t.checkedSlotsOf("1.1.1.9"), (std::vector<int>{2, 3}));
    // This lookup ignores the check mark, so it finds slot 0 where checkedSlotOf() gives 2.
    EXPECT_EQ(t.slotWithAddress("1.1.1.9"), 0);
    // Free means unchecked, not empty: slot 0 counts although its old address is still there.
    EXPECT_EQ(t.firstFreeSlot(), 0);
    EXPECT_EQ(t.memberAddresses(), (std::vector<std::string>{"1.1.1.2", "1.1.1.9", "1.1.1.9"}));

    // A leave empties only the first checked slot of its address.
    EXPECT_EQ(t.removeMember("1.1.1.9"), 2);
    // Slot 3 has the same address and stays a member; it would take a second leave to remove it.
    EXPECT_EQ(members(t), (std::vector<std::string>{"1:1.1.1.2 b", "3:1.1.1.9 d"}));
    EXPECT_EQ(t[2].address, "");
    EXPECT_EQ(t[2].name, "");
    EXPECT_EQ(t.removeMember("1.1.1.7"), -1);
    EXPECT_EQ(t[0].address, "1.1.1.9"); // an unchecked slot is nobody's to leave

    // Unlike a leave, this also wipes the texts of unchecked slots, such as the old address in
    // slot 0.
    t.clear();
    EXPECT_TRUE(members(t).empty());
    EXPECT_EQ(t.firstFreeSlot(), 0);
    for (const PlainSlot& s : t)
        EXPECT_TRUE(s.address.empty() && s.name.empty());
}

TEST(MemberTableTest, PartnershipKeepsThePartnersAddressForItsLateCancel)
{
    Table t = tableOf({"1.1.1.1 a", "1.1.1.2 b"});
    t.makePartner(1);
    EXPECT_TRUE(t.HasPartner);
    // Counts from 1 so that 0 can mean no partner: index 1 is stored as 2.
    EXPECT_EQ(t.PartnerSlot, 2);
    EXPECT_TRUE(t[1].partnerShown);
    // Its leave notice empties the slot; the partner is still known.
    t.removeMember("1.1.1.2");
    EXPECT_TRUE(t.isPartner("1.1.1.2"));
    // The late cancel still counts as the partner's. If the partner were looked up through its
    // slot, which is now empty, the sender would be a stranger and the cancel would be ignored.
    EXPECT_EQ(t.pairingStep("1.1.1.2", kCanPartner), PairingStep::CancelFirst);

    // Gives the slot index from 0, here 1, even though the slot was emptied before; a second call
    // finds no partnership and gives -1.
    EXPECT_EQ(t.endPartnership(), 1);
    EXPECT_FALSE(t[1].partnerShown);
    EXPECT_FALSE(t.HasPartner);
    EXPECT_EQ(t.PartnerSlot, 0);
    EXPECT_FALSE(t.isPartner("1.1.1.2"));
    EXPECT_EQ(t.endPartnership(), -1);
}

TEST(MemberTableTest, PairingSteps)
{
    // The first two are put into the table below; the stranger is in no slot.
    const std::string partner = "1.1.1.1", member = "1.1.1.2", stranger = "1.1.1.9";
    struct Case {
        bool partnered; // slot 1 (the partner address) is the partner
        std::string sender;
        std::string_view kind;
        PairingStep step;
    };
    // The partner's own request is handled directly, while its cancel, or a request from another
    // member, needs the cancel step first. A cancel from a member who is not the partner must not
    // end the present partnership.
    const std::vector<Case> cases = {
        // Without a partner: members may ask, accept or cancel.
        {false, member, kReqPartner, PairingStep::CancelFirst},
        {false, member, kCanPartner, PairingStep::CancelFirst},
        {false, stranger, kReqPartner, PairingStep::Ignore},
        {false, stranger, kCanPartner, PairingStep::Ignore},
        // With a partner.
        {true, partner, kReqPartner, PairingStep::Handle},
        {true, partner, kCanPartner, PairingStep::CancelFirst},
        {true, member, kReqPartner, PairingStep::CancelFirst},
        {true, member, kCanPartner, PairingStep::Ignore}, // a former partner's late answer
        {true, stranger, kReqPartner, PairingStep::Ignore},
        {true, stranger, kCanPartner, PairingStep::Ignore},
        // A kind the pairing does not name, from anybody.
        {false, member, "Xyz", PairingStep::Ignore},
        {true, partner, "", PairingStep::Ignore},
        {true, member, "req-partner", PairingStep::Ignore},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so one case's partnership cannot leak into the next. The
        // partner sits at index 0, which is slot 1 in the count of the Case comment.
        Table t = tableOf({partner + " p", member + " m"});
        if (c.partnered)
            t.makePartner(0);
        EXPECT_EQ(t.pairingStep(c.sender, c.kind), c.step) << c.partnered << " " << c.sender << " " << c.kind;
    }
}

} // namespace
