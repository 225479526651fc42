// The splitter dragged with the mouse: the panel at its left takes the
// width the drag gives (its own resize handler having the last word), the
// form is told after each step, and presses of other buttons or without a
// panel to resize do nothing.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/splitter.h"

#include <gtest/gtest.h>

#include <QTest>

namespace mirelo::ui {
namespace {

using text::sj;

class Dragging : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Panel* panel = place<Panel>(&form, "Panel1", 0, 0, 200, 20);
    Splitter* bar = place<Splitter>(&form, "Splitter1", 200, 0, 3, 20);
    int moved = 0;

    void SetUp() override
    {
        form.setBounds(0, 0, 600, 100);
        form.Show();
        bar->setResized(panel);
        bar->OnMoved = [this] {
            ++moved;
            bar->setLeft(panel->Width());
        };
    }
    // A press on the bar, a move by dx (one step), a release.
    void drag(int dx, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(bar->widget(), button, Qt::NoModifier, QPoint(1, 5));
        QTest::mouseMove(bar->widget(), QPoint(1 + dx, 5));
        QTest::mouseRelease(bar->widget(), button, Qt::NoModifier, QPoint(1, 5));
    }
};

TEST_F(Dragging, TheDragSetsTheWidthOfThePanelAtTheLeft)
{
    drag(-60);
    EXPECT_EQ(panel->Width(), 140);
    EXPECT_EQ(bar->Left(), 140) << "the form put the bar beside the panel";
    EXPECT_EQ(moved, 1);
    drag(90);
    EXPECT_EQ(panel->Width(), 230);
    // Past the form's left edge: no width below nothing.
    drag(-400);
    EXPECT_EQ(panel->Width(), 0);
}

TEST_F(Dragging, ThePanelsResizeHandlerHasTheLastWord)
{
    panel->OnResize = [this] {
        if (panel->Width() < 50)
            panel->setWidth(50);
    };
    drag(-170);
    EXPECT_EQ(panel->Width(), 50);
    EXPECT_EQ(bar->Left(), 50);
}

TEST_F(Dragging, OnlyTheLeftButtonDragsAndOnlyWhileItIsDown)
{
    drag(-60, Qt::RightButton);
    EXPECT_EQ(panel->Width(), 200);
    // A move with no press before it.
    QTest::mouseMove(bar->widget(), QPoint(-50, 5));
    EXPECT_EQ(panel->Width(), 200);
    bar->setResized(nullptr);
    drag(-60);
    EXPECT_EQ(panel->Width(), 200);
    EXPECT_EQ(moved, 0);
}

// A pane at the foot under a splitter (an input pane below a history
// pane): dragging up makes it taller, down shorter, never below nothing.
TEST(DraggingAtTheFoot, ThePaneBelowTakesTheHeightTheDragGivesIt)
{
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    form.setBounds(0, 0, 200, 200);
    Panel* foot = place<Panel>(&form, "Panel1", 0, 150, 200, 50);
    foot->setAlign(Control::Align::Bottom);
    Splitter* bar = place<Splitter>(&form, "Splitter1", 0, 147, 200, 3);
    bar->setAlign(Control::Align::Bottom);
    Panel* history = place<Panel>(&form, "Panel2", 0, 0, 200, 147);
    history->setAlign(Control::Align::Client);
    form.Show();
    bar->setResized(foot);
    const auto drag = [&](int dy) {
        QTest::mousePress(bar->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
        QTest::mouseMove(bar->widget(), QPoint(5, 1 + dy));
        QTest::mouseRelease(bar->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 1 + dy));
    };
    drag(-30);
    EXPECT_EQ(foot->Height(), 80);
    EXPECT_EQ(bar->Top(), 200 - 80 - 3) << "the bar follows the pane";
    EXPECT_EQ(history->Height(), 200 - 80 - 3);
    drag(50);
    EXPECT_EQ(foot->Height(), 30);
    drag(400);
    EXPECT_EQ(foot->Height(), 0);
}

} // namespace
} // namespace mirelo::ui
