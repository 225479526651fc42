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
    // them. Image2 is the frameless display's: it lies behind the page
    // control and shows only while the page control is hidden.
    Image1 = place<ui::Image>(Panel6, "Image1", 0, 0, Panel6->Width(), Panel6->Height());
    Image2 = place<ui::Image>(Panel2, "Image2", 0, 0, Panel2->Width(), Panel2->Height());
    Image2->setVisible(false);
    Memo3 = place<ui::Memo>(Panel6, "Memo3", 0, 0, Panel6->Width(), Panel6->Height());
    Memo3->setVisible(false);
    // The key box of display-only use: no width, so it takes the keys
    // without being seen. It stands on the window itself, so that it keeps
    // them while the frameless screen hides the pages.
    Edit77 = place<ui::Edit>(this, "Edit77", 0, 0, 0, 20);
    Edit77->setVisible(false);

    Timer1 = Control::create<ui::Timer>(this, "Timer1", 0, true);

    // ---- page "表示１"
    ui::TabSheet* d = TabDisplay1;
    auto* screen = place<ui::GroupBox>(d, "GroupBox26", 4, 28, 250, 94, sj("表示部"));
    CheckBox67 = place<ui::CheckBox>(screen, "CheckBox67", 8, 18, 234, 20, sj("行数・行間・移動量を自動調整"), true);
    CheckBox13 = place<ui::CheckBox>(screen, "CheckBox13", 8, 42, 234, 20, sj("縦書き表示"));
    CheckBox29 = place<ui::CheckBox>(screen, "CheckBox29", 8, 66, 234, 20, sj("表示が下まで行ったら上に戻る"));

    auto* rows = place<ui::GroupBox>(d, "GroupBox22", 4, 126, 250, 78, sj("行数マニュアル調整"));
    place<ui::Label>(rows, "Label7", 8, 23, 30, 14, sj("行数"));
    Edit8 = place<ui::Edit>(rows, "Edit8", 40, 20, 48, 22, sj("6"));
    UpDown8 = place<ui::UpDown>(rows, "UpDown8", 88, 20, 16, 22, 1, 9999, 6);
    place<ui::Label>(rows, "Label12", 112, 23, 30, 14, sj("行間"));
    Edit12 = place<ui::Edit>(rows, "Edit12", 144, 20, 48, 22, sj("60"));
    UpDown9 = place<ui::UpDown>(rows, "UpDown9", 192, 20, 16, 22, 1, 9999, 60);
    Button9 = place<ui::Button>(rows, "Button9", 8, 46, 132, 26, sj("行数から行間を計算"));

    auto* size = place<ui::GroupBox>(d, "GroupBox27", 260, 62, 250, 70, sj("ウィンドの大きさ"));
    place<ui::Label>(size, "Label2", 8, 23, 16, 14, sj("幅"));
    Edit2 = place<ui::Edit>(size, "Edit2", 26, 20, 56, 22, sj("640"));
    place<ui::Label>(size, "Label4", 94, 23, 28, 14, sj("高さ"));
    Edit4 = place<ui::Edit>(size, "Edit4", 124, 20, 56, 22, sj("480"));
    place<ui::Label>(size, "Label5", 8, 48, 234, 14, sj("Enterキーを押すと大きさが変わります。"));

    auto* outline = place<ui::GroupBox>(d, "GroupBox28", 260, 136, 250, 50, sj("縁取り表示"));
    CheckBox9 = place<ui::CheckBox>(outline, "CheckBox9", 8, 20, 100, 20, sj("縁取りする"));
    Edit21 = place<ui::Edit>(outline, "Edit21", 112, 20, 48, 22, sj("2"));

    // ---- page "表示２"
    ui::TabSheet* d2 = TabDisplay2;
    auto* speed = place<ui::GroupBox>(d2, "GroupBox23", 4, 4, 330, 256, sj("表示部スクロール速度"));
    place<ui::Label>(speed, "Label9", 8, 23, 90, 14, sj("ｽｸﾛｰﾙ・移動量"));
    Edit9 = place<ui::Edit>(speed, "Edit9", 100, 20, 48, 22, sj("2"));
    UpDown4 = place<ui::UpDown>(speed, "UpDown4", 148, 20, 16, 22, 1, 9999, 2);
    place<ui::Label>(speed, "Label10", 170, 23, 40, 14, sj("ドット"));
    place<ui::Label>(speed, "Label13", 8, 46, 314, 14, sj("移動量は、行間より大きな値を指定不可"));
    place<ui::Label>(speed, "Label11", 8, 67, 90, 14, sj("ｽｸﾛｰﾙ・間隔"));
    Edit11 = place<ui::Edit>(speed, "Edit11", 100, 64, 48, 22, sj("30"));
    UpDown5 = place<ui::UpDown>(speed, "UpDown5", 148, 64, 16, 22, 1, 9999, 30);
    place<ui::Label>(speed, "Label14", 170, 67, 40, 14, sj("ミリ秒"));
    Button83 = place<ui::Button>(speed, "Button83", 8, 90, 110, 24, sj("１行づつ送る"));
    place<ui::Label>(speed, "Label139", 8, 117, 314, 14, sj("スクロール移動量と行間を同じにします。"));
    CheckBox5 = place<ui::CheckBox>(speed, "CheckBox5", 8, 136, 200, 20, sj("スクロール速度自動加速"));
    place<ui::Label>(speed, "Label43", 8, 163, 76, 14, sj("未表示行数が"));
    Edit43 = place<ui::Edit>(speed, "Edit43", 86, 160, 40, 22, sj("5"));
    UpDown6 = place<ui::UpDown>(speed, "UpDown6", 126, 160, 16, 22, 1, 100, 5);
    place<ui::Label>(speed, "Label44", 148, 163, 80, 14, sj("行になったら"));
    Edit44 = place<ui::Edit>(speed, "Edit44", 8, 186, 40, 22, sj("2"));
    UpDown7 = place<ui::UpDown>(speed, "UpDown7", 48, 186, 16, 22, 2, 100, 2);
    place<ui::Label>(speed, "Label45", 70, 189, 90, 14, sj("倍に加速する。"));
    place<ui::Label>(speed, "Label15", 8, 212, 314, 14, sj("間に合わない時、自動で速くします。"));
    CheckBox84 = place<ui::CheckBox>(speed, "CheckBox84", 8, 230, 314, 20,
                                     sj("静止型表示（１入力を画面上に一気に表示します。）"));

    auto* resize = place<ui::GroupBox>(d2, "GroupBox29", 340, 4, 220, 46, sj("ﾘｻｲｽﾞ時の行数自動調整抑制"));
    CheckBox44 = place<ui::CheckBox>(resize, "CheckBox44", 8, 18, 200, 20, sj("自動調整する。"), true);
    auto* undo = place<ui::GroupBox>(d2, "GroupBox30", 340, 54, 220, 46, sj("Ｕｎｄｏの表示方法"));
    CheckBox16 = place<ui::CheckBox>(undo, "CheckBox16", 8, 18, 200, 20, sj("再描画する（従来と同じ）"), true);

    // The steps per line only mirror the scroll state: their box stays on a
    // hidden panel.
    auto* hidden = place<ui::Panel>(d2, "Panel30", 0, 0, 10, 10);
    hidden->setVisible(false);
    Edit10 = place<ui::Edit>(hidden, "Edit10", 0, 0, 40, 20, sj("30"));

    // ---- page "表示３"
    place<ui::Label>(TabDisplay3, "Label16", 8, 35, 40, 14, sj("画の幅"));
    Edit19 = place<ui::Edit>(TabDisplay3, "Edit19", 50, 32, 48, 22, sj("2"));

    // The second monitor's switch, read at every frame, and its window's
    // options (second_monitor.cpp).
    createSecondMonitorControls();

    Timer1->OnTimer = [this]() { Timer1Timer(); };
    CheckBox9->OnClick = [this]() { CheckBox9Click(); };
    Edit21->OnChange = [this]() { Edit21Change(); };
    Edit8->OnChange = [this]() { Edit8Change(); };
    Edit9->OnChange = [this]() { Edit9Change(); };
    Edit10->OnChange = [this]() { Edit10Change(); };
    Edit11->OnChange = [this]() { Edit11Change(); };
    Edit12->OnChange = [this]() { Edit12Change(); };
    Edit43->OnChange = [this]() { Edit43Change(); };
    Edit44->OnChange = [this]() { Edit44Change(); };
    CheckBox13->OnClick = [this]() { CheckBox13Click(); };
    CheckBox29->OnClick = [this]() { CheckBox29Click(); };
    CheckBox67->OnClick = [this]() { CheckBox67Click(); };
    CheckBox84->OnClick = [this]() { CheckBox84Click(); };
    CheckBox16->OnClick = [this]() { CheckBox16Click(); };
    Button83->OnClick = [this]() { Button83Click(); };
    UpDown8->OnClick = [this]() { UpDown8Click(); };
    UpDown9->OnClick = [this]() { UpDown9Click(); };
    UpDown4->OnClick = [this]() { UpDown4Click(); };
    UpDown5->OnClick = [this]() { UpDown5Click(); };
    UpDown6->OnClick = [this]() { UpDown6Click(); };
    UpDown7->OnClick = [this]() { UpDown7Click(); };
    Button9->OnClick = [this]() { Button9Click(); };
    Edit77->OnKeyDown = [this](int& key, ui::ShiftState) { Edit77KeyDown(key); };
    PageControl1->OnChange = [this]() { PageControl1Change(); };
    Image2->OnMouseDown = [this](ui::MouseButton b, ui::MouseShift s, int x, int y) { Image2MouseDown(b, s, x, y); };
    Image2->OnMouseMove = [this](ui::MouseShift s, int x, int y) { Image2MouseMove(s, x, y); };
    Image2->OnMouseUp = [this](ui::MouseButton b, ui::MouseShift s, int x, int y) { Image2MouseUp(b, s, x, y); };
    // The form realigns its pages and panels before its own resize handler
    // sees the new size.
    OnResize = [this]() {
        alignControls();
        FormResize();
    };
}

void Tvesk2e::Button9Click()
{
    CheckBox67->setChecked(false);
    AutoLineSpacing();
}

} // namespace mirelo::display
