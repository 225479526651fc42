// The slide pre-roll window's editing: when an edit made in a field control
// reaches the buffer, what the mode radios set, the colour number's look,
// the video choice, the line and page operations, the tab walk and closing,
// the defaults with their presets, and the page clipboard.
#include "fixtures.h"
#include "tool_windows/media_station.h"

#include "suite/slides/slide_file.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Display A alone with the scripted media player, the slide window shown
// on its editing tab with a pre-roll loaded.
struct SlideEditing : ::testing::Test {
    // Must stand before the station, whose initialiser takes it: members are built in the order
    // they are declared.
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        // The start is let run out on the scripted clock, and whatever dialogs it recorded are
        // dropped, so that a test counts only its own messages.
        ASSERT_TRUE(startWithPlayer(a, lan.clock, a.player));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::TForm3& f() { return a.program->slidePreRollWindow(); }
    // The lines take the user's way in: they are written to a file, the file is queued as the
    // dialog's answer and the load button is clicked. The editing tab has to stand in front
    // afterwards, because commits made under another top tab store nothing.
    void load(const Lines& lines)
    {
        a.writeFile("pre.sl1", slides::slideFileText(lines));
        a.dialogs.fileAnswers = {folderOf(a) / "pre.sl1"};
        f().Button3->Click();
        f().PageControl1->setActivePage(f().TabEdit);
        f().PageControl2->setActivePage(f().TabLine);
        // Each case starts from no mark and no page numbers in new titles.
        f().Edit8->SetFocus();
        // Cleared after the focus has moved to the title box, since a radio that takes the focus
        // on the way would set the mark again.
        f().PageEdited = false;
        f().CheckBox4->setChecked(false);
    }
    // RichEdit2 holds the whole pre-roll as stored, while RichEdit1 holds only the records of the
    // shown page. Comparing this with the loaded lines therefore tells whether an edit was stored.
    Lines buffer() { return f().RichEdit2->lines(); }
    // The user's click: the control takes the focus first (a radio's
    // OnEnter), then is clicked.
    void userClick(ui::Control& c)
    {
        f().Show();
        f().widget()->activateWindow();
        // Qt gives the keyboard focus only within the active window, so without this wait the
        // click could arrive without the OnEnter that the cases depend on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f().widget(), 5000));
        // The focus stands elsewhere first, so that the click brings it.
        f().Edit8->SetFocus();
        QApplication::processEvents();
        QTest::mouseClick(c.widget(), Qt::LeftButton);
        QApplication::processEvents();
    }
    void userType(ui::Edit& box, const std::string& text)
    {
        // The whole old text is selected first, so that the typed text takes its place instead of
        // being added to it.
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.Text().size()));
        box.typeText(text);
    }
    void userEnter(ui::Edit& box)
    {
        // The handler is called directly, so this works without an active window and without
        // moving the focus, which could mark the page by itself.
        int key = ui::kVkReturn;
        box.OnKeyDown(key, {});
    }
};

// A page line starts with "-" and has 17 fields (16 commas); a record has 11 (10 commas) with its
// text in field 0. All fields after the title or text are empty here, so a value put in by a
// control shows up as a difference.
const Lines kTwoLinePage = {"-p,,,,,,,,,,,,,,,,", "one,,,,,,,,,,", "two,,,,,,,,,,"};

TEST_F(SlideEditing, TheEditedFlagRulesOfUserActions)
{
    // "stored" is judged by content: a commit that writes back the same text counts as nothing
    // stored. A case that expects true must therefore change some field as well.
    struct Case {
        const char* what;
        std::function<void(SlideEditing&, display::TForm3&)> act;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"a click on an unchecked radio stores the page",
         [](SlideEditing& t, display::TForm3& s) { t.userClick(*s.RadioButton2); }, true},
        {"a click on the checked radio only marks; the next commit stores",
         [](SlideEditing& t, display::TForm3& s) {
             s.RadioButton2->setChecked(true); // from code: stores nothing
             t.userClick(*s.RadioButton2);
             EXPECT_TRUE(s.PageEdited);
             EXPECT_EQ(t.buffer()[1], "one,,,,,,,,,,");
             // The click has left only the mark. The commit acts on it and writes the radio's new
             // mode, which code had set without storing.
             s.CommitAndRenderPage();
         },
         true},
        {"an UpDown3 arrow stores at once",
         [](SlideEditing&, display::TForm3& s) {
             s.RadioButton6->setChecked(true);
             s.UpDown3->Click(ui::UpDown::Direction::Up);
         },
         true},
        {"typing into Edit3 stores only with Enter",
         [](SlideEditing& t, display::TForm3& s) {
             // Checking the radio from code leaves the buffer alone, as the comparison two lines
             // down confirms, so the change found at the end is the work of Enter.
             s.RadioButton6->setChecked(true);
             t.userType(*s.Edit3, "55");
             EXPECT_EQ(t.buffer()[1], "one,,,,,,,,,,");
             t.userEnter(*s.Edit3);
         },
         true},
        {"typing into Edit2 and then UpDown1 loses the number",
         [](SlideEditing& t, display::TForm3& s) {
             s.RadioButton3->setChecked(true);
             t.userType(*s.Edit2, "77");
             s.PageEdited = true; // a radio focused on the way
             s.UpDown1->Click(ui::UpDown::Direction::Up);
             EXPECT_EQ(s.Edit1->Text(), "2");
             s.CommitAndRenderPage();
         },
         false},
        {"a mark pending, Down in the text box loads the next line and stores nothing",
         [](SlideEditing& t, display::TForm3& s) {
             t.userClick(*s.RadioButton2); // stored: the page as it is now
             // The click above has changed the buffer, so the loaded text is put back by hand. A
             // difference at the end could then come only from the Down key.
             s.RichEdit2->setText(slides::slideFileText(kTwoLinePage));
             s.PageEdited = true;
             // A variable is needed because the handler writes to the key it is given: it leaves 0
             // for a key it has used up.
             int key = ui::kVkDown;
             s.Edit5KeyDown(key, {});
             EXPECT_EQ(s.Edit5->Text(), "two");
             EXPECT_FALSE(s.PageEdited);
         },
         false},
        {"nothing is stored while the top tab is not the editing tab",
         [](SlideEditing& t, display::TForm3& s) {
             // Both ways that store at once in the cases above, the arrow and Enter, are tried
             // here under another top tab.
             s.PageControl1->setActivePage(s.TabSave);
             s.UpDown3->Click(ui::UpDown::Direction::Up);
             t.userEnter(*s.Edit3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads anew, which replaces the buffer and clears the mark, so the cases do not
        // depend on their order.
        load(kTwoLinePage);
        c.act(*this, f());
        EXPECT_EQ(buffer() != kTwoLinePage, c.stored) << buffer()[1];
    }
}

// A sheet brought forward by code moves no focus into its radios, so none
// of them marks the page (their OnEnter) and a later commit stores nothing.
TEST_F(SlideEditing, TabsBroughtForwardByCodeMarkNoPage)
{
    struct Case {
        const char* what;
        std::function<void(SlideEditing&, display::TForm3&)> change;
    };
    const std::vector<Case> cases = {
        {"the line sheet gives way to the page sheet",
         [](SlideEditing&, display::TForm3& s) { s.PageControl2->setActivePage(s.TabPage); }},
        {"the tab walk",
         [](SlideEditing& t, display::TForm3& s) {
             t.w().Button10->Click();
             // Eight ticks of 300 ms are more than the walk needs. The mark is read after each
             // one, so a failure names the step that set it.
             for (int tick = 0; tick < 8; ++tick) {
                 t.lan.clock.advance(300);
                 QApplication::processEvents();
                 EXPECT_FALSE(s.PageEdited) << "tick " << tick;
             }
             // The walk ends on the show tab, where a commit stores nothing anyway. Without the
             // return to the editing tab the check below would pass even with the page marked.
             s.PageControl1->setActivePage(s.TabEdit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(kTwoLinePage);
        f().Show();
        f().widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f().widget(), 5000));
        // A radio of the page sheet focused once, then the user in the
        // line's text box.
        f().RadioButton15->SetFocus();
        f().Edit5->SetFocus();
        QApplication::processEvents();
        // The radio focused above may have marked the page, so the mark is cleared last and only
        // the change under test can set it.
        f().PageEdited = false;
        c.change(*this, f());
        // Focus changes may still be waiting in the event queue; they have to be delivered before
        // the mark is read.
        QApplication::processEvents();
        EXPECT_FALSE(f().PageEdited);
        f().CommitAndRenderPage();
        EXPECT_EQ(buffer(), kTwoLinePage);
    }
}

TEST_F(SlideEditing, ModeRadiosSetTheirBoxes)
{
    load(kTwoLinePage);
    auto& s = f();
    s.RadioButton46->Click(); // "オフセット" for x
    EXPECT_EQ(s.Edit2->Text(), "0");
    // Composing writes the controls into the current record of RichEdit1. Field 1 is x, as a
    // letter for the mode followed by the number: the offset radio's 0 gives "o0", the next
    // radio's own 1 gives "r1".
    s.ComposeLineRecord();
    EXPECT_EQ(text::splitFields(s.RichEdit1->line(0), ',').at(1), "o0");
    s.RadioButton48->Click();
    s.ComposeLineRecord();
    EXPECT_EQ(text::splitFields(s.RichEdit1->line(0), ',').at(1), "r1");
    EXPECT_FALSE(s.RadioButton48->TabStop());

    // Emptied first, so that the 36 can only have been put there by the radio.
    s.Edit4->setText({});
    s.RadioButton8->Click();
    EXPECT_EQ(s.Edit4->Text(), "36");

    // A named colour empties the number box and turns it white.
    s.RadioButton10->Click();
    s.Edit6->setText("255");
    EXPECT_EQ(s.Edit6->color(), ui::clBlack);
    s.RadioButton12->Click();
    EXPECT_EQ(s.Edit6->Text(), "");
    EXPECT_EQ(s.Edit6->color(), ui::clWhite);
    // The page's radios keep their place in the tab order.
    s.RadioButton15->Click();
    EXPECT_TRUE(s.RadioButton15->TabStop());
}

TEST_F(SlideEditing, TheColourNumberBoxSortsItsTextNotItsNumber)
{
    // No pre-roll is loaded, as the look of the box follows from its own text alone.
    auto& s = f();
    struct Case {
        const char* text;
        ui::Color background;
    };
    for (const Case& c : std::vector<Case>{
             {"0", ui::clWhite}, {"1", ui::clWhite}, {"2", ui::clBlack}, {"100", ui::clBlack},
             {"255", ui::clBlack}, {"16777215", ui::clBlack}}) {
        SCOPED_TRACE(c.text);
        s.Edit6->setText(c.text);
        EXPECT_EQ(s.Edit6->color(), c.background);
        // The letters take the typed colour itself, and the background is there to keep them
        // readable: 0 is black on white, 16777215 (0xFFFFFF) is white on black.
        EXPECT_EQ(s.Edit6->font().Color, static_cast<ui::Color>(std::stoi(c.text)));
    }
}

TEST_F(SlideEditing, IntegerBoxesReportOtherTextAndKeepTheirLastGoodValue)
{
    load({"-p,,,,,,,,,,,,,,,,", "one,,,,,,,,,,", "two,,,,,,,,,,", "three,,,,,,,,,,"});
    auto& s = f();
    s.Edit1->setText("2");
    EXPECT_EQ(s.Edit5->Text(), "two");
    // Not a number: the box goes back to 2, the record stays loaded and one message is shown.
    s.Edit1->setText("x");
    EXPECT_EQ(s.Edit1->Text(), "2");
    EXPECT_EQ(s.Edit5->Text(), "two");
    EXPECT_EQ(a.dialogs.countContaining(sj("整数ではありません")), 1);
    // A number, but below the first line, so it is pulled up to 1 instead of being put back to 2.
    s.Edit1->setText("0");
    EXPECT_EQ(s.Edit1->Text(), "1");
    EXPECT_EQ(s.Edit5->Text(), "one");

    // An increment box: its step stays.
    s.Edit26->setText("25");
    EXPECT_EQ(s.UpDown2->Increment(), 25);
    // Text that only begins with a digit is refused as a whole. Reading it as 2 would have changed
    // the step from 25.
    s.Edit26->setText("2a");
    EXPECT_EQ(s.UpDown2->Increment(), 25);
    EXPECT_EQ(s.Edit26->Text(), "25");
    // The video's other up-downs follow the first.
    s.Edit37->setText("7");
    EXPECT_EQ(s.UpDown22->Increment(), 7);
}

TEST_F(SlideEditing, AVideoChoiceOpensOrIsRefusedAndIsStoredByTheNextCommit)
{
    load(kTwoLinePage);
    auto& s = f();
    a.writeFile("clip.avi", "RIFF....AVI ");
    a.writeFile("bad.avi", "text");
    // The scripted player refuses by name, so it is this entry that makes bad.avi fail below.
    a.player.refusedNames = {"bad.avi"};

    a.dialogs.fileAnswers = {folderOf(a) / "clip.avi"};
    s.Button28->Click();
    EXPECT_TRUE(s.RadioButton51->Checked());
    EXPECT_TRUE(s.RadioButton42->Checked());
    EXPECT_EQ(s.Edit32->Text(), "clip.avi");
    EXPECT_TRUE(s.VideoOpen());
    EXPECT_EQ(buffer(), kTwoLinePage) << "stored only by the next commit";
    // Choosing the video has filled the controls but not the buffer. The mark is set by hand
    // because a commit without it would write nothing.
    s.PageEdited = true;
    s.CommitAndRenderPage();
    // The page line keeps the bare file name in field 7, without its folder, and the operation as
    // a word in field 8.
    EXPECT_EQ(text::splitFields(buffer()[0], ',').at(7), "clip.avi");
    EXPECT_EQ(text::splitFields(buffer()[0], ',').at(8), "play");

    // The refusal is reported once whether the warning switch is off or on. On the first pass
    // clip.avi is still open from above, so this also shows that a refused choice leaves no
    // earlier video open.
    for (bool warnings : {false, true}) {
        w().CheckBox23->setChecked(warnings);
        a.dialogs.clear();
        a.dialogs.fileAnswers = {folderOf(a) / "bad.avi"};
        s.Button28->Click();
        EXPECT_EQ(a.dialogs.count(sj("動画ではないファイルが\n指定されました。")), 1);
        EXPECT_EQ(s.Edit32->Text(), "");
        EXPECT_TRUE(s.RadioButton52->Checked());
        EXPECT_FALSE(s.VideoOpen());
    }
    // "一時停止" brings the three warnings up, another operation takes them off.
    s.RadioButton43->Click();
    EXPECT_TRUE(s.Label53->Visible() && s.Label54->Visible() && s.Label55->Visible());
    s.RadioButton44->Click();
    EXPECT_FALSE(s.Label53->Visible() || s.Label54->Visible() || s.Label55->Visible());
}

// ---------------------------------------------------------------------------
// Lines and pages

Lines pages(int n)
{
    Lines l;
    for (int p = 1; p <= n; ++p) {
        l.push_back("-" + std::to_string(p) + ",,,,,,,,,,,,,,,,");
        l.push_back("t" + std::to_string(p) + ",,,,,,,,,,");
    }
    return l;
}

TEST_F(SlideEditing, LineAndPageOperations)
{
    // The default for an added line: no text, y as "r1" and "c" in both colour fields.
    const std::string added = ",,r1,,,c,c,,,,";
    struct Case {
        const char* what;
        Lines start;
        std::function<void(display::TForm3&)> act;
        std::function<void(SlideEditing&, display::TForm3&)> check;
    };
    const std::vector<Case> cases = {
        {"append a line: an empty last line is reused",
         {"-p,,,,,,,,,,,,,,,,", "a,,,,,,,,,,", ",,,,,,,,,,"},
         [](display::TForm3& s) { s.Button9->Click(); },
         [added](SlideEditing&, display::TForm3& s) {
             EXPECT_EQ(s.RichEdit1->lineCount(), 2);
             EXPECT_EQ(s.Edit1->Text(), "2");
             // The hint stands only in the text box; the record itself holds the added-line
             // default with its text still empty.
             EXPECT_EQ(s.Edit5->Text(), sj("最後の空行に書込ます"));
             EXPECT_EQ(s.RichEdit1->line(1), added);
         }},
        {"append a line: the reused line is the edit line and keeps its empty text",
         {"-p,,,,,,,,,,,,,,,,", "a,,,,,,,,,,", ",,,,,,,,,,"},
         [](display::TForm3& s) {
             s.Edit1->setText("2");
             s.Button9->Click();
         },
         [](SlideEditing&, display::TForm3& s) {
             EXPECT_EQ(s.RichEdit1->lineCount(), 2);
             EXPECT_EQ(s.Edit5->Text(), "");
         }},
        {"insert a line before line 3 of 5",
         {"-p,,,,,,,,,,,,,,,,", "1,,,,,,,,,,", "2,,,,,,,,,,", "3,,,,,,,,,,", "4,,,,,,,,,,", "5,,,,,,,,,,"},
         [](display::TForm3& s) {
             s.Edit1->setText("3");
             s.Button8->Click();
         },
         [added](SlideEditing&, display::TForm3& s) {
             EXPECT_EQ(s.RichEdit1->lineCount(), 6);
             EXPECT_EQ(s.RichEdit1->line(2), added);
             EXPECT_EQ(s.RichEdit1->line(3), "3,,,,,,,,,,");
             EXPECT_EQ(s.Edit5->Text(), sj("行を挿入しました"));
             // The hint is left selected, so that typing replaces it.
             EXPECT_EQ(s.Edit5->SelText(), sj("行を挿入しました"));
         }},
        {"append a page with the page number in its title",
         pages(4),
         [](display::TForm3& s) {
             s.CheckBox4->setChecked(true);
             s.Button14->Click();
             s.PageEdited = true;
             s.CommitAndRenderPage();
         },
         [](SlideEditing& t, display::TForm3& s) {
             EXPECT_EQ(s.Label2->Caption(), "5");
             EXPECT_EQ(s.Edit8->Text(), sj("----5ページ:"));
             // A title that already begins with "-" is stored as it stands. In the next case the
             // box holds only a blank, and the commit puts the "-" in front.
             EXPECT_EQ(text::splitFields(t.buffer()[8], ',').at(0), sj("----5ページ:"));
         }},
        {"append a page without it: the title is \"- \"",
         pages(4),
         [](display::TForm3& s) {
             s.Button14->Click();
             s.PageEdited = true;
             s.CommitAndRenderPage();
         },
         [](SlideEditing& t, display::TForm3& s) {
             EXPECT_EQ(s.Edit8->Text(), " ");
             EXPECT_EQ(text::splitFields(t.buffer()[8], ',').at(0), "- ");
         }},
        {"insert a page before page 3: page 3 is shown as page 4",
         pages(4),
         [](display::TForm3& s) {
             s.ShowNextPage();
             s.ShowNextPage();
             s.Button10->Click();
         },
         [](SlideEditing& t, display::TForm3& s) {
             // The inserted page takes indexes 4 and 5, so the old page 3 now starts at 6 and
             // counts as page 4. It stays the shown page, and its title keeps the old 3.
             EXPECT_EQ(s.Label2->Caption(), "4");
             EXPECT_EQ(s.Edit7->Text(), "-3,,,,,,,,,,,,,,,,");
             EXPECT_EQ(t.buffer()[4], sj("-前挿入ページ:,,,,,,,,,,,0,0,,,,"));
             EXPECT_EQ(t.buffer()[5], sj("前に挿入したページ,,20,,,c,c,,,,"));
             EXPECT_EQ(s.PageStart, 6);
         }},
        {"delete the only page: an empty buffer, a default page in the controls",
         {"-only,,,,,,,,,,,,,,,,", "x,,,,,,,,,,"},
         [](display::TForm3& s) { s.Button13->Click(); },
         [](SlideEditing& t, display::TForm3& s) {
             // The defaults stand in the controls only and nothing of them is stored, unlike
             // clearing below, which leaves a default page in the buffer.
             EXPECT_EQ(t.buffer(), Lines{});
             EXPECT_EQ(s.Edit8->Text(), "");
             EXPECT_EQ(s.Edit7->Text(), "-,,,,,,,,,,,0,0,,,,");
             EXPECT_EQ(s.RichEdit1->lines(), (Lines{" ,,20,,,c,c,,,,"}));
             EXPECT_EQ(s.Label2->Caption(), "1");
         }},
        {"delete page 2 of 3 shows the page after it under its number",
         pages(3),
         [](display::TForm3& s) {
             s.ShowNextPage();
             s.Button13->Click();
         },
         [](SlideEditing& t, display::TForm3& s) {
             // Three pages of two lines less one page make four lines. The old page 3 is now the
             // second and is shown with its own title.
             EXPECT_EQ(t.buffer().size(), 4u);
             EXPECT_EQ(s.Label2->Caption(), "2");
             EXPECT_EQ(s.Edit7->Text(), "-3,,,,,,,,,,,,,,,,");
         }},
        {"next page on the last page normalises the time and stores the page",
         {"-p,,,,,,,,,,,,,1:2:3:4,,,", "a,,,,,,,,,,"},
         [](display::TForm3& s) { s.Button6->Click(); },
         [](SlideEditing& t, display::TForm3& s) {
             // There is no page to move to, yet the page is still stored. The first three parts of
             // the time are padded to two digits and the last to three, so 1:2:3:4 becomes
             // 01:02:03:004.
             EXPECT_EQ(s.Edit31->Text(), "01:02:03:004");
             EXPECT_EQ(text::splitFields(t.buffer()[0], ',').at(13), "01:02:03:004");
         }},
        {"clearing leaves one page of the defaults",
         pages(3),
         [](display::TForm3& s) { s.Button20->Click(); },
         [](SlideEditing& t, display::TForm3& s) {
             EXPECT_EQ(t.buffer(), (Lines{sj("-----1ページ：,,,,,,,,,,,0,0,,,,"), " ,,20,,,c,c,,,,"}));
             EXPECT_EQ(s.Label1->Caption(), sj("消去"));
             EXPECT_EQ(s.Label2->Caption(), "1");
         }},
        {"deleting the only line leaves one line of the first-line default",
         {"-p,,,,,,,,,,,,,,,,", "a,,,,,,,,,,"},
         [](display::TForm3& s) { s.Button15->Click(); },
         [](SlideEditing& t, display::TForm3& s) {
             EXPECT_EQ(s.Edit1->Text(), "1");
             // A page is not left without a record: the default takes the deleted line's place,
             // with a blank as its text, and is stored at once.
             EXPECT_EQ(t.buffer(), (Lines{"-p,,,,,,,,,,,,,,,,", " ,,20,,,c,c,,,,"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.start);
        c.act(f());
        c.check(*this, f());
    }
}

TEST_F(SlideEditing, TheTitleBoxEnterAndTheTopTab)
{
    load(kTwoLinePage);
    auto& s = f();
    // With this switch on, Enter in the title box brings the line sheet forward and puts the title
    // into the text box.
    s.CheckBox2->setChecked(true);
    s.Edit8->setText("-title");
    int key = ui::kVkReturn;
    s.Edit8->OnKeyDown(key, {});
    EXPECT_EQ(s.PageControl2->ActivePage(), s.TabLine);
    EXPECT_EQ(s.Edit5->Text(), "-title");

    // The user's change to "表示・送信" stores whatever the mark says and
    // stops the automatic run.
    s.Timer2->setInterval(1000);
    s.Timer3->setInterval(1000);
    // clickTab plays the user's change of tab, as against setActivePage, which is the change made
    // by code.
    s.PageControl1->clickTab(s.TabShowSend);
    EXPECT_EQ(s.Timer2->Interval(), 0);
    EXPECT_EQ(s.Timer3->Interval(), 0);
    EXPECT_EQ(buffer()[0], "-title,,,,,,,,,,,,,,,,");
    // An index line is the page line's position in the buffer counted from 0, the page number
    // counted from 1, and the title.
    EXPECT_EQ(s.RichEdit3->line(0), "0,1,-title");
}

TEST_F(SlideEditing, TheTabWalkRunsOnceAndClosingGivesTheFrameBack)
{
    auto& s = f();
    std::vector<std::string> seen;
    // Notes the captions of the top tab and of the sheet under it. It is called once before the
    // first tick and once after each of the eight, which gives nine entries.
    const auto look = [&] {
        seen.push_back(s.PageControl1->ActivePage()->Caption() + "/" + s.PageControl2->ActivePage()->Caption());
    };
    w().Button10->Click();
    look();
    for (int tick = 0; tick < 8; ++tick) {
        lan.clock.advance(300);
        look();
    }
    const std::string e = sj("作成・修正"), show = sj("表示・送信"), page = sj("ページ全体"), line = sj("行指定");
    // Taken from the run itself, as the test does not fix which sheet stands in front when the
    // window opens.
    const std::string firstSheet = seen[0].substr(seen[0].find('/') + 1);
    // The first tick brings the editing tab, the second the page sheet, the fourth the line sheet
    // and the fifth the show tab again. The last three ticks change nothing more.
    EXPECT_EQ(seen, (std::vector<std::string>{show + "/" + firstSheet, e + "/" + firstSheet, e + "/" + page,
                                              e + "/" + page, e + "/" + line, show + "/" + line, show + "/" + line,
                                              show + "/" + line, show + "/" + line}));
    EXPECT_TRUE(s.RadioButton53->Checked() && s.RadioButton55->Checked());
    EXPECT_EQ(s.TabWalkStep, 7);
    EXPECT_EQ(s.Timer1->Interval(), 0);

    // Saved after the walk: the fresh pre-roll as its controls give it.
    a.dialogs.saveAnswers = {folderOf(a) / "fresh.sl1"};
    s.Button4->Click();
    // Read as binary, so that the line breaks are compared as the bytes written.
    std::ifstream in(folderOf(a) / "fresh.sl1", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, sj("-----１ページ：,,,,,,,,,,,0,0,,,,") + "\r\n" + ",,20,,,c,c,,,,\r\n");
    EXPECT_EQ(bytes.size(), 51u);

    // Closing: the video closed, the frame and the metrics given back.
    w().CheckBox67->setChecked(!w().autoAdjustBeforeSlides());
    a.player.calls.clear();
    s.Close();
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(a.player.calls, Lines{"close"});
    EXPECT_EQ(w().CheckBox67->Checked(), w().autoAdjustBeforeSlides());

    // The second opening stops at its first tick.
    s.RadioButton54->setChecked(true);
    w().Button10->Click();
    lan.clock.advance(300);
    EXPECT_EQ(s.Timer1->Interval(), 0);
    EXPECT_EQ(s.TabWalkStep, 7);
    EXPECT_TRUE(s.RadioButton54->Checked());
}

// ---------------------------------------------------------------------------
// Defaults and the clipboard

TEST_F(SlideEditing, PresetsSetTheDefaultsAndKeepTheTitleAndText)
{
    auto& s = f();
    // The four defaults are listed as they are compared below: page, first line, added line and
    // ruby.
    struct Case {
        ui::Button* button;
        Lines defaults;
        const char* messageStart;
    };
    const std::vector<Case> cases = {
        {s.Button55,
         {",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"},
         "規定値を初期値（横書きのルビなし）にしました。"},
        {s.Button25,
         {",clWhite,,0,0,640,480,,,", sj(",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック"), ",,r1.5,,,c,c,,,,",
          ",o0,o-20,18,,c,c,,,,"},
         "規定値を「横書きのルビ付」の初期値にしました。"},
        {s.Button38,
         {",clWhite,,0,0,640,480,,,,,,,,,,", sj(",600,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック"), ",r1.5,,,,c,c,j,,,",
          ",o20,o0,18,,c,c,j,,,"},
         "規定値を「縦書きのルビ付」の初期値にしました。"},
    };
    w().CheckBox23->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageStart);
        load({"-My title,,,,,,,,,,,,,,,,", "my text,,,,,,,,,,"});
        a.dialogs.clear();
        c.button->Click();
        EXPECT_EQ((Lines{s.Edit22->Text(), s.Edit23->Text(), s.Edit25->Text(), s.Edit43->Text()}), c.defaults);
        EXPECT_EQ(a.dialogs.countContaining(sj(c.messageStart)), 1);
        // A stored page line is filled up to 16 commas. The second preset's page default has 9, so
        // 7 are added; the first has all 16 and gets none.
        EXPECT_EQ(buffer()[0], "-My title" + c.defaults[0].substr(0, c.defaults[0].size()) +
                                   std::string(16 - std::count(c.defaults[0].begin(), c.defaults[0].end(), ','), ','));
        EXPECT_EQ(text::splitFields(buffer()[1], ',').at(0), "my text");
    }
}

TEST_F(SlideEditing, DefaultsTakenFromThePage)
{
    auto& s = f();
    // Kept as the expected ruby default for a page that offers no ruby line of its own.
    const std::string rubyBefore = s.Edit43->Text();
    struct Case {
        const char* what;
        Lines page;
        Lines defaults; // added, ruby
    };
    // The first record gives the first-line default and the next one the added-line default, each
    // without its text. In the second case the picture p.bmp is passed over for the line after it,
    // and the following line with offsets "o0,o-20" becomes the ruby default.
    const std::vector<Case> cases = {
        {"line 2 with an empty x and y r1",
         {"-t,,,,,,,,,,,,,,,,", "a,10,20,,,,,,,,", "b,,r1,,,,,,,,"},
         {",,r1,,,,,,,,", rubyBefore}},
        {"a picture line 2, then r1 on line 3",
         {"-t,,,,,,,,,,,,,,,,", "a,10,20,,,,,,,,", "p.bmp,,r1,,,,,,9,9,", "b,,r1,,,,,,,,", "r,o0,o-20,18,,c,c,,,,"},
         {",,r1,,,,,,,,", ",o0,o-20,18,,c,c,,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.page);
        // Put back before each case, since taking over a page's ruby line changes this box.
        s.Edit43->setText(rubyBefore);
        s.Button53->Click();
        EXPECT_EQ(s.Edit22->Text(), ",,,,,,,,,,,,,,,,");
        EXPECT_EQ(s.Edit23->Text(), ",10,20,,,,,,,,");
        EXPECT_EQ((Lines{s.Edit25->Text(), s.Edit43->Text()}), c.defaults);
        EXPECT_EQ(buffer(), c.page) << "nothing is stored";
    }
    // A one-line page changes the page and first-line defaults only.
    load({"-t,stay,,,,,,,,,,,,,,,", "a,5,5,,,,,,,,"});
    // Marker texts that no page line could produce, so that any overwriting would show.
    s.Edit25->setText("keepA");
    s.Edit43->setText("keepR");
    s.Button53->Click();
    EXPECT_EQ(s.Edit22->Text(), ",stay,,,,,,,,,,,,,,,");
    EXPECT_EQ((Lines{s.Edit25->Text(), s.Edit43->Text()}), (Lines{"keepA", "keepR"}));

    // Registering from a title without "-" still starts with the comma.
    s.Edit8->setText(sj("１ページ"));
    s.Button16->Click();
    EXPECT_EQ(s.Edit22->Text().substr(0, 6), ",stay,");
}

TEST_F(SlideEditing, ThePageClipboard)
{
    load(pages(12));
    auto& s = f();
    w().CheckBox23->setChecked(true);
    s.ShowNextPage(); // page 2
    s.Button56->Click();
    EXPECT_EQ(s.CopiedPageCount, 1);
    // Each paste goes in after the shown page and shows the new one, so two of them lead from page
    // 2 to page 4. The 24 lines grow by 2 x 2 to 28, and the copies keep the title "-2" without
    // being renumbered.
    s.Button57->Click();
    s.Button57->Click();
    EXPECT_EQ(s.Label2->Caption(), "4");
    EXPECT_EQ(buffer().size(), 28u);
    EXPECT_EQ(buffer()[2], "-2,,,,,,,,,,,,,,,,");
    EXPECT_EQ(buffer()[4], "-2,,,,,,,,,,,,,,,,");
    EXPECT_EQ(s.Edit7->Text(), "-2,,,,,,,,,,,,,,,,");

    load(pages(12));
    s.Button11->Click();
    // Twelve and not thirteen: the single page copied earlier is not counted in.
    EXPECT_EQ(s.CopiedPageCount, 12);

    a.dialogs.clear();
    s.Button58->Click();
    // The message says that no clearing is needed, yet the copy buffer is emptied all the same.
    EXPECT_EQ(a.dialogs.countContaining(sj("初期化は不要です")), 1);
    EXPECT_EQ(s.RichEdit5->lineCount(), 0);
    EXPECT_EQ(s.CopiedPageCount, 0);

    // With nothing copied, a paste gives its message and leaves the pre-roll untouched.
    s.Button57->Click();
    EXPECT_EQ(a.dialogs.count(sj("ページをコピーしてから貼り付けてください。")), 1);
    EXPECT_EQ(buffer(), pages(12));
}

TEST_F(SlideEditing, TheGuideIsSavedWholeAndACancelWritesNothing)
{
    auto& s = f();
    s.RichEdit4->setText(sj("一行目\r\n二行目"));
    // An answer without a path stands for a cancelled dialog.
    a.dialogs.saveAnswers = {std::nullopt};
    s.Button52->Click();
    EXPECT_FALSE(fs::exists(folderOf(a) / "guide.txt"));
    a.dialogs.saveAnswers = {folderOf(a) / "guide.txt"};
    s.Button52->Click();
    const ui::OpenFileRequest& asked = a.dialogs.savesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "txt");
    EXPECT_EQ(asked.FileName, sj("説明ページ.txt"));
    std::ifstream in(folderOf(a) / "guide.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last line also gets a line break in the file, though the text set above ends without
    // one.
    EXPECT_EQ(bytes, sj("一行目\r\n二行目\r\n"));
}

TEST_F(SlideEditing, APasteOrCopyPastTheLimitIsRefusedWhole)
{
    auto& s = f();
    const std::string small = "-1,,,,,,,,,,,,,,,,";
    // Lines as the controls compose them, so that the commit before the
    // paste leaves them as they are.
    const std::string smallLine = std::string(200, 'x') + ",,,,,,,,,,";
    // The second page brings the pre-roll to a little below the limit.
    const std::size_t used = small.size() + smallLine.size() + 4 + 20;
    const Lines big = {small, smallLine, "-2,,,,,,,,,,,,,,,,",
                       std::string(slides::kSlideBufferLimit - used - 100, 'y') + ",,,,,,,,,,"};
    load(big);
    const std::string full = sj("大きすぎる");
    s.Button56->Click();
    s.Button57->Click();
    EXPECT_EQ(a.dialogs.countContaining(full), 1);
    // The refused paste leaves no part of the page behind, and page 1 stays the shown one.
    EXPECT_EQ(buffer(), big);
    EXPECT_EQ(s.Label2->Caption(), "1");
    // Gathering the whole pre-roll twice would pass the copy buffer's limit.
    s.CheckBox12->setChecked(true);
    s.Button58->Click();
    s.Button11->Click();
    const int count = s.CopiedPageCount;
    s.Button11->Click();
    // One message from the paste and one from the second gathering, so the first gathering still
    // fitted.
    EXPECT_EQ(a.dialogs.countContaining(full), 2);
    EXPECT_EQ(s.CopiedPageCount, count);
}

} // namespace
} // namespace mirelo::testing
