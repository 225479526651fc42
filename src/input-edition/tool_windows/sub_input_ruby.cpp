// The ruby page: three rows of base and reading that put ruby on the words
// already on the caption screens, here and at every member, the ruby port's
// receiver, and the three line options that the display's folding reads.
#include "input-edition/tool_windows/sub_input_window.h"

#include "suite/caption/screen_ruby.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/ruby_pair.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

void colour(ui::Label& label, ui::Color c)
{
    ui::FontSpec f = label.font();
    f.Color = c;
    label.setFont(f);
}

} // namespace

void TForm14::wireRubyPage()
{
    ui::TabSheet* page = TabSheet3;
    Label1 = place<ui::Label>(page, "Label1", 4, 2, 480, 14,
                              sj("●表示部に表示されている指定した文字にまとめてルビを振ります。（Belan57,Arvo83以降）"));
    Label5 = place<ui::Label>(page, "Label5", 4, 16, 480, 14,
                              sj("●Ｂｅｌａｎでは、ルビは「`r」「 `s」に囲まれた文字列になります。ルビ表示はＡｒｖｏを使います。"));
    Label2 = place<ui::Label>(page, "Label2", 4, 30, 480, 14,
                              sj("●送信は取り消しできません。●半角カンマは、使用不可。●ルビ送信でUndoが初期化される。"));
    colour(*Label2, ui::clRed);
    struct Row {
        ui::Button** button;
        ui::Edit** base;
        ui::Edit** ruby;
        const char *name, *baseName, *rubyName, *caption, *baseText, *rubyText;
    };
    const Row rows[] = {
        {&Button1, &Edit1, &Edit2, "Button1", "Edit1", "Edit2", "送信1", "本文", "ルビ"},
        {&Button2, &Edit3, &Edit4, "Button2", "Edit3", "Edit4", "送信2", "入力部", "にゅうりょくぶ"},
        {&Button3, &Edit5, &Edit6, "Button3", "Edit5", "Edit6", "送信3", "", ""},
    };
    int y = 48;
    for (const Row& r : rows) {
        *r.button = place<ui::Button>(page, r.name, 4, y, 56, 22, sj(r.caption));
        *r.base = place<ui::Edit>(page, r.baseName, 64, y, 200, 22, sj(r.baseText));
        *r.ruby = place<ui::Edit>(page, r.rubyName, 268, y, 214, 22, sj(r.rubyText));
        y += 24;
    }
    auto* fold = place<ui::GroupBox>(page, "GroupBox1", 4, 122, 236, 88, sj("１入力を本文の指定桁数で複数行に分割"));
    place<ui::Label>(fold, "Label161", 8, 16, 220, 14, sj("●全員が同じ桁数を指定してください。"));
    CheckBox45 = place<ui::CheckBox>(fold, "CheckBox45", 8, 34, 160, 20, sj("桁数（半角での文字数）"));
    Edit20 = place<ui::Edit>(fold, "Edit20", 8, 58, 40, 22, sj("20"));
    UpDown14 = place<ui::UpDown>(fold, "UpDown14", 48, 58, 16, 22, 0, 9999, 20);
    auto* oneLine = place<ui::GroupBox>(page, "GroupBox2", 244, 122, 238, 88, sj("ルビを付けても１行は１行に納めて表示する"));
    place<ui::Label>(oneLine, "Label58", 8, 16, 220, 14, sj("●必ずチェックを入れてください。"));
    CheckBox37 = place<ui::CheckBox>(oneLine, "CheckBox37", 8, 34, 220, 20, sj("表示の右端で折り返さない。"));
    CheckBox1 = place<ui::CheckBox>(oneLine, "CheckBox1", 8, 58, 220, 20, sj("「。」「、」等禁則。"));

    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    CheckBox45->OnClick = [this]() { CheckBox45Click(); };
    CheckBox37->OnClick = [this]() { CheckBox37Click(); };
    CheckBox1->OnClick = [this]() { CheckBox1Click(); };
    Edit20->OnChange = [this]() { Edit20Change(); };
    UpDown14->OnClick = [this]() { UpDown14Click(); };
}

// ---------------------------------------------------------------------------
// Sending

void TForm14::Button1Click() { sendRow(*Edit1, *Edit2); }
void TForm14::Button2Click() { sendRow(*Edit3, *Edit4); }
void TForm14::Button3Click() { sendRow(*Edit5, *Edit6); }

void TForm14::sendRow(const ui::Edit& baseBox, const ui::Edit& rubyBox)
{
    const Bytes base = baseBox.Text(), ruby = rubyBox.Text();
    if (const std::optional<std::string> refusal = caption::rubySendRefusal(base, ruby, main_.CheckBox46->Checked())) {
        main_.warn(*refusal);
        return;
    }
    ApplyRuby(base, ruby);
    SendRuby(base, ruby);
}

void TForm14::ApplyRuby(const Bytes& base, const Bytes& ruby)
{
    caption::applyRubyToScreen(main_.Screen, main_.RichEdit2->Text(), base, ruby);
}

void TForm14::SendRuby(const Bytes& base, const Bytes& ruby)
{
    const Bytes datagram = main_.EncryptIfEnabled(lan::encodeRubyPair(base, ruby));
    // The channel's broadcast reaches the display edition on this PC only
    // through its own channel: no copy then.
    if (main_.CheckBox73->Checked()) {
        BroadcastRuby(datagram);
        return;
    }
    main_.LanStation.sendToMembers(PortRole::Ruby, datagram);
    main_.CopyToThisPc(PortRole::Ruby, datagram);
}

void TForm14::BroadcastRuby(const Bytes& datagram) { main_.LanStation.broadcastToChannel(PortRole::Ruby, datagram); }

// ---------------------------------------------------------------------------
// Receiving

void TForm14::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Ruby is sent and received only while the main window's ruby switch
    // "表示・送受信する。" is ticked.
    if (!main_.CheckBox46->Checked())
        return;
    // In send-to-all mode a pair is taken from its sender, never from a
    // broadcast address; and what comes from 127.0.0.1 while the copies go
    // there is our own copy come back.
    if (main_.CheckBox73->Checked() && lan::IsUnicastAddress(fromAddress) == 0)
        return;
    if (main_.FromThisPc(fromAddress))
        return;
    // Our own broadcast come back: its markup is here already, and in
    // send-to-all mode nothing goes on to this PC's display edition.
    if (fromAddress == main_.Edit35->Text())
        return;
    // A pair rewrites the display text here and, through the relay, the
    // display edition's on this PC, which takes it as this PC's own word:
    // only from members, this PC, and in send-to-all mode its own network.
    if (!main_.TakesWindowChangesFrom(fromAddress)) {
        main_.AppendExplanationLog(sj("ルビ受信拒否："), sj("メンバー以外から：") + fromAddress);
        return;
    }
    const lan::RubyPair pair = lan::decodeRubyPair(text);
    // A line break in either part would split a line of the display.
    if (lan::rubyPartFault(pair.base) == lan::RubyPartFault::LineBreak ||
        lan::rubyPartFault(pair.reading) == lan::RubyPartFault::LineBreak)
        return;
    main_.RelayToThisPc(PortRole::Ruby, text);
    if (!pair.base.empty())
        ApplyRuby(pair.base, pair.reading);
}

// ---------------------------------------------------------------------------
// The line options

void TForm14::CheckBox45Click()
{
    Tvesk2e& w = main_;
    if (!CheckBox45->Checked()) {
        w.CheckBox46->setChecked(false);
        CheckBox1->setChecked(false);
        return;
    }
    const bool tell = w.InteractiveMode();
    if (w.CheckBox50->Checked()) {
        w.CheckBox50->setChecked(false);
        if (tell)
            w.warn(sj("「表示１」ページの「入力文の表示位置の表示」のチェックを外しました。"));
    }
    if (!CheckBox37->Checked()) {
        CheckBox37->setChecked(true);
        if (tell)
            w.warn(sj("「「表示の右端で折り返さない。」のチェックを\nを入れる必要があるので、チェックを入れました。"));
    }
}

void TForm14::CheckBox37Click()
{
    Tvesk2e& w = main_;
    const bool noWrap = CheckBox37->Checked();
    w.RichEdit2->setWordWrap(!noWrap);
    if (!noWrap) {
        CheckBox45->setChecked(false);
        w.CheckBox46->setChecked(false);
        CheckBox1->setChecked(false);
    }
    w.Screen.scroll().restAt(w.RichEdit2->lineCount());
    w.RedrawScreen1();
    w.RedrawScreen2();
}

void TForm14::CheckBox1Click()
{
    if (!CheckBox1->Checked() || !main_.InteractiveMode())
        return;
    main_.warn(sj("「「。」「、」等禁則」のチェックは、以下の禁則をします。\n"
                  "\n"
                  "行頭禁則：全角「。」「、」「）」「】」「？」「！」、半角「.」「,」「)」「?」「!」「]」「}」\n"
                  "行末禁則：全角「（」「【」、半角「(」「[」「{」\n"
                  "\n"
                  "●禁則のチェックを入れていてもＵｎｄｏ（Ｆ９）は使えます。\n"
                  "●Ｕｎｄｏを使う場合は、全てのMireloでチェックを入れてください。\n"
                  "●Arvo100、Belan94以降と互換があります。Arvo99、Belan93以前とは一緒に使わないでください。\n"
                  "\n"
                  "通常の改行では、行の右端で禁則の文字を次の行に送ります。\n"
                  "「空行のみ改行」では、続けて表示する文の行頭の禁則文字を前の行の行末に付けます。\n"
                  "例）「です」＋「。」→「です。」\n"
                  "禁則で移動するのは、１か所で１文字までです。\n"
                  "\n"
                  "ルビや色を見るには、Ｂｅｌａｎと並べてＡｒｖｏを起動してください。"));
}

void TForm14::Edit20Change() { ui::followEdit(*UpDown14, *Edit20); }

void TForm14::UpDown14Click() { ui::writePositionInto(*UpDown14, *Edit20); }

} // namespace mirelo::input
