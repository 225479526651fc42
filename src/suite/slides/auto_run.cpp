/*
 * Paces a slide run with two view timers, one that turns the page and one that counts the seconds
 * down. Starting records a pair of anchors, the clock and an item time, and ScheduleNextPage works
 * out the wait from them. Outside clock mode the wait is measured from the run's start, not from
 * the last tick, so late ticks do not add up. A run that ends by itself stops both timers before
 * it reports.
 */
#include "suite/slides/auto_run.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cmath>

namespace mirelo::slides {

namespace {

std::int64_t sinceStart(std::int32_t startClock, std::int32_t now)
{
    // The remainder keeps the sign of the difference, so a run over midnight comes out negative
    // and gets a day added: started one second before midnight, it reads 2000 one second after.
    // Widening first keeps the subtraction from overflowing.
    const std::int64_t elapsed = (static_cast<std::int64_t>(now) - startClock) % kDayMs;
    return elapsed < 0 ? elapsed + kDayMs : elapsed;
}

std::int32_t armed(std::int64_t interval)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(interval, kShortestStepMs, kLongestStepMs));
}

// A factor the run can divide by: the controls never store less than 0.1.
double usableStretch(float stretch)
{
    return std::isfinite(stretch) && stretch > 0.0f ? static_cast<double>(stretch) : 1.0;
}

std::int64_t truncated(double value, std::int64_t bound)
{
    // Infinities go to the bound, and NaN, which fails both comparisons, gives 0. Finite values
    // are clamped before the cast, since casting a double out of range is undefined.
    if (!std::isfinite(value))
        return value > 0 ? bound : (value < 0 ? -bound : 0);
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -static_cast<double>(bound),
                                                static_cast<double>(bound)));
}

} // namespace

RunStep nextRunStep(const RunTiming& timing, const RunAnchors& anchors, std::int32_t nextItemTime,
                    std::int32_t now)
{
    // In clock mode the item time is a time of day and the stretch plays no part. An item at
    // 36000000 with a delay of 5000, seen at 35990000, gives a wait of 15000.
    if (timing.clockMode) {
        if (now > nextItemTime)
            return {RunStep::Kind::Passed, 0};
        const std::int64_t moment = static_cast<std::int64_t>(nextItemTime) + timing.delayMs;
        return {RunStep::Kind::Interval, armed(now < moment ? moment - now : kShortestStepMs)};
    }
    const double span = static_cast<double>(static_cast<std::int64_t>(nextItemTime) - anchors.startItemTime);
    // From item time 60000 to 90000 at stretch 2 with a delay of 500, the page is due 60500 after
    // the start; with 20000 elapsed, 40500 remain. A page already overdue gets the shortest step,
    // so the run catches up page by page.
    const std::int64_t target = truncated(span * usableStretch(timing.stretch) + timing.delayMs, kLongestStepMs);
    const std::int64_t interval = target - sinceStart(anchors.startClock, now);
    return {RunStep::Kind::Interval, armed(interval > 0 ? interval : kShortestStepMs)};
}

std::int32_t correctedItemTime(const RunTiming& timing, const RunAnchors& anchors, std::int32_t now)
{
    const double elapsed = static_cast<double>(sinceStart(anchors.startClock, now));
    const std::int64_t t =
        truncated(anchors.startItemTime + elapsed / usableStretch(timing.stretch) - timing.delayMs, kLongestStepMs);
    // Kept within one day, so that the result can be written as a time of day.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, 0, kDayMs - 1));
}

std::int32_t delayMsFromSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    // The fraction of a millisecond is dropped towards zero: 1.2345 gives 1234 and -1.2345 gives
    // -1234.
    return static_cast<std::int32_t>(truncated(seconds * 1000.0, kLongestDelayMs));
}

float stretchFromSecondsPerHour(int secondsPerHour)
{
    const int n = std::clamp(secondsPerHour, kStretchFloor, kStretchCeiling);
    // The seconds are what an hour gains or loses: 360 gives 3960 / 3600 = 1.1, and 0 gives 1.0.
    return static_cast<float>((n + 3600) / 3600.0);
}

// ---- the run

void AutoRun::stopTimers()
{
    view_.setStepInterval(0);
    view_.setCountdownInterval(0);
}

void AutoRun::stopWith(AutoRunView::Report report)
{
    stopTimers();
    view_.report(report);
}

bool AutoRun::start()
{
    view_.showNow(view_.shownItemTime());
    // The clock is read before the page turns, so the time spent showing it counts as part of the
    // run.
    RunStartClock = view_.nowMs();
    view_.showNextItem();
    const std::string shown = view_.shownItemTime();
    const TimeTextRead startTime = ParseTimeText(shown);
    if (!startTime.isTime()) {
        stopWith({AutoRunView::Report::Kind::BadTime, shown, 0});
        return false;
    }
    RunStartPageTime = startTime.ms;
    return ScheduleNextPage();
}

void AutoRun::anchorAtShown()
{
    const std::string shown = view_.shownItemTime();
    view_.showNow(shown);
    RunStartClock = view_.nowMs();
    const TimeTextRead startTime = ParseTimeText(shown);
    // Unlike start(), an unreadable time does not stop the run here; it counts as 0.
    RunStartPageTime = startTime.isTime() ? startTime.ms : 0;
}

bool AutoRun::startAtShown()
{
    anchorAtShown();
    // The order is checked after scheduling, so a reversed item stops the timers that were just
    // set.
    return ScheduleNextPage() && keepsOrder();
}

bool AutoRun::keepsOrder()
{
    if (!view_.stopsWhenReversed())
        return true;
    const TimeTextRead next = ParseTimeText(view_.nextItem().text);
    const TimeTextRead shown = ParseTimeText(view_.shownItemTime());
    // Equal times are in order, and an unreadable one is not judged.
    if (!next.isTime() || !shown.isTime() || next.ms >= shown.ms)
        return true;
    stopWith({AutoRunView::Report::Kind::Reversed, {}, view_.nowMs()});
    return false;
}

bool AutoRun::stepTick()
{
    view_.showNextItem();
    const bool scheduled = ScheduleNextPage() && keepsOrder();
    view_.showNow(view_.shownItemTime());
    return scheduled;
}

void AutoRun::countdownTick()
{
    // This only drives the display; the page turns on the step timer. From 3 it shows 2, 1, 0 and
    // then switches itself off.
    int n = remaining_ - 1;
    if (n < 1) {
        view_.setCountdownInterval(0);
        n = 0;
    }
    remaining_ = n;
    view_.showRemaining(text::intToStr(n));
    if (view_.clockMode())
        view_.showNow(view_.clockText(view_.nowMs()));
}

void AutoRun::stop() { stopTimers(); }

bool AutoRun::correctTime()
{
    if (view_.clockMode()) {
        view_.report({AutoRunView::Report::Kind::ClockCorrection, {}, 0});
        return false;
    }
    const std::string text = FormatTimeText(correctedItemTime(timing(), anchors(), view_.nowMs()));
    if (!view_.writeNextItemTime(text)) {
        stopWith({AutoRunView::Report::Kind::End, {}, 0});
        return false;
    }
    view_.showNextItem();
    view_.showNow(view_.shownItemTime());
    // The anchors stay as they were, so later pages still follow the original start. The result is
    // ignored: true means the time was written, even if the run ended here.
    ScheduleNextPage();
    return true;
}

bool AutoRun::ScheduleNextPage()
{
    const std::int32_t now = view_.nowMs();
    const AutoRunView::NextItem next = view_.nextItem();
    switch (next.kind) {
    case AutoRunView::NextItem::Kind::End:
        stopWith({AutoRunView::Report::Kind::End, {}, now});
        return false;
    case AutoRunView::NextItem::Kind::Untimed:
        // stopWith is not used because the display must be cleared before the report goes out.
        stopTimers();
        remaining_ = 0;
        view_.showRemaining("0");
        view_.resetTimes();
        view_.report({AutoRunView::Report::Kind::Untimed, {}, now});
        return false;
    case AutoRunView::NextItem::Kind::Timed: break;
    }
    view_.showNext(next.text);
    const TimeTextRead nextTime = ParseTimeText(next.text);
    if (!nextTime.isTime()) {
        stopWith({AutoRunView::Report::Kind::BadTime, next.text, now});
        return false;
    }
    const RunStep step = nextRunStep(timing(), anchors(), nextTime.ms, now);
    if (step.kind == RunStep::Kind::Passed) {
        stopWith({AutoRunView::Report::Kind::Passed, view_.shownItemTime(), now});
        return false;
    }
    view_.setStepInterval(step.intervalMs);
    // Part seconds are dropped: a wait of 2500 starts at 2 and reaches 0 half a second before the
    // page turns.
    remaining_ = step.intervalMs / 1000;
    view_.showRemaining(text::intToStr(remaining_));
    view_.setCountdownInterval(1000);
    return true;
}

} // namespace mirelo::slides
