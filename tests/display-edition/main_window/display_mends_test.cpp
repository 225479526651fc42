// What the display part's font and colour buttons do to the tagged rows
// and to the handwriting pad, the undo while the word-processor screen and
// the second monitor share the caption, and the undo after a display text
// file was loaded.
#include "fixtures.h"

#include "platform/values/system_colours.h"
#include "platform/ui/virtual_keys.h"
#include "suite/settings/settings_file.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace mirelo::testing {
namespace {

constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kNewInk = 0x30A050; // in no colour tag
constexpr ui::Color kNewBackground = 0x705030;

int pixelsOf(const ui::Image& image, ui::Color colour, int fromY = 0, int toY = INT_MAX)
{
    const ui::Bitmap& b = image.Picture();
    const ui::Canvas& c = b.Canvas();
    int n = 0;
    for (int y = std::max(0, fromY); y < std::min(b.Height(), toY); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += c.Pixels(x, y) == colour;
    return n;
}

int pixelsNotOf(const ui::Image& image, ui::Color colour)
{
    const ui::Bitmap& b = image.Picture();
    return b.Width() * b.Height() - pixelsOf(image, colour);
}

struct DisplayMends : SettledDisplay {
    void settle()
    {
        for (int n = 0; w().Timer1->Interval() != 0 && n < 100000; ++n)
            lan.clock.advance(w().Screen.scroll().ScrollTickMs);
    }
    void tagsOn()
    {
        w().CheckBox67->setChecked(false);
        w().CheckBox16->setChecked(false);
        w().CheckBox32->setChecked(true);
        a.dialogs.clear();
    }
    int inRow(int r, ui::Color colour)
    {
        return pixelsOf(*w().Image1, colour, r * w().Screen.scroll().LineSpacing, (r + 1) * w().Screen.scroll().LineSpacing);
    }
    display::TFpad_input& pad() { return p().handwritingPadWindow(); }
    void applySettings(const std::vector<std::string>& lines)
    {
        std::vector<std::string> all{settings::headerLine()};
        for (const std::string& l : lines)
            all.push_back(sj(l));
        w().SettingsMemo->setText(settings::joinFileLines(all));
        w().ApplySettingsFromMemo();
    }
    void commit(const std::string& text)
    {
        w().RichEdit1->setText(text);
        w().CommitInputPart();
        lan.clock.runUntilIdle();
    }
    void f9()
    {
        int k = ui::kVkF9;
        w().RichEdit1->OnKeyDown(k, ui::ShiftState{false, false, false});
        lan.clock.runUntilIdle();
    }
};

// ---------------------------------------------------------------------------
// Tagged rows after a new display font colour or size

TEST_F(DisplayMends, PlainTextOfTaggedRowsTakesANewFontColourAndKeepsItPastTheTop)
{
    tagsOn();
    const ui::Color old = ui::colourToRgb(w().RichEdit2->font().Color);
    ASSERT_NE(old, kNewInk);
    w().ShowReceivedText(sj("■■■"));
    settle();
    ASSERT_GT(inRow(w().Screen.scroll().DisplayRows - 1, old), 500);

    a.dialogs.colorAnswers.push_back(kNewInk);
    w().Button49->Click();
    w().ShowReceivedText(sj("■■■"));
    settle();
    EXPECT_GT(inRow(w().Screen.scroll().DisplayRows - 1, kNewInk), 500);
    EXPECT_EQ(pixelsOf(*w().Image1, old), 0) << "every plain row in the new colour";

    // The rows that were on the screen before have scrolled off: the colour
    // handed on from the top row is still the new one.
    for (int i = 0; i < w().Screen.scroll().DisplayRows + 2; ++i)
        w().ShowReceivedText(sj("■■■"));
    settle();
    for (int r = 0; r < w().Screen.scroll().DisplayRows; ++r) {
        EXPECT_GT(inRow(r, kNewInk), 500) << r;
        EXPECT_EQ(inRow(r, old), 0) << r;
    }
    // A colour tag still takes over, and "0" goes back to the new colour.
    w().ShowReceivedText(sj("`1■■`0■■"));
    settle();
    EXPECT_GT(inRow(w().Screen.scroll().DisplayRows - 1, kRed), 500);
    EXPECT_GT(inRow(w().Screen.scroll().DisplayRows - 1, kNewInk), 500);
}

TEST_F(DisplayMends, ANewFontFromTheDialogColoursTheTaggedRowsAtOnce)
{
    tagsOn();
    const ui::Color old = ui::colourToRgb(w().RichEdit2->font().Color);
    for (int i = 0; i < 3; ++i)
        w().ShowReceivedText(sj("■■■"));
    settle();
    ui::FontSpec f = w().RichEdit2->font();
    f.Color = kNewInk;
    a.dialogs.fontAnswers.push_back(f);
    w().Button1->Click();
    settle();
    EXPECT_GT(pixelsOf(*w().Image1, kNewInk), 1500) << "the redraw after the dialog";
    EXPECT_EQ(pixelsOf(*w().Image1, old), 0);
}

// With ruby on, rows start from the carried size: after the display font
// got smaller, a row without tags is as large as the same row with ruby
// off, which is drawn in the display font as it is.
TEST_F(DisplayMends, RowsWithRubyTakeTheNewFontSize)
{
    const std::vector<std::pair<const char*, std::function<void(DisplayMends&, int)>>> ways{
        {"font dialog",
         [](DisplayMends& t, int size) {
             ui::FontSpec f = t.w().RichEdit2->font();
             f.Size = size;
             t.a.dialogs.fontAnswers.push_back(f);
             t.w().Button1->Click();
         }},
        {"key 009",
         [](DisplayMends& t, int size) {
             t.applySettings({std::to_string(size).insert(0, "009:") + ":表示部のフォントサイズ"});
         }},
    };
    for (const auto& [how, change] : ways) {
        SCOPED_TRACE(how);
        DisplayMends& t = *this;
        tagsOn();
        w().CheckBox34->setChecked(true);
        ASSERT_TRUE(w().CheckBox34->Checked());
        const int size = w().RichEdit2->font().Size;
        ASSERT_GE(size, 20);
        change(t, size / 2);
        ASSERT_EQ(w().RichEdit2->font().Size, size / 2);
        // The line well above the bottom, so the lowered rows stay inside.
        w().ShowReceivedText(sj("■■■■"));
        w().ShowReceivedText(sj("$改行$"));
        w().ShowReceivedText(sj("$改行$"));
        settle();
        const ui::Color bg = w().RichEdit2->color();
        const int withRuby = pixelsNotOf(*w().Image1, bg);
        w().CheckBox34->setChecked(false);
        w().RedrawScreen1();
        const int plain = pixelsNotOf(*w().Image1, bg);
        ASSERT_GT(plain, 500);
        EXPECT_NEAR(withRuby, plain, plain / 10);
        // Back to the first font for the next way.
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = size;
        a.dialogs.fontAnswers.push_back(f);
        w().Button1->Click();
    }
}

// ---------------------------------------------------------------------------
// The handwriting pad follows the display's colours

TEST_F(DisplayMends, ANewBackgroundClearsThePadInItAndGivesItToItsBrushesAndToABackgroundPen)
{
    struct Case {
        int colourButton; // index into the pad's pen colour buttons
        bool penTakesIt;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.colourButton);
        display::TFpad_input& pd = pad();
        pd.PenColourButtons[static_cast<std::size_t>(c.colourButton)]->setChecked(true);
        const ui::Color pen = pd.Image1->Picture().Canvas().Pen.Color;
        for (ui::Image* image : {pd.Image1, pd.Image2}) {
            image->Picture().setSize(image->Width(), image->Height());
            image->Picture().Canvas().Brush.Color = kRed;
            image->Picture().Canvas().FillRect(ui::Rect{0, 0, image->Width(), image->Height()});
        }
        a.dialogs.colorAnswers.push_back(kNewBackground + c.colourButton);
        w().Button2->Click();
        const ui::Color now = kNewBackground + c.colourButton;
        for (ui::Image* image : {pd.Image1, pd.Image2}) {
            const ui::Canvas& canvas = image->Picture().Canvas();
            EXPECT_EQ(pixelsNotOf(*image, now), 0) << image->Name() << " cleared in the new colour";
            EXPECT_EQ(canvas.Brush.Color, now) << image->Name();
            EXPECT_EQ(canvas.Pen.Color, c.penTakesIt ? now : pen) << image->Name();
        }
    }
}

TEST_F(DisplayMends, ATextPenTakesTheNewFontColourFromEitherButtonAndAnotherPenKeepsItsOwn)
{
    display::TFpad_input& pd = pad();
    auto pens = [&pd] {
        return std::pair{pd.Image1->Picture().Canvas().Pen.Color, pd.Image2->Picture().Canvas().Pen.Color};
    };
    pd.PenColourButtons[0]->setChecked(true); // "文字"
    a.dialogs.colorAnswers.push_back(kNewInk);
    w().Button49->Click();
    EXPECT_EQ(pens(), std::pair(kNewInk, kNewInk));

    ui::FontSpec f = w().RichEdit2->font();
    f.Color = kNewInk + 1;
    a.dialogs.fontAnswers.push_back(f);
    w().Button1->Click();
    EXPECT_EQ(pens(), std::pair(kNewInk + 1, kNewInk + 1));

    pd.PenColourButtons[3]->setChecked(true); // "青"
    const auto blue = pens();
    a.dialogs.colorAnswers.push_back(kNewInk + 2);
    w().Button49->Click();
    f.Color = kNewInk + 3;
    a.dialogs.fontAnswers.push_back(f);
    w().Button1->Click();
    EXPECT_EQ(pens(), blue);
}

// ---------------------------------------------------------------------------
// Undo while the word-processor screen and the second monitor share the
// caption

TEST_F(DisplayMends, AnUndoInTheWordProcessorScreenRedrawsTheSecondMonitor)
{
    w().CheckBox23->setChecked(false);
    w().Button15->Click();
    w().Button68->Click();
    QApplication::processEvents();
    ASSERT_TRUE(w().CheckBox38->Checked());
    ASSERT_EQ(w().Screen.scroll().ScreenMode, 1);
    ASSERT_TRUE(w().CheckBox16->Checked());
    const ui::Image& second = *p().secondMonitorWindow().Image2;
    const ui::Color ink = ui::colourToRgb(w().RichEdit2->font().Color);

    commit(sj("■■■■"));
    settle();
    ASSERT_GT(pixelsOf(second, ink), 500);
    f9();
    EXPECT_EQ(w().RichEdit1->Text(), sj("■■■■"));
    EXPECT_EQ(pixelsOf(second, ink), 0) << "the line is off the second monitor";

    // A member's undo the same.
    w().RichEdit1->clear();
    w().ShowReceivedText(sj("■■■■"));
    settle();
    ASSERT_GT(pixelsOf(second, ink), 500);
    w().ApplyReceivedUndo();
    EXPECT_EQ(pixelsOf(second, ink), 0);
}

// ---------------------------------------------------------------------------
// Undo after a display text file was loaded

TEST_F(DisplayMends, AnUndoAfterALoadCutsWhatTheLoadAddedAndGivesBackTheLineBeforeIt)
{
    commit("own");
    const std::string before = w().RichEdit2->Text();
    const std::string longer = before + "added 1\r\nadded 2\r\n";
    a.writeFile("longer.txt", longer);
    a.dialogs.fileAnswers.push_back(folderOf(a) / "longer.txt");
    w().Button5->Click();
    lan.clock.runUntilIdle();
    ASSERT_EQ(w().RichEdit2->Text(), longer);
    ASSERT_EQ(w().RichEdit1->Text(), "");

    f9();
    EXPECT_EQ(w().RichEdit2->Text(), before) << "as many bytes off the end as the load added";
    EXPECT_EQ(w().RichEdit1->Text(), "own") << "the line from before the load";
}

TEST_F(DisplayMends, AnUndoAfterLoadingAShorterFileDoesNothing)
{
    commit("own");
    const std::string shorter = sj("文先頭　") + "\r\nx\r\n";
    ASSERT_LT(shorter.size(), w().RichEdit2->Text().size());
    a.writeFile("shorter.txt", shorter);
    a.dialogs.fileAnswers.push_back(folderOf(a) / "shorter.txt");
    w().Button5->Click();
    lan.clock.runUntilIdle();
    ASSERT_EQ(w().RichEdit2->Text(), shorter);

    f9();
    w().ApplyReceivedUndo();
    EXPECT_EQ(w().RichEdit2->Text(), shorter);
    EXPECT_EQ(w().RichEdit1->Text(), "");
    // The next line can be taken back as usual.
    commit("next");
    f9();
    EXPECT_EQ(w().RichEdit2->Text(), shorter);
    EXPECT_EQ(w().RichEdit1->Text(), "next");
}

} // namespace
} // namespace mirelo::testing
