// The station on the simulated LAN with a view of plain fields: the flows
// every edition runs (search, answer, pairing, caption lines, remote
// batches, channels), without a window.
#include "suite/lan/settings_batch_send.h"
#include "suite/lan/station.h"

#include "suite/lan/comm_cipher.h"
#include "suite/lan/main_sockets.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/receive_limits.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"
#include "platform/text/cp932.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {
namespace {

using lan::PortRole;
using text::sj;

// The main window's roles of the display plan.
constexpr std::array kWindowRoles{PortRole::Text,   PortRole::Monitor,       PortRole::Rewrite,
                                  PortRole::Answer, PortRole::Pairing,       PortRole::MemberMonitor,
                                  PortRole::Search, PortRole::EditCommand,   PortRole::Leave};

struct Node {
    FakeHost host;
    FakeView view;
    lan::Station station;
    Node(const FakeHost& h, const std::string& address, const std::string& name)
        : host(h), station(*host.network, host.host, lan::kDisplayPortPlan, view, view)
    {
        view.own = address;
        view.name = name;
        for (PortRole role : kWindowRoles)
            station.open(role);
        station.setPassPhrase(sj("回線向けの内緒の合言葉だ"));
    }
};

struct StationTest : ::testing::Test {
    Lan lan;
    FakeHost hostA{lan, "A", {"192.168.1.10/24"}};
    FakeHost hostB{lan, "B", {"192.168.1.11/24"}};
    Node a{hostA, "192.168.1.10", "alpha"};
    Node b{hostB, "192.168.1.11", "beta"};
    void run() { lan.clock.runUntilIdle(); }

    // Each in the other's slot 1, checked, and held against searches.
    void membersByHand()
    {
        for (auto [node, other] : {std::pair{&a, "192.168.1.11"}, std::pair{&b, "192.168.1.10"}}) {
            // A structured binding is no variable a lambda may capture.
            auto* n = node;
            n->view.fixedMemberOn = true;
            setMemberSlots([n](int k) -> lan::MemberSlotView& { return n->view.memberSlot(k); }, {{other, true}});
        }
    }
    void pair()
    {
        a.station.searchMembers();
        run();
        a.station.sendPartnerRequest(0);
        run();
        ASSERT_TRUE(a.station.members().HasPartner);
        ASSERT_TRUE(b.station.members().HasPartner);
    }
};

TEST_F(StationTest, SearchAnswerAndPairing)
{
    a.station.searchMembers();
    run();
    // B heard the broadcast and took A in; A took B in from the answer.
    EXPECT_EQ(b.view.slots[0].address, "192.168.1.10");
    EXPECT_EQ(b.view.slots[0].name, "alpha");
    EXPECT_TRUE(b.view.slots[0].member);
    EXPECT_EQ(a.view.slots[0].address, "192.168.1.11");
    EXPECT_EQ(a.view.slots[0].name, "beta");
    EXPECT_TRUE(a.view.slots[0].member);
    EXPECT_FALSE(a.view.slots[1].member) << "its own broadcast heard back is no member";

    a.station.sendPartnerRequest(0);
    run();
    for (Node* n : {&a, &b}) {
        EXPECT_TRUE(n->station.members().HasPartner);
        EXPECT_EQ(n->station.members().PartnerSlot, 1);
        EXPECT_TRUE(n->view.slots[0].shownAsPartner);
        EXPECT_GT(n->view.partnerChanges, 0);
    }
    // The monitor texts now go to the partner.
    EXPECT_EQ(a.station.socket(PortRole::Monitor)->RemoteHost(), "192.168.1.11");

    // A cancel ends it on both sides.
    a.station.cancelPartner();
    run();
    EXPECT_FALSE(a.station.members().HasPartner);
    EXPECT_FALSE(b.station.members().HasPartner);

    // Leaving takes A out of B's table.
    a.station.sendLeave();
    run();
    EXPECT_FALSE(b.view.slots[0].member);
    EXPECT_EQ(b.view.slots[0].address, "");
}

TEST_F(StationTest, SlotButtonsAndThePairingTheyStart)
{
    using lan::PairingTrace;
    using Trace = std::pair<PairingTrace, std::string>;
    membersByHand();
    const std::string request = "192.168.1.10,192.168.1.11,alpha,Req-Partner,Req";
    // Held, or no member: nothing.
    a.view.fixedPartnerOn = true;
    a.station.requestButton(0);
    a.view.fixedPartnerOn = false;
    a.station.requestButton(1);
    run();
    EXPECT_TRUE(lan.lan.sent().empty());

    a.station.requestButton(0);
    run();
    EXPECT_EQ(a.view.pairing, (std::vector<Trace>{{PairingTrace::Requested, "0:" + request},
                                                  {PairingTrace::Heard, "-1:192.168.1.11,192.168.1.10,beta,Req-Partner,Ans"}}));
    EXPECT_EQ(b.view.pairing, (std::vector<Trace>{{PairingTrace::Heard, "-1:" + request},
                                                  {PairingTrace::Accepted, "0:192.168.1.11,192.168.1.10,beta,Req-Partner,Ans"}}));
    ASSERT_TRUE(a.station.members().HasPartner);

    // The partner button: nothing while held, then the cancel.
    a.view.pairing.clear();
    lan.lan.clearSent();
    a.view.fixedPartnerOn = true;
    a.station.partnerButton(0);
    EXPECT_TRUE(a.station.members().HasPartner);
    a.view.fixedPartnerOn = false;
    a.station.partnerButton(0);
    EXPECT_FALSE(a.station.members().HasPartner);
    ASSERT_FALSE(a.view.pairing.empty());
    EXPECT_EQ(a.view.pairing[0], (Trace{PairingTrace::Dropped, "0:192.168.1.10,192.168.1.11,alpha,Can-Partner,Ans"}));
    run();
    EXPECT_FALSE(b.station.members().HasPartner);

    // A former partner whose box holds no address is told nothing.
    pair();
    a.view.pairing.clear();
    lan.lan.clearSent();
    a.view.slots[0].address = "x";
    a.station.cancelPartner();
    EXPECT_TRUE(lan.lan.sent().empty());
    EXPECT_EQ(a.view.pairing, (std::vector<Trace>{{PairingTrace::FormerUnreachable, "-1:"}}));
    EXPECT_FALSE(a.station.members().HasPartner);
}

TEST_F(StationTest, ThePartnersLeaveEndsThePartnership)
{
    membersByHand();
    pair();
    b.view.fixedMemberOn = false;
    b.view.slots[1] = {};
    b.view.slots[1].address = "192.168.1.10";
    b.view.slots[1].member = true; // the partner in a second slot too
    const int changes = b.view.partnerChanges;
    a.station.sendLeave();
    run();
    EXPECT_FALSE(b.view.slots[0].member);
    EXPECT_TRUE(b.view.slots[1].member) << "one notice frees one slot";
    EXPECT_FALSE(b.station.members().HasPartner);
    EXPECT_EQ(b.station.members().PartnerSlot, 0);
    EXPECT_FALSE(b.view.slots[0].shownAsPartner);
    EXPECT_GT(b.view.partnerChanges, changes);
    // A stranger registered in the freed slot is no partner.
    b.view.slots[0].address = "192.168.1.30";
    b.view.slots[0].member = true;
    EXPECT_FALSE(b.station.members().isPartner("192.168.1.30"));
    EXPECT_FALSE(b.station.acceptsRemoteSettingsFrom("192.168.1.30"));
}

TEST_F(StationTest, ForgedSenderIsLoggedAndChangesNothing)
{
    RawHost x(lan);
    // A search request that names B's address but comes from .99.
    x.send(lan::portFor(PortRole::Search, 0), lan::buildSearchRequest("192.168.1.11", "beta", 1), "192.168.1.10");
    EXPECT_FALSE(a.view.slots[0].member);
    ASSERT_EQ(a.view.log.size(), 1u);
    EXPECT_EQ(a.view.log[0], sj("不正ＩＰ受信：") + "192.168.1.11");
}

TEST_F(StationTest, CaptionLineBothWaysWithTheCipherOnAndOff)
{
    membersByHand();
    for (bool cipher : {false, true}) {
        SCOPED_TRACE(cipher ? "cipher on" : "cipher off");
        a.view.cipher = b.view.cipher = cipher;
        a.view.captions.clear();
        b.view.captions.clear();
        lan.lan.clearSent();

        a.station.sendCaptionLine(sj("こんにちは"), 0);
        run();
        b.station.sendCaptionLine("back", 0);
        run();
        ASSERT_EQ(b.view.captions.size(), 1u);
        EXPECT_EQ(b.view.captions[0], (std::pair<std::string, std::string>{"192.168.1.10", sj("こんにちは")}));
        ASSERT_EQ(a.view.captions.size(), 1u);
        EXPECT_EQ(a.view.captions[0], (std::pair<std::string, std::string>{"192.168.1.11", "back"}));

        const std::vector<net::SentRecord> wire = sentTo(lan, 6711);
        ASSERT_EQ(wire.size(), 2u);
        if (cipher)
            EXPECT_EQ(wire[1].bytes, lan::EncryptCommText("back", 4, b.station.passPhrase(), b.station.keyOffset()));
        else
            EXPECT_EQ(wire[1].bytes, "back");
    }

    // Off the LAN input switch, nothing is shown.
    b.view.captions.clear();
    b.view.lanInputOn = false;
    a.station.sendCaptionLine("x", 0);
    run();
    EXPECT_TRUE(b.view.captions.empty());
    b.view.lanInputOn = true;

    // In send-to-all mode the line goes to the channel's broadcast address.
    a.view.sendToAllOn = true;
    lan.lan.clearSent();
    a.station.sendCaptionLine("y", 0);
    run();
    ASSERT_EQ(sentTo(lan, 6711).size(), 1u);
    EXPECT_EQ(sentTo(lan, 6711)[0].toAddress, "192.168.1.255");
    ASSERT_EQ(b.view.captions.size(), 1u);
    EXPECT_EQ(b.view.captions[0].second, "y");
    a.view.sendToAllOn = false;
    b.view.captions.clear();

    // The time prefix travels with the line; the form strips it.
    a.view.timePrefix = true;
    a.station.sendCaptionLine("z", (9 * 3600 + 5 * 60 + 3) * 1000 + 7);
    run();
    ASSERT_EQ(b.view.captions.size(), 1u);
    EXPECT_EQ(b.view.captions[0].second, "09:05:03:007,z");
}

TEST_F(StationTest, WhatNoReceiverTakesWholeIsRefusedAndToldOnceNotSent)
{
    // The largest each receiver reads whole: below the drop limit, within
    // the read size, in every edition that has the port.
    struct Limit {
        PortRole role;
        std::size_t most;
    };
    for (const Limit& l : {Limit{PortRole::Text, 1023}, Limit{PortRole::Slide, 2047}, Limit{PortRole::Karaoke, 255},
                           Limit{PortRole::Search, 255}, Limit{PortRole::PaletteMonitor, 1023}})
        EXPECT_EQ(lan::mostReceivedBytes(l.role), l.most);

    membersByHand();
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.view.memberSlot(k); },
                   {{"192.168.1.11", true}, {"192.168.1.12", true}});
    struct Case {
        const char* name;
        std::size_t bytes;
        bool goes;
    };
    for (const Case& c : {Case{"1023 bytes", 1023, true}, Case{"1024 bytes", 1024, false}}) {
        SCOPED_TRACE(c.name);
        lan.lan.clearSent();
        a.view.warnings.clear();
        a.view.log.clear();
        a.station.sendToMembers(PortRole::Text, std::string(c.bytes, 'x'));
        a.station.relayToDualStart(PortRole::Text, std::string(c.bytes, 'x'));
        run();
        EXPECT_EQ(sentTo(lan, 6711).size(), c.goes ? 2u : 0u);
        EXPECT_EQ(sentTo(lan, lan::dualStartPort(PortRole::Text)).size(), c.goes ? 1u : 0u);
        // Once for the members, not once a member; the relay, which a peer
        // makes this PC send, only on the page.
        EXPECT_EQ(a.view.warnings, c.goes ? std::vector<std::string>{} : std::vector<std::string>{lan::tooLongToSendMessage()});
        EXPECT_EQ(a.view.log.size(), c.goes ? 0u : 2u);
    }
    EXPECT_EQ(lan::tooLongToSendMessage(), sj("送信する文字列が長すぎるため送信できません。"));
}

TEST_F(StationTest, RemoteBatchOnlyFromThePartnerAndNeverLoggedWithItsLines)
{
    ASSERT_NO_FATAL_FAILURE(pair());
    const std::string header = "$set$" + settings::headerLine();
    const std::string secret = "$set$807:" + sj("秘密の合言葉") + ":pass";
    const std::vector<std::string> batch = {header, "$set$275:7:x", secret, "$end$"};

    // A third host: dropped, told once by its header and once by its end.
    RawHost x(lan);
    for (const std::string& d : batch)
        x.send(lan::portFor(PortRole::Monitor, 0), d, "192.168.1.11");
    EXPECT_TRUE(b.view.batches.empty());
    EXPECT_TRUE(b.station.pendingBatch().empty());
    ASSERT_EQ(b.view.log.size(), 2u);
    for (const std::string& l : b.view.log) {
        EXPECT_EQ(l, sj("表示設定受信拒否：") + sj("パートナー以外から：") + "192.168.1.99");
        EXPECT_EQ(l.find(sj("秘密")), std::string::npos);
    }

    // The partner, with the cipher on: applied whole, the pass phrase's
    // value kept out of the log.
    b.view.log.clear();
    a.view.cipher = b.view.cipher = true;
    for (const std::string& d : batch)
        a.station.sendToPartnerMonitor(d);
    run();
    ASSERT_EQ(b.view.batches.size(), 1u);
    EXPECT_EQ(b.view.batches[0],
              (std::vector<std::string>{settings::headerLine(), "275:7:x", "807:" + sj("秘密の合言葉") + ":pass"}));
    EXPECT_EQ(b.view.log.size(), batch.size());
    for (const std::string& l : b.view.log)
        EXPECT_EQ(l.find(sj("秘密")), std::string::npos) << l;

    // A header starts afresh: what a batch whose end was lost left behind
    // is not applied in front of the next one.
    for (const std::string& d : {std::string("$set$1:lost:x"), header, std::string("$end$")})
        a.station.sendToPartnerMonitor(d);
    run();
    ASSERT_EQ(b.view.batches.size(), 2u);
    EXPECT_EQ(b.view.batches[1], (std::vector<std::string>{settings::headerLine()}));

    // A batch that never ends stops growing.
    b.view.cipher = a.view.cipher = false;
    for (std::size_t i = 0; i < lan::kMaxBatchLines + 5; ++i)
        a.station.sendToPartnerMonitor("$set$275:7:x");
    run();
    EXPECT_EQ(b.station.pendingBatch().size(), lan::kMaxBatchLines);
}

TEST_F(StationTest, SettingsBatchGoesWholeToThePartnerAndNowhereBeforePairing)
{
    // No partner yet: the monitor socket has no remote host, nothing goes.
    lan::sendSettingsBatch(a.station, {"$set$275:7:x"});
    run();
    EXPECT_TRUE(b.view.batches.empty());
    EXPECT_TRUE(b.station.pendingBatch().empty());

    ASSERT_NO_FATAL_FAILURE(pair());
    lan::sendSettingsBatch(a.station, {"$set$275:7:x", "$set$276:1:y"});
    run();
    ASSERT_EQ(b.view.batches.size(), 1u);
    EXPECT_EQ(b.view.batches[0], (std::vector<std::string>{settings::headerLine(), "275:7:x", "276:1:y"}));
}

TEST_F(StationTest, ABatchWithALineTooLongForThePartnersMonitorPortIsNotSentAtAll)
{
    ASSERT_NO_FATAL_FAILURE(pair());
    for (const bool cipher : {false, true}) {
        SCOPED_TRACE(cipher ? "cipher on" : "cipher off");
        a.view.cipher = b.view.cipher = cipher;
        // 1024 bytes in clear; enciphered, 766 bytes make 1024.
        const std::string tooLong = "$set$504:" + std::string(cipher ? 757 : 1015, 'x');
        lan.lan.clearSent();
        b.view.batches.clear();
        EXPECT_FALSE(lan::sendSettingsBatch(a.station, {"$set$275:7:x", tooLong, "$set$276:1:y"}));
        run();
        EXPECT_TRUE(sentTo(lan, 6712).empty()) << "not even its header";
        EXPECT_TRUE(lan::sendSettingsBatch(a.station, {"$set$275:7:x", tooLong.substr(1), "$set$276:1:y"}));
        run();
        EXPECT_EQ(b.view.batches.size(), 1u);
    }
}

TEST_F(StationTest, HeaderInsideABatchStartsItAfreshAndThePageSaysHowManyLinesWent)
{
    ASSERT_NO_FATAL_FAILURE(pair());
    const std::string header = "$set$" + settings::headerLine();
    const auto dropLines = [&] {
        return std::count_if(b.view.log.begin(), b.view.log.end(), [](const std::string& l) {
            return l.find(sj("見出し行を受信したため")) != std::string::npos;
        });
    };
    // Two lines of a batch whose end was lost, then a whole batch.
    for (const std::string& d : {header, std::string("$set$275:7:x"), std::string("$set$276:1:y"), header,
                                 std::string("$set$275:3:z"), std::string("$end$")})
        a.station.sendToPartnerMonitor(d);
    run();
    ASSERT_EQ(b.view.batches.size(), 1u);
    EXPECT_EQ(b.view.batches[0], (std::vector<std::string>{settings::headerLine(), "275:3:z"}));
    ASSERT_EQ(dropLines(), 1);
    EXPECT_NE(std::find(b.view.log.begin(), b.view.log.end(),
                        sj("表示設定受信：") + settings::droppedBeforeHeaderText(2)),
              b.view.log.end());

    // A header that follows a header drops no settings line: nothing said.
    for (const std::string& d : {header, header, std::string("$end$")})
        a.station.sendToPartnerMonitor(d);
    run();
    ASSERT_EQ(b.view.batches.size(), 2u);
    EXPECT_EQ(dropLines(), 1);
}

TEST_F(StationTest, DualStartChannelTakesDatagramsFromThisPcOnly)
{
    // A on the dual-start channel, as a display edition beside an input
    // edition on its PC; the input edition's station relays to it.
    a.view.channelIndex = lan::kDualStartChannel;
    a.station.moveToChannel(lan::kDualStartChannel);
    ASSERT_EQ(a.station.socket(PortRole::Text)->LocalPort(), 7911);
    FakeHost samePc(hostA);
    FakeView inputView;
    inputView.own = "192.168.1.10";
    lan::Station input(*samePc.network, samePc.host, lan::kInputEditionPortPlan, inputView, inputView);
    for (PortRole role : {PortRole::Text, PortRole::Monitor, PortRole::Rewrite, PortRole::EditCommand})
        input.open(role);

    // Another host of the LAN speaks to A's dual-start ports: caption line,
    // monitor text, search request, remote batch. None is taken.
    lan.lan.clearSent();
    RawHost x(lan);
    x.send(7911, "stranger's line");
    x.send(7912, "stranger's monitor text");
    x.send(7922, lan::buildSearchRequest("192.168.1.99", "x", 1));
    for (const std::string& d : {"$set$" + settings::headerLine(), std::string("$set$275:7:x"), std::string("$end$")})
        x.send(7912, d);
    // B, which holds A as a member and moved to the same ports, no better.
    b.view.channelIndex = lan::kDualStartChannel;
    b.station.moveToChannel(lan::kDualStartChannel);
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return b.view.memberSlot(k); }, {{"192.168.1.10", true}});
    b.station.sendCaptionLine("member's line", 0);
    run();
    EXPECT_TRUE(a.view.captions.empty());
    EXPECT_TRUE(a.view.monitorTexts.empty());
    EXPECT_TRUE(a.view.batches.empty());
    EXPECT_TRUE(a.station.pendingBatch().empty());
    EXPECT_FALSE(a.view.slots[0].member) << "the stranger's search was registered";
    EXPECT_TRUE(sentTo(lan, 7918).empty()) << "the stranger's search was answered";
    EXPECT_TRUE(a.view.log.empty()) << "dropped unlogged, as any datagram that fails a check";

    // The program on this PC: taken.
    input.relayToDualStart(PortRole::Text, sj("自分の行"));
    input.relayToDualStart(PortRole::Monitor, "typing");
    for (const std::string& d : {"$set$" + settings::headerLine(), std::string("$set$275:7:x"), std::string("$end$")})
        input.relayToDualStart(PortRole::Monitor, d);
    run();
    ASSERT_EQ(a.view.captions.size(), 1u);
    EXPECT_EQ(a.view.captions[0], (std::pair<std::string, std::string>{"127.0.0.1", sj("自分の行")}));
    ASSERT_EQ(a.view.monitorTexts.size(), 1u);
    EXPECT_EQ(a.view.monitorTexts[0].second, "typing");
    EXPECT_EQ(a.view.batches.size(), 1u);

    // Back on a channel of the LAN, the same host is heard again (on the
    // search port: the other program holds the text port here now).
    a.view.channelIndex = 0;
    a.station.moveToChannel(0);
    x.send(6722, lan::buildSearchRequest("192.168.1.99", "x", 1));
    EXPECT_TRUE(a.view.slots[0].member);
    EXPECT_EQ(a.view.slots[0].address, "192.168.1.99");
}

TEST_F(StationTest, ReceivedTextsAreCleanedOfBrokenCharacters)
{
    // Caption line, monitor text and member monitor text, each ending in a
    // lead byte: the next text's first byte must not become its trail.
    ASSERT_NO_FATAL_FAILURE(pair());
    b.station.sendCaptionLine("A\x81\xFF", 0);
    b.station.sendToPartnerMonitor("A\x81");
    b.station.sendToMembers(PortRole::MemberMonitor, "192.168.1.11,A\x81");
    run();
    ASSERT_EQ(a.view.captions.size(), 1u);
    EXPECT_EQ(a.view.captions[0].second, "A@@");
    ASSERT_EQ(a.view.monitorTexts.size(), 1u);
    EXPECT_EQ(a.view.monitorTexts[0].second, "A@");
    ASSERT_EQ(a.view.memberMonitorTexts.size(), 1u);
    EXPECT_EQ(a.view.memberMonitorTexts[0], (std::pair<int, std::string>{0, "A@"}));
}

TEST_F(StationTest, ChannelChangeMovesTheMovingSockets)
{
    net::UdpSocket& probe = a.station.open(PortRole::Probe, nullptr);
    a.view.channelIndex = 3;
    a.station.moveToChannel(3);
    EXPECT_EQ(a.station.socket(PortRole::Text)->LocalPort(), 7011);
    EXPECT_EQ(a.station.socket(PortRole::Text)->RemotePort(), 7011);
    EXPECT_EQ(a.station.socket(PortRole::Search)->LocalPort(), 7022);
    EXPECT_EQ(probe.LocalPort(), 6714) << "the probe port never moves in the display plan";

    // B, still on channel 1, no longer reaches A; on A's channel it does.
    membersByHand();
    b.station.sendCaptionLine("old channel", 0);
    run();
    EXPECT_TRUE(a.view.captions.empty());
    b.view.channelIndex = 3;
    b.station.moveToChannel(3);
    b.station.sendCaptionLine("same channel", 0);
    run();
    ASSERT_EQ(a.view.captions.size(), 1u);
    EXPECT_EQ(a.view.captions[0].second, "same channel");

    // A socket that serves two roles moves between their ports.
    net::UdpSocket& karaoke = a.station.open(PortRole::CharKaraoke, nullptr);
    EXPECT_EQ(karaoke.LocalPort(), 7016);
    a.station.changeRole(karaoke, PortRole::Karaoke);
    EXPECT_EQ(karaoke.LocalPort(), 7028);
    EXPECT_EQ(a.station.socket(PortRole::Karaoke), &karaoke);
    EXPECT_EQ(a.station.socket(PortRole::CharKaraoke), nullptr);
}

TEST_F(StationTest, PortAlreadyTakenIsLoggedAndTheSocketStillSends)
{
    // A second program on B's PC: every port of its window is taken.
    FakeView view;
    view.own = "192.168.1.11";
    lan::Station second(*hostB.network, hostB.host, lan::kDisplayPortPlan, view, view);
    second.open(PortRole::Text);
    second.open(PortRole::Search);
    EXPECT_EQ(view.log, (std::vector<std::string>{sj("ポート使用中：") + "6711", sj("ポート使用中：") + "6722"}));

    setMemberSlots([&view](int k) -> lan::MemberSlotView& { return view.memberSlot(k); }, {{"192.168.1.10", true}});
    second.sendCaptionLine("from the second", 0);
    run();
    ASSERT_EQ(a.view.captions.size(), 1u);
    EXPECT_EQ(a.view.captions[0].second, "from the second");
}

// A main window's sockets, opened by a second program on B's PC where the
// first holds every port: each is kept under the form's name for it, and the
// taken ports are logged in the channel table's order, the delay ports where
// the edition has them.
TEST_F(StationTest, MainSocketsOpenInTheChannelTablesOrder)
{
    FakeView holderView;
    holderView.own = "192.168.1.11";
    lan::Station holder(*hostB.network, hostB.host, lan::kDisplayPortPlan, holderView, holderView);
    for (PortRole role : {PortRole::Probe, PortRole::Echo, PortRole::DelayReport})
        holder.open(role);
    const std::string taken = sj("ポート使用中：");
    const std::vector<std::string> windowPorts{taken + "6711", taken + "6712", taken + "6713", taken + "6718",
                                               taken + "6719", taken + "6721", taken + "6722", taken + "6723",
                                               taken + "6724"};
    for (bool withDelay : {false, true}) {
        SCOPED_TRACE(withDelay ? "with the delay ports" : "without");
        FakeView view;
        view.own = "192.168.1.11";
        lan::Station second(*hostB.network, hostB.host, lan::kDisplayPortPlan, view, view);
        std::array<net::UdpSocket*, 9> s{};
        std::array<net::UdpSocket*, 3> d{};
        std::vector<PortRole> handled;
        const lan::DelaySockets delay{&d[0], &d[1], &d[2], [&handled](PortRole role) -> lan::Station::Handler {
                                          handled.push_back(role);
                                          return [](const std::string&, const std::string&) {};
                                      }};
        lan::openMainSockets(second, {&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], &s[8]},
                             withDelay ? &delay : nullptr);
        std::vector<std::string> expected = windowPorts;
        if (withDelay) {
            expected.insert(expected.begin() + 3, {taken + "6714", taken + "6715"});
            expected.push_back(taken + "6738");
        }
        EXPECT_EQ(view.log, expected);
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(s[i], second.socket(kWindowRoles[i])) << i;
        EXPECT_EQ(d[0], second.socket(PortRole::Probe));
        EXPECT_EQ(d[1], second.socket(PortRole::Echo));
        EXPECT_EQ(d[2], second.socket(PortRole::DelayReport));
        EXPECT_EQ(d[0] != nullptr, withDelay);
        const std::vector<PortRole> delayRoles{PortRole::Probe, PortRole::Echo, PortRole::DelayReport};
        EXPECT_EQ(handled, withDelay ? delayRoles : std::vector<PortRole>{});
    }
}

TEST_F(StationTest, PortLimitsApplyBeforeAnyHandler)
{
    std::vector<std::string> got;
    net::UdpSocket& slide = a.station.open(PortRole::Slide, [&](const std::string& t, const std::string&) { got.push_back(t); });
    RawHost x(lan);
    // The slide port reads a datagram under 2048 bytes whole and drops one
    // of 2048; a zero byte ends the text.
    x.send(slide.LocalPort(), std::string(1500, 'a'));
    x.send(slide.LocalPort(), std::string(2048, 'b'));
    x.send(slide.LocalPort(), std::string("ab\0cd", 5));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::string(1500, 'a'));
    EXPECT_EQ(got[1], "ab");
}

// The senders that may move, size or overwrite something here: the member
// slots whether checked or not, this PC itself, and in send-to-all mode its
// whole classful network, never a broadcast sender.
TEST_F(StationTest, WindowChangesComeFromTheSlotsThisPcOrInSendToAllItsNetwork)
{
    a.host.host.lookup.addresses.push_back("10.1.2.3"); // a second interface
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.view.memberSlot(k); },
                   {{"192.168.1.11", true}, {"192.168.5.7", false}, {"", false}});
    struct Case {
        const char* from;
        bool sendToAll;
        bool taken;
    };
    const Case cases[] = {
        {"192.168.1.11", false, true},  // a checked slot
        {"192.168.5.7", false, true},   // an unchecked slot
        {"192.168.1.10", false, true},  // this PC
        {"10.1.2.3", false, true},      // this PC, its other interface
        {"127.0.0.1", false, true},     // the same PC
        {"192.168.1.99", false, false}, // in no slot
        {"", false, false},             // an empty slot is nobody's
        {"192.168.1.99", true, true},   // send to all: the own network
        {"192.168.77.9", true, false},  // another network of class C
        {"192.168.1.255", true, false}, // a broadcast sender
        {"10.1.2.3", true, true},       // this PC's own addresses stay taken
        {"10.9.9.9", true, false},      // the network is the own address box's
        {"192.168.5.7", true, true},
        {"127.0.0.2", true, false},
    };
    for (const Case& c : cases) {
        a.view.sendToAllOn = c.sendToAll;
        EXPECT_EQ(a.station.acceptsWindowChangesFrom(c.from), c.taken) << c.from << (c.sendToAll ? " to all" : "");
    }
}

} // namespace
} // namespace mirelo::testing
