// The own-PC group over the controls both main windows lay out alike: the
// read into it, the pick from the red list, and the own-address check with
// its fallback; and the station's reading of the same switches.
#include "suite/lan/forms/own_pc_group.h"
#include "suite/lan/forms/partner_page.h"
#include "suite/lan/forms/station_controls.h"
#include "platform/net/simulated_lan.h"
#include "platform/sys/host_info.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::lan::forms {
namespace {

using text::sj;

struct PartnerPage : ::testing::Test {
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    net::SimulatedLan lan{sched};
    net::SimulatedHost& network = lan.addHost("pc", {"192.168.1.10/24", "10.0.0.5/8"});
    ui::Form form{app, "vesk2e", "main"};
    ui::Edit* ownName = nullptr;
    ui::Edit* ownAddress = nullptr;
    ui::ListBox* list = nullptr;
    ui::Button* reread = nullptr;
    ui::Button* winipcfg = nullptr;
    ui::Button* ipconfig = nullptr;
    std::array<MemberSlot, 8> slots{};
    int checks = 0;
    std::vector<std::string> told;

    PartnerPage()
    {
        placeOwnPcGroup(&form, "Button38", {ownName, ownAddress, list, reread, winipcfg, ipconfig});
        placeMemberTable(&form, slots, false);
        // The form's own-address handler, as both editions wire it.
        ownAddress->OnChange = [this]() {
            ++checks;
            if (!group().checkOwnAddress(network))
                told.push_back(ownAddress->Text());
        };
    }
    OwnPcGroup group() { return OwnPcGroup({ownName, ownAddress, list, reread}); }
};

TEST_F(PartnerPage, OwnAddressCheck)
{
    struct Case {
        const char* typed;
        const char* shown;
        std::string source;
        int checks;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        // Another of this PC's addresses: the sockets send from it.
        {"10.0.0.5", "10.0.0.5", "10.0.0.5", 1, {}},
        // No address at all: the fallback runs the check again, and the
        // user is told once, after it.
        {"abc", "10.14.1.1", "", 2, {"10.14.1.1"}},
        {"192.168.1", "10.14.1.1", "", 2, {"10.14.1.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ownAddress->setText("192.168.1.10");
        checks = 0;
        told.clear();
        ownAddress->setText(c.typed);
        EXPECT_EQ(ownAddress->Text(), c.shown);
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(told, c.told);
        if (!c.source.empty()) {
            EXPECT_EQ(network.sourceAddress(), c.source);
        }
    }
}

TEST_F(PartnerPage, ReadWithSeveralAddressesShowsTheRedListAndAPickPutsTheButtonBack)
{
    sys::FixedHostInfo host;
    host.name = "pc-one";
    host.lookup = {sys::AddressLookup::Outcome::Addresses, {"192.168.1.10", "10.0.0.5"}};
    std::vector<std::string> read;
    OwnPcGroup g = group();
    g.onAddressRead = [&](const std::string& a) { read.push_back(a + " while the box holds " + ownAddress->Text()); };
    EXPECT_EQ(g.read(host), 0);
    EXPECT_EQ(ownName->Text(), "pc-one");
    EXPECT_EQ(ownAddress->Text(), "192.168.1.10");
    // Told before the box's check runs on it.
    EXPECT_EQ(read, (std::vector<std::string>{sj("192.168.1.10 while the box holds 読込み失敗")}));
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"192.168.1.10", "10.0.0.5"}));
    EXPECT_TRUE(list->Visible());
    EXPECT_FALSE(reread->Visible());
    EXPECT_EQ(list->font().Color, ui::clRed);

    // A click beside the entries changes nothing.
    list->setItemIndex(-1);
    g.takeListedAddress();
    EXPECT_TRUE(list->Visible());
    list->setItemIndex(1);
    g.takeListedAddress();
    EXPECT_EQ(ownAddress->Text(), "10.0.0.5");
    EXPECT_EQ(network.sourceAddress(), "10.0.0.5");
    EXPECT_FALSE(list->Visible());
    EXPECT_TRUE(reread->Visible());
}

TEST_F(PartnerPage, StationReadsTheSwitchesAndSlotsItIsGiven)
{
    ui::CheckBox* box[10];
    for (int i = 0; i < 10; ++i)
        box[i] = ui::place<ui::CheckBox>(&form, ("CheckBox" + std::to_string(100 + i)).c_str(), 0, 0, 10, 10, "");
    ui::Edit* remote[3];
    for (int i = 0; i < 3; ++i)
        remote[i] = ui::place<ui::Edit>(&form, ("Edit" + std::to_string(98 + i)).c_str(), 0, 0, 10, 10);
    auto* channel =
        ui::place<ui::ComboBox>(&form, "ComboBox2", 0, 0, 10, 10, std::vector<std::string>{"1ch", "2ch"}, -1);
    struct View final : ControlStationView {
        void copyToLiaison(const std::string&) override {}
        void showCaptionsWithoutPartner() override {}
        void searchMembers() override {}
    } view;
    view.attach({ownAddress, ownName, box[0], box[1], box[2], box[3], box[4], box[5], box[6], box[7], box[8],
                 box[9], {remote[0], remote[1], remote[2]}, channel, &slots});
    // None chosen counts as the first channel.
    EXPECT_EQ(view.channel(), 0);
    channel->setItemIndex(1);
    EXPECT_EQ(view.channel(), 1);
    // The two remote switches and the warning switch come last.
    box[8]->setChecked(true);
    remote[1]->setText("10.1.2.3");
    const RemoteNetworks r = view.remoteNetworks();
    EXPECT_FALSE(r.search);
    EXPECT_TRUE(r.direct);
    EXPECT_FALSE(r.checkAddresses);
    EXPECT_EQ(r.addresses, (std::vector<std::string>{"", "10.1.2.3", ""}));
    view.memberSlot(7).setAddressText("192.168.1.20");
    EXPECT_EQ(slots[7].address->Text(), "192.168.1.20");
    view.memberSlot(2).showAsPartner(true);
    EXPECT_TRUE(slots[2].partner->Visible());
    EXPECT_FALSE(slots[2].request->Visible());
    // The membership steps set the first two switches and ask the address box.
    view.setFixedPartner(true);
    view.setFixedMember(true);
    EXPECT_TRUE(box[0]->Checked());
    EXPECT_TRUE(box[1]->Checked());
    view.setFixedPartner(false);
    EXPECT_FALSE(box[0]->Checked());
    ownAddress->setText("192.168.1.10");
    EXPECT_TRUE(view.ownAddressValid());
    // Without the form's handler, which would put the fallback in.
    ownAddress->OnChange = nullptr;
    ownAddress->setText(sj("読込み失敗"));
    EXPECT_FALSE(view.ownAddressValid());
}

} // namespace
} // namespace mirelo::lan::forms
