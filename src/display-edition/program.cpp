/*
 * Builds the display edition's windows on the suite's program shell and closes them again. The
 * main window comes first because the tool windows are made with it; the build's own windows
 * follow if its hook is set, and the shared Ctrl menus come last. The flag behind
 * toolWindowsCreated rises after all of that and falls before the windows close, so code that asks
 * it first does not reach for a sibling too early or too late.
 */
#include "display-edition/program.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/splash_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "display-edition/tool_windows/web_cover_window.h"
#include "platform/text/cp932.h"
#include "suite/startup/second_start.h"

namespace mirelo::display {

using text::sj;

namespace {

// The notice names this edition's control for the channel of two programs
// on one PC.
app::EntryTexts entryTexts()
{
    return {startup::kInstanceLockName, startup::secondStartQuestion(),
            sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\nＡｒｖｏとＢｅｌａｎを２重起動して、Ａｒｖｏを入力用Ｂｅｌａｎの表示として使う場合は、\n「パートナー」ページの「チャンネル」を「２重起動用」にしてください。")};
}

} // namespace

DisplayEditionProgram::DisplayEditionProgram(Services services, const DisplayBuild& build)
    : ShellProgram(std::move(services), entryTexts()), build_(build)
{
}

DisplayEditionProgram::~DisplayEditionProgram()
{
    // While this program can still answer its windows as their siblings.
    toolWindowsCreated_ = false;
    shell().closeWindows();
}

void DisplayEditionProgram::showSplash() { shell().showSplash<TForm12>(); }

void DisplayEditionProgram::createWindows()
{
    Tvesk2e& main = shell().makeMainWindow(main_, *this);
    shell().makeToolWindows(main, liaison_, karaoke_, desktopCover_, telop_, monitor_, fkeyMemo_, slide_,
                            remoteSettings_);
    shell().makeToolWindows(main, webCover_, secondMonitor_, ruby_, pad_);
    // The hook may be unset; buildWindows() then stays null.
    if (build_.makeOwnWindows) {
        BuildWindowMaker maker(shell(), main);
        buildWindows_ = build_.makeOwnWindows(maker);
    }
    // This reaches seven tool windows through accessors that dereference the stored pointers, so
    // the first makeToolWindows call must have filled them.
    addHiddenMenusToToolWindows(main);
    toolWindowsCreated_ = true;
}

TForm7* DisplayEditionProgram::runningKaraokeRecorder() const
{
    // The pointer karaoke_ is null until createWindows has run, so the flag is asked before the
    // check box. The answer is also null while the program is closing.
    if (!toolWindowsCreated())
        return nullptr;
    return karaoke_->CheckBox1->Checked() ? karaoke_ : nullptr;
}

std::vector<ToolWindow*> DisplayEditionProgram::toolWindows() const { return shell().windowsOf<ToolWindow>(); }

} // namespace mirelo::display
