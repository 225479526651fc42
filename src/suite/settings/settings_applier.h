#pragma once
// The applier: a settings memo applied line by line over an edition's key
// table. Each line is first offered to the edition as a command (the
// remote commands share the key space); a key of the table then goes to
// the edition, which sets its control as the user would, with the
// reactions its row carries around that step (key_reactions.h). A batch
// that comes while an application is under way (a message box of it is
// open, and the loop serves datagrams) waits for it to end, so that nothing
// rewrites the memo under a running application.

#include "suite/settings/key_reactions.h"
#include "suite/settings/key_table.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <optional>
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
    // The memo does not open with the table's header: nothing is applied
    // (wrongVersionText()).
    virtual void wrongHeader() = 0;
    // A line's key offered as a command first.
    virtual ApplyStep command(int key, const std::string& value) = 0;
    // A key of the table with its value, cut to the key's bound already
    // and as its row's reactions before the setting leave it: the edition
    // sets the key's control, and does what is its own beyond that.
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
    // A line whose number is no key of the table (below 0 and above the
    // highest key included): the key field as the line has it, and its
    // value. Nothing by default.
    virtual void unknownKey(const std::string& keyField, const std::string& value)
    {
        (void)keyField;
        (void)value;
    }
    // A walk over the memo begins (its header is not checked yet): state an
    // edition keeps from line to line starts afresh.
    virtual void started() {}

protected:
    ~ApplierView() = default;
};

// The edition's side of the factory defaults ("初期値に戻す"), which walk
// the table's keys step by step and set each as a line of its default
// would set it, reactions and all.
class FactoryView {
public:
    // A key whose default is the window's own to set (a place beside the
    // main window, the deployment's pass phrase, the picture slots
    // cleared, the channel and the group): true when the window has seen
    // to it, false when the key takes its row's default as a line.
    virtual bool setOwnDefault(const KeySpec& k) = 0;
    // A key took its row's default.
    virtual void defaultSet(const KeySpec& k) = 0;
    // Every key of the step is set.
    virtual void stepDone(int step) = 0;

protected:
    ~FactoryView() = default;
};

// The factory place of the function-key memo (keys 162 and 163): it opens
// a little below and right of the main window's top left corner in every
// edition. Nothing for another key.
std::optional<int> functionKeyMemoPlace(int key, int mainTop, int mainLeft);

class SettingsApplier {
public:
    // Keys above highestKey (the header's 999 among them) and below 0 are
    // no keys of the table (ApplierView::unknownKey). Without a ReactionView, no key reacts.
    SettingsApplier(const KeyTable& keys, ApplierView& view, int highestKey);
    SettingsApplier(const KeyTable& keys, ApplierView& view, ReactionView& reactions, int highestKey);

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

    // One key set as a line of the memo sets it, with its reactions: the
    // start values and the defaults go this way. End when the edition's
    // step ended the application.
    ApplyStep applyKey(const KeySpec& k, std::string value, BareScreenKeys bare = BareScreenKeys::Wait);

    // The factory defaults: the keys the table resets, in its factory
    // order, each its row's default unless the edition sets it; bare tells
    // whether the keys the bare screen owns wait for it here too.
    void applyFactoryDefaults(FactoryView& factory, BareScreenKeys bare);

    bool applying() const { return depth_ > 0; }
    std::size_t waitingBatches() const { return waiting_.size(); }

private:
    void applyLines();

    const KeyTable& keys_;
    ApplierView& view_;
    ReactionView& reactions_;
    int highestKey_;
    int depth_ = 0;
    std::deque<std::vector<std::string>> waiting_;
};

} // namespace mirelo::settings
