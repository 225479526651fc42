/*
 * Runs a small message window: typed text is sent on Return, and received text is added to a
 * history with a flash. The window's handlers decide when something happens, while panes_ does the
 * sending, the history lines and the colours on the window's controls. A received text passes the
 * sender test, then goes into the history, then starts the flash that Timer1 ends. The handlers
 * and the socket callback go through panes_, so it is created before they are connected.
 */
#include "display-edition/tool_windows/liaison_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/lan/liaison_message.h"
#include "suite/logs/date_time_file.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

TForm6::TForm6(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form6", "連絡(ctrl+r)")
{
    channelCaption_ = sj("連絡(ctrl+r)");
    setFormStyle(Style::StayOnTop);
    // Hidden from the user but still required, as panes_ takes it among its controls.
    Edit71 = ui::Control::create<ui::Edit>(this, "Edit71");
    Edit71->setVisible(false);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 0, 200, 26);
    Panel2->setAlign(ui::Control::Align::Top);
    CheckBox1 = place<ui::CheckBox>(Panel2, "CheckBox1", 4, 3, 90, 20, sj("全員送信"));
    Button1 = place<ui::Button>(Panel2, "Button1", 100, 1, 60, 24, sj("保存"));
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 112, 200, 38);
    Panel1->setAlign(ui::Control::Align::Bottom);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 200, 38);
    RichEdit1->setAlign(ui::Control::Align::Client);
    RichEdit1->setMaxLength(254);
    // The design positions join without gaps: the history ends at 26 + 83 = 109, and the splitter
    // at 109 + 3 = 112, where Panel1 begins.
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, 109, 200, 3);
    Splitter1->setAlign(ui::Control::Align::Bottom);
    Splitter1->setColor(0x008000); // green
    Splitter1->setVertical(true);
    Splitter1->setResized(Panel1);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 26, 200, 83);
    RichEdit2->setAlign(ui::Control::Align::Client);
    RichEdit2->setMaxLength(static_cast<int>(lan::kLiaisonHistoryLimit));
    ColorDialog1.Color = ui::clRed;
    ColorDialog2.Color = ui::clWhite;
    FontDialog1.Font = RichEdit1->font();
    // Runs from creation: the panes take the normal colour a second later.
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 1000, true);
    // Built once the controls exist, because it is handed their pointers, and the two colour
    // dialogs by the address of this window's members.
    panes_ = std::make_unique<lan::forms::LiaisonPanes>(
        main_.LanStation,
        lan::forms::LiaisonControls{CheckBox1, Edit71, RichEdit1, RichEdit2, &ColorDialog1, &ColorDialog2, Timer1});
    Timer1->OnTimer = [this] { Timer1Timer(); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    NMUDP1 = &main_.LanStation.open(PortRole::Liaison, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

void TForm6::FormCreate() { setBounds(0, 0, 200, 200); }

void TForm6::setBoxesColour(ui::Color c) { panes_->setBoxesColour(c); }

void TForm6::BroadcastLiaisonMessage(const std::string& wireText) { panes_->broadcast(wireText); }

void TForm6::RichEdit1KeyPress(char& key)
{
    if (key != '\r')
        return;
    // Swallows the Return, so that it sends the text and does not also break the line in the box.
    key = 0;
    std::string typed = RichEdit1->Text();
    // Pasted text can hold line breaks. Both characters go, so "a\r\nb" is sent as "ab".
    std::erase(typed, '\r');
    std::erase(typed, '\n');
    const std::string message = lan::liaisonMessage(main_.Edit97->Text(), {typed});
    // The history gets the readable message, and enciphering applies only to what is delivered. A
    // message equal to the empty text shows as a blank line here but is still delivered.
    if (!CheckBox1->Checked())
        panes_->addHistoryLine(message == lan::liaisonEmptyText() ? std::string() : message);
    // Nothing went (a bad own address): the text stays to be sent again.
    if (!panes_->deliver(main_.LanStation.encipherIfOn(message)))
        return;
    RichEdit1->clear();
}

void TForm6::NMUDP1DataReceived(const std::string& text, const std::string& fromAddress)
{
    // Tested first, so an ignored sender leaves no history line and causes no flash.
    if (lan::liaisonSenderIgnored(main_.CheckBox73->Checked(), fromAddress))
        return;
    panes_->addHistoryLine(lan::liaisonHistoryLine(text));
    panes_->flash();
}

void TForm6::Timer1Timer() { panes_->flashEnd(); }

void TForm6::Button1Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", "", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    // Set after prepare, which was given an empty name, so the dialog offers a name that starts
    // with the current date and time.
    d.FileName = logs::dateTimeStem(services_.clock().now()) + sj("連絡文.txt");
    if (!d.Execute(services_.dialogs))
        return;
    std::string error;
    if (!sys::writeFileAtomically(d.Path, RichEdit2->Text(), &error)) {
        services_.dialogs.showMessage(sj("保存できませんでした。"));
        return;
    }
    // Reached only after a successful write; a cancelled or failed save keeps the history. The
    // next save therefore holds only what came in after this one.
    RichEdit2->clear();
    RichEdit1->SetFocus();
}

// Gives the focus back to the input box, so typing can go on straight after the click.
void TForm6::CheckBox1Click() { RichEdit1->SetFocus(); }

} // namespace mirelo::display
