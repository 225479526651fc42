// A key table of a settings file of its own kind: the header it is read
// under, and the lines whose numbers are no keys of it, which the edition
// is told of.
#include "suite/settings/settings_applier.h"
#include "suite/settings/setting_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using Lines = std::vector<std::string>;

KeySpec integerKey(int number)
{
    KeySpec k;
    k.key = number;
    k.window = "Form1";
    k.control = "Edit" + std::to_string(number);
    k.form = ValueForm::Integer;
    k.comment = "c";
    return k;
}

// Keeps the memo in memory and logs the applier's calls as short texts in done, in the order they
// come. One comparison of done therefore checks both which lines took effect and where the run
// ended.
class Recorder final : public ApplierView {
public:
    Lines memo;
    Lines done;
    bool reportUnknown = true;

    std::size_t lineCount() const override { return memo.size(); }
    std::string line(std::size_t index) const override { return memo.at(index); }
    void takeLines(std::span<const std::string> lines) override { memo.assign(lines.begin(), lines.end()); }
    void wrongHeader() override { done.push_back("wrong header"); }
    ApplyStep command(int, const std::string&) override { return ApplyStep::NotACommand; }
    ApplyStep apply(const KeySpec& k, const std::string& value) override
    {
        (void)integerValue(value);
        done.push_back("set " + std::to_string(k.key) + "=" + value);
        return ApplyStep::Next;
    }
    ScreenArea screenArea() const override { return {0, 0, 1024, 768}; }
    void valueCut(const KeySpec&, const std::string&, const std::string&) override {}
    void stoppedAt(std::exception_ptr) override { done.push_back("stopped"); }
    void batchDropped() override {}
    // Logs the key field as text, unlike apply, so leading zeros and a minus sign stay visible:
    // 016 is not turned into 16.
    void unknownKey(const std::string& keyField, const std::string& value) override
    {
        done.push_back("unknown " + keyField + ":" + value);
    }
};

TEST(KeyTableHeader, ATableReadsOnlyUnderItsOwnHeaderAndReportsNumbersItHasNot)
{
    const std::string own = "999:own file 1";
    const KeyTable table({integerKey(0), integerKey(1)}, own);
    const KeyTable editions({integerKey(0), integerKey(1)});
    EXPECT_EQ(table.header(), own);
    EXPECT_EQ(editions.header(), headerLine());

    struct Case {
        const char* name;
        const KeyTable* keys;
        Lines memo;
        Lines done;
    };
    // A foreign header or an empty memo gives one entry and no "set", whatever lines follow. Under
    // the own header, 016:abc:x loses its third field, is logged as unknown 016:abc, and the run
    // goes on to 000:1. A key field such as abc ends the run instead, so 001:2 after it is not
    // applied.
    const std::vector<Case> cases = {
        {"own header", &table, {own, "000:5:c", "001:6"}, {"set 0=5", "set 1=6"}},
        {"the editions' header is another kind", &table, {headerLine(), "000:5"}, {"wrong header"}},
        {"and the other way round", &editions, {own, "000:5"}, {"wrong header"}},
        {"empty memo", &table, {}, {"wrong header"}},
        {"numbers that are no keys, as written, comment dropped",
         &table,
         {own, "016:abc:x", "000:1", "0999:v:w", "-3:n", "1:2"},
         {"unknown 016:abc", "set 0=1", "unknown 0999:v", "unknown -3:n", "set 1=2"}},
        {"a number that is no integer still stops", &table, {own, "000:1", "abc:1", "001:2"}, {"set 0=1", "stopped"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.memo = c.memo;
        SettingsApplier applier(*c.keys, r, 15);
        applier.applyMemo();
        EXPECT_EQ(r.done, c.done) << c.name;
    }
}

// The placeholder line ("030:未使用") is the table's own: read in silence.
TEST(KeyTableHeader, ThePlaceholderIsNoUnknownNumber)
{
    KeySpec placeholder;
    placeholder.key = 3;
    placeholder.form = ValueForm::Unused;
    const KeyTable table({integerKey(0), placeholder, integerKey(4)});
    EXPECT_TRUE(table.isPlaceholder(3));
    EXPECT_FALSE(table.isPlaceholder(4));
    EXPECT_FALSE(table.isPlaceholder(5));
    Recorder r;
    // Three numbers with three outcomes: 003 is in the table as unused and leaves no entry, 005 is
    // not in the table and is reported, 004 is set. 004 stands last to show that neither of the
    // others ends the run.
    r.memo = {headerLine(), "003:x", "005:y", "004:1"};
    SettingsApplier applier(table, r, 15);
    applier.applyMemo();
    EXPECT_EQ(r.done, (Lines{"unknown 005:y", "set 4=1"}));
}

} // namespace
} // namespace mirelo::settings
