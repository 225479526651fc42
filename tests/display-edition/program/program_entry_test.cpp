// The program entry around the windows: what the user is left with when
// creation stops early or fails.
#include "station.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mirelo::testing {
namespace {

TEST(ProgramEntry, MainWindowShowsWhenNoAddressCouldBeRead)
{
    // Creation stops before the start-up timer, which would otherwise bring
    // the window up: the loop's start shows it, so the user can fix the
    // address by hand.
    Lan lan;
    Station a(lan, "A", {});
    ASSERT_TRUE(a.start(lan.clock));
    EXPECT_EQ(a.w().Edit35->Text(), sj("読込み失敗"));
    EXPECT_TRUE(a.w().Visible());
}

// A PC whose address lookup fails in a way nobody planned for.
class BrokenHost final : public sys::HostInfo {
public:
    std::optional<std::string> hostName() override { return std::string("pc1"); }
    sys::AddressLookup lookupAddresses() override { throw std::runtime_error("address lookup broke"); }
};

TEST(ProgramEntry, ExceptionEscapingCreationIsShownAndEndsTheProgram)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    BrokenHost host;
    a.program = std::make_unique<display::ScoreboardProgram>(app::Services{
        lan.clock, *a.network, host, a.lock, a.dialogs, a.shell, a.clipboard, a.screens,
        std::filesystem::path(a.folder.path().toStdString())});
    EXPECT_FALSE(a.program->start());
    EXPECT_EQ(a.program->exitCode(), 1);
    EXPECT_TRUE(a.program->finished());
    EXPECT_EQ(a.dialogs.countContaining("address lookup broke"), 1);
    // Nothing goes on behind the box: no search, no timer.
    lan.clock.advance(10000);
    EXPECT_TRUE(lan.lan.sent().empty());
}

} // namespace
} // namespace mirelo::testing
