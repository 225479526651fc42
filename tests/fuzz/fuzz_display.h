#pragma once
// The display a receiver target fuzzes: one display edition on a simulated
// LAN, past its start-up timer with notices off (they would pile up in the
// scripted dialogs), and another host to send the inputs from.
#include "../display-edition/station.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace mirelo::testing {

struct FuzzDisplay {
    Lan lan;
    Station display{lan, "A", {"192.168.1.10/24"}};
    std::unique_ptr<net::PortBinding> sender;

    explicit FuzzDisplay(const char* target) : target_(target)
    {
        if (!display.start(lan.clock))
            fail("the display edition did not start");
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        display.w().CheckBox23->setChecked(false);
        std::string error;
        sender = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        if (!sender)
            fail("no sending host");
    }

    [[noreturn]] void fail(const char* what) const
    {
        std::fprintf(stderr, "%s: %s\n", target_, what);
        std::abort();
    }

private:
    const char* target_;
};

} // namespace mirelo::testing
