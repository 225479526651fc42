#pragma once
// TelopWindow: a one-line notice scrolled across a strip over the caption
// display, tried here and sent with its settings to the checked members.

#include "display-edition/tool_windows/tool_window.h"
#include "suite/telop/forms/telop_flow.h"
#include "suite/telop/forms/telop_receiver.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <memory>
#include <vector>

namespace mirelo::display {

using text::Bytes;

class TForm15 final : public ToolWindow { // TelopWindow
public:
    TForm15(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // telop port

    // The surface: its control's font is the telop font, its canvas's font
    // and brush are the drawing font and the background.
    ui::Image* Image2 = nullptr;
    ui::ColorDialog ColorDialog1; // the telop's background colour
    ui::FontDialog FontDialog1;   // the chooser of the telop font
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "送信"
    ui::TabSheet* TabSheet2 = nullptr; // "設定"
    ui::GroupBox* GroupBox1 = nullptr; // the text and its sending
    ui::Edit* Edit1 = nullptr;    // the telop text, at most 1000 bytes
    ui::Button* Button5 = nullptr; // "送信"
    ui::Button* Button6 = nullptr; // "停止送信"
    ui::Button* Button1 = nullptr; // "表示"
    ui::Button* Button2 = nullptr; // "表示停止"
    ui::Button* Button3 = nullptr; // "フォント"
    ui::Button* Button4 = nullptr; // "背景色"
    // How it runs.
    ui::CheckBox* CheckBox1 = nullptr; // "繰り返す"
    ui::Edit* Edit4 = nullptr;         // repetitions, "0"
    ui::Edit* Edit2 = nullptr;         // scroll interval, "50"
    ui::Edit* Edit3 = nullptr;         // scroll step, "3"
    ui::UpDown* UpDown1 = nullptr;     // beside Edit2, 0 to 1000 by 5
    ui::UpDown* UpDown2 = nullptr;     // beside Edit3, 0 to 9999
    ui::UpDown* UpDown3 = nullptr;     // beside Edit4, 0 to 9999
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
    ui::Memo* Memo5 = nullptr;          // the block being built (hidden)
    ui::Edit* Edit77 = nullptr;         // the key sink of a run (zero width)
    ui::Timer* Timer1 = nullptr;        // the scroll tick; 0 is stopped

    // ---- sending
    void BuildTelopSettings();
    void SendTelopLine(const Bytes& line);
    void Button5Click();
    void Button6Click();
    // ---- receiving
    void NMUDP1DataReceived(const Bytes& text, const Bytes& fromAddress);
    void ApplyReceivedTelop(const std::vector<Bytes>& block);
    // ---- the run
    void ShowTelop();
    void StopTelop();
    void EndTelop();
    void Timer1Timer();
    void Edit77KeyDown(int& key);
    void Image2MouseMove(ui::MouseShift shift, int x, int y);
    void FormCreate();
    void FormResize();

    telop::TelopFlow& flow() { return *flow_; }

private:
    // Sends every line, or none when one would not reach the receivers.
    void sendBlock(const Bytes& command);
    struct Steps final : telop::TelopView {
        explicit Steps(TForm15& w) : w_(w) {}
        Bounds targetBounds() const override;
        bool frontSwitch() const override;
        void bringDisplayToFront() override;
        bool tagsOn() const override;
        telop::TelopTags tags() const override;
        ui::Dialogs& dialogs() override;
        TForm15& w_;
    };
    Steps steps_{*this};
    // Made once the controls are.
    std::unique_ptr<telop::TelopFlow> flow_;
    std::unique_ptr<telop::TelopReceiver> receiver_;
};

} // namespace mirelo::display
