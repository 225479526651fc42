// The option controls of the main window for its appearance and its tool
// windows: the desktop and web covers, the transparency, front and cursor
// options, the background switch, the liaison window's sender name and
// buttons, and the button that asks the partner for its look. They are
// created with their captions and defaults like the rest of the form
// resource, on the pages their groups belong to; their handlers are in
// covers.cpp, appearance.cpp and window_switching.cpp.
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

namespace {

// The explanatory texts of the pages are green until the user picks
// another colour for them.
constexpr ui::Color kExplanationColour = 0x008000;

ui::Label* explanation(ui::Control* group, const char* name, int left, int top, int width, const char* utf8)
{
    auto* l = place<ui::Label>(group, name, left, top, width, 14, sj(utf8));
    ui::FontSpec f = l->font();
    f.Color = kExplanationColour;
    l->setFont(f);
    return l;
}

} // namespace

void createOptionControls(Tvesk2e& w)
{
    // ---- page "表示１": the covers, in the left column below the options
    // of the display part.
    ui::TabSheet* d = w.TabDisplay1;
    auto* cover = place<ui::GroupBox>(d, "GroupBox6", 4, 258, 250, 194, sj("デスクトップをカバー"));
    w.CheckBox30 = place<ui::CheckBox>(cover, "CheckBox30", 8, 14, 100, 20, sj("単一色でカバー"));
    w.CheckBox49 = place<ui::CheckBox>(cover, "CheckBox49", 110, 14, 138, 20, sj("２ｎｄモニタをカバー"));
    w.CheckBox31 = place<ui::CheckBox>(cover, "CheckBox31", 8, 36, 128, 20, sj("画でカバー(JPEG可)"));
    w.Button7 = place<ui::Button>(cover, "Button7", 140, 34, 70, 22, sj("カバー色"));
    w.Image7 = place<ui::Image>(cover, "Image7", 8, 60, 89, 57);
    w.Image7->setStretch(true);
    w.Button78 = place<ui::Button>(cover, "Button78", 100, 58, 96, 22, sj("カバー画読込"));
    w.Label6 = place<ui::Label>(cover, "Label6", 100, 82, 144, 14, sj("読み込み無し"));
    w.Label8 = explanation(cover, "Label8", 100, 96, 144, "背景画ファイルはＭｉｒｅｌｏと同じフォルダーに置く");
    w.Label8->setHeight(42);
    w.Label8->setWordWrap(true);
    // The web cover's switch and its file button on one row, the address
    // and the switch that locks the page on the next: side by side the two
    // switches are wider in our fonts than the group.
    w.CheckBox20 = place<ui::CheckBox>(cover, "CheckBox20", 8, 142, 140, 20, sj("URLやhtmlﾌｧｲﾙでｶﾊﾞｰ"));
    w.Button27 = place<ui::Button>(cover, "Button27", 158, 141, 88, 22, sj("htmlﾌｧｲﾙ読込"));
    w.Edit16 = place<ui::Edit>(cover, "Edit16", 8, 166, 120, 22, Bytes(w.kDefaultWebCoverAddress));
    w.CheckBox21 = place<ui::CheckBox>(cover, "CheckBox21", 132, 167, 114, 20, sj("htmlを操作不可に"));
    w.ColorDialog6.Color = ui::clBlack;

    auto* partner = place<ui::GroupBox>(d, "GroupBox7", 260, 298, 250, 50,
                                        sj("パートナーと位置・大きさ・行数を合わせる"));
    w.Button18 = place<ui::Button>(partner, "Button18", 8, 18, 80, 24, sj("合わせる"));
    w.Button18->OnClick = [&w]() { w.Button18Click(); };

    // ---- page "表示２": below the scroll speed, and beside the background
    // pictures.
    ui::TabSheet* d2 = w.TabDisplay2;
    auto* clear = place<ui::GroupBox>(d2, "GroupBox8", 4, 264, 330, 186, sj("透明"));
    {
        auto* only = place<ui::Label>(clear, "Label20", 8, 18, 314, 14, sj("WIN2000以降のみで有効です。"));
        ui::FontSpec f = only->font();
        f.Color = ui::clRed;
        f.Bold = true;
        only->setFont(f);
    }
    w.CheckBox10 = place<ui::CheckBox>(clear, "CheckBox10", 8, 36, 240, 20, sj("表示部背景色でクロマキーする"));
    // The label whose font colour stands for every explanatory text.
    w.Label34 = explanation(clear, "Label34", 8, 58, 314, "●表示部背景を透明化します。");
    w.CheckBox11 = place<ui::CheckBox>(clear, "CheckBox11", 8, 80, 150, 20, sj("フェードアウト／イン"));
    w.Label23 = place<ui::Label>(clear, "Label23", 160, 83, 40, 14, sj("255"));
    explanation(clear, "Label21", 8, 102, 314, "●メインウィンドを透明にします。");
    place<ui::Label>(clear, "LabelFadeOut", 8, 128, 84, 14, sj("アウト（透明）"));
    w.TrackBar1 = place<ui::TrackBar>(clear, "TrackBar1", 94, 122, 180, 28, 0, 255, 255);
    w.TrackBar1->setFrequency(10);
    w.TrackBar1->setTabStop(false);
    place<ui::Label>(clear, "LabelFadeIn", 278, 128, 40, 14, sj("イン"));

    auto* cursor = place<ui::GroupBox>(d2, "GroupBox10", 340, 322, 290, 62, sj("マウスカーソルの非表示"));
    w.CheckBox68 = place<ui::CheckBox>(cursor, "CheckBox68", 8, 16, 200, 20, sj("クリックすると消える"));
    explanation(cursor, "Label26", 8, 40, 274, "●「指」「非表示」「通常」の順に変化します。");

    auto* front = place<ui::GroupBox>(d2, "GroupBox9", 340, 386, 290, 64, sj("PowerPointの前面に表示"));
    w.CheckBox19 = place<ui::CheckBox>(front, "CheckBox19", 8, 16, 240, 20, sj("表示部とﾃﾛｯﾌﾟを前面にする"));
    explanation(front, "Label24", 8, 36, 274, "●ﾁｪｯｸを入れた後に他のｳｨﾝﾄﾞを");
    explanation(front, "Label25", 8, 50, 274, "開かないようにしてください。");

    // ---- page "補助Ｗ", below the second monitor's group: the liaison
    // window's sender name and the buttons that open and dress it.
    auto* liaison = place<ui::GroupBox>(w.TabAux, "GroupBox11", 4, 296, 312, 74, sj("連絡用ウィンド"));
    place<ui::Label>(liaison, "LabelSenderName", 8, 21, 60, 14, sj("発信者名"));
    w.Edit97 = place<ui::Edit>(liaison, "Edit97", 70, 18, 162, 22);
    w.Button86 = place<ui::Button>(liaison, "Button86", 236, 17, 70, 24, sj("連絡窓表示"));
    w.Button87 = place<ui::Button>(liaison, "Button87", 8, 44, 70, 24, sj("フォント"));
    w.Button88 = place<ui::Button>(liaison, "Button88", 82, 44, 100, 24, sj("受信時背景色"));
    w.Button89 = place<ui::Button>(liaison, "Button89", 186, 44, 70, 24, sj("背景色"));
}

} // namespace mirelo::display
