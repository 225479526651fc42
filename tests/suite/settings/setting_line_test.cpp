#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;

TEST(SettingLine, FieldsAreCutAtEveryColonWithMissingFieldsEmpty)
{
    const struct {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"004:6:" + sj("マニュアル調整の表示行数"), {"004", "6", sj("マニュアル調整の表示行数")}},
        {sj("030:未使用"), {"030", sj("未使用")}},
        {"004", {"004"}},
        {"", {""}},
        {"::", {"", "", ""}},
        // The full-width colon is text, and so is a trail byte next to ':'.
        {sj("031:30:スクロール：loop停止までの回数"), {"031", "30", sj("スクロール：loop停止までの回数")}},
        // A value with a colon comes back only up to it.
        {"504:" + sj("時刻:10時") + ":c", {"504", sj("時刻"), sj("10時"), "c"}},
    };
    for (const auto& c : cases) {
        const LineFields f(c.line);
        ASSERT_EQ(f.count(), c.fields.size()) << c.line;
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(f[i], c.fields[i]) << c.line << " field " << i;
        EXPECT_EQ(f[c.fields.size()], "") << c.line;
        EXPECT_EQ(f[99], "");
    }
}

TEST(SettingLine, FieldLimitsAtAndPastTheirEdges)
{
    const std::string a99(99, 'a');
    const std::string a98(98, 'a');
    const std::string kana = sj("あ"); // two bytes

    EXPECT_EQ(LineFields("807:" + a99 + ":c").value(), a99);
    EXPECT_EQ(LineFields("807:" + a99 + "b:c").value(), a99);
    // A long field is cut; the fields after it are untouched.
    const LineFields longValue("807:" + std::string(500, 'x') + ":comment");
    EXPECT_EQ(longValue.value(), std::string(99, 'x'));
    EXPECT_EQ(longValue.comment(), "comment");
    // A character the cut would split is dropped whole.
    EXPECT_EQ(LineFields("807:" + a98 + kana).value(), a98);
    EXPECT_EQ(LineFields("807:" + std::string(97, 'a') + kana).value(), std::string(97, 'a') + kana);
    // An over-long key is cut too, and no longer the key it was.
    EXPECT_EQ(LineFields(std::string(120, '0') + "4:1").keyField(), std::string(99, '0'));

    // Ten fields are kept; the eleventh and after are ignored.
    std::string ten = "0", eleven;
    for (int i = 1; i < 10; ++i)
        ten += ":" + std::to_string(i);
    eleven = ten + ":10:11";
    EXPECT_EQ(LineFields(ten).count(), 10u);
    EXPECT_EQ(LineFields(ten)[9], "9");
    EXPECT_EQ(LineFields(eleven).count(), 10u);
    EXPECT_EQ(LineFields(eleven)[9], "9");

    // The reader's slots end at a zero byte.
    const LineFields zero(std::string("004:12\0:x", 9));
    EXPECT_EQ(zero.count(), 2u);
    EXPECT_EQ(zero.value(), "12");
}

TEST(SettingLine, KeysAreIntegersByTheApplicationsConversion)
{
    EXPECT_EQ(LineFields("4:1").key(), 4);
    EXPECT_EQ(LineFields("004:1").key(), 4);
    EXPECT_EQ(LineFields("-1:1").key(), -1);
    EXPECT_EQ(LineFields(headerLine()).key(), 999);
    for (const std::string bad : {"", ":1", "abc:1", " 4:1", "4 :1", "99999999999:1"}) {
        EXPECT_THROW((void)LineFields(bad).key(), text::ConvertError) << bad;
        EXPECT_FALSE(LineFields(bad).keyIfValid()) << bad;
    }
    EXPECT_EQ(LineFields("121:x").keyIfValid(), 121);

    EXPECT_EQ(integerValue("-4"), -4);
    EXPECT_EQ(integerValue("640"), 640);
    EXPECT_THROW((void)integerValue(""), text::ConvertError);
    EXPECT_THROW((void)integerValue("6px"), text::ConvertError);
}

TEST(SettingLine, WriterGivesTheExactLines)
{
    EXPECT_EQ(keyText(0), "000");
    EXPECT_EQ(keyText(4), "004");
    EXPECT_EQ(keyText(121), "121");
    EXPECT_EQ(keyText(999), "999");

    EXPECT_EQ(formatLine(4, "6", sj("マニュアル調整の表示行数")), sj("004:6:マニュアル調整の表示行数"));
    EXPECT_EQ(formatLine(10, "-2147483643", "c"), "010:-2147483643:c");
    EXPECT_EQ(formatBareLine(30, sj("未使用")), sj("030:未使用"));
    EXPECT_EQ(formatBareLine(616, "true"), "616:true");
    EXPECT_EQ(formatSwitchLine(35, true, kOnOff, sj("スクロール：加速の有無")), sj("035:on:スクロール：加速の有無"));
    EXPECT_EQ(formatSwitchLine(35, false, kOnOff, sj("スクロール：加速の有無")), sj("035:off:スクロール：加速の有無"));
    EXPECT_EQ(formatSwitchLine(192, true, kOnOff, sj("マウスカーソル非表示"), sj("マウスカーソル非表示なし")),
              sj("192:on:マウスカーソル非表示"));
    EXPECT_EQ(formatSwitchLine(192, false, kOnOff, sj("マウスカーソル非表示"), sj("マウスカーソル非表示なし")),
              sj("192:off:マウスカーソル非表示なし"));
    EXPECT_EQ(formatSwitchLine(110, false, kUnderlineStyle, "u"), "110:!fsUnderline:u");

    // A value is written whole, colons and all.
    EXPECT_EQ(formatLine(504, "a:b", "c"), "504:a:b:c");
}

TEST(SettingLine, ALineBreakInAValueCannotWriteALineOfItsOwn)
{
    const std::string line = formatLine(504, "x\r\n807:stolen\n\r", "c\rd");
    EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << line;
    EXPECT_EQ(line, "504:x  807:stolen  :c d");
    EXPECT_EQ(formatBareLine(603, std::string("a\0b", 3)), "603:a b");
}

TEST(SettingLine, SwitchWordsCompareTheOnWordExactly)
{
    const struct {
        SwitchWords words;
        std::string value;
        bool on;
    } cases[] = {
        {kOnOff, "on", true},         {kOnOff, "off", false},       {kOnOff, "On", false},
        {kOnOff, "on ", false},       {kOnOff, "", false},          {kOnOff, "true", false},
        {kTrueFalse, "true", true},   {kTrueFalse, "TRUE", false},  {kTrueFalse, "false", false},
        {kTrueFalse, "1", false},     {kBoldStyle, "fsbold", true}, {kBoldStyle, "!fsbold", false},
        {kBoldStyle, "fsBold", false}, {kItalicStyle, "fsItalic", true}, {kItalicStyle, "fsitalic", false},
        {kUnderlineStyle, "fsUnderline", true}, {kUnderlineStyle, "!fsUnderline", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.words.isOn(c.value), c.on) << c.words.on << " vs " << c.value;
    // And a written switch reads back as its state.
    for (bool state : {true, false})
        EXPECT_EQ(kItalicStyle.isOn(LineFields(formatSwitchLine(109, state, kItalicStyle, "i")).value()), state);
}

TEST(SettingLine, StarStandsForHttp)
{
    const struct {
        std::string box;     // the address as the box holds it
        std::string written; // the value in the line
        std::string back;    // the box after reading the line back
    } cases[] = {
        {"http://example.org/a.html", "*example.org/a.html", "http://example.org/a.html"},
        {"http://", "*", "http://"},
        {"back.html", "back.html", "back.html"},
        {"HTTP://example.org", "HTTP://example.org", "HTTP"},      // only lower case folds
        {"https://example.org", "https://example.org", "https"},   // cut at its colon
        {"http:/x", "http:/x", "http"},
        {"", "", ""},
        // A box text that happens to start with "*" reads back as http.
        {"*x", "*x", "http://x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(webAddressValue(c.box), c.written) << c.box;
        const std::string line = formatLine(404, webAddressValue(c.box), "c");
        EXPECT_EQ(webAddressFromValue(LineFields(line).value()), c.back) << c.box;
    }
    EXPECT_TRUE(isHttpAddress("http://a"));
    EXPECT_FALSE(isHttpAddress("https://a"));
}

} // namespace
} // namespace mirelo::settings
