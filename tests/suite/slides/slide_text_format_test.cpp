#include "suite/slides/slide_text_format.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;
using Lines = std::vector<std::string>;

Lines cp932(const std::vector<const char*>& utf8)
{
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

SlideDefaultsFile freshDefaults()
{
    return {{",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"}, false, "----", ""};
}

TEST(ConvertTextToSlide, TheFiveLineExampleGivesItsTwoPages)
{
    const Lines body = cp932({",10:00:00:000", "こんにちは", "ルビ行,ルビ", "", "二頁目,,255"});
    for (const bool defaultsOver : {true, false}) {
        const SlideConversion c = ConvertTextToSlide(body, freshDefaults(), defaultsOver);
        ASSERT_TRUE(c.lines);
        const Lines expected = cp932({
            "-こんにちは,,,,,,,,,,,0,0,10:00:00:000",
            "こんにちは,,20,,,c,c,,,,,,,",
            "ルビ行,o0,o-20,18,,c,c,,,,,,,",
            "-二頁目,,,,,,,,,,,0,0,",
            defaultsOver ? "二頁目,,20,,,c,c,,,,,,," : "二頁目,,20,,255,c,c,,,,,,,",
        });
        EXPECT_EQ(*c.lines, expected) << defaultsOver;
        EXPECT_EQ(c.extraCommas, 0);
    }
}

TEST(ConvertTextToSlide, AMarkOfItsOwnMakesEmptyLinesBlankText)
{
    SlideDefaultsFile d = freshDefaults();
    d.pageBreakMark = sj("／");
    const SlideConversion c = ConvertTextToSlide(cp932({"／", "あ", "", "い"}), d, true);
    ASSERT_TRUE(c.lines);
    EXPECT_EQ(*c.lines, cp932({"-あ,,,,,,,,,,,0,0,", "あ,,20,,,c,c,,,,,,,", "　,,r1,,,c,c,,,,,,,",
                               "い,,r1,,,c,c,,,,,,,"}));
}

TEST(ConvertTextToSlide, FailsWhenTheFirstBodyLineIsNoPageBreak)
{
    EXPECT_FALSE(ConvertTextToSlide(cp932({"本文", ""}), freshDefaults(), true).lines);
    EXPECT_FALSE(ConvertTextToSlide({}, freshDefaults(), true).lines);
    // Page breaks alone make no page.
    const SlideConversion empty = ConvertTextToSlide({"", ",12:00:00:000", ""}, freshDefaults(), true);
    ASSERT_TRUE(empty.lines);
    EXPECT_TRUE(empty.lines->empty());
}

TEST(ConvertTextToSlide, NumberedTitlesCountFromOneAndRecordsFromZero)
{
    SlideDefaultsFile d = freshDefaults();
    d.numberTitles = true;
    const SlideConversion text = ConvertTextToSlide(cp932({"", "一", "", "二", "", "三"}), d, true);
    ASSERT_TRUE(text.lines);
    EXPECT_EQ((*text.lines)[0], sj("-----1ページ:一,,,,,,,,,,,0,0,"));
    EXPECT_EQ((*text.lines)[2], sj("-----2ページ:二,,,,,,,,,,,0,0,"));
    EXPECT_EQ((*text.lines)[4], sj("-----3ページ:三,,,,,,,,,,,0,0,"));
    const SlideConversion records = ConvertInputRecord(cp932({"1:0:0:0,,一", "2:0:0:0,,二", "3:0:0:0,,三"}), d);
    ASSERT_TRUE(records.lines);
    EXPECT_EQ((*records.lines)[0], sj("-----0ページ:一,,,,,,,,,,,0,0,01:00:00:000"));
    EXPECT_EQ((*records.lines)[4], sj("-----2ページ:三,,,,,,,,,,,0,0,03:00:00:000"));
}

TEST(ConvertInputRecord, MakesOnePageARecordWithItsTime)
{
    const SlideConversion c = ConvertInputRecord(
        cp932({"12:10:01:000,[自分],今日は良い天気です。", "9:5:3:7,[相手],二つ目,カンマの後", ",,時間なし", ""}),
        freshDefaults());
    ASSERT_TRUE(c.lines);
    EXPECT_EQ(*c.lines, cp932({
                            "-今日は良い天気です。,,,,,,,,,,,0,0,12:10:01:000",
                            "今日は良い天気です。,,20,,,c,c,,,,,,,",
                            "-二つ目,,,,,,,,,,,0,0,09:05:03:007",
                            "二つ目,,20,,,c,c,,,,,,,",
                            "-時間なし,,,,,,,,,,,0,0,00:00:00:000",
                            "時間なし,,20,,,c,c,,,,,,,",
                            "-,,,,,,,,,,,0,0,00:00:00:000",
                            "　,,20,,,c,c,,,,,,,",
                        }));
}

TEST(ConvertInputRecord, ReadsTheLinesTheInputEditionRecords)
{
    // As the input edition writes them: a received line with the time
    // without leading zeros and the sender's mark; an own line with the
    // commit time and the input start time in the mark's place.
    const Lines records = cp932({"10:0:0:500,[192.168.1.20],開会のあいさつです。",
                                 "10:00:04:020,10:00:01:000,本日はお集まりいただき、ありがとうございます。",
                                 "9:5:3:7,[192.168.1.30],$改行$"});
    const SlideConversion c = ConvertInputRecord(records, freshDefaults());
    ASSERT_TRUE(c.lines);
    ASSERT_EQ(c.lines->size(), 6u);
    EXPECT_EQ((*c.lines)[0], sj("-開会のあいさつです。,,,,,,,,,,,0,0,10:00:00:500"));
    EXPECT_EQ(PageLine::read((*c.lines)[2]).PageTime, "10:00:04:020");
    EXPECT_EQ(LineRecord::read((*c.lines)[3]).Text, sj("本日はお集まりいただき、ありがとうございます。"));
    EXPECT_EQ(PageLine::read((*c.lines)[4]).PageTime, "09:05:03:007");
}

TEST(TextFormat, SavedAndLoadedWithTheSameDefaultsRebuildsPagesTimesAndTitles)
{
    const Lines buffer = cp932({
        "-こんにちは,,,,,,,,,,,0,0,10:00:00:000,,,",
        "こんにちは,,20,,clRed,c,c,,,,",
        "ルビ行,o0,o-20,18,,c,c,,,,",
        "-二頁目,,,,,,,,,,,0,0,,,,",
        "二頁目,,20,,,c,c,,,,",
        "$百円,,r1,,,c,c,,,,",
    });
    const sys::LocalDateTime when{2026, 12, 17, {9, 5, 3, 0}};
    const Lines file = textFormatPreRoll(freshDefaults(), buffer, when);
    ASSERT_EQ(file.size(), 48u + 6u + buffer.size() + 1u);
    EXPECT_EQ(file[52], sj("$設定$,1000,,2026/12/17の9:05:03にスライド前ロールから変換された。"));
    const Lines body(file.begin() + 54, file.end());
    EXPECT_EQ(body, cp932({",10:00:00:000", "こんにちは,,clRed", "ルビ行,ルビ,", ",", "二頁目,,", "＄百円,,", ""}));

    const RoutedPreRoll routed = routePreRollLines(file);
    EXPECT_EQ(routed.settings.size(), 54u);
    EXPECT_EQ(routed.body, body);
    const FormatSettingsRead settings = ReadFormatSettings(routed.settings, {});
    ASSERT_TRUE(settings.applied);
    const SlideConversion back = ConvertTextToSlide(routed.body, *settings.applied, false);
    ASSERT_TRUE(back.lines);
    ASSERT_EQ(back.lines->size(), buffer.size());
    for (std::size_t i : {0u, 3u}) {
        EXPECT_EQ(PageLine::read((*back.lines)[i]).Title, PageLine::read(buffer[i]).Title);
        EXPECT_EQ(PageLine::read((*back.lines)[i]).PageTime, PageLine::read(buffer[i]).PageTime);
    }
    EXPECT_EQ(LineRecord::read((*back.lines)[1]).Colour, "clRed");
    EXPECT_EQ(LineRecord::read((*back.lines)[2]).Y, "o-20");
    EXPECT_EQ(LineRecord::read((*back.lines)[5]).Text, sj("＄百円"));
}

TEST(TextFormat, TextsThatWouldReadAsSomethingElseStayText)
{
    // An empty text with the empty mark would come back as a page break; a
    // text beginning with "-" would become a page line.
    const Lines body = SlideToTextFormat({"-p,,,,,,,,,,,,,,,,", ",,20,,,c,c,,,,"}, "");
    EXPECT_EQ(body, cp932({",", "　,,", ""}));
    const SlideConversion c = ConvertTextToSlide(cp932({"", "-5度の朝"}), freshDefaults(), true);
    ASSERT_TRUE(c.lines);
    EXPECT_FALSE(IsPageLine((*c.lines)[1]));
    EXPECT_EQ(LineRecord::read((*c.lines)[1]).Text, sj("＊-5度の朝"));
}

TEST(TextFormat, SettingsLinesAreRoutedWhereverTheyStand)
{
    const RoutedPreRoll r = routePreRollLines(cp932({"", "本文", "$設定$,1402,##", "$本文ではない", "後"}));
    EXPECT_EQ(r.settings, cp932({"$設定$,1402,##", "$本文ではない"}));
    EXPECT_EQ(r.body, cp932({"", "本文", "後"}));
}

TEST(TextFormat, EveryLineGetsItsPass)
{
    int passes = 0;
    const LinePass pass = [&] { ++passes; };
    routePreRollLines(Lines(7, "x"), pass);
    EXPECT_EQ(passes, 7);
    passes = 0;
    ConvertInputRecord(Lines(5, "1:0:0:0,,x"), freshDefaults(), pass);
    EXPECT_EQ(passes, 5);
    passes = 0;
    SlideToTextFormat(Lines(4, "x"), "", pass);
    EXPECT_EQ(passes, 4);
}

TEST(TextFormat, TitlesAreCutLikeAnyField)
{
    std::string longText;
    for (int i = 0; i < 130; ++i)
        longText += sj("字");
    SlideDefaultsFile d = freshDefaults();
    d.numberTitles = true;
    const SlideConversion c = ConvertInputRecord({"1:0:0:0,," + longText}, d);
    ASSERT_TRUE(c.lines);
    const std::string title = SlideFieldSplit((*c.lines)[0])[0];
    EXPECT_LE(title.size(), kSlideFieldBytes);
    EXPECT_TRUE(text::isValidCp932(title));
}

} // namespace
} // namespace mirelo::slides
