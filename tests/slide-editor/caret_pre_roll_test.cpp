// The caret pre-roll's text rules without a window: the classes of its
// lines, page titles, the first conversion stage and both stages over the
// editor's templates and symbols.
#include "slide-editor/caret/caret_pre_roll.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using namespace slide_editor::caret;
using text::sj;
using Lines = std::vector<std::string>;

Lines cp932(std::initializer_list<const char*> utf8)
{
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

// The editor's templates and symbols as it starts.
CaretConversionRules startRules()
{
    CaretConversionRules r;
    r.templates = {",clWhite,,0,0,640,480,,,", sj(",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック"), ",20,r1.5,36,clBlack,c,c,,,,",
                   ",o0,o-20,18,,c,c,,,,"};
    const char* colours[8] = {"255", "16711680", "65535", "16777215", "32768", "4227327", "16776960", "16711935"};
    for (std::size_t i = 0; i < 8; ++i)
        r.symbols[i] = {colours[i], "36"};
    return r;
}

TEST(CaretLineClass, FirstRuleThatMatches)
{
    struct Case {
        const char* line;
        CaretLineClass cls;
    };
    for (const Case c : {Case{"$設定$,1401,on", CaretLineClass::Settings}, Case{"$,ルビ", CaretLineClass::Settings},
                         Case{"/,ルビ", CaretLineClass::OldRuby}, Case{"<-x,ルビ,3", CaretLineClass::OldRuby},
                         Case{"/", CaretLineClass::PageSeparator}, Case{"/x,1", CaretLineClass::PageSeparator},
                         Case{"<-★", CaretLineClass::Comment}, Case{"<", CaretLineClass::Text},
                         Case{"", CaretLineClass::Text}, Case{"a,ルビx", CaretLineClass::Text}})
        EXPECT_EQ(classifyCaretLine(sj(c.line)), c.cls) << c.line;
    // "/x" opens a page in the index and is a text to the conversion.
    EXPECT_TRUE(opensIndexPage("/x"));
    EXPECT_FALSE(isConversionSeparator("/x"));
    EXPECT_TRUE(isConversionSeparator("/,00:00:01:000,extra"));
    EXPECT_FALSE(opensIndexPage(""));
}

TEST(CaretPageTitle, JoinsTheTextsUpToTheNextPageCutOnACharacter)
{
    const Lines lines = cp932({"/", "^今日[きょう]は、,3", "<-メモ,x", "", "天気", "/x", "次"});
    EXPECT_EQ(caretPageTitle(lines, 0), sj("^今日[きょう]は、<-メモ天気"));
    EXPECT_EQ(caretPageTitle(lines, 5), sj("次"));
    // 99 bytes and a double-byte character: its lead byte would be byte
    // 100, so the title keeps 99.
    const Lines odd{"/", std::string(99, 'a') + sj("あいう")};
    EXPECT_EQ(caretPageTitle(odd, 0), std::string(99, 'a'));
    const Lines even{"/", std::string(98, 'a') + sj("あいう")};
    EXPECT_EQ(caretPageTitle(even, 0), std::string(98, 'a') + sj("あ"));
    // A long page costs no more than its first bytes.
    const Lines big{"/", std::string(1 << 20, 'x'), "y"};
    EXPECT_EQ(caretPageTitle(big, 0).size(), kCaretTitleBytes);
}

TEST(StripRubyForTitle, SkipsMarksAndRubyButNeverTrailBytes)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // "ー" is 81 5B, "ゾ" 83 5D, "タ" 83 5E: their second bytes are "[", "]"
    // and "^" and mark nothing.
    for (const Case c : {Case{"^今日[きょう]は、", "今日は、"}, Case{"^コーヒー[こーひー]タ", "コーヒータ"},
                         Case{"ゾ[ゾ]ゾ", "ゾゾ"}, Case{"a,b", "a"}, Case{"[開いたまま", ""}, Case{"x]y", "x]y"}})
        EXPECT_EQ(StripRubyForTitle(sj(c.in)), sj(c.out)) << c.in;
}

TEST(ConvertCaretToText, CutsTextsIntoPieces)
{
    struct Case {
        const char* caret;
        std::vector<const char*> text;
    };
    const Case cases[] = {
        {"^今日[きょう]は、,3", {"今日,,3", "きょう,ルビ,3", "は、,連結,3"}},
        {"今日^明日[あした]", {"今日,,", "明日,連結,", "あした,ルビ,", ",連結,"}},
        {"abc[def]ghi", {"abc,連結,", "def,ルビ,", "ghi,連結,"}},
        {"^abc", {"abc,連結,"}},
        {"abc[def", {"abc,連結,", "def,連結,"}},
        {"]", {",ルビ,", ",連結,"}},
        {"^[x", {"x,連結,"}},
        {"a][b", {"a,ルビ,", "b,連結,"}},
        {"^コーヒー[こーひー]", {"コーヒー,,", "こーひー,ルビ,", ",連結,"}},
        {"ゾタ[ゾタ]", {"ゾタ,連結,", "ゾタ,ルビ,", ",連結,"}},
        {"", {",,"}},
        {"plain,5,dropped", {"plain,,5"}},
        {"ルビ行,ルビ,3", {"ルビ行,ルビ,3"}},
        {"<-メモ,ルビ", {"<-メモ,ルビ"}},
        {"<-メモ", {}},
        {"$設定$,1,2", {}},
        {"/x", {"/x,,"}},
    };
    for (const Case& c : cases) {
        Lines want;
        for (const char* l : c.text)
            want.push_back(sj(l));
        EXPECT_EQ(ConvertCaretToText({sj(c.caret)}, false).lines, want) << c.caret;
    }
    // A lone lead byte at the end of a text is one unit.
    EXPECT_EQ(ConvertCaretToText({"a\x82"}, false).lines, Lines{"a\x82,,"});
}

TEST(ConvertCaretToText, SeparatorsCarryTimeAndTitleAndCountCommas)
{
    const CaretTextConversion c =
        ConvertCaretToText(cp932({"/,00:00:01:000,third", "^今日[きょう]は、,3", "<-メモ"}), false);
    EXPECT_EQ(c.lines, cp932({"/,00:00:01:000,^今日[きょう]は、<-メモ", "今日,,3", "きょう,ルビ,3", "は、,連結,3"}));
    EXPECT_EQ(ConvertCaretToText(cp932({"/", "^今日[きょう]は、"}), true).lines.front(), sj("/,,今日は、"));
    // 25 commas: six beyond the 19th; the 20th field is the last comma's.
    const std::string many = "a" + std::string(25, ',');
    EXPECT_EQ(ConvertCaretToText({many}, false).extraCommas, 6);
}

TEST(ConvertCaretToSlide, WritesThePageByTheTemplatesAndSymbols)
{
    const Lines caret = cp932({"/,00:00:01:000", "^今日[きょう]は、,3"});
    const CaretSlideConversion c = convertCaretToSlide(caret, startRules());
    ASSERT_TRUE(c.lines);
    EXPECT_EQ(*c.lines, cp932({"-^今日[きょう]は、,clWhite,,0,0,640,480,,,,,,,00:00:01:000",
                              "今日,20,20,36,65535,,,,,,ＭＳ Ｐゴシック,,,", "きょう,o0,o-20,18,65535,c,c,,,,,,,",
                              "は、,c,,36,65535,c,c,,,,,,,"}));
    CaretConversionRules down = startRules();
    down.horizontalContinuation = false;
    EXPECT_EQ(convertCaretToSlide(caret, down).lines->at(3), sj("は、,,c,36,65535,c,c,,,,,,,"));
}

TEST(ConvertCaretToSlide, ValueRuleAndPageRules)
{
    CaretConversionRules r = startRules();
    r.symbols[0] = {"255", "50"};
    struct Case {
        const char* value;
        const char* second; // the added line of the page
    };
    // "12" is entry 1; "9", "0" and a letter keep the template; "-1" is a
    // colour of its own; a double-byte value too.
    for (const Case c : {Case{"12", "b,20,r1.5,50,255,c,c,,,,,,,"}, Case{"9", "b,20,r1.5,36,clBlack,c,c,,,,,,,"},
                         Case{"0", "b,20,r1.5,36,clBlack,c,c,,,,,,,"}, Case{"a", "b,20,r1.5,36,clBlack,c,c,,,,,,,"},
                         Case{"-1", "b,20,r1.5,36,-1,c,c,,,,,,,"}, Case{"", "b,20,r1.5,36,clBlack,c,c,,,,,,,"},
                         Case{"赤", "b,20,r1.5,36,赤,c,c,,,,,,,"}}) {
        const CaretSlideConversion out = convertCaretToSlide({"/", "a", sj("b,") + sj(c.value)}, r);
        ASSERT_TRUE(out.lines) << c.value;
        EXPECT_EQ(out.lines->at(2), sj(c.second)) << c.value;
    }
    // A ruby or continued piece first on a page takes the first-line
    // template; an empty line is "　"; a comments-only page passes its
    // place to the next; "-abc" keeps off the page-line form.
    const CaretSlideConversion out =
        convertCaretToSlide(cp932({"/,00:00:01:000", "<-only", "/,00:00:02:000", "]", "", "-abc"}), r);
    ASSERT_TRUE(out.lines);
    EXPECT_EQ(*out.lines, cp932({"-]-abc,clWhite,,0,0,640,480,,,,,,,00:00:02:000", "　,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
                                "　,c,,36,clBlack,c,c,,,,,,,", "　,20,r1.5,36,clBlack,c,c,,,,,,,",
                                "＊-abc,20,r1.5,36,clBlack,c,c,,,,,,,"}));
    // Numbered titles with the default mark.
    r.numberTitles = true;
    const CaretSlideConversion numbered = convertCaretToSlide(cp932({"/", "a", "/", "b", "/", "c"}), r);
    ASSERT_TRUE(numbered.lines);
    EXPECT_EQ(numbered.lines->at(4), sj("-----3ページ:c,clWhite,,0,0,640,480,,,,,,,"));
}

TEST(ConvertCaretToSlide, AGuardedTextStaysWithinItsField)
{
    // "＊" before a text of 255 bytes that begins with "-": cut on a
    // character, never past what a reader keeps.
    const std::string text = "-" + std::string(254, 'x');
    const CaretSlideConversion c = convertCaretToSlide({"/", text}, startRules());
    ASSERT_TRUE(c.lines);
    const std::string first = c.lines->at(1).substr(0, c.lines->at(1).find(','));
    EXPECT_EQ(first, sj("＊") + text.substr(0, 253));
}

TEST(ConvertCaretToSlide, RefusesATextAboveTheFirstPage)
{
    EXPECT_FALSE(convertCaretToSlide(cp932({"前", "/", "a"}), startRules()).lines);
    EXPECT_FALSE(convertCaretToSlide({}, startRules()).lines);
    EXPECT_FALSE(convertCaretToSlide({"/x", "a"}, startRules()).lines);
    // The separator of the text form does not bear on the caret form.
    CaretConversionRules hash = startRules();
    hash.separatorSymbol = "#";
    EXPECT_TRUE(convertCaretToSlide({"/", "a"}, hash).lines);
}

} // namespace
} // namespace mirelo::testing
