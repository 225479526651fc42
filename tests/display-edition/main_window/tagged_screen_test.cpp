// Tagged rows on a display's caption screen: colours from the colour table,
// a colour carried by the text past the top of the screen, and character
// karaoke from the karaoke remote.
#include "station.h"

#include "display-edition/tool_windows/karaoke_remote_window.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

constexpr ui::Color kRed = 0x0000FF;  // entry 1 of the colour table
constexpr ui::Color kBlue = 0xFF0000; // entry 2

struct TaggedDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    TaggedDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        w().CheckBox67->setChecked(false);
        w().CheckBox16->setChecked(false);
        w().CheckBox32->setChecked(true);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    void settle()
    {
        for (int n = 0; w().Timer1->Interval() != 0 && n < 100000; ++n)
            lan.clock.advance(w().Screen.scroll().ScrollTickMs);
    }
    // Pixels of the colour in row r of Image1 (at rest).
    int inRow(int r, ui::Color colour)
    {
        const ui::Canvas& c = w().Image1->Picture().Canvas();
        int n = 0;
        for (int y = r * w().Screen.scroll().LineSpacing; y < (r + 1) * w().Screen.scroll().LineSpacing; ++y)
            for (int x = 0; x < 600; ++x)
                n += c.Pixels(x, y) == colour;
        return n;
    }
};

TEST(TaggedScreenTest, ColourTagsChooseTheTableEntryAndTakeNoRoom)
{
    TaggedDisplay d;
    auto& w = d.w();
    ASSERT_EQ(display::tagColour(w, 1), kRed);
    const int bottom = w.Screen.scroll().DisplayRows - 1;
    w.ShowReceivedText(sj("`1■■`0■■"));
    d.settle();
    EXPECT_GT(d.inRow(bottom, kRed), 1000) << "the first two blocks in colour 1";
    const int plain = d.inRow(bottom, ui::colourToRgb(w.RichEdit2->font().Color));
    EXPECT_GT(plain, 1000) << "the last two in the display colour";
    // The four blocks stand side by side: as wide as four untagged ones.
    w.ShowReceivedText(sj("■■■■"));
    d.settle();
    EXPECT_NEAR(d.inRow(bottom - 1, kRed) + d.inRow(bottom - 1, ui::colourToRgb(w.RichEdit2->font().Color)),
                d.inRow(bottom, ui::colourToRgb(w.RichEdit2->font().Color)), 40);
}

TEST(TaggedScreenTest, AColourSetInALineThatScrolledOffStaysInForceBelowIt)
{
    TaggedDisplay d;
    auto& w = d.w();
    // A line ending in a backquote: the next line's "2" is the tag.
    w.ShowReceivedText(sj("■`"));
    w.ShowReceivedText(sj("2■■"));
    for (int i = 0; i < w.Screen.scroll().DisplayRows + 2; ++i)
        w.ShowReceivedText(sj("■■■"));
    d.settle();
    // Both tagged lines are above the screen now; every row is blue.
    for (int r = 0; r < w.Screen.scroll().DisplayRows; ++r) {
        EXPECT_GT(d.inRow(r, kBlue), 500) << r;
        EXPECT_EQ(d.inRow(r, ui::colourToRgb(w.RichEdit2->font().Color)), 0) << r;
    }
    // Switched off and on, the tags start from the plain colour again.
    w.CheckBox32->setChecked(false);
    w.CheckBox32->setChecked(true);
    w.ShowReceivedText(sj("■■■"));
    d.settle();
    EXPECT_GT(d.inRow(w.Screen.scroll().DisplayRows - 1, ui::colourToRgb(w.RichEdit2->font().Color)), 500);
}

TEST(TaggedScreenTest, CharacterKaraokeRecoloursTheRowsAboveTheKaraokeLineAndItsFirstCharacters)
{
    TaggedDisplay d;
    auto& w = d.w();
    display::TForm7& karaoke = d.a.program->karaokeRemoteWindow();
    for (int i = 0; i < w.Screen.scroll().DisplayRows; ++i)
        w.ShowReceivedText(sj("■■■■"));
    d.settle();
    // The karaoke line counts one past the row it colours in part: with
    // it at the row below the screen, the bottom row gets its first two
    // characters and the rows above it are wholly coloured.
    w.placeKaraokeLine(w.Screen.scroll().ShownLine);
    karaoke.Edit6->setText("2");
    karaoke.CheckBox2->setChecked(true);
    w.RedrawScreen1();
    const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color); // as drawn
    EXPECT_GT(d.inRow(w.Screen.scroll().DisplayRows - 2, kRed), 1000);
    EXPECT_EQ(d.inRow(w.Screen.scroll().DisplayRows - 2, ink), 0);
    const int red = d.inRow(w.Screen.scroll().DisplayRows - 1, kRed), plain = d.inRow(w.Screen.scroll().DisplayRows - 1, ink);
    EXPECT_GT(red, 500);
    EXPECT_NEAR(red, plain, plain / 5) << "two of four characters";

    // A count that is no number is reported once and the last one stays.
    d.a.dialogs.clear();
    karaoke.Edit6->setText("x");
    EXPECT_EQ(d.a.dialogs.shown.size(), 1u);
    w.RedrawScreen1();
    EXPECT_EQ(d.inRow(w.Screen.scroll().DisplayRows - 1, kRed), red);
    EXPECT_EQ(d.a.dialogs.shown.size(), 1u);
}

} // namespace
} // namespace mirelo::testing
