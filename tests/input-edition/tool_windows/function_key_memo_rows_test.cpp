// The function-key memo's notes of a fixed meaning: the F1 and F7 notes
// start shown, as the window is made, yet lie under their rows, so the
// rows are what the user sees and types into until a switch hides them.
#include "fixtures.h"

#include <QWidget>

namespace mirelo::testing {
namespace {

// What stands at the centre of a control, on top.
QWidget* onTopAt(ui::Control& form, ui::Control& c)
{
    const QPoint centre = c.widget()->geometry().center();
    return form.widget()->childAt(centre);
}

TEST(FunctionKeyMemoNotes, ANoteShowsOnlyWhereItsRowIsHidden)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::TForm5& memo = a.program->functionKeyMemoWindow();
    memo.Show();
    struct Case {
        ui::Label* note;
        ui::Edit* row;
    };
    for (const Case& c : {Case{memo.Label5, memo.Edit45}, Case{memo.Label3, memo.Edit61}}) {
        SCOPED_TRACE(c.note->Name());
        ASSERT_TRUE(c.note->Visible());
        EXPECT_EQ(onTopAt(memo, *c.note), c.row->widget()) << "the note covers its row";
    }
    a.w().Startup.markUnsettled();
    a.w().CheckBox58->setChecked(true);
    EXPECT_EQ(onTopAt(memo, *memo.Label5), memo.Label5->widget());
    a.w().CheckBox58->setChecked(false);
    EXPECT_EQ(onTopAt(memo, *memo.Label5), memo.Edit45->widget());
}

} // namespace
} // namespace mirelo::testing
