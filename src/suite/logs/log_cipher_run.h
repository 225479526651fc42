#pragma once
// A cipher pass run a line a turn of the message loop, so that a window
// stays responsive (typing, resizing, timers) while a long log is
// enciphered or deciphered. The run posts one step at a time on the
// scheduler; after each step it tells its progress, and once a step says
// that no other is due, it ends in that same turn. Destroying the run (or cancel) drops the
// step still posted: nothing runs after that.

#include "platform/sys/scheduler.h"

#include <functional>

namespace mirelo::logs {

class LogCipherRun {
public:
    // step does one line and says whether there was one; progress runs after
    // every step that did one; end runs once, after the last.
    LogCipherRun(sys::Scheduler& scheduler, std::function<bool()> step, std::function<void()> progress,
                 std::function<void()> end);
    ~LogCipherRun();
    LogCipherRun(const LogCipherRun&) = delete;
    LogCipherRun& operator=(const LogCipherRun&) = delete;

    // Posts the first step.
    void start();
    void cancel();
    bool running() const { return next_ != 0; }

private:
    void turn();
    sys::Scheduler& scheduler_;
    std::function<bool()> step_;
    std::function<void()> progress_;
    std::function<void()> end_;
    sys::TimerId next_ = 0;
    bool stopped_ = false;
};

} // namespace mirelo::logs
