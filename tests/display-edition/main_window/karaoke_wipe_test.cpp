// The line-mode karaoke wipe on the caption screen: each tick's frame is
// covered, with the merge pen, over the rows above the karaoke line and over
// the karaoke line up to the karaoke remote's slider.
#include "station.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

struct KaraokeScreen : ::testing::Test {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        w().CheckBox67->setChecked(false);
        for (int i = 0; i < 7; ++i)
            w().ShowReceivedText(sj("■■■■■■■■■■■■"));
        while (w().Timer1->Interval() != 0)
            lan.clock.advance(30);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::TForm7& remote() { return a.program->karaokeRemoteWindow(); }
    // The rest frame without the wipe, then the same frame from a tick.
    void frames(ui::Bitmap& plain, ui::Bitmap& wiped)
    {
        remote().CheckBox58->setChecked(false);
        w().RedrawScreen1();
        plain = w().Image1->Picture();
        remote().CheckBox58->setChecked(true);
        w().Timer1Timer();
        wiped = w().Image1->Picture();
    }
};

TEST_F(KaraokeScreen, SliderAtFiftyColoursHalfTheLineAndTheRowsAboveMergedWithTheText)
{
    ASSERT_EQ(w().Width(), 640);
    ASSERT_EQ(w().Screen.scroll().DisplayRows, 6);
    const int spacing = w().Screen.scroll().LineSpacing;
    w().placeKaraokeLine(w().Screen.scroll().ShownLine - w().Screen.scroll().DisplayRows + 3); // on row 3
    remote().TrackBar1->setPosition(50);
    ui::Bitmap plain, wiped;
    frames(plain, wiped);
    ASSERT_GT(plain.Width(), 700);

    int coloured = 0, textInLine = 0;
    for (int y = 0; y < plain.Height(); y += 3) {
        for (int x = 0; x < plain.Width(); x += 3) {
            const ui::Color before = plain.Canvas().Pixels(x, y);
            const bool above = y < 3 * spacing && x < 640;
            const bool onLine = y >= 3 * spacing && y < 4 * spacing && x < 320;
            const ui::Color expected = above || onLine ? (before | ui::clRed) : before;
            ASSERT_EQ(wiped.Canvas().Pixels(x, y), expected) << x << "," << y;
            coloured += expected != before;
            textInLine += onLine && before != ui::clWhite;
        }
    }
    EXPECT_GT(coloured, 0);
    EXPECT_GT(textInLine, 0) << "the karaoke line's text is under the wipe";
    // Exactly 320 pixels of the line's width: the last column taken and the
    // first one left as it was, on a row through the text.
    EXPECT_EQ(wiped.Canvas().Pixels(319, 3 * spacing + 1), plain.Canvas().Pixels(319, 3 * spacing + 1) | ui::clRed);
    EXPECT_EQ(wiped.Canvas().Pixels(320, 3 * spacing + 1), plain.Canvas().Pixels(320, 3 * spacing + 1));
    // The canvas is back to copy for the next frame.
    EXPECT_EQ(w().Image1->Picture().Canvas().Pen.Mode, ui::PenMode::Copy);
}

TEST_F(KaraokeScreen, AKaraokeLineAboveTheScreenMovesToTheTopRowAndColoursNothing)
{
    w().placeKaraokeLine(w().Screen.scroll().ShownLine - w().Screen.scroll().DisplayRows - 2);
    remote().TrackBar1->setPosition(100);
    ui::Bitmap plain, wiped;
    frames(plain, wiped);
    EXPECT_EQ(w().karaokeLine(), w().Screen.scroll().ShownLine - w().Screen.scroll().DisplayRows);
    EXPECT_TRUE(wiped.image() == plain.image());
    // Off, nothing is painted at all.
    remote().CheckBox58->setChecked(false);
    w().Timer1Timer();
    EXPECT_TRUE(w().Image1->Picture().image() == plain.image());
}

} // namespace
} // namespace mirelo::testing
