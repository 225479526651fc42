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
    std::unique_ptr<net::UdpSocket> NMUDP1; // slide port

private:
    // The last write of the switch file failed and the explanation page
    // has said so.
    bool switchFileFailed_ = false;
};

} // namespace mirelo::display
