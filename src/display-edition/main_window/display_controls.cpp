// Controls and handlers of the caption screen: the screen images, the scroll
// tick, and the edits and switches of rows, spacing, step and acceleration,
// created after the form's own controls like the rest of its resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;

void Tvesk2e::createDisplayControls()
{
    // The display box's font and colour are the caption screen's font and
    // background: "ＭＳ Ｐゴシック" at 36 points (48 pixels) on white. Its word
    // wrap breaks a line wider than the panel into rows.
    RichEdit2->setColor(ui::clWhite);
    ui::FontSpec displayFont = RichEdit2->font();
    displayFont.Name = sj("ＭＳ Ｐゴシック");
    displayFont.Size = 36;
    RichEdit2->setFont(displayFont);

    // The screen images stand over the display box, which is parked below
    // them; Image2 is the frameless display's and hidden in the framed window.
    Image1 = place<ui::Image>(Panel6, "Image1", 0, 0, Panel6->Width(), Panel6->Height());
    Image2 = place<ui::Image>(Panel6, "Image2", 0, 0, Panel6->Width(), Panel6->Height());
    Image2->setVisible(false);
    Memo3 = place<ui::Memo>(Panel6, "Memo3", 0, 0, Panel6->Width(), Panel6->Height());
    Memo3->setVisible(false);

    Timer1 = Control::create<ui::Timer>(this, "Timer1", 0, true);

    // Page "表示１". The scroll-speed group belongs to the page "表示２",
    // which is not built; it stands here until that page exists.
    ui::TabSheet* d = TabDisplay1;
    CheckBox13 = place<ui::CheckBox>(d, "CheckBox13", 4, 202, 160, 20, sj("縦書き表示"));
    auto* rows = place<ui::GroupBox>(d, "GroupBox22", 330, 78, 300, 44, sj("行数マニュアル調整"));
    place<ui::Label>(rows, "Label8", 4, 20, 30, 14, sj("行数"));
    Edit8 = place<ui::Edit>(rows, "Edit8", 36, 16, 40, 20, sj("6"));
    place<ui::Label>(rows, "Label12", 84, 20, 30, 14, sj("行間"));
    Edit12 = place<ui::Edit>(rows, "Edit12", 116, 16, 40, 20, sj("60"));

    auto* speed = place<ui::GroupBox>(d, "GroupBox23", 330, 124, 300, 90, sj("表示部スクロール速度"));
    place<ui::Label>(speed, "Label9", 4, 20, 90, 14, sj("ｽｸﾛｰﾙ・移動量"));
    Edit9 = place<ui::Edit>(speed, "Edit9", 96, 16, 40, 20, sj("2"));
    place<ui::Label>(speed, "Label10", 140, 20, 40, 14, sj("ドット"));
    place<ui::Label>(speed, "Label43", 4, 44, 80, 14, sj("未表示行数が"));
    Edit43 = place<ui::Edit>(speed, "Edit43", 86, 40, 40, 20, sj("5"));
    place<ui::Label>(speed, "Label44", 130, 44, 80, 14, sj("行になったら"));
    Edit44 = place<ui::Edit>(speed, "Edit44", 4, 64, 40, 20, sj("2"));
    place<ui::Label>(speed, "Label45", 48, 68, 120, 14, sj("倍に加速する。"));
    CheckBox44 = place<ui::CheckBox>(d, "CheckBox44", 4, 224, 160, 20, sj("自動調整する。"), true);

    // Mirrors and boxes of pages not built yet, kept hidden.
    auto* hidden = place<ui::Panel>(d, "Panel30", 0, 0, 10, 10);
    hidden->setVisible(false);
    Edit10 = place<ui::Edit>(hidden, "Edit10", 0, 0, 40, 20, sj("30"));
    Edit19 = place<ui::Edit>(hidden, "Edit19", 0, 0, 40, 20, sj("2"));
    Edit21 = place<ui::Edit>(hidden, "Edit21", 0, 0, 40, 20, sj("2"));
    Edit2 = place<ui::Edit>(hidden, "Edit2", 0, 0, 40, 20, sj("640"));
    Edit4 = place<ui::Edit>(hidden, "Edit4", 0, 0, 40, 20, sj("480"));
    Edit77 = place<ui::Edit>(this, "Edit77", 0, 0, 10, 10);
    Edit77->setVisible(false);

    Timer1->OnTimer = [this]() { Timer1Timer(); };
    Edit8->OnChange = [this]() { Edit8Change(); };
    Edit9->OnChange = [this]() { Edit9Change(); };
    Edit10->OnChange = [this]() { Edit10Change(); };
    Edit11->OnChange = [this]() { Edit11Change(); };
    Edit12->OnChange = [this]() { Edit12Change(); };
    Edit43->OnChange = [this]() { Edit43Change(); };
    Edit44->OnChange = [this]() { Edit44Change(); };
    CheckBox13->OnClick = [this]() { CheckBox13Click(); };
    CheckBox67->OnClick = [this]() { CheckBox67Click(); };
    CheckBox84->OnClick = [this]() { CheckBox84Click(); };
    OnResize = [this]() { FormResize(); };
}

} // namespace mirelo::display
