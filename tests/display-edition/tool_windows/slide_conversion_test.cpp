// The slide pre-roll window's defaults file and conversions on the tab
// "保存": "規定保存" and "規定読込", the text-format pre-roll saved and
// loaded, input records loaded as timed pages; the loads that fail and leave
// the pre-roll, and the presses ignored while a conversion runs.
#include "fixtures.h"

#include "suite/slides/slide_defaults_file.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Turns the readable literals into the encoding the files and edit boxes use, so both input and
// expectations are compared as CP932 bytes.
Lines cp932(const std::vector<const char*>& utf8)
{
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

// The tests drive the real buttons through scripted dialogs: put writes an input file, open and
// save hand its path to the next dialog and press. Both replace the list of answers instead of
// adding to it, so a leftover answer from an earlier step cannot be taken by mistake.
struct SlideConversions : SettledDisplay {
    display::TForm3& f() { return p().slidePreRollWindow(); }
    fs::path put(const std::string& name, const Lines& lines)
    {
        a.writeFile(name, slides::slideFileText(lines));
        return folderOf(a) / name;
    }
    void open(ui::Button* button, const fs::path& file)
    {
        a.dialogs.fileAnswers = {file};
        button->Click();
        lan.clock.runUntilIdle();
    }
    void save(ui::Button* button, const fs::path& file)
    {
        a.dialogs.saveAnswers = {file};
        button->Click();
        lan.clock.runUntilIdle();
    }
    // Counts errors since the dialogs were last cleared, so a test that makes two failing calls
    // without clearing expects 1 and then 2.
    int errorsShown() const
    {
        int n = 0;
        for (const ui::ScriptedDialogs::Shown& s : a.dialogs.shown)
            n += s.kind == ui::ScriptedDialogs::Kind::Error;
        return n;
    }
};

TEST_F(SlideConversions, AFreshWindowSavesItsDefaultsAndAFreshOneLoadsThem)
{
    const fs::path file = folderOf(a) / text::toUtf8(sj("スライド前ロール規定値.txt"));
    save(f().Button31, file);
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.size(), 2929u);
    // What a window holds before anyone edits it. Writing this through the settings writer and
    // comparing bytes ties the button to that writer, while the size above also catches a change
    // in the writer itself.
    const slides::SlideDefaultsFile fresh{
        {",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"}, false, "----", ""};
    EXPECT_EQ(bytes, slides::slideFileText(slides::WriteFormatSettings(fresh)));
    EXPECT_EQ(f().Label44->Caption(), sj("スライド前ロール規定値.txt"));
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.savesAsked[0].Filter, sj("テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));

    // A second station has a window of its own, so what appears in its boxes can only be its own
    // defaults or come from the file. The helper open works on the first station, which is why the
    // dialog is scripted by hand here.
    Station other{lan, "C", {"192.168.1.30/24"}};
    ASSERT_TRUE(other.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    display::TForm3& g = other.program->slidePreRollWindow();
    other.dialogs.fileAnswers = {file};
    g.Button30->Click();
    EXPECT_EQ(other.dialogs.filesAsked.at(0).Filter, sj("テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*"));
    // The page default comes back as bare commas, without the 0,0 it was saved with, while the
    // text default returns unchanged.
    EXPECT_EQ(g.Edit22->Text(), ",,,,,,,,,,,,,");
    EXPECT_EQ(g.Edit23->Text(), ",,20,,,c,c,,,,");
    EXPECT_EQ(g.Edit24->Text(), "----");
    EXPECT_TRUE(g.PageEdited);
    EXPECT_EQ(g.Label44->Caption(), sj("スライド前ロール規定値.txt"));
}

TEST_F(SlideConversions, UndefinedNumbersGoToTheHelpPageAndABadNumberStopsTheLoad)
{
    // The help page already holds its guide text, so new lines are looked for from this count on.
    const int guideLines = f().RichEdit4->lineCount();
    const std::string pageLine = f().Edit7->Text();
    // Lines take effect one by one until the number x fails. So ## from before it stays in Edit24,
    // and @@ and the second 1999 behind it are not reached. 1411 and 1501 are reported as
    // undefined, the first without its third field.
    open(f().Button30, put("d.txt", cp932({"$設定$,1411,3,x", "$設定$,1501,y", "$設定$,1402,##", "$設定$,1999,,",
                                            "$設定$,x,1", "$設定$,1402,@@", "$設定$,1999,,"})));
    EXPECT_EQ(f().Edit24->Text(), "##");
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_EQ(a.dialogs.count(sj("'x' は整数ではありません")), 1);
    // The page in the editor is untouched.
    EXPECT_EQ(f().Edit7->Text(), pageLine);
    ASSERT_EQ(f().RichEdit4->lineCount(), guideLines + 2);
    EXPECT_EQ(f().RichEdit4->line(guideLines), sj("未定義の番号：$設定$,1411,3"));
    EXPECT_EQ(f().RichEdit4->line(guideLines + 1), sj("未定義の番号：$設定$,1501,y"));
}

TEST_F(SlideConversions, TheFiveLineExampleLoadsAsTwoPagesWithTheColourOnlyWhenAsked)
{
    const fs::path file =
        put("t.txt", cp932({"$設定$,1000,,コメント", ",10:00:00:000", "こんにちは", "ルビ行,ルビ", "", "二頁目,,255"}));
    // With the box checked the window's defaults win and the second page loses its colour.
    // Unchecked, the 255 from the file's third field ends up in the fifth field of the loaded
    // line.
    for (const bool defaultsOver : {true, false}) {
        f().CheckBox10->setChecked(defaultsOver);
        open(f().Button34, file);
        EXPECT_EQ(f().RichEdit2->lines(),
                  cp932({"-こんにちは,,,,,,,,,,,0,0,10:00:00:000", "こんにちは,,20,,,c,c,,,,,,,",
                         "ルビ行,o0,o-20,18,,c,c,,,,,,,", "-二頁目,,,,,,,,,,,0,0,",
                         defaultsOver ? "二頁目,,20,,,c,c,,,,,,," : "二頁目,,20,,255,c,c,,,,,,,"}))
            << defaultsOver;
        EXPECT_EQ(f().Label19->Caption(), "t.txt");
        EXPECT_EQ(f().Label2->Caption(), "1");
        EXPECT_EQ(f().Edit8->Text(), sj("-こんにちは"));
        EXPECT_EQ(f().RichEdit3->lineCount(), 3);
    }
}

TEST_F(SlideConversions, SavedAndLoadedAgainGivesTheSamePagesAndTimes)
{
    // Breaks with and without a time are mixed, and one body line starts with $ without being a
    // settings line, so it has to survive the round trip as text.
    open(f().Button34, put("t.txt", cp932({",10:00:00:000", "一頁目", "$で始まらない", "", "二頁目", ",10:00:05:000",
                                           "三頁目"})));
    const Lines loaded = f().RichEdit2->lines();
    const fs::path saved = folderOf(a) / "saved.txt";
    save(f().Button35, saved);
    EXPECT_EQ(f().Label19->Caption(), "saved.txt");
    // The saved text ends in a line break, which gives the empty last entry. The third page's text
    // and its break line are therefore found at the second and third places from the end.
    const Lines file = slides::slideFileLines(readBytes(saved));
    EXPECT_EQ(file.back(), "");
    EXPECT_EQ(file[file.size() - 2], sj("三頁目,,"));
    EXPECT_EQ(file[file.size() - 3], ",10:00:05:000");
    // With the window's defaults as they are (the file's block would drop
    // the video size the page default holds).
    f().CheckBox9->setChecked(false);
    open(f().Button34, saved);
    EXPECT_EQ(f().RichEdit2->lines(), loaded);
}

TEST_F(SlideConversions, AFailedLoadLeavesThePreRollAndItsName)
{
    const Lines before = f().RichEdit2->lines();
    struct Case {
        const char* what;
        Lines lines;
        const char* message;
    };
    // One file fails on its first line, the other on a settings number that is no integer. Both
    // hold body text too, so a load that changed the pre-roll before finishing its checks would be
    // noticed.
    const std::vector<Case> cases = {
        {"no page break first", cp932({"本文", "", "二"}), "一行目がページ区切り記号ではない。"},
        {"a bad settings number", cp932({"$設定$,十", "", "本文"}), "'十' は整数ではありません"},
    };
    for (const Case& c : cases) {
        a.dialogs.clear();
        open(f().Button34, put("bad.txt", c.lines));
        EXPECT_EQ(f().RichEdit2->lines(), before) << c.what;
        EXPECT_EQ(f().Label19->Caption(), sj("読み込みなし")) << c.what;
        EXPECT_EQ(a.dialogs.count(sj(c.message)), 1) << c.what;
    }
    a.dialogs.clear();
    open(f().Button36, folderOf(a) / "missing.txt");
    EXPECT_EQ(f().RichEdit2->lines(), before);
    EXPECT_EQ(f().Label70->Caption(), sj("読み込みなし"));
    EXPECT_EQ(errorsShown(), 1);
    // A save that cannot be written leaves the name as it was.
    save(f().Button35, folderOf(a) / "no-such-folder" / "x.txt");
    EXPECT_EQ(f().Label19->Caption(), sj("読み込みなし"));
    EXPECT_EQ(errorsShown(), 2);
}

TEST_F(SlideConversions, RecordsLoadAsOnePageEachAndRunAtTheirTimes)
{
    f().CheckBox4->setChecked(true);
    // Each record gives a page line and a text line, in file order and not sorted by time. Times
    // are padded, 9:5:3:7 becoming 09:05:03:007, an empty time becomes 00:00:00:000, and the
    // sender in brackets is left out.
    open(f().Button36, put("rec.txt", cp932({"12:10:01:000,[自分],今日は良い天気です。", "9:5:3:7,[192.168.1.20],二",
                                             ",,三"})));
    EXPECT_EQ(f().Label70->Caption(), "rec.txt");
    EXPECT_EQ(f().RichEdit2->lines(),
              cp932({"-----0ページ:今日は良い天気です。,,,,,,,,,,,0,0,12:10:01:000", "今日は良い天気です。,,20,,,c,c,,,,,,,",
                     "-----1ページ:二,,,,,,,,,,,0,0,09:05:03:007", "二,,20,,,c,c,,,,,,,",
                     "-----2ページ:三,,,,,,,,,,,0,0,00:00:00:000", "三,,20,,,c,c,,,,,,,"}));
    EXPECT_EQ(f().Edit31->Text(), "12:10:01:000");
}

TEST_F(SlideConversions, APressDuringAConversionIsIgnoredAndALoadStopsTheRun)
{
    // Fifty records make fifty pages of two lines each, the 100 lines expected at the end. A
    // second load getting in between could upset that count.
    Lines records;
    for (int i = 0; i < 50; ++i)
        records.push_back("10:0:" + std::to_string(i) + ":0,,r" + std::to_string(i));
    const fs::path file = put("rec.txt", records);
    open(f().Button36, file);
    // The run goes before the load.
    f().Button32->Click();
    lan.clock.runUntilIdle();
    ASSERT_EQ(f().Timer2->Interval(), 1000);
    // Pressed again from within the load's per-line passes.
    int nested = 0;
    // Due at once, this runs as soon as the load lets the clock work between its lines. If it ran
    // after the load instead, its presses would open dialogs of their own and the count of files
    // asked would be above 1.
    lan.clock.schedule(0, [&] {
        ++nested;
        // An answer is left ready so that a nested press that did get through would find a file to
        // load instead of looking like a cancel.
        a.dialogs.fileAnswers.push_back(file);
        f().Button34->Click();
        f().Button36->Click();
        f().Button35->Click();
        f().Button31->Click();
    });
    a.dialogs.filesAsked.clear();
    a.dialogs.fileAnswers = {file};
    f().Button36->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(a.dialogs.filesAsked.size(), 1u);
    EXPECT_TRUE(a.dialogs.savesAsked.empty());
    EXPECT_EQ(f().RichEdit2->lineCount(), 100);
    EXPECT_EQ(f().Timer2->Interval(), 0);
    EXPECT_FALSE(f().converting());
}

TEST_F(SlideConversions, ASettingsLineInTheBodyIsNoPartOfIt)
{
    // The settings lines stand between two body lines. They set the defaults but neither appear as
    // text nor break the page, so both texts end up under one page line.
    open(f().Button34, put("t.txt", cp932({"", "本文", "$設定$,1402,**", "$設定$,1999", "続き"})));
    // The lone 1999 line empties every other default.
    EXPECT_EQ(f().Edit24->Text(), "**");
    EXPECT_EQ(f().RichEdit2->lines(), cp932({"-本文,,,,,,,,,,,,,", "本文,,,,,,,,,,,,,", "続き,,,,,,,,,,,,,"}));
}

} // namespace
} // namespace mirelo::testing
