/*
 * Builds one running program on top of the shared ShellProgram. The constructor gives the base the
 * services and the second-start texts and keeps a reference to the build's row. The showSplash()
 * and createWindows() overrides then have the shell make the splash, the main window and thirteen
 * tool windows, whose pointers are kept as members. On destruction the windows are closed before
 * the members and the base go.
 */
#include "older-generation/program.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/check_palette_window.h"
#include "older-generation/tool_windows/desktop_cover_window.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "older-generation/tool_windows/function_key_memo_window.h"
#include "older-generation/tool_windows/input_status_window.h"
#include "older-generation/tool_windows/karaoke_remote_window.h"
#include "older-generation/tool_windows/liaison_window.h"
#include "older-generation/tool_windows/manuscript_pre_roll_window.h"
#include "older-generation/tool_windows/practice_remote_window.h"
#include "older-generation/tool_windows/scroll_remote_window.h"
#include "older-generation/tool_windows/splash_window.h"
#include "older-generation/tool_windows/sub_input_window.h"
#include "older-generation/tool_windows/telop_window.h"
#include "older-generation/tool_windows/template_pre_roll_window.h"
#include "platform/text/cp932.h"
#include "suite/startup/second_start.h"

namespace mirelo::older {

using text::sj;

namespace {

// This generation's question lacks the 2007 editions' paragraph on the
// display edition, and its notice names no display of its own.
app::EntryTexts entryTexts()
{
    // In the question, yes gives up this start and no goes on to a second Mirelo, so new wording
    // must keep that sense.
    return {startup::kInstanceLockName,
            sj("もう起動されています。\nしばらく待つか、タスクバーを確認してください。\n起動を中止する時は「はい」を、\nＭｉｒｅｌｏを同時に２つ起動する時は「いいえ」をクリックしてください。"),
            sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\n２つ以上起動するのは、表示用のパソコンを想定しています。\n入力用のパソコンで２つ以上のMireloを起動すると混乱しやすいので注意してください。")};
}

} // namespace

OlderGenerationProgram::OlderGenerationProgram(Services services, const OlderBuild& build)
    : ShellProgram(std::move(services), entryTexts()), build_(build)
{
}

// After this body the overrides that the windows call through Siblings no longer exist.
OlderGenerationProgram::~OlderGenerationProgram()
{
    // While this program can still answer its windows as their siblings.
    shell().closeWindows();
}

void OlderGenerationProgram::showSplash() { shell().showSplash<TForm12>(build_); }

void OlderGenerationProgram::createWindows()
{
    // The main window comes first because the tool windows are made with a reference to it.
    Tvesk2e& main = shell().makeMainWindow(main_, *this);
    // fkeyMemo_ must stay last, as toolWindowsCreated() tests it alone.
    shell().makeToolWindows(main, liaison_, karaoke_, palette_, desktopCover_, manuscript_, templatePreRoll_,
                            inputStatus_, subInput_, telop_, monitor_, scrollRemote_, practice_, fkeyMemo_);
}

std::vector<ToolWindow*> OlderGenerationProgram::toolWindows() const { return shell().windowsOf<ToolWindow>(); }

} // namespace mirelo::older
