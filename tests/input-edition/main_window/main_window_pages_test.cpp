// The main window and the tool windows as a user meets them at their
// design size: every control he sees lies inside its window and its page,
// none lies on another, and a click on a control reaches it. And the
// switches stand on the pages and in the groups their options belong to.
#include "fixtures.h"

#include "../fixtures/layout_faults.h"

namespace mirelo::testing {
namespace {

// The caption screen stacks its image over the display box it shows, and
// the typing-skill palette floats over both.
// The function-key memo's notes lie under the rows they stand in for and
// show where a switch hides the row. The input panel's buttons "再", "ワ"
// and "送" are as high as the monitor part and the margin, whose row holds
// the slide markers, and the input part's edge meets their foot: the
// layout of the input area puts them so, and a click on each still
// reaches it.
const LayoutRules kInputRules{{"Panel6"},
                              {{"Edit45", "Label5"}, {"Edit61", "Label3"}, {"Edit62", "Label1"}, {"Edit65", "Label4"},
                               {"RichEdit1", "Button13"}, {"RichEdit1", "Button12"}, {"RichEdit1", "Button14"},
                               {"Panel22", "Button13"}, {"Panel22", "Button12"}, {"Panel22", "Button14"}},
                              {}};

// Still to mend: the key table's heights of the input panel (47), its
// input part (23) and that part's top (26), which the program starts with
// and "初期値に戻す" sets, put the input part 2 pixels beyond the panel's
// foot. Any other fault fails the tests.
const std::set<std::string> kKnownInputFaults{
    R"f(RichEdit1 leaves Panel1 (0,26 to 636,49 in 636x47))f",
};

struct InputWindows : SettledInput {
    // The page or group a control stands in, as "page > group".
    std::string placeOf(const ui::Control* c)
    {
        std::string group;
        for (const ui::Control* p = c->Parent(); p; p = p->Parent()) {
            if (auto* g = dynamic_cast<const ui::GroupBox*>(p); g && group.empty())
                group = text::toUtf8(g->Caption());
            if (auto* page = dynamic_cast<const ui::TabSheet*>(p))
                return text::toUtf8(page->Caption()) + " > " + group;
        }
        return "(no page) > " + group;
    }
};

TEST_F(InputWindows, EveryPageOfTheMainWindowCanBeClickedEverywhereAt640x480)
{
    ASSERT_EQ(w().Width(), 640);
    ASSERT_EQ(w().Height(), 480);
    const std::vector<std::string> faults = unknownFaults(windowLayoutFaults(w(), kInputRules), kKnownInputFaults);
    EXPECT_TRUE(faults.empty()) << layoutReport(faults);
}

TEST_F(InputWindows, EveryToolWindowCanBeClickedEverywhereAtItsDesignSize)
{
    ASSERT_FALSE(p().toolWindows().empty());
    for (input::ToolWindow* tool : p().toolWindows()) {
        SCOPED_TRACE(tool->Name());
        const std::vector<std::string> faults =
            unknownFaults(windowLayoutFaults(*tool, kInputRules), kKnownInputFaults);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
}

// A window made larger than it starts (by the user or a settings file)
// keeps every control in reach: its boxes take the room, its forms stay.
TEST_F(InputWindows, EveryToolWindowCanStillBeClickedEverywhereWhenItGrows)
{
    for (input::ToolWindow* tool : p().toolWindows()) {
        SCOPED_TRACE(tool->Name());
        tool->setBounds(tool->Left(), tool->Top(), tool->Width() + 200, tool->Height() + 150);
        const std::vector<std::string> faults = windowLayoutFaults(*tool, kInputRules);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
}

// Captions our fonts draw wider than the size the window gives them, each
// with why it stays so; any other caption too wide fails the test.
const std::vector<CaptionException> kInputCaptionExceptions{
    {"vesk2e", R"c(CheckBox61 "全角「。」「、」「？」で自動的に表示する。")c", "not yet widened"},
    {"vesk2e", R"c(CheckBox65 "半角「.」「,」「?」で自動的に表示する")c", "not yet widened"},
    {"Form11", R"c(Label16 "流し中は入力不可")c", "not yet widened"},
    {"Form2", R"c(Button3 "な1")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button5 "な2")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button7 "な3")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button9 "な4")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button11 "な5")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button13 "な6")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button15 "な7")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"Form2", R"c(Button17 "な8")c", "the button column's width is key 710's, 40 at start: two buttons of 20"},
    {"F_slide_mae", R"c(Label3 "●直前の表示指定の")c", "not yet widened"},
    {"F_slide_mae", R"c(Button10 "画で消す")c", "not yet widened"},
    {"F_slide_mae", R"c(Button11 "色で消す")c", "not yet widened"},
    {"F_slide_mae", R"c(GroupBox2 "前ロールの消去")c", "not yet widened"},
    {"F_slide_mae", R"c(GroupBox5 "カーソル位置")c", "not yet widened"},
    {"Fmojikara", R"c(Label2 "●→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行")c", "not yet widened"},
};

TEST_F(InputWindows, EveryCaptionOfEveryWindowFitsItsControl)
{
    {
        SCOPED_TRACE("main window");
        const std::vector<std::string> faults = unexcusedCaptions(w(), kInputCaptionExceptions);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
    for (input::ToolWindow* tool : p().toolWindows()) {
        SCOPED_TRACE(tool->Name());
        const std::vector<std::string> faults = unexcusedCaptions(*tool, kInputCaptionExceptions);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
}

TEST_F(InputWindows, RecordAndNoticeSwitchesStandWhereTheirOptionsAre)
{
    struct Placed {
        const ui::Control* control;
        const char* where;
    };
    const Placed placed[] = {
        {w().CheckBox32, "入力１ > 入力の記録"},
        {w().CheckBox20, "入力１ > 入力の記録"},
        {w().CheckBox69, "表示２ > 受信を知らせる（チャット時）"},
        {w().Button7, "保存 > 表示文の記録の保存と消去"},
    };
    for (const Placed& c : placed)
        EXPECT_EQ(placeOf(c.control), c.where) << c.control->Name();
}

} // namespace
} // namespace mirelo::testing
