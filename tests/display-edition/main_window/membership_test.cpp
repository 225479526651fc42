// The member table: the search with its two receivers, the
// group-full answer, remote networks and input groups.
#include "station.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace mirelo::testing {
namespace {

constexpr int kSearchPort = 6722;
constexpr int kAnswerPort = 6718;
constexpr int kLeavePort = 6724;


// The members a window holds: "address name" of each checked slot.
std::vector<std::string> members(const display::Tvesk2e& w)
{
    std::vector<std::string> out;
    for (const display::MemberSlot& s : w.MemberSlots)
        if (s.member->Checked())
            out.push_back(s.address->Text() + " " + s.name->Text());
    return out;
}

int logLinesWith(const display::Tvesk2e& w, const std::string& part)
{
    int n = 0;
    for (const std::string& l : w.RichEdit3->lines())
        n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(SearchTest, TwoInstancesFindEachOtherInThreeDatagrams)
{
    Group g;
    g.add("B", {"192.168.1.11/24"});
    g.settle();
    g.add("A", {"192.168.1.10/24"});
    g.lan.clock.advance(100);

    const auto& sent = g.lan.lan.sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(sent[0].toPort, kSearchPort);
    EXPECT_EQ(sent[0].bytes, "192.168.1.10,A,Req,1");
    EXPECT_EQ(sent[1].fromAddress, "192.168.1.11");
    EXPECT_EQ(sent[1].toAddress, "192.168.1.10");
    EXPECT_EQ(sent[1].toPort, kAnswerPort);
    EXPECT_EQ(sent[1].bytes, "192.168.1.11,192.168.1.10,B,Ans");
    EXPECT_EQ(sent[2].toAddress, "192.168.1.11");
    EXPECT_EQ(sent[2].toPort, kAnswerPort);
    EXPECT_EQ(sent[2].bytes, "192.168.1.10,192.168.1.11,A,Ans");

    display::Tvesk2e& a = g.w(1);
    display::Tvesk2e& b = g.w(0);
    EXPECT_EQ(members(a), std::vector<std::string>{"192.168.1.11 B"});
    EXPECT_EQ(members(b), std::vector<std::string>{"192.168.1.10 A"});
    // The name reaches the eight-person monitor's row of the slot.
    EXPECT_EQ(g.s[0]->program->eightPersonMonitorWindow().nameCells[0]->Text(), "A");
}

TEST(SearchTest, SearchReceiverCases)
{
    struct Case {
        const char* what;
        std::string datagram;
        std::vector<std::string> members; // of station A afterwards
        int answers;                      // datagrams A sent to the answer port
        int logs;                         // "不正ＩＰ受信：" lines
        std::string logged;               // what such a line names
    };
    const std::string other = "192.168.1.99";
    const std::vector<Case> cases = {
        {"new member", other + ",X,Req,1", {other + " X"}, 1, 0, ""},
        {"no group field: every group", other + ",X,Req", {other + " X"}, 1, 0, ""},
        {"field 3 not looked at for a new member", other + ",X,what,1", {other + " X"}, 1, 0, ""},
        {"other group", other + ",X,Req,2", {}, 0, 0, ""},
        {"empty group field is a group", other + ",X,Req,", {}, 0, 0, ""},
        {"malformed sender", "192.168.1.x,X,Req,1", {}, 0, 1, "192.168.1.x"},
        {"missing fields", ",", {}, 0, 1, ""},
        {"sender field not the real sender", "192.168.1.50,X,Req,1", {}, 0, 1, "192.168.1.50"},
        {"own address", "192.168.1.10,X,Req,1", {}, 0, 0, ""},
        {"long name cut", other + "," + std::string(120, 'n') + ",Req,1", {other + " " + std::string(99, 'n')}, 1,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group g;
        g.add("A");
        g.settle();
        RawPeer x(g);
        x.send(kSearchPort, c.datagram);
        EXPECT_EQ(members(g.w(0)), c.members);
        EXPECT_EQ(static_cast<int>(sentTo(g.lan, kAnswerPort).size()), c.answers);
        EXPECT_EQ(logLinesWith(g.w(0), sj("不正ＩＰ受信：")), c.logs);
        EXPECT_EQ(logLinesWith(g.w(0), sj("不正ＩＰ受信：") + c.logged), c.logs);
    }
}

TEST(SearchTest, KnownMemberGetsAnAnswerButKeepsItsFirstName)
{
    Group g;
    g.add("A");
    g.settle();
    RawPeer x(g);
    x.send(kSearchPort, "192.168.1.99,first,Req,1");
    x.send(kSearchPort, "192.168.1.99,second,Req,1");
    x.send(kSearchPort, "192.168.1.99,third,Ans,1"); // known and not "Req": no answer
    EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.99 first"});
    EXPECT_EQ(sentTo(g.lan, kAnswerPort).size(), 2u);

    // A slot unchecked by hand is free again: the next newcomer takes it,
    // and the old address may then stand in two slots, one checked.
    g.w(0).MemberSlots[0].member->setChecked(false);
    x.send(kSearchPort, "192.168.1.99,again,Req,1");
    EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.99 again"});
    EXPECT_FALSE(g.w(0).MemberSlots[1].member->Checked());

    // While the member list is fixed nothing is taken or answered.
    g.lan.lan.clearSent();
    g.w(0).CheckBox6->setChecked(true);
    RawPeer y(g, "192.168.1.98");
    y.send(kSearchPort, "192.168.1.98,Y,Req,1");
    y.send(kAnswerPort, "192.168.1.98,192.168.1.10,Y,Ans");
    EXPECT_EQ(members(g.w(0)).size(), 1u);
    EXPECT_TRUE(g.lan.lan.sent().size() == 2u); // only Y's own two
}

TEST(SearchTest, AnswerReceiverMovesTheOwnAddressOnlyToAnOwnInterface)
{
    Group g;
    g.add("A", {"192.168.1.10/24", "10.0.0.5/8"});
    g.settle();
    display::Tvesk2e& a = g.w(0);
    ASSERT_EQ(a.Edit35->Text(), "192.168.1.10");
    RawPeer x(g);
    // A peer claiming we are somebody else's address: ours stays, the peer
    // is still registered.
    x.send(kAnswerPort, "192.168.1.99,192.168.1.77,X,Ans");
    EXPECT_EQ(a.Edit35->Text(), "192.168.1.10");
    EXPECT_EQ(members(a), std::vector<std::string>{"192.168.1.99 X"});
    // Our other interface is fine.
    RawPeer y(g, "192.168.1.98");
    y.send(kAnswerPort, "192.168.1.98,10.0.0.5,Y,Ans");
    EXPECT_EQ(a.Edit35->Text(), "10.0.0.5");
    EXPECT_EQ(members(a).size(), 2u);

    // Bad second address and a forged sender are logged and dropped.
    x.send(kAnswerPort, "192.168.1.99,nowhere,X,Ans");
    EXPECT_EQ(logLinesWith(a, sj("不正ＩＰ受信：") + "nowhere"), 1);
    x.send(kAnswerPort, "192.168.1.50,192.168.1.10,Z,Ans");
    EXPECT_EQ(logLinesWith(a, sj("不正ＩＰ受信：") + "192.168.1.50"), 1);
    EXPECT_EQ(members(a).size(), 2u);
}

TEST(SearchTest, DirectSearchRequestIsAnsweredWhileKnownOrRoomLeft)
{
    Group g;
    g.add("A");
    g.settle();
    RawPeer x(g);
    x.send(kAnswerPort, "192.168.1.99,192.168.1.10,OLD,Req,1");
    x.send(kAnswerPort, "192.168.1.99,192.168.1.10,OLD,Req,1");
    x.send(kAnswerPort, "192.168.1.99,192.168.1.10,OLD,Req,2"); // other group
    EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.99 OLD"});
    std::vector<net::SentRecord> answers;
    for (const auto& r : sentTo(g.lan, kAnswerPort))
        if (r.fromAddress == "192.168.1.10")
            answers.push_back(r);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].bytes, "192.168.1.10,192.168.1.99,A,Ans");
}

TEST(SearchTest, NinthInstanceIsToldTheGroupIsFullOnce)
{
    Group g;
    for (int i = 0; i < 8; ++i)
        g.add("M" + std::to_string(i + 1));
    g.settle();
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(members(g.w(i)).size(), 7u);
        // The last slot of each is taken by somebody not on this LAN.
        g.w(i).MemberSlots[7].address->setText("192.168.1.200");
        g.w(i).MemberSlots[7].member->setChecked(true);
    }
    g.add("N");
    g.lan.clock.advance(100);
    display::Tvesk2e& ninth = g.w(8);
    EXPECT_TRUE(members(ninth).empty());
    EXPECT_EQ(sentTo(g.lan, kAnswerPort).size(), 8u);
    EXPECT_EQ(logLinesWith(ninth, sj("満員通知受信：")), 8);
    EXPECT_EQ(logLinesWith(ninth, sj("満員通知受信：") + "192.168.1.14,192.168.1.18,M5,Ful"), 1);
    const std::string full = sj(")です。\n今この入力班は満員です。\nどうしてもこの班に入りたい時は、連絡してください。");
    EXPECT_EQ(g.s[8]->dialogs.countContaining(full), 1);
    EXPECT_EQ(g.s[8]->dialogs.shown[0].text, "M1(192.168.1.10" + full);

    // A new search earns a new notice.
    g.s[8]->dialogs.clear();
    ninth.Button47->Click();
    g.lan.clock.advance(100);
    EXPECT_EQ(g.s[8]->dialogs.countContaining(full), 1);
    EXPECT_EQ(logLinesWith(ninth, sj("満員通知受信：")), 16);
}

TEST(SearchTest, SearchButtonEmptiesTheTableAndSearchesAgain)
{
    Group g;
    g.add("A");
    g.add("B");
    g.add("C");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    a.CheckBox6->setChecked(true);
    a.Button47->Click();
    EXPECT_FALSE(a.CheckBox6->Checked());
    g.lan.clock.advance(100);
    EXPECT_EQ(members(a), (std::vector<std::string>{"192.168.1.11 B", "192.168.1.12 C"}));
    EXPECT_TRUE(sentTo(g.lan, kLeavePort).empty()); // no leave notice
    // B and C knew A already and answer; A takes them anew and answers
    // back; nothing more.
    EXPECT_EQ(g.lan.lan.sent().size(), 5u);
}

TEST(SearchTest, RemoteNetworks)
{
    struct Case {
        const char* what;
        bool warnings;
        bool onlyGiven;
        std::vector<std::string> boxes;
        std::vector<std::string> searchedAt; // besides the own broadcast
        std::string notice;
    };
    const std::string bad2 = sj("「パートナー」ページの「遠隔地で使う」の\n２番目のＩＰアドレスが間違っています。");
    const std::vector<Case> cases = {
        {"networks broadcast", true, false, {"10.1.2.3", "", "172.16.5.9"}, {"10.255.255.255", "172.16.255.255"}, ""},
        {"given addresses as written", true, true, {"10.1.2.3", "", ""}, {"10.1.2.3"}, ""},
        {"a bad box stops all remote searches", true, false, {"10.1.2.3", "10.1", "172.16.5.9"}, {}, bad2},
        {"without warnings the others still go", false, false, {"10.1.2.3", "10.1", "172.16.5.9"},
         {"10.255.255.255", "172.16.255.255"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group g;
        g.add("A");
        g.settle();
        display::Tvesk2e& a = g.w(0);
        a.Edit98->setText(c.boxes[0]);
        a.Edit99->setText(c.boxes[1]);
        a.Edit100->setText(c.boxes[2]);
        a.CheckBox71->OnClick = nullptr; // fill the option past its own check
        a.CheckBox71->setChecked(true);
        a.CheckBox72->OnClick = nullptr;
        a.CheckBox72->setChecked(c.onlyGiven);
        a.CheckBox23->setChecked(c.warnings);
        a.Button47->Click();
        std::vector<std::string> at;
        for (const auto& r : sentTo(g.lan, kSearchPort))
            if (r.toAddress != "192.168.1.255")
                at.push_back(r.toAddress);
        EXPECT_EQ(at, c.searchedAt);
        if (!c.notice.empty()) {
            EXPECT_EQ(g.s[0]->dialogs.count(c.notice), 1);
        }
    }
}

TEST(SearchTest, RemoteNetworkOptions)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    a.Edit99->setText("10.1");
    a.CheckBox71->Click();
    EXPECT_FALSE(a.CheckBox71->Checked());
    EXPECT_EQ(a.Edit99->Text(), "");
    EXPECT_EQ(g.s[0]->dialogs.countContaining(sj("２番目のＩＰアドレスが間違っています。\nアドレスは、半角で")), 1);

    g.s[0]->dialogs.clear();
    a.Edit98->setText("10.1.2.3");
    a.CheckBox72->Click(); // checks the other option too, each with its notice
    EXPECT_TRUE(a.CheckBox71->Checked());
    EXPECT_EQ(g.s[0]->dialogs.shown.size(), 2u);
    a.Edit100->setText("1"); // any change of a box unchecks the search option
    EXPECT_FALSE(a.CheckBox71->Checked());
}

TEST(GroupTest, GroupChangeLeavesTheOldMembersAndFindsOnlyTheNewGroup)
{
    Group g;
    g.add("A");
    g.add("B");
    g.add("C");
    g.add("D");
    g.settle();
    // D goes to group 2 first, then C follows.
    g.w(3).GroupRadios[1]->Click();
    g.lan.clock.advance(100);
    EXPECT_EQ(g.w(3).MemberTable.InputGroup, 2);
    EXPECT_TRUE(members(g.w(3)).empty());
    g.lan.lan.clearSent();

    g.w(2).GroupRadios[1]->Click();
    g.lan.clock.advance(100);
    const auto leaves = sentTo(g.lan, kLeavePort);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].toAddress, "192.168.1.10");
    EXPECT_EQ(leaves[1].toAddress, "192.168.1.11");
    EXPECT_EQ(leaves[0].bytes, "192.168.1.12,C," + sj("離脱"));
    EXPECT_EQ(sentTo(g.lan, kSearchPort).back().bytes, "192.168.1.12,C,Req,2");
    EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.11 B"});
    EXPECT_EQ(members(g.w(1)), std::vector<std::string>{"192.168.1.10 A"});
    EXPECT_EQ(members(g.w(2)), std::vector<std::string>{"192.168.1.13 D"});
    EXPECT_EQ(members(g.w(3)), std::vector<std::string>{"192.168.1.12 C"});
    // Only D answered.
    for (const auto& r : sentTo(g.lan, kAnswerPort))
        EXPECT_TRUE(r.fromAddress == "192.168.1.13" || r.fromAddress == "192.168.1.12") << r.fromAddress;
}

TEST(GroupTest, ListAndSeventhRadio)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    a.ComboBox1->chooseItem(3); // while "Ａ班" is checked: nothing
    EXPECT_EQ(a.MemberTable.InputGroup, 1);
    EXPECT_TRUE(g.lan.lan.sent().empty());

    a.ComboBox1->setItemIndex(-1);
    a.GroupRadios[6]->Click();
    EXPECT_EQ(a.MemberTable.InputGroup, 7);
    EXPECT_EQ(sentTo(g.lan, kSearchPort).back().bytes, "192.168.1.10,A,Req,7");
    a.ComboBox1->chooseItem(19);
    EXPECT_EQ(a.MemberTable.InputGroup, 26);
    EXPECT_EQ(sentTo(g.lan, kSearchPort).back().bytes, "192.168.1.10,A,Req,26");
    a.GroupRadios[0]->Click();
    EXPECT_EQ(a.MemberTable.InputGroup, 1);
}

// The list of the seventh radio is a box that takes text: "Ｇ班" with no
// entry chosen at start, dropping down when typed into; a typed text that
// names an entry chooses that group, any other text the group of no entry.
TEST(GroupTest, TheListShowsGAtStartAndTakesTypedText)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    EXPECT_EQ(a.ComboBox1->style(), ui::ComboBox::Style::DropDown);
    EXPECT_EQ(a.ComboBox1->Text(), sj("Ｇ班"));
    EXPECT_EQ(a.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(a.ComboBox1->Items().size(), 20u);

    a.PageControl1->setActivePage(a.TabPartner);
    QApplication::processEvents();
    a.GroupRadios[6]->Click();
    EXPECT_EQ(a.MemberTable.InputGroup, 7);
    EXPECT_EQ(a.ComboBox1->Text(), sj("Ｇ班")); // the click leaves the text

    a.ComboBox1->setText("");
    g.lan.lan.clearSent();
    a.ComboBox1->typeText(sj("Ｋ班"));
    EXPECT_TRUE(a.ComboBox1->DroppedDown());
    EXPECT_EQ(a.MemberTable.InputGroup, 11);
    EXPECT_EQ(sentTo(g.lan, kSearchPort).back().bytes, "192.168.1.10,A,Req,11");

    a.ComboBox1->typeText("x");
    EXPECT_EQ(a.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(a.MemberTable.InputGroup, 7);
}

TEST(GroupTest, InvalidOwnAddressChangesTheGroupButSendsNothing)
{
    Group g;
    g.add("A");
    g.add("B");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    auto saved = a.Edit35->OnChange;
    a.Edit35->OnChange = nullptr;
    a.Edit35->setText("x");
    a.Edit35->OnChange = saved;
    a.GroupRadios[2]->Click();
    EXPECT_EQ(a.MemberTable.InputGroup, 3);
    EXPECT_TRUE(g.lan.lan.sent().empty());
    EXPECT_EQ(members(a).size(), 1u);
    a.Button47->Click(); // silently nothing
    EXPECT_TRUE(g.lan.lan.sent().empty());
}

TEST(MemberTableTest, BadAddressUnchecksTheSlotAndNamesReachTheMonitor)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& a = g.w(0);
    auto& monitor = g.s[0]->program->eightPersonMonitorWindow();
    monitor.textCells[4]->setText("typing");
    a.MemberSlots[4].address->setText("192.168.1.50");
    a.MemberSlots[4].member->setChecked(true);
    a.MemberSlots[4].name->setText(sj("名前"));
    EXPECT_EQ(monitor.nameCells[4]->Text(), sj("名前"));
    EXPECT_EQ(monitor.textCells[4]->Text(), "");
    a.MemberSlots[4].address->setText("192.168.1.");
    EXPECT_FALSE(a.MemberSlots[4].member->Checked());
}

TEST(MemberTableTest, CommaInTheOwnNameDoesNotShiftTheFields)
{
    Group g;
    g.add("B", {"192.168.1.11/24"});
    g.settle();
    g.add("A", {"192.168.1.10/24"}, "A,1");
    g.lan.clock.advance(100);
    EXPECT_EQ(g.lan.lan.sent()[0].bytes, "192.168.1.10,A" + sj("，") + "1,Req,1");
    EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.10 A" + sj("，") + "1"});
}

TEST(MemberTableTest, OwnNameIsFittedToTheMessages)
{
    // A name from the start-up file or typed into the name box may be of any
    // length and hold any byte; what the peers get is one field of at most
    // 99 bytes, cut between characters, without control bytes (a zero byte
    // would end the peer's text there and drop the fields after it).
    std::string many;
    for (int i = 0; i < 5000; ++i)
        many += sj("名");
    std::string fitted46;
    for (int i = 0; i < 46; ++i)
        fitted46 += sj("名");
    struct Case {
        const char* what;
        bool fromStartupFile;
        std::string name;
        std::string registered; // the name B holds for A
    };
    const std::vector<Case> cases = {
        {"key 166", true, "x" + many, "x" + many.substr(0, 98)},
        {"name box", false, std::string("A\0B\tC,D", 7) + many, "ABC" + sj("，") + "D" + fitted46},
        {"name box, control bytes only", false, std::string("\r\n\0", 3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group g;
        g.add("B", {"192.168.1.11/24"});
        g.settle();
        Station& a = *g.s.emplace_back(std::make_unique<Station>(g.lan, "A", std::vector<std::string>{"192.168.1.10/24"}));
        if (c.fromStartupFile)
            a.writeFile(sj("自動読込表示設定.dp9"), "header\r\n166:" + c.name + ":name\r\n");
        ASSERT_TRUE(a.start(g.lan.clock));
        if (!c.fromStartupFile) {
            // B searches anew after A's name changed, and takes A's answer.
            g.lan.clock.advance(5000);
            a.w().Edit30->setText(c.name);
            g.w(0).Button47->Click();
        }
        g.lan.clock.advance(100);
        EXPECT_EQ(members(g.w(0)), std::vector<std::string>{"192.168.1.10 " + c.registered});
        int fromA = 0;
        for (const net::SentRecord& r : g.lan.lan.sent()) {
            if (r.fromAddress != "192.168.1.10")
                continue;
            ++fromA;
            EXPECT_LT(r.bytes.size(), 256u);
            EXPECT_TRUE(text::isValidCp932(r.bytes));
        }
        EXPECT_GT(fromA, 0);
    }
}

} // namespace
} // namespace mirelo::testing
