/*
 * Covers files named after the moment they are saved: building the name from a local date and time
 * plus a tail, and writing the bytes under a name that isn't taken yet. Names are put together in
 * CP932 and turned into UTF-8 for the path. The name tests touch no disk; those on LogFolder write
 * to a temporary folder that SetUp makes and TearDown removes with its contents.
 */
#include "suite/logs/date_time_file.h"

#include "platform/sys/local_time.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

namespace mirelo::logs {
namespace {

namespace fs = std::filesystem;
using text::sj;

std::string contents(const fs::path& p)
{
    // Binary mode keeps \r\n as it was written. The text for a file that can't be opened sets it
    // apart from an empty file when a comparison fails.
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

sys::LocalDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return sys::LocalDateTime{y, mo, d, sys::TimeOfDay{h, mi, s, ms}};
}

class LogFolder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/mirelo-logs-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The folder's entries, hidden ones included, as CP932 names.
    std::set<std::string> names() const
    {
        std::set<std::string> all;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            all.insert(text::sj(e.path().filename().string()));
        return all;
    }
};

TEST(DateTimeFileName, IsTheShortDateAndLongTimeWithUnderscores)
{
    // Month, day, minute and second are padded to two digits but the hour is not: midnight gives
    // 0_00_00 and 9:05:03 gives 9_05_03.
    const struct {
        sys::LocalDateTime when;
        std::string tail; // CP932
        std::string name; // CP932
    } cases[] = {
        {at(2007, 1, 12, 9, 5, 3), ".txt", "2007_01_12-9_05_03.txt"},
        {at(2026, 12, 16, 23, 59, 59, 999), ".txt", "2026_12_16-23_59_59.txt"}, // no milliseconds
        {at(2026, 12, 16, 0, 0, 0), ".txt", "2026_12_16-0_00_00.txt"},
        {at(2007, 1, 12, 9, 5, 3), sj("連絡文.txt"), "2007_01_12-9_05_03" + sj("連絡文.txt")},
    };
    const fs::path folder = "/programs/mirelo";
    for (const auto& c : cases) {
        EXPECT_EQ(dateTimeStem(c.when) + c.tail, c.name);
        EXPECT_EQ(dateTimeFileName(folder, c.when, c.tail), folder / text::toUtf8(c.name));
    }
    EXPECT_EQ(dateTimeFileName(folder, at(2007, 1, 12, 9, 5, 3)), folder / "2007_01_12-9_05_03.txt");
}

TEST(DateTimeFileName, ReadsTheClockInItsZone)
{
    // 2026-12-16 01:06:00 UTC, read nine hours east.
    const std::chrono::system_clock::time_point wall{std::chrono::seconds(1797383160)};
    sys::VirtualScheduler scheduler(wall);
    // The offset is in seconds: 9 * 3600 turns 01:06 UTC into 10:06.
    const sys::Clock clock(scheduler, 9 * 3600);
    EXPECT_EQ(dateTimeStem(clock.now()), "2026_12_16-10_06_00");
}

TEST_F(LogFolder, ASaveInTheSameSecondTakesTheNextNumberBeforeTheTail)
{
    // Both tails use the same second in the same folder. A name is taken only when stem and tail
    // both match, so the second tail starts again without a number. Three saves for each of two
    // tails make the six files counted at the end.
    for (const std::string& tail : {std::string(kTextTail), sj("連絡文.txt")}) {
        const sys::LocalDateTime when = at(2026, 12, 16, 1, 6, 0);
        const std::string stem = dateTimeStem(when);
        for (int n = 1; n <= 3; ++n) {
            const std::string bytes = "save " + std::to_string(n) + "\r\n";
            const SavedFile saved = saveDateTimeFile(dir, when, tail, bytes);
            ASSERT_TRUE(saved.ok) << saved.error;
            // The first save has the plain name and the second gets _2; there is no _1.
            const std::string expected = stem + (n == 1 ? "" : "_" + std::to_string(n)) + tail;
            EXPECT_EQ(saved.cp932Name, expected);
            EXPECT_EQ(saved.path, dir / text::toUtf8(expected));
            EXPECT_EQ(contents(saved.path), bytes);
        }
        // Every earlier save is still there, whole.
        EXPECT_EQ(contents(dir / text::toUtf8(stem + tail)), "save 1\r\n");
        EXPECT_EQ(contents(dir / text::toUtf8(stem + "_2" + tail)), "save 2\r\n");
    }
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(names().size(), 6u);
}

TEST_F(LogFolder, ALinkOrFolderAtTheNameIsNeitherReplacedNorFollowed)
{
    const fs::path target = dir / "elsewhere.txt";
    // exists() follows the link, finds no target and would call log.txt free; a plain open for
    // writing would then create elsewhere.txt through the link. The folder below takes the second
    // name, which leaves log_3.txt for the save.
    fs::create_symlink(target, dir / "log.txt"); // dangling: exists() says no
    fs::create_directory(dir / "log_2.txt");
    const SavedFile saved = saveWithoutReplacing(dir, "log", ".txt", "caption\r\n");
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.cp932Name, "log_3.txt");
    EXPECT_EQ(contents(dir / "log_3.txt"), "caption\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "log.txt"));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_directory(dir / "log_2.txt"));
}

TEST_F(LogFolder, AFailedSaveSaysWhyAndLeavesNothing)
{
    // The save doesn't create a missing folder. It reports the failure through ok and error, and
    // the name stays empty because nothing was written.
    const SavedFile saved = saveWithoutReplacing(dir / "gone", "log", ".txt", "x");
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_TRUE(saved.cp932Name.empty());
    EXPECT_TRUE(names().empty());
}

} // namespace
} // namespace mirelo::logs
