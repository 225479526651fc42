#pragma once
// The template pre-roll (role TemplatePreRollWindow): three rolls of prepared
// lines, their monitor lines to the partner and the cue port.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm11 final : public ToolWindow {
public:
    TForm11(ui::Application& app, Services& services, Tvesk2e& main);

    net::UdpSocket* NMUDP1 = nullptr; // pre-roll monitor (lower)
    net::UdpSocket* NMUDP2 = nullptr; // pre-roll monitor (upper)
    net::UdpSocket* NMUDP5 = nullptr; // cue, never moved
    ui::Panel* Panel1 = nullptr;
    ui::RichEdit* RichEdit1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr;
    ui::RichEdit* RichEdit3 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr;  // "追加"
    ui::CheckBox* CheckBox2 = nullptr;  // "送った部分は消す。"
    ui::CheckBox* CheckBox3 = nullptr;  // "ｶｰｿﾙより前を送る。"
    ui::CheckBox* CheckBox17 = nullptr; // "ﾛｰﾙ1ｽﾗｲﾄﾞ風" (group "複数行を一気表示")
    ui::Edit* Edit1 = nullptr;
    ui::CheckBox* CheckBox9 = nullptr;  // "斑全員に送信" (group "モニターに送信")
    ui::CheckBox* CheckBox11 = nullptr; // "ﾊﾟｰﾄﾅｰのみ"
    ui::CheckBox* CheckBox10 = nullptr; // "自分に表示"
    ui::CheckBox* CheckBox22 = nullptr; // "消文を前行に追加"
    ui::CheckBox* CheckBox23 = nullptr; // "カンマで区切った設定も送信する。"
    ui::Panel* Panel3 = nullptr;
};

} // namespace mirelo::input
