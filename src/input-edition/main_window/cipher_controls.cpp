// The comm cipher's switch and pass phrase. The cipher and its key are the
// station's (every port that enciphers goes through it); the installation's
// phrases come from "通信設定.ini" (suite/install/comm_settings.h), read once at
// creation. The phrase is never logged, shown in a caption or shown in
// clear: the box masks it.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/install/comm_settings.h"
#include "suite/lan/comm_cipher.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

void Tvesk2e::wireCipher()
{
    const install::CommSettings c = install::readCommSettings(programFile(sj(install::kCommSettingsFile)));
    DefaultPassPhrase = c.defaultPassPhrase;
    FallbackPassPhrase = c.fallbackPassPhrase;
    for (const auto& [tag, line] : c.log)
        AppendExplanationLog(tag, line);
    CheckBox42->OnClick = [this]() { CheckBox42Click(); };
    // The box's change handler keeps the key in step from here on.
    Edit1->setText(DefaultPassPhrase);
}

void Tvesk2e::UpdateCommKeyOffset()
{
    if (Edit1->Text().empty()) {
        // The box's change handler comes back here with the new text: the
        // key is never empty.
        Edit1->setText(FallbackPassPhrase);
        return;
    }
    LanStation.setPassPhrase(Edit1->Text());
}

Bytes Tvesk2e::EncryptIfEnabled(const Bytes& text) const { return LanStation.encipherIfOn(text); }

void Tvesk2e::SendToPartnerMonitor(const Bytes& text) { LanStation.sendToPartnerMonitor(text); }

void Tvesk2e::CheckBox42Click()
{
    const bool on = CheckBox42->Checked();
    if (on) {
        const Bytes mark = sj(kCommCipherMark);
        MainBaseCaption += mark;
        MainCaptionStem += mark;
        SubInputBaseCaption += mark;
        SubInputCaptionStem += mark;
    } else {
        // The channel number comes back with the next channel change.
        MainBaseCaption = MainCaptionStem = MainCaptionAtStart;
        SubInputBaseCaption = SubInputCaptionStem = SubInputCaptionAtStart;
    }

    Bytes partnerMark;
    for (const MemberSlot& s : MemberSlots) {
        if (s.partner->Visible()) {
            partnerMark = "<" + s.name->Text() + ">";
            break;
        }
    }
    ShowBaseCaptions(partnerMark);

    if (on && Startup.settled())
        warn(sj(kCommCipherExplanation));
}

} // namespace mirelo::input
