// Committing a sub-input box: Enter by the commit modes, the change
// handler's automatic commits and the input time limit, every line through
// the commit road as a typed line.
#include "sub_input_fixture.h"

namespace mirelo::testing {
namespace {

using Texts = std::vector<std::string>;

Texts cp932(std::initializer_list<const char*> lines)
{
    Texts out;
    for (const char* l : lines)
        out.push_back(sj(l));
    return out;
}

TEST_F(SubInput, EnterCommitsByTheCommitMode)
{
    struct Case {
        const char* name;
        bool byStop, join, beforeCaret;
        const char* box;
        int caret; // -1: at the end
        Texts sent;
        const char* left;
    };
    const Case cases[] = {
        {"an empty box", false, false, false, "", -1, cp932({"$改行$"}), ""},
        {"the whole text", false, false, false, "一。二", -1, cp932({"一。二"}), ""},
        {"before the caret", false, false, true, "一。二", 4, cp932({"一。"}), "二"},
        {"sentence by sentence", true, true, false, "一。二。三", -1, cp932({"一。", "$改行$", "二。", "$改行$", "三"}), ""},
        {"sentences before the caret", true, true, true, "一。二二。三", 6, cp932({"一。", "$改行$", "二"}),
         "二。三"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox64->setChecked(false);
        w().CheckBox53->setChecked(c.beforeCaret);
        w().CheckBox8->setChecked(c.join);
        w().CheckBox64->setChecked(c.byStop);
        w().CheckBox53->setChecked(c.beforeCaret);
        lan.lan.clearSent();
        put(lower(), sj(c.box), c.caret);
        enter(lower());
        EXPECT_EQ(sentOn(kText), c.sent);
        EXPECT_EQ(lower().Text(), sj(c.left));
    }
}

TEST_F(SubInput, AfterEscNoAutomaticCommitUntilTheNextEnter)
{
    w().CheckBox54->setChecked(true);
    w().Edit21->setText("6");
    w().CheckBox61->setChecked(true);
    put(upper(), "x");
    key(upper(), Qt::Key_Escape);
    typeIn(upper(), sj("あいう。え"));
    EXPECT_TRUE(sentOn(kText).empty());
    EXPECT_EQ(upper().Text(), sj("あいう。え"));
    enter(upper());
    EXPECT_EQ(sentOn(kText), cp932({"あいう。え"}));
    typeIn(upper(), sj("お。"));
    EXPECT_EQ(sentOn(kText), cp932({"あいう。え", "お。"})) << "Enter let the rules commit again";
}

// The length rule with a limit of 0 and a speaker name: the name put back
// into the emptied box is no input, so the rule stops there.
TEST_F(SubInput, LengthCommitDoesNotSendTheSpeakerNameAgain)
{
    w().Edit31->setText(sj("山田："));
    w().CheckBox54->setChecked(true);
    w().Edit21->setText("0");
    typeIn(upper(), "a");
    EXPECT_EQ(sentOn(kText), Texts{"a"});
    EXPECT_EQ(upper().Text(), sj("山田："));
}

TEST_F(SubInput, TimeLimitCommitsTheLowerBoxWithTheFocus)
{
    w().CheckBox23->setChecked(true);
    put(upper(), sj("上の文"));
    focus(lower());
    key(lower(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    lan.clock.advance(14000);
    EXPECT_TRUE(sentOn(kText).empty());
    lan.clock.advance(1000);
    EXPECT_EQ(sentOn(kText), Texts{"a"});
    EXPECT_EQ(lower().Text(), "");
    EXPECT_EQ(upper().Text(), sj("上の文"));
}

// A commit from one box empties that box, wherever the focus is.
TEST_F(SubInput, CommitEmptiesTheCommittedBoxOnly)
{
    w().RichEdit1->setText("main");
    put(upper(), "up");
    focus(lower());
    sub->CommitSubInput1();
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentOn(kText), Texts{"up"});
    EXPECT_EQ(upper().Text(), "");
    EXPECT_EQ(w().RichEdit1->Text(), "main");
}

TEST_F(SubInput, BoxesHold254Bytes)
{
    typeIn(upper(), std::string(300, 'a'));
    EXPECT_EQ(upper().Text().size(), 254u);
}

} // namespace
} // namespace mirelo::testing
