// The pre-roll cue: the manuscript pre-roll's line numbers to the members,
// and the receiver that moves the roll that follows them.
#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/manuscript_pre_roll_window.h"
#include "suite/lan/pre_roll_cue.h"

#include <cstdlib>

namespace mirelo::older {

void Tvesk2e::SendPreRollCue(const Bytes& text) { LanStation.sendToMembers(lan::PortRole::Cue, text); }

void Tvesk2e::NMUDP5DataReceived(const std::string& fromAddress, const Bytes& text)
{
    if (!program_.toolWindowsCreated())
        return;
    TForm10& rolls = program_.manuscriptPreRollWindow();
    if (!rolls.CheckBox10->Checked())
        return;
    // A cue moves a window: only ours move it.
    if (!LanStation.acceptsWindowChangesFrom(fromAddress))
        return;
    int roll = 0;
    while (roll < 3 && !rolls.cueRoll(roll).follow->Checked())
        ++roll;
    if (roll == 3)
        return;
    const TForm10::CueRoll r = rolls.cueRoll(roll);
    r.cue->setText(text);
    const std::optional<int> n = lan::parseLineCue(text);
    if (!n || *n < 1 || *n > r.text->lineCount())
        return;
    int& current = roll == 0 ? RollLineA : roll == 1 ? RollLineB : RollLineC;
    const int delta = *n - current;
    r.upper->scrollLines(delta);
    r.current->clear();
    r.current->addLine(r.text->line(*n - 1));
    r.number->setText(r.cue->Text());
    current = *n;
    r.lower->scrollLines(delta);
    const int lineHeight = std::abs(r.upper->fontHeight());
    const int fits = lineHeight > 0 ? (r.upper->clientHeight() + 1) / lineHeight : 0;
    if (rolls.TopPadLines + *n <= fits)
        rolls.showPreRollLine(roll);
}

} // namespace mirelo::older
