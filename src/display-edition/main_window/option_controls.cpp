// The option controls of the main window that the settings name while the
// features behind them are still to come: the desktop and web covers, the
// transparency, front and cursor options, the
// eight-person monitor's front switch, the liaison sender name and the
// button that asks the partner for its look. They are created with their
// captions and defaults like the rest of the form resource, on the pages
// their groups belong to; their handlers come with their features.
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

namespace {

// The explanatory texts of the pages are green until the user picks
// another colour for them.
constexpr ui::Color kExplanationColour = 0x008000;

} // namespace

void Tvesk2e::createOptionControls()
{
    // ---- page "表示１": the covers, below the display part's font buttons.
    ui::TabSheet* d = TabDisplay1;
    auto* cover = place<ui::GroupBox>(d, "GroupBox6", 4, 312, 250, 132, sj("デスクトップをカバー"));
    CheckBox30 = place<ui::CheckBox>(cover, "CheckBox30", 8, 18, 110, 20, sj("単一色でカバー"));
    CheckBox31 = place<ui::CheckBox>(cover, "CheckBox31", 120, 18, 124, 20, sj("画でカバー(JPEG可)"));
    Label6 = place<ui::Label>(cover, "Label6", 120, 40, 122, 14, sj("読み込み無し"));
    CheckBox20 = place<ui::CheckBox>(cover, "CheckBox20", 8, 58, 170, 20, sj("URLやhtmlﾌｧｲﾙでｶﾊﾞｰ"));
    Edit16 = place<ui::Edit>(cover, "Edit16", 8, 80, 234, 22, Bytes(kDefaultWebCoverAddress));
    CheckBox21 = place<ui::CheckBox>(cover, "CheckBox21", 8, 106, 150, 20, sj("htmlを操作不可に"));
    ColorDialog6.Color = ui::clBlack;

    auto* partner = place<ui::GroupBox>(d, "GroupBox7", 260, 298, 250, 50,
                                        sj("パートナーと位置・大きさ・行数を合わせる"));
    Button18 = place<ui::Button>(partner, "Button18", 8, 18, 80, 24, sj("合わせる"));
    Button18->OnClick = [this]() { Button18Click(); };

    // ---- page "表示２": below the scroll speed, and beside the background
    // pictures.
    ui::TabSheet* d2 = TabDisplay2;
    auto* clear = place<ui::GroupBox>(d2, "GroupBox8", 4, 264, 330, 112, sj("透明"));
    CheckBox10 = place<ui::CheckBox>(clear, "CheckBox10", 8, 18, 240, 20, sj("表示部背景色でクロマキーする"));
    CheckBox11 = place<ui::CheckBox>(clear, "CheckBox11", 8, 40, 200, 20, sj("フェードアウト／イン"));
    place<ui::Label>(clear, "LabelFadeOut", 8, 68, 84, 14, sj("アウト（透明）"));
    TrackBar1 = place<ui::TrackBar>(clear, "TrackBar1", 94, 62, 180, 28, 0, 255, 255);
    TrackBar1->setFrequency(10);
    TrackBar1->setTabStop(false);
    place<ui::Label>(clear, "LabelFadeIn", 278, 68, 40, 14, sj("イン"));
    // The label whose font colour stands for every explanatory text.
    Label34 = place<ui::Label>(clear, "Label34", 8, 92, 314, 14, sj("●表示部背景を透明化します。"));
    ui::FontSpec explanation = Label34->font();
    explanation.Color = kExplanationColour;
    Label34->setFont(explanation);

    auto* front = place<ui::GroupBox>(d2, "GroupBox9", 4, 380, 330, 46, sj("PowerPointの前面に表示"));
    CheckBox19 = place<ui::CheckBox>(front, "CheckBox19", 8, 18, 240, 20, sj("表示部とﾃﾛｯﾌﾟを前面にする"));

    auto* cursor = place<ui::GroupBox>(d2, "GroupBox10", 340, 322, 220, 46, sj("マウスカーソルの非表示"));
    CheckBox68 = place<ui::CheckBox>(cursor, "CheckBox68", 8, 18, 200, 20, sj("クリックすると消える"));

    // ---- page "補助Ｗ": the eight-person monitor's front switch under its
    // group, and the liaison window's sender name.
    CheckBox14 = place<ui::CheckBox>(TabAux, "CheckBox14", 258, 52, 200, 20, sj("常に前面にする"), true);
    auto* liaison = place<ui::GroupBox>(TabAux, "GroupBox11", 250, 78, 240, 50, sj("連絡用ウィンド"));
    place<ui::Label>(liaison, "LabelSenderName", 8, 21, 60, 14, sj("発信者名"));
    Edit97 = place<ui::Edit>(liaison, "Edit97", 70, 18, 162, 22);
}

} // namespace mirelo::display
