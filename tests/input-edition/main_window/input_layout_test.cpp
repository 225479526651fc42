// The input panel's slide markers and margin: key 067 sets the margin the
// next layout gives the panel, the buttons "再", "ワ", "送" and the markers'
// row above the input part; the splitters dragged with the mouse resize
// their marker, which keeps its least width and carries the row along.
// And the slide sender, whose stay-on-top switch starts ticked, is on top
// from its creation.
#include "fixtures.h"

#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <QTest>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

struct InputLayout : SettledInput {
    // The row of the slide markers: every part's top and height.
    void expectMarkerRow(int top, int height)
    {
        for (ui::Control* c : std::initializer_list<ui::Control*>{w().Panel22, w().Splitter1, w().Panel23,
                                                                  w().Splitter2}) {
            EXPECT_EQ(c->Top(), top) << c->Name();
            EXPECT_EQ(c->Height(), height) << c->Name();
        }
    }
    void drag(ui::Splitter& bar, int dx)
    {
        QTest::mousePress(bar.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseMove(bar.widget(), QPoint(1 + dx, 1));
        QTest::mouseRelease(bar.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }
};

TEST_F(InputLayout, Key067IsTheMarginOfTheNextLayoutAndIsWrittenBack)
{
    // The input font of 11 points the program starts with: rows of 24
    // pixels; two monitor rows.
    constexpr int row = 24;
    ASSERT_EQ(w().InputLayout, 2);
    w().Edit6->setText("2");
    EXPECT_EQ(w().Button12->Height(), 2 * row + 3);
    expectMarkerRow(2 * row, 3);
    apply({"067:10:x", "068:30:x"});
    EXPECT_EQ(w().Button12->Height(), 2 * row + 3) << "stored: the layout comes later";
    EXPECT_EQ(w().BaseButtonHeight, 30);
    w().Edit6->setText("1");
    for (ui::Button* b : {w().Button13, w().Button12, w().Button14})
        EXPECT_EQ(b->Height(), row + 10) << b->Name();
    EXPECT_EQ(w().Panel1->Height(), 2 * row + 10);
    EXPECT_EQ(w().RichEdit1->Top(), row + 10);
    expectMarkerRow(row, 10);
    // One inputter: the margin stands above the input part at the top.
    w().Button15->Click();
    EXPECT_EQ(w().Button12->Height(), row + 10);
    EXPECT_EQ(w().RichEdit1->Top(), 10);
    expectMarkerRow(0, 10);
    EXPECT_EQ(savedValueOf("067"), "10");
    EXPECT_EQ(savedValueOf("068"), "30");
}

TEST_F(InputLayout, DraggingASplitterResizesItsMarkerAndCarriesTheRowAlong)
{
    w().Show();
    ASSERT_EQ(w().Panel22->Width(), 200);
    drag(*w().Splitter1, -60);
    EXPECT_EQ(w().Panel22->Width(), 140);
    EXPECT_EQ(w().Splitter1->Left(), 140);
    EXPECT_EQ(w().Panel23->Left(), 143);
    EXPECT_EQ(w().Splitter2->Left(), 343);
    // Dragged to 30 pixels, the first marker stays 50 wide; the second
    // stays 20.
    drag(*w().Splitter1, -110);
    EXPECT_EQ(w().Panel22->Width(), 50);
    EXPECT_EQ(w().Splitter1->Left(), 50);
    drag(*w().Splitter2, -195);
    EXPECT_EQ(w().Panel23->Width(), 20);
    EXPECT_EQ(w().Splitter2->Left(), 53 + 20);
    // The width from a settings file moves the row the same way.
    apply({"078:120:x"});
    EXPECT_EQ(w().Panel22->Width(), 120);
    EXPECT_EQ(w().Panel23->Left(), 123);
}

TEST_F(InputLayout, TheSlideSenderIsOnTopFromItsCreationWhileItsSwitchIsTicked)
{
    input::TF_slide_mae& slide = p().slidePreRollSenderWindow();
    ASSERT_TRUE(w().CheckBox29->Checked());
    EXPECT_EQ(slide.FormStyle(), ui::Form::Style::StayOnTop);
    EXPECT_TRUE(slide.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    slide.Show();
    EXPECT_TRUE(slide.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    w().CheckBox29->Click();
    EXPECT_FALSE(slide.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace mirelo::testing
