// The source text tools on RichEdit9: find and replace through the dialogs'
// events, the jump to a line, the line numbers, and the colour buttons of
// the editor window.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;

// Everything a test needs to drive the editor window: a fake host on a simulated LAN, a temporary
// folder and the program itself. The order of the members matters. The host is built from the LAN,
// and the program comes last so that it is destroyed first, while the network, folder and fake
// services it was given still exist.
struct Editor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.32/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    Editor()
    {
        // The services are handed over one by one in the order of the fields of app::Services, so
        // a new field there shifts what this list fills.
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        EXPECT_TRUE(program->start());
        // Moves the simulated clock on and drains what is due, so that work queued by the start is
        // not left to run in the middle of a test.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        // Drops whatever the start showed. The tests compare the whole list of messages, so one
        // left over would fail them.
        dialogs.clear();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    ui::RichEdit& source() const { return *e().RichEdit9; }
    // The texts of the dialogs recorded since the last clear, in the order shown. Comparing the
    // whole list checks the number of messages as well as their wording.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& s : dialogs.shown)
            out.push_back(s.text);
        return out;
    }
};

// Numbered lines joined by CR LF with no break after the last, so the text has exactly count
// lines: lines(3, "x") gives x1, x2 and x3 with two breaks between them.
std::string lines(int count, const std::string& stem)
{
    std::string t;
    for (int i = 1; i <= count; ++i)
        t += stem + std::to_string(i) + (i < count ? "\r\n" : "");
    return t;
}

// The byte position line i starts at, each line break two bytes.
int lineStart(const ui::RichEdit& r, int i)
{
    int at = 0;
    for (int k = 0; k < i; ++k)
        at += static_cast<int>(r.line(k).size()) + 2;
    return at;
}

// Sets the selection and the dialog's options by hand and fires OnFind as the dialog would, so no
// button or real dialog is involved.
TEST(SourceTextFind, FindsDownOverlappingAndUpBeforeTheSelectionWithoutWrapping)
{
    struct Case {
        const char* name;
        std::string text;
        // Positions and lengths are in bytes, not characters: in 漢字ab the match is at 4, after two
        // double-byte characters.
        int selStart, selLength;
        std::string find;
        bool down, matchCase, wholeWord;
        int found; // -1: "検索が終わりました。" and the selection kept
    };
    // In "aaa" with the first two letters selected, the next "aa" is at 1, so a search down must
    // begin inside the selection and not at its end. Going up from 6 in "ab ab ab" gives 3, the
    // nearest match before the selection, not the one at 0.
    const std::vector<Case> cases = {
        {"up at the very start", "abc", 0, 0, "a", false, true, false, -1},
        {"down with the match selected finds the overlapping one", "aaa", 0, 2, "aa", true, true, false, 1},
        {"a match ending at the last character", "xyab", 0, 0, "ab", true, true, false, 2},
        {"nothing further down", "ab x", 1, 0, "ab", true, true, false, -1},
        {"up: the last one before the selection", "ab ab ab", 6, 0, "ab", false, true, false, 3},
        {"mixed text down", sj("漢字ab表示ab"), 0, 0, "ab", true, true, false, 4},
        {"match case off folds full-width letters", sj("xＡ"), 0, 0, sj("ａ"), true, false, false, 1},
        {"but not half-width against full-width", sj("Ａ"), 0, 0, "A", true, false, false, -1},
        {"whole word between blank and stop", "x ab.", 0, 0, "ab", true, true, true, 2},
        {"not inside a word", "xab", 0, 0, "ab", true, true, true, -1},
        {"after a double-byte character", sj("あab"), 0, 0, "ab", true, true, true, 2},
    };
    for (const Case& c : cases) {
        // A new editor for each case, so that no message, selection or dialog option carries over
        // from the one before.
        Editor ed;
        ed.source().setText(c.text);
        ed.source().setSelStart(c.selStart);
        ed.source().setSelLength(c.selLength);
        ui::FindDialog& d = ed.e().FindDialog1;
        d.FindText = c.find;
        d.Down = c.down;
        d.MatchCase = c.matchCase;
        d.WholeWord = c.wholeWord;
        // The handler must be attached before it can be called. A failure here leaves the whole
        // test, so the remaining cases are not run.
        ASSERT_TRUE(d.OnFind) << c.name;
        d.OnFind();
        // A failed search must show exactly one message and leave the selection alone; a
        // successful one must select the match without a word.
        if (c.found < 0) {
            EXPECT_EQ(ed.messages(), std::vector<std::string>{sj("検索が終わりました。")}) << c.name;
            EXPECT_EQ(ed.source().SelStart(), c.selStart) << c.name;
            EXPECT_EQ(ed.source().SelLength(), c.selLength) << c.name;
        } else {
            EXPECT_TRUE(ed.messages().empty()) << c.name;
            EXPECT_EQ(ed.source().SelStart(), c.found) << c.name;
            // The length in bytes fits the folded case too, since ａ and Ａ both take two.
            EXPECT_EQ(ed.source().SelLength(), static_cast<int>(c.find.size())) << c.name;
        }
    }
}

// The positions are offsets from the window's own corner, so the expected values are read from the
// window instead of being fixed numbers.
TEST(SourceTextFind, DialogsOpenBesideTheEditorAndMessagesFollowTheGuideSwitch)
{
    Editor ed;
    ed.e().Button57->Click();
    ed.e().Button61->Click();
    using Shown = ui::ScriptedDialogs::FindShown;
    EXPECT_EQ(ed.dialogs.findDialogsShown, (std::vector<Shown>{{false, ed.e().Left() + 50, ed.e().Top() + 100},
                                                              {true, ed.e().Left() + 50, ed.e().Top() + 50}}));
    EXPECT_TRUE(ed.e().FindDialog1.Down);
    EXPECT_TRUE(ed.e().FindDialog1.MatchCase);
    EXPECT_TRUE(ed.e().ReplaceDialog1.Down);
    EXPECT_TRUE(ed.e().ReplaceDialog1.MatchCase);

    // With the guide switch off, a search that finds nothing stays silent; the cases above, which
    // leave the switch as it starts, expect the message.
    ed.e().CheckBox23->setChecked(false);
    ed.source().setText("abc");
    ed.e().FindDialog1.FindText = "zz";
    ed.e().FindDialog1.OnFind();
    EXPECT_TRUE(ed.messages().empty());
}

// Fires OnReplace directly. With ReplaceAll set the whole text is worked through; otherwise the
// selection is replaced and the next match is selected.
TEST(SourceTextReplace, ReplacesAllOnceInOneEditOrTheSelectionThenSeeksTheNext)
{
    const std::string all = sj("前ロール全体を置き換えました。");
    struct Case {
        const char* name;
        std::string text;
        int selStart, selLength;
        std::string find, with;
        bool replaceAll;
        std::string after;
        std::vector<std::string> messages;
        // The expected start of the selection; -1 leaves it unchecked.
        int selAfter;
    };
    // Replacing a by aa in "aXa" must give "aaXaa": inserted text is not searched again, or the
    // replacing would never end. In the last case foo becomes x, which shortens the text by two,
    // so the second foo moves from 8 to 6 and is selected there.
    const std::vector<Case> cases = {
        {"all, before the caret too", "a-b-a", 4, 0, "a", "c", true, "c-b-c", {all}, -1},
        {"all, the replacement holding the find text", "aXa", 0, 0, "a", "aa", true, "aaXaa", {all}, -1},
        {"all over mixed text", sj("表ab示ab"), 0, 0, "ab", sj("漢"), true, sj("表漢示漢"), {all}, -1},
        {"without a selection",
         "abc",
         1,
         0,
         "b",
         "x",
         false,
         "abc",
         {sj("置換する文字列が見つかっていません。\n\nまず「次を検索」ボタンを押してください。\n検索は、下に向かって行います。\n"
             "カーソルが前ロールの最後にあると検索できません。")},
         1},
        {"the selection, whatever it holds, then the next", "foo bar foo", 0, 3, "foo", "x", false, "x bar foo", {}, 6},
    };
    for (const Case& c : cases) {
        Editor ed;
        ed.source().setText(c.text);
        ed.source().setSelStart(c.selStart);
        ed.source().setSelLength(c.selLength);
        ui::ReplaceDialog& d = ed.e().ReplaceDialog1;
        d.FindText = c.find;
        d.ReplaceText = c.with;
        d.ReplaceAll = c.replaceAll;
        int changes = 0;
        // Attached after the text is loaded, so that only the changes made by OnReplace are
        // counted.
        ed.source().OnChange = [&changes] { ++changes; };
        ASSERT_TRUE(d.OnReplace) << c.name;
        d.OnReplace();
        EXPECT_EQ(ed.source().Text(), c.after) << c.name;
        EXPECT_EQ(ed.messages(), c.messages) << c.name;
        // Both matches in "a-b-a" have to arrive as one change. None at all is allowed too, as
        // when nothing is selected and the text stays as it is.
        EXPECT_LE(changes, 1) << c.name;
        if (c.selAfter >= 0) {
            EXPECT_EQ(ed.source().SelStart(), c.selAfter) << c.name;
        }
    }
}

// Types into Edit48 and presses Button89, then checks the message, what is left in the box and the
// selection.
TEST(SourceTextJump, ChecksTheTypedNumberAndSelectsTheLineWithItsBreak)
{
    const std::string text = lines(10, "line");
    struct Case {
        std::string typed;
        std::string message; // empty: none
        std::string boxAfter;
        int line; // -1: nothing selected
    };
    const std::vector<Case> cases = {
        {"0", sj("１行以降を指定してください。"), "0", -1},
        {sj("１"), sj("全角文字が入っています。"), "1", -1},
        {"a1", sj("半角英字が入っています。"), "1", -1},
        {"", sj("空白です。"), "1", -1},
        {"3", "", "3", 2},
        {"50", sj("前ロールの行数より大きい数字を指定しました。\n最後の行を表示します。"), "50", 9},
    };
    for (const Case& c : cases) {
        Editor ed;
        ed.source().setText(text);
        ed.source().setSelStart(0);
        ed.e().Edit48->setText(c.typed);
        ed.e().Button89->Click();
        EXPECT_EQ(ed.messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.typed;
        EXPECT_EQ(ed.e().Edit48->Text(), c.boxAfter) << c.typed;
        if (c.line >= 0) {
            EXPECT_EQ(ed.source().SelStart(), lineStart(ed.source(), c.line)) << c.typed;
            // The line with its break; the last line has none to take.
            const int start = lineStart(ed.source(), c.line);
            const int length = static_cast<int>(ed.source().line(c.line).size());
            const int end = static_cast<int>(ed.source().Text().size());
            EXPECT_EQ(ed.source().SelLength(), std::min(length + 2, end - start)) << c.typed;
        } else {
            EXPECT_EQ(ed.source().SelLength(), 0) << c.typed;
        }
    }
}

TEST(SourceTextLineNumbers, AddedNumbersComeOffByteForByte)
{
    Editor ed;
    // The last line starts with 表, whose second byte in code page 932 equals an ASCII backslash,
    // so the round trip also covers a character that bytewise handling could damage.
    const std::string text = lines(122, sj("行")) + "\r\n" + sj("表示abc");
    ed.source().setText(text);
    // Asked first while the guide switch is on: no leaves the text.
    ed.dialogs.answers.push_back(ui::MsgResult::No);
    ed.e().Button97->Click();
    EXPECT_EQ(ed.source().Text(), text);
    ed.dialogs.answers.push_back(ui::MsgResult::Yes);
    ed.e().Button97->Click();
    ASSERT_EQ(ed.source().lineCount(), 123);
    // The number is padded to four digits and counts from 1, so line(8) carries 0009.
    EXPECT_EQ(ed.source().line(8), "[0009]" + sj("行9"));
    EXPECT_EQ(ed.source().line(122), "[0123]" + sj("表示abc"));
    // Forgets the questions asked while adding, so that the list holds just the message of the
    // removal.
    ed.dialogs.clear();
    ed.e().Button104->Click();
    EXPECT_EQ(ed.source().Text(), text);
    EXPECT_EQ(ed.messages(), std::vector<std::string>{sj("行番号の削除が正常に終わりました。")});
}

TEST(SourceTextLineNumbers, RemovalFromLinesWithoutNumbersCountsAndMarksThem)
{
    for (const bool mark : {true, false}) {
        Editor ed;
        ed.source().setText("[0001]a\r\n\r\nb\r\n[0004]c\r\n[12]d\r\n[0006]e\r\nabc");
        ed.e().CheckBox15->setChecked(mark);
        ed.dialogs.clear();
        ed.e().Button104->Click();
        ASSERT_EQ(ed.source().lineCount(), 7);
        if (mark) {
            // The mark follows the line's own number, counted from 1, and goes in front of what
            // the line holds.
            EXPECT_EQ(ed.source().line(1), "2" + sj("【行番号削除エラー】"));
            EXPECT_EQ(ed.source().line(6), "7" + sj("【行番号削除エラー】") + "abc");
            EXPECT_EQ(ed.source().line(3), "c");
            EXPECT_EQ(ed.messages(),
                      std::vector<std::string>{
                          sj("エラーがありました。\n4行の行番号を正常に削除できませんでした。\n削除できなかった行の先頭に"
                             "「行番号＋【行番号削除エラー】」と入っています。\n"
                             "「【行番号削除エラー】」という文字列を検索してください。")});
        } else {
            // Without marks the lines that failed stay exactly as they were, [12] included, while
            // the other three still lose their numbers.
            EXPECT_EQ(ed.source().Text(), "a\r\n\r\nb\r\nc\r\n[12]d\r\ne\r\nabc");
            EXPECT_EQ(ed.messages(), std::vector<std::string>{sj("4行の行番号を削除できませんでした。")});
        }
    }
}

TEST(SourceTextLineNumbers, ALineWiderThanTheBoxTakesOneNumberAndLosesItWhole)
{
    Editor ed;
    std::string wide;
    // Forty times 25 bytes make one line of 1000 bytes.
    for (int i = 0; i < 40; ++i)
        wide += sj("今日は良い天気です。") + " word";
    const std::string text = sj("行1") + "\r\n" + wide + "\r\n" + sj("行3");
    ed.source().setText(text);
    // The box shows the long line as several rows.
    ASSERT_GT(ed.source().lineCount(), 3);
    // Off while adding, so that no question is asked and no answer has to be queued; on again
    // below, because the message of the removal is checked.
    ed.e().CheckBox23->setChecked(false);
    ed.e().Button97->Click();
    EXPECT_EQ(ed.source().Text(), "[0001]" + sj("行1") + "\r\n[0002]" + wide + "\r\n[0003]" + sj("行3"));
    ed.e().CheckBox23->setChecked(true);
    ed.dialogs.clear();
    ed.e().Button104->Click();
    EXPECT_EQ(ed.source().Text(), text);
    EXPECT_EQ(ed.messages(), std::vector<std::string>{sj("行番号の削除が正常に終わりました。")});

    // Without numbers each line of the text is one error, however many rows
    // it takes, and the mark goes before the line, not before a row.
    ed.e().CheckBox15->setChecked(true);
    ed.dialogs.clear();
    ed.e().Button104->Click();
    EXPECT_EQ(ed.source().Text(), "1" + sj("【行番号削除エラー】行1") + "\r\n2" + sj("【行番号削除エラー】") + wide +
                                      "\r\n3" + sj("【行番号削除エラー】行3"));
    ASSERT_FALSE(ed.messages().empty());
    // Compares just the beginning of the message, up to the count of 3 lines, which would be
    // higher if rows were counted.
    EXPECT_EQ(ed.messages().back().substr(0, sj("エラーがありました。\n3行").size()), sj("エラーがありました。\n3行"));
}

// The numbers have four digits, so 9999 is the highest that fits. The refusal must be shown even
// with the guide switch off, and the text must stay whole.
TEST(SourceTextLineNumbers, MoreThan9999LinesAreRefusedWhateverTheGuideSwitch)
{
    Editor ed;
    ed.e().CheckBox23->setChecked(false);
    const std::string text = lines(10000, "x");
    ed.source().setText(text);
    ed.e().Button97->Click();
    EXPECT_EQ(ed.source().Text(), text);
    EXPECT_EQ(ed.messages(), std::vector<std::string>{sj("９９９９行を超える前ロールには行番号を追加できません。")});
}

TEST(EditorColours, BackgroundsWindowColourAndExplanationColour)
{
    Editor ed;
    TF_slide_editer& e = ed.e();
    const std::vector<ui::Memo*> six{e.RichEdit4, e.RichEdit8, e.RichEdit9, e.RichEdit11, e.Memo2, e.Memo4};
    // A cancel changes nothing; OK colours all six.
    const ui::Color before = e.RichEdit4->color();
    // No colour answer is queued at this point, which the scripted dialog treats as a cancel.
    e.Button37->Click();
    for (ui::Memo* m : six)
        EXPECT_EQ(m->color(), before) << m->Name();
    ed.dialogs.colorAnswers.push_back(ui::Color{0x00FFCC});
    e.Button56->Click();
    for (ui::Memo* m : six)
        EXPECT_EQ(m->color(), 0x00FFCC) << m->Name();

    ed.dialogs.colorAnswers.push_back(ui::Color{0x333333});
    e.Button117->Click();
    EXPECT_EQ(e.color(), 0x333333);
    EXPECT_TRUE(e.Visible());

    ed.dialogs.colorAnswers.push_back(ui::Color{255});
    e.Button118->Click();
    int coloured = 0;
    int notes = 0;
    const std::string caption120 = e.Label120->Caption();
    // Label205 and Label206 must keep their own colour, while every other label of the window
    // takes the chosen one.
    ui::eachLabel(e, [&](ui::Label& l) {
        if (l.Name() == "Label205" || l.Name() == "Label206") {
            ++notes;
            EXPECT_EQ(l.font().Color, 32768) << l.Name();
        } else {
            ++coloured;
            EXPECT_EQ(l.font().Color, 255) << l.Name();
        }
    });
    EXPECT_EQ(notes, 2);
    // Keeps the walk from passing on an almost empty set of labels.
    EXPECT_GT(coloured, 20);
    EXPECT_EQ(e.Label120->Caption(), caption120);
    EXPECT_EQ(e.Label2->font().Color, 255);
}

} // namespace
} // namespace mirelo::testing
