// The input edition's function-key memo: its size, where the focus goes as
// it becomes active, and its rows following the window's width.
#include "fixtures.h"

#include <QApplication>
#include <QWidget>

namespace mirelo::testing {
namespace {

// The control that has the focus in the memo, or takes it when the window
// is active.
bool focusedIn(input::TForm5& memo, ui::Control& c) { return memo.widget()->focusWidget() == c.widget(); }

TEST_F(SettledInput, ActivatingTheMemoFocusesTheF1TextOrF2sWhileF1ShowsItsFixedUse)
{
    input::TForm5& memo = p().functionKeyMemoWindow();
    EXPECT_EQ(memo.Width(), 217);
    EXPECT_EQ(memo.Height(), 333);
    memo.Show();
    memo.FormActivate();
    EXPECT_TRUE(focusedIn(memo, *memo.Edit45));
    w().Startup.markUnsettled();
    w().CheckBox58->setChecked(true); // F1 inserts the reading
    ASSERT_FALSE(memo.Edit45->Visible());
    memo.FormActivate();
    EXPECT_TRUE(focusedIn(memo, *memo.Edit56));
}

TEST_F(SettledInput, EveryTextBoxOfTheMemoTakesTheWindowsWidth)
{
    input::TForm5& memo = p().functionKeyMemoWindow();
    memo.Show();
    memo.setWidth(400);
    QApplication::processEvents();
    for (const input::TForm5::MemoRow& row : memo.MemoRows)
        EXPECT_EQ(row.text->Left() + row.text->Width(), 400) << row.text->Name() << ": to the right edge";
}

} // namespace
} // namespace mirelo::testing
