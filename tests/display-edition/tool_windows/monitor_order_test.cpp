// The eight-person monitor's own controls: two clicks swap two rows, a
// panel click ends a pick, automatic order keeps the typing rows on top,
// a right click colours one cell, and the buttons, notes and options stand
// below row 8 after every layout.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

namespace mirelo::testing {
namespace {

// Checks how the monitor's eight rows change places and how the controls around them keep theirs.
// Tests name rows from 1, while click() and order() turn that into the cells' indexes from 0. A
// click goes straight to the cell handler, and order() then reads the result from the cells'
// positions, not from any stored order.
struct MonitorOrder : SettledDisplay {
    display::TForm2& m() { return p().eightPersonMonitorWindow(); }
    void click(int row, ui::MouseButton b = ui::MouseButton::Left)
    {
        m().CellMouseDown(row - 1, *m().textCells[static_cast<std::size_t>(row - 1)], b);
    }
    // The rows (1-based) from the top down.
    std::vector<int> order()
    {
        std::vector<int> out;
        // A row counts for a place only if its name and its text both stand there. Should one move
        // without the other, the row is missing from the result and the comparison fails.
        for (int top : m().MonitorPlaceTops)
            for (int k = 0; k < 8; ++k)
                if (m().nameCells[static_cast<std::size_t>(k)]->Top() == top &&
                    m().textCells[static_cast<std::size_t>(k)]->Top() == top)
                    out.push_back(k + 1);
        return out;
    }
};

TEST_F(MonitorOrder, TwoClicksSwapTwoRowsAndAPanelClickBringsAPickedRowBackUnmoved)
{
    EXPECT_EQ(m().MonitorPlaceTops, (std::array<int, 8>{0, 24, 48, 72, 96, 120, 144, 168}));
    // The first click picks the row up, which hides its text cell; the second drops it and swaps
    // the two.
    click(2);
    EXPECT_FALSE(m().textCells[1]->Visible());
    click(5);
    EXPECT_EQ(order(), (std::vector<int>{1, 5, 3, 4, 2, 6, 7, 8}));
    EXPECT_TRUE(m().textCells[1]->Visible());
    EXPECT_FALSE(m().MonitorPickedRow);

    // A press on the panel below the rows, not on a cell.
    click(3);
    // Makes room below the rows, the last of which ends at about 192, so that the press two pixels
    // above the panel's foot meets no cell.
    m().setHeight(400);
    QTest::mousePress(m().Panel2->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(m().Panel2->Width() / 2, m().Panel2->Height() - 2));
    EXPECT_TRUE(m().textCells[2]->Visible());
    EXPECT_EQ(order(), (std::vector<int>{1, 5, 3, 4, 2, 6, 7, 8}));
}

TEST_F(MonitorOrder, AutomaticOrderLiftsTypingRowsAndALayoutPutsTheRowsBack)
{
    m().CheckBox2->setChecked(true);
    m().textCells[4]->setText("typing");
    m().textCells[2]->setText("too");
    // Typing rows stand in the order in which they began: 5 before 3, then the idle rows by
    // number.
    EXPECT_EQ(order(), (std::vector<int>{5, 3, 1, 2, 4, 6, 7, 8}));
    m().textCells[4]->setText(sj("●消去●"));
    // The clearing text makes row 5 idle. It falls behind row 3 but stays ahead of the rows that
    // have not typed.
    EXPECT_EQ(order(), (std::vector<int>{3, 5, 1, 2, 4, 6, 7, 8}));
    click(1);
    EXPECT_FALSE(m().MonitorPickedRow) << "no picking in automatic order";

    m().CheckBox2->setChecked(false);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    click(4);
    click(6);
    // The dialog is cancelled, yet the layout still undoes the swap of rows 4 and 6.
    a.dialogs.fontAnswers.push_back(std::nullopt);
    m().Button1Click();
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "the font button lays out, chosen or not";
}

TEST_F(MonitorOrder, ARightClickColoursOneCellUntilTheNextColours)
{
    a.dialogs.colorAnswers.push_back(0x00FF00);
    click(3, ui::MouseButton::Right);
    EXPECT_EQ(m().textCells[2]->color(), 0x00FF00);
    EXPECT_NE(m().textCells[3]->color(), 0x00FF00);
    EXPECT_FALSE(m().MonitorPickedRow);
    // Applying the common colours overwrites the single cell's own.
    m().ApplyMonitorColours();
    EXPECT_EQ(m().textCells[2]->color(), m().Edit1->color());
}

TEST_F(MonitorOrder, ButtonsNotesAndOptionsStandBelowRowEightAndTheSplitterHoldsTwoPixels)
{
    for (int size : {9, 20}) {
        SCOPED_TRACE(size);
        ui::FontSpec f = m().Edit1->font();
        f.Size = size;
        m().Edit1->setFont(f);
        m().LayoutMonitorRows();
        // Row 8 takes twice the font size plus 2: 20 pixels at size 9, 42 at size 20.
        const int below = m().MonitorRowTops[7] + size * 2 + 2;
        for (ui::Control* c : std::vector<ui::Control*>{m().Button1, m().Button2, m().Label1, m().Label2, m().CheckBox1,
                                                        m().CheckBox2, m().CheckBox3}) {
            EXPECT_GE(c->Top(), below) << c->Name();
            EXPECT_TRUE(c->Visible()) << c->Name();
        }
        EXPECT_GT(m().CheckBox2->Top(), m().CheckBox1->Top());
    }
    m().Panel1->setWidth(0);
    // A panel dragged shut is brought back to 2 pixels; wider ones keep their width and pass it on
    // to the name cells.
    m().Splitter1Moved();
    EXPECT_EQ(m().Panel1->Width(), 2);
    m().Panel1->setWidth(120);
    m().Splitter1Moved();
    EXPECT_EQ(m().nameCells[0]->Width(), 120);
}

} // namespace
} // namespace mirelo::testing
