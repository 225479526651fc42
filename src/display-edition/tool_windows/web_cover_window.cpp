#include "display-edition/tool_windows/web_cover_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

TForm4::TForm4(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form4", "Form4")
{
    WebBrowser1 = place<ui::WebBrowser>(this, "WebBrowser1", 0, 0, 640, 480);
    OnShow = [this]() { FormShow(); };
    OnActivate = [this]() { FormActivate(); };
    WebBrowser1->OnDownloadBegin = [this]() { WebBrowser1DownloadBegin(); };
    WebBrowser1->OnDownloadComplete = [this]() { WebBrowser1DownloadComplete(); };
    WebBrowser1->OnNavigateComplete2 = [this]() { WebBrowser1NavigateComplete2(); };
    WebBrowser1->OnDocumentComplete = [this]() { WebBrowser1DocumentComplete(); };
}

void TForm4::FormShow()
{
    if (main_.CheckBox49->Checked()) {
        main_.CoverReturn.returnFromCover();
    }
}

// A click into the page brings the cover to the front; while the page is
// not to be used, the caption windows take the front back at once.
void TForm4::FormActivate()
{
    if (main_.CheckBox21->Checked())
        main_.RaiseMainAndToolWindows();
}

// A page that loads never leaves the cover above the caption and tool
// windows, whichever of its events comes.
void TForm4::WebBrowser1DownloadBegin() { main_.RaiseMainAndToolWindows(); }
void TForm4::WebBrowser1DownloadComplete() { main_.RaiseMainAndToolWindows(); }
void TForm4::WebBrowser1NavigateComplete2() { main_.RaiseMainAndToolWindows(); }
void TForm4::WebBrowser1DocumentComplete() { main_.RaiseMainAndToolWindows(); }

} // namespace mirelo::display
