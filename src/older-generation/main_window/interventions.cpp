// The partner's interventions on this PC's input part (the group
// "お節介連携"): undo, take over the partner's input, erase, commit; each
// flashes the input area, updates the partner's monitor and, but for the
// take-over, is acknowledged.
#include "older-generation/main_window/main_window.h"

#include "platform/ui/ime_mode.h"

namespace mirelo::older {

void Tvesk2e::EmptyInputPart()
{
    RichEdit1->setVisible(false);
    RichEdit1->setVisible(true);
    RichEdit1->setText({});
    RichEdit1->SetFocus();
    ui::setImeMode(*RichEdit1, ui::ImeMode::Hiragana);
}

void Tvesk2e::PartnerInterventionReceived(lan::PartnerIntervention kind)
{
    if (InputterMode == 0)
        return;
    FlashInputPanels();
    const std::string done(lan::kInterventionDone);
    switch (kind) {
    case lan::PartnerIntervention::Undo:
        UndoLastInput(false);
        SendMonitorText(13);
        LanStation.sendToPartnerMonitor(done);
        return;
    case lan::PartnerIntervention::Copy:
        // At the caret, whatever was selected staying.
        RichEdit1->setSelLength(0);
        RichEdit1->setSelText(RichEdit27->Text());
        SendMonitorText(13);
        return;
    case lan::PartnerIntervention::Erase:
        // The corrector's input stays.
        if (!CheckBox70->Checked())
            EmptyInputPart();
        SendMonitorText(27);
        LanStation.sendToPartnerMonitor(done);
        return;
    case lan::PartnerIntervention::Push:
        CommitInputPart();
        EmptyInputPart();
        SendMonitorText(13);
        LanStation.sendToPartnerMonitor(done);
        return;
    }
}

} // namespace mirelo::older
