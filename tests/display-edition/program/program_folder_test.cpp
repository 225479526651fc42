// Files the display reads from its program folder: the start-up settings
// and the installation's comm settings. Each load reads its file once, and a
// file over its limit is refused like a missing one without being read: a
// huge file planted at the name costs neither memory nor time, and the
// explanation page says why the file was not taken.
#include "station.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace mirelo::testing {
namespace {

const std::string kStartupFile = sj("自動読込表示設定.dp9");
const std::string kCommFile = sj("通信設定.ini");

// Bytes this process has asked the system to read so far ("rchar": every
// read, from the disk or from the cache). A sparse file reads as zeros
// without touching the disk, so only this tells whether it was read.
std::uint64_t bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// Writes a file of the station's folder and stretches it to size bytes: the
// stretch is a hole, so even 300 MB cost nothing on the disk.
void writeFileOfSize(const Station& a, const std::string& cp932Name, const std::string& bytes, std::uintmax_t size)
{
    a.writeFile(cp932Name, bytes);
    std::filesystem::resize_file(std::filesystem::path(a.folder.path().toStdString()) / text::toUtf8(cp932Name), size);
}

std::vector<std::string> explanationLinesWith(const display::Tvesk2e& w, const std::string& tag)
{
    std::vector<std::string> out;
    for (const std::string& l : w.RichEdit3->lines())
        if (l.find(tag) != std::string::npos)
            out.push_back(l);
    return out;
}

struct OversizeCase {
    const char* what;
    std::uintmax_t size;
};

TEST(ProgramFolderTest, StartupFileOverTheLimitIsRefusedUnreadAndTheExplanationPageSaysWhy)
{
    const std::uintmax_t limit = settings::kSettingsFileReadLimit;
    for (const OversizeCase& c : {OversizeCase{"one byte over", limit + 1}, OversizeCase{"300 MB", 300u << 20}}) {
        SCOPED_TRACE(c.what);
        Lan lan;
        Station a(lan, "A", {"192.168.1.10/24"});
        // A good settings file but for its size: read, it would name the PC.
        writeFileOfSize(a, kStartupFile, sj("999:＜番号付き表示設定ファイル２＞\r\n166:読めた名前:名前\r\n"), c.size);
        const std::uint64_t before = bytesReadSoFar();
        ASSERT_TRUE(a.start(lan.clock));
        auto& w = a.w();
        EXPECT_EQ(w.Edit30->Text(), "A");
        EXPECT_EQ(w.SettingsMemo->lineCount(), 0);
        const std::vector<std::string> said = explanationLinesWith(w, sj("設定ファイル："));
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(kStartupFile), std::string::npos) << text::toUtf8(said[0]);
        EXPECT_NE(said[0].find(sj("1048576バイトを超える")), std::string::npos) << text::toUtf8(said[0]);

        // The start-up timer's load refuses it the same way: nothing is
        // applied and the memo stays empty.
        lan.clock.advance(5000);
        EXPECT_TRUE(w.Startup.done());
        EXPECT_EQ(w.Label67->Caption(), sj("読み込み無し"));
        EXPECT_EQ(w.SettingsMemo->lineCount(), 0);
        EXPECT_EQ(explanationLinesWith(w, sj("設定ファイル：")).size(), 2u);
        // Two loads, and neither read as much as the limit.
        EXPECT_LT(bytesReadSoFar() - before, limit);

        // "ＩＰ再読込み" loads it again, with the same outcome.
        w.Button39Click();
        EXPECT_EQ(w.Edit30->Text(), "A");
        EXPECT_EQ(explanationLinesWith(w, sj("設定ファイル：")).size(), 3u);
    }
}

TEST(ProgramFolderTest, StartupFileAtTheLimitIsReadOnceALoad)
{
    // Exactly at the limit, with lines ended by LF alone (as an editor
    // elsewhere saves them), the own name last.
    const std::size_t limit = settings::kSettingsFileReadLimit;
    std::string file = sj("999:＜番号付き表示設定ファイル２＞") + "\n";
    const std::string last = sj("166:限度の名前:名前") + "\n";
    const std::string filler = "900:x:" + std::string(40, 'y') + "\n";
    while (file.size() + 2 * filler.size() + last.size() <= limit)
        file += filler;
    // One longer comment fills the rest.
    file += "900:x:" + std::string(limit - file.size() - last.size() - 7, 'y') + "\n" + last;
    ASSERT_EQ(file.size(), limit);

    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    a.writeFile(kStartupFile, file);
    ASSERT_TRUE(a.start(lan.clock));
    auto& w = a.w();
    EXPECT_EQ(w.Edit30->Text(), sj("限度の名前"));

    // Each load reads the file once: not a check of its bytes and then a
    // second read into the memo.
    w.Edit30->setText("A");
    std::uint64_t before = bytesReadSoFar();
    w.Button39Click();
    EXPECT_EQ(w.Edit30->Text(), sj("限度の名前"));
    EXPECT_GE(bytesReadSoFar() - before, limit);
    EXPECT_LT(bytesReadSoFar() - before, limit + limit / 2);

    before = bytesReadSoFar();
    lan.clock.advance(5000);
    EXPECT_EQ(w.Label67->Caption(), kStartupFile);
    EXPECT_EQ(w.SettingsMemo->line(0), sj("999:＜番号付き表示設定ファイル２＞"));
    EXPECT_LT(bytesReadSoFar() - before, limit + limit / 2);
    EXPECT_TRUE(explanationLinesWith(w, sj("設定ファイル：")).empty());
}

TEST(ProgramFolderTest, CommSettingsOverTheLimitAreRefusedUnreadAndTheBuiltInPhrasesStay)
{
    const std::uintmax_t limit = 64 * 1024;
    for (const OversizeCase& c : {OversizeCase{"one byte over", limit + 1}, OversizeCase{"300 MB", 300u << 20}}) {
        SCOPED_TRACE(c.what);
        Lan lan;
        Station a(lan, "A", {"192.168.1.10/24"});
        writeFileOfSize(a, kCommFile, "DefaultPassPhrase=" + sj("班の合言葉") + "\r\n", c.size);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        auto& w = a.w();
        EXPECT_EQ(w.Edit1->Text(), sj("回線向けの内緒の合言葉だ"));
        EXPECT_EQ(w.DefaultPassPhrase, sj("回線向けの内緒の合言葉だ"));
        const std::vector<std::string> said = explanationLinesWith(w, sj("通信設定："));
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(kCommFile), std::string::npos) << text::toUtf8(said[0]);
        EXPECT_EQ(said[0].find(sj("班の合言葉")), std::string::npos);

        const std::uint64_t before = bytesReadSoFar();
        ReadCommSettings(w);
        EXPECT_LT(bytesReadSoFar() - before, limit);
        EXPECT_EQ(w.DefaultPassPhrase, sj("回線向けの内緒の合言葉だ"));
    }
}

} // namespace
} // namespace mirelo::testing
