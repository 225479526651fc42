// The liaison panes every liaison window holds: a message delivered to the
// checked members or to all, the message box kept when nothing went, and
// the flash of both panes on a receipt.
#include "suite/lan/forms/liaison_panes.h"

#include "suite/lan/port_plan.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"

#include "../../../fixtures/fake_station_view.h"
#include "../../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::lan::forms {
namespace {

using testing::FakeHost;
using testing::FakeView;
using testing::Lan;
using text::sj;

constexpr int kLiaisonPort = 6727;

// Members are built in the order they are declared: the host needs the LAN, the station needs the
// host and the view, and the panes take the station and the control pointers. Moving one above
// what it uses would hand over something not yet built.
struct LiaisonPanesTest : ::testing::Test {
    Lan lan;
    FakeHost host{lan, "A", {"192.168.1.10/24"}};
    FakeView view;
    Station station{*host.network, host.host, kDisplayPortPlan, view, view};
    ui::ScriptedDialogs dialogs;
    ui::Application app{lan.clock, dialogs};
    ui::Form form{app, "Form6", "liaison"};
    ui::CheckBox* toAll = ui::place<ui::CheckBox>(&form, "CheckBox1", 0, 0, 90, 20, sj("全員送信"));
    ui::Edit* sentTo = ui::Control::create<ui::Edit>(&form, "Edit71");
    ui::RichEdit* input = ui::place<ui::RichEdit>(&form, "RichEdit1", 0, 100, 200, 40);
    ui::RichEdit* history = ui::place<ui::RichEdit>(&form, "RichEdit2", 0, 20, 200, 80);
    ui::ColorDialog receipt, normal;
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    LiaisonPanes panes{station, LiaisonControls{toAll, sentTo, input, history, &receipt, &normal, timer}};

    // Slot 2 is the only one checked here, so a message to the members makes exactly one record.
    // The liaison port is opened before a test delivers anything.
    void SetUp() override
    {
        view.own = "192.168.1.10";
        view.slots[2].member = true;
        view.slots[2].address = "192.168.1.11";
        station.open(PortRole::Liaison);
    }
    // Runs the simulated clock until nothing is left to do before reading the records, so that
    // work a delivery has scheduled is done by then.
    std::vector<net::SentRecord> sent()
    {
        lan.clock.runUntilIdle();
        return testing::sentTo(lan, kLiaisonPort);
    }
};

TEST_F(LiaisonPanesTest, WithoutTheSwitchTheMessageGoesToTheCheckedMembers)
{
    EXPECT_TRUE(panes.deliver("name:hello"));
    const auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].toAddress, "192.168.1.11");
    EXPECT_EQ(s[0].bytes, "name:hello");
    EXPECT_EQ(sentTo->Text(), "");
}

TEST_F(LiaisonPanesTest, ToAllItGoesToTheClassfulBroadcastWhichTheHiddenBoxKeeps)
{
    toAll->setChecked(true);
    EXPECT_TRUE(panes.deliver("name:hello"));
    const auto s = sent();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].toAddress, "192.168.1.255");
    EXPECT_EQ(sentTo->Text(), "192.168.1.255");
}

TEST_F(LiaisonPanesTest, ToAllWithABadOwnAddressNothingGoesAndTheCallerKeepsTheText)
{
    toAll->setChecked(true);
    sentTo->setText("192.168.1.255"); // from an earlier broadcast
    // Three groups make no address, so no broadcast address can be derived from it.
    view.own = "192.168.1";
    EXPECT_FALSE(panes.deliver("name:hello"));
    EXPECT_TRUE(sent().empty());
    // A failed delivery to all also wipes the address left from before, so the box cannot name a
    // destination nothing went to. broadcast() below differs: on failure it leaves the box alone.
    EXPECT_EQ(sentTo->Text(), "");
    EXPECT_EQ(view.warnings.size(), 1u);
    // A broadcast alone leaves the box as it was when nothing goes.
    sentTo->setText("10.255.255.255");
    panes.broadcast("name:again");
    EXPECT_EQ(sentTo->Text(), "10.255.255.255");
}

TEST_F(LiaisonPanesTest, AReceiptFlashesBothPanesUntilTheTimerEndsIt)
{
    // The two colours differ, so the checks can tell the flash from the state after it.
    receipt.Color = ui::clRed;
    normal.Color = ui::clWhite;
    panes.flash();
    EXPECT_EQ(input->color(), ui::clRed);
    EXPECT_EQ(history->color(), ui::clRed);
    EXPECT_EQ(timer->Interval(), kLiaisonFlashMs);
    // Called directly instead of waiting out the interval; it puts the normal colour back and sets
    // the interval to 0.
    panes.flashEnd();
    EXPECT_EQ(input->color(), ui::clWhite);
    EXPECT_EQ(history->color(), ui::clWhite);
    EXPECT_EQ(timer->Interval(), 0);
}

} // namespace
} // namespace mirelo::lan::forms
