/*
 * Checks how a program's files are named, read, written and placed, using real files in temporary
 * folders. Names arrive in CP932 and become paths only when they are bare file names. Reads are
 * bounded by a size limit and tell their failures apart; writes replace a whole file or leave the
 * old one as it was. The last tests choose the data folder from the environment and then prepare
 * it, creating it if needed and checking that it takes writes.
 */
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include "unwritable_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace mirelo::sys {
namespace {

using mirelo::testing::makeUnwritable;
using text::sj;
namespace fs = std::filesystem;

// Gives "<missing>" when the file cannot be opened, so that a lost file is not mistaken for an
// empty one.
std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream closes on return, so the bytes are on disk for the code
// under test.
void put(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Each test gets a new, empty temporary folder, so the tests that count directory entries see only
// what they made themselves.
class Folder : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    fs::path dir() const { return fs::path(tmp.path().toStdString()); }
};

TEST(ProgramFiles, BareNamesAreTestedOnTheCharactersNotTheBytes)
{
    // Only the whole names "." and ".." are refused, so "a..b" passes. Separators, colons, control
    // characters and broken CP932 are refused wherever they stand. The name with a zero byte is
    // built with its length, as a plain literal would stop at "a".
    const struct {
        std::string name; // CP932
        bool bare;
    } cases[] = {
        {sj("自動読込表示設定.dp9"), true},
        {sj("表.txt"), true}, // 0x95 0x5C: the trail byte is no backslash
        {sj("ソフト表示.txt"), true}, // 0x83 0x5C
        {sj("IPアドレスリスト.ip2"), true},
        {"a..b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\x.txt", false},
        {"\\\\server\\share", false},
        {"C:x.txt", false},
        {"c:\\x.txt", false},
        {"a:b", false},
        {"a\tb", false},
        {std::string("a\0b", 3), false},
        {"\x82", false},     // a lead byte alone: no CP932
        {"\x95\x5c\x5c", false}, // "表" and a real backslash
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBareFileName(c.name), c.bare) << text::toUtf8(c.name);
    // The CP932 name becomes a UTF-8 path: the two bytes 0x95 0x5C turn into one character and do
    // not split the path.
    EXPECT_EQ(programFile("/prog", sj("表.txt")), fs::path("/prog/表.txt"));
    EXPECT_EQ(bareProgramFile("/prog", sj("表.txt")), fs::path("/prog/表.txt"));
    EXPECT_EQ(bareProgramFile("/prog", "../x"), std::nullopt);
}

TEST_F(Folder, ReadWholeTellsMissingTooLargeAndUnreadableApart)
{
    put(dir() / "small.txt", "12345");
    put(dir() / "exact.txt", std::string(100, 'x'));
    put(dir() / "over.txt", std::string(101, 'x'));
    ASSERT_EQ(::mkfifo((dir() / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir() / "folder");
    using O = FileRead::Outcome;
    // The limit of 100 is inclusive: 100 bytes are read, while 101 are refused and none of them
    // are returned. The pipe and the directory exist, so they are unreadable, not missing.
    const struct {
        const char* name;
        O outcome;
        std::size_t bytes;
    } cases[] = {
        {"small.txt", O::Read, 5}, {"exact.txt", O::Read, 100}, {"over.txt", O::TooLarge, 0},
        {"none.txt", O::Missing, 0}, {"fifo", O::Unreadable, 0}, {"folder", O::Unreadable, 0},
    };
    for (const auto& c : cases) {
        const FileRead r = readWholeFile(dir() / c.name, 100);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_EQ(r.bytes.size(), c.bytes) << c.name;
        // The error text is filled in for every outcome except a successful read.
        EXPECT_EQ(r.error.empty(), c.outcome == O::Read) << c.name;
    }
    // A missing parent folder counts as a missing file too.
    EXPECT_EQ(readWholeFile(dir() / "none.txt" / "deeper").outcome, O::Missing);
}

TEST_F(Folder, AHugeFileIsRefusedWithoutReadingIt)
{
    // 16 GiB that take no disk: reading it all would take minutes.
    const fs::path huge = dir() / "huge.txt";
    {
        // Creates an empty file and closes it at the end of the block, as resize_file needs an
        // existing file.
        std::ofstream out(huge, std::ios::binary);
    }
    std::error_code ec;
    fs::resize_file(huge, 16ull << 30, ec);
    if (ec)
        GTEST_SKIP() << "no sparse files here: " << ec.message();
    const auto start = std::chrono::steady_clock::now();
    const FileRead r = readWholeFile(huge);
    EXPECT_EQ(r.outcome, FileRead::Outcome::TooLarge);
    EXPECT_TRUE(r.bytes.empty());
    // The time limit shows that the size alone decides. Reading up to the limit and then giving up
    // would return the same outcome.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Folder, WriteReplacesALinkPlantedAtTheNameAndLeavesItsTargetAlone)
{
    // The link's target lies in a second temporary folder, so the entry count below concerns only
    // the folder written to.
    QTemporaryDir elsewhere;
    const fs::path outside = fs::path(elsewhere.path().toStdString()) / "secret.txt";
    put(outside, "secret");
    const fs::path target = dir() / "settings.dp9";
    fs::create_symlink(outside, target);

    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, "new\r\n", &error)) << error;
    // The new file takes the place of the link itself. Writing through the link would have kept it
    // and changed the secret file.
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_EQ(contents(outside), "secret");
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()), 1);

    // An existing file keeps its permissions.
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(target, "newer", &error)) << error;
    // The mode is checked after the replacement, because the new file must take over 0640 from the
    // one it replaces.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(contents(target), "newer");
}

TEST_F(Folder, PrivateWriteIsOwnerOnlyWhateverTheFileOrUmaskWas)
{
    const fs::path target = dir() / "secret.dp9";
    // With a mask of 0 nothing is taken from the mode a file is created with, so 0600 can only
    // come from the write itself. The mask belongs to the whole process, so it is put back before
    // the ASSERT, which could leave the test early.
    const mode_t oldMask = ::umask(0);
    std::string error;
    const bool fresh = writePrivateFileAtomically(target, "a", &error);
    ::umask(oldMask);
    ASSERT_TRUE(fresh) << error;
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));

    // A file that others could read is tightened, not kept as it was.
    ::chmod(target.c_str(), 0644);
    ASSERT_TRUE(writePrivateFileAtomically(target, "b", &error)) << error;
    // Here the ordinary write would have kept 0644; the private one goes down to 0600 even for an
    // existing file.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
    EXPECT_EQ(contents(target), "b");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()), 1);
}

TEST_F(Folder, FailedWriteLeavesTheOldFileWholeAndSaysWhy)
{
    const fs::path folder = dir() / "ro";
    fs::create_directory(folder);
    const fs::path target = folder / "old.txt";
    put(target, "old\r\n");
    // The attempt is undone even when it did not fully work, so that the temporary folder can
    // still be deleted.
    if (!makeUnwritable(folder, true)) {
        makeUnwritable(folder, false);
        GTEST_SKIP() << "cannot make a folder refuse writes here";
    }
    std::string error;
    // The result is kept and the folder made writable again before anything is checked, so cleanup
    // works however the checks end.
    const bool written = writeFileAtomically(target, "new", &error);
    makeUnwritable(folder, false);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("old.txt"), std::string::npos) << error;
    EXPECT_EQ(contents(target), "old\r\n");
    // Only old.txt may be left: a failed write must not leave a partly written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // The write does not create a missing parent folder; it fails and gives a reason.
    EXPECT_FALSE(writeFileAtomically(dir() / "no-such-folder" / "x.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

// Where a program keeps its files, from what the environment says.
TEST(ProgramFolder, IsTheNamedFolderElseTheProgramsOwnDataFolder)
{
    // The fields are the named program folder, the data home, the home folder and the working
    // folder, tried in that order. A data home of /data gives /data/mirelo/mirelo-belan. Without a
    // usable one, the home folder gets .local/share added. With no absolute home either, there is
    // no folder at all.
    const struct {
        FolderEnvironment env;
        std::optional<fs::path> folder;
    } cases[] = {
        {{"", "/data", "/home/u", "/work"}, fs::path("/data/mirelo/mirelo-belan")},
        {{"", "", "/home/u", "/work"}, fs::path("/home/u/.local/share/mirelo/mirelo-belan")},
        // A relative XDG_DATA_HOME is no data home.
        {{"", "rel/data", "/home/u", "/work"}, fs::path("/home/u/.local/share/mirelo/mirelo-belan")},
        {{"", "/data/", "/home/u", "/work"}, fs::path("/data/mirelo/mirelo-belan")},
        // The named folder wins; a relative one is taken from the working folder.
        {{"/srv/copy1", "/data", "/home/u", "/work"}, fs::path("/srv/copy1")},
        {{"copy2/", "/data", "/home/u", "/work"}, fs::path("/work/copy2/")},
        {{"", "", "", "/work"}, std::nullopt},
        {{"", "", "relative-home", "/work"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programDataFolder("mirelo-belan", c.env), c.folder)
            << c.env.programFolder << " | " << c.env.dataHome << " | " << c.env.home;
    // Two programs never share a data folder.
    const FolderEnvironment env{"", "/data", "/home/u", "/work"};
    // The program's name is the last part of the path, which keeps the two apart under the same
    // data home.
    EXPECT_NE(programDataFolder("mirelo-belan", env), programDataFolder("mirelo-arvo-scoreboard", env));
}

TEST_F(Folder, AMissingProgramFolderIsMadeOwnerOnlyAndAnExistingOneIsKept)
{
    // None of the three levels exists yet, so one call has to make all of them.
    const fs::path folder = dir() / "share" / "mirelo" / "mirelo-belan";
    ::chmod(dir().c_str(), 0755);
    EXPECT_EQ(prepareProgramFolder(folder), "");
    ASSERT_TRUE(fs::is_directory(folder));
    // Every level made on the way is owner-only, not just the last one.
    for (const fs::path& made : {dir() / "share", dir() / "share" / "mirelo", folder})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    // The folder that was there before keeps 0755; only what the call itself makes gets the tight
    // mode.
    EXPECT_EQ(fs::status(dir()).permissions() & fs::perms::all, static_cast<fs::perms>(0755));

    // The next start finds it with its files, and leaves no trace of its test.
    put(folder / "a.dp9", "x");
    ::chmod(folder.c_str(), 0750);
    // The empty string means success. Mode 0750 is wider than a new folder would get, and it must
    // stay, since the owner may have chosen it.
    EXPECT_EQ(prepareProgramFolder(folder), "");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, static_cast<fs::perms>(0750));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(contents(folder / "a.dp9"), "x");
}

TEST_F(Folder, AProgramFolderThatCannotBeMadeOrWrittenSaysWhy)
{
    put(dir() / "file", "x");
    // A regular file stands where a folder is needed, once as the folder itself and once as its
    // parent. Both messages must name the path.
    for (const fs::path& blocked : {dir() / "file", dir() / "file" / "below"}) {
        const std::string why = prepareProgramFolder(blocked);
        EXPECT_NE(why.find(dir().string()), std::string::npos) << why;
    }

    const fs::path folder = dir() / "ro";
    fs::create_directory(folder);
    if (!makeUnwritable(folder, true)) {
        makeUnwritable(folder, false);
        GTEST_SKIP() << "cannot make a folder refuse writes here";
    }
    // Both calls run while the folder refuses writes, and the folder is opened again before the
    // checks. The first finds an existing folder it cannot write into; the second fails to make a
    // new one below it, and the two messages differ.
    const std::string readOnly = prepareProgramFolder(folder);
    const std::string below = prepareProgramFolder(folder / "mirelo-belan");
    makeUnwritable(folder, false);
    EXPECT_NE(readOnly.find("cannot write into " + folder.string()), std::string::npos) << readOnly;
    EXPECT_NE(below.find("cannot make " + (folder / "mirelo-belan").string()), std::string::npos) << below;
    // Neither the trial write nor the failed creation may leave anything behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

} // namespace
} // namespace mirelo::sys
