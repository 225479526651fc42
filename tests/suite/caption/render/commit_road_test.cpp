// The commit road on a caption screen of a bare form, with a commit view
// that writes down what the road asks of the program: the limit, the own
// echo, the blank to the partner's monitor, the copy, the send to the
// members, the channel or the palettes, and the undo with its end marks.
#include "suite/caption/commit_road.h"

#include "suite/caption/caption_screen.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "../../../fixtures/fake_screen_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

const std::string kSquare = sj("■");
const std::string kDiamond = sj("◆");
const std::string kEmptyLine = sj("$改行$");

// A program's side of the road as plain fields; the own line goes onto the
// screen as the input edition shows it (with or without the end marks).
struct FakeCommitView final : CommitView {
    CaptionScreen& screen;
    bool partner = false, sendToAllOn = false, echo = false, copies = false, lan = true, palette = false;
    bool allowed = true;
    TakeBackOptions options;
    std::string input;
    std::vector<std::string> seen;

    explicit FakeCommitView(CaptionScreen& s) : screen(s) {}

    void refuseTooLong() override { seen.push_back("too long"); }
    void commitStarts() override { seen.push_back("starts"); }
    bool sendToAll() const override { return sendToAllOn; }
    bool localEcho() const override { return echo; }
    void showOwnLine(const std::string& text) override
    {
        seen.push_back("shown " + text);
        screen.buffer().pushLine(text);
        if (screen.options().endMarks == EndMarks::InputPosition)
            screen.appendAtEndMark(text, screenJoins(), true);
        else
            screen.append(text, screenJoins());
    }
    bool hasPartner() const override { return partner; }
    void sendToPartnerMonitor(const std::string& text) override { seen.push_back("partner monitor [" + text + "]"); }
    bool copiesCommits() const override { return copies; }
    void copyCommit(const std::string& text) override { seen.push_back("copied " + text); }
    bool lanInput() const override { return lan; }
    bool toPalette() const override { return palette; }
    void sendToPalette(const std::string& text) override { seen.push_back("to palette " + text); }
    void sendToMembers(const std::string& text) override { seen.push_back("to members " + text); }
    void commitEnds() override
    {
        seen.push_back("ends");
        input.clear();
    }
    void undoAsked() override { seen.push_back("undo asked"); }
    bool undoAllowed() const override { return allowed; }
    TakeBackOptions takeBackOptions() const override { return options; }
    std::string inputText() const override { return input; }
    void setInputText(const std::string& text) override { input = text; }
    void undone(std::size_t bytes) override { seen.push_back("undone " + std::to_string(bytes)); }
    void sendUndoToChannel() override { seen.push_back("undo to channel"); }
    void sendUndoToMembers() override { seen.push_back("undo to members"); }

    bool join = false;
    bool screenJoins() const { return join; }
};

class CommitRoadTest : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    mirelo::testing::FakeScreenView screenView;
    CaptionScreen screen;
    FakeCommitView view{screen};
    CommitRoad road{screen, view};

    CommitRoadTest()
    {
        box->setWordWrap(false);
        box->setMaxLength(kDisplayBoxMaxLength);
        for (ui::Image* image : {main, side})
            image->Picture().setSize(200, 420);
        screenView.side = side;
        screen.attach({box, timer, main, side}, screenView);
        box->OnChange = [this] { screen.boxChanged(); };
    }

    void start(const std::string& text, bool marks, bool join)
    {
        screen.options().endMarks = marks ? EndMarks::InputPosition : EndMarks::None;
        screenView.join = view.join = join;
        box->setText(text);
        screen.resetLineHistory();
    }
    // A text typed into the input part and committed.
    bool commit(const std::string& text)
    {
        view.input = text;
        return road.commit(text);
    }
};

TEST_F(CommitRoadTest, FiveHundredTwelveBytesGoAndOneMoreIsRefusedAndStaysInItsBox)
{
    start("head\r\n", false, false);
    view.partner = true;
    const std::string longest(kMostCommitBytes, 'a');
    EXPECT_FALSE(commit(longest));
    EXPECT_EQ(view.seen.back(), "ends");
    EXPECT_EQ(box->Text(), "head\r\n" + longest + "\r\n");

    view.seen.clear();
    const std::string tooLong = longest + "b";
    EXPECT_TRUE(commit(tooLong));
    // Nothing shown, nothing sent, the partner's monitor not cleared.
    EXPECT_EQ(view.seen, std::vector<std::string>{"too long"});
    EXPECT_EQ(view.input, tooLong);
    EXPECT_EQ(box->Text(), "head\r\n" + longest + "\r\n");
}

TEST_F(CommitRoadTest, ALineIsCleanedShownBlanksThePartnersMonitorAndGoesOut)
{
    start("head\r\n", false, false);
    view.partner = true;
    EXPECT_FALSE(commit("a\tb"));
    EXPECT_EQ(view.seen, (std::vector<std::string>{"starts", "shown a b", "partner monitor [ ]", "to members a b", "ends"}));
    EXPECT_EQ(view.input, "");
    EXPECT_EQ(screen.buffer().LineHistory[0], "a b");
    EXPECT_FALSE(screen.buffer().LengthHistoryPaused);

    // Without a partner no blank; an empty line travels as its mark and is
    // never copied.
    view.partner = false;
    view.copies = true;
    view.seen.clear();
    commit("");
    commit("c");
    EXPECT_EQ(view.seen, (std::vector<std::string>{"starts", "shown ", "to members " + kEmptyLine, "ends", "starts",
                                                   "shown c", "copied c", "to members c", "ends"}));
    EXPECT_EQ(box->Text(), "head\r\na b\r\n\r\nc\r\n");
}

TEST_F(CommitRoadTest, WhereALineGoesByTheModes)
{
    const struct Case {
        const char* name;
        bool sendToAll, echo, lan, palette;
        std::vector<std::string> seen;
    } cases[] = {
        {"to the members", false, false, true, false, {"starts", "shown A", "to members A", "ends"}},
        {"send-to-all without its echo: the channel shows it", true, false, true, false,
         {"starts", "to members A", "ends"}},
        {"send-to-all with its echo", true, true, true, false, {"starts", "shown A", "to members A", "ends"}},
        {"not onto the LAN", false, false, false, false, {"starts", "shown A", "ends"}},
        {"to the palettes", false, false, true, true, {"starts", "shown A", "to palette A", "ends"}},
    };
    for (const Case& c : cases) {
        start("head\r\n", false, false);
        view.seen.clear();
        view.sendToAllOn = c.sendToAll;
        view.echo = c.echo;
        view.lan = c.lan;
        view.palette = c.palette;
        commit("A");
        EXPECT_EQ(view.seen, c.seen) << c.name;
        EXPECT_EQ(road.showsOwnLines(), !(c.sendToAll && !c.echo)) << c.name;
    }
}

TEST_F(CommitRoadTest, AnUndoTakesTheNewestLineOffTellsTheMembersAndPutsItBack)
{
    start("head\r\n", false, false);
    commit("A");
    commit("B");
    view.seen.clear();
    road.undo(false);
    EXPECT_EQ(view.seen, (std::vector<std::string>{"undo asked", "undone 3", "undo to members"}));
    EXPECT_EQ(box->Text(), "head\r\nA\r\n");
    EXPECT_EQ(view.input, "B");
    EXPECT_EQ(screen.buffer().LineHistory[0], "A");
    // The next goes in front of what the input holds (F9), or behind it
    // (Shift+F9) as a line of its own when asked.
    road.undo(false);
    EXPECT_EQ(view.input, "AB");
    EXPECT_EQ(box->Text(), "head\r\n");

    // Not on the LAN: the own screen only.
    start("head\r\n", false, false);
    view.lan = false;
    view.options = {true, false};
    view.input = "x";
    commit("C");
    view.input = "x";
    view.seen.clear();
    road.undo(true);
    EXPECT_EQ(view.seen, (std::vector<std::string>{"undo asked", "undone 3"}));
    EXPECT_EQ(view.input, "x\r\nC");
}

TEST_F(CommitRoadTest, InSendToAllModeWithoutTheEchoTheChannelTakesTheLineBack)
{
    start("head\r\n", false, false);
    view.sendToAllOn = true;
    commit("A");
    EXPECT_EQ(box->Text(), "head\r\n");
    // The line came back through the channel.
    screen.showReceivedText("A");
    const std::string shown = box->Text();
    view.seen.clear();
    road.undo(false);
    EXPECT_EQ(view.seen, (std::vector<std::string>{"undo asked", "undo to channel"}));
    EXPECT_EQ(view.input, "A");
    // The channel's own undo takes it off this screen too, when it comes.
    EXPECT_EQ(box->Text(), shown);
    EXPECT_EQ(screen.buffer().LineHistory[0], "A");
}

TEST_F(CommitRoadTest, AnUndoThatMayNotRunOrFindsNothingChangesNothing)
{
    start("head\r\n", false, false);
    commit("A");
    view.allowed = false;
    view.seen.clear();
    road.undo(false);
    EXPECT_EQ(view.seen, std::vector<std::string>{"undo asked"});
    EXPECT_EQ(box->Text(), "head\r\nA\r\n");

    // After "cls" nothing is recorded to take back: nothing is cut, put
    // back or sent.
    view.allowed = true;
    screen.clear();
    const std::string cleared = box->Text();
    view.seen.clear();
    road.undo(false);
    EXPECT_EQ(view.seen, std::vector<std::string>{"undo asked"});
    EXPECT_EQ(box->Text(), cleared);
    EXPECT_EQ(view.input, "");
}

TEST_F(CommitRoadTest, AnEmptyLineGoesBackOnlyAsALineOfItsOwn)
{
    for (const bool ownLine : {false, true}) {
        start("head\r\n", false, false);
        commit("");
        view.input = "x";
        view.options = {ownLine, false};
        road.undo(false);
        EXPECT_EQ(view.input, ownLine ? "\r\nx" : "x") << ownLine;
        EXPECT_EQ(box->Text(), "head\r\n") << ownLine;
    }
}

TEST_F(CommitRoadTest, UndoesTakeTheEndMarksBackToWhereTheInputsFoundThem)
{
    // A new line for each input, the mark line "■" below the last one.
    start("head\r\n" + kSquare + "\r\n", true, false);
    for (const char* t : {"A", "B", "C"})
        commit(t);
    EXPECT_EQ(box->Text(), "head\r\nA\r\nB\r\nC\r\n" + kSquare + "\r\n");
    road.undo(false);
    EXPECT_EQ(box->Text(), "head\r\nA\r\nB\r\n" + kSquare + "\r\n");
    road.undo(false);
    road.undo(false);
    EXPECT_EQ(box->Text(), "head\r\n" + kSquare + "\r\n");
    EXPECT_EQ(view.input, "ABC");

    // "空行のみ改行": texts join the line, "◆" after them.
    start("head\r\n" + kSquare + "\r\n", true, true);
    view.input.clear();
    commit("A");
    commit("B");
    EXPECT_EQ(box->Text(), "head\r\nAB" + kDiamond + "\r\n");
    road.undo(false);
    EXPECT_EQ(box->Text(), "head\r\nA" + kDiamond + "\r\n");
    EXPECT_EQ(view.input, "B");
    road.undo(false);
    EXPECT_EQ(box->Text(), "head\r\n" + kSquare + "\r\n");
    EXPECT_EQ(view.input, "AB");
}

} // namespace
} // namespace mirelo::caption
