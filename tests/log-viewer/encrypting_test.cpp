// Encrypting a log: a plain log loaded (or appended), encrypted into a
// file that reads back, the same bytes for the same source, and the sound
// refusals (an empty box, a file over 2 MB, a write that fails).
#include "fixtures.h"

#include <chrono>
#include <random>

namespace mirelo::testing {
namespace {

// A random CP932 log: empty lines, ASCII, half-width kana, kanji, kana.
std::vector<Bytes> randomLog(std::mt19937& rng, int lines)
{
    const std::vector<Bytes> pieces{"a", "Z", "9", " ", ",", sj("ｱ"), sj("あ"), sj("漢"), sj("字"), sj("。"), sj("①"),
                                    sj("Ａ"), sj("ー"), sj("髙")};
    std::vector<Bytes> out;
    for (int i = 0; i < lines; ++i) {
        Bytes l;
        const int n = static_cast<int>(rng() % 30);
        if (i == 0 || rng() % 5 == 0) {
            out.push_back(l);
            continue;
        }
        for (int j = 0; j < n; ++j)
            l += pieces[rng() % pieces.size()];
        out.push_back(l);
    }
    return out;
}

TEST_F(Viewer, EncryptedLogsReadBackAndTheSameSourceGivesTheSameBytes)
{
    std::mt19937 rng(66);
    for (int round = 0; round < 6; ++round) {
        const int lines = round == 0 ? 1 : static_cast<int>(rng() % 500) + 1;
        const std::vector<Bytes> plain = randomLog(rng, lines);
        Bytes key;
        const int keyBytes = static_cast<int>(rng() % 21);
        for (int i = 0; i < keyBytes; ++i)
            key += static_cast<char>('!' + rng() % 90);
        writeFile("ログ.txt", logs::JoinFileLines(plain));
        load("ログ.txt");
        w().Edit2->setText(key);
        encrypt("暗号化ログ.txt");
        ASSERT_EQ(w().Label11->Caption(), sj("暗号化保存完了"));
        const std::string bytes = readAll(file("暗号化ログ.txt"));
        encrypt("again.txt");
        EXPECT_EQ(readAll(file("again.txt")), bytes) << "the same source, the same file";

        // Exactly N lines, each ended by CR LF, the check character at line
        // N - K, and not of the row 0x87.
        const std::vector<Bytes> fileLines = logs::SplitFileLines(bytes);
        ASSERT_EQ(fileLines.size(), plain.size());
        EXPECT_EQ(logs::JoinFileLines(fileLines), bytes);
        const Bytes effective = logs::EffectiveLogKey(key, "HOvask");
        const std::size_t q = plain.size() - static_cast<std::size_t>(logs::CipherStartLine(plain.size(), effective));
        ASSERT_GE(fileLines[q].size(), 2u);
        EXPECT_TRUE(text::isLeadByte(static_cast<unsigned char>(fileLines[q][0])));
        EXPECT_NE(static_cast<unsigned char>(fileLines[q][0]), 0x87);

        w().Edit1->setText(key);
        read("暗号化ログ.txt");
        EXPECT_EQ(decrypted(), plain) << "round " << round << ", " << lines << " lines, key of " << keyBytes;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Viewer, AFileOfTheInputEditionsSaveReadsBack)
{
    // The input edition enciphers with the suite's encipherer and its own
    // box phrase; the same phrase typed here reads it.
    const std::vector<Bytes> plain{sj("入力側で保存した行"), "", sj("二行目です")};
    writeFile("belan.txt", logs::JoinFileLines(logs::EncipherLog(plain, sj("字幕"))));
    w().Edit1->setText(sj("字幕"));
    read("belan.txt");
    EXPECT_EQ(decrypted(), plain);
}

TEST_F(Viewer, LoadingWithAddKeepsTheFirstLogAboveAndACancelKeepsTheBox)
{
    writeFile("one.txt", sj("一つ目\r\n二行目\r\n"));
    writeFile("two.txt", sj("二つ目\r\nその二\r\n"));
    load("one.txt");
    EXPECT_EQ(w().Label10->Caption(), "one.txt");
    w().CheckBox2->setChecked(true);
    load("two.txt");
    EXPECT_EQ(w().RichEdit1->Text(), sj("一つ目\r\n二行目\r\n二つ目\r\nその二\r\n"));
    EXPECT_TRUE(w().Button1->Visible());
    ASSERT_EQ(dialogs.filesAsked.size(), 2u);
    EXPECT_EQ(dialogs.filesAsked[0].FileName, sj("ログ.txt"));
    EXPECT_EQ(dialogs.filesAsked[0].Filter, sj("Mireloのログ(*.txt)|*.txt|全てのファイル(*.*)|*.*"));

    w().CheckBox2->setChecked(false);
    w().Button1->Click(); // cancelled
    settle();
    EXPECT_EQ(w().RichEdit1->Text(), sj("一つ目\r\n二行目\r\n二つ目\r\nその二\r\n")) << "nothing emptied";
}

TEST_F(Viewer, RefusalsSayWhyAndWriteNothing)
{
    // An empty box: no file that could never be read.
    encrypt("empty.txt");
    EXPECT_FALSE(std::filesystem::exists(file("empty.txt")));
    EXPECT_EQ(dialogs.count(sj("暗号化するログがありません。")), 1);
    EXPECT_EQ(w().Label11->Caption(), sj("暗号化未処理"));
    EXPECT_TRUE(w().Button7->Visible());
    dialogs.saveAnswers.clear();

    // A log over 2 MB is not cut: nothing is loaded.
    writeFile("ログ.txt", sj("最初\r\n"));
    load("ログ.txt");
    writeFile("big.txt", std::string(2097153, 'x'));
    load("big.txt");
    EXPECT_EQ(dialogs.count(sj("2097152バイト（2MB）を超えるファイルは読み込めません。")), 1);
    EXPECT_EQ(w().RichEdit1->Text(), sj("最初\r\n"));

    // A cancelled save encrypts nothing.
    dialogs.clear();
    w().Button7->Click();
    settle();
    EXPECT_EQ(w().Label11->Caption(), sj("暗号化未処理"));
    EXPECT_TRUE(w().Button7->Visible());

    // A write that fails says so and gives the button back: a folder that
    // is not there, or a folder where the file would go.
    std::filesystem::create_directory(file("taken"));
    for (const char* target : {"missing/out.txt", "taken"}) {
        dialogs.clear();
        encrypt(target);
        EXPECT_EQ(dialogs.countContaining(sj("暗号化したログを保存できませんでした。")), 1) << target;
        EXPECT_TRUE(w().Button7->Visible()) << target;
        EXPECT_EQ(w().Label11->Caption(), sj("暗号化未処理")) << target;
    }
    EXPECT_TRUE(std::filesystem::is_directory(file("taken")));
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

TEST_F(Viewer, TypingDuringThePassesChangesNothingOfTheFile)
{
    std::vector<Bytes> plain;
    for (int i = 0; i < 120; ++i)
        plain.push_back(sj("元の行") + std::to_string(i));
    writeFile("ログ.txt", logs::JoinFileLines(plain));
    load("ログ.txt");
    encrypt("quiet.txt");

    dialogs.saveAnswers.push_back(file("busy.txt"));
    w().Button7->Click();
    EXPECT_FALSE(w().Button7->Visible());
    EXPECT_EQ(w().Label11->Caption(), sj("暗号化処理中"));
    int turns = 0;
    bool overlaid = false;
    eachTurn([&] {
        if (++turns % 7 == 0) {
            w().Edit2->typeText("x");
            w().RichEdit1->setSelStart(0);
            w().RichEdit1->typeText(sj("割り込み"));
        }
        overlaid = overlaid || w().RichEdit2->Visible();
        return w().encrypting();
    });
    settle();
    EXPECT_TRUE(overlaid) << "the encrypted lines show over the source box while made";
    EXPECT_FALSE(w().RichEdit2->Visible());
    EXPECT_EQ(readAll(file("busy.txt")), readAll(file("quiet.txt")));
}

TEST_F(Viewer, ALogOfOneTwoMegabyteLineLoadsAndIsLaidOutInBoundedTime)
{
    // The largest plain log taken, as one line without a break: the box
    // breaks its rows without a walk per row from the text's start.
    const auto started = std::chrono::steady_clock::now();
    Bytes line;
    line.reserve(2097150);
    while (line.size() + 3 <= 2097150)
        line += "a" + sj("あ");
    while (line.size() < 2097150)
        line += "b";
    writeFile("ログ.txt", line + "\r\n");
    load("ログ.txt");
    EXPECT_EQ(w().RichEdit1->Text().size(), 2097152u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

} // namespace
} // namespace mirelo::testing
