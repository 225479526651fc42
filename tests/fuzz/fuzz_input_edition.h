#pragma once
// What the targets that feed one input edition share: the program started
// once on a simulated LAN and past its five-second start-up, and the hosts
// that play its peers. A target's world derives from it and sets the
// switches it fuzzes.
#include "input-edition/main_window/main_window.h"
#include "input-edition/program.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "fuzz_lan_peers.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {

struct FuzzedInputEdition {
    const char* target;
    Lan lan;
    FakeHost host;
    FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<input::InputEditionProgram> program;

    FuzzedInputEdition(const char* targetName, const std::vector<std::string>& cidrs)
        : target(targetName), host(lan, "A", cidrs)
    {
        program = std::make_unique<input::InputEditionProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()});
        if (!program->start())
            fuzzFail(target, "the input edition did not start");
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
    }

    input::Tvesk2e& mainWindow() { return program->mainWindow(); }

    // The member slots from the top, each an address and whether it is
    // ticked as a member.
    void setMembers(const std::vector<std::pair<std::string, bool>>& slots)
    {
        input::Tvesk2e& w = mainWindow();
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       slots);
    }

    // A socket on a host of its own at the address, to send inputs from.
    std::unique_ptr<net::PortBinding> peer(const std::string& name, const std::string& address)
    {
        std::string error;
        std::unique_ptr<net::PortBinding> socket = lan.lan.addHost(name, {address + "/24"}).bindAny(&error);
        if (!socket)
            fuzzFail(target, "no sending host");
        return socket;
    }
};

} // namespace mirelo::testing
