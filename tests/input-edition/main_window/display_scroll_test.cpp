// The input edition's display with virtual time: the tick traces of the
// scroll, acceleration, static display, the join under "空行のみ改行", the
// clipboard copy of received texts and the ink on Image1.
#include "fixtures.h"

#include "platform/canvas/canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// A settled input edition with the designed metrics (rows 6, spacing 60,
// step 2, tick 30 ms). The automatic metrics are off where a case says so,
// so that a step change keeps the spacing of 60 instead of the font's.
struct DisplayFixture : SettledInput {
    bool scrolling() { return w().Timer1->Interval() != 0; }
    void tick() { lan.clock.advance(w().Timer1->Interval()); }
    void add(int lines, const std::string& stem = "line ")
    {
        for (int i = 0; i < lines; ++i)
            w().ShowReceivedText(stem + std::to_string(i));
    }
    caption::ScrollState& scroll() { return w().Screen.scroll(); }

    // The offset of each frame the ticks drew until the timer stopped.
    std::vector<int> runUntilIdle()
    {
        std::vector<int> offsets;
        while (scrolling() && offsets.size() < 100000) {
            const int subStep = scroll().SubStep;
            tick();
            offsets.push_back(subStep * scroll().LineStartStep);
        }
        return offsets;
    }

    // The topmost and bottom-most picture rows with ink between y0 and y1
    // (-1 when none), over the text's columns.
    std::pair<int, int> inkRows(int y0, int y1)
    {
        const ui::Bitmap& b = w().Image1->Picture();
        const ui::Color bg = w().RichEdit2->color();
        int top = -1, bottom = -1;
        for (int y = std::max(0, y0); y < std::min(y1, b.Height()); ++y)
            for (int x = 0; x < 400; x += 1)
                if (b.Canvas().Pixels(x, y) != bg) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return {top, bottom};
    }
};

// Each of lines comes in at offsets 0, step, ..., steps * step; one rest
// frame follows the last.
std::vector<int> offsetsOf(int lines, int steps, int step)
{
    std::vector<int> out;
    for (int l = 0; l < lines; ++l)
        for (int k = 0; k <= steps; ++k)
            out.push_back(k * step);
    out.push_back(0);
    return out;
}

TEST_F(DisplayFixture, TickTracesOfTheDefaultsAndOfAStepThatDoesNotDivideTheSpacing)
{
    ASSERT_EQ(scroll().DisplayRows, 6);
    ASSERT_EQ(scroll().LineSpacing, 60);
    ASSERT_EQ(scroll().ScrollStep, 2);
    ASSERT_EQ(scroll().StepsPerLine, 30);
    ASSERT_EQ(scroll().ScrollTickMs, 30);
    ASSERT_FALSE(scrolling()) << "idle until a line comes";

    // One line: 31 ticks at offsets 0 to 60, then the settling tick that
    // stops the timer.
    add(1);
    EXPECT_EQ(w().Timer1->Interval(), 30);
    std::vector<int> t = runUntilIdle();
    EXPECT_EQ(t.size(), 32u);
    EXPECT_EQ(t, offsetsOf(1, 30, 2));
    EXPECT_EQ(scroll().ShownLine, scroll().LineCount);

    // Step 7 with spacing 60: 8 steps per line, 56 pixels, and the next
    // line starts again at offset 0.
    w().CheckBox67->setChecked(false);
    w().Edit9->setText("7");
    EXPECT_EQ(scroll().StepsPerLine, 8);
    EXPECT_EQ(w().Edit10->Text(), "8");
    add(2);
    t = runUntilIdle();
    EXPECT_EQ(t, offsetsOf(2, 8, 7));
}

TEST_F(DisplayFixture, TheStepBoxRulesNeverLoopAndKeepTheLastGoodValue)
{
    w().CheckBox67->setChecked(false);
    struct Case {
        const char* name;
        std::function<void(input::Tvesk2e&)> set;
        int step, spacing, steps;
        const char* stepBox;
    };
    const Case cases[] = {
        {"0 becomes 1", [](input::Tvesk2e& w) { w.Edit9->setText("0"); }, 1, 60, 60, "1"},
        {"-5 becomes 1", [](input::Tvesk2e& w) { w.Edit9->setText("-5"); }, 1, 60, 60, "1"},
        {"at the spacing: one step per line", [](input::Tvesk2e& w) { w.Edit9->setText("60"); }, 60, 60, 1, "60"},
        {"above the spacing: the spacing", [](input::Tvesk2e& w) { w.Edit9->setText("99"); }, 60, 60, 1, "60"},
        {"spacing 0 with step 2", [](input::Tvesk2e& w) { w.Edit12->setText("0"); w.Edit9->setText("3"); }, 1, 1, 1, "1"},
        {"spacing -7", [](input::Tvesk2e& w) { w.Edit12->setText("-7"); w.Edit9->setText("5"); }, 1, 1, 1, "1"},
        {"not a number", [](input::Tvesk2e& w) { w.Edit9->setText("x"); }, 2, 60, 30, "x"},
        {"spacing not a number", [](input::Tvesk2e& w) { w.Edit12->setText("6O"); }, 2, 60, 30, "2"},
        {"rows not a number", [](input::Tvesk2e& w) { w.Edit8->setText("abc"); }, 2, 60, 30, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case.
        w().Edit12->setText("60");
        w().Edit9->setText("2");
        w().Edit8->setText("6");
        a.dialogs.clear();
        c.set(w());
        EXPECT_EQ(scroll().ScrollStep, c.step);
        EXPECT_EQ(scroll().LineSpacing, c.spacing);
        EXPECT_EQ(scroll().StepsPerLine, c.steps);
        EXPECT_EQ(w().Edit9->Text(), c.stepBox);
        EXPECT_EQ(scroll().DisplayRows, 6);
        // A text that is no integer is reported once.
        EXPECT_LE(a.dialogs.shown.size(), 1u);
        // The scroll still moves and stops.
        add(1);
        const std::vector<int> t = runUntilIdle();
        EXPECT_EQ(t.size(), static_cast<std::size_t>(c.steps) + 2);
    }
}

TEST_F(DisplayFixture, AccelerationStartsAboveFivePendingLinesAndTheStepIsTakenOnlyBetweenLines)
{
    w().CheckBox67->setChecked(false);
    ASSERT_TRUE(w().CheckBox5->Checked()) << "the start-up timer switches acceleration on";

    // Six lines before the first tick: five were pending at the sixth
    // change, not more.
    add(6);
    EXPECT_FALSE(scroll().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "2");
    // The seventh finds six pending: the step box shows 4, and with no line
    // partway in the step is taken.
    add(1);
    EXPECT_TRUE(scroll().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "4");
    EXPECT_EQ(scroll().ScrollStep, 4);
    EXPECT_EQ(scroll().StepsPerLine, 15);
    runUntilIdle();
    // A change that finds nothing pending returns to the base step.
    add(1);
    EXPECT_FALSE(scroll().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "2");
    EXPECT_EQ(scroll().ScrollStep, 2);
    runUntilIdle();

    // A line partway in: the box shows 4 while the step stays 2.
    add(1);
    tick();
    tick();
    ASSERT_NE(scroll().SubStep, 0);
    add(6);
    EXPECT_TRUE(scroll().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "4");
    EXPECT_EQ(scroll().ScrollStep, 2);
    EXPECT_EQ(scroll().BaseStep, 2);
}

TEST_F(DisplayFixture, StaticDisplayShowsAFoldedInputAsItsRowsInOnePicture)
{
    input::TForm14& sub = p().subInputWindow();
    sub.CheckBox45->setChecked(true);
    sub.Edit20->setText("10");
    w().CheckBox8->setChecked(true);
    w().CheckBox84->setChecked(true);
    EXPECT_FALSE(w().CheckBox8->Checked()) << "static display switches 空行のみ改行 off";

    w().ShowReceivedText("aaaaaaaaaabbbbbbbbbbcccc");
    EXPECT_EQ(scroll().DisplayRows, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w().RichEdit2->line(scroll().lineOfRow(i)), std::string(i == 2 ? 4 : 10, static_cast<char>('a' + i)));
    EXPECT_EQ(runUntilIdle(), std::vector<int>{0}) << "one picture, no motion";
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(inkRows(i * 60, i * 60 + 60).first, -1) << "row " << i;
    EXPECT_EQ(inkRows(180, 400).first, -1);

    // After "cls" the screen stands beyond the buffer's end: the next input
    // still stands on it, from row 0.
    w().Screen.clear();
    sub.CheckBox45->setChecked(false);
    w().ShowReceivedText("xyz");
    EXPECT_EQ(scroll().DisplayRows, 1);
    EXPECT_EQ(w().RichEdit2->line(scroll().lineOfRow(0)), "xyz");
    runUntilIdle();
    EXPECT_NE(inkRows(0, 60).first, -1);

    // Off again: the rows come back from their box.
    w().CheckBox84->setChecked(false);
    EXPECT_EQ(scroll().DisplayRows, 6);
}

TEST_F(DisplayFixture, UnderJoinedLinesAJoinedTextIsDrawnAtOnce)
{
    w().CheckBox8->setChecked(true);
    const int lines = w().RichEdit2->lineCount();
    ASSERT_EQ(inkRows(0, 420).first, -1);
    w().ShowReceivedText("abc");
    EXPECT_EQ(w().RichEdit2->lineCount(), lines) << "joined to the last line";
    // Row 5 holds the last line: drawn before any tick.
    EXPECT_NE(inkRows(300, 360).first, -1);
    EXPECT_EQ(runUntilIdle(), std::vector<int>{0});
}

TEST_F(DisplayFixture, ReceivedTextsAreCopiedToTheClipboardWithTheirLineBreak)
{
    w().CheckBox24->setChecked(true);
    const struct {
        std::string text, copied;
    } cases[] = {
        {"abc", "abc\r\n"},
        {sj("$改行$"), "\r\n"},
        {"", "\r\n"},
        {sj("日本語"), sj("日本語") + "\r\n"},
    };
    for (const auto& c : cases) {
        a.clipboard.setText("old");
        w().ShowReceivedText(c.text);
        EXPECT_EQ(a.clipboard.text(), c.copied) << c.text;
    }
    EXPECT_EQ(w().Screen.buffer().LineHistory[2], sj("$改行$")) << "the history keeps the text as it came";
    EXPECT_EQ(w().RichEdit2->line(w().RichEdit2->lineCount() - 3), "");
}

TEST_F(DisplayFixture, TheInkOfTheEnteringRowMovesByTheStepEachTickAndRestsInRowsZeroToFive)
{
    add(1, sj("あ"));
    int last = -1;
    int ticks = 0;
    while (scrolling()) {
        tick();
        const int top = inkRows(0, 480).first;
        ASSERT_NE(top, -1);
        if (last >= 0 && scrolling()) {
            EXPECT_EQ(last - top, 2) << "tick " << ticks;
        }
        last = top;
        ++ticks;
    }
    EXPECT_EQ(ticks, 32);

    // Seven lines: at rest the last six stand in rows 0 to 5, row 6 is
    // empty. (The step doubles on the way; the metrics stay the designed
    // ones, not the font's.)
    w().CheckBox67->setChecked(false);
    add(7, "L");
    runUntilIdle();
    const int n = w().RichEdit2->lineCount();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w().RichEdit2->line(scroll().lineOfRow(i)), w().RichEdit2->line(n - 6 + i));
        EXPECT_NE(inkRows(i * 60, i * 60 + 60).first, -1) << "row " << i;
    }
    EXPECT_EQ(inkRows(360, 420).first, -1) << "row 6";
    EXPECT_EQ(scroll().lineOfRow(6), n);
}

} // namespace
} // namespace mirelo::testing
