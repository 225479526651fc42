// The page "表示・入力": the input panel stands at the page's foot with the
// height its layout gives it, and the display panel fills the page above
// it, all of it in the display-only layout, whatever the window's size.
// Else the caption screen's bottom rows lie under the input panel and a
// strip below the input part stays empty.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

struct InputPage : SettledInput {
    void expectStacked(const char* when)
    {
        const int width = input::pageClientWidth(w()), height = input::pageClientHeight(w());
        EXPECT_EQ(w().PageControl1->Width(), w().Width()) << when;
        EXPECT_EQ(w().PageControl1->Height(), w().Height()) << when;
        EXPECT_EQ(w().Panel6->Top(), 0) << when;
        EXPECT_EQ(w().Panel6->Width(), width) << when;
        if (w().Panel1->Visible()) {
            EXPECT_EQ(w().Panel1->Top() + w().Panel1->Height(), height) << when << ": the input panel leaves a strip";
            EXPECT_EQ(w().Panel6->Height(), w().Panel1->Top()) << when << ": the display panel is not the rest";
            EXPECT_EQ(w().Panel1->Width(), width) << when;
        } else {
            EXPECT_EQ(w().Panel6->Height(), height) << when << ": display only, the display panel is the page";
        }
    }
};

TEST_F(InputPage, TheInputPanelStandsAtTheFootAndTheDisplayPanelFillsTheRest)
{
    expectStacked("at start");

    // More monitor rows make the input panel taller: the display panel
    // gives up what it takes.
    const int before = w().Panel6->Height();
    w().Edit6->setText("3");
    expectStacked("three monitor rows");
    EXPECT_LT(w().Panel6->Height(), before);

    w().Show();
    w().setBounds(0, 0, 900, 700);
    expectStacked("a larger window");
    // With the automatic metrics, every row of the screen is on the
    // display panel.
    ASSERT_TRUE(w().CheckBox67->Checked());
    const caption::ScrollState& s = w().Screen.scroll();
    EXPECT_LE(s.DisplayRows * s.LineSpacing, w().Panel6->Height());
    EXPECT_EQ(w().RichEdit2->Height(), w().Panel6->Height()) << "the display box keeps the display panel's size";

    w().Button16Click();
    a.dialogs.clear();
    expectStacked("display only");
    w().Button17Click();
    expectStacked("two inputters again");
}

} // namespace
} // namespace mirelo::testing
