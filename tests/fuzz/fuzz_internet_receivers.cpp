// The internet window's three receivers take whatever arrives: one input
// edition in internet mode with a member gets every input as a datagram on
// the probe, echo or delay report port, from its member or a stranger,
// with the measurement on or off (bits of the first byte). No crash; an
// echo goes back only for the member's clock; scan answers only to their
// real sender; the found list and the address list stay bounded.
#include "input-edition/tool_windows/internet_window.h"
#include "suite/lan/delay_probe.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_internet_receivers";
constexpr const char* kOwn = "203.0.113.10";
constexpr const char* kMember = "203.0.113.99";
constexpr const char* kStranger = "203.0.113.98";
constexpr int kPorts[] = {6714, 6715, 6738, 6738};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member, stranger;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        w.CheckBox32->setChecked(true);
        input::TFip_list& f = program->internetWindow();
        f.Edit1->setText(kOwn);
        f.CheckBox6->setChecked(true);
        f.CheckBox12->setChecked(false);
        w.MemberSlots[0].address->setText(kMember);
        w.MemberSlots[0].name->setText("M");
        w.MemberSlots[0].member->setChecked(true);
        f.DelayTargets[0]->setChecked(true);
        services.dialogs.defaultAnswer = ui::MsgResult::Yes;
        member = peer("M", kMember);
        stranger = peer("S", kStranger);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00") + "Req,1,1,x,203.0.113.99", std::string("\x04") + "Req,1,1,x,203.0.113.98",
        std::string("\x08") + "12345",                  std::string("\x09") + "12345",
        std::string("\x01") + "Req,x,203.0.113.99",     std::string("\x01") + "Ans,y,1.2.3.4",
        std::string("\x02") + "150",                    std::string("\x06") + "$C8",
        std::string("\x00") + std::string(1023, ','),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::TFip_list& f = world_.program->internetWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    const bool fromMember = (first & 0x04) == 0;
    f.CheckBox14->setChecked((first & 0x08) != 0);
    if ((first & 0x10) != 0)
        world_.lan.clock.advance(lan::kDelayProbeIntervalMs);
    world_.lan.lan.clearSent();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int port = kPorts[first & 3];
    (fromMember ? world_.member : world_.stranger)->sendTo(kOwn, port, bytes, nullptr);
    world_.lan.clock.runUntilIdle();
    const std::string read = bytes.substr(0, bytes.find('\0'));
    for (const net::SentRecord& r : world_.lan.lan.sent()) {
        if (r.fromAddress != kOwn)
            continue;
        if (r.toPort == 6715 && f.CheckBox14->Checked() &&
            (port != 6714 || !fromMember || r.toAddress != kMember || r.bytes != read || !lan::parseProbeClock(read)))
            fail("an echo nobody should have had");
        if (r.toPort == 6714 && port == 6714 && !f.CheckBox14->Checked() &&
            r.toAddress != (fromMember ? kMember : kStranger))
            fail("a scan answer to somebody else than its sender");
    }
    if (f.ListBox2->Items().size() > input::internet::kFoundListMaxLines)
        fail("the found list outgrew its bound");
    if (f.ListBox1->Items().size() > 4096)
        f.ListBox1->clearItems();
    world_.services.dialogs.clear();
    return 0;
}
