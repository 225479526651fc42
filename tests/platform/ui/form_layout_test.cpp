// Controls that follow their area's size: aligned along an edge or filling
// what the edges leave, anchored to the far edges, wrapped in rows, and a
// scroll box whose content reaches beyond it.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/scroll_box.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <array>

namespace mirelo::ui {
namespace {

using text::sj;
using Align = Control::Align;

struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};
Bounds boundsOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
void PrintTo(const Bounds& b, std::ostream* os)
{
    *os << "(" << b.left << "," << b.top << " " << b.width << "x" << b.height << ")";
}

class Layout : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    void SetUp() override { form.setBounds(0, 0, 400, 300); }
};

TEST_F(Layout, AlignedControlsTakeTheirEdgesAndTheRestFollowsTheParentsSize)
{
    // Made out of order: along an edge the one placed nearest to it stays
    // nearest.
    auto* log = place<Panel>(&form, "Log", 0, 0, 10, 10);
    auto* foot = place<Panel>(&form, "Foot", 0, 290, 400, 30);
    auto* input = place<Panel>(&form, "Input", 0, 250, 400, 40);
    auto* top = place<Panel>(&form, "Top", 0, 0, 400, 20);
    auto* names = place<Panel>(&form, "Names", 0, 0, 60, 10);
    auto* buttons = place<Panel>(&form, "Buttons", 0, 0, 40, 10);
    log->setAlign(Align::Client);
    foot->setAlign(Align::Bottom);
    input->setAlign(Align::Bottom);
    top->setAlign(Align::Top);
    names->setAlign(Align::Left);
    buttons->setAlign(Align::Right);
    const auto expect = [&](int w, int h, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(boundsOf(*top), (Bounds{0, 0, w, 20}));
        EXPECT_EQ(boundsOf(*foot), (Bounds{0, h - 30, w, 30}));
        EXPECT_EQ(boundsOf(*input), (Bounds{0, h - 70, w, 40}));
        EXPECT_EQ(boundsOf(*names), (Bounds{0, 20, 60, h - 90}));
        EXPECT_EQ(boundsOf(*buttons), (Bounds{w - 40, 20, 40, h - 90}));
        EXPECT_EQ(boundsOf(*log), (Bounds{60, 20, w - 100, h - 90}));
    };
    expect(400, 300, "as made");
    // The window smaller than its edges: nothing gets a negative size.
    form.setBounds(0, 0, 80, 50);
    EXPECT_EQ(log->Width(), 0);
    EXPECT_EQ(log->Height(), 0);
    form.setBounds(0, 0, 255, 200);
    expect(255, 200, "a size set from code");
    form.Show();
    form.widget()->resize(300, 240);
    QApplication::processEvents();
    expect(300, 240, "a size the window system gives");

    // A panel of its own new height keeps its edge, and the rest gives way;
    // a hidden one takes no room; a width set on a top one is taken back.
    input->setHeight(60);
    EXPECT_EQ(boundsOf(*input), (Bounds{0, 150, 300, 60}));
    EXPECT_EQ(boundsOf(*log), (Bounds{60, 20, 200, 130}));
    input->Hide();
    EXPECT_EQ(boundsOf(*log), (Bounds{60, 20, 200, 190}));
    input->Show();
    top->setWidth(50);
    EXPECT_EQ(top->Width(), 300);
}

TEST_F(Layout, AnchoredControlsKeepTheirDistancesToTheFarEdges)
{
    struct Case {
        const char* name;
        Control::Anchors anchors;
        Bounds after; // the form grown from 400 x 300 to 500 x 360
    };
    const Case cases[] = {
        {"left and top", {true, true, false, false}, {10, 20, 100, 30}},
        {"right", {false, true, true, false}, {110, 20, 100, 30}},
        {"left and right", {true, true, true, false}, {10, 20, 200, 30}},
        {"bottom", {true, false, false, true}, {10, 80, 100, 30}},
        {"all four", {true, true, true, true}, {10, 20, 200, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.setBounds(0, 0, 400, 300);
        auto* box = place<Edit>(&form, c.name, 10, 20, 100, 30);
        box->setAnchors(c.anchors);
        form.setBounds(0, 0, 500, 360);
        EXPECT_EQ(boundsOf(*box), c.after);
    }
    // Bounds set from code are the new distances.
    form.setBounds(0, 0, 400, 300);
    auto* box = place<Edit>(&form, "Moved", 10, 20, 100, 30);
    box->setAnchors({true, true, true, false});
    box->setBounds(10, 20, 300, 30);
    form.setBounds(0, 0, 300, 300);
    EXPECT_EQ(box->Width(), 200);
}

TEST_F(Layout, TheParentArrangesTheRestAfterItsEdgesWithTheirNewSizes)
{
    auto* upper = place<Panel>(&form, "Upper", 0, 0, 400, 100);
    upper->setAlign(Align::Top);
    std::array<Control*, 3> rolls{place<Memo>(&form, "A", 0, 0, 1, 1), place<Memo>(&form, "B", 0, 0, 1, 1),
                                  place<Memo>(&form, "C", 0, 0, 1, 1)};
    int arranged = 0;
    form.OnArrange = [&]() {
        ++arranged;
        shareAcross(std::vector<Control*>(rolls.begin(), rolls.end()), 0, upper->Height(), form.Width(),
                    form.Height() - upper->Height(), 2);
    };
    form.setBounds(0, 0, 302, 300);
    EXPECT_EQ(arranged, 1);
    EXPECT_EQ(boundsOf(*rolls[0]), (Bounds{0, 100, 99, 200}));
    EXPECT_EQ(boundsOf(*rolls[1]), (Bounds{101, 100, 99, 200}));
    EXPECT_EQ(boundsOf(*rolls[2]), (Bounds{202, 100, 100, 200})) << "the last one takes what the division leaves";
    upper->setHeight(40);
    EXPECT_EQ(boundsOf(*rolls[2]), (Bounds{202, 40, 100, 260}));
    // The same size again lays nothing out.
    const int before = arranged;
    form.setBounds(10, 10, 302, 300);
    EXPECT_EQ(arranged, before);
}

TEST_F(Layout, ItemsWrapInRowsAndARunStaysTogether)
{
    auto* number = place<Edit>(&form, "Number", 0, 0, 40, 22);
    auto* spin = place<Edit>(&form, "Spin", 0, 0, 16, 22);
    auto* unit = place<Label>(&form, "Unit", 0, 0, 18, 14, sj("分"));
    auto* a = place<CheckBox>(&form, "A", 0, 0, 100, 20, sj("A"));
    auto* hidden = place<CheckBox>(&form, "Hidden", 0, 0, 100, 20, sj("H"));
    hidden->Hide();
    auto* b = place<CheckBox>(&form, "B", 0, 0, 100, 20, sj("B"));
    auto* wide = place<Edit>(&form, "Wide", 0, 0, 300, 22);
    const int bottom = flowInRows({{number, spin, unit}, {a}, {hidden}, {b}, {wide}}, 4, 4, 200, 4);
    // First row: the run (74 wide) and A; B does not fit beside them.
    EXPECT_EQ(boundsOf(*number), (Bounds{4, 4, 40, 22}));
    EXPECT_EQ(boundsOf(*spin), (Bounds{44, 4, 16, 22}));
    EXPECT_EQ(boundsOf(*unit), (Bounds{60, 8, 18, 14})) << "centred in its row";
    EXPECT_EQ(boundsOf(*a), (Bounds{82, 5, 100, 20}));
    EXPECT_EQ(boundsOf(*b), (Bounds{4, 30, 100, 20}));
    // Wider than the rows: alone on its own.
    EXPECT_EQ(boundsOf(*wide), (Bounds{4, 54, 300, 22}));
    EXPECT_EQ(bottom, 76);
    EXPECT_EQ(flowInRows({{hidden}}, 4, 9, 200, 4), 9);
}

TEST_F(Layout, AScrollBoxHoldsWhatReachesBeyondItAndScrollsItIntoReach)
{
    form.setBounds(0, 0, 200, 100);
    auto* box = place<ScrollBox>(&form, "Box", 0, 0, 200, 40);
    auto* first = place<CheckBox>(box, "First", 4, 4, 150, 20, sj("一つ目"));
    auto* last = place<CheckBox>(box, "Last", 4, 100, 150, 20, sj("最後"));
    // As far as the controls reach, with the same margin past the last.
    EXPECT_EQ(box->contentHeight(), 124);
    EXPECT_EQ(box->contentWidth(), 200 - box->scrollBarExtent()) << "beside the vertical bar, no wider";
    form.Show();
    QApplication::processEvents();
    const auto hit = [&](const Control& c) {
        return form.widget()->childAt(c.widget()->mapTo(form.widget(), c.widget()->rect().center()));
    };
    EXPECT_EQ(hit(*first), first->widget());
    EXPECT_NE(hit(*last), last->widget()) << "out of view at first";
    box->scrollTo(*last);
    QApplication::processEvents();
    EXPECT_EQ(hit(*last), last->widget());
    // A control that moves takes the content area along.
    last->setTop(200);
    EXPECT_EQ(box->contentHeight(), 224);
    last->Hide();
    EXPECT_EQ(box->contentHeight(), 40);
}

TEST_F(Layout, AScrollBoxFillingAPageFollowsThePageAndScrollsOverWhatItHolds)
{
    // The pages' own size comes from the page control, never from code.
    auto* pages = place<PageControl>(&form, "Pages", 0, 0, 400, 300);
    pages->setAlign(Align::Client);
    auto* sheet = Control::create<TabSheet>(pages, "Sheet", sj("ステージ"));
    auto* box = place<ScrollBox>(sheet, "Box", 0, 0, 100, 40);
    box->setAlign(Align::Client);
    auto* picture = place<Panel>(box, "Picture", 0, 0, 600, 500, sj(""));
    form.Show();
    QApplication::processEvents();
    const QRect page = sheet->widget()->rect();
    ASSERT_GT(page.width(), 300);
    ASSERT_GT(page.height(), 200);
    const auto shown = [](const Control& c) {
        return Bounds{c.widget()->x(), c.widget()->y(), c.widget()->width(), c.widget()->height()};
    };
    EXPECT_EQ(shown(*box), (Bounds{0, 0, page.width(), page.height()})) << "the box does not fill its page";
    EXPECT_EQ(boundsOf(*box), shown(*box)) << "the box's bounds are not where it shows";
    EXPECT_EQ(box->contentWidth(), 600);
    EXPECT_EQ(box->contentHeight(), 500);
    EXPECT_EQ(picture->widget()->size(), QSize(600, 500));

    // A larger window, a larger page, a larger box.
    form.setBounds(0, 0, 500, 420);
    QApplication::processEvents();
    const QRect larger = sheet->widget()->rect();
    ASSERT_GT(larger.height(), page.height());
    EXPECT_EQ(shown(*box), (Bounds{0, 0, larger.width(), larger.height()}));
}

} // namespace
} // namespace mirelo::ui
