#pragma once
// The one event loop of a program: timers and datagram deliveries are events
// on it. The program runs on Qt's loop (QtScheduler); tests run on a virtual
// clock that they advance by hand (VirtualScheduler), so "five seconds after
// start" costs no real time.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>

namespace mirelo::sys {

using TimerId = std::uint64_t;

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Milliseconds on a monotonic clock.
    virtual std::int64_t nowMs() const = 0;
    // Wall-clock time, for time stamps shown to the user and written to logs.
    virtual std::chrono::system_clock::time_point wallNow() const = 0;
    // Runs fn once, delayMs from now (0: as soon as the loop is free). Events
    // due at the same moment run in the order they were scheduled.
    virtual TimerId schedule(std::int64_t delayMs, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;
    // Runs the events that are due now, as Application.ProcessMessages does.
    virtual void processMessages() = 0;
    // Ends the program's loop with an exit code (the virtual loop records it).
    virtual void quit(int exitCode) = 0;

    TimerId post(std::function<void()> fn) { return schedule(0, std::move(fn)); }

    // Every event (timer tick, datagram delivery) runs through runEvent: an
    // exception it raises goes to this handler (the program shows it, as the
    // application object would) instead of unwinding through the loop.
    void setExceptionHandler(std::function<void(std::exception_ptr)> handler) { exceptionHandler_ = std::move(handler); }
    void runEvent(const std::function<void()>& fn);

private:
    std::function<void(std::exception_ptr)> exceptionHandler_;
};

class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(std::chrono::system_clock::time_point wallStart =
                                  std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
    std::int64_t nowMs() const override { return now_; }
    std::chrono::system_clock::time_point wallNow() const override;
    TimerId schedule(std::int64_t delayMs, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    void processMessages() override;
    void quit(int exitCode) override;

    // Moves the clock forward by ms, running every event that falls due, in
    // time order, each with the clock at its own due time.
    void advance(std::int64_t ms);
    // Runs events due now (and those they post for now) until none is left.
    void runUntilIdle();
    std::size_t pendingEvents() const { return events_.size(); }
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

private:
    bool runOneDueAt(std::int64_t limit);

    struct Key {
        std::int64_t due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    std::chrono::system_clock::time_point wallStart_;
    std::int64_t now_ = 0;
    std::uint64_t seq_ = 0;
    std::map<Key, std::function<void()>> events_;
    std::map<TimerId, Key> byId_;
    bool quit_ = false;
    int exitCode_ = 0;
};

// Events on Qt's own loop (QTimer single shots owned by this object).
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    std::int64_t nowMs() const override;
    std::chrono::system_clock::time_point wallNow() const override;
    TimerId schedule(std::int64_t delayMs, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    void processMessages() override;
    void quit(int exitCode) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mirelo::sys
