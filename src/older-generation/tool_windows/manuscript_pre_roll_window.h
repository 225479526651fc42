#pragma once
// ManuscriptPreRollWindow (TForm10): the older generation's window "原稿・前ロール(ctrl+m)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm10 final : public ToolWindow {
public:
    TForm10(ui::Application& app, Services& services, Tvesk2e& main);
    // The blank lines above the first numbered line of the context memos.
    int TopPadLines = 8;

    // ==== the cue side (manuscript_pre_roll_cue.cpp): per roll A, B, C the
    // follow check, the hidden cue box and roll text, the context memos
    // above and below, the current-line box and the line number box.
    struct CueRoll {
        ui::CheckBox* follow = nullptr;
        ui::Edit* cue = nullptr;
        ui::RichEdit* text = nullptr;
        ui::Memo* upper = nullptr;
        ui::RichEdit* current = nullptr;
        ui::Edit* number = nullptr;
        ui::Memo* lower = nullptr;
    };
    CueRoll cueRoll(int roll) const; // 0 A, 1 B, 2 C
    // The roll's line number box changed: sent on while this PC moves the
    // others' rolls, the roll follows and the number is not the cue's.
    void lineNumberChange(int roll);
    // Re-positions the roll on the main window's current line: the line
    // into the current-line box (the context memos are the window's own).
    void ShowPreRollLineA() { showPreRollLine(0); }
    void ShowPreRollLineB() { showPreRollLine(1); }
    void ShowPreRollLineC() { showPreRollLine(2); }
    void showPreRollLine(int roll);
    int ShowPreRollLineCalls = 0;
    ui::CheckBox* CheckBox17 = nullptr; // "A"
    ui::CheckBox* CheckBox18 = nullptr; // "B"
    ui::CheckBox* CheckBox19 = nullptr; // "C"
    ui::CheckBox* CheckBox9 = nullptr;  // "他のパソコンのロールを動かす。"
    ui::CheckBox* CheckBox10 = nullptr; // "他のパソコンから動かしてもらう。"
    ui::Edit* Edit55 = nullptr;
    ui::Edit* Edit74 = nullptr;
    ui::Edit* Edit75 = nullptr;
    ui::RichEdit* RichEdit7 = nullptr;
    ui::RichEdit* RichEdit10 = nullptr;
    ui::RichEdit* RichEdit17 = nullptr;
    ui::Memo* Memo6 = nullptr;
    ui::Memo* Memo4 = nullptr;
    ui::Memo* Memo2 = nullptr;
    ui::RichEdit* RichEdit9 = nullptr;
    ui::RichEdit* RichEdit12 = nullptr;
    ui::RichEdit* RichEdit15 = nullptr;
    ui::Edit* Edit46 = nullptr;
    ui::Edit* Edit76 = nullptr;
    ui::Edit* Edit47 = nullptr;
    ui::Memo* Memo5 = nullptr;
    ui::Memo* Memo3 = nullptr;
    ui::Memo* Memo1 = nullptr;

private:
    void createCueSide();
    // ==== end of the cue side
};

} // namespace mirelo::older
