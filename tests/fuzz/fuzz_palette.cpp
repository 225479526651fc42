// The check palette's three receivers with its slot model: lines on the
// palette port, slot updates on the monitor and the link port. One input
// edition, started once, its palette and correction monitor shown, gets
// every input as a datagram. The first byte picks the port (bits 0-1), the
// sender (bits 2-3: a member, a host that is no member, this PC, a member
// again), link mode (bit 4), the main corrector (bit 5), the cipher (bit 6)
// and whether the slots start empty (bit 7). No crash; a slot changes only
// on a datagram from the team that deciphers to something; what the slots
// and the monitor texts hold stays bounded; nothing goes back on the link.
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_palette";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.98";
constexpr const char* kStranger = "192.168.1.50";
constexpr const char* kThisPc = "127.0.0.1";
constexpr int kPorts[] = {6730, 6732, 6717, 6730};
constexpr int kLinkPort = 6717;
// A datagram is read up to 1023 bytes and cleaned; what one leaves in a
// slot or a monitor text is at most the cleaned text of that.
constexpr std::size_t kMostOneDatagram = 4096;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> senders[4];

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        setMembers({{kMember, true}});
        w.LanStation.setPassPhrase("phrase");
        senders[0] = peer("M", kMember);
        senders[1] = peer("S", kStranger);
        std::string error;
        senders[2] = host.network->bindAny(&error);
        if (!senders[2])
            fail("no socket on this PC");
        senders[3] = peer("M2", "192.168.1.97");
        setMembers({{kMember, true}, {"192.168.1.97", false}});
        program->checkPaletteWindow().Show();
        program->correctionMonitorWindow().Show();
        lan.clock.runUntilIdle();
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00", 1) + "a line",
        std::string("\x01") + "4,monitor",
        std::string("\x12") + "2,linked,with,commas",
        std::string("\x32") + "7,bad digit",
        std::string("\x40") + "not enciphered",
        std::string("\x04") + "from a stranger",
        std::string("\x08") + "from this PC",
        std::string("\x80") + std::string(1023, '\x82'),
        std::string("\x00", 1) + std::string(1024, 'a'),
        std::string("\x00", 1) + "$\x89\xfc\x8d\x73$",
        // Enciphered, from a member, with a zero byte inside: the text
        // before the zero is what the palette takes.
        std::string("\x63tops\x00$$\x89\xfc\x8d\x73$", 13),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    input::TFkakunin& pal = world_.program->checkPaletteWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    const int port = kPorts[first & 3];
    const int from = (first >> 2) & 3;
    w.CheckBox30->setChecked((first & 0x10) != 0);
    w.CheckBox31->setChecked((first & 0x20) != 0);
    const bool cipher = (first & 0x40) != 0;
    w.CheckBox42->setChecked(cipher);
    if (first & 0x80)
        for (ui::RichEdit* slot : pal.PaletteSlots)
            slot->clear();
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    const input::palette::SlotTexts before = pal.slotTexts();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    world_.senders[from]->sendTo(from == 2 ? kThisPc : kOwn, port, bytes, nullptr);
    world_.lan.clock.runUntilIdle();

    // A receiver reads a datagram as a zero-terminated text (the receive
    // area is zero-filled): what follows a zero byte never reaches it.
    const bool undecipherable = cipher && w.LanStation.decipher(bytes.substr(0, bytes.find('\0'))).empty();
    if ((from == 1 || undecipherable || bytes.size() >= 1024) && pal.slotTexts() != before)
        fail("a slot changed on a datagram that is not to be taken");
    for (const std::string& slot : pal.slotTexts())
        if (slot.size() > kMostOneDatagram)
            fail("a slot outgrew what one datagram brings");
    for (const std::string& t : pal.MonitorSlotTexts)
        if (t.size() > kMostOneDatagram)
            fail("a monitor text outgrew what one datagram brings");
    if (pal.ApplyingLinkedUpdate)
        fail("the linked write stayed on");
    // The first record is the input itself; the rest is the palette's.
    const std::vector<net::SentRecord>& sent = world_.lan.lan.sent();
    for (std::size_t k = 1; k < sent.size(); ++k)
        if (port == kLinkPort && sent[k].toPort == kLinkPort)
            fail("a linked update was echoed");
    world_.lan.lan.clearSent();
    return 0;
}
