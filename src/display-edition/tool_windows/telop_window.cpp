#include "display-edition/tool_windows/telop_window.h"

#include "display-edition/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::CheckBox;
using ui::Edit;

TForm15::TForm15(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form15", "お知らせ(ctrl+o)")
{
    channelCaption_ = sj("お知らせ(ctrl+o)");
    NMUDP1 = &main_.LanStation.open(PortRole::Telop, nullptr);

    Image2 = place<ui::Image>(this, "Image2", 0, 0, 640, 60);
    // The telop's background is white until one is chosen.
    ColorDialog1.Color = ui::clWhite;
    Edit1 = place<Edit>(this, "Edit1", 8, 66, 620, 22);
    Edit1->setMaxLength(1000);

    CheckBox1 = place<CheckBox>(this, "CheckBox1", 8, 92, 90, 20, sj("繰り返す"));
    Edit4 = place<Edit>(this, "Edit4", 100, 92, 40, 22, sj("0"));
    Edit2 = place<Edit>(this, "Edit2", 150, 92, 40, 22, sj("50"));
    Edit3 = place<Edit>(this, "Edit3", 200, 92, 40, 22, sj("3"));
    CheckBox2 = place<CheckBox>(this, "CheckBox2", 250, 92, 120, 20, sj("前面に表示"), true);
    CheckBox5 = place<CheckBox>(this, "CheckBox5", 8, 118, 240, 20, sj("テロップウィンドを消す（*)"), true);
    CheckBox11 = place<CheckBox>(this, "CheckBox11", 250, 118, 320, 20, sj("スクロールを左端で止める（*を外すこと）"));

    CheckBox4 = place<CheckBox>(this, "CheckBox4", 8, 142, 240, 20, sj("表示上部に同じ幅で重ねて表示"), true);
    CheckBox14 = place<CheckBox>(this, "CheckBox14", 250, 142, 240, 20, sj("表示下部に同じ幅で重ねて表示"));
    CheckBox9 = place<CheckBox>(this, "CheckBox9", 8, 166, 240, 20, sj("上で指定した位置に移動する"), true);
    CheckBox8 = place<CheckBox>(this, "CheckBox8", 250, 166, 240, 20, sj("設定画面を表示する（*)"), true);
    CheckBox3 = place<CheckBox>(this, "CheckBox3", 8, 190, 240, 20, sj("高さを文字大きさで自動調整する"), true);
    CheckBox10 = place<CheckBox>(this, "CheckBox10", 250, 190, 240, 20, sj("その時、高さを初期値に戻す"), true);

    CheckBox7 = place<CheckBox>(this, "CheckBox7", 8, 214, 240, 20, sj("この枠内の基本設定も送信する"), true);
    CheckBox12 = place<CheckBox>(this, "CheckBox12", 250, 214, 160, 20, sj("テロップを受信しない"));
    CheckBox13 = place<CheckBox>(this, "CheckBox13", 410, 214, 160, 20, sj("設定を受信しない"));
}

} // namespace mirelo::display
