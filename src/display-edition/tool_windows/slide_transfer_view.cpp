// The slide pre-roll window's side of the slide page transfer: what the
// sender and the receiver ask of its controls and of the main window.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"

namespace mirelo::display {

void TForm3::NMUDP1DataReceived(const std::string& text, const std::string& fromAddress)
{
    slideReceiver_.receive(text, fromAddress);
}

int TForm3::SendSlideLine(const std::string& text) { return slideSender_.sendLine(text); }

void TForm3::SendShownPage() { slideSender_.sendPage({Edit7->Text(), RichEdit1->lines()}); }

bool TForm3::TransferSteps::warningsOn() const { return w_.main_.CheckBox23->Checked(); }

void TForm3::TransferSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

void TForm3::TransferSteps::logLine(const std::string& tag, const std::string& text)
{
    AppendExplanationLog(w_.main_, tag, text);
}

bool TForm3::TransferSteps::receptionOff() const { return w_.main_.CheckBox33->Checked(); }

void TForm3::TransferSteps::takeScreenForSlides() { w_.SaveRealTimeSettingsForSlides(); }

slides::SlidePage TForm3::TransferSteps::shownPage() const { return {w_.Edit7->Text(), w_.RichEdit1->lines()}; }

void TForm3::TransferSteps::drawPage(const slides::SlidePage& page) { w_.DrawHeldPage(page.pageLine, page.records); }

} // namespace mirelo::display
