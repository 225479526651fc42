// The pages of a page control take the size the tab widget gives them, so
// that what is aligned on a page fills it once the page has shown.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace mirelo::ui {
namespace {

using text::sj;
using Align = Control::Align;

TEST(TabSheetSize, AlignedControlsOfAPageFillItOnceItShows)
{
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    form.setBounds(0, 0, 600, 400);
    auto* pc = place<PageControl>(&form, "PageControl1", 0, 0, 600, 400);
    pc->setAlign(Align::Client);
    auto* first = Control::create<TabSheet>(pc, "TabSheet1", sj("一"));
    auto* second = Control::create<TabSheet>(pc, "TabSheet2", sj("二"));
    auto* left = place<Panel>(second, "Panel1", 0, 0, 200, 100);
    left->setAlign(Align::Left);
    auto* rest = place<Panel>(second, "Panel2", 0, 0, 10, 10);
    rest->setAlign(Align::Client);
    form.Show();
    QApplication::processEvents();
    for (TabSheet* page : {first, second}) {
        pc->setActivePage(page);
        QApplication::processEvents();
        EXPECT_EQ(page->Width(), page->widget()->width()) << page->Name();
        EXPECT_EQ(page->Height(), page->widget()->height()) << page->Name();
    }
    EXPECT_GT(second->Height(), 300);
    EXPECT_EQ(left->Height(), second->Height());
    EXPECT_EQ(rest->Left(), 200);
    EXPECT_EQ(rest->Width(), second->Width() - 200);
    EXPECT_EQ(rest->widget()->height(), second->widget()->height());
}

} // namespace
} // namespace mirelo::ui
