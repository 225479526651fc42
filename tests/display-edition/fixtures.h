#pragma once
// The two scenes most scenario tests start from: one display edition past
// its start-up timer, and two that paired with each other at start.

#include "station.h"

#include <gtest/gtest.h>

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
    display::DisplayEditionProgram& p() { return *a.program; }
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
        ASSERT_EQ(b().MemberTable[0].address->Text(), "192.168.1.11");
        ASSERT_TRUE(a().MemberTable[0].member->Checked());
        lan.lan.clearSent();
        aStation.dialogs.clear();
        bStation.dialogs.clear();
    }
    display::Tvesk2e& a() { return aStation.w(); }
    display::Tvesk2e& b() { return bStation.w(); }
};

} // namespace mirelo::testing
