// The option controls of the main window's display options, created with
// their captions and defaults like the rest of the form resource, on the
// pages their groups belong to: the display's and the parts' fonts and
// colours and the cover (display_fonts.cpp), the cursor and the page colours
// (appearance.cpp), the frameless display's key box (frameless.cpp), the
// undo's line breaks (edit_commands.cpp) and the time limit's spinner
// (auto_sending.cpp).
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::intToStr;
using text::sj;
using ui::place;

void createDisplayOptionControls(Tvesk2e& w)
{
    // Page "表示１": the display's font and colour beside the automatic
    // metrics, the parts' beside their row counts, and the cover.
    ui::Control* screen = w.CheckBox67->Parent();
    w.Button1 = place<ui::Button>(screen, "Button1", 8, 42, 70, 24, sj("フォント"));
    w.Button2 = place<ui::Button>(screen, "Button2", 82, 42, 70, 24, sj("背景色"));
    ui::Control* parts = w.Edit6->Parent();
    w.Button3 = place<ui::Button>(parts, "Button3", 180, 18, 70, 24, sj("フォント"));
    w.Button4 = place<ui::Button>(parts, "Button4", 180, 44, 70, 24, sj("背景色"));
    // The cover group as wide as its caption, the two groups beside it
    // narrower.
    auto* cover = place<ui::GroupBox>(w.TabDisplay1, "GroupBox29", 500, 28, 134, 70, sj("デスクトップをカバーする"));
    w.CheckBox9 = place<ui::CheckBox>(cover, "CheckBox9", 8, 18, 104, 20, sj("単一色でカバー"));
    w.Button8 = place<ui::Button>(cover, "Button8", 8, 42, 70, 24, sj("カバー色"));

    // Page "表示２": the cursor, the page colours.
    ui::TabSheet* d2 = w.TabDisplay2;
    auto* cursor = place<ui::GroupBox>(d2, "GroupBox31", 260, 160, 370, 70, sj("マウスカーソルの非表示"));
    w.CheckBox68 = place<ui::CheckBox>(cursor, "CheckBox68", 8, 18, 200, 20, sj("クリックすると消える"));
    place<ui::Label>(cursor, "Label106", 8, 44, 356, 14, sj("●「指」「非表示」「通常」の順に変化します。"));
    auto* pages = place<ui::GroupBox>(d2, "GroupBox32", 4, 252, 250, 50, sj("ページの背景色などの変更"));
    w.Button69 = place<ui::Button>(pages, "Button69", 8, 18, 80, 24, sj("背景色"));
    w.Button70 = place<ui::Button>(pages, "Button70", 92, 18, 80, 24, sj("説明文色"));
    w.Label34 = place<ui::Label>(pages, "Label34", 176, 23, 70, 14, sj("説明文字色"));

    // Page "入力１": the time limit's spinner beside its box.
    ui::Control* limit = w.Edit16->Parent();
    w.UpDown3 = place<ui::UpDown>(limit, "UpDown3", w.Edit16->Left() + w.Edit16->Width(), w.Edit16->Top(), 16,
                                  w.Edit16->Height(), 1, 32767, 15);

    w.FontDialog1.Font = w.RichEdit2->font();
    w.FontDialog2.Font = w.RichEdit1->font();
    w.FontDialog2.Font.Name = sj("ＭＳ Ｐゴシック");
    // A height of 15 pixels at 96 DPI, as the sizes are written: in points.
    w.FontDialog2.Font.Size = 11;
    w.ColorDialog1.Color = w.RichEdit2->color();
    w.ColorDialog2.Color = ui::clWhite;

    w.Edit77->OnKeyDown = [&w](int& key, ui::ShiftState shift) { w.Edit77KeyDown(key, shift); };
    w.Image1->OnClick = [&w]() { w.Image1Click(); };
    w.Image2->OnClick = [&w]() { w.Image2Click(); };
    w.CheckBox68->OnClick = [&w]() { w.CheckBox68Click(); };
    w.CheckBox69->OnClick = [&w]() { w.CheckBox69Click(); };
    w.CheckBox9->OnClick = [&w]() { w.CheckBox9Click(); };
    w.Button8->OnClick = [&w]() { w.Button8Click(); };
    w.Button1->OnClick = [&w]() { w.Button1Click(); };
    w.Button2->OnClick = [&w]() { w.Button2Click(); };
    w.Button3->OnClick = [&w]() { w.Button3Click(); };
    w.Button4->OnClick = [&w]() { w.Button4Click(); };
    w.Button69->OnClick = [&w]() { w.Button69Click(); };
    w.Button70->OnClick = [&w]() { w.Button70Click(); };
    w.CheckBox35->OnClick = [&w]() { w.CheckBox35Click(); };
    w.CheckBox36->OnClick = [&w]() { w.CheckBox36Click(); };
    w.UpDown3->OnClick = [&w]() { w.UpDown3Click(); };
    w.Edit16->OnChange = [&w]() { w.Edit16Change(); };
}

} // namespace mirelo::input
