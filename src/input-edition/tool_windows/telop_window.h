#pragma once
// The telop window (role TelopWindow): a one-line notice scrolled across a
// strip over the main window, tried here, sent with its settings and
// placement to the members, and received from them. The run, the settings
// over the controls and the received block are the suite's telop flow; the
// window adds its placement rows, its senders and its option rules.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/telop/forms/telop_flow.h"
#include "suite/telop/forms/telop_receiver.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <memory>
#include <vector>

namespace mirelo::input {

class TForm15 final : public ToolWindow {
public:
    TForm15(ui::Application& app, Services& services, Tvesk2e& main);
    ~TForm15() override;

    // ---- sending (called by the template pre-roll too)
    void BuildTelopSettings();
    void SendTelop();
    void SendTelopStop();
    void SendTelopLine(const Bytes& text);
    void SendTelopLineToPartner(const Bytes& text);
    void SendTelopPlacement();
    // ---- telop lines of the template pre-roll: this window's text and
    // settings as the last line of roll 1, and a line read back into them
    void AppendTelopToPreroll();
    void ParseTelopLine(const Bytes& line);
    // ---- receiving
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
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
    // The background colour: the colour dialog's, and the surface filled
    // with it.
    void ApplyBackColour(ui::Color colour);
    // ---- option rules
    void CheckBox12Click();
    void CheckBox6Click();
    void CheckBox4Click();
    void CheckBox14Click();
    void CheckBox3Click();
    void CheckBox11Click();
    void PlacementChange(ui::Edit& box, ui::UpDown& upDown);
    void Edit9Change();

    net::UdpSocket* NMUDP1 = nullptr; // telop port
    // The surface: its control's font is the telop font.
    ui::Image* Image2 = nullptr;
    ui::ColorDialog ColorDialog1; // background
    ui::FontDialog FontDialog1;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "送信"
    ui::TabSheet* TabSheet2 = nullptr; // "設定"
    ui::GroupBox* GroupBox1 = nullptr; // the text and its sending
    ui::Edit* Edit1 = nullptr;         // telop text (at most 1000 bytes)
    ui::Button* Button5 = nullptr;     // "送信"
    ui::Button* Button6 = nullptr;     // "停止送信"
    ui::Button* Button1 = nullptr;     // "表示"
    ui::Button* Button2 = nullptr;     // "表示停止"
    ui::Button* Button7 = nullptr;     // "前ロールにする"
    ui::Button* Button3 = nullptr;     // "フォント"
    ui::Button* Button4 = nullptr;     // "背景色"
    ui::CheckBox* CheckBox12 = nullptr; // "テロップを受信しない"
    ui::CheckBox* CheckBox7 = nullptr;  // "この枠内の基本設定も送信する"
    ui::CheckBox* CheckBox13 = nullptr; // "設定を受信しない"
    ui::CheckBox* CheckBox6 = nullptr;  // "ﾊﾟｰﾄﾅに連続送信"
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
    ui::Edit* Edit5 = nullptr;          // height sent (*1)
    ui::UpDown* UpDown4 = nullptr;
    ui::Edit* Edit6 = nullptr;          // width sent
    ui::UpDown* UpDown5 = nullptr;
    ui::Edit* Edit7 = nullptr;          // top sent
    ui::UpDown* UpDown6 = nullptr;
    ui::Edit* Edit8 = nullptr;          // left sent
    ui::UpDown* UpDown7 = nullptr;
    ui::Edit* Edit9 = nullptr;          // the step of the four up-downs
    ui::UpDown* UpDown8 = nullptr;
    ui::Memo* Memo5 = nullptr;          // the block being sent (hidden)
    ui::Edit* Edit77 = nullptr;         // the key sink of a run (zero width)
    ui::Timer* Timer1 = nullptr;        // the scroll tick; 0 is stopped

    telop::TelopFlow& flow() { return *flow_; }
    // The settings with the placement boxes.
    telop::TelopValues values() const;

private:
    void createSendPage();
    void createSettingsPage();
    void wire();
    void sendLines(const std::vector<Bytes>& lines, bool toPartner);
    void sendDatagram(const Bytes& datagram, bool toPartner);
    struct Steps final : telop::TelopView {
        explicit Steps(TForm15& w) : w_(w) {}
        Bounds targetBounds() const override;
        bool frontSwitch() const override { return false; }
        void bringDisplayToFront() override {}
        bool tagsOn() const override { return false; }
        telop::TelopTags tags() const override { return {}; }
        ui::Dialogs& dialogs() override;
        void commandReceived(const telop::TelopItem& item) override;
        void badStep(const Bytes& text) override;
        TForm15& w_;
    };
    Steps steps_{*this};
    std::unique_ptr<telop::TelopFlow> flow_;
    std::unique_ptr<telop::TelopReceiver> receiver_;
    // Received geometry within the up-downs' ranges.
    std::unique_ptr<settings::KeyTable> receivedBounds_;
};

} // namespace mirelo::input
