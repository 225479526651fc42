// The input edition's sockets on their channels, as the channel table has
// them (typed here, not taken from the plan).
#include "fixtures.h"

#include "suite/lan/port_plan.h"

#include <functional>
#include <set>

namespace mirelo::testing {
namespace {

using input::InputEditionProgram;

// Holds the input edition's port numbers as plain literals and compares the running program and
// the port plans with them, so a slip in a plan cannot hide by appearing on both sides. A table
// row names a socket, how to reach it, its port on the first channel and whether it follows the
// channel. The first test starts a program, moves it through three channels and checks every row
// on each. The other two need no running program: they look at the ports for copies and at the
// read size of the slide port.
struct SocketRow {
    // Used only in the trace, to tell which row failed.
    const char* name;
    // Asks the program for the socket when called, so the table can be built without one and no
    // pointer is kept across a change of channel.
    std::function<net::UdpSocket*(InputEditionProgram&)> socket;
    int base;
    // True adds 100 per channel index to the base. False keeps the port the same on every channel.
    bool moves;
};

// Three rows stay where they are: the cue on 6720, the delay report on 6738 and the correction
// sender on 6739. A socket added to the program is not checked until it has a row here.
std::vector<SocketRow> channelTable()
{
    return {
        {"main NMUDP1 text", [](InputEditionProgram& p) { return p.mainWindow().NMUDP1; }, 6711, true},
        {"main NMUDP2 monitor", [](InputEditionProgram& p) { return p.mainWindow().NMUDP2; }, 6712, true},
        {"main NMUDP3 rewrite", [](InputEditionProgram& p) { return p.mainWindow().NMUDP3; }, 6713, true},
        {"internet NMUDP1 probe", [](InputEditionProgram& p) { return p.internetWindow().NMUDP1; }, 6714, true},
        {"internet NMUDP2 echo", [](InputEditionProgram& p) { return p.internetWindow().NMUDP2; }, 6715, true},
        {"palette NMUDP3 link", [](InputEditionProgram& p) { return p.checkPaletteWindow().NMUDP3; }, 6717, true},
        {"main NMUDP6 answer", [](InputEditionProgram& p) { return p.mainWindow().NMUDP6; }, 6718, true},
        {"main NMUDP4 pairing", [](InputEditionProgram& p) { return p.mainWindow().NMUDP4; }, 6719, true},
        {"main NMUDP7 member monitor", [](InputEditionProgram& p) { return p.mainWindow().NMUDP7; }, 6721, true},
        {"main NMUDP8 search", [](InputEditionProgram& p) { return p.mainWindow().NMUDP8; }, 6722, true},
        {"main NMUDP9 edit command", [](InputEditionProgram& p) { return p.mainWindow().NMUDP9; }, 6723, true},
        {"main NMUDP10 leave", [](InputEditionProgram& p) { return p.mainWindow().NMUDP10; }, 6724, true},
        {"liaison NMUDP1", [](InputEditionProgram& p) { return p.liaisonWindow().NMUDP1; }, 6727, true},
        // Neither karaoke mode ticked: the socket stands on the karaoke port.
        {"karaoke NMUDP1", [](InputEditionProgram& p) { return p.karaokeRemoteWindow().NMUDP1; }, 6728, true},
        {"palette NMUDP1", [](InputEditionProgram& p) { return p.checkPaletteWindow().NMUDP1; }, 6730, true},
        {"telop NMUDP1", [](InputEditionProgram& p) { return p.telopWindow().NMUDP1; }, 6731, true},
        {"palette NMUDP2 monitor", [](InputEditionProgram& p) { return p.checkPaletteWindow().NMUDP2; }, 6732, true},
        {"slide NMUDP1", [](InputEditionProgram& p) { return p.slidePreRollSenderWindow().NMUDP1; }, 6733, true},
        {"pre-roll NMUDP1 lower", [](InputEditionProgram& p) { return p.templatePreRollWindow().NMUDP1; }, 6734, true},
        {"pre-roll NMUDP2 upper", [](InputEditionProgram& p) { return p.templatePreRollWindow().NMUDP2; }, 6735, true},
        {"sub-input NMUDP1 ruby", [](InputEditionProgram& p) { return p.subInputWindow().NMUDP1; }, 6736, true},
        {"pre-roll NMUDP5 cue", [](InputEditionProgram& p) { return p.templatePreRollWindow().NMUDP5; }, 6720, false},
        {"internet delay report", [](InputEditionProgram& p) { return p.internetWindow().NMUDP3; }, 6738, false},
        {"correction sender NMUDP1", [](InputEditionProgram& p) { return p.correctionSenderWindow().NMUDP1; }, 6739, false},
    };
}

TEST(InputPortPlanTest, EverySocketOnItsPortOnChannels1_3And12)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    const std::vector<SocketRow> table = channelTable();
    // Indexes count from 0, so these are channels 1, 3 and 12.
    for (const int channel : {0, 2, 11}) {
        a.w().LanStation.moveToChannel(channel);
        // Fresh for each channel. Equal ports fall together in a set, so a shared port makes it
        // smaller than the table.
        std::set<int> ports;
        for (const SocketRow& row : table) {
            SCOPED_TRACE(std::string(row.name) + " on channel index " + std::to_string(channel));
            net::UdpSocket* s = row.socket(*a.program);
            // Fatal, because the pointer is used right below.
            ASSERT_NE(s, nullptr);
            // On index 11 the text socket stands on 6711 + 1100 = 7811, while the cue stays on
            // 6720.
            const int port = row.base + (row.moves ? 100 * channel : 0);
            EXPECT_EQ(s->LocalPort(), port);
            // A socket sends to the same port number it listens on, so both ends have to move
            // together.
            EXPECT_EQ(s->RemotePort(), port);
            ports.insert(port);
        }
        // One socket a port: none of the table shares a port with another.
        EXPECT_EQ(ports.size(), table.size());
    }
    // The input edition has no pen socket.
    EXPECT_EQ(a.w().LanStation.socket(lan::PortRole::Pen), nullptr);
}

TEST(InputPortPlanTest, CopiesGoToTheDualStartPortsWhateverTheChannel)
{
    // Text goes to 7911, which is 1200 above its first port and so beyond the 7811 of channel 12.
    // dualStartPort takes the role alone, so the channel in use cannot change the result.
    const std::vector<std::pair<lan::PortRole, int>> copies = {
        {lan::PortRole::Text, 7911},        {lan::PortRole::Rewrite, 7913}, {lan::PortRole::CharKaraoke, 7916},
        {lan::PortRole::EditCommand, 7923}, {lan::PortRole::Karaoke, 7928}, {lan::PortRole::Telop, 7931},
        {lan::PortRole::Slide, 7933},       {lan::PortRole::Ruby, 7936},    {lan::PortRole::Correction, 7939},
    };
    for (const auto& [role, port] : copies) {
        EXPECT_EQ(lan::dualStartPort(role), port);
        // The display edition's dual-start channel listens there.
        EXPECT_EQ(lan::kDisplayPortPlan.portFor(role, lan::kDualStartChannel) == port,
                  lan::kDisplayPortPlan.find(role) != nullptr);
    }
}

TEST(InputPortPlanTest, TheSlidePortReadsWholeWhatItRelays)
{
    // The sender relays every slide datagram below 2048 bytes whole: one
    // read shorter would cut a long page line before the relay.
    const lan::PortSpec* slide = lan::kInputEditionPortPlan.find(lan::PortRole::Slide);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->dropAt, 2048);
    // The longest datagram below 2048 bytes has 2047, and a read of this size still takes it in
    // one piece.
    EXPECT_EQ(slide->readSize, 2047);
}

} // namespace
} // namespace mirelo::testing
