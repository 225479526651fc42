// The slide pre-roll window as it starts, and its slide page files: what a
// fresh window saves, a file loaded and saved back, the size advice, and
// the loads and saves that must leave the pre-roll and the file name as
// they were.
#include "fixtures.h"

#include "display-edition/settings/display_keys.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Plays the two file buttons with scripted dialog answers, then compares the window and the disk.
// RichEdit2 holds the whole pre-roll as lines, while Edit7 and RichEdit1 hold the page line and
// the records of the page now shown. A load fills the first and shows page one from it. A save
// first stores the shown page from its controls, so the tests can edit a control and look for the
// result in the file. The dialogs' record grows until it is cleared, so the tests clear it
// wherever a later count must stand alone.
struct SlidePreRoll : SettledDisplay {
    display::TForm3& f() { return p().slidePreRollWindow(); }
    fs::path file(const std::string& cp932Name) const { return folderOf(a) / text::toUtf8(cp932Name); }
    // "読込" with the file chosen (nothing: cancelled).
    void load(std::optional<fs::path> chosen)
    {
        // Replaces the list of answers, so exactly one is queued for this click; an empty optional
        // plays the cancelled dialog.
        a.dialogs.fileAnswers = {chosen};
        f().Button3->Click();
    }
    void save(std::optional<fs::path> chosen)
    {
        a.dialogs.saveAnswers = {chosen};
        f().Button4->Click();
    }
    // Counts only boxes of kind Error since the dialogs were last cleared. Message boxes of
    // another kind do not enter it, so tests look for those by their text.
    int errorsShown() const
    {
        int n = 0;
        for (const ui::ScriptedDialogs::Shown& s : a.dialogs.shown)
            n += s.kind == ui::ScriptedDialogs::Kind::Error;
        return n;
    }
};

const ui::TabSheet* tabOf(const ui::Control* c)
{
    // Starts at the parent, so a tab sheet passed in gives the sheet around it, not itself:
    // TabLine gives TabEdit. The nearest sheet wins, and a control on no sheet gives null.
    for (const ui::Control* p = c->Parent(); p; p = p->Parent())
        if (auto* tab = dynamic_cast<const ui::TabSheet*>(p))
            return tab;
    return nullptr;
}

TEST_F(SlidePreRoll, AFreshWindowShowsPageOneOfItsTwoLines)
{
    auto& s = f();
    EXPECT_EQ(s.Width(), 640);
    EXPECT_EQ(s.Height(), 460);
    EXPECT_EQ(s.PageControl1->ActivePage(), s.TabShowSend);
    EXPECT_EQ(s.RichEdit2->lines(), (Lines{sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"), ",,20,,,c,c,,,,"}));
    EXPECT_EQ(s.Label2->Caption(), "1");
    EXPECT_EQ(s.PageStart, 0);
    // PageEnd is one past the page's last line: the page line at 0 and one record at 1 give 0 and
    // 2.
    EXPECT_EQ(s.PageEnd, 2);
    EXPECT_EQ(s.Edit7->Text(), s.RichEdit2->line(0));
    EXPECT_EQ(s.RichEdit1->lines(), (Lines{",,20,,,c,c,,,,"}));
    EXPECT_EQ(s.Edit8->Text(), sj("-----１ページ："));
    EXPECT_EQ(s.Edit1->Text(), "1");
    EXPECT_EQ(s.Label1->Caption(), sj("読み込み無し"));
    // The page as its line reads, and the line record in the line controls.
    for (const ui::RadioButton* r : {s.RadioButton39, s.RadioButton18, s.RadioButton24, s.RadioButton26,
                                     s.RadioButton28, s.RadioButton30, s.RadioButton50, s.RadioButton52,
                                     s.RadioButton54, s.RadioButton56, s.RadioButton47, s.RadioButton49,
                                     s.RadioButton60, s.RadioButton1, s.RadioButton6, s.RadioButton7, s.RadioButton9,
                                     s.RadioButton21, s.RadioButton32, s.RadioButton35, s.RadioButton36})
        EXPECT_TRUE(r->Checked()) << r->Name();
    EXPECT_EQ(s.Edit33->Text(), "0");
    EXPECT_EQ(s.Edit31->Text(), "00:00:00:000");
    EXPECT_EQ(s.Edit3->Text(), "20");
    EXPECT_EQ(s.Edit2->Text(), "");
    EXPECT_EQ(s.Edit17->Text(), sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(s.Edit22->Text(), ",,,,,,,,,,,0,0,,,,");
    EXPECT_EQ(s.Edit23->Text(), ",,20,,,c,c,,,,");
    EXPECT_EQ(s.Edit25->Text(), ",,r1,,,c,c,,,,");
    EXPECT_EQ(s.Edit43->Text(), ",o0,o-20,18,,c,c,,,,");

    // The holders stay hidden; the thumbnail is of its size.
    EXPECT_FALSE(s.GroupBox28->Visible());
    EXPECT_EQ(s.Edit7->Parent(), s.GroupBox28);
    EXPECT_EQ(s.RichEdit1->Parent(), s.GroupBox28);
    EXPECT_EQ(s.Image1->Width(), 161);
    EXPECT_EQ(s.Image1->Height(), 94);
    EXPECT_EQ(tabOf(s.Edit5), s.TabLine);
    EXPECT_EQ(tabOf(s.Edit18), s.TabPage);
    EXPECT_EQ(tabOf(s.Edit35), s.TabVideo);
    EXPECT_EQ(tabOf(s.Label1), s.TabSave);
    EXPECT_EQ(tabOf(s.TabLine), s.TabEdit);

    // The check boxes of the tab "表示・送信", each still the key's.
    struct Bound {
        int key;
        ui::CheckBox* box;
        bool atStart;
    };
    for (const Bound& b : {Bound{427, s.CheckBox11, true}, Bound{433, s.CheckBox1, true},
                           Bound{434, s.CheckBox3, false}, Bound{435, s.CheckBox6, false},
                           Bound{436, s.CheckBox5, true}}) {
        EXPECT_EQ(tabOf(b.box), s.TabShowSend) << b.key;
        EXPECT_EQ(b.box->Checked(), b.atStart) << b.key;
        const settings::KeySpec* k = display::displayKeys().find(b.key);
        // Stops the test here for an unknown key, since the next line dereferences the pointer.
        ASSERT_NE(k, nullptr);
        // Writes the opposite of the starting value, so a binding that did nothing would fail both
        // checks below: the box must follow the setting and the setting must read back from it.
        w().settingsBinding.setValue(*k, b.atStart ? "false" : "true");
        EXPECT_EQ(b.box->Checked(), !b.atStart) << b.key;
        EXPECT_EQ(w().settingsBinding.valueOf(*k), std::string(b.atStart ? "false" : "true")) << b.key;
    }
}

TEST_F(SlidePreRoll, AFreshWindowSavedWritesItsTwoLines)
{
    save(file(sj("スライド.sl1")));
    const std::string expected = sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,") + "\r\n" + ",,20,,,c,c,,,," + "\r\n";
    // The count is in CP932 bytes, where a full-width character takes two. The page line is 5
    // dashes, 10 bytes for five such characters and 20 of commas and zeros, so 35; the record is
    // 14; two CR LF pairs add 4, which makes 53.
    ASSERT_EQ(expected.size(), 53u);
    EXPECT_EQ(readBytes(file(sj("スライド.sl1"))), expected);
    EXPECT_EQ(f().Label1->Caption(), sj("スライド.sl1"));
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = a.dialogs.savesAsked[0];
    EXPECT_EQ(asked.DefaultExt, "sl1");
    EXPECT_EQ(asked.FileName, sj("スライド.sl1"));
    EXPECT_EQ(asked.Filter, sj("スライド(*.sl1)|*.sl1|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(asked.InitialDir, w().Startup.programFolder());
}

TEST_F(SlidePreRoll, AFileLoadedShowsItsFirstPageAndSavesBackByteIdentical)
{
    // The first page in the forms its controls compose, so that saving
    // (which stores the shown page from the controls) writes it as it came.
    const std::string bytes = sj("-表紙,stay,同じ,0,0,640,480,動画.avi,play,10,20,240,320,00:01:02:003,,,\r\n"
                                 "表示のﾃｽﾄ,c,r1.5,36,clRed,0,3,j,,,ＭＳ Ｐゴシック\r\n"
                                 "\r\n"
                                 "-２ページ,,,,,,,,,,,,,,,,\r\n"
                                 "＊-5度,o30,,,255,c,c,45,,,\r\n"
                                 "pic.jpg,,,,,,,,640,480,\r\n");
    a.writeFile(sj("表示.sl1"), bytes);
    // The target already exists with other content, so the save below must replace it completely
    // to compare equal.
    a.writeFile(sj("スライド.sl1"), "old");
    load(file(sj("表示.sl1")));
    auto& s = f();
    EXPECT_EQ(s.Label1->Caption(), sj("表示.sl1"));
    EXPECT_EQ(s.RichEdit2->lineCount(), 6);
    EXPECT_EQ(s.Label2->Caption(), "1");
    EXPECT_EQ(s.PageStart, 0);
    // The blank line at index 2 still belongs to page one; the next page begins at index 3, at the
    // line that starts with a dash.
    EXPECT_EQ(s.PageEnd, 3);
    EXPECT_EQ(s.Edit8->Text(), sj("-表紙"));
    EXPECT_TRUE(s.RadioButton15->Checked());
    EXPECT_TRUE(s.RadioButton2->Checked());
    EXPECT_TRUE(s.RadioButton5->Checked());
    // The record's field is "r1.5"; the edit shows only the number, without its letter prefix.
    EXPECT_EQ(s.Edit3->Text(), "1.5");
    EXPECT_EQ(s.PageControl1->ActivePage(), s.TabShowSend);
    EXPECT_EQ(a.dialogs.filesAsked.at(0).FileName, sj("スライド.sl1"));
    EXPECT_EQ(errorsShown(), 0);

    save(file(sj("スライド.sl1")));
    EXPECT_EQ(readBytes(file(sj("スライド.sl1"))), bytes);
    EXPECT_EQ(s.Label1->Caption(), sj("スライド.sl1"));

    // The second page, and back.
    EXPECT_EQ(s.ShowNextPage(), 0);
    EXPECT_EQ(s.Label2->Caption(), "2");
    EXPECT_EQ(s.Edit5->Text(), sj("＊-5度"));
    // 0 means the page changed and 1 that there was none to go to. The refused step leaves page
    // two shown, which is why one step back reaches page one.
    EXPECT_EQ(s.ShowNextPage(), 1);
    EXPECT_EQ(s.ShowPrevPage(), 0);
    EXPECT_EQ(s.Label2->Caption(), "1");
    EXPECT_EQ(s.ShowPrevPage(), 1);
}

TEST_F(SlidePreRoll, LargePreRollsAreAdvisedWhileTheWarningSwitchIsOn)
{
    // Lines of 98 bytes and CR LF, and a last line to make up the size.
    const auto preRollOf = [](std::size_t size) {
        std::string bytes = "-1,,,,,,,,,,,,,,,,\r\n";
        // Stopping 3 bytes short leaves room for at least one 'b' and the CR LF. Without that
        // margin the unsigned subtraction in the return could wrap around to a huge length.
        while (bytes.size() + 100 <= size - 3)
            bytes += std::string(98, 'a') + "\r\n";
        return bytes + std::string(size - bytes.size() - 2, 'b') + "\r\n";
    };
    a.writeFile("small.sl1", preRollOf(19999));
    // One byte separates the two files, which pins the limit: 19999 stays silent and 20000 is
    // advised.
    a.writeFile("large.sl1", preRollOf(20000));
    w().CheckBox23->setChecked(true);
    // 20000 / 1024 is about 19.5, and the text gives 19: the fraction is dropped, not rounded up.
    const std::string advice = sj("読み込んだ前ロールは19Ｋバイトです。");
    load(file("small.sl1"));
    EXPECT_EQ(a.dialogs.countContaining(sj("読み込んだ前ロールは")), 0);
    load(file("large.sl1"));
    EXPECT_EQ(a.dialogs.countContaining(advice), 1);
    // The load goes on after the advice.
    EXPECT_EQ(f().Label1->Caption(), "large.sl1");
    EXPECT_EQ(f().Label2->Caption(), "1");

    w().CheckBox23->setChecked(false);
    // The advice from the load above would otherwise still be counted. The file stays the same, so
    // only the switch can explain the silence.
    a.dialogs.clear();
    load(file("large.sl1"));
    EXPECT_EQ(a.dialogs.countContaining(sj("読み込んだ前ロールは")), 0);
}

TEST_F(SlidePreRoll, ALoadOrSaveThatFailsLeavesThePreRollAndItsName)
{
    auto& s = f();
    a.writeFile("one.sl1", "-1,,,,,,,,,,,,,,,,\r\nx,,,,,,,,,,\r\n");
    load(file("one.sl1"));
    // Copies taken before the failures, so each case is compared with the state after the last
    // good load.
    const Lines held = s.RichEdit2->lines();
    const std::string shown = s.Edit7->Text();

    struct Case {
        const char* what;
        std::optional<fs::path> chosen;
        int errors;
    };
    // Cancelling is no error and shows none; a path that cannot be read as a file shows exactly
    // one.
    for (const Case& c : {Case{"cancelled", std::nullopt, 0}, Case{"missing", file("none.sl1"), 1},
                          Case{"a folder", folderOf(a), 1}}) {
        a.dialogs.clear();
        load(c.chosen);
        EXPECT_EQ(errorsShown(), c.errors) << c.what;
        EXPECT_EQ(s.RichEdit2->lines(), held) << c.what;
        EXPECT_EQ(s.Edit7->Text(), shown) << c.what;
        EXPECT_EQ(s.Label1->Caption(), "one.sl1") << c.what;
    }

    // A save that cannot be written keeps the old file and the name shown.
    fs::create_directories(file("taken.sl1"));
    a.dialogs.clear();
    save(file("taken.sl1"));
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_TRUE(fs::is_directory(file("taken.sl1")));
    EXPECT_EQ(s.Label1->Caption(), "one.sl1");
    a.dialogs.clear();
    // Here the parent folder does not exist, so the write fails for a different reason with the
    // same outcome.
    save(folderOf(a) / "no-folder" / "x.sl1");
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_EQ(s.Label1->Caption(), "one.sl1");

    // A name with a comma could not be read back: refused, nothing written.
    a.dialogs.clear();
    save(file("a,b.sl1"));
    EXPECT_FALSE(fs::exists(file("a,b.sl1")));
    // The refusal is looked for by its text, whatever the kind of its box.
    EXPECT_EQ(a.dialogs.countContaining(sj("カンマ")), 1);
    EXPECT_EQ(s.Label1->Caption(), "one.sl1");
    EXPECT_EQ(s.RichEdit2->lines(), held);
}

TEST_F(SlidePreRoll, TypedCommasAndDashesAreSavedAsTheirFullWidthForms)
{
    auto& s = f();
    s.Edit5->setText(sj("-5度,です"));
    s.Edit8->setText(sj("題,名"));
    save(file("typed.sl1"));
    // The save changes the controls as well as the file, so the window shows what was really
    // written.
    EXPECT_EQ(s.Edit5->Text(), sj("＊-5度，です"));
    EXPECT_EQ(s.Edit8->Text(), sj("題，名"));
    const Lines lines = slides::slideFileLines(readBytes(file("typed.sl1")));
    ASSERT_EQ(lines.size(), 2u);
    // The title was typed without a dash, yet the line starts with one, because that is what marks
    // a page line when the file is read.
    EXPECT_EQ(lines[0], sj("-題，名,,,,,,,,,0,0,0,0,,,,"));
    // With the mark in front, the typed dash no longer opens the line, so the record is not taken
    // for a new page. The full-width comma keeps the text within the first field, and 20 stays in
    // the third.
    EXPECT_EQ(lines[1], sj("＊-5度，です,,20,,,c,c,,,,"));
}

} // namespace
} // namespace mirelo::testing
