/*
 * Checks the order, timing, cancelling and error handling of scheduled events. The virtual
 * scheduler is stepped by hand with advance, processMessages or runUntilIdle, so a test decides
 * how far time goes and compares exact times without real waiting. Several tests collect name@time
 * entries in a Log and compare the whole list, which shows order and due time together. The Qt
 * scheduler runs on a real event loop, so its test waits and compares the order alone.
 */
#include "platform/sys/scheduler.h"

#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>

#include <stdexcept>
#include <string>
#include <vector>

using mirelo::sys::QtScheduler;
using mirelo::sys::VirtualScheduler;

namespace {

// The closures that add returns hold a pointer to this Log, so it has to stay in place for as long
// as one may still run. They read the clock when they run, not when they are made: an event
// scheduled for 10 writes a@10 although the advance that runs it goes on to 25.
struct Log {
    std::vector<std::string> entries;
    VirtualScheduler* s = nullptr;
    std::function<void()> add(std::string name)
    {
        return [this, name] { entries.push_back(name + "@" + std::to_string(s->nowMs())); };
    }
};

} // namespace

TEST(VirtualScheduler, RunsEventsInTimeOrderThenScheduleOrderEachAtItsDueTime)
{
    VirtualScheduler s;
    Log log{{}, &s};
    s.schedule(30, log.add("c"));
    s.schedule(10, log.add("a"));
    s.schedule(10, log.add("b"));
    s.post(log.add("now"));
    s.advance(25);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"now@0", "a@10", "b@10"}));
    EXPECT_EQ(s.nowMs(), 25);
    // 25 + 5 lands exactly on the due time of c, so the end of an advance counts as inside it.
    s.advance(5);
    EXPECT_EQ(log.entries.back(), "c@30");
    EXPECT_EQ(s.pendingEvents(), 0u);
}

TEST(VirtualScheduler, EventsScheduledDuringAdvanceRunWhenTheyFallInsideIt)
{
    VirtualScheduler s;
    Log log{{}, &s};
    // A timer that rearms itself, as a repeating timer does.
    std::function<void()> tick = [&] {
        log.add("tick")();
        if (log.entries.size() < 5)
            s.schedule(100, tick);
    };
    s.schedule(100, tick);
    // The ticks at 100, 200 and 300 fall inside; the third rearms for 400, past the end at 350,
    // and stays as the one pending event.
    s.advance(350);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"tick@100", "tick@200", "tick@300"}));
    EXPECT_EQ(s.pendingEvents(), 1u);
}

TEST(VirtualScheduler, ProcessMessagesRunsOnlyWhatIsDueAndNeverMovesTime)
{
    VirtualScheduler s;
    Log log{{}, &s};
    s.schedule(1, log.add("later"));
    s.post([&] {
        log.add("first")();
        s.post(log.add("posted-by-first"));
    });
    s.processMessages();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first@0", "posted-by-first@0"}));
    EXPECT_EQ(s.nowMs(), 0);
    EXPECT_EQ(s.pendingEvents(), 1u);
}

TEST(VirtualScheduler, NestedProcessMessagesInsideAnEventRunsTheOthers)
{
    // A message box shown by a handler runs a modal loop: the events due
    // meanwhile (a datagram) run inside it, before the handler goes on.
    VirtualScheduler s;
    Log log{{}, &s};
    s.post([&] {
        log.add("handler-start")();
        s.processMessages();
        log.add("handler-end")();
    });
    // Queued behind the handler, so it can come before handler-end only through the nested call.
    s.post(log.add("datagram"));
    s.runUntilIdle();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"handler-start@0", "datagram@0", "handler-end@0"}));
}

TEST(VirtualScheduler, CancelledEventsNeverRunEvenWhenCancelledByAnEarlierOne)
{
    VirtualScheduler s;
    Log log{{}, &s};
    const auto victim = s.schedule(20, log.add("victim"));
    const auto gone = s.schedule(5, log.add("gone"));
    s.cancel(gone);
    // Runs at 10, when the advance is already under way and the victim, due at 20, is still
    // queued.
    s.schedule(10, [&] { s.cancel(victim); });
    s.cancel(9999); // unknown ids are ignored
    s.advance(100);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(s.pendingEvents(), 0u);
}

TEST(VirtualScheduler, ExceptionOfAnEventGoesToTheHandlerAndTheLoopGoesOn)
{
    VirtualScheduler s;
    std::vector<std::string> caught;
    s.setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            caught.push_back(ex.what());
        }
    });
    bool after = false;
    s.schedule(1, [] { throw std::runtime_error("boom"); });
    s.schedule(2, [&] { after = true; });
    s.advance(5);
    EXPECT_EQ(caught, std::vector<std::string>{"boom"});
    EXPECT_TRUE(after);
}

TEST(VirtualScheduler, WallClockMovesWithVirtualTimeAndQuitIsRecorded)
{
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(1000));
    VirtualScheduler s(start);
    s.advance(1500);
    EXPECT_EQ(s.wallNow() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(s.quitRequested());
    s.quit(3);
    EXPECT_TRUE(s.quitRequested());
    EXPECT_EQ(s.exitCode(), 3);
}

TEST(QtScheduler, RunsScheduledEventsOnQtsLoopSkipsCancelledAndCatchesExceptions)
{
    QtScheduler s;
    std::vector<int> ran;
    int caught = 0;
    s.setExceptionHandler([&](std::exception_ptr) { ++caught; });
    s.schedule(20, [&] { ran.push_back(2); });
    const auto cancelled = s.schedule(5, [&] { ran.push_back(99); });
    s.post([&] { ran.push_back(1); });
    s.post([] { throw std::runtime_error("x"); });
    s.cancel(cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 2; }, 2000));
    // The wait above ends at the second entry; this extra time lets a stray third one show before
    // the exact comparison.
    QTest::qWait(20);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(caught, 1);
}
