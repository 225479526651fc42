// The ruby sender: a reading put over a word on the caption screen, here
// and at the members or the whole channel, and what receivers take.
#include "fixtures.h"

#include "suite/lan/port_plan.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Tests read the LAN's record by this port, and that record holds what any host sent there, the
// bare host X included.
constexpr int kRubyPort = 6736;

// Built at the first call and kept, so the conversion does not run during static initialisation.
// In the marked form the reading stands between `r and `s, directly before the word it belongs to.
const std::string& base() { static const std::string b = sj("入力部"); return b; }
const std::string& marked() { static const std::string m = sj("`rにゅうりょくぶ`s入力部"); return m; }

bool holds(display::Tvesk2e& w, const std::string& part) { return w.RichEdit2->Text().find(part) != std::string::npos; }

// A, B, C (192.168.1.30) and the bare host X; every display with ruby on
// and a line that holds the base twice.
struct RubyScene : MembersByHand {
    // Built from lan, a member of the base class, which is complete before this member is
    // constructed.
    Station c{lan, "C", {"192.168.1.30/24"}};
    RubyScene()
    {
        EXPECT_TRUE(startAll({&c}));
        for (Station* s : {&a, &b, &c}) {
            // CheckBox46 is the switch for ruby. With it off a display neither sends nor takes a
            // reading, so all three need it before a test starts.
            s->w().CheckBox46->setChecked(true);
            s->w().ShowReceivedText(sj("入力部と入力部"));
            settleScreen(*s);
        }
        settle();
    }
    void settleScreen(Station& s)
    {
        // The caption screen scrolls on Timer1, whose interval drops to 0 when the scroll is done.
        // Stepping by the scroll's own tick reaches that point, and the cap keeps a scroll that
        // does not stop from hanging the test.
        for (int n = 0; s.w().Timer1->Interval() != 0 && n < 100000; ++n)
            lan.clock.advance(s.w().Screen.scroll().ScrollTickMs);
    }
    display::TF_rubi& ruby(Station& s) { return s.program->rubySenderWindow(); }
    // The highest row of ink in the caption screen.
    static int inkTop(display::Tvesk2e& w)
    {
        // Rows are scanned from the top and the first pixel in the font's colour decides, so a
        // smaller result means higher ink and -1 means none. The font colour is converted first
        // because the canvas is compared in RGB.
        const ui::Canvas& cv = w.Image1->Picture().Canvas();
        const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color);
        for (int y = 0; y < w.Image1->Picture().Height(); ++y)
            for (int x = 0; x < w.Image1->Picture().Width(); ++x)
                if (cv.Pixels(x, y) == ink)
                    return y;
        return -1;
    }
};

TEST(RubySender, TheCheckedMembersShowTheReadingAboveEveryUsableBase)
{
    RubyScene s;
    // The flag marks the members to send to: B is checked and C is known but not. B lists A
    // without a check, which shows that receiving needs the sender in a slot but not ticked.
    setMembers(s.a, {{"192.168.1.20", true}, {"192.168.1.30", false}});
    setMembers(s.b, {{"192.168.1.10", false}});
    const int topBefore = RubyScene::inkTop(s.wb());
    // No text is typed here, so the pair that goes out is the one the window opens with.
    s.ruby(s.a).Button1Click();
    s.lan.clock.runUntilIdle();
    s.settleScreen(s.b);

    const std::vector<net::SentRecord> sent = sentTo(s.lan, kRubyPort);
    ASSERT_EQ(sent.size(), 1u) << "to the checked member alone";
    EXPECT_EQ(sent[0].toAddress, "192.168.1.20");
    EXPECT_EQ(sent[0].bytes, sj("入力部,にゅうりょくぶ"));
    for (display::Tvesk2e* w : {&s.wa(), &s.wb()}) {
        const std::string t = w->RichEdit2->Text();
        EXPECT_NE(t.find(marked() + sj("と") + marked()), std::string::npos);
    }
    EXPECT_FALSE(holds(s.c.w(), sj("`r"))) << "C is not checked";
    // The display's change handling drew the reading, raised above the row.
    const int topAfter = RubyScene::inkTop(s.wb());
    // A start of -1 would mean that no ink was found, and then the comparison below would say
    // nothing about a raised reading.
    ASSERT_GE(topBefore, 0);
    EXPECT_LT(topAfter, topBefore);
}

TEST(RubySender, SendToAllBroadcastsAndOnlyReceiversInThatModeOrHoldingTheSenderTakeIt)
{
    RubyScene s;
    // B lists no members, so it can take the reading through this mode alone. C has neither the
    // mode nor the sender, and so must refuse the same broadcast.
    s.wa().CheckBox73->setChecked(true);
    s.wb().CheckBox73->setChecked(true); // another group, sending to all too
    setMembers(s.b, {});
    setMembers(s.c, {});                 // neither sends to all nor knows A
    s.ruby(s.a).Button1Click();
    s.lan.clock.runUntilIdle();
    const std::vector<net::SentRecord> sent = sentTo(s.lan, kRubyPort);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_TRUE(holds(s.wb(), marked()));
    EXPECT_FALSE(holds(s.c.w(), sj("`r")));
    EXPECT_NE(s.c.w().RichEdit3->Text().find(sj("ルビ受信拒否")), std::string::npos) << "C logs the refusal";

    // In send-to-all mode a broadcast address is never a sender.
    s.wb().ShowReceivedText(sj("二つ目の入力部"));
    const std::string before = s.wb().RichEdit2->Text();
    // The handler is called directly because the test has to choose the sender's address. The new
    // line shown just before holds the base without a reading, so an accepted text would change
    // the screen.
    s.ruby(s.b).NMUDP1DataReceived(sj("入力部,よみ"), "192.168.1.255");
    EXPECT_EQ(s.wb().RichEdit2->Text(), before);
}

TEST(RubySender, ReceivedTextsWithoutAReadingOrABase)
{
    RubyScene s;
    setMembers(s.b, {{"192.168.1.99", false}});
    RawHost x(s.lan, "192.168.1.98"); // a host B does not know
    // The same bytes come again at the end of this test from X, a member of B, and there they take
    // effect. So the refusal here is down to the sender and not to the missing comma.
    x.send(kRubyPort, base(), "192.168.1.20");
    EXPECT_FALSE(holds(s.wb(), sj("`r"))) << "from outside the member slots";

    std::string error;
    auto send = [&](const std::string& text) {
        s.x->sendTo("192.168.1.20", kRubyPort, text, &error);
        s.lan.clock.runUntilIdle();
    };
    const std::string untouched = s.wb().RichEdit2->Text();
    send(sj(",よみ"));
    EXPECT_EQ(s.wb().RichEdit2->Text(), untouched) << "an empty base applies nothing";
    // Without a comma the whole text is the base and the reading is empty, which still puts an
    // empty `r`s pair before both places.
    send(base());
    EXPECT_TRUE(holds(s.wb(), sj("`r`s入力部と`r`s入力部"))) << "no comma: an empty reading";
}

TEST(RubySender, AReceivedReadingReplacesTheOldOneWholeAndKeepsTheLines)
{
    RubyScene s;
    setMembers(s.b, {{"192.168.1.99", false}});
    auto send = [&](const std::string& reading) {
        s.x->sendTo("192.168.1.20", kRubyPort, base() + "," + reading, nullptr);
        s.lan.clock.runUntilIdle();
    };
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    // CP932 gives most kana of a kind the same first byte, so a new reading
    // often differs from the old one in a second byte only.
    const Case cases[] = {
        {"hiragana that share a first byte", "にゅう", "いりょく"},
        {"katakana that differ in the second byte only", "ニ", "ヌ"},
        {"readings that differ from the first byte", "abc", "よみ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, the screen still shows the last case's reading, so this first
        // send is a replacement as well.
        send(sj(c.first));
        const std::string before = s.wb().RichEdit2->Text();
        const int lines = s.wb().RichEdit2->lineCount();
        const std::string oldMarkup = "`r" + sj(c.first) + "`s";
        const std::string newMarkup = "`r" + sj(c.second) + "`s";
        ASSERT_TRUE(holds(s.wb(), oldMarkup + sj("入力部と") + oldMarkup + sj("入力部")));
        std::string expected = before;
        // The expected text is the old one with just the markup exchanged, so a stray byte left
        // from the old reading would show. Each search starts after the markup just put in, which
        // keeps it from being searched again.
        for (std::size_t at = expected.find(oldMarkup); at != std::string::npos;
             at = expected.find(oldMarkup, at + newMarkup.size()))
            expected.replace(at, oldMarkup.size(), newMarkup);
        send(sj(c.second));
        // Compared as UTF-8 so that a failure prints readable Japanese instead of raw CP932 bytes.
        EXPECT_EQ(text::toUtf8(s.wb().RichEdit2->Text()), text::toUtf8(expected));
        EXPECT_EQ(s.wb().RichEdit2->lineCount(), lines);
    }
}

TEST(RubySender, NothingWhileTheRubySwitchIsOffAndNoPartThatWouldBreakThePair)
{
    RubyScene s;
    setMembers(s.a, {{"192.168.1.20", true}});
    setMembers(s.b, {{"192.168.1.10", false}, {"192.168.1.99", false}});
    s.a.dialogs.clear();
    display::TF_rubi& r = s.ruby(s.a);
    struct Case {
        const char* name;
        std::string base, reading;
        const char* notice;
    };
    // A datagram is the base, a comma and the reading, so a comma inside either would move the
    // split. A backquote opens the `r and `s marks, so a reading of `s would close the pair too
    // early.
    const Case cases[] = {
        {"an empty reading", base(), "", "本文かルビが空白です。"},
        {"a comma", sj("入力,部"), sj("よみ"), "●半角カンマは、使えません。"},
        {"a comma in the reading", base(), sj("よ,み"), "●半角カンマは、使えません。"},
        {"a backquote", base(), "`s", "●「`」は、使えません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.Edit1->setText(c.base);
        r.Edit2->setText(c.reading);
        r.Button1Click();
        EXPECT_EQ(s.a.dialogs.countContaining(sj(c.notice)), 1);
        s.a.dialogs.clear();
    }
    // Good texts go back into the boxes, so the switch is the one thing left that can stop the
    // press.
    r.Edit1->setText(base());
    r.Edit2->setText(sj("にゅうりょくぶ"));
    s.wa().CheckBox46->setChecked(false);
    s.wb().CheckBox46->setChecked(false);
    s.a.dialogs.clear();
    r.Button1Click();
    EXPECT_EQ(s.a.dialogs.countContaining(sj("「補助Ｗ」ページの「ルビ送信」のチェックが入っていません")), 1);
    s.x->sendTo("192.168.1.20", kRubyPort, sj("入力部,よみ"), nullptr);
    s.lan.clock.runUntilIdle();
    // The record covers the whole test, so this also shows that none of the four refused presses
    // sent anything.
    EXPECT_TRUE(sentTo(s.lan, kRubyPort).size() == 1u) << "only X's datagram";
    EXPECT_FALSE(holds(s.wa(), sj("`r")));
    EXPECT_FALSE(holds(s.wb(), sj("`r")));
}

} // namespace
} // namespace mirelo::testing
