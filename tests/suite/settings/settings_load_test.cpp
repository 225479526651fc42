// The one load path of settings files: its limit, the explanation page's
// line for a file over it, and the own name read from the start-up file.
#include "suite/settings/settings_file.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The limit counts bytes, not characters. With 98 letters before it, a two-byte character would
// end at byte 100, so it goes and 98 bytes remain; with 97 before it, it ends at byte 99 exactly
// and stays.
TEST(SettingsLoad, OwnNameIsTheLastKey166CutTo99BytesWithoutSplittingACharacter)
{
    const std::string h = headerLine();
    struct Case {
        const char* name;
        std::string value; // as it stands in the file
        std::string read;
    };
    const std::string kanji = sj("表"); // two bytes
    const std::vector<Case> cases = {
        {"short", "pc-01", "pc-01"},
        {"exactly 99 bytes", std::string(99, 'a'), std::string(99, 'a')},
        {"longer: cut after byte 99", std::string(150, 'b'), std::string(99, 'b')},
        // A character across the cut is dropped whole.
        {"a character across the cut", std::string(98, 'c') + kanji + "d", std::string(98, 'c')},
        {"a character just before the cut", std::string(97, 'e') + kanji + "f", std::string(97, 'e') + kanji},
    };
    for (const Case& c : cases) {
        // The earlier 166 line must lose to the last one. The comment after the value shows that
        // cutting a long value does not pull in the next field.
        const Lines lines{h, "166:first:x", "004:6:c", "166:" + c.value + ":" + sj("自分のパソコンのホスト名（最後に書く）")};
        EXPECT_EQ(lastValueOf(lines, "166"), c.read) << c.name;
    }
}

class SettingsLoadFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/mirelo-settings-load-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Makes a file of exactly the given size: header, one setting, then blanks with no line end.
    // The size has to be larger than those two lines, or resize cuts into them instead of padding.
    void write(const fs::path& file, std::size_t size)
    {
        std::string bytes = headerLine() + "\r\n004:6:c\r\n";
        bytes.resize(size, ' ');
        std::ofstream(file, std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(SettingsLoadFolder, OneMebibyteIsReadAndOneByteMoreIsNotReadAtAll)
{
    EXPECT_EQ(kSettingsFileReadLimit, 1024u * 1024u);
    const fs::path file = dir / text::toUtf8(sj("自動読込表示設定.dp9"));
    write(file, kSettingsFileReadLimit);
    const SettingsFileRead read = loadSettingsFile(file);
    ASSERT_TRUE(read.ok()) << read.error;
    // The third line is the run of blanks. It has no valid key, but loading only splits lines and
    // does not look at keys.
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[1], "004:6:c");

    // One byte over the limit gives no lines at all, not the part that would have fitted.
    write(file, kSettingsFileReadLimit + 1);
    const SettingsFileRead over = loadSettingsFile(file);
    EXPECT_EQ(over.outcome, sys::FileRead::Outcome::TooLarge);
    EXPECT_TRUE(over.lines.empty());

    EXPECT_EQ(settingsFileTag(), sj("設定ファイル："));
    // The message takes the file name without its folder, and the limit as a plain byte count:
    // 1024 * 1024 = 1048576.
    EXPECT_EQ(overLimitText(file), sj("自動読込表示設定.dp9は1048576バイトを超えるため読み込みませんでした。"));
}

TEST_F(SettingsLoadFolder, ANameFromOutsideIsNotFollowedThroughALink)
{
    const fs::path target = dir / "target.dp9";
    write(target, 64);
    const fs::path link = dir / "link.dp9";
    fs::create_symlink(target, link);
    // Links are followed by default. Both calls use the same link and the same limit, so the
    // refusal in the second can come only from FollowLinks::No.
    EXPECT_TRUE(loadSettingsFile(link).ok());
    EXPECT_FALSE(loadSettingsFile(link, kSettingsFileReadLimit, sys::FollowLinks::No).ok());
}

} // namespace
} // namespace mirelo::settings
