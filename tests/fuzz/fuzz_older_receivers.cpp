// The older generation's text, monitor, rewrite and edit command receivers
// take whatever the partner, a member or a stranger sends: one
// mirelo-corin (A, 192.168.1.10) whose partner is B (.11) and whose member
// is C (.12), beside a stranger (.99). The first byte picks the port (bits
// 0-1), the sender (bits 2-3) and the switches (bit 4 the position mark,
// 5 the joining mode, 6 the correction mode, 7 the forwarding). No crash
// or hang; at most one message box a datagram; the rewrite blocks within
// their bounds; the display grows only by what came and its marks; no
// intervention or settings change but the partner's (and a member's
// scroll boost); no forward back to the sender.

#include "fuzz_application.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"
#include "suite/lan/port_plan.h"
#include "suite/lan/rewrites.h"
#include "suite/settings/remote_batch.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "fuzz_lan_peers.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_older_receivers";
constexpr const char* kOwn = "192.168.1.10";
const char* const kSenders[3] = {"192.168.1.11", "192.168.1.12", "192.168.1.99"};
constexpr int kPorts[4] = {6711, 6712, 6713, 6723};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World {
    Lan lan;
    FakeHost host{lan, "A", {std::string(kOwn) + "/24"}};
    FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    std::unique_ptr<net::PortBinding> senders[3];
    std::size_t pendingRewriteBytes = 0;

    World()
    {
        program = std::make_unique<older::OlderGenerationProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()},
            older::kCorinBuild);
        if (!program->start())
            fail("the program did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        for (int i = 0; i < 3; ++i) {
            std::string error;
            senders[i] = lan.lan.addHost("X" + std::to_string(i), {std::string(kSenders[i]) + "/24"}).bindAny(&error);
            if (!senders[i])
                fail("no sending host");
        }
        older::Tvesk2e& w = program->mainWindow();
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kSenders[0], true}, {kSenders[1], true}, {"192.168.1.13", false}});
        w.CheckBox6->setChecked(true);
        w.MemberTable.makePartner(0);
        w.NMUDP2->setRemoteHost(kSenders[0]);
        w.CheckBox32->setChecked(true);
        w.MemberSlots[0].forward->setChecked(true);
        w.MemberSlots[1].forward->setChecked(true);
        w.MemberSlots[2].forward->setChecked(true);
        services.dialogs.clear();
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00") + "L1",
        std::string("\x10") + "$\x89\xfc\x8d\x73$",
        std::string("\x31") + "$kese$",
        std::string("\x05") + "$push$",
        std::string("\x09") + "$undo$",
        std::string("\x01") + "$send$",
        std::string("\x05") + "$set$999:\x81\x83\x94\xd4\x8d\x86\x95\x74\x82\xab\x95\x5c\x8e\xa6\x90\xdd\x92\xe8\x83"
                              "\x74\x83\x40\x83\x43\x83\x8b\x82\x51\x81\x84",
        std::string("\x05") + "$set$137:4:x",
        std::string("\x05") + "$end$",
        std::string("\x02") + "R1",
        std::string("\x06") + "$null$",
        std::string("\x12") + "\x81\x83\x83\x47\x83\x89\x81\x5b\x81\x84\x8d\x73\x90\x94\x88\xe1\x82\xa2\x81\x49",
        std::string("\x03") + "undo",
        std::string("\x83") + "del",
        std::string("\x40") + std::string(1100, 'x'),
        std::string("\x02") + std::string(300, 'y'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w_ = world();
    older::Tvesk2e& w = w_.program->mainWindow();
    if (size < 1)
        return 0;
    const unsigned char first = data[0];
    const int portIndex = first & 3u;
    const int senderIndex = ((first >> 2) & 3u) % 3;
    w.CheckBox50->setChecked(first & 0x10u);
    w.CheckBox8->setChecked(first & 0x20u);
    w.CorrectionMode = (first & 0x40u) != 0;
    w.CheckBox19->setChecked(first & 0x80u);
    if (w.RichEdit1->Text().empty())
        w.RichEdit1->setText("abc");
    // The buffer is trimmed by hand now and then: the run checks growth.
    if (w.RichEdit2->Text().size() > 200000)
        w.RichEdit2->clear();
    w_.lan.clock.runUntilIdle();
    w_.lan.lan.clearSent();
    w_.services.dialogs.clear();

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int port = kPorts[portIndex];
    const std::string from = kSenders[senderIndex];
    const std::size_t bufferBefore = w.RichEdit2->Text().size();
    const std::string inputBefore = w.RichEdit1->Text();
    const std::string settingsBefore = w.SettingsMemo->Text();
    const int undosBefore = w.UndoLastInputCalls;
    const int requestsBefore = w.StartSendAllSettingsCalls;
    if (port == 6713)
        w_.pendingRewriteBytes += bytes.size() + 2;

    w_.senders[senderIndex]->sendTo(kOwn, port, bytes, nullptr);
    w_.lan.clock.runUntilIdle();

    if (w_.services.dialogs.shown.size() > 1)
        fail("more than one message box for a datagram");
    if (w.RewriteBatches.senderCount() > lan::kMostRewriteSenders)
        fail("too many rewrite blocks");
    for (const char* s : kSenders)
        if (w.RewriteBatches.lineCount(s) > static_cast<std::size_t>(lan::kMostRewriteBatchLines))
            fail("a rewrite block past its bound");
    const std::size_t bufferAfter = w.RichEdit2->Text().size();
    if (bufferAfter > bufferBefore) {
        // The text and its line break, the marks and their line breaks, or
        // the rewrites collected with the correction mark line.
        const std::size_t most = bytes.size() + 16 + (port == 6713 ? w_.pendingRewriteBytes + 64 : 0);
        if (bufferAfter - bufferBefore > most)
            fail("the display grew by more than came");
        if (port == 6713)
            w_.pendingRewriteBytes = 0;
    }
    if (senderIndex != 0) {
        if (w.RichEdit1->Text() != inputBefore || w.UndoLastInputCalls != undosBefore)
            fail("an intervention from another than the partner");
        if (w.StartSendAllSettingsCalls != requestsBefore)
            fail("a settings request from another than the partner");
        const std::string settingsAfter = w.SettingsMemo->Text();
        if (settingsAfter != settingsBefore &&
            (senderIndex == 2 || !settings::isScrollBoostBatch(w.SettingsMemo->lines())))
            fail("settings changed by another than the partner");
    }
    if (port != 6712)
        for (const net::SentRecord& r : w_.lan.lan.sent())
            if (r.fromAddress == kOwn && r.toAddress == from && r.toPort == port)
                fail("a forward back to its sender");
    w_.lan.lan.clearSent();
    return 0;
}
