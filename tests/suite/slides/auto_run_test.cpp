/*
 * Checks the timing of an automatic page run at two levels: the arithmetic as plain functions,
 * then the run object driving a list of items. A run is tied to two anchors, the clock at its
 * start and the page time shown then, and relative steps are computed from those. The list view
 * takes the place of the clock and both timers: a test sets the time, calls a tick by hand and
 * reads back the interval asked for, where 0 means stopped. start moves to the next item before it
 * anchors, while startAtShown anchors where the view stands.
 */
#include "suite/slides/auto_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

// Gives a time of day as milliseconds since midnight: at(0, 1, 30) is 90000. It serves for
// durations under a day as well.
constexpr std::int32_t at(int h, int m, int s, int ms = 0) { return ((h * 60 + m) * 60 + s) * 1000 + ms; }

TEST(NextRunStep, FollowsClockAndRelativeRules)
{
    struct Case {
        const char* what;
        RunTiming timing;
        RunAnchors anchors;
        std::int32_t next, now;
        RunStep::Kind kind;
        std::int32_t interval;
    };
    // 360 s more per hour is 1 + 360/3600, a stretch of 1.1.
    const float stretch360 = stretchFromSecondsPerHour(360);
    // Anchors are given as clock, then page time. In the first case the pages lie 600 s apart: 600
    // x 1.1 = 660 s, plus 5 s of delay, is 665000 ms. Across midnight, 23:59:50 to 00:00:05 counts
    // as 15 s gone, which leaves 5 s of the 20. In clock mode the passed check comes before the
    // delay: 12:00:00 plus 5 s would still lie ahead of 12:00:00.001, yet the answer is Passed.
    const std::vector<Case> cases = {
        {"relative: 600 s x 1.1 + 5 s", {false, 5000, stretch360}, {at(9, 0, 0), at(10, 0, 0)}, at(10, 10, 0),
         at(9, 0, 0), RunStep::Kind::Interval, 665000},
        {"relative: part of it already gone", {false, 0, 1.0f}, {at(9, 0, 0), at(10, 0, 0)}, at(10, 0, 20),
         at(9, 0, 5), RunStep::Kind::Interval, 15000},
        {"relative: a moment passed gives the shortest step", {false, 0, 1.0f}, {at(9, 0, 0), at(10, 0, 0)},
         at(10, 0, 20), at(9, 0, 30), RunStep::Kind::Interval, 30},
        {"relative: a large negative delay", {false, -90000, 1.0f}, {at(9, 0, 0), at(10, 0, 0)}, at(10, 0, 20),
         at(9, 0, 0), RunStep::Kind::Interval, 30},
        {"relative: across midnight the spacing stays", {false, 0, 1.0f}, {at(23, 59, 50), at(10, 0, 0)},
         at(10, 0, 20), at(0, 0, 5), RunStep::Kind::Interval, 5000},
        {"relative: an earlier next page follows at once", {false, 0, 1.0f}, {at(9, 0, 0), at(10, 0, 0)},
         at(9, 0, 0), at(9, 0, 0), RunStep::Kind::Interval, 30},
        {"relative: a stretched day stays within the longest step", {false, kLongestDelayMs, 10.0f},
         {0, 0}, kDayMs - 1, 0, RunStep::Kind::Interval, kLongestStepMs},
        {"clock: now is the next time", {true, 0, 1.0f}, {}, at(12, 0, 0), at(12, 0, 0), RunStep::Kind::Interval,
         30},
        {"clock: a second ahead", {true, 0, 1.0f}, {}, at(12, 0, 1), at(12, 0, 0), RunStep::Kind::Interval, 1000},
        {"clock: the delay adds", {true, 2500, 1.0f}, {}, at(12, 0, 1), at(12, 0, 0), RunStep::Kind::Interval,
         3500},
        {"clock: a millisecond past stops, whatever the delay", {true, 5000, 1.0f}, {}, at(12, 0, 0),
         at(12, 0, 0, 1), RunStep::Kind::Passed, 0},
        {"clock: a negative delay past now gives the shortest step", {true, -5000, 1.0f}, {}, at(12, 0, 1),
         at(12, 0, 0), RunStep::Kind::Interval, 30},
    };
    for (const Case& c : cases) {
        const RunStep step = nextRunStep(c.timing, c.anchors, c.next, c.now);
        EXPECT_EQ(step.kind, c.kind) << c.what;
        // The interval has a meaning for Kind::Interval; the 0 in the Passed case merely fills the
        // column.
        if (c.kind == RunStep::Kind::Interval) {
            EXPECT_EQ(step.intervalMs, c.interval) << c.what;
        }
    }
}

TEST(CorrectedItemTime, IsTheItemTimeOfThisMomentWithinOneDay)
{
    // This turns the step rule round, from clock to page time. At stretch 1, 90 s of run are 90 s
    // of pages. In the next check 1210 s of run are halved to 605 s, and 5 s of delay off that
    // leave 600 s, so 10:00:00 becomes 10:10:00.
    EXPECT_EQ(correctedItemTime({false, 0, 1.0f}, {at(10, 0, 0), at(10, 0, 0)}, at(10, 1, 30)), at(10, 1, 30));
    // Stretched by 2 (the delay is taken off after the stretch): 1210 s of
    // run less 5 s are 600 s of pages.
    EXPECT_EQ(correctedItemTime({false, 5000, stretchFromSecondsPerHour(3600)}, {at(9, 0, 0), at(10, 0, 0)},
                                at(9, 20, 10)),
              at(10, 10, 0));
    // No time has run, and 60 s of delay come off page time 0; the result is held at the start of
    // the day and does not wrap to the evening before.
    EXPECT_EQ(correctedItemTime({false, 60000, 1.0f}, {at(9, 0, 0), 0}, at(9, 0, 0)), 0);
    // 23 h of run at stretch 0.1 would be 230 h of pages, so the result is held at the last
    // millisecond of the day.
    EXPECT_EQ(correctedItemTime({false, 0, 0.1f}, {0, at(23, 0, 0)}, at(23, 0, 0)), kDayMs - 1);
}

TEST(RunSettings, DelayAndStretchAreHeldWithinTheirBounds)
{
    // Fractions of a millisecond are cut towards zero: -1.9999 s is -1999.9 ms and gives -1999.
    // The huge values must be bounded while still floating point, since converting a double beyond
    // the integer's range is undefined.
    EXPECT_EQ(delayMsFromSeconds(1.5), 1500);
    EXPECT_EQ(delayMsFromSeconds(-1.9999), -1999);
    EXPECT_EQ(delayMsFromSeconds(1e12), kLongestDelayMs);
    EXPECT_EQ(delayMsFromSeconds(-1e300), -kLongestDelayMs);
    // The stretch is 1 + s/3600, held between 0.1 and 10. -4000 would come out below zero and is
    // raised to 0.1; -3240 and 32400 land exactly on the two bounds.
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(-4000), 0.1f);
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(-3240), 0.1f);
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(0), 1.0f);
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(360), 1.1f);
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(32400), 10.0f);
    EXPECT_FLOAT_EQ(stretchFromSecondsPerHour(2000000000), 10.0f);
}

// A list of timed items; "shown" is the item last shown.
class ListView final : public AutoRunView {
public:
    std::vector<std::string> times; // an empty text: an item without a time
    int shown = 0;
    std::int32_t now = 0;
    bool clock = false;
    std::int32_t step = 0, countdown = 0;
    std::string nowText = "00:00:00:000", nextText = "00:00:00:000", remaining = "0";
    std::vector<Report> reports;
    int resets = 0;

    std::int32_t nowMs() const override { return now; }
    bool clockMode() const override { return clock; }
    // Reads without a range check, so shown must be an index into times: a test fills the list
    // before it starts a run.
    std::string shownItemTime() const override { return times[static_cast<std::size_t>(shown)]; }
    void showNextItem() override { ++shown; }
    // Looks one item ahead without moving. The text is handed over unparsed, so a malformed time
    // reaches the run, which has to judge it.
    NextItem nextItem() override
    {
        if (shown + 1 >= static_cast<int>(times.size()))
            return {NextItem::Kind::End, {}};
        const std::string& t = times[static_cast<std::size_t>(shown + 1)];
        return t.empty() ? NextItem{NextItem::Kind::Untimed, {}} : NextItem{NextItem::Kind::Timed, t};
    }
    // Overwrites the item after the shown one and leaves shown alone. With no such item it changes
    // nothing and returns false.
    bool writeNextItemTime(const std::string& text) override
    {
        if (shown + 1 >= static_cast<int>(times.size()))
            return false;
        times[static_cast<std::size_t>(shown + 1)] = text;
        return true;
    }
    void setStepInterval(std::int32_t ms) override { step = ms; }
    void setCountdownInterval(std::int32_t ms) override { countdown = ms; }
    void showNow(const std::string& t) override { nowText = t; }
    void showNext(const std::string& t) override { nextText = t; }
    void showRemaining(const std::string& t) override { remaining = t; }
    void resetTimes() override { ++resets; }
    void report(const Report& r) override { reports.push_back(r); }
    bool reversedStops = false;
    bool stopsWhenReversed() const override { return reversedStops; }
};

struct AutoRunTest : ::testing::Test {
    // Declared before run, which is constructed with a reference to it; members are built in this
    // order and destroyed in the reverse one.
    ListView view;
    AutoRun run{view};
};

TEST_F(AutoRunTest, StartAnchorsAtTheShownItemAndArmsBothTimers)
{
    // Item 0 is what was shown before the press; the press shows item 1.
    view.times = {"09:00:00:000", "10:00:00:000", "10:00:05:000", "10:00:07:500"};
    view.now = at(14, 0, 0);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(view.shown, 1);
    // The label still carries item 0's time although item 1 is now shown, while the page anchor
    // below is taken from item 1.
    EXPECT_EQ(view.nowText, "09:00:00:000");
    EXPECT_EQ(run.RunStartClock, at(14, 0, 0));
    EXPECT_EQ(run.RunStartPageTime, at(10, 0, 0));
    EXPECT_EQ(view.nextText, "10:00:05:000");
    EXPECT_EQ(view.step, 5000);
    EXPECT_EQ(view.countdown, 1000);
    EXPECT_EQ(view.remaining, "5");

    // The countdown runs 4, 3, 2, 1, 0 and stops itself there.
    std::vector<std::string> counted;
    // Six ticks for five counts: the extra one shows that the display stays at 0 and does not go
    // negative.
    for (int i = 0; i < 6; ++i) {
        run.countdownTick();
        counted.push_back(view.remaining);
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"4", "3", "2", "1", "0", "0"}));
    EXPECT_EQ(view.countdown, 0);

    // Five seconds after the start the next page, 10:00:07.500, is 7.5 s past the page anchor, so
    // 2500 ms are left. The countdown shows whole seconds, cut down to 2.
    view.now = at(14, 0, 5);
    ASSERT_TRUE(run.stepTick());
    EXPECT_EQ(view.shown, 2);
    EXPECT_EQ(view.nowText, "10:00:05:000");
    EXPECT_EQ(view.step, 2500);
    EXPECT_EQ(view.remaining, "2");

    // The last item: the tick that would read beyond it stops the run.
    view.now = at(14, 0, 7, 500);
    EXPECT_FALSE(run.stepTick());
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.countdown, 0);
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].kind, AutoRunView::Report::Kind::End);
}

TEST_F(AutoRunTest, CountdownInClockModeShowsTheTimeOfDay)
{
    view.times = {"00:00:00:000", "12:00:00:000", "12:00:03:000"};
    view.clock = true;
    view.now = at(12, 0, 0);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(view.step, 3000);
    // The odd 2 ms show that the label takes the clock itself and not an item's time.
    view.now = at(12, 0, 1, 2);
    run.countdownTick();
    EXPECT_EQ(view.nowText, "12:00:01:002");
}

TEST_F(AutoRunTest, StopsWithItsReasonAndNeverComputesWithABadTime)
{
    struct Case {
        const char* what;
        std::vector<std::string> times;
        bool clock;
        AutoRunView::Report::Kind kind;
        std::string text;
        int resets;
    };
    // The press moves to item 1 first, so the faults sit in item 1 or item 2. The Passed report
    // carries the shown item's time, 10:00:00:000, and not the 11:00:00:000 that was missed. A
    // reset of the times is expected for the untimed item alone.
    const std::vector<Case> cases = {
        {"next without a time", {"0:0:0:0", "10:00:00:000", ""}, false, AutoRunView::Report::Kind::Untimed, "", 1},
        {"malformed next", {"0:0:0:0", "10:00:00:000", "10:00"}, false, AutoRunView::Report::Kind::BadTime,
         "10:00", 0},
        {"out-of-range next", {"0:0:0:0", "10:00:00:000", "24:00:00:000"}, false,
         AutoRunView::Report::Kind::BadTime, "24:00:00:000", 0},
        {"malformed start", {"0:0:0:0", "ten", "10:00:01:000"}, false, AutoRunView::Report::Kind::BadTime, "ten",
         0},
        {"clock: next passed", {"0:0:0:0", "10:00:00:000", "11:00:00:000"}, true,
         AutoRunView::Report::Kind::Passed, "10:00:00:000", 0},
        {"the last item", {"0:0:0:0", "10:00:00:000"}, false, AutoRunView::Report::Kind::End, "", 0},
    };
    for (const Case& c : cases) {
        ListView v;
        AutoRun r(v);
        v.times = c.times;
        v.clock = c.clock;
        // One millisecond past 11:00:00, the smallest lateness that makes the clock case Passed.
        v.now = at(11, 0, 0, 1);
        // Both timers start out non-zero, so the zeros checked below prove that a failed start
        // switches them off.
        v.step = 777; // running before the press
        v.countdown = 1000;
        EXPECT_FALSE(r.start()) << c.what;
        EXPECT_EQ(v.step, 0) << c.what;
        EXPECT_EQ(v.countdown, 0) << c.what;
        ASSERT_EQ(v.reports.size(), 1u) << c.what;
        EXPECT_EQ(v.reports[0].kind, c.kind) << c.what;
        EXPECT_EQ(v.reports[0].text, c.text) << c.what;
        EXPECT_EQ(v.resets, c.resets) << c.what;
        if (c.kind == AutoRunView::Report::Kind::Passed) {
            EXPECT_EQ(v.reports[0].now, at(11, 0, 0, 1));
        }
    }
}

TEST_F(AutoRunTest, TimeCorrectionWritesTheMomentIntoTheNextItemAndShowsIt)
{
    view.times = {"0:0:0:0", "10:00:00:000", "10:05:00:000", "10:09:00:000"};
    view.now = at(8, 0, 0);
    ASSERT_TRUE(run.start());
    // 90 s after the start the page time is 10:00:00 plus 90 s. Item 2's planned 10:05:00 is
    // replaced by it, and item 2 is shown at once.
    view.now = at(8, 1, 30);
    ASSERT_TRUE(run.correctTime());
    EXPECT_EQ(view.times[2], "10:01:30:000");
    EXPECT_EQ(view.shown, 2);
    EXPECT_EQ(view.nowText, "10:01:30:000");
    // The anchors stay: the next page is 7.5 minutes of pages later.
    EXPECT_EQ(run.RunStartClock, at(8, 0, 0));
    EXPECT_EQ(view.step, at(0, 9, 0) - at(0, 1, 30));

    // In clock mode a correction is refused with a report, and the view stays on its item.
    view.clock = true;
    EXPECT_FALSE(run.correctTime());
    EXPECT_EQ(view.reports.back().kind, AutoRunView::Report::Kind::ClockCorrection);
    EXPECT_EQ(view.shown, 2);
}

TEST_F(AutoRunTest, TimeCorrectionAtTheLastItemStopsTheRun)
{
    view.times = {"0:0:0:0", "10:00:00:000"};
    // Puts the view on the last item without a start, so there is no next item to write the time
    // into.
    view.shown = 1;
    view.step = 30;
    EXPECT_FALSE(run.correctTime());
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.reports.back().kind, AutoRunView::Report::Kind::End);
}

TEST_F(AutoRunTest, StartAtShownAnchorsWhereItStandsWithoutShowingAnother)
{
    view.times = {"00:01:00:000", "00:01:05:000", "00:01:06:000"};
    view.now = at(9, 0, 0);
    ASSERT_TRUE(run.startAtShown());
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(view.nowText, "00:01:00:000");
    EXPECT_EQ(run.RunStartClock, at(9, 0, 0));
    EXPECT_EQ(run.RunStartPageTime, at(0, 1, 0));
    EXPECT_EQ(view.step, 5000);
    EXPECT_EQ(view.remaining, "5");

    // A shown item without a time anchors at 0, and nothing is scheduled
    // by the anchor alone.
    view.times = {"", "00:00:10:000"};
    // Clears the 5000 left by the start above; otherwise a step set by the anchor could not be
    // told from the old one.
    view.step = 0;
    view.now = at(9, 1, 0);
    run.anchorAtShown();
    EXPECT_EQ(run.RunStartPageTime, 0);
    EXPECT_EQ(run.RunStartClock, at(9, 1, 0));
    EXPECT_EQ(view.step, 0);
}

TEST_F(AutoRunTest, AReversedNextTimeStopsOnlyAViewThatAsksForIt)
{
    view.times = {"00:01:00:000", "00:00:30:000", "00:02:00:000"};
    ASSERT_TRUE(run.startAtShown()); // the slide window's order: no check
    EXPECT_TRUE(view.reports.empty());

    // startAtShown did not move the view, so the same pair, 00:01:00 then 00:00:30, is judged
    // again with the check switched on.
    view.reversedStops = true;
    EXPECT_FALSE(run.startAtShown());
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.countdown, 0);
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].kind, AutoRunView::Report::Kind::Reversed);

    // Checked after each step too: item 1 (00:00:30) shown, item 2 later.
    view.reports.clear();
    // The first pair rises from 0 s to 30 s and passes. The tick then shows item 1, whose follower
    // at 10 s is earlier, and the run stops there.
    view.times = {"00:00:00:000", "00:00:30:000", "00:00:10:000"};
    view.shown = 0;
    ASSERT_TRUE(run.startAtShown());
    EXPECT_FALSE(run.stepTick());
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].kind, AutoRunView::Report::Kind::Reversed);
    EXPECT_EQ(view.step, 0);
}

} // namespace
} // namespace mirelo::slides
