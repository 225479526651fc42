// The companion programs: every committed and every received caption line
// to the one selected, as an execute command over the DDE stand-in that
// never waits for it.
#include "older-generation/main_window/main_window.h"
#include "suite/lan/companion_command.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::ForwardToCompanion(const Bytes& text)
{
    // A command the conversation cannot take is dropped: the line is
    // shown and sent all the same.
    if (DdeClientConv1)
        DdeClientConv1->executeMacro(lan::companionCommand(text, CheckBox8->Checked()));
}

void Tvesk2e::CheckBox20Click() { SelectCompanion(CheckBox20, CheckBox21, "Ostrik"); }
void Tvesk2e::CheckBox21Click() { SelectCompanion(CheckBox21, CheckBox20, "Vindrel"); }

void Tvesk2e::SelectCompanion(ui::CheckBox* box, ui::CheckBox* other, const Bytes& name)
{
    // The other box's own click, run by switching it off, must not switch
    // this one off in turn.
    if (SelectingCompanion)
        return;
    SelectingCompanion = true;
    other->setChecked(false);
    SelectingCompanion = false;
    // An open link stays open.
    if (!box->Checked())
        return;
    if (!DdeClientConv1 && services_.dde)
        DdeClientConv1 = services_.dde->conversation();
    if (!DdeClientConv1 || !DdeClientConv1->setLink(name, "Command")) {
        tell("DDE SetLink Error!");
        box->setChecked(false);
        return;
    }
    DdeClientConv1->setServiceApplication(name);
    const int link = ++CompanionLinkCount;
    DdeClientConv1->openLink([this, box, name, link](bool opened) {
        if (opened || link != CompanionLinkCount)
            return;
        tell(sj("Mireloが入っているフォルダーに") + name + sj(".exeが見つかりません。"));
        box->setChecked(false);
    });
}

} // namespace mirelo::older
