// The channel, the input groups, the own-address box and the address tools
// of the older generation's main window.
#include "fixtures.h"

#include "older-generation/tool_windows/desktop_cover_window.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/port_plan.h"

namespace mirelo::testing {
namespace {

using lan::PortRole;

// A started corin (or the build given) with members 192.168.1.11 and .12 held.
struct Settled : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> a;
    // The station is built in SetUp, after construction, so an override in a derived fixture takes
    // effect. A call from the constructor would still reach this version.
    virtual const older::OlderBuild& build() const { return older::kCorinBuild; }
    void start()
    {
        a = std::make_unique<OlderStation>(lan, "A", std::vector<std::string>{"192.168.1.10/24"}, false, build());
        ASSERT_TRUE(a->start(lan.clock));
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        w().CheckBox6->setChecked(true);
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a->slot(k); },
                       {{"192.168.1.11", true}, {"192.168.1.12", true}});
        // The forward check is set on one slot so that a test can see it survive when the table is
        // emptied.
        a->slot(0).forward->setChecked(true);
        // Searches and notices from start-up are dropped here, so the tests can compare the
        // traffic on a port with an exact list.
        lan.lan.clearSent();
        a->dialogs.clear();
    }
    void SetUp() override { start(); }
    older::Tvesk2e& w() { return a->w(); }
    // Returns the payloads sent to one port in the order they are recorded, so a test can check
    // number, content and order in one comparison.
    std::vector<std::string> sentBytes(int port)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, port))
            out.push_back(r.bytes);
        return out;
    }
};

TEST_F(Settled, AChannelMovesAllEighteenSocketsAfterTheLeaveNotice)
{
    // Items count from 0, so item 2 is channel 3. A channel is worth 100 ports, which moves each
    // socket by 200: 6722 becomes 6922.
    w().ComboBox2->chooseItem(2);
    lan.clock.runUntilIdle();
    for (const lan::PortSpec& p : lan::kOlderPorts) {
        const net::UdpSocket* s = w().LanStation.socket(p.role);
        ASSERT_NE(s, nullptr) << p.base;
        EXPECT_EQ(s->LocalPort(), p.base + 200) << p.base;
    }
    EXPECT_EQ(w().NMUDP8->LocalPort(), 6922);
    EXPECT_EQ(w().NMUDP11->LocalPort(), 6929);
    // Told on the old port, before the move; none on the new one.
    const std::string leave = "192.168.1.10,A," + sj("離脱");
    EXPECT_EQ(sentBytes(6724), (std::vector<std::string>{leave, leave}));
    EXPECT_TRUE(sentBytes(6924).empty());
    // The table is empty, its forward checks as they were; the search runs
    // on the new ports.
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_TRUE(a->slot(0).address->Text().empty());
    EXPECT_TRUE(a->slot(0).forward->Checked());
    EXPECT_FALSE(w().CheckBox6->Checked());
    // Emptying the table alone would leave the station without members. The new search on the
    // moved port is what lets it find those on the channel.
    EXPECT_EQ(sentBytes(6922), std::vector<std::string>{"192.168.1.10,A,Req,1"});

    EXPECT_EQ(w().Caption(), "3 : mirelo-corin(ctrl+d)");
    EXPECT_EQ(a->program->eightPersonMonitorWindow().Caption(),
              "\x33\x20\x3a\x20\x82\x57\x90\x6c\x83\x82\x83\x6a\x83\x5e\x81\x5b\x28\x63\x74\x72\x6c\x2b\x38\x29");
    EXPECT_EQ(a->program->subInputWindow().Caption(), "3 : " + sj("サブ入力ウィンド(ctrl+i)"));
    // This window's caption carries no channel number, so the change has to leave it alone.
    EXPECT_EQ(a->program->desktopCoverWindow().Caption(), "Form9");

    w().ComboBox2->chooseItem(0);
    EXPECT_EQ(w().Caption(), "1 : mirelo-corin(ctrl+d)");
    EXPECT_EQ(w().NMUDP8->LocalPort(), 6722);
}

TEST_F(Settled, AChannelTextNamingNoItemGivesTheNumberZeroAndTheBasePorts)
{
    // Another channel is chosen first, so that arriving at the base ports is a visible move. The
    // number 0 and channel 1 share the same ports and differ in the caption.
    w().ComboBox2->chooseItem(4);
    w().ComboBox2->setText("");
    w().ComboBox2->typeText("x");
    EXPECT_EQ(w().Caption(), "0 : mirelo-corin(ctrl+d)");
    EXPECT_EQ(w().NMUDP1->LocalPort(), 6711);
    EXPECT_EQ(w().LanStation.socket(PortRole::Telop)->LocalPort(), 6731);
}

TEST_F(Settled, AnOldPortIsDeafAfterTheMove)
{
    w().ComboBox2->chooseItem(2);
    lan.lan.clearSent();
    RawHost peer(lan, "192.168.1.20");
    // The same request goes to the old and then to the new port. The change emptied the table, so
    // an accepted request would show up in slot 0.
    peer.send(6722, "192.168.1.20,P,Req,1");
    EXPECT_FALSE(a->slot(0).member->Checked());
    peer.send(6922, "192.168.1.20,P,Req,1");
    EXPECT_TRUE(a->slot(0).member->Checked());
    EXPECT_EQ(a->slot(0).address->Text(), "192.168.1.20");
}

TEST_F(Settled, ATakenPortIsLoggedAndTheProgramGoesOn)
{
    std::string error;
    // The port is 6725 + 200, one of those the move to channel 3 will want. Holding it beforehand
    // makes that single bind fail while the others go through.
    auto taken = a->network->bind(6925, [](const net::ReceivedDatagram&) {}, &error);
    ASSERT_TRUE(taken);
    w().ComboBox2->chooseItem(2);
    EXPECT_NE(w().RichEdit3->Text().find(sj("ポート使用中：") + "6925"), std::string::npos);
    EXPECT_EQ(w().NMUDP8->LocalPort(), 6922);
}

TEST(OlderChannelTest, NoChangeWithoutAnOwnAddress)
{
    Lan lan;
    OlderStation a(lan, "A", {});
    ASSERT_TRUE(a.start(lan.clock));
    a.w().ComboBox2->chooseItem(2);
    // The group number is taken over even without an address, but the notice and the search that
    // normally go with it are left out.
    a.w().GroupRadios[2]->Click();
    EXPECT_EQ(a.w().NMUDP8->LocalPort(), 6722);
    EXPECT_EQ(a.w().Caption(), "mirelo-corin(ctrl+d)");
    EXPECT_EQ(a.w().MemberTable.InputGroup, 3) << "the group takes its number only";
    EXPECT_TRUE(lan.lan.sent().empty());
}

TEST_F(Settled, TheGroupBoxActsOnlyWithItsRadioButton)
{
    w().CheckBox46->setChecked(true);
    w().ComboBox1->chooseItem(4);
    EXPECT_EQ(w().MemberTable.InputGroup, 1) << "without RadioButton12 the box is ignored";
    EXPECT_TRUE(sentTo(lan, 6724).empty());

    w().RadioButton12->Click();
    // The box begins at group 7, letter G, so item 4 is 7 + 4 = 11, letter K.
    EXPECT_EQ(w().MemberTable.InputGroup, 11);
    EXPECT_EQ(w().Button13->Caption(), "K");
    const std::vector<std::string> search = sentBytes(6722);
    ASSERT_FALSE(search.empty());
    EXPECT_TRUE(search.back().ends_with(",Req,11")) << search.back();

    w().ComboBox1->setText("");
    w().ComboBox1->typeText("?");
    // Text that matches no item is treated like the first item, so the group stays within the
    // range of the box.
    EXPECT_EQ(w().MemberTable.InputGroup, 7) << "a text naming no item counts as G";
    EXPECT_EQ(w().Button13->Caption(), "G");
}

TEST_F(Settled, AGroupChangeTellsTheOldGroupAndSearchesWithTheNewOne)
{
    w().GroupRadios[2]->Click();
    EXPECT_EQ(w().MemberTable.InputGroup, 3);
    const std::string leave = "192.168.1.10,A," + sj("離脱");
    // The notice goes out before the search, so the old group hears of the leaving while its
    // addresses are still in the table.
    EXPECT_EQ(sentBytes(6724), (std::vector<std::string>{leave, leave}));
    EXPECT_EQ(sentBytes(6722), std::vector<std::string>{"192.168.1.10,A,Req,3"});
    EXPECT_FALSE(w().CheckBox6->Checked());
}

TEST_F(Settled, AHalfTypedOwnAddressBecomesTheFallbackAtOnce)
{
    ASSERT_FALSE(w().CheckBox11->Checked());
    // The text ends in a dot with its last number missing. The box is corrected within the same
    // call, and the rejected text is kept in the log.
    w().Edit35->setText("192.168.1.");
    EXPECT_EQ(w().Edit35->Text(), "10.14.1.1");
    EXPECT_NE(w().RichEdit3->Text().find(sj("不正ＩＰ：") + "192.168.1."), std::string::npos);
    ASSERT_EQ(a->dialogs.shown.size(), 1u);
    // A search with rfind from position 0 can match at the start alone, so this checks how the
    // message begins and leaves the rest open.
    EXPECT_EQ(a->dialogs.shown[0].text.rfind(sj("入力したＩＰアドレスが間違っていたので"), 0), 0u);
}

TEST_F(Settled, AnInvalidSlotAddressUnchecksTheSlot)
{
    a->slot(1).address->setText("192.168.1.");
    // A bad address takes out its own slot; the neighbour with a valid one must stay a member.
    EXPECT_FALSE(a->slot(1).member->Checked());
    EXPECT_TRUE(a->slot(0).member->Checked());
}

TEST_F(Settled, TheLanSwitchIsMirroredOnThePracticeRemote)
{
    w().CheckBox47->setChecked(true);
    older::TForm4& practice = a->program->practiceRemoteWindow();
    // One click has to keep two windows in step: the button's sign here, and the check box and the
    // pair of labels on the practice remote, of which one is visible at a time.
    w().CheckBox22->Click();
    EXPECT_FALSE(w().CheckBox22->Checked());
    EXPECT_EQ(w().Button12->Caption(), sj("×"));
    EXPECT_FALSE(practice.CheckBox3->Checked());
    EXPECT_TRUE(practice.Label11->Visible());
    EXPECT_FALSE(practice.Label12->Visible());
    EXPECT_FALSE(w().CheckBox41->Checked());
    w().CheckBox22->Click();
    EXPECT_EQ(w().Button12->Caption(), sj("○"));
    EXPECT_TRUE(practice.CheckBox3->Checked());
    EXPECT_TRUE(w().CheckBox41->Checked());
}

TEST_F(Settled, TheAddressToolFallsBackOnlyInCorin)
{
    // The failing shell refuses both launches, so the whole chain runs: first the tool, then the
    // fallback, with the message about the fallback as the last of three.
    a->shell.result = false;
    w().Button36->Click();
    ASSERT_EQ(a->shell.calls.size(), 2u);
    EXPECT_EQ(a->shell.calls[0].file, "winipcfg.exe");
    EXPECT_EQ(a->shell.calls[1].file, "cmd.exe");
    EXPECT_EQ(a->shell.calls[1].parameters, "");
    ASSERT_EQ(a->dialogs.shown.size(), 3u);
    EXPECT_EQ(a->dialogs.shown[2].text, sj("ipconfig.exeも起動できませんでした。\n"));
}

struct SettledDessa : Settled {
    // Replacing the build is enough: the inherited start-up reads it when it creates the station.
    const older::OlderBuild& build() const override { return older::kDessaBuild; }
};

TEST_F(SettledDessa, TheAddressToolHasNoFallback)
{
    a->shell.result = false;
    w().Button36->Click();
    // This build has no fallback program, so a failed launch ends after one call, and the second
    // message is the last.
    ASSERT_EQ(a->shell.calls.size(), 1u);
    ASSERT_EQ(a->dialogs.shown.size(), 2u);
    EXPECT_EQ(a->dialogs.shown[1].text, sj("winipcfgを起動できませんでした。"));
}

TEST(OlderBuildTest, TheTwinsDifferOnlyInTheirRows)
{
    EXPECT_STREQ(older::kCorinBuild.program, "mirelo-corin");
    EXPECT_STREQ(older::kDessaBuild.program, "mirelo-dessa");
    EXPECT_STREQ(older::kCorinBuild.mainDesignCaption, "mirelo-corin(ctrl+d)");
    EXPECT_STREQ(older::kDessaBuild.mainDesignCaption, "mirelo-dessa(ctrl+d)");
    EXPECT_TRUE(older::kCorinBuild.comboDropsWhileTyping);
    EXPECT_FALSE(older::kDessaBuild.comboDropsWhileTyping);
    EXPECT_STREQ(older::kCorinBuild.winipcfgFallback, "cmd.exe");
    EXPECT_EQ(older::kDessaBuild.winipcfgFallback, nullptr);
    // The builds differ in the log line too: one puts a space after the address and repeats the
    // name, the other writes address and name once with a comma.
    EXPECT_EQ(older::singleSearchLogText(older::kCorinBuild, "192.168.1.11", "m"), "192.168.1.11 m,m");
    EXPECT_EQ(older::singleSearchLogText(older::kDessaBuild, "192.168.1.11", "m"), "192.168.1.11,m");
}

TEST(OlderBuildTest, TheBoxesKeepTheirListsClosedWhileDessaTypes)
{
    for (const older::OlderBuild* build : {&older::kCorinBuild, &older::kDessaBuild}) {
        Lan lan;
        OlderStation a(lan, "A", {"192.168.1.10/24"}, false, *build);
        ASSERT_TRUE(a.start(lan.clock));
        EXPECT_EQ(a.w().ComboBox1->AutoDropDown(), build->comboDropsWhileTyping);
        EXPECT_EQ(a.w().ComboBox2->AutoDropDown(), build->comboDropsWhileTyping);
        // The caption has no channel number yet; it is put in front when a channel is chosen.
        EXPECT_EQ(a.w().Caption(), build->mainDesignCaption);
    }
}

} // namespace
} // namespace mirelo::testing
