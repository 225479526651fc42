/*
 * Raw bytes are put in a folder made for the running test, loaded into CP932 lines and, in the
 * round trip, saved again and compared byte for byte. The line-end cases also run on plain
 * strings, with no file between. Loading answers with lines, an outcome and a byte count, and that
 * count is what the size notice is worked out from. Failed loads are told apart by outcome, failed
 * saves by a false result and an error text.
 */
#include "suite/slides/slide_file.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SlideFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("mirelo-slide-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so files left by a run that never reached TearDown
        // are cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path put(const std::string& name, const std::string& bytes) const
    {
        const fs::path p = dir_ / name;
        // Binary mode keeps CR LF and CP932 bytes as given. The unnamed stream closes at the end
        // of this statement, so the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static std::string bytesOf(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        // A file that did not open gives an empty string, which then fails the caller's
        // comparison.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

TEST_F(SlideFileTest, ACp932FileWithCrLfLoadsAndSavesBackByteIdentical)
{
    // Double-byte titles and texts, "表" with its 0x5C trail byte,
    // half-width kana, an empty record and a record of blanks.
    const std::string bytes = sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,\r\n"
                                 "表示のﾃｽﾄ,,20,,,c,c,,,,\r\n"
                                 "\r\n"
                                 "  ,c,r1,,255,,,,,,\r\n"
                                 "-２ページ,stay,背景.jpg,,,,,,,,,,,,,,\r\n"
                                 "＊-5度,o30,,,clRed,0,3,j,,,ＭＳ Ｐゴシック\r\n");
    const SlideFileRead r = readSlideFile(put("in.sl1", bytes));
    ASSERT_TRUE(r.ok()) << r.error;
    // The last CR LF ends the sixth line and does not open a seventh.
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(r.lines[1], sj("表示のﾃｽﾄ,,20,,,c,c,,,,"));
    EXPECT_EQ(r.lines[2], "");
    EXPECT_EQ(r.textBytes, bytes.size());

    const fs::path out = dir_ / sj("スライド.sl1");
    std::string error;
    ASSERT_TRUE(writeSlideFile(out, r.lines, &error)) << error;
    EXPECT_EQ(bytesOf(out), bytes);
}

TEST_F(SlideFileTest, LineEndsOfEveryKindEndALine)
{
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"a\n\r", {"a", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slideFileLines(c.bytes), c.lines);
        // Saving ends each line with CR LF, so "a\rb" does not get its own bytes back; only the
        // lines must survive the trip.
        EXPECT_EQ(slideFileLines(slideFileText(c.lines)), c.lines);
    }
    // A file without its last line end is held and saved with it.
    const SlideFileRead r = readSlideFile(put("open.sl1", "-a\r\nb"));
    // The file has 5 bytes; the count is 7 because it includes the CR LF added after "b".
    EXPECT_EQ(r.textBytes, 7u);
    EXPECT_EQ(slideFileText(r.lines), "-a\r\nb\r\n");
}

TEST_F(SlideFileTest, TheSizeNoticeComesFromTwentyThousandBytes)
{
    // Lines of 98 bytes and CR LF, and a last line to make up the size.
    const auto fileOf = [this](std::size_t size) {
        std::string bytes;
        // The 3 bytes held back are the last line's dash and CR LF. For 19999 the loop stops at
        // 19900 and the last line takes 1 + 96 + 2 = 99 bytes. Without the reserve, the unsigned
        // subtraction below could wrap round.
        while (bytes.size() + 100 <= size - 3)
            bytes += std::string(98, 'a') + "\r\n";
        bytes += "-" + std::string(size - bytes.size() - 3, 'b') + "\r\n";
        return put("size" + std::to_string(size) + ".sl1", bytes);
    };
    const SlideFileRead below = readSlideFile(fileOf(19999));
    ASSERT_TRUE(below.ok());
    EXPECT_EQ(below.textBytes, 19999u);
    EXPECT_FALSE(slideFileSizeNotice(below.textBytes));

    const SlideFileRead at = readSlideFile(fileOf(20000));
    ASSERT_TRUE(at.ok());
    EXPECT_EQ(at.textBytes, 20000u);
    const std::optional<std::string> notice = slideFileSizeNotice(at.textBytes);
    ASSERT_TRUE(notice);
    // rfind from position 0 matches only at the start of the text. 20000 / 1024 is 19.5, shown as
    // 19, so kilobytes are cut down, not rounded.
    EXPECT_EQ(notice->rfind(sj("読み込んだ前ロールは19Ｋバイトです。\n\n正常なパソコンなら"), 0), 0u);
    EXPECT_NE(notice->find(sj("Ｗｉｎｄｏｓを定期的に再起動するなどしてください。")), std::string::npos);
    EXPECT_EQ(slideFileSizeNotice(1000 * 1024)->rfind(sj("読み込んだ前ロールは1000Ｋ"), 0), 0u);
}

TEST_F(SlideFileTest, AFileThatCannotBeReadOrWrittenSaysSo)
{
    EXPECT_EQ(readSlideFile(dir_ / "none.sl1").outcome, sys::FileRead::Outcome::Missing);
    // 101 bytes against a limit of 100 passed by the caller.
    EXPECT_EQ(readSlideFile(put("big.sl1", std::string(101, 'a')), 100).outcome,
              sys::FileRead::Outcome::TooLarge);
    // A folder exists but has no bytes to read, so it must not be reported as missing.
    EXPECT_EQ(readSlideFile(dir_).outcome, sys::FileRead::Outcome::Unreadable);

    std::string error;
    // Saving does not create the parent folder.
    EXPECT_FALSE(writeSlideFile(dir_ / "no-folder" / "x.sl1", {"-a"}, &error));
    EXPECT_FALSE(error.empty());
    // A folder at the name is not replaced.
    fs::create_directories(dir_ / "taken.sl1");
    EXPECT_FALSE(writeSlideFile(dir_ / "taken.sl1", {"-a"}));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.sl1"));
}

} // namespace
} // namespace mirelo::slides
