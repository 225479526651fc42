#pragma once
// The scenes most scenario tests start from: one display edition past its
// start-up timer, two that paired with each other at start, and displays
// whose members the test sets by hand.

#include "station.h"

#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

// Display A (192.168.1.10) alone, past its start-up timer.
struct SettledDisplay : ::testing::Test {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::ScoreboardProgram& p() { return *a.program; }
};

// B (192.168.1.10) settled alone, then A (192.168.1.11) started: A finds B
// as its only member and pairs with it; each is the other's slot 1 and
// partner. Nothing sent so far is on record.
struct PairedDisplays : ::testing::Test {
    Lan lan;
    Station bStation{lan, "B", {"192.168.1.10/24"}};
    Station aStation{lan, "A", {"192.168.1.11/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(bStation.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        ASSERT_TRUE(aStation.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        ASSERT_TRUE(a().MemberTable.HasPartner);
        ASSERT_TRUE(b().MemberTable.HasPartner);
        ASSERT_EQ(b().MemberSlots[0].address->Text(), "192.168.1.11");
        ASSERT_TRUE(a().MemberSlots[0].member->Checked());
        lan.lan.clearSent();
        aStation.dialogs.clear();
        bStation.dialogs.clear();
    }
    display::Tvesk2e& a() { return aStation.w(); }
    display::Tvesk2e& b() { return bStation.w(); }
    // A batch of settings lines from A's monitor socket to B: the header,
    // the lines, "$end$".
    void aSendsBatch(const std::vector<std::string>& lines)
    {
        a().SendToPartnerMonitor("$set$" + settings::headerLine());
        for (const std::string& l : lines)
            a().SendToPartnerMonitor("$set$" + l);
        a().SendToPartnerMonitor("$end$");
        lan.clock.runUntilIdle();
    }
};

// A (192.168.1.10), B (192.168.1.20) and the stations a fixture adds after
// them, started at one moment and past their start-up timers; the fixture
// sets their member tables (setMembers) before settle(), which brings in X
// (192.168.1.99), a bare host that sends raw datagrams. Not a test fixture
// itself, so that a test can build one scene after another.
struct MembersByHand {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    Station b{lan, "B", {"192.168.1.20/24"}};
    std::unique_ptr<net::PortBinding> x;

    // False when a station did not start; every one is tried.
    [[nodiscard]] bool startAll(std::initializer_list<Station*> others = {})
    {
        all_ = {&a, &b};
        all_.insert(all_.end(), others);
        bool started = true;
        for (Station* s : all_)
            started = s->start(lan.clock) && started;
        lan.clock.advance(5000);
        return started;
    }
    // Nothing sent or asked so far is on record afterwards.
    void settle()
    {
        std::string error;
        x = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        for (Station* s : all_)
            s->dialogs.clear();
    }
    display::Tvesk2e& wa() { return a.w(); }
    display::Tvesk2e& wb() { return b.w(); }

private:
    std::vector<Station*> all_;
};

} // namespace mirelo::testing
