#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

TForm3::TForm3(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form3", "スライド前ロール (Ctrl+L)")
{
    channelCaption_ = sj("スライド前ロール(ctrl+L)");
    CheckBox11 = place<ui::CheckBox>(this, "CheckBox11", 8, 8, 200, 20, sj("自分に表示する"), true);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 8, 32, 200, 20, sj("送信する"), true);
    CheckBox3 = place<ui::CheckBox>(this, "CheckBox3", 8, 56, 380, 20, sj("読込み時、目次に「ページ全体」指定も表示する"));
    CheckBox6 = place<ui::CheckBox>(this, "CheckBox6", 8, 80, 300, 20, sj("動画の再生指示の時、枠のみ表示"));
    CheckBox5 = place<ui::CheckBox>(this, "CheckBox5", 8, 104, 200, 20, sj("連動スクロール"), true);
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 0, true);
    // Six ticks of the opening sequence, one page switch each, then the
    // timer stops. The page switches come with the slide pages; until
    // then the ticks only count.
    Timer1->OnTimer = [this]() {
        constexpr int kOpeningSteps = 6;
        if (OpeningStep < kOpeningSteps) {
            ++OpeningStep;
            return;
        }
        Timer1->setInterval(0);
    };
    OnClose = [this]() { FormClose(); };
    // Until the slide pages are built, a page that arrives only takes the
    // screen away from live captions (the first caption line gives it back).
    NMUDP1 = &main_.LanStation.open(PortRole::Slide, [this](const std::string&, const std::string&) {
        if (!main_.CheckBox33->Checked())
            SaveRealTimeSettingsForSlides();
    });
}

void TForm3::FormClose()
{
    main_.ShowWithFrame();
    main_.CheckBox67->setChecked(main_.SlideSavedAutoAdjust);
}

void TForm3::SaveRealTimeSettingsForSlides() { main_.lookSwitch.takeScreenForSlides(); }

} // namespace mirelo::display
