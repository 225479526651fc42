#include "display-edition/program.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/splash_window.h"
#include "display-edition/scoreboard/score_format_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"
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

namespace mirelo::display {

using text::sj;

DisplayEditionProgram::DisplayEditionProgram(Services services) : shell_(std::move(services)) {}

DisplayEditionProgram::~DisplayEditionProgram()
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
        sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\nＡｒｖｏとＢｅｌａｎを２重起動して、Ａｒｖｏを入力用Ｂｅｌａｎの表示として使う場合は、\n「パートナー」ページの「チャンネル」を「２重起動用」にしてください。"),
    };
    return texts;
}

} // namespace

bool DisplayEditionProgram::start() { return shell_.enter(entryTexts(), *this); }

void DisplayEditionProgram::showSplash() { shell_.showSplash<TForm12>(); }

ui::Form* DisplayEditionProgram::mainForm() const { return main_; }

void DisplayEditionProgram::createWindows()
{
    Services& services = shell_.services();
    ui::Application& app = shell_.app();
    shell_.make(main_, app, services, *this);
    app.setMainForm(main_);
    main_->FormCreate();
    shell_.make(liaison_, app, services, *main_);
    shell_.make(karaoke_, app, services, *main_);
    shell_.make(desktopCover_, app, services, *main_);
    shell_.make(telop_, app, services, *main_);
    shell_.make(monitor_, app, services, *main_);
    shell_.make(fkeyMemo_, app, services, *main_);
    shell_.make(slide_, app, services, *main_);
    shell_.make(remoteSettings_, app, services, *main_);
    main_->remoteSettings_ = remoteSettings_;
    shell_.make(webCover_, app, services, *main_);
    shell_.make(secondMonitor_, app, services, *main_);
    shell_.make(ruby_, app, services, *main_);
    shell_.make(pad_, app, services, *main_);
    shell_.make(scoreSheet_, app, services, *main_);
    shell_.make(scoreFormat_, app, services, *main_);
    addHiddenMenusToToolWindows(*main_);
}

TForm7* DisplayEditionProgram::runningKaraokeRecorder() const
{
    if (!toolWindowsCreated())
        return nullptr;
    return karaoke_->CheckBox1->Checked() ? karaoke_ : nullptr;
}

std::vector<ToolWindow*> DisplayEditionProgram::toolWindows() const { return shell_.windowsOf<ToolWindow>(); }

void DisplayEditionProgram::requestClose()
{
    if (main_ && !main_->closed())
        main_->Close();
}

} // namespace mirelo::display
