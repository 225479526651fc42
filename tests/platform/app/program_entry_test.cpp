// The entry every program runs up to its loop, with an edition of fakes:
// the order of its steps, the second start, creation that fails, and the
// explanation page with its clock.
#include "platform/app/explanation_log.h"
#include "platform/app/program_entry.h"
#include "platform/net/simulated_lan.h"
#include "platform/sys/host_info.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/scheduler.h"
#include "platform/sys/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include "../../fixtures/fake_media_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirelo::app {
namespace {

using text::sj;

// 2026-12-15 00:05:03 UTC: 09:05:03 in Japan.
const std::chrono::system_clock::time_point kWallStart{std::chrono::seconds(1797293103)};
// Seconds east of UTC, passed as the last value of Services. It puts local midnight at 15:00 UTC,
// which the date checks on the explanation page rely on.
constexpr int kJapan = 9 * 3600;

// The order of the members matters: lan is built on clock and network comes out of lan, and C++
// initializes members in the order they are declared.
struct Host {
    sys::VirtualScheduler clock{kWallStart};
    net::SimulatedLan lan{clock};
    net::SimulatedHost& network = lan.addHost("pc", {"192.168.1.10/24"});
    sys::FixedHostInfo host;
    sys::FakeInstanceLock lock;
    ui::ScriptedDialogs dialogs;
    sys::RecordingShell shell;
    MemoryClipboard clipboard;
    FixedScreens screens;
    // Each call builds a new Services over the same fakes. A test can set programFolder or player
    // on its own copy, yet still see in this Host what the entry did to the lock, the dialogs and
    // the clock.
    Services services() { return Services{clock, network, host, lock, dialogs, shell, clipboard, screens, {}, kJapan}; }
};

// An edition that records what the entry asks of it, and what the user saw
// at that moment.
class FakeEdition final : public EntryWindows {
public:
    // Keeps a reference to app and makes its forms with it, so the application has to outlive the
    // edition.
    explicit FakeEdition(ui::Application& app) : app_(app) {}
    std::vector<std::string> steps;
    // Makes createWindows throw once the main form exists but before the tool form does, so that
    // the entry is left with a half-made set of windows.
    bool failCreation = false;
    ui::ScriptedDialogs* dialogs = nullptr;

    // Has to run before createWindows, which looks at splash_ without a null check.
    void showSplash() override
    {
        splash_ = std::make_unique<ui::Form>(app_, "splash", "splash");
        splash_->Show();
        steps.push_back("splash");
    }
    // Writes one step per window, and extra steps where the order is broken: a main form already
    // visible gives "main shown early", a hidden splash adds "splash gone". Comparing steps with
    // splash, main, tool therefore checks visibility as well as order.
    void createWindows() override
    {
        main_ = std::make_unique<ui::Form>(app_, "main", "main");
        app_.setMainForm(main_.get());
        steps.push_back(main_->Visible() ? "main shown early" : "main");
        if (failCreation)
            throw std::runtime_error("tool window broke");
        tool_ = std::make_unique<ui::Form>(app_, "tool", "tool");
        steps.push_back("tool");
        // The start-up timer closes the splash later; creation leaves it.
        if (!splash_->Visible())
            steps.push_back("splash gone");
    }
    // Null until createWindows has run; the stopped second start is recognized by that.
    ui::Form* mainForm() const override { return main_.get(); }
    ui::Form* main() const { return main_.get(); }

private:
    ui::Application& app_;
    // Destroyed in reverse order: tool_, main_, then splash_.
    std::unique_ptr<ui::Form> splash_, main_, tool_;
};

// The scripted boxes, with something that happens while an error box is
// open (a real one runs the loop).
class OpenBoxDialogs final : public ui::Dialogs {
public:
    ui::ScriptedDialogs boxes;
    // Left empty, the error box is only recorded, as with the plain scripted boxes.
    std::function<void()> whileErrorShows;
    void showMessage(const std::string& t) override { boxes.showMessage(t); }
    ui::MsgResult messageBox(const std::string& t, const std::string& c, ui::MsgButtons b, ui::MsgIcon i) override
    {
        return boxes.messageBox(t, c, b, i);
    }
    // The box is recorded first and the callback runs before this returns, so to the caller the
    // box is still open while the callback does its work.
    void showError(const std::string& t) override
    {
        boxes.showError(t);
        if (whileErrorShows)
            whileErrorShows();
    }
    std::optional<ui::FontSpec> chooseFont(const ui::FontSpec& f) override { return boxes.chooseFont(f); }
    std::optional<ui::Color> chooseColor(ui::Color c) override { return boxes.chooseColor(c); }
    std::optional<std::filesystem::path> chooseOpenFile(const ui::OpenFileRequest& r) override
    {
        return boxes.chooseOpenFile(r);
    }
    std::optional<std::filesystem::path> chooseSaveFile(const ui::OpenFileRequest& r) override
    {
        return boxes.chooseSaveFile(r);
    }
};

const EntryTexts kTexts{"Suite", "already running?", "two of them: mind the channel"};

// Members are built top down, each from the ones above: services from the host, the application
// from its clock and dialogs, the edition from the application. Each test gets a new fixture, so
// no lock, box or step carries over.
struct Entry : ::testing::Test {
    Host h;
    Services s = h.services();
    ui::Application app{h.clock, h.dialogs};
    FakeEdition edition{app};
};

TEST_F(Entry, FirstStartTakesTheLockShowsTheSplashThenTheWindowsThenTheMain)
{
    const EntryResult r = enterProgram(s, app, kTexts, edition);
    EXPECT_EQ(r.outcome, EntryOutcome::Started);
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_TRUE(r.lockHeld);
    EXPECT_TRUE(h.lock.held);
    EXPECT_TRUE(h.dialogs.shown.empty());
    // An exact match, so neither "main shown early" nor "splash gone" may have been added.
    EXPECT_EQ(edition.steps, (std::vector<std::string>{"splash", "main", "tool"}));
    // Shown as the loop starts, not while the windows were made.
    EXPECT_TRUE(edition.main()->Visible());
}

TEST_F(Entry, SecondStart)
{
    struct Case {
        ui::MsgResult answer;
        EntryOutcome outcome;
        std::vector<std::string> steps;
        int boxes;
    };
    // Yes to "already running?" stops the copy: one box, no steps, exit code 1. No lets it go on:
    // the question and then the notice make two boxes, all three windows are made and the exit
    // code is 0.
    for (const Case& c : {Case{ui::MsgResult::Yes, EntryOutcome::SecondStartStopped, {}, 1},
                          Case{ui::MsgResult::No, EntryOutcome::Started, {"splash", "main", "tool"}, 2}}) {
        // A host for each case in place of the fixture's, so that the boxes counted and the lock's
        // state belong to this case alone.
        Host host;
        host.lock.heldElsewhere = true;
        // Queued beforehand, because the question is asked and answered inside enterProgram.
        host.dialogs.answers.push_back(c.answer);
        Services services = host.services();
        ui::Application a{host.clock, host.dialogs};
        FakeEdition e{a};
        const EntryResult r = enterProgram(services, a, kTexts, e);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.exitCode(), c.outcome == EntryOutcome::Started ? 0 : 1);
        // A copy that goes on holds the lock as the first one does; one
        // stopped at the question lets go at once.
        EXPECT_EQ(r.lockHeld, c.outcome == EntryOutcome::Started);
        EXPECT_EQ(host.lock.held, c.outcome == EntryOutcome::Started);
        EXPECT_EQ(e.steps, c.steps);
        // Asserted rather than expected, since the lines below index into shown.
        ASSERT_EQ(static_cast<int>(host.dialogs.shown.size()), c.boxes);
        EXPECT_EQ(host.dialogs.shown[0].text, kTexts.secondStartQuestion);
        EXPECT_EQ(host.dialogs.shown[0].buttons, ui::MsgButtons::YesNo);
        if (c.boxes == 2) {
            // The notice comes before any window, the splash included.
            EXPECT_EQ(host.dialogs.shown[1].text, kTexts.secondStartNotice);
            EXPECT_TRUE(e.main()->Visible());
        } else {
            EXPECT_EQ(e.main(), nullptr);
        }
    }
}

TEST_F(Entry, CreationThatFailsIsShownEndsTheApplicationAndShowsNoMainWindow)
{
    edition.failCreation = true;
    // The exception from createWindows does not reach the test: the entry turns it into an outcome
    // and an error box.
    const EntryResult r = enterProgram(s, app, kTexts, edition);
    EXPECT_EQ(r.outcome, EntryOutcome::CreationFailed);
    EXPECT_EQ(r.exitCode(), 1);
    EXPECT_TRUE(r.lockHeld); // released by the program as it ends
    EXPECT_TRUE(app.terminated());
    EXPECT_EQ(h.dialogs.countContaining("tool window broke"), 1);
    // The main form can be looked at here because the edition throws only after making it.
    EXPECT_FALSE(edition.main()->Visible());
}

TEST_F(Entry, AProgramFolderThatCannotBeUsedIsToldOnceAndTheProgramGoesOn)
{
    s.programFolderProblem = sj("フォルダを作れません");
    const EntryResult r = enterProgram(s, app, kTexts, edition);
    EXPECT_EQ(r.outcome, EntryOutcome::Started);
    EXPECT_EQ(edition.steps, (std::vector<std::string>{"splash", "main", "tool"}));
    EXPECT_TRUE(edition.main()->Visible());
    // Not while the program starts: once its loop runs, so that the start
    // goes on beneath the box.
    EXPECT_TRUE(h.dialogs.shown.empty());
    // Runs what the entry left on the scheduler, which is where the box comes from.
    h.clock.runUntilIdle();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].text, s.programFolderProblem);
    // A further minute on the clock brings no second box.
    h.clock.advance(60000);
    EXPECT_EQ(h.dialogs.shown.size(), 1u);

    // A second start the user stops makes nothing and tells nothing more.
    Host host;
    host.lock.heldElsewhere = true;
    host.dialogs.answers.push_back(ui::MsgResult::Yes);
    Services stopped = host.services();
    stopped.programFolderProblem = s.programFolderProblem;
    ui::Application a{host.clock, host.dialogs};
    FakeEdition e{a};
    EXPECT_EQ(enterProgram(stopped, a, kTexts, e).outcome, EntryOutcome::SecondStartStopped);
    host.clock.runUntilIdle();
    // Counts this text rather than expecting no boxes, since the second start question has been
    // shown.
    EXPECT_EQ(host.dialogs.countContaining(s.programFolderProblem), 0);
}

TEST_F(Entry, TheExplanationPageBeginsWithTheProgramFolder)
{
    for (const bool usable : {true, false}) {
        ui::Form form(app, "f", "f");
        auto* page = ui::Control::create<ui::Memo>(&form, "page");
        // Without wrapping, lineCount and line can be compared with whole appended lines, whatever
        // the width of the page.
        page->setWordWrap(false);
        Services services = h.services();
        services.programFolder = "/home/u/.local/share/mirelo/mirelo-belan";
        if (!usable)
            services.programFolderProblem = "x";
        ExplanationLog log(*page, services);
        log.tellProgramFolder();
        // The folder line is there in both cases; a problem adds a second line after it, whose
        // text is checked below.
        ASSERT_EQ(page->lineCount(), usable ? 1 : 2);
        EXPECT_EQ(page->line(0),
                  "2026/12/15-9:05:03:" + sj("プログラムフォルダ：/home/u/.local/share/mirelo/mirelo-belan"));
        if (!usable) {
            EXPECT_NE(page->line(1).find(sj("保存されません")), std::string::npos);
        }
    }
}

TEST_F(Entry, TheExplanationPageSaysSoWhereNoVideoShows)
{
    ui::Form form(app, "f", "f");
    auto* page = ui::Control::create<ui::Memo>(&form, "page");
    page->setWordWrap(false);
    Services services = h.services();
    ASSERT_EQ(services.player, nullptr);
    // mediaPlayer() can be called even with a null player and still returns an object to ask.
    EXPECT_FALSE(services.mediaPlayer().showsVideo()) << "no player given: no video";
    ExplanationLog(*page, services).tellMissingVideo();
    ASSERT_EQ(page->lineCount(), 1);
    EXPECT_EQ(page->line(0), "2026/12/15-9:05:03:" + sj("動画：この版は Qt Multimedia なしで作られたため、スライドの動画は表示されません。"));

    testing::FakeMediaPlayer player;
    services.player = &player;
    ExplanationLog(*page, services).tellMissingVideo();
    EXPECT_EQ(page->lineCount(), 1) << "a player that shows videos is not told of";
    EXPECT_EQ(&services.mediaPlayer(), &player);
}

TEST_F(Entry, ExplanationLineIsStampedWithTheClocksShortDateAndLongTime)
{
    ui::Form form(app, "f", "f");
    auto* page = ui::Control::create<ui::Memo>(&form, "page");
    page->setWordWrap(false);
    ExplanationLog log(*page, s);
    log.append(sj("ポート使用中："), "6711");
    // The clock counts in milliseconds: 9:05:03 plus one hour and 57 seconds is 10:06:00.
    h.clock.advance(3600 * 1000 + 57 * 1000); // 10:06:00
    log.append("tag:", "text");
    ASSERT_EQ(page->lineCount(), 2);
    EXPECT_EQ(page->line(0), "2026/12/15-9:05:03:" + sj("ポート使用中：") + "6711");
    EXPECT_EQ(page->line(1), "2026/12/15-10:06:00:tag:text");
    // The clock's date turns with the zone's midnight, not UTC's.
    h.clock.advance(15 * 3600 * 1000); // 01:06:00 the next day
    // In UTC it is only 16:06 on the 15th here, so a date taken without the offset would fail.
    EXPECT_EQ(shortDateText(s.clock().now()), "2026/12/16");
    EXPECT_EQ(longTimeText(s.clock().timeOfDay()), "1:06:00");
}

TEST_F(Entry, FullExplanationPageDropsItsOldestLinesABatchAtATime)
{
    ui::Form form(app, "f", "f");
    auto* page = ui::Control::create<ui::Memo>(&form, "page");
    page->setWordWrap(false);
    ExplanationLog log(*page, s);
    // Fills the page exactly to its bound, with nothing dropped yet; each line carries its index,
    // so the first one left tells how many went.
    for (int i = 0; i < ExplanationLog::kMaxLines; ++i)
        log.append("", text::intToStr(i));
    EXPECT_EQ(page->lineCount(), ExplanationLog::kMaxLines);
    log.append("", "newest");
    EXPECT_EQ(page->lineCount(), ExplanationLog::kMaxLines - ExplanationLog::kTrimBatch + 1);
    EXPECT_EQ(page->line(0), "2026/12/15-9:05:03:" + text::intToStr(ExplanationLog::kTrimBatch));
    EXPECT_EQ(page->line(page->lineCount() - 1), "2026/12/15-9:05:03:newest");
}

// A record line is a peer's text and may hold line breaks: it takes
// several of the page's lines, and the bound holds all the same.
TEST_F(Entry, ALineWithLineBreaksKeepsTheExplanationPageWithinItsBound)
{
    ui::Form form(app, "f", "f");
    auto* page = ui::Control::create<ui::Memo>(&form, "page");
    page->setWordWrap(false);
    ExplanationLog log(*page, s);
    std::string many;
    for (int i = 0; i < 300; ++i)
        many += "row\r\n";
    // Each append takes 301 lines of the page, 300 rows and "end", so the loop writes about three
    // times the bound. The check stands inside it because a later trim could hide an overrun.
    for (int i = 0; i < 3 * ExplanationLog::kMaxLines / 300; ++i) {
        log.appendLine(many + "end");
        ASSERT_LE(page->lineCount(), ExplanationLog::kMaxLines) << "after " << i + 1 << " lines";
    }
    EXPECT_EQ(page->line(page->lineCount() - 1), "end");
}

TEST_F(Entry, DatagramFailureWhileItsBoxIsOpenGoesToTheExplanationPage)
{
    ui::Form form(app, "f", "f");
    auto* page = ui::Control::create<ui::Memo>(&form, "page");
    page->setWordWrap(false);
    ExplanationLog log(*page, s);
    OpenBoxDialogs dialogs;
    // An application of its own, since the fixture's shows its boxes through the plain scripted
    // dialogs, which cannot call back.
    ui::Application a{h.clock, dialogs};
    DatagramFailureReport report(a, log);
    int nested = 0;
    dialogs.whileErrorShows = [&]() {
        // Only the first box reports a nested failure; the box for "third" opens and closes with
        // nothing happening meanwhile.
        if (nested++ == 0)
            report.report(std::make_exception_ptr(std::runtime_error("second")));
    };
    // Runs to the end before returning: the box for "first" opens, "second" is reported inside it
    // and goes to the page, then the box closes.
    report.report(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_EQ(dialogs.boxes.countContaining("first"), 1);
    EXPECT_EQ(dialogs.boxes.countContaining("second"), 0);
    ASSERT_EQ(page->lineCount(), 1);
    EXPECT_EQ(page->line(0), "2026/12/15-9:05:03:" + sj("受信処理エラー：") + "second");
    // Once closed, the next failure has its own box again.
    report.report(std::make_exception_ptr(std::runtime_error("third")));
    EXPECT_EQ(dialogs.boxes.countContaining("third"), 1);
}

} // namespace
} // namespace mirelo::app
