#pragma once
// The liaison window's panes as every program has them: the history with
// its bound, the flash of both panes on a receipt, and the delivery of a
// message to all (the classful broadcast, the address it went to kept in
// the hidden box) or to the checked members. What a program adds (the
// sender's name, the time stamp, the record) it does around these calls.

#include "suite/lan/station.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <string>

namespace mirelo::lan::forms {

struct LiaisonControls {
    ui::CheckBox* CheckBox1 = nullptr; // "全員送信"
    ui::Edit* Edit71 = nullptr;        // hidden: the broadcast address last used
    ui::RichEdit* RichEdit1 = nullptr; // the message box
    ui::RichEdit* RichEdit2 = nullptr; // the history
    ui::ColorDialog* ColorDialog1 = nullptr; // the background on receipt
    ui::ColorDialog* ColorDialog2 = nullptr; // the normal background
    ui::Timer* Timer1 = nullptr;       // the flash's end
};

// How long both panes show the receipt colour.
inline constexpr int kLiaisonFlashMs = 2000;

class LiaisonPanes {
public:
    LiaisonPanes(Station& station, const LiaisonControls& controls) : station_(station), c_(controls) {}

    // A line at the end of the history; the oldest paragraphs give way
    // whole when the history would pass its bound.
    void addHistoryLine(const std::string& line);
    // Both panes in one background colour.
    void setBoxesColour(ui::Color c);
    // A receipt: both panes in the receipt colour until the timer ends it.
    void flash();
    // The timer: the normal colour again, and the timer stopped.
    void flashEnd();
    // A wire text (enciphered already while the cipher is on) to the
    // classful broadcast of the own address; the address it went to into
    // the hidden box, which is left as it was when nothing went.
    void broadcast(const std::string& wireText);
    // A wire text as the switch "全員送信" says. False when it was for all
    // and nothing went (a bad own address, told by the station): the
    // message box keeps its text to be sent again.
    bool deliver(const std::string& wireText);

private:
    Station& station_;
    LiaisonControls c_;
};

} // namespace mirelo::lan::forms
