#include "suite/settings/settings_file.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

Lines sampleLines()
{
    return {
        headerLine(),
        sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"),
        sj("004:6:マニュアル調整の表示行数"),
        sj("030:未使用"),
        sj("035:on:スクロール：加速の有無"),
        sj("404:*example.org/x.html:urlの背景画名、*はｈｔｔｐ：／／の代わり"),
        sj("807:表パス:「暗号化通信」のパスワード"), // 0x95 0x5C: a trail byte that is "\"
        sj("166:ホスト:自分のパソコンのホスト名（最後に書く）"),
    };
}

TEST(SettingsFile, RoundTripIsByteForByte)
{
    const Lines lines = sampleLines();
    // Built by hand rather than with joinFileLines, so a joiner and a splitter that are wrong in
    // the same way cannot agree with each other unnoticed.
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";

    const std::string bytes = joinFileLines(lines);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(splitFileLines(bytes), lines);
    EXPECT_EQ(joinFileLines(splitFileLines(bytes)), bytes);

    const SettingsReading r = readSettings(bytes);
    ASSERT_TRUE(r.ok()) << text::toUtf8(r.error);
    ASSERT_EQ(r.entries.size(), lines.size() - 1);
    EXPECT_EQ(r.entries[0].line, 1u);
    EXPECT_EQ(r.entries[0].key, 121);
    EXPECT_EQ(r.entries[0].value, sj("８人モニター非表示"));
    EXPECT_EQ(r.entries[2].key, 30);
    // With no third field, the text after the first colon is the value, not a comment.
    EXPECT_EQ(r.entries[2].value, sj("未使用"));
    EXPECT_EQ(webAddressFromValue(r.entries[4].value), "http://example.org/x.html");
    EXPECT_EQ(r.entries[5].value, sj("表パス"));
    EXPECT_EQ(r.entries[6].key, 166);
}

TEST(SettingsFile, LineEndsAndTheLastLine)
{
    // CR LF counts as one line end, and a lone CR or LF as one each. In "a\r\r\nb" the first CR
    // ends "a" and the CR LF after it ends an empty line, giving three lines. In "a\n\r" the pair
    // is in the wrong order, so it is two line ends: one after "a" and one after an empty line.
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},         // no line end after the last line
        {"a\r\n\r\n", {"a", ""}},       // one empty line, not two
        {"", {}},
        {"\r\n", {""}},
        {"a\nb\rc", {"a", "b", "c"}},   // hand-edited line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitFileLines(c.bytes), c.lines) << c.bytes;

    // No lines give no bytes, while a single empty line gives one CR LF; the two stay apart in
    // both directions.
    EXPECT_EQ(joinFileLines(Lines{}), "");
    EXPECT_EQ(joinFileLines(Lines{"a"}), "a\r\n");
    EXPECT_EQ(joinFileLines(Lines{"a", ""}), "a\r\n\r\n");
}

TEST(SettingsFile, HeaderIsCheckedByteForByte)
{
    const std::string h = headerLine();
    // Pins the header to its literal text, as the cases below are built from headerLine() and
    // would follow a changed header without failing.
    EXPECT_EQ(h, sj("999:＜番号付き表示設定ファイル２＞"));
    const struct {
        std::string bytes;
        bool accepted;
    } cases[] = {
        {h + "\r\n", true},
        {h, true},
        {h + " \r\n004:6:c\r\n", false},         // one blank after it
        {" " + h + "\r\n", false},
        {"", false},
        {"\r\n" + h + "\r\n", false},            // not line 0
        {"004:6:c\r\n" + h + "\r\n", false},
        {sj("999:＜番号付き表示設定ファイル＞") + "\r\n", false},
        {"999\r\n", false},
        {h.substr(0, h.size() - 1) + "\r\n", false}, // half a character short
    };
    for (const auto& c : cases) {
        const SettingsReading r = readSettings(c.bytes);
        // Compares with WrongHeader instead of calling ok(), so the check is about the header
        // alone and not about what later lines do.
        EXPECT_EQ(r.status != SettingsReading::Status::WrongHeader, c.accepted) << text::toUtf8(c.bytes);
        if (!c.accepted) {
            // A refused file yields no entries even if good lines follow the header, as "004:6:c"
            // does in the third case.
            EXPECT_TRUE(r.entries.empty());
            EXPECT_EQ(r.error, sj("表示設定ファイルのバージョンが違います"));
        }
    }

    // A second header further down is a line like any other, key 999, for
    // the applier to ignore; so is a key nobody knows.
    const SettingsReading r = readSettings(h + "\r\n" + h + "\r\n" + sj("900:true:表示") + "\r\n");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[0].key, 999);
    EXPECT_EQ(r.entries[1].key, 900);
}

TEST(SettingsFile, ReadingStopsAtAMalformedLineKeepingTheLinesBefore)
{
    const std::string h = headerLine() + "\r\n";
    const struct {
        std::string bytes;
        std::size_t entries; // read before the stop
        std::size_t badLine; // 0: no stop
        std::string offending;
    } cases[] = {
        {h + "004:6:c\r\nx04:5:c\r\n005:60:c\r\n", 1, 2, "x04"},
        {h + "004:6:c\r\n\r\n005:60:c\r\n", 1, 2, ""},         // an empty line
        {h + "\r\n", 0, 1, ""},
        {h + ":6:c\r\n", 0, 1, ""},
        {h + sj("００４:6:c") + "\r\n", 0, 1, sj("００４")}, // full-width digits
        {h + "4:6\r\n004\r\n", 2, 0, ""},                       // key alone: empty value
    };
    for (const auto& c : cases) {
        const SettingsReading r = readSettings(c.bytes);
        EXPECT_EQ(r.entries.size(), c.entries) << c.bytes;
        if (c.badLine == 0) {
            EXPECT_TRUE(r.ok()) << c.bytes;
            continue;
        }
        EXPECT_EQ(r.status, SettingsReading::Status::MalformedLine) << c.bytes;
        EXPECT_EQ(r.badLine, c.badLine) << c.bytes;
        // The expected text is made from the offending key field alone, so the error must name
        // "x04" and not the whole line.
        EXPECT_EQ(r.error, text::ConvertError(c.offending).message()) << c.bytes;
    }
    const SettingsReading alone = readSettings(h + "004\r\n");
    ASSERT_EQ(alone.entries.size(), 1u);
    EXPECT_EQ(alone.entries[0].key, 4);
    EXPECT_EQ(alone.entries[0].value, "");
}

TEST(SettingsFile, LastValueOfAKeyIsFoundFromTheEnd)
{
    const Lines lines = {sj("166:見出し"), "166:first:c", "004:6:c", "166:second:c", "0166:not:c", "1660:no"};
    EXPECT_EQ(lastValueOf(lines, "166"), "second");
    // The header line is never looked at, and the key field is compared as
    // it stands.
    EXPECT_EQ(lastValueOf(Lines{"166:header"}, "166"), std::nullopt);
    EXPECT_EQ(lastValueOf(Lines{}, "166"), std::nullopt);
    // A key without a value gives an empty string, which callers can tell from nullopt, the answer
    // for a key that is not there.
    EXPECT_EQ(lastValueOf(Lines{headerLine(), "166"}, "166"), "");
}

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/mirelo-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SettingsFolder, SavedFileIsTheLinesAndOwnerOnly)
{
    const fs::path file = dir / text::toUtf8(sj("自動読込表示設定.dp9"));
    const Lines lines = sampleLines();
    std::string error;
    ASSERT_TRUE(saveSettingsFile(file, lines, &error)) << error;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line declares a
    // function instead of a string.
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, joinFileLines(lines));

    const SettingsFileRead read = loadSettingsFile(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.lines, lines);

    EXPECT_EQ(loadSettingsFile(dir / "none.dp9").outcome, sys::FileRead::Outcome::Missing);
    // The second argument lowers the size limit to 10 bytes, less than the header alone takes, so
    // the file just read without trouble is now too large.
    EXPECT_EQ(loadSettingsFile(file, 10).outcome, sys::FileRead::Outcome::TooLarge);
    EXPECT_TRUE(loadSettingsFile(file, 10).lines.empty());
    // A missing parent folder is not created; the save fails and fills in the error text.
    EXPECT_FALSE(saveSettingsFile(dir / "no-folder" / "x.dp9", lines, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace mirelo::settings
