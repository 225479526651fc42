// The input edition's four main-port receivers take whatever arrives: one
// input edition, started once, gets every input as a datagram from its
// partner. The first byte picks the port (bits 0-1) and the switches the
// receivers read (bits 2-7: cipher, correction mode, the copy to a display
// edition on this PC, time prefix, LAN input, CR LF mark). No crash, and the
// collectors, the held lines and the explanation page keep within bounds.
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "suite/lan/rewrites.h"
#include "platform/app/explanation_log.h"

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

constexpr const char* kTarget = "fuzz_input_receivers";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kPartner = "192.168.1.99";
constexpr int kPorts[] = {6711, 6712, 6713, 6723};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> sender;
    int inputs = 0;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false); // notices would pile up
        w.CheckBox32->setChecked(true);  // every record line too
        w.CheckBox6->setChecked(true);
        setMembers({{kPartner, true}});
        w.MemberTable.makePartner(0);
        w.LanStation.setPassPhrase("phrase");
        sender = peer("X", kPartner);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x10") + "12:34:56:789,text",
        std::string("\x11") + "$set$801:0:",
        std::string("\x11") + "$end$",
        std::string("\x12") + "$null$",
        std::string("\x12") + lan::rewriteEndMarker(),
        std::string("\x12") + "`*",
        std::string("\x13") + "undo",
        std::string("\x17") + "del",
        std::string("\x31") + "ab\r\ncd",
        std::string("\x10") + std::string(1023, '\x82'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 2)
        return 0; // a switch byte and a datagram that is never empty
    const unsigned char first = data[0];
    w.CheckBox42->setChecked((first & 0x04) != 0);
    w.CheckBox85->setChecked((first & 0x08) != 0);
    w.CheckBox60->setChecked((first & 0x20) != 0);
    w.CheckBox20->setChecked((first & 0x40) != 0);
    w.CheckBox22->setChecked((first & 0x80) == 0);
    w.CheckBox57->setChecked((first & 0x10) != 0);
    // Now and then the display starts empty again, so that a run does not
    // check an ever longer box.
    if (++world_.inputs % 500 == 0)
        w.RichEdit2->clear();

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    world_.sender->sendTo(kOwn, kPorts[first & 3], bytes, nullptr);
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    if (w.Memo3->lineCount() > lan::kMostRewriteBatchLines)
        fail("the rewrite collector outgrew its bound");
    if (w.LanStation.pendingBatch().size() > lan::kMaxBatchLines)
        fail("the settings collector outgrew its bound");
    if (w.RichEdit3->lineCount() > app::ExplanationLog::kMaxLines + 1)
        fail("the explanation page outgrew its bound");
    if (w.RichEdit27->Text().size() > 1023 * 2)
        fail("the partner monitor box took more than a datagram");
    return 0;
}
