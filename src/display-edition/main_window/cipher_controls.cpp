// The cipher switch, the pass phrase and the address tool button. The
// cipher and its state are the station's; the installation's pass phrases
// come from "通信設定.ini" (suite/lan/comm_settings.h tells the format),
// read once, at creation. The phrases are never logged or shown: the box
// masks them.
#include "suite/lan/comm_settings.h"
#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/lan/own_pc.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kCipherMark = "【暗号化通信中】";

} // namespace

void ReadCommSettings(Tvesk2e& w)
{
    const CommSettings c =
        commSettingsFrom(sys::readWholeFile(programFile(w, sj(kCommSettingsFile)), kCommSettingsMaxBytes));
    w.DefaultPassPhrase = c.defaultPassPhrase;
    w.FallbackPassPhrase = c.fallbackPassPhrase;
    for (const auto& [tag, line] : c.log)
        AppendExplanationLog(w, tag, line);
}

void Tvesk2e::UpdateCommKeyOffset()
{
    if (Edit1->Text().empty()) {
        // The box's change handler comes back here with the new text.
        Edit1->setText(FallbackPassPhrase);
        return;
    }
    LanStation.setPassPhrase(Edit1->Text());
}

void Tvesk2e::SendToPartnerMonitor(const Bytes& text) { LanStation.sendToPartnerMonitor(text); }

void Tvesk2e::CheckBox42Click()
{
    const bool on = CheckBox42->Checked();
    for (WindowCaptions* c : {&MainCaption, &RemoteSettingsCaption}) {
        if (on) {
            c->current += sj(kCipherMark);
            c->base += sj(kCipherMark);
        } else {
            c->current = c->own;
            c->base = c->own;
        }
    }

    Bytes suffix;
    for (const MemberSlot& s : MemberSlots) {
        if (s.partner->Visible()) {
            suffix = "<" + s.name->Text() + ">";
            break;
        }
    }
    showMainCaption(*this, suffix);

    if (SettingsSettled && CheckBox23->Checked() && on)
        services_.dialogs.showMessage(sj(
            "「通信を暗号化する」のチェックを入れると入力や前ロールなどをパスワードで暗号化して送信します。\n"
            "暗号化中は、メインウィンドとサブ入力ウィンドのキャプション部に「【暗号化通信中】」と表示します。\n\n"
            "会場のＬＡＮを他の人と共用している時や、インターネットを通す時など、"
            "字幕のためだけに作ったＬＡＮでない時に使ってください。\n\n"
            "同じ入力班のＭｉｒｅｌｏは、全部同じパスワードにして、全部このチェックを入れてください。\n"
            "パスワードやチェックが違うと、受信した側には、暗号のままの英数字、空行、"
            "または意味のない文字が表示されます。\n\n"
            "この暗号化は簡単なものです。本当に秘密を守る必要がある時は、"
            "ＶＰＮルーターを使ってください。"));
}

void Tvesk2e::Button72Click()
{
    lan::openIpconfig(services_.shell, [this](const Bytes& text) { warn(text); });
}

} // namespace mirelo::display
