// The remote commands as a table: each command a row, run against a view
// of plain fields that writes down what it is asked to do. The commands
// both editions run, then a display's own, then a batch over the station:
// only the partner's reaches the view.
#include "suite/settings/remote_commands.h"

#include "suite/lan/port_plan.h"
#include "suite/lan/station.h"
#include "suite/settings/key_rows.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_applier.h"
#include "platform/text/cp932.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;

// Seven keys, and the answer to command 609 sends all of them. With the header and the closing
// line that makes its nine datagrams.
constexpr KeyRow kRows[] = {
    KeyRow{0, "TMain", "", Property::Height, ValueForm::Integer, "ウィンドウの高さ"},
    KeyRow{1, "TMain", "", Property::Width, ValueForm::Integer, "メインウィンドの幅"},
    KeyRow{2, "TMain", "", Property::Top, ValueForm::Integer, "メインウィンドの縦位置"},
    KeyRow{3, "TMain", "", Property::Left, ValueForm::Integer, "メインウィンドの横位置"},
    KeyRow{4, "TMain", "Edit8", Property::Text, ValueForm::Integer, "マニュアル調整の表示行数"},
    KeyRow{5, "TMain", "Edit12", Property::Text, ValueForm::Integer, "マニュアル調整の行間"},
    KeyRow{9, "TMain", "RichEdit2", Property::FontSize, ValueForm::Integer, "表示部のフォントサイズ"},
};

const KeyTable& keys()
{
    // One table for the run, shared by the fake's replies and by the applier further down.
    static const KeyTable table = keyTableOf(kRows);
    return table;
}

// A view that writes down every act it is asked for, in order.
struct FakeCommands final : RemoteCommandView, KeyValues {
    // runCases sets both from the case, so values given in a base fake do not last.
    bool partner = true, displayPage = true;
    // The program folder: which names are there, and which bare
    // settings-file names it takes.
    std::set<std::string> files;
    // False stands for having no program folder, and both kinds of save then fail.
    bool folder = true;
    // Holds acts and not questions: the const queries leave no trace here.
    std::vector<std::string> seen;

    std::optional<std::string> valueOf(const KeySpec& k) const override
    {
        // Fixed values, the ones the reply lines below repeat, such as 480 for key 0 and 36 for
        // key 9.
        static const std::map<int, std::string> v = {{0, "480"}, {1, "640"}, {2, "10"}, {3, "20"},
                                                      {4, "6"},   {5, "60"},  {9, "36"}};
        const auto it = v.find(k.key);
        return it == v.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void note(const std::string& what) { seen.push_back(what); }

    bool hasPartner() const override { return partner; }
    const KeyTable& replyKeys() const override { return keys(); }
    const KeyValues& replyValues() const override { return *this; }
    // The text that the answer to 610 carries in its 611 line.
    std::string lineSpacingText() const override { return "60"; }
    void emptyMemo() override { note("memo emptied"); }
    // Keeps the datagram whole, prefix included, so the tests check the exact text sent.
    void sendToPartnerMonitor(const std::string& datagram) override { note("to partner " + datagram); }
    bool displayPageActive() const override { return displayPage; }
    void redrawFromMetrics() override { note("redraw from metrics"); }
    void showPartnerMessage(const std::string& text) override { note("message " + text); }
    void autoLineSpacing() override { note("line spacing from rows"); }
    void toggleFrameless() override { note("frameless toggled"); }
    void focusAfterFramelessToggle() override { note("focus after toggle"); }
    void refreshFramelessScreen() override { note("frameless refreshed"); }
    void autoAdjustFramelessMetrics() override { note("frameless metrics"); }
    // Notes the number and the text apart, so a case sees both the converted step and what is
    // shown for it.
    void takeScrollStep(int step, const std::string& text) override
    {
        note("step " + std::to_string(step) + " shown as " + text);
    }
    void scrollStepRefused(const std::string& text) override { note("step refused " + text); }

    void replyFileMissing() override { note("file missing"); }
    void coverStaysOnTop(bool on) override { note(on ? "cover on top" : "cover normal"); }
    void clearBackgroundPicture() override { note("background cleared"); }
    // Noted before the answer, so a missing picture shows as an attempt followed by "file
    // missing".
    bool loadBackgroundPicture(const std::string& name) override
    {
        note("background " + name);
        return files.contains(name);
    }
    void toggleBackground() override { note("background toggled"); }
    void showBackground(bool on) override { note(on ? "background shown" : "background hidden"); }
    void keepScreenAndTelopInFront(bool on) override { note(on ? "in front" : "not in front"); }
    void takePartnerLineSpacing(const std::string& text) override { note("partner spacing " + text); }
    // Refuses a name with a slash in it, as well as any name when there is no folder. The note
    // comes first, which lets a case tell a refusal by the view from one made before the view was
    // asked.
    bool saveSettingsAs(const std::string& name) override
    {
        note("saved as " + name);
        return folder && name.find('/') == std::string::npos;
    }
    bool saveStartupSettings() override
    {
        note("start-up saved");
        return folder;
    }
    bool applySettingsFile(const std::string& name) override
    {
        note("applied " + name);
        return files.contains(name);
    }
    // A question only, so it writes no note: a missing page for 618 shows nothing but "file
    // missing".
    bool programFileExists(const std::string& name) const override { return files.contains(name); }
    void setWebCover(const std::string& address) override { note("web cover " + address); }
    void redrawScreens() override { note("screens redrawn"); }
    void clearHandwriting() override { note("handwriting cleared"); }
    // The pad's present width and colour. Commands that ask for exactly these, 4 for 622 and 1 for
    // 623, are expected to do nothing.
    int penWidth = 4, penColour = 1;
    int padPenWidth() const override { return penWidth; }
    int padPenColour() const override { return penColour; }
    // Leaves penWidth alone; the note is the whole effect.
    void penWidthFromPartner(int width) override { note("pen width " + std::to_string(width)); }
    void penColourFromPartner(int colour) override { note("pen colour " + std::to_string(colour)); }
    void holdScroll() override { note("scroll held"); }
    void releaseScroll() override { note("scroll released"); }
};

// The datagram that opens a reply or a batch: the settings header behind the prefix of an ordinary
// line.
const std::string kHeader = "$set$" + headerLine();

// One command with its value, the acts it should cause and the step it should return.
struct Case {
    const char* name;
    int key;
    std::string value;
    std::vector<std::string> seen;
    // Next lets the lines after the command go on, End stops them. Commands that send a reply or
    // save a file end the lines, so those cases name their step.
    ApplyStep step = ApplyStep::Next;
    bool partner = true, displayPage = true;
};

// Runs each case on its own copy of base, so the files and the folder flag carry over while notes
// from one case cannot reach the next.
void runCases(const RemoteCommandTable& table, const std::vector<Case>& cases, FakeCommands base = {})
{
    for (const Case& c : cases) {
        FakeCommands v = base;
        v.partner = c.partner;
        v.displayPage = c.displayPage;
        // The step is checked as well as the acts, since a command can do the right thing and
        // still wrongly stop or continue the lines.
        EXPECT_EQ(table.run(v, c.key, c.value), c.step) << c.name;
        EXPECT_EQ(v.seen, c.seen) << c.name;
    }
}

// Both editions run these, each through its own view.
TEST(RemoteCommands, TheCommandsBothEditionsRun)
{
    // Three lines from the key table and one the table does not hold: 608:true is itself a
    // command, and whoever applies this reply sets its line spacing from the rows.
    const std::vector<std::string> sizeReply = {
        "memo emptied",
        "to partner " + kHeader,
        "to partner $set$" + sj("001:640:メインウィンドの幅"),
        "to partner $set$" + sj("004:6:マニュアル調整の表示行数"),
        "to partner $set$" + sj("009:36:表示部のフォントサイズ"),
        "to partner $set$" + sj("608:true:行数から行間を調整するのボタン"),
        "to partner $end$",
    };
    // The table's seven lines in key order, between the header and the closing datagram.
    const std::vector<std::string> metricsReply = {
        "memo emptied",
        "to partner " + kHeader,
        "to partner $set$" + sj("000:480:ウィンドウの高さ"),
        "to partner $set$" + sj("001:640:メインウィンドの幅"),
        "to partner $set$" + sj("002:10:メインウィンドの縦位置"),
        "to partner $set$" + sj("003:20:メインウィンドの横位置"),
        "to partner $set$" + sj("004:6:マニュアル調整の表示行数"),
        "to partner $set$" + sj("005:60:マニュアル調整の行間"),
        "to partner $set$" + sj("009:36:表示部のフォントサイズ"),
        "to partner $end$",
    };
    // The spacing goes out under 611 and not under key 5, though with key 5's label. A display
    // that receives 611 takes it as its partner's spacing.
    const std::vector<std::string> spacingReply = {
        "memo emptied",
        "to partner " + kHeader,
        "to partner $set$" + sj("611:60:マニュアル調整の行間"),
        "to partner $end$",
    };
    // The value has to be exactly "true" for the commands that ask for it: "True", "1" and "on" do
    // nothing and let the lines go on. Without a partner the reply commands do not even empty the
    // memo. For 620 the limit is 1, so both 0 and -3 are refused through the view.
    const std::vector<Case> cases = {
        {"600", 600, "true", {"redraw from metrics"}},
        {"600 not true", 600, "True", {}},
        {"603 whatever the value", 603, sj("指定されたファイルが無い"), {"message " + sj("指定されたファイルが無い")}},
        {"607 with a partner", 607, "true", sizeReply, ApplyStep::End},
        {"607 without a partner goes on", 607, "true", {}, ApplyStep::Next, false},
        {"607 not true", 607, "false", {}},
        {"608", 608, "true", {"line spacing from rows"}},
        {"608 not true", 608, "1", {}},
        {"609 with a partner: nine datagrams", 609, "true", metricsReply, ApplyStep::End},
        {"609 without a partner", 609, "true", {}, ApplyStep::Next, false},
        {"610 with a partner", 610, "true", spacingReply, ApplyStep::End},
        {"610 without a partner", 610, "true", {}, ApplyStep::Next, false},
        {"612 on the display page", 612, "true", {"frameless toggled", "focus after toggle"}},
        {"612 on another page", 612, "true", {}, ApplyStep::Next, true, false},
        {"612 not true", 612, "on", {}},
        {"613 on the display page", 613, "true", {"frameless refreshed"}},
        {"613 on another page", 613, "true", {}, ApplyStep::Next, true, false},
        {"614 on the display page", 614, "true", {"frameless metrics"}},
        {"614 on another page", 614, "true", {}, ApplyStep::Next, true, false},
        {"620", 620, "4", {"step 4 shown as 4"}},
        {"620 below 1", 620, "0", {"step refused 0"}},
        {"620 negative", 620, "-3", {"step refused -3"}},
    };
    // The first table has the shared rows only, the second the display's rows as well. The same
    // cases run on both, so a display row that took over a shared number would fail here.
    const RemoteCommandTable input{sharedRemoteCommands()};
    const RemoteCommandTable display{sharedRemoteCommands(), displayRemoteCommands()};
    runCases(input, cases);
    runCases(display, cases);

    // A step that is no integer stops the application with the conversion
    // error, before the view is asked.
    FakeCommands v;
    // The conversion fails before takeScrollStep or scrollStepRefused is called, so the error
    // leaves the view untouched.
    EXPECT_THROW(input.run(v, 620, "x"), text::ConvertError);
    EXPECT_TRUE(v.seen.empty());
}

TEST(RemoteCommands, TheRangeIsTheTablesAndANumberWithoutARowIsIgnored)
{
    // Given no range of its own, this table takes 600 to 625 as commands; 599 and 626 are the
    // first keys outside it on either side.
    const RemoteCommandTable input{sharedRemoteCommands()};
    FakeCommands v;
    // Outside the range: a key like any other, for the key table.
    EXPECT_EQ(input.run(v, 599, "true"), ApplyStep::NotACommand);
    EXPECT_EQ(input.run(v, 626, "true"), ApplyStep::NotACommand);
    // The display's numbers mean nothing to a table without their rows.
    for (int key : {601, 602, 604, 605, 606, 611, 615, 616, 617, 618, 619, 621, 622, 623, 624, 625})
        EXPECT_EQ(input.run(v, key, "true"), ApplyStep::Next) << key;
    // A number inside the range without a row is swallowed with Next and not handed back as
    // NotACommand, so it does not reach the key table as a setting.
    EXPECT_TRUE(v.seen.empty());
    // A wider range takes a later number as a command.
    const RemoteCommandTable wider{{sharedRemoteCommands()}, 626};
    // The same key gave NotACommand above. The range alone decides, since 626 has no row here
    // either.
    EXPECT_EQ(wider.run(v, 626, "true"), ApplyStep::Next);
    EXPECT_TRUE(v.seen.empty());
}

// The older generation's rows: the same acts, its range ending at 605, its
// twin's at 604.
TEST(RemoteCommands, TheOlderGenerationsCommands)
{
    // The range is passed beside the rows, because numbers above it, such as 606, must fall
    // through to the key table.
    const RemoteCommandTable corin{{olderRemoteCommands()}, kOlderLastRemoteCommand};
    const RemoteCommandTable dessa{{olderTwinRemoteCommands()}, kOlderTwinLastRemoteCommand};
    FakeCommands folder;
    // The one picture that exists; "nofile.bmp" in the cases stands for a missing one.
    folder.files = {"bg.bmp"};
    // 600 ignores a value other than "true", while 601 takes any other value as off. For 602 the
    // clearing word is no file name and loads nothing; a missing picture is tried, answered with
    // "file missing" and ends the lines.
    const std::vector<Case> both = {
        {"600 true", 600, "true", {"redraw from metrics"}},
        {"600 other", 600, "false", {}},
        {"601 true", 601, "true", {"cover on top"}},
        {"601 other", 601, "false", {"cover normal"}},
        {"602 clear", 602, text::sj("消去"), {"background cleared"}},
        {"602 there", 602, "bg.bmp", {"background bg.bmp"}},
        {"602 missing", 602, "nofile.bmp", {"background nofile.bmp", "file missing"}, ApplyStep::End},
        {"603", 603, "text", {"message text"}},
        {"604", 604, "x", {"background toggled"}},
    };
    runCases(corin, both, folder);
    runCases(dessa, both, folder);
    // Only this table has 605, so the case stays out of the shared list.
    runCases(corin, {{"605 true", 605, "true", {"background shown"}}, {"605 other", 605, "no", {"background hidden"}}});
    FakeCommands v;
    EXPECT_EQ(dessa.run(v, 605, "true"), ApplyStep::NotACommand);
    EXPECT_EQ(corin.run(v, 606, "true"), ApplyStep::NotACommand);
    // All four are commands in the shared rows, and here they lie above the range and count as
    // ordinary keys.
    for (int key : {607, 608, 612, 620})
        EXPECT_EQ(corin.run(v, key, "true"), ApplyStep::NotACommand) << key;
    // Covers the calls since v was made: a key that is not a command leaves no note.
    EXPECT_TRUE(v.seen.empty());
}

// What only a display runs: pictures, files of the program folder, the
// covers, the pen pad and the scroll hold.
TEST(RemoteCommands, TheCommandsADisplayRunsBeyondThem)
{
    FakeCommands folder;
    // A picture, a settings file and a page, one for each command that looks for a file: 602, 617
    // and 618.
    folder.files = {sj("背景.bmp"), sj("表示.dp9"), sj("頁.html")};
    // For 615 the ending is checked first and in either case: "A.DP9" is saved, while "a.html" and
    // the bare "dp9" get "file missing" without the view being asked to save. "../a.dp9" passes
    // that check, and it is the view that turns it down, so its "saved as" note comes before the
    // answer. An empty name does nothing for 615 and 617. For 618 a leading star is replaced by
    // the http scheme, and other values must name a file in the folder. The pen commands pass on
    // only a value that the pad knows and does not already have.
    const std::vector<Case> cases = {
        {"601 true", 601, "true", {"cover on top"}},
        {"601 other", 601, "false", {"cover normal"}},
        {"602 clear", 602, sj("消去"), {"background cleared"}},
        {"602 a picture there", 602, sj("背景.bmp"), {"background " + sj("背景.bmp")}},
        {"602 missing: the reply ends the lines", 602, sj("無い.bmp"), {"background " + sj("無い.bmp"), "file missing"},
         ApplyStep::End},
        {"604 any value", 604, "x", {"background toggled"}},
        {"605 true", 605, "true", {"background shown"}},
        {"605 other", 605, "false", {"background hidden"}},
        {"606 true", 606, "true", {"in front"}},
        {"606 other", 606, "no", {"not in front"}},
        {"611", 611, "60", {"partner spacing 60"}},
        {"615 a settings file", 615, sj("送信で保存.dp9"), {"saved as " + sj("送信で保存.dp9")}, ApplyStep::End},
        {"615 in capitals", 615, "A.DP9", {"saved as A.DP9"}, ApplyStep::End},
        {"615 a name that is no bare name", 615, "../a.dp9", {"saved as ../a.dp9", "file missing"}, ApplyStep::End},
        {"615 a page: refused, never written", 615, "a.html", {"file missing"}, ApplyStep::End},
        {"615 a name without extension", 615, "dp9", {"file missing"}, ApplyStep::End},
        {"615 empty", 615, "", {}},
        {"616 true", 616, "true", {"start-up saved"}, ApplyStep::End},
        {"616 not true", 616, "false", {}},
        {"617 a file there", 617, sj("表示.dp9"), {"applied " + sj("表示.dp9")}, ApplyStep::End},
        {"617 missing", 617, "x.dp9", {"applied x.dp9", "file missing"}, ApplyStep::End},
        {"617 empty", 617, "", {}},
        {"618 an address", 618, "*example.org/a", {"web cover http://example.org/a"}},
        {"618 a page there", 618, sj("頁.html"), {"web cover " + sj("頁.html")}},
        {"618 missing", 618, "b.html", {"file missing"}, ApplyStep::End},
        {"619 any value", 619, "", {"screens redrawn"}},
        {"621 true", 621, "true", {"handwriting cleared"}},
        {"621 not true", 621, "x", {}},
        {"622", 622, "8", {"pen width 8"}},
        {"622 the width the pad has", 622, "4", {}},
        {"622 no width of the pad", 622, "5", {}},
        {"623", 623, "3", {"pen colour 3"}},
        {"623 the colour the pad has", 623, "1", {}},
        {"623 no colour of the pad", 623, "8", {}},
        {"624 true", 624, "true", {"scroll held"}},
        {"624 not true", 624, "", {}},
        {"625 true", 625, "true", {"scroll released"}},
        {"625 not true", 625, "false", {}},
    };
    // Run with both sets of rows, as a display has them, and with the folder's files copied into
    // each case.
    runCases(RemoteCommandTable{sharedRemoteCommands(), displayRemoteCommands()}, cases, folder);

    // Without a program folder the start-up file cannot be written, and the
    // lines go on.
    FakeCommands none;
    none.folder = false;
    // The extra parentheses are needed: braces do not shield commas from the preprocessor, and
    // EXPECT_EQ would otherwise see too many arguments.
    EXPECT_EQ((RemoteCommandTable{sharedRemoteCommands(), displayRemoteCommands()}.run(none, 616, "true")),
              ApplyStep::Next);
}

// ---------------------------------------------------------------------------
// Over the station: a batch is applied only when the partner sent it.

// The memo and the applier's side over the same fake: every line offered to
// the command table first.
struct Applying final : ApplierView, lan::StationEvents {
    // Both are references, so the table and the fake have to outlive this object; the test
    // declares them first.
    const RemoteCommandTable& table;
    FakeCommands& commands;
    std::vector<std::string> memo;
    // Built on the same key table and with this object as its view, so lines, commands and values
    // all come back through the overrides below.
    SettingsApplier applier{keys(), *this, 999};
    int applied = 0;

    Applying(const RemoteCommandTable& t, FakeCommands& c) : table(t), commands(c) {}

    // With line() and takeLines() this makes the memo the applier's store: a batch goes in whole
    // and is read back by index.
    std::size_t lineCount() const override { return memo.size(); }
    std::string line(std::size_t index) const override { return memo[index]; }
    void takeLines(std::span<const std::string> lines) override { memo.assign(lines.begin(), lines.end()); }
    void wrongHeader() override {}
    // Joins the two sides. NotACommand leaves the line to the key table, and End stops the batch.
    ApplyStep command(int key, const std::string& value) override { return table.run(commands, key, value); }
    // Counts the lines that were settings and not commands, and lets the batch go on.
    ApplyStep apply(const KeySpec&, const std::string&) override
    {
        ++applied;
        return ApplyStep::Next;
    }
    ScreenArea screenArea() const override { return {0, 0, 1024, 768}; }
    void valueCut(const KeySpec&, const std::string&, const std::string&) override {}
    void stoppedAt(std::exception_ptr) override {}
    void batchDropped() override {}

    void captionLine(const std::string&, const std::string&) override {}
    void editCommand(const std::string&, lan::EditCommandKind) override {}
    void monitorText(lan::MonitorTextKind, const std::string&) override {}
    void memberMonitorText(int, const std::string&) override {}
    void rewrite(const std::string&, const std::string&) override {}
    // The way in from the station: a finished batch goes to the applier, which offers each line to
    // command(), and from there it reaches the row and the fake's notes.
    void remoteBatch(std::vector<std::string> lines) override { applier.applyBatch(std::move(lines)); }
    void partnerChanged() override {}
    void warning(const std::string&) override {}
    void logLine(const std::string&, const std::string&) override {}
    // Raised again, so a datagram that fails breaks the test and does not pass for silence.
    void datagramFailed(std::exception_ptr failure) override { std::rethrow_exception(failure); }
};

TEST(RemoteCommands, ABatchFromAHostThatIsNotThePartnerReachesNoView)
{
    using lan::PortRole;
    testing::Lan lan;
    testing::FakeHost hostA{lan, "A", {"192.168.1.10/24"}};
    testing::FakeHost hostB{lan, "B", {"192.168.1.11/24"}};
    // The full set of a display, so 615 and 617 in the batch have rows and could act.
    const RemoteCommandTable table{sharedRemoteCommands(), displayRemoteCommands()};
    FakeCommands seenAtB;
    // The file that the batch's 617 line names is there, so a missing file cannot be what keeps
    // the command quiet.
    seenAtB.files = {sj("表示.dp9")};
    testing::FakeView viewA, viewB;
    FakeCommands seenAtA;
    Applying eventsAtA{table, seenAtA};
    Applying eventsB{table, seenAtB};
    // Each station gets its own view and its own events, so what reaches B is never mixed with
    // what reaches A.
    lan::Station a(*hostA.network, hostA.host, lan::kDisplayPortPlan, viewA, eventsAtA);
    lan::Station b(*hostB.network, hostB.host, lan::kDisplayPortPlan, viewB, eventsB);
    viewA.own = "192.168.1.10";
    viewB.own = "192.168.1.11";
    viewA.name = "alpha";
    viewB.name = "beta";
    for (lan::Station* s : {&a, &b})
        for (PortRole role : {PortRole::Text, PortRole::Monitor, PortRole::Rewrite, PortRole::Answer,
                              PortRole::Pairing, PortRole::MemberMonitor, PortRole::Search, PortRole::EditCommand,
                              PortRole::Leave})
            s->open(role);
    // The request below builds on what the search finds, so the loop has to run in between, and
    // once more before B's side is looked at.
    a.searchMembers();
    lan.clock.runUntilIdle();
    a.sendPartnerRequest(0);
    lan.clock.runUntilIdle();
    // Fatal on failure: without the pairing, B's silence towards the stranger would say nothing
    // about who sent the batch.
    ASSERT_TRUE(b.members().HasPartner);

    // Each of these, from a stranger, would write, load, show or answer.
    const std::vector<std::string> batch = {
        kHeader,
        "$set$" + sj("603:見知らぬ人:x"),
        "$set$" + sj("615:送信で保存.dp9:x"),
        "$set$" + sj("617:表示.dp9:x"),
        "$set$620:4:x",
        "$set$609:true:x",
        "$end$",
    };
    // A host outside the pair, sending its datagrams by hand to B's monitor port with no station
    // behind them.
    testing::RawHost stranger(lan);
    for (const std::string& d : batch)
        stranger.send(lan::portFor(PortRole::Monitor, 0), d, "192.168.1.11");
    EXPECT_TRUE(seenAtB.seen.empty());
    // Goes further than the quiet commands: the lines were not even taken into the memo.
    EXPECT_TRUE(eventsB.memo.empty());

    // The partner's same batch: every command up to the first that ends
    // the lines.
    for (const std::string& d : batch)
        a.sendToPartnerMonitor(d);
    // Delivers what A has sent, so the check sees the whole batch worked through.
    lan.clock.runUntilIdle();
    // 603 returns Next and 615 returns End, so two notes are all there is: 617, 620 and 609 come
    // after the end and leave none, although each would have acted by itself.
    EXPECT_EQ(seenAtB.seen, (std::vector<std::string>{"message " + sj("見知らぬ人"), "saved as " + sj("送信で保存.dp9")}));
}

} // namespace
} // namespace mirelo::settings
