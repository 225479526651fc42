// The result sheet's page as lines: the blank sheet byte for byte, a page
// composed and read back, and what a page from elsewhere gives the sheet.
#include "score_fixtures.h"

#include "display-edition/scoreboard/score_page.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using display::scoreboard::ComposeScorePage;
using display::scoreboard::IsIntegerText;
using display::scoreboard::readScorePage;
using display::scoreboard::ScorePage;
using display::scoreboard::scoreTemplatePage;
using text::sj;

TEST(ScorePageTest, BlankSheetIsTheTypedTemplateOf1520Bytes)
{
    EXPECT_EQ(scoreTemplatePage(), typedTemplate());
    EXPECT_EQ(slides::slideFileText(scoreTemplatePage()).size(), 1520U);
}

TEST(ScorePageTest, ComposedPageReadsBackAsItWasAndKeepsElevenFieldsARecord)
{
    ScorePage p = readScorePage(scoreTemplatePage()).page;
    p.title = sj("第３ブロック,決勝");
    p.texts[0] = "3";
    p.texts[2] = sj("山田,太郎"); // a comma typed into a field
    p.texts[7] = "-";              // a dash for no rank
    p.layout.x[29] = "-40";
    p.layout.colour = "255";
    p.layout.font = sj("ＭＳ ゴシック");
    const std::vector<std::string> lines = ComposeScorePage(p);
    ASSERT_EQ(lines.size(), 31U);
    EXPECT_EQ(lines[0], sj("-第３ブロック，決勝,,試合結果（４名ブロック）背景.jpg,0,0,640,480,,,,,,,,,,"));
    EXPECT_EQ(lines[3], sj("山田，太郎,24,173,14,255,,,,,,ＭＳ ゴシック"));
    // A record never opens a page, here or at a member.
    EXPECT_FALSE(slides::IsPageLine(lines[8]));

    const ScorePage back = readScorePage(lines).page;
    EXPECT_EQ(back.title, sj("第３ブロック，決勝"));
    EXPECT_EQ(back.texts[2], sj("山田，太郎"));
    EXPECT_EQ(back.layout, p.layout);
    // Composed again, the page is the same lines.
    EXPECT_EQ(ComposeScorePage(back), lines);
}

TEST(ScorePageTest, PageFromElsewhereGivesRecordOnesColourAndFontAndTheTitleWithoutItsMark)
{
    std::vector<std::string> lines = scoreTemplatePage();
    lines[0] = "-";
    lines[1] = sj("a,1,2,3,clRed,5,6,7,8,9,Font1");
    lines[2] = sj("b,4,5,6,clBlue,,,,,,Font2,extra");
    lines.resize(10); // the records a page lacks read as empty
    const auto read = readScorePage(lines);
    EXPECT_EQ(read.page.title, "");
    EXPECT_EQ(read.page.layout.colour, "clRed");
    EXPECT_EQ(read.page.layout.font, "Font1");
    EXPECT_EQ(read.page.texts[1], "b");
    EXPECT_EQ(read.page.layout.x[1], "4");
    EXPECT_EQ(read.page.texts[29], "");
    EXPECT_EQ(read.page.layout.size[29], "");
    const std::vector<std::string> again = ComposeScorePage(read.page);
    EXPECT_EQ(again[2], sj("b,4,5,6,clRed,,,,,,Font1"));

    // 25 fields make five commas too many.
    std::string many = "x";
    for (int i = 0; i < 24; ++i)
        many += ",f" + std::to_string(i);
    EXPECT_EQ(readScorePage({"-t", many}).extraCommas, 5);
}

TEST(ScorePageTest, IntegerTextIsWhatConvertsToThirtyTwoBits)
{
    for (const char* yes : {"0", "-5", "2147483647", "-2147483648", "+3"})
        EXPECT_TRUE(IsIntegerText(yes)) << yes;
    for (const char* no : {"", "-", "abc", "2147483648", " 1", "1.5"})
        EXPECT_FALSE(IsIntegerText(no)) << no;
}

} // namespace
} // namespace mirelo::testing
