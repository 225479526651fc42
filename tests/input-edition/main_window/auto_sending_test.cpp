// Automatic sending and the input limits: the send rules of the input
// part's change handler with their edge cases, the switches that keep the
// rules apart, the speaker name that must not send itself for ever, and
// the time and length limits with the six border panels.
#include "typing_to_member.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <functional>
#include <map>
#include <set>

namespace mirelo::testing {
namespace {

using Texts = TypingToMember::Texts;

// The tests drive the input part through the inherited helpers and read the outcome from sent(),
// which keeps counting: a text already checked is still in it at the next look, so a later size of
// 1 means nothing was added.
struct AutoSend : TypingToMember {
    std::string box() { return in().Text(); }
    // The six panels of the border (the slide markers once the input
    // layouts build them).
    std::vector<ui::Panel*> borderPanels()
    {
        input::TForm14& sub = p().subInputWindow();
        // The first four panels are taken as present, while the two markers may be null and are
        // left out then; dereferencing them unchecked in border() would crash.
        std::vector<ui::Panel*> all{w().Panel1, sub.Panel1, sub.Panel2, sub.Panel3};
        for (ui::Panel* marker : {w().Panel22, w().Panel23})
            if (marker)
                all.push_back(marker);
        return all;
    }
    // "red" or "face" when all agree, else "mixed".
    std::string border()
    {
        // A set keeps equal colours once, so agreement of the panels is simply a size of 1,
        // however many panels there are.
        std::set<ui::Color> colours;
        for (ui::Panel* panel : borderPanels())
            colours.insert(panel->color());
        if (colours.size() != 1)
            return "mixed";
        // The button face in either form of a system colour: the strips
        // start in this edition's form.
        const auto system = ui::systemColourOf(*colours.begin());
        const bool face = system && system->index == ui::SystemColourIndex::BtnFace;
        // All panels may agree on a colour that is neither red nor the face; that gives "other",
        // so a test expecting "face" fails with a telling word.
        return *colours.begin() == ui::clRed ? "red" : face ? "face" : "other";
    }
};

// ---------------------------------------------------------------------------
// The send rules, one row each: what the switches are, what is done, what
// went to the member and what stays in the input part.

struct RuleRow {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // Runs on the row's own fixture and may hold expectations of its own, for a moment in the
    // middle that the end state no longer shows.
    std::function<void(AutoSend&)> act;
    // The exact texts in the order they went out; one text too many fails the row just as a
    // missing one does.
    Texts sent;
    std::string left;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in a failure;
// without it the row would appear as raw bytes.
std::ostream& operator<<(std::ostream& o, const RuleRow& r) { return o << r.name; }

// GoogleTest builds a new fixture for each row, so a switch ticked by one row is not ticked in the
// next, and each row sets all it needs.
class SendRules : public AutoSend, public ::testing::WithParamInterface<RuleRow> {};

TEST_P(SendRules, SendWhatTheRuleSays)
{
    const RuleRow& r = GetParam();
    r.act(*this);
    EXPECT_EQ(sent(), r.sent);
    EXPECT_EQ(box(), r.left);
}

// Four bytes in CP932. The rows set the caret from this size, so caret positions count bytes, not
// characters.
const std::string kName = sj("Ａ：");

INSTANTIATE_TEST_SUITE_P(
    Rows, SendRules,
    ::testing::Values(
        RuleRow{"full_width_comma_sends_all_typed_so_far",
                [](AutoSend& t) {
                    t.w().CheckBox61->setChecked(true);
                    t.type(sj("今日は"));
                    // The text before the mark was typed in an earlier step and waited in the box;
                    // the mark sends the whole box, not just itself.
                    t.type(sj("、"));
                    t.type(sj("晴れ"));
                },
                {sj("今日は、")}, sj("晴れ")},
        RuleRow{"full_width_full_stop_and_question_mark",
                [](AutoSend& t) {
                    t.w().CheckBox61->setChecked(true);
                    t.type(sj("はい。"));
                    t.type(sj("本当？"));
                },
                {sj("はい。"), sj("本当？")}, ""},
        // "ａ" is 0x82 0x81 and "B" 0x42: the pair 0x81 0x42 between them
        // is the bytes of "。", and no full stop was typed.
        RuleRow{"mark_bytes_across_two_characters_send_nothing",
                [](AutoSend& t) {
                    t.w().CheckBox61->setChecked(true);
                    t.type(sj("ａB"));
                },
                {}, sj("ａB")},
        RuleRow{"half_width_period_sends_at_once",
                [](AutoSend& t) {
                    t.w().CheckBox65->setChecked(true);
                    t.type("Yes");
                    t.type(".");
                    t.type("ok?");
                    t.type("a,");
                    // No mark follows the "b", so it stays; the three texts before it each end in
                    // one of the marks this rule knows and go one by one.
                    t.type("b");
                },
                {"Yes.", "ok?", "a,"}, "b"},
        RuleRow{"half_width_rule_leaves_full_width_marks",
                [](AutoSend& t) {
                    t.w().CheckBox65->setChecked(true);
                    t.type(sj("はい。、？"));
                },
                {}, sj("はい。、？")},
        RuleRow{"confirmation_sends_each_confirmed_text",
                [](AutoSend& t) {
                    t.w().CheckBox63->setChecked(true);
                    t.commitConversion(sj("漢字"));
                    // A plain half-width letter has no conversion to confirm and goes as soon as
                    // it is typed.
                    t.type("a");
                },
                {sj("漢字"), "a"}, ""},
        RuleRow{"confirmation_leaves_the_speaker_name_alone",
                [](AutoSend& t) {
                    t.w().Edit31->setText(kName);
                    t.w().CheckBox63->setChecked(true);
                    t.in().setText(kName);
                    // The caret must stand behind the name, at byte 4 here, or the confirmed word
                    // would land in front of it and the sent text would not start with the
                    // speaker.
                    t.in().setSelStart(static_cast<int>(kName.size()));
                    t.commitConversion(sj("はい"));
                },
                {kName + sj("はい")}, kName},
        // Backspace in the composition leaves the box holding text: the
        // next confirmation waits for Enter.
        RuleRow{"after_backspace_confirmation_waits_for_enter",
                [](AutoSend& t) {
                    t.w().Edit31->setText(kName);
                    t.w().CheckBox63->setChecked(true);
                    t.in().setText(kName);
                    t.in().setSelStart(static_cast<int>(kName.size()));
                    t.releasedOnly(Qt::Key_Backspace);
                    t.commitConversion(sj("はい"));
                    t.commitConversion(sj("どうぞ"));
                    // Two confirmations have passed and both texts are still held. Enter then
                    // sends them as one text, and the next confirmation goes by itself again,
                    // which shows that the commit ended the wait.
                    EXPECT_TRUE(t.sent().empty());
                    t.enter();
                    t.commitConversion(sj("次"));
                },
                {kName + sj("はいどうぞ"), kName + sj("次")}, kName},
        RuleRow{"backspace_that_empties_the_box_lifts_the_wait",
                [](AutoSend& t) {
                    t.w().CheckBox63->setChecked(true);
                    // Puts the row straight into the waiting state, so the first confirmation is
                    // held. The box has to be empty before the Backspace arrives, since a box
                    // still holding text would keep the wait.
                    t.w().ErasedByKey = true;
                    t.commitConversion(sj("あ"));
                    t.in().clear();
                    t.releasedOnly(Qt::Key_Backspace);
                    t.commitConversion(sj("い"));
                },
                {sj("い")}, ""},
        RuleRow{"after_esc_no_rule_sends_until_the_next_commit",
                [](AutoSend& t) {
                    t.w().CheckBox61->setChecked(true);
                    t.w().CheckBox54->setChecked(true);
                    t.w().Edit21->setText("10");
                    // Gives Esc something to clear: the "x" is missing from the text sent later.
                    t.type("x");
                    t.key(Qt::Key_Escape);
                    t.type(sj("あ、い。"));
                    // The box now holds 8 + 20 = 28 bytes, past the limit of 10, and two marks as
                    // well, so both ticked rules had their reason to send and were held back.
                    t.type(std::string(20, 'z'));
                    EXPECT_TRUE(t.sent().empty());
                    t.enter();
                    t.type(sj("う、"));
                },
                {sj("あ、い。") + std::string(20, 'z'), sj("う、")}, ""},
        RuleRow{"after_f9_no_rule_sends_until_the_next_commit",
                [](AutoSend& t) {
                    t.w().CheckBox65->setChecked(true);
                    t.key(Qt::Key_F9);
                    t.in().clear(); // whatever the undo put back
                    t.type("a.b");
                    EXPECT_TRUE(t.sent().empty());
                    t.enter();
                    t.type("c.");
                },
                {"a.b", "c."}, ""},
        RuleRow{"length_limit_commits_at_the_limit",
                [](AutoSend& t) {
                    t.w().CheckBox54->setChecked(true);
                    // Edit21 is left as it starts, so this also pins the starting limit: 39 bytes
                    // stay and the 40th sends.
                    t.type(std::string(39, 'a'));
                    EXPECT_TRUE(t.sent().empty());
                    t.type("b");
                },
                {std::string(39, 'a') + "b"}, ""},
        RuleRow{"length_limit_counts_bytes",
                [](AutoSend& t) {
                    t.w().CheckBox54->setChecked(true);
                    t.w().Edit21->setText("6");
                    // Two characters of two bytes each make 4, below the limit of 6; the third
                    // brings exactly 6 and sends. A count of characters would still be at 3.
                    t.type(sj("あい"));
                    t.type(sj("う"));
                },
                {sj("あいう")}, ""},
        RuleRow{"length_limit_with_sentences_goes_by_sentence",
                [](AutoSend& t) {
                    t.w().CheckBox8->setChecked(true);
                    t.w().CheckBox64->setChecked(true);
                    t.w().CheckBox54->setChecked(true);
                    t.w().Edit21->setText("8");
                    // Four characters are 8 bytes, which is the limit. With the sentence switch
                    // on, the commit is split after the full stop, and the line break goes out as
                    // a text of its own between the two parts.
                    t.type(sj("あ。いう"));
                },
                {sj("あ。"), sj("$改行$"), sj("いう")}, ""},
        // A limit of 0 would send the box each time a commit empties it.
        RuleRow{"an_empty_box_is_never_sent",
                [](AutoSend& t) {
                    t.w().CheckBox54->setChecked(true);
                    t.w().Edit21->setText("0");
                    t.type("a");
                },
                {"a"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A speaker name that a rule would send on its own: the input goes with it
// once, then the name stays in the box. It used to send itself again from
// the change that put it back, without end.

struct LoopRow {
    const char* name;
    // Chosen so that the name alone already meets the rule: it holds one of the rule's marks or is
    // as long as the limit.
    std::string speaker;
    std::function<void(input::Tvesk2e&)> rule;
};

std::ostream& operator<<(std::ostream& o, const LoopRow& r) { return o << r.name; }

class SpeakerNameLoop : public AutoSend, public ::testing::WithParamInterface<LoopRow> {};

TEST_P(SpeakerNameLoop, SendsOnceAndLeavesTheName)
{
    const LoopRow& r = GetParam();
    w().Edit31->setText(r.speaker);
    in().setText(r.speaker);
    in().setSelStart(static_cast<int>(r.speaker.size()));
    // The rule is switched on only after the name is in the box, so the next check is about
    // ticking the switch with a lone name present.
    r.rule(w());
    EXPECT_TRUE(sent().empty()) << "the name alone goes nowhere";
    type(sj("はい"));
    // The name goes along as part of one text, for instance "田中、はい", and is put back afterwards.
    // That putting back is itself a change of the box, the moment at which a second sending could
    // start.
    EXPECT_EQ(sent(), Texts{r.speaker + sj("はい")});
    EXPECT_EQ(box(), r.speaker);
    type("");
    // Virtual time, so the second costs nothing; it lets anything scheduled by the commit run
    // before the count is taken again.
    lan.clock.advance(1000);
    EXPECT_EQ(sent().size(), 1u);
}

auto fullWidthRule = [](input::Tvesk2e& m) { m.CheckBox61->setChecked(true); };
auto halfWidthRule = [](input::Tvesk2e& m) { m.CheckBox65->setChecked(true); };

INSTANTIATE_TEST_SUITE_P(
    Names, SpeakerNameLoop,
    ::testing::Values(LoopRow{"comma", sj("田中、"), fullWidthRule}, LoopRow{"full_stop", sj("田中。"), fullWidthRule},
                      LoopRow{"question", sj("誰？"), fullWidthRule}, LoopRow{"period", "Mr.", halfWidthRule},
                      LoopRow{"half_comma", "A,", halfWidthRule}, LoopRow{"half_question", "Q?", halfWidthRule},
                      LoopRow{"at_the_length_limit", sj("司会者："),
                              [](input::Tvesk2e& m) {
                                  // The name is four characters of two bytes, 8 in all, so it
                                  // reaches the limit by itself. The number is set before the
                                  // tick, so the rule starts with 8 and not with the starting
                                  // limit.
                                  m.Edit21->setText("8");
                                  m.CheckBox54->setChecked(true);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The switches that keep the rules apart: only ticking does something.

struct SwitchRow {
    // The number in the box's member name, used both to look the box up in named() and to build
    // the test's name.
    const char* ticked;
    std::set<std::string> before; // ticked before
    std::set<std::string> after;
    // True expects exactly one dialog from the click, false expects none.
    bool explained; // the message of the switch
};

std::ostream& operator<<(std::ostream& o, const SwitchRow& r) { return o << r.ticked; }

class SwitchConsistency : public AutoSend, public ::testing::WithParamInterface<SwitchRow> {
protected:
    ui::CheckBox* named(const std::string& n)
    {
        input::Tvesk2e& m = w();
        const std::map<std::string, ui::CheckBox*> boxes{{"61", m.CheckBox61}, {"65", m.CheckBox65},
                                                         {"63", m.CheckBox63}, {"53", m.CheckBox53},
                                                         {"64", m.CheckBox64}, {"8", m.CheckBox8}};
        // A number not in the map throws here, so a mistyped row fails instead of passing
        // unnoticed.
        return boxes.at(n);
    }
    std::set<std::string> ticked()
    {
        std::set<std::string> out;
        // Must list the same numbers as the map in named(): a box missing here could change
        // without any row seeing it.
        for (const char* n : {"61", "65", "63", "53", "64", "8"})
            if (named(n)->Checked())
                out.insert(n);
        return out;
    }
};

TEST_P(SwitchConsistency, TickingKeepsTheRulesApart)
{
    const SwitchRow& r = GetParam();
    // The row's start as such, with the boxes' own handlers held back.
    for (const std::string& n : r.before) {
        ui::CheckBox* box = named(n);
        const std::function<void()> handler = box->OnClick;
        box->OnClick = nullptr;
        box->setChecked(true);
        box->OnClick = handler;
    }
    // Stops the row if the start state is not as written, since the result of the click would then
    // say nothing about the rules.
    ASSERT_EQ(ticked(), r.before);
    a.dialogs.clear();
    // A click runs the box's handler as a user's would, and that handler is what clears or ticks
    // the other boxes.
    named(r.ticked)->Click();
    EXPECT_EQ(ticked(), r.after);
    EXPECT_EQ(a.dialogs.shown.size(), r.explained ? 1u : 0u);
    // Unticking never changes another box.
    const std::set<std::string> now = ticked();
    // The second click unticks. After the first row this leaves 64 and 8: the boxes that the tick
    // had cleared, 53 and 63, do not come back.
    named(r.ticked)->Click();
    std::set<std::string> expected = now;
    expected.erase(r.ticked);
    EXPECT_EQ(ticked(), expected);
}

// Read together, the rows say: 63 and the pair 61 and 65 clear each other. 53 and 64 may stand
// together, but not with one of 61, 65 or 63 as a third: ticking 53 clears the 61 and 65 it meets,
// ticking one of the others clears 53. 64 also ticks 8 when it is off, and explains itself only
// then, while 63 explains itself at each tick.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchConsistency,
    ::testing::Values(SwitchRow{"61", {"53", "64", "8", "63"}, {"61", "64", "8"}, false},
                      SwitchRow{"61", {"53", "8"}, {"61", "53", "8"}, false},
                      SwitchRow{"65", {"53", "64", "8", "63"}, {"65", "64", "8"}, false},
                      SwitchRow{"65", {"53"}, {"65", "53"}, false},
                      SwitchRow{"63", {"53", "64", "8", "61", "65"}, {"63", "64", "8"}, true},
                      SwitchRow{"63", {"53", "61"}, {"63", "53"}, true},
                      SwitchRow{"53", {"64", "8", "61", "65"}, {"53", "64", "8"}, false},
                      SwitchRow{"53", {"61", "65"}, {"53", "61", "65"}, false},
                      SwitchRow{"64", {"53", "8", "63"}, {"64", "8", "63"}, false},
                      SwitchRow{"64", {"53", "8"}, {"53", "64", "8"}, false},
                      SwitchRow{"64", {"61"}, {"61", "64", "8"}, true}),
    [](const auto& info) {
        std::string n = std::string("tick_") + info.param.ticked + "_over";
        // The set is sorted as text, so the first row becomes tick_61_over_53_63_64_8. Two rows
        // ticking the same box need different start states, or their names would clash.
        for (const std::string& b : info.param.before)
            n += "_" + b;
        return n;
    });

TEST_F(AutoSend, SwitchMessagesAreTheirOwnTexts)
{
    w().CheckBox63->Click();
    w().CheckBox64->Click();
    // An assertion, because the lines below index both messages and would read past the end if one
    // were missing.
    ASSERT_EQ(a.dialogs.shown.size(), 2u);
    EXPECT_TRUE(a.dialogs.shown[0].text.starts_with(sj("＜動作の説明＞\nａ）自動的に表示に流すタイミングは、")));
    EXPECT_TRUE(a.dialogs.shown[0].text.ends_with(sj("＜注意＞ \n半角は、１文字づつ流れます。 ")));
    EXPECT_EQ(a.dialogs.shown[1].text, sj("「。」で自動改行は、「空行のみ改行」の時に有効です。\n"
                                          "「表示1」ページの「空行のみ改行」のチェックを入れました。"));
    a.dialogs.clear();
    w().CheckBox19->setChecked(false);
    // Box 63 is still ticked from above, so this click only unticks it; the next one ticks it
    // again and is the one that would show the message.
    w().CheckBox63->Click();
    w().CheckBox63->Click();
    EXPECT_TRUE(a.dialogs.shown.empty()) << "only while the warning switch is on";
}

// ---------------------------------------------------------------------------
// The limits and the border.

TEST_F(AutoSend, LengthLimitColoursTheBorderAtTheLimitAndBackBelowIt)
{
    w().CheckBox51->setChecked(true);
    // One byte below the starting limit of 40. The next byte reaches it, so the border turns red
    // at the limit and not only beyond it.
    type(std::string(39, 'a'));
    EXPECT_EQ(border(), "face");
    type("b");
    EXPECT_EQ(border(), "red");
    type("c");
    EXPECT_EQ(border(), "red");
    in().setText(std::string(39, 'a'));
    EXPECT_EQ(border(), "face");
    // Back to 40 bytes and a red border, so that the unticking below has something to put back.
    type("b");
    w().CheckBox51->setChecked(false);
    EXPECT_EQ(border(), "face") << "unticking puts the face back";
    EXPECT_TRUE(sent().empty()) << "colour only, no commit";
}

TEST_F(AutoSend, LengthLimitTakesATypedNumberPastItsSpinner)
{
    w().Edit21->setText("150");
    // The spinner stops at its maximum of 100 while the edit keeps 150, and the limit goes by the
    // edit: 120 bytes stay, 150 are sent.
    EXPECT_EQ(w().UpDown5->Position(), 100);
    w().CheckBox54->setChecked(true);
    type(std::string(120, 'a'));
    EXPECT_TRUE(sent().empty());
    type(std::string(30, 'b'));
    EXPECT_EQ(sent().size(), 1u);
    // The step is taken from the spinner's own 100, not from the typed 150, and overwrites the
    // edit with 99.
    w().UpDown5->Click(ui::UpDown::Direction::Down);
    EXPECT_EQ(w().Edit21->Text(), "99");
}

TEST_F(AutoSend, TimeLimitTurnsTheBorderRedAfterItsSecondsAndBackAtTheCommit)
{
    w().CheckBox15->setChecked(true);
    type(sj("あ"));
    // One millisecond short of the starting limit of 15 seconds.
    lan.clock.advance(14999);
    EXPECT_EQ(border(), "face");
    type(sj("い")); // a later change does not start it again
    lan.clock.advance(1);
    // Only 1 ms has passed since the second character. Had that change restarted the limit, the
    // border would still have the face colour.
    EXPECT_EQ(border(), "red");
    EXPECT_TRUE(sent().empty()) << "red only";
    enter();
    EXPECT_EQ(border(), "face");
    // The next input starts it again.
    type(sj("う"));
    lan.clock.advance(15000);
    EXPECT_EQ(border(), "red");
    w().CheckBox15->setChecked(false);
    EXPECT_EQ(border(), "face");
}

TEST_F(AutoSend, TimeLimitCommitsTheFocusedBoxOnly)
{
    w().CheckBox23->setChecked(true);
    w().Edit16->setText("3");
    w().Show();
    QApplication::setActiveWindow(w().widget());
    // The commit goes to the box with the focus, and Qt gives a widget the focus only in an active
    // window, so showing and activating the window come first.
    in().SetFocus();
    type(sj("あいう"));
    lan.clock.advance(3000);
    EXPECT_EQ(sent(), Texts{sj("あいう")});
    EXPECT_EQ(a.clipboard.text(), sj("あいう")) << "cut to the clipboard before the commit";

    // The focus outside every input box: red, nothing committed.
    w().RichEdit2->SetFocus();
    // The text still goes into the main input part and starts the limit, though the focus is on
    // the display buffer, so the limit runs out with no input box to commit.
    type(sj("えお"));
    lan.clock.advance(3000);
    EXPECT_EQ(border(), "red");
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(box(), sj("えお"));
}

TEST_F(AutoSend, TimeLimitCommitsTheSubInputBoxThatHasTheFocus)
{
    input::TForm14& sub = p().subInputWindow();
    w().CheckBox23->setChecked(true);
    sub.Show();
    QApplication::setActiveWindow(sub.widget());
    sub.RichEdit2->SetFocus();
    sub.RichEdit2->setText(sj("下の箱"));
    type(sj("主")); // the main input part's change starts the limit
    lan.clock.advance(15000);
    // What starts the limit and what it commits are separate: the main part's change started it,
    // the focused sub box was sent, and the main part keeps its text.
    EXPECT_EQ(sent(), Texts{sj("下の箱")});
    EXPECT_EQ(sub.RichEdit2->Text(), "");
    EXPECT_EQ(box(), sj("主"));
}

TEST_F(AutoSend, NotANumberStopsTheChangeHandlerAtItsStep)
{
    w().CheckBox51->setChecked(true);
    w().CheckBox61->setChecked(true);
    w().Edit21->setText("x");
    // Drops whatever setting up may have shown, so the count below is the typing's alone.
    a.dialogs.clear();
    // The comma would send this text by the rule of box 61, but the length step comes first and
    // its failed conversion ends the handler.
    type(sj("あ、"));
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text, sj("'x' は整数ではありません"));
    EXPECT_TRUE(sent().empty()) << "the rules after the length step are skipped";

    // Edit21 still holds the "x"; with box 51 off the length step no longer reads it, and the
    // handler gets as far as the time step.
    w().CheckBox51->setChecked(false);
    w().CheckBox15->setChecked(true);
    w().Edit16->setText("1.5");
    a.dialogs.clear();
    type("b");
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text, sj("'1.5' は整数ではありません"));
    EXPECT_TRUE(sent().empty());
    // The conversion failed before the timer was given its seconds, so no time limit is running.
    EXPECT_EQ(w().Timer3->Interval(), 0);
}

} // namespace
} // namespace mirelo::testing
