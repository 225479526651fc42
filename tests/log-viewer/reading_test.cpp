// Reading an encrypted log: what the viewer shows of a good file at its
// level, and that a wrong password, a wrong level, a changed byte or a file
// that is none shows no line, with the messages the user gets.
#include "fixtures.h"

#include "../fixtures/earlier_log_cipher.h"

#include <algorithm>

namespace mirelo::testing {
namespace {

// Puts logs enciphered by the suite, or deliberately broken bytes, into the program folder and
// reads them with Button8, whose dialog is answered from a script. The scenarios then compare the
// decrypted box, the state in Label12 and the messages with what the file should give. The files
// are enciphered with the phrase Edit1 holds after start-up, so a password is typed only where a
// refusal is wanted. The last two scenarios hook into the loop to watch, or to close, a read still
// under way.
std::vector<Bytes> sampleLog()
{
    // ①② lie in CP932 row 0x87, whose characters are refused as the check character yet must come
    // back as text; the empty lines must survive as well.
    return {"", sj("文先頭　"), sj("今日の議題は三つあります。"), "", sj("ABC xyz 123 ｶﾀｶﾅ ①②"),
            sj("最後の行。")};
}

const char* const kCannotRead = "パスワードが違うか、ファイルに変更が加えられている。";

TEST_F(Viewer, AGoodFileShowsItsLinesAndTheStateSaysSo)
{
    writeFile("暗号化ログ.txt", logs::JoinFileLines(logs::EncipherLog(sampleLog(), sj("内輪だけの合図語"))));
    read("暗号化ログ.txt");
    EXPECT_EQ(decrypted(), sampleLog());
    EXPECT_EQ(w().Label12->Caption(), sj("解読完了"));
    EXPECT_EQ(w().Label12->font().Color, ui::clBlack);
    EXPECT_EQ(w().Label8->Caption(), sj("暗号化ログ.txt"));
    EXPECT_TRUE(w().Button8->Visible());
    EXPECT_EQ(w().Edit3->Text(), "0");
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(dialogs.filesAsked[0].FileName, sj("暗号化ログ.txt"));
    EXPECT_EQ(dialogs.filesAsked[0].DefaultExt, "txt");
    EXPECT_EQ(dialogs.filesAsked[0].Filter, sj("暗号化ログ(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(dialogs.filesAsked[0].InitialDir, folderPath());
}

TEST_F(Viewer, EachLevelReadsItsOwnFilesAndRefusesTheOthers)
{
    const Bytes key = sj("内輪だけの合図語");
    const struct {
        const char* name;
        std::vector<Bytes> file;
        ui::RadioButton* logviewer::TForm1::*radio;
    } forms[] = {
        {"hosk1.txt", earlier_log::earlierFile(sampleLog(), key, false), &logviewer::TForm1::RadioButton1},
        {"hosk2.txt", earlier_log::earlierFile(sampleLog(), key, true), &logviewer::TForm1::RadioButton2},
        {"hosk3.txt", logs::EncipherLog(sampleLog(), key), &logviewer::TForm1::RadioButton3},
    };
    for (const auto& f : forms)
        writeFile(f.name, logs::JoinFileLines(f.file));
    // Three levels by three files make nine reads, of which the three on the diagonal succeed. At
    // the first level hosk1.txt is read well before hosk2.txt is refused, so that refusal also has
    // to clear the lines left in the box.
    for (const auto& level : forms) {
        (w().*level.radio)->Click();
        for (const auto& f : forms) {
            dialogs.clear();
            read(f.name);
            if (&f == &level) {
                EXPECT_EQ(decrypted(), sampleLog()) << f.name;
                EXPECT_EQ(dialogs.count(sj(kCannotRead)), 0) << f.name;
            } else {
                EXPECT_TRUE(decrypted().empty()) << f.name << " at " << level.name;
                EXPECT_EQ(dialogs.count(sj(kCannotRead)), 1) << f.name << " at " << level.name;
                EXPECT_EQ(w().Label12->Caption(), sj("解読できません。"));
            }
            EXPECT_TRUE(w().Button8->Visible());
        }
    }
}

TEST_F(Viewer, BadFilesShowNoLineAndSayWhy)
{
    const Bytes key = sj("内輪だけの合図語");
    std::vector<Bytes> good = logs::EncipherLog(sampleLog(), key);
    const int k = logs::CipherStartLine(good.size(), key);
    std::vector<Bytes> noCheck = good;
    noCheck[good.size() - static_cast<std::size_t>(k)].replace(0, 2, "A");
    // A byte changed where the sum catches it: the first plain character
    // of a line moved within its alphabet.
    std::vector<Bytes> changed = good;
    // Flipping the lowest bit turns 0x41 into 0x40 and 0x42 into 0x43, so no length changes and
    // only the content can give the file away.
    changed[0][1] = static_cast<char>(changed[0][1] ^ 0x01);
    // The bytes are a std::string because one case holds NULs: its explicit length of 7 keeps what
    // follows the first NUL. The last case is 2 * 1024 * 1024 + 1 bytes, one over the limit.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no check character", logs::JoinFileLines(noCheck), kCannotRead},
        {"a changed byte", logs::JoinFileLines(changed), kCannotRead},
        {"an empty file", "", kCannotRead},
        {"one byte", "\x81", kCannotRead},
        {"lone lead bytes", "\x81\r\n\x9f\r\n\xe0", kCannotRead},
        {"all CR", std::string(100, '\r'), kCannotRead},
        {"NUL bytes", std::string("\x88\x9f\0\0\r\n\0", 7), kCannotRead},
        {"check character of row 0x87", "\x87\x40\x41\x42\r\n", kCannotRead},
        {"too large", std::string(2097153, 'a'), "2097152バイト（2MB）を超えるファイルは読み込めません。"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        writeFile("bad.txt", c.bytes);
        read("bad.txt");
        EXPECT_TRUE(decrypted().empty()) << c.what;
        EXPECT_EQ(dialogs.count(sj(c.message)), 1) << c.what;
        EXPECT_TRUE(w().Button8->Visible()) << c.what;
    }
    dialogs.clear();
    writeFile("good.txt", logs::JoinFileLines(good));
    w().Edit1->setText(sj("違う合図"));
    read("good.txt");
    EXPECT_TRUE(decrypted().empty()) << "a wrong password";
    EXPECT_EQ(dialogs.count(sj(kCannotRead)), 1);

    dialogs.clear();
    dialogs.fileAnswers.push_back(file("missing.txt"));
    w().Button8->Click();
    settle();
    EXPECT_EQ(dialogs.count(sj("指定したファイルがありません。")), 1);
    // The refusal before left another state; a file that cannot be found puts it back to
    // unprocessed instead of reporting a failed deciphering.
    EXPECT_EQ(w().Label12->Caption(), sj("未処理"));
}

TEST_F(Viewer, ACancelledReadLeavesNoDecryptedText)
{
    writeFile("log.txt", logs::JoinFileLines(logs::EncipherLog(sampleLog(), sj("内輪だけの合図語"))));
    read("log.txt");
    ASSERT_EQ(decrypted(), sampleLog());
    // read() queued one answer and the first click used it up. Unlike a cancelled load on the
    // encrypt page, which keeps its box, a cancelled read empties the text shown before.
    w().Button8->Click(); // the dialog is cancelled
    settle();
    EXPECT_TRUE(decrypted().empty());
    EXPECT_EQ(w().Label12->Caption(), sj("未処理"));
    EXPECT_TRUE(w().Button8->Visible());
}

TEST_F(Viewer, WhileAReadRunsItsButtonIsHiddenAndTheStateShowsProgress)
{
    std::vector<Bytes> plain;
    for (int i = 0; i < 250; ++i)
        plain.push_back(sj("行") + std::to_string(i));
    writeFile("long.txt", logs::JoinFileLines(logs::EncipherLog(plain, sj("内輪だけの合図語"))));
    // Not read(), which would settle to the end: the click only starts the work, and the
    // assertions below see the state before the loop takes its next step.
    dialogs.fileAnswers.push_back(file("long.txt"));
    w().Button8->Click();
    EXPECT_FALSE(w().Button8->Visible());
    EXPECT_EQ(w().Label12->Caption(), sj("暗号解読中"));
    EXPECT_EQ(w().Label12->font().Color, ui::clRed);
    EXPECT_TRUE(w().reading());
    std::vector<Bytes> seen;
    eachTurn([&] {
        if (seen.empty() || seen.back() != w().Label12->Caption())
            seen.push_back(w().Label12->Caption());
        return w().reading();
    });
    settle();
    // The passes' progress on counters of multiples of 10, the check's every
    // 100 lines.
    const auto counts = std::count_if(seen.begin(), seen.end(), [](const Bytes& s) { return s.ends_with("/250"); });
    // One pass over 250 lines at 10, 20 and so on to 250 already gives 25 captions.
    EXPECT_GE(counts, 25);
    EXPECT_NE(std::find(seen.begin(), seen.end(), Bytes("100/250")), seen.end()) << "the check's progress";
    EXPECT_NE(std::find(seen.begin(), seen.end(), Bytes("200/250")), seen.end()) << "the check's progress";
    EXPECT_EQ(decrypted(), plain);
}

TEST_F(Viewer, ClosingDuringAReadEndsCleanly)
{
    std::vector<Bytes> plain(300, sj("閉じる前の行"));
    writeFile("long.txt", logs::JoinFileLines(logs::EncipherLog(plain, sj("内輪だけの合図語"))));
    dialogs.fileAnswers.push_back(file("long.txt"));
    w().Button8->Click();
    int turns = 0;
    bool wasReading = false;
    eachTurn([&] {
        if (++turns < 50)
            return true;
        wasReading = w().reading();
        // The program is destroyed from inside a turn of the loop with its read unfinished, and
        // settle() then runs whatever is still queued. wasReading is taken first and false
        // returned, since w() has no window to give after the reset.
        program->requestClose();
        program.reset();
        return false;
    });
    settle();
    EXPECT_TRUE(wasReading);
    EXPECT_FALSE(program);
}

} // namespace
} // namespace mirelo::testing
