/*
 * Runs events on two loops behind one interface: a sorted queue on a clock that moves only when
 * told to, and single-shot Qt timers on the application's loop. Both take an event out of their
 * maps before its function runs, and both call it through runEvent, so the function may schedule
 * or cancel events, its own id included.
 */
#include "platform/sys/scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include <unordered_map>

namespace mirelo::sys {

// Without a handler the exception goes on to whoever runs the loop. With one, types not derived
// from std::exception reach it too.
void Scheduler::runEvent(const std::function<void()>& fn)
{
    if (!exceptionHandler_) {
        fn();
        return;
    }
    try {
        fn();
    } catch (...) {
        exceptionHandler_(std::current_exception());
    }
}

VirtualScheduler::VirtualScheduler(std::chrono::system_clock::time_point wallStart) : wallStart_(wallStart) {}

std::chrono::system_clock::time_point VirtualScheduler::wallNow() const
{
    return wallStart_ + std::chrono::milliseconds(now_);
}

TimerId VirtualScheduler::schedule(std::int64_t delayMs, std::function<void()> fn)
{
    // A negative delay counts as 0. The rising seq breaks ties in due time and doubles as the id,
    // so ids start at 1.
    const Key k{now_ + std::max<std::int64_t>(0, delayMs), ++seq_};
    events_.emplace(k, std::move(fn));
    byId_.emplace(k.seq, k);
    return k.seq;
}

void VirtualScheduler::cancel(TimerId id)
{
    auto it = byId_.find(id);
    if (it == byId_.end())
        return;
    events_.erase(it->second);
    byId_.erase(it);
}

// Runs at most one event, the earliest, if it is due by limit. Callers loop until this returns
// false, which picks up events added by those that ran.
bool VirtualScheduler::runOneDueAt(std::int64_t limit)
{
    if (events_.empty())
        return false;
    auto it = events_.begin();
    if (it->first.due > limit)
        return false;
    const Key k = it->first;
    std::function<void()> fn = std::move(it->second);
    events_.erase(it);
    byId_.erase(k.seq);
    if (k.due > now_)
        now_ = k.due;
    runEvent(fn);
    return true;
}

void VirtualScheduler::processMessages()
{
    // Only what is due now; a modal loop in a test must not move time.
    while (runOneDueAt(now_)) {
    }
}

void VirtualScheduler::runUntilIdle() { processMessages(); }

void VirtualScheduler::advance(std::int64_t ms)
{
    // With now_ at 0, advance(100) runs an event due at 30; if that schedules another 50 ahead, it
    // is due at 80 and still runs before the clock settles at 100.
    const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
    while (runOneDueAt(target)) {
    }
    now_ = target;
}

void VirtualScheduler::quit(int exitCode)
{
    quit_ = true;
    exitCode_ = exitCode;
}

struct QtScheduler::Impl {
    QElapsedTimer clock;
    TimerId next = 0;
    std::unordered_map<TimerId, QTimer*> timers;
};

QtScheduler::QtScheduler() : impl_(std::make_unique<Impl>()) { impl_->clock.start(); }

QtScheduler::~QtScheduler()
{
    for (auto& [id, t] : impl_->timers)
        delete t;
}

std::int64_t QtScheduler::nowMs() const { return impl_->clock.elapsed(); }

std::chrono::system_clock::time_point QtScheduler::wallNow() const { return std::chrono::system_clock::now(); }

TimerId QtScheduler::schedule(std::int64_t delayMs, std::function<void()> fn)
{
    const TimerId id = ++impl_->next;
    auto* t = new QTimer();
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    impl_->timers.emplace(id, t);
    QObject::connect(t, &QTimer::timeout, t, [this, id, fn = std::move(fn)]() {
        auto it = impl_->timers.find(id);
        if (it == impl_->timers.end())
            return;
        // The timer is still emitting timeout here, so its deletion waits for the event loop.
        QTimer* self = it->second;
        impl_->timers.erase(it);
        self->deleteLater();
        runEvent(fn);
    });
    // QTimer takes its milliseconds as an int, so longer delays are cut to about 24.8 days.
    t->start(static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, INT32_MAX)));
    return id;
}

void QtScheduler::cancel(TimerId id)
{
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end())
        return;
    // Deletion is deferred, so the timer is stopped first to keep it from firing in between.
    it->second->stop();
    it->second->deleteLater();
    impl_->timers.erase(it);
}

void QtScheduler::processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtScheduler::quit(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace mirelo::sys
