// The display buffer's size on the page tab "表示・入力" while
// "「表示・入力」ｔａｂに記録量を表示する。" is ticked: the byte count of
// the whole text followed by "Byte" after every change, whoever makes it,
// on the tab bar itself; the page's own caption again once unticked.
#include "fixtures.h"

#include "platform/text/cp932.h"

#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

struct TabSizeFixture : SettledInput {
    std::string shownOnTab()
    {
        auto* tabs = static_cast<QTabWidget*>(w().PageControl1->widget());
        return text::fromQString(tabs->tabText(tabs->indexOf(w().TabSheet1->widget())));
    }
    std::string sizeCaption() { return text::intToStr(static_cast<long long>(w().RichEdit2->Text().size())) + "Byte"; }
};

TEST_F(TabSizeFixture, TheTabShowsTheBufferSizeAfterEveryChangeWhileTicked)
{
    const std::string pageCaption = sj("表示・入力");
    ASSERT_EQ(shownOnTab(), pageCaption);
    w().ShowReceivedText("unticked");
    EXPECT_EQ(w().TabSheet1->Caption(), pageCaption) << "nothing while unticked";

    w().CheckBox37->Click();
    ASSERT_TRUE(w().CheckBox37->Checked());
    EXPECT_EQ(w().TabSheet1->Caption(), sizeCaption()) << "at once when ticked";
    EXPECT_EQ(shownOnTab(), sizeCaption());

    // Changes of a known size (appends, the marks, the undo's cut) and of
    // an unknown one (the user's typing, "del"), several to an input.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"received text", [&] { w().ShowReceivedText(sj("受信した字幕")); }},
        {"empty line", [&] { w().ShowReceivedText(sj("$改行$")); }},
        {"with end marks",
         [&] {
             w().CheckBox50->Click();
             w().ShowReceivedText(sj("印つき"));
             w().ShowReceivedText("x");
         }},
        {"own line", [&] { w().AppendDisplayLine(sj("自分の行")); }},
        {"undo", [&] { w().ApplyReceivedUndo(); }},
        {"del", [&] { w().DeleteLastDisplayedChar(); }},
        {"typed in the box",
         [&] {
             w().RichEdit2->setSelStart(0);
             w().RichEdit2->typeText(sj("打鍵"));
         }},
        {"whole text set", [&] { w().RichEdit2->setText("abc\r\n"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const std::string before = w().RichEdit2->Text();
        change();
        ASSERT_NE(w().RichEdit2->Text(), before) << "the step changes the buffer";
        EXPECT_EQ(w().TabSheet1->Caption(), sizeCaption());
        EXPECT_EQ(shownOnTab(), sizeCaption());
    }
    EXPECT_EQ(w().TabSheet1->Caption(), "5Byte");

    w().CheckBox37->Click();
    EXPECT_EQ(w().TabSheet1->Caption(), pageCaption);
    EXPECT_EQ(shownOnTab(), pageCaption);
    w().ShowReceivedText("after");
    EXPECT_EQ(shownOnTab(), pageCaption) << "no size once unticked";
}

} // namespace
} // namespace mirelo::testing
