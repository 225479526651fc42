// The eight-person monitor's rows: one row per member slot, the slot's name
// beside what that member is typing, stacked from the top in the first
// row's font and coloured in its background; a member typing on another PC
// shows in its own row.
#include "fixtures.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/settings/setting_line.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// Where a control's widget lies in its window, as the window system draws
// it (not only what the control holds).
QRect onWindow(const ui::Control& c, const ui::Form& window)
{
    return QRect(c.widget()->mapTo(window.widget(), QPoint(0, 0)), c.widget()->size());
}

bool drawn(const ui::Control& c, const ui::Form& window)
{
    return c.widget()->isVisibleTo(window.widget()) && !c.widget()->size().isEmpty();
}

const ui::Control* childNamed(const ui::Control& parent, const std::string& name)
{
    for (const auto& c : parent.children())
        if (c->Name() == name)
            return c.get();
    return nullptr;
}

void apply(display::Tvesk2e& w, const std::vector<std::string>& lines)
{
    w.SettingsMemo->clear();
    w.SettingsMemo->addLine(settings::headerLine());
    for (const std::string& line : lines)
        w.SettingsMemo->addLine(line);
    w.ApplySettingsFromMemo();
}

struct MonitorRows : SettledDisplay {
    display::TForm2& m() { return p().eightPersonMonitorWindow(); }

    // Every row in the window: name cell on the left, text cell beside it,
    // both `height` high at the row's top, tops `height` + 4 apart, the
    // text cell reaching the window's right edge.
    void expectRows(int height)
    {
        display::TForm2& win = m();
        for (std::size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE("row " + std::to_string(k + 1));
            const ui::Edit& name = *win.nameCells[k];
            const ui::Edit& text = *win.textCells[k];
            ASSERT_TRUE(drawn(name, win));
            ASSERT_TRUE(drawn(text, win));
            const QRect n = onWindow(name, win), t = onWindow(text, win);
            const int top = static_cast<int>(k) * (height + 4);
            EXPECT_EQ(win.RowTops[k], top);
            EXPECT_EQ(n.top(), top);
            EXPECT_EQ(t.top(), top);
            EXPECT_EQ(n.height(), height);
            EXPECT_EQ(t.height(), height);
            EXPECT_EQ(n.left(), 0);
            EXPECT_EQ(n.width(), win.Panel1->Width());
            EXPECT_GT(t.left(), n.right()) << "side by side, not over each other";
            EXPECT_EQ(t.right(), win.Width() - 1);
            EXPECT_GT(t.width(), 0);
        }
    }
};

TEST_F(MonitorRows, EachSlotHasARowOfNameAndTextStackedFromTheTopInTheFirstRowsFont)
{
    display::TForm2& win = m();
    win.Show();
    // As designed: 9 points, so 20-pixel cells.
    EXPECT_EQ(win.Edit1->font().Size, 9);
    expectRows(20);
    // The window's options have no place of their own yet: nothing is
    // drawn over the rows.
    for (const ui::CheckBox* option : {win.CheckBox1, win.CheckBox2, win.CheckBox3}) {
        if (!drawn(*option, win))
            continue;
        for (const ui::Edit* cell : win.textCells)
            EXPECT_FALSE(onWindow(*option, win).intersects(onWindow(*cell, win))) << option->Name();
    }

    // The font keys re-lay the rows in the new size; the name column's
    // width moves the text column with it; a resized window keeps the
    // text cells to its right edge.
    apply(w(), {"119:14:" + sj("８人モニターのフォントサイズ"), "167:100:" + sj("８人モニターの名前枠の幅")});
    EXPECT_EQ(win.nameCells[7]->font().Size, 14);
    EXPECT_EQ(win.Panel1->Width(), 100);
    expectRows(30);
    win.setWidth(500);
    win.setHeight(400);
    lan.clock.runUntilIdle();
    expectRows(30);
}

TEST_F(MonitorRows, TheBackgroundKeyColoursEveryCellBothColumnsAndTheSplitter)
{
    display::TForm2& win = m();
    apply(w(), {"120:65535:" + sj("８人モニターの背景色")});
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(win.textCells[k]->color(), 65535) << k;
        EXPECT_EQ(win.nameCells[k]->color(), 65535) << k;
    }
    for (const char* part : {"Panel1", "Panel2", "Splitter1"}) {
        const ui::Control* c = childNamed(win, part);
        ASSERT_NE(c, nullptr) << part;
        EXPECT_EQ(c->color(), 65535) << part;
    }
}

// B's monitor: A is B's slot 1, so A's typing lands in the first row, under
// A's name, and the other rows stay empty.
TEST_F(PairedDisplays, AMemberTypingOnAnotherPcShowsInItsRowUnderItsName)
{
    display::TForm2& monitor = bStation.program->eightPersonMonitorWindow();
    monitor.Show();
    a().RichEdit1->setText(sj("いま入力中, その続き"));
    a().RichEdit1KeyUp('A');
    lan.clock.runUntilIdle();
    EXPECT_EQ(monitor.nameCells[0]->Text(), b().MemberSlots[0].name->Text());
    EXPECT_FALSE(monitor.nameCells[0]->Text().empty());
    EXPECT_EQ(monitor.textCells[0]->Text(), sj("いま入力中, その続き"));
    for (std::size_t k = 1; k < 8; ++k)
        EXPECT_EQ(monitor.textCells[k]->Text(), "") << k;
    // And the row is one the viewer sees.
    EXPECT_TRUE(monitor.textCells[0]->widget()->isVisibleTo(monitor.widget()));
    EXPECT_GT(monitor.textCells[0]->widget()->width(), 100);
}

} // namespace
} // namespace mirelo::testing
