#include "input-edition/tool_windows/sub_input_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm14::TForm14(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form14", "サブ入力ウィンド(ctrl+i)", true)
{
    setBounds(0, 0, 491, 247);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 491, 6);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 6, 491, 241);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("入力"));
    TabSheet3 = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("ルビ送信"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 487, 213);
    Panel2 = place<ui::Panel>(TabSheet1, "Panel2", 0, 0, 20, 213);
    Panel3 = place<ui::Panel>(TabSheet1, "Panel3", 467, 0, 20, 213);
    RichEdit1 = place<ui::RichEdit>(TabSheet1, "RichEdit1", 20, 0, 447, 106);
    RichEdit2 = place<ui::RichEdit>(TabSheet1, "RichEdit2", 20, 107, 447, 106);
    CheckBox37 = place<ui::CheckBox>(TabSheet3, "CheckBox37", 4, 4, 260, 20, sj("表示の右端で折り返さない。"));
    CheckBox45 = place<ui::CheckBox>(TabSheet3, "CheckBox45", 4, 28, 200, 20, sj("桁数（半角での文字数）"));
    Edit20 = place<ui::Edit>(TabSheet3, "Edit20", 208, 26, 40, 22, sj("20"));
    UpDown14 = place<ui::UpDown>(TabSheet3, "UpDown14", 248, 26, 16, 22, 0, 9999, 20);
    CheckBox1 = place<ui::CheckBox>(TabSheet3, "CheckBox1", 4, 52, 200, 20, sj("「。」「、」等禁則。"));
    PageControl1->setActivePage(TabSheet1);
    NMUDP1 = &main.LanStation.open(PortRole::Ruby, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm14::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Ruby is sent and received only while the main window's ruby switch
    // "表示・送受信する。" is ticked.
    if (!main_.CheckBox46->Checked() || main_.FromThisPc(fromAddress))
        return;
    main_.RelayToThisPc(PortRole::Ruby, text);
}

} // namespace mirelo::input
