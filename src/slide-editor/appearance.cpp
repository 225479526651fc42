// The colours of the editor window: the background of the six text boxes
// from the pages "操作の流れ" and "編集", and the window's colour and its
// explanation text colour from the page "その他".
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

// The two green notes of the group "完成したスライド前ロールから設定を読み込む",
// which keep their own colour.
constexpr const char* kGreenNotes[] = {"Label205", "Label206"};

constexpr ui::Color kNoteGreen = 32768; // the class library's clGreen

bool isGreenNote(const ui::Label& l) { return l.Name() == kGreenNotes[0] || l.Name() == kGreenNotes[1]; }

} // namespace

void TF_slide_editer::createColourControls()
{
    Button37 = place<ui::Button>(TabSheet1, "Button37", 236, 44, 60, 22, sj("背景色"));
    Button56 = place<ui::Button>(PageOperations, "Button56", 120, 2, 60, 24, sj("背景色"));
    auto* look = place<ui::GroupBox>(TabSheet4, "GroupBoxWindowColours", 8, 8, 300, 52, sj("ページの背景色などの変更"));
    Button117 = place<ui::Button>(look, "Button117", 8, 20, 80, 24, sj("背景色"));
    Button118 = place<ui::Button>(look, "Button118", 96, 20, 80, 24, sj("説明文色"));
    Button37->OnClick = [this] { Button37Click(); };
    Button56->OnClick = [this] { Button56Click(); };
    Button117->OnClick = [this] { Button117Click(); };
    Button118->OnClick = [this] { Button118Click(); };

    // The group's two green notes, where it does not have them yet.
    bool have[2] = {false, false};
    ui::eachLabel(*GroupBox6, [&have](ui::Label& l) {
        for (int i = 0; i < 2; ++i)
            have[i] = have[i] || l.Name() == kGreenNotes[i];
    });
    const char* const notes[] = {"＜注意＞スライドエディターで作ったスライド前ロール", "から設定を読み込んでください。"};
    for (int i = 0; i < 2; ++i) {
        if (have[i])
            continue;
        auto* note = place<ui::Label>(GroupBox6, kGreenNotes[i], 8, 82 + i * 16, 400, 14, sj(notes[i]));
        ui::FontSpec f = note->font();
        f.Color = kNoteGreen;
        note->setFont(f);
    }
}

void TF_slide_editer::colourSixBoxes(ui::ColorDialog& dialog, ui::Control& focus)
{
    if (dialog.Execute(services_.dialogs)) {
        for (ui::Memo* box : {RichEdit4, RichEdit8, RichEdit9, RichEdit11, Memo2, Memo4})
            box->setColor(dialog.Color);
    }
    focus.SetFocus();
}

void TF_slide_editer::Button37Click() { colourSixBoxes(ColorDialog1, *RichEdit9); }

void TF_slide_editer::Button56Click() { colourSixBoxes(ColorDialog1, *RichEdit4); }

void TF_slide_editer::Button117Click()
{
    if (!ColorDialog4.Execute(services_.dialogs))
        return;
    setColor(ColorDialog4.Color);
    // Hidden and shown again, so that every page repaints in it.
    Hide();
    Show();
}

void TF_slide_editer::Button118Click()
{
    if (!ColorDialog4.Execute(services_.dialogs))
        return;
    ui::FontSpec f = font();
    f.Color = ColorDialog4.Color;
    setFont(f);
    SetExplanationTextColor(ColorDialog4.Color);
}

void TF_slide_editer::SetExplanationTextColor(ui::Color colour)
{
    ui::eachLabel(*this, [colour](ui::Label& l) {
        if (isGreenNote(l))
            return;
        ui::FontSpec f = l.font();
        f.Color = colour;
        l.setFont(f);
    });
}

} // namespace mirelo::slide_editor
