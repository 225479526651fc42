// The copy to a display edition on this PC ("Ａｒｖｏに表示"): the display
// edition on its dual-start channel and the input edition on one simulated
// PC; members elsewhere. What the input edition sends is copied there, what
// it receives is relayed there, and what comes from 127.0.0.1 is dropped.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "suite/lan/comm_cipher.h"

#include <functional>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

const char* const kThisPc = "127.0.0.1";

// Two programs on one simulated PC, two raw members elsewhere and a bare socket on the same PC.
// The station of the display edition owns the host, and the input edition is built on it, so d has
// to be declared before a.
struct ThisPc : ::testing::Test {
    Lan lan;
    Station d{lan, "P", {"192.168.1.10/24"}};
    // The cast picks the constructor that takes an existing host, which puts both programs on
    // 192.168.1.10.
    InputStation a{static_cast<const FakeHost&>(d)};
    RawHost member{lan, "192.168.1.99"};
    RawHost second{lan, "192.168.1.98"};
    std::unique_ptr<net::PortBinding> local; // a sender on this PC

    void SetUp() override
    {
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // Chosen before the input edition starts, so that the display edition listens on its 79xx
        // ports and leaves the 67xx ports of this PC to the input edition.
        d.w().ComboBox2->chooseItem(display::kDualStartChannel);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.w().CheckBox60->setChecked(true);
        a.w().CheckBox6->setChecked(true);
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.99", true}, {"192.168.1.98", true}});
        d.w().RichEdit2->clear();
        a.w().RichEdit2->clear();
        std::string error;
        local = d.network->bindAny(&error);
        ASSERT_TRUE(local);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        // Ticking CheckBox60 above has brought up its notice, which must not be counted in the
        // tests.
        a.dialogs.clear();
        d.dialogs.clear();
    }
    input::Tvesk2e& w() { return a.w(); }
    Lines shownAtD() { return paragraphs(d.w().RichEdit2->Text()); }
    Lines shownAtA() { return paragraphs(a.w().RichEdit2->Text()); }
    // Uses the input edition's own pass phrase, so its receivers can read what the members send in
    // the tests.
    std::string encipher(const std::string& t)
    {
        const std::string& key = w().LanStation.passPhrase();
        return lan::EncryptCommText(t, t.size(), key, lan::ComputeCommKeyOffset(key));
    }
    // What went to 127.0.0.1, as "port bytes".
    Lines toThisPc()
    {
        Lines out;
        // Reads the record of sends and not a listener, so a datagram to a port where nobody
        // listens counts as well. What the test sends by fromThisPc is in it too.
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toAddress == kThisPc)
                out.push_back(std::to_string(r.toPort) + " " + r.bytes);
        return out;
    }
    void fromThisPc(int port, const std::string& bytes)
    {
        std::string error;
        local->sendTo(kThisPc, port, bytes, &error);
        lan.clock.runUntilIdle();
    }
};

// The copy goes to the dual-start port, 1200 above the usual one: 6711 becomes 7911 and 6723
// becomes 7923. In both modes the display edition here must get the line once, whether by the copy
// or by the relay of the returning broadcast.
TEST_F(ThisPc, ALineForTwoMembersGoesOutThreeTimesAndOnceInSendToAllMode)
{
    struct Case {
        const char* name;
        bool toAll;
        Lines textWent;
        Lines editWent;
    };
    const Case cases[] = {
        {"to the members",
         false,
         {"192.168.1.99:6711 x", "192.168.1.98:6711 x", "127.0.0.1:7911 x"},
         {"192.168.1.99:6723 del", "192.168.1.98:6723 del", "127.0.0.1:7923 del"}},
        // One broadcast and no copy: the broadcast comes back to this
        // program's own ports, and their relay is what the display edition
        // here gets.
        {"to the whole channel",
         true,
         {"192.168.1.255:6711 x", "127.0.0.1:7911 x"},
         {"192.168.1.255:6723 del", "127.0.0.1:7923 del"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox73->setChecked(c.toAll);
        d.w().RichEdit2->clear();
        lan.lan.clearSent();
        // Typed and committed.
        w().RichEdit1->setText("x");
        w().CommitInputPart();
        // Needed above all for the broadcast: its relay is sent only when the datagram has come
        // back and been received.
        lan.clock.runUntilIdle();
        Lines went;
        // Leaves out what the two member hosts send, so the list holds the sends of this PC in
        // their order.
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.fromAddress != "192.168.1.99" && r.fromAddress != "192.168.1.98")
                went.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
        EXPECT_EQ(went, c.textWent);
        EXPECT_EQ(shownAtD(), Lines{"x"}) << "once at the display edition here";
        lan.lan.clearSent();
        w().SendEditCommand("del");
        lan.clock.runUntilIdle();
        went.clear();
        for (const net::SentRecord& r : lan.lan.sent())
            went.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
        EXPECT_EQ(went, c.editWent);
    }
    EXPECT_EQ(w().NMUDP1->RemotePort(), 6711) << "the socket's remote port put back";
}

TEST_F(ThisPc, EveryRelayingReceiverPassesItOnInTheFormOfTheCopiesAndDropsThisPc)
{
    // The correction port has no listener in the display edition yet: a
    // raw one stands there.
    std::vector<std::string> atCorrectionPort;
    std::string error;
    // Bound on the display edition's network, so it is on the same PC and gets the relay sent to
    // 7939.
    auto correctionPeer = d.network->bind(
        lan::dualStartPort(lan::PortRole::Correction),
        [&](const net::ReceivedDatagram& r) { atCorrectionPort.push_back(r.bytes); }, &error);
    ASSERT_TRUE(correctionPeer);
    w().CheckBox46->setChecked(true); // ruby
    w().CheckBox66->setChecked(true); // corrections
    w().CheckBox12->setChecked(true); // member monitor
    a.dialogs.clear();

    struct Case {
        const char* name;
        int port;
        int relayedTo; // 0: never relayed
        std::string text;
        bool enciphered;
    };
    const Case cases[] = {
        {"text", 6711, 7911, "line", true},
        {"rewrite", 6713, 7913, "R1", true},
        {"edit command", 6723, 7923, "del", false},
        {"telop", 6731, 7931, "telop", true},
        {"slide", 6733, 7933, "slide", true},
        {"ruby", 6736, 7936, "ruby", true},
        {"correction", 6739, 7939, "fix", true},
        {"monitor", 6712, 0, "mon", true},
        {"member monitor", 6721, 0, "192.168.1.99,mm", true},
        {"liaison", 6727, 0, "hi", true},
        {"palette", 6730, 0, "pal", true},
        {"pre-roll monitor", 6734, 0, "pre", true},
    };
    for (const bool cipher : {false, true}) {
        w().CheckBox42->setChecked(cipher);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cipher ? ", cipher on" : ", cipher off"));
            // The edit command stays plain even with the cipher on. For the others the relay is
            // expected to carry the very bytes that came in, still enciphered, so the display
            // edition can read them like those of a member.
            const std::string datagram = cipher && c.enciphered ? encipher(c.text) : c.text;
            lan.lan.clearSent();
            atCorrectionPort.clear();
            member.send(c.port, datagram);
            // One datagram for a relaying port and an empty list for the rest, so a relay too many
            // fails as well as a missing one.
            const Lines want = c.relayedTo ? Lines{std::to_string(c.relayedTo) + " " + datagram} : Lines{};
            EXPECT_EQ(toThisPc(), want);
            if (c.relayedTo == 7939) {
                EXPECT_EQ(atCorrectionPort, Lines{datagram});
            }

            // The same from this PC: dropped, so never relayed back.
            lan.lan.clearSent();
            w().RichEdit2->clear();
            fromThisPc(c.port, datagram);
            // The record holds the test's own send to the usual port. A relay would go to the port
            // 1200 higher and fail the comparison.
            for (const std::string& r : toThisPc())
                EXPECT_EQ(r, std::to_string(c.port) + " " + datagram) << "only the send itself";
            EXPECT_TRUE(shownAtA().empty());
        }
    }
}

// The sender decides here: the same kind of line is dropped when a member sends it to 7911 itself,
// and shown when it reaches 6711 and is passed on from 127.0.0.1.
TEST_F(ThisPc, TheDisplayEditionHereTakesItsDualStartPortsFromThisPcOnly)
{
    // A member of the input edition's group writes straight to the display
    // edition's dual-start ports: a line, a clear, a monitor text.
    d.w().RichEdit2->addLine("kept");
    lan.clock.runUntilIdle();
    // A "cls" would move this value, so it is noted once the added line has settled and compared
    // after the stranger's command.
    const int shownLine = d.w().Screen.scroll().ShownLine;
    member.send(7911, "stranger's line", "192.168.1.10");
    member.send(7923, "cls", "192.168.1.10");
    member.send(7912, "stranger's typing", "192.168.1.10");
    EXPECT_EQ(shownAtD(), Lines{"kept"});
    EXPECT_EQ(d.w().Screen.scroll().ShownLine, shownLine) << "no clear from the stranger";
    EXPECT_EQ(d.w().RichEdit27->Text().find("stranger"), std::string::npos);
    // What the input edition relays comes from 127.0.0.1 and is shown.
    member.send(6711, "relayed");
    EXPECT_EQ(shownAtD(), (Lines{"kept", "relayed"}));
}

// Each of the two bytes 81 and FF becomes "@", so three bytes stay three. The relay takes the
// cleaned text and not the received bytes, which keeps both displays alike.
TEST_F(ThisPc, ABrokenDoubleByteCharacterIsCleanedBeforeItIsShownAndRelayed)
{
    // 41 81 ff: the lead byte has no trail byte; 41 81: it ends the text.
    member.send(6711, "\x41\x81\xFF");
    EXPECT_EQ(toThisPc(), Lines{"7911 \x41@@"});
    EXPECT_EQ(shownAtA(), Lines{"\x41@@"});
    EXPECT_EQ(shownAtD(), Lines{"\x41@@"});
}

// The switch governs three things together: the copy, the relay and the dropping of what comes
// from 127.0.0.1. With it off, a line from this PC is shown like one from a member.
TEST_F(ThisPc, WithTheSwitchOffNothingIsRelayedAndThisPcIsHeardLikeAnyPeer)
{
    w().CheckBox60->setChecked(false);
    member.send(6711, "peer");
    fromThisPc(6711, "here");
    // SendTextToMembers does not write to the sender's own display, so "own" is missing from the
    // lines expected there.
    w().SendTextToMembers("own");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), (Lines{"peer", "here"}));
    for (const std::string& r : toThisPc())
        EXPECT_EQ(r, "6711 here") << "no copy, no relay";
}

TEST_F(ThisPc, WithTheCipherOnAtBothTheDisplayEditionShowsEveryLineOnce)
{
    w().CheckBox42->setChecked(true);
    d.w().CheckBox42->setChecked(true);
    // The relayed bytes are still enciphered, so the display edition can read them only with the
    // same pass phrase.
    ASSERT_EQ(d.w().LanStation.passPhrase(), w().LanStation.passPhrase());
    d.w().RichEdit2->clear();
    lan.clock.runUntilIdle();

    member.send(6711, encipher(sj("受信した行")));
    w().SendTextToMembers(sj("入力した行"));
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), Lines{sj("受信した行")});
    EXPECT_EQ(shownAtD(), (Lines{sj("受信した行"), sj("入力した行")})) << "the relayed and the copied alike";

    // Edit commands are never enciphered, relayed or copied.
    member.send(6723, "undo");
    // The undo took the newest line at the display edition, which was the one typed here, and left
    // the received one.
    EXPECT_EQ(shownAtD(), Lines{sj("受信した行")});
    w().SendEditCommand("del");
    lan.clock.runUntilIdle();
    ASSERT_EQ(shownAtD().size(), 1u);
    // "del" takes one whole two-byte character, the last "行", off the line that is left.
    EXPECT_EQ(shownAtD()[0], sj("受信した"));
}

TEST_F(ThisPc, TheNoticeComesWhenTheSwitchIsTickedWithWarningsOn)
{
    // The setup has already ticked the switch, so it has to go off first for the tick to be a
    // change.
    w().CheckBox60->setChecked(false);
    w().CheckBox60->setChecked(true);
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the heading and the first words.
    EXPECT_EQ(a.dialogs.shown[0].text.rfind(sj("＜２重起動ＡｒｖｏをＢｅｌａｎの表示にする＞\n\nチャネルの"), 0), 0u);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("残りのスペースにＢｅｌａｎの他のウィンドを開きます。Ａｒｖｏは表示部のみとします。")),
              std::string::npos);
    w().CheckBox60->setChecked(false);
    w().CheckBox19->setChecked(false);
    w().CheckBox60->setChecked(true);
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "nothing when unticked or with the warnings off";
}

} // namespace
} // namespace mirelo::testing
