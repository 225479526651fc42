// The suite's writer and applier over a small key table, with the edition
// played by a fake view: the order and stops of the applier's walk, and the
// remote batches that wait while an application runs.
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/settings_writer.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using Lines = std::vector<std::string>;

// Builds a table entry whose control and comment derive from its number, so key 35 has comment
// "c35" and expected lines can be written down directly. A key left at kNotReset does not show up
// in the factory order.
KeySpec key(int number, ValueForm form = ValueForm::Integer, Written written = Written::Always, int step = kNotReset)
{
    KeySpec k;
    k.key = number;
    k.window = "Form1";
    k.control = "Edit" + std::to_string(number);
    k.form = form;
    k.comment = "c" + std::to_string(number);
    k.written = written;
    k.factoryStep = step;
    // Switches need their two words; the other forms leave them unset.
    if (form == ValueForm::Switch) {
        k.onWord = "on";
        k.offWord = "off";
    }
    return k;
}

// In the writer's order, not the keys' order; the placeholder, a later
// build's key and an appended one among them.
const KeyTable& table()
{
    // Static, so the pointers that find() and factoryOrder() hand out stay valid for the whole
    // run. Keys 4 and 7 have step 1, 121 and 35 step 2; the tests below depend on these steps as
    // well as on the order of the entries.
    static const KeyTable keys({key(121, ValueForm::Integer, Written::Always, 2), key(4, ValueForm::Integer, Written::Always, 1),
                                key(30, ValueForm::Unused), key(35, ValueForm::Switch, Written::Always, 2),
                                key(500, ValueForm::Text, Written::LaterBuild), key(7, ValueForm::Text, Written::Always, 1),
                                key(166, ValueForm::Text, Written::Appended)});
    return keys;
}

struct Values final : KeyValues {
    std::map<int, std::string> held;
    std::optional<std::string> valueOf(const KeySpec& k) const override
    {
        // The placeholder is answered before the map is searched: it has a value, an empty one,
        // and is not a missing control.
        if (k.form == ValueForm::Unused)
            return std::string{};
        const auto it = held.find(k.key);
        // nullopt means that the control is not there, which is different from a control holding
        // an empty text.
        if (it == held.end())
            return std::nullopt;
        return it->second;
    }
};

TEST(SettingsWriter, WritesTheKeysWrittenAlwaysInTheTablesOrder)
{
    Values v;
    // Keys 500 and 166 hold values too, so their absence from the written lines comes from their
    // Written kind and not from a lack of data.
    v.held = {{121, "3"}, {4, "6"}, {35, "on"}, {500, "later"}, {166, "host"}};
    // 007's control is not there: the key is written with an empty value.
    EXPECT_EQ(writtenKeyLines(table(), v),
              "121:3:c121\r\n004:6:c4\r\n" + text::sj("030:未使用") + "\r\n035:on:c35\r\n007::c7\r\n");

    EXPECT_EQ(currentKeyLine(table(), v, 35), "035:on:c35");
    // An appended key is left out of the written block, yet its line can be asked for by number.
    EXPECT_EQ(currentKeyLine(table(), v, 166), "166:host:c166");
    // Keys without a setting here give no line.
    for (int none : {30, 500, 999, -1})
        EXPECT_EQ(currentKeyLine(table(), v, none), "") << none;
}

TEST(KeyTable, FindsOnlyTheKeysTheEditionReadsAndResetsStepByStep)
{
    for (int k : {121, 4, 35, 7, 166})
        ASSERT_NE(table().find(k), nullptr) << k;
    EXPECT_EQ(table().find(4)->comment, "c4");
    for (int k : {30, 500, 5, 999, -4})
        EXPECT_EQ(table().find(k), nullptr) << k;

    std::vector<int> order;
    for (const KeySpec* k : table().factoryOrder())
        order.push_back(k->key);
    // Sorted by step first, and by table position within a step. Step 1 gives 4 and 7, step 2
    // gives 121 and 35; the latter pair shows that the key number plays no part.
    EXPECT_EQ(order, (std::vector<int>{4, 7, 121, 35}));
}

// The edition's side of an application: the memo, what it did, and hooks
// for what a line does beyond being recorded.
class FakeEdition final : public ApplierView {
public:
    Lines memo;
    std::vector<std::string> done; // "cmd 600", "set 4=6", "wrong header", "stopped", "dropped", "memo <n>"
    std::function<ApplyStep(int, const std::string&)> onCommand;
    std::function<ApplyStep(const KeySpec&, const std::string&)> onApply;

    std::size_t lineCount() const override { return memo.size(); }
    std::string line(std::size_t index) const override { return memo.at(index); }
    void takeLines(std::span<const std::string> lines) override
    {
        // Replaces the whole memo, so lines of an earlier application are gone once a new batch is
        // taken. The count in the record includes the header.
        memo.assign(lines.begin(), lines.end());
        done.push_back("memo " + std::to_string(memo.size()));
    }
    void wrongHeader() override { done.push_back("wrong header"); }
    ApplyStep command(int key, const std::string& value) override
    {
        // A hook replaces the default fully: nothing is recorded, and keys 600 to 625 are commands
        // only if the hook says so.
        if (onCommand)
            return onCommand(key, value);
        if (key < 600 || key > 625)
            return ApplyStep::NotACommand;
        done.push_back("cmd " + std::to_string(key));
        return ApplyStep::Next;
    }
    ApplyStep apply(const KeySpec& k, const std::string& value) override
    {
        // Recorded before the value is converted, so a bad number leaves "set 4=z" in the record
        // and then "stopped". Converting first would lose the trace of the key that failed.
        done.push_back("set " + std::to_string(k.key) + "=" + value);
        if (k.form == ValueForm::Integer)
            (void)integerValue(value); // the binding raises for a number that is none
        return onApply ? onApply(k, value) : ApplyStep::Next;
    }
    void stoppedAt(std::exception_ptr) override { done.push_back("stopped"); }
    void batchDropped() override { done.push_back("dropped"); }
    ScreenArea screenArea() const override { return {0, 0, 1024, 768}; }
    void valueCut(const KeySpec& k, const std::string& value, const std::string& cut) override
    {
        done.push_back("cut " + std::to_string(k.key) + " " + value + ">" + cut);
    }
};

constexpr int kHighest = 809;

TEST(SettingsApplier, GoesThroughTheMemoLineByLineAndStopsWhereItMust)
{
    struct Case {
        const char* name;
        Lines memo;
        std::vector<std::string> done;
    };
    const std::string h = headerLine();
    const std::vector<Case> cases = {
        {"no header", {"004:6:c"}, {"wrong header"}},
        {"empty memo", {}, {"wrong header"}},
        {"table keys in memo order, others ignored",
         {h, "035:on:c", "999:x", "030:x", "500:x", "005:1:c", "900:1", "-1:1", "004:6:c", "7:text:c"},
         {"set 35=on", "set 4=6", "set 7=text"}},
        {"commands first", {h, "600:x", "004:6"}, {"cmd 600", "set 4=6"}},
        {"a key that is no integer ends it", {h, "004:6", "x:1", "007:t"}, {"set 4=6", "stopped"}},
        {"an empty line too", {h, "004:6", "", "007:t"}, {"set 4=6", "stopped"}},
        {"a value that is no integer ends it", {h, "004:z", "007:t"}, {"set 4=z", "stopped"}},
        {"a second header is ignored", {h, h, "004:1"}, {"set 4=1"}},
    };
    for (const Case& c : cases) {
        FakeEdition e;
        e.memo = c.memo;
        SettingsApplier applier(table(), e, kHighest);
        applier.applyMemo();
        EXPECT_EQ(e.done, c.done) << c.name;
        // The applying mark has to be cleared after a wrong header or a stop as well; left set, it
        // would make later batches wait for an application that has already ended.
        EXPECT_FALSE(applier.applying()) << c.name;
    }
}

TEST(SettingsApplier, AnEndFromACommandOrAKeyAndAMemoEmptiedByACommandEndTheApplication)
{
    const std::string h = headerLine();
    FakeEdition e;
    SettingsApplier applier(table(), e, kHighest);
    e.onCommand = [&e](int key, const std::string&) {
        if (key == 617) {
            // The command returns Next, yet "007:b" must not be set. The walk therefore has to ask
            // for the line count again after each line; with a count taken at the start it would
            // reach for a line that is gone, and at() would throw.
            e.memo.clear(); // a command that empties the memo
            return ApplyStep::Next;
        }
        return key == 620 ? ApplyStep::End : ApplyStep::NotACommand;
    };
    e.memo = {h, "004:1", "620:x", "007:a"};
    applier.applyMemo();
    e.memo = {h, "004:2", "617:x", "007:b"};
    applier.applyMemo();
    // The command hook is still in place and answers NotACommand for 35, which lets the key go on
    // to apply().
    e.onApply = [](const KeySpec& k, const std::string&) { return k.key == 35 ? ApplyStep::End : ApplyStep::Next; };
    e.memo = {h, "035:on", "007:c"};
    applier.applyMemo();
    EXPECT_EQ(e.done, (std::vector<std::string>{"set 4=1", "set 4=2", "set 35=on"}));
}

TEST(SettingsApplier, BatchesThatComeDuringAnApplicationWaitAndFollowItWholeInOrder)
{
    const std::string h = headerLine();
    FakeEdition e;
    SettingsApplier applier(table(), e, kHighest);
    std::vector<SettingsApplier::Batch> fates;
    // While key 35 is set (a message box of it open), ten batches come.
    e.onApply = [&](const KeySpec& k, const std::string&) {
        // Key 4 of the waiting batches comes through this hook too, and the test on 35 keeps them
        // from sending ten more.
        if (k.key == 35) {
            EXPECT_TRUE(applier.applying());
            for (int i = 0; i < 10; ++i)
                fates.push_back(applier.applyBatch({h, "004:" + std::to_string(i)}));
        }
        return ApplyStep::Next;
    };
    EXPECT_EQ(applier.applyBatch({h, "035:on", "007:t"}), SettingsApplier::Batch::Applied);

    using B = SettingsApplier::Batch;
    // Eight batches can wait; the ninth and tenth are turned away. Each caller learns the fate at
    // once, while the first batch is still running.
    EXPECT_EQ(fates, (std::vector<B>{B::Waiting, B::Waiting, B::Waiting, B::Waiting, B::Waiting, B::Waiting,
                                     B::Waiting, B::Waiting, B::Dropped, B::Dropped}));
    // The two drops are recorded in the middle of the first batch, and key 7 is still set after
    // them. No "memo 2" comes before that: a waiting batch must not touch the memo while the
    // running application reads it.
    std::vector<std::string> expected{"memo 3", "set 35=on", "dropped", "dropped", "set 7=t"};
    // The waiting batches then follow, first come first served, each taking its two lines into the
    // memo before its key is set. Values 0 to 7 appear; 8 and 9 were dropped.
    for (int i = 0; i < 8; ++i) {
        expected.push_back("memo 2");
        expected.push_back("set 4=" + std::to_string(i));
    }
    EXPECT_EQ(e.done, expected);
    EXPECT_EQ(applier.waitingBatches(), 0u);
    EXPECT_FALSE(applier.applying());
}

TEST(SettingsApplier, AnApplicationInsideAnotherLeavesTheWaitingBatchesToTheOuterOne)
{
    const std::string h = headerLine();
    FakeEdition e;
    SettingsApplier applier(table(), e, kHighest);
    // Command 617 applies a file inside the batch that names it; a batch
    // comes while that inner application runs.
    e.onCommand = [&](int key, const std::string&) {
        if (key != 617)
            return ApplyStep::NotACommand;
        // The inner application reuses the same memo, so the outer batch's lines are overwritten
        // here. Returning End afterwards keeps the outer walk from going on in lines that are not
        // its own.
        e.memo = {h, "007:file"};
        applier.applyMemo();
        return ApplyStep::End;
    };
    e.onApply = [&](const KeySpec&, const std::string& value) {
        // Looks for the file's value, so that the waiting batch, whose value is "9", does not send
        // another one when its turn comes.
        if (value == "file") {
            EXPECT_EQ(applier.applyBatch({h, "004:9"}), SettingsApplier::Batch::Waiting);
        }
        return ApplyStep::Next;
    };
    e.memo = {h, "617:x"};
    applier.applyMemo();
    EXPECT_EQ(e.done, (std::vector<std::string>{"set 7=file", "memo 2", "set 4=9"}));
}

TEST(SettingsApplier, AnApplicationThatThrowsHoldsNoLaterBatchBack)
{
    FakeEdition e;
    SettingsApplier applier(table(), e, kHighest);
    // A runtime_error is passed on to the caller, unlike the failed conversion of a value, which
    // ends the walk with "stopped".
    e.onApply = [](const KeySpec&, const std::string&) -> ApplyStep { throw std::runtime_error("picture"); };
    e.memo = {headerLine(), "004:1"};
    EXPECT_THROW(applier.applyMemo(), std::runtime_error);
    // The mark must be cleared while the exception passes through. Otherwise the batch below would
    // get Waiting, with no running application left to take it up.
    EXPECT_FALSE(applier.applying());
    // Without the hook, apply() answers Next again and the batch can run to its end.
    e.onApply = nullptr;
    EXPECT_EQ(applier.applyBatch({headerLine(), "004:2"}), SettingsApplier::Batch::Applied);
    EXPECT_EQ(e.done.back(), "set 4=2");
}

} // namespace
} // namespace mirelo::settings
