// The held-lines monitor's buttons and splitter, and the desktop cover's
// click.
#include "fixtures.h"

#include <QTest>

namespace mirelo::testing {
namespace {

TEST_F(SettledInput, TheHeldLinesMonitorStandsTopLeftAndSetsItsMemosLook)
{
    input::TForm8& held = p().heldLinesMonitorWindow();
    EXPECT_EQ(held.Left(), 0);
    EXPECT_EQ(held.Top(), 0);
    EXPECT_EQ(held.Button1->Caption(), sj("フォント"));
    EXPECT_EQ(held.Button2->Caption(), sj("背景色"));

    const ui::FontSpec font = held.Memo2->font();
    const ui::Color colour = held.Memo2->color();
    // No answer is queued yet, so both dialogs end as cancelled and the memo must keep its font
    // and colour.
    held.Button1->Click(); // cancelled
    held.Button2->Click();
    EXPECT_EQ(held.Memo2->font(), font);
    EXPECT_EQ(held.Memo2->color(), colour);
    ui::FontSpec chosen = font;
    chosen.Size = 18;
    // Queued before the clicks, as the dialogs take their answers while the buttons' handlers run.
    a.dialogs.fontAnswers.push_back(chosen);
    a.dialogs.colorAnswers.push_back(255);
    held.Button1->Click();
    held.Button2->Click();
    EXPECT_EQ(held.Memo2->font().Size, 18);
    EXPECT_EQ(held.Memo2->color(), 255);
}

TEST_F(SettledInput, TheHeldLinesSplitterLeavesTheButtonPanelTwoPixels)
{
    input::TForm8& held = p().heldLinesMonitorWindow();
    held.Show();
    const int height = held.Panel1->Height();
    QWidget* bar = held.Splitter1->widget();
    // Positions are relative to the bar. Moving from y 1 to y 21 drags it 20 pixels down, and the
    // panel grows by the same 20.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
    QTest::mouseMove(bar, QPoint(5, 1 + 20));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1 + 20));
    EXPECT_EQ(held.Panel1->Height(), height + 20);
    // A new press starts the second drag from the bar's new place. Pulling 400 pixels up asks for
    // less than the least height, so the panel stops at kLeastPanelHeight.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
    QTest::mouseMove(bar, QPoint(5, 1 - 400));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1 - 400));
    EXPECT_EQ(held.Panel1->Height(), input::TForm8::kLeastPanelHeight);
}

TEST_F(SettledInput, AClickOnTheCoverBringsTheMainWindowAndTheOpenWatchersForward)
{
    input::InputEditionProgram& prog = p();
    // Hidden first, so that its being visible afterwards is the click's doing.
    w().Hide();
    prog.eightPersonMonitorWindow().Show();
    prog.desktopCoverWindow().Show();
    prog.desktopCoverWindow().Image1Click();
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(prog.eightPersonMonitorWindow().Visible());
    // These four were not opened, and the click must not open them. The list's type is written out
    // because the addresses are of different form classes and no common type would be deduced.
    for (ui::Form* hidden : std::initializer_list<ui::Form*>{&prog.templatePreRollMonitorWindow(),
                                                             &prog.functionKeyMemoWindow(), &prog.liaisonWindow(),
                                                             &prog.heldLinesMonitorWindow()})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

} // namespace
} // namespace mirelo::testing
