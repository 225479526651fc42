// What the input edition's table needs of the key table beside the display
// edition's: colours written unsigned, a second number of a key, a comment
// chosen by the value, and the lines both editions append to a saved file
// and send as replies.
#include "suite/settings/key_rows.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_saving.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;

// Pairs a value with the comment written after it. A value not listed here falls back to the row's
// own comment.
constexpr ValueCommentRow kForms[] = {{"3", "ひらがな"}, {"2", "カタカナ"}};

// Key 139 stands above the row it is an alias for, so the table must resolve aliases whatever the
// order of the rows. Key 141 points to 999, which has no row.
constexpr KeyRow kRows[] = {
    KeyRow{1, "TMain", "", Property::Width, ValueForm::Integer, "幅"},
    KeyRow{4, "TMain", "Edit8", Property::Text, ValueForm::Integer, "行数"},
    KeyRow{9, "TMain", "RichEdit2", Property::FontSize, ValueForm::Integer, "サイズ"},
    KeyRow{0, "TMain", "", Property::Height, ValueForm::Integer, "高さ"},
    KeyRow{36, "TMain", "Colour", Property::Member, ValueForm::UnsignedColour, "変換中文字色"},
    KeyRow{139, "TMain", "CheckBox52", Property::Checked, ValueForm::Switch, {}, {}, kOnOff}.aliasFor(140),
    KeyRow{140, "TMain", "CheckBox52", Property::Checked, ValueForm::Switch, "する", "しない", kOnOff},
    KeyRow{141, "TMain", "Edit1", Property::Text, ValueForm::Text, "x"}.aliasFor(999),
    KeyRow{868, "TMain", "Form", Property::Member, ValueForm::Integer, "他"}.commentsByValue(kForms),
};

struct Values : KeyValues {
    // Values by key number. A key left out reads as no value, which is not the same as an empty
    // text.
    std::map<int, std::string> v;
    std::optional<std::string> valueOf(const KeySpec& k) const override
    {
        const auto it = v.find(k.key);
        if (it == v.end())
            return std::nullopt;
        return it->second;
    }
};

TEST(KeyRows, AnAliasReadsAsItsKeyAndIsNeverWrittenNorReadWhenItsKeyIsNot)
{
    const KeyTable table = keyTableOf(kRows);
    ASSERT_NE(table.find(139), nullptr);
    EXPECT_EQ(table.find(139)->key, 140);
    // Both numbers lead to one and the same spec, so code that looks up 139 works on key 140 from
    // there on.
    EXPECT_EQ(table.find(139), table.find(140));
    EXPECT_EQ(table.find(141), nullptr) << "an alias of a key the table does not read";
    // Nothing is filled in, yet key 140 is written as off with its off comment: a switch without a
    // value counts as off.
    Values values;
    const std::string written = writtenKeyLines(table, values);
    EXPECT_EQ(written.find("139:"), std::string::npos);
    EXPECT_NE(written.find(sj("140:off:しない")), std::string::npos);
}

TEST(KeyRows, ACommentCanFollowTheValue)
{
    const KeyTable table = keyTableOf(kRows);
    const KeySpec& k = *table.find(868);
    EXPECT_EQ(formatKeyLine(k, "3"), sj("868:3:ひらがな"));
    EXPECT_EQ(formatKeyLine(k, "2"), sj("868:2:カタカナ"));
    // 1 is not among the listed forms, so the row's own comment is used.
    EXPECT_EQ(formatKeyLine(k, "1"), sj("868:1:他"));
}

TEST(UnsignedColours, ReadBothFormsAndWriteThe32BitsUnsigned)
{
    struct Case {
        const char* text;
        int colour;
    };
    // Values above 2147483647 wrap by 4294967296: 2147483656 becomes -2147483640, and 4294967295
    // becomes -1. The signed form of the same colour is read as well.
    for (const Case& c : {Case{"16711680", 16711680}, Case{"0", 0}, Case{"2147483647", 2147483647},
                          Case{"2147483656", -2147483640}, Case{"4294967295", -1}, Case{"-2147483640", -2147483640}}) {
        EXPECT_EQ(unsignedColourValue(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(unsignedColourText(-2147483640), "2147483656");
    EXPECT_EQ(unsignedColourText(16777215), "16777215");
    // 4294967296 is the first number that no longer fits 32 bits. A sign alone or a space after
    // the digits is refused too, and does not read as 0 or 1.
    for (const char* bad : {"", "4294967296", "99999999999", "12a", "+", "1 "})
        EXPECT_THROW(unsignedColourValue(bad), text::ConvertError) << bad;
}

TEST(SavedFileLines, ChannelAndGroupOnlyOffTheDefaultsForTheStartUpFileAndTheOwnNameLast)
{
    const std::string name = sj("入力１");
    const std::vector<std::string> all = {"801:0:" + sj("チャンネル"), "802:1:" + sj("班"),
                                          "166:" + name + ":" + sj("自分のパソコンのホスト名（最後に書く）")};
    EXPECT_EQ(appendedFileLines(0, 1, name, ChannelLines::Always), all);
    // Channel 0 and group 1 are the defaults, so the name's line is left alone.
    EXPECT_EQ(appendedFileLines(0, 1, name, ChannelLines::OnlyOffDefaults), std::vector<std::string>{all[2]});
    EXPECT_EQ(appendedFileLines(2, 1, name, ChannelLines::OnlyOffDefaults).size(), 3U);
    // One of the two being off its default is enough to write both: group 7 brings the line of
    // channel 0 along.
    EXPECT_EQ(appendedFileLines(0, 7, name, ChannelLines::OnlyOffDefaults).front(), "801:0:" + sj("チャンネル"));
    // A name cannot smuggle a line of its own into the file.
    EXPECT_EQ(appendedFileLines(0, 1, "a\r\n807:x", ChannelLines::OnlyOffDefaults).size(), 1U);
    // The line break inside the name must not survive, or what follows it would be read as a line
    // for key 807.
    EXPECT_EQ(appendedFileLines(0, 1, "a\r\n807:x", ChannelLines::OnlyOffDefaults)[0].find('\n'), std::string::npos);
}

TEST(Replies, AreTheTablesLinesFramedAsABatch)
{
    const KeyTable table = keyTableOf(kRows);
    Values values;
    // Key 0 has a value here but is missing from the reply, which takes the width, the line count
    // and the font size and then adds the fixed line for key 608.
    values.v = {{0, "480"}, {1, "640"}, {4, "6"}, {9, "36"}};
    const std::vector<std::string> reply = windowSizeReplyLines(table, values);
    EXPECT_EQ(reply, (std::vector<std::string>{sj("001:640:幅"), sj("004:6:行数"), sj("009:36:サイズ"),
                                               sj("608:true:行数から行間を調整するのボタン")}));
    const std::vector<std::string> datagrams = batchDatagrams(reply);
    // Four reply lines, the header in front and $end$ behind them make six. The header goes out as
    // a $set$ line under key 999.
    ASSERT_EQ(datagrams.size(), 6U);
    EXPECT_EQ(datagrams[0], "$set$" + sj("999:＜番号付き表示設定ファイル２＞"));
    EXPECT_EQ(datagrams[1], "$set$" + sj("001:640:幅"));
    EXPECT_EQ(datagrams[5], "$end$");
    EXPECT_EQ(lineSpacingReplyLines("60"), std::vector<std::string>{sj("611:60:マニュアル調整の行間")});
}

} // namespace
} // namespace mirelo::settings
