// The template pre-roll's editing aids: find and replace through the
// modeless dialogs, the jump to a line, and adding and removing line
// numbers while events run between the lines.
#include "../fixtures.h"

#include <functional>

namespace mirelo::testing {
namespace {

using input::TForm11;

// Drives the find, replace, jump and line-number actions of the template pre-roll window and
// checks roll text, selection and messages. Setup shows roll 1 alone, because find, replace and
// jump refuse to work when several rolls are in view. A test fills a roll with put, acts through a
// dialog or a handler, and reads the result back with selection. Positions are byte offsets in
// which a line break counts two and a full-width character two. Messages pile up in the scripted
// dialogs, so a count covers everything since the last clear.
struct PreRollFind : SettledInput {
    TForm11& f() { return p().templatePreRollWindow(); }
    ui::RichEdit& roll1() { return *f().RichEdit1; }
    void SetUp() override
    {
        SettledInput::SetUp();
        f().RadioButton1->setChecked(true);
    }
    void put(ui::RichEdit& r, const std::string& text, int start, int length = 0)
    {
        // The text goes in first, since the offsets refer to it, and the length last, since it
        // extends from the start just set.
        r.setText(text);
        r.setSelStart(start);
        r.setSelLength(length);
    }
    // "次を検索" in the find dialog.
    void findNext(const std::string& what, bool down = true)
    {
        // The dialog's fields must hold the search before the button is pressed. MatchCase is left
        // alone, so a test that turns it off keeps it off for its later searches.
        f().FindDialog1.FindText = what;
        f().FindDialog1.Down = down;
        f().FindDialog1.pressFindNext();
    }
    std::pair<int, int> selection(ui::RichEdit& r) { return {r.SelStart(), r.SelLength()}; }
    const std::string kEnded = sj("検索が終わりました。");
};

TEST_F(PreRollFind, TheDialogsOpenBesideTheViewsGroupAndKeepTheirValues)
{
    f().setBounds(100, 200, 640, 350);
    f().Button17Click();
    f().Button18Click();
    // The group "表示する前ロールは？" stands at 4 and is 160 wide.
    using Shown = ui::ScriptedDialogs::FindShown;
    // Left is 100 + 4 + 160 = 264 for both. The tops differ: 200 + 10 for the find dialog and 200
    // - 30 for the replace dialog, so the two do not cover each other's title.
    EXPECT_EQ(a.dialogs.findDialogsShown, (std::vector<Shown>{{false, 264, 210}, {true, 264, 170}}));
    EXPECT_TRUE(f().FindDialog1.Down && f().FindDialog1.MatchCase);
    EXPECT_TRUE(f().ReplaceDialog1.Down && f().ReplaceDialog1.MatchCase);
    f().FindDialog1.FindText = "kept";
    f().Button17Click();
    EXPECT_EQ(a.dialogs.findDialogsShown.size(), 3u) << "the open dialog comes forward again";
    EXPECT_EQ(f().FindDialog1.FindText, "kept");
}

TEST_F(PreRollFind, FindDownAndUpOverTheRoll)
{
    // Down with nothing selected reaches an occurrence ending at the last byte.
    put(roll1(), "xx\r\nab", 0);
    // In "xx\r\nab" the match covers bytes 4 and 5 of 6, so a search that stopped one position
    // early would miss it.
    findNext("ab");
    EXPECT_EQ(selection(roll1()), std::make_pair(4, 2));
    // Down after a find passes over the current occurrence.
    put(roll1(), "ab ab", 0);
    findNext("ab");
    // The first find selects (0, 2). The second has to start behind that selection, or it would
    // find the same text again and never reach 3.
    findNext("ab");
    EXPECT_EQ(selection(roll1()), std::make_pair(3, 2));
    findNext("ab");
    EXPECT_EQ(a.dialogs.count(kEnded), 1);
    EXPECT_EQ(selection(roll1()), std::make_pair(3, 2)) << "the selection stays";
    // Up takes the nearest one before the selection, then reports the start.
    findNext("ab", false);
    // The search goes back from the selection at 3, so the match at 0 is the nearest. From 0
    // nothing lies before, which gives the second end message.
    EXPECT_EQ(selection(roll1()), std::make_pair(0, 2));
    findNext("ab", false);
    EXPECT_EQ(a.dialogs.count(kEnded), 2);
    // Match case as the dialog says.
    put(roll1(), "AB", 0);
    findNext("ab");
    EXPECT_EQ(a.dialogs.count(kEnded), 3);
    // MatchCase is on until here, so "ab" did not match "AB" and the count rose to 3.
    f().FindDialog1.MatchCase = false;
    findNext("ab");
    EXPECT_EQ(selection(roll1()), std::make_pair(0, 2));
}

TEST_F(PreRollFind, FindReplaceAndJumpWorkOnTheOneRollShownOnly)
{
    f().RadioButton3->setChecked(true);
    put(*f().RichEdit3, "a\r\nfind", 0);
    findNext("find");
    EXPECT_EQ(selection(*f().RichEdit3), std::make_pair(3, 4));
    // These views show two and three rolls, so there is no single roll to work on. Find, replace
    // and jump each give their own message and leave text and caret alone. The clear inside the
    // loop lets each view be counted as 1.
    for (ui::RadioButton* view : {f().RadioButton4, f().RadioButton5}) {
        view->setChecked(true);
        a.dialogs.clear();
        put(roll1(), "find", 0);
        findNext("find");
        f().ReplaceDialog1.FindText = "find";
        f().ReplaceDialog1.pressReplaceAll();
        f().Button19Click();
        EXPECT_EQ(roll1().Text(), "find");
        EXPECT_EQ(selection(roll1()), std::make_pair(0, 0));
        EXPECT_EQ(a.dialogs.count(sj("どの前ロールを検索するか判りません。\n検索する前ロールのみを表示してください。")), 1);
        EXPECT_EQ(a.dialogs.count(sj("どの前ロールを置換するか判りません。\n置換する前ロールのみを表示してください。")), 1);
        EXPECT_EQ(a.dialogs.count(sj("どの前ロールをジャンプするか判りません。\nジャンプする前ロールのみを表示してください。")),
                  1);
    }
}

TEST_F(PreRollFind, ReplaceOneReplacesTheSelectionWhateverItHoldsAndSelectsTheNext)
{
    ui::ReplaceDialog& d = f().ReplaceDialog1;
    d.FindText = "ab";
    d.ReplaceText = "ab!";
    // The selection is "zz" although the find text is "ab": replacing does not compare the two.
    put(roll1(), "zz ab", 0, 2);
    d.pressReplace();
    EXPECT_EQ(roll1().Text(), "ab! ab");
    // After "ab!" the search goes on at 3 and finds the "ab" at 4. Starting again from 0 would
    // select the "ab" inside the text just inserted.
    EXPECT_EQ(selection(roll1()), std::make_pair(4, 2)) << "the next one, after the inserted text";
    // Nothing selected: the reason, and nothing replaced.
    put(roll1(), "ab", 2);
    d.pressReplace();
    EXPECT_EQ(roll1().Text(), "ab");
    EXPECT_EQ(a.dialogs.countContaining(sj("置換する文字列が見つかっていません。")), 1);
}

TEST_F(PreRollFind, ReplaceAllGoesOverTheWholeRollAndEndsWhenTheReplacementHoldsTheFindText)
{
    ui::ReplaceDialog& d = f().ReplaceDialog1;
    const std::string done = sj("前ロール全体を置き換えました。");
    d.FindText = "a";
    d.ReplaceText = "ba";
    // The caret stands before the second "a", yet the first one is replaced too, so the run begins
    // at the top and not at the caret. Since "ba" contains "a", the search must continue behind
    // each inserted text or it would never end.
    put(roll1(), "a\r\na", 3);
    d.pressReplaceAll();
    EXPECT_EQ(roll1().Text(), "ba\r\nba");
    EXPECT_EQ(roll1().SelStart(), 6) << "after the last replacement";
    EXPECT_EQ(a.dialogs.count(done), 1);
    d.FindText = "zz";
    d.pressReplaceAll();
    EXPECT_EQ(roll1().Text(), "ba\r\nba");
    EXPECT_EQ(a.dialogs.count(done), 2) << "also when nothing was replaced";
    // A roll at its capacity takes a longer replacement whole.
    roll1().setMaxLength(4);
    d.FindText = "b";
    d.ReplaceText = "cc";
    d.pressReplaceAll();
    // The limit of 4 is already below the 6 bytes present, and the result has 8. Cutting at the
    // limit would lose the end of the roll.
    EXPECT_EQ(roll1().Text(), "cca\r\ncca");
}

struct JumpCase {
    const char* box;
    std::string message; // empty: none
    // Input that is not made of half-width digits is put back to "1", while a number out of range
    // stays as typed.
    std::string boxAfter;
    std::pair<int, int> selection;
};

TEST_F(PreRollFind, JumpTable)
{
    // The lines of the sample start at 0, 5 and 10. A good number selects the line with its break,
    // so "2" gives start 5 and length 5. A refused one leaves the caret at 7, and "4", beyond the
    // three lines, goes to the start of the last line with nothing selected.
    const std::vector<JumpCase> cases = {
        {"1", "", "1", {0, 5}},
        {"2", "", "2", {5, 5}},
        {"0", sj("１行以降を指定してください。"), "0", {7, 0}},
        {"", sj("空白です。"), "1", {7, 0}},
        {"1a", sj("半角英字が入っています。"), "1", {7, 0}},
        {"-1", sj("半角英字が入っています。"), "1", {7, 0}},
        {"\xb1", sj("半角英字が入っています。"), "1", {7, 0}}, // half-width katakana
        {"\x82\x50", sj("全角文字が入っています。"), "1", {7, 0}},
        {"4", sj("前ロールの行数より大きい数字を指定しました。\n最後の行を表示します。"), "4", {10, 0}},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.box);
        a.dialogs.clear();
        put(roll1(), "one\r\ntwo\r\nend", 7);
        f().Edit4->setText(c.box);
        f().Button19Click();
        EXPECT_EQ(selection(roll1()), c.selection);
        EXPECT_EQ(f().Edit4->Text(), c.boxAfter);
        if (c.message.empty())
            EXPECT_TRUE(a.dialogs.shown.empty());
        else
            EXPECT_EQ(a.dialogs.count(c.message), 1);
    }
}

TEST_F(PreRollFind, AJumpBeyond32BitsIsAConversionErrorAndNothingMoves)
{
    put(roll1(), "one\r\ntwo", 7);
    // The text is all digits and so passes the character checks of the table above. It fails
    // later, because it exceeds 2147483647, the largest 32-bit value.
    f().Edit4->setText("99999999999");
    f().Button19->Click();
    EXPECT_EQ(a.dialogs.countContaining(sj("は整数ではありません")), 1);
    EXPECT_EQ(selection(roll1()), std::make_pair(7, 0));
}

TEST_F(PreRollFind, TheMessagesWaitForTheWarningSwitchButTheActionsDoNot)
{
    w().CheckBox19->setChecked(false);
    // Cleared after the switch is set, so that the check at the end covers only the jump and the
    // numbering.
    a.dialogs.clear();
    f().Edit4->setText("1a");
    f().Button19Click();
    EXPECT_EQ(f().Edit4->Text(), "1");
    // This choice names the roll to number. It is separate from the view buttons, and roll 1 is
    // still the one shown.
    f().RadioButton7->setChecked(true);
    put(*f().RichEdit2, "a\r\nb", 0);
    f().Button97Click();
    EXPECT_EQ(f().RichEdit2->Text(), "[0001]a\r\n[0002]b") << "no question while the switch is off";
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(PreRollFind, LineNumbersAreAddedAndRemovedAgain)
{
    f().RadioButton6->Click();
    EXPECT_FALSE(f().RadioButton6->TabStop());
    put(roll1(), "a\r\nb\r\nc\r\n", 0);
    // The answers are used up in order: No for the first press, Yes for the second.
    a.dialogs.answers = {ui::MsgResult::No, ui::MsgResult::Yes};
    f().Button97Click();
    EXPECT_EQ(roll1().Text(), "a\r\nb\r\nc\r\n") << "anything but Yes ends it";
    f().Button97Click();
    EXPECT_EQ(roll1().Text(), "[0001]a\r\n[0002]b\r\n[0003]c\r\n") << "the empty last line is not counted";
    EXPECT_EQ(a.dialogs.countContaining(sj("本当に行番号を追加しますか？ ")), 2);
    a.dialogs.clear();
    f().Button104Click();
    EXPECT_EQ(roll1().Text(), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(a.dialogs.count(sj("行番号の削除が正常に終わりました。")), 1);
    // Any four digits in brackets count, in sequence or not.
    put(roll1(), "[9999]x\r\n[0005]", 0);
    f().Button104Click();
    EXPECT_EQ(roll1().Text(), "x\r\n");
}

TEST_F(PreRollFind, LinesWithoutANumberAreCountedAndMarkedPerRoll)
{
    // "[12]" has two digits instead of four and is therefore not taken as a line number, while
    // "[0002]" is removed.
    const std::string kept = "[12]ab\r\n[0002]c";
    f().RadioButton7->setChecked(true);
    f().CheckBox18->setChecked(true);
    EXPECT_EQ(a.dialogs.countContaining(sj("「【行番号削除エラー】」という文字列を検索すれば")), 1);
    // A row names the roll choice, the roll, whether failed lines get a mark, and the expected
    // text. With or without the mark the line keeps its "[12]", and the following line is still
    // processed.
    for (const auto& [choice, r, mark, after] :
         std::vector<std::tuple<ui::RadioButton*, ui::RichEdit*, bool, std::string>>{
             {f().RadioButton6, f().RichEdit1, true, sj("1【行番号削除エラー】[12]ab\r\nc")},
             {f().RadioButton7, f().RichEdit2, true, sj("1【行番号削除エラー】)[12]ab\r\nc")},
             {f().RadioButton8, f().RichEdit3, false, "[12]ab\r\nc"}}) {
        a.dialogs.clear();
        choice->setChecked(true);
        f().CheckBox18->setChecked(mark);
        put(*r, kept, 0);
        f().Button104Click();
        EXPECT_EQ(r->Text(), after);
        if (mark)
            EXPECT_EQ(a.dialogs.countContaining(sj("エラーがありました。\n1行の行番号を正常に削除できませんでした。")), 1);
        else
            EXPECT_EQ(a.dialogs.count(sj("1行の行番号を削除できませんでした。")), 1);
    }
}

TEST_F(PreRollFind, WithoutAChosenRollOrBeyond9999LinesTheRollStaysAsItWas)
{
    put(roll1(), "a", 0);
    // With Yes as the standing answer, a refusal below must come from the missing choice or the
    // line count and not from the question.
    a.dialogs.defaultAnswer = ui::MsgResult::Yes;
    f().Button97Click();
    f().Button104Click();
    EXPECT_EQ(a.dialogs.count(sj("行番を追加する前ロールを指定してください。")), 1);
    EXPECT_EQ(a.dialogs.count(sj("行番を削除する前ロールを指定してください。")), 1);
    EXPECT_EQ(roll1().Text(), "a");

    f().RadioButton6->setChecked(true);
    std::string big;
    for (int i = 0; i < 10000; ++i)
        big += "x\r\n";
    roll1().setMaxLength(0);
    put(roll1(), big, 0);
    a.dialogs.clear();
    f().Button97Click();
    // The roll is compared whole: the count has to be checked before the first number goes in, or
    // a part would be left numbered.
    EXPECT_EQ(roll1().Text(), big);
    EXPECT_EQ(a.dialogs.count(sj("９９９９行を超える前ロールには行番号を追加できません。")), 1);
    // 9999 lines are numbered to the last.
    put(roll1(), big.substr(3), 0);
    // Dropping three bytes removes one "x\r\n" and leaves 9999 lines, the most that four digits
    // can number. Line indexes start at 0, so 9998 is the last.
    f().Button97Click();
    EXPECT_EQ(roll1().line(9998), "[9999]x");
}

TEST_F(PreRollFind, EventsBetweenTheLinesMoveTheCaretAndTheNumberingStaysRight)
{
    f().RadioButton6->setChecked(true);
    a.dialogs.defaultAnswer = ui::MsgResult::Yes;
    put(roll1(), "a\r\nb\r\nc\r\nd", 0);
    // Each numbered line lets one event in that moves the caret to the top,
    // as a cue received in the middle does.
    int moves = 0;
    roll1().OnChange = [&] {
        // The move is posted, not done at once, so it runs when the numbering lets events in
        // between two lines. Code that took its place from the caret would then go on at the top.
        lan.clock.post([&] {
            roll1().setSelStart(0);
            ++moves;
        });
    };
    f().Button97Click();
    EXPECT_EQ(roll1().Text(), "[0001]a\r\n[0002]b\r\n[0003]c\r\n[0004]d");
    f().Button104Click();
    // The handler is removed before the queue is emptied, so nothing new is posted, and the posted
    // calls run while the counter they refer to still exists.
    roll1().OnChange = nullptr;
    lan.clock.runUntilIdle();
    EXPECT_EQ(roll1().Text(), "a\r\nb\r\nc\r\nd");
    // Four lines numbered and four cleared give eight changes, each with one event.
    EXPECT_EQ(moves, 8);
}

} // namespace
} // namespace mirelo::testing
