#include "display-edition/tool_windows/tool_window.h"

#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"


namespace mirelo::display {

using text::sj;

ToolWindow::ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
                       const std::string& captionUtf8)
    : ui::Form(app, std::move(name), sj(captionUtf8)), services_(services), main_(main)
{
    setVisible(false);
}

std::unique_ptr<net::UdpSocket> ToolWindow::makeSocket(
    PortRole role, std::function<void(const std::string& text, const std::string& fromAddress)> handler)
{
    const PortSpec spec = portSpec(role);
    // The receiver reads from its own socket, which exists only once made.
    auto self = std::make_shared<net::UdpSocket*>(nullptr);
    auto socket = main_.openRoleSocket(role, [self, spec, handler](int count, const std::string& from, int) {
        if (auto t = net::readLimited(**self, count, spec.dropAt, spec.readSize); t && handler)
            handler(*t, from);
    });
    *self = socket.get();
    return socket;
}

// Windows whose behaviour is built with their own features: until then
// their receivers take a datagram within the port's limits and drop it.

TForm6::TForm6(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form6", "連絡(ctrl+r)")
{
    setFormStyle(Style::StayOnTop);
    NMUDP1 = makeSocket(PortRole::Liaison, nullptr);
    Edit71 = ui::Control::create<ui::Edit>(this, "Edit71");
    Edit71->setVisible(false);
}

void TForm6::BroadcastLiaisonMessage(const std::string& text)
{
    const std::string out = main_.EncryptIfEnabled(text);
    if (CheckIpAddress(main_.Edit35->Text()) != 0) {
        main_.warn(sj("自分のＩＰアドレスが間違っています。"));
        return;
    }
    const std::string broadcast = classfulBroadcast(main_.Edit35->Text());
    if (broadcast.empty())
        return;
    Edit71->setText(broadcast);
    NMUDP1->setRemoteHost(broadcast);
    NMUDP1->SendBuffer(out);
}

TForm7::TForm7(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form7", "カラオケ・リモコン(ctrl+k)")
{
    setFormStyle(Style::StayOnTop);
    CheckBox1 = ui::Control::create<ui::CheckBox>(this, "CheckBox1", sj("記録する"));
    RichEdit1 = ui::Control::create<ui::RichEdit>(this, "RichEdit1");
    RichEdit1->setWordWrap(false);
    RichEdit1->setMaxLength(655360);
    RichEdit1->addLine(sj(",●,カラオケ前ロールは、ここに記録、読み込みされます。"));
    NMUDP1 = makeSocket(PortRole::Karaoke, nullptr);
    NMUDP2 = makeSocket(PortRole::CharKaraoke, nullptr);
}

void TForm7::AppendRecordLine(const std::string& mark, const std::string& text)
{
    const app::TimeOfDay t = services_.timeOfDay();
    const std::string line = text::intToStr(t.hour) + ":" + text::intToStr(t.minute) + ":" +
                             text::intToStr(t.second) + ":" + text::intToStr(t.millisecond) + "," + mark + "," + text;
    // The list keeps to its limit: a session recorded for hours stays a
    // list the player can read back, not an ever-growing one.
    if (RichEdit1->Text().size() + line.size() + 2 > static_cast<std::size_t>(RichEdit1->MaxLength()))
        return;
    RichEdit1->addLine(line);
}

TForm9::TForm9(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form9", "Form9") {}

TForm15::TForm15(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form15", "お知らせ(ctrl+o)")
{
    NMUDP1 = makeSocket(PortRole::Telop, nullptr);
}

TForm2::TForm2(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form2", "８人モニター(ctrl+8)")
{
    setFormStyle(Style::StayOnTop);
    static const char* const nameCells[8] = {"Edit36", "Edit37", "Edit38", "Edit39",
                                             "Edit81", "Edit82", "Edit83", "Edit84"};
    for (int k = 0; k < 8; ++k) {
        this->nameCells[k] = ui::Control::create<ui::Edit>(this, nameCells[k]);
        textCells[k] = ui::Control::create<ui::Edit>(this, "Edit" + std::to_string(k + 1));
    }
    CheckBox1 = ui::Control::create<ui::CheckBox>(this, "CheckBox1", sj("「●消去●」「$改行$」を表示しない"));
}

TForm5::TForm5(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form5", "Ｆキー・メモ(ctrl+f)")
{
    setFormStyle(Style::StayOnTop);
    static const char* const keys[9] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F11"};
    static const char* const edits[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59",
                                         "Edit60", "Edit61", "Edit62", "Edit65"};
    ui::Edit** editSlots[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** checkSlots[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                    &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (int k = 0; k < 9; ++k) {
        const int top = 4 + 24 * k;
        ui::Control::create<ui::Label>(this, "LabelKey" + std::to_string(k + 1), Bytes(keys[k]))->setBounds(4, top + 4, 30, 14);
        *editSlots[k] = ui::Control::create<ui::Edit>(this, edits[k]);
        (*editSlots[k])->setBounds(36, top, 300, 20);
        *checkSlots[k] = ui::Control::create<ui::CheckBox>(this, "CheckBox" + std::to_string(k + 1), sj("置換"));
        (*checkSlots[k])->setBounds(340, top, 60, 20);
    }
    Label3 = ui::Control::create<ui::Label>(this, "Label3", sj("指定範囲を文字列で囲む"));
    Label3->setBounds(36, 4 + 24 * 6 + 4, 300, 14);
    Label1 = ui::Control::create<ui::Label>(this, "Label1", sj("指定のカッコでくくる。"));
    Label1->setBounds(36, 4 + 24 * 7 + 4, 300, 14);
    Label4 = ui::Control::create<ui::Label>(this, "Label4", sj("１字削除／画面消去(Shift+F11)"));
    Label4->setBounds(36, 4 + 24 * 8 + 4, 300, 14);
    for (ui::Label* l : {Label1, Label3, Label4})
        l->setVisible(false);
}

std::pair<ui::Edit*, ui::CheckBox*> TForm5::memoOfKey(int key) const
{
    switch (key) {
    case 112: return {Edit45, CheckBox1};
    case 113: return {Edit56, CheckBox2};
    case 114: return {Edit57, CheckBox3};
    case 115: return {Edit58, CheckBox4};
    case 116: return {Edit59, CheckBox5};
    case 117: return {Edit60, CheckBox6};
    case 118: return {Edit61, CheckBox7};
    case 119: return {Edit62, CheckBox8};
    case 122: return {Edit65, CheckBox9};
    default: return {nullptr, nullptr};
    }
}

TForm3::TForm3(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form3", "スライド前ロール (Ctrl+L)")
{
    // Until the slide pages are built, a page that arrives only takes the
    // screen away from live captions (the first caption line gives it back).
    NMUDP1 = makeSocket(PortRole::Slide, [this](const std::string&, const std::string&) {
        if (!main_.CheckBox33->Checked())
            SaveRealTimeSettingsForSlides();
    });
}

void TForm3::SaveRealTimeSettingsForSlides()
{
    if (!main_.RealTimeDisplay)
        return;
    // The scroll timer and the caption canvases are stopped and filled here
    // once the scroll engine has them.
    main_.RealTimeDisplay = false;
    main_.SettingsMemo->clear();
    if (main_.CheckBox47->Checked())
        main_.SaveDisplaySubsetToMemo();
    else
        main_.SaveSettingsToMemo();
    main_.SettingsMemo->saveToFile(main_.programFile(sj("リアル・スライド切替.dp9")).string());
}

TForm14::TForm14(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form14", "設定送信ウィンド(ctrl+i)")
{
    setFormStyle(Style::StayOnTop);
}

TForm4::TForm4(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form4", "Form4") {}

TFsub_disp::TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fsub_disp", "２ｎｄ（セカンド）モニター用表示")
{
}

TF_rubi::TF_rubi(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "F_rubi", "ルビ送信")
{
    NMUDP1 = makeSocket(PortRole::Ruby, nullptr);
}

TFpad_input::TFpad_input(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fpad_input", "手書き")
{
    setFormStyle(Style::StayOnTop);
    NMUDP1 = makeSocket(PortRole::Pen, nullptr);
}

TFtabletennis1::TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Ftabletennis1", "試合結果・入力＆送信(crtl+t)")
{
    setFormStyle(Style::StayOnTop);
}

TFtabletennis2::TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Ftabletennis2", "試合結果フォーマット指定(crtl+u)")
{
    setFormStyle(Style::StayOnTop);
}

} // namespace mirelo::display
