// The reactions a key row carries, run by the applier against a fake main
// window: one row per reaction the editions share, with what the window
// sees of it, in order, around the edition's own step ("set").
#include "suite/settings/key_reactions.h"
#include "suite/settings/key_rows.h"
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using R = Reaction;
using Lines = std::vector<std::string>;
using Seen = std::vector<std::string>;

// None counts as 0, so First and Second reach stepDone as 1 and 2. A row without a reset, such as
// 444, is left out of the factory defaults.
enum class Step : int { None, First, Second };

constexpr std::string_view kMain = "Tvesk2e";

// The rows as both editions type them, reduced to what the reactions read.
constexpr KeyRow kRows[] = {
    KeyRow{4, kMain, "Edit8", Property::Text, ValueForm::Integer}.reacts(R::NumberAsWritten).reset(Step::First, "6"),
    KeyRow{7, kMain, "RichEdit2", Property::FontName, ValueForm::Text}.reacts(R::DisplayFontFollowed),
    KeyRow{10, kMain, "RichEdit2", Property::Colour, ValueForm::Colour}.reacts(R::ScreensRecoloured).reset(Step::First, "16777215"),
    KeyRow{11, kMain, "InputLayout", Property::Member, ValueForm::Integer}
        .reacts(R::BareScreenOwns)
        .reacts(R::InputPanelLaidOut)
        .reset(Step::First, "2"),
    KeyRow{12, kMain, "Panel1", Property::Height, ValueForm::Integer}.reacts(R::BareScreenOwns).reset(Step::Second, "47"),
    KeyRow{117, "TForm2", "RichEdit1", Property::FontName, ValueForm::Text}.reacts(R::MonitorRowsRestyled),
    KeyRow{120, "TForm2", "RichEdit1", Property::Colour, ValueForm::Colour}.reacts(R::MonitorRowsRecoloured),
    KeyRow{135, kMain, "", Property::Colour, ValueForm::Colour}.reacts(R::PagesRecoloured),
    KeyRow{136, kMain, "", Property::FontColour, ValueForm::Colour}.reacts(R::PageTextsRecoloured),
    KeyRow{144, kMain, "Label34", Property::FontColour, ValueForm::Colour}.reacts(R::ExplanationsRecoloured),
    KeyRow{166, kMain, "Edit30", Property::Text, ValueForm::Text}.reacts(R::OwnNameWarning),
    KeyRow{171, kMain, "Edit9", Property::Text, ValueForm::Text}.withSpinner("UpDown4").reacts(R::OneStepPerLine),
    // A step box without a spinner (the input edition's): a text that is
    // no number is left to the box while the step is not the spacing.
    KeyRow{870, kMain, "Edit9", Property::Text, ValueForm::Text}.reacts(R::OneStepPerLine),
    KeyRow{172, kMain, "Edit6", Property::Text, ValueForm::Integer}.withSpinner("UpDown1").reset(Step::Second, "1"),
    KeyRow{444, "TForm7", "Edit4", Property::Text, ValueForm::Integer}.withSpinner("UpDown4"),
    KeyRow{801, kMain, "ChannelIndex", Property::Member, ValueForm::Integer}.reacts(R::ChannelChosen),
    KeyRow{802, kMain, "InputGroup", Property::Member, ValueForm::Integer}.reacts(R::GroupChosen),
    KeyRow{35, kMain, "CheckBox5", Property::Checked, ValueForm::Switch, {}, {}, kOnOff}.reset(Step::Second, "on"),
};

// Built once, on the first call, and const from then on. The tests share it, while what changes is
// kept in a FakeWindow of their own.
const KeyTable& table()
{
    static const KeyTable keys = keyTableOf(kRows);
    return keys;
}

// The main window: its memo and its own step ("set"), and what the
// reactions reach of it.
class FakeWindow final : public ApplierView, public ReactionView, public FactoryView {
public:
    // What the applier reads through lineCount and line; the tests put the header line first.
    Lines memo;
    // One record for the window's own step and the reactions alike, so comparing it whole checks
    // their order as well as their presence.
    Seen seen;
    // While this is true, a memo line whose row carries BareScreenOwns is passed over, its own
    // step and its other reactions included.
    bool bareScreen = false;
    // The starting name decides the two own-name cases: 166:A changes nothing, 166:B is a change
    // to warn of.
    std::string name = "A";
    bool stepEqualsSpacing = false;
    // The key whose own step answers End. Like ownDefaultKey below, it starts at -1, which matches
    // no row and so turns the behaviour off.
    int endAtKey = -1;
    int ownDefaultKey = -1;

    // ApplierView
    std::size_t lineCount() const override { return memo.size(); }
    std::string line(std::size_t index) const override { return memo.at(index); }
    void takeLines(std::span<const std::string> lines) override { memo.assign(lines.begin(), lines.end()); }
    void wrongHeader() override { seen.push_back("wrong header"); }
    // No line is claimed as a command here, so each goes on to the key table.
    ApplyStep command(int, const std::string&) override { return ApplyStep::NotACommand; }
    ApplyStep apply(const KeySpec& k, const std::string& value) override
    {
        // The value is recorded as it arrives, after the applier's work on it: for a
        // NumberAsWritten row, 007 has already become 7.
        seen.push_back("set " + std::to_string(k.key) + "=" + value);
        // The name is replaced here and not earlier, because the own-name warning runs before this
        // step and has to compare the new value with the old name.
        if (k.key == 166)
            name = value;
        // End stops the applier at once: the reactions still due for this key and the lines after
        // it are not run.
        return k.key == endAtKey ? ApplyStep::End : ApplyStep::Next;
    }
    // Records that a failed conversion reached the window; the exception itself is not looked at.
    void stoppedAt(std::exception_ptr) override { seen.push_back("stopped"); }
    void batchDropped() override {}
    // Large enough that no value in these tests is cut to the bounds of the screen.
    ScreenArea screenArea() const override { return {0, 0, 1024, 768}; }
    void valueCut(const KeySpec&, const std::string&, const std::string&) override {}

    // ReactionView
    bool bareScreenRuns() const override { return bareScreen; }
    std::string ownName() const override { return name; }
    // The text is compared with the shared warning, so a wrong wording shows up as plain "warn"
    // and fails the case.
    void warn(const std::string& text) override { seen.push_back(text == ownNameChangedText() ? "warn own name" : "warn"); }
    void ownNameWarned() override { seen.push_back("own name warned"); }
    void chooseChannel(const std::string& value) override { seen.push_back("channel " + value); }
    void chooseGroup(const std::string& value) override { seen.push_back("group " + value); }
    void followDisplayFont() override { seen.push_back("display font followed"); }
    void recolourScreens() override { seen.push_back("screens recoloured"); }
    void layOutInputPanel() override { seen.push_back("input panel laid out"); }
    void spinnerTakes(const KeySpec& k, int position) override
    {
        // The window is recorded with the spinner, since UpDown4 exists both beside key 171 in the
        // main window and beside key 444 in TForm7.
        seen.push_back(k.window + "." + k.spinner + " at " + std::to_string(position));
    }
    // Decides whether the step box's text must be a number. With false, 870:x is left in the box
    // and the next line follows; with true, the conversion fails and the application stops.
    bool stepIsSpacing() const override { return stepEqualsSpacing; }
    void scrollOneStepPerLine(int step) override { seen.push_back("one step a line of " + std::to_string(step)); }
    void recolourExplanations() override { seen.push_back("explanations recoloured"); }
    void recolourPages() override { seen.push_back("pages recoloured"); }
    void recolourPageTexts() override { seen.push_back("page texts recoloured"); }
    void restyleMonitorRows(const KeySpec& k) override { seen.push_back("monitor rows restyled by " + std::to_string(k.key)); }
    void recolourMonitorRows(const KeySpec& k) override { seen.push_back("monitor rows recoloured by " + std::to_string(k.key)); }

    // FactoryView
    bool setOwnDefault(const KeySpec& k) override
    {
        // False leaves the key to the applier, which sets the row's default and runs its
        // reactions. True means the window has dealt with it, so neither "set" nor "default"
        // follows for that key.
        if (k.key != ownDefaultKey)
            return false;
        seen.push_back("own default " + std::to_string(k.key));
        return true;
    }
    // Comes after the row's reactions, so for key 11 the panel is laid out before "default 11" is
    // recorded.
    void defaultSet(const KeySpec& k) override { seen.push_back("default " + std::to_string(k.key)); }
    void stepDone(int step) override { seen.push_back("step " + std::to_string(step) + " done"); }
};

// Has to lie above the largest key in the rows, which is 870.
constexpr int kHighest = 880;

TEST(KeyReactions, EachSharedReactionAsTheWindowSeesIt)
{
    // The two flags come last and default to false, so a case that needs neither leaves them out.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        Seen seen;
        bool bareScreen = false;
        bool stepIsSpacing = false;
    };
    // The place of "stopped" tells where a conversion failed. With 004:7a it stands alone, because
    // NumberAsWritten converts before the window's step; with 870:x it follows "set 870=x",
    // because the step a line is worked out afterwards. In both cases 035 is not reached.
    const std::vector<Case> cases = {
        {"a rows number as the program writes it", {"004:007:c"}, {"set 4=7"}},
        {"a negative one with its sign", {"4:-05"}, {"set 4=-5"}},
        {"no number: the application stops before the box", {"004:7a", "035:on"}, {"stopped"}},
        {"the channel and the group chosen, no control set", {"801:3", "802:", "802:7"},
         {"channel 3", "group ", "group 7"}},
        {"the display font on every surface", {"007:ＭＳ 明朝"}, {"set 7=ＭＳ 明朝", "display font followed"}},
        {"the screens in the display colour", {"010:255"}, {"set 10=255", "screens recoloured"}},
        {"the input panel as the layout asks", {"011:1"}, {"set 11=1", "input panel laid out"}},
        {"the bare screen owns the panel's keys", {"011:1", "012:99", "035:on"}, {"set 35=on"}, true},
        {"and no other key", {"010:0", "004:3"}, {"set 10=0", "screens recoloured", "set 4=3"}, true},
        {"a new own name warned of, then taken", {"166:B"}, {"warn own name", "own name warned", "set 166=B"}},
        {"the same own name quietly", {"166:A"}, {"set 166=A"}},
        {"the spinner beside the box", {"172:3", "444:12"}, {"set 172=3", "Tvesk2e.UpDown1 at 3", "set 444=12", "TForm7.UpDown4 at 12"}},
        {"a step that is the spacing: one step a line", {"171:4"},
         {"set 171=4", "Tvesk2e.UpDown4 at 4", "one step a line of 4"}, false, true},
        {"a step that is not", {"171:4"}, {"set 171=4", "Tvesk2e.UpDown4 at 4"}},
        {"a step box text that is no number, not the spacing", {"870:x", "035:on"}, {"set 870=x", "set 35=on"}},
        {"and one that is the spacing", {"870:x", "035:on"}, {"set 870=x", "stopped"}, false, true},
        {"the explanation labels", {"144:32768"}, {"set 144=32768", "explanations recoloured"}},
        {"the windows with pages and their texts", {"135:1", "136:2"},
         {"set 135=1", "pages recoloured", "set 136=2", "page texts recoloured"}},
        {"the monitor rows' font and colours", {"117:x", "120:5"},
         {"set 117=x", "monitor rows restyled by 117", "set 120=5", "monitor rows recoloured by 120"}},
        {"a key without reactions", {"035:off"}, {"set 35=off"}},
    };
    for (const Case& c : cases) {
        // A new window for each case, as the name, the memo and the record would otherwise carry
        // over into the next one.
        FakeWindow w;
        w.bareScreen = c.bareScreen;
        w.stepEqualsSpacing = c.stepIsSpacing;
        // The applier expects the header as the first line and has wrongHeader for a memo that
        // opens with anything else.
        w.memo = {headerLine()};
        // Lines and expectations both go through sj, so the Japanese font name is compared in the
        // same encoding on both sides.
        for (const std::string& line : c.lines)
            w.memo.push_back(text::sj(line));
        Seen expected;
        for (const std::string& s : c.seen)
            expected.push_back(text::sj(s));
        // The window is passed twice, once as the view the applier reads and writes through and
        // once as the view its reactions reach.
        SettingsApplier applier(table(), w, w, kHighest);
        applier.applyMemo();
        EXPECT_EQ(w.seen, expected) << c.name;
    }
}

TEST(KeyReactions, AnEndFromTheWindowsOwnStepLeavesTheReactionsAfterItUndone)
{
    FakeWindow w;
    // Key 10 also carries ScreensRecoloured, and key 4 stands on the next line. Neither shows in
    // the record, so End cuts off both the reactions and the walk.
    w.endAtKey = 10;
    w.memo = {headerLine(), "010:255", "004:3"};
    SettingsApplier applier(table(), w, w, kHighest);
    applier.applyMemo();
    EXPECT_EQ(w.seen, (Seen{"set 10=255"}));
}

TEST(KeyReactions, TheFactoryDefaultsTakeTheRowsDefaultsWithTheirReactionsStepByStep)
{
    // Step 1: 004, 010, 011; step 2: 012, 172, 035; 010 is the window's own.
    const Seen firstStep{"set 4=6",     "default 4", "own default 10", "set 11=2", "input panel laid out",
                         "default 11",  "step 1 done"};
    // Within a step the keys follow the order of the rows and not their numbers, so 172 comes
    // before 35. Its spinner moves before the default counts as set.
    const Seen secondStep{"set 12=47",           "default 12", "set 172=1", "Tvesk2e.UpDown1 at 1",
                          "default 172",         "set 35=on",  "default 35", "step 2 done"};
    {
        FakeWindow w;
        w.ownDefaultKey = 10;
        SettingsApplier applier(table(), w, w, kHighest);
        // The memo is empty here, since the defaults come from the rows. Wait changes nothing
        // while the bare screen is not running, so 11 and 12 are set as usual.
        applier.applyFactoryDefaults(w, BareScreenKeys::Wait);
        Seen expected = firstStep;
        expected.insert(expected.end(), secondStep.begin(), secondStep.end());
        EXPECT_EQ(w.seen, expected);
    }
    // While the bare screen runs, its keys wait or are taken as the
    // edition says; the walk goes on either way.
    for (const BareScreenKeys bare : {BareScreenKeys::Wait, BareScreenKeys::Taken}) {
        FakeWindow w;
        w.ownDefaultKey = 10;
        w.bareScreen = true;
        SettingsApplier applier(table(), w, w, kHighest);
        applier.applyFactoryDefaults(w, bare);
        const bool taken = bare == BareScreenKeys::Taken;
        // Keys 11 and 12 carry BareScreenOwns, one in each step, so both steps are seen to follow
        // the choice: no "set" with Wait, one with Taken.
        EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "set 11=2"), taken ? 1 : 0);
        EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "set 12=47"), taken ? 1 : 0);
        // The default is over for the key all the same.
        EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "default 12"), 1);
        EXPECT_EQ(w.seen.back(), "step 2 done");
    }
}

} // namespace
} // namespace mirelo::settings
