// The membership receivers (search, answer, pairing, leave) take whatever a
// host on the channel sends. One display edition runs for the whole fuzz
// run on a simulated LAN; each input is one datagram from one of two other
// hosts. The first byte picks the port (bits 0-1), the sender (bit 2) and
// sometimes a user action first (bits 5-7), so the table fills, pairs,
// freezes and empties again. Nothing may crash, raise to the user, or cost
// more than a bounded amount per datagram.
#include "../display-edition/station.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_membership: %s\n", what);
    std::abort();
}

constexpr int kPorts[4] = {6722, 6718, 6719, 6724}; // search, answer, pairing, leave
// Replies to one datagram: at most two answers or accepts, a cancel, and
// whatever a user action sends (a leave notice to eight members, a search).
constexpr std::size_t kMaxSentPerInput = 16;

struct World {
    int argc = 1;
    char name[16] = "fuzz_membership";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<Lan> lan;
    std::unique_ptr<Station> station;
    std::unique_ptr<net::PortBinding> peers[2];

    World()
    {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!QApplication::instance())
            app = std::make_unique<QApplication>(argc, argv);
        lan = std::make_unique<Lan>();
        station = std::make_unique<Station>(*lan, "A", std::vector<std::string>{"192.168.1.10/24", "10.0.0.5/8"});
        if (!station->start(lan->clock))
            fail("the program did not start");
        lan->clock.advance(5000);
        std::string error;
        peers[0] = lan->lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        peers[1] = lan->lan.addHost("Y", {"192.168.1.98/24"}).bindAny(&error);
        if (!peers[0] || !peers[1])
            fail("no peer socket");
    }
};

World& world()
{
    // Never destroyed: the program's windows must not outlive the
    // application object at exit, so both stay.
    static World* w = new World();
    return *w;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string x = "192.168.1.99", y = "192.168.1.98", a = "192.168.1.10";
    const std::string leave = text::sj("離脱");
    auto from = [](int port, bool fromY, const std::string& text) {
        return std::string(1, static_cast<char>(port | (fromY ? 4 : 0))) + text;
    };
    return {
        from(0, false, x + ",X,Req,1"),
        from(0, true, y + ",Y,Req"),
        from(0, false, x + ",X,Req,2"),
        from(1, false, x + "," + a + ",X,Ans"),
        from(1, true, y + ",10.0.0.5,Y,Ans,1"),
        from(1, false, x + "," + a + ",X,Ful"),
        from(1, false, x + "," + a + ",X,Req,1"),
        from(2, false, x + "," + a + ",X,Req-Partner,Req"),
        from(2, true, y + "," + a + ",Y,Req-Partner,Ans"),
        from(2, false, x + "," + a + ",X,Can-Partner,Ans"),
        from(2, true, x + "," + a + ",X,Can-Partner,Ans"),
        from(2, false, x + "," + a + ",X,Xyz-Partner,Req"),
        from(3, false, x + ",X," + leave),
        from(3, true, y + ",Y," + leave),
        from(0, false, x + "," + std::string(140, '\x82') + ",Req,1"),
        from(0, false, "0000000192.168.1.99,X,Req,1"),
        from(0, false, x + ",,,,,,,,,,,,,,,,,"),
        from(1, false, std::string(255, ',')),
        from(0, false, "192.168\r\n.1.99\r,X,Req,1"),
        from(1, false, x + "," + a + ",X\r\nfake line\r,Ful"),
        std::string(1, static_cast<char>(0xC0)) + x + ",X,Req,1", // after "メンバーを捜す"
        std::string(1, static_cast<char>(0xE2)) + x + "," + a + ",X,Req-Partner,Req", // after "お休み"
        std::string(1, static_cast<char>(0xA1)) + x + "," + a + ",X,Ful",            // switches off first
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    World& w = world();
    display::Tvesk2e& main = w.station->w();
    ui::ScriptedDialogs& dialogs = w.station->dialogs;
    w.lan->lan.clearSent();
    dialogs.clear();

    switch (data[0] >> 5) {
    case 5: main.CheckBox6->setChecked(false); main.CheckBox7->setChecked(false); break;
    case 6: main.Button47->Click(); break;
    case 7: main.Button53->Click(); break;
    default: break;
    }
    const int logBefore = main.RichEdit3->lineCount();
    const std::size_t sentBefore = w.lan->lan.sent().size();

    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    w.peers[(data[0] >> 2) & 1]->sendTo("192.168.1.10", kPorts[data[0] & 3], bytes, &error);
    w.lan->clock.advance(1);

    for (const auto& shown : dialogs.shown)
        if (shown.kind == ui::ScriptedDialogs::Kind::Error)
            fail("a handler raised an error to the user");
    if (dialogs.shown.size() > 1)
        fail("more than one message box for one datagram");
    if (w.lan->lan.sent().size() - sentBefore > kMaxSentPerInput)
        fail("one datagram made too many sends");
    if (main.RichEdit3->lineCount() - logBefore > 1)
        fail("one datagram made more than one log line");
    if (w.lan->clock.pendingEvents() > 64)
        fail("events pile up on the loop");
    // The explanation page is the program's own log and grows with what it
    // rejects, one line a datagram; keep the run's memory flat.
    if (main.RichEdit3->lineCount() > 2000)
        main.RichEdit3->clear();
    return 0;
}
