// The sub-input window's slide markers: two panels in the strip between its
// two boxes, each with its splitter at its right end; keys 256 and 257 set their widths,
// keys 071 and 072 colour the splitters of both windows, and a drag or a
// width set by the settings carries the row along.
#include "fixtures.h"

#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <QTest>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

struct SubInputMarkers : SettledInput {
    input::TForm14& sub() { return p().subInputWindow(); }
    // Each part's left, in the row's order.
    std::vector<int> lefts()
    {
        input::TForm14& s = sub();
        return {s.Panel2->Left(), s.Splitter1->Left(), s.Panel3->Left(), s.Splitter2->Left()};
    }
    void drag(ui::Splitter& bar, int dx)
    {
        QTest::mousePress(bar.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseMove(bar.widget(), QPoint(1 + dx, 1));
        QTest::mouseRelease(bar.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }
};

TEST_F(SubInputMarkers, TheRowStandsInTheStripBetweenTheBoxesAndTheKeysSetItsWidthsAndColours)
{
    input::TForm14& s = sub();
    // The strip lies on the page "入力" between the two boxes, the lower box
    // taking the rest of the page, the page control the window's top.
    EXPECT_EQ(s.PageControl1->Top(), 0);
    EXPECT_EQ(s.Panel1->Parent(), s.TabSheet1);
    EXPECT_EQ(s.Panel1->Height(), 6);
    EXPECT_EQ(s.Panel1->Top(), s.RichEdit1->Top() + s.RichEdit1->Height());
    EXPECT_EQ(s.RichEdit2->Top(), s.Panel1->Top() + s.Panel1->Height());
    EXPECT_EQ(s.RichEdit2->Top() + s.RichEdit2->Height(), s.TabSheet1->Height());
    EXPECT_EQ(s.Panel2->Width(), 200);
    EXPECT_EQ(s.Panel3->Width(), 200);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 200, 203, 403}));
    for (ui::Control* c : std::initializer_list<ui::Control*>{s.Panel2, s.Splitter1, s.Panel3, s.Splitter2}) {
        EXPECT_EQ(c->Top(), 0) << c->Name();
        EXPECT_EQ(c->Height(), s.Panel1->Height()) << c->Name();
    }
    EXPECT_EQ(s.Splitter1->color(), ui::Color(32768));
    EXPECT_EQ(s.Splitter2->color(), ui::Color(32896));
    EXPECT_GE(s.RichEdit1->Width(), s.TabSheet1->Width() - 4) << "the boxes take the page's width";

    apply({"256:120:x", "257:80:x", "071:255:x", "072:65280:x"});
    EXPECT_EQ(s.Panel2->Width(), 120);
    EXPECT_EQ(s.Panel3->Width(), 80);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 120, 123, 203}));
    EXPECT_EQ(s.Splitter1->color(), ui::Color(255));
    EXPECT_EQ(s.Splitter2->color(), ui::Color(65280));
    EXPECT_EQ(w().Splitter1->color(), ui::Color(255));
    EXPECT_EQ(w().Splitter2->color(), ui::Color(65280));
    EXPECT_EQ(savedValueOf("256"), "120");
    EXPECT_EQ(savedValueOf("257"), "80");

    // A taller upper box (key 253) takes the strip down with it; the lower
    // box keeps the rest.
    apply({"253:60:x"});
    EXPECT_EQ(s.RichEdit1->Height(), 60);
    EXPECT_EQ(s.Panel1->Top(), 60);
    EXPECT_EQ(s.RichEdit2->Top(), 66);
    EXPECT_EQ(s.RichEdit2->Top() + s.RichEdit2->Height(), s.TabSheet1->Height());
}

TEST_F(SubInputMarkers, DraggingASplitterResizesItsMarkerAndCarriesTheRowAlong)
{
    sub().Show();
    drag(*sub().Splitter1, -60);
    EXPECT_EQ(sub().Panel2->Width(), 140);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 140, 143, 343}));
    drag(*sub().Splitter2, 30);
    EXPECT_EQ(sub().Panel3->Width(), 230);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 140, 143, 373}));
    EXPECT_EQ(savedValueOf("256"), "140");
}

} // namespace
} // namespace mirelo::testing
