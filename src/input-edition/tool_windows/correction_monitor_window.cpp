/*
 * Shows the slot texts of the members' check palettes in one text box and lets the user set its
 * font and background. The check palette receives and keeps the texts and passes all six to
 * ShowSlotTexts, which fills the box anew, so no slot is remembered here. The font and colour
 * dialogs are the check palette's as well, so that window must exist when a button is clicked.
 */
#include "input-edition/tool_windows/correction_monitor_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFshusei_moni::TFshusei_moni(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fshusei_moni", "確認修正モニター", true)
{
    setBounds(0, 0, 410, 360);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 410, 360);
    PageControl1->setAlign(Control::Align::Client);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("モニター"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("設定"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 402, 332);
    PageControl1->setActivePage(TabSheet1);
    RichEdit1 = place<ui::RichEdit>(TabSheet1, "RichEdit1", 0, 0, 402, 332);
    RichEdit1->setAlign(Control::Align::Client);
    RichEdit1->setMaxLength(kMonitorTextLimit);
    RichEdit1->setText(sj("1訂正係りが修正している様子がモニターできます。\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"));
    Button1 = place<ui::Button>(TabSheet2, "Button1", 4, 4, 70, 24, sj("フォント"));
    Button2 = place<ui::Button>(TabSheet2, "Button2", 78, 4, 70, 24, sj("背景色"));
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    // FormCreate: the geometry replaces the stored one.
    setBounds(10, 10, 410, 360);
    opensBesideMainWindowFrom(10, 10);
}

void TFshusei_moni::ShowSlotTexts(const std::array<Bytes, 6>& texts)
{
    Bytes all;
    for (const Bytes& t : texts)
        all += t + "\r\n";
    // Six texts of 254 bytes with their breaks make 6 * 256 = 1536, just the limit. Longer slots
    // push the total over it, and the cut then falls on the last slots.
    if (all.size() > static_cast<std::size_t>(kMonitorTextLimit))
        all.resize(text::safeCut(all, static_cast<std::size_t>(kMonitorTextLimit)));
    RichEdit1->clear();
    RichEdit1->setText(all);
}

void TFshusei_moni::Button1Click()
{
    // The choice stays in the dialog both windows share, but only this box takes the font; the
    // palette's slots keep theirs.
    ui::FontDialog& dialog = main_.program().checkPaletteWindow().FontDialog1;
    if (dialog.Execute(services_.dialogs))
        RichEdit1->setFont(dialog.Font);
}

void TFshusei_moni::Button2Click()
{
    ui::ColorDialog& dialog = main_.program().checkPaletteWindow().ColorDialog1;
    if (dialog.Execute(services_.dialogs))
        RichEdit1->setColor(dialog.Color);
}

} // namespace mirelo::input
