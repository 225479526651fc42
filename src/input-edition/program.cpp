/*
 * Builds and closes the windows of one input edition on top of the program shell. The main window
 * is made first, then the tool windows, which receive the shortcut menu once all of them exist.
 * The form of the system colours is set on every window before the main window takes its start
 * values. The pointers filled here are what the accessors of the class hand out.
 */
#include "input-edition/program.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/correction_sender_window.h"
#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/splash_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/colour_form.h"
#include "suite/startup/second_start.h"

namespace mirelo::input {

using text::sj;

namespace {

// The notice names this edition's control for the channel of two programs
// on one PC.
app::EntryTexts entryTexts()
{
    // The lock name and the question come from the suite; only the notice is written here.
    return {startup::kInstanceLockName, startup::secondStartQuestion(),
            sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\nＡｒｖｏとＢｅｌａｎを２重起動して、Ａｒｖｏを入力用Ｂｅｌａｎの表示として使う場合は、\n「パートナー」ページの「チャンネル」の「Ａｒｖｏに表示」チェックを入れてください。")};
}

} // namespace

InputEditionProgram::InputEditionProgram(Services services) : ShellProgram(std::move(services), entryTexts()) {}

// Closing has to happen in this body: the main window's FormClose asks the program for the liaison
// window, and after this destructor those overrides and pointers are gone.
InputEditionProgram::~InputEditionProgram()
{
    // While this program can still answer its windows as their siblings.
    shell().closeWindows();
}

void InputEditionProgram::showSplash() { shell().showSplash<TForm12>(); }

void InputEditionProgram::createWindows()
{
    Tvesk2e& main = shell().makeMainWindow(main_, *this);
    // Keep correctionSender_ at the end, since toolWindowsCreated tests that pointer for the whole
    // set.
    shell().makeToolWindows(main, liaison_, templatePreRoll_, telop_, monitor_, fkeyMemo_, heldLines_,
                            templateMonitor_, desktopCover_, subInput_, internet_, palette_, slide_, karaoke_,
                            correctionMonitor_, correctionSender_);
    // Comes after both creation steps, as it refers to the main window and dereferences the tool
    // windows.
    addHiddenMenusToToolWindows(main);
    // This edition writes system colours as -2147483648 + index, and its
    // controls start with the values of its key table.
    ui::useSystemColourForm(main, ui::SystemColourForm::Windows);
    for (ToolWindow* window : toolWindows())
        ui::useSystemColourForm(*window, ui::SystemColourForm::Windows);
    main.TakeStartValues();
}

std::vector<ToolWindow*> InputEditionProgram::toolWindows() const { return shell().windowsOf<ToolWindow>(); }

} // namespace mirelo::input
