/*
 * Remote-controls the colour change of karaoke text on the partner's display. The slider is a
 * percentage: keys and drags change it, TrackBar1Change encodes the position, and SendKaraokeCue
 * enciphers it if need be and sends it to the partner and to the display edition on this PC. Two
 * tick boxes that exclude one another choose the kind of karaoke; modeClicked moves the socket to
 * the matching port, and with neither ticked no cue goes out. On, off and colours take another
 * path, as batches of settings lines through sendBatch.
 */
#include "input-edition/tool_windows/karaoke_remote_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/lan/karaoke_cue.h"
#include "suite/lan/receive_limits.h"
#include "suite/lan/settings_batch_send.h"
#include "suite/settings/karaoke_batches.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/splitter.h"
#include "platform/values/virtual_key_codes.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

constexpr int kWidth = 530;
constexpr int kHeight = 218;
// The pages inside the page control's frame and tabs.
constexpr int kPageWidth = kWidth - 8;
constexpr int kPageHeight = kHeight - 28;

// Shown when a mode is ticked without a partner, and the tick is then taken back. kNoPartner
// belongs to the on and off buttons, which warn and still send.
constexpr const char* kNoPartnerForMode =
    "「カラオケ送信リモコン」は、パートナーに送信します。\nパートナーが指名されていません。";
constexpr const char* kNoPartner = "パートナーが指名されていません。";
constexpr const char* kCharKaraokeColourAdvice =
    "バックコート＋英字で挿入された画は色が変わりません。\n変化色は、従来のカラオケの様な「加算」ではなく直接塗ります。\n"
    "背景に白以外を指定したり、背景画を指定することができます。";
constexpr const char* kKaraokeColourAdvice =
    "指定した色は、元の文字色に「加算」されます。\n「加算」は、絵の具を混ぜるのではなく光線のそれです。\n\n"
    "元が黒ならば、指定した色がそのまま出ます。\n元が白の場合は、どの様な色を加算しても白のままです。\n\n"
    "元の文字色は、黒を推奨します。\nまた、背景色は、白の固定です。\n\n変更した色はスライドバーを動かすと反映します。\n";

constexpr const char* kHelpText =
    "＜カラオケ・送信リモコン＞\n"
    "パートナーの表示機（Ａｒｖｏ）の「カラオケ」または「文字カラオケ」の色変わりを、\n"
    "このリモコンから操作します。\n"
    "\n"
    "１）「ｶﾗｵｹに送信」か「文字ｶﾗに送信」のどちらかにチェックを入れます。\n"
    "　　パートナーが指名されていないとチェックは入りません。\n"
    "２）「on」ボタンでパートナーの表示機の色変わりを受信する状態にします。\n"
    "３）パートナーの画面を見ながら、スライドバーを矢印キーで動かします。\n"
    "　　→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行\n"
    "　　右端まで進むと次の行に、左端まで戻ると前の行に移ります。\n"
    "４）「変化色」のボタンで色変わりの色を選び、パートナーに送ります。\n"
    "５）終わったら「off」ボタンでパートナーの色変わりを止めます。\n"
    "\n"
    "「文字ｶﾗ」の時は、「最大」に一行の桁数を入れると、←/→の移動量が桁単位になります。";

// 0 or less becomes 1, as the box's own rule has it; the spinner follows.
void keepStepBox(ui::Edit& box, ui::UpDown& spinner)
{
    // Corrected before the spinner follows, so the spinner gets the 1 and not the refused number.
    // Should setText raise the change handler again, the inner run finds 1 and writes nothing, so
    // it ends there.
    if (text::strToInt(box.Text()) <= 0)
        box.setText("1");
    ui::followEdit(spinner, box);
}

} // namespace

TFmojikara::TFmojikara(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fmojikara", "カラオケ・送信リモコン(ctrl+k)", true)
{
    // Just below the main window's display panel, a fifth of its width in.
    setBounds(main.Left() + main.Panel6->Width() / 5, main.Top() + main.Panel6->Height(), kWidth, kHeight);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, kWidth, kHeight);
    PageControl1->setAlign(Control::Align::Client);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("リモコン"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("説明"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, kPageWidth, kPageHeight);
    // Memo1 is null until createHelpPage has run, so the window must not be resized between this
    // assignment and that call. The zero limits keep a window smaller than its frame from giving
    // negative sizes: a height of 20 would yield -8.
    OnResize = [this] {
        for (ui::TabSheet* page : PageControl1->pages())
            page->setBounds(0, 0, std::max(0, Width() - 8), std::max(0, Height() - 28));
        // The left margin is kept on the right as well, and 4 stay free below. At the starting
        // size this gives 530 - 8 - 8 = 514 by 218 - 28 - 28 - 4 = 158, the same as in
        // createHelpPage.
        Memo1->setWidth(std::max(0, Width() - 8 - 2 * Memo1->Left()));
        Memo1->setHeight(std::max(0, Height() - 28 - Memo1->Top() - 4));
    };
    createRemotePage();
    createHelpPage();
    // Red is what goes out if the first dialog is cancelled, since chooseColourAndSend sends this
    // field either way.
    ColorDialog1.Color = ui::clRed;
    // The cues go out on it; nothing that arrives is read.
    NMUDP1 = openSocket(PortRole::Karaoke);
}

void TFmojikara::createRemotePage()
{
    ui::TabSheet* page = TabSheet1;
    Panel1 = place<ui::Panel>(page, "Panel1", 0, 0, kPageWidth, 90);
    Panel1->setAlign(Control::Align::Top);
    Splitter1 = place<ui::Splitter>(page, "Splitter1", 0, 90, 522, 3);
    Splitter1->setAlign(Control::Align::Top);
    Splitter1->setVertical(true);
    Splitter1->setResized(Panel1);
    Splitter1->setMinSize(1);

    auto* modes = place<ui::GroupBox>(Panel1, "GroupBox3", 4, 0, 112, 56, sj("色変わりを"));
    // The control numbers do not tell the two kinds apart. CheckBox59, Button3, Button2 and
    // Button4 serve the character karaoke; CheckBox1, Button1, Button5 and Button6 serve the
    // other.
    CheckBox59 = place<ui::CheckBox>(modes, "CheckBox59", 6, 14, 100, 18, sj("文字ｶﾗに送信"));
    CheckBox1 = place<ui::CheckBox>(modes, "CheckBox1", 6, 34, 100, 18, sj("ｶﾗｵｹに送信"));
    auto* colour = place<ui::GroupBox>(Panel1, "GroupBox4", 120, 0, 112, 40, sj("変化色"));
    Button3 = place<ui::Button>(colour, "Button3", 4, 14, 50, 22, sj("文字ｶﾗ"));
    Button1 = place<ui::Button>(colour, "Button1", 58, 14, 50, 22, sj("ｶﾗｵｹ"));
    auto* chars = place<ui::GroupBox>(Panel1, "GroupBox5", 236, 0, 86, 40, sj("文字ｶﾗ"));
    Button2 = place<ui::Button>(chars, "Button2", 4, 14, 38, 22, sj("on"));
    Button4 = place<ui::Button>(chars, "Button4", 44, 14, 38, 22, sj("off"));
    auto* line = place<ui::GroupBox>(Panel1, "GroupBox6", 326, 0, 86, 40, sj("ｶﾗｵｹ"));
    Button5 = place<ui::Button>(line, "Button5", 4, 14, 38, 22, sj("on"));
    Button6 = place<ui::Button>(line, "Button6", 44, 14, 38, 22, sj("off"));
    auto* steps = place<ui::GroupBox>(Panel1, "GroupBox1", 120, 40, 200, 46, sj("移動桁／量(%)"));
    place<ui::Label>(steps, "Label3", 6, 20, 30, 14, sj("←/→"));
    Edit2 = place<ui::Edit>(steps, "Edit2", 38, 16, 34, 22, sj("1"));
    UpDown1 = place<ui::UpDown>(steps, "UpDown1", 72, 16, 16, 22, 1, 100, 1);
    place<ui::Label>(steps, "Label4", 96, 20, 44, 14, sj("Shift +"));
    Edit3 = place<ui::Edit>(steps, "Edit3", 142, 16, 34, 22, sj("2"));
    UpDown2 = place<ui::UpDown>(steps, "UpDown2", 176, 16, 16, 22, 1, 100, 2);
    GroupBox2 = place<ui::GroupBox>(Panel1, "GroupBox2", 326, 40, 192, 46, sj("桁数"));
    place<ui::Label>(GroupBox2, "Label5", 6, 20, 28, 14, sj("最大"));
    Edit4 = place<ui::Edit>(GroupBox2, "Edit4", 34, 16, 40, 22, sj("20"));
    UpDown4 = place<ui::UpDown>(GroupBox2, "UpDown4", 74, 16, 16, 22, 1, 1000, 20);
    place<ui::Label>(GroupBox2, "Label6", 96, 20, 50, 14, sj("色変え桁"));
    Edit5 = place<ui::Edit>(GroupBox2, "Edit5", 148, 16, 38, 22, sj("0"));
    Edit5->setReadOnly(true);
    // The advice goes on in the label's second row.
    place<ui::Label>(Panel1, "Label1", 416, 4, 104, 30, sj("矢印キーでの操作を推奨"))->setWordWrap(true);
    place<ui::Label>(Panel1, "Label2", 4, 60, 112, 26, sj("●→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行"));

    TrackBar1 = place<ui::TrackBar>(page, "TrackBar1", 4, 96, 514, 40, 0, 100, 0);
    TrackBar1->setAlign(Control::Align::Top);
    TrackBar1->setFrequency(10);

    // Attached last, since TrackBar1Change reads Edit4 and writes Edit5 and would meet a null
    // pointer if it ran while the page was being built.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar1->OnKeyDown = [this](int& key, ui::ShiftState shift) { TrackBar1KeyDown(key, shift); };
    CheckBox59->OnClick = [this] { CheckBox59Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    UpDown1->OnClick = [this] { UpDown1Click(); };
    UpDown2->OnClick = [this] { UpDown2Click(); };
    UpDown4->OnClick = [this] { UpDown4Click(); };
}

void TFmojikara::createHelpPage()
{
    Button7 = place<ui::Button>(TabSheet2, "Button7", 4, 2, 60, 22, sj("保存"));
    Memo1 = place<ui::Memo>(TabSheet2, "Memo1", 4, 28, kPageWidth - 8, kPageHeight - 32);
    Memo1->setText(sj(kHelpText));
    Button7->OnClick = [this] { Button7Click(); };
}

std::optional<PortRole> TFmojikara::ModeRole() const
{
    // CheckBox1 is asked first and so wins should both be ticked for a moment. An empty result
    // means that no cue may be sent.
    if (CheckBox1->Checked())
        return PortRole::Karaoke;
    if (CheckBox59->Checked())
        return PortRole::CharKaraoke;
    return std::nullopt;
}

void TFmojikara::focusSlider()
{
    if (Visible())
        TrackBar1->SetFocus();
}

// ---------------------------------------------------------------------------
// Cues

void TFmojikara::SendKaraokeCue(const Bytes& text)
{
    const Bytes wire = main_.EncryptIfEnabled(text);
    // A cue goes on the mode's port; a cue is a slider position or a step
    // word, far within what that port takes, enciphered too, but the rule
    // is kept all the same.
    const std::optional<PortRole> role = ModeRole();
    // The role is tested before it is dereferenced for the size check, which measures the
    // enciphered bytes. Without a partner the copy to this PC is dropped as well.
    if (!main_.MemberTable.HasPartner || !role || !lan::fitsReceivers(*role, wire))
        return;
    // The partner's address is read from the main window's socket for each cue, so a change of
    // partner needs no action here. The port was set by modeClicked.
    NMUDP1->setRemoteHost(main_.NMUDP2->RemoteHost());
    NMUDP1->SendBuffer(wire);
    // The display edition here listens on the mode's dual-start port.
    main_.CopyToThisPc(*role, wire);
}

void TFmojikara::TrackBar1Change()
{
    const int position = TrackBar1->Position();
    // A maximum of 0 or less counts as 1, as the step boxes' rule has it.
    const long long most = std::max(1, text::strToInt(Edit4->Text()));
    // Whole columns, rounded down: with a maximum of 20, position 50 shows 10 and position 7 shows
    // 1. The product is 64 bits wide, so a huge typed maximum cannot overflow it.
    Edit5->setText(text::intToStr(position * most / 100));
    if (ModeRole())
        SendKaraokeCue(lan::encodeKaraokePosition(position));
    // At either end the line changes at the partner's display: the slider
    // starts the next line, or ends the previous one.
    if (position >= 100) {
        // With a mode ticked, the end position is handed on before the slider jumps. The targets 1
        // and 99 lie inside both limits, so a change raised by the jump does not meet either
        // branch again.
        services_.beep();
        TrackBar1->setPosition(1);
    } else if (position <= 0) {
        services_.beep();
        TrackBar1->setPosition(99);
    }
}

int TFmojikara::arrowStep(bool shifted) const
{
    // Turns columns into slider per cent: a step of 1 with a maximum of 20 gives 5, so one key
    // press moves Edit5 by one column. The limits keep an oversized step within the slider's
    // range; 50 columns of 20 give 250 and become 100.
    const long long step = text::strToInt((shifted ? Edit3 : Edit2)->Text());
    const long long most = std::max(1, text::strToInt(Edit4->Text()));
    return static_cast<int>(std::clamp(step * 100 / most, -100LL, 100LL));
}

void TFmojikara::TrackBar1KeyDown(int& key, ui::ShiftState shift)
{
    // Left and right just set the position and leave the sending to TrackBar1Change. The sum is
    // cut to 0 and 100, so 98 + 5 lands on 100, where that handler starts the next line. Setting
    // key to 0 keeps the slider from acting on it too, and this covers other keys besides the
    // arrows.
    switch (key) {
    case ui::kVkDown: SendNextLineCue(); break;
    case ui::kVkUp: SendPreviousLineCue(); break;
    case ui::kVkRight: TrackBar1->setPosition(std::clamp(TrackBar1->Position() + arrowStep(shift.shift), 0, 100)); break;
    case ui::kVkLeft: TrackBar1->setPosition(std::clamp(TrackBar1->Position() - arrowStep(shift.shift), 0, 100)); break;
    default: break;
    }
    // With Alt held the slider has the key too.
    if (!shift.alt)
        key = 0;
}

void TFmojikara::StepKaraokeNext() { TrackBar1->setPosition(1); }

void TFmojikara::StepKaraokePrevious() { TrackBar1->setPosition(1); }

void TFmojikara::SendNextLineCue()
{
    StepKaraokeNext();
    if (ModeRole())
        SendKaraokeCue(std::string(lan::kKaraokeNext));
    focusSlider();
}

void TFmojikara::SendPreviousLineCue()
{
    StepKaraokePrevious();
    if (ModeRole())
        SendKaraokeCue(std::string(lan::kKaraokePrevious));
    focusSlider();
}

void TFmojikara::NMUDP1DataReceived(const Bytes&, const std::string&) {}

// ---------------------------------------------------------------------------
// The modes

void TFmojikara::modeClicked(ui::CheckBox& box, ui::CheckBox& other, PortRole role)
{
    const bool character = role == PortRole::CharKaraoke;
    if (box.Checked()) {
        other.setChecked(false);
        GroupBox2->setVisible(character);
        // While settings load at start the partner may not be there yet.
        if (!main_.MemberTable.HasPartner && main_.Startup.done()) {
            main_.warn(sj(kNoPartnerForMode));
            // Taking the tick back steers the tests below, which read the box afresh: for
            // CheckBox1 the group hidden a moment ago is shown again, and the socket is not moved.
            box.setChecked(false);
        }
    }
    if (!character && !box.Checked())
        GroupBox2->Show();
    if (main_.Startup.done() && PageControl1->ActivePage() == TabSheet1)
        focusSlider();
    // The socket onto the mode's port on the current channel, once the
    // start-up has run (the channel then places it).
    if (box.Checked() && main_.Startup.done())
        main_.LanStation.changeRole(*NMUDP1, role);
}

void TFmojikara::CheckBox59Click() { modeClicked(*CheckBox59, *CheckBox1, PortRole::CharKaraoke); }

void TFmojikara::CheckBox1Click() { modeClicked(*CheckBox1, *CheckBox59, PortRole::Karaoke); }

// ---------------------------------------------------------------------------
// The remote settings

void TFmojikara::sendBatch(const std::vector<std::string>& setLines)
{
    // Empties the main window's memo, so its earlier lines are lost. A failed send is reported as
    // too long, and the slider is offered the focus in either case.
    main_.SettingsMemo->clear();
    if (!lan::sendSettingsBatch(main_.LanStation, setLines))
        lan::tellTooLongToSend(main_);
    focusSlider();
}

void TFmojikara::chooseColourAndSend(bool character)
{
    // A cancelled dialog sends the colour chosen last all the same.
    if (ColorDialog1.Execute(services_.dialogs))
        main_.warn(sj(character ? kCharKaraokeColourAdvice : kKaraokeColourAdvice));
    (character ? CheckBox59 : CheckBox1)->setChecked(true);
    // Both kinds share one dialog, so a colour chosen for one is what the other sends after a
    // cancel. Without a partner the tick above may be taken back with a warning; the batch is sent
    // nonetheless.
    const int colour = static_cast<int>(ColorDialog1.Color);
    sendBatch(character ? settings::charKaraokeColourBatch(colour)
                        : settings::karaokeColourBatch(colour, settings::ColourComment::CharKaraoke));
}

void TFmojikara::warnWithoutPartner()
{
    if (!main_.MemberTable.HasPartner)
        main_.warn(sj(kNoPartner));
}

void TFmojikara::Button3Click() { chooseColourAndSend(true); }

void TFmojikara::Button1Click() { chooseColourAndSend(false); }

void TFmojikara::Button2Click()
{
    warnWithoutPartner();
    sendBatch(settings::charKaraokeOnBatch());
}

void TFmojikara::Button4Click()
{
    warnWithoutPartner();
    sendBatch(settings::charKaraokeOffBatch());
}

void TFmojikara::Button5Click()
{
    warnWithoutPartner();
    sendBatch(settings::karaokeOnBatch());
}

void TFmojikara::Button6Click()
{
    warnWithoutPartner();
    sendBatch(settings::karaokeOffBatch());
}

// ---------------------------------------------------------------------------
// The steps and the maximum

void TFmojikara::Edit2Change() { keepStepBox(*Edit2, *UpDown1); }

void TFmojikara::Edit3Change() { keepStepBox(*Edit3, *UpDown2); }

// A maximum of 0 or less is left standing in the box, unlike in the step boxes; TrackBar1Change
// and arrowStep count it as 1 when they read it.
void TFmojikara::Edit4Change() { ui::followEdit(*UpDown4, *Edit4); }

void TFmojikara::UpDown1Click()
{
    ui::writePositionInto(*UpDown1, *Edit2);
    focusSlider();
}

void TFmojikara::UpDown2Click()
{
    ui::writePositionInto(*UpDown2, *Edit3);
    focusSlider();
}

void TFmojikara::UpDown4Click()
{
    ui::writePositionInto(*UpDown4, *Edit4);
    focusSlider();
}

// ---------------------------------------------------------------------------
// The help page

void TFmojikara::Button7Click()
{
    // The dialog belongs to the main window, so prepare gives it this page's file type, name and
    // folder before it opens. A cancel writes nothing.
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", "説明ページ保存.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    Memo1->saveToFile(d.Path.string());
}

} // namespace mirelo::input
