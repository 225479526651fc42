/*
 * Puts a reading over a word on the caption screen and passes the pair to the other stations over
 * the Ruby port. A button press checks the two boxes, applies the pair to this display and then
 * sends it, to the members or, with CheckBox73 on, to the broadcast address. An incoming pair runs
 * through a row of filters and ends in the same ApplyRuby, so both directions change the display
 * by one path. CheckBox46 counts on both sides: the sending check is given its state, and
 * reception stops while it is off.
 */
#include "display-edition/tool_windows/ruby_sender_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/caption/screen_ruby.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/ruby_pair.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::place;

TF_rubi::TF_rubi(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "F_rubi", "ルビ送信")
{
    place<ui::Label>(this, "Label1", 8, 12, 40, 14, sj("本文"));
    Edit1 = place<ui::Edit>(this, "Edit1", 48, 8, 236, 22, sj("入力部"));
    place<ui::Label>(this, "Label2", 8, 40, 40, 14, sj("ルビ"));
    Edit2 = place<ui::Edit>(this, "Edit2", 48, 36, 236, 22, sj("にゅうりょくぶ"));
    Button1 = place<ui::Button>(this, "Button1", 48, 64, 140, 26, sj("ルビ付け（送信）"));
    auto* green = place<ui::Label>(this, "Label3", 8, 96, 284, 14, sj("●表示部の該当する文字すべてにルビを振ります。"));
    auto* red = place<ui::Label>(this, "Label4", 8, 112, 284, 14, sj("●半角カンマは、使えません。"));
    auto* red2 = place<ui::Label>(this, "Label5", 8, 132, 284, 14, sj("●「表示４」ページの「１入力を本文の指定桁数で複数行"));
    auto* red3 = place<ui::Label>(this, "Label6", 8, 148, 284, 14, sj("で分割」の「桁数」を指定してください。"));
    for (ui::Label* l : {red, red2, red3}) {
        ui::FontSpec f = l->font();
        f.Color = ui::clRed;
        l->setFont(f);
    }
    ui::FontSpec f = green->font();
    f.Color = 0x008000; // green
    green->setFont(f);
    Button1->OnClick = [this]() { Button1Click(); };
    // The window keeps only a pointer to the socket the station hands out. The callback captures
    // this window, so it must not run after the window is gone.
    NMUDP1 = &main_.LanStation.open(PortRole::Ruby, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

void TF_rubi::FormCreate() { setBounds(0, 0, 300, 200); }

void TF_rubi::Button1Click()
{
    const std::string base = Edit1->Text(), ruby = Edit2->Text();
    // An empty optional means the pair may go; otherwise it holds the text of the warning, and
    // neither this display nor the network is touched.
    if (const std::optional<std::string> refusal = caption::rubySendRefusal(base, ruby, main_.CheckBox46->Checked())) {
        main_.warn(*refusal);
        return;
    }
    ApplyRuby(base, ruby);
    SendRuby(base, ruby);
}

void TF_rubi::ApplyRuby(const std::string& base, const std::string& ruby)
{
    caption::applyRubyToScreen(main_.Screen, main_.RichEdit2->Text(), base, ruby);
}

void TF_rubi::SendRuby(const std::string& base, const std::string& ruby)
{
    // Enciphered once, ahead of the branch, so both routes carry the same text and BroadcastRuby
    // must not encipher again.
    const std::string text = main_.LanStation.encipherIfOn(lan::encodeRubyPair(base, ruby));
    if (main_.CheckBox73->Checked()) {
        BroadcastRuby(text);
        return;
    }
    main_.LanStation.sendToMembers(PortRole::Ruby, text);
}

void TF_rubi::BroadcastRuby(const std::string& text) { main_.LanStation.broadcastToChannel(PortRole::Ruby, text); }

void TF_rubi::NMUDP1DataReceived(const std::string& text, const std::string& fromAddress)
{
    if (!main_.CheckBox46->Checked())
        return;
    // In send-to-all mode a pair is taken from its sender, never from a
    // broadcast address.
    if (main_.CheckBox73->Checked() && lan::IsUnicastAddress(fromAddress) == 0)
        return;
    // A ruby rewrites the display text: only from members, this PC, and in
    // send-to-all mode its own network.
    if (!main_.LanStation.acceptsWindowChangesFrom(fromAddress)) {
        AppendExplanationLog(main_, sj("ルビ受信拒否："), sj("メンバー以外から：") + fromAddress);
        return;
    }
    const lan::RubyPair pair = lan::decodeRubyPair(text);
    if (pair.base.empty())
        return;
    // A line break in either part would split a line of the display.
    if (lan::rubyPartFault(pair.base) == lan::RubyPartFault::LineBreak ||
        lan::rubyPartFault(pair.reading) == lan::RubyPartFault::LineBreak)
        return;
    // Applied here only and not sent on, so a pair cannot circulate between stations.
    ApplyRuby(pair.base, pair.reading);
}

} // namespace mirelo::display
