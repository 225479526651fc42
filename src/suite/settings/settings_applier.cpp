/*
 * Applies a settings memo line by line and queues the batches that come while it is at work.
 * applyBatch puts its lines into the view's memo and calls applyMemo, which has applyLines walk
 * it; a table key then passes through applyKey, the path the factory defaults share. depth_ counts
 * the walks under way: above zero, applyBatch queues instead of touching the memo, and an inner
 * applyMemo leaves the queue to the outermost one.
 */
#include "suite/settings/settings_applier.h"

#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

namespace mirelo::settings {

namespace {

// Counted down however the lines end, a failed picture load included: a
// count left up would hold every later batch back for good.
struct Depth {
    int& n;
    explicit Depth(int& depth) : n(depth) { ++n; }
    ~Depth() { --n; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
};

// For an applier over a table whose rows carry no reactions.
class NoReactions final : public ReactionView {
public:
    bool bareScreenRuns() const override { return false; }
    std::string ownName() const override { return {}; }
    void warn(const std::string&) override {}
    void ownNameWarned() override {}
    void chooseChannel(const std::string&) override {}
    void chooseGroup(const std::string&) override {}
    void followDisplayFont() override {}
    void recolourScreens() override {}
    void layOutInputPanel() override {}
    void spinnerTakes(const KeySpec&, int) override {}
    bool stepIsSpacing() const override { return false; }
    void scrollOneStepPerLine(int) override {}
    void recolourExplanations() override {}
    void recolourPages() override {}
    void recolourPageTexts() override {}
    void restyleMonitorRows(const KeySpec&) override {}
    void recolourMonitorRows(const KeySpec&) override {}
};

ReactionView& noReactions()
{
    // One object serves every applier built without reactions; it holds no state, and being static
    // it outlives their references to it.
    static NoReactions none;
    return none;
}

} // namespace

SettingsApplier::SettingsApplier(const KeyTable& keys, ApplierView& view, int highestKey)
    : SettingsApplier(keys, view, noReactions(), highestKey)
{
}

// The table, the view and the reactions are kept by reference, so they must outlive the applier.
SettingsApplier::SettingsApplier(const KeyTable& keys, ApplierView& view, ReactionView& reactions, int highestKey)
    : keys_(keys), view_(view), reactions_(reactions), highestKey_(highestKey)
{
}

ApplyStep SettingsApplier::applyKey(const KeySpec& k, std::string value, BareScreenKeys bare)
{
    // An empty result means the key is not to be set now: the control stays as it is, and the walk
    // goes on with the next line.
    std::optional<std::string> set = reactBeforeSetting(k, std::move(value), reactions_, bare);
    if (!set)
        return ApplyStep::Next;
    if (view_.apply(k, *set) == ApplyStep::End)
        return ApplyStep::End;
    reactAfterSetting(k, *set, reactions_);
    return ApplyStep::Next;
}

void SettingsApplier::applyFactoryDefaults(FactoryView& factory, BareScreenKeys bare)
{
    const std::vector<const KeySpec*> order = keys_.factoryOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const KeySpec& k = *order[i];
        if (!factory.setOwnDefault(k)) {
            applyKey(k, k.factory, bare);
            factory.defaultSet(k);
        }
        // A step is done when the next key belongs to another one, so factoryOrder() must keep a
        // step's keys together. Steps 1, 1, 2 give stepDone(1) after the second key and
        // stepDone(2) after the third.
        if (i + 1 == order.size() || order[i + 1]->factoryStep != k.factoryStep)
            factory.stepDone(k.factoryStep);
    }
}

void SettingsApplier::applyMemo()
{
    {
        // The inner block ends the count before the test below; without it depth_ would still be
        // above zero there and the queue would not be served.
        const Depth d(depth_);
        applyLines();
    }
    if (depth_ > 0)
        return;
    while (!waiting_.empty()) {
        // The batch leaves the queue before it is applied. One that arrives during its walk joins
        // the back, and this loop picks it up too.
        const std::vector<std::string> batch = std::move(waiting_.front());
        waiting_.pop_front();
        view_.takeLines(batch);
        const Depth d(depth_);
        applyLines();
    }
}

SettingsApplier::Batch SettingsApplier::applyBatch(std::vector<std::string> batch)
{
    if (depth_ > 0) {
        if (waiting_.size() >= kMaxWaitingBatches) {
            view_.batchDropped();
            return Batch::Dropped;
        }
        waiting_.push_back(std::move(batch));
        return Batch::Waiting;
    }
    view_.takeLines(batch);
    applyMemo();
    return Batch::Applied;
}

void SettingsApplier::applyLines()
{
    view_.started();
    if (view_.lineCount() == 0 || view_.line(0) != keys_.header()) {
        view_.wrongHeader();
        return;
    }
    try {
        for (std::size_t i = 1; i < view_.lineCount(); ++i) {
            const LineFields fields(view_.line(i));
            const int key = fields.key();
            // Checked ahead of the command step, so a key out of range is not offered as a command
            // either.
            if (key < 0 || key > highestKey_) {
                view_.unknownKey(fields.keyField(), fields.value());
                continue;
            }
            const ApplyStep command = view_.command(key, fields.value());
            if (command == ApplyStep::End)
                return;
            if (command == ApplyStep::Next)
                continue;
            const KeySpec* k = keys_.find(key);
            if (!k) {
                if (!keys_.isPlaceholder(key))
                    view_.unknownKey(fields.keyField(), fields.value());
                continue;
            }
            std::string value = fields.value();
            // The desktop is asked for again at each table key, so a change of screen during the
            // walk counts from the next such line on.
            if (std::optional<std::string> cut = cutToBound(*k, value, view_.screenArea())) {
                view_.valueCut(*k, value, *cut);
                value = std::move(*cut);
            }
            // End leaves this walk only; applyMemo still goes on to the waiting batches.
            if (applyKey(*k, std::move(value)) == ApplyStep::End)
                return;
        }
    } catch (const text::ConvertError&) {
        // Other exceptions pass through to the caller, with Depth counting down on the way.
        view_.stoppedAt(std::current_exception());
    }
}

// With the main window at top 100 and left 200, key 162 gives 180 and key 163 gives 225.
std::optional<int> functionKeyMemoPlace(int key, int mainTop, int mainLeft)
{
    if (key == 162)
        return mainTop + 80;
    if (key == 163)
        return mainLeft + 25;
    return std::nullopt;
}

} // namespace mirelo::settings
