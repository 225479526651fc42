#pragma once
// TelopWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

namespace mirelo::display {

class TForm15 final : public ToolWindow { // TelopWindow
public:
    TForm15(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // telop port

    // The telop is drawn on this image: its canvas's font and brush are the
    // telop's font and background.
    ui::Image* Image2 = nullptr;
    ui::ColorDialog ColorDialog1; // the telop's background colour
    ui::Edit* Edit1 = nullptr;    // the telop text, at most 1000 bytes
    // How it runs.
    ui::CheckBox* CheckBox1 = nullptr; // "繰り返す"
    ui::Edit* Edit4 = nullptr;         // repetitions, "0"
    ui::Edit* Edit2 = nullptr;         // scroll interval, "50"
    ui::Edit* Edit3 = nullptr;         // scroll step, "3"
    ui::CheckBox* CheckBox2 = nullptr;  // "前面に表示"
    ui::CheckBox* CheckBox5 = nullptr;  // "テロップウィンドを消す（*)"
    ui::CheckBox* CheckBox11 = nullptr; // "スクロールを左端で止める（*を外すこと）"
    // Where it shows and what follows.
    ui::CheckBox* CheckBox4 = nullptr;  // "表示上部に同じ幅で重ねて表示"
    ui::CheckBox* CheckBox14 = nullptr; // "表示下部に同じ幅で重ねて表示"
    ui::CheckBox* CheckBox9 = nullptr;  // "上で指定した位置に移動する"
    ui::CheckBox* CheckBox8 = nullptr;  // "設定画面を表示する（*)"
    ui::CheckBox* CheckBox3 = nullptr;  // "高さを文字大きさで自動調整する"
    ui::CheckBox* CheckBox10 = nullptr; // "その時、高さを初期値に戻す"
    // Between partners.
    ui::CheckBox* CheckBox7 = nullptr;  // "この枠内の基本設定も送信する"
    ui::CheckBox* CheckBox12 = nullptr; // "テロップを受信しない"
    ui::CheckBox* CheckBox13 = nullptr; // "設定を受信しない"
};

} // namespace mirelo::display
