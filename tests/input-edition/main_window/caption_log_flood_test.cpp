// The caption log under a flood that fills the display box: 1 200 datagrams
// of 1 023 bytes, twice what the box holds. With the log kept, the lines the
// full box lets go are saved first, plain or enciphered, so that the files
// written during the flood and the exit save hold every line received, in
// order; without it they go with a line on the explanation page.
#include "fixtures.h"

#include "suite/logs/caption_log.h"
#include "suite/logs/log_cipher.h"

#include <cstdio>
#include <set>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kDatagrams = 1200;
constexpr std::size_t kDatagramBytes = 1023;
constexpr int kTextPort = 6711;

// Line n: its number, then filler up to the datagram's size.
std::string floodLine(int n)
{
    char head[16];
    std::snprintf(head, sizeof head, "#%05d:", n);
    std::string line = head;
    line.resize(kDatagramBytes, static_cast<char>('a' + n % 26));
    return line;
}

struct FloodedLog : SettledInput, ::testing::WithParamInterface<bool> {
    RawHost peer{lan};
    std::vector<fs::path> files; // in the order they were written
    std::set<fs::path> known;

    bool enciphered() const { return GetParam(); }

    void collectNewFiles()
    {
        for (const auto& e : fs::directory_iterator(a.folderPath()))
            if (e.path().extension() == ".txt" && known.insert(e.path()).second)
                files.push_back(e.path());
    }

    // A file's text as one run, its line breaks (or the box's row breaks
    // of an enciphered file) taken out: each line received is a piece of it.
    std::string runOf(const fs::path& file)
    {
        std::vector<std::string> lines;
        if (enciphered()) {
            const logs::DecipheredLog back = logs::DecipherLog(logs::SplitFileLines(readBytes(file)), w().Edit2->Text());
            EXPECT_TRUE(back.ok()) << file;
            lines = back.lines;
        } else {
            lines = paragraphs(readBytes(file));
        }
        std::string run;
        for (const std::string& l : lines)
            run += l;
        return run;
    }

    void flood()
    {
        for (int n = 0; n < kDatagrams; ++n) {
            peer.send(kTextPort, floodLine(n));
            lan.clock.advance(1);
            collectNewFiles();
        }
        lan.clock.runUntilIdle();
    }
};

TEST_P(FloodedLog, EveryLineOfAFloodThatFillsTheBoxIsInTheFilesInOrder)
{
    w().CheckBox39->setChecked(true);
    w().CheckBox34->setChecked(enciphered());
    w().RichEdit3->clear();
    flood();
    EXPECT_FALSE(w().RichEdit3->Text().find(sj("古い")) != std::string::npos) << "nothing went unsaved";
    a.program->requestClose();
    ASSERT_TRUE(a.program->finished());
    collectNewFiles();
    ASSERT_GE(files.size(), 2u) << "saved during the flood and at exit";

    // Each line in some file; the first file that has it never comes
    // before the first that has the line before.
    std::vector<std::string> runs;
    for (const fs::path& f : files)
        runs.push_back(runOf(f));
    std::size_t file = 0, at = 0;
    for (int n = 0; n < kDatagrams; ++n) {
        const std::string line = floodLine(n);
        std::size_t found = runs[file].find(line, at);
        while (found == std::string::npos && file + 1 < runs.size()) {
            ++file;
            found = runs[file].find(line);
        }
        ASSERT_NE(found, std::string::npos) << "line " << n << " is in no file";
        at = found + line.size();
    }
}

TEST_F(SettledInput, WithoutTheLogKeptTheFullBoxLetsItsOldestLinesGoWithALine)
{
    RawHost peer{lan};
    w().RichEdit3->clear();
    for (int n = 0; n < kDatagrams; ++n) {
        peer.send(kTextPort, floodLine(n));
        lan.clock.advance(1);
    }
    lan.clock.runUntilIdle();
    EXPECT_NE(w().RichEdit3->Text().find(sj("表示文が上限に達したため、古い")), std::string::npos);
    EXPECT_LE(w().RichEdit2->Text().size(), static_cast<std::size_t>(w().RichEdit2->MaxLength()));
    EXPECT_NE(w().RichEdit2->Text().find(floodLine(kDatagrams - 1)), std::string::npos);
    for (const auto& e : fs::directory_iterator(a.folderPath()))
        EXPECT_NE(e.path().extension(), ".txt") << "no log file: " << e.path();
}

INSTANTIATE_TEST_SUITE_P(CaptionLog, FloodedLog, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Enciphered" : "Plain"; });

} // namespace
} // namespace mirelo::testing
