#pragma once
// SlidePreRollWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm3 final : public ToolWindow { // SlidePreRollWindow
public:
    TForm3(ui::Application& app, Services& s, Tvesk2e& main);
    // Before a slide page takes the caption screen: saves the live look to
    // "リアル・スライド切替.dp9" and clears the main window's RealTimeDisplay
    // (nothing while it is already clear).
    void SaveRealTimeSettingsForSlides();
    // Closing the window gives the main window its frame back, with the
    // automatic metrics as they were when the window was opened.
    void FormClose();
    net::UdpSocket* NMUDP1 = nullptr; // slide port
    ui::CheckBox* CheckBox11 = nullptr; // "自分に表示する"
    ui::CheckBox* CheckBox1 = nullptr;  // "送信する"
    ui::CheckBox* CheckBox3 = nullptr;  // "読込み時、目次に「ページ全体」指定も表示する"
    ui::CheckBox* CheckBox6 = nullptr;  // "動画の再生指示の時、枠のみ表示"
    ui::CheckBox* CheckBox5 = nullptr;  // "連動スクロール"
    ui::Timer* Timer1 = nullptr;        // the slide window's tick, idle until shown by the settings
    // The ticks of the opening sequence run once per program run: the
    // count is never reset, so a later arming stops at its first tick.
    int OpeningStep = 0;
};

} // namespace mirelo::display
