// The manuscript pre-roll's cue side: the rolls' follow checks, cue boxes
// and line boxes that the main window's cue receiver moves, and the line
// number boxes that send a cue on.
#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/manuscript_pre_roll_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;

// Builds the three rolls from parallel tables, index 0 to 2 for A to C. Each table must keep the
// same order as cueRoll, or a roll would drive another's boxes.
void TForm10::createCueSide()
{
    using ui::place;
    auto* group = place<ui::GroupBox>(this, "GroupBox1", 4, 4, 420, 66, sj("前ロール連動スクロール"));
    CheckBox17 = place<ui::CheckBox>(group, "CheckBox17", 8, 18, 40, 20, "A");
    CheckBox18 = place<ui::CheckBox>(group, "CheckBox18", 52, 18, 40, 20, "B");
    CheckBox19 = place<ui::CheckBox>(group, "CheckBox19", 96, 18, 40, 20, "C");
    CheckBox9 = place<ui::CheckBox>(group, "CheckBox9", 140, 18, 270, 20, sj("他のパソコンのロールを動かす。"));
    CheckBox10 = place<ui::CheckBox>(group, "CheckBox10", 140, 40, 270, 20, sj("他のパソコンから動かしてもらう。"));
    struct Names {
        const char *cue, *text, *upper, *current, *number, *lower;
    };
    const Names names[3] = {{"Edit55", "RichEdit7", "Memo6", "RichEdit9", "Edit46", "Memo5"},
                            {"Edit74", "RichEdit10", "Memo4", "RichEdit12", "Edit76", "Memo3"},
                            {"Edit75", "RichEdit17", "Memo2", "RichEdit15", "Edit47", "Memo1"}};
    ui::Edit** cues[3] = {&Edit55, &Edit74, &Edit75};
    ui::RichEdit** texts[3] = {&RichEdit7, &RichEdit10, &RichEdit17};
    ui::Memo** uppers[3] = {&Memo6, &Memo4, &Memo2};
    ui::RichEdit** currents[3] = {&RichEdit9, &RichEdit12, &RichEdit15};
    ui::Edit** numbers[3] = {&Edit46, &Edit76, &Edit47};
    ui::Memo** lowers[3] = {&Memo5, &Memo3, &Memo1};
    // The hidden cue box and roll text share the upper memo's place at top 74. They only hold
    // data, so the overlap does not show.
    for (int r = 0; r < 3; ++r) {
        // Columns are 200 apart and 196 wide: roll 2 starts at 4 + 400 = 404.
        const int x = 4 + r * 200;
        *cues[r] = place<ui::Edit>(this, names[r].cue, x, 74, 60, 22);
        (*cues[r])->setVisible(false);
        *texts[r] = place<ui::RichEdit>(this, names[r].text, x, 74, 196, 60);
        (*texts[r])->setVisible(false);
        *uppers[r] = place<ui::Memo>(this, names[r].upper, x, 74, 196, 120);
        *currents[r] = place<ui::RichEdit>(this, names[r].current, x, 196, 196, 24);
        *numbers[r] = place<ui::Edit>(this, names[r].number, x, 222, 60, 22);
        *lowers[r] = place<ui::Memo>(this, names[r].lower, x, 246, 196, 120);
        (*numbers[r])->OnChange = [this, r]() { lineNumberChange(r); };
    }
}

// Gathers one roll's controls from the fields. The pointers are null until createCueSide has run,
// and an index other than 0 or 1 gives roll C.
TForm10::CueRoll TForm10::cueRoll(int roll) const
{
    switch (roll) {
    case 0:
        return {CheckBox17, Edit55, RichEdit7, Memo6, RichEdit9, Edit46, Memo5};
    case 1:
        return {CheckBox18, Edit74, RichEdit10, Memo4, RichEdit12, Edit76, Memo3};
    default:
        return {CheckBox19, Edit75, RichEdit17, Memo2, RichEdit15, Edit47, Memo1};
    }
}

void TForm10::lineNumberChange(int roll)
{
    const CueRoll r = cueRoll(roll);
    // The comparison is between texts, not numbers, so "012" differs from "12" and would be sent.
    if (!CheckBox9->Checked() || !r.follow->Checked() || r.number->Text() == r.cue->Text())
        return;
    // The cue box is updated before sending, so it holds the last number sent and the same number
    // is not sent twice. With cue 11 and number 12, 12 goes out and the cue becomes 12.
    r.cue->setText(r.number->Text());
    main_.SendPreRollCue(r.number->Text());
}

void TForm10::showPreRollLine(int roll)
{
    // Counts calls, including those that return below without showing a line.
    ++ShowPreRollLineCalls;
    const CueRoll r = cueRoll(roll);
    const int line = roll == 0 ? main_.RollLineA : roll == 1 ? main_.RollLineB : main_.RollLineC;
    // Lines count from 1 here. Zero, a negative number or one past the end leaves the current-line
    // box as it was.
    if (line < 1 || line > r.text->lineCount())
        return;
    r.current->clear();
    r.current->addLine(r.text->line(line - 1));
}

} // namespace mirelo::older
