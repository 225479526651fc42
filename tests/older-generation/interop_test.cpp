// The older generation beside a display edition on the simulated LAN:
// caption lines cross in plain text both ways, a display edition's time
// prefix shown here as it came.
#include "fixtures.h"

#include "../display-edition/station.h"
#include "suite/lan/text_line.h"

namespace mirelo::testing {
namespace {

TEST(OlderInteropTest, CaptionLinesCrossBetweenAnOlderAndADisplayEditionInPlainText)
{
    Lan lan;
    OlderStation a(lan, "A", {"192.168.1.10/24"});
    Station d(lan, "D", {"192.168.1.20/24"});
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    setMemberSlots([&a](int k) -> lan::MemberSlotView& { return a.slot(k); }, {{"192.168.1.20", true}});
    a.w().CheckBox6->setChecked(true);
    setMemberSlots([&d](int k) -> lan::MemberSlotView& { return d.w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.10", true}});
    d.w().CheckBox6->setChecked(true);
    d.w().CheckBox42->setChecked(false);

    // A display edition's line with its input time in front shows here
    // as it came.
    d.w().CheckBox24->setChecked(true);
    d.w().SendTextToMembers("D1");
    lan.clock.runUntilIdle();
    const int n = a.w().RichEdit2->lineCount();
    ASSERT_GT(n, 0);
    const std::string shown = a.w().RichEdit2->line(n - 1);
    EXPECT_TRUE(lan::hasTimePrefix(shown)) << shown;
    EXPECT_EQ(shown.substr(lan::kTimePrefixBytes), "D1");

    // A line committed here shows there, cipher off.
    d.w().CheckBox24->setChecked(false);
    a.w().SendInputLine(sj("あいう"));
    lan.clock.runUntilIdle();
    const int m = d.w().RichEdit2->lineCount();
    ASSERT_GT(m, 0);
    EXPECT_EQ(d.w().RichEdit2->line(m - 1), sj("あいう"));
}

} // namespace
} // namespace mirelo::testing
