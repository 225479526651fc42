// The typed parsers of the membership messages: what each names, what each
// drops and why, and the lines a station's receivers log for them.
#include "suite/lan/membership_messages.h"

#include "suite/lan/station.h"
#include "platform/text/cp932.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::testing {
namespace {

using lan::MembershipDropReason;
using text::sj;

// Each character is two bytes in CP932, so the byte length is twice the count.
std::string wideName(int characters)
{
    std::string s;
    for (int i = 0; i < characters; ++i)
        s += sj("あ");
    return s;
}

// 120 bytes, past the 99-byte limit. The cases expect substr(0, 98), which is 49 whole characters,
// or those 98 bytes after a one-byte x, which fills the limit exactly.
const std::string kWide60 = wideName(60);

// What a case expects of a drop.
struct Drop {
    // For BadSender the sender and the field are the same text. For the other reasons the field is
    // the one that failed, and the sender is still reported beside it.
    MembershipDropReason reason;
    std::string sender, field;
};

// A template because each parser returns its own result type; all it needs from them is the
// conversion to bool, drop() and namedSender().
template <typename Parse>
void expectDrop(const Parse& p, const std::optional<Drop>& drop, const std::string& where)
{
    // A failed ASSERT leaves only this helper, not the calling test. That is why the callers check
    // the result again before they dereference it.
    ASSERT_EQ(static_cast<bool>(p), !drop) << where;
    if (!drop)
        return;
    EXPECT_EQ(p.drop().reason, drop->reason) << where;
    EXPECT_EQ(p.drop().sender, drop->sender) << where;
    EXPECT_EQ(p.drop().field, drop->field) << where;
    // The sender stays readable on a dropped message, so a station can still compare it with the
    // datagram's real source.
    EXPECT_EQ(p.namedSender(), drop->sender) << where;
}

// Only the sender can get a search request dropped. A missing name, kind or group is accepted and
// reads as empty, false or nullopt.
TEST(MembershipParseTest, SearchRequest)
{
    struct Case {
        std::string text;
        std::optional<Drop> drop;
        std::string sender = {}, name = {};
        bool request = false;
        // nullopt when the message has no fourth field, "" when the field is there but empty.
        // groupFieldMatches treats the two in opposite ways, so they must not be merged.
        std::optional<std::string> group = {};
    };
    // The length is given because the literal contains a zero byte: 13 bytes before it, the zero
    // itself and 6 after it make 20. Req and the group lie behind the zero, so the case expects
    // neither.
    const std::string nul("192.168.1.5,A\0,Req,1", 20);
    // The cut comes before the address check: 150 digits are reported as a bad sender of 99. In a
    // drop the control bytes are kept as they came; replacing them is left to the logging.
    const Case cases[] = {
        {"192.168.1.5,A,Req,3", {}, "192.168.1.5", "A", true, "3"},
        {"192.168.1.5,A,Req", {}, "192.168.1.5", "A", true, std::nullopt},
        // A present but empty group field is a group, and matches none.
        {"192.168.1.5,A,Req,", {}, "192.168.1.5", "A", true, ""},
        // Another kind registers without answering a member held already.
        {"192.168.1.5,A,Ans,1", {}, "192.168.1.5", "A", false, "1"},
        // Missing fields read as empty.
        {"192.168.1.5", {}, "192.168.1.5", "", false, std::nullopt},
        // Leading zeros pass the check; the sender stays as it came.
        {"0000000192.168.1.5,A,Req,1", {}, "0000000192.168.1.5", "A", true, "1"},
        // Fields past the fourth are not read.
        {"192.168.1.5,A,Req,1,x,y,z,1,2,3,4,5", {}, "192.168.1.5", "A", true, "1"},
        {std::string("192.168.1.5,") + std::string(150, 'n') + ",Req,1", {}, "192.168.1.5", std::string(99, 'n'), true, "1"},
        // A name cut at the limit keeps whole characters.
        {"192.168.1.5," + kWide60 + ",Req,1", {}, "192.168.1.5", kWide60.substr(0, 98), true, "1"},
        {"192.168.1.5,x" + kWide60 + ",Req,1", {}, "192.168.1.5", "x" + kWide60.substr(0, 98), true, "1"},
        // A zero byte ends the text.
        {nul, {}, "192.168.1.5", "A", false, std::nullopt},
        {"192.168.1,A,Req,1", Drop{MembershipDropReason::BadSender, "192.168.1", "192.168.1"}},
        {"127.0.0.1,A,Req,1", Drop{MembershipDropReason::BadSender, "127.0.0.1", "127.0.0.1"}},
        {"192.168\r\n.1.5,A,Req,1", Drop{MembershipDropReason::BadSender, "192.168\r\n.1.5", "192.168\r\n.1.5"}},
        {"", Drop{MembershipDropReason::BadSender, "", ""}},
        {std::string(255, ','), Drop{MembershipDropReason::BadSender, "", ""}},
        {std::string(150, '1'), Drop{MembershipDropReason::BadSender, std::string(99, '1'), std::string(99, '1')}},
    };
    for (const Case& c : cases) {
        // Some case texts hold line breaks, which would split the failure message.
        const std::string where = lan::loggablePeerText(c.text.substr(0, 40));
        const auto p = lan::parseSearchRequest(c.text);
        expectDrop(p, c.drop, where);
        // Both conditions are needed: the first skips the expected drops, the second avoids
        // reading a result that was dropped against expectation.
        if (c.drop || !p)
            continue;
        EXPECT_EQ(p->sender, c.sender) << where;
        EXPECT_EQ(p->name, c.name) << where;
        EXPECT_EQ(p->request, c.request) << where;
        EXPECT_EQ(p->group, c.group) << where;
        EXPECT_EQ(p.namedSender(), c.sender) << where;
    }
}

// The kind decides which checks apply. Ful is taken without looking at the addresses; otherwise
// the sender is checked first and then the address for us, so a message with both wrong reports
// only the sender.
TEST(MembershipParseTest, AnswerPortMessage)
{
    using lan::AnswerKind;
    struct Case {
        std::string text;
        std::optional<Drop> drop;
        AnswerKind kind = AnswerKind::Answer;
        std::string sender = {}, forUs = {}, name = {};
        std::optional<std::string> group = {};
    };
    // A lone good sender fails on the second field, which is missing and so reads as empty: the
    // drop then has BadAddressForUs, the sender and an empty field.
    const Case cases[] = {
        {"1.2.3.4,5.6.7.8,B,Ans", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "B", std::nullopt},
        {"1.2.3.4,5.6.7.8,B,Ans,2", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "B", "2"},
        {"1.2.3.4,5.6.7.8,B,Req,2", {}, AnswerKind::DirectRequest, "1.2.3.4", "5.6.7.8", "B", "2"},
        // Any other kind, or none, reads as an answer.
        {"1.2.3.4,5.6.7.8,B,Xyz", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "B", std::nullopt},
        {"1.2.3.4,5.6.7.8", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "", std::nullopt},
        {"1.2.3.4,5.6.7.8,B,Ans,", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "B", ""},
        // A full notice is taken as it stands: its addresses are not checked.
        {"1.2.3.4,5.6.7.8,B,Ful", {}, AnswerKind::GroupFull, "1.2.3.4", "5.6.7.8", "B", std::nullopt},
        {"garbage,,B\r\n,Ful", {}, AnswerKind::GroupFull, "garbage", "", "B\r\n", std::nullopt},
        {"1.2.3.4,5.6.7.8,x" + kWide60 + ",Ans", {}, AnswerKind::Answer, "1.2.3.4", "5.6.7.8", "x" + kWide60.substr(0, 98),
         std::nullopt},
        {"1.2.3,5.6.7.8,B,Ans", Drop{MembershipDropReason::BadSender, "1.2.3", "1.2.3"}},
        {"1.2.3.4,5.6.7.256,B,Ans", Drop{MembershipDropReason::BadAddressForUs, "1.2.3.4", "5.6.7.256"}},
        // The sender is judged first.
        {"x,y,B,Req", Drop{MembershipDropReason::BadSender, "x", "x"}},
        {"1.2.3.4", Drop{MembershipDropReason::BadAddressForUs, "1.2.3.4", ""}},
        {"", Drop{MembershipDropReason::BadSender, "", ""}},
        {std::string(255, ','), Drop{MembershipDropReason::BadSender, "", ""}},
    };
    for (const Case& c : cases) {
        const std::string where = lan::loggablePeerText(c.text.substr(0, 40));
        const auto p = lan::parseAnswerPortMessage(c.text);
        expectDrop(p, c.drop, where);
        if (c.drop || !p)
            continue;
        EXPECT_EQ(p->kind, c.kind) << where;
        EXPECT_EQ(p->sender, c.sender) << where;
        EXPECT_EQ(p->addressForUs, c.forUs) << where;
        EXPECT_EQ(p->name, c.name) << where;
        EXPECT_EQ(p->group, c.group) << where;
    }
}

// Unlike the other two parsers, this one drops only for an unknown kind in the fourth field. The
// comparison is exact, case included, and addresses of any form pass.
TEST(MembershipParseTest, PartnerMessage)
{
    using lan::PartnerKind;
    struct Case {
        std::string text;
        std::optional<Drop> drop;
        PartnerKind kind = PartnerKind::Request;
        std::string sender = {}, forUs = {}, name = {};
        // True only when the fifth field is Req. Missing or Ans gives false, which marks a message
        // that must not be answered.
        bool asksAnswer = false;
    };
    // In the row with the tail, the kind is 11 bytes and 100 spaces follow. The cut at 99 leaves
    // 88 of them, so the field still differs from the bare word.
    const Case cases[] = {
        {"1.2.3.4,5.6.7.8,B,Req-Partner,Req", {}, PartnerKind::Request, "1.2.3.4", "5.6.7.8", "B", true},
        {"1.2.3.4,5.6.7.8,B,Req-Partner,Ans", {}, PartnerKind::Request, "1.2.3.4", "5.6.7.8", "B", false},
        {"1.2.3.4,5.6.7.8,B,Req-Partner", {}, PartnerKind::Request, "1.2.3.4", "5.6.7.8", "B", false},
        {"1.2.3.4,5.6.7.8,B,Can-Partner,Ans", {}, PartnerKind::Cancel, "1.2.3.4", "5.6.7.8", "B", false},
        {"1.2.3.4,5.6.7.8,B,Req-Partner,Req,extra,more", {}, PartnerKind::Request, "1.2.3.4", "5.6.7.8", "B", true},
        // No address check: a slot filled in by hand may hold loopback.
        {"127.0.0.1,127.0.0.1,B,Req-Partner,Req", {}, PartnerKind::Request, "127.0.0.1", "127.0.0.1", "B", true},
        {"1.2.3.4,5.6.7.8,B,Xyz-Partner,Req", Drop{MembershipDropReason::UnknownKind, "1.2.3.4", "Xyz-Partner"}},
        {"1.2.3.4,5.6.7.8,B,req-partner,Req", Drop{MembershipDropReason::UnknownKind, "1.2.3.4", "req-partner"}},
        {"1.2.3.4,5.6.7.8,B", Drop{MembershipDropReason::UnknownKind, "1.2.3.4", ""}},
        // A kind with a tail is cut at the limit and still no kind.
        {"1.2.3.4,5.6.7.8,B,Req-Partner" + std::string(100, ' ') + ",Req",
         Drop{MembershipDropReason::UnknownKind, "1.2.3.4", "Req-Partner" + std::string(88, ' ')}},
        {"", Drop{MembershipDropReason::UnknownKind, "", ""}},
    };
    for (const Case& c : cases) {
        const std::string where = c.text.substr(0, 40);
        const auto p = lan::parsePartnerMessage(c.text);
        expectDrop(p, c.drop, where);
        if (c.drop || !p)
            continue;
        EXPECT_EQ(p->kind, c.kind) << where;
        EXPECT_EQ(p->sender, c.sender) << where;
        EXPECT_EQ(p->addressForUs, c.forUs) << where;
        EXPECT_EQ(p->name, c.name) << where;
        EXPECT_EQ(p->asksAnswer, c.asksAnswer) << where;
        // Builds the message again from the parsed kind's own word, so that partnerKindText and
        // the parser cannot drift apart. The result is dereferenced unchecked, which relies on the
        // parser knowing each word partnerKindText gives here.
        EXPECT_EQ(lan::parsePartnerMessage(lan::buildPairingMessage(c.sender, c.forUs, c.name,
                                                                    lan::partnerKindText(c.kind), "Ans"))->kind,
                  c.kind);
    }
}

// This parser returns a plain notice with no drop, so it never refuses a text. Whether the sender
// is a member, or genuine, is left to the caller.
TEST(MembershipParseTest, LeaveNoticeAndGroupField)
{
    struct Case {
        std::string text, sender, name;
    };
    const Case cases[] = {
        {"1.2.3.4,B," + sj("離脱"), "1.2.3.4", "B"},
        // Only the address counts: whatever follows it, or nothing.
        {"1.2.3.4,B,Bye", "1.2.3.4", "B"},
        {"1.2.3.4", "1.2.3.4", ""},
        {"not an address", "not an address", ""},
        {"", "", ""},
        {std::string(150, '1') + ",B", std::string(99, '1'), "B"},
    };
    for (const Case& c : cases) {
        const lan::LeaveNotice m = lan::parseLeaveNotice(c.text);
        EXPECT_EQ(m.sender, c.sender) << c.text;
        EXPECT_EQ(m.name, c.name) << c.text;
    }

    EXPECT_TRUE(lan::groupFieldMatches(std::nullopt, 1));
    EXPECT_TRUE(lan::groupFieldMatches("26", 26));
    EXPECT_FALSE(lan::groupFieldMatches("2", 1));
    // The group is compared as text and not as a number, so a leading zero makes it another group.
    EXPECT_FALSE(lan::groupFieldMatches("01", 1));
    EXPECT_FALSE(lan::groupFieldMatches("", 1));
}

TEST(MembershipParseTest, EveryBuilderParsesBackToItsFields)
{
    // A name the builder must make one field of: a comma, a line break and
    // more than the limit of double-byte characters.
    const std::string name = "a,b\r\n" + kWide60;
    const std::string field = lan::membershipTextField(name);

    // The number 7 goes in and the text "7" comes out: the parser keeps the group as the field it
    // read.
    const auto search = lan::parseSearchRequest(lan::buildSearchRequest("192.168.1.10", name, 7));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->sender, "192.168.1.10");
    EXPECT_EQ(search->name, field);
    EXPECT_TRUE(search->request);
    EXPECT_EQ(search->group, "7");

    const auto answer = lan::parseAnswerPortMessage(lan::buildSearchAnswer("192.168.1.10", "10.0.0.5", name));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, lan::AnswerKind::Answer);
    EXPECT_EQ(answer->addressForUs, "10.0.0.5");
    EXPECT_EQ(answer->name, field);
    // buildSearchAnswer writes no group field, so the parsed answer must have none, rather than an
    // empty one.
    EXPECT_EQ(answer->group, std::nullopt);

    const auto full = lan::parseAnswerPortMessage(lan::buildGroupFullAnswer("192.168.1.10", "10.0.0.5", name));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->kind, lan::AnswerKind::GroupFull);
    EXPECT_EQ(full->name, field);

    // kReqPartner with kPairAns is an accept: it has the same kind as a request and differs only
    // in asksAnswer.
    const auto accept = lan::parsePartnerMessage(
        lan::buildPairingMessage("192.168.1.10", "10.0.0.5", name, lan::kReqPartner, lan::kPairAns));
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->kind, lan::PartnerKind::Request);
    EXPECT_FALSE(accept->asksAnswer);
    EXPECT_EQ(accept->name, field);

    const lan::LeaveNotice leave = lan::parseLeaveNotice(lan::buildLeaveNotice("192.168.1.10", name));
    EXPECT_EQ(leave.sender, "192.168.1.10");
    EXPECT_EQ(leave.name, field);
}

TEST(MembershipParseTest, TheTextEndsAtItsBufferWithoutAZeroByte)
{
    // A receive area filled to its last byte: the parsers read the view's
    // bytes and none past them (the sanitizers see any overread).
    const std::string message = "1.2.3.4,5.6.7.8,B,Req-Partner,Req";
    // The vector holds exactly the message's bytes with no terminator, so a read beyond the view
    // leaves the allocation instead of landing on a zero.
    std::vector<char> area(message.begin(), message.end());
    const std::string_view text(area.data(), area.size());
    // The one text suits all the parsers: the search parser takes the second address as the name
    // and B as a kind other than Req, and the answer parser reads Req-Partner as an ordinary
    // answer.
    EXPECT_TRUE(lan::parseSearchRequest(text));
    EXPECT_TRUE(lan::parseAnswerPortMessage(text));
    const auto pairing = lan::parsePartnerMessage(text);
    ASSERT_TRUE(pairing);
    EXPECT_TRUE(pairing->asksAnswer);
    // The view stops after seven bytes while the buffer goes on, so the end has to come from the
    // view's length.
    EXPECT_EQ(lan::parseLeaveNotice(text.substr(0, 7)).sender, "1.2.3.4");
}

// What a station's receivers log for each drop, and for a forged sender
// whatever else the message holds: one line a datagram, or none.
TEST(MembershipParseTest, StationLogsEachDropAsBefore)
{
    using lan::PortRole;
    // The role picks both the port the station opens and the port the peer sends to, and log is
    // everything the view is expected to have recorded.
    struct Case {
        PortRole role;
        std::string text;
        std::vector<std::string> log;
    };
    const std::string bad = sj("不正ＩＰ受信：");
    // x is the address the peer really sends from and a is the station's own. Texts that name .98
    // are therefore forged, although the address is well formed.
    const std::string x = "192.168.1.99", a = "192.168.1.10";
    // The forged-sender check also covers messages that are otherwise let through or dropped
    // quietly. An unknown pairing kind logs nothing from its true sender but one line under a
    // false name, and a full notice from "garbage" parses yet is logged as a bad address. An empty
    // pairing message names an empty sender, which differs from the source too.
    const Case cases[] = {
        {PortRole::Search, "192.168.1,X,Req,1", {bad + "192.168.1"}},
        {PortRole::Search, "192.168\r\n.1.99,X,Req,1", {bad + "192.168@@.1.99"}},
        {PortRole::Search, "", {bad}},
        {PortRole::Search, "192.168.1.98,X,Req,1", {bad + "192.168.1.98"}},
        {PortRole::Search, x + ",X,Req,1", {}},
        {PortRole::Answer, "1.2.3," + a + ",X,Ans", {bad + "1.2.3"}},
        {PortRole::Answer, x + ",10.0.0.256,X,Ans", {bad + "10.0.0.256"}},
        {PortRole::Answer, "192.168.1.98," + a + ",X,Ans", {bad + "192.168.1.98"}},
        {PortRole::Answer, "garbage,,X,Ful", {bad + "garbage"}},
        {PortRole::Answer, x + ",,X\r\n,Ful", {sj("満員通知受信：") + x + ",,X@@,Ful"}},
        {PortRole::Pairing, x + "," + a + ",X,Xyz-Partner,Req", {}},
        {PortRole::Pairing, "192.168.1.98," + a + ",X,Xyz-Partner,Req", {bad + "192.168.1.98"}},
        {PortRole::Pairing, "", {bad}},
        {PortRole::Leave, "192.168.1.98,X," + sj("離脱"), {bad + "192.168.1.98"}},
        {PortRole::Leave, x + ",X," + sj("離脱"), {}},
    };
    for (const Case& c : cases) {
        // A new network, station and view for each case, so the log compared below comes from one
        // datagram.
        Lan lan;
        FakeHost host{lan, "A", {"192.168.1.10/24"}};
        FakeView view;
        view.own = a;
        view.name = "A";
        lan::Station station(*host.network, host.host, lan::kDisplayPortPlan, view, view);
        station.open(c.role);
        RawHost peer(lan, x);
        peer.send(lan::kDisplayPortPlan.portFor(c.role, 0), c.text, a);
        // Delivery runs on the simulated clock: until it has run idle, the station has not
        // received the datagram and the log would still be empty.
        lan.clock.runUntilIdle();
        EXPECT_EQ(view.log, c.log) << lan::loggablePeerText(c.text);
    }
}

} // namespace
} // namespace mirelo::testing

namespace mirelo::testing {
namespace {

// A membership message with more fields, or a longer field, than a
// receiver keeps: the 2007 plans cut it and read the rest, the older plan
// drops it on every membership port.
TEST(MembershipParseTest, TheOlderPlanDropsWhatTheOthersCut)
{
    using lan::PortRole;
    // The sender named in each text is the peer's true address, so a missing member can only come
    // from the overflow and not from the forged-sender check.
    const std::string x = "192.168.1.99", a = "192.168.1.10";
    // One byte over the limit; the first row's 99 bytes are the longest field that still fits.
    const std::string longName(100, 'n');
    struct Case {
        const char* what;
        std::string text;
        bool overflows;
    };
    // The address, N, Req and 1 are four fields, so counting on to 10 makes ten and to 11 one too
    // many. In the last row the long field lies behind the zero byte, where the text has already
    // ended.
    const Case cases[] = {
        {"a field of 99 bytes", x + "," + std::string(99, 'n') + ",Req,1", false},
        {"a field of 100 bytes", x + "," + longName + ",Req,1", true},
        {"ten fields", x + ",N,Req,1,5,6,7,8,9,10", false},
        {"eleven fields", x + ",N,Req,1,5,6,7,8,9,10,11", true},
        {"a long field after a zero byte", x + ",N,Req,1" + std::string(1, '\0') + longName, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The overflow test knows nothing of plans: it gives the same result for both, and what
        // follows from it depends on the plan the station was given.
        EXPECT_EQ(lan::membershipFieldsOverflow(c.text), c.overflows);
        // The plans are held by address, which lets the comparison below recognise the older one
        // by its pointer.
        for (const lan::PortPlan* plan : {&lan::kDisplayPortPlan, &lan::kOlderGenerationPortPlan}) {
            Lan lan;
            FakeHost host{lan, "A", {"192.168.1.10/24"}};
            FakeView view;
            view.own = a;
            view.name = "A";
            lan::Station station(*host.network, host.host, *plan, view, view);
            station.open(PortRole::Search);
            station.open(PortRole::Answer);
            RawHost peer(lan, x);
            peer.send(plan->portFor(PortRole::Search, 0), c.text, a);
            lan.clock.runUntilIdle();
            // Both conditions have to hold: the same overflowing text is cut and then registered
            // under the display plan.
            const bool dropped = c.overflows && plan == &lan::kOlderGenerationPortPlan;
            // A request that gets through shows twice, as a member in the first slot and as one
            // datagram to the answer port. A dropped one must leave neither. channelCount in the
            // message tells which plan failed.
            EXPECT_EQ(station.members()[0].isMember(), !dropped) << plan->channelCount;
            EXPECT_EQ(sentTo(lan, plan->portFor(PortRole::Answer, 0)).size(), dropped ? 0u : 1u);
        }
    }
}

} // namespace
} // namespace mirelo::testing
