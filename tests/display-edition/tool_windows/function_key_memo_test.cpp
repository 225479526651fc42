// The function-key memo of the display edition: its rows follow the
// window's width, and a key given another use shows its note, not its row.
#include "fixtures.h"

#include "platform/ui/virtual_keys.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Exercises the memo window inside a running display program. The first test widens the window and
// reads geometry and key labels back from the live controls. The second switches a main-window
// option, presses F7 through the input box's key handler, and checks both what the memo shows and
// what the key wrote.
TEST_F(SettledDisplay, TheMemoRowsAreLabelledPerKeyAndTakeTheWindowsWidth)
{
    display::TForm5& memo = p().functionKeyMemoWindow();
    EXPECT_EQ(memo.Width(), 222);
    EXPECT_EQ(memo.Height(), 359);
    memo.Show();
    memo.setWidth(400);
    QApplication::processEvents();
    for (ui::Edit* e : {memo.Edit45, memo.Edit56, memo.Edit57, memo.Edit58, memo.Edit59, memo.Edit60, memo.Edit61,
                        memo.Edit62, memo.Edit65})
        EXPECT_EQ(e->Left() + e->Width(), 400) << e->Name() << ": to the right edge";
    // The labels are looked up by name in key order, so the order of the children does not matter,
    // and a missing label shortens the list and fails the comparison.
    std::vector<std::string> labels;
    for (int k = 1; k <= 12; ++k)
        for (const auto& c : memo.children())
            if (c->Name() == "LabelKey" + std::to_string(k))
                labels.push_back(text::toUtf8(static_cast<ui::Label&>(*c).Caption()));
    EXPECT_EQ(labels, (std::vector<std::string>{"Ｆ１", "Ｆ2", "Ｆ3", "Ｆ4", "Ｆ5", "Ｆ6", "Ｆ7", "Ｆ8", "Ｆ9", "10　",
                                                "11", "12"}));
}

TEST_F(SettledDisplay, WithF7AsTheCorrectionKeyItsRowIsHiddenAndItsTextUnused)
{
    display::TForm5& memo = p().functionKeyMemoWindow();
    // The row gets a text first, so that its absence after F7 means it was passed over and not
    // that there was nothing to insert.
    memo.Edit61->setText(sj("司会"));
    w().CheckBox52->setChecked(true);
    EXPECT_FALSE(memo.Edit61->Visible());
    EXPECT_FALSE(memo.CheckBox7->Visible());
    EXPECT_TRUE(memo.Label3->Visible());
    w().RichEdit1->clear();
    int key = ui::kVkF7;
    w().RichEdit1->OnKeyDown(key, ui::ShiftState{});
    EXPECT_EQ(w().RichEdit1->Text().find(sj("司会")), std::string::npos);
    EXPECT_NE(w().RichEdit1->Text().find(sj("訂正：")), std::string::npos) << "F7 is the correction key";
}

} // namespace
} // namespace mirelo::testing
