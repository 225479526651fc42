// The caption screen's controls on the pages "表示・入力", "表示１" and
// "表示２" with their captions and defaults, and their handlers wired, as the
// form resource would make them.
#include "older-generation/main_window/main_window.h"

#include "suite/caption/builtin_arrow.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// The display and input fonts as designed (48 and 15 pixels high).
ui::FontSpec designedFont(int points)
{
    ui::FontSpec f;
    f.Name = sj("ＭＳ Ｐゴシック");
    // At 96 dots per inch a point is 96/72 pixels: 36 points give 48 pixels, 11 points give 14.67,
    // about 15.
    f.Size = points;
    f.Color = ui::clWindowText;
    return f;
}

// Gives the display and input boxes their first fonts and colours and copies the same values into
// the dialogs, which so start out agreeing with the screen. RichEdit1, RichEdit2, RichEdit27,
// Panel1 and Panel6 must already exist, since they are used here without being made.
void createDisplayControls(Tvesk2e& w)
{
    w.RichEdit2->setFont(designedFont(36));
    // Copied from the box after its font is set; taken earlier, the dialog would hold the font
    // from before.
    w.FontDialog1.Font = w.RichEdit2->font();
    w.ColorDialog1.Color = ui::clWhite;
    w.ColorDialog3.Color = w.RichEdit2->font().Color;
    // Both boxes get the same look, so copying RichEdit1's font into FontDialog2 below describes
    // RichEdit27 as well.
    for (ui::RichEdit* box : {w.RichEdit1, w.RichEdit27}) {
        box->setFont(designedFont(11));
        box->setColor(ui::clWhite);
    }
    w.FontDialog2.Font = w.RichEdit1->font();
    // Must match the input box's white above: when a relay turn ends, the red RichEdit1 gets its
    // colour back from this dialog.
    w.ColorDialog2.Color = ui::clWhite;
    w.ColorDialog4.Color = w.RichEdit1->font().Color;
    w.ColorDialog5.Color = ui::clBlack;
    // Takes Panel6's size as it is at this moment, so the panel needs its size before this runs.
    w.Memo3 = place<ui::Memo>(w.Panel6, "Memo3", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    w.Memo3->setVisible(false);
    w.Edit77 = place<ui::Edit>(w.Panel6, "Edit77", 0, 0, 20, 20);
    w.Edit77->setVisible(false);
    w.Panel22 = place<ui::Panel>(w.Panel1, "Panel22", 0, 0, 50, 10);
    w.Panel23 = place<ui::Panel>(w.Panel1, "Panel23", 0, 0, 20, 10);
    // Both panels start hidden. The relay colours them together with Panel1, which does not make
    // them visible.
    w.Panel22->setVisible(false);
    w.Panel23->setVisible(false);
}

// Builds the first display page. Positions count from the parent's corner, and groups in a column
// stand 4 pixels apart: GroupBox5 starts at 128 and is 50 high, so it ends at 178 and GroupBox7
// starts at 182. A control that other code reads or wires is kept in a member of the window, while
// fixed labels and group boxes are just placed.
void createPage1Controls(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabDisplay1;
    auto* display = place<ui::GroupBox>(p, "GroupBox3", 330, 4, 290, 70, sj("表示部"));
    w.Button1 = place<ui::Button>(display, "Button1", 8, 18, 64, 22, sj("フォント"));
    w.Button2 = place<ui::Button>(display, "Button2", 76, 18, 64, 22, sj("背景色"));
    w.Button49 = place<ui::Button>(display, "Button49", 144, 18, 64, 22, sj("ﾌｫﾝﾄ色"));
    auto* parts = place<ui::GroupBox>(p, "GroupBox4", 330, 78, 290, 96, sj("モニター部＆入力部"));
    w.Button3 = place<ui::Button>(parts, "Button3", 8, 18, 64, 22, sj("フォント"));
    w.Button4 = place<ui::Button>(parts, "Button4", 76, 18, 64, 22, sj("背景色"));
    w.Button81 = place<ui::Button>(parts, "Button81", 144, 18, 64, 22, sj("ﾌｫﾝﾄ色"));
    place<ui::Label>(parts, "Label40", 8, 46, 110, 14, sj("モニター部の行数"));
    w.Edit6 = place<ui::Edit>(parts, "Edit6", 120, 42, 40, 22, sj("1"));
    place<ui::Label>(parts, "Label41", 8, 70, 110, 14, sj("入力部の行数"));
    w.Edit96 = place<ui::Edit>(parts, "Edit96", 120, 66, 40, 22, sj("1"));

    auto* manual = place<ui::GroupBox>(p, "GroupBox5", 4, 128, 320, 50, sj("行数マニュアル調整"));
    w.Button9 = place<ui::Button>(manual, "Button9", 8, 18, 130, 22, sj("行数から行間を計算"));
    auto* people = place<ui::GroupBox>(p, "GroupBox7", 4, 182, 320, 50, sj("入力人数は？"));
    w.Button16 = place<ui::Button>(people, "Button16", 8, 18, 64, 22, sj("表示用"));
    w.Button15 = place<ui::Button>(people, "Button15", 76, 18, 64, 22, sj("１人で"));
    w.Button17 = place<ui::Button>(people, "Button17", 144, 18, 72, 22, sj("２人入力"));

    auto* breaks = place<ui::GroupBox>(p, "GroupBox8", 4, 236, 160, 46, sj("改行方法"));
    // While checked, lines that are not empty are joined; the caption screen reads this through
    // joinNonEmpty, and a rewrite passes it on when it sets the end mark again.
    w.CheckBox8 = place<ui::CheckBox>(breaks, "CheckBox8", 8, 18, 140, 20, sj("空行のみ改行"));
    auto* mark = place<ui::GroupBox>(p, "GroupBox9", 168, 236, 156, 46, sj("入力文の表示位置の表示"));
    // Decides whether a rewrite removes the end mark before its lines and sets it again after
    // them.
    w.CheckBox50 = place<ui::CheckBox>(mark, "CheckBox50", 8, 18, 120, 20, sj("表示する。"));
    // Switching static display on unchecks CheckBox8 and CheckBox50. All three start unchecked, so
    // the defaults already agree with that rule.
    w.CheckBox84 = place<ui::CheckBox>(p, "CheckBox84", 4, 286, 420, 20,
                                       sj("静止型表示（１入力を画面上に一気に表示します。）"));

    auto* cover = place<ui::GroupBox>(p, "GroupBox10", 330, 178, 290, 150, sj("デスクトップをカバー"));
    w.CheckBox30 = place<ui::CheckBox>(cover, "CheckBox30", 8, 18, 120, 20, sj("単一色でｶﾊﾞｰ"));
    w.Button7 = place<ui::Button>(cover, "Button7", 132, 18, 70, 22, sj("カバー色"));
    w.CheckBox31 = place<ui::CheckBox>(cover, "CheckBox31", 8, 42, 120, 20, sj("画でカバー"));
    w.Button78 = place<ui::Button>(cover, "Button78", 132, 42, 90, 22, sj("カバー画読込"));
    w.Image7 = place<ui::Image>(cover, "Image7", 8, 66, 89, 57);
    // Stretching fits a cover picture of another size into the 89 by 57 preview.
    w.Image7->setStretch(true);
    w.Label6 = place<ui::Label>(cover, "Label6", 102, 70, 180, 14, sj("読み込み無し"));
    w.Label8 = place<ui::Label>(cover, "Label8", 102, 88, 180, 28, sj("画像ファイルはプログラムのフォルダに置いてください。"));
}

// Builds the second display page and the karaoke box on TabAux. CheckBox15, CheckBox16 and
// CheckBox58 get no handler here: OlderScreenView reads their state when the caption screen asks
// for it, so a change shows at the next drawing that uses it.
void createPage2Controls(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabDisplay2;
    auto* speed = place<ui::GroupBox>(p, "GroupBox30", 4, 4, 320, 96, sj("表示部スクロール速度"));
    place<ui::Label>(speed, "Label90", 8, 20, 110, 14, sj("ｽｸﾛｰﾙ・移動量"));
    place<ui::Label>(speed, "Label91", 8, 44, 110, 14, sj("ｽｸﾛｰﾙ・間隔"));
    w.Button83 = place<ui::Button>(speed, "Button83", 8, 66, 110, 22, sj("１行づつ送る"));
    place<ui::Label>(speed, "Label92", 180, 20, 60, 14, sj("加速の閾値"));
    w.Edit43 = place<ui::Edit>(speed, "Edit43", 244, 16, 40, 22, sj("5"));
    place<ui::Label>(speed, "Label93", 180, 44, 60, 14, sj("加速の倍率"));
    w.Edit44 = place<ui::Edit>(speed, "Edit44", 244, 40, 40, 22, sj("2"));
    auto* rows = place<ui::GroupBox>(p, "GroupBox31", 4, 104, 160, 46, sj("行数・自動調整"));
    w.CheckBox44 = place<ui::CheckBox>(rows, "CheckBox44", 8, 18, 140, 20, sj("自動調整する。"), true);
    // Read through redrawsAfterUndo; it starts checked, so an undo is followed by a redraw unless
    // the user turns that off.
    w.CheckBox16 = place<ui::CheckBox>(p, "CheckBox16", 4, 154, 200, 20, sj("取消後に再描画する"), true);
    auto* cursor = place<ui::GroupBox>(p, "GroupBox32", 168, 104, 156, 46, sj("マウスカーソルの非表示"));
    w.CheckBox68 = place<ui::CheckBox>(cursor, "CheckBox68", 8, 18, 140, 20, sj("クリックすると消える"));
    auto* wp = place<ui::GroupBox>(p, "GroupBox33", 4, 178, 320, 70, sj("表示部ワープロ画面"));
    w.CheckBox23 = place<ui::CheckBox>(wp, "CheckBox23", 8, 18, 200, 20, sj("スクロールバー表示"), true);
    w.CheckBox24 = place<ui::CheckBox>(wp, "CheckBox24", 8, 42, 220, 20, sj("入力があったら最新行へ移動"), true);
    w.CheckBox85 = place<ui::CheckBox>(p, "CheckBox85", 4, 252, 200, 20, sj("修正モードの入り切り"));
    w.CheckBox85->setVisible(false);

    auto* group = place<ui::GroupBox>(p, "GroupBox38", 330, 4, 290, 144, sj("背景のビットマップ"));
    // Image5 and Image6 are the previews of the two backgrounds. The picture really drawn behind
    // the captions is the hidden Image3, so code that changes a background has to set Image3 as
    // well as the preview, as clearBackground does.
    w.Image5 = place<ui::Image>(group, "Image5", 8, 18, 73, 57);
    w.Image5->setStretch(true);
    w.Button93 = place<ui::Button>(group, "Button93", 86, 18, 44, 22, sj("矢印"));
    // Shows the state of background 1: this text at the start, the bare file name after a remote
    // load, "消去" after clearing.
    w.Label152 = place<ui::Label>(group, "Label152", 8, 77, 130, 14, sj("読み込み無し"));
    w.Button41 = place<ui::Button>(group, "Button41", 8, 93, 76, 22, sj("背景１読込"));
    w.Button95 = place<ui::Button>(group, "Button95", 88, 93, 44, 22, sj("消去"));
    w.Image6 = place<ui::Image>(group, "Image6", 148, 18, 73, 57);
    w.Image6->setStretch(true);
    w.Label182 = place<ui::Label>(group, "Label182", 148, 77, 130, 14, sj("読み込み無し"));
    w.Button94 = place<ui::Button>(group, "Button94", 148, 93, 76, 22, sj("背景２読込"));
    w.Button96 = place<ui::Button>(group, "Button96", 228, 93, 44, 22, sj("消去"));
    w.CheckBox15 = place<ui::CheckBox>(group, "CheckBox15", 8, 118, 132, 20, sj("背景表示"));
    w.CheckBox17 = place<ui::CheckBox>(group, "CheckBox17", 148, 118, 132, 20, sj("左クリック移動"));
    // Holds the picture in use at its own size; composeBackground stretches it over the whole of
    // Image1, so the size given here does not limit what is shown.
    w.Image3 = place<ui::Image>(group, "Image3", 0, 0, caption::kArrowWidth, caption::kArrowHeight);
    w.Image3->setVisible(false);
    w.Image4 = place<ui::Image>(group, "Image4", 0, 0, caption::kArrowWidth, caption::kArrowHeight);
    w.Image4->setVisible(false);
    // Image4 keeps the arrow as a master. clearBackground copies it and fills the copy with the
    // display colour, so a cleared background has the arrow's size; painting on Image4 itself
    // would spoil later copies.
    caption::drawBuiltInArrow(w.Image4->Picture());

    auto* karaoke = place<ui::GroupBox>(w.TabAux, "GroupBox40", 4, 30, 240, 46, sj("カラオケ風色変わり表示"));
    // While checked, afterFrame paints the karaoke colouring over each finished frame, on Image1
    // in the framed window and on Image2 in the frameless one.
    w.CheckBox58 = place<ui::CheckBox>(karaoke, "CheckBox58", 8, 18, 140, 20, sj("自分の色を変える"));
}

// Connects the controls to the window's methods. Each control is dereferenced here, including ones
// made before this file's functions run, such as Edit8, Edit9, Image1, Image2 and Button12, so a
// null pointer among them would fail at once. The handlers hold the window by reference and must
// not be called after it is gone.
void wireScreenHandlers(Tvesk2e& w)
{
    // Any change of the display box's text reaches Screen.boxChanged this way, whether a received
    // line or a rewrite caused it.
    w.RichEdit2->OnChange = [&w]() { w.RichEdit2Change(); };
    w.CheckBox84->OnClick = [&w]() { w.CheckBox84Click(); };
    w.Edit8->OnChange = [&w]() { w.Edit8Change(); };
    w.Edit9->OnChange = [&w]() { w.Edit9Change(); };
    w.Edit11->OnChange = [&w]() { w.Edit11Change(); };
    w.Edit12->OnChange = [&w]() { w.Edit12Change(); };
    w.Edit43->OnChange = [&w]() { w.Edit43Change(); };
    w.Edit44->OnChange = [&w]() { w.Edit44Change(); };
    w.Edit6->OnChange = [&w]() { w.Edit6Change(); };
    w.Edit96->OnChange = [&w]() { w.Edit96Change(); };
    w.Button9->OnClick = [&w]() { w.Button9Click(); };
    w.Button83->OnClick = [&w]() { w.Button83Click(); };
    w.Button16->OnClick = [&w]() { w.Button16Click(); };
    w.CheckBox67->OnClick = [&w]() { w.CheckBox67Click(); };
    // Attached after the two panels were placed and hidden, so their first sizes do not run the
    // resize methods.
    w.Panel22->OnResize = [&w]() { w.Panel22Resize(); };
    w.Panel23->OnResize = [&w]() { w.Panel23Resize(); };
    w.Button1->OnClick = [&w]() { w.Button1Click(); };
    w.Button2->OnClick = [&w]() { w.Button2Click(); };
    w.Button49->OnClick = [&w]() { w.Button49Click(); };
    w.Button3->OnClick = [&w]() { w.Button3Click(); };
    w.Button4->OnClick = [&w]() { w.Button4Click(); };
    w.Button81->OnClick = [&w]() { w.Button81Click(); };
    w.Button41->OnClick = [&w]() { w.Button41Click(); };
    w.Button94->OnClick = [&w]() { w.Button94Click(); };
    w.Button93->OnClick = [&w]() { w.Button93Click(); };
    w.Button95->OnClick = [&w]() { w.Button95Click(); };
    w.Button96->OnClick = [&w]() { w.Button96Click(); };
    w.Image1->OnClick = [&w]() { w.Image1Click(); };
    w.Image2->OnClick = [&w]() { w.Image2Click(); };
    // Image2 also passes on button, shift state and position, which a plain click does not carry.
    w.Image2->OnMouseDown = [&w](ui::MouseButton b, ui::MouseShift s, int x, int y) { w.Image2MouseDown(b, s, x, y); };
    w.Image2->OnMouseMove = [&w](ui::MouseShift s, int x, int y) { w.Image2MouseMove(s, x, y); };
    w.Button78->OnClick = [&w]() { w.Button78Click(); };
    w.CheckBox30->OnClick = [&w]() { w.CheckBox30Click(); };
    w.Button7->OnClick = [&w]() { w.Button7Click(); };
    w.CheckBox31->OnClick = [&w]() { w.CheckBox31Click(); };
    w.CheckBox23->OnClick = [&w]() { w.CheckBox23Click(); };
    w.CheckBox24->OnClick = [&w]() { w.CheckBox24Click(); };
    w.CheckBox8->OnClick = [&w]() { w.CheckBox8Click(); };
    w.CheckBox68->OnClick = [&w]() { w.CheckBox68Click(); };
    w.CheckBox50->OnClick = [&w]() { w.CheckBox50Click(); };
    w.RichEdit27->OnMouseDown = [&w]() { w.RichEdit27MouseDown(); };
    // Button12 and Button13 also serve as displays: during a relay their captions are the holder's
    // number and this PC's place.
    w.Button12->OnClick = [&w]() { w.Button12Click(); };
    w.Button13->OnClick = [&w]() { w.Button13Click(); };
    w.CheckBox85->OnClick = [&w]() { w.CheckBox85Click(); };
}

} // namespace

// Makes the controls first and wires them last. The wiring needs the pointers, and the default
// texts and check marks, such as "5" in Edit43 or the checked CheckBox23, are set while no handler
// from here is attached, so they do not run change or click methods on a half-built window.
void createScreenControls(Tvesk2e& w)
{
    createDisplayControls(w);
    createPage1Controls(w);
    createPage2Controls(w);
    wireScreenHandlers(w);
}

} // namespace mirelo::older
