/*
 * Shows one stretched picture whose click raises the main window first and then whichever of seven
 * tool windows are already visible.
 */
#include "older-generation/tool_windows/desktop_cover_window.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/check_palette_window.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "older-generation/tool_windows/function_key_memo_window.h"
#include "older-generation/tool_windows/karaoke_remote_window.h"
#include "older-generation/tool_windows/liaison_window.h"
#include "older-generation/tool_windows/practice_remote_window.h"
#include "older-generation/tool_windows/scroll_remote_window.h"

#include <initializer_list>

namespace mirelo::older {

TForm9::TForm9(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form9", "Form9", false, false)
{
    setBounds(0, 0, 297, 220);
    Image1 = ui::Control::create<ui::Image>(this, "Image1");
    Image1->setBounds(0, 0, 289, 193);
    Image1->setStretch(true);
    Image1->OnClick = [this]() { Image1Click(); };
}

void TForm9::Image1Click()
{
    main_.Show();
    main_.BringToFront();
    Siblings& p = main_.program();
    // The accessors below hand out references to the tool windows, so they are used only once
    // those exist; until then a click raises the main window alone.
    if (!p.toolWindowsCreated())
        return;
    // Raised in list order, so the check palette comes last and ends up in front of the others.
    for (ui::Form* w : std::initializer_list<ui::Form*>{
             &p.eightPersonMonitorWindow(), &p.scrollRemoteWindow(), &p.practiceRemoteWindow(),
             &p.functionKeyMemoWindow(), &p.liaisonWindow(), &p.karaokeRemoteWindow(), &p.checkPaletteWindow()})
        if (w->Visible()) {
            // Hidden windows are skipped, so a click opens none of them.
            w->Show();
            w->BringToFront();
        }
}

} // namespace mirelo::older
