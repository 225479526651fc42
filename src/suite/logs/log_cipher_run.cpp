#include "suite/logs/log_cipher_run.h"

#include <utility>

namespace mirelo::logs {

LogCipherRun::LogCipherRun(sys::Scheduler& scheduler, std::function<bool()> step, std::function<void()> progress,
                           std::function<void()> end)
    : scheduler_(scheduler), step_(std::move(step)), progress_(std::move(progress)), end_(std::move(end))
{
}

LogCipherRun::~LogCipherRun() { cancel(); }

void LogCipherRun::start()
{
    stopped_ = false;
    if (!next_)
        next_ = scheduler_.post([this]() { turn(); });
}

void LogCipherRun::cancel()
{
    stopped_ = true;
    if (next_)
        scheduler_.cancel(next_);
    next_ = 0;
}

void LogCipherRun::turn()
{
    next_ = 0;
    const bool more = step_();
    if (progress_)
        progress_();
    // The progress may have cancelled the run: then nothing more runs.
    if (stopped_)
        return;
    if (more) {
        next_ = scheduler_.post([this]() { turn(); });
        return;
    }
    // The end may destroy this run: nothing of it is touched after.
    if (end_) {
        std::function<void()> end = end_;
        end();
    }
}

} // namespace mirelo::logs
