// The typing-skill palette on an offscreen edition: the switch, the start
// and the end with their labels, the report on the caption screen and the
// two messages that end a measurement early.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "platform/canvas/qt_values.h"
#include "platform/sys/local_time.h"
#include "platform/values/system_colours.h"

#include <QApplication>
#include <QImage>

namespace mirelo::testing {
namespace {

// Red sits in the lowest byte of a colour here, so 0x00FFFF is full red plus full green; read as
// RGB it would be cyan.
constexpr ui::Color kYellow = 0x00FFFF;

// Each test starts on the page TabInput2, so a switch to TabSheet1 when the palette is ticked can
// be seen as a change.
struct SkillPalette : SettledInput {
    void SetUp() override
    {
        SettledInput::SetUp();
        w().PageControl1->setActivePage(w().TabInput2);
    }
    // Types text and commits it with Enter, as the keyboard does.
    void typeLine(const std::string& t)
    {
        ui::RichEdit& in = *w().RichEdit1;
        // The presses are there for the keystroke count alone. A full-width character takes two
        // bytes in CP932, so あいうえお (10 bytes) makes 5 presses.
        for (std::size_t i = 0; i < t.size() / 2; ++i)
            keyClick(in.widget(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // Replaces the letters the loop typed with the real text; the caret then goes to its end,
        // counted in bytes, before Enter commits the line.
        in.setText(t);
        in.setSelStart(static_cast<int>(t.size()));
        keyClick(in.widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> buffer() { return paragraphs(w().RichEdit2->Text()); }
    // Compares whole paragraphs, not parts of them: a line ending in ":2" is not found in one
    // ending in ":20".
    bool bufferHas(const std::string& cp932) const
    {
        const std::vector<std::string> lines = paragraphs(a.w().RichEdit2->Text());
        return std::find(lines.begin(), lines.end(), cp932) != lines.end();
    }
};

TEST_F(SkillPalette, StartAndEndShowTheCountsAndAppendTheReport)
{
    w().CheckBox74->setChecked(true);
    EXPECT_TRUE(w().Panel4->Visible());
    EXPECT_EQ(w().PageControl1->ActivePage(), w().TabSheet1) << "the palette is shown with its screen";
    ASSERT_TRUE(w().Button40->Visible());
    ASSERT_FALSE(w().Button41->Visible());

    // Counts from before the start do not reach the report.
    typeLine(sj("まえ"));
    // Without a count above zero here, the zero after the start would not prove that the start
    // resets it.
    ASSERT_GT(w().skillCounters().KeyStrokeCount, 0);
    // Read before the click and compared with the labels to the second, so the clock must not be
    // advanced between here and the start.
    const sys::LocalDateTime start = w().services().clock().now();
    // The window has to be active for RichEdit27 to take the focus. Only then does the later check
    // show that the start moves the focus to RichEdit1.
    w().widget()->activateWindow();
    QApplication::processEvents();
    w().RichEdit27->SetFocus();
    ASSERT_TRUE(w().RichEdit27->Focused());
    w().Button40->Click();
    EXPECT_EQ(w().Panel4->color(), kYellow);
    EXPECT_FALSE(w().Button40->Visible());
    EXPECT_TRUE(w().Button41->Visible());
    EXPECT_EQ(w().skillCounters().KeyStrokeCount, 0);
    EXPECT_EQ(w().Label161->Caption(), sj("月日:") + sys::shortDateText(start));
    EXPECT_EQ(w().Label158->Caption(), sj("開始:") + sys::longTimeText(start.time));
    EXPECT_EQ(w().Label162->Caption(), sj("表示文字数（全角）"));
    EXPECT_TRUE(w().RichEdit1->Focused());

    typeLine(sj("あいうえお"));
    typeLine(sj("かきくけこ"));
    // 12 minutes are 720 seconds; over the two Enters since the start that gives the interval of
    // 360 seconds expected below.
    lan.clock.advance(12 * 60 * 1000);
    w().RichEdit27->SetFocus();
    w().Button41->Click();
    EXPECT_TRUE(w().RichEdit1->Focused());
    EXPECT_EQ(w().Panel4->color(), ui::clBtnFace);
    EXPECT_TRUE(w().Button40->Visible());
    EXPECT_FALSE(w().Button41->Visible());
    EXPECT_EQ(w().Label160->Caption(), sj("時間:0:12:00"));
    EXPECT_EQ(w().Label165->Caption(), sj("表示（Enter）の数:2"));
    // Checks only that label and counter agree, so the test does not depend on how many strokes a
    // typed line amounts to.
    EXPECT_EQ(w().Label164->Caption(), sj("キーストローク数:") + text::intToStr(w().skillCounters().KeyStrokeCount));
    EXPECT_EQ(w().Label186->Caption(), sj("表示（Enter）間隔(秒):360"));
    EXPECT_TRUE(a.dialogs.shown.empty());

    // The report stands on the caption screen, ending with its rule.
    const std::vector<std::string> lines = buffer();
    // Must stop the test when the box is empty, as back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "------------------");
    EXPECT_TRUE(bufferHas(sj("＜1人入力＞")));
    EXPECT_TRUE(bufferHas(sj("表示（Enter）の回数:2")));
    EXPECT_TRUE(bufferHas(w().Label161->Caption()));
    EXPECT_TRUE(bufferHas(sj("時間:0:12:00")));
    EXPECT_TRUE(bufferHas(sj("判定基準：5秒→加点10。10秒→0。15秒→減点10"))) << "with commentary by default";
    // No conversion key was pressed: no score, and the verdict label keeps
    // its heading.
    EXPECT_TRUE(bufferHas(sj("【警告】変換の回数が0です。")));
    EXPECT_TRUE(bufferHas(sj("入力技能点:判定不能")));
    EXPECT_EQ(w().Label192->Caption(), sj("判定"));
}

// The test before leaves both boxes alone and gets commentary and one inputter. Here CheckBox75
// off drops the commentary and CheckBox76 off makes it two inputters. Finding the heading for two
// also proves that a report was appended, without which the missing commentary line would mean
// nothing.
TEST_F(SkillPalette, OptionsChooseCommentaryAndInputters)
{
    w().CheckBox74->setChecked(true);
    w().CheckBox75->setChecked(false);
    w().CheckBox76->setChecked(false);
    w().Button40->Click();
    typeLine(sj("あいうえお"));
    lan.clock.advance(60 * 1000);
    w().Button41->Click();
    EXPECT_TRUE(bufferHas(sj("＜2人入力＞")));
    EXPECT_FALSE(bufferHas(sj("得点は、判定基準に示す点を通る直線として計算しています。")));
}

TEST_F(SkillPalette, AnEndWithNothingShownOrNothingTypedStopsWithItsMessage)
{
    w().CheckBox74->setChecked(true);

    // Nothing shown: no count is set and nothing is appended.
    w().Button40->Click();
    const std::string before = w().RichEdit2->Text();
    lan.clock.advance(60 * 1000);
    w().Button41->Click();
    EXPECT_EQ(a.dialogs.count(sj("表示しないと計算できません。")), 1);
    EXPECT_EQ(w().Label162->Caption(), sj("表示文字数（全角）"));
    EXPECT_EQ(w().RichEdit2->Text(), before);
    EXPECT_TRUE(w().Button40->Visible());

    // Only received lines shown: the counts are set, then the end stops.
    a.dialogs.clear();
    // The stopped end brought Button40 back, so a new measurement can start at once. The dialogs
    // are cleared first so that the size check below sees this end's message alone.
    w().Button40->Click();
    w().ShowReceivedText(sj("受信した行"));
    lan.clock.runUntilIdle();
    lan.clock.advance(60 * 1000);
    // Taken after the received line is in the box, so that equality at the end means no report was
    // added.
    const std::string shown = w().RichEdit2->Text();
    w().Button41->Click();
    EXPECT_EQ(a.dialogs.count(sj("入力しないと計算できません。")), 1);
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_NE(w().Label162->Caption(), sj("表示文字数（全角）"));
    EXPECT_EQ(w().Label180->Caption(), sj("入力（Enter）文字数:0"));
    EXPECT_EQ(w().Label181->Caption(), sj("入力速度（字／分）")) << "no rate without input";
    EXPECT_EQ(w().RichEdit2->Text(), shown);
}

// Each line is 98 bytes plus a two-byte line break, 50 full-width characters, and 40 of them make
// 2000. The erase falls between start and end, so the box's length at the end cannot give that
// number. Nothing is typed either, but the shown count is set before the end stops for that.
TEST_F(SkillPalette, AnEraseOfTheLogDuringTheMeasurementKeepsWhatWasShown)
{
    w().CheckBox74->setChecked(true);
    w().Button40->Click();
    for (int i = 0; i < 40; ++i)
        w().AppendDisplayLine(std::string(98, 'x')); // 50 characters each
    w().EraseCaptionLog(10);
    lan.clock.advance(60 * 1000);
    w().Button41->Click();
    EXPECT_EQ(w().Label162->Caption(), sj("表示文字数（全角）:2000"));
}

TEST_F(SkillPalette, UntickingHidesThePaletteAndStopsTheCounting)
{
    w().CheckBox74->setChecked(true);
    w().Button40->Click();
    // The measurement is still running: the palette goes away without Button41, and the counters
    // stay at the zero the start gave them although a line is typed and committed.
    w().CheckBox74->setChecked(false);
    EXPECT_FALSE(w().Panel4->Visible());
    EXPECT_EQ(w().Panel4->color(), ui::clBtnFace);
    typeLine(sj("あいう"));
    EXPECT_EQ(w().skillCounters().KeyStrokeCount, 0);
    EXPECT_EQ(w().skillCounters().EnterCount, 0);
}

TEST_F(SkillPalette, ThePaletteCoversTheCaptionScreenBeforeTheMeasurementStarts)
{
    w().PageControl1->setActivePage(w().TabSheet1);
    w().Show();
    w().CheckBox74->setChecked(true);
    ASSERT_TRUE(w().Panel4->Visible());
    QApplication::processEvents();
    // A spot of the palette beside its start button, where no label lies:
    // the palette's own face, not the caption screen under it.
    const QImage shot = w().widget()->grab().toImage();
    // The button's position is relative to the panel, while the grab covers the whole window,
    // hence the mapping. The spot lies 60 pixels right of the button and 8 below its top.
    const QPoint spot = w().Panel4->widget()->mapTo(
        w().widget(), QPoint(w().Button40->Left() + w().Button40->Width() + 60, w().Button40->Top() + 8));
    const QColor face = ui::toQColor(ui::clBtnFace);
    const QColor seen = shot.pixelColor(spot);
    EXPECT_EQ(seen.rgb(), face.rgb());
    EXPECT_NE(face.rgb(), ui::toQColor(w().RichEdit2->color()).rgb()) << "the screen would hide the fault";
}

} // namespace
} // namespace mirelo::testing
