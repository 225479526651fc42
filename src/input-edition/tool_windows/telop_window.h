#pragma once
// The telop window (role TelopWindow): the notice that scrolls over the
// display editions, sent and received on the telop port.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm15 final : public ToolWindow {
public:
    TForm15(ui::Application& app, Services& services, Tvesk2e& main);

    // A telop operation, deciphered: passed on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    // The background colour: the drawing image's pen and brush, and the
    // image filled with it.
    void ApplyBackColour(ui::Color colour);
    // "テロップを受信しない": the main window's switch of the same name
    // follows.
    void CheckBox12Click();

    net::UdpSocket* NMUDP1 = nullptr;   // telop port
    ui::Edit* Edit1 = nullptr;          // telop text (at most 1000 bytes)
    ui::CheckBox* CheckBox12 = nullptr; // "テロップを受信しない"
    ui::CheckBox* CheckBox7 = nullptr;  // "この枠内の基本設定も送信する"
    ui::CheckBox* CheckBox13 = nullptr; // "設定を受信しない"
    ui::CheckBox* CheckBox6 = nullptr;  // "ﾊﾟｰﾄﾅに連続送信"
    ui::Image* Image2 = nullptr;        // drawing image
    ui::CheckBox* CheckBox1 = nullptr;  // "繰り返す"
    ui::CheckBox* CheckBox2 = nullptr;  // "前面に表示"
    ui::CheckBox* CheckBox3 = nullptr;  // "高さを文字大きさで自動調整する。"
    ui::CheckBox* CheckBox4 = nullptr;  // "表示上部に同じ幅で重ねて表示する"
    ui::CheckBox* CheckBox14 = nullptr; // "表示下部に同じ幅で重ねて表示する"
    ui::CheckBox* CheckBox5 = nullptr;  // "テロップウィンドを消す(*2)"
    ui::CheckBox* CheckBox8 = nullptr;  // "設定画面を表示する(*2)"
    ui::CheckBox* CheckBox9 = nullptr;  // "上(*1)で指定した位置に移動する"
    ui::CheckBox* CheckBox10 = nullptr; // "その時、高さを初期値に戻す"
    ui::CheckBox* CheckBox11 = nullptr; // "スクロールを左端で止める"
    ui::Edit* Edit2 = nullptr;          // scroll interval
    ui::UpDown* UpDown1 = nullptr;
    ui::Edit* Edit3 = nullptr;          // scroll step
    ui::UpDown* UpDown2 = nullptr;
    ui::Edit* Edit4 = nullptr;          // repeat count
    ui::UpDown* UpDown3 = nullptr;
    ui::Edit* Edit5 = nullptr;          // fixed height (*1)
    ui::Edit* Edit6 = nullptr;          // fixed width
    ui::Edit* Edit7 = nullptr;          // fixed top
    ui::Edit* Edit8 = nullptr;          // fixed left
    ui::Edit* Edit9 = nullptr;          // height increment
    ui::ColorDialog ColorDialog1;       // background

private:
    void createOptions();
};

} // namespace mirelo::input
