// The end marks of a caption screen's display box: where the next input
// goes, set again after every received text, and taken off only where they
// stand. The screen on a bare form with a fake view, as a form holds it.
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

class EndMarks : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    mirelo::testing::FakeScreenView view;
    CaptionScreen screen;

    EndMarks()
    {
        // Rows are the lines: nothing of a test wraps.
        box->setWordWrap(false);
        box->setMaxLength(kDisplayBoxMaxLength);
        for (ui::Image* image : {main, side})
            image->Picture().setSize(200, 420);
        view.side = side;
        screen.attach({box, timer, main, side}, view);
        box->OnChange = [this] { screen.boxChanged(); };
        screen.options().endMarks = caption::EndMarks::InputPosition;
    }

    // The box holds text, the histories counting from it.
    void start(const std::string& text)
    {
        box->setText(text);
        screen.resetLineHistory();
    }
    std::vector<int> newestGrowths(std::size_t n) const
    {
        const auto& h = screen.buffer().AppendLengthHistory;
        return std::vector<int>(h.begin(), h.begin() + static_cast<long>(n));
    }
};

const std::string kSquare = sj("■");
const std::string kDiamond = sj("◆");

TEST_F(EndMarks, EachReceivedTextMovesTheMark)
{
    const struct Case {
        const char* name;
        bool join, repair;
        std::string before;
        std::vector<std::string> received;
        std::string after;
        // The changes of the last text, newest first.
        std::vector<int> growths;
    } cases[] = {
        // "空行のみ改行": texts join the line until an empty one ends it.
        {"join A", true, false, "head\r\n" + kSquare + "\r\n", {"A"}, "head\r\nA" + kDiamond + "\r\n", {3, -2}},
        {"join A B", true, false, "head\r\n" + kSquare + "\r\n", {"A", "B"}, "head\r\nAB" + kDiamond + "\r\n", {3, -2}},
        {"join A B empty empty", true, false, "head\r\n" + kSquare + "\r\n", {"A", "B", sj("$改行$"), ""},
         "head\r\nAB\r\n\r\n" + kSquare + "\r\n", {4, -2}},
        {"join after a break", true, false, "head\r\nAB" + kDiamond + "\r\n", {""}, "head\r\nAB\r\n" + kSquare + "\r\n",
         {4, -2}},
        // Without it the last line is always the mark line.
        {"line A", false, false, "head\r\n" + kSquare + "\r\n", {"A"}, "head\r\nA\r\n" + kSquare + "\r\n", {4, 3, -4}},
        {"line A empty B", false, false, "head\r\n" + kSquare + "\r\n", {"A", sj("$改行$"), "B"},
         "head\r\nA\r\n\r\nB\r\n" + kSquare + "\r\n", {4, 3, -4}},
        {"line only the mark", false, false, kSquare + "\r\n", {"A"}, "A\r\n" + kSquare + "\r\n", {4, 3, -4}},
        // No mark yet (the marks were just switched on): nothing is cut,
        // where a cut of the same bytes would take half of "い".
        {"join no mark", true, false, "head\r\n" + sj("い") + "a\r\n", {"X"},
         "head\r\n" + sj("い") + "aX" + kDiamond + "\r\n", {3}},
        {"line no mark", false, false, "head\r\n" + sj("い") + "abc\r\n", {"X"},
         "head\r\n" + sj("い") + "abc\r\nX\r\n" + kSquare + "\r\n", {4, 3}},
        {"join a square in the text", true, false, "head\r\n" + sj("見出し■") + "\r\n", {"X"},
         "head\r\n" + sj("見出し■") + "X" + kDiamond + "\r\n", {3}},
        // The final line break lost: put back first with the repair, so
        // that the mark is found again at the next text.
        {"join lost break, repaired", true, true, "head\r\nlast", {"X", "Y"},
         "head\r\nlastXY" + kDiamond + "\r\n", {3, -2}},
        {"join lost break", true, false, "head\r\nlast", {"X", "Y"},
         "head\r\nlastX" + kDiamond + "Y" + kDiamond, {3}},
        {"line lost break, repaired", false, true, "head\r\nlast", {"X"}, "head\r\nlast\r\nX\r\n" + kSquare + "\r\n",
         {4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.join = c.join;
        screen.options().restoreFinalBreak = c.repair;
        start(c.before);
        for (const std::string& t : c.received)
            screen.showReceivedText(t);
        EXPECT_EQ(box->Text(), c.after);
        EXPECT_EQ(newestGrowths(c.growths.size()), c.growths);
        EXPECT_EQ(screen.boxLength(), c.after.size()) << "the length carried along the changes";
        EXPECT_EQ(screen.buffer().LineHistory[0], c.received.back()) << "the text as it came";
        EXPECT_TRUE(text::isValidCp932(box->Text()));
    }
}

TEST_F(EndMarks, TheDisplayEditionShowsNone)
{
    screen.options().endMarks = caption::EndMarks::None;
    for (bool join : {false, true}) {
        view.join = join;
        start("head\r\n\r\n");
        screen.showReceivedText("A");
        screen.showReceivedText("B");
        EXPECT_EQ(box->Text(), join ? "head\r\nAB\r\n" : "head\r\n\r\nA\r\nB\r\n");
    }
}

TEST_F(EndMarks, AMarkIsRemovedOnlyWhereItStandsAndSetAgainByHand)
{
    // As a batch of rewritten lines uses them: off, the lines, on again.
    const struct {
        bool join;
        std::string before, without, with;
    } cases[] = {
        {true, "head\r\nA" + kDiamond + "\r\n", "head\r\nA\r\n", "head\r\nA" + kDiamond + "\r\n"},
        {true, "head\r\n" + kSquare + "\r\n", "head\r\n\r\n", "head\r\n" + kDiamond + "\r\n"},
        {false, "head\r\n" + kSquare + "\r\n", "head\r\n", "head\r\n" + kSquare + "\r\n"},
    };
    for (const auto& c : cases) {
        view.join = c.join;
        start(c.before);
        EXPECT_TRUE(screen.removeEndMark(c.join));
        EXPECT_EQ(box->Text(), c.without);
        EXPECT_FALSE(screen.removeEndMark(c.join)) << "no second mark";
        EXPECT_EQ(box->Text(), c.without);
        screen.setEndMark(c.join);
        EXPECT_EQ(box->Text(), c.with);
    }
    // A "◆" is no mark line: without "空行のみ改行" it stays a character.
    start("head\r\nA" + kDiamond + "\r\n");
    EXPECT_FALSE(screen.removeEndMark(false));
    EXPECT_EQ(box->Text(), "head\r\nA" + kDiamond + "\r\n");
}

TEST_F(EndMarks, ReadingTheTailLeavesTheSelection)
{
    start("head\r\nABC" + kDiamond + "\r\n");
    box->setSelStart(1);
    box->setSelLength(2);
    EXPECT_FALSE(screen.removeEndMark(false));
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 2);
}

} // namespace
} // namespace mirelo::caption
