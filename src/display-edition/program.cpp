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

DisplayEditionProgram::DisplayEditionProgram(Services services)
    : services_(std::move(services)), app_(std::make_unique<ui::Application>(services_.scheduler, services_.dialogs))
{
}

DisplayEditionProgram::~DisplayEditionProgram()
{
    // Tool windows first: they hold a reference to the main window.
    scoreFormat_.reset();
    scoreSheet_.reset();
    pad_.reset();
    ruby_.reset();
    secondMonitor_.reset();
    webCover_.reset();
    remoteSettings_.reset();
    slide_.reset();
    fkeyMemo_.reset();
    monitor_.reset();
    telop_.reset();
    desktopCover_.reset();
    karaoke_.reset();
    liaison_.reset();
    main_.reset();
    splashOwner_.reset();
    if (lockHeld_)
        services_.lock.release();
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

bool DisplayEditionProgram::start()
{
    const app::EntryResult entry = app::enterProgram(services_, *app_, entryTexts(), *this);
    lockHeld_ = entry.lockHeld;
    exitCode_ = entry.exitCode();
    return entry.outcome == app::EntryOutcome::Started;
}

void DisplayEditionProgram::showSplash()
{
    splashOwner_ = std::make_unique<TForm12>(*app_, services_.screens.primary());
    splash_ = splashOwner_.get();
    splash_->onClosed = [this]() {
        splash_ = nullptr;
        // Freed once its own handler has returned.
        app_->scheduler().post([this]() { splashOwner_.reset(); });
    };
    splash_->showNow();
}

ui::Form* DisplayEditionProgram::mainForm() const { return main_.get(); }

void DisplayEditionProgram::createWindows()
{
    main_ = std::make_unique<Tvesk2e>(*app_, services_, *this);
    app_->setMainForm(main_.get());
    main_->FormCreate();
    liaison_ = std::make_unique<TForm6>(*app_, services_, *main_);
    karaoke_ = std::make_unique<TForm7>(*app_, services_, *main_);
    desktopCover_ = std::make_unique<TForm9>(*app_, services_, *main_);
    telop_ = std::make_unique<TForm15>(*app_, services_, *main_);
    monitor_ = std::make_unique<TForm2>(*app_, services_, *main_);
    fkeyMemo_ = std::make_unique<TForm5>(*app_, services_, *main_);
    slide_ = std::make_unique<TForm3>(*app_, services_, *main_);
    remoteSettings_ = std::make_unique<TForm14>(*app_, services_, *main_);
    main_->remoteSettings_ = remoteSettings_.get();
    webCover_ = std::make_unique<TForm4>(*app_, services_, *main_);
    secondMonitor_ = std::make_unique<TFsub_disp>(*app_, services_, *main_);
    ruby_ = std::make_unique<TF_rubi>(*app_, services_, *main_);
    pad_ = std::make_unique<TFpad_input>(*app_, services_, *main_);
    scoreSheet_ = std::make_unique<TFtabletennis1>(*app_, services_, *main_);
    scoreFormat_ = std::make_unique<TFtabletennis2>(*app_, services_, *main_);
    addHiddenMenusToToolWindows(*main_);
}

TForm7* DisplayEditionProgram::runningKaraokeRecorder() const
{
    if (!toolWindowsCreated())
        return nullptr;
    return karaoke_->CheckBox1->Checked() ? karaoke_.get() : nullptr;
}

std::vector<ToolWindow*> DisplayEditionProgram::toolWindows() const
{
    std::vector<ToolWindow*> out;
    for (ToolWindow* w : std::initializer_list<ToolWindow*>{
             liaison_.get(), karaoke_.get(), desktopCover_.get(), telop_.get(), monitor_.get(), fkeyMemo_.get(),
             slide_.get(), remoteSettings_.get(), webCover_.get(), secondMonitor_.get(), ruby_.get(), pad_.get(),
             scoreSheet_.get(), scoreFormat_.get()})
        if (w)
            out.push_back(w);
    return out;
}

void DisplayEditionProgram::requestClose()
{
    if (main_ && !main_->closed())
        main_->Close();
}

bool DisplayEditionProgram::finished() const { return app_->terminated(); }

} // namespace mirelo::display
