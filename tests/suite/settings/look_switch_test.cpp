// The caption screen handed to slide pages and back, against a view of
// plain fields that writes down what it is asked to do, over a real folder
// for the switch file and a virtual loop for the booked write.
#include "suite/settings/look_switch.h"

#include "suite/settings/key_rows.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Thirteen rows in rising key order. The framed tests index saved lines by row, so lines[4] is key
// 4, lines[7] is key 9 and lines[9] is key 12; a row added or dropped in between shifts those
// numbers.
constexpr KeyRow kRows[] = {
    KeyRow{0, "TMain", "", Property::Height, ValueForm::Integer, "ウィンドウの高さ"},
    KeyRow{1, "TMain", "", Property::Width, ValueForm::Integer, "メインウィンドの幅"},
    KeyRow{2, "TMain", "", Property::Top, ValueForm::Integer, "メインウィンドの縦位置"},
    KeyRow{3, "TMain", "", Property::Left, ValueForm::Integer, "メインウィンドの横位置"},
    KeyRow{4, "TMain", "Edit8", Property::Text, ValueForm::Integer, "マニュアル調整の表示行数"},
    KeyRow{7, "TMain", "RichEdit2", Property::FontName, ValueForm::Text, "表示部のフォントの種類"},
    KeyRow{8, "TMain", "RichEdit2", Property::FontColour, ValueForm::Colour, "表示部のフォントの色"},
    KeyRow{9, "TMain", "RichEdit2", Property::FontSize, ValueForm::Integer, "表示部のフォントサイズ"},
    KeyRow{10, "TMain", "RichEdit2", Property::Colour, ValueForm::Colour, "表示部の背景色"},
    KeyRow{12, "TMain", "Panel1", Property::Height, ValueForm::Integer, "パネルの大きさ"},
    KeyRow{274, "TMain", "CheckBox9", Property::Checked, ValueForm::Switch, "縁取り表示する", "縁取り表示しない",
           kTrueFalse},
    KeyRow{275, "TMain", "Edit21", Property::Text, ValueForm::Integer, "縁取り表示の縁取りの厚さ"},
    KeyRow{276, "TMain", "ColorDialog8", Property::Member, ValueForm::Colour, "縁取りする色"},
};

const KeyTable& keys()
{
    // Built at the first call and kept for the run, so the reference that FakeWindow::keys()
    // passes on stays good.
    static const KeyTable table = keyTableOf(kRows);
    return table;
}

// The look the fake window shows, as its switch file holds it.
Lines lookLines(const std::string& background = "16777215")
{
    // The header, then eleven of the thirteen keys: 4 and 12, the row count and the panel, are
    // layout and do not belong to the look. Key 274 carries its row's second label because its
    // value is false.
    return {headerLine(),
            sj("000:480:ウィンドウの高さ"),
            sj("001:640:メインウィンドの幅"),
            sj("002:10:メインウィンドの縦位置"),
            sj("003:20:メインウィンドの横位置"),
            sj("007:ＭＳ Ｐゴシック:表示部のフォントの種類"),
            sj("008:0:表示部のフォントの色"),
            sj("009:36:表示部のフォントサイズ"),
            sj("010:") + background + sj(":表示部の背景色"),
            sj("274:false:縁取り表示しない"),
            sj("275:2:縁取り表示の縁取りの厚さ"),
            sj("276:16776960:縁取りする色")};
}

// What the view sees when that look comes back.
Lines lookApplied(const std::string& background = "16777215")
{
    // One entry per line of lookLines() in the same order, with the header and the labels gone and
    // the zeros stripped from the key.
    return {"look 0=480",
            "look 1=640",
            "look 2=10",
            "look 3=20",
            sj("look 7=ＭＳ Ｐゴシック"),
            "look 8=0",
            "look 9=36",
            "look 10=" + background,
            "look 274=false",
            "look 275=2",
            "look 276=16776960"};
}

// The whole settings of the fake window, as its writer puts them down.
Lines wholeLines()
{
    // The count of three shows up in the test as "whole settings of 3 lines", so a line added here
    // changes that case too.
    return {headerLine(), sj("004:6:マニュアル調整の表示行数"), sj("009:36:表示部のフォントサイズ")};
}

// View and value source in one object. Applying a value only writes an entry into seen and leaves
// shown as it was, so after a restore the window still reports what the test put there. Several
// checks below lean on that difference.
struct FakeWindow final : LookSwitchView, KeyValues {
    bool live = true, flash = true, autoAdjust = true, framed = false;
    // The window's values by key, as its controls hold them.
    std::map<int, std::string> shown = {
        {0, "480"}, {1, "640"}, {2, "10"}, {3, "20"}, {4, "6"}, {7, sj("ＭＳ Ｐゴシック")}, {8, "0"}, {9, "36"},
        {10, "16777215"}, {12, "47"}, {274, "false"}, {275, "2"}, {276, "16776960"}};
    // The memo is where saved, loaded and restored lines pass through; the tests either fill it
    // directly or let the switch do so.
    Lines memo;
    fs::path folder;
    // Compared as a whole and in order, so an extra, missing or misplaced act fails a case.
    std::vector<std::string> seen;
    Lines explained, logged;

    // A key without an entry gives no value at all, which is not the same as an empty text.
    std::optional<std::string> valueOf(const KeySpec& k) const override
    {
        const auto it = shown.find(k.key);
        return it == shown.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    bool realTimeDisplay() const override { return live; }
    bool framedWindowShown() const override { return framed; }
    // Writes an entry on each call, even when the state stays the same, so a needless second
    // switch would show up in seen.
    void setRealTimeDisplay(bool on) override
    {
        live = on;
        seen.push_back(on ? "live" : "slides");
    }
    bool flashPrevention() const override { return flash; }
    bool autoAdjustMetrics() const override { return autoAdjust; }
    void stopScrollAndBlankScreens() override { seen.push_back("scroll stopped, screens blank"); }
    void blankCaptionScreen() override { seen.push_back("caption screen blank"); }
    void autoAdjustDisplayMetrics() override { seen.push_back("metrics"); }
    void redrawScreens() override { seen.push_back("redrawn"); }
    void clearMemo() override { memo.clear(); }
    void addMemoLine(const std::string& line) override { memo.push_back(line); }
    void setMemoText(const std::string& text) override { memo = splitFileLines(text); }
    Lines memoLines() const override { return memo; }
    // Adds to the memo without emptying it, so lines left there would stay in front of the
    // settings.
    void saveSettingsToMemo() override
    {
        for (const std::string& l : wholeLines())
            memo.push_back(l);
    }
    // Notes only how many lines there are; what they say is checked through the file.
    void applySettingsFromMemo() override
    {
        seen.push_back("whole settings of " + std::to_string(memo.size()) + " lines");
    }
    // Qualified because the member hides the free function of the same name; a bare keys() would
    // call itself without end.
    const KeyTable& keys() const override { return settings::keys(); }
    const KeyValues& values() const override { return *this; }
    // These bounds give the cut values in the memo test: a height of 99999 becomes 1080 and a left
    // edge of -99999 becomes -1920.
    ScreenArea screenArea() const override { return {0, 0, 1920, 1080}; }
    void valueCut(const KeySpec& k, const std::string& value, const std::string& cut) override
    {
        seen.push_back("cut " + std::to_string(k.key) + " " + value + " to " + cut);
    }
    void applyLookValue(int key, const std::string& value) override
    {
        // The check comes before the entry is written, so a refused value such as "big" leaves no
        // look entry behind. Key 7 is a font name and key 274 is true or false, so neither can be
        // held to being a number.
        if (key != 7 && key != 274)
            integerValue(value); // raises for a value that is no integer, as the window's setters do
        seen.push_back("look " + std::to_string(key) + "=" + value);
    }
    void lookLineDone() override {}
    void lookStoppedAt(std::exception_ptr) override { seen.push_back("stopped"); }
    // The name arrives in cp932 and becomes UTF-8 for the path, the same conversion the test uses
    // to find the file.
    fs::path programFile(const std::string& cp932Name) const override { return folder / text::toUtf8(cp932Name); }
    // The entry is written before the attempt, so a failed read shows as "file read" with no look
    // after it. The memo is emptied first as well, and a failure leaves it empty.
    bool loadSettingsFile(const fs::path& file) override
    {
        seen.push_back("file read");
        memo.clear();
        const SettingsFileRead read = settings::loadSettingsFile(file, kSettingsFileReadLimit, sys::FollowLinks::No);
        if (!read.ok())
            return false;
        memo = read.lines;
        return true;
    }
    void explain(const std::string& line) override { explained.push_back(line); }
    void logExplanation(const std::string& tag, const std::string&) override { logged.push_back(tag); }
};

struct Folder {
    Folder()
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/mirelo-look-XXXXXX";
        EXPECT_NE(::mkdtemp(tmpl), nullptr);
        path = tmpl;
    }
    // Takes everything below the folder with it, including the witness link or a directory put at
    // the file's name.
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

std::optional<Lines> fileLines(const fs::path& file)
{
    // A missing name, a directory and a symbolic link all count as no file. That is why the cases
    // ending in Block expect nothing here although the name is taken.
    if (!fs::is_regular_file(fs::symlink_status(file)))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return splitFileLines(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The words a case is scripted in. A booked write waits until Loop, so where Loop stands in the
// script says whether the write came before or after the next caption line.
enum class Step {
    Slide,      // a slide datagram comes
    Line,       // a caption line comes
    Loop,       // the loop serves what is due
    Repaint,    // the window's background changes (as a slide page sets it)
    Block,      // a directory takes the switch file's name: no write can replace it
    Unblock,
    Witness,    // a second name for the file, which no write here keeps
    ByHand,     // a file put at the name by hand, with a black background
};

// Each case plays its steps on a fresh folder, loop and window, then checks the acts, the file's
// lines, its link count, the logged failures and the loop's empty queue.
TEST(LookSwitch, HandsTheScreenToSlidesAndBackWithTheLookOfTheLastLiveMoment)
{
    const Lines slideTaken = {"scroll stopped, screens blank", "slides"};
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The way back from memory with automatic metrics on. It holds no "file read", which is how a
    // case tells memory from disk.
    const Lines lookBack = join({{"live"}, lookApplied(), {"metrics", "caption screen blank"}});
    struct Case {
        const char* name;
        bool flash;
        bool autoAdjust;
        std::vector<Step> steps;
        Lines seen;
        std::optional<Lines> file; // nothing: no file at the name
        int failuresLogged;
        // Names the file has at the end. A new file put in its place starts again at 1, while a
        // file left alone since Witness keeps 2.
        int links = 1;
    };
    // Two scripts need a closer look. With two slide pages in a row, Repaint falls between them
    // and the old background still returns, so the second page kept nothing. In the last case
    // Block, Unblock and Block give a failure, a success and a failure, hence two log entries;
    // Repaint before the final page makes the look differ from the one last written, and the
    // successful write in the middle is why that return has no "file read".
    const Case cases[] = {
        {"the look goes with the first slide page and comes back from memory",
         true, true, {Step::Slide, Step::Loop, Step::Line},
         join({slideTaken, lookBack}), lookLines(), 0},
        {"a line before the write takes the kept look, and the write still comes",
         true, false, {Step::Slide, Step::Line, Step::Loop},
         join({slideTaken, {"live"}, lookApplied(), {"caption screen blank"}}), lookLines(), 0},
        {"with flash prevention off the whole settings go and come back, and the screens are redrawn",
         false, true, {Step::Slide, Step::Loop, Step::Line},
         join({slideTaken, {"live", "whole settings of 3 lines", "metrics", "redrawn", "caption screen blank"}}),
         wholeLines(), 0},
        {"a second slide page in a row saves nothing: the first look comes back",
         true, true, {Step::Slide, Step::Loop, Step::Repaint, Step::Slide, Step::Loop, Step::Line},
         join({slideTaken, lookBack}), lookLines(), 0},
        {"the second line after slides restores nothing",
         true, true, {Step::Slide, Step::Loop, Step::Line, Step::Line},
         join({slideTaken, lookBack}), lookLines(), 0},
        {"a caption line with no slides before does nothing",
         true, true, {Step::Line, Step::Loop},
         {}, std::nullopt, 0},
        {"a look that changed is written again",
         true, true, {Step::Slide, Step::Loop, Step::Line, Step::Repaint, Step::Witness, Step::Slide, Step::Loop},
         join({slideTaken, lookBack, slideTaken}), lookLines("255"), 0, 1},
        {"an unchanged look is not written again",
         true, true, {Step::Slide, Step::Loop, Step::Line, Step::Witness, Step::Slide, Step::Loop, Step::Line},
         join({slideTaken, lookBack, slideTaken, lookBack}), lookLines(), 0, 2},
        {"a file put there by hand while slides show is read on the way back",
         true, true, {Step::Slide, Step::Loop, Step::ByHand, Step::Line},
         join({slideTaken, {"live", "file read"}, lookApplied("0"), {"metrics", "caption screen blank"}}),
         lookLines("0"), 0},
        {"a write that fails is told once, and the way back finds no file and restores nothing",
         true, true, {Step::Block, Step::Slide, Step::Loop, Step::Line, Step::Slide, Step::Loop, Step::Line},
         join({slideTaken, {"live", "file read", "caption screen blank"}, slideTaken,
               {"live", "file read", "caption screen blank"}}),
         std::nullopt, 1},
        {"a write that works again ends the failure, and the next one is told again",
         true, true, {Step::Block, Step::Slide, Step::Loop, Step::Line, Step::Unblock, Step::Slide, Step::Loop,
                      Step::Line, Step::Block, Step::Repaint, Step::Slide, Step::Loop},
         join({slideTaken, {"live", "file read", "caption screen blank"}, slideTaken, lookBack, slideTaken}),
         std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the loop and the window, so it is destroyed after them and the folder
        // outlives whatever uses it.
        Folder folder;
        sys::VirtualScheduler loop;
        FakeWindow w;
        w.folder = folder.path;
        w.flash = c.flash;
        w.autoAdjust = c.autoAdjust;
        const fs::path file = folder.path / text::toUtf8(sj(kSlideSwitchFile));
        {
            // Lives in a block of its own, so the switch is already gone when the checks run, and
            // anything it does or leaves booked at its end is counted.
            LookSwitch look(w, loop);
            for (Step step : c.steps) {
                switch (step) {
                case Step::Slide:
                    look.takeScreenForSlides();
                    break;
                case Step::Line:
                    look.captionLineComes();
                    break;
                case Step::Loop:
                    // Serves the booked write on virtual time, so no case really waits.
                    loop.runUntilIdle();
                    break;
                case Step::Repaint:
                    // A look taken after this holds 010:255, while one kept earlier still holds
                    // 16777215, so the background tells which moment a restored look comes from.
                    w.shown[10] = "255";
                    break;
                case Step::Block:
                    // Whatever is at the name has to go first, or the directory could not take it;
                    // a missing file is no error for remove_all.
                    fs::remove_all(file);
                    fs::create_directory(file);
                    break;
                case Step::Unblock:
                    fs::remove_all(file);
                    break;
                case Step::Witness:
                    // Needs the file to exist, so scripts place Witness after a Loop that has
                    // written it.
                    fs::create_hard_link(file, folder.path / "witness");
                    break;
                case Step::ByHand: {
                    // Removed and made anew instead of written over, so the name now holds a
                    // different file and not just different text.
                    fs::remove(file);
                    Lines byHand = lookLines("0");
                    // The unnamed stream closes at the end of the statement, so the text is in the
                    // file before the next step reads it.
                    std::ofstream(file, std::ios::binary) << joinFileLines(byHand);
                    break;
                }
                }
            }
        }
        EXPECT_EQ(w.seen, c.seen);
        EXPECT_EQ(fileLines(file), c.file);
        // Asked only where a file is expected, because hard_link_count raises when there is
        // nothing at the name.
        if (c.file) {
            EXPECT_EQ(fs::hard_link_count(file), static_cast<std::uintmax_t>(c.links));
        }
        // As many copies of the tag as failures expected; 0 gives an empty list, so an unexpected
        // entry fails too.
        EXPECT_EQ(w.logged, Lines(static_cast<std::size_t>(c.failuresLogged), LookSwitch::writeFailedTag()));
        EXPECT_EQ(loop.pendingEvents(), 0u) << "a write left booked";
    }
}

TEST(LookSwitch, TheLookFromTheMemoTakesItsKeysAndOnlyTellsTheRest)
{
    struct Case {
        const char* name;
        Lines memo;
        Lines seen;
        Lines explained;
    };
    // In the cut case the cut is told before the value goes on: 99999 gives "cut 0 99999 to 1080"
    // and then "look 0=1080". In the two stopping cases 009:20 has already been applied and stays
    // so, while 010:255 after the bad line is not reached.
    const Case cases[] = {
        {"the look's keys in the memo's order, the panel of a hand-made file with them",
         {headerLine(), sj("010:255:表示部の背景色"), sj("000:480:"), sj("012:60:")},
         {"look 10=255", "look 0=480", "look 12=60"},
         {}},
        {"a whole file: the other keys are told, the pass phrase without its value",
         {headerLine(), sj("004:6:マニュアル調整の表示行数"), sj("807:秘密:「暗号化通信」のパスワード"),
          sj("009:20:")},
         {"look 9=20"},
         {"004:6", "807:"}},
        {"a size beyond the desktop is cut as the whole settings cut it",
         {headerLine(), "000:99999:", "003:-99999:"},
         {"cut 0 99999 to 1080", "look 0=1080", "cut 3 -99999 to -1920", "look 3=-1920"},
         {}},
        {"a line that is no integer ends the restore there",
         {headerLine(), "009:20:", "009:big:", "010:255:"},
         {"look 9=20", "stopped"},
         {}},
        {"a key that is no integer ends it too, an empty line included",
         {headerLine(), "009:20:", "", "010:255:"},
         {"look 9=20", "stopped"},
         {}},
        {"a wrong header applies nothing",
         {sj("999:＜番号付き表示設定ファイル＞"), "010:255:"},
         {},
         {wrongVersionText()}},
        {"an empty memo applies nothing", {}, {}, {wrongVersionText()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys::VirtualScheduler loop;
        FakeWindow w;
        // The memo is filled by hand and the loop is never run, so the result comes from these
        // lines alone.
        w.memo = c.memo;
        LookSwitch look(w, loop);
        look.applyLookFromMemo();
        EXPECT_EQ(w.seen, c.seen);
        EXPECT_EQ(w.explained, c.explained);
    }
}

} // namespace
} // namespace mirelo::settings

namespace mirelo::settings {
namespace {

// The framed window (rows 6, panel 47) goes bare for slides (rows 9, no
// panel, the whole screen): what a save writes meanwhile, and what comes
// back when.
struct FramedToBare : ::testing::Test {
    // The order of these members matters: look is built from w and loop and so comes after them,
    // and it is destroyed before them, with the folder going last.
    Folder dir;
    sys::VirtualScheduler loop;
    FakeWindow w;
    LookSwitch look{w, loop};
    void SetUp() override
    {
        // Set before the first slide page, because the write booked there needs a folder to go to.
        w.folder = dir.path;
        w.framed = true;
        // Taken while framed and with the starting values, so what is kept is height 480, 6 rows,
        // font size 36 and panel 47.
        look.takeScreenForSlides();
        loop.runUntilIdle();
        // From here keys 0, 4, 9 and 12 differ between the window and what was kept, so the value
        // in a line tells which of the two it came from.
        w.framed = false;
        w.shown[0] = "1080";
        w.shown[4] = "9";
        w.shown[9] = "48";
        w.shown[12] = "0";
        // Drops the entries of the setup, so each test sees only what its own calls caused.
        w.seen.clear();
    }
    // Runs the window's own lines through the switch, which puts kept values in their place where
    // they are still due.
    std::string saved() const { return look.liveSettings(writtenKeyLines(keys(), w)); }
    std::string lineOf(int key) const { return currentKeyLine(keys(), w, key); }
};

TEST_F(FramedToBare, ASaveWhileSlidesShowWritesTheLiveLookAndLayout)
{
    const Lines lines = splitFileLines(saved());
    // One line per key and no header: kept values replace lines and add none. Fatal on failure,
    // because the indexes below rely on the size.
    ASSERT_EQ(lines.size(), keys().keys().size());
    // The window shows 1080 at this moment, so 480 can only be the kept height.
    EXPECT_EQ(lines[0], sj("000:480:ウィンドウの高さ"));
    EXPECT_EQ(lines[4], sj("004:6:マニュアル調整の表示行数"));
    EXPECT_EQ(lines[7], sj("009:36:表示部のフォントサイズ"));
    EXPECT_EQ(lines[9], sj("012:47:パネルの大きさ"));
    EXPECT_EQ(lines[1], lineOf(1)) << "a key the slides did not change is the window's";
}

TEST_F(FramedToBare, TheFrameGivesTheWindowBackAsItWasWithoutBlankingTheCaptions)
{
    w.framed = true; // the frame shows before the switch hears of it
    look.frameReturns();
    EXPECT_EQ(w.seen.front(), "live");
    EXPECT_NE(std::find(w.seen.begin(), w.seen.end(), "look 4=6"), w.seen.end());
    EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "caption screen blank"), 0);
    EXPECT_EQ(w.seen.back(), "redrawn");
    // The fake still shows 1080, 9, 48 and 0, since applying stores nothing in it, so a kept value
    // still being put in would make the two texts differ.
    EXPECT_EQ(saved(), writtenKeyLines(keys(), w)) << "live again: a save writes the window";
}

TEST_F(FramedToBare, TheLayoutWaitsForTheFrameWhenACaptionLineEndsTheSlidesOnTheBareScreen)
{
    look.captionLineComes();
    EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "look 12=47"), 0) << "the bare screen keeps its panel";
    EXPECT_NE(std::find(w.seen.begin(), w.seen.end(), "look 0=480"), w.seen.end());
    // Live on the bare screen: the window's look is its own, the layout
    // still the framed one's.
    const Lines lines = splitFileLines(saved());
    // Here the line reads 1080, the window's own height, although 480 has just been applied; the
    // kept look no longer stands in for it.
    EXPECT_EQ(lines[0], lineOf(0));
    EXPECT_EQ(lines[4], sj("004:6:マニュアル調整の表示行数"));
    w.seen.clear();
    w.framed = true;
    look.frameReturns();
    // Only the two layout keys, the panel before the rows. The screen is live already, so neither
    // "live" nor the look comes a second time.
    EXPECT_EQ(w.seen, (Lines{"look 12=47", "look 4=6"}));
    w.seen.clear();
    look.frameReturns();
    EXPECT_TRUE(w.seen.empty()) << "given back once";
}

TEST_F(FramedToBare, TheFramedLayoutComesBackWithTheLookOnAFramedScreen)
{
    w.framed = true;
    look.captionLineComes();
    // An entry that is not there gives the size of seen, one past the last place.
    const auto at = [&](const char* s) { return std::find(w.seen.begin(), w.seen.end(), s) - w.seen.begin(); };
    EXPECT_LT(at("look 276=16776960"), at("look 12=47"));
    EXPECT_LT(at("look 12=47"), at("look 4=6"));
    EXPECT_LT(at("look 4=6"), at("caption screen blank"));
    // Closes the chain: with the last place below the size, each entry before it was found as
    // well, so the order checks cannot pass on something missing.
    EXPECT_LT(at("caption screen blank"), static_cast<long>(w.seen.size()));
}

} // namespace
} // namespace mirelo::settings
