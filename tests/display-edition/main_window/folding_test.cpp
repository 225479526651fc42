#include "fixtures.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The fold and the rule on a running display edition's buffer.
struct FoldingStation : SettledDisplay {
    Lines lastLines(int n)
    {
        const Lines all = w().RichEdit2->lines();
        return Lines(all.end() - n, all.end());
    }
};

TEST_F(FoldingStation, FoldedPiecesAreDisplayLinesEachInTheHistory)
{
    w().CheckBox45->setChecked(true);
    w().Edit20->setText("4");
    w().ShowReceivedText(sj("aあいう"));
    EXPECT_EQ(lastLines(2), (Lines{sj("aあい"), sj("う")}));
    EXPECT_EQ(w().Screen.buffer().LineHistory[0], sj("う"));
    EXPECT_EQ(w().Screen.buffer().LineHistory[1], sj("aあい"));

    const int before = w().RichEdit2->lineCount();
    w().ShowReceivedText(sj("$改行$"));
    EXPECT_EQ(w().RichEdit2->lineCount(), before + 1);
    EXPECT_EQ(lastLines(1), Lines{""});
}

TEST_F(FoldingStation, ColumnCountNotANumberShowsNothing)
{
    w().CheckBox45->setChecked(true);
    w().Edit20->setText("x");
    const std::string before = w().RichEdit2->Text();
    EXPECT_THROW(w().FoldLineToColumns("abc"), text::ConvertError);
    EXPECT_EQ(w().RichEdit2->Text(), before);
}

TEST_F(FoldingStation, KinsokuPassWorksOnTheDisplayBox)
{
    w().RichEdit2->addLine("ab");
    w().RichEdit2->addLine(sj("。cd"));
    w().RichEdit2->addLine("e");
    w().ApplyKinsokuToDisplayLines();
    EXPECT_EQ(lastLines(3), (Lines{sj("ab。"), "cd", "e"}));
}

TEST_F(FoldingStation, KinsokuPassLosesNothingWhenTheBoxWrapsALongLine)
{
    ui::Memo& box = *w().RichEdit2;
    // The most characters before which "。" no longer fits on the row.
    std::string full;
    for (int m = 1; m < 200 && full.empty(); ++m) {
        std::string head;
        for (int i = 0; i < m; ++i)
            head += sj("あ");
        box.setText(head + sj("。かき") + "\r\n");
        if (box.lineCount() == 2 && box.line(0) == head)
            full = head;
    }
    ASSERT_FALSE(full.empty());
    const struct {
        std::string before, after;
    } cases[] = {
        // A wrapped line whose second row begins with the character: it has
        // nowhere better to go.
        {"x\r\n" + full + sj("。かき") + "\r\nz\r\n", "x\r\n" + full + sj("。かき") + "\r\nz\r\n"},
        // A full line before it: moved, the character would only wrap back.
        {"x\r\n" + full + "\r\n" + sj("。かき") + "\r\nz\r\n", "x\r\n" + full + "\r\n" + sj("。かき") + "\r\nz\r\n"},
        // A wrapped line with room in its last row takes it.
        {"x\r\n" + full + sj("う") + "\r\n" + sj("。かき") + "\r\nz\r\n",
         "x\r\n" + full + sj("う。") + "\r\n" + sj("かき") + "\r\nz\r\n"},
        // A wrapped line with the bracket at the end of its first row.
        {"x\r\n" + full.substr(2) + sj("（かき") + "\r\nz\r\n", "x\r\n" + full.substr(2) + sj("（かき") + "\r\nz\r\n"},
    };
    for (const auto& c : cases) {
        box.setText(c.before);
        ASSERT_GE(box.lineCount(), 4);
        w().ApplyKinsokuToDisplayLines();
        EXPECT_EQ(box.Text(), c.after);
    }
}

TEST_F(FoldingStation, ScrollTickAppliesTheRuleAtTheStartOfALineOnlyWhileSwitchedOn)
{
    w().CheckBox23->setChecked(false);
    w().CheckBox51->setChecked(true);
    w().ShowReceivedText("ab");
    w().ShowReceivedText(sj("。cd"));
    w().ShowReceivedText("e");
    lan.clock.advance(100); // the first tick starts a line
    EXPECT_EQ(lastLines(3), (Lines{sj("ab。"), "cd", "e"}));

    w().CheckBox51->setChecked(false);
    w().ShowReceivedText(sj("、fg"));
    w().ShowReceivedText("h");
    lan.clock.advance(60000);
    EXPECT_EQ(lastLines(2), (Lines{sj("、fg"), "h"}));
}

TEST_F(FoldingStation, NoWrapOptionSwitchesTagsWrapAndRule)
{
    w().CheckBox23->setChecked(false);
    w().CheckBox37->setChecked(true);
    EXPECT_TRUE(w().CheckBox32->Checked());
    EXPECT_TRUE(w().CheckBox51->Checked());
    EXPECT_FALSE(w().RichEdit2->WordWrap());
    w().CheckBox45->setChecked(true);
    w().CheckBox37->setChecked(false);
    EXPECT_TRUE(w().RichEdit2->WordWrap());
    EXPECT_FALSE(w().CheckBox45->Checked());
    EXPECT_FALSE(w().CheckBox51->Checked());
    EXPECT_EQ(w().Screen.scroll().ShownLine, w().RichEdit2->lineCount());
}

TEST_F(FoldingStation, ColumnFoldingSwitchesOnTheTagsAndTheNoWrapOption)
{
    const std::string notice = sj("「「`」+半角文字で表示指定」のチェックと\n「ルビを使う」のチェックと\n"
                                  "「表示の右端で折り返さない。」のチェックの全てを\nを入れる必要があるので、チェックを入れました。");
    a.dialogs.clear();
    w().CheckBox45->Click();
    EXPECT_TRUE(w().CheckBox32->Checked());
    EXPECT_TRUE(w().CheckBox37->Checked());
    EXPECT_FALSE(w().RichEdit2->WordWrap());
    EXPECT_TRUE(w().CheckBox51->Checked()) << "through the no-wrap option";
    EXPECT_EQ(a.dialogs.count(notice), 1);

    // Switched off, it takes the ruby sending along, which takes ruby and
    // the no-wrap option with it; the tags stay.
    w().CheckBox46->setChecked(true);
    w().CheckBox45->Click();
    EXPECT_FALSE(w().CheckBox46->Checked());
    EXPECT_FALSE(w().CheckBox34->Checked());
    EXPECT_FALSE(w().CheckBox37->Checked());
    EXPECT_TRUE(w().CheckBox32->Checked());

    // With everything on already, nothing more and no notice.
    w().CheckBox45->Click();
    w().CheckBox45->Click(); // off again: the ruby sending is off already
    EXPECT_TRUE(w().CheckBox34->Checked());
    EXPECT_TRUE(w().CheckBox37->Checked());
    a.dialogs.clear();
    w().CheckBox45->Click();
    EXPECT_TRUE(w().CheckBox45->Checked());
    EXPECT_EQ(a.dialogs.shown.size(), 0u);

    // The notice is one of the warnings.
    w().CheckBox45->setChecked(false);
    w().CheckBox37->setChecked(false);
    w().CheckBox23->setChecked(false);
    w().CheckBox45->setChecked(true);
    EXPECT_TRUE(w().CheckBox37->Checked());
    EXPECT_EQ(a.dialogs.shown.size(), 0u);
}

} // namespace
} // namespace mirelo::testing
