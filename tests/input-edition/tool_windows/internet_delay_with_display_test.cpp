// The delay measurement between the input edition's internet window and a
// display edition on channel 1, the display edition's own measurement: one
// suite measurement on both sides, so each echoes the other's probes, each
// measures the other, and each one's eight-person monitor shows the
// other's report.
#include "../partners_by_hand.h"

#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"

namespace mirelo::testing {
namespace {

const std::string kA = "192.168.1.10", kD = "192.168.1.20";

TEST(InternetDelayWithDisplay, EachMeasuresTheOtherAndEachMonitorShowsTheOthersReport)
{
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    Station d{lan, "D", {kD + "/24"}};
    makePartnersByHand(lan, a, kA, d, kD);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    a.w().MemberSlots[0].name->setText("D");
    d.w().MemberSlots[0].name->setText("A");
    // 35 ms each way: each round trip is 70 ms, whoever probes.
    net::SimulatedLanOptions slow;
    slow.delayMs = 35;
    lan.lan.setOptions(slow);

    input::TFip_list& internet = a.program->internetWindow();
    internet.DelayTargets[0]->setChecked(true);
    internet.CheckBox14->setChecked(true);
    d.w().DelayTargets[0]->setChecked(true);
    d.w().CheckBox54->setChecked(true);
    // Past two probe ticks and their echoes and reports.
    lan.clock.advance(10000 + 500);
    lan.clock.runUntilIdle();

    EXPECT_EQ(internet.Label10->Caption(), "70") << "the input edition's own delay, to the display edition";
    EXPECT_EQ(d.w().Label175->Caption(), "70") << "the display edition's own delay, to the input edition";
    EXPECT_EQ(a.program->eightPersonMonitorWindow().Rows[0].name->Text(), "D:70");
    EXPECT_EQ(d.program->eightPersonMonitorWindow().nameCells[0]->Text(), "A:70");

}

} // namespace
} // namespace mirelo::testing
