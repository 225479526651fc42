// The slide pre-roll sender's sends: the selected page of a roll with the
// keys of its index list, the two clear-display pages, and the relay of
// received slide datagrams to the display edition on this PC.
#include "input-edition/tool_windows/slide_pre_roll_sender_parts.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include <string>

namespace mirelo::input {

using text::sj;

namespace {

// The two pages that clear the members' displays: the erase colour of the
// page shown before, with its background picture ("同じ") or none, and one
// empty line record.
constexpr const char* kClearWithPicture = "-----同じ背景画で消去：,,同じ,,,,,,,0,0,0,0,,,,";
constexpr const char* kClearWithColour = "-----同じ背景色で消去：,,,,,,,,,0,0,0,0,,,,";
constexpr const char* kEmptyLineRecord = ",,,,,,,,,,";

} // namespace

// ---------------------------------------------------------------------------
// What the page sender asks of the window

bool TF_slide_mae::SendSteps::warningsOn() const { return w_.mainWindow().CheckBox19->Checked(); }

void TF_slide_mae::SendSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

void TF_slide_mae::SendSteps::logLine(const std::string& tag, const std::string& text)
{
    w_.mainWindow().AppendExplanationLog(tag, text);
}

void TF_slide_mae::SendSteps::copyToThisPc(const std::string& datagram)
{
    w_.mainWindow().CopyToThisPc(PortRole::Slide, datagram);
}

// ---------------------------------------------------------------------------
// Sending the selected page

int TF_slide_mae::SendSlideA() { return sendSlide(0); }

int TF_slide_mae::SendSlideB() { return sendSlide(1); }

int TF_slide_mae::SendSlideC() { return sendSlide(2); }

int TF_slide_mae::sendSlide(int r)
{
    Roll& roll = this->roll(r);
    ui::RichEdit& list = *roll.index;
    if (Visible())
        list.SetFocus();
    const int n = list.lineAt(list.SelStart());
    list.selectLine(n);
    list.setSelLength(0);
    // On the end line, or in an emptied list, the page loaded last from
    // this roll goes again.
    loadSlide(r, n);
    // Before any page of this roll was loaded there is nothing to send: a
    // lone "$set$" would show the receiver's held page again.
    if (!roll.pageLine->Text().empty())
        sender_->sendPage({roll.pageLine->Text(), roll.records->lines()});
    list.selectLine(n + 1);
    list.setTopLine(list.TopLine() + 1);
    return 0;
}

int TF_slide_mae::SendSlideLine(const Bytes& text) { return sender_->sendLine(text); }

// ---------------------------------------------------------------------------
// The keys of the index lists

void TF_slide_mae::RichEdit3KeyDown(int& key, ui::ShiftState shift) { indexKeyDown(0, key, shift); }

void TF_slide_mae::RichEdit4KeyDown(int& key, ui::ShiftState shift) { indexKeyDown(1, key, shift); }

void TF_slide_mae::RichEdit7KeyDown(int& key, ui::ShiftState shift) { indexKeyDown(2, key, shift); }

void TF_slide_mae::indexKeyDown(int r, int& key, ui::ShiftState shift)
{
    ui::RichEdit& list = *roll(r).index;
    if (slides::isIndexSendKey(key)) {
        sendSlide(r);
    } else if (key == ui::kVkDown) {
        list.selectLine(list.lineAt(list.SelStart()) + 1);
        list.setTopLine(list.TopLine() + 1);
    } else if (key == ui::kVkUp) {
        const int n = list.lineAt(list.SelStart());
        list.selectLine(n);
        list.setSelLength(0);
        // On the first line the list has the key.
        if (n == 0)
            return;
        list.selectLine(n - 1);
        list.setTopLine(list.TopLine() - 1);
    }
    // The list is never typed in nor moved by itself; with Alt held it has
    // the key too.
    if (!shift.alt)
        key = 0;
}

// ---------------------------------------------------------------------------
// The clear-display pages

void TF_slide_mae::sendClearPage(const char* utf8PageLine)
{
    sender_->sendPage({sj(utf8PageLine), {kEmptyLineRecord}});
    FocusSlideRoll();
}

void TF_slide_mae::Button10Click() { sendClearPage(kClearWithPicture); }

void TF_slide_mae::Button11Click() { sendClearPage(kClearWithColour); }

// ---------------------------------------------------------------------------
// The relay to the display edition on this PC

void TF_slide_mae::NMUDP1DataReceived(const Bytes& received, const std::string& fromAddress)
{
    // The station has dropped datagrams of 2048 bytes or more and deciphered
    // the rest while the cipher is on. Only the member rule's senders reach
    // the display here: it takes 127.0.0.1 on trust. What came from this
    // PC while the copy is on never goes back to it.
    if (!main_.TakesWindowChangesFrom(fromAddress))
        return;
    const Bytes text = received.substr(0, received.find('\0'));
    if (text.empty())
        return;
    main_.RelayToThisPc(PortRole::Slide, text);
}

} // namespace mirelo::input
