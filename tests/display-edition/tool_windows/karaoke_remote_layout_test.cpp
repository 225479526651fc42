// The karaoke remote's recorder lies below its pages: neither its switch
// nor its list is drawn over the tabs or the options of the two pages.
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

TEST_F(SettledDisplay, TheKaraokeRemotesRecorderLiesBelowItsPagesAndInsideTheWindow)
{
    display::TForm7& remote = p().karaokeRemoteWindow();
    remote.Show();
    lan.clock.runUntilIdle();
    const QRect pages = onWindow(*remote.PageControl1, remote);
    const QRect window(0, 0, remote.Width(), remote.Height());
    for (const ui::Control* recorder : {static_cast<const ui::Control*>(remote.CheckBox1),
                                        static_cast<const ui::Control*>(remote.RichEdit1)}) {
        SCOPED_TRACE(recorder->Name());
        const QRect r = onWindow(*recorder, remote);
        ASSERT_TRUE(recorder->widget()->isVisibleTo(remote.widget()));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_FALSE(r.intersects(pages)) << "over the tabs or the pages";
        EXPECT_TRUE(window.contains(r)) << "cut off by the window's edge";
    }
    // The list keeps to the window's foot when the window grows.
    remote.setHeight(remote.Height() + 100);
    lan.clock.runUntilIdle();
    EXPECT_EQ(onWindow(*remote.RichEdit1, remote).bottom(), remote.Height() - 1);
}

} // namespace
} // namespace mirelo::testing
