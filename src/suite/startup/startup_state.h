#pragma once
// What a main window keeps of its start-up, read by its pages and its tool
// windows: the program folder, empty until the start-up timer gives it;
// whether the start-up timer has run; and whether the settings it applied
// have settled, so that the options follow the user's changes (a settings
// file or the defaults going in unsettle them for their time).

#include <filesystem>
#include <functional>
#include <utility>

namespace mirelo::startup {

class StartupState {
public:
    // Held while settings go in: unsettled during, settled after, however
    // the holder ends (a line that raises included).
    class Unsettled {
    public:
        explicit Unsettled(StartupState& state) : state_(state) { state_.settled_ = false; }
        ~Unsettled() { state_.settled_ = true; }
        Unsettled(const Unsettled&) = delete;
        Unsettled& operator=(const Unsettled&) = delete;

    private:
        StartupState& state_;
    };

    const std::filesystem::path& programFolder() const { return programFolder_; }
    // The program folder from now on (the start-up timer found it).
    void takeProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }

    bool done() const { return done_; }
    void markDone() { done_ = true; }
    // The display laid out as at creation: the start-up is to run again.
    void markNotDone() { done_ = false; }

    bool settled() const { return settled_; }
    void markSettled() { settled_ = true; }
    // As before the start-up timer settled the settings.
    void markUnsettled() { settled_ = false; }
    // Runs put as while settings are applied: switches raise no notices.
    void whileUnsettled(const std::function<void()>& put)
    {
        const Unsettled unsettled(*this);
        put();
    }
    // The flag itself, for a page layout that reads and clears it under the
    // window's own name for it.
    bool* settledFlag() { return &settled_; }

private:
    std::filesystem::path programFolder_;
    bool done_ = false;
    bool settled_ = false;
};

} // namespace mirelo::startup
