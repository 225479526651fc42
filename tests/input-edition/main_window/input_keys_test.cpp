// The input part's keys as the keyboard gives them: Qt key events on the
// offscreen window's input part, the key map's effects, the counters, the
// monitors after every key release and the conversion errors.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/lan/monitor_texts.h"

#include <functional>

namespace mirelo::testing {
namespace {

// Presses keys on the input box through Qt events and compares what follows: the box's text, the
// line history, the messages sent, the skill counters and the dialogs. A fixture puts one station
// into a known state. The table rows then act on it and check it in two steps, and the tests after
// the tables cover what needs several stages. Messages are told apart by these ports and read back
// as "address bytes". The clock is run until idle after a key, so what the key puts off is done
// before the check; the broadcast row leaves this out on purpose.
constexpr int kText = 6711, kMonitor = 6712, kMemberMonitor = 6721, kEdit = 6723;

// A (192.168.1.10) with members .21 and .23 ticked (.22 not), .21 its
// partner; input goes to the LAN.
struct Keys : SettledInput {
    // The base fixture must be set up first, since the windows reached through w() come from it.
    // Everything below then changes settings that may send messages or show dialogs themselves, so
    // the records are emptied at the end and a test sees its own effects alone.
    void SetUp() override
    {
        SettledInput::SetUp();
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        // Slots 0 to 2 are filled in this order, so index 0 is .21. As .22 stays unticked, a send
        // to the members is expected at .21 and .23, and a message to .22 would make the lists in
        // the tests differ.
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.21", true}, {"192.168.1.22", false}, {"192.168.1.23", true}});
        // The partner is given by slot index, 0 being .21; the monitor socket's remote host is set
        // to the same address in the next line, and the tests expect the messages on kMonitor
        // there.
        m.MemberTable.makePartner(0);
        m.NMUDP2->setRemoteHost("192.168.1.21");
        m.CheckBox22->setChecked(true);
        m.RichEdit1->clear();
        m.RichEdit2->clear();
        // Rows that expect no commit check that the newest entry is still empty, which holds only
        // from a history that starts out reset.
        m.ResetLineHistory();
        // Work still waiting from the switches runs first, so that whatever it sends is dropped by
        // clearSent too and does not turn up in a test's list.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    ui::RichEdit& in() { return *w().RichEdit1; }
    QWidget* box() { return in().widget(); }
    void click(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        // Sends the press and the release, so both the key-down steps and the release steps
        // (counters, monitors) have run when this returns. A row that needs the release alone uses
        // keyRelease instead.
        keyClick(box(), qtKey, m, text);
        lan.clock.runUntilIdle();
    }
    void enter() { click(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
    // The input as typed so far: the text, the caret at its end.
    void holding(const std::string& t)
    {
        in().setText(t);
        // Caret positions count bytes, as the string's size does: two double-byte characters put
        // the caret at 4. setSelStart comes after setText so that the caret refers to the new
        // text.
        in().setSelStart(static_cast<int>(t.size()));
    }
    std::vector<std::string> sentOn(int port)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, port))
            out.push_back(r.toAddress + " " + r.bytes);
        return out;
    }
    // LineHistory is five texts newest first, empty ones included: counting
    // the commits by the buffer's change count is the commit concern's;
    // here a row says how many it expects.
    std::vector<std::string> newest(std::size_t n)
    {
        const auto& h = w().Screen.buffer().LineHistory;
        std::vector<std::string> out;
        // Walks from entry n-1 down to 0, which gives the oldest of the n first: with "abc" in
        // entry 0 and "" in entry 1, newest(2) is {"", "abc"}, the order of the commits. The test
        // comes before the decrement, so the unsigned index ends at 0 without wrapping inside the
        // body. n must not exceed the five entries.
        for (std::size_t i = n; i-- > 0;)
            out.push_back(h[i]);
        return out;
    }
};

using Texts = std::vector<std::string>;

// One key case: act works the keys, check looks at the result. The name becomes part of the test's
// name, so it may hold letters, digits and underscores and must be unique within its list.
struct KeyRow {
    const char* name;
    std::function<void(Keys&)> act;
    std::function<void(Keys&)> check;
};

// GoogleTest uses this to print a failed row by its name; without it the output would be the raw
// bytes of the struct. It must stand in the same namespace as KeyRow to be found.
std::ostream& operator<<(std::ostream& o, const KeyRow& r) { return o << r.name; }

// Both row lists run through this one suite, with a newly built and set up fixture for each row,
// so no row sees what another left behind.
struct KeyTable : Keys, ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyTable, Row)
{
    // A failing ASSERT inside act leaves that lambda alone, not the test: check still runs and may
    // report follow-up failures. Read the first message first.
    GetParam().act(*this);
    GetParam().check(*this);
}

// The longest line a commit takes, counted in bytes: 256 double-byte characters, as the warning's
// text puts it. One byte more, 513, is the refused case in the second list.
const std::string kLong512(512, 'a');

const std::vector<KeyRow> kRows = {
    {"FiveHundredTwelveBytesAreCommitted",
     [](Keys& k) {
         k.holding(kLong512);
         k.enter();
     },
     [](Keys& k) {
         EXPECT_EQ(k.newest(1), Texts{kLong512});
         EXPECT_EQ(k.in().Text(), "");
         EXPECT_EQ(k.a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 0);
     }},
    {"F12OnEmptyWithTheTrailingSwitchCommitsThree",
     [](Keys& k) {
         k.w().CheckBox13->setChecked(true);
         // An empty commit looks like an entry that was never used. Filled with "x" beforehand,
         // the history shows how many came: the newest four read x, "", "", "", so exactly three
         // lines were committed.
         k.w().Screen.buffer().LineHistory.fill("x");
         k.click(Qt::Key_F12);
     },
     [](Keys& k) { EXPECT_EQ(k.newest(4), (Texts{"x", "", "", ""})); }},
    {"F12CommitsAnEmptyLineThenTheInput",
     [](Keys& k) {
         k.holding("abc");
         k.click(Qt::Key_F12);
     },
     [](Keys& k) {
         EXPECT_EQ(k.newest(2), (Texts{"", "abc"}));
         EXPECT_EQ(k.in().Text(), "");
     }},
    {"F12WithCaretSendingAndTheCaretInMidText",
     [](Keys& k) {
         k.w().CheckBox53->setChecked(true);
         k.holding("abcdef");
         // Moves the caret back from the end, where holding() left it. With CheckBox53 ticked the
         // commit takes what stands before the caret: at 2 that is "ab", while "cdef" stays in the
         // box with the caret at 0.
         k.in().setSelStart(2);
         k.click(Qt::Key_F12);
     },
     [](Keys& k) {
         EXPECT_EQ(k.newest(2), (Texts{"", "ab"}));
         EXPECT_EQ(k.in().Text(), "cdef");
         EXPECT_EQ(k.in().SelStart(), 0);
     }},
    {"F12PutsTheSpeakerNameIntoTheEmptiedInput",
     [](Keys& k) {
         k.w().Edit31->setText(sj("山田："));
         k.holding("abc");
         k.click(Qt::Key_F12);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text(), sj("山田：")); }},
    {"F8WrapsTheInputWithoutASpeakerName",
     [](Keys& k) {
         k.w().CheckBox43->setChecked(true);
         k.holding("ab\r\ncd");
         k.click(Qt::Key_F8);
     },
     [](Keys& k) {
         EXPECT_EQ(k.in().Text(), sj("「ab\r\ncd」"));
         EXPECT_TRUE(k.newest(1)[0].empty()) << "nothing is committed";
     }},
    {"F8KeepsTheSpeakerNameInFrontOfTheBracket",
     [](Keys& k) {
         k.w().CheckBox43->setChecked(true);
         k.w().Edit31->setText(sj("山田："));
         // The input starts with the very text of Edit31, and the opening bracket goes behind that
         // part. Without a name set, as in the row above, the brackets enclose the whole text.
         k.holding(sj("山田：はい"));
         k.click(Qt::Key_F8);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text(), sj("山田：「はい」")); }},
    {"ShiftF8WrapsInTheSecondPair",
     [](Keys& k) {
         k.w().CheckBox43->setChecked(true);
         k.holding("la");
         k.click(Qt::Key_F8, Qt::ShiftModifier);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text(), sj("♪la♪")); }},
    {"F7WithNothingSelectedGivesBothTextsTogether",
     [](Keys& k) {
         k.w().CheckBox52->setChecked(true);
         // The display box holds text but has no selection, so the first pair of brackets stays
         // empty. What was typed is replaced by the correction text, not kept beside it.
         k.w().RichEdit2->setText("abc\r\n");
         k.holding("typed");
         k.click(Qt::Key_F7);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text(), sj("訂正：↑の「」は「」です。")); }},
    {"F7CutsALongSelectionAtACharacterBoundaryAndDropsLineBreaks",
     [](Keys& k) {
         k.w().CheckBox52->setChecked(true);
         // "a" then double-byte characters: byte 253 is a lead byte, so the
         // cut takes 252; the line break inside is dropped.
         std::string shown = "a";
         for (int i = 0; i < 60; ++i)
             shown += sj("あ");
         shown += "\r\n";
         for (int i = 0; i < 60; ++i)
             shown += sj("い");
         // 1 + 60 × 2 + 2 + 60 × 2 = 243. This holds only if sj gives two bytes for each kana,
         // which the byte counts below rest on.
         ASSERT_EQ(shown.size(), 243u);
         shown += std::string(57, 'z') + "\r\n";
         ASSERT_GE(shown.size(), 300u);
         k.w().RichEdit2->setText(shown);
         k.w().RichEdit2->setSelStart(0);
         // 243 bytes and 57 times z make 300, so the selection ends just before the last line
         // break and is longer than what F7 quotes.
         k.w().RichEdit2->setSelLength(300);
         k.click(Qt::Key_F7);
     },
     [](Keys& k) {
         const std::string open = sj("訂正：↑の「"), close = sj("」は「」です。");
         const std::string t = k.in().Text();
         // Must hold before the subtraction below: the sizes are unsigned, and a text shorter than
         // both ends would wrap to a huge length.
         ASSERT_TRUE(t.starts_with(open) && t.ends_with(close));
         const std::string quote = t.substr(open.size(), t.size() - open.size() - close.size());
         EXPECT_EQ(quote.find_first_of("\r\n"), std::string::npos);
         // The quoted 253 bytes are 1 + 120 + 2 + 120 and ten times z; less the two bytes of the
         // line break inside, 251 remain.
         EXPECT_EQ(quote.size(), 251u) << "253 bytes, less the line break";
         EXPECT_EQ(text::safeCut(quote, quote.size()), quote.size()) << "no half character";
     }},
    {"ShiftF11InSendToAllWithoutEchoSendsClsAndLeavesTheOwnDisplay",
     [](Keys& k) {
         k.w().CheckBox47->setChecked(true);
         k.w().CheckBox73->setChecked(true);
         k.w().RichEdit2->setText("one\r\ntwo\r\n");
         k.lan.lan.clearSent();
         // The mark shows whether a clear ran here: a clear would set entry 0 to "", as the next
         // row checks.
         k.w().Screen.buffer().LineHistory.fill("x");
         // The key alone: the broadcast is not yet delivered (it comes back
         // to this PC's own receiver, which is not the key's doing).
         keyClick(k.box(), Qt::Key_F11, Qt::ShiftModifier);
     },
     [](Keys& k) {
         // Sending to all gives one message to the subnet's broadcast address in place of one to
         // each ticked member.
         EXPECT_EQ(k.sentOn(kEdit), Texts{"192.168.1.255 cls"});
         EXPECT_EQ(k.w().RichEdit2->Text(), "one\r\ntwo\r\n");
         EXPECT_EQ(k.w().Screen.buffer().LineHistory[0], "x") << "no clear ran: it resets the histories";
     }},
    {"ShiftF11ClearsTheOwnScreenAndSendsCls",
     [](Keys& k) {
         k.w().CheckBox47->setChecked(true);
         k.w().RichEdit2->setText("one\r\ntwo\r\n");
         k.w().Screen.buffer().LineHistory.fill("x");
         k.click(Qt::Key_F11, Qt::ShiftModifier);
     },
     [](Keys& k) {
         EXPECT_EQ(k.sentOn(kEdit), (Texts{"192.168.1.21 cls", "192.168.1.23 cls"}));
         EXPECT_EQ(k.w().Screen.buffer().LineHistory[0], "");
         // After the clear, the shown position lies a full screen of rows beyond the box's line
         // count.
         EXPECT_EQ(k.w().Screen.scroll().ShownLine,
                   k.w().RichEdit2->lineCount() + k.w().Screen.scroll().DisplayRows);
     }},
    {"F11DeletesTheLastDisplayedCharacterAndSendsDel",
     [](Keys& k) {
         k.w().CheckBox47->setChecked(true);
         k.w().RichEdit2->setText("one\r\ntwo\r\n");
         k.click(Qt::Key_F11);
     },
     [](Keys& k) {
         // The character goes from the end of the last line that has text: "two" becomes "tw", and
         // the line break after it stays.
         EXPECT_EQ(k.w().RichEdit2->Text(), "one\r\ntw\r\n");
         EXPECT_EQ(k.sentOn(kEdit), (Texts{"192.168.1.21 del", "192.168.1.23 del"}));
     }},
    {"F11WithoutTheSwitchIsItsMemoRow",
     [](Keys& k) {
         // Edit65 is the memo text for F11, as Edit56 and Edit57 are for F2 and F3 below. It takes
         // effect here because CheckBox47 is off; with it on, F11 deletes instead.
         k.p().functionKeyMemoWindow().Edit65->setText("memo");
         k.holding("ab");
         k.in().setSelStart(1);
         k.click(Qt::Key_F11);
     },
     [](Keys& k) {
         EXPECT_EQ(k.in().Text(), "amemob") << "inserted at the caret";
         EXPECT_TRUE(k.sentOn(kEdit).empty());
     }},
    {"AMemoRowWithClearFirstReplacesTheInput",
     [](Keys& k) {
         k.p().functionKeyMemoWindow().Edit57->setText(sj("拍手"));
         // This switch belongs to the F3 row. It empties the input before the memo goes in, so
         // "ab" is gone and the caret stands behind the two double-byte characters, at byte 4.
         k.p().functionKeyMemoWindow().CheckBox3->setChecked(true);
         k.holding("ab");
         k.click(Qt::Key_F3);
     },
     [](Keys& k) {
         EXPECT_EQ(k.in().Text(), sj("拍手"));
         EXPECT_EQ(k.in().SelStart(), 4);
     }},
    {"AMemoRowIsNotHeldToTheTypingLimit",
     [](Keys& k) {
         k.p().functionKeyMemoWindow().Edit56->setText(std::string(100, 'm'));
         k.holding(std::string(200, 'a'));
         k.click(Qt::Key_F2);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text().size(), 300u); }},
    {"EscOnEmptyStillCountsAndPutsTheSpeakerNameBack",
     [](Keys& k) {
         // Turns the skill counting on; the rows that check skillCounters() for a count tick it
         // first.
         k.w().CheckBox74->setChecked(true);
         k.w().CheckBox70->setChecked(true);
         k.w().Edit31->setText(sj("山田："));
         k.click(Qt::Key_Escape);
     },
     [](Keys& k) {
         EXPECT_EQ(k.w().skillCounters().EscCount, 1);
         EXPECT_EQ(k.w().skillCounters().EscBytes, 0);
         EXPECT_EQ(k.w().skillCounters().KeyStrokeCount, 1);
         EXPECT_TRUE(k.w().AutoSendPaused);
         EXPECT_EQ(k.in().Text(), sj("山田："));
         EXPECT_EQ(k.a.clipboard.text(), "") << "nothing cut, the clipboard as it was";
     }},
    {"EscCutsTheInputToTheClipboardAndCtrlZBringsItBack",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.w().CheckBox20->setChecked(true);
         // Typed with key events and not put in by holding(), because the keys are what set
         // InputStartTaken, which Esc must take back.
         k.click(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
         k.click(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
         ASSERT_TRUE(k.w().InputStartTaken);
         k.click(Qt::Key_Escape);
         // Checked here and not in check, since Ctrl+Z puts the text back right afterwards and
         // this state would be lost.
         EXPECT_EQ(k.in().Text(), "");
         EXPECT_EQ(k.a.clipboard.text(), "ab");
         EXPECT_FALSE(k.w().InputStartTaken);
         EXPECT_EQ(k.w().skillCounters().EscBytes, 2);
         k.click(Qt::Key_Z, Qt::ControlModifier);
     },
     [](Keys& k) { EXPECT_EQ(k.in().Text(), "ab"); }},
    {"TheSpaceBarAfterABlankIsNoConversion",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.holding("a ");
         // A release without a press: the handler sees the text as set by holding(), ending in a
         // blank, and no further blank is typed. The second round does the same with a double-byte
         // blank.
         keyRelease(k.box(), Qt::Key_Space);
         k.holding(sj("あ　"));
         keyRelease(k.box(), Qt::Key_Space);
     },
     [](Keys& k) {
         EXPECT_EQ(k.w().skillCounters().ConvertKeyCount, 0);
         EXPECT_EQ(k.w().skillCounters().ConversionCount, 0);
     }},
    {"SpacesInARowAreOneConversion",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.holding(sj("かんじ"));
         keyRelease(k.box(), Qt::Key_A);
         for (int i = 0; i < 3; ++i)
             keyRelease(k.box(), Qt::Key_Space);
         keyRelease(k.box(), Qt::Key_A);
         keyRelease(k.box(), Qt::Key_Space);
     },
     [](Keys& k) {
         // Three spaces and one more make four conversion keys. The three in a row are one
         // conversion, and the A between ends the run, so the last space begins the second.
         EXPECT_EQ(k.w().skillCounters().ConvertKeyCount, 4);
         EXPECT_EQ(k.w().skillCounters().ConversionCount, 2);
     }},
    {"ConversionKeysInARowAreOneConversion",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         // Set by hand, because no ordinary key comes before the first conversion key here. The
         // handler is called directly with virtual-key codes, without Qt events. Two keys in a
         // row, an 'A' and one more key give three keys but two conversions.
         k.w().ConversionRunMark = true;
         for (int i = 0; i < 2; ++i)
             k.w().RichEdit1KeyUp(ui::kVkConvert);
         k.w().RichEdit1KeyUp('A');
         k.w().RichEdit1KeyUp(ui::kVkConvert);
     },
     [](Keys& k) {
         EXPECT_EQ(k.w().skillCounters().ConvertKeyCount, 3);
         EXPECT_EQ(k.w().skillCounters().ConversionCount, 2);
     }},
    {"F10IsAnOrdinaryKey",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.w().CheckBox58->setChecked(true);
         k.holding("ab");
         k.click(Qt::Key_F10);
     },
     [](Keys& k) {
         EXPECT_EQ(k.in().Text(), "ab");
         EXPECT_TRUE(k.sentOn(kText).empty()) << "commits nothing";
         EXPECT_EQ(k.w().skillCounters().KeyStrokeCount, 1);
         EXPECT_EQ(k.sentOn(kMonitor), Texts{"192.168.1.21 ab"}) << "its release reaches the monitor";
     }},
    {"BackspaceCountsAndTheEraseRuleFollowsTheBox",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.w().CheckBox63->setChecked(true);
         // As after Esc: the confirmation rule would send the box at once.
         k.w().AutoSendPaused = true;
         k.holding("ab");
         k.click(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
         // Checked between the two keys because the flag turns back: the first Backspace leaves
         // "a" and sets it, the second empties the box and clears it. Both are counted.
         EXPECT_TRUE(k.w().ErasedByKey);
         k.click(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
     },
     [](Keys& k) {
         EXPECT_FALSE(k.w().ErasedByKey);
         EXPECT_EQ(k.w().skillCounters().BackSpaceCount, 2);
         EXPECT_EQ(k.in().Text(), "");
     }},
    {"EnterCountsItsBytes",
     [](Keys& k) {
         k.w().CheckBox74->setChecked(true);
         k.holding("abcd");
         k.enter();
         k.enter();
     },
     [](Keys& k) {
         EXPECT_EQ(k.w().skillCounters().EnterCount, 2);
         // Enter adds two bytes to the length of the line: 4 + 2 for "abcd", then 0 + 2 for the
         // box the first Enter emptied.
         EXPECT_EQ(k.w().skillCounters().EnterBytes, 6 + 2);
     }},
    {"TheFirstKeyStartsTheTimeLimit",
     [](Keys& k) {
         k.w().CheckBox15->setChecked(true);
         // The limit is given in seconds and the timer's interval in milliseconds, so 7 becomes
         // 7000.
         k.w().Edit16->setText("7");
         k.click(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
     },
     [](Keys& k) { EXPECT_EQ(k.w().Timer3->Interval(), 7000); }},
};

// The prefix keeps this list apart from the second one in the same suite; two instantiations need
// different prefixes.
INSTANTIATE_TEST_SUITE_P(InputKeys, KeyTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<KeyRow>& i) { return std::string(i.param.name); });

// Rows whose sends and refusal are the commit's own (the line's twelve
// steps), through the keys.
const std::vector<KeyRow> kRowsThroughTheCommit = {
    {"EnterOnEmptySendsTheEmptyLineTokenToEachMemberAndABlankToThePartner",
     [](Keys& k) { k.enter(); },
     [](Keys& k) {
         EXPECT_EQ(k.sentOn(kText), (Texts{"192.168.1.21 " + sj("$改行$"), "192.168.1.23 " + sj("$改行$")}));
         const Texts monitor = k.sentOn(kMonitor);
         // front() on an empty vector is undefined, so the test stops here if nothing was sent.
         // Only the first message is compared, as the release of Enter sends to the monitor as
         // well.
         ASSERT_FALSE(monitor.empty());
         EXPECT_EQ(monitor.front(), "192.168.1.21  ") << "the commit's single blank comes first";
         EXPECT_EQ(k.in().Text(), "") << "Enter is swallowed, never a line break";
     }},
    {"FiveHundredThirteenBytesStayWithTheWarning",
     [](Keys& k) {
         k.holding(kLong512 + "b");
         k.enter();
     },
     [](Keys& k) {
         EXPECT_EQ(k.in().Text(), kLong512 + "b");
         EXPECT_EQ(k.a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 1);
         EXPECT_TRUE(k.sentOn(kText).empty());
     }},
    {"F12OnEmptyCommitsTwoEmptyLines",
     [](Keys& k) {
         k.w().Screen.buffer().LineHistory.fill("x");
         // CheckBox13 is off here, so two lines are committed and not three; the oldest of the
         // three entries checked is still the "x" filled in before.
         k.click(Qt::Key_F12);
     },
     [](Keys& k) {
         EXPECT_EQ(k.newest(3), (Texts{"x", "", ""}));
         EXPECT_EQ(k.sentOn(kText).size(), 4u) << "two lines to two members";
     }},
};

INSTANTIATE_TEST_SUITE_P(ThroughTheCommit, KeyTable, ::testing::ValuesIn(kRowsThroughTheCommit),
                         [](const ::testing::TestParamInfo<KeyRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// The monitors after every key release.

TEST_F(Keys, EveryReleaseSendsTheInputToThePartnerAndTheMemberRowsWithTheEraseMark)
{
    w().CheckBox12->setChecked(true);
    click(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(sentOn(kMonitor), Texts{"192.168.1.21 a"});
    // Members get this PC's own address and a comma in front of the text, while the partner gets
    // the bare text.
    EXPECT_EQ(sentOn(kMemberMonitor), (Texts{"192.168.1.21 192.168.1.10,a", "192.168.1.23 192.168.1.10,a"}));
    // Emptied between the keys, so that each comparison below covers the messages of one key.
    lan.lan.clearSent();
    click(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    // The Backspace took the last character, so both monitors get their erase mark in place of an
    // empty text.
    EXPECT_EQ(sentOn(kMonitor), Texts{"192.168.1.21 $clear$"});
    const std::string erased = "192.168.1.10," + sj("●消去●");
    EXPECT_EQ(sentOn(kMemberMonitor), (Texts{"192.168.1.21 " + erased, "192.168.1.23 " + erased}));
    lan.lan.clearSent();
    click(Qt::Key_Left);
    // The box is still empty, but Left erased nothing: the partner gets $null$ and not $clear$,
    // and the members get the empty-line token. An empty box therefore sends different bytes
    // depending on the key that came before the release.
    EXPECT_EQ(sentOn(kMonitor), Texts{"192.168.1.21 $null$"});
    EXPECT_EQ(sentOn(kMemberMonitor).front(), "192.168.1.21 192.168.1.10," + sj("$改行$"));

    // Member monitoring off: the partner alone.
    w().CheckBox12->setChecked(false);
    lan.lan.clearSent();
    click(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(sentOn(kMonitor), Texts{"192.168.1.21 b"});
    EXPECT_TRUE(sentOn(kMemberMonitor).empty());
}

// ---------------------------------------------------------------------------
// Conversion errors: shown once, the key's further steps skipped.

TEST_F(Keys, ANonNumberInTheKeysBoxesShowsTheConversionErrorOnceAndStopsThatKey)
{
    // Counts the dialogs of the Error kind alone, so other dialogs do not disturb the numbers.
    const auto errors = [this] {
        int n = 0;
        for (const auto& s : a.dialogs.shown)
            n += s.kind == ui::ScriptedDialogs::Kind::Error ? 1 : 0;
        return n;
    };
    // Edit16 on key-down: the key map does not run (the memo row stays out).
    w().CheckBox15->setChecked(true);
    w().Edit16->setText("x"); // its own change handler tells of it first
    EXPECT_EQ(errors(), 1);
    // Drops the error the change handler showed, so that the next count is the key's own.
    a.dialogs.clear();
    p().functionKeyMemoWindow().Edit56->setText("memo");
    click(Qt::Key_F2);
    EXPECT_EQ(errors(), 1);
    // F2 would have put "memo" here. Reading Edit16 failed first on key-down, so neither the memo
    // row nor the timer, whose interval is still 0, was reached.
    EXPECT_EQ(in().Text(), "");
    EXPECT_EQ(w().Timer3->Interval(), 0);
    // Switched off again, or the bad text in Edit16 would also stop the Enter below and hide what
    // Edit11 does.
    w().CheckBox15->setChecked(false);
    a.dialogs.clear();

    // Edit11 on Enter: nothing committed, and no line break typed either.
    w().Timer1->setInterval(0);
    // A digit 3 and the capital letter O, not thirty: it looks like a number but does not convert.
    w().Edit11->setText("3O"); // its own change handler tells of it first
    holding("abc");
    a.dialogs.clear();
    enter();
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(in().Text(), "abc");
    EXPECT_TRUE(sentOn(kText).empty());
    a.dialogs.clear();

    // The window size edits on Enter.
    const int width = w().Width(), height = w().Height();
    for (ui::Edit* e : {w().Edit18, w().Edit19}) {
        e->setText("wide");
        keyClick(e->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }
    // One error for each of the two boxes, and the window keeps its size.
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(w().Width(), width);
    EXPECT_EQ(w().Height(), height);
    // Edit19 still holds "wide" while this Enter is handled. The width must be taken all the same,
    // so each box is applied by its own Enter.
    w().Edit18->setText("700");
    keyClick(w().Edit18->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    w().Edit19->setText("500");
    keyClick(w().Edit19->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(w().Width(), 700);
    EXPECT_EQ(w().Height(), 500);
}

// ---------------------------------------------------------------------------
// The memo rows' switches and the conversion colours.

TEST_F(Keys, TheSwitchesShowTheKeysFixedUseInTheMemoWindow)
{
    input::TForm5& memo = p().functionKeyMemoWindow();
    // Pointers to members name the controls that belong together, so one loop can check the three
    // keys on the two windows.
    struct Case {
        ui::CheckBox* input::Tvesk2e::*box;
        ui::Label* input::TForm5::*label;
        ui::Edit* input::TForm5::*edit;
        ui::CheckBox* input::TForm5::*clearFirst;
    };
    // The rows stand for F8, F7 and F11: the switch in the main window, then the note, the memo
    // text and the clear-first box of that key in the memo window. Ticking the switch shows the
    // note in place of the other two, and unticking brings them back.
    const Case cases[] = {{&input::Tvesk2e::CheckBox43, &input::TForm5::Label1, &input::TForm5::Edit62,
                           &input::TForm5::CheckBox8},
                          {&input::Tvesk2e::CheckBox52, &input::TForm5::Label3, &input::TForm5::Edit61,
                           &input::TForm5::CheckBox7},
                          {&input::Tvesk2e::CheckBox47, &input::TForm5::Label4, &input::TForm5::Edit65,
                           &input::TForm5::CheckBox9}};
    for (const Case& c : cases) {
        (w().*c.box)->setChecked(true);
        EXPECT_TRUE((memo.*c.label)->Visible());
        EXPECT_FALSE((memo.*c.edit)->Visible());
        EXPECT_FALSE((memo.*c.clearFirst)->Visible());
        (w().*c.box)->setChecked(false);
        EXPECT_FALSE((memo.*c.label)->Visible());
        EXPECT_TRUE((memo.*c.edit)->Visible());
        EXPECT_TRUE((memo.*c.clearFirst)->Visible());
    }
}

TEST_F(Keys, TheDelKeySwitchTakesTheUndoRedrawOffAndSaysSoOnlyByHand)
{
    const std::string said = sj("「表示２」ページの「Ｕｎｄｏの表示方法」の「描画する」のチェックを外しました。\n"
                                "チェックを入れておくとＦ１１キーを使った後にＵｎｄｏすると\n"
                                "表示が一気に最下段まで下がるためです。");
    // The undo redraw must be on beforehand, or there would be nothing to take off and no message
    // to expect.
    ASSERT_TRUE(w().CheckBox40->Checked());
    w().CheckBox47->setChecked(true);
    EXPECT_FALSE(w().CheckBox40->Checked());
    EXPECT_EQ(a.dialogs.count(said), 1);

    w().CheckBox47->setChecked(false);
    // Ticked again so that the second round starts like the first and differs in the unsettled
    // start-up alone.
    w().CheckBox40->setChecked(true);
    w().Startup.markUnsettled(); // as while a settings file is applied
    w().CheckBox47->setChecked(true);
    EXPECT_FALSE(w().CheckBox40->Checked());
    // The dialogs were not cleared in between, so still 1 means that the second change was made
    // without a message.
    EXPECT_EQ(a.dialogs.count(said), 1);
}

TEST_F(Keys, TheConversionColourButtonsSetEntryTwoOfTheFourBoxes)
{
    input::TForm14& sub = p().subInputWindow();
    const std::vector<ui::RichEdit*> boxes{w().RichEdit1, sub.RichEdit1, sub.RichEdit2, w().RichEdit2};
    // The answers wait in a queue and are used up one per click: red for Button27's text colour,
    // the next for Button34's background. The third is a cancel, which must leave the red in
    // place.
    a.dialogs.colorAnswers.push_back(ui::clRed);
    w().Button27->Click();
    a.dialogs.colorAnswers.push_back(0x00FF00);
    w().Button34->Click();
    a.dialogs.colorAnswers.push_back(std::nullopt); // cancelled: nothing changes
    w().Button27->Click();
    for (ui::RichEdit* b : boxes) {
        const ui::RichEdit::CompositionColours c = b->compositionColours();
        // Index 1 is the second entry, the one both buttons write: one its text colour, the other
        // its background. The neighbours on both sides must keep their defaults.
        EXPECT_EQ(c[1].text, ui::clRed);
        EXPECT_EQ(c[1].background, 0x00FF00);
        EXPECT_EQ(c[0], ui::RichEdit::CompositionColour{}) << "the other entries stay";
        EXPECT_EQ(c[2], ui::RichEdit::CompositionColour{});
    }
    EXPECT_EQ(w().RichEdit3->compositionColours()[1], ui::RichEdit::CompositionColour{}) << "per box";
}

} // namespace
} // namespace mirelo::testing
