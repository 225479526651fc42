#pragma once
// The preview window "表示確認": the program's main window and the stage the
// pages are drawn on, as a display edition would draw them on its caption
// screen. It holds the preview canvas, the background holder, the start-up
// timer that walks the editor's tabs once and then starts the editor
// proper, and the hidden Ctrl+S item that switches between the two windows.

#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"

#include <string>

namespace mirelo::slide_editor {

class TF_slide_editer;

class Tvesk2e final : public ui::Form { // PreviewWindow
public:
    Tvesk2e(ui::Application& app, app::Services& services);

    // The editor the start-up timer and Ctrl+S work on; set before the
    // first tick.
    void attachEditor(TF_slide_editer& editor) { editor_ = &editor; }

    // ---- controls
    ui::Image* Image2 = nullptr; // the preview canvas
    ui::Image* Image3 = nullptr; // the background picture holder, hidden
    ui::Timer* Timer1 = nullptr; // the start-up timer, 200 ms from creation
    ui::MenuItem* kakunin1 = nullptr; // Ctrl+S, answering for both windows

    // ---- start-up state
    // The program folder with one trailing separator; empty until start-up
    // step 10.
    std::string ProgramFolder;
    int StartupStep = 0;
    bool StartupDone = false;

    // ---- handlers
    void FormCreate();
    void FormResize();
    void Timer1Timer();
    void kakunin1Click();

private:
    app::Services& services_;
    TF_slide_editer* editor_ = nullptr;
};

} // namespace mirelo::slide_editor
