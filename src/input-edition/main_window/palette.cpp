// Send-to-all, palette sending and correction mode, and the window switches
// of the page "補助Ｗ" that hold the template pre-roll and the eight-person
// monitor in front.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;
using ui::place;

void Tvesk2e::wirePalette()
{
    Button37 = place<ui::Button>(TabAux, "Button37", 158, 112, 140, 24, sj("テンプレート前ロール"));

    CheckBox21->OnClick = [this]() { CheckBox21Click(); };
    CheckBox73->OnClick = [this]() { CheckBox73Click(); };
    CheckBox85->OnClick = [this]() { CheckBox85Click(); };
    Button37->OnClick = [this]() { Button37Click(); };
    CheckBox10->OnClick = [this]() { CheckBox10Click(); };
    CheckBox14->OnClick = [this]() { CheckBox14Click(); };
}

// ---------------------------------------------------------------------------
// Palette sending

void Tvesk2e::SendTextToPalette(const Bytes& text)
{
    // The palette socket is the check palette window's, which the station
    // holds: the ticked members in slot order, no copy to this PC, and no
    // check of any address (a bad one only loses its datagram).
    LanStation.sendToMembers(PortRole::Palette, LanStation.encipherIfOn(text));
}

void Tvesk2e::CheckBox21Click()
{
    if (!CheckBox21->Checked()) {
        CheckBox30->setVisible(true);
        CheckBox31->setVisible(true);
        Button23->setVisible(true);
        return;
    }
    // In this order: each tick that changes runs its handler at once.
    if (program_.toolWindowsCreated())
        program_.checkPaletteWindow().Hide();
    Button23->setVisible(false);
    CheckBox73->setChecked(false);
    CheckBox11->setChecked(true);
    CheckBox30->setChecked(false);
    CheckBox30->setVisible(false);
    CheckBox31->setChecked(false);
    CheckBox31->setVisible(false);
}

// The tick is read where it is used.
void Tvesk2e::CheckBox73Click() {}

// ---------------------------------------------------------------------------
// Correction mode

namespace {

// The replay onto this window's display: the edit commands were held in
// their places too.
class HeldLinesReplay final : public caption::forms::HeldLinesView {
public:
    explicit HeldLinesReplay(Tvesk2e& w) : w_(w) {}
    void applyReceivedUndo() override { w_.ApplyReceivedUndo(); }
    void showReceivedText(const std::string& text) override { w_.ShowReceivedText(text); }
    bool holdsEditCommands() const override { return true; }
    void deleteLastCharacter() override { w_.DeleteLastDisplayedChar(); }
    void clearScreen() override { w_.ClearScreen(); }

private:
    Tvesk2e& w_;
};

} // namespace

void Tvesk2e::CheckBox85Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm8& held = program_.heldLinesMonitorWindow();
    if (CheckBox85->Checked()) {
        // Every switch-on starts empty: no line is replayed twice.
        held.clearHeldLines();
        return;
    }
    // The mode is already off, so nothing replayed here is held again, and
    // the loop never runs meanwhile: no line can come between two of these.
    const TForm8::Taken taken = held.takeHeldLines();
    HeldLinesReplay replay(*this);
    caption::forms::replayHeldLines(taken, replay);
    // The replayed lines stand on the screen at once instead of scrolling
    // in. A screen that "cls" emptied shows the rows below the buffer's end
    // and keeps them: what came after the clearing fills it from the top,
    // as it would have live, and a mode switched with nothing held leaves
    // a cleared screen cleared.
    caption::ScrollState& scroll = Screen.scroll();
    scroll.LineCount = RichEdit2->lineCount();
    scroll.ShownLine = std::max(scroll.ShownLine, scroll.LineCount);
    RedrawScreen1();
    if (scroll.Image2Mode)
        RedrawScreen2();
    if (taken.dropped > 0)
        AppendExplanationLog(sj("修正モード:"), sj("保留行が上限の") + text::intToStr(TForm8::kMaxHeldLines) +
                                                 sj("行を超えたため、") + text::intToStr(taken.dropped) +
                                                 sj("行を捨てました。"));
}

// ---------------------------------------------------------------------------
// The window switches

void Tvesk2e::Button37Click()
{
    program_.templatePreRollWindow().Show();
    PageControl1->setActivePage(TabSheet1);
}

namespace {

ui::Form::Style styleOf(const ui::CheckBox& tick)
{
    return tick.Checked() ? ui::Form::Style::StayOnTop : ui::Form::Style::Normal;
}

} // namespace

// The settings may set these ticks before the windows exist; the windows
// are made stay-on-top, as the ticks' defaults are.
void Tvesk2e::CheckBox10Click()
{
    if (program_.toolWindowsCreated())
        program_.templatePreRollWindow().setFormStyle(styleOf(*CheckBox10));
}

void Tvesk2e::CheckBox14Click()
{
    if (program_.toolWindowsCreated())
        program_.eightPersonMonitorWindow().setFormStyle(styleOf(*CheckBox14));
}

} // namespace mirelo::input
