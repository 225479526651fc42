#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

TForm3::TForm3(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form3", "スライド前ロール (Ctrl+L)")
{
    channelCaption_ = sj("スライド前ロール(ctrl+L)");
    // Until the slide pages are built, a page that arrives only takes the
    // screen away from live captions (the first caption line gives it back).
    NMUDP1 = makeSocket(PortRole::Slide, [this](const std::string&, const std::string&) {
        if (!main_.CheckBox33->Checked())
            SaveRealTimeSettingsForSlides();
    });
}

void TForm3::SaveRealTimeSettingsForSlides()
{
    if (!main_.RealTimeDisplay)
        return;
    // The scroll timer and the caption canvases are stopped and filled here
    // once the scroll engine has them.
    main_.RealTimeDisplay = false;
    main_.SettingsMemo->clear();
    if (main_.CheckBox47->Checked())
        main_.SaveDisplaySubsetToMemo();
    else
        main_.SaveSettingsToMemo();
    main_.SettingsMemo->saveToFile(main_.programFile(sj("リアル・スライド切替.dp9")).string());
}

} // namespace mirelo::display
