// The monitor port as each edition reads it: the same texts, except that
// a bare "$send$" asks the display edition for its settings and is only a
// monitor text to the input edition.
#include "suite/lan/monitor_texts.h"
#include "suite/lan/port_plan.h"
#include "suite/lan/station.h"
#include "platform/text/cp932.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {
namespace {

using lan::MonitorSendToken;
using lan::MonitorTextKind;
using lan::PortRole;
using text::sj;

TEST(MonitorEdition, OnlyTheSendTokenIsReadDifferently)
{
    const struct {
        std::string text;
        MonitorTextKind display, input;
    } cases[] = {
        {"$send$", MonitorTextKind::RemoteSettings, MonitorTextKind::Text},
        {"$set$101:1:x", MonitorTextKind::RemoteSettings, MonitorTextKind::RemoteSettings},
        {"$end$", MonitorTextKind::RemoteSettings, MonitorTextKind::RemoteSettings},
        {"$null$", MonitorTextKind::Empty, MonitorTextKind::Empty},
        {"$clear$", MonitorTextKind::Erased, MonitorTextKind::Erased},
        {"$send$x", MonitorTextKind::Text, MonitorTextKind::Text},
        {"$SEND$", MonitorTextKind::Text, MonitorTextKind::Text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classifyMonitorText(c.text, MonitorSendToken::SettingsRequest), c.display) << c.text;
        EXPECT_EQ(classifyMonitorText(c.text, MonitorSendToken::Shown), c.input) << c.text;
    }
    EXPECT_EQ(lan::kDisplayPortPlan.monitorSend, MonitorSendToken::SettingsRequest);
    EXPECT_EQ(lan::kInputEditionPortPlan.monitorSend, MonitorSendToken::Shown);
}

// A station of either plan with its monitor socket, and a peer that is no
// partner.
struct MonitorNode {
    Lan lan;
    FakeHost host{lan, "A", {"192.168.1.10/24"}};
    FakeView view;
    lan::Station station;
    RawHost peer{lan};
    explicit MonitorNode(const lan::PortPlan& plan) : station(*host.network, host.host, plan, view, view)
    {
        view.own = "192.168.1.10";
        station.open(PortRole::Monitor);
    }
    void receive(const std::string& text) { peer.send(station.plan().portFor(PortRole::Monitor, 0), text); }
};

TEST(MonitorEdition, TheInputEditionShowsSendWhereTheDisplayEditionTakesItAsARequest)
{
    const std::string send = "$send$";
    MonitorNode display(lan::kDisplayPortPlan);
    display.receive(send);
    EXPECT_TRUE(display.view.monitorTexts.empty());
    ASSERT_EQ(display.view.log.size(), 1u);
    EXPECT_EQ(display.view.log[0], sj("表示設定受信拒否：") + sj("パートナー以外から：") + "192.168.1.99");

    MonitorNode input(lan::kInputEditionPortPlan);
    input.receive(send);
    input.receive(sj("入力中の文"));
    EXPECT_TRUE(input.view.log.empty());
    EXPECT_EQ(input.view.monitorTexts,
              (std::vector<std::pair<MonitorTextKind, std::string>>{{MonitorTextKind::Text, send},
                                                                    {MonitorTextKind::Text, sj("入力中の文")}}));
    // A batch's end is still settings to it, and from no partner refused.
    input.receive("$end$");
    EXPECT_EQ(input.view.monitorTexts.size(), 2u);
    EXPECT_EQ(input.view.log.size(), 1u);
}

} // namespace
} // namespace mirelo::testing
