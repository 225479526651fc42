// Editing a caret pre-roll a page at a time through the editor window, in
// virtual time with scripted dialogs: the caret index and its keys, the edit
// box and what typing in it does, the page operations, the markup keys and
// the source text box.
#include "slide-editor/caret/caret_markup.h"
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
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

std::string end(int count) { return std::to_string(count) + sj(",●前ロール最後●"); }

// Three pages: the second with a time and two lines.
const std::initializer_list<const char*> kThreePages = {"/", "一頁目", "/,00:00:02:000", "二頁目", "二の二", "/", "三頁目"};

struct CaretPages : ::testing::Test, FakeServices {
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
    std::filesystem::path file(const char* name) const { return dir() / name; }
    void load(const Lines& lines, const char* name = "c.txt")
    {
        std::ofstream(file(name), std::ios::binary) << slides::slideFileText(lines);
        dialogs.fileAnswers.push_back(file(name));
        e().Button63Click();
    }
    QImage preview() const { return program->previewWindow().Image2->Picture().image(); }
    // Typed into the edit box at byte position at (the end for -1), as the
    // user types with the box in focus.
    void type(const std::string& cp932Text, int at = -1)
    {
        if (!e().EditBoxActive)
            e().RichEdit4Enter();
        e().RichEdit4->setSelStart(at < 0 ? static_cast<int>(e().RichEdit4->Text().size()) : at);
        e().RichEdit4->typeText(cp932Text);
    }
    void indexKey(int key, ui::ShiftState shift = {})
    {
        e().RichEdit4Exit();
        e().RichEdit8KeyDown(key, shift);
        EXPECT_EQ(key, 0);
    }
    Lines box() const { return e().RichEdit4->lines(); }
    Lines roll() const { return e().RichEdit7->lines(); }
    Lines index() const { return e().RichEdit8->lines(); }
    int indexLine() const { return e().RichEdit8->lineAt(e().RichEdit8->SelStart()); }
};

TEST_F(CaretPages, ALoadShowsPageOneAndNeverTheLinesAboveTheFirstSeparator)
{
    // Before a load the two boxes hold their help lines, and the index keys
    // convert nothing.
    EXPECT_EQ(index().front(), sj("★編集する行を指定します。"));
    EXPECT_EQ(box().size(), 9u);
    indexKey(ui::kVkF1);
    EXPECT_EQ(dialogs.count(sj("前ロールが読み込まれていません。")), 1);
    indexKey(ui::kVkDown, {false, true, false});
    EXPECT_EQ(dialogs.count(sj("前ロールが読み込まれていません。")), 1);
    EXPECT_EQ(index().size(), 5u);

    load(cp932(kThreePages));
    EXPECT_EQ(index(), (Lines{"0,1," + sj("一頁目"), "2,2," + sj("二頁目二の二"), "5,3," + sj("三頁目"), end(7)}));
    EXPECT_EQ(box(), cp932({"一頁目"}));
    EXPECT_EQ(e().Edit52->Text(), "/");
    EXPECT_EQ(e().ShownPageStart, 0);
    EXPECT_EQ(e().ShownPageEnd, 2);
    EXPECT_EQ(e().ShownPageNumber, 1);
    EXPECT_EQ(e().Label2->Caption(), "1");
    ASSERT_FALSE(e().RichEdit1->lines().empty());
    EXPECT_TRUE(e().RichEdit1->line(0).starts_with(sj("一頁目,")));

    // Lines above the first separator are never shown, neither in the edit
    // box nor on the preview.
    load(cp932({"/", "本文"}));
    const QImage alone = preview();
    load(cp932({"前書き", "/", "本文"}));
    EXPECT_EQ(box(), cp932({"本文"}));
    EXPECT_EQ(e().ShownPageStart, 1);
    EXPECT_EQ(preview(), alone);
    load(cp932({"/", "別文"}));
    EXPECT_NE(preview(), alone);
}

TEST_F(CaretPages, IndexKeysStoreStepAndShow)
{
    load(cp932(kThreePages));
    // Up on the first line shows page 1 again.
    indexKey(ui::kVkUp);
    EXPECT_EQ(indexLine(), 0);
    EXPECT_EQ(box(), cp932({"一頁目"}));
    EXPECT_EQ(e().Label2->Caption(), "1");
    indexKey(ui::kVkF1);
    EXPECT_EQ(box(), cp932({"二頁目", "二の二"}));
    EXPECT_EQ(e().Edit52->Text(), "/,00:00:02:000");
    EXPECT_EQ(e().Label2->Caption(), "2");
    indexKey(ui::kVkDown);
    EXPECT_EQ(box(), cp932({"三頁目"}));
    // F1 on the last page selects the end line and keeps the page.
    indexKey(ui::kVkF1);
    EXPECT_EQ(indexLine(), 3);
    EXPECT_EQ(box(), cp932({"三頁目"}));
    EXPECT_EQ(e().ShownPageStart, 5);
    EXPECT_EQ(e().Label2->Caption(), "3");
    indexKey(ui::kVkUp);
    EXPECT_EQ(indexLine(), 2);
    EXPECT_EQ(box(), cp932({"三頁目"}));
    // Any other key is swallowed and changes nothing.
    int letter = 'A';
    e().RichEdit8KeyDown(letter, {});
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(roll(), cp932(kThreePages));
    // A click shows the page under the caret.
    e().RichEdit8->setSelStart(0);
    e().RichEdit8MouseDown();
    EXPECT_EQ(box(), cp932({"一頁目"}));
}

TEST_F(CaretPages, ALineThatIsOnlyTheSeparatorSplitsAtOnce)
{
    load(cp932(kThreePages));
    // The box ends with a line break: what is typed at its end is a line.
    type(sj("下"));
    EXPECT_EQ(index().size(), 4u);
    EXPECT_EQ(roll(), cp932(kThreePages)); // not stored yet
    const int second = static_cast<int>(sj("一頁目\r\n").size());
    type("\r\n", second);
    type("/", second);
    EXPECT_EQ(roll(), cp932({"/", "一頁目", "/", "下", "/,00:00:02:000", "二頁目", "二の二", "/", "三頁目"}));
    EXPECT_EQ(index(), (Lines{"0,1," + sj("一頁目"), "2,2," + sj("下"), "4,3," + sj("二頁目二の二"),
                              "7,4," + sj("三頁目"), end(9)}));
    EXPECT_EQ(box(), cp932({"一頁目"}));
    EXPECT_EQ(e().ShownPageEnd, 2);
    indexKey(ui::kVkF1);
    EXPECT_EQ(box(), cp932({"下"}));
    EXPECT_EQ(e().Edit52->Text(), "/");
}

TEST_F(CaretPages, KeysThatComeDuringALongOperationWaitForItsEnd)
{
    load(cp932(kThreePages));
    // F1 twice and a click while the load reads its lines: one F1 runs,
    // after the load has shown page 1.
    bool busy = false;
    lan.clock.post([&] {
        busy = e().EditorBusy;
        for (int key : {ui::kVkF1, ui::kVkF1}) {
            e().RichEdit8KeyDown(key, {});
            EXPECT_EQ(key, 0);
        }
    });
    load(cp932(kThreePages), "again.txt");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(e().EditorBusy);
    EXPECT_EQ(box(), cp932({"二頁目", "二の二"}));
    EXPECT_EQ(e().Label2->Caption(), "2");
}

TEST_F(CaretPages, ATimedSeparatorSplitsOnlyAtTheNextStore)
{
    load(cp932(kThreePages));
    type("/,00:01:00:000\r\n" + sj("後"));
    EXPECT_EQ(roll(), cp932(kThreePages));
    EXPECT_EQ(index().size(), 4u);
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), cp932({"/", "一頁目", "/,00:01:00:000", "後", "/,00:00:02:000", "二頁目", "二の二", "/", "三頁目"}));
    EXPECT_EQ(index().size(), 5u);
    EXPECT_EQ(box(), cp932({"後"}));
    EXPECT_EQ(e().Edit52->Text(), "/,00:01:00:000");
    EXPECT_EQ(e().Label2->Caption(), "2");
}

TEST_F(CaretPages, JoiningPages)
{
    const std::string joined = sj("<--以下が結合したページ-->");
    // Page 2 into page 1: the index stays on line 1, now the former page 3.
    load(cp932(kThreePages));
    indexKey(ui::kVkF1);
    e().Button100Click();
    EXPECT_EQ(roll().at(2), joined + "/,00:00:02:000");
    EXPECT_EQ(index(), (Lines{"0,1," + sj("一頁目") + joined + "/" + sj("二頁目二の二"), "5,2," + sj("三頁目"), end(7)}));
    EXPECT_EQ(indexLine(), 1);
    EXPECT_EQ(box(), cp932({"三頁目"}));

    // The second of two pages: the joined page is shown and stays joined.
    load(cp932({"/", "A", "/", "B"}));
    indexKey(ui::kVkF1);
    e().Button100Click();
    EXPECT_EQ(indexLine(), 0);
    EXPECT_EQ(box(), (Lines{"A", joined + "/", "B"}));
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), (Lines{"/", "A", joined + "/", "B"}));

    // Page 1: its lines stand above the first separator, and the whole
    // text no longer converts.
    load(cp932(kThreePages));
    e().Button100Click();
    EXPECT_EQ(roll().front(), joined + "/");
    EXPECT_EQ(index().front(), "2,1," + sj("二頁目二の二"));
    dialogs.saveAnswers.push_back(file("s.sl1"));
    e().Button86Click();
    EXPECT_EQ(dialogs.count(sj("一行目がページ区切り記号ではない。")), 1);

    // The only page: no page is left to show, and a store adds nothing.
    load(cp932({"/", "A"}));
    e().Button100Click();
    EXPECT_TRUE(box().empty());
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), (Lines{joined + "/", "A"}));
}

TEST_F(CaretPages, InsertingAPageAndStartingFromNothing)
{
    load(cp932(kThreePages));
    indexKey(ui::kVkF1);
    indexKey(ui::kVkF1);
    e().Button87Click();
    EXPECT_EQ(index().at(3), "7,4,");
    EXPECT_EQ(index().at(4), end(8));
    EXPECT_EQ(roll().back(), "/");
    EXPECT_TRUE(box().empty());
    EXPECT_EQ(e().Label2->Caption(), "4");

    // "ﾛｰﾙ初期化", one line typed, F1: page 1 with its title. The text
    // form's separator does not bear on the caret form.
    e().Edit19->setText("#");
    e().Button4Click();
    EXPECT_EQ(index(), (Lines{end(0)}));
    type("abc");
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), (Lines{"/", "abc"}));
    EXPECT_EQ(index(), (Lines{"0,1,abc", end(2)}));
}

TEST_F(CaretPages, ALoadWithoutSeparatorsAppendsTheFirstPage)
{
    load({"x", "y"});
    EXPECT_EQ(index(), (Lines{end(2)}));
    EXPECT_TRUE(box().empty());
    type("abc");
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), (Lines{"x", "y", "/", "abc"}));
    EXPECT_EQ(index(), (Lines{"2,1,abc", end(4)}));
}

TEST_F(CaretPages, CommentLinesAreKeptButNotDrawn)
{
    load(cp932({"/", "一頁目"}));
    const QImage plain = preview();
    type(sj("<-メモ\r\n$設定"));
    EXPECT_EQ(preview(), plain);
    type(sj("\r\n二行目"));
    EXPECT_NE(preview(), plain);
    indexKey(ui::kVkF1);
    EXPECT_EQ(roll(), cp932({"/", "一頁目", "<-メモ", "$設定", "二行目"}));
    EXPECT_EQ(index().front(), "0,1," + sj("一頁目<-メモ$設定二行目"));
}

TEST_F(CaretPages, IndexTitlesWithoutRubyWhileTheSwitchIsOn)
{
    e().CheckBox13->setChecked(true);
    load(cp932({"/", "^今日[きょう]は", "/", std::string(120, 'a').c_str()}));
    EXPECT_EQ(index().at(0), "0,1," + sj("今日は"));
    EXPECT_EQ(index().at(1), "2,2," + std::string(100, 'a'));
}

TEST_F(CaretPages, MarkupKeysInBothBoxes)
{
    load(cp932({"/", "今日は"}));
    e().RichEdit4Enter();
    ui::RichEdit& b = *e().RichEdit4;
    b.setSelStart(0);
    b.setSelLength(4);
    int key = ui::kVkF2;
    e().RichEdit4KeyDown(key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(b.Text(), sj("^今日[]は\r\n"));
    EXPECT_EQ(b.SelStart(), 6);
    // The edit is converted as typing is.
    EXPECT_TRUE(e().RichEdit1->line(0).starts_with(sj("今日,")));
    b.typeText(sj("きょう"));
    key = ui::kVkF3;
    e().RichEdit4KeyDown(key, {});
    EXPECT_EQ(b.line(0), sj("^今日[きょう]は,ルビ"));
    key = ui::kVkF4;
    e().RichEdit4KeyDown(key, {});
    EXPECT_EQ(b.line(0), sj("<-★^今日[きょう]は,ルビ"));
    EXPECT_EQ(b.SelStart(), 4);
    // Over a line break the wrap is refused.
    b.selectAll();
    key = ui::kVkF2;
    dialogs.clear();
    e().RichEdit4KeyDown(key, {});
    EXPECT_EQ(dialogs.count(sj("行を超えて指定はできません。")), 1);
    // Other keys are left to the box.
    key = 'A';
    e().RichEdit4KeyDown(key, {});
    EXPECT_EQ(key, 'A');

    // The source text box takes the same keys.
    e().RichEdit9->setText("abc");
    e().RichEdit9->setSelStart(1);
    key = ui::kVkF4;
    e().RichEdit9KeyDown(key, {});
    EXPECT_EQ(e().RichEdit9->Text(), sj("<-★abc"));
}

TEST_F(CaretPages, SourceTextLoadsAppendsAndClears)
{
    std::ofstream(file("s.txt"), std::ios::binary) << "a\r\nb\r\n";
    dialogs.fileAnswers.push_back(file("s.txt"));
    e().Button65Click();
    EXPECT_EQ(e().RichEdit9->lines(), (Lines{"a", "b"}));
    EXPECT_EQ(e().Label104->Caption(), "s.txt");
    e().CheckBox1->setChecked(true);
    dialogs.fileAnswers.push_back(file("s.txt"));
    e().Button65Click();
    EXPECT_EQ(e().RichEdit9->lines(), (Lines{"a", "b", "a", "b"}));
    // A file that cannot be read keeps the text.
    dialogs.fileAnswers.push_back(file("missing.txt"));
    e().CheckBox1->setChecked(false);
    e().Button65Click();
    EXPECT_EQ(e().RichEdit9->lines().size(), 4u);
    e().Button103Click();
    EXPECT_TRUE(e().RichEdit9->lines().empty());
    EXPECT_EQ(e().Label104->Caption(), sj("消去"));
}

TEST_F(CaretPages, GroupCaptionsShowTheFocusAndTheFontGoesToTheSixBoxes)
{
    e().RichEdit8Enter();
    EXPECT_EQ(e().GroupBox53->font().Color, ui::clRed);
    e().RichEdit8Exit();
    EXPECT_EQ(e().GroupBox53->font().Color, ui::clBlack);
    e().RichEdit4Enter();
    EXPECT_EQ(e().GroupBox56->font().Color, ui::clRed);
    EXPECT_TRUE(e().EditBoxActive);
    e().RichEdit4Exit();
    EXPECT_EQ(e().GroupBox56->font().Color, ui::clBlack);
    EXPECT_FALSE(e().EditBoxActive);

    ui::FontSpec big = e().RichEdit4->font();
    big.Size = 20;
    big.Name = "Serif";
    for (auto click : {&TF_slide_editer::Button59Click, &TF_slide_editer::Button88Click}) {
        dialogs.fontAnswers.push_back(big);
        (e().*click)();
        for (ui::Memo* box : {e().RichEdit4, e().RichEdit8, e().RichEdit9, e().RichEdit11, e().Memo2, e().Memo4})
            EXPECT_EQ(box->font().Size, big.Size) << box->Name();
        big.Size = 9;
    }
    // A cancel keeps the font.
    dialogs.fontAnswers.push_back(std::nullopt);
    e().Button59Click();
    EXPECT_EQ(e().RichEdit4->font().Size, 9);
}

TEST_F(CaretPages, SlideIndexStepsThroughTheSlideBuffer)
{
    struct Case {
        Lines buffer;
        Lines index;
    };
    const std::string a = "-A,clWhite,,0,0,640,480,,,,,,,";
    const std::string b = "-B,clWhite,,0,0,640,480,,,,,,,";
    const std::string record = "abc,20,20,36,clBlack,,,,,,";
    for (const Case& c : {Case{{}, {end(0)}}, Case{{a, record, b}, {"0,1,-A", "2,2,-B", end(3)}}}) {
        e().RichEdit2->setText(slides::slideFileText(c.buffer));
        e().BuildSlideIndex();
        EXPECT_EQ(e().RichEdit3->lines(), c.index);
    }
    ui::RichEdit& index = *e().RichEdit3;
    auto press = [&](int key) {
        e().RichEdit3KeyDown(key, {});
        return key;
    };
    auto line = [&] { return index.lineAt(index.SelStart()); };
    // F1 shows the page and selects the next line.
    index.setSelStart(0);
    EXPECT_EQ(press(ui::kVkF1), 0);
    EXPECT_EQ(e().Edit7->Text(), a);
    EXPECT_EQ(e().RichEdit1->lines(), Lines{record});
    EXPECT_EQ(e().Label2->Caption(), "1");
    EXPECT_EQ(line(), 1);
    EXPECT_EQ(press(ui::kVkF1), 0);
    EXPECT_EQ(e().Edit7->Text(), b);
    EXPECT_TRUE(e().RichEdit1->lines().empty());
    EXPECT_EQ(e().Label2->Caption(), "2");
    // F1 on the end line loads nothing and draws nothing new.
    EXPECT_EQ(line(), 2);
    const QImage shown = preview();
    press(ui::kVkF1);
    EXPECT_EQ(e().Edit7->Text(), b);
    EXPECT_EQ(preview(), shown);
    // Down on the last line stays; Up on the first changes nothing and
    // the key goes to the box; a letter never does.
    index.selectLine(2);
    EXPECT_EQ(press(ui::kVkDown), 0);
    EXPECT_EQ(line(), 2);
    EXPECT_EQ(press(ui::kVkUp), 0);
    EXPECT_EQ(line(), 1);
    index.setSelStart(0);
    EXPECT_EQ(press(ui::kVkUp), ui::kVkUp);
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(press('A'), 0);
    EXPECT_EQ(index.lines().size(), 3u);
}

TEST(CaretMarkup, RubyWrapAndLineMarks)
{
    using namespace slide_editor::caret;
    // 300 bytes whose only line break lies after byte 253.
    const std::string long300 = std::string(260, 'a') + "\r\n" + std::string(38, 'b');
    const RubyWrapEdit wrapped = wrapRuby(long300, 0, 300);
    ASSERT_EQ(wrapped.result, RubyWrap::Wrapped);
    EXPECT_EQ(wrapped.edit.text, "^" + long300 + "[]");
    EXPECT_EQ(wrapped.edit.caret, 302);
    const std::string early = std::string(10, 'a') + "\r\n" + std::string(288, 'b');
    EXPECT_EQ(wrapRuby(early, 0, 300).result, RubyWrap::OverLineBreak);
    EXPECT_EQ(wrapRuby("abc", 1, 0).result, RubyWrap::Nothing);
    // A selection ending inside "ー" (81 5B) takes it whole.
    const std::string bar = "a" + sj("ー") + "b";
    const RubyWrapEdit widened = wrapRuby(bar, 0, 2);
    ASSERT_EQ(widened.result, RubyWrap::Wrapped);
    EXPECT_EQ(widened.edit.length, 3);
    EXPECT_EQ(widened.edit.text, "^a" + sj("ー") + "[]");
    // A selection past the end is cut to the text.
    EXPECT_EQ(wrapRuby("ab", 1, 50).edit, (MarkupEdit{1, 1, "^b[]", 4}));

    const std::string two = "ab\r\ncd";
    EXPECT_EQ(appendRubyMark(two, 5), (MarkupEdit{6, 0, sj(",ルビ"), 6 + 5}));
    EXPECT_EQ(appendRubyMark(two, 3), (MarkupEdit{2, 0, sj(",ルビ"), 2 + 5}));
    EXPECT_EQ(prependCommentMark(two, 4), (MarkupEdit{4, 0, sj("<-★"), 8}));
    EXPECT_EQ(prependCommentMark(two, 0), (MarkupEdit{0, 0, sj("<-★"), 4}));
    EXPECT_EQ(prependCommentMark("ab\r\n", 4), (MarkupEdit{4, 0, sj("<-★"), 8}));
}

} // namespace
} // namespace mirelo::testing
