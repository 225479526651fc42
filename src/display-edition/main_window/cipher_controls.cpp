// The cipher switch, the pass phrase and the address tool button. The
// cipher and its state are the station's; the installation's pass phrases
// come from "通信設定.ini" (suite/install/comm_settings.h tells the format),
// read once, at creation. The phrases are never logged or shown: the box
// masks them.
#include "suite/install/comm_settings.h"
#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/own_pc.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace mirelo::display {

using text::sj;

void ReadCommSettings(Tvesk2e& w)
{
    const install::CommSettings c = install::readCommSettings(programFile(w, sj(install::kCommSettingsFile)));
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
            c->current += sj(kCommCipherMark);
            c->base += sj(kCommCipherMark);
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

    if (Startup.settled() && on)
        warn(sj(kCommCipherExplanation));
}

void Tvesk2e::Button72Click()
{
    lan::openIpconfig(services_.shell, [this](const Bytes& text) { warn(text); });
}

} // namespace mirelo::display
