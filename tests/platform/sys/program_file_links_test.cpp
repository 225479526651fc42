// A file named from outside is a regular file of the program folder itself:
// never whatever a symbolic link planted there points to.
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>

namespace mirelo::sys {
namespace {

using text::sj;
namespace fs = std::filesystem;

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line runs.
void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Builds a program folder with one plain file among links, a directory and a pipe, and a secret
// file beside the folder. The temporary directory takes everything with it when the fixture goes.
struct PlantedLinks : ::testing::Test {
    QTemporaryDir tmp;
    fs::path folder, outside;
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        folder = fs::path(tmp.path().toStdString()) / "program";
        outside = fs::path(tmp.path().toStdString()) / "secret.txt";
        fs::create_directory(folder);
        put(outside, "secret");
        put(folder / "plain.dp9", "plain");
        fs::create_symlink(outside, folder / "out.dp9");
        fs::create_symlink(folder / "plain.dp9", folder / "in.dp9");
        fs::create_symlink(folder / "gone", folder / "dangling.dp9");
        fs::create_directory(folder / "dir.dp9");
        // A pipe has a name in the folder but is no regular file, and a plain open for reading
        // would block until a writer came.
        ASSERT_EQ(::mkfifo((folder / "fifo.dp9").c_str(), 0600), 0);
    }
};

TEST_F(PlantedLinks, OnlyARegularFileOfTheFolderItselfExists)
{
    // A link is refused even when its target lies in the folder, as in.dp9 shows. "../secret.txt"
    // names a real regular file, so it is refused for where it lies and not for being missing.
    struct Case {
        const char* name;
        bool exists;
    } const cases[] = {
        {"plain.dp9", true},    {"out.dp9", false},  {"in.dp9", false},      {"dangling.dp9", false},
        {"dir.dp9", false},     {"fifo.dp9", false}, {"missing.dp9", false}, {"../secret.txt", false},
        {"program/plain.dp9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<fs::path> file = existingProgramFile(folder, c.name);
        EXPECT_EQ(file.has_value(), c.exists);
        if (file) {
            EXPECT_EQ(*file, folder / c.name);
        }
    }
    EXPECT_FALSE(existingProgramFile(fs::path(), "plain.dp9")) << "no folder, no file";
}

TEST_F(PlantedLinks, AReadThatRefusesLinksNeverReadsThroughOne)
{
    for (const char* name : {"out.dp9", "in.dp9", "dangling.dp9"}) {
        SCOPED_TRACE(name);
        const FileRead r = readWholeFile(folder / name, kDefaultFileReadLimit, FollowLinks::No);
        // A dangling link also counts as unreadable, not missing, because the link itself is
        // there.
        EXPECT_EQ(r.outcome, FileRead::Outcome::Unreadable);
        EXPECT_EQ(r.bytes, "");
    }
    // The same option still reads a regular file, so it is the link that is refused above.
    EXPECT_EQ(readWholeFile(folder / "plain.dp9", kDefaultFileReadLimit, FollowLinks::No).bytes, "plain");
    // Files the program names itself still follow a link, as before.
    EXPECT_EQ(readWholeFile(folder / "out.dp9").bytes, "secret");
}

} // namespace
} // namespace mirelo::sys
