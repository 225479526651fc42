#include "input-edition/tool_windows/liaison_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/liaison_message.h"
#include "suite/logs/date_time_file.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

constexpr int kTickMs = 1000;
constexpr std::int64_t kMinuteMs = 60000;
constexpr std::int64_t kWarningMs = 30000;
// The options panel shows its first row only, until the operator drags
// the splitter below it down.
constexpr int kOptionsFirstRow = 33;
// Neither pane nor panel shrinks away under a splitter.
constexpr int kLeastPane = 2;

const char* const kStopped = "定時連絡：＜停止中＞";

std::optional<int> integerIn(const Bytes& t)
{
    try {
        return text::strToInt(t);
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
}

Bytes n(long long v) { return text::intToStr(v); }

} // namespace

TForm6::TForm6(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form6", "連絡(ctrl+r)", true)
{
    setBounds(0, 0, 255, 200);
    Edit71 = ui::Control::create<ui::Edit>(this, "Edit71");
    Edit71->setVisible(false);
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 0, 255, kOptionsFirstRow);
    Panel3->setAlign(ui::Control::Align::Top);
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, kOptionsFirstRow, 255, 3);
    Splitter1->setAlign(ui::Control::Align::Top);
    Splitter1->setVertical(true);
    Splitter1->setResized(Panel3);
    Splitter1->setMinSize(kLeastPane);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 162, 255, 38);
    Panel1->setAlign(ui::Control::Align::Bottom);
    Splitter2 = place<ui::Splitter>(this, "Splitter2", 0, 159, 255, 3);
    Splitter2->setAlign(ui::Control::Align::Bottom);
    Splitter2->setVertical(true);
    Splitter2->setResized(Panel1);
    Splitter2->setMinSize(kLeastPane);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 36, 255, 123);
    RichEdit2->setAlign(ui::Control::Align::Client);
    RichEdit2->setReadOnly(true);
    RichEdit2->setMaxLength(static_cast<int>(lan::kLiaisonHistoryLimit));
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 255, 38);
    RichEdit1->setAlign(ui::Control::Align::Client);
    RichEdit1->setMaxLength(254);

    settings_ = place<ui::ScrollBox>(Panel3, "ScrollBox1", 0, 0, 255, kOptionsFirstRow);
    settings_->setAlign(ui::Control::Align::Client);
    ui::ScrollBox* box = settings_;
    // The first row stays within the box beside its scroll bar (else a
    // horizontal bar shows for nothing): the note under which the settings
    // follow goes on in a second row.
    Label3 = place<ui::Label>(box, "Label3", 4, 8, 146, 16, sj(kStopped));
    Button5 = place<ui::Button>(box, "Button5", 152, 4, 40, 24, sj("停止"));
    Button5->setVisible(false);
    Label4 = place<ui::Label>(box, "Label4", 194, 1, 38, 31, sj("↓下に設定"));
    Label4->setWordWrap(true);
    CheckBox2 = place<ui::CheckBox>(box, "CheckBox2", 0, 0, 76, 20, sj("定時連絡"));
    Edit2 = place<ui::Edit>(box, "Edit2", 0, 0, 36, 22, sj("5"));
    UpDown1 = place<ui::UpDown>(box, "UpDown1", 0, 0, 16, 22, 1, 999, 5);
    Label1 = place<ui::Label>(box, "Label1", 0, 0, 18, 14, sj("分"));
    CheckBox3 = place<ui::CheckBox>(box, "CheckBox3", 0, 0, 124, 20, sj("30秒前に予告する。"), true);
    Edit4 = place<ui::Edit>(box, "Edit4", 0, 0, 200, 22, sj("３０秒前です。"));
    CheckBox4 = place<ui::CheckBox>(box, "CheckBox4", 0, 0, 92, 20, sj("ＬＡＮに流す"));
    CheckBox5 = place<ui::CheckBox>(box, "CheckBox5", 0, 0, 128, 20, sj("定時連絡に時刻表示"), true);
    Edit3 = place<ui::Edit>(box, "Edit3", 0, 0, 200, 22, sj("交代です！"));
    Label2 = place<ui::Label>(box, "Label2", 0, 0, 50, 14, sj("発信者名"));
    Edit1 = place<ui::Edit>(box, "Edit1", 0, 0, 120, 22);
    CheckBox1 = place<ui::CheckBox>(box, "CheckBox1", 0, 0, 76, 20, sj("全員送信"));
    CheckBox6 = place<ui::CheckBox>(box, "CheckBox6", 0, 0, 124, 20, sj("連絡文に時刻表示"));
    CheckBox7 = place<ui::CheckBox>(box, "CheckBox7", 0, 0, 184, 20, sj("Mirelo終了時に自動保存する。"));
    Button1 = place<ui::Button>(box, "Button1", 0, 0, 44, 24, sj("保存"));
    Button2 = place<ui::Button>(box, "Button2", 0, 0, 44, 24, sj("ﾌｫﾝﾄ"));
    Button3 = place<ui::Button>(box, "Button3", 0, 0, 56, 24, sj("背景色"));
    Button4 = place<ui::Button>(box, "Button4", 0, 0, 88, 24, sj("受信時背景色"));
    settingsRows_ = {{CheckBox2, Edit2, UpDown1, Label1}, {CheckBox3}, {Edit4}, {CheckBox4}, {CheckBox5},
                     {Edit3},     {Label2, Edit1},    {CheckBox1}, {CheckBox6}, {CheckBox7},
                     {Button1, Button2, Button3, Button4}};
    Panel3->OnArrange = [this]() { LayOutSettings(); };
    LayOutSettings();

    ColorDialog1.Color = ui::clRed;
    ColorDialog2.Color = ui::clWhite;
    FontDialog1.Font = RichEdit1->font();
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 0, true);
    panes_ = std::make_unique<lan::forms::LiaisonPanes>(
        main_.LanStation,
        lan::forms::LiaisonControls{CheckBox1, Edit71, RichEdit1, RichEdit2, &ColorDialog1, &ColorDialog2, Timer1});
    panes_->setBoxesColour(ColorDialog2.Color);
    Timer2 = ui::Control::create<ui::Timer>(this, "Timer2", 0, true);

    Timer1->OnTimer = [this]() { Timer1Timer(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState) { RichEdit1KeyDown(key); };
    CheckBox2->OnClick = [this]() { CheckBox2Click(); };
    Edit2->OnChange = [this]() { Edit2Change(); };
    UpDown1->OnClick = [this]() { UpDown1Click(); };
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    Button4->OnClick = [this]() { Button4Click(); };
    Button5->OnClick = [this]() { Button5Click(); };
    // The option switches only give the focus back to the input box.
    for (ui::CheckBox* c : {CheckBox1, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        c->OnClick = [this]() { RichEdit1->SetFocus(); };
    Splitter1->OnMoved = [this]() { Splitter1Moved(); };
    Splitter2->OnMoved = [this]() { Splitter2Moved(); };
    OnActivate = [this]() { FormActivate(); };
    OnClose = [this]() { FormClose(); };
    NMUDP1 = &main.LanStation.open(PortRole::Liaison, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

void TForm6::FormCreate()
{
    setBounds(0, 0, 255, 200);
    Panel3->setHeight(kOptionsFirstRow);
}

void TForm6::LayOutSettings()
{
    // The first row (the reminder's state) where it is designed; the rest
    // in rows below it within the panel's width, beside the scroll bar when
    // they are more than its height shows.
    constexpr int kMargin = 4, kGap = 4, kBelowFirstRow = kOptionsFirstRow + 2;
    const int width = settings_->Width() - 2 * kMargin;
    if (ui::flowInRows(settingsRows_, kMargin, kBelowFirstRow, width, kGap) + kMargin > settings_->Height())
        ui::flowInRows(settingsRows_, kMargin, kBelowFirstRow, width - settings_->scrollBarExtent(), kGap);
}

// ---------------------------------------------------------------------------
// Messages

Bytes TForm6::historyStamp() const
{
    if (!CheckBox6->Checked())
        return {};
    const sys::TimeOfDay t = services_.timeOfDay();
    return "[" + n(t.hour) + ":" + n(t.minute) + ":" + n(t.second) + "] ";
}

Bytes TForm6::HistoryFileBytes() const
{
    Bytes out = RichEdit2->Text();
    if (!out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
    return out;
}

void TForm6::SendLiaisonMessage(bool send)
{
    Bytes typed = RichEdit1->Text();
    std::erase(typed, '\r');
    std::erase(typed, '\n');
    const Bytes text = Edit1->Text() + typed;
    const Bytes message = lan::liaisonMessage(Edit1->Text(), {typed});
    Bytes wire;
    if (send) {
        // Every receiver drops a datagram of 1024 bytes or more, and the
        // cipher takes no more than it can carry whole: such a message
        // would reach nobody, so it is not taken at all.
        const bool cipher = main_.CheckBox42->Checked();
        if (!cipher || message.size() <= lan::kMaxCipherPlainBytes)
            wire = main_.LanStation.encipherIfOn(message);
        if (wire.empty() || wire.size() >= lan::kLiaisonDropBytes) {
            main_.warn(sj("連絡文が長すぎます。送信できません。"));
            return;
        }
    }
    main_.WriteRecordLine(Tvesk2e::OwnRecordMark(), sj("（連絡）") + text);
    if (!CheckBox1->Checked())
        panes_->addHistoryLine(historyStamp() + text);
    // Nothing went (a bad own address, told): the text stays to be sent
    // again.
    if (send && !panes_->deliver(wire))
        return;
    RichEdit1->clear();
}

void TForm6::BroadcastLiaisonMessage(const Bytes& wireText) { panes_->broadcast(wireText); }

void TForm6::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Over-long datagrams stopped at the station, which deciphered the
    // rest while the cipher is on.
    if (lan::liaisonSenderIgnored(main_.CheckBox73->Checked(), fromAddress))
        return;
    // What this PC's display edition relays is its own echo.
    if (main_.FromThisPc(fromAddress))
        return;
    const Bytes line = lan::liaisonHistoryLine(text);
    main_.WriteRecordLine(Tvesk2e::SenderRecordMark(fromAddress), sj("（連絡）") + line);
    panes_->addHistoryLine(historyStamp() + line);
    panes_->flash();
}

void TForm6::RichEdit1KeyPress(char& key)
{
    // No line break ever comes into the box from the keyboard.
    if (key == '\n') {
        key = 0;
        return;
    }
    if (key != '\r')
        return;
    key = 0;
    SendLiaisonMessage(true);
}

void TForm6::RichEdit1KeyDown(int& key)
{
    if (key != ui::kVkEscape)
        return;
    RichEdit1->selectAll();
    const Bytes cut = RichEdit1->cutSelection();
    if (!cut.empty())
        services_.clipboard.setText(cut);
    RichEdit1->setFont(FontDialog1.Font);
}

// ---------------------------------------------------------------------------
// Flash

void TForm6::Timer1Timer() { panes_->flashEnd(); }

// ---------------------------------------------------------------------------
// Reminder

std::int64_t TForm6::nowMs() const { return services_.scheduler.nowMs(); }

std::int64_t TForm6::periodMs() const
{
    // A negative period would move the due time back at every reminder:
    // it counts as 0, a reminder every tick.
    return std::max(0, text::strToInt(Edit2->Text())) * kMinuteMs;
}

bool TForm6::ReminderPaused() const { return Button5->Visible() && Button5->Caption() == sj("再開"); }

void TForm6::showPausedControls(bool shown)
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{Edit2, UpDown1, CheckBox2, Label1})
        c->setVisible(shown);
    LayOutSettings();
}

void TForm6::CheckBox2Click()
{
    if (CheckBox2->Checked()) {
        ReminderDue = nowMs() + periodMs();
        Timer2->setInterval(kTickMs);
        WarningArmed = true;
        Button5->setCaption(sj("停止"));
        Button5->setVisible(true);
    } else {
        Timer2->setInterval(0);
        Label3->setCaption(sj(kStopped));
        WarningArmed = false;
        // Turned off while paused (the window closed): what the pause hid
        // comes back.
        if (ReminderPaused())
            showPausedControls(true);
        Button5->setCaption(sj("停止"));
        Button5->setVisible(false);
    }
    RichEdit1->SetFocus();
}

void TForm6::Edit2Change()
{
    const std::optional<int> minutes = integerIn(Edit2->Text());
    if (!minutes) {
        // The change this makes runs the handler again.
        Edit2->setText(Edit2->Text().empty() ? "0" : "5");
        return;
    }
    ui::followEdit(*UpDown1, *Edit2);
    if (!CheckBox2->Checked())
        return;
    // The countdown starts again from now; while paused, the new period is
    // what is left.
    ReminderDue = ReminderPaused() ? periodMs() : nowMs() + periodMs();
}

void TForm6::UpDown1Click()
{
    ui::writePositionInto(*UpDown1, *Edit2);
    RichEdit1->SetFocus();
}

void TForm6::putReminderText(const Bytes& text)
{
    Bytes line = text;
    if (CheckBox5->Checked()) {
        const sys::TimeOfDay t = services_.timeOfDay();
        line += "\r\n" + sj("（") + n(t.hour) + sj("時") + n(t.minute) + sj("分") + n(t.second) + sj("秒") + ")";
    }
    if (RichEdit1->lineCount() == 0)
        RichEdit1->setText(line);
    else
        RichEdit1->setLine(0, line);
}

void TForm6::Timer2Timer()
{
    const std::int64_t now = nowMs();
    if (now >= ReminderDue) {
        panes_->flash();
        putReminderText(Edit3->Text());
        SendLiaisonMessage(CheckBox4->Checked());
        ReminderDue += periodMs();
        WarningArmed = true;
    }
    if (CheckBox3->Checked() && WarningArmed && now >= ReminderDue - kWarningMs) {
        WarningArmed = false;
        putReminderText(Edit4->Text());
        panes_->flash();
        SendLiaisonMessage(CheckBox4->Checked());
    }
    // A due time already passed (a period of 0) shows as nothing left.
    const std::int64_t left = std::max<std::int64_t>(0, ReminderDue - now);
    Label3->setCaption(sj("残り時間：　") + n(left / kMinuteMs) + sj("分　") + n(left / 1000 % 60) + sj("秒"));
}

void TForm6::Button5Click()
{
    if (!ReminderPaused()) {
        Button5->setCaption(sj("再開"));
        Timer2->setInterval(0);
        showPausedControls(false);
        ReminderDue -= nowMs();
    } else {
        ReminderDue += nowMs();
        Button5->setCaption(sj("停止"));
        Timer2->setInterval(kTickMs);
        showPausedControls(true);
    }
}

void TForm6::FormClose() { CheckBox2->setChecked(false); }

void TForm6::FormActivate() { RichEdit1->SetFocus(); }

// ---------------------------------------------------------------------------
// Save, fonts, colours, splitters

void TForm6::Button1Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", "", "連絡文.txt(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    d.FileName = logs::dateTimeStem(services_.clock().now()) + sj("連絡文.txt");
    if (d.Execute(services_.dialogs)) {
        // The history goes only once it is in the file.
        std::string error;
        if (sys::writeFileAtomically(d.Path, HistoryFileBytes(), &error))
            RichEdit2->clear();
        else
            services_.dialogs.showError(error);
    }
    RichEdit1->SetFocus();
}

void TForm6::Button2Click()
{
    FontDialog1.Font = RichEdit1->font();
    if (FontDialog1.Execute(services_.dialogs)) {
        RichEdit1->setFont(FontDialog1.Font);
        RichEdit2->setFont(FontDialog1.Font);
    }
    RichEdit1->SetFocus();
}

void TForm6::Button3Click()
{
    if (ColorDialog2.Execute(services_.dialogs))
        panes_->setBoxesColour(ColorDialog2.Color);
    RichEdit1->SetFocus();
}

void TForm6::Button4Click()
{
    // A preview of the new colour, as on receipt.
    if (ColorDialog1.Execute(services_.dialogs))
        panes_->flash();
    RichEdit1->SetFocus();
}

// The history keeps at least kLeastPane between the options above and the
// input panel below: what a drag takes beyond that, the dragged panel gives
// back.
int TForm6::roomFor(const ui::Control& dragged) const
{
    const int others = Panel3->Height() + Panel1->Height() - dragged.Height();
    return std::max(kLeastPane, Height() - Splitter1->Height() - Splitter2->Height() - others - kLeastPane);
}

void TForm6::Splitter1Moved()
{
    if (Panel3->Height() > roomFor(*Panel3))
        Panel3->setHeight(roomFor(*Panel3));
}

void TForm6::Splitter2Moved()
{
    if (Panel1->Height() > roomFor(*Panel1))
        Panel1->setHeight(roomFor(*Panel1));
}

} // namespace mirelo::input
