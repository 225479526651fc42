// The internet window on the simulated LAN with virtual time: internet
// mode, the search rows and the address list, two input editions on
// networks without a common broadcast finding each other, the scan, the
// member-list exchange, the delay measurement and the web server's two
// exchanges through a scripted client.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <QTest>

namespace mirelo::testing {
namespace {

using Bytes = std::string;
using lan::PortRole;

// sentTo picks the LAN's records by these ports. Two of them carry two kinds of message: kProbe
// has the scan's requests and answers as well as the delay probes, and kEcho has the member-list
// exchange as well as the delay echoes.
constexpr int kProbe = 6714, kEcho = 6715, kReport = 6738, kSearch = 6722, kLeave = 6724, kText = 6711;
const std::string kA = "203.0.113.10", kB = "198.51.100.20";

// Two started stations whose start-up traffic and dialogs are already cleared away, so a test can
// count messages and boxes from zero. The LAN is declared before the stations because they are
// built on it, and members are constructed in the order of their declaration.
struct Internet : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    InputStation b{lan, "B", {kB + "/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        // Five virtual seconds let the start-up messages go out before the records are cleared;
        // otherwise they would turn up in the tests' counts.
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
        b.dialogs.clear();
    }
    input::TFip_list& ia() { return a.program->internetWindow(); }
    input::TFip_list& ib() { return b.program->internetWindow(); }
    // Internet mode on at w with its own address as the global one.
    static void internetOn(input::TFip_list& f, const std::string& global)
    {
        // The address goes in before the tick: ticking with an empty address is refused, and a
        // later edit of the address would switch the mode off again.
        f.Edit1->setText(global);
        f.CheckBox6->setChecked(true);
    }
    static void member(input::Tvesk2e& w, std::size_t k, const std::string& address, const std::string& name)
    {
        // The tick comes last, when the slot already has its address and name.
        w.MemberSlots[k].address->setText(address);
        w.MemberSlots[k].name->setText(name);
        w.MemberSlots[k].member->setChecked(true);
    }
    void settle() { lan.clock.runUntilIdle(); }
};

TEST_F(Internet, SwitchingOnWithoutAGlobalAddressRunsTheWholeSwitchOff)
{
    // A member and a ticked row are set up first, so that the switch-off has something to undo.
    member(a.w(), 0, kB, "B");
    ia().RowAddresses[0]->setText(kB);
    ia().RowTicks[0]->setChecked(true);
    ASSERT_TRUE(ia().RowTicks[0]->Checked());
    // The refusal happens while the tick is being set, so the box is off again by the time it is
    // read below.
    ia().CheckBox6->setChecked(true);
    settle();
    EXPECT_EQ(a.dialogs.count(sj("自分のグローバルＩＰアドレスが空白です。")), 1);
    EXPECT_FALSE(ia().CheckBox6->Checked());
    EXPECT_FALSE(ia().RowTicks[0]->Checked()) << "rows unticked";
    EXPECT_EQ(ia().RowAddresses[0]->Text(), kB) << "their addresses stay";
    EXPECT_FALSE(a.w().MemberSlots[0].member->Checked()) << "members left";
    // One member was ticked, so exactly one leave message goes out.
    EXPECT_EQ(sentTo(lan, kLeave).size(), 1u);
    EXPECT_TRUE(a.w().Button47->Visible());
}

TEST_F(Internet, SwitchedOnTheOwnAddressIsTheGlobalOneAndSendToAllGoes)
{
    // The member and the send-to-all tick are set beforehand, because switching the mode on must
    // clear both.
    member(a.w(), 0, kB, "B");
    a.w().CheckBox73->setChecked(true);
    internetOn(ia(), "198.51.100.99");
    settle();
    EXPECT_TRUE(ia().CheckBox6->Checked());
    EXPECT_EQ(a.w().Edit35->Text(), "198.51.100.99");
    EXPECT_FALSE(a.w().Button47->Visible());
    EXPECT_TRUE(a.w().Label46->Visible());
    EXPECT_TRUE(a.w().Label47->Visible());
    EXPECT_TRUE(ia().Button8->Visible());
    EXPECT_FALSE(ia().Label4->Visible());
    EXPECT_FALSE(a.w().CheckBox73->Checked());
    EXPECT_FALSE(a.w().MemberSlots[0].member->Checked());
    EXPECT_EQ(ia().GlobalOwnAddress(), "198.51.100.99");
    // Any edit of the global address switches off, and the PC's own
    // address comes back; that too leaves the members.
    member(a.w(), 1, kB, "B");
    ia().Edit1->setText("198.51.100.98");
    settle();
    EXPECT_FALSE(ia().CheckBox6->Checked());
    EXPECT_EQ(a.w().Edit35->Text(), kA);
    EXPECT_TRUE(a.w().Button47->Visible());
    EXPECT_FALSE(a.w().MemberSlots[1].member->Checked());
    EXPECT_EQ(ia().GlobalOwnAddress(), "");
}

TEST_F(Internet, TheFreeRowRule)
{
    auto& f = ia();
    // Rows 0, 1 and 3 are taken, which makes row 2 the lowest unticked one. Row 4 gets the address
    // that is about to be added, but without a tick.
    for (std::size_t k : {0u, 1u, 3u}) {
        f.RowAddresses[k]->setText("198.51.100." + std::to_string(k + 1));
        f.RowTicks[k]->setChecked(true);
    }
    f.RowAddresses[4]->setText("198.51.100.9"); // unticked: does not hold it
    f.ListBox1->addItem(sj("九,198.51.100.9"));
    f.ListBox1->setItemIndex(0);
    // The chosen list entry goes to the first unticked row, here row 2, and that row is ticked.
    // The same address in the unticked row 4 neither blocks it nor attracts it.
    f.Button13Click();
    EXPECT_TRUE(f.RowTicks[2]->Checked());
    EXPECT_EQ(f.RowAddresses[2]->Text(), "198.51.100.9");
    EXPECT_EQ(f.RowNames[2]->Text(), sj("九"));
    // The address now stands in a ticked row, so a second press is refused with a message and
    // takes no further row.
    f.Button13Click();
    EXPECT_EQ(a.dialogs.count(sj("指定したアドレスは、既に「探索するＩＰアドレス」にセットされています。")), 1);
    // All eight rows are filled and ticked with .1 to .8. The next address, .50, is in none of
    // them, so the message that comes is the one for no free row and not the one for a duplicate.
    for (std::size_t k = 0; k < 8; ++k) {
        f.RowAddresses[k]->setText("198.51.100." + std::to_string(k + 1));
        f.RowTicks[k]->setChecked(true);
    }
    f.ListBox1->addItem("x,198.51.100.50");
    f.ListBox1->setItemIndex(1);
    f.Button13Click();
    EXPECT_EQ(a.dialogs.count(sj("「探索するＩＰアドレスに空きがありません")), 1);
    // A row keeps an address as typed; a refused one loses its tick.
    f.RowTicks[7]->setChecked(false);
    // Leading zeros pass the check made on ticking, and the text is not rewritten to a shorter
    // form.
    f.RowAddresses[7]->setText("001.002.003.004");
    f.RowTicks[7]->setChecked(true);
    EXPECT_TRUE(f.RowTicks[7]->Checked());
    EXPECT_EQ(f.RowAddresses[7]->Text(), "001.002.003.004");
    f.RowTicks[7]->setChecked(false);
    f.RowAddresses[7]->setText("");
    f.RowTicks[7]->setChecked(true);
    EXPECT_FALSE(f.RowTicks[7]->Checked());
    EXPECT_EQ(a.dialogs.count(sj("探索するＩＰアドレスが空白です。")), 1);
}

TEST_F(Internet, InputEditionsOnTwoNetworksFindEachOtherThroughTheirRowsAndPair)
{
    // Each side must name the other in a ticked row, since a broadcast from one network does not
    // reach the other.
    internetOn(ia(), kA);
    internetOn(ib(), kB);
    ia().RowAddresses[0]->setText(kB);
    ia().RowTicks[0]->setChecked(true);
    ib().RowAddresses[0]->setText(kA);
    ib().RowTicks[0]->setChecked(true);
    settle();
    // Ticking and switching on may have sent messages already; from here the records hold what the
    // search below causes.
    lan.lan.clearSent();
    // What the member search runs in internet mode, in place of the
    // broadcast.
    ia().SearchInternetMembers();
    settle();
    // B's messages use the same port, so the records are narrowed to those A sent.
    for (const net::SentRecord& r : sentTo(lan, kSearch)) {
        if (r.fromAddress == kA) {
            EXPECT_EQ(r.toAddress, kB) << "to the row, not a broadcast";
        }
    }
    // Finding is mutual: A's search puts B in A's first slot and A in B's first slot. The partner
    // request below relies on that, because it names slot 0.
    EXPECT_TRUE(a.w().MemberSlots[0].member->Checked());
    EXPECT_EQ(a.w().MemberSlots[0].address->Text(), kB);
    EXPECT_TRUE(b.w().MemberSlots[0].member->Checked());
    EXPECT_EQ(b.w().MemberSlots[0].address->Text(), kA);
    a.w().LanStation.sendPartnerRequest(0);
    settle();
    EXPECT_TRUE(a.w().MemberTable.HasPartner);
    EXPECT_TRUE(b.w().MemberTable.HasPartner);
    // The text goes the ordinary way from here: it is put in A's input box, committed as a part,
    // and after three virtual seconds it must stand in B's partner text.
    a.w().CheckBox22->setChecked(true);
    a.w().RichEdit1->setText(sj("海の向こうへ"));
    a.w().CommitInputPart();
    lan.clock.advance(3000);
    EXPECT_NE(b.w().RichEdit2->Text().find(sj("海の向こうへ")), std::string::npos);
    EXPECT_FALSE(sentTo(lan, kText).empty());
}

// What the user clicks: only a control that is on the screen takes it.
void click(ui::Control* c)
{
    // Click() and setChecked() also work on a control that is not on the screen, so the visibility
    // is checked here. A failed assertion leaves only this helper, not the test, which is why the
    // test checks the state again after the clicks it depends on.
    ASSERT_TRUE(c->widget()->isVisible()) << c->Name();
    QTest::mouseClick(c->widget(), Qt::LeftButton);
}

void typeInto(ui::Control* c, const char* ascii)
{
    ASSERT_TRUE(c->widget()->isVisible()) << c->Name();
    // Unlike setText, this enters one key at a time, so the box passes through every partial
    // address and its change handler runs on each of them.
    QTest::keyClicks(c->widget(), QString::fromLatin1(ascii));
}

TEST_F(Internet, TheSearchButtonOfTheWindowFindsTheMemberOfARowAcrossNetworks)
{
    internetOn(ib(), kB);
    ib().RowAddresses[0]->setText(kA);
    ib().RowTicks[0]->setChecked(true);
    // At A the user opens the window from the main window, types the global
    // address and the row, ticks both, and presses the search button.
    input::Tvesk2e& w = a.w();
    auto& f = ia();
    // The button that opens the internet window sits on the auxiliary tab, so the main window must
    // be shown and that tab made active before the click can land.
    w.Show();
    w.PageControl1->setActivePage(w.TabAux);
    click(w.Button19);
    ASSERT_TRUE(f.Visible());
    EXPECT_FALSE(f.Button8->Visible()) << "hidden while internet mode is off";
    typeInto(f.Edit1, kA.c_str());
    // This tick also brings the search button into view. It is hidden while internet mode is off,
    // so the order of the clicks matters.
    click(f.CheckBox6);
    ASSERT_TRUE(f.CheckBox6->Checked());
    typeInto(f.RowAddresses[0], kB.c_str());
    click(f.RowTicks[0]);
    ASSERT_TRUE(f.RowTicks[0]->Checked());
    settle();
    lan.lan.clearSent();
    click(f.Button8);
    settle();

    // The search button also turns the main window to its partner tab, where the members found
    // appear.
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabPartner);
    const auto searches = sentTo(lan, kSearch);
    ASSERT_FALSE(searches.empty());
    for (const net::SentRecord& r : searches) {
        if (r.fromAddress == kA) {
            EXPECT_EQ(r.toAddress, kB) << "to the row, not a broadcast";
        }
    }
    EXPECT_TRUE(w.MemberSlots[0].member->Checked());
    EXPECT_EQ(w.MemberSlots[0].address->Text(), kB);
    EXPECT_TRUE(b.w().MemberSlots[0].member->Checked());
    EXPECT_EQ(b.w().MemberSlots[0].address->Text(), kA);
}

TEST_F(Internet, TheAddressFileRoundTripsAndAnEmptyListWritesAnEmptyFile)
{
    auto& f = ia();
    const std::vector<Bytes> lines = {sj("山田,203.0.113.5"), "bad line", "", sj("鈴木,198.51.100.7")};
    // The list takes lines that are no entries, a blank one among them. They must survive the
    // file, and one is used further down.
    for (const Bytes& l : lines)
        f.ListBox1->addItem(l);
    const std::filesystem::path file = a.folderPath() / "list.ip2";
    // The dialogs are scripted: the answer must be queued before the button is pressed, because
    // the handler asks for the file name while it runs.
    a.dialogs.saveAnswers.push_back(file);
    f.Button4Click();
    const std::string written = readBytes(file);
    EXPECT_EQ(written, sj("山田,203.0.113.5\r\nbad line\r\n\r\n鈴木,198.51.100.7\r\n"));
    ASSERT_FALSE(a.dialogs.savesAsked.empty());
    EXPECT_EQ(a.dialogs.savesAsked.back().FileName, sj("IPアドレスリスト.ip2"));
    EXPECT_EQ(a.dialogs.savesAsked.back().DefaultExt, "ip2");
    // Button15 empties the list, so the lines compared after loading can only come from the file.
    f.Button15Click();
    a.dialogs.fileAnswers.push_back(file);
    f.Button3Click();
    EXPECT_EQ(f.ListBox1->Items(), lines);
    // Item 1 is "bad line". An entry is checked when it is put into a row, not when the file is
    // loaded.
    f.ListBox1->setItemIndex(1);
    f.Button13Click();
    EXPECT_EQ(a.dialogs.count(sj("カンマの数が少なすぎる。")), 1);
    f.Button15Click();
    // The same file is written again, so its zero length also shows that the old contents are
    // replaced.
    a.dialogs.saveAnswers.push_back(file);
    f.Button4Click();
    EXPECT_EQ(readBytes(file), "");
}

TEST_F(Internet, TheScanSendsPacedRequestsAndSkipsTheOwnAddresses)
{
    auto& f = ia();
    // In internet mode the own address is the global one, .7, and no longer the PC's .10. The
    // counts below depend on that.
    internetOn(f, "203.0.113.7");
    lan.lan.clearSent();
    // One address, even the PC's own.
    f.Edit11->setText("203.0.113.7");
    f.Button10Click();
    settle();
    ASSERT_EQ(sentTo(lan, kProbe).size(), 1u);
    EXPECT_EQ(sentTo(lan, kProbe)[0].toAddress, "203.0.113.7");
    // The request ends with the sender's own address, which the receiver compares with where the
    // message came from before it answers.
    EXPECT_EQ(sentTo(lan, kProbe)[0].bytes, sj("Req,1,1,") + a.w().Edit30->Text() + ",203.0.113.7");
    // 256: .1 to .255 of the base's block in 25.5 s, without the own and
    // the global address (here one and the same).
    lan.lan.clearSent();
    f.RadioButton2->setChecked(true);
    f.Button10Click();
    // One address every 100 ms: 255 addresses take 25.5 seconds.
    lan.clock.advance(25500);
    std::vector<net::SentRecord> sent = sentTo(lan, kProbe);
    // 255 addresses less .7 leave 254. The PC's .10 is among those asked, since only one address
    // is missing.
    EXPECT_EQ(sent.size(), 254u);
    EXPECT_EQ(sent.front().toAddress, "203.0.113.1");
    EXPECT_EQ(sent.back().toAddress, "203.0.113.255");
    for (const net::SentRecord& r : sent)
        EXPECT_NE(r.toAddress, "203.0.113.7");
    lan.clock.advance(1000);
    // The timer stops by itself after the last address, and the count stays the same for another
    // second.
    EXPECT_EQ(f.Timer1->Interval(), 0);
    EXPECT_EQ(sentTo(lan, kProbe).size(), 254u);
    // 1280, clamped at 0: third groups 0 to 4; at 255: 252 to 255.
    const std::pair<std::string, std::pair<std::string, std::string>> clamps[] = {
        {"198.51.1.9", {"198.51.0.1", "198.51.4.255"}}, {"198.51.254.9", {"198.51.252.1", "198.51.255.255"}}};
    // The large scan covers up to five third groups, starting two below the base. Base 1 gives -1,
    // which becomes 0, so the groups are 0 to 4. Base 254 gives 252 to 256, which is cut at 255
    // and leaves four groups.
    f.RadioButton3->setChecked(true);
    for (const auto& [base, ends] : clamps) {
        lan.lan.clearSent();
        f.Edit11->setText(base);
        f.Button10Click();
        // Five groups of 255 addresses at 100 ms each take 127.5 seconds, so 200 seconds is enough
        // for either base.
        lan.clock.advance(200000);
        sent = sentTo(lan, kProbe);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front().toAddress, ends.first) << base;
        EXPECT_EQ(sent.back().toAddress, ends.second) << base;
    }
    // "教えて！" during a scan changes nothing the scan sends.
    member(a.w(), 0, kB, "B");
    lan.lan.clearSent();
    f.RadioButton2->setChecked(true);
    f.Edit11->setText("198.51.100.1");
    f.Button10Click();
    lan.clock.advance(1000);
    // Button7 sends the member-list request to B while the scan's timer is still running; the scan
    // must go on with its own message and not pick up the other one.
    f.Button7Click();
    lan.clock.advance(1000);
    for (const net::SentRecord& r : sentTo(lan, kProbe))
        EXPECT_EQ(r.bytes.substr(0, 4), "Req,") << r.bytes;
    EXPECT_EQ(sentTo(lan, kProbe).back().bytes.find(",203.0.113.7"), sentTo(lan, kProbe).back().bytes.size() - 12);
}

TEST_F(Internet, AScanRequestIsAnsweredOnlyWhenItNamesItsRealSender)
{
    auto& f = ib();
    RawHost peer(lan, "192.168.77.12");
    // Being recorded and being answered are separate. A message that is not empty goes into the
    // found list, but an answer also needs a request whose address field matches the real source
    // and which has no surplus fields. An "Ans" gets no reply, so two editions cannot keep
    // answering each other.
    const struct {
        std::string request;
        bool recorded, answered;
    } cases[] = {
        {sj("Req,3,2,相手,192.168.77.12"), true, true},
        {sj("Req,3,2,相手,192.168.77.99"), true, false},
        {sj("Req,3,2,相手,192.168.77.12,6,7,8,9,10"), true, false},
        {sj("Ans,1,1,誰か,192.168.77.12"), true, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        lan.lan.clearSent();
        const std::size_t before = f.ListBox2->Items().size();
        peer.send(kProbe, c.request, kB);
        settle();
        EXPECT_EQ(f.ListBox2->Items().size(), before + (c.recorded ? 1 : 0));
        std::vector<net::SentRecord> answers;
        // The peer's own request is in the records of the same port, so only messages from B count
        // as answers.
        for (const net::SentRecord& r : sentTo(lan, kProbe))
            if (r.fromAddress == kB)
                answers.push_back(r);
        ASSERT_EQ(answers.size(), c.answered ? 1u : 0u);
        if (c.answered) {
            EXPECT_EQ(answers[0].toAddress, "192.168.77.12");
            // Internet mode is off at B, and the answer's last field, the address, is empty.
            EXPECT_EQ(answers[0].bytes, "Ans,1,1," + b.w().Edit30->Text() + ",");
        }
    }
    // With this box unticked a request that was fully valid above is neither recorded nor
    // answered.
    f.CheckBox5->setChecked(false);
    const std::size_t before = f.ListBox2->Items().size();
    peer.send(kProbe, sj("Req,3,2,相手,192.168.77.12"), kB);
    settle();
    EXPECT_EQ(f.ListBox2->Items().size(), before);
    // The records were last cleared for the empty message, to which B sent nothing, so anything
    // from B here would be an answer to the request just sent.
    for (const net::SentRecord& r : sentTo(lan, kProbe))
        EXPECT_NE(r.fromAddress, kB);
}

TEST_F(Internet, TheFoundListStaysBounded)
{
    RawHost peer(lan, "192.168.77.12");
    // Five more than the limit are sent, numbered from 0, so the last number is the limit plus 4.
    // The size stays at the limit and the newest line is still at the end, so old lines give way
    // to new ones.
    for (std::size_t i = 0; i < input::internet::kFoundListMaxLines + 5; ++i)
        peer.send(kProbe, "Ans,1,1,x," + std::to_string(i), kB);
    settle();
    EXPECT_EQ(ib().ListBox2->Items().size(), input::internet::kFoundListMaxLines);
    EXPECT_EQ(ib().ListBox2->Items().back(), "Ans,1,1,x," + std::to_string(input::internet::kFoundListMaxLines + 4));
}

TEST_F(Internet, MemberListsAreTakenOnlyFromTheAddressesAsked)
{
    internetOn(ia(), kA);
    internetOn(ib(), kB);
    // B knows A and C as members and has D in a ticked row. Its answer to A is made up of these
    // three.
    member(a.w(), 0, kB, "B");
    member(b.w(), 0, kA, "A");
    member(b.w(), 1, "198.51.100.30", "C");
    ib().RowNames[0]->setText("D");
    ib().RowAddresses[0]->setText("192.0.2.4");
    ib().RowTicks[0]->setChecked(true);
    settle();
    ia().ListBox1->addItem("old,1.1.1.1");
    // No: the list stays, the requests go; B asks its user, who says yes.
    a.dialogs.answers = {ui::MsgResult::No};
    b.dialogs.answers = {ui::MsgResult::Yes};
    ia().Button7Click();
    settle();
    // B sends its members first and then its ticked rows. A itself is in the result because B has
    // A as a member.
    EXPECT_EQ(ia().ListBox1->Items(), (std::vector<Bytes>{"old,1.1.1.1", "A," + kA, "C,198.51.100.30", "D,192.0.2.4"}));
    EXPECT_EQ(b.dialogs.countContaining(sj("さんから、「メンバー一覧」と")), 1);
    // Yes clears the list; the same answers again, each a duplicate of
    // nothing.
    a.dialogs.answers = {ui::MsgResult::Yes};
    b.dialogs.answers = {ui::MsgResult::Yes};
    ia().Button7Click();
    settle();
    // The old line is gone and A, C and D came in again, so the list was cleared before the
    // answers arrived.
    EXPECT_EQ(ia().ListBox1->Items().size(), 3u);
    // An answer from an address nobody asked is not taken; a one-field
    // answer from an asked one adds ",".
    RawHost stranger(lan, "198.51.100.66");
    // The message is well formed and comes to the right port; what rules it out is that its source
    // was not asked.
    stranger.send(kEcho, "Ans,X,6.6.6.6", kA);
    settle();
    EXPECT_EQ(ia().ListBox1->Items().size(), 3u);
    // B was asked, so even a message with a single field is taken from it. The missing name and
    // address count as empty, which gives the line ",".
    b.w().LanStation.socket(PortRole::Echo)->setRemoteHost(kA);
    b.w().LanStation.socket(PortRole::Echo)->SendBuffer("Z");
    settle();
    EXPECT_EQ(ia().ListBox1->Items().back(), ",");
    // A request naming another address than its source gets no answer.
    lan.lan.clearSent();
    // The request names .67 but comes from .66, and B does not send its members to either.
    stranger.send(kEcho, "Req,X,198.51.100.67", kB);
    settle();
    for (const net::SentRecord& r : sentTo(lan, kEcho))
        EXPECT_NE(r.fromAddress, kB);
}

TEST_F(Internet, DuplicateAnswersOpenOneBoxAtATime)
{
    internetOn(ia(), kA);
    member(a.w(), 0, kB, "B");
    // The entry that B will report is already in the list, so each answer naming it is a
    // duplicate.
    ia().ListBox1->addItem("A," + kA);
    a.dialogs.answers = {ui::MsgResult::No};
    // This request makes B an address that was asked. Without it the answers sent by hand below
    // would be dropped before the duplicate check.
    ia().Button7Click();
    // While one duplicate's box is open, the next duplicate is logged.
    int boxes = 0;
    auto& echo = *b.w().LanStation.socket(PortRole::Echo);
    echo.setRemoteHost(kA);
    // The flag stands for a box that is still open. It is set by hand because the scripted dialogs
    // return at once and a second answer could not arrive in between.
    ia().ExchangeBoxOpen = true;
    echo.SendBuffer("Ans,A," + kA);
    settle();
    ia().ExchangeBoxOpen = false;
    boxes = a.dialogs.countContaining(sj("は、登録されています。"));
    EXPECT_EQ(boxes, 0);
    echo.SendBuffer("Ans,A," + kA);
    settle();
    EXPECT_EQ(a.dialogs.countContaining(sj("は、登録されています。")), 1);
    // The line already in the list is selected, so the user can see which entry the box means.
    EXPECT_EQ(ia().ListBox1->ItemIndex(), 0);
}

// "インターネットを捜す" restarts the search as "メンバーを捜す" does: without
// an own address it leaves partner and members as they are.
TEST_F(Internet, TheWindowsSearchButtonDoesNothingWithoutAnOwnAddress)
{
    input::Tvesk2e& w = a.w();
    internetOn(ia(), kA);
    ASSERT_TRUE(ia().CheckBox6->Checked());
    member(w, 0, kB, "B");
    // The box as it stands mid-keystroke, before its check puts the
    // fallback in.
    const auto check = w.Edit35->OnChange;
    // The handler is taken off and put back around the edit, so the unfinished address stays in
    // the box when the search starts.
    w.Edit35->OnChange = nullptr;
    w.Edit35->setText("203.0.113.");
    w.Edit35->OnChange = check;
    settle();
    lan.lan.clearSent();
    ia().Button8Click();
    settle();
    // The own address is checked before the members are cleared, so a search that cannot start
    // costs the user nothing.
    EXPECT_TRUE(w.MemberSlots[0].member->Checked());
    EXPECT_EQ(w.MemberSlots[0].address->Text(), kB);
    EXPECT_TRUE(sentTo(lan, kSearch).empty());
}

TEST_F(Internet, TheDelayOfAProbeOverTheMinuteAndItsReport)
{
    member(a.w(), 0, kB, "B");
    member(b.w(), 0, kA, "A");
    // This tick lets B write the reports it receives into its explanation page, which the last
    // check reads.
    b.w().CheckBox32->setChecked(true);
    net::SimulatedLanOptions slow;
    slow.delayMs = 40;
    lan.lan.setOptions(slow);
    ia().DelayTargets[0]->setChecked(true);
    ib().DelayTargets[0]->setChecked(true);
    ib().CheckBox14->setChecked(true); // B echoes while it measures
    const auto clock = [&] {
        const app::TimeOfDay t = a.w().services().timeOfDay();
        return t.second * 1000 + t.millisecond;
    };
    // The first probe goes out 5 seconds after measuring starts, so the clock must first reach
    // 54,950 ms within the minute. Adding 60,000 before the second remainder keeps the wait from
    // being negative: at 58,000 the difference is -3,050 and the wait 56,950.
    lan.clock.advance(((59950 - 5000 - clock()) % 60000 + 60000) % 60000);
    ia().CheckBox14->setChecked(true);
    // The scan runs on the same timer as the measurement, and its button is hidden while
    // measuring, as is the one for the member list.
    EXPECT_FALSE(ia().Button10->Visible());
    EXPECT_FALSE(ia().Button7->Visible());
    lan.clock.advance(5000);
    // The probe has just gone out at 59,950. The label reads "time out" until an echo replaces it.
    EXPECT_EQ(ia().Label10->Caption(), "time out");
    lan.clock.advance(80);
    // The echo is back 80 ms later, at 30 ms of the next minute. 30 - 59,950 is -59,920, and
    // adding a minute gives the 80 shown.
    EXPECT_EQ(clock(), 30);
    EXPECT_EQ(ia().Label10->Caption(), "80");
    EXPECT_EQ(a.w().Panel1->color(), ui::clBtnFace);
    const auto reports = sentTo(lan, kReport);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].bytes, "80");
    // The report needs 40 ms to reach B, so it is not there yet when A already shows its own
    // result.
    lan.clock.advance(100);
    EXPECT_EQ(b.program->eightPersonMonitorWindow().Rows[0].name->Text(), "A:80");
    EXPECT_NE(b.w().RichEdit3->Text().find(sj(",[ﾈｯﾄﾜｰｸ遅延],80")), std::string::npos);
}

TEST_F(Internet, DelayColoursAndWhatTheTickSays)
{
    auto& f = ia();
    RawHost x(lan, "203.0.113.99");
    member(a.w(), 1, "203.0.113.99", "X");
    f.CheckBox14->setChecked(true);
    lan.clock.advance(5000);
    EXPECT_EQ(f.Label10->Caption(), sj("計測対象未指定"));
    // A target is ticked but its slot has no member, which gives a different message from having
    // no target at all.
    f.DelayTargets[2]->setChecked(true);
    lan.clock.advance(5000);
    EXPECT_EQ(f.Label10->Caption(), sj("計測対象がいない"));
    f.DelayTargets[1]->setChecked(true);
    lan.clock.advance(5000);
    // Neither of the first two ticks sent anything. Slot 1 has a member, so the third one sends
    // the first probe.
    ASSERT_EQ(sentTo(lan, kProbe).size(), 1u);
    auto& monitor = a.program->eightPersonMonitorWindow();
    // The monitor's normal colour is set to a value used nowhere else, so a row going back to it
    // cannot be mistaken for the button face colour of the strips.
    monitor.ColorDialog1.Color = 0x123456;
    // Both sides of each limit: up to 99 ms is normal, 100 to 199 has the first warning colour,
    // and 200 or more is red.
    const std::pair<int, ui::Color> cases[] = {{99, ui::clBtnFace}, {100, 0x00FFFF}, {199, 0x00FFFF}, {200, ui::clRed}};
    for (const auto& [ms, colour] : cases) {
        SCOPED_TRACE(ms);
        const app::TimeOfDay t = a.w().services().timeOfDay();
        const int now = t.second * 1000 + t.millisecond;
        // The echo carries the time within the minute at which the probe was sent, so a delay is
        // made by sending back a time that lies ms in the past. At 50 ms past the minute, a delay
        // of 200 gives -150, which becomes 59,850.
        x.send(kEcho, std::to_string(((now - ms) % 60000 + 60000) % 60000), kA);
        settle();
        EXPECT_EQ(f.Label10->Caption(), std::to_string(ms));
        for (ui::Panel* strip : {a.w().Panel1, a.w().Panel22, a.w().Panel23})
            EXPECT_EQ(strip->color(), colour) << strip->Name();
        x.send(kReport, std::to_string(ms), kA);
        settle();
        // The report is matched to a row by its sender's address: X is in member slot 1, so it
        // shows in row 1.
        EXPECT_EQ(monitor.Rows[1].name->Text(), "X:" + std::to_string(ms));
        EXPECT_EQ(monitor.Rows[1].name->color(), colour == ui::clBtnFace ? ui::Color(0x123456) : colour);
    }
    // An echo from anybody but the member probed is not taken.
    RawHost other(lan, "203.0.113.98");
    other.send(kEcho, "1", kA);
    settle();
    EXPECT_EQ(f.Label10->Caption(), "200");
    // A report from a non-member is recorded but shows nothing.
    a.w().CheckBox32->setChecked(true);
    other.send(kReport, "150", kA);
    settle();
    EXPECT_NE(a.w().RichEdit3->Text().find(sj(",[ﾈｯﾄﾜｰｸ遅延],150")), std::string::npos);
    for (const auto& row : monitor.Rows)
        EXPECT_EQ(row.name->Text().find("150"), std::string::npos);
    // Unticking puts back the strips, which the last echo left red, and stops the timer.
    f.CheckBox14->setChecked(false);
    for (ui::Panel* strip : {a.w().Panel1, a.w().Panel22, a.w().Panel23})
        EXPECT_EQ(strip->color(), ui::clBtnFace) << strip->Name();
    EXPECT_EQ(f.Timer1->Interval(), 0);
}

// ---- the web server, through the scripted client

TEST_F(Internet, WithNoServerNothingIsSent)
{
    auto& f = ia();
    f.ServerBaseAddress.clear();
    // Button18 fetches the global address, Button20 and Button19 sign on to and off from the
    // online list. Each checks for a server itself, hence three messages.
    for (ui::Button* b : {f.Button18, f.Button20, f.Button19})
        b->Click();
    EXPECT_TRUE(a.http.requests.empty());
    EXPECT_EQ(a.dialogs.countContaining(sj("サーバーが設定されていません")), 3);
}

TEST_F(Internet, TheGlobalAddressPage)
{
    auto& f = ia();
    f.ServerBaseAddress = "http://127.0.0.1:8080";
    // Internet mode is on beforehand, so the fetched address counts as an edit of the box and
    // switches it off, just as typing would.
    internetOn(f, kA);
    a.http.replies.push_back(ScriptedHttpClient::page("<BODY>\r\n<P>203.0.113.5</P>\r\n</BODY>"));
    f.Button18Click();
    ASSERT_EQ(a.http.requests.size(), 1u);
    EXPECT_EQ(a.http.requests[0].method, "GET");
    EXPECT_EQ(a.http.requests[0].url, "http://127.0.0.1:8080/tirvo/remote_address.shtml");
    EXPECT_EQ(f.Edit1->Text(), "203.0.113.5");
    EXPECT_FALSE(f.CheckBox6->Checked()) << "the edit switched internet mode off";
    // A page without the expected tags was received but cannot be used and has its own message;
    // the three failed requests share another. In each case the address fetched before stays.
    const struct {
        net::HttpResult reply;
        const char* message;
    } failures[] = {
        {ScriptedHttpClient::page("<body>abcd1.2.3.4vwxyz</body>"), "★ＩＰアドレスの抜き取りエラー★"},
        {ScriptedHttpClient::failure(net::HttpResult::Outcome::Refused), "インターネットに接続している必要があります"},
        {ScriptedHttpClient::failure(net::HttpResult::Outcome::TimedOut), "インターネットに接続している必要があります"},
        {ScriptedHttpClient::failure(net::HttpResult::Outcome::ErrorStatus), "インターネットに接続している必要があります"},
    };
    for (const auto& c : failures) {
        a.dialogs.clear();
        a.http.replies.push_back(c.reply);
        f.Button18Click();
        EXPECT_EQ(a.dialogs.countContaining(sj(c.message)), 1) << c.message;
        EXPECT_EQ(f.Edit1->Text(), "203.0.113.5");
    }
    // A second press while a request runs does nothing.
    a.http.whileWaiting = [&]() { f.Button18Click(); };
    a.http.replies.push_back(ScriptedHttpClient::page("<BODY>abcd203.0.113.6vwxyz</BODY>"));
    const std::size_t before = a.http.requests.size();
    f.Button18Click();
    EXPECT_EQ(a.http.requests.size(), before + 1);
    EXPECT_EQ(f.Edit1->Text(), "203.0.113.6");
}

TEST_F(Internet, TheOnlineList)
{
    auto& f = ia();
    f.ServerBaseAddress = "http://127.0.0.1:8080/";
    // The name and the pass phrase contain the characters that separate and escape form fields, so
    // a value sent unescaped would change the body.
    a.w().Edit30->setText("a&b");
    a.w().Edit1->setText("p=q+r%");
    f.ListBox1->addItem("old,1.1.1.1");
    a.http.replies.push_back(ScriptedHttpClient::page(
        sj("<HTML><HR><HR>山田,198.51.100.7,鈴木,198.51.100.8,<HR></HTML>")));
    f.Button20->Click();
    ASSERT_EQ(a.http.requests.size(), 1u);
    EXPECT_EQ(a.http.requests[0].url, "http://127.0.0.1:8080/cgi-bin/all_circle_mirelo04.cgi");
    EXPECT_EQ(a.http.requests[0].contentType, "application/x-www-form-urlencoded");
    // The first 51 characters are the name, the phrase and the group up to the ampersand after it.
    // The comment field that follows is left out of the comparison.
    EXPECT_EQ(a.http.requests[0].body.substr(0, 51), "name02=a%26b&pass_wd=p%3Dq%2Br%25&circle=Mirelo-ML&");
    EXPECT_TRUE(a.http.requests[0].body.ends_with("&on_line=on"));
    EXPECT_EQ(f.ListBox1->Items(), (std::vector<Bytes>{sj("山田,198.51.100.7"), sj("鈴木,198.51.100.8")}));
    // The last entry received is selected, here index 1 of two. With an empty list the index
    // becomes -1, as seen below.
    EXPECT_EQ(f.ListBox1->ItemIndex(), 1);
    // The pass phrase is in no log.
    EXPECT_EQ(a.w().RichEdit3->Text().find("p=q+r%"), std::string::npos);
    // Leaving: a missing last comma loses that pair; an empty section
    // empties the list.
    a.http.replies.push_back(ScriptedHttpClient::page("<HR><HR>a,1.1.1.1,b,2.2.2.2<HR>"));
    f.Button19->Click();
    EXPECT_TRUE(a.http.requests.back().body.ends_with("&on_line=off"));
    EXPECT_EQ(f.ListBox1->Items(), (std::vector<Bytes>{"a,1.1.1.1"}));
    a.http.replies.push_back(ScriptedHttpClient::page("<HR><HR><HR>"));
    f.Button19->Click();
    EXPECT_TRUE(f.ListBox1->Items().empty());
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    // A failed POST: both messages, the list unchanged.
    f.ListBox1->addItem("keep,1.1.1.1");
    a.dialogs.clear();
    a.http.replies.push_back(ScriptedHttpClient::failure(net::HttpResult::Outcome::TimedOut));
    f.Button20->Click();
    // A failed request shows two messages, one after the other, and the list is not cleared before
    // a usable reply is there.
    ASSERT_EQ(a.dialogs.shown.size(), 2u);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("メンバーのＩＰアドレスの情報")), std::string::npos);
    EXPECT_NE(a.dialogs.shown[1].text.find(sj("オンランイのＩＰアドレスの情報")), std::string::npos);
    EXPECT_EQ(f.ListBox1->Items(), (std::vector<Bytes>{"keep,1.1.1.1"}));
    // The combo's group with none chosen: the index error, nothing sent.
    const std::size_t sent = a.http.requests.size();
    // This button takes the group from the combo box. With nothing chosen there the handler stops
    // at the index error, before a request is made.
    f.RadioButton27->setChecked(true);
    f.Button20->Click();
    EXPECT_EQ(a.http.requests.size(), sent);
    EXPECT_GE(a.dialogs.countContaining(sj("インデックス")), 1);
}

TEST_F(Internet, AReplyCutAtItsBoundChangesNothingAndSaysSo)
{
    auto& f = ia();
    f.ServerBaseAddress = "https://127.0.0.1:8443";
    f.Edit1->setText("203.0.113.5");
    f.ListBox1->addItem("keep,1.1.1.1");
    a.dialogs.clear();
    a.http.replies.push_back(ScriptedHttpClient::failure(net::HttpResult::Outcome::TooLarge));
    f.Button20->Click();
    // A reply over the limit gives a single message of its own, not the pair shown for a failed
    // request.
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("64 kBを超えた")), std::string::npos);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("前のまま")), std::string::npos);
    EXPECT_EQ(f.ListBox1->Items(), (std::vector<Bytes>{"keep,1.1.1.1"}));
    a.dialogs.clear();
    a.http.replies.push_back(ScriptedHttpClient::failure(net::HttpResult::Outcome::TooLarge));
    f.Button18Click();
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("64 kBを超えた")), std::string::npos);
    EXPECT_EQ(f.Edit1->Text(), "203.0.113.5");
    EXPECT_NE(a.w().RichEdit3->Text().find("scripted"), std::string::npos) << "the explanation page says why";
}

TEST_F(Internet, APlainHttpServerIsSaidOnceToGetThePassPhraseReadable)
{
    auto& f = ia();
    const Bytes note = sj("読める形でサーバーへ送られます");
    // -1 cannot be a count, so it would show that the hook never ran.
    int notesAtTheRequest = -1;
    // The hook counts the notes while the request is under way. Counting after the click could not
    // tell whether the note came before the phrase was sent.
    a.http.whileWaiting = [&]() { notesAtTheRequest = a.dialogs.countContaining(note); };
    // The scheme is compared without regard to case: HTTPS in capitals gets no note, and HTTP in
    // capitals is still treated as plain.
    for (const char* server : {"https://127.0.0.1:8443", "HTTPS://127.0.0.1:8443"}) {
        f.ServerBaseAddress = server;
        a.http.replies.push_back(ScriptedHttpClient::page("<HR><HR><HR>"));
        f.Button20->Click();
        EXPECT_EQ(a.dialogs.countContaining(note), 0) << server;
    }
    // The dialogs are not cleared between the rounds, so a count that stays at 1 means the note is
    // not repeated, even when the server's spelling changes and changes back.
    for (const char* server : {"http://127.0.0.1:8080", "HTTP://127.0.0.1:8080", "http://127.0.0.1:8080"}) {
        f.ServerBaseAddress = server;
        a.http.replies.push_back(ScriptedHttpClient::page("<HR><HR><HR>"));
        f.Button19->Click();
        EXPECT_EQ(notesAtTheRequest, 1) << "said before the phrase goes";
        EXPECT_EQ(a.dialogs.countContaining(note), 1) << server;
    }
    // Two encrypted and three plain requests: the note informs the user but does not hold the
    // request back.
    EXPECT_EQ(a.http.requests.size(), 5u);
}

} // namespace
} // namespace mirelo::testing
