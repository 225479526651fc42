#pragma once
// The liaison window (role LiaisonWindow): short messages between the
// inputters of the channel, apart from the captions; a received one flashes
// both panes for two seconds. A timed reminder posts a fixed message every
// so many minutes, with a warning 30 seconds before, and the history is
// saved by hand or, by the main window, at exit.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/lan/forms/liaison_panes.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mirelo::input {

class TForm6 final : public ToolWindow {
public:
    TForm6(ui::Application& app, Services& services, Tvesk2e& main);

    // ---- messages
    // The sender name and the input box's lines as one message: recorded,
    // added to the own history (unless sending to all), sent when send is
    // true, and the input box cleared. A message whose datagram would be
    // too long for the receivers is refused and stays in the box.
    void SendLiaisonMessage(bool send);
    // A text for the wire (enciphered already while the cipher is on) to
    // the liaison window of every PC of the channel.
    void BroadcastLiaisonMessage(const Bytes& wireText);
    // One liaison datagram, deciphered by the station.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    // The history as a file holds it: each line ended by CR LF.
    Bytes HistoryFileBytes() const;

    // ---- handlers
    void RichEdit1KeyPress(char& key);
    void RichEdit1KeyDown(int& key);
    void Timer1Timer();
    void Timer2Timer();
    void CheckBox2Click();
    void Edit2Change();
    void UpDown1Click();
    void Button1Click(); // "保存"
    void Button2Click(); // "ﾌｫﾝﾄ"
    void Button3Click(); // "背景色"
    void Button4Click(); // "受信時背景色"
    void Button5Click(); // "停止" / "再開"
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Splitter1Moved();
    void Splitter2Moved();

    net::UdpSocket* NMUDP1 = nullptr; // liaison port
    // Top to bottom: the options, a splitter, the history, a splitter, the
    // input box.
    ui::Panel* Panel3 = nullptr; // options; only its first row shows at first
    ui::Splitter* Splitter1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr; // history
    ui::Splitter* Splitter2 = nullptr;
    ui::Panel* Panel1 = nullptr;       // input panel
    ui::RichEdit* RichEdit1 = nullptr; // message input, at most 254 bytes

    ui::Label* Label3 = nullptr;   // the reminder's state or the time left
    ui::Button* Button5 = nullptr; // pause / resume, shown while the reminder runs
    ui::Label* Label4 = nullptr;   // "↓下に設定"
    ui::CheckBox* CheckBox2 = nullptr; // "定時連絡"
    ui::Edit* Edit2 = nullptr;         // reminder period in minutes
    ui::UpDown* UpDown1 = nullptr;
    ui::Label* Label1 = nullptr;       // "分"
    ui::CheckBox* CheckBox3 = nullptr; // "30秒前に予告する。"
    ui::CheckBox* CheckBox4 = nullptr; // "ＬＡＮに流す"
    ui::CheckBox* CheckBox5 = nullptr; // "定時連絡に時刻表示"
    ui::Edit* Edit3 = nullptr;         // reminder text
    ui::Edit* Edit4 = nullptr;         // warning text
    ui::Label* Label2 = nullptr;       // "発信者名"
    ui::Edit* Edit1 = nullptr;         // sender name
    ui::CheckBox* CheckBox1 = nullptr; // "全員送信"
    ui::CheckBox* CheckBox6 = nullptr; // "連絡文に時刻表示"
    ui::CheckBox* CheckBox7 = nullptr; // "Mirelo終了時に自動保存する。"
    ui::Button* Button1 = nullptr;     // "保存"
    ui::Button* Button2 = nullptr;     // "ﾌｫﾝﾄ"
    ui::Button* Button3 = nullptr;     // "背景色"
    ui::Button* Button4 = nullptr;     // "受信時背景色"
    ui::Edit* Edit71 = nullptr;        // hidden: the broadcast address last used

    ui::ColorDialog ColorDialog1; // flash colour, red at first
    ui::ColorDialog ColorDialog2; // normal colour, white at first
    ui::FontDialog FontDialog1;   // the font of both boxes
    // Ends the flash: 2000 ms while one runs. Setting 2000 again does not
    // restart it, so flashes within two seconds end with the first.
    ui::Timer* Timer1 = nullptr;
    ui::Timer* Timer2 = nullptr; // the reminder's tick, 1000 ms while it runs

    // ---- the reminder
    // The monotonic time (the scheduler's milliseconds) at which the next
    // reminder is due; while paused, the milliseconds that were left. A
    // monotonic count, so that midnight cannot silence the reminder.
    std::int64_t ReminderDue = 0;
    // The warning of the current period is still to come.
    bool WarningArmed = false;
    bool ReminderPaused() const;

private:
    void LayOutSettings();
    Bytes historyStamp() const; // "[h:m:s] " while CheckBox6 is ticked
    // The input box's first line becomes text, with the time line below it
    // while CheckBox5 is ticked.
    void putReminderText(const Bytes& text);
    std::int64_t nowMs() const;
    std::int64_t periodMs() const;
    void showPausedControls(bool shown);
    int roomFor(const ui::Control& dragged) const;
    ui::ScrollBox* settings_ = nullptr;
    std::vector<std::vector<ui::Control*>> settingsRows_;
    // The history, the flash and the delivery, as every liaison window has
    // them; made with the controls.
    std::unique_ptr<lan::forms::LiaisonPanes> panes_;
};

} // namespace mirelo::input
