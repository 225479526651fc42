// The slide pre-roll window's automatic run on the simulated LAN with
// virtual time: A runs its pre-roll, B receives the pages. Relative and
// clock mode, the delay and the stretch, the countdown, the stops and
// their messages, the tab changes, the time correction, a run across
// midnight, and the page-time tools of the sheet "ページ全体".
#include "fixtures.h"

#include "suite/slides/slide_file.h"
#include "suite/slides/slide_records.h"
#include "suite/slides/time_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// A page of one line, titled by its number, at a time (empty: none).
Lines timedPages(const std::vector<std::string>& times)
{
    Lines out;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The leading "-" belongs to the title, so tests compare with "-p1" and not "p1". The time
        // sits after the four zeros; an empty entry leaves that field empty, which is how a page
        // without time is made. Each page takes two lines, so page n starts at index 2(n - 1).
        out.push_back("-p" + std::to_string(i + 1) + ",,,,,,,,,0,0,0,0," + times[i] + ",,,");
        out.push_back("line" + std::to_string(i + 1) + ",40,40,24,,,,,,,");
    }
    return out;
}

struct SlideRun : MembersByHand, ::testing::Test {
    // Both stations must run before they get their member tables, and settle() comes last so that
    // start-up traffic is over when a test body begins. A and B list each other as checked.
    SlideRun()
    {
        EXPECT_TRUE(startAll());
        setMembers(a, {{"192.168.1.20", true}});
        setMembers(b, {{"192.168.1.10", true}});
        settle();
    }
    display::TForm3& f() { return a.program->slidePreRollWindow(); }
    display::TForm3& fb() { return b.program->slidePreRollWindow(); }
    // Loads the pages the way a user would, through the window's file button. The dialog's answer
    // has to be queued before the click, since the click is what asks for it. The dialogs are
    // cleared at the end, so counts made after a load start from zero.
    void load(const Lines& lines)
    {
        a.writeFile("run.sl1", slides::slideFileText(lines));
        a.dialogs.fileAnswers = {folderOf(a) / "run.sl1"};
        f().Button3->Click();
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    std::int32_t now() const { return a.w().services().timeOfDay().msSinceMidnight(); }
    // The clock moved on to this time of day.
    void advanceTo(std::int32_t timeOfDay)
    {
        // The second modulo keeps the step from going negative when the target lies past midnight.
        // From 23:59:50 to 00:00:10 the difference is -86380 s; adding a day gives 20 s forward.
        lan.clock.advance(((timeOfDay - now()) % slides::kDayMs + slides::kDayMs) % slides::kDayMs);
    }
    // Reads the page B holds after reception, so it changes only once the datagrams have arrived;
    // run the clock until idle before asking.
    std::string shownAtB() { return slides::PageLine::read(fb().slideReceiver().heldPage().pageLine).Title; }
    // An interval of 0 is how the window's timers are stopped, so the interval alone tells whether
    // a next page is scheduled.
    bool running() { return f().Timer2->Interval() != 0; }
    // Counts dialogs since the last clear. The text must be in CP932, hence the sj() around the
    // literals at the callers.
    int shown(const std::string& cp932) const { return a.dialogs.count(cp932); }
};

constexpr std::int32_t at(int h, int m, int s, int ms = 0) { return ((h * 60 + m) * 60 + s) * 1000 + ms; }

TEST_F(SlideRun, RelativeRunStretchedAndDelayedShowsTheNextPageAt665Seconds)
{
    load(timedPages({"10:00:00:000", "10:10:00:000", "10:20:00:000"}));
    // The stretch box holds seconds per hour: 1 + 360 / 3600 = 1.1. With the delay the second page
    // is due after 600 s x 1.1 + 5 s = 665 s.
    f().Edit42->setText("360");
    f().Edit41->setText("5");
    EXPECT_FLOAT_EQ(f().run().RunStretch, 1.1f);
    EXPECT_EQ(f().run().RunDelayMs, 5000);
    f().Button32->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p1");
    // Edit40 keeps the next page's time as the file has it, without stretch or delay; these show
    // up only in the remaining seconds and the timer.
    EXPECT_EQ(f().Edit40->Text(), "10:10:00:000");
    EXPECT_EQ(f().Edit38->Text(), "665");
    EXPECT_EQ(f().Timer2->Interval(), 665000);

    // One millisecond short of the due time nothing may change. Virtual time makes the boundary
    // exact.
    lan.clock.advance(664999);
    EXPECT_EQ(shownAtB(), "-p1");
    lan.clock.advance(1);
    // The timer fires inside advance(); the sent lines still need the idle run to reach B.
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p2");
    EXPECT_EQ(f().Edit39->Text(), "10:10:00:000");
    EXPECT_EQ(f().Edit8->Text(), "-p2");
    // The next one counts from the start again: 1200 s x 1.1 + 5 s in all.
    EXPECT_EQ(f().Timer2->Interval(), 1325000 - 665000);
}

TEST_F(SlideRun, ClockModeSchedulesByTheTimeOfDay)
{
    // The expected interval for a page due right now is 30 ms and not 0, because 0 would leave the
    // timer stopped. In the third case a delay of 5 s does not make up for a time that is 1 ms
    // past.
    struct Case {
        const char* what;
        std::int32_t ahead; // the next page's time less now
        int delaySeconds;
        int interval; // 0: stopped
        const char* remaining;
    };
    const std::vector<Case> cases = {
        {"now", 0, 0, 30, "0"},
        {"a second ahead", 1000, 0, 1000, "1"},
        {"a millisecond past, whatever the delay", -1, 5, 0, nullptr},
    };
    for (const Case& c : cases) {
        const std::int32_t start = now();
        // The page times are built from the present time, so the cases hold at whatever hour the
        // simulated clock stands.
        load(timedPages({slides::FormatTimeText(start), slides::FormatTimeText(start + c.ahead)}));
        f().Edit41->setText(std::to_string(c.delaySeconds));
        f().CheckBox7->setChecked(true);
        // The stretch has no meaning when pages go by the time of day, so its box is hidden in
        // clock mode and comes back below when the mode is left.
        EXPECT_FALSE(f().Edit42->Visible()) << c.what;
        // Loading runs the clock until idle. Had that moved the time, the offsets in the table
        // would no longer be measured from the click.
        ASSERT_EQ(now(), start) << c.what;
        f().Button32->Click();
        EXPECT_EQ(f().Timer2->Interval(), c.interval) << c.what;
        if (c.remaining) {
            EXPECT_EQ(f().Edit38->Text(), c.remaining) << c.what;
        } else {
            EXPECT_EQ(f().Timer3->Interval(), 0) << c.what;
            EXPECT_EQ(a.dialogs.countContaining(sj("現在時刻より前の時刻が指定されています。今：") +
                                                slides::FormatTimeText(start) + sj(" 指示：") +
                                                slides::FormatTimeText(start)),
                      1)
                << c.what;
        }
        // Leaves relative mode and an empty dialog list for the next case, which sets clock mode
        // again after its own load.
        f().Button33->Click();
        f().CheckBox7->setChecked(false);
        EXPECT_TRUE(f().Edit42->Visible());
        a.dialogs.clear();
    }
}

TEST_F(SlideRun, TheRunStopsAtTheEndAndAtAPageWithoutTime)
{
    // Two pages a second apart: the second is the last, so showing it ends the run with one
    // message.
    load(timedPages({"10:00:00:000", "10:00:01:000"}));
    f().Button32->Click();
    lan.clock.advance(1000);
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p2");
    EXPECT_FALSE(running());
    EXPECT_EQ(shown(sj("前ロールが終わった")), 1);

    // Here the run finds nothing to schedule at the start itself, so it stops without the clock
    // moving. The remaining seconds and the three time boxes fall back to zero instead of keeping
    // values of the run before.
    load(timedPages({"10:00:00:000", ""}));
    f().Button32->Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(shown(sj("★次のページに時間指定がない。")), 1);
    EXPECT_EQ(f().Edit38->Text(), "0");
    for (const ui::Edit* e : {f().Edit39, f().Edit40, f().Edit31})
        EXPECT_EQ(e->Text(), "00:00:00:000") << e->Name();

    // A malformed next time stops with its message instead of a step.
    load(timedPages({"10:00:00:000", "10:00"}));
    f().Button32->Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(shown(sj("時間指定がまちがっている。 :  10:00")), 1);
}

TEST_F(SlideRun, DelaySliderStretchFloorAndCountdown)
{
    f().CheckBox7->setChecked(true);
    // The slider's zero is at 900 and a step is a tenth of a second: (915 - 900) / 10 = 1.5 and
    // (780 - 900) / 10 = -12. Moving it also leaves clock mode, which is why the box was checked
    // first.
    f().TrackBar1->setPosition(915);
    EXPECT_EQ(f().Edit41->Text(), "1.5");
    EXPECT_EQ(f().run().RunDelayMs, 1500);
    EXPECT_FALSE(f().CheckBox7->Checked());
    f().TrackBar1->setPosition(780);
    EXPECT_EQ(f().Edit41->Text(), "-12");
    f().TrackBar1->setPosition(900);
    EXPECT_EQ(f().Edit41->Text(), "0");
    EXPECT_EQ(f().run().RunDelayMs, 0);

    // 1 - 4000 / 3600 would be negative and turn the page order round. The entry is held at -3240,
    // which gives 1 - 3240 / 3600 = 0.1, and the box shows the held value.
    f().Edit42->setText("-4000");
    EXPECT_EQ(f().Edit42->Text(), "-3240");
    EXPECT_FLOAT_EQ(f().run().RunStretch, 0.1f);
    // Back to a stretch of 1; the slider has already put the delay at 0, so the count below runs
    // on the bare page times.
    f().Edit42->setText("0");

    // 5.5 s to the next page: "5", then a count a second down to 0,
    // where it stays until the page comes.
    load(timedPages({"10:00:00:000", "10:00:05:500", "10:00:09:000"}));
    f().Button32->Click();
    // The first value is taken before the clock moves: 5500 ms left shows as "5", rounded down.
    std::vector<std::string> counted{f().Edit38->Text()};
    for (int i = 0; i < 5; ++i) {
        lan.clock.advance(1000);
        counted.push_back(f().Edit38->Text());
    }
    EXPECT_EQ(counted, (Lines{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(f().Timer3->Interval(), 0);
    // The last half second brings the second page. The next is 3.5 s off, so the count restarts at
    // "3" and its timer runs again.
    lan.clock.advance(500);
    EXPECT_EQ(f().Edit38->Text(), "3");
    EXPECT_EQ(f().Timer3->Interval(), 1000);
}

TEST_F(SlideRun, AUserTabChangeStopsTheRunAndTheRunsOwnDoesNot)
{
    load(timedPages({"10:00:00:000", "10:00:10:000", "10:00:20:000"}));
    // Set from code, to a tab other than the sending one, so that the start has to change the tab
    // itself.
    f().PageControl1->setActivePage(f().TabSave);
    f().Button32->Click();
    EXPECT_EQ(f().PageControl1->ActivePage(), f().TabShowSend);
    EXPECT_TRUE(running());
    lan.clock.advance(10000);
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p2");
    EXPECT_TRUE(running());
    // clickTab stands for the user's own click, unlike setActivePage above. It has to stop both
    // the page timer and the countdown.
    f().PageControl1->clickTab(f().TabEdit);
    EXPECT_FALSE(running());
    EXPECT_EQ(f().Timer3->Interval(), 0);
}

TEST_F(SlideRun, TimeCorrectionWritesTheMomentAndShowsTheNextPageAtOnce)
{
    load(timedPages({"10:00:00:000", "10:05:00:000", "10:09:00:000"}));
    f().Button32->Click();
    lan.clock.advance(90000);
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p1");
    f().Button39->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p2");
    EXPECT_EQ(slides::PageLine::read(f().RichEdit2->line(2)).PageTime, "10:01:30:000");
    EXPECT_EQ(f().Edit39->Text(), "10:01:30:000");
    // The third page keeps its time: 540 s from the start less the 90 s gone leave 450 s.
    EXPECT_EQ(f().Timer2->Interval(), at(0, 9, 0) - 90000);

    f().CheckBox7->setChecked(true);
    f().Button39->Click();
    EXPECT_EQ(shown(sj("時刻指定の時は、この機能は使えません。")), 1);
    EXPECT_EQ(shownAtB(), "-p2");
}

TEST_F(SlideRun, ARunAcrossMidnightKeepsItsPageSpacing)
{
    load(timedPages({"10:00:00:000", "10:00:20:000", "10:00:40:000"}));
    // The run starts ten seconds before midnight, so the second page is due at 00:00:10. Relative
    // runs go by the gap between page times and not by the time of day.
    advanceTo(at(23, 59, 50));
    f().Button32->Click();
    lan.clock.advance(19999);
    EXPECT_EQ(shownAtB(), "-p1");
    lan.clock.advance(1);
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtB(), "-p2");
    // Proves that the clock really passed midnight during the run; without it the spacing check
    // would say little.
    EXPECT_LT(now(), at(0, 1, 0));
    EXPECT_EQ(f().Timer2->Interval(), 20000);
}

TEST_F(SlideRun, PageTimeButtonsStayWithinTheDay)
{
    // The buttons are named by member pointers because a case is written before the window is at
    // hand; the loop binds them to A's window.
    struct Case {
        const char* from;
        ui::Button* display::TForm3::*button;
        const char* to;
    };
    // A result outside the day becomes 00:00:00:000 at either end. Half a second past midnight
    // taken below zero stops at zero and does not come back near 23:59:59.
    const std::vector<Case> cases = {
        {"23:59:59:000", &display::TForm3::Button42, "00:00:00:000"},
        {"00:00:00:500", &display::TForm3::Button43, "00:00:00:000"},
        {"00:59:00:000", &display::TForm3::Button40, "01:00:00:000"},
        {"01:00:00:000", &display::TForm3::Button47, "00:00:00:000"},
        {"00:00:00:000", &display::TForm3::Button44, "00:00:00:100"},
        {"00:00:00:000", &display::TForm3::Button48, "00:00:00:250"},
        {"00:00:01:000", &display::TForm3::Button49, "00:00:00:750"},
        // A box that holds no time stays as it is.
        {"10:00", &display::TForm3::Button42, "10:00"},
        {"25:00:00:000", &display::TForm3::Button42, "25:00:00:000"},
    };
    f().PageControl1->setActivePage(f().TabEdit);
    // The amount for Button48 and Button49, in seconds: 0 + 250 ms and 1000 - 250 = 750 ms in the
    // table.
    f().Edit46->setText("0.25");
    for (const Case& c : cases) {
        // The other radio button is chosen first, so the check after the click shows that the
        // button itself switched to RadioButton62. That happens even where the box holds no time.
        f().RadioButton60->setChecked(true);
        f().Edit31->setText(c.from);
        (f().*c.button)->Click();
        EXPECT_EQ(f().Edit31->Text(), c.to) << c.from;
        EXPECT_TRUE(f().RadioButton62->Checked()) << c.from;
    }
    // A step the boxes cannot hold in 32 bits.
    f().Edit44->setText("2000000000");
    f().Edit31->setText("12:00:00:000");
    // The sum leaves the day by far and ends at zero like the smaller steps, with no wrapped or
    // negative time.
    f().Button46->Click();
    EXPECT_EQ(f().Edit31->Text(), "00:00:00:000");
    // Committed: the page's line holds the time.
    EXPECT_EQ(slides::PageLine::read(f().RichEdit2->line(0)).PageTime, "00:00:00:000");
}

TEST_F(SlideRun, TheMemoryRestoresTheTimeButStoresItOnlyAtTheNextCommit)
{
    load(timedPages({"10:00:00:000", "11:00:00:000"}));
    f().PageControl1->setActivePage(f().TabEdit);
    // Button50 copies the page's time into the memory box Edit47; Button51 brings it back to
    // Edit31.
    f().Button50->Click();
    EXPECT_EQ(f().Edit47->Text(), "10:00:00:000");
    f().RadioButton60->setChecked(true);
    f().Edit31->setText("00:00:00:000");
    // Lowered by hand after the edits above, so that the check below shows whether Button51 raises
    // it.
    f().PageEdited = false;
    f().Button51->Click();
    EXPECT_EQ(f().Edit31->Text(), "10:00:00:000");
    EXPECT_TRUE(f().RadioButton62->Checked());
    EXPECT_FALSE(f().PageEdited);
    f().Edit47->setText("12:34:56:789");
    f().Button51->Click();
    // Edit31 now holds 12:34:56:789, yet the page line has the old time: the restore alone writes
    // nothing to the pre-roll.
    EXPECT_EQ(slides::PageLine::read(f().RichEdit2->line(0)).PageTime, "10:00:00:000");
    // Button51 leaves the flag down, so the test raises it in place of a user's edit before the
    // commit.
    f().PageEdited = true;
    f().CommitAndRenderPage();
    EXPECT_EQ(slides::PageLine::read(f().RichEdit2->line(0)).PageTime, "12:34:56:789");
}

} // namespace
} // namespace mirelo::testing
