// The per-minute meter: four page captions a minute, the yellow warning
// and the explanation lines.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

struct MinuteMeter : SettledInput {
    // n characters (2n bytes, line break included) onto the buffer.
    void show(int n) { w().AppendDisplayLine(std::string(static_cast<std::size_t>(2 * n - 2), 'x')); }
    // The order follows the figures the meter writes over the captions: this minute, highest
    // minute, average, highest average.
    std::vector<std::string> captions()
    {
        return {w().TabAux->Caption(), w().TabPartner->Caption(), w().TabDisplay1->Caption(),
                w().TabDisplay2->Caption()};
    }
};

TEST_F(MinuteMeter, AMinuteOfAHundredCharactersAveragesTenAndSwitchingOffRestoresTheCaptions)
{
    // Read before the tick, since the running meter overwrites these captions and switching off
    // must bring them back.
    const std::vector<std::string> before = captions();
    w().CheckBox44->setChecked(true);
    EXPECT_EQ(w().Timer7->Interval(), 60000);
    show(100);
    lan.clock.advance(60000);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Now:100", "Max:100", "Ave:10", "AvMx:10"}));
    show(30);
    lan.clock.advance(60000);
    // The average spreads the count over ten minutes, empty ones included: (100 + 30) / 10 = 13, a
    // new highest average, while the highest minute stays 100.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Now:30", "Max:100", "Ave:13", "AvMx:13"}));
    w().CheckBox44->setChecked(false);
    EXPECT_EQ(w().Timer7->Interval(), 0);
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(before, (std::vector<std::string>{sj("補助Ｗ"), sj("ﾊﾟｰﾄﾅｰ"), sj("表示１"), sj("表示２")}));
}

TEST_F(MinuteMeter, TheInputBoxesTurnYellowAboveTheLimitOnly)
{
    w().CheckBox62->setChecked(true);
    EXPECT_TRUE(w().CheckBox44->Checked()) << "the warning starts the meter";
    const ui::Color normal = w().RichEdit1->color();
    const struct {
        int chars;
        bool yellow;
    } minutes[] = {{101, true}, {100, false}, {150, true}, {0, false}};
    for (const auto& m : minutes) {
        // show(0) would turn a length of -2 into a huge size_t and the string constructor would
        // throw, so an empty minute adds nothing.
        if (m.chars)
            show(m.chars);
        lan.clock.advance(60000);
        EXPECT_EQ(w().RichEdit1->color() == ui::Color(0x00FFFF), m.yellow) << m.chars;
        EXPECT_EQ(p().subInputWindow().RichEdit1->color() == ui::Color(0x00FFFF), m.yellow) << m.chars;
    }
    EXPECT_EQ(w().RichEdit1->color(), normal);
}

TEST_F(MinuteMeter, AnExplanationLineEachMinuteUnderItsHeading)
{
    w().CheckBox44->setChecked(true);
    w().CheckBox45->setChecked(true);
    show(100);
    lan.clock.advance(60000);
    const std::vector<std::string> page = paragraphs(w().RichEdit3->Text());
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page[page.size() - 2], sj("時分秒,１分字数,１分最大,十分平均,平均最大"));
    const std::string last = page.back();
    // Only the end is compared, because the row starts with the time of day.
    EXPECT_TRUE(last.ends_with(",100,100,10,10")) << last;
}

} // namespace
} // namespace mirelo::testing
