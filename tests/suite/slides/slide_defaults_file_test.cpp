/*
 * Pins the text form of the slide defaults, lines made of "$設定$", a number, a value and a remark,
 * and the way they are read back. The writer lays out a fixed block with places for extra
 * sections. The reader gathers values by number and hands them over as one set of defaults when it
 * meets number 1999. Lines it has no use for go to a callback, and a number that cannot be
 * converted ends the read. The literals are UTF-8 and pass through sj, since the code under test
 * works on CP932 bytes.
 */
#include "suite/slides/slide_defaults_file.h"

#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;
using Lines = std::vector<std::string>;

// The defaults of a freshly created slide pre-roll window.
SlideDefaultsFile freshDefaults()
{
    // In order: the templates for the page, the first line, an added line and a ruby line, the
    // title numbering switch, the page line mark and the page break mark. The page template has 17
    // fields with 0 in the 12th and 13th; the line templates have 11.
    return {{",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"}, false, "----", ""};
}

// The block such a window writes, line by line.
Lines freshBlock()
{
    // Number 1000 is a remark with no value; this one is the rule drawn between sections.
    const char* sep = "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－";
    // In the line sections the last two digits plus one give the field of the template: 1102
    // carries field 3, the 20 of the first line, and 1303 carries field 4, the 18 of the ruby
    // line.
    const std::vector<const char*> utf8 = {
        "$設定$,1000,,「$設定$」，「番号（半角）」，「設定値（半角）」，「コメント」です。",
        "$設定$,1000,,［注意］区切りは、半角カンマ「，」です。",
        "$設定$,1000,,［注意］読込時、設定行の判定は行頭の「＄（半角）」のみで行っています。",
        "$設定$,1000,,［注意］このため、前ロールの本文の文頭に半角の「＄」は使えません。",
        "$設定$,1000,,［注意］1000番はコメント行です。",
        "$設定$,1000,,［注意］1999番でその行までに指定した設定を反映します。",
        "$設定$,1000,,［注意］1999番は、１度のみ有効です。（何度も指定する事はできません。）",
        "$設定$,1000,,［注意］1行はコメントも含め１２５文字以下にしてください。",
        sep,
        "$設定$,1001,,[全体ページ]色（null：同色消す/stay:消さない/clWhite/clBlack/整数：RGB数値）",
        "$設定$,1002,,[全体ページ]背景画ファイル名（null:何もしない/「同じ」/ファイル名）",
        "$設定$,1003,,[全体ページ]横位置(null：動かさない／整数：ｘ座標ドット数）",
        "$設定$,1004,,[全体ページ]縦位置(null：動かさない／整数：ｙ座標ドット数）",
        "$設定$,1005,,[全体ページ]横長さ(null：動かさない／整数：幅ドット数）",
        "$設定$,1006,,[全体ページ]縦長さ(null：動かさない／整数：高さドット数）",
        sep,
        "$設定$,1101,,［1行目］横位置(null:同じ/r:改行数/o:offset/c:続けて/整数:ドット数） ",
        "$設定$,1102,20,［1行目］縦位置(null:同じ/r:改行数/o:offset/整数:ドット数）",
        "$設定$,1103,,［1行目］フォントサイズ（ｎｕｌｌ：前行と同じ／整数：ポイント数）",
        "$設定$,1104,,［1行目］フォント色(null:同じ/clRed/clYellow/clBlue/clWhite/clBlack/整数：RGB数値）",
        "$設定$,1105,c,［1行目］縁取り色(null:縁取り無し/c:同じ/整数：RGB数値、[6]を幅として処理)",
        "$設定$,1106,c,［1行目］縁取り幅（整数：幅ドット数）",
        "$設定$,1107,,［1行目］行回転角度(null:横書き/j:縦書き／整数：角度の１０倍の数値。反時計回り）",
        "$設定$,1110,,［1行目］フォント種類（null：同じ／フォント名：「@ＭＳ Ｐゴシック」など）",
        sep,
        "$設定$,1201,,［追加行］横位置 ",
        "$設定$,1202,r1,［追加行］縦位置",
        "$設定$,1203,,［追加行］フォントサイズ",
        "$設定$,1204,,［追加行］フォント色",
        "$設定$,1205,c,［追加行］縁取り色",
        "$設定$,1206,c,［追加行］縁取り幅",
        "$設定$,1207,,［追加行］行回転角度",
        "$設定$,1210,,［追加行］フォント種類",
        sep,
        "$設定$,1301,o0,［ルビ行］横位置 ",
        "$設定$,1302,o-20,［ルビ行］縦位置",
        "$設定$,1303,18,［ルビ行］フォントサイズ",
        "$設定$,1304,,［ルビ行］フォント色",
        "$設定$,1305,c,［ルビ行］縁取り色",
        "$設定$,1306,c,［ルビ行］縁取り幅",
        "$設定$,1307,,［ルビ行］行回転角度",
        "$設定$,1310,,［ルビ行］フォント種類",
        sep,
        "$設定$,1401,off,[規定値ページ]新頁のタイトルに頁数を自動付加のチェック",
        "$設定$,1402,----,[規定値ページ]ページ行マーク文字列",
        "$設定$,1403,,[保存ページ]ページ区切り記号",
        sep,
        "$設定$,1999,,＜１９９９番は、設定を「規定値」ページに反映するコマンドです。＞",
    };
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

struct Read {
    FormatSettingsRead result;
    Lines unused;
};

// Takes the lines in UTF-8, as the tests write them, and collects what the reader passes to its
// callback next to the result.
Read read(const Lines& utf8Lines)
{
    Lines lines;
    for (const std::string& l : utf8Lines)
        lines.push_back(sj(l));
    Read r;
    r.result = ReadFormatSettings(lines, [&](const std::string& l) { r.unused.push_back(l); });
    return r;
}

TEST(FormatSettings, AFreshWindowWritesTheFortyEightLinesOfItsDefaults)
{
    const Lines written = WriteFormatSettings(freshDefaults());
    const Lines expected = freshBlock();
    // Asserted because the loop below indexes written by the positions of expected.
    ASSERT_EQ(written.size(), 48u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(text::toUtf8(written[i]), text::toUtf8(expected[i])) << "line " << i + 1;
    // The size in CP932 bytes covers the line breaks too, which the comparison line by line leaves
    // out.
    EXPECT_EQ(slideFileText(written).size(), 2929u);
}

TEST(FormatSettings, WrittenAndReadBackGivesTheWrittenFieldsAndEmptyReservedOnes)
{
    Lines unused;
    const FormatSettingsRead r =
        ReadFormatSettings(WriteFormatSettings(freshDefaults()), [&](const std::string& l) { unused.push_back(l); });
    ASSERT_TRUE(r.applied);
    EXPECT_FALSE(r.badNumber);
    EXPECT_TRUE(unused.empty());
    // The video height and width ("0") are not written: 14 empty fields.
    EXPECT_EQ(r.applied->templates.page, ",,,,,,,,,,,,,");
    EXPECT_EQ(r.applied->templates.firstLine, ",,20,,,c,c,,,,");
    EXPECT_EQ(r.applied->templates.addedLine, ",,r1,,,c,c,,,,");
    EXPECT_EQ(r.applied->templates.rubyLine, ",o0,o-20,18,,c,c,,,,");
    EXPECT_FALSE(r.applied->numberTitles);
    EXPECT_EQ(r.applied->pageLineMark, "----");
    EXPECT_EQ(r.applied->pageBreakMark, "");

    SlideDefaultsFile on = freshDefaults();
    // The fresh defaults have the switch off and the break mark blank, which a reader that ignored
    // both would also give. A second trip with other values tells the two apart.
    on.numberTitles = true;
    on.pageBreakMark = sj("／");
    const FormatSettingsRead back = ReadFormatSettings(WriteFormatSettings(on), {});
    ASSERT_TRUE(back.applied);
    EXPECT_TRUE(back.applied->numberTitles);
    EXPECT_EQ(back.applied->pageBreakMark, sj("／"));
}

TEST(FormatSettings, TheApplyLineAloneEmptiesEveryDefault)
{
    // The reader starts from blanks and not from the fresh defaults: with no value lines, the page
    // line mark becomes "" and not "----". The 13 commas below are 14 blank fields, the 10 commas
    // are 11.
    const Read r = read({"$設定$,1999,,"});
    ASSERT_TRUE(r.result.applied);
    EXPECT_EQ(r.result.applied->templates.page, std::string(13, ','));
    for (const std::string* l : {&r.result.applied->templates.firstLine, &r.result.applied->templates.addedLine,
                                 &r.result.applied->templates.rubyLine})
        EXPECT_EQ(*l, std::string(10, ','));
    EXPECT_FALSE(r.result.applied->numberTitles);
    EXPECT_EQ(r.result.applied->pageLineMark, "");
    EXPECT_EQ(r.result.applied->pageBreakMark, "");
}

TEST(FormatSettings, ValuesAreReadUpToTheThirdComma)
{
    struct Case {
        std::vector<std::string> lines;
        bool numbered;
        std::string size; // the first-line default's field 4
    };
    // Only "on" in lower case turns numbering on. The text after the third comma is a remark, so
    // the size stays "24" although the remark has a comma of its own. In the last case the second
    // 1103 has no value and blanks the 24 before it. A 1999 without trailing commas applies too.
    const std::vector<Case> cases = {
        {{"$設定$,1401,on", "$設定$,1999"}, true, ""},
        {{"$設定$,1401,ON", "$設定$,1999"}, false, ""},
        {{"$設定$,1401,On", "$設定$,1999"}, false, ""},
        {{"$設定$,1103,24,コメント,カンマの後", "$設定$,1999"}, false, "24"},
        {{"$設定$,1103,24", "$設定$,1103", "$設定$,1999"}, false, ""},
    };
    for (const Case& c : cases) {
        const Read r = read(c.lines);
        ASSERT_TRUE(r.result.applied) << c.lines[0];
        EXPECT_EQ(r.result.applied->numberTitles, c.numbered) << c.lines[0];
        EXPECT_EQ(SlideFieldSplit(r.result.applied->templates.firstLine)[3], c.size) << c.lines[0];
        EXPECT_TRUE(r.unused.empty());
    }
}

TEST(FormatSettings, LinesNotTakenGoToTheHelpPageAndEveryApplyLineApplies)
{
    // Gathered values outlive an apply: the 40 set before the first 1999 still stands in the
    // result of the second, which adds the "**".
    const Read r = read({"$設定$,1411,3,エディタの設定", "$設定$,1102,40", "$設定$,1999,,", "$設定$,1501,abc",
                         "ふつうの行", "", "$設定$,1402,**", "$設定$,1999,,"});
    ASSERT_TRUE(r.result.applied);
    EXPECT_EQ(r.result.applied->templates.firstLine, ",,40,,,,,,,,");
    EXPECT_EQ(r.result.applied->pageLineMark, "**");
    ASSERT_EQ(r.unused.size(), 4u);
    // A report is put together from the first three parts of the line. The remark after the 3 is
    // gone, and a line with fewer parts is filled up with commas, so the blank one reads ",,".
    EXPECT_EQ(r.unused[0], sj("未定義の番号：$設定$,1411,3"));
    EXPECT_EQ(r.unused[1], sj("未定義の番号：$設定$,1501,abc"));
    EXPECT_EQ(r.unused[2], sj("$設定$ではない：ふつうの行,,"));
    EXPECT_EQ(r.unused[3], sj("$設定$ではない：,,"));
}

TEST(FormatSettings, ANumberThatIsNoIntegerStopsTheReadAndKeepsWhatWasApplied)
{
    // A kanji numeral, a blank number and a missing number each end the read.
    for (const char* bad : {"$設定$,十,1", "$設定$,,1", "$設定$"}) {
        const Read r = read({"$設定$,1402,A", "$設定$,1999", bad, "$設定$,1402,B", "$設定$,1999", "後の行"});
        ASSERT_TRUE(r.result.applied) << bad;
        // The defaults applied by the first 1999 are kept. The B after the bad line is not
        // reached, and neither is the ordinary line at the end, which would otherwise be reported.
        EXPECT_EQ(r.result.applied->pageLineMark, "A") << bad;
        ASSERT_TRUE(r.result.badNumber) << bad;
        EXPECT_TRUE(r.unused.empty()) << bad;
    }
    // Without a 1999 nothing is handed over, and that alone is no error.
    const Read none = read({"$設定$,1402,A"});
    EXPECT_FALSE(none.result.applied);
    EXPECT_FALSE(none.result.badNumber);
}

TEST(FormatSettings, LongValuesAreCutOnACharacterAndReportsAreBounded)
{
    std::string kanji;
    for (int i = 0; i < 200; ++i)
        kanji += sj("漢");
    // The value is 1 + 200 * 2 = 401 bytes. The leading "a" lets the cut fall between two
    // characters at 1 + 127 * 2 = 255, so the whole limit is used.
    const FormatSettingsRead r = ReadFormatSettings({sj("$設定$,1402,") + "a" + kanji, sj("$設定$,1999")}, {});
    ASSERT_TRUE(r.applied);
    EXPECT_EQ(r.applied->pageLineMark.size(), 255u);
    EXPECT_TRUE(text::isValidCp932(r.applied->pageLineMark));

    const Lines many(5000, "x");
    std::size_t reports = 0;
    // None of the 5000 lines begins with "$設定$", so each is due a report, but the callback is no
    // longer called once the bound is reached.
    ReadFormatSettings(many, [&](const std::string&) { ++reports; });
    EXPECT_EQ(reports, kUnusedLineReports);
}

TEST(SplitPreRollLine, MarksRubyLinesByKindOrOffset)
{
    struct Case {
        const char* line;
        bool ruby;
    };
    // The second field must be exactly "ルビ", so "ルビ２" does not count. An o offset in the third
    // field is enough by itself, as "x,5,o3" shows, while c and r places make no ruby line.
    const std::vector<Case> cases = {
        {"ルビ行,ルビ", true},  {"x,o0,o-20", true}, {"x,5,o3", true}, {"x,c,r1", false},
        {"x,ルビ２", false},    {"x,,", false},       {"x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitPreRollLine(sj(c.line)).SplitKind, c.ruby ? sj("ルビ") : "") << c.line;
    EXPECT_EQ(SplitPreRollLine("a,b,c").SplitFields[2], "c");
}

TEST(FormatSettingsExtras, StandAfterTheHeadingAndBeforeTheLastSeparator)
{
    const std::string sep = sj("$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－");
    FormatSettingsExtras extras;
    extras.choices = Lines{"c1", "c2"};
    extras.closingSections = {{"s1a", "s1b"}, {"s2"}};
    const Lines plain = WriteFormatSettings(freshDefaults());
    const Lines lines = WriteFormatSettings(freshDefaults(), extras);
    // Two choices and their separator, then the three section lines and one separator for each of
    // the two sections.
    ASSERT_EQ(lines.size(), plain.size() + 2 + 1 + 3 + 2);
    EXPECT_EQ(lines[8], sep);
    EXPECT_EQ(lines[9], "c1");
    EXPECT_EQ(lines[10], "c2");
    EXPECT_EQ(lines[11], sep);
    EXPECT_EQ(lines[12], plain[9]);
    const std::size_t n = lines.size();
    // Each closing section brings the separator after it. The one in front of "s1a" is the
    // separator the plain block has after its 1403 line.
    const Lines tail(lines.end() - 7, lines.end());
    EXPECT_EQ(tail, (Lines{sep, "s1a", "s1b", sep, "s2", sep, plain.back()}));
    EXPECT_EQ(lines[n - 8], plain[plain.size() - 3]); // the 1403 line
    // An empty choice list still has its separator.
    extras.choices->clear();
    EXPECT_EQ(WriteFormatSettings(freshDefaults(), extras)[9], sep);
    EXPECT_EQ(WriteFormatSettings(freshDefaults(), extras)[10], plain[9]);
}

TEST(FormatSettingsReading, HooksSeeExtraKeysEvery1999AndEachLine)
{
    const Lines lines = {sj("$設定$,1402,a,"), sj("$設定$,1411,255,x"), "junk", sj("$設定$,1999,,"),
                         sj("$設定$,1402,b,"), sj("$設定$,1999,,"),       sj("$設定$,1402,c,")};
    std::vector<std::pair<int, std::string>> extra;
    Lines marks;
    Lines unused;
    int passes = 0;
    // The hooks write to the locals above by reference, so those have to outlive the read.
    FormatSettingsReading r;
    r.unused = [&](const std::string& l) { unused.push_back(l); };
    r.extraKey = [&](int n, const std::string& v) { extra.emplace_back(n, v); };
    r.applyAt1999 = [&](const SlideDefaultsFile& d) { marks.push_back(d.pageLineMark); };
    r.pass = [&] { ++passes; };
    const FormatSettingsRead out = ReadFormatSettings(lines, r);
    // pass runs once for each of the seven lines, the junk and the 1999 lines included.
    EXPECT_EQ(passes, 7);
    // The c stands after the last 1999 and is never handed over.
    EXPECT_EQ(marks, (Lines{"a", "b"}));
    ASSERT_EQ(extra.size(), 1u);
    // The hook gets the bare value without the remark "x". It is not asked about 1402, a number
    // the reader takes itself.
    EXPECT_EQ(extra[0], std::make_pair(1411, std::string("255")));
    // The extra key is no "未定義の番号" report; the junk line still is.
    EXPECT_EQ(unused.size(), 1u);
    ASSERT_TRUE(out.applied);
    EXPECT_EQ(out.applied->pageLineMark, "b");
}

TEST(FormatSettingsReading, AConversionErrorOfAnExtraKeyStopsTheRead)
{
    int applies = 0;
    FormatSettingsReading r;
    // strToInt throws on "red"; the reader turns that into badNumber, which holds the text that
    // failed, and does not pass the error on.
    r.extraKey = [](int, const std::string& v) { (void)text::strToInt(v); };
    r.applyAt1999 = [&](const SlideDefaultsFile&) { ++applies; };
    const FormatSettingsRead out =
        ReadFormatSettings({sj("$設定$,1999,,"), sj("$設定$,1411,red,"), sj("$設定$,1999,,")}, r);
    // The 1999 before the bad value applied, the one after it was not reached.
    EXPECT_EQ(applies, 1);
    ASSERT_TRUE(out.badNumber);
    EXPECT_EQ(*out.badNumber, "red");
}

} // namespace
} // namespace mirelo::slides
