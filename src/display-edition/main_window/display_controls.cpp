// Controls and handlers of the caption screen: the screen images, the scroll
// tick, and the edits, spinners and switches of rows, spacing, step and
// acceleration, created after the form's own controls like the rest of its
// resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;

void createDisplayControls(Tvesk2e& w)
{
    // The display box's font and colour are the caption screen's font and
    // background: "ＭＳ Ｐゴシック" at 36 points (48 pixels) on white. Its word
    // wrap breaks a line wider than the panel into rows.
    w.RichEdit2->setColor(ui::clWhite);
    ui::FontSpec displayFont = w.RichEdit2->font();
    displayFont.Name = sj("ＭＳ Ｐゴシック");
    displayFont.Size = 36;
    w.RichEdit2->setFont(displayFont);

    // The screen images stand over the display box, which is parked below
    // them. Image2 is the frameless display's: it lies behind the page
    // control and shows only while the page control is hidden.
    w.Image1 = place<ui::Image>(w.Panel6, "Image1", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    w.Image2 = place<ui::Image>(w.Panel2, "Image2", 0, 0, w.Panel2->Width(), w.Panel2->Height());
    w.Image2->setVisible(false);
    w.Memo3 = place<ui::Memo>(w.Panel6, "Memo3", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    w.Memo3->setVisible(false);
    // The key box of display-only use: no width, so it takes the keys
    // without being seen. It stands on the window itself, so that it keeps
    // them while the frameless screen hides the pages.
    w.Edit77 = place<ui::Edit>(&w, "Edit77", 0, 0, 0, 20);
    w.Edit77->setVisible(false);

    w.Timer1 = Control::create<ui::Timer>(&w, "Timer1", 0, true);

    // ---- page "表示１"
    ui::TabSheet* d = w.TabDisplay1;
    auto* screen = place<ui::GroupBox>(d, "GroupBox26", 4, 28, 250, 94, sj("表示部"));
    w.CheckBox67 = place<ui::CheckBox>(screen, "CheckBox67", 8, 18, 234, 20, sj("行数・行間・移動量を自動調整"), true);
    w.CheckBox13 = place<ui::CheckBox>(screen, "CheckBox13", 8, 42, 234, 20, sj("縦書き表示"));
    w.CheckBox29 = place<ui::CheckBox>(screen, "CheckBox29", 8, 66, 234, 20, sj("表示が下まで行ったら上に戻る"));

    auto* rows = place<ui::GroupBox>(d, "GroupBox22", 4, 126, 250, 78, sj("行数マニュアル調整"));
    place<ui::Label>(rows, "Label7", 8, 23, 30, 14, sj("行数"));
    w.Edit8 = place<ui::Edit>(rows, "Edit8", 40, 20, 48, 22, sj("6"));
    w.UpDown8 = place<ui::UpDown>(rows, "UpDown8", 88, 20, 16, 22, 1, 9999, 6);
    place<ui::Label>(rows, "Label12", 112, 23, 30, 14, sj("行間"));
    w.Edit12 = place<ui::Edit>(rows, "Edit12", 144, 20, 48, 22, sj("60"));
    w.UpDown9 = place<ui::UpDown>(rows, "UpDown9", 192, 20, 16, 22, 1, 9999, 60);
    w.Button9 = place<ui::Button>(rows, "Button9", 8, 46, 132, 26, sj("行数から行間を計算"));

    auto* size = place<ui::GroupBox>(d, "GroupBox27", 260, 62, 250, 70, sj("ウィンドの大きさ"));
    place<ui::Label>(size, "Label2", 8, 23, 16, 14, sj("幅"));
    w.Edit2 = place<ui::Edit>(size, "Edit2", 26, 20, 56, 22, sj("640"));
    place<ui::Label>(size, "Label4", 94, 23, 28, 14, sj("高さ"));
    w.Edit4 = place<ui::Edit>(size, "Edit4", 124, 20, 56, 22, sj("480"));
    place<ui::Label>(size, "Label5", 8, 48, 234, 14, sj("Enterキーを押すと大きさが変わります。"));

    auto* outline = place<ui::GroupBox>(d, "GroupBox28", 260, 136, 250, 50, sj("縁取り表示"));
    w.CheckBox9 = place<ui::CheckBox>(outline, "CheckBox9", 8, 20, 100, 20, sj("縁取りする"));
    w.Edit21 = place<ui::Edit>(outline, "Edit21", 112, 20, 48, 22, sj("2"));

    // ---- page "表示２"
    ui::TabSheet* d2 = w.TabDisplay2;
    auto* speed = place<ui::GroupBox>(d2, "GroupBox23", 4, 4, 330, 256, sj("表示部スクロール速度"));
    place<ui::Label>(speed, "Label9", 8, 23, 90, 14, sj("ｽｸﾛｰﾙ・移動量"));
    w.Edit9 = place<ui::Edit>(speed, "Edit9", 100, 20, 48, 22, sj("2"));
    w.UpDown4 = place<ui::UpDown>(speed, "UpDown4", 148, 20, 16, 22, 1, 9999, 2);
    place<ui::Label>(speed, "Label10", 170, 23, 40, 14, sj("ドット"));
    place<ui::Label>(speed, "Label13", 8, 46, 314, 14, sj("移動量は、行間より大きな値を指定不可"));
    place<ui::Label>(speed, "Label11", 8, 67, 90, 14, sj("ｽｸﾛｰﾙ・間隔"));
    w.Edit11 = place<ui::Edit>(speed, "Edit11", 100, 64, 48, 22, sj("30"));
    w.UpDown5 = place<ui::UpDown>(speed, "UpDown5", 148, 64, 16, 22, 1, 9999, 30);
    place<ui::Label>(speed, "Label14", 170, 67, 40, 14, sj("ミリ秒"));
    w.Button83 = place<ui::Button>(speed, "Button83", 8, 90, 110, 24, sj("１行づつ送る"));
    place<ui::Label>(speed, "Label139", 8, 117, 314, 14, sj("スクロール移動量と行間を同じにします。"));
    w.CheckBox5 = place<ui::CheckBox>(speed, "CheckBox5", 8, 136, 200, 20, sj("スクロール速度自動加速"));
    place<ui::Label>(speed, "Label43", 8, 163, 76, 14, sj("未表示行数が"));
    w.Edit43 = place<ui::Edit>(speed, "Edit43", 86, 160, 40, 22, sj("5"));
    w.UpDown6 = place<ui::UpDown>(speed, "UpDown6", 126, 160, 16, 22, 1, 100, 5);
    place<ui::Label>(speed, "Label44", 148, 163, 80, 14, sj("行になったら"));
    w.Edit44 = place<ui::Edit>(speed, "Edit44", 8, 186, 40, 22, sj("2"));
    w.UpDown7 = place<ui::UpDown>(speed, "UpDown7", 48, 186, 16, 22, 2, 100, 2);
    place<ui::Label>(speed, "Label45", 70, 189, 90, 14, sj("倍に加速する。"));
    place<ui::Label>(speed, "Label15", 8, 212, 314, 14, sj("間に合わない時、自動で速くします。"));
    w.CheckBox84 = place<ui::CheckBox>(speed, "CheckBox84", 8, 230, 314, 20,
                                     sj("静止型表示（１入力を画面上に一気に表示します。）"));

    auto* resize = place<ui::GroupBox>(d2, "GroupBox29", 340, 4, 220, 46, sj("ﾘｻｲｽﾞ時の行数自動調整抑制"));
    w.CheckBox44 = place<ui::CheckBox>(resize, "CheckBox44", 8, 18, 200, 20, sj("自動調整する。"), true);
    auto* undo = place<ui::GroupBox>(d2, "GroupBox30", 340, 54, 220, 46, sj("Ｕｎｄｏの表示方法"));
    w.CheckBox16 = place<ui::CheckBox>(undo, "CheckBox16", 8, 18, 200, 20, sj("再描画する（従来と同じ）"), true);

    // The steps per line only mirror the scroll state: their box stays on a
    // hidden panel.
    auto* hidden = place<ui::Panel>(d2, "Panel30", 0, 0, 10, 10);
    hidden->setVisible(false);
    w.Edit10 = place<ui::Edit>(hidden, "Edit10", 0, 0, 40, 20, sj("30"));

    // ---- page "表示３"
    place<ui::Label>(w.TabDisplay3, "Label16", 8, 35, 40, 14, sj("画の幅"));
    w.Edit19 = place<ui::Edit>(w.TabDisplay3, "Edit19", 50, 32, 48, 22, sj("2"));

    // The second monitor's switch, read at every frame, and its window's
    // options (second_monitor.cpp).
    createSecondMonitorControls(w);

    w.Timer1->OnTimer = [&w]() { w.Timer1Timer(); };
    w.CheckBox9->OnClick = [&w]() { w.CheckBox9Click(); };
    w.Edit21->OnChange = [&w]() { w.Edit21Change(); };
    w.Edit8->OnChange = [&w]() { w.Edit8Change(); };
    w.Edit9->OnChange = [&w]() { w.Edit9Change(); };
    w.Edit10->OnChange = [&w]() { w.Edit10Change(); };
    w.Edit11->OnChange = [&w]() { w.Edit11Change(); };
    w.Edit12->OnChange = [&w]() { w.Edit12Change(); };
    w.Edit43->OnChange = [&w]() { w.Edit43Change(); };
    w.Edit44->OnChange = [&w]() { w.Edit44Change(); };
    w.CheckBox13->OnClick = [&w]() { w.CheckBox13Click(); };
    w.CheckBox29->OnClick = [&w]() { w.CheckBox29Click(); };
    w.CheckBox67->OnClick = [&w]() { w.CheckBox67Click(); };
    w.CheckBox84->OnClick = [&w]() { w.CheckBox84Click(); };
    w.CheckBox16->OnClick = [&w]() { w.CheckBox16Click(); };
    w.Button83->OnClick = [&w]() { w.Button83Click(); };
    w.UpDown8->OnClick = [&w]() { w.UpDown8Click(); };
    w.UpDown9->OnClick = [&w]() { w.UpDown9Click(); };
    w.UpDown4->OnClick = [&w]() { w.UpDown4Click(); };
    w.UpDown5->OnClick = [&w]() { w.UpDown5Click(); };
    w.UpDown6->OnClick = [&w]() { w.UpDown6Click(); };
    w.UpDown7->OnClick = [&w]() { w.UpDown7Click(); };
    w.Button9->OnClick = [&w]() { w.Button9Click(); };
    w.Edit77->OnKeyDown = [&w](int& key, ui::ShiftState) { w.Edit77KeyDown(key); };
    w.PageControl1->OnChange = [&w]() { w.PageControl1Change(); };
    w.Image2->OnMouseDown = [&w](ui::MouseButton b, ui::MouseShift s, int x, int y) { w.Image2MouseDown(b, s, x, y); };
    w.Image2->OnMouseMove = [&w](ui::MouseShift s, int x, int y) { w.Image2MouseMove(s, x, y); };
    w.Image2->OnMouseUp = [&w](ui::MouseButton b, ui::MouseShift s, int x, int y) { w.Image2MouseUp(b, s, x, y); };
    // The form realigns its pages and panels before its own resize handler
    // sees the new size.
    w.OnResize = [&w]() {
        alignControls(w);
        w.FormResize();
    };
}

void Tvesk2e::Button9Click()
{
    CheckBox67->setChecked(false);
    AutoLineSpacing();
}

} // namespace mirelo::display
