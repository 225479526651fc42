/*
 * Pins the port plans as numbers. A port is its role's base plus 100 for each channel if the
 * plan's entry moves, and the bare base if it is fixed, so the same role can land on different
 * ports in two editions. The plans also carry the read and drop sizes of each socket, the number
 * of channels and the dual-start channel. The free functions basePort, portFor and dualStartPort
 * answer without being given a plan.
 */
#include "suite/lan/port_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace mirelo::lan;

namespace {

TEST(PortPlanTest, ClassfulBroadcast)
{
    // The first number of the address chooses how much of it is kept: 10 keeps one part, 150 and
    // 172 keep two, 192 keeps three. 230 is treated like 192, and the loopback address has no
    // broadcast, which shows as an empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"192.168.1.20", "192.168.1.255"}, {"10.1.2.3", "10.255.255.255"},
        {"172.16.5.9", "172.16.255.255"},  {"150.10.20.30", "150.10.255.255"},
        {"230.1.2.3", "230.1.2.255"},      {"127.0.0.1", ""},
    };
    for (const auto& [own, expected] : cases)
        EXPECT_EQ(classfulBroadcast(own), expected) << own;
}

TEST(PortPlanTest, EditionPlansNameTheSuiteBasePorts)
{
    // A role has one base port whichever edition opens it; what differs is
    // what moves with the channel.
    EXPECT_EQ(basePort(PortRole::PaletteLink), 6717);
    EXPECT_EQ(basePort(PortRole::Cue), 6720);
    EXPECT_EQ(basePort(PortRole::Palette), 6730);
    EXPECT_EQ(basePort(PortRole::PaletteMonitor), 6732);
    EXPECT_EQ(basePort(PortRole::PreRollMonitorLower), 6734);
    EXPECT_EQ(basePort(PortRole::PreRollMonitorUpper), 6735);
    EXPECT_EQ(basePort(PortRole::Correction), 6739);
    for (const PortPlan* plan : {&kDisplayPortPlan, &kInputEditionPortPlan})
        for (const PortSpec& p : plan->ports)
            EXPECT_EQ(p.base, basePort(p.role)) << p.base;

    // The display plan has no role of the input edition's own windows.
    EXPECT_EQ(kDisplayPortPlan.find(PortRole::Palette), nullptr);
    // Channels count from 0, so 13 channels end at 12, the dual-start one. The input edition stops
    // at 11 and has -1 for no such channel.
    EXPECT_EQ(kDisplayPortPlan.channelCount, 13);
    EXPECT_EQ(kDisplayPortPlan.dualStartChannel, 12);
    EXPECT_EQ(kInputEditionPortPlan.channelCount, 12);
    EXPECT_EQ(kInputEditionPortPlan.dualStartChannel, -1);
}

TEST(PortPlanTest, WhatMovesWithTheChannelIsTheEditions)
{
    struct Case {
        const PortPlan* plan;
        PortRole role;
        int channel;
        int port;
    };
    // Text on channel 2 is 6711 + 2 * 100 = 6911, while Cue stays at 6720 on the same channel
    // because its entry is fixed. A negative channel gives the base port, as channel 0 does, and
    // channel 12 gives 6722 + 1200 = 7922.
    const std::vector<Case> cases = {
        {&kDisplayPortPlan, PortRole::Text, 2, 6911},
        {&kDisplayPortPlan, PortRole::Probe, 2, 6714}, // fixed in the display
        {&kInputEditionPortPlan, PortRole::Probe, 2, 6914},
        {&kInputEditionPortPlan, PortRole::Palette, 2, 6930},
        {&kInputEditionPortPlan, PortRole::Ruby, 2, 6936},
        {&kInputEditionPortPlan, PortRole::Cue, 2, 6720},
        {&kInputEditionPortPlan, PortRole::DelayReport, 2, 6738},
        {&kInputEditionPortPlan, PortRole::Correction, 2, 6739},
        {&kDisplayPortPlan, PortRole::Search, -3, 6722},
        {&kDisplayPortPlan, PortRole::Search, 12, 7922},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.plan->portFor(c.role, c.channel), c.port) << c.port;
    EXPECT_EQ(portFor(PortRole::Text, 3), 7011);
}

TEST(PortPlanTest, DualStartPortsAreTheBasePlus1200)
{
    // 1200 is twelve channels of 100, so Text goes from 6711 to 7911. Correction is shifted as
    // well, although the input edition's plan keeps it fixed.
    const std::vector<std::pair<PortRole, int>> cases = {
        {PortRole::Text, 7911},    {PortRole::Rewrite, 7913}, {PortRole::CharKaraoke, 7916},
        {PortRole::EditCommand, 7923}, {PortRole::Karaoke, 7928}, {PortRole::Telop, 7931},
        {PortRole::Slide, 7933},   {PortRole::Ruby, 7936},    {PortRole::Correction, 7939},
    };
    for (const auto& [role, port] : cases)
        EXPECT_EQ(dualStartPort(role), port);
    // The display edition's dual-start channel is where those land.
    EXPECT_EQ(portFor(PortRole::Text, kDualStartChannel), dualStartPort(PortRole::Text));
}

TEST(PortPlanTest, TheDisplayPlanReadsASlideDatagramWholeBelowItsDropLimit)
{
    // find gives a null pointer for a role the plan lacks, so the test has to stop here before it
    // reads the entry.
    const PortSpec* slide = kDisplayPortPlan.find(PortRole::Slide);
    ASSERT_NE(slide, nullptr);
    // The limit is the first size that is dropped: the longest datagram kept has 2047 bytes, just
    // what one read takes.
    EXPECT_EQ(slide->dropAt, 2048);
    EXPECT_EQ(slide->readSize, 2047);
}

} // namespace

namespace {

// The older generation's eighteen sockets, typed from its channel table:
// every one moves, none is enciphered.
TEST(PortPlanTest, TheOlderPlanIsItsChannelTable)
{
    struct Row {
        PortRole role;
        int base, dropAt, readSize;
    };
    // The order is part of the check, since entries are compared by index and not looked up by
    // role; it does not follow the port numbers throughout.
    const std::vector<Row> rows = {
        {PortRole::Text, 6711, 1024, 1024},          {PortRole::Monitor, 6712, 1024, 1024},
        {PortRole::Rewrite, 6713, 256, 256},         {PortRole::Answer, 6718, 256, 256},
        {PortRole::Pairing, 6719, 256, 256},         {PortRole::Cue, 6720, 256, 256},
        {PortRole::MemberMonitor, 6721, 1024, 1024}, {PortRole::Search, 6722, 256, 256},
        {PortRole::EditCommand, 6723, 256, 256},     {PortRole::Leave, 6724, 256, 256},
        {PortRole::Relay, 6729, 256, 256},           {PortRole::PracticeExample, 6725, 1024, 1024},
        {PortRole::PracticeCountdown, 6726, 256, 256}, {PortRole::Liaison, 6727, kNoDrop, 1023},
        {PortRole::Karaoke, 6728, kNoDrop, 255},     {PortRole::Palette, 6730, 1024, 1024},
        {PortRole::PaletteMonitor, 6732, 256, 255},  {PortRole::Telop, 6731, 1024, 1024},
    };
    const PortPlan& plan = kOlderGenerationPortPlan;
    // Stops on a different count, as the loop below would otherwise index past the end of the
    // plan's entries.
    ASSERT_EQ(plan.ports.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PortSpec& p = plan.ports[i];
        EXPECT_EQ(p.role, rows[i].role) << i;
        EXPECT_EQ(p.base, rows[i].base) << i;
        EXPECT_EQ(p.base, basePort(p.role)) << i;
        EXPECT_EQ(p.dropAt, rows[i].dropAt) << i;
        EXPECT_EQ(p.readSize, rows[i].readSize) << i;
        EXPECT_TRUE(p.moves) << i;
        EXPECT_FALSE(p.cipher) << i;
        // Channel 11 is the last of the twelve, so the highest Text port is 6711 + 1100 = 7811.
        EXPECT_EQ(plan.portFor(p.role, 11), p.base + 1100) << i;
    }
    // 65507 is the largest UDP payload over IPv4: 65535 less 20 bytes of IP header and 8 of UDP
    // header.
    EXPECT_GT(kNoDrop, 65507) << "no UDP datagram reaches it";
    EXPECT_EQ(plan.channelCount, 12);
    EXPECT_EQ(plan.dualStartChannel, -1);
    EXPECT_EQ(plan.fieldOverflow, FieldOverflow::Drop);
    for (const PortPlan* other : {&kDisplayPortPlan, &kLaterDisplayPortPlan, &kInputEditionPortPlan})
        EXPECT_EQ(other->fieldOverflow, FieldOverflow::Cut);
}

} // namespace
