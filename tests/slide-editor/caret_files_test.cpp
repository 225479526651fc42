// The caret pre-roll's files through the editor window, in virtual time
// with scripted dialogs: loading, saving, the slide pre-roll save with its
// bytes and its refusals, the text form's files and what runs while a long
// operation lets events through.
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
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

Lines cp932(std::initializer_list<const char*> utf8)
{
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

std::string crlf(const Lines& lines) { return slides::slideFileText(lines); }

struct CaretEditor : ::testing::Test, FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    void SetUp() override
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, dir()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        dialogs.clear();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    std::filesystem::path dir() const { return folder.path().toStdString(); }
    std::filesystem::path file(const char* utf8Name) const { return dir() / std::filesystem::u8path(utf8Name); }
    void write(const char* name, const std::string& bytes) const
    {
        std::ofstream out(file(name), std::ios::binary);
        out << bytes;
    }
    std::string read(const char* name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Loaded through "（１）ｷｬﾚｯﾄ形式・読込".
    void load(const std::string& bytes, const char* name = "c.txt")
    {
        write(name, bytes);
        dialogs.fileAnswers.push_back(file(name));
        e().Button63Click();
    }
    // Saved through "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存".
    void saveSlides(const char* name = "s.sl1")
    {
        dialogs.saveAnswers.push_back(file(name));
        e().Button86Click();
    }
};

// The Part's page: the page line and three records, typed from the Part.
const char* const kSavedPage[] = {
    "-^今日[きょう]は、,clWhite,,0,0,640,480,,,,,,,00:00:01:000",
    "今日,20,20,36,65535,,,,,,ＭＳ Ｐゴシック,,,",
    "きょう,o0,o-20,18,65535,c,c,,,,,,,",
    "は、,c,,36,65535,c,c,,,,,,,",
};

TEST_F(CaretEditor, SlideSaveWritesThePageByteForByte)
{
    load(sj("/,00:00:01:000\r\n^今日[きょう]は、,3\r\n"));
    EXPECT_EQ(dialogs.count(sj("キャレット形式スライド前ロールを読み込みます。      \n「^今日[きょう]」の書式のルビ部のフォント大き"
                               "さは、書式記号ではなくルビ規定値が適用されます。\n       \nテキスト形式スライド前ロールも読み込むこと"
                               "ができますが、添付されている規定値は適用しません。\nまた、「文,ルビ,色」の書式の「ルビ」は有効ですが"
                               "、「色」のフィールドは無効です。\n\n")),
              1);
    ASSERT_EQ(dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(e().Label11->Caption(), "c.txt");
    saveSlides();
    const std::string bytes = read("s.sl1");
    std::string want;
    for (const char* l : kSavedPage)
        want += sj(l) + "\r\n";
    EXPECT_EQ(bytes.size(), 170u);
    EXPECT_EQ(bytes, want);
    EXPECT_EQ(bytes.substr(0, 22), std::string("\x2d\x5e\x8d\xa1\x93\xfa\x5b\x82\xab\x82\xe5\x82\xa4\x5d\x82\xcd\x81\x41"
                                               "\x2c\x63\x6c\x57",
                                               22));
    EXPECT_EQ(e().Label1->Caption(), "s.sl1");
    EXPECT_FALSE(e().GroupBox2->Visible());
    EXPECT_FALSE(e().EditorBusy);
    // Continued pieces downwards.
    e().HorizontalContinuation = false;
    saveSlides("down.sl1");
    EXPECT_EQ(slides::slideFileLines(read("down.sl1")).at(3), sj("は、,,c,36,65535,c,c,,,,,,,"));
}

TEST_F(CaretEditor, SlideSaveRefusesAndLeavesTheOldFile)
{
    // Nothing loaded yet.
    saveSlides();
    EXPECT_EQ(dialogs.count(sj("前ロールが読み込まれていません。")), 1);
    EXPECT_TRUE(dialogs.savesAsked.empty());
    for (const std::string& caret : {crlf(cp932({"前書き", "/", "本文"})), std::string()}) {
        write("s.sl1", "old bytes");
        load(caret);
        e().CheckBox23->setChecked(false);
        dialogs.clear();
        saveSlides();
        EXPECT_EQ(dialogs.count(sj("一行目がページ区切り記号ではない。")), 1) << caret;
        EXPECT_EQ(read("s.sl1"), "old bytes");
        EXPECT_EQ(e().Label1->Caption(), sj("保存なし"));
        EXPECT_FALSE(e().GroupBox2->Visible());
        e().CheckBox23->setChecked(true);
    }
    // The text form's separator does not bear on the caret form's save.
    e().Edit19->setText("#");
    load(crlf(cp932({"/", "本文"})));
    saveSlides();
    EXPECT_EQ(slides::slideFileLines(read("s.sl1")).size(), 2u);
}

TEST_F(CaretEditor, SlideSaveTellsCommasAndKeepsCommentRuby)
{
    const std::string many = "a" + std::string(25, ',');
    for (const bool guide : {true, false}) {
        e().CheckBox23->setChecked(guide);
        load(crlf({"/", many, sj("<-注,ルビ")}));
        dialogs.clear();
        saveSlides();
        EXPECT_EQ(dialogs.count(sj("この行はカンマが多すぎる!")), guide ? 6 : 0);
        const Lines saved = slides::slideFileLines(read("s.sl1"));
        ASSERT_EQ(saved.size(), 3u);
        // A comment whose second field is "ルビ" is a ruby line to the save.
        EXPECT_EQ(saved[2], sj("<-注,o0,o-20,18,,c,c,,,,,,,"));
    }
}

TEST_F(CaretEditor, LoadKeepsTheTextWholeAndDropsItsSettingsLines)
{
    const std::string longLine(300, 'x');
    const std::string fields = "f" + std::string(22, ',');
    const std::string templates = e().Edit23->Text();
    load(crlf({sj("上の行"), "/", sj("$設定$,1101,99,x"), longLine, fields, sj("$設定$,1999,,")}));
    EXPECT_EQ(e().Memo1->lines(), cp932({"$設定$,1101,99,x", "$設定$,1999,,"}));
    EXPECT_EQ(e().Edit23->Text(), templates);
    EXPECT_EQ(e().RichEdit7->lines(), (Lines{sj("上の行"), "/", longLine, fields}));
    EXPECT_EQ(slides::slideFileLines(e().RichEdit8->Text()).front(), "1,1," + longLine.substr(0, 100));
    // Saved as it was loaded, settings lines apart.
    dialogs.saveAnswers.push_back(file("back.txt"));
    e().Button66Click();
    EXPECT_EQ(read("back.txt"), crlf({sj("上の行"), "/", longLine, fields}));
    EXPECT_EQ(e().Label98->Caption(), "back.txt");
    // A text without a page: only the end line.
    load(crlf(cp932({"a", "b"})));
    EXPECT_EQ(slides::slideFileLines(e().RichEdit8->Text()), cp932({"2,●前ロール最後●"}));
}

TEST_F(CaretEditor, LoadNoticeFromTwentyThousandBytes)
{
    for (const auto& [size, told] : {std::pair{std::size_t{19999}, 0}, std::pair{std::size_t{20000}, 1}}) {
        dialogs.clear();
        // "/" and CR LF, then a line filling the text to the size.
        load("/\r\n" + std::string(size - 5, 'x') + "\r\n");
        EXPECT_EQ(dialogs.count(sj(slide_editor::kEditorSizeNotice)), told) << size;
    }
}

TEST_F(CaretEditor, LoadThatCannotReadLeavesWhatIsLoaded)
{
    load(crlf(cp932({"/", "一"})));
    const std::string loaded = e().RichEdit7->Text();
    std::filesystem::create_directory(file("folder.txt"));
    for (const char* bad : {"missing.txt", "folder.txt"}) {
        dialogs.clear();
        dialogs.fileAnswers.push_back(file(bad));
        e().Button63Click();
        EXPECT_EQ(e().RichEdit7->Text(), loaded) << bad;
        EXPECT_EQ(e().Label11->Caption(), "c.txt") << bad;
        EXPECT_FALSE(e().GroupBox29->Visible());
        int errors = 0;
        for (const auto& s : dialogs.shown)
            errors += s.kind == ui::ScriptedDialogs::Kind::Error;
        EXPECT_EQ(errors, 1) << bad;
    }
}

TEST_F(CaretEditor, WhatRunsInsideTheSaveLeavesItsFile)
{
    const std::string caret = crlf(cp932({"/,00:00:01:000", "^今日[きょう]は、,3", "/", "二頁目"}));
    load(caret);
    saveSlides("plain.sl1");
    bool ranBusy = false;
    lan.clock.post([&] {
        ranBusy = e().EditorBusy;
        e().RichEdit4->setText(sj("打った,1"));
        // A template button and the line key Enter wait for the save.
        e().Button72->OnClick();
        int enter = 13;
        e().Edit5->OnKeyDown(enter, {});
        write("other.txt", crlf(cp932({"/", "別"})));
        dialogs.fileAnswers.push_back(file("other.txt"));
        e().Button63Click();
    });
    saveSlides("pumped.sl1");
    EXPECT_TRUE(ranBusy);
    EXPECT_EQ(read("pumped.sl1"), read("plain.sl1"));
    // The load asked for inside the save did nothing.
    EXPECT_EQ(e().Label11->Caption(), "c.txt");
    EXPECT_EQ(dialogs.filesAsked.size(), 1u);
    // The format sample asked for inside the save runs once, after it.
    int samples = 0;
    lan.clock.post([&] {
        e().ShowFormatSample();
        e().ShowFormatSample();
        samples = e().EditorBusy ? 0 : -1;
    });
    saveSlides("sample.sl1");
    EXPECT_EQ(samples, 0);
    // The edit box written inside the second save is stored by the third,
    // as every save stores the shown page first.
    EXPECT_TRUE(read("sample.sl1").starts_with(sj("-打った,"))) << read("sample.sl1");
    ASSERT_GE(e().RichEdit2->lines().size(), 2u);
    EXPECT_TRUE(e().RichEdit2->lines()[1].starts_with(sj("先頭行の書式")));
}

TEST_F(CaretEditor, TextFormSavesAndLoadsWithItsLosses)
{
    // The converted page of the byte-exact save and a page of its own,
    // loaded as a slide page file: its first page is under edit.
    Lines pages;
    for (const char* l : kSavedPage)
        pages.push_back(sj(l));
    pages.push_back("-two,,,,,,,,,,,,,");
    pages.push_back(sj("二頁目,20,r1,36,clBlack,,,,,,"));
    write("p.sl1", crlf(pages));
    dialogs.fileAnswers.push_back(file("p.sl1"));
    e().Button3Click();
    ASSERT_EQ(e().Label2->Caption(), "1");
    dialogs.saveAnswers.push_back(file("t.txt"));
    e().Button35Click();
    const Lines saved = slides::slideFileLines(read("t.txt"));
    // The editor's block (68 lines, its own keys with it), then the note.
    ASSERT_EQ(saved.size(), 68u + 6u + 7u);
    EXPECT_EQ(saved[48], sj("$設定$,1411,255,［書式記号］1色 "));
    EXPECT_EQ(saved[67], sj("$設定$,1999,,＜１９９９番は、設定を「規定値」ページに反映するコマンドです。＞"));
    EXPECT_EQ(saved[68], sj("$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－"));
    EXPECT_TRUE(saved[72].starts_with(sj("$設定$,1000,,")));
    EXPECT_TRUE(saved[72].ends_with(sj("にスライド前ロールから変換された。")));
    EXPECT_EQ(saved[73], sj("$設定$,1000,,－－－－－ここから下が前ロール－－－－－－－－－－－－"));
    EXPECT_EQ(Lines(saved.begin() + 74, saved.end()),
              cp932({"/,00:00:01:000", "今日,,65535", "きょう,ルビ,65535", "は、,,65535", "/,", "二頁目,,clBlack", "/"}));
    EXPECT_EQ(e().Label19->Caption(), "t.txt");

    dialogs.fileAnswers.push_back(file("t.txt"));
    e().Button34Click();
    // Titles empty, "c" pieces on lines of their own, "65535" read as
    // symbol 6, "clBlack" gives way to the template.
    EXPECT_EQ(e().RichEdit2->lines(),
              cp932({"-,clWhite,,0,0,640,480,,,,,,,00:00:01:000", "今日,20,20,36,4227327,,,,,,ＭＳ Ｐゴシック,,,",
                     "きょう,o0,o-20,18,4227327,c,c,,,,,,,", "は、,20,r1.5,36,4227327,c,c,,,,,,,",
                     "-,clWhite,,0,0,640,480,,,,,,,", "二頁目,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,"}));
    EXPECT_EQ(e().Label2->Caption(), "1");
    // The settings block is not applied: its switch is off.
    EXPECT_FALSE(e().CheckBox9->Checked());
}

TEST_F(CaretEditor, TextFormLoadFollowsTheSeparatorSymbol)
{
    e().Edit19->setText("#");
    write("t.txt", crlf(cp932({"#", "一", "#", "二"})));
    dialogs.fileAnswers.push_back(file("t.txt"));
    e().Button34Click();
    EXPECT_EQ(e().RichEdit2->lineCount(), 4);
    // An empty separator: every empty line opens a page, the first too.
    e().Edit19->setText("");
    write("e.txt", crlf(cp932({"", "一", "", "二"})));
    dialogs.fileAnswers.push_back(file("e.txt"));
    e().Button34Click();
    EXPECT_EQ(e().RichEdit2->lines().size(), 4u);
    const std::string before = e().RichEdit2->Text();
    write("f.txt", crlf(cp932({"一", "", "二"})));
    dialogs.clear();
    dialogs.fileAnswers.push_back(file("f.txt"));
    e().Button34Click();
    EXPECT_EQ(dialogs.count(sj("一行目がページ区切り記号ではない。")), 1);
    EXPECT_EQ(e().RichEdit2->Text(), before);
}

TEST_F(CaretEditor, CaretPageShowsAsItsFirstSlidePage)
{
    e().RichEdit3->setText(crlf(cp932({"/,00:00:01:000", "^今日[きょう]は、,3"})));
    e().ShowCaretPageAsSlide();
    EXPECT_TRUE(e().RichEdit3->Text().empty());
    EXPECT_EQ(e().RichEdit2->lines().size(), 4u);
    EXPECT_EQ(e().Label2->Caption(), "1");
    EXPECT_EQ(e().RichEdit1->lines().front(), sj("今日,20,20,36,65535,,,,,,ＭＳ Ｐゴシック,,,"));
    // A page that does not open with "/": told while the guide is on, the
    // slide buffer kept.
    const std::string before = e().RichEdit2->Text();
    for (const bool guide : {true, false}) {
        e().CheckBox23->setChecked(guide);
        dialogs.clear();
        e().RichEdit3->setText(sj("本文\r\n"));
        e().ShowCaretPageAsSlide();
        EXPECT_EQ(dialogs.count(sj("一行目がページ区切り記号ではない。")), guide ? 1 : 0);
        EXPECT_EQ(e().RichEdit2->Text(), before);
    }
}

TEST_F(CaretEditor, RecordImportMakesAPageARecord)
{
    write("r.txt", crlf(cp932({"12:10:01:000,[192.168.1.2],はい", "12:10:1,[自分],"})));
    dialogs.fileAnswers.push_back(file("r.txt"));
    e().Button36Click();
    EXPECT_EQ(e().RichEdit2->lines(),
              cp932({"-はい,clWhite,,0,0,640,480,,,,,,,12:10:01:000", "はい,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
                     "-,clWhite,,0,0,640,480,,,,,,,00:00:00:000", "　,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,"}));
    EXPECT_EQ(e().Label70->Caption(), "r.txt");
    EXPECT_EQ(e().Label2->Caption(), "1");
}

} // namespace
} // namespace mirelo::testing
