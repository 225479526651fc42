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

namespace mirelo::input {

using text::sj;

inline constexpr const char* kInstanceLockName = "Mirelo";

InputEditionProgram::InputEditionProgram(Services services) : shell_(std::move(services)) {}

InputEditionProgram::~InputEditionProgram()
{
    // While this program can still answer its windows as their siblings.
    shell_.closeWindows();
}

namespace {

const app::EntryTexts& entryTexts()
{
    static const app::EntryTexts texts{
        kInstanceLockName,
        sj("もう起動されています。\nしばらく待つか、タスクバーを確認してください。\n起動を中止する時は「はい」を、\nＭｉｒｅｌｏを同時に２つ起動する時は「いいえ」をクリックしてください。\n\nＡｒｖｏを「Ｂｅｌａｎの表示」として使う場合は「いいえ」をクリックしてください。"),
        sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\nＡｒｖｏとＢｅｌａｎを２重起動して、Ａｒｖｏを入力用Ｂｅｌａｎの表示として使う場合は、\n「パートナー」ページの「チャンネル」の「Ａｒｖｏに表示」チェックを入れてください。"),
    };
    return texts;
}

} // namespace

bool InputEditionProgram::start() { return shell_.enter(entryTexts(), *this); }

void InputEditionProgram::showSplash() { shell_.showSplash<TForm12>(); }

ui::Form* InputEditionProgram::mainForm() const { return main_; }

void InputEditionProgram::createWindows()
{
    Services& services = shell_.services();
    ui::Application& app = shell_.app();
    shell_.make(main_, app, services, *this);
    app.setMainForm(main_);
    main_->FormCreate();
    shell_.make(liaison_, app, services, *main_);
    shell_.make(templatePreRoll_, app, services, *main_);
    shell_.make(telop_, app, services, *main_);
    shell_.make(monitor_, app, services, *main_);
    shell_.make(fkeyMemo_, app, services, *main_);
    shell_.make(heldLines_, app, services, *main_);
    shell_.make(templateMonitor_, app, services, *main_);
    shell_.make(desktopCover_, app, services, *main_);
    shell_.make(subInput_, app, services, *main_);
    shell_.make(internet_, app, services, *main_);
    shell_.make(palette_, app, services, *main_);
    shell_.make(slide_, app, services, *main_);
    shell_.make(karaoke_, app, services, *main_);
    shell_.make(correctionMonitor_, app, services, *main_);
    shell_.make(correctionSender_, app, services, *main_);
    addHiddenMenusToToolWindows(*main_);
    // This edition writes system colours as -2147483648 + index, and its
    // controls start with the values of its key table.
    ui::useSystemColourForm(*main_, ui::SystemColourForm::Windows);
    for (ToolWindow* window : toolWindows())
        ui::useSystemColourForm(*window, ui::SystemColourForm::Windows);
    main_->TakeStartValues();
}

std::vector<ToolWindow*> InputEditionProgram::toolWindows() const { return shell_.windowsOf<ToolWindow>(); }

} // namespace mirelo::input
