#pragma once
// The applier: a settings memo applied line by line over an edition's key
// table. Each line is first offered to the edition as a command (the
// remote commands share the key space); a key of the table then goes to
// the edition, which sets its control as the user would and does what the
// key carries beyond it. A batch that comes while an application is under
// way (a message box of it is open, and the loop serves datagrams) waits
// for it to end, so that nothing rewrites the memo under a running
// application.

#include "suite/settings/key_table.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace mirelo::settings {

// What the applier does after one line: nothing the edition knows (not a
// command), the next line, or the end of this application.
enum class ApplyStep { NotACommand, Next, End };

// The edition's side of an application.
class ApplierView {
public:
    // The memo the applier goes through. Its count is read again before
    // every line: a command that empties or refills the memo ends the
    // application itself.
    virtual std::size_t lineCount() const = 0;
    virtual std::string line(std::size_t index) const = 0;
    // A waiting batch into the memo, replacing what it held.
    virtual void takeLines(std::span<const std::string> lines) = 0;
    // The memo has no header: nothing is applied (wrongVersionText()).
    virtual void wrongHeader() = 0;
    // A line's key offered as a command first.
    virtual ApplyStep command(int key, const std::string& value) = 0;
    // A key of the table with its value, cut to the key's bound already.
    virtual ApplyStep apply(const KeySpec& k, const std::string& value) = 0;
    // The desktop the sizes and places are bounded to, as it is now.
    virtual ScreenArea screenArea() const = 0;
    // A line's value lay beyond its key's bound and goes on as cut
    // (valueCutText()).
    virtual void valueCut(const KeySpec& k, const std::string& value, const std::string& cut) = 0;
    // A line that is no integer (a key, or an integer key's value) ended
    // the application there; what came before stays applied.
    virtual void stoppedAt(std::exception_ptr error) = 0;
    // A batch came while kMaxWaitingBatches were waiting already: it is
    // dropped.
    virtual void batchDropped() = 0;
    // A walk over the memo begins (its header is not checked yet): state an
    // edition keeps from line to line starts afresh.
    virtual void started() {}

protected:
    ~ApplierView() = default;
};

class SettingsApplier {
public:
    // Keys above highestKey (the header's 999 among them) and below 0 are
    // ignored.
    SettingsApplier(const KeyTable& keys, ApplierView& view, int highestKey);

    // The memo as it is, then every batch that came meanwhile, each whole
    // and in order. Inside an application (a command applying a file) it
    // applies the memo only: the outer one serves the waiting batches.
    void applyMemo();

    enum class Batch { Applied, Waiting, Dropped };
    // A whole batch (its header first): into the memo and applied, or, while
    // an application is under way, kept to follow it. At most
    // kMaxWaitingBatches wait; one more is dropped, and the view told.
    Batch applyBatch(std::vector<std::string> batch);
    static constexpr std::size_t kMaxWaitingBatches = 8;

    bool applying() const { return depth_ > 0; }
    std::size_t waitingBatches() const { return waiting_.size(); }

private:
    void applyLines();

    const KeyTable& keys_;
    ApplierView& view_;
    int highestKey_;
    int depth_ = 0;
    std::deque<std::vector<std::string>> waiting_;
};

} // namespace mirelo::settings
