#pragma once
// The scene most tests of the later build start from.

#include "later_station.h"

#include "../../input-edition/fixtures.h"

#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {


// A later-build display A (192.168.1.10) alone, past its start-up timer.
struct SettledLaterDisplay : ::testing::Test {
    Lan lan;
    LaterStation a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
        lan.lan.clearSent();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::LaterBuildProgram& p() { return *a.program; }
    display::TF_teisei& correction() { return p().correctionWindow(); }
    // The memo holds the header and these lines, and is applied.
    void apply(const std::vector<std::string>& lines)
    {
        std::vector<std::string> all{settings::headerLine()};
        all.insert(all.end(), lines.begin(), lines.end());
        w().SettingsMemo->setText(settings::joinFileLines(all));
        w().ApplySettingsFromMemo();
        lan.clock.runUntilIdle();
    }
};

} // namespace mirelo::testing
