// The slide pre-roll window's index and its show: the index built from a
// loaded pre-roll, pages shown from it by F1 and the arrows, the page moves
// at the buffer's edges, the text box's keys and the choice buttons, and
// what runs in the middle of an index build.
#include "fixtures.h"

#include "suite/slides/slide_file.h"

#include "../../platform/ui/key_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

std::string closing(int n) { return std::to_string(n) + "," + sj("●前ロール最後●"); }

struct SlideIndexWindow : SettledDisplay {
    display::TForm3& f() { return p().slidePreRollWindow(); }
    // The pre-roll loaded through "読込" from a file of these lines.
    void load(const Lines& lines)
    {
        a.writeFile("pre.sl1", slides::slideFileText(lines));
        a.dialogs.fileAnswers = {folderOf(a) / "pre.sl1"};
        f().Button3->Click();
    }
    int selectedLine() { return f().RichEdit3->lineAt(f().RichEdit3->SelStart()); }
    // The whole line and its line break stand selected.
    bool wholeLineSelected(int line)
    {
        ui::RichEdit& index = *f().RichEdit3;
        return selectedLine() == line && index.SelText() == index.line(line) + "\r\n";
    }
    void key(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier) { keyClick(f().RichEdit3->widget(), qtKey, m); }
};

// Three pages of several lines each, so that the buffer scrolls.
Lines threePages()
{
    Lines l;
    for (int page = 1; page <= 3; ++page) {
        l.push_back(sj("-") + std::to_string(page) + sj("ページ,,,,,,,,,,,,,,,,"));
        for (int r = 0; r < 19; ++r)
            l.push_back("p" + std::to_string(page) + "r" + std::to_string(r) + ",,,,,,,,,,");
    }
    return l;
}

TEST_F(SlideIndexWindow, ALoadedPreRollIsIndexedPageByPageWithItsClosingLine)
{
    load({sj("-title,,,,,,,,,,,,,,,,"), "a,,,,,,,,,,", "b,,,,,,,,,,", sj("-２ページ,stay,,,,,,,,,,,,,,,"), "c,,,,,,,,,,"});
    auto& s = f();
    EXPECT_EQ(s.RichEdit3->lines(), (Lines{"0,1,-title", sj("3,2,-２ページ"), closing(5)}));
    // The first line stands selected for F1.
    EXPECT_TRUE(wholeLineSelected(0));
    // A save indexes the buffer anew.
    s.Edit8->setText("-new");
    a.dialogs.saveAnswers = {folderOf(a) / "saved.sl1"};
    s.Button4->Click();
    EXPECT_EQ(s.RichEdit3->line(0), "0,1,-new");
}

TEST_F(SlideIndexWindow, APreRollWhoseFirstPageCannotBeDrawnStillReplacesTheIndex)
{
    load({sj("-old,,,,,,,,,,,,,,,,"), "a,,,,,,,,,,"});
    ASSERT_EQ(f().RichEdit3->line(0), "0,1,-old");
    f().CheckBox11->setChecked(true);
    // The window's left is no number: the draw stops the handler with its
    // conversion error.
    a.dialogs.clear();
    load({sj("-new,,,zz,,,,,,,,,,,,,"), "b,,,,,,,,,,"});
    EXPECT_FALSE(a.dialogs.shown.empty()) << "the bad field went unnoticed";
    EXPECT_EQ(f().RichEdit3->lines(), (Lines{"0,1,-new", closing(2)}));
}

TEST_F(SlideIndexWindow, EdgesOfTheBufferAndOfTheIndex)
{
    struct Case {
        const char* what;
        Lines buffer;
        std::function<void(display::TForm3&)> check;
    };
    const std::vector<Case> cases = {
        {"a lone page line at the end: not reached by the next page, shown from the index",
         {"-1,,,,", "a", "-2,,,,"},
         [](display::TForm3& s) {
             EXPECT_EQ(s.ShowNextPage(), 1);
             EXPECT_EQ(s.PageEnd, 2);
             EXPECT_EQ(s.RichEdit3->lines(), (Lines{"0,1,-1", "2,2,-2", closing(3)}));
             EXPECT_EQ(s.ShowSlideIndexEntry(1), 0);
             EXPECT_EQ(s.PageStart, 2);
             EXPECT_EQ(s.PageEnd, 3);
             EXPECT_EQ(s.Edit7->Text(), "-2,,,,");
             EXPECT_EQ(s.RichEdit1->lineCount(), 0);
             EXPECT_EQ(s.Label2->Caption(), "2");
             EXPECT_EQ(s.ShowSlideIndexEntry(2), 1) << "the closing line";
             EXPECT_EQ(s.PageStart, 2);
         }},
        {"a two-line buffer: page 1, then nothing",
         {"-1,,,,", "a"},
         [](display::TForm3& s) {
             EXPECT_EQ(s.PageStart, 0);
             EXPECT_EQ(s.PageEnd, 2);
             EXPECT_EQ(s.Label2->Caption(), "1");
             EXPECT_EQ(s.ShowNextPage(), 1);
             EXPECT_EQ(s.Label2->Caption(), "1");
         }},
        {"a first line that is a record still opens page 1",
         {"x,,,,,,,,,,", "y,,,,,,,,,,", "-2,,,,", "z,,,,,,,,,,"},
         [](display::TForm3& s) {
             EXPECT_EQ(s.Edit7->Text(), "x,,,,,,,,,,");
             EXPECT_EQ(s.PageEnd, 2);
             EXPECT_EQ(s.ShowNextPage(), 0);
             EXPECT_EQ(s.PageStart, 2);
             EXPECT_EQ(s.ShowPrevPage(), 0);
             EXPECT_EQ(s.PageStart, 0);
             EXPECT_EQ(s.PageEnd, 2);
             EXPECT_EQ(s.RichEdit1->lines(), (Lines{"y,,,,,,,,,,"}));
         }},
        {"F1 on the closing line keeps the shown page",
         {"-1,,,,", "a", "-2,,,,", "b"},
         [](display::TForm3& s) {
             s.ShowSlideIndexEntry(1);
             s.RichEdit3->selectLine(2);
             int k = ui::kVkF1;
             s.RichEdit3KeyDown(k, {});
             EXPECT_EQ(k, 0);
             EXPECT_EQ(s.PageStart, 2);
             EXPECT_EQ(s.Edit7->Text(), "-2,,,,");
             EXPECT_EQ(s.ScrollBufferToIndexLine(), 1) << "the caret is past the last line";
         }},
        {"Up on the first line does nothing",
         {"-1,,,,", "a", "-2,,,,", "b"},
         [](display::TForm3& s) {
             s.RichEdit3->selectLine(0);
             int k = ui::kVkUp;
             s.RichEdit3KeyDown(k, {});
             EXPECT_EQ(k, 0);
             EXPECT_EQ(s.RichEdit3->SelStart(), 0);
             EXPECT_EQ(s.RichEdit3->SelText(), s.RichEdit3->line(0) + "\r\n");
         }},
        {"an index of whole page lines is read by its first two fields",
         {"-1,stay,a.jpg,,,,,,,,,,,,,,", "a", "-2,clWhite,,,,,,,,,,,,,,,", "b", "c"},
         [](display::TForm3& s) {
             s.CheckBox3->setChecked(true);
             s.BuildSlideIndex();
             EXPECT_EQ(s.RichEdit3->lines(), (Lines{"0,1,-1,stay,a.jpg,,,,,,,,,,,,,,", "2,2,-2,clWhite,,,,,,,,,,,,,,,",
                                                     closing(5)}));
             EXPECT_EQ(s.ShowSlideIndexEntry(1), 0);
             EXPECT_EQ(s.PageStart, 2);
             EXPECT_EQ(s.PageEnd, 5);
             EXPECT_EQ(s.Label2->Caption(), "2");
             EXPECT_TRUE(s.RadioButton16->Checked());
         }},
        {"storing a page that lost two of its five records",
         {"-1,,,,", "a", "-2,,,,", "r1", "r2", "r3", "r4", "r5", "-3,,,,", "c"},
         [](display::TForm3& s) {
             s.ShowNextPage();
             ASSERT_EQ(s.PageStart, 2);
             ASSERT_EQ(s.PageEnd, 8);
             s.RichEdit1->deleteLine(3);
             s.RichEdit1->deleteLine(1);
             s.StorePage();
             EXPECT_EQ(s.PageEnd, s.PageStart + 4);
             EXPECT_EQ(s.RichEdit2->lines(), (Lines{"-1,,,,", "a", "-2,,,,", "r1", "r3", "r5", "-3,,,,", "c"}));
             EXPECT_EQ(s.ShowNextPage(), 0);
             EXPECT_EQ(s.Edit7->Text(), "-3,,,,");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f().CheckBox3->setChecked(false);
        load(c.buffer);
        c.check(f());
    }
}

TEST_F(SlideIndexWindow, F1ShowsTheSelectedPageAndMovesTheSelectionOn)
{
    load(threePages());
    auto& s = f();
    ASSERT_TRUE(w().realTimeDisplay());
    s.RichEdit3->selectLine(1);
    key(Qt::Key_F1);
    EXPECT_FALSE(w().realTimeDisplay()) << "the screen was taken for slides";
    EXPECT_EQ(s.Label2->Caption(), "2");
    EXPECT_EQ(s.PageStart, 20);
    EXPECT_EQ(s.PageEnd, 40);
    EXPECT_EQ(s.RichEdit1->line(0), "p2r0,,,,,,,,,,");
    EXPECT_TRUE(wholeLineSelected(2));
    // "連動スクロール": the buffer shows the selected line's page at its top.
    EXPECT_EQ(s.RichEdit2->TopLine(), 40);

    key(Qt::Key_F1);
    EXPECT_EQ(s.Label2->Caption(), "3");
    EXPECT_TRUE(wholeLineSelected(3)) << "the closing line";
    // On the closing line the last page stays, and the caret goes past it.
    key(Qt::Key_F1);
    EXPECT_EQ(s.Label2->Caption(), "3");
    EXPECT_EQ(s.PageStart, 40);
    EXPECT_EQ(s.RichEdit3->SelStart(), static_cast<int>(s.RichEdit3->Text().size()));

    // The arrows move the selection and the buffer with it.
    s.RichEdit3->selectLine(0);
    key(Qt::Key_Down);
    EXPECT_TRUE(wholeLineSelected(1));
    EXPECT_EQ(s.RichEdit2->TopLine(), 20);
    key(Qt::Key_Up);
    EXPECT_TRUE(wholeLineSelected(0));
    EXPECT_EQ(s.RichEdit2->TopLine(), 0);
    s.CheckBox5->setChecked(false);
    key(Qt::Key_Down);
    EXPECT_EQ(s.RichEdit2->TopLine(), 0);
}

TEST_F(SlideIndexWindow, KeysGoIntoTheIndexOnlyWithAltHeld)
{
    load(threePages());
    auto& s = f();
    for (const int vk : {ui::kVkF1, ui::kVkDown, ui::kVkUp, int{'A'}, ui::kVkEnd, ui::kVkReturn}) {
        for (const bool alt : {false, true}) {
            s.RichEdit3->selectLine(1);
            int k = vk;
            s.RichEdit3KeyDown(k, ui::ShiftState{false, false, alt});
            EXPECT_EQ(k, alt ? vk : 0) << vk << (alt ? " with Alt" : "");
        }
    }
    // Typed keys never reach the text, and F1 with Alt held still shows.
    const std::string index = s.RichEdit3->Text();
    s.RichEdit3->selectLine(1);
    keyClick(s.RichEdit3->widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    keyClick(s.RichEdit3->widget(), Qt::Key_Return);
    EXPECT_EQ(s.RichEdit3->Text(), index);
    key(Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(s.Label2->Caption(), "2");
    EXPECT_TRUE(wholeLineSelected(2));
}

TEST_F(SlideIndexWindow, AnIndexOlderThanTheBufferIsBuiltAgainBeforeF1UsesIt)
{
    load(threePages());
    auto& s = f();
    // Page 1 grows by three lines; the index still names the old lines.
    for (int i = 0; i < 3; ++i)
        s.RichEdit1->addLine("added,,,,,,,,,,");
    s.StorePage();
    ASSERT_EQ(s.RichEdit3->line(1), sj("20,2,-2ページ"));
    s.RichEdit3->selectLine(1);
    key(Qt::Key_F1);
    EXPECT_EQ(s.RichEdit3->line(1), sj("23,2,-2ページ"));
    EXPECT_EQ(s.PageStart, 23);
    EXPECT_EQ(s.Edit7->Text(), sj("-2ページ,,,,,,,,,,,,,,,,"));
    EXPECT_TRUE(wholeLineSelected(2));
}

TEST_F(SlideIndexWindow, WhatRunsDuringTheBuildsLoopPassIsHandledAndTheBuildEndsWhole)
{
    setMembers(a, {{"192.168.1.99", true}});
    std::string error;
    std::unique_ptr<net::PortBinding> x = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
    load(threePages());
    auto& s = f();
    lan.clock.runUntilIdle();
    ASSERT_TRUE(w().realTimeDisplay());
    const Lines whole = s.RichEdit3->lines();

    // Every state the index passes through, and at the second line of the
    // build a page from a member and a second build asked for, both run by
    // the loop's next pass.
    std::vector<Lines> seen;
    bool pageHandled = false;
    bool fired = false;
    s.RichEdit3->OnChange = [&] {
        seen.push_back(s.RichEdit3->lines());
        if (fired || s.RichEdit3->lineCount() != 2)
            return;
        fired = true;
        x->sendTo("192.168.1.10", 6733, sj("-受信,stay,,,,,,,,,,,,,,,"), nullptr);
        x->sendTo("192.168.1.10", 6733, "received,10,10,,,,,,,,", nullptr);
        x->sendTo("192.168.1.10", 6733, "$set$", nullptr);
        lan.clock.post([&] {
            pageHandled = !w().realTimeDisplay();
            s.BuildSlideIndex();
            EXPECT_EQ(s.RichEdit3->lineCount(), 2) << "the nested request returned at once";
        });
    };
    s.BuildSlideIndex();
    s.RichEdit3->OnChange = nullptr;

    EXPECT_TRUE(pageHandled);
    EXPECT_EQ(s.RichEdit3->lines(), whole);
    // The first build grew line by line to its end, the second began on an
    // empty index and did likewise: never a line of one among the other's.
    int builds = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].empty()) {
            ++builds;
            continue;
        }
        ASSERT_GT(i, 0u);
        const Lines& before = seen[i - 1];
        ASSERT_EQ(seen[i].size(), before.size() + 1) << i;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), seen[i].begin())) << i;
    }
    EXPECT_EQ(builds, 2) << "the index was cleared by each build";
    EXPECT_EQ(seen.back(), whole);
    // The received page went to the display, never into the buffer.
    EXPECT_EQ(s.RichEdit2->lines(), threePages());
}

// The show's datagrams on the slide port: the page line, each record ("　"
// for an empty one) and "$set$", to every checked member.
TEST_F(SlideIndexWindow, F1SendsTheShownPageToEveryCheckedMember)
{
    setMembers(a, {{"192.168.1.20", true}, {"192.168.1.30", false}, {"192.168.1.40", true}});
    load({"-1,,,,", "one,,,,,,,,,,", "", "three,,,,,,,,,,", "-2,,,,", "b,,,,,,,,,,"});
    lan.lan.clearSent();
    f().RichEdit3->selectLine(0);
    key(Qt::Key_F1);
    lan.clock.runUntilIdle();
    const Lines page = {"-1,,,,", "one,,,,,,,,,,", sj("　"), "three,,,,,,,,,,", "$set$"};
    for (const char* member : {"192.168.1.20", "192.168.1.30", "192.168.1.40"}) {
        Lines got;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toAddress == member && r.toPort == 6733)
                got.push_back(r.bytes);
        EXPECT_EQ(got, std::string(member) == "192.168.1.30" ? Lines{} : page) << member;
    }
    EXPECT_TRUE(wholeLineSelected(1));

    // "送信する" off: shown, not sent.
    f().CheckBox1->setChecked(false);
    lan.lan.clearSent();
    key(Qt::Key_F1);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(lan.lan.sent().empty());
    EXPECT_EQ(f().Label2->Caption(), "2");
}

TEST_F(SlideIndexWindow, TheTextBoxKeysMoveBetweenLinesAndPages)
{
    load({"-1,,,,", "one,,,,,,,,,,", "two,,,,,,,,,,", "-2,,,,", "b,,,,,,,,,,"});
    auto& s = f();
    const auto press = [&](int vk) {
        int k = vk;
        s.Edit5KeyDown(k, {});
        EXPECT_EQ(k, 0) << vk;
    };
    press(ui::kVkDown);
    EXPECT_EQ(s.Edit1->Text(), "2");
    EXPECT_EQ(s.Edit5->Text(), "two");
    press(ui::kVkDown);
    EXPECT_EQ(s.Edit1->Text(), "2") << "pulled back to the last line";
    press(ui::kVkUp);
    press(ui::kVkUp);
    EXPECT_EQ(s.Edit1->Text(), "1");
    EXPECT_EQ(s.Edit5->Text(), "one");

    // Enter in an empty box: the line keeps a blank, a new line follows it
    // with the added-line default and the hint selected.
    s.Edit5->setText({});
    press(ui::kVkReturn);
    EXPECT_EQ(s.RichEdit1->lines(), (Lines{" ,,,,,,,,,,", ",,r1,,,c,c,,,,", "two,,,,,,,,,,"}));
    EXPECT_EQ(s.Edit1->Text(), "2");
    EXPECT_TRUE(s.RadioButton5->Checked());
    EXPECT_EQ(s.Edit3->Text(), "1");
    EXPECT_EQ(s.Edit5->Text(), sj("Enterで保存し新行追加した。"));
    EXPECT_EQ(s.Edit5->SelText(), s.Edit5->Text());
    // Its release composes the line with the hint.
    s.Edit5KeyUp(ui::kVkReturn);
    EXPECT_EQ(text::splitFields(s.RichEdit1->line(1), ',').at(0), sj("Enterで保存し新行追加した。"));
    EXPECT_EQ(s.RichEdit2->lineCount(), 5) << "nothing stored yet";

    // Page Down on the editing tab stores the edited page and shows the next.
    s.PageControl1->setActivePage(s.TabEdit);
    press(ui::kVkNext);
    EXPECT_EQ(s.Label2->Caption(), "2");
    EXPECT_EQ(s.RichEdit2->lineCount(), 6);
    EXPECT_EQ(s.RichEdit2->line(1), " ,,,,,,,,,,");
    press(ui::kVkPrior);
    EXPECT_EQ(s.Label2->Caption(), "1");
    press(ui::kVkPrior);
    EXPECT_EQ(s.Label2->Caption(), "1") << "no page before the first";

    // Other keys go on to the box.
    int k = 'A';
    s.Edit5KeyDown(k, {});
    EXPECT_EQ(k, 'A');
}

TEST_F(SlideIndexWindow, ThePictureFontAndColourButtonsMarkAndCommitThePage)
{
    load({"-1,,,,", "one,,,,,,,,,,"});
    auto& s = f();
    s.PageControl1->setActivePage(s.TabEdit);

    // "画指定": the note first while the warning switch is on.
    w().CheckBox23->setChecked(true);
    s.Edit20->setText("0");
    s.Edit21->setText("0");
    a.dialogs.fileAnswers = {folderOf(a) / "絵.jpg"};
    s.Button22->Click();
    EXPECT_EQ(a.dialogs.countContaining(sj("挿入画のファイルは、必ずＭｉｒｅｌｏと")), 1);
    const ui::OpenFileRequest& asked = a.dialogs.filesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "bmp");
    EXPECT_EQ(asked.FileName, sj("背景.jpg"));
    EXPECT_EQ(asked.Filter, sj("JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(s.Edit5->Text(), sj("絵.jpg"));
    EXPECT_TRUE(s.RadioButton34->Checked());
    EXPECT_FALSE(s.RadioButton34->TabStop());
    EXPECT_EQ(s.RichEdit2->line(1), sj("絵.jpg,,,,,,,,100,100,"));
    EXPECT_FALSE(s.PageEdited);
    // A name with a comma could never be found again: refused.
    a.dialogs.fileAnswers = {folderOf(a) / "a,b.jpg"};
    s.Button22->Click();
    EXPECT_EQ(s.Edit5->Text(), sj("絵.jpg"));
    a.dialogs.fileAnswers = {std::nullopt};
    s.Button22->Click();
    EXPECT_EQ(s.Edit5->Text(), sj("絵.jpg"));

    a.dialogs.fontAnswers = {ui::FontSpec{sj("ＭＳ 明朝")}};
    s.Button23->Click();
    EXPECT_EQ(s.Edit17->Text(), sj("ＭＳ 明朝"));
    EXPECT_TRUE(s.RadioButton37->Checked());
    EXPECT_EQ(text::splitFields(s.RichEdit2->line(1), ',').at(10), sj("ＭＳ 明朝"));

    a.dialogs.colorAnswers = {ui::Color{255}};
    s.Button24->Click();
    EXPECT_EQ(s.Edit18->Text(), "255");
    EXPECT_TRUE(s.RadioButton38->Checked());
    EXPECT_EQ(text::splitFields(s.RichEdit2->line(0), ',').at(1), "255");

    // "改行数で指定": one line break, out of the tab order.
    s.RadioButton5->Click();
    EXPECT_EQ(s.Edit3->Text(), "1");
    EXPECT_FALSE(s.RadioButton5->TabStop());

    // Away from the editing tab nothing is stored, even when marked.
    s.PageControl1->setActivePage(s.TabShowSend);
    a.dialogs.colorAnswers = {ui::Color{0}};
    s.Button24->Click();
    EXPECT_EQ(text::splitFields(s.RichEdit2->line(0), ',').at(1), "255");
    EXPECT_TRUE(s.PageEdited);
}

TEST_F(SlideIndexWindow, FramelessButtonLeavesTheFocusInTheIndexWhileTheShowTabStands)
{
    f().Show();
    f().widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f().widget(), 5000));
    f().PageControl1->setActivePage(f().TabShowSend);
    QApplication::processEvents();
    QTest::mouseClick(f().Button17->widget(), Qt::LeftButton);
    QApplication::processEvents();
    lan.clock.runUntilIdle();
    QApplication::processEvents();
    EXPECT_TRUE(f().RichEdit3->Focused()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

} // namespace
} // namespace mirelo::testing
