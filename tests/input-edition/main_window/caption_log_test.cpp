// The caption log of the input edition: the periodic check and its erase,
// the manual and exit saves, plain and enciphered, and saves that meet
// while lines arrive.
#include "fixtures.h"

#include "suite/logs/caption_log.h"
#include "suite/logs/date_time_file.h"
#include "suite/logs/log_cipher.h"

#include <sys/stat.h>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

// The buffer as it starts ("文先頭　" and 19 empty lines) with lines after it.
void fillDisplay(input::Tvesk2e& w, const std::vector<std::string>& lines)
{
    std::string text = sj("文先頭　") + "\r\n";
    for (int i = 0; i < 19; ++i)
        text += "\r\n";
    for (const std::string& l : lines)
        text += l + "\r\n";
    w.RichEdit2->setText(text);
}

std::vector<std::string> numbered(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back("L" + std::to_string(i));
    return out;
}

std::vector<fs::path> logFiles(const fs::path& folder)
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".txt")
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The buffer after an erase that kept these lines.
std::vector<std::string> continued(const std::vector<std::string>& kept)
{
    std::vector<std::string> out = {logs::ContinuedLogHead()};
    out.resize(1 + logs::kContinuedHeadEmptyLines);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

struct CaptionLog : SettledInput {
    input::Tvesk2e& win() { return w(); }
    std::vector<std::string> buffer() { return paragraphs(w().RichEdit2->Text()); }
    std::string key() { return w().Edit2->Text(); }
    // Runs the loop until the save has ended, with a turn of its own
    // between the save's turns; at turn k (from 1) it runs atTurn(k).
    void finishSave(const std::function<void(int)>& atTurn = {})
    {
        int turn = 0;
        std::function<void()> probe = [&]() {
            if (!w().LogSaveRunning())
                return;
            if (atTurn)
                atTurn(++turn);
            lan.clock.post(probe);
        };
        lan.clock.post(probe);
        lan.clock.runUntilIdle();
        ASSERT_FALSE(w().LogSaveRunning());
    }
    std::vector<std::string> decipher(const fs::path& file)
    {
        const logs::DecipheredLog back = logs::DecipherLog(logs::SplitFileLines(readBytes(file)), key());
        EXPECT_TRUE(back.ok());
        return back.lines;
    }
};

TEST_F(CaptionLog, TheCheckErasesAtEitherThresholdOnlyAndWithoutTheSwitchSavesNothing)
{
    struct Case {
        const char* lineThreshold;
        int lines;              // after the 20 head lines, of 20 bytes
        std::size_t textBytes;  // 0: as the lines come
        bool erased;
    };
    // The box counts its rows: lines short enough to stay one row each, and
    // for the size a line threshold out of reach.
    const Case cases[] = {{"1000", 979, 0, false},
                          {"1000", 980, 0, true},
                          {"5000", 1320, 29999, false},
                          {"5000", 1320, 30000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        w().Edit91->setText(c.lineThreshold);
        std::vector<std::string> lines(static_cast<std::size_t>(c.lines), std::string(20, 'x'));
        for (std::size_t i = 0; c.textBytes && i < lines.size(); ++i) {
            fillDisplay(win(), lines);
            const std::size_t now = w().RichEdit2->Text().size();
            if (now >= c.textBytes)
                break;
            // One byte more for each line until the size is there.
            lines[i] += std::string(std::min<std::size_t>(1, c.textBytes - now), 'y');
        }
        fillDisplay(win(), lines);
        if (c.textBytes) {
            ASSERT_EQ(w().RichEdit2->Text().size(), c.textBytes);
        }
        const int rows = w().RichEdit2->lineCount();
        ASSERT_EQ(rows, 20 + c.lines) << "one row a line";
        w().Timer5Timer();
        if (!c.erased) {
            EXPECT_EQ(w().RichEdit2->lineCount(), rows);
            continue;
        }
        EXPECT_EQ(buffer(), continued(std::vector<std::string>(lines.end() - 10, lines.end())));
    }
    EXPECT_TRUE(logFiles(a.folderPath()).empty());
}

TEST_F(CaptionLog, APlainPeriodicSaveIsTheBufferAsItStoodAndTheNextInTheSameSecondTakesTwo)
{
    w().CheckBox39->setChecked(true);
    w().Edit91->setText("30");
    fillDisplay(win(), numbered(1, 40));
    const std::string before = w().RichEdit2->Text();
    w().Timer5Timer();
    EXPECT_EQ(buffer(), continued(numbered(31, 40)));
    fillDisplay(win(), numbered(41, 80));
    w().Timer5Timer();

    const std::string stem = logs::dateTimeStem(a.program->services().clock().now());
    const std::vector<fs::path> files = logFiles(a.folderPath());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename().string(), stem + ".txt");
    EXPECT_EQ(files[1].filename().string(), stem + "_2.txt");
    EXPECT_EQ(readBytes(files[0]), before);
}

TEST_F(CaptionLog, AnEncipheredPeriodicSaveKeepsWhatArrivedMeanwhileAndNothingLaterReachesTheFile)
{
    w().CheckBox39->setChecked(true);
    w().CheckBox34->setChecked(true);
    w().Edit91->setText("30");
    fillDisplay(win(), numbered(1, 40));
    w().Timer5Timer();
    ASSERT_TRUE(w().LogSaveRunning());
    EXPECT_EQ(w().Timer5->Interval(), 0) << "stopped for its own save";
    EXPECT_TRUE(w().Panel2->Visible());

    // Turns into the save: lines arrive, an earlier line is rewritten, the
    // pass phrase changes; none of it is the file's.
    const std::string keyAtStart = key();
    finishSave([&](int turn) {
        if (turn == 10) {
            w().AppendDisplayLine("L41");
            w().RichEdit2->setLine(3, "rewritten");
            w().Edit2->setText("other");
        }
        if (turn == 50)
            w().AppendDisplayLine("L42");
    });
    w().Edit2->setText(keyAtStart);

    EXPECT_FALSE(w().Panel2->Visible());
    EXPECT_EQ(w().Timer5->Interval(), 600000);
    const std::vector<fs::path> files = logFiles(a.folderPath());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(decipher(files[0]), numbered(1, 40));
    // Ten lines and the two that came during the save.
    EXPECT_EQ(buffer(), continued(numbered(31, 42)));
}

TEST_F(CaptionLog, TheMessageLoopRunsBeforeEveryLineOfEachPass)
{
    w().CheckBox39->setChecked(true);
    w().CheckBox34->setChecked(true);
    w().Edit91->setText("5");
    fillDisplay(win(), numbered(1, 6));
    std::vector<std::string> seen;
    w().Timer5Timer();
    finishSave([&](int) { seen.push_back(w().Label104->Caption()); });
    // The head went first: 6 lines, checked and then written, a turn of the
    // loop after each; the last line's turn ends the save.
    std::vector<std::string> expected;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 6; ++i)
            expected.push_back(std::to_string(i) + "/6" + sj("　暗号化保存処理中"));
    expected.pop_back();
    EXPECT_EQ(seen, expected);
}

TEST_F(CaptionLog, ASaveThatComesDueWaitsForTheRunningOneAndClosingWaitsToo)
{
    w().CheckBox39->setChecked(true);
    w().CheckBox34->setChecked(true);
    w().Edit91->setText("30");
    fillDisplay(win(), numbered(1, 40));
    const fs::path manual = a.folderPath() / "manual.txt";
    a.dialogs.saveAnswers.push_back(manual);
    w().Button7Click();
    ASSERT_TRUE(w().LogSaveRunning());
    finishSave([&](int turn) {
        if (turn == 5)
            w().Timer5Timer(); // waits
        if (turn == 6) {
            EXPECT_EQ(w().RichEdit2->lineCount(), 40) << "the check has not run";
            w().AppendDisplayLine("L41");
            a.program->requestClose();
        }
    });
    ASSERT_TRUE(a.program->finished());

    EXPECT_EQ(decipher(manual), numbered(1, 40));
    std::vector<std::vector<std::string>> dated;
    for (const fs::path& f : logFiles(a.folderPath()))
        if (f != manual)
            dated.push_back(decipher(f));
    ASSERT_EQ(dated.size(), 2u);
    // The check saved all 41 lines; the exit save the ten lines the erase
    // kept, without head lines or marker.
    EXPECT_EQ(dated[0], numbered(1, 41));
    EXPECT_EQ(dated[1], numbered(32, 41));
}

TEST_F(CaptionLog, AHeadOnlyEncipheredSaveWritesAnEmptyFileAndPutsTwentyEmptyLinesBack)
{
    w().CheckBox34->setChecked(true);
    fillDisplay(win(), {});
    const fs::path file = a.folderPath() / "head.txt";
    a.dialogs.saveAnswers.push_back(file);
    w().Button7Click();
    finishSave();
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(buffer(), std::vector<std::string>(20));
    EXPECT_EQ(w().Label5->Caption(), "head.txt");
}

TEST_F(CaptionLog, AManualPlainSaveIsExactlyTheBuffer)
{
    fillDisplay(win(), {sj("一行目"), "", "line 3"});
    const fs::path file = a.folderPath() / "plain.txt";
    a.dialogs.saveAnswers.push_back(file);
    w().Button7Click();
    EXPECT_EQ(readBytes(file), w().RichEdit2->Text());
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.savesAsked[0].FileName,
              logs::dateTimeStem(a.program->services().clock().now()) + ".txt");
    // A cancel changes nothing.
    w().Button7Click();
    EXPECT_EQ(w().Label5->Caption(), "plain.txt");
}

TEST_F(CaptionLog, LogFilesAreReadableByTheirOwnerOnly)
{
    // Whatever the umask lets a new file be, a log of what was said is the
    // owner's, as the settings files are.
    const mode_t umaskBefore = ::umask(022);
    w().CheckBox39->setChecked(true);
    w().Edit91->setText("30");
    fillDisplay(win(), numbered(1, 40));
    w().Timer5Timer();
    const fs::path manual = a.folderPath() / "manual.txt";
    a.dialogs.saveAnswers.push_back(manual);
    w().Button7Click();
    ::umask(umaskBefore);
    const std::vector<fs::path> files = logFiles(a.folderPath());
    ASSERT_EQ(files.size(), 2u);
    for (const fs::path& f : files)
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << f;
}

TEST_F(CaptionLog, ALineOfBrokenDoubleByteTextReachesTheLogFileAsValidText)
{
    // 1023 lead bytes: 511 pairs that make characters and a last one alone.
    RawHost peer{lan};
    peer.send(6711, std::string(1023, '\x81'));
    w().CheckBox39->setChecked(true);
    w().Edit91->setText("1");
    w().Timer5Timer();
    const std::vector<fs::path> files = logFiles(a.folderPath());
    ASSERT_EQ(files.size(), 1u);
    const std::string saved = readBytes(files[0]);
    EXPECT_TRUE(text::isValidCp932(saved));
    const std::string head = sj("文先頭　"); // its full-width blank is 81 40
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\x81'), 1022 + std::count(head.begin(), head.end(), '\x81'));
    EXPECT_NE(saved.find("\x81\x81@\r\n"), std::string::npos) << "the lone one is an at sign before the line end";
}

TEST_F(CaptionLog, AFailedWriteErasesNothing)
{
    w().CheckBox39->setChecked(true);
    w().Edit91->setText("30");
    fillDisplay(win(), numbered(1, 40));
    w().Startup.takeProgramFolder(a.folderPath() / "gone");
    w().Timer5Timer();
    EXPECT_EQ(w().RichEdit2->lineCount(), 60);
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

TEST_F(CaptionLog, IntervalBoxStopsAndRestartsTheCheck)
{
    const struct {
        const char* text;
        int interval;
        bool error;
    } cases[] = {{"0", 0, false}, {"5", 300000, false}, {"x1", 300000, true}, {"-3", 0, false}, {"", 600000, false}};
    for (const auto& c : cases) {
        a.dialogs.clear();
        w().Edit92->setText(c.text);
        EXPECT_EQ(w().Timer5->Interval(), c.interval) << c.text;
        EXPECT_EQ(a.dialogs.shown.size(), c.error ? 1u : 0u) << c.text;
    }
    EXPECT_EQ(w().Edit92->Text(), "10");
    for (const auto& [box, text, after] : {std::tuple{w().Edit91, "0", "1000"}, std::tuple{w().Edit91, "", "1000"},
                                           std::tuple{w().Edit4, "-1", "30"}, std::tuple{w().Edit4, "64", "64"}}) {
        box->setText(text);
        EXPECT_EQ(box->Text(), after);
    }
}

TEST_F(CaptionLog, TheRecordSwitchesExcludeEachOtherWithOneQuestion)
{
    const std::string question = sj("説明ページを消去しますか？");
    w().CheckBox19->setChecked(false); // no notice of CheckBox20
    for (bool firstIs32 : {true, false}) {
        ui::CheckBox* first = firstIs32 ? w().CheckBox32 : w().CheckBox20;
        ui::CheckBox* second = firstIs32 ? w().CheckBox20 : w().CheckBox32;
        first->setChecked(true);
        a.dialogs.clear();
        a.dialogs.answers.push_back(ui::MsgResult::Yes);
        w().RichEdit3->setText("page");
        second->setChecked(true);
        EXPECT_TRUE(second->Checked());
        EXPECT_FALSE(first->Checked());
        EXPECT_EQ(a.dialogs.count(question), 1);
        EXPECT_EQ(w().RichEdit3->Text(), "");
        second->setChecked(false);
    }
}

TEST_F(CaptionLog, TheLogPassPhraseIsMaskedAndTakenFromTheInstallationFile)
{
    EXPECT_EQ(w().Edit2->Text(), sj("字幕"));
    EXPECT_EQ(w().LogFallbackPassPhrase, "HOvask");
}

} // namespace
} // namespace mirelo::testing
