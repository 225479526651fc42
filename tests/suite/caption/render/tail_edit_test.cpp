// The display box's tail replaced from a byte place that may fall inside a
// double-byte character: the box ends as applyTailEdit gives, no character
// of it split, and the screen's known length stays the box's own.
#include "suite/caption/caption_screen.h"
#include "suite/caption/undo.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "../../../fixtures/fake_screen_view.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::caption {
namespace {

using text::sj;

struct TailEditScreen : ::testing::Test {
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    mirelo::testing::FakeScreenView view;
    CaptionScreen screen;

    TailEditScreen()
    {
        for (ui::Image* image : {main, side}) {
            image->setBounds(0, 0, 400, 300);
            image->Picture().setSize(400, 300);
        }
        view.side = side;
        screen.attach({box, timer, main, side}, view);
        box->OnChange = [this] { screen.boxChanged(); };
    }
};

TEST_F(TailEditScreen, AStartInsideACharacterEditsFromItsFirstByteAndGivesTheTextAsked)
{
    // "漢" and "字" share no byte; "ア" (0x83 0x41) ends in a byte that is
    // also "A": a byte place after 0x83 is inside the character.
    const std::string shown = "ab\r\n" + sj("漢字ア") + "\r\n";
    struct Case {
        const char* what;
        std::size_t start;
        std::string insert;
    };
    const Case cases[] = {
        {"on a character", 4, sj("仮名") + "\r\n"},
        {"inside the first one", 5, std::string("\x9a") + "\r\n"},
        {"inside the last one", 9, "B\r\n"},
        {"at the very end", shown.size(), "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->setText(shown);
        sched.runUntilIdle();
        const TailEdit edit{c.start, c.insert};
        screen.editTail(edit);
        sched.runUntilIdle();
        EXPECT_EQ(box->Text(), applyTailEdit(shown, edit));
        EXPECT_EQ(screen.boxLength(), box->Text().size());
    }
}

} // namespace
} // namespace mirelo::caption
