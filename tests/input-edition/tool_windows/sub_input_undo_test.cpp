// F9 and Shift+F9 in a sub-input box: the newest own line off the display
// with exactly the changes it made, back into this box, "undo" to the
// members; five lines deep, and nothing after a received line or in
// send-to-all mode before the channel's "undo" returns.
#include "sub_input_fixture.h"

#include <array>

namespace mirelo::testing {
namespace {

using Texts = std::vector<std::string>;

std::array<int, 6> newestLengths(input::Tvesk2e& w)
{
    const auto& h = w.Screen.buffer().AppendLengthHistory;
    return {h[0], h[1], h[2], h[3], h[4], h[5]};
}

// With the marks or without, joined or as lines: the undo takes off what
// the commit put on, and the length history is as it was before it.
TEST_F(SubInput, UndoTakesBackExactlyTheCommittedLine)
{
    for (const bool marks : {false, true}) {
        for (const bool join : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "marks " << marks << " join " << join);
            showing("head\r\n", join, marks);
            put(lower(), "one");
            enter(lower());
            put(lower(), "two");
            enter(lower());
            const std::string before = display();
            const auto lengthsBefore = newestLengths(w());
            put(lower(), sj("三"));
            enter(lower());
            ASSERT_NE(display(), before);
            lan.lan.clearSent();
            key(lower(), Qt::Key_F9);
            EXPECT_EQ(display(), before);
            EXPECT_EQ(newestLengths(w()), lengthsBefore);
            EXPECT_EQ(lower().Text(), sj("三"));
            EXPECT_EQ(sentOn(kEdit), Texts{"undo"});
            lower().clear();
        }
    }
}

TEST_F(SubInput, FiveUndosReachBackFiveLines)
{
    showing("head\r\n");
    for (const char* line : {"1", "2", "3", "4", "5", "6"}) {
        put(upper(), line);
        enter(upper());
    }
    for (int i = 0; i < 5; ++i)
        key(upper(), Qt::Key_F9);
    EXPECT_EQ(upper().Text(), "23456");
    EXPECT_EQ(display(), "head\r\n1\r\n");
    key(upper(), Qt::Key_F9);
    EXPECT_EQ(upper().Text(), "23456") << "the sixth puts nothing back";
    EXPECT_EQ(display(), "head\r\n1\r\n");
}

TEST_F(SubInput, PlacementOfTheLineTakenBack)
{
    struct Case {
        const char* name;
        bool ownLine, joinUnlessEmpty, append;
        const char* box;
        const char* after;
    };
    const Case cases[] = {
        {"joined in front", false, false, false, "a\r\nb", "Xa\r\nb"},
        {"Shift+F9 joins the first line's end", false, false, true, "a\r\nb", "aX\r\nb"},
        {"a line of its own in front", true, false, false, "a\r\nb", "X\r\na\r\nb"},
        {"Shift+F9: a last line of its own", true, false, true, "a\r\nb", "a\r\nb\r\nX"},
        {"an empty box takes the line", true, true, false, "", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox35->setChecked(c.ownLine);
        w().CheckBox36->setChecked(c.joinUnlessEmpty);
        showing("head\r\n");
        put(lower(), "X");
        enter(lower());
        put(upper(), c.box);
        key(upper(), Qt::Key_F9, c.append ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(upper().Text(), c.after);
    }
}

TEST_F(SubInput, UndoAfterAReceivedLineDoesNothingUnlessReceivedLinesAreUndone)
{
    w().CheckBox11->setChecked(false);
    w().CheckBox32->setChecked(true);
    showing("head\r\n");
    put(upper(), "own");
    enter(upper());
    member->send(kText, "theirs");
    const std::string before = display();
    ASSERT_NE(before.find("theirs"), std::string::npos);
    lan.lan.clearSent();
    key(lower(), Qt::Key_F9);
    EXPECT_EQ(display(), before);
    EXPECT_EQ(lower().Text(), "");
    EXPECT_TRUE(sentOn(kEdit).empty());
    EXPECT_TRUE(w().AutoSendPaused);
    EXPECT_NE(w().RichEdit3->Text().find(sj(",[自分],（Ｕｎｄｏ：サブ入力Ｗ２）")), std::string::npos);
}

TEST_F(SubInput, SendToAllUndoWaitsForTheChannel)
{
    showing("head\r\n");
    w().CheckBox73->setChecked(true);
    w().CheckBox33->setChecked(true); // the own echo shows the line here
    put(upper(), "line");
    enter(upper());
    const std::string shown = display();
    ASSERT_NE(shown.find("line"), std::string::npos);
    lan.lan.clearSent();
    keyClick(upper().widget(), Qt::Key_F9);
    EXPECT_EQ(upper().Text(), "line");
    EXPECT_EQ(display(), shown) << "the line stays until the broadcast comes back";
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentOn(kEdit, "192.168.1.255"), Texts{"undo"});
}

} // namespace
} // namespace mirelo::testing
