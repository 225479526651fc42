// The network delay measurement between displays on virtual time: the
// probe, the echo and the report, the colours of the input row and of the
// eight-person monitor, the texts of the labels, and what the answering
// side refuses.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <regex>

namespace mirelo::testing {
namespace {

constexpr int kProbePort = 6714;
constexpr int kEchoPort = 6715;
constexpr int kReportPort = 6738;
constexpr ui::Color kYellow = 0x00FFFF;

// A (.10) measures B (.20) in its slot 1; B has A in its slot 1 and X
// (.99, a bare host) in slot 2; A has X in slot 2 too.
struct Delay : ::testing::Test, MembersByHand {
    void SetUp() override
    {
        ASSERT_TRUE(startAll());
        setMembers(a, {{"192.168.1.20", true}, {"192.168.1.99", true}});
        setMembers(b, {{"192.168.1.10", true}, {"192.168.1.99", true}});
        a.w().MemberSlots[1].name->setText("X");
        settle();
    }
    // The clock a probe sent now would carry.
    int clockNow() const
    {
        const app::TimeOfDay t = a.w().services().timeOfDay();
        return t.second * 1000 + t.millisecond;
    }
    // On to the moment the clock of the minute reads ms.
    void advanceToClock(int ms)
    {
        lan.clock.advance(((ms - clockNow()) % 60000 + 60000) % 60000);
    }
    void fromX(int port, const std::string& bytes, const std::string& to = "192.168.1.10")
    {
        x->sendTo(to, port, bytes, nullptr);
        lan.clock.runUntilIdle();
    }
    // An echo from X of a probe sent ms milliseconds ago.
    void echoAfter(int ms) { fromX(kEchoPort, std::to_string(((clockNow() - ms) % 60000 + 60000) % 60000)); }
};

TEST_F(Delay, AProbeAtTheEndOfAMinuteEchoedIntoTheNextGivesEightyMilliseconds)
{
    net::SimulatedLanOptions slow;
    slow.delayMs = 40; // each way
    lan.lan.setOptions(slow);
    wb().CheckBox53->setChecked(true);
    wa().DelayTargets[0]->setChecked(true);
    // Switched on 5000 ms before the tick at 59.950 s.
    advanceToClock(59950 - 5000);
    wa().CheckBox54->setChecked(true);
    lan.clock.advance(5000);
    EXPECT_EQ(wa().Label175->Caption(), "time out") << "the first tick has no echo yet";
    EXPECT_TRUE(std::regex_match(wa().Label176->Caption(), std::regex("\\(\\d{1,2}:\\d\\d:59\\)")))
        << wa().Label176->Caption();
    lan.clock.advance(80);

    const auto probes = sentTo(lan, kProbePort);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].toAddress, "192.168.1.20");
    EXPECT_EQ(probes[0].bytes, "59950");
    const auto echoes = sentTo(lan, kEchoPort);
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0].toAddress, "192.168.1.10");
    EXPECT_EQ(echoes[0].bytes, "59950");
    EXPECT_EQ(clockNow(), 30);
    EXPECT_EQ(wa().Label175->Caption(), "80");
    EXPECT_EQ(wa().Panel1->color(), ui::clBtnFace);
    EXPECT_FALSE(wa().Delay->awaitingEcho);
    // The report goes to every checked member; B, which only answers,
    // reports nothing.
    const auto reports = sentTo(lan, kReportPort);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].toAddress, "192.168.1.20");
    EXPECT_EQ(reports[1].toAddress, "192.168.1.99");
    EXPECT_EQ(reports[0].bytes, "80");
    EXPECT_EQ(reports[0].fromAddress, "192.168.1.10");
}

TEST_F(Delay, TheInputRowAndTheMonitorTakeTheDelayColours)
{
    // A measures X, whose echoes the cases fake.
    wa().DelayTargets[1]->setChecked(true);
    wa().CheckBox54->setChecked(true);
    lan.clock.advance(5000);
    auto& monitor = a.program->eightPersonMonitorWindow();
    const ui::Color normal = 0x123456;
    monitor.ColorDialog1.Color = normal;
    const std::pair<int, ui::Color> cases[] = {
        {99, ui::clBtnFace}, {100, kYellow}, {199, kYellow}, {200, ui::clRed}, {0, ui::clBtnFace},
    };
    for (const auto& [ms, colour] : cases) {
        SCOPED_TRACE(ms);
        echoAfter(ms);
        EXPECT_EQ(wa().Label175->Caption(), std::to_string(ms));
        EXPECT_EQ(wa().Panel1->color(), colour);
        // The same delay reported by X, in slot 2.
        fromX(kReportPort, std::to_string(ms));
        EXPECT_EQ(monitor.nameCells[1]->Text(), "X:" + std::to_string(ms));
        EXPECT_EQ(monitor.nameCells[1]->color(), colour == ui::clBtnFace ? normal : colour);
    }
    // Switching off gives the row its normal colour back.
    echoAfter(250);
    ASSERT_EQ(wa().Panel1->color(), ui::clRed);
    wa().CheckBox53->setChecked(false);
    EXPECT_FALSE(wa().CheckBox54->Checked());
    EXPECT_EQ(wa().Timer3->Interval(), 0);
    EXPECT_EQ(wa().Panel1->color(), ui::clBtnFace);
}

TEST_F(Delay, EachTickSaysWhoIsMeasuredOrThatNoEchoCame)
{
    wa().CheckBox54->setChecked(true);
    EXPECT_TRUE(wa().CheckBox53->Checked());
    EXPECT_EQ(wa().Timer3->Interval(), 5000);
    lan.clock.advance(5000);
    EXPECT_EQ(wa().Label175->Caption(), sj("計測対象未指定"));
    wa().DelayTargets[2]->setChecked(true); // slot 3, unchecked
    lan.clock.advance(5000);
    EXPECT_EQ(wa().Label175->Caption(), sj("計測対象がいない"));
    EXPECT_TRUE(sentTo(lan, kProbePort).empty());
    // B measured, but not answering: every tick after the first probe
    // finds no echo.
    wa().DelayTargets[0]->setChecked(true);
    lan.clock.advance(5000);
    lan.clock.advance(5000);
    EXPECT_EQ(wa().Label175->Caption(), "time out");
    EXPECT_EQ(sentTo(lan, kProbePort).size(), 2u);
    EXPECT_TRUE(sentTo(lan, kEchoPort).empty());
    // Only the member probed ends the wait, even with an echo that is no
    // clock; an echo from anybody else is not taken.
    fromX(kEchoPort, std::to_string(clockNow()));
    EXPECT_TRUE(wa().Delay->awaitingEcho);
    EXPECT_EQ(wa().Label175->Caption(), "time out");
    wb().chien_NMUDP2->setRemoteHost("192.168.1.10");
    wb().chien_NMUDP2->SendBuffer("abc");
    lan.clock.runUntilIdle();
    EXPECT_FALSE(wa().Delay->awaitingEcho);
    EXPECT_EQ(wa().Label175->Caption(), "time out");
}

TEST_F(Delay, TheEchoAnswersOnlyMembersProbesOfAClock)
{
    auto& w = wb();
    fromX(kProbePort, "12345", "192.168.1.20");
    EXPECT_TRUE(sentTo(lan, kEchoPort).empty()) << "not answering";
    w.CheckBox53->setChecked(true);
    for (const char* bad : {"abc", "60000", "-1", "$10", "12 ", "", "123456"})
        fromX(kProbePort, bad, "192.168.1.20");
    fromX(kProbePort, std::string(1024, '1'), "192.168.1.20");
    EXPECT_TRUE(sentTo(lan, kEchoPort).empty());
    fromX(kProbePort, "12345", "192.168.1.20");
    auto echoes = sentTo(lan, kEchoPort);
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0].toAddress, "192.168.1.99");
    EXPECT_EQ(echoes[0].bytes, "12345");
    // Once X is no longer a checked member, its probes go unanswered.
    w.MemberSlots[1].member->setChecked(false);
    fromX(kProbePort, "12345", "192.168.1.20");
    EXPECT_EQ(sentTo(lan, kEchoPort).size(), 1u);
    // Answering only, B sends no report even for an echo.
    fromX(kEchoPort, "0", "192.168.1.20");
    EXPECT_TRUE(sentTo(lan, kReportPort).empty());
}

TEST_F(Delay, ReportsAreShownOnlyFromSlotsAndOnlyAsIntegersWhileMeasuring)
{
    auto& monitor = a.program->eightPersonMonitorWindow();
    const std::string before = monitor.nameCells[1]->Text();
    fromX(kReportPort, "150");
    EXPECT_EQ(monitor.nameCells[1]->Text(), before) << "not measuring";
    wa().CheckBox54->setChecked(true);
    fromX(kReportPort, "150ms");
    fromX(kReportPort, std::string(1024, '1'));
    EXPECT_EQ(monitor.nameCells[1]->Text(), before);
    wa().MemberSlots[1].address->setText("192.168.1.98");
    fromX(kReportPort, "150");
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(monitor.nameCells[k]->Text().find("150"), std::string::npos) << k;
}

} // namespace
} // namespace mirelo::testing
