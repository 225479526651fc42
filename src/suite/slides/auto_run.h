#pragma once
// The automatic run of a timed list: items shown one after another, each
// at the time its line carries. In clock mode an item's time is a time of
// day; in relative mode the times count from the item the run started at,
// stretched by a factor and shifted by a delay. The slide pre-roll's page
// run, the slide editor's run and the karaoke pre-roll's player each hold
// an AutoRun over a view of their own controls; nothing here knows pages.

#include "suite/slides/time_texts.h"

#include <cstdint>
#include <string>

namespace mirelo::slides {

// The shortest step: an item whose moment has passed follows this long
// after the one before.
inline constexpr std::int32_t kShortestStepMs = 30;
// The longest step a run arms: ten days, the most a stretched day takes.
// Keeps every interval, target and countdown inside 32 bits.
inline constexpr std::int32_t kLongestStepMs = 10 * kDayMs;
// The delay a run takes, either way.
inline constexpr std::int32_t kLongestDelayMs = kDayMs;
// The stretch in seconds per hour of item time: at or below the floor the
// box is set to it (a factor of 0.1); above the ceiling the factor stays
// at 10.
inline constexpr int kStretchFloor = -3240;
inline constexpr int kStretchCeiling = 32400;

// How the run turns item times into moments.
struct RunTiming {
    bool clockMode = false;
    std::int32_t delayMs = 0;
    float stretch = 1.0f; // single precision, as the factor is stored
};

// Where a run was started: the time of day of the start and the time of
// the item shown then.
struct RunAnchors {
    std::int32_t startClock = 0;
    std::int32_t startItemTime = 0;
};

// The next step of a run: an interval to arm, or the reason to stop.
struct RunStep {
    enum class Kind {
        Interval, // intervalMs holds the time to the next item
        Passed,   // clock mode: the next item's time is before now
    };
    Kind kind = Kind::Interval;
    std::int32_t intervalMs = kShortestStepMs;
};

// The interval from now to the next item's moment. Clock mode: the next
// time plus the delay, stopped when the next time itself is before now
// (the delay plays no part in that test). Relative mode: the start clock
// plus (next time - start item's time) x stretch + delay. The time since
// the start counts modulo one day, so a run across midnight keeps its
// spacing; a moment already passed gives the shortest step, and the
// interval never exceeds kLongestStepMs.
RunStep nextRunStep(const RunTiming& timing, const RunAnchors& anchors, std::int32_t nextItemTime,
                    std::int32_t now);

// The item time that stands for this moment under the running schedule:
// start item's time + elapsed / stretch - delay, within one day.
std::int32_t correctedItemTime(const RunTiming& timing, const RunAnchors& anchors, std::int32_t now);

// The delay of a number of seconds, in ms, truncated toward zero and held
// to kLongestDelayMs either way.
std::int32_t delayMsFromSeconds(double seconds);
// The factor of a stretch given in seconds per hour, at most kStretchCeiling.
float stretchFromSecondsPerHour(int secondsPerHour);

// What the run asks of its window.
class AutoRunView {
public:
    virtual ~AutoRunView() = default;

    // The time of day, ms since midnight, at the moment of the call.
    virtual std::int32_t nowMs() const = 0;
    virtual bool clockMode() const = 0;
    // The time text of the item just shown.
    virtual std::string shownItemTime() const = 0;
    // Shows (and sends) the next item: it becomes the item just shown.
    virtual void showNextItem() = 0;

    struct NextItem {
        enum class Kind {
            Timed,   // text holds its time text
            Untimed, // the next item has no time
            End,     // there is no next item
        };
        Kind kind = Kind::End;
        std::string text;
    };
    virtual NextItem nextItem() = 0;
    // Writes a time text into the next item; false when there is none.
    virtual bool writeNextItemTime(const std::string& text) = 0;

    // The step timer and the countdown timer: 0 stops them.
    virtual void setStepInterval(std::int32_t ms) = 0;
    virtual void setCountdownInterval(std::int32_t ms) = 0;
    // The displays: the shown item's time ("今"), the next item's ("次"),
    // the whole seconds left ("残り時間").
    virtual void showNow(const std::string& text) = 0;
    virtual void showNext(const std::string& text) = 0;
    virtual void showRemaining(const std::string& text) = 0;
    // The next item has no time: the window resets what shows the times.
    virtual void resetTimes() = 0;
    // The current time as the countdown shows it in clock mode.
    virtual std::string clockText(std::int32_t now) const { return FormatTimeText(now); }
    // Whether the run stops when the next item's time comes before the
    // shown one's (checked after each scheduling).
    virtual bool stopsWhenReversed() const { return false; }

    // Why the run stopped (the timers are already stopped) or refused.
    struct Report {
        enum class Kind {
            End,            // no next item
            Untimed,        // the next item has no time
            BadTime,        // text is malformed or out of range
            Passed,         // clock mode: the next time is before now; now holds it
            ClockCorrection, // time correction asked in clock mode: nothing done
            Reversed         // the next item's time comes before the shown one's
        };
        Kind kind = Kind::End;
        std::string text;
        std::int32_t now = 0;
    };
    virtual void report(const Report& report) = 0;
};

// The run's state and its steps, in the order the window's buttons and
// timers call them.
class AutoRun {
public:
    explicit AutoRun(AutoRunView& view) : view_(view) {}

    // Where the last start was anchored, the delay and the stretch.
    std::int32_t RunStartClock = 0;
    std::int32_t RunStartPageTime = 0;
    std::int32_t RunDelayMs = 0;
    float RunStretch = 1.0f;

    RunTiming timing() const { return {view_.clockMode(), RunDelayMs, RunStretch}; }
    RunAnchors anchors() const { return {RunStartClock, RunStartPageTime}; }

    // Start, or the next item now: shows the next item and anchors the
    // relative timing at it. False when the run stopped.
    bool start();
    // Anchors the run at the item shown now, without showing another: the
    // start clock is now, the start item's time the shown one's (0 when it
    // has none). The base of a run started where it stands and of time
    // writing by hand.
    void anchorAtShown();
    // A run from the item shown now: anchored there and the next item
    // scheduled. False when the run stopped.
    bool startAtShown();
    // The step timer's tick: the next item, and the one after scheduled.
    bool stepTick();
    // The countdown timer's tick: one second less, stopping at 0; in clock
    // mode the current time shows as "今".
    void countdownTick();
    void stop();
    // Writes the moment's item time into the next item and shows it at
    // once (relative mode only). False when nothing was shown.
    bool correctTime();
    // Arms the step to the next item. False when the run stopped.
    bool ScheduleNextPage();

    int remainingSeconds() const { return remaining_; }

private:
    void stopTimers();
    void stopWith(AutoRunView::Report report);
    // After a scheduling: stops the run when the view asks for it and the
    // next time comes before the shown one. False when it stopped.
    bool keepsOrder();

    AutoRunView& view_;
    int remaining_ = 0;
};

} // namespace mirelo::slides
