#pragma once
// WebCoverWindow: a borderless window over the whole desktop that shows a
// web page or a local HTML file behind the caption windows.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/web/web_browser.h"

namespace mirelo::display {

class TForm4 final : public ToolWindow { // WebCoverWindow
public:
    TForm4(ui::Application& app, Services& s, Tvesk2e& main);
    // Fills the client area.
    ui::WebBrowser* WebBrowser1 = nullptr;
    void FormShow();
    void FormActivate();
    void WebBrowser1DownloadBegin();
    void WebBrowser1DownloadComplete();
    void WebBrowser1NavigateComplete2();
    void WebBrowser1DocumentComplete();
};

} // namespace mirelo::display
