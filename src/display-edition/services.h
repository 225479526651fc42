#pragma once
// What a program receives from outside: the real system in the program,
// fakes in tests (several programs on one simulated LAN in one process).

#include "platform/net/datagram_network.h"
#include "platform/sys/host_info.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/scheduler.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialogs.h"

#include <filesystem>

namespace mirelo::display {

struct Services {
    sys::Scheduler& scheduler;
    net::DatagramNetwork& network;
    sys::HostInfo& host;
    sys::InstanceLock& lock;
    ui::Dialogs& dialogs;
    sys::Shell& shell;
    // The folder of the program file; settings files live here.
    std::filesystem::path programFolder;
};

} // namespace mirelo::display
