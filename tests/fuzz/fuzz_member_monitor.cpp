// The input edition's member-monitor receiver takes whatever arrives on the
// member monitor port: one input edition, started once, with two members
// (slots 1 and 2) and a stranger on the LAN. The first byte picks the
// sender (bits 0-1: member 1, member 2, the stranger), the cipher (bit 2)
// and the row switch "「●消去●」「$改行$」を表示しない。" (bit 3). No crash; a
// row changes only for the member whose own address sent the text and
// names it, and never takes more than a datagram.
#include "input-edition/tool_windows/eight_person_monitor_window.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_member_monitor";
constexpr const char* kOwn = "192.168.1.10";
const std::array<std::string, 3> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.40"};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::array<std::unique_ptr<net::PortBinding>, 3> senders;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        w.CheckBox12->setChecked(true);
        w.CheckBox6->setChecked(true);
        setMembers({{kSenders[0], true}, {kSenders[1], true}});
        w.LanStation.setPassPhrase("phrase");
        for (std::size_t i = 0; i < senders.size(); ++i)
            senders[i] = peer("X" + kSenders[i], kSenders[i]);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00", 1) + kSenders[0] + ",typing",
        std::string("\x01") + kSenders[1] + "," + "\x81\x9c\x8f\xc1\x8b\x8e\x81\x9c",
        std::string("\x09") + kSenders[1] + ",$\x89\xfc\x8d\x73$",
        std::string("\x02") + kSenders[0] + ",forged",
        std::string("\x04") + "YWJj",
        std::string("\x00", 1) + ",",
        std::string("\x00", 1) + kSenders[0],
        std::string("\x01") + kSenders[1] + "," + std::string(1000, '\x82'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 2)
        return 0; // a switch byte and a datagram that is never empty
    const unsigned char first = data[0];
    const unsigned from = (first & 3u) % 3u;
    w.CheckBox42->setChecked((first & 0x04) != 0);
    input::TForm2& monitor = world_.program->eightPersonMonitorWindow();
    monitor.CheckBox1->setChecked((first & 0x08) != 0);

    std::array<std::string, 8> before;
    for (std::size_t k = 0; k < before.size(); ++k)
        before[k] = monitor.Rows[k].text->Text();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    world_.senders[from]->sendTo(kOwn, 6721, bytes, nullptr);
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    for (std::size_t k = 0; k < before.size(); ++k) {
        const std::string now = monitor.Rows[k].text->Text();
        if (now.size() > 1023)
            fail("a row took more than a datagram");
        if (now != before[k] && (from > 1 || k != from))
            fail("a row changed for a text its member did not send");
    }
    return 0;
}
