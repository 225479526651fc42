// The karaoke remote's recorder: its switch on the page "カラオケ", its
// list on the page "ｶﾗｵｹ前ロール", each within the window.
#include "fixtures.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

namespace mirelo::testing {
namespace {

QRect onWindow(const ui::Control& c, const ui::Form& window)
{
    return QRect(c.widget()->mapTo(window.widget(), QPoint(0, 0)), c.widget()->size());
}

TEST_F(SettledDisplay, TheKaraokeRemotesRecorderSwitchAndListLieOnTheirPagesInsideTheWindow)
{
    display::TForm7& remote = p().karaokeRemoteWindow();
    remote.Show();
    lan.clock.runUntilIdle();
    const struct {
        const ui::Control* control;
        ui::TabSheet* page;
    } placed[] = {{remote.CheckBox1, remote.TabSheet1}, {remote.RichEdit1, remote.TabSheet3},
                  {remote.TrackBar1, remote.TabSheet1}, {remote.TrackBar2, remote.TabSheet2}};
    const QRect window(0, 0, remote.Width(), remote.Height());
    for (const auto& p : placed) {
        SCOPED_TRACE(p.control->Name());
        remote.PageControl1->setActivePage(p.page);
        lan.clock.runUntilIdle();
        const QRect r = onWindow(*p.control, remote);
        ASSERT_TRUE(p.control->widget()->isVisibleTo(remote.widget()));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_TRUE(window.contains(r)) << "cut off by the window's edge";
    }
    // The list keeps to the window's foot when the window grows.
    remote.PageControl1->setActivePage(remote.TabSheet3);
    remote.setHeight(remote.Height() + 100);
    lan.clock.runUntilIdle();
    const int bottom = onWindow(*remote.RichEdit1, remote).bottom();
    EXPECT_LT(bottom, remote.Height());
    EXPECT_GT(bottom, remote.Height() - 12);
}

} // namespace
} // namespace mirelo::testing
