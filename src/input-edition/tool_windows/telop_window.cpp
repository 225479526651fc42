#include "input-edition/tool_windows/telop_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm15::TForm15(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form15", "お知らせ(ctrl+o)", true)
{
    // The telop text across the window; below it the switches, the
    // drawing and what happens after the telop in the left column, the
    // scroll and the place in the right one.
    setBounds(0, 0, 640, 350);
    Edit1 = place<ui::Edit>(this, "Edit1", 4, 4, 632, 22);
    Edit1->setMaxLength(1000);
    Edit1->setAnchors({true, true, true, false});
    CheckBox12 = place<ui::CheckBox>(this, "CheckBox12", 4, 30, 250, 20, sj("テロップを受信しない"), true);
    CheckBox7 = place<ui::CheckBox>(this, "CheckBox7", 4, 52, 250, 20, sj("この枠内の基本設定も送信する"), true);
    CheckBox13 = place<ui::CheckBox>(this, "CheckBox13", 4, 74, 250, 20, sj("設定を受信しない"));
    CheckBox6 = place<ui::CheckBox>(this, "CheckBox6", 4, 96, 250, 20, sj("ﾊﾟｰﾄﾅに連続送信"));
    Image2 = place<ui::Image>(this, "Image2", 4, 120, 250, 90);
    createOptions();
    CheckBox12->OnClick = [this]() { CheckBox12Click(); };
    NMUDP1 = &main.LanStation.open(PortRole::Telop, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm15::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    if (main_.FromThisPc(fromAddress))
        return;
    // The display edition here shows the telop whatever this window's
    // "テロップを受信しない" says: that switch is about this screen.
    main_.RelayToThisPc(PortRole::Telop, text);
}

void TForm15::CheckBox12Click()
{
    // Each box sets the other only when they differ, so the pair settles
    // after one turn.
    main_.CheckBox16->setChecked(CheckBox12->Checked());
}

void TForm15::createOptions()
{
    constexpr int kRight = 260, kWidth = 376;
    auto* scroll = place<ui::GroupBox>(this, "GroupBox1", kRight, 30, kWidth, 94, sj("スクロール"));
    place<ui::Label>(scroll, "Label1", 8, 21, 84, 14, sj("スクロール間隔"));
    Edit2 = place<ui::Edit>(scroll, "Edit2", 92, 18, 44, 22, sj("50"));
    UpDown1 = place<ui::UpDown>(scroll, "UpDown1", 136, 18, 16, 22, 1, 32767, 50);
    place<ui::Label>(scroll, "Label2", 162, 21, 96, 14, sj("スクロール移動量"));
    Edit3 = place<ui::Edit>(scroll, "Edit3", 258, 18, 44, 22, sj("3"));
    UpDown2 = place<ui::UpDown>(scroll, "UpDown2", 302, 18, 16, 22, 1, 32767, 3);
    place<ui::Label>(scroll, "Label3", 8, 47, 30, 14, sj("回数"));
    Edit4 = place<ui::Edit>(scroll, "Edit4", 40, 44, 44, 22, sj("0"));
    UpDown3 = place<ui::UpDown>(scroll, "UpDown3", 84, 44, 16, 22, 0, 32767, 0);
    CheckBox1 = place<ui::CheckBox>(scroll, "CheckBox1", 110, 45, 90, 20, sj("繰り返す"));
    CheckBox2 = place<ui::CheckBox>(scroll, "CheckBox2", 204, 45, 110, 20, sj("前面に表示"), true);
    CheckBox11 = place<ui::CheckBox>(scroll, "CheckBox11", 8, 68, 240, 20, sj("スクロールを左端で止める"));

    auto* place1 = place<ui::GroupBox>(this, "GroupBox2", kRight, 128, kWidth, 118, sj("表示位置(*1)"));
    CheckBox4 = place<ui::CheckBox>(place1, "CheckBox4", 8, 18, 360, 20, sj("表示上部に同じ幅で重ねて表示する"), true);
    CheckBox14 = place<ui::CheckBox>(place1, "CheckBox14", 8, 40, 360, 20, sj("表示下部に同じ幅で重ねて表示する"));
    place<ui::Label>(place1, "Label4", 8, 67, 28, 14, sj("高さ"));
    Edit5 = place<ui::Edit>(place1, "Edit5", 36, 64, 44, 22, sj("100"));
    place<ui::Label>(place1, "Label5", 88, 67, 18, 14, sj("幅"));
    Edit6 = place<ui::Edit>(place1, "Edit6", 106, 64, 44, 22, sj("640"));
    place<ui::Label>(place1, "Label6", 158, 67, 40, 14, sj("縦位置"));
    Edit7 = place<ui::Edit>(place1, "Edit7", 198, 64, 44, 22, sj("0"));
    place<ui::Label>(place1, "Label7", 250, 67, 40, 14, sj("横位置"));
    Edit8 = place<ui::Edit>(place1, "Edit8", 290, 64, 44, 22, sj("0"));
    place<ui::Label>(place1, "Label8", 8, 93, 28, 14, sj("増分"));
    Edit9 = place<ui::Edit>(place1, "Edit9", 36, 90, 44, 22, sj("10"));
    CheckBox3 = place<ui::CheckBox>(place1, "CheckBox3", 88, 91, 280, 20, sj("高さを文字大きさで自動調整する。"), true);

    auto* end = place<ui::GroupBox>(this, "GroupBox3", 4, 214, 250, 66, sj("表示の後"));
    CheckBox5 = place<ui::CheckBox>(end, "CheckBox5", 8, 18, 234, 20, sj("テロップウィンドを消す(*2)"), true);
    CheckBox8 = place<ui::CheckBox>(end, "CheckBox8", 8, 40, 234, 20, sj("設定画面を表示する(*2)"), true);
    // The window's own place once shown again.
    CheckBox9 = place<ui::CheckBox>(this, "CheckBox9", 4, 284, 250, 20, sj("上(*1)で指定した位置に移動する"), true);
    CheckBox10 = place<ui::CheckBox>(this, "CheckBox10", 4, 306, 250, 20, sj("その時、高さを初期値に戻す"), true);
    ApplyBackColour(ui::clWhite);
}

void TForm15::ApplyBackColour(ui::Color colour)
{
    ColorDialog1.Color = colour;
    ui::Canvas& canvas = Image2->Picture().Canvas();
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = ui::BrushStyle::Solid;
    canvas.Rectangle(0, 0, Image2->Width(), Image2->Height());
    Image2->Invalidate();
}

} // namespace mirelo::input
