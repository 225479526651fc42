// The main window as a user sees it: the page control's tabs over the whole
// window, each page with its own controls side by side, and the caption
// screen with the monitor and input parts on the first page.
#include "station.h"

#include "../fixtures/layout_faults.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <set>

namespace mirelo::testing {
namespace {

using ui::Control;

struct Rect {
    int l, t, r, b;
    bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};
Rect boundsOf(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// A display whose start-up timer has run: the window is shown.
struct ShownDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ShownDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        a.dialogs.clear();
        QApplication::processEvents();
    }
    display::Tvesk2e& w() { return a.w(); }
};

// The page a control sits on, or null.
const ui::TabSheet* pageOf(const Control* c)
{
    for (; c; c = c->Parent())
        if (auto* page = dynamic_cast<const ui::TabSheet*>(c))
            return page;
    return nullptr;
}

// Shown as soon as its page is: it and every container up to the page are
// visible.
bool shownWithItsPage(const Control* c)
{
    for (; c && !dynamic_cast<const ui::TabSheet*>(c); c = c->Parent())
        if (!c->Visible())
            return false;
    return c != nullptr;
}

// The caption screen panel stacks its screen image over the display box on
// purpose; what it shows is drawn, not laid out. The frameless screen's
// panel lies behind the page control and shows while the page control is
// hidden. The screen images of the frameless screen and of the second
// monitor are as large as the screen, and their panels show a part of them.
// The result sheet's fields lie over its backdrop.
const LayoutRules kDisplayRules{{"Panel6", "SheetArea"}, {{"Panel2", "PageControl1"}}, {"Panel2"}};

void collectNames(const Control& c, std::multiset<std::string>& names)
{
    names.insert(c.Name());
    for (const auto& child : c.children())
        collectNames(*child, names);
}

TEST(MainWindowPagesTest, TabsShowOverTheWholeWindowWithNothingOnTopOfThem)
{
    ShownDisplay d;
    auto& w = d.w();
    std::vector<std::string> captions;
    for (const ui::TabSheet* page : w.PageControl1->pages())
        captions.push_back(page->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{sj("表示・入力"), sj("ﾊﾟｰﾄﾅｰ"), sj("表示１"), sj("表示２"),
                                                  sj("表示３"), sj("表示４"), sj("入力１"), sj("補助Ｗ"),
                                                  sj("保存"), sj("説明"), sj("★Ｎｏｒｖｉ用")}));
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
    EXPECT_EQ(boundsOf(*w.PageControl1).r, w.Width());
    EXPECT_EQ(boundsOf(*w.PageControl1).b, w.Height());

    auto* tabs = qobject_cast<QTabWidget*>(w.PageControl1->widget());
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_EQ(tabs->count(), 11);
    // Every tab fits the strip (no scroll arrows hide the last pages).
    EXPECT_LE(tabs->tabBar()->tabRect(tabs->count() - 1).right(), tabs->width());

    // Whatever else the window holds directly lies under the page control.
    const QObjectList& stack = w.widget()->children();
    const qsizetype pageControlAt = stack.indexOf(tabs);
    for (qsizetype i = pageControlAt + 1; i < stack.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(stack[i]);
        if (above && above->isVisible()) {
            EXPECT_FALSE(above->geometry().intersects(tabs->geometry())) << above->objectName().toStdString();
        }
    }

    // The pages' client area as the controls are laid out fits inside the
    // real one.
    const QSize page = tabs->currentWidget()->size();
    EXPECT_GE(page.width(), display::pageClientWidth(w));
    EXPECT_GE(page.height(), display::pageClientHeight(w));
}

TEST(MainWindowPagesTest, EachPageHoldsItsOwnControlsSideBySide)
{
    ShownDisplay d;
    auto& w = d.w();
    for (const ui::TabSheet* page : w.PageControl1->pages()) {
        SCOPED_TRACE(text::toUtf8(page->Caption()));
        const std::vector<std::string> faults =
            placementFaults(*page, display::pageClientWidth(w), display::pageClientHeight(w), kDisplayRules);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }

    // A form's names are unique.
    std::multiset<std::string> names;
    collectNames(w, names);
    for (const std::string& n : names)
        EXPECT_EQ(names.count(n), 1u) << n;

    // Controls on the pages their options belong to, shown with the page.
    struct Placed {
        const Control* control;
        const ui::TabSheet* page;
    };
    const std::vector<Placed> placed = {
        {w.Panel6, w.TabSheet1},     {w.Panel1, w.TabSheet1},      {w.CheckBox22, w.TabPartner},
        {w.CheckBox73, w.TabPartner}, {w.CheckBox42, w.TabPartner}, {w.CheckBox23, w.TabDisplay1},
        {w.CheckBox67, w.TabDisplay1}, {w.CheckBox13, w.TabDisplay1}, {w.CheckBox29, w.TabDisplay1},
        {w.Edit8, w.TabDisplay1},     {w.Button9, w.TabDisplay1},    {w.Edit6, w.TabDisplay1},
        {w.Edit2, w.TabDisplay1},     {w.Edit21, w.TabDisplay1},     {w.CheckBox8, w.TabDisplay1},
        {w.Edit9, w.TabDisplay2},     {w.Edit11, w.TabDisplay2},     {w.CheckBox5, w.TabDisplay2},
        {w.CheckBox84, w.TabDisplay2}, {w.CheckBox44, w.TabDisplay2}, {w.CheckBox16, w.TabDisplay2},
        {w.CheckBox55, w.TabDisplay2}, {w.CheckBox32, w.TabDisplay3}, {w.Edit19, w.TabDisplay3},
        {w.CheckBox37, w.TabDisplay4}, {w.CheckBox45, w.TabDisplay4}, {w.Edit20, w.TabDisplay4},
        {w.CheckBox51, w.TabDisplay4}, {w.CheckBox52, w.TabInput1},  {w.CheckBox24, w.TabInput1},
        {w.CheckBox9, w.TabDisplay1},  {w.CheckBox38, w.TabAux},
        {w.CheckBox12, w.TabAux},     {w.CheckBox33, w.TabAux},      {w.CheckBox47, w.TabAux},
        {w.CheckBox46, w.TabAux},     {w.Label67, w.TabSave},        {w.Button44, w.TabSave},
        {w.RichEdit3, w.TabExplain},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(pageOf(p.control), p.page) << p.control->Name();
        EXPECT_TRUE(shownWithItsPage(p.control)) << p.control->Name();
    }
    // The bottom panel holds the monitor part, the input part and the
    // word-processor buttons.
    for (const Control* c : std::initializer_list<const Control*>{w.RichEdit27, w.RichEdit1, w.Button13, w.Button12, w.Button14})
        EXPECT_EQ(c->Parent(), w.Panel1) << c->Name();
    EXPECT_FALSE(w.Button14->Visible()) << "送 shows with the word-processor screen only";

    // The request and partner buttons stand in the group "パートナーに",
    // the hint about the member check beside the list.
    const Control* requestGroup = w.MemberSlots[0].request->Parent();
    ASSERT_NE(dynamic_cast<const ui::GroupBox*>(requestGroup), nullptr);
    EXPECT_EQ(static_cast<const ui::GroupBox*>(requestGroup)->Caption(), sj("パートナーに"));
    EXPECT_EQ(pageOf(requestGroup), w.TabPartner);
    for (const display::MemberSlot& s : w.MemberSlots) {
        EXPECT_EQ(s.request->Parent(), requestGroup);
        EXPECT_EQ(s.partner->Parent(), requestGroup);
    }
    bool hint = false;
    for (const auto& c : w.TabPartner->children())
        if (auto* l = dynamic_cast<const ui::Label*>(c.get()))
            hint = hint || l->Caption() == sj("「仲間のチェック」を外すと、その人には入力文を送信しません。");
    EXPECT_TRUE(hint);
}


TEST(MainWindowPagesTest, EveryControlOfTheWindowAndItsToolWindowsCanBeClicked)
{
    ShownDisplay d;
    {
        SCOPED_TRACE("main window");
        const std::vector<std::string> faults = windowLayoutFaults(d.w(), kDisplayRules);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
    ASSERT_FALSE(d.a.program->toolWindows().empty());
    for (display::ToolWindow* tool : d.a.program->toolWindows()) {
        SCOPED_TRACE(tool->Name());
        const std::vector<std::string> faults = windowLayoutFaults(*tool, kDisplayRules);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
}

// Captions our fonts draw wider than the size the window gives them, each
// with why it stays so; any other caption too wide fails the test.
const std::vector<CaptionException> kDisplayCaptionExceptions{
    {"Form7", R"c(Label10 "●→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行")c", "not yet widened"},
    {"Form3", R"c(GroupBox37 "デュレーションで修正")c", "not yet widened"},
    {"Form3", R"c(Button48 "進める")c", "not yet widened"},
    {"Form3", R"c(Button9 "新しい行を最後に追加")c", "not yet widened"},
    {"Form3", R"c(Button8 "前に空行挿入")c", "not yet widened"},
    {"Form3", R"c(Button15 "この行削除")c", "not yet widened"},
    {"Form3", R"c(Button37 "ルビ規定値適用")c", "not yet widened"},
};

TEST(MainWindowPagesTest, EveryCaptionOfTheWindowAndItsToolWindowsFitsItsControl)
{
    ShownDisplay d;
    {
        SCOPED_TRACE("main window");
        const std::vector<std::string> faults = unexcusedCaptions(d.w(), kDisplayCaptionExceptions);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
    for (display::ToolWindow* tool : d.a.program->toolWindows()) {
        SCOPED_TRACE(tool->Name());
        const std::vector<std::string> faults = unexcusedCaptions(*tool, kDisplayCaptionExceptions);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
}

TEST(MainWindowPagesTest, CaptionScreenOverTheBottomPanelAtThePageFoot)
{
    ShownDisplay d;
    auto& w = d.w();
    // The input font of 11 points (15 pixels) makes rows of 24 pixels: one
    // monitor row and one input row and the margin.
    EXPECT_EQ(w.Panel1->Height(), 51);
    EXPECT_EQ(boundsOf(*w.Panel1).b, display::pageClientHeight(w));
    EXPECT_EQ(boundsOf(*w.Panel6).b, w.Panel1->Top());
    EXPECT_EQ(w.Panel6->Width(), display::pageClientWidth(w));
    EXPECT_EQ(w.RichEdit1->Top(), 27);
    EXPECT_EQ(w.RichEdit1->Width(), w.Panel6->Width());
    EXPECT_EQ(w.RichEdit27->Left(), 50);
    EXPECT_EQ(w.RichEdit27->Width(), w.Panel6->Width() - 50);
    EXPECT_EQ(w.Button12->Height(), 27);

    // 12 points give rows of 25: a panel of 53, the input part at 28 and
    // buttons of 28; the display panel gives up the difference.
    ui::FontSpec f = w.RichEdit1->font();
    f.Size = 12;
    w.RichEdit1->setFont(f);
    w.LayoutInputArea();
    EXPECT_EQ(w.Panel1->Height(), 53);
    EXPECT_EQ(w.RichEdit1->Top(), 28);
    EXPECT_EQ(w.Button13->Height(), 28);
    EXPECT_EQ(w.Panel6->Height(), display::pageClientHeight(w) - 53);

    // No monitor rows: a monitor part of no height, the input part at the
    // margin; an emptied row edit gets its row back.
    w.Edit6->setText("0");
    EXPECT_EQ(w.RichEdit27->Height(), 0);
    EXPECT_EQ(w.RichEdit1->Top(), 3);
    w.Edit6->setText("");
    EXPECT_EQ(w.Edit6->Text(), "1");
    EXPECT_EQ(w.RichEdit1->Top(), 28);

    // A resize of the window carries the pages and panels along.
    w.setBounds(0, 0, 800, 600);
    QApplication::processEvents();
    EXPECT_EQ(w.PageControl1->Width(), 800);
    EXPECT_EQ(w.Panel6->Width(), display::pageClientWidth(w));
    EXPECT_EQ(boundsOf(*w.Panel1).b, display::pageClientHeight(w));
    EXPECT_EQ(w.RichEdit1->Width(), w.Panel6->Width());
    EXPECT_EQ(w.RichEdit27->Width(), w.Panel6->Width() - 50);
}

TEST(MainWindowPagesTest, LineSpacingButtonTurnsAutomaticMetricsOffAndSpacesTheRows)
{
    ShownDisplay d;
    auto& w = d.w();
    ASSERT_TRUE(w.CheckBox67->Checked());
    w.Edit8->setText("4");
    w.Button9->Click();
    EXPECT_FALSE(w.CheckBox67->Checked());
    EXPECT_EQ(w.Screen.scroll().LineSpacing, w.Panel6->Height() / 4);
    EXPECT_EQ(w.Edit12->Text(), text::intToStr(w.Panel6->Height() / 4));
}

} // namespace
} // namespace mirelo::testing
