// The input edition's display buffer and metrics under bad input: the fold
// with the sub-input window's switches, the box's limit, and metric boxes
// that would divide by zero or stall the scroll.
#include "fixtures.h"

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

struct BufferFixture : SettledInput {
    std::vector<std::string> lastLines(int n)
    {
        std::vector<std::string> out;
        const int count = w().RichEdit2->lineCount();
        for (int i = count - n; i < count; ++i)
            out.push_back(w().RichEdit2->line(i));
        return out;
    }
    // Runs the scroll to its rest; the number of ticks it took.
    int settle()
    {
        int ticks = 0;
        while (w().Timer1->Interval() != 0 && ticks < 100000) {
            lan.clock.advance(w().Timer1->Interval());
            ++ticks;
        }
        return ticks;
    }
    int conversionErrors(const std::string& text) const
    {
        return a.dialogs.count("'" + text + "'" + sj(" は整数ではありません"));
    }
};

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST_F(BufferFixture, ReceivedTextsAreFoldedWithTheSubInputWindowsSwitches)
{
    input::TForm14& sub = p().subInputWindow();
    sub.CheckBox45->setChecked(true);
    const std::string wide = sj("あ");
    const int before = w().RichEdit2->lineCount();

    // 25 full-width characters at 20 columns: 10, 10 and 5.
    w().ShowReceivedText(repeat(wide, 25));
    EXPECT_EQ(lastLines(3), (std::vector<std::string>{repeat(wide, 10), repeat(wide, 10), repeat(wide, 5)}));
    EXPECT_EQ(w().Screen.buffer().LineHistory[0], repeat(wide, 5)) << "each folded line goes into the history";
    EXPECT_EQ(w().Screen.buffer().LineHistory[2], repeat(wide, 10));

    // "$改行$" is an empty line; 2048 bytes or more show nothing.
    w().ShowReceivedText(sj("$改行$"));
    EXPECT_EQ(lastLines(1), std::vector<std::string>{""});
    const int shown = w().RichEdit2->lineCount();
    EXPECT_EQ(shown, before + 4);
    w().ShowReceivedText(std::string(2048, 'x'));
    EXPECT_EQ(w().RichEdit2->lineCount(), shown);

    // The line-break rule from the sub-input window: "。" at a line's start
    // hangs at the end of the line before.
    sub.CheckBox1->setChecked(true);
    sub.Edit20->setText("4");
    w().ShowReceivedText("ab" + sj("。") + "cd");
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"ab" + sj("。"), "cd"}));
    sub.CheckBox1->setChecked(false);

    // A column count that is no integer: the conversion error, once, and
    // the texts folded at the last good count.
    sub.Edit20->setText("abc");
    const int lines = w().RichEdit2->lineCount();
    a.dialogs.clear();
    p().app().runHandler([this] { w().ShowReceivedText("text"); });
    p().app().runHandler([this] { w().ShowReceivedText("abcdef"); });
    EXPECT_EQ(conversionErrors("abc"), 1);
    EXPECT_EQ(w().RichEdit2->lineCount(), lines + 3);
    EXPECT_EQ(lastLines(3), (std::vector<std::string>{"text", "abcd", "ef"}));
    EXPECT_EQ(settle() > 0, true);
}

TEST_F(BufferFixture, TheFullBoxLetsItsOldestLinesGoAndTheExplanationPageSaysHowMany)
{
    w().RichEdit2->setMaxLength(1000);
    const std::string line(8, 'x'); // 10 bytes with its line break
    for (int i = 0; i < 150; ++i)
        w().ShowReceivedText(line + std::to_string(i % 10));
    EXPECT_LE(w().RichEdit2->Text().size(), 1000u);
    EXPECT_EQ(lastLines(1), std::vector<std::string>{line + "9"}) << "the newest line is always shown";
    const std::string page = w().RichEdit3->Text();
    EXPECT_NE(page.find(sj("表示文が上限に達したため、古い")), std::string::npos) << page;
    // The scroll's lines moved with the rows that went, and it comes to
    // rest at the newest line.
    EXPECT_LE(w().Screen.scroll().ShownLine, w().RichEdit2->lineCount());
    settle();
    EXPECT_EQ(w().Screen.scroll().ShownLine, w().RichEdit2->lineCount());
}

TEST_F(BufferFixture, MetricsThatWouldDivideByZeroOrStallTheScrollAreBounded)
{
    auto& s = w().Screen.scroll();

    // No rows: the spacing from the rows takes the whole panel.
    w().Edit8->setText("0");
    EXPECT_EQ(s.DisplayRows, 0);
    w().Button9->Click();
    EXPECT_FALSE(w().CheckBox67->Checked());
    EXPECT_EQ(s.LineSpacing, w().Panel6->Height());
    EXPECT_EQ(w().Edit12->Text(), text::intToStr(w().Panel6->Height()));
    w().ShowReceivedText("a");
    EXPECT_GT(settle(), 0);

    // A font of no size leaves the automatic metrics as they were.
    w().Edit8->setText("6");
    w().Edit12->setText("60");
    ui::FontSpec f = w().RichEdit2->font();
    f.Size = 0;
    w().RichEdit2->setFont(f);
    w().CheckBox67->setChecked(true);
    EXPECT_EQ(s.DisplayRows, 6);
    EXPECT_EQ(s.LineSpacing, 60);

    // A 36-point font: 48 pixels a row, as many rows as the panel holds.
    f.Size = 36;
    w().RichEdit2->setFont(f);
    w().CheckBox67->setChecked(false);
    w().CheckBox67->setChecked(true);
    EXPECT_EQ(s.LineSpacing, 48);
    EXPECT_EQ(s.DisplayRows, w().Panel6->Height() / 48);
    EXPECT_EQ(s.StepsPerLine, 24);

    // A tick of 0 would leave lines pending for ever.
    w().Edit11->setText("0");
    EXPECT_EQ(s.ScrollTickMs, 1);
    w().ShowReceivedText("b");
    EXPECT_EQ(settle(), 26);

    // Texts that are no integers: one error each, the last good value kept.
    a.dialogs.clear();
    w().Edit11->setText("x");
    w().Edit43->setText("five");
    w().Edit44->setText("2.5");
    EXPECT_EQ(a.dialogs.shown.size(), 3u);
    EXPECT_EQ(s.ScrollTickMs, 1);
    EXPECT_EQ(s.AccelThreshold, 5);
    EXPECT_EQ(s.AccelFactor, 2);
}

TEST_F(BufferFixture, EveryChangeOfTheBufferIsRecordedOnceForTheUndo)
{
    const auto& lengths = w().Screen.buffer().AppendLengthHistory;
    w().ShowReceivedText("abc");
    EXPECT_EQ(lengths[0], 5) << "a new line and its line break";
    w().CheckBox8->setChecked(true);
    w().ShowReceivedText("de");
    EXPECT_EQ(lengths[0], 2) << "joined to the last line";
    EXPECT_EQ(lengths[1], 5);
    w().CheckBox8->setChecked(false);

    // A fold into three lines is three changes.
    input::TForm14& sub = p().subInputWindow();
    sub.CheckBox45->setChecked(true);
    sub.Edit20->setText("4");
    w().ShowReceivedText("aaaabbbbcc");
    EXPECT_EQ(lengths[0], 4);
    EXPECT_EQ(lengths[1], 6);
    EXPECT_EQ(lengths[2], 6);
    EXPECT_EQ(lengths[3], 2);
    EXPECT_EQ(w().Screen.scroll().LineCount, w().RichEdit2->lineCount());
}

TEST_F(BufferFixture, AResizeLaysTheScreenOutAgainUnlessItIsToBeSkipped)
{
    auto& s = w().Screen.scroll();
    w().ShowReceivedText("a");
    w().ResizeSkipCount = 1;
    w().setBounds(0, 0, 800, 600);
    EXPECT_EQ(w().ResizeSkipCount, 0);
    EXPECT_EQ(w().Edit18->Text(), "640") << "skipped";
    EXPECT_EQ(w().Image1->Width(), 800);

    w().setBounds(0, 0, 820, 620);
    EXPECT_EQ(w().Edit18->Text(), "820");
    EXPECT_EQ(w().Edit19->Text(), "620");
    // The automatic metrics from the 36-point font, at rest at the end.
    EXPECT_EQ(s.LineSpacing, 48);
    EXPECT_EQ(s.ShownLine, w().RichEdit2->lineCount());
    EXPECT_EQ(s.LineCount, s.ShownLine);
    EXPECT_EQ(w().Timer1->Interval(), 0);
    EXPECT_GT(w().RichEdit2->Top(), w().Panel6->Height()) << "the box stays out of sight";
}

} // namespace
} // namespace mirelo::testing
