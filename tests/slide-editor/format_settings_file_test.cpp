// The format settings file ".sh1": the file "５）保存" writes at start-up,
// the choices' lines, the round trip through "１）★読込", and what a reading
// does with the editor's keys, bad values, several 1999 lines and the
// display edition's defaults file.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_defaults_file.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;
using Lines = std::vector<std::string>;

// Stands in for a gtest fixture: a test makes one on its stack and must call start() before
// anything that goes through e(), since the program does not exist until then. FakeServices
// supplies the scripted dialogs and the other services. Members are destroyed in reverse order, so
// the program goes before the folder, host and LAN it was given; keep it declared last.
struct Editor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.31/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    std::filesystem::path path(const std::string& utf8Name) const
    {
        return std::filesystem::path(folder.path().toStdString()) / utf8Name;
    }
    // Binary mode keeps the CR LF pairs and the CP932 bytes as they lie on disk, which the byte
    // comparison needs. A file that cannot be opened reads as an empty string.
    std::string readFile(const std::string& utf8Name) const
    {
        std::ifstream in(path(utf8Name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function,
    // so the calling test would still go on.
    void start()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        // Two seconds of virtual time let timers set during start-up fire before a test looks at
        // the window.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    // The dialog's answer is queued before the click, because the button's handler asks for the
    // file name while Click() is still running. load() does the same with the answers for opening.
    void save(const std::string& name)
    {
        dialogs.saveAnswers.push_back(path(name));
        e().Button31->Click();
    }
    void load(const std::string& name)
    {
        dialogs.fileAnswers.push_back(path(name));
        e().Button30->Click();
    }
    // The four templates in the order of their key blocks: 10xx for the whole page, 11xx for the
    // first line, 12xx for added lines and 13xx for ruby lines.
    Lines templates() const
    {
        return {e().Edit22->Text(), e().Edit23->Text(), e().Edit25->Text(), e().Edit43->Text()};
    }
    bool told(const char* utf8) const
    {
        for (const auto& shown : dialogs.shown)
            if (shown.text.find(sj(utf8)) != std::string::npos)
                return true;
        return false;
    }
};

// The file at start-up, typed line by line.
const char* const kStartupFile[] = {
    "$設定$,1000,,「$設定$」，「番号（半角）」，「設定値（半角）」，「コメント」です。",
    "$設定$,1000,,［注意］区切りは、半角カンマ「，」です。",
    "$設定$,1000,,［注意］読込時、設定行の判定は行頭の「＄（半角）」のみで行っています。",
    "$設定$,1000,,［注意］このため、前ロールの本文の文頭に半角の「＄」は使えません。",
    "$設定$,1000,,［注意］1000番はコメント行です。",
    "$設定$,1000,,［注意］1999番でその行までに指定した設定を反映します。",
    "$設定$,1000,,［注意］1999番は、１度のみ有効です。（何度も指定する事はできません。）",
    "$設定$,1000,,［注意］1行はコメントも含め１２５文字以下にしてください。",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1001,clWhite,[全体ページ]色（null：同色消す/stay:消さない/clWhite/clBlack/整数：RGB数値）",
    "$設定$,1002,,[全体ページ]背景画ファイル名（null:何もしない/「同じ」/ファイル名）",
    "$設定$,1003,0,[全体ページ]横位置(null：動かさない／整数：ｘ座標ドット数）",
    "$設定$,1004,0,[全体ページ]縦位置(null：動かさない／整数：ｙ座標ドット数）",
    "$設定$,1005,640,[全体ページ]横長さ(null：動かさない／整数：幅ドット数）",
    "$設定$,1006,480,[全体ページ]縦長さ(null：動かさない／整数：高さドット数）",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1101,20,［1行目］横位置(null:同じ/r:改行数/o:offset/c:続けて/整数:ドット数） ",
    "$設定$,1102,20,［1行目］縦位置(null:同じ/r:改行数/o:offset/整数:ドット数）",
    "$設定$,1103,36,［1行目］フォントサイズ（ｎｕｌｌ：前行と同じ／整数：ポイント数）",
    "$設定$,1104,clBlack,［1行目］フォント色(null:同じ/clRed/clYellow/clBlue/clWhite/clBlack/整数：RGB数値）",
    "$設定$,1105,,［1行目］縁取り色(null:縁取り無し/c:同じ/整数：RGB数値、[6]を幅として処理)",
    "$設定$,1106,,［1行目］縁取り幅（整数：幅ドット数）",
    "$設定$,1107,,［1行目］行回転角度(null:横書き/j:縦書き／整数：角度の１０倍の数値。反時計回り）",
    "$設定$,1110,ＭＳ Ｐゴシック,［1行目］フォント種類（null：同じ／フォント名：「@ＭＳ Ｐゴシック」など）",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1201,20,［追加行］横位置 ",
    "$設定$,1202,r1.5,［追加行］縦位置",
    "$設定$,1203,36,［追加行］フォントサイズ",
    "$設定$,1204,clBlack,［追加行］フォント色",
    "$設定$,1205,c,［追加行］縁取り色",
    "$設定$,1206,c,［追加行］縁取り幅",
    "$設定$,1207,,［追加行］行回転角度",
    "$設定$,1210,,［追加行］フォント種類",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1301,o0,［ルビ行］横位置 ",
    "$設定$,1302,o-20,［ルビ行］縦位置",
    "$設定$,1303,18,［ルビ行］フォントサイズ",
    "$設定$,1304,,［ルビ行］フォント色",
    "$設定$,1305,c,［ルビ行］縁取り色",
    "$設定$,1306,c,［ルビ行］縁取り幅",
    "$設定$,1307,,［ルビ行］行回転角度",
    "$設定$,1310,,［ルビ行］フォント種類",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1401,off,[規定値ページ]新頁のタイトルに頁数を自動付加のチェック",
    "$設定$,1402,----,[規定値ページ]ページ行マーク文字列",
    "$設定$,1403,/,[保存ページ]ページ区切り記号",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1411,255,［書式記号］1色 ",
    "$設定$,1412,16711680,［書式記号］2色 ",
    "$設定$,1413,65535,［書式記号］3色 ",
    "$設定$,1414,16777215,［書式記号］4色 ",
    "$設定$,1415,32768,［書式記号］5色 ",
    "$設定$,1416,4227327,［書式記号］6色 ",
    "$設定$,1417,16776960,［書式記号］7色 ",
    "$設定$,1418,16711935,［書式記号］8色 ",
    "$設定$,1419,36,［書式記号］1フォント大きさ ",
    "$設定$,1420,36,［書式記号］2フォント大きさ ",
    "$設定$,1421,36,［書式記号］3フォント大きさ ",
    "$設定$,1422,36,［書式記号］4フォント大きさ ",
    "$設定$,1423,36,［書式記号］5フォント大きさ ",
    "$設定$,1424,36,［書式記号］6フォント大きさ ",
    "$設定$,1425,36,［書式記号］7フォント大きさ ",
    "$設定$,1426,36,［書式記号］8フォント大きさ ",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1501,true,「行継続の方向」横書き",
    "$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
    "$設定$,1999,,＜１９９９番は、設定を「規定値」ページに反映するコマンドです。＞",
};

// Saves an untouched editor and compares the result with the typed table, so any change to a
// default value, a comment text or the order of lines must be made in kStartupFile as well.
TEST(FormatSettingsFile, SaveAtStartupWritesTheWholeFileByteForByte)
{
    Editor ed;
    ed.start();
    ed.save("start.sh1");
    // Stops the test here if no dialog came up, as the next checks index the first entry.
    ASSERT_EQ(ed.dialogs.savesAsked.size(), 1u);
    EXPECT_EQ(ed.dialogs.savesAsked[0].DefaultExt, "sh1");
    EXPECT_EQ(ed.dialogs.savesAsked[0].FileName, sj("キャレット前ロール書式.sh1"));
    EXPECT_EQ(ed.dialogs.savesAsked[0].Filter, sj("キャレット書式(*.sh1)|*.sh1|全てのファイル(*.*)|*.*"));
    // The table is UTF-8 in the source; each line is converted to CP932 and closed with CR LF, the
    // last one included.
    std::string expected;
    for (const char* line : kStartupFile)
        expected += sj(line) + "\r\n";
    EXPECT_EQ(std::size(kStartupFile), 68u);
    EXPECT_EQ(ed.readFile("start.sh1"), expected);
    // The label takes the bare file name, without the folder.
    EXPECT_EQ(ed.e().Label44->Caption(), "start.sh1");
}

// A checked choice adds one line to the file. Its key is 1901 plus the group's index and its value
// is the button's index plus one, so EasyChoices[1][2] becomes key 1902 with value 3.
TEST(FormatSettingsFile, CheckedChoicesStandAfterTheHeading)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    e.EasyChoices[0][1]->setChecked(true); // "800×600"
    e.EasyChoices[1][2]->setChecked(true); // "[縦]ルビ付き"
    const Lines lines = e.WriteFormatSettings();
    // The 68 lines of the start-up file plus one for each of the two checked choices.
    ASSERT_EQ(lines.size(), 70u);
    EXPECT_EQ(lines[9], sj("$設定$,1901,2,[簡単設定]表示機の解像度800"));
    EXPECT_EQ(lines[10], sj("$設定$,1902,3,[簡単設定]字幕の種類[縦]ルビ付き"));
    // The two lines stand between the pair of dashed rules: the first rule keeps index 8, and the
    // second moves from 9 to 11.
    EXPECT_EQ(lines[11], sj(kStartupFile[9]));
}

// Fills the fields with values unlike the defaults, saves, changes them, loads, and expects the
// saved values back. Comparing the written lines as well catches a key that is written but not
// read.
TEST(FormatSettingsFile, ReadingBackRestoresAllTheFileCarries)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    // The choices first: each rewrites the templates as it is taken.
    e.EasyChoices[2][1]->setChecked(true);
    e.EasyChoices[4][3]->setChecked(true);
    // The last two digits of a key give the field's place after the leading comma: 1101 is 618 and
    // 1110 is the font name. The 7 and 8 sit in places 8 and 9, for which the file has no keys, so
    // they are among the values lost in the round trip.
    const Lines formatted = {",clBlack,back.bmp,10,20,300,200,video.avi,1,2,3,4,5,00:00:01:000",
                             ",618,20,48,clYellow,255,2,j,7,8,@ＭＳ Ｐゴシック,x,y,z",
                             ",r1.5,20,48,clYellow,,,j,,,@ＭＳ Ｐゴシック", ",o25,o0,24,,c,c,j,,,@ＭＳ Ｐゴシック"};
    e.Edit22->setText(formatted[0]);
    e.Edit23->setText(formatted[1]);
    e.Edit25->setText(formatted[2]);
    e.Edit43->setText(formatted[3]);
    e.CheckBox4->setChecked(true);
    e.Edit24->setText("==");
    e.Edit19->setText("#");
    e.SymbolColourLabels[2]->setCaption("123");
    e.SymbolSizeEdits[7]->setText("48");
    e.HorizontalContinuation = false;
    const Lines written = e.WriteFormatSettings();
    // Copied now, since the loading further down replaces the texts in the boxes.
    const Lines templatesWritten = ed.templates();
    ed.save("mine.sh1");

    // Everything the file carries changed, then the file loaded.
    e.CheckBox4->setChecked(false);
    e.Edit24->setText("----");
    e.Edit19->setText("/");
    e.HorizontalContinuation = true;
    e.EasyChoices[2][0]->setChecked(true);
    // A marker text, so that the file name found after loading can only have been set by the
    // loading.
    e.Label44->setCaption("x");
    ed.load("mine.sh1");

    EXPECT_EQ(e.Label44->Caption(), "mine.sh1");
    // The video fields, the page time and the picture sizes are not carried.
    EXPECT_EQ(ed.templates(), (Lines{",clBlack,back.bmp,10,20,300,200,,,,,,,", ",618,20,48,clYellow,255,2,j,,,@ＭＳ Ｐゴシック",
                                     ",r1.5,20,48,clYellow,,,j,,,@ＭＳ Ｐゴシック",
                                     ",o25,o0,24,,c,c,j,,,@ＭＳ Ｐゴシック"}));
    EXPECT_TRUE(e.CheckBox4->Checked());
    EXPECT_EQ(e.Edit24->Text(), "==");
    EXPECT_EQ(e.Edit19->Text(), "#");
    EXPECT_EQ(e.SymbolColourLabels[2]->Caption(), "123");
    // Reading a symbol colour sets the label's font colour along with its caption, so the number
    // and the colour displayed agree.
    EXPECT_EQ(e.SymbolColourLabels[2]->font().Color, 123);
    EXPECT_EQ(e.SymbolSizeEdits[7]->Text(), "48");
    EXPECT_FALSE(e.HorizontalContinuation);
    EXPECT_TRUE(e.EasyChoices[2][1]->Checked());
    EXPECT_TRUE(e.EasyChoices[4][3]->Checked());
    EXPECT_FALSE(e.ReadingFormatSettings);
    // Written again, the file is the same but for what it does not carry.
    EXPECT_EQ(e.WriteFormatSettings(), written);
    // Confirms that the equality above is not trivial: the templates did lose values, and the
    // writer leaves out just those.
    EXPECT_NE(ed.templates(), templatesWritten);
}

// Hands lines straight to the reader, without a file or dialog. One editor serves all the cases in
// turn, so each starts from the state the one before left behind.
TEST(FormatSettingsFile, ReaderCases)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();

    // Only a colour and the apply line: everything the 1999 line sets is
    // emptied.
    e.CheckBox4->setChecked(true);
    e.ReadFormatSettings({sj("$設定$,1411,77,x"), sj("$設定$,1999,,")});
    // The symbol colours act as their line is read and do not wait for a 1999 line.
    EXPECT_EQ(e.Label120->Caption(), "77");
    EXPECT_EQ(e.Label120->font().Color, 77);
    // Emptied templates keep their commas, 13 for the page and 10 for each line template, so the
    // number of fields stays the same.
    EXPECT_EQ(ed.templates(), (Lines{",,,,,,,,,,,,,", ",,,,,,,,,,", ",,,,,,,,,,", ",,,,,,,,,,"}));
    EXPECT_EQ(e.Edit24->Text(), "");
    EXPECT_EQ(e.Edit19->Text(), "");
    EXPECT_FALSE(e.CheckBox4->Checked());

    // A choice out of its range changes nothing; one in range is checked.
    e.ReadFormatSettings({sj("$設定$,1903,7,"), sj("$設定$,1902,3,")});
    // A slot in a group may hold no button, hence the null check. The bad value 7 for key 1903
    // also did not stop the reading, as the 1902 line after it took effect.
    for (ui::RadioButton* r : e.EasyChoices[2]) {
        if (r) {
            EXPECT_FALSE(r->Checked());
        }
    }
    EXPECT_TRUE(e.EasyChoices[1][2]->Checked());

    // A blank after the marker: no settings line. Two 1999 lines apply
    // twice; after the last, the editor's keys still act, the templates'
    // values wait.
    e.ReadFormatSettings({sj("$設定$ ,1001,clBlack,"), sj("$設定$,1402,a,"), sj("$設定$,1999,,"),
                          sj("$設定$,1001,clRed,"), sj("$設定$,1999,,"), sj("$設定$,1001,clBlue,"),
                          sj("$設定$,1412,99,"), sj("$設定$,1501,false,")});
    // The first 1999 applies without a colour, because the line with the blank was ignored; clRed
    // is then collected and applied by the second. clBlue comes after the last 1999 and never
    // reaches the box.
    EXPECT_EQ(e.Edit22->Text(), ",clRed,,,,,,,,,,,,");
    EXPECT_EQ(e.Edit24->Text(), "a"); // collected for the whole reading
    EXPECT_EQ(e.Label121->Caption(), "99");
    EXPECT_FALSE(e.HorizontalContinuation);

    // A number, a colour or a choice that is no integer stops the reading;
    // what was applied stays.
    struct Stop {
        const char* line;
        const char* message;
    };
    // One case each for the key number, a symbol colour and a choice; the empty choice value also
    // counts as no integer.
    for (const Stop& s : {Stop{"$設定$,abc,1,", "'abc' は整数ではありません"},
                          Stop{"$設定$,1413,red,", "'red' は整数ではありません"},
                          Stop{"$設定$,1904,,", "'' は整数ではありません"}}) {
        // Reset for each case, so that the 5 found afterwards proves the line before the bad one
        // acted and the 6 after it was not reached.
        e.Label127->setCaption("0");
        try {
            e.ReadFormatSettings({sj("$設定$,1418,5,"), sj(s.line), sj("$設定$,1418,6,")});
            ADD_FAILURE() << s.line;
        } catch (const text::ConvertError& error) {
            EXPECT_EQ(error.message(), sj(s.message));
        }
        EXPECT_EQ(e.Label127->Caption(), "5") << s.line;
        // Both flags must be cleared on the way out by exception too; one left set would carry
        // over into later work in the window.
        EXPECT_FALSE(e.ReadingFormatSettings) << s.line;
        EXPECT_FALSE(e.EditorBusy) << s.line;
    }
}

// Checks that the two editions can exchange files: first the display edition's writer with the
// editor's reader, then the editor's writer with the display edition's reader.
TEST(FormatSettingsFile, TheDisplayEditionsDefaultsReadBothWays)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    // Its file reads silently here and applies at its 1999.
    const slides::SlideDefaultsFile theirs{
        {",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"}, true, "**", "%"};
    // Counted beforehand, as telling something in this box would add lines to it.
    const std::size_t help = e.RichEdit11->lines().size();
    e.ReadFormatSettings(slides::WriteFormatSettings(theirs));
    EXPECT_EQ(e.RichEdit11->lines().size(), help);
    // The two zeros in their page template stand in places 11 and 12, past the six places the file
    // has keys for, so they come back empty.
    EXPECT_EQ(e.Edit22->Text(), ",,,,,,,,,,,,,");
    EXPECT_EQ(e.Edit23->Text(), ",,20,,,c,c,,,,");
    EXPECT_TRUE(e.CheckBox4->Checked());
    EXPECT_EQ(e.Edit24->Text(), "**");
    EXPECT_EQ(e.Edit19->Text(), "%");

    // Its reader tells each key the editor added as undefined.
    Lines unused;
    slides::ReadFormatSettings(e.WriteFormatSettings(), [&](const std::string& l) { unused.push_back(l); });
    // Eight symbol colours, eight symbol sizes and the continuation direction. No choice is
    // checked here, so no 19xx lines add to the count.
    ASSERT_EQ(unused.size(), 17u);
    // The message repeats the marker, key and value but leaves out the comment field. 255 is still
    // the start-up colour, since the display edition's file had no key to change it.
    EXPECT_EQ(unused[0], sj("未定義の番号：$設定$,1411,255"));
    EXPECT_EQ(unused[16], sj("未定義の番号：$設定$,1501,true"));
}

// Loads a name that was never written to the folder. The failure is shown to the user and in the
// label, and the settings stay as they were.
TEST(FormatSettingsFile, AFileThatCannotBeReadChangesNothing)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    // Both values differ from the start-up file's (640 by 480 and size 36), so a fall back to the
    // defaults would show up as well.
    e.Edit22->setText(",clBlack,,0,0,800,600,,,,,,,");
    e.SymbolSizeEdits[0]->setText("60");
    ed.load("missing.sh1");
    EXPECT_EQ(e.Edit22->Text(), ",clBlack,,0,0,800,600,,,,,,,");
    EXPECT_EQ(e.SymbolSizeEdits[0]->Text(), "60");
    EXPECT_EQ(e.Label44->Caption(), sj("読み込みなし"));
    EXPECT_FALSE(ed.dialogs.shown.empty());
}

} // namespace
} // namespace mirelo::testing
