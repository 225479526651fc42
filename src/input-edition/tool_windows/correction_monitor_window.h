#pragma once
// The correction monitor (role CorrectionMonitorWindow): the six slot texts
// that the members' check palettes report, as the check palette keeps them.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TFshusei_moni final : public ToolWindow {
public:
    TFshusei_moni(ui::Application& app, Services& services, Tvesk2e& main);

    // Six slot texts of up to 254 bytes, each with its line break.
    static constexpr int kMonitorTextLimit = 1536;

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "モニター"
    ui::TabSheet* TabSheet2 = nullptr; // "設定"
    ui::RichEdit* RichEdit1 = nullptr;
    ui::Button* Button1 = nullptr; // "フォント"
    ui::Button* Button2 = nullptr; // "背景色"

    // The box anew from the six texts, a line each; past the box's
    // capacity it shows what fits.
    void ShowSlotTexts(const std::array<Bytes, 6>& texts);
    void Button1Click();
    void Button2Click();
};

} // namespace mirelo::input
