// The channel change: where every socket of every window goes, what each
// change says to the old channel before the sockets move, and the captions.
#include "fixtures.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace mirelo::testing {
namespace {

using Window = input::Tvesk2e;
using Program = input::InputEditionProgram;

// One row ties a readable name to a way of reaching the socket and to the port it should have. The
// accessor takes both the main window and the program, because some sockets sit on the main window
// and the others on windows reached through the program.
struct SocketAt {
    const char* name;
    std::function<net::UdpSocket*(Window&, Program&)> socket;
    // The port at offset 0. Local and remote port are the same number for these sockets, so one
    // base serves both checks.
    int base;
    // True adds the channel's offset to the base; false means the port keeps its base whichever
    // channel is chosen.
    bool moves;
};

// Every socket of the input edition, in the channel table's order with the
// fixed ones after.
const std::vector<SocketAt>& everySocket()
{
    // Built once and shared between tests. That works because the lambdas capture nothing: the
    // windows come in as arguments at each call, so no row holds on to a socket of an earlier
    // test's program.
    static const std::vector<SocketAt> all = {
        {"text", [](Window& w, Program&) { return w.NMUDP1; }, 6711, true},
        {"monitor", [](Window& w, Program&) { return w.NMUDP2; }, 6712, true},
        {"rewrite", [](Window& w, Program&) { return w.NMUDP3; }, 6713, true},
        {"probe", [](Window&, Program& p) { return p.internetWindow().NMUDP1; }, 6714, true},
        {"echo", [](Window&, Program& p) { return p.internetWindow().NMUDP2; }, 6715, true},
        {"palette link", [](Window&, Program& p) { return p.checkPaletteWindow().NMUDP3; }, 6717, true},
        {"answer", [](Window& w, Program&) { return w.NMUDP6; }, 6718, true},
        {"pairing", [](Window& w, Program&) { return w.NMUDP4; }, 6719, true},
        {"member monitor", [](Window& w, Program&) { return w.NMUDP7; }, 6721, true},
        {"search", [](Window& w, Program&) { return w.NMUDP8; }, 6722, true},
        {"edit command", [](Window& w, Program&) { return w.NMUDP9; }, 6723, true},
        {"leave", [](Window& w, Program&) { return w.NMUDP10; }, 6724, true},
        {"liaison", [](Window&, Program& p) { return p.liaisonWindow().NMUDP1; }, 6727, true},
        {"palette", [](Window&, Program& p) { return p.checkPaletteWindow().NMUDP1; }, 6730, true},
        {"telop", [](Window&, Program& p) { return p.telopWindow().NMUDP1; }, 6731, true},
        {"palette monitor", [](Window&, Program& p) { return p.checkPaletteWindow().NMUDP2; }, 6732, true},
        {"slide", [](Window&, Program& p) { return p.slidePreRollSenderWindow().NMUDP1; }, 6733, true},
        {"pre-roll lower", [](Window&, Program& p) { return p.templatePreRollWindow().NMUDP1; }, 6734, true},
        {"pre-roll upper", [](Window&, Program& p) { return p.templatePreRollWindow().NMUDP2; }, 6735, true},
        {"ruby", [](Window&, Program& p) { return p.subInputWindow().NMUDP1; }, 6736, true},
        {"cue", [](Window&, Program& p) { return p.templatePreRollWindow().NMUDP5; }, 6720, false},
        {"delay report", [](Window&, Program& p) { return p.internetWindow().NMUDP3; }, 6738, false},
        {"correction", [](Window&, Program& p) { return p.correctionSenderWindow().NMUDP1; }, 6739, false},
    };
    return all;
}

// The karaoke socket has its own accessor and no row in the table, because its port depends on the
// mode and on what was chosen before, which a base and an offset cannot express.
struct Channels : SettledInput {
    void expectPortsFor(int offset)
    {
        // A null socket ends this helper at once, leaving the later rows unchecked, but the
        // calling test runs on: a fatal assertion returns only from the function it stands in.
        for (const SocketAt& s : everySocket()) {
            net::UdpSocket* socket = s.socket(w(), p());
            ASSERT_NE(socket, nullptr) << s.name;
            // With offset 200, "text" is wanted at 6711 + 200 = 6911, while "cue" does not move
            // and is still wanted at 6720.
            const int want = s.base + (s.moves ? offset : 0);
            EXPECT_EQ(socket->LocalPort(), want) << s.name;
            EXPECT_EQ(socket->RemotePort(), want) << s.name;
        }
    }
    net::UdpSocket& karaoke() { return *p().karaokeRemoteWindow().NMUDP1; }
};

// The offset is the combo box index times 100, and the index counts from 0: index 2 is the third
// channel and gives 200. The literal ports after the table check pin three results without the
// helper's arithmetic.
TEST_F(Channels, EveryChannelBoundSocketMovesByAHundredPerChannelAndTheFixedOnesStay)
{
    expectPortsFor(0);
    w().ComboBox2->chooseItem(2); // "3ch"
    lan.clock.runUntilIdle();
    expectPortsFor(200);
    EXPECT_EQ(w().NMUDP1->LocalPort(), 6911);
    EXPECT_EQ(p().checkPaletteWindow().NMUDP1->LocalPort(), 6930);
    EXPECT_EQ(p().subInputWindow().NMUDP1->LocalPort(), 6936);

    // Back and forth: nothing left behind on the way.
    w().ComboBox2->chooseItem(11);
    // Index 11 asks for 6711 + 1100 = 7811 on the text socket, and index 0 follows before the
    // clock has run, so the two changes come back to back.
    w().ComboBox2->chooseItem(0);
    lan.clock.runUntilIdle();
    expectPortsFor(0);
    // The searched text means "port in use". A socket that could not take its port back is what
    // this line looks for on the page.
    EXPECT_EQ(w().RichEdit3->Text().find(sj("ポート使用中")), std::string::npos);

    // With no channel chosen the ports take their base values.
    w().ComboBox2->chooseItem(4);
    // The ports were just sent 400 up, so finding them at their base values shows that
    // ApplyChannel moved them and did not merely leave them alone. Index -1 means no item is
    // chosen, and the change is then asked for directly.
    w().ComboBox2->setItemIndex(-1);
    w().ApplyChannel();
    expectPortsFor(0);
}

// Character karaoke has base 6716 and karaoke 6728, each plus 100 per channel index. With neither
// mode on, a channel change leaves the socket where it was, so the expected port depends on the
// history as well as on the current choice.
TEST_F(Channels, TheKaraokeSocketTakesThePortOfItsModeAndStaysWithNone)
{
    auto& k = p().karaokeRemoteWindow();
    EXPECT_EQ(karaoke().LocalPort(), 6728) << "made on the karaoke port";
    struct Case {
        const char* name;
        bool charMode, karaokeMode;
        int channel;
        int port;
    };
    // The rows run on one program and must keep their order. The third gives 6728 + 300 = 7028,
    // and the fourth expects that same 7028 on the sixth channel only because the third left the
    // socket there.
    const Case cases[] = {
        {"character karaoke on 3ch", true, false, 2, 6916},
        {"karaoke on 3ch", false, true, 2, 6928},
        {"karaoke after character karaoke on 4ch", true, true, 3, 7028},
        {"neither on 6ch: stays", false, false, 5, 7028},
        {"character karaoke on 1ch", true, false, 0, 6716},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The modes turn on only with a partner, whom a channel change leaves.
        w().MemberTable.HasPartner = true;
        k.CheckBox59->setChecked(c.charMode);
        // Set after the other mode on purpose: when a row asks for both, the one switched on last
        // wins, which is why the third row ends on the karaoke port.
        k.CheckBox1->setChecked(c.karaokeMode);
        w().ComboBox2->chooseItem(c.channel);
        lan.clock.runUntilIdle();
        EXPECT_EQ(karaoke().LocalPort(), c.port);
        EXPECT_EQ(karaoke().RemotePort(), c.port);
    }

    // The switches move it on the channel in use.
    k.CheckBox59->setChecked(false);
    k.CheckBox1->setChecked(false);
    // Both modes are off here, so this change leaves the socket on 6716 from the last row. The
    // move to 6916 then has to come from the switch alone.
    w().ComboBox2->chooseItem(2);
    w().MemberTable.HasPartner = true;
    k.CheckBox59->setChecked(true);
    // The clock has not run since the switch was set, so the socket must have moved by the time
    // setChecked returns.
    EXPECT_EQ(karaoke().LocalPort(), 6916);
    k.CheckBox1->setChecked(true);
    EXPECT_EQ(karaoke().LocalPort(), 6928);
    EXPECT_FALSE(k.CheckBox59->Checked()) << "one mode at a time";
    k.CheckBox1->setChecked(false);
    EXPECT_EQ(karaoke().LocalPort(), 6928) << "no mode: it stays";
}

TEST_F(Channels, EveryChangeSaysGoodbyeOnTheOldPortsThenEmptiesTheTableAndSearchesOnTheNew)
{
    const char* const partner = "192.168.1.21";
    const char* const other = "192.168.1.22";
    // The program starts at offset 0, so each target differs from the channel in use and each
    // round is a real change. The old offsets are 0, 200 and 500 in turn.
    for (const int to : {2, 5, 0}) {
        SCOPED_TRACE(to);
        const int from = w().NMUDP1->LocalPort() - 6711;
        // The change clears both boxes and the member slots, as the end of the round checks, so
        // each round has to build them again.
        w().CheckBox6->setChecked(true);
        w().CheckBox7->setChecked(true);
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{partner, true}, {other, true}});
        w().MemberSlots[0].setNameText("P");
        // The argument counts slots from 0, while PartnerSlot counts from 1 and keeps 0 for "no
        // partner".
        w().MemberTable.makePartner(0);
        // Drops what the preparation sent, so that the record holds the traffic of the change
        // alone.
        lan.lan.clearSent();

        w().ComboBox2->chooseItem(to);
        lan.clock.runUntilIdle();

        // Each datagram becomes "address:port last-field", the last field being what follows the
        // final comma. Without a comma, rfind gives npos, adding 1 wraps to 0, and the whole text
        // is kept.
        std::vector<std::string> said;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.fromAddress == "192.168.1.10")
                said.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " +
                               r.bytes.substr(r.bytes.rfind(',') + 1));
        const int offset = to * 100;
        // The order counts too. In the second round (offset 200 to 500) the partner gets its
        // answer on 6919 and the leave notice on 6924, the other member gets only the notice, and
        // the broadcast search goes last, to 7222.
        const std::vector<std::string> want = {
            std::string(partner) + ":" + std::to_string(6719 + from) + " Ans",
            std::string(partner) + ":" + std::to_string(6724 + from) + " " + sj("離脱"),
            std::string(other) + ":" + std::to_string(6724 + from) + " " + sj("離脱"),
            "192.168.1.255:" + std::to_string(6722 + offset) + " " + std::to_string(w().MemberTable.InputGroup),
        };
        EXPECT_EQ(said, want);
        // The comparison above kept only the last field, so the kind of the first message is
        // checked on its full bytes.
        EXPECT_NE(lan.lan.sent().front().bytes.find("Can-Partner"), std::string::npos);

        EXPECT_FALSE(w().CheckBox6->Checked());
        EXPECT_FALSE(w().CheckBox7->Checked());
        EXPECT_FALSE(w().MemberTable.HasPartner);
        EXPECT_EQ(w().MemberTable.PartnerSlot, 0);
        for (const input::MemberSlot& s : w().MemberSlots) {
            EXPECT_FALSE(s.member->Checked());
            EXPECT_EQ(s.address->Text(), "");
            EXPECT_EQ(s.name->Text(), "");
            EXPECT_FALSE(s.partner->Visible());
        }
    }
}

// Loading the settings file this PC saved itself (its channel is the one in
// use) keeps the pair: no goodbye, no search, the table and every caption
// as they were. A file of another channel still runs the whole change.
TEST_F(Channels, ASettingsFileOfTheChannelInUseKeepsThePairAndOneOfAnotherChangesIt)
{
    const char* const partner = "192.168.1.21";
    w().CheckBox6->setChecked(true);
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{partner, true}, {"192.168.1.22", true}});
    w().MemberSlots[0].setNameText("P");
    w().MemberTable.makePartner(0);
    const std::filesystem::path file = a.folderPath() / "saved.dp9";
    // The answer is queued before the click, since the save dialog takes it while the click is
    // being handled.
    a.dialogs.saveAnswers.push_back(file);
    w().Button21Click();
    const std::string mainCaption = w().Caption();
    const std::string subCaption = p().subInputWindow().Caption();
    const std::string liaisonCaption = p().liaisonWindow().Caption();
    lan.lan.clearSent();

    a.dialogs.fileAnswers.push_back(file);
    w().Button20Click();
    lan.clock.runUntilIdle();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty record.
    EXPECT_TRUE(lan.lan.sent().empty()) << lan.lan.sent().front().bytes;
    EXPECT_TRUE(w().MemberTable.HasPartner);
    EXPECT_EQ(w().MemberTable.PartnerSlot, 1);
    EXPECT_EQ(w().MemberSlots[0].address->Text(), partner);
    EXPECT_TRUE(w().MemberSlots[1].member->Checked());
    EXPECT_EQ(w().Caption(), mainCaption);
    EXPECT_EQ(p().subInputWindow().Caption(), subCaption);
    EXPECT_EQ(p().liaisonWindow().Caption(), liaisonCaption);
    expectPortsFor(0);

    // The same through a file of the third channel: goodbye, an empty
    // table, the ports and captions moved and a search there.
    std::ofstream(a.folderPath() / "third.dp9", std::ios::binary)
        << settings::headerLine() << "\r\n" << "801:2:" << sj("チャンネル") << "\r\n";
    // The stream that wrote the file was a temporary, destroyed at the end of its statement, so
    // the content is on disk before the click loads it. Its value 2 is the index of the third
    // channel.
    a.dialogs.fileAnswers.push_back(a.folderPath() / "third.dp9");
    w().Button20Click();
    lan.clock.runUntilIdle();
    bool leaveSaid = false;
    bool searched = false;
    for (const net::SentRecord& r : lan.lan.sent()) {
        // The notice must go to the old leave port, 6724, and the search to 6722 + 200 = 6922. The
        // flags gather over all datagrams, so this test leaves their order open.
        leaveSaid = leaveSaid || (r.toPort == 6724 && r.bytes.find(sj("離脱")) != std::string::npos);
        searched = searched || r.toPort == 6922;
    }
    EXPECT_TRUE(leaveSaid);
    EXPECT_TRUE(searched);
    EXPECT_FALSE(w().MemberTable.HasPartner);
    EXPECT_EQ(w().MemberSlots[0].address->Text(), "");
    EXPECT_EQ(w().Caption().substr(0, 4), "3 : ");
    expectPortsFor(200);
}

TEST_F(Channels, EveryWindowShowsTheChannelNumberAndNoneChosenShowsZero)
{
    // Taken before any change, so these captions carry no number. Comparing every round with them
    // shows that a new number replaces the old one: "12 : ..." and not "12 : 2 : ...".
    const std::string mainCaption = w().Caption();
    const std::string subCaption = p().subInputWindow().Caption();
    const std::string coverCaption = p().desktopCoverWindow().Caption();
    const std::string correctionCaption = p().correctionSenderWindow().Caption();
    struct Case {
        int item;
        const char* n;
    };
    // The number shown is the index plus 1, so index 11 shows 12 and index -1 shows 0.
    for (const Case& c : {Case{1, "2"}, Case{11, "12"}, Case{-1, "0"}}) {
        SCOPED_TRACE(c.n);
        if (c.item >= 0) {
            w().ComboBox2->chooseItem(c.item);
        } else {
            w().ComboBox2->setItemIndex(-1);
            w().ApplyChannel();
        }
        const std::string n = c.n;
        EXPECT_EQ(w().Caption(), n + " : " + mainCaption);
        EXPECT_EQ(p().subInputWindow().Caption(), n + " : " + subCaption);
        // These captions are compared whole, and the spacing is part of them: some have a space
        // after the colon and others do not.
        const std::vector<std::pair<ui::Form*, const char*>> windows = {
            {&p().eightPersonMonitorWindow(), " : ８人モニター(ctrl+8)"},
            {&p().templatePreRollMonitorWindow(), " : テンプレート前ロールモニタ"},
            {&p().functionKeyMemoWindow(), " : Ｆキー・メモ(ctrl+f)"},
            {&p().liaisonWindow(), " : 連絡(ctrl+r)"},
            {&p().heldLinesMonitorWindow(), " : ワ停止モニター"},
            {&p().templatePreRollWindow(), " : テンプレート・前ロール(ctrl+n)"},
            {&p().telopWindow(), " : お知らせ(ctrl+o)"},
            {&p().slidePreRollSenderWindow(), " : スライド前ロール送信(ctrl+L)"},
            {&p().internetWindow(), " :インターネット"},
            {&p().checkPaletteWindow(), " :確認修正パレット(ctrl+s)"},
            {&p().karaokeRemoteWindow(), " :カラオケ・送信リモコン(ctrl+k)"},
            {&p().correctionMonitorWindow(), " :確認修正モニター"},
        };
        for (const auto& [form, text] : windows)
            EXPECT_EQ(form->Caption(), n + sj(text));
        // These two windows take no number and must read as they did at the start.
        EXPECT_EQ(p().desktopCoverWindow().Caption(), coverCaption);
        EXPECT_EQ(p().correctionSenderWindow().Caption(), correctionCaption);
    }
}

// On the fifth channel the member ports are 6711 + 400 = 7111 and 6723 + 400 = 7123, while the
// copies to this PC go to 7911 and 7923.
TEST_F(Channels, TheCopyPortsAreTheSameOnEveryChannel)
{
    RawHost member{lan, "192.168.1.21"};
    w().CheckBox60->setChecked(true);
    w().ComboBox2->chooseItem(4); // "5ch"
    lan.clock.runUntilIdle();
    // Comes after the channel change, which would have cleared this box and the member slots.
    w().CheckBox6->setChecked(true);
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.21", true}});
    lan.lan.clearSent();
    w().SendTextToMembers("five");
    w().SendEditCommand("del");
    lan.clock.runUntilIdle();
    std::vector<std::string> went;
    for (const net::SentRecord& r : lan.lan.sent())
        went.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
    EXPECT_EQ(went, (std::vector<std::string>{"192.168.1.21:7111 five", "127.0.0.1:7911 five",
                                              "192.168.1.21:7123 del", "127.0.0.1:7923 del"}));
}

} // namespace
} // namespace mirelo::testing
