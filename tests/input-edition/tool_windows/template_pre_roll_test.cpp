// The template pre-roll window: its roll file, the F1 keys on the rolls,
// the remote settings to a paired display edition, the slide-style batch
// between two input editions and a display edition, and telop lines.
#include "../partners_by_hand.h"

#include "platform/values/virtual_key_codes.h"

#include <functional>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
using input::TForm11;

// Runs the template pre-roll window on a simulated network and clock, and follows its rolls from
// file and key to what other stations receive. One fixture has an input station by itself, another
// pairs it with a display station, and a third joins two input stations and a display. Tests act,
// let the clock run until idle so that the datagrams arrive, and then read the sent records of a
// port or the receiver's controls. Sent records and messages accumulate, so they are cleared
// before the part to be checked. The ports separate monitor settings, batch lines and telop texts.
constexpr int kMonitor = 6712, kRewrite = 6713, kTelop = 6731;

void press(ui::RichEdit& roll, int key, bool shift = false)
{
    // Calls the roll's key handler directly, so the roll needs neither the focus nor a visible
    // window.
    int k = key;
    ui::ShiftState s;
    s.shift = shift;
    roll.OnKeyDown(k, s);
}

void pressF1(ui::RichEdit& roll) { press(roll, ui::kVkF1); }

// F1 on a roll that holds the one line.
void f1OnLine(Lan& lan, ui::RichEdit& roll, const std::string& line)
{
    // Replaces the whole roll, so the line is both first and last and F1 has no next line to move
    // to.
    roll.setText(line);
    roll.setSelStart(0);
    pressF1(roll);
    lan.clock.runUntilIdle();
}

// What went to a port, as texts.
Lines textsTo(const Lan& lan, int port)
{
    // Keeps the order of sending, which the tests compare along with the contents.
    Lines out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back(r.bytes);
    return out;
}

// One input station that has no partner or members until a test names them, with an empty display,
// so that shown() lists just what the test commits.
struct PreRoll : SettledInput {
    TForm11& f() { return p().templatePreRollWindow(); }
    Lines shown() { return paragraphs(w().RichEdit2->Text()); }
    std::filesystem::path file(const char* name) { return a.folderPath() / name; }
    void SetUp() override
    {
        SettledInput::SetUp();
        w().RichEdit2->clear();
        lan.clock.runUntilIdle();
    }
};

// ---------------------------------------------------------------------------
// The roll file

TEST_F(PreRoll, SaveThenLoadIsByteIdenticalWithAndWithoutAFinalBreak)
{
    // The first text ends in a break and also holds a comment line and an end line, which the file
    // must keep as plain text. The second has no final break, and none may be added.
    for (const std::string& text : {sj("一行目\r\n<-コメント\r\n`@\r\n"), sj("表\r\n\r\n最後")}) {
        // Saved from roll 2 and loaded into roll 3, so the comparison cannot pass on text that was
        // simply still there.
        f().RichEdit2->setText(text);
        // The answer is queued before the press, because the handler asks for the file name while
        // it runs.
        a.dialogs.saveAnswers.push_back(file("roll.txt"));
        f().Button4Click();
        ASSERT_EQ(a.dialogs.savesAsked.back().FileName, sj("テンプレート前ロール.txt"));
        EXPECT_EQ(readBytes(file("roll.txt")), text);
        a.dialogs.fileAnswers.push_back(file("roll.txt"));
        f().Button49Click();
        EXPECT_EQ(f().RichEdit3->Text(), text);
        EXPECT_TRUE(f().RadioButton3->Checked()) << "the view of the loaded roll";
    }
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(PreRoll, AppendAddsEachLineAfterTheRollAndTheNoticeCountsTheWholeRoll)
{
    f().RichEdit1->setText(std::string(19995, 'a'));
    a.writeFile("add.txt", "b\r\n\r\nc");
    // With this switch on, loading adds to the roll instead of replacing it.
    f().CheckBox1->setChecked(true);
    ASSERT_TRUE(f().LoadRollFile(0, file("add.txt")));
    // 19995 bytes, a break of 2, then 3 + 2 + 3 for the three lines make 20005. The file has 6
    // bytes, so the notice can only come from the whole roll. The last line gets a break that the
    // file lacks.
    EXPECT_EQ(f().RichEdit1->Text(), std::string(19995, 'a') + "\r\nb\r\n\r\nc\r\n") << "the empty line kept";
    EXPECT_EQ(a.dialogs.countContaining(sj("読み込んだ前ロールは、　19Ｋバイトです。")), 1) << "20005 bytes";
}

TEST_F(PreRoll, TheSizeNoticeStartsAt20000Bytes)
{
    a.writeFile("19999.txt", std::string(19999, 'x'));
    a.writeFile("20000.txt", std::string(20000, 'x'));
    ASSERT_TRUE(f().LoadRollFile(1, file("19999.txt")));
    EXPECT_TRUE(a.dialogs.shown.empty());
    // 20000 / 1024 = 19.5 is shown as 19. The second load replaces the first: the two together
    // would be 39999 bytes and read 39.
    ASSERT_TRUE(f().LoadRollFile(1, file("20000.txt")));
    EXPECT_EQ(a.dialogs.countContaining(sj("読み込んだ前ロールは、　19Ｋバイトです。")), 1);
}

TEST_F(PreRoll, AFileThatCannotBeReadOrWrittenIsReportedAndChangesNothing)
{
    f().RichEdit1->setText("keep");
    EXPECT_FALSE(f().LoadRollFile(0, file("missing.txt")));
    EXPECT_EQ(f().RichEdit1->Text(), "keep");
    a.writeFile("old.txt", "old");
    // A directory at the target path makes the write fail without relying on file permissions.
    std::filesystem::create_directory(file("old.txt.d"));
    EXPECT_FALSE(f().SaveRollFile(0, file("old.txt.d")));
    EXPECT_EQ(readBytes(file("old.txt")), "old");
    EXPECT_EQ(a.dialogs.shown.size(), 2u);
}

TEST_F(PreRoll, ALoadBeyondTheCapacityIsTakenWholeAndTypingWithinItIsCut)
{
    // More than may be typed into a roll. A load has to ignore that limit, or opening and saving a
    // big file would cut its end.
    a.writeFile("big.txt", std::string(700000, 'x'));
    ASSERT_TRUE(f().LoadRollFile(0, file("big.txt")));
    EXPECT_EQ(f().RichEdit1->Text().size(), 700000u);
    f().Button6Click();
    f().RichEdit1->typeText(std::string(655359, 'y'));
    // The two-byte character would bring the roll to 655361 bytes. It is dropped whole, because
    // storing its first byte alone would leave broken Shift_JIS text.
    f().RichEdit1->typeText(sj("あ"));
    EXPECT_EQ(f().RichEdit1->Text().size(), 655359u) << "no half of a character";
}

TEST_F(PreRoll, TheViewsShowOneTwoOrThreeRollsSideBySide)
{
    const int width = f().Width();
    f().RadioButton4->Click();
    EXPECT_TRUE(f().Panel4->Visible() && f().Panel5->Visible() && !f().Panel6->Visible());
    // The panels share the width by whole-number division, a half for two rolls and a third for
    // three.
    EXPECT_EQ(f().Panel4->Width(), width / 2);
    f().RadioButton5->Click();
    EXPECT_TRUE(f().Panel6->Visible());
    EXPECT_EQ(f().Panel4->Width(), width / 3);
    EXPECT_EQ(f().Panel5->Left(), f().Splitter2->Left() + f().Splitter2->Width());
    f().RadioButton2->Click();
    EXPECT_TRUE(!f().Panel4->Visible() && f().Panel5->Visible() && !f().Panel6->Visible());
    // A single roll has no neighbour, so its splitter goes too.
    EXPECT_FALSE(f().Splitter2->Visible());
}

// ---------------------------------------------------------------------------
// The keys

struct KeyCase {
    const char* name;
    // Applied on top of the reset state, so a row names just the switches in which it differs.
    std::function<void(TForm11&)> options;
    std::string text;
    int caret;
    // Pressed one after another with no clock run between them.
    std::vector<int> keys;
    Lines shown;          // the own display after the keys
    std::string rollAfter;
    int caretAfter;
};

TEST_F(PreRoll, F1TableOfTheRollsEdgeCases)
{
    const auto none = [](TForm11&) {};
    // Sends the part before the caret, deletes what was sent and moves on one full-width
    // character. With "あい" and the caret at 0, the first F1 sends an empty text and moves to 2,
    // the second sends "あ" and the third "い", which leaves the roll empty.
    const auto byCaret = [](TForm11& f) {
        f.CheckBox3->setChecked(true);
        f.CheckBox2->setChecked(true);
        f.Edit1->setText("1");
    };
    const auto ontoAbove = [](TForm11& f) {
        f.CheckBox22->setChecked(true);
        f.Edit1->setText("1");
    };
    // Makes roll 1 a telop roll with sending to the LAN and showing on the own side both off, so
    // F1 affects nothing but the roll and its caret.
    const auto silentTelop = [](TForm11& f) {
        f.CheckBox6->setChecked(true);
        f.CheckBox4->setChecked(false);
        f.CheckBox5->setChecked(false);
    };
    const auto telopDeleting = [&](TForm11& f) {
        silentTelop(f);
        f.CheckBox2->setChecked(true);
    };
    const int F1 = ui::kVkF1, F9 = ui::kVkF9, F12 = ui::kVkF12;
    // A final break decides what a second F1 does. In "a\r\nb\r\n" the caret goes on to the empty
    // line at 6 and an empty text is sent. In "a\r\nb" it can only go to the end of the same line,
    // at 4, so "b" is sent again. A comment uses up one key press: from "<-x" the caret goes to 5,
    // and the next F1 sends "y".
    const std::vector<KeyCase> cases{
        {"last line with a final break", none, "a\r\nb\r\n", 3, {F1, F1}, {"b", ""}, "a\r\nb\r\n", 6},
        {"last line without a final break", none, "a\r\nb", 3, {F1, F1}, {"b", "b"}, "a\r\nb", 4},
        {"comment lines", none, "<-x\r\ny\r\n", 0, {F1, F1}, {"y"}, "<-x\r\ny\r\n", 8},
        {"before the caret, advance 1, full-width", byCaret, sj("あい"), 0, {F1, F1, F1}, {"", sj("あ"), sj("い")}, "",
         0},
        {"onto the line above at line 0", ontoAbove, sj("あい"), 2, {F1}, {sj("あ")}, sj("あ") + "\r\n" + sj("い"), 6},
        {"a telop roll without LAN and own show", telopDeleting, "t1\r\nt2", 0, {F1}, {}, "t2", 0},
        {"a telop roll moves on", silentTelop, "t1\r\nt2", 0, {F1}, {}, "t1\r\nt2", 4},
        {"F9 brings a sent and deleted line back", [](TForm11& f) { f.CheckBox2->setChecked(true); }, "a\r\nb", 0,
         {F1, F9}, {}, "a\r\nb", 0},
        {"F12 sends an empty line", none, "a", 1, {F12}, {""}, "a", 1},
        {"F9 and F12 do nothing in a telop roll", silentTelop, "a", 0, {F12, F9}, {}, "a", 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window state for each row.
        for (ui::CheckBox* box : {f().CheckBox2, f().CheckBox3, f().CheckBox22, f().CheckBox6, f().CheckBox17})
            box->setChecked(false);
        // These two are on by default, unlike the switches reset above. The advance box is not
        // reset; the option sets that work by the caret write it themselves.
        f().CheckBox4->setChecked(true);
        f().CheckBox5->setChecked(true);
        w().RichEdit2->clear();
        // Forgets the lines sent in earlier rows, so F9 cannot bring one of them back.
        w().ResetLineHistory();
        c.options(f());
        ui::RichEdit& roll = *f().RichEdit1;
        roll.setText(c.text);
        roll.setSelStart(c.caret);
        roll.setSelLength(0);
        for (int key : c.keys)
            press(roll, key);
        lan.clock.runUntilIdle();
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(roll.Text(), c.rollAfter);
        EXPECT_EQ(roll.SelStart(), c.caretAfter);
        EXPECT_FALSE(p().telopWindow().Visible()) << "nothing shown of a telop";
    }
    // The records are not cleared between rows, so this covers the whole table.
    EXPECT_TRUE(textsTo(lan, kTelop).empty());
}

TEST_F(PreRoll, TheLongLineWarningLeavesThePartSelected)
{
    f().CheckBox3->setChecked(true);
    ui::RichEdit& roll = *f().RichEdit1;
    roll.setText(std::string(1030, 'a'));
    // Exactly 1024 bytes lie before the caret, the smallest length that is refused. The part is
    // left selected to show the user what is too long.
    roll.setSelStart(1024);
    pressF1(roll);
    EXPECT_EQ(a.dialogs.count(sj("［警告］前ロールの１行の文字数が１０２４バイト以上です。")), 1);
    EXPECT_EQ(roll.SelStart(), 0);
    EXPECT_EQ(roll.SelLength(), 1024);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PreRoll, ALineTheCommitRefusesStaysInTheRoll)
{
    f().CheckBox2->setChecked(true);
    ui::RichEdit& roll = *f().RichEdit1;
    // 256 full-width characters are 512 bytes, so 513 is over the commit's limit. Deleting is
    // switched on, so a roll that removed the line without looking at the outcome would lose it.
    roll.setText(std::string(513, 'a') + "\r\nnext");
    roll.setSelStart(5);
    pressF1(roll);
    EXPECT_EQ(a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 1);
    EXPECT_EQ(roll.Text(), std::string(513, 'a') + "\r\nnext");
    EXPECT_EQ(roll.SelStart(), 5);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PreRoll, AnAdvanceBoxWithoutANumberStopsF1BeforeItSends)
{
    f().CheckBox3->setChecked(true);
    // Deleting is on, so a version that read the advance after sending would show up both in the
    // display and in the roll.
    f().CheckBox2->setChecked(true);
    f().Edit1->setText("x");
    ui::RichEdit& roll = *f().RichEdit1;
    roll.setText("abc");
    roll.setSelStart(2);
    // The handler is called directly, so the conversion error may come out here. The test accepts
    // that as well as a handler that deals with it, and checks only that nothing was sent or
    // deleted.
    try {
        pressF1(roll);
    } catch (const text::ConvertError&) {
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(roll.Text(), "abc");
    // Empty and negative values are corrected in the box itself, so F1 meets neither of them.
    f().Edit1->setText("");
    EXPECT_EQ(f().Edit1->Text(), "0");
    f().Edit1->setText("-3");
    EXPECT_EQ(f().Edit1->Text(), "0");
}

// ---------------------------------------------------------------------------
// Remote settings to a paired display edition

struct PreRollBeside : ::testing::Test {
    // Declared before the stations, which are built on it and have to be destroyed before it.
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    TForm11& f() { return a.program->templatePreRollWindow(); }
    display::Tvesk2e& dw() { return d.w(); }
    void SetUp() override
    {
        makePartnersByHand(lan, a, "192.168.1.10", d, "192.168.1.20");
        // The traffic caused by the pairing is run off before the records are cleared; otherwise
        // it would turn up in the first batch read.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    // The batch sent to D's monitor port, header and end included.
    Lines batch()
    {
        // Takes only what went to D, then clears the records, so each call returns what was sent
        // since the one before. The clear covers the other ports as well.
        Lines out;
        for (const net::SentRecord& r : sentTo(lan, kMonitor))
            if (r.toAddress == "192.168.1.20")
                out.push_back(r.bytes);
        lan.lan.clearSent();
        return out;
    }
    static Lines framed(const Lines& set)
    {
        // A header and an end line enclose every batch, so an action that sends two batches has
        // two of each.
        Lines out{sj("$set$999:＜番号付き表示設定ファイル２＞")};
        out.insert(out.end(), set.begin(), set.end());
        out.push_back("$end$");
        return out;
    }
    void f1On(ui::RichEdit& roll, const std::string& line) { f1OnLine(lan, roll, line); }
};

TEST_F(PreRollBeside, EachButtonAndRollKindSendsItsBatchAndTheDisplayFollows)
{
    struct Row {
        const char* what;
        std::function<void()> act;
        // One entry for each framed batch, in the order of sending.
        std::vector<Lines> batches; // their "$set$" lines
        std::function<bool()> display;
    };
    display::Tvesk2e& v = dw();
    const std::vector<Row> rows{
        {"605 on", [&] { f().CheckBox14->setChecked(true); f().Button10Click(); },
         {{sj("$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ")}}, [&] { return v.CheckBox15->Checked(); }},
        {"605 off", [&] { f().Button11Click(); }, {{sj("$set$605:false:ビットマップ表示ｏｆｆ")}},
         [&] { return !v.CheckBox15->Checked(); }},
        {"F1 in roll 2", [&] { f1On(*f().RichEdit2, sj("背景.jpg")); }, {{sj("$set$602:背景.jpg:ビットマップ送信")}}, {}},
        {"272 on: four datagrams", [&] { f().CheckBox15->setChecked(true); f().Button12Click(); },
         {{sj("$set$272:false:デスクトップを画でカバーする"), sj("$set$272:true:デスクトップを画でカバーする")}},
         [&] { return v.CheckBox31->Checked(); }},
        {"272 off", [&] { f().Button13Click(); }, {{sj("$set$272:false:デスクトップを画でカバーしない")}},
         [&] { return !v.CheckBox31->Checked(); }},
        {"F1 in roll 3, picture: two batches", [&] { f1On(*f().RichEdit3, sj("カバー.jpg")); },
         {{sj("$set$271:カバー.jpg:デスクトップを画でカバーするファイル名セット")},
          {sj("$set$626:true:デスクトップを画で更新表示する")}},
         {}},
        {"F1 in roll 3, html: \"*\" for \"http://\"",
         [&] {
             f().CheckBox16->setChecked(true);
             f1On(*f().RichEdit3, "http://example.org/a.html");
         },
         {{sj("$set$618:*example.org/a.html:urlの背景画名、*はｈｔｔｐ：／／の代わり"),
           sj("$set$405:true:デスクトップをhtmlでカバーする")}},
         [&] { return v.Edit16->Text() == "http://example.org/a.html" && v.CheckBox20->Checked(); }},
        {"F1 in roll 3, html: the scheme in any case", [&] { f1On(*f().RichEdit3, "HTTP://example.org/b.html"); },
         {{sj("$set$618:*example.org/b.html:urlの背景画名、*はｈｔｔｐ：／／の代わり"),
           sj("$set$405:true:デスクトップをhtmlでカバーする")}},
         [&] { return v.Edit16->Text() == "http://example.org/b.html"; }},
        {"405 off", [&] { f().Button15Click(); }, {{sj("$set$405:false:デスクトップをhtmlでカバーしない")}},
         [&] { return !v.CheckBox20->Checked(); }},
        {"405 on", [&] { f().Button14Click(); }, {{sj("$set$405:true:デスクトップをhtmlでカバーする")}},
         [&] { return v.CheckBox20->Checked(); }},
        {"620", [&] { f().Edit3->setText("7"); }, {{sj("$set$620:7:スクロール速度即変更")}},
         [&] { return v.Edit9->Text() == "7" && f().UpDown2->Position() == 7; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.act();
        lan.clock.runUntilIdle();
        Lines expected;
        // Batches are sent one after the other, so their framed lines are simply joined.
        for (const Lines& b : r.batches)
            for (const std::string& l : framed(b))
                expected.push_back(l);
        EXPECT_EQ(batch(), expected);
        // Rows without a check hold an empty function, and calling one would throw.
        if (r.display) {
            EXPECT_TRUE(r.display());
        }
    }
    // The two kinds of cover exclude each other, so choosing the html one in a later row cleared
    // the switch set earlier.
    EXPECT_FALSE(f().CheckBox15->Checked()) << "\"html(URL)送信\" turned the picture cover off";
}

TEST_F(PreRollBeside, SwitchesOffSendNothingAndAnEmptiedSpeedBoxSendsOne)
{
    // None of the three send switches has been turned on yet, so the buttons must stay silent
    // although a partner is there.
    for (ui::Button* b : {f().Button10, f().Button11, f().Button12, f().Button13, f().Button14, f().Button15})
        b->OnClick();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(batch().empty());
    f().Edit3->setText("");
    lan.clock.runUntilIdle();
    EXPECT_EQ(f().Edit3->Text(), "1");
    // The box corrects itself to 1, and this correction makes one batch, not a second one for the
    // empty text.
    EXPECT_EQ(batch(), framed({sj("$set$620:1:スクロール速度即変更")}));
}

TEST_F(PreRollBeside, ValuesTheSettingsSyntaxCannotCarryAreRefusedWithAMessage)
{
    f().CheckBox16->setChecked(true);
    for (const char* line : {"https://example.org/a.html", "C:\\cover.html"}) {
        f1On(*f().RichEdit3, line);
        EXPECT_TRUE(batch().empty()) << line;
        // A refused line does not count as sent, so the roll does not move past it.
        EXPECT_EQ(f().RichEdit3->SelStart(), 0) << "the caret stays";
    }
    EXPECT_EQ(a.dialogs.countContaining(sj("「:」を含む名前は送信できません。")), 2);
    // With the warning switch off the refusal is silent.
    a.w().CheckBox19->setChecked(false);
    a.dialogs.clear();
    // Back to picture names, and then the send switch that belongs to roll 2 is turned on, so the
    // refusal is due to the colon and not to a switch that is off.
    f().CheckBox16->setChecked(false);
    f().CheckBox14->setChecked(true);
    f1On(*f().RichEdit2, "a:b.jpg");
    EXPECT_TRUE(batch().empty());
    EXPECT_TRUE(a.dialogs.shown.empty());
    a.w().CheckBox19->setChecked(true);
    // A speed that is no number is reported and not sent.
    a.dialogs.clear();
    f().Edit3->setText("x");
    lan.clock.runUntilIdle();
    EXPECT_TRUE(batch().empty());
    EXPECT_EQ(a.dialogs.countContaining(sj("は整数ではありません")), 1);
}

TEST_F(PreRoll, PartnerSwitchesRefuseWithoutAPartnerAndNothingGoesBeforeTheStartupTimer)
{
    for (ui::CheckBox* box : {f().CheckBox14, f().CheckBox15, f().CheckBox16}) {
        box->setChecked(true);
        // The switch goes back by itself, once for each of the three, which gives the three
        // messages.
        EXPECT_FALSE(box->Checked());
    }
    EXPECT_EQ(a.dialogs.count(sj("パートナーが指名されていません。")), 3);
    // A batch goes without a partner check; before any pairing the monitor
    // socket has no host, and nothing leaves.
    f().SendOneSetting(sj("$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ"));
    f().SendHtmlCover("http://example.org/a.html");
    lan.clock.runUntilIdle();
    EXPECT_TRUE(textsTo(lan, kMonitor).empty());

    // A separate network with a station that has just started. Its clock is not advanced, so the
    // startup timer has not run when the speed is changed.
    Lan other;
    InputStation b{other, "B", {"192.168.1.11/24"}};
    ASSERT_TRUE(b.start(other.clock));
    other.clock.runUntilIdle();
    b.program->templatePreRollWindow().Edit3->setText("9");
    other.clock.runUntilIdle();
    EXPECT_TRUE(textsTo(other, kMonitor).empty());
}

TEST_F(PreRoll, TheSwitchRulesTieTheSendSwitchesTogether)
{
    f().CheckBox17->setChecked(true);
    f().CheckBox6->setChecked(true);
    // Batch mode and telop sending exclude each other, and the one chosen last wins.
    EXPECT_FALSE(f().CheckBox17->Checked());
    f().CheckBox22->setChecked(true);
    // Moving a sent part to the line above needs both deleting it and sending up to the caret, so
    // both are turned on with it.
    EXPECT_TRUE(f().CheckBox2->Checked() && f().CheckBox3->Checked());
    f().CheckBox17->setChecked(true);
    // Batch mode sends whole lines up to an end line, so it turns off the four switches that would
    // treat a single line differently. Choosing one of them again, as below, ends batch mode.
    EXPECT_FALSE(f().CheckBox6->Checked() || f().CheckBox2->Checked() || f().CheckBox3->Checked() ||
                 f().CheckBox22->Checked());
    f().CheckBox3->setChecked(true);
    EXPECT_FALSE(f().CheckBox17->Checked());
    f().CheckBox23->setChecked(true);
    EXPECT_EQ(a.dialogs.countContaining(sj("テロップ文の後に、半角のカンマで区切った設定を送信します。")), 1);
}

// ---------------------------------------------------------------------------
// The slide-style batch: input editions A and B and display edition D

struct Batches : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputStation b{lan, "B", {"192.168.1.11/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    TForm11& f() { return a.program->templatePreRollWindow(); }
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        ASSERT_TRUE(d.start(lan.clock));
        // Lets the startup timers of the three stations run before the members are set up.
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        for (InputStation* s : {&a, &b}) {
            input::Tvesk2e& w = s->w();
            w.CheckBox6->setChecked(true);
            const bool isA = s == &a;
            // A and B list each other, but the slot for D is on at A only, so D gets its lines
            // from A and not twice.
            setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                           {{isA ? "192.168.1.11" : "192.168.1.10", true}, {"192.168.1.20", isA}});
            w.RichEdit2->clear();
        }
        d.w().RichEdit1->clear();
        // Batch mode is on at A alone. The clears come after it, so the records start with the
        // test's own action.
        f().CheckBox17->setChecked(true);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
    Lines rewritesFromA()
    {
        Lines out;
        // A line goes to several members; keeping one sender and one receiver leaves a single copy
        // of each.
        for (const net::SentRecord& r : sentTo(lan, kRewrite))
            if (r.fromAddress == "192.168.1.10" && r.toAddress == "192.168.1.11")
                out.push_back(r.bytes);
        return out;
    }
    Lines shownAt(InputStation& s) { return paragraphs(s.w().RichEdit2->Text()); }
};

TEST_F(Batches, EveryLineToTheEndLineGoesAndIsShownAtItsEnd)
{
    ui::RichEdit& roll = *f().RichEdit1;
    // A single F1 handles the lines up to "`@". The empty line travels as "$null$", as an empty
    // datagram would say nothing, and the comment is left out. "`@" is sent to close the batch but
    // is not displayed.
    roll.setText(sj("一\r\n\r\n<-コメント\r\n二\r\n`@\r\n次"));
    roll.setSelStart(0);
    pressF1(roll);
    lan.clock.runUntilIdle();
    EXPECT_EQ(rewritesFromA(), (Lines{sj("一"), "$null$", sj("二"), "`@"}));
    EXPECT_EQ(shownAt(a), (Lines{sj("一"), "", sj("二")}));
    const auto& s = a.w().Screen.scroll();
    // The shown line has caught up with the last one although no time was advanced for scrolling.
    EXPECT_EQ(s.LineCount, s.ShownLine) << "shown at once, not scrolled in";
    EXPECT_EQ(s.LineCount, a.w().RichEdit2->lineCount());
    EXPECT_EQ(shownAt(b), (Lines{sj("一"), "", sj("二")}));
    // Line indexes start at 0, so 5 is "次", the line after the end line, where the next batch
    // begins.
    EXPECT_EQ(roll.lineAt(roll.SelStart()), 5);
    EXPECT_TRUE(f().SlideStyleBuffer().empty());
}

TEST_F(Batches, ARollWithoutAnEndLineAbortsAndTheReceiversDiscard)
{
    ui::RichEdit& roll = *f().RichEdit1;
    // Without "`@" the lines have already gone out by the time the roll runs out, so "`*" follows
    // to cancel them. The sender drops its own copy as well, which keeps both displays the same.
    roll.setText("x\r\ny");
    roll.setSelStart(0);
    pressF1(roll);
    lan.clock.runUntilIdle();
    EXPECT_EQ(rewritesFromA(), (Lines{"x", "y", "$null$", "`*"}));
    EXPECT_TRUE(shownAt(a).empty());
    EXPECT_TRUE(shownAt(b).empty());
    // "最初から" without batch mode sends nothing.
    lan.lan.clearSent();
    f().CheckBox17->setChecked(false);
    f().Button16Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(rewritesFromA().empty());
    f().CheckBox17->setChecked(true);
    f().Button16Click();
    lan.clock.runUntilIdle();
    // Starting from the top cancels whatever batch may be open at the receivers, even if none is.
    EXPECT_EQ(rewritesFromA(), Lines{"`*"});
}

TEST_F(Batches, AReceivedBatchAndTheOwnBatchEachShowOnlyTheirOwnLines)
{
    // B's batch is under way at A when A sends its own.
    b.w().SendWordProcessorLine("from B");
    lan.clock.runUntilIdle();
    ui::RichEdit& roll = *f().RichEdit1;
    roll.setText("own\r\n`@");
    roll.setSelStart(0);
    pressF1(roll);
    lan.clock.runUntilIdle();
    // A's end line closes its own batch only. With one common buffer "from B" would appear here
    // too, before its sender had finished.
    EXPECT_EQ(shownAt(a), Lines{"own"});
    b.w().SendWordProcessorLine("`@");
    lan.clock.runUntilIdle();
    // B's line appears when B's own end line arrives, behind the text already shown.
    EXPECT_EQ(shownAt(a), (Lines{"own", "from B"}));
}

// ---------------------------------------------------------------------------
// Telop lines

TEST_F(PreRoll, ATelopLineWrittenThenReadGivesTheSameTextAndSettings)
{
    input::TForm15& t = p().telopWindow();
    t.Edit1->setText(sj("お知らせ"));
    t.Edit5->setText("120");
    t.Edit8->setText("30");
    t.CheckBox1->setChecked(true);
    t.Edit3->setText("7");
    f().RichEdit1->setText("first\r\n");
    t.AppendTelopToPreroll();
    // The roll held one line with a final break, so the telop line is at index 1.
    const std::string line = f().RichEdit1->line(1);
    // A telop line is the text followed by settings of the form number:value, separated by commas;
    // 500 carries the 120 from the box.
    EXPECT_TRUE(line.starts_with(sj("お知らせ") + ",500:120,")) << line;
    // Every value is changed before reading, so a setting the line failed to restore would be
    // noticed.
    t.Edit1->setText("other");
    t.Edit5->setText("90");
    t.Edit8->setText("0");
    t.CheckBox1->setChecked(false);
    t.Edit3->setText("3");
    t.ParseTelopLine(line);
    EXPECT_EQ(t.Edit1->Text(), sj("お知らせ"));
    EXPECT_EQ(t.Edit5->Text(), "120");
    EXPECT_EQ(t.Edit8->Text(), "30");
    EXPECT_TRUE(t.CheckBox1->Checked());
    EXPECT_EQ(t.Edit3->Text(), "7");

    // A line without the basic settings leaves them as they are.
    t.CheckBox7->setChecked(false);
    t.AppendTelopToPreroll();
    const std::string subset = f().RichEdit1->line(2);
    // The shorter line was written while this switch was on and the box held 7. Both are changed
    // now, so they would jump back if the line did carry the basic settings.
    t.CheckBox1->setChecked(false);
    t.Edit3->setText("4");
    t.ParseTelopLine(subset);
    EXPECT_FALSE(t.CheckBox1->Checked());
    EXPECT_EQ(t.Edit3->Text(), "4");
}

TEST_F(PreRoll, TelopLineReadingRules)
{
    input::TForm15& t = p().telopWindow();
    // The stop at the left edge wins over the line's 505, 519, 520, 521.
    f().CheckBox13->setChecked(true);
    t.ParseTelopLine("x,505:true,519:true,520:true,521:false");
    // The line asks for the opposite of the window's switch in all four settings: 521 is false yet
    // this box is on, and the three given as true end up off.
    EXPECT_TRUE(t.CheckBox11->Checked());
    EXPECT_FALSE(t.CheckBox5->Checked() || t.CheckBox9->Checked() || t.CheckBox8->Checked());
    f().CheckBox13->setChecked(false);
    // No comma: only the text; a colon cuts it.
    t.CheckBox1->setChecked(true);
    t.ParseTelopLine("at 10:30");
    // The colon is cut even without a comma, so a time of day in a plain text loses its minutes.
    // The settings stay as they were, as the line names none.
    EXPECT_EQ(t.Edit1->Text(), "at 10");
    EXPECT_TRUE(t.CheckBox1->Checked());
    // A final comma: the error after the rest applied.
    EXPECT_THROW(t.ParseTelopLine("y,506:false,"), text::ConvertError);
    // The empty field after the last comma raises the error, but the fields before it have already
    // been applied and are not taken back.
    EXPECT_EQ(t.Edit1->Text(), "y");
    EXPECT_FALSE(t.CheckBox1->Checked());
}

TEST_F(PreRoll, ATelopRollSendsTheLineWithItsSettingsToTheMembers)
{
    // A bare host at the member's address, enough to be sent to without another program running.
    RawHost member{lan, "192.168.1.30"};
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.30", true}});
    lan.lan.clearSent();
    // Makes roll 2 a telop roll; the next switch sends the settings after the text along with it.
    f().CheckBox7->setChecked(true);
    f().CheckBox23->setChecked(true);
    // Showing on the own side is off, so the test concerns what goes to the member.
    f().CheckBox5->setChecked(false);
    f1OnLine(lan, *f().RichEdit2, "hello,505:false,506:true");
    const Lines sent = textsTo(lan, kTelop);
    // Must stop the test when empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(std::find(sent.begin(), sent.end(), sj("901:true:停止")), sent.end()) << "a stop first";
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [](const std::string& l) { return l.starts_with("504:hello:"); }),
              sent.end());
    EXPECT_EQ(sent.back(), "$end$");
    // The line's settings pass through the telop window's controls on their way out, so they
    // remain set there afterwards.
    EXPECT_TRUE(p().telopWindow().CheckBox1->Checked()) << "506 read from the line";
    // The roll has one line without a final break, so the caret can go no further than its end.
    EXPECT_EQ(f().RichEdit2->SelStart(), static_cast<int>(f().RichEdit2->Text().size()));
}

} // namespace
} // namespace mirelo::testing
