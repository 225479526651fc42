/*
 * Ties a correction flow object to the display edition's main window. The window builds its
 * controls, hands them to the flow and passes clicks, received texts and send requests straight on
 * to it. The flow works back through Steps, which reads the main window's check boxes, LAN
 * station, start-up state and telop window at each call and keeps no copies of them.
 */
#include "display-edition/later-build/correction_window.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"

#include <string>

namespace mirelo::display {

using text::sj;

TF_teisei::TF_teisei(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "F_teisei", "訂正送信")
{
    const correction::CorrectionControls c = correction::createCorrectionControls(*this, sj("●「表示4」の「禁則」を推奨。"));
    correction::nameCorrectionControls(*this, c);
    flow_ = std::make_unique<correction::CorrectionFlow>(c, steps_);
    flow_->wireControls();
    // Opened after flow_ exists, because the handler goes straight to flow_->receive. The lambda
    // holds this, so it is usable only while the window lives.
    NMUDP1 = &main.LanStation.open(PortRole::Correction, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

TF_teisei::~TF_teisei() = default;

void TF_teisei::FormCreate() { flow_->formCreate(*this); }
void TF_teisei::Button1Click() { flow_->button1Click(); }
void TF_teisei::Button2Click() { flow_->button2Click(); }
void TF_teisei::CheckBox1Click() { flow_->checkBox1Click(); }

void TF_teisei::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    flow_->receive(text, fromAddress);
}

void TF_teisei::SendCorrection(const Bytes& oldText, const Bytes& newText) { flow_->sendCorrection(oldText, newText); }
void TF_teisei::BroadcastCorrection(const Bytes& notice) { flow_->broadcastCorrection(notice); }
void TF_teisei::ApplyCorrection(const Bytes& oldText, const Bytes& newText) { flow_->applyCorrection(oldText, newText); }

// The base gets the main window's LAN station and screen; w_ is the way to everything else the
// steps ask for.
TF_teisei::Steps::Steps(TF_teisei& w) : StationScreenSteps(w.main_.LanStation, w.main_.Screen), w_(w) {}

// ---- the view over the display edition's main window

bool TF_teisei::Steps::correctionOn() const { return w_.main_.CheckBox57->Checked(); }
void TF_teisei::Steps::warn(const Bytes& cp932Text) { w_.main_.warn(cp932Text); }
bool TF_teisei::Steps::sendToAll() const { return w_.main_.CheckBox73->Checked(); }
Bytes TF_teisei::Steps::encipherIfOn(const Bytes& text) const { return w_.main_.LanStation.encipherIfOn(text); }
Bytes TF_teisei::Steps::ownAddress() const { return w_.main_.Edit35->Text(); }

bool TF_teisei::Steps::takesFrom(const std::string& fromAddress) const
{
    // The member rule, which takes 127.0.0.1: the copies of an input
    // edition on this PC, on the dual-start channel.
    return w_.main_.LanStation.acceptsWindowChangesFrom(fromAddress);
}

// The received change is put in place through whileUnsettled of the same Startup object whose
// settled() answers interactive().
void TF_teisei::Steps::whileReceived(const std::function<void()>& put) { w_.main_.Startup.whileUnsettled(put); }

bool TF_teisei::Steps::interactive() const { return w_.main_.Startup.settled(); }
Bytes TF_teisei::Steps::displayText() const { return w_.main_.RichEdit2->Text(); }

void TF_teisei::Steps::resetLineHistory() { w_.main_.ResetLineHistory(); }

// Reaches into the telop window without testing toolWindowsCreated(), so the tool windows must
// stand before this is asked.
bool TF_teisei::Steps::telopReceptionOff() const { return w_.main_.program().telopWindow().CheckBox12->Checked(); }

void TF_teisei::Steps::showTelop(const Bytes& text)
{
    TForm15& telop = w_.main_.program().telopWindow();
    // Replaces whatever text the telop window's box held.
    telop.Edit1->setText(text);
    telop.Show();
    telop.ShowTelop();
}

void TF_teisei::Steps::stopTelopHereAndAtMembers()
{
    TForm15& telop = w_.main_.program().telopWindow();
    telop.StopTelop();
    // Runs the button's handler directly, after the local telop has been stopped.
    telop.Button6Click();
}

void TF_teisei::Steps::logLine(const Bytes& cp932Text) { AppendExplanationLog(w_.main_, sj("訂正送信："), cp932Text); }

} // namespace mirelo::display
