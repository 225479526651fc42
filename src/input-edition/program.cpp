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

namespace mirelo::input {

using text::sj;

inline constexpr const char* kInstanceLockName = "Mirelo";

InputEditionProgram::InputEditionProgram(Services services)
    : services_(std::move(services)), app_(std::make_unique<ui::Application>(services_.scheduler, services_.dialogs))
{
}

InputEditionProgram::~InputEditionProgram()
{
    // Tool windows first, newest first: they hold a reference to the main
    // window and may reach the ones made before them.
    correctionSender_.reset();
    correctionMonitor_.reset();
    karaoke_.reset();
    slide_.reset();
    palette_.reset();
    internet_.reset();
    subInput_.reset();
    desktopCover_.reset();
    templateMonitor_.reset();
    heldLines_.reset();
    fkeyMemo_.reset();
    monitor_.reset();
    telop_.reset();
    templatePreRoll_.reset();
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
        sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\nＡｒｖｏとＢｅｌａｎを２重起動して、Ａｒｖｏを入力用Ｂｅｌａｎの表示として使う場合は、\n「パートナー」ページの「チャンネル」の「Ａｒｖｏに表示」チェックを入れてください。"),
    };
    return texts;
}

} // namespace

bool InputEditionProgram::start()
{
    const app::EntryResult entry = app::enterProgram(services_, *app_, entryTexts(), *this);
    lockHeld_ = entry.lockHeld;
    exitCode_ = entry.exitCode();
    return entry.outcome == app::EntryOutcome::Started;
}

void InputEditionProgram::showSplash()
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

ui::Form* InputEditionProgram::mainForm() const { return main_.get(); }

void InputEditionProgram::createWindows()
{
    main_ = std::make_unique<Tvesk2e>(*app_, services_, *this);
    app_->setMainForm(main_.get());
    main_->FormCreate();
    liaison_ = std::make_unique<TForm6>(*app_, services_, *main_);
    templatePreRoll_ = std::make_unique<TForm11>(*app_, services_, *main_);
    telop_ = std::make_unique<TForm15>(*app_, services_, *main_);
    monitor_ = std::make_unique<TForm2>(*app_, services_, *main_);
    fkeyMemo_ = std::make_unique<TForm5>(*app_, services_, *main_);
    heldLines_ = std::make_unique<TForm8>(*app_, services_, *main_);
    templateMonitor_ = std::make_unique<TForm3>(*app_, services_, *main_);
    desktopCover_ = std::make_unique<TForm9>(*app_, services_, *main_);
    subInput_ = std::make_unique<TForm14>(*app_, services_, *main_);
    internet_ = std::make_unique<TFip_list>(*app_, services_, *main_);
    palette_ = std::make_unique<TFkakunin>(*app_, services_, *main_);
    slide_ = std::make_unique<TF_slide_mae>(*app_, services_, *main_);
    karaoke_ = std::make_unique<TFmojikara>(*app_, services_, *main_);
    correctionMonitor_ = std::make_unique<TFshusei_moni>(*app_, services_, *main_);
    correctionSender_ = std::make_unique<TF_teisei>(*app_, services_, *main_);
    addHiddenMenusToToolWindows(*main_);
}

std::vector<ToolWindow*> InputEditionProgram::toolWindows() const
{
    std::vector<ToolWindow*> out;
    for (ToolWindow* w : std::initializer_list<ToolWindow*>{
             liaison_.get(), templatePreRoll_.get(), telop_.get(), monitor_.get(), fkeyMemo_.get(),
             heldLines_.get(), templateMonitor_.get(), desktopCover_.get(), subInput_.get(), internet_.get(),
             palette_.get(), slide_.get(), karaoke_.get(), correctionMonitor_.get(), correctionSender_.get()})
        if (w)
            out.push_back(w);
    return out;
}

void InputEditionProgram::requestClose()
{
    if (main_ && !main_->closed())
        main_->Close();
}

bool InputEditionProgram::finished() const { return app_->terminated(); }

} // namespace mirelo::input
