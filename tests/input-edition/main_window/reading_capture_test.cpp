// Reading capture on scripted input method events: the reading F1 puts in
// brackets behind the word or as a ruby tag in front of it, in the chosen
// kana form; the anchor and the caret it goes by, in the input part and in
// the sub-input window's boxes; the resets and the two switches.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QAbstractScrollArea>
#include <QInputMethodEvent>
#include <QMouseEvent>

#include <functional>

namespace mirelo::testing {
namespace {

// Plays the events of an input method into the input edition and checks which reading it takes
// from them, where F1 writes it and how the anchor and the caret move. The fixture starts each
// test with an empty input part, and its helpers run the test's clock until idle after they act,
// so that a check sees the settled state. The table compares the text and the caret after F1; the
// tests behind it look at the captured reading, the caret bookkeeping, the sub-input boxes and the
// memo row directly.
struct Reading : SettledInput {
    void SetUp() override
    {
        SettledInput::SetUp();
        w().RichEdit1->clear();
        w().Startup.markUnsettled(); // the switches' explanations stay away
    }
    ui::RichEdit& in() { return *w().RichEdit1; }
    // The input method composing each preedit in turn, then committing.
    void convert(ui::RichEdit& box, std::vector<const char16_t*> preedits, const char16_t* result)
    {
        // Each preedit replaces the one before, so かんじ followed by 漢字 stands for typing the kana
        // and then converting it. The kana stage must be in the list, because the commit carries
        // only the finished word.
        for (const char16_t* p : preedits) {
            QInputMethodEvent e(QString::fromUtf16(p), {});
            QApplication::sendEvent(box.widget(), &e);
        }
        // An empty preedit with a commit string ends the composition and puts the word in.
        QInputMethodEvent e;
        e.setCommitString(QString::fromUtf16(result));
        QApplication::sendEvent(box.widget(), &e);
        lan.clock.runUntilIdle();
    }
    void convert(std::vector<const char16_t*> preedits, const char16_t* result) { convert(in(), preedits, result); }
    void key(int qtKey)
    {
        keyClick(in().widget(), qtKey);
        lan.clock.runUntilIdle();
    }
    void f1() { key(Qt::Key_F1); }
    void typed(const std::string& t)
    {
        in().typeText(t);
        lan.clock.runUntilIdle();
    }
};

struct CaptureRow {
    // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Reading&)> act;
    const char* text; // UTF-8
    // A byte offset into the CP932 text: a kanji or full-width kana counts two, a half-width kana
    // or an ASCII character one.
    int caret;
};

// GoogleTest prints a failing row through this; without it the struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& o, const CaptureRow& r) { return o << r.name; }

class Capture : public Reading, public ::testing::WithParamInterface<CaptureRow> {};

TEST_P(Capture, F1PutsTheReadingWhereTheRowSays)
{
    const CaptureRow& r = GetParam();
    r.act(*this);
    // The box gives CP932, so its text is converted before it meets the UTF-8 literal of the row.
    EXPECT_EQ(text::toUtf8(in().Text()), r.text);
    EXPECT_EQ(in().SelStart(), r.caret);
}

// A row that ticks neither switch runs with capture off.
auto brackets = [](Reading& t) { t.w().CheckBox58->setChecked(true); };
auto ruby = [](Reading& t) { t.w().CheckBox59->setChecked(true); };

INSTANTIATE_TEST_SUITE_P(
    Compositions, Capture,
    ::testing::Values(
        CaptureRow{"hiragana_in_brackets_behind_the_word",
                   [](Reading& t) {
                       brackets(t);
                       t.typed(sj("前"));
                       // The reading has to survive both ends of the list: "k" is not kana yet,
                       // and the last preedit is already the converted word. Bytes: 前 2, 漢字 4, かんじ
                       // 6 and two brackets of 2 make 16.
                       t.convert({u"k", u"か", u"かん", u"かんじ", u"漢字"}, u"漢字");
                       t.f1();
                   },
                   "前漢字（かんじ）", 16},
        CaptureRow{"half_width_katakana_as_the_input_method_gives_it",
                   [](Reading& t) {
                       brackets(t);
                       t.w().RadioButton1->setChecked(true);
                       // The voiced mark of ｼﾞ is a byte of its own, so the reading takes 4 bytes:
                       // 4 + 2 + 4 + 2 = 12.
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       t.f1();
                   },
                   "漢字（ｶﾝｼﾞ）", 12},
        CaptureRow{"full_width_katakana",
                   [](Reading& t) {
                       brackets(t);
                       t.w().RadioButton2->setChecked(true);
                       // Typed as hiragana, the reading still comes out in katakana: 10 + 2 + 10 +
                       // 2 = 24 bytes.
                       t.convert({u"ぱーてぃー", u"パーティー"}, u"パーティー");
                       t.f1();
                   },
                   "パーティー（パーティー）", 24},
        CaptureRow{"brackets_of_the_two_boxes",
                   [](Reading& t) {
                       brackets(t);
                       // These brackets take one byte each, so the caret ends at 2 + 1 + 4 + 1 =
                       // 8.
                       t.w().Edit22->setText("[");
                       t.w().Edit23->setText("]");
                       t.convert({u"いぬ", u"犬"}, u"犬");
                       t.f1();
                   },
                   "犬[いぬ]", 8},
        // The caret ends at the old caret + the reading's bytes + 4, in
        // front of the text after it.
        CaptureRow{"ruby_in_front_of_the_word_caret_behind_it",
                   [](Reading& t) {
                       ruby(t);
                       t.typed(sj("前後"));
                       // Puts the caret between 前 and 後, at byte 2. The word moves it to 6, and F1
                       // adds 6 bytes of reading and 4 for the two ruby marks.
                       t.key(Qt::Key_Left);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       t.f1();
                   },
                   "前`rかんじ`s漢字後", 6 + 6 + 4},
        CaptureRow{"f1_twice_inserts_once",
                   [](Reading& t) {
                       brackets(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       t.f1();
                       // The first F1 uses the reading up, so this one has nothing to insert.
                       t.f1();
                   },
                   "漢字（かんじ）", 14},
        CaptureRow{"the_same_reading_twice_keeps_the_anchor",
                   [](Reading& t) {
                       ruby(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // An equal reading leaves the anchor at 0, in front of 漢字, so the ruby goes
                       // there and not in front of 感じ. The caret was at 8 and ends at 8 + 6 + 4 =
                       // 18.
                       t.convert({u"かんじ", u"感じ"}, u"感じ");
                       t.f1();
                   },
                   "`rかんじ`s漢字感じ", 18},
        CaptureRow{"a_new_reading_moves_the_anchor",
                   [](Reading& t) {
                       ruby(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // A different reading takes the anchor to byte 4, behind 漢字. The caret goes
                       // from 8 to 8 + 4 + 4 = 16.
                       t.convert({u"かな", u"仮名"}, u"仮名");
                       t.f1();
                   },
                   "漢字`rかな`s仮名", 16},
        CaptureRow{"no_kana_no_reading_and_f1_does_nothing",
                   [](Reading& t) {
                       brackets(t);
                       // The memo row is filled so that a fall back to it would show in the text:
                       // with capture on, F1 leaves it alone even without a reading.
                       t.w().program().functionKeyMemoWindow().Edit45->setText("memo");
                       t.convert({u"abc"}, u"abc");
                       t.f1();
                   },
                   "abc", 3},
        CaptureRow{"without_capture_f1_is_the_memo_row",
                   [](Reading& t) {
                       t.w().program().functionKeyMemoWindow().Edit45->setText("memo");
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       t.f1();
                   },
                   "漢字memo", 8},
        CaptureRow{"esc_resets_the_reading",
                   [](Reading& t) {
                       brackets(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // Esc leaves the box empty, so a reading that outlived it would be the only
                       // text after F1.
                       t.key(Qt::Key_Escape);
                       t.f1();
                   },
                   "", 0},
        CaptureRow{"enter_resets_the_reading",
                   [](Reading& t) {
                       brackets(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       keyClick(t.in().widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                       t.f1();
                   },
                   "", 0},
        // An anchor the text no longer fits goes to the nearest character
        // start inside it: never into a character, a line break or beyond.
        CaptureRow{"ruby_anchor_inside_a_double_byte_character",
                   [](Reading& t) {
                       ruby(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // Byte 3 is the second half of 字, which starts at 2, so the ruby goes in at
                       // 2. The caret is still counted from where it stood: 4 + 6 + 4 = 14.
                       t.w().ReadingAnchor = 3;
                       t.f1();
                   },
                   "漢`rかんじ`s字", 14},
        CaptureRow{"ruby_anchor_past_the_text",
                   [](Reading& t) {
                       ruby(t);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // Clamped to the end of the text, byte 4.
                       t.w().ReadingAnchor = 999;
                       t.f1();
                   },
                   "漢字`rかんじ`s", 14},
        CaptureRow{"ruby_anchor_before_the_text",
                   [](Reading& t) {
                       ruby(t);
                       t.typed("ab");
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // Clamped to 0. The caret stood at 6, behind "ab" and the word, and ends at
                       // 6 + 6 + 4 = 16.
                       t.w().ReadingAnchor = -5;
                       t.f1();
                   },
                   "`rかんじ`sab漢字", 16},
        CaptureRow{"ruby_anchor_inside_a_line_break",
                   [](Reading& t) {
                       ruby(t);
                       t.in().setText("a\r\nb");
                       t.in().setSelStart(4);
                       t.convert({u"かんじ", u"漢字"}, u"漢字");
                       // Byte 2 lies between CR and LF, so the ruby goes in front of the CR, at 1,
                       // and the line break stays whole.
                       t.w().ReadingAnchor = 2;
                       t.f1();
                   },
                   "a`rかんじ`s\r\nb漢字", 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reading, ALongReadingIsCutAtTwoHundredFiftySixBytes)
{
    w().CheckBox58->setChecked(true);
    // 300 kana are 300 bytes in the half-width form the reading is kept in, where か is the single
    // byte B6; the limit therefore leaves 256 of them.
    const std::u16string kana(300, u'か');
    convert({kana.c_str()}, u"字");
    EXPECT_EQ(w().CapturedReading, std::string(256, '\xB6'));
}

TEST_F(Reading, CompositionStartAndEndAndTheCaretKeysAndMouse)
{
    w().CheckBox58->setChecked(true);
    in().setText(sj("あいう"));
    in().setSelStart(6);
    // Releasing a caret key takes the box's caret, 6, as the reading's caret; the checks below
    // build on this value.
    keyRelease(in().widget(), Qt::Key_End);
    QInputMethodEvent composing(QStringLiteral("か"), {});
    QApplication::sendEvent(in().widget(), &composing);
    EXPECT_TRUE(w().ImeComposing);
    // Moves the box's caret away, so that a release of Left during composition would give 2 if it
    // were followed.
    in().setSelStart(2);
    keyRelease(in().widget(), Qt::Key_Left);
    EXPECT_EQ(w().ReadingCaret, 6) << "the arrow keys move the conversion, not the caret of the reading";
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("下"));
    QApplication::sendEvent(in().widget(), &done);
    EXPECT_FALSE(w().ImeComposing);
    in().setSelStart(2);
    keyRelease(in().widget(), Qt::Key_Home);
    EXPECT_EQ(w().ReadingCaret, 2);
    in().setSelStart(4);
    // Sent to the viewport, where a Qt scroll area gets its mouse events.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(static_cast<QAbstractScrollArea*>(in().widget())->viewport(), &up);
    EXPECT_EQ(w().ReadingCaret, 4);
}

// Every conversion moves each box's anchor to its own last caret and takes
// the box's caret as it stands.
TEST_F(Reading, EachSubInputBoxKeepsItsOwnAnchor)
{
    input::TForm14& sub = p().subInputWindow();
    sub.Show(); // the input method types into a box that shows
    w().CheckBox59->setChecked(true);
    sub.RichEdit1->setText(sj("上"));
    sub.RichEdit1->setSelStart(2);
    sub.RichEdit2->setText(sj("下の箱"));
    sub.RichEdit2->setSelStart(4);
    // A conversion in the input part updates both sub-input boxes too: their anchors take the last
    // carets, still 0, and their carets become 2 and 4.
    convert({u"いち", u"一"}, u"一");
    EXPECT_EQ(sub.Reading1.anchor, 0);
    EXPECT_EQ(sub.Reading1.caret, 2);
    EXPECT_EQ(sub.Reading2.anchor, 0);
    EXPECT_EQ(sub.Reading2.caret, 4);
    // Only the lower box's caret moves here, so the next conversion must give it anchor 4 and
    // caret 6 although the word goes into the upper box.
    sub.RichEdit2->setSelStart(6);
    // A conversion in the upper box: its caret stands where the word goes.
    convert(*sub.RichEdit1, {u"に", u"二"}, u"二");
    EXPECT_EQ(sub.RichEdit1->Text(), sj("上二"));
    EXPECT_EQ(sub.Reading1.anchor, 2);
    // The word going in is a change of the box: the end mark follows the
    // caret behind it, as the input part's does.
    EXPECT_EQ(sub.Reading1.caret, 4);
    EXPECT_EQ(sub.Reading2.anchor, 4);
    EXPECT_EQ(sub.Reading2.caret, 6);
    // The reading is shared by the boxes, and is held in half-width katakana whatever form was
    // typed.
    EXPECT_EQ(w().CapturedReading, sj("ﾆ"));
}

TEST_F(Reading, TheTwoSwitchesExcludeEachOtherAndTakeTheF1MemoRow)
{
    input::TForm5& memo = p().functionKeyMemoWindow();
    // Undoes the mark set in SetUp, because this test needs the explanations to appear.
    w().Startup.markSettled();
    w().CheckBox58->Click();
    EXPECT_TRUE(memo.Label5->Visible());
    // While a switch is on, the label stands in place of the memo's edit box and check box.
    EXPECT_FALSE(memo.Edit45->Visible());
    EXPECT_FALSE(memo.CheckBox1->Visible());
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_TRUE(a.dialogs.shown[0].text.starts_with(sj("下のカッコ枠で指定した文字で囲んで、")));
    w().CheckBox59->Click();
    EXPECT_FALSE(w().CheckBox58->Checked());
    EXPECT_TRUE(w().CheckBox59->Checked());
    EXPECT_TRUE(memo.Label5->Visible()) << "the row stays with the reading";
    EXPECT_FALSE(memo.Edit45->Visible());
    ASSERT_EQ(a.dialogs.shown.size(), 2u);
    EXPECT_TRUE(a.dialogs.shown[1].text.starts_with(sj(" 「入力した読み」をルビ記号「‘ｒ」「‘ｓ」で囲い、")));
    // Clicking the ticked switch again turns capture off, which gives the F1 row back to the memo.
    w().CheckBox59->Click();
    EXPECT_FALSE(memo.Label5->Visible());
    EXPECT_TRUE(memo.Edit45->Visible());
    EXPECT_TRUE(memo.CheckBox1->Visible());
    EXPECT_EQ(a.dialogs.shown.size(), 2u) << "unticking explains nothing";
}

} // namespace
} // namespace mirelo::testing
