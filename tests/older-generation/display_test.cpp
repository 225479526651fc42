// The display's least forms that the LAN code calls: the automatic line
// spacing and the window's resize.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

// One started station is used to check layout numbers against the window they come from: rows and
// spacing from the font, the size boxes from a resize, and the values found after start-up.
struct Display : ::testing::Test {
    Lan lan;
    OlderStation a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    older::Tvesk2e& w() { return a.w(); }
};

TEST_F(Display, TheAutomaticSpacingFollowsTheFontAndRefusesASizeOfZero)
{
    w().CheckBox67->setChecked(true);
    ui::FontSpec font = w().RichEdit2->font();
    font.Size = 36;
    w().RichEdit2->setFont(font);
    w().AutoAdjustDisplayMetrics();
    // This is a reference, so the checks below see what the latest adjustment left; rows and
    // spacing are copied out before the second one.
    const caption::ScrollState& s = w().Screen.scroll();
    const int h = w().Height() - w().Panel1->Height();
    EXPECT_EQ(s.DisplayRows, h / 72);
    // One line takes a whole number of scroll steps, so stepping can end exactly at a line.
    EXPECT_EQ(s.LineSpacing % s.ScrollStep, 0);
    EXPECT_EQ(w().Edit8->Text(), std::to_string(s.DisplayRows));
    EXPECT_EQ(w().Edit12->Text(), std::to_string(s.LineSpacing));

    const int rows = s.DisplayRows, spacing = s.LineSpacing;
    // Size 0 gives no row height to divide by, so the values found for size 36 must stay.
    font.Size = 0;
    w().RichEdit2->setFont(font);
    w().AutoAdjustDisplayMetrics();
    EXPECT_EQ(s.DisplayRows, rows);
    EXPECT_EQ(s.LineSpacing, spacing);
}

TEST_F(Display, AResizeIsWrittenIntoTheSizeBoxesOnceTheSkipsAreUsed)
{
    // The first call uses up the one skip and leaves the box empty; the second writes the size.
    w().ResizeSkipCount = 1;
    w().Edit19->setText("");
    w().FormResize();
    EXPECT_EQ(w().ResizeSkipCount, 0);
    EXPECT_TRUE(w().Edit19->Text().empty());
    w().FormResize();
    EXPECT_EQ(w().Edit19->Text(), std::to_string(w().Height()));
    EXPECT_EQ(w().Edit18->Text(), std::to_string(w().Width()));
}

TEST_F(Display, TheCreationLayoutIsTheFirstGroupOnA640By480Window)
{
    EXPECT_EQ(w().Width(), 640);
    EXPECT_EQ(w().Height(), 480);
    EXPECT_EQ(w().MemberTable.InputGroup, 1);
    EXPECT_TRUE(w().RedrawAfterBatch);
    EXPECT_EQ(w().InputterMode, 2);
}

} // namespace
} // namespace mirelo::testing
