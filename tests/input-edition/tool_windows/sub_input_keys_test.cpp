// The sub-input boxes' keys: the input part's steps on the box whose key it
// is (Esc, F1, F8, Ctrl+Enter, F12), and every key-up's in-progress feed to
// the partner and the members.
#include "sub_input_fixture.h"

namespace mirelo::testing {
namespace {

using Texts = std::vector<std::string>;

TEST_F(SubInput, EscCutsTheBoxAndCtrlZBringsItBack)
{
    w().RichEdit1->setText("main");
    put(lower(), sj("消す文"));
    key(lower(), Qt::Key_Escape);
    EXPECT_EQ(lower().Text(), "");
    EXPECT_EQ(a.clipboard.text(), sj("消す文"));
    EXPECT_TRUE(w().AutoSendPaused);
    key(lower(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lower().Text(), sj("消す文"));
    EXPECT_EQ(w().RichEdit1->Text(), "main") << "the input part is not touched";

    w().Edit31->setText(sj("山田："));
    w().CheckBox70->setChecked(true);
    key(lower(), Qt::Key_Escape);
    EXPECT_EQ(lower().Text(), sj("山田："));
}

TEST_F(SubInput, F1PutsTheReadingInAsTheOptionsSay)
{
    struct Case {
        const char* name;
        bool brackets;
        const char16_t* kana;
        const char* box;
        int caret;
    };
    const Case cases[] = {
        {"brackets after the word", true, u"よみ", "前読み（よみ）", 2 + 4 + 8},
        {"ruby before the word", false, u"るび", "前`rるび`s読み", 2 + 4 + 4 + 4},
        {"hiragana from half-width katakana", true, u"ﾖﾐ", "前読み（よみ）", 2 + 4 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (c.brackets ? w().CheckBox58 : w().CheckBox59)->setChecked(true);
        put(upper(), sj("前"));
        moveCaret(upper(), 2);
        convert(upper(), c.kana, u"読み");
        key(upper(), Qt::Key_F1);
        EXPECT_EQ(upper().Text(), sj(c.box));
        EXPECT_EQ(upper().SelStart(), c.caret);
        w().CheckBox58->setChecked(false);
        w().CheckBox59->setChecked(false);
    }
}

TEST_F(SubInput, F1WithoutAReadingDoesNothing)
{
    w().CheckBox58->setChecked(true);
    put(upper(), sj("前"));
    key(upper(), Qt::Key_F1);
    EXPECT_EQ(upper().Text(), sj("前"));
    EXPECT_EQ(upper().SelStart(), 2);
}

TEST_F(SubInput, ShiftF8OnTheSpeakerNameAloneGivesTheNameAndBothBrackets)
{
    w().Edit31->setText(sj("山田："));
    w().CheckBox43->setChecked(true);
    put(upper(), sj("山田："));
    key(upper(), Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(upper().Text(), sj("山田：♪♪"));
    put(upper(), sj("山田：歌う\r\n続き"));
    key(upper(), Qt::Key_F8);
    EXPECT_EQ(upper().Text(), sj("山田：「歌う\r\n続き」"));
}

TEST_F(SubInput, CtrlEnterIsALineBreakThatMovesTheWordsEnd)
{
    w().CheckBox59->setChecked(true);
    put(upper(), "ab");
    sub->Reading1.caret = 2;
    key(upper(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(upper().Text(), "ab\r\n");
    EXPECT_EQ(sub->Reading1.caret, 4);
    EXPECT_TRUE(sentOn(kText).empty()) << "Ctrl+Enter commits nothing";
}

// F12 commits an empty line, the text and (with "F12で後ろにも空行を入れる")
// another empty line through the commit road, with or without the marks
// and in either line-break mode.
TEST_F(SubInput, F12CommitsTheTextBetweenEmptyLines)
{
    struct Case {
        bool marks, join, trailing;
        const char* display;
    };
    const Case cases[] = {
        {false, false, false, "head\r\n\r\ntext\r\n"},
        {false, false, true, "head\r\n\r\ntext\r\n\r\n"},
        {false, true, false, "head\r\ntext\r\n"},
        {false, true, true, "head\r\ntext\r\n\r\n"},
        {true, false, false, "head\r\n\r\ntext\r\n■\r\n"},
        {true, false, true, "head\r\n\r\ntext\r\n\r\n■\r\n"},
        {true, true, false, "head\r\ntext◆\r\n"},
        {true, true, true, "head\r\ntext\r\n■\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "marks " << c.marks << " join " << c.join << " trailing " << c.trailing);
        w().CheckBox13->setChecked(c.trailing);
        showing("head\r\n", c.join, c.marks);
        put(upper(), "text");
        key(upper(), Qt::Key_F12);
        EXPECT_EQ(display(), sj(c.display));
        const auto& h = w().Screen.buffer().LineHistory;
        if (c.trailing)
            EXPECT_EQ((Texts{h[0], h[1], h[2]}), (Texts{"", "text", ""}));
        else
            EXPECT_EQ((Texts{h[0], h[1]}), (Texts{"text", ""}));
        Texts lines{"$改行$", "text"};
        if (c.trailing)
            lines.push_back("$改行$");
        for (std::string& l : lines)
            l = sj(l.c_str());
        EXPECT_EQ(sentOn(kText), lines);
        EXPECT_EQ(upper().Text(), "");
    }
}

TEST_F(SubInput, F12InSendToAllModeSendsButLeavesTheOwnDisplay)
{
    w().CheckBox13->setChecked(true);
    showing("head\r\n");
    w().CheckBox73->setChecked(true);
    w().CheckBox33->setChecked(false); // no own echo of the channel's lines
    lan.lan.clearSent();
    const auto before = w().Screen.buffer().LineHistory;
    put(upper(), "text");
    keyClick(upper().widget(), Qt::Key_F12);
    EXPECT_EQ(display(), "head\r\n") << "the lines come back through the channel";
    EXPECT_EQ(w().Screen.buffer().LineHistory, before);
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentOn(kText, "192.168.1.255"), (Texts{sj("$改行$"), "text", sj("$改行$")}));
}

// The record line of the sub-input's F12, beside the commits' own.
TEST_F(SubInput, F12WritesItsRecordLine)
{
    w().CheckBox32->setChecked(true);
    put(upper(), "text");
    key(upper(), Qt::Key_F12);
    EXPECT_NE(w().RichEdit3->Text().find(sj(",[自分],（Ｆ１２）text")), std::string::npos);
}

// A box whose first line is empty with text below it is an empty input to
// the monitors: "$null$" or "$clear$" to the partner, the erase mark or the
// empty line's to the members.
TEST_F(SubInput, InProgressFeedOfAnEmptyFirstLine)
{
    w().CheckBox12->setChecked(true);
    const std::string partner = "192.168.1.30";
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{partner, true}, {kMember, true}});
    w().MemberTable.makePartner(0);
    w().NMUDP2->setRemoteHost(partner);
    lan.lan.clearSent();
    put(lower(), sj("\r\n下の行"), 0);
    key(lower(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A typed letter changed the box: its first line is "a" now.
    EXPECT_EQ(sentOn(kMonitor, partner), Texts{sj("a\r\n下の行")});
    put(lower(), sj("\r\n下の行"), 0);
    lan.lan.clearSent();
    key(lower(), Qt::Key_Left);
    EXPECT_EQ(sentOn(kMonitor, partner), Texts{"$null$"});
    EXPECT_EQ(sentOn(kMemberMonitor), Texts{sj("192.168.1.10,$改行$")});
    lan.lan.clearSent();
    key(lower(), Qt::Key_Backspace);
    EXPECT_EQ(sentOn(kMonitor, partner), Texts{"$clear$"});
    EXPECT_EQ(sentOn(kMemberMonitor), Texts{sj("192.168.1.10,●消去●")});
    EXPECT_TRUE(sentOn(kMemberMonitor, "192.168.1.255").empty()) << "never broadcast";
}

} // namespace
} // namespace mirelo::testing
