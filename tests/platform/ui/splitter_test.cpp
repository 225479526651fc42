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

} // namespace
} // namespace mirelo::ui
