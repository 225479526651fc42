// The editor window's pages and controls, with their captions and design
// values, as the form resource makes them.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/slides/slide_file.h"

#include <utility>

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

// Pixels taken from the right end of a box and given to its up-down. The same value narrows the
// box and sizes the up-down, so the pair together covers exactly the width the box had before.
constexpr int kSpinnerWidth = 16;

// The helper applies sj itself, so callers hand over the bare literal. The parent decides which
// buttons exclude one another, so a new choice has to be placed in the same group or panel as its
// alternatives. With the fixed height of 20, rows stack without overlap at tops 16, 36 and 56.
ui::RadioButton* radio(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::RadioButton>(parent, name, left, top, width, 20, sj(caption));
}

// The text is optional and empty by default. For the boxes listed at the end of createControls,
// whatever is given here is replaced there.
ui::Edit* box(ui::Control* parent, const char* name, int left, int top, int width, const char* text = "")
{
    return place<ui::Edit>(parent, name, left, top, width, 22, sj(text));
}

ui::GroupBox* group(ui::Control* parent, const char* name, int left, int top, int width, int height,
                    const char* caption)
{
    return place<ui::GroupBox>(parent, name, left, top, width, height, sj(caption));
}

// A label is 14 high and a box 22, so callers put the label 4 lower than its box to centre it:
// Edit22 has top 18 and its label top 22.
ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

// Buttons are 2 higher than boxes, so one standing beside a box is placed 1 higher, as Button24 at
// top 36 beside Edit18 at 37.
ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Button>(parent, name, left, top, width, 24, sj(caption));
}

// The up-down at the right end of its box, taking its width from it.
ui::UpDown* spinnerBeside(ui::Edit* b, const char* name)
{
    // The box has to be narrowed before its width is read for the up-down's left edge. Edit2, at
    // left 8 and 60 wide, becomes 44 wide; the up-down then starts at 52 and ends at 68, the old
    // right edge. A second call for the same box would narrow it again and leave two up-downs
    // beside it.
    b->setWidth(b->Width() - kSpinnerWidth);
    // The up-down gets the box's own parent, since the coordinates taken from the box are relative
    // to that parent.
    return place<ui::UpDown>(b->Parent(), name, b->Left() + b->Width(), b->Top(), kSpinnerWidth, b->Height(), 0,
                             100, 0);
}

// Places a caption, a box holding "10" and its up-down in a strip 68 wide. The box is the return
// value, while the up-down comes back through the reference, so one call sets two members. For
// Edit29 at left 620 the caption covers 620 to 646, the narrowed box 646 to 672 and the up-down
// 672 to 688.
ui::Edit* incrementBox(ui::Control* parent, const char* name, int left, int top, ui::UpDown*& spinner,
                       const char* spinnerName)
{
    // The label's name is built from the box's, giving for example "Edit29Label". The temporary
    // string lives until the call returns, so its c_str() is valid for the whole call. The label
    // pointer is not kept.
    label(parent, (std::string(name) + "Label").c_str(), left, top + 4, 26, "増分");
    ui::Edit* b = place<ui::Edit>(parent, name, left + 26, top, 42, 22, std::string("10"));
    spinner = spinnerBeside(b, spinnerName);
    return b;
}

// One mode group of the page line: "動かさない" and a choice with its box.
void placeGroup(ui::Control* parent, const char* name, int left, int top, const char* caption, ui::RadioButton*& keep,
                const char* keepName, const char* keepCaption, ui::RadioButton*& given, const char* givenName,
                const char* givenCaption, ui::Edit*& value, const char* valueName)
{
    // The group is 150 wide and callers step by 154, which leaves gaps of 4. Both buttons get this
    // group as parent, so each pair is a choice of its own. The members are written through the
    // references, and neither button is checked here.
    ui::GroupBox* g = group(parent, name, left, top, 150, 84, caption);
    keep = radio(g, keepName, 8, 16, 136, keepCaption);
    given = radio(g, givenName, 8, 36, 136, givenCaption);
    value = box(g, valueName, 8, 56, 70);
}

} // namespace

// The order of these calls matters. The main pages come first because later steps use their sheets
// as parents, and createHiddenControls has to follow createFormatPage because it attaches up-downs
// to boxes made there. The value table comes last, since it copies the box pointers at the moment
// it is built.
void TF_slide_editer::createControls()
{
    createMainPages();
    createEditPage();
    createFormatPage();
    createEasySettingsControls();
    createHiddenControls();
    createPresetAndSymbolControls();
    createCaretControls();
    createTimingControls();
    createCaretEditingControls();
    createDisplaySettingsControls();
    createSourceTextToolControls();
    // The value boxes' texts at creation.
    const std::pair<ui::Edit*, const char*> values[] = {
        {Edit12, "0"}, {Edit13, "0"}, {Edit14, "640"}, {Edit15, "480"}, {Edit18, "0"},  {Edit2, "20"},
        {Edit3, "20"}, {Edit4, "36"}, {Edit6, "0"},    {Edit10, "0"},   {Edit11, "0"},  {Edit16, "0"},
        {Edit20, "100"}, {Edit21, "100"}, {Edit33, "0"}, {Edit34, "0"}, {Edit35, "0"}, {Edit36, "0"},
    };
    // Every pointer in the table is dereferenced without a check, so a box added to it must have
    // been made by one of the calls above. The texts are plain ASCII digits and need no sj.
    for (const auto& [b, text] : values)
        b->setText(text);
}

// Makes the outer page control and its five sheets, then fills only TabSheet1 and TabSheet7.
// TabSheet2 is filled by createFormatPage.
void TF_slide_editer::createMainPages()
{
    // The size given here is the design size that the fixed coordinates on the sheets were laid
    // out for; the client alignment then makes the control fill the window.
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 892, 670);
    PageControl1->setAlign(Align::Client);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("操作の流れ"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("表示書式指定"));
    TabSheet3 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("編集"));
    TabSheet4 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("その他"));
    TabSheet7 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet7", sj("説明"));

    CheckBox23 = place<ui::CheckBox>(TabSheet1, "CheckBox23", 8, 8, 300, 20, sj("ガイド・メッセージを表示する。"));
    CheckBox23->setChecked(true);
    // The two memos stand side by side, from 8 to 428 and from 440 to 870, and RichEdit9 below
    // spans both, from 8 to 870.
    Memo2 = place<ui::Memo>(TabSheet1, "Memo2", 8, 36, 420, 200);
    Memo4 = place<ui::Memo>(TabSheet1, "Memo4", 440, 36, 430, 200);
    RichEdit9 = place<ui::RichEdit>(TabSheet1, "RichEdit9", 8, 244, 862, 380);
    CheckBox1 = place<ui::CheckBox>(TabSheet1, "CheckBox1", 320, 8, 80, 20, sj("追加"));

    RichEdit11 = place<ui::RichEdit>(TabSheet7, "RichEdit11", 0, 0, 884, 640);
    RichEdit11->setAlign(Align::Client);
}

// createEditFrames has to run before everything else here: PageOperations, GroupBox53, GroupBox56,
// Panel5 and Panel7 are used below as parents, and two of them are also measured.
void TF_slide_editer::createEditPage()
{
    // The frames: the monitor with the index and the page operations above
    // the edit box, the timing controls beside them (page_times.cpp).
    createEditFrames();
    ui::Control* operations = PageOperations;
    // Placed directly rather than through label(), whose fixed height of 14 would cut off the
    // large digits set below.
    Label2 = place<ui::Label>(operations, "Label2", 4, 2, 110, 48, std::string("0000"));
    // This is a copy, so the changes take effect only when setFont hands it back. Starting from
    // the label's present font keeps the properties that are not changed here.
    ui::FontSpec big = Label2->font();
    big.Color = ui::clRed;
    big.Bold = true;
    big.Size = 30; // 40 pixels at 96 DPI
    Label2->setFont(big);
    Button1 = button(operations, "Button1", 4, 52, 60, "表示");
    Button2 = button(operations, "Button2", 66, 52, 60, "消去");
    Button17 = button(operations, "Button17", 128, 52, 60, "枠無");
    Button85 = button(operations, "Button85", 190, 52, 60, "枠有");
    Label1 = label(operations, "Label1", 4, 80, 244, "保存なし");
    Label195 = label(operations, "Label195", 4, 96, 244, "保存なし");
    // The caret index and the edit box fill their frames (caret_editing.cpp).
    const ui::Control::Anchors allSides{true, true, true, true};
    // The size is worked out from the frame to leave a margin of 4 at the left, right and bottom:
    // top 48 plus the frame height less 52 ends 4 above the frame's lower edge. The frame must
    // therefore have its size already. Anchoring all four sides keeps these margins when the frame
    // is resized. RichEdit4 follows the same scheme with top 40.
    RichEdit8 = place<ui::RichEdit>(GroupBox53, "RichEdit8", 4, 48, GroupBox53->Width() - 8, GroupBox53->Height() - 52);
    RichEdit8->setAnchors(allSides);
    RichEdit4 = place<ui::RichEdit>(GroupBox56, "RichEdit4", 4, 40, GroupBox56->Width() - 8, GroupBox56->Height() - 44);
    RichEdit4->setAnchors(allSides);

    Edit31 = box(Panel5, "Edit31", 4, 4, 52, "00:00:00:000");
    Edit39 = box(Panel5, "Edit39", 4, 30, 52);

    // Shown only while a pre-roll is being saved.
    GroupBox2 = group(Panel7, "GroupBox2", 340, 4, 390, 194, "★スライド前ロールとして保存中★");
    Edit7 = box(GroupBox2, "Edit7", 8, 18, 370);
    RichEdit1 = place<ui::RichEdit>(GroupBox2, "RichEdit1", 8, 44, 120, 140);
    RichEdit2 = place<ui::RichEdit>(GroupBox2, "RichEdit2", 132, 44, 120, 140);
    RichEdit3 = place<ui::RichEdit>(GroupBox2, "RichEdit3", 256, 44, 120, 140);
    // Without wrapping, a long line stays a single line on screen, so the rows seen match the
    // lines of the text.
    for (ui::RichEdit* r : {RichEdit1, RichEdit2, RichEdit3})
        r->setWordWrap(false);
    // Only this one of the three columns gets a limit, and it comes from the slide file code, so
    // changing the constant there changes the box too. The cast requires the constant to stay
    // within the range of int.
    RichEdit2->setMaxLength(static_cast<int>(slides::kSlideFileReadLimit));
    GroupBox2->Hide();
}

// Builds the format sheet from top to bottom: the inner page control down to 420, two groups side
// by side from 424 to 476, and the four template boxes from 480 to 610. The inner sheets have to
// exist before the two field methods are called with them as parents.
void TF_slide_editer::createFormatPage()
{
    ui::TabSheet* p = TabSheet2;
    PageControl3 = place<ui::PageControl>(p, "PageControl3", 0, 0, 884, 420);
    TabSheet5 = ui::Control::create<ui::TabSheet>(PageControl3, "TabSheet5", sj("２）★★ページ全体の書式"));
    TabSheet10 = ui::Control::create<ui::TabSheet>(PageControl3, "TabSheet10", sj("３）★★★行の書式"));
    TabSheet11 = ui::Control::create<ui::TabSheet>(PageControl3, "TabSheet11", sj("４）★★★★行ごと書式記号"));
    TabSheet12 = ui::Control::create<ui::TabSheet>(PageControl3, "TabSheet12", sj("その他"));

    createPageFieldControls(TabSheet5);
    createLineFieldControls(TabSheet10);

    // The eight format symbols: colour and size.
    static constexpr const char* kSymbolLabels[8] = {"Label120", "Label121", "Label122", "Label123",
                                                     "Label124", "Label125", "Label126", "Label127"};
    static constexpr const char* kSymbolSizes[8] = {"Edit50", "Edit51", "Edit59", "Edit60",
                                                    "Edit61", "Edit62", "Edit63", "Edit64"};
    // Rows are 28 apart and captions count from 1 while the arrays count from 0. For i = 7 the row
    // is captioned "8", its labels have top 208 and its box top 204.
    for (int i = 0; i < 8; ++i) {
        label(TabSheet11, (std::string("LabelSymbol") + std::to_string(i + 1)).c_str(), 8, 12 + i * 28, 20,
              std::to_string(i + 1).c_str());
        // The colour label starts with an empty caption; only its place and width are fixed here.
        SymbolColourLabels[static_cast<std::size_t>(i)] =
            label(TabSheet11, kSymbolLabels[i], 32, 12 + i * 28, 100, "");
        // The starting size is given here because these boxes are not in the value table of
        // createControls.
        SymbolSizeEdits[static_cast<std::size_t>(i)] = box(TabSheet11, kSymbolSizes[i], 140, 8 + i * 28, 50, "36");
    }
    // These members point to the same labels as the array and are not further controls. If a label
    // is ever replaced, both pointers have to change together.
    Label120 = SymbolColourLabels[0];
    Label121 = SymbolColourLabels[1];
    Label122 = SymbolColourLabels[2];
    Label123 = SymbolColourLabels[3];
    Label124 = SymbolColourLabels[4];
    Label125 = SymbolColourLabels[5];
    Label126 = SymbolColourLabels[6];
    Label127 = SymbolColourLabels[7];

    GroupBox6 = group(TabSheet12, "GroupBox6", 8, 8, 420, 120, "完成したスライド前ロールから設定を読み込む");
    Button3 = button(GroupBox6, "Button3", 8, 20, 160, "スライド前ロール読込");
    Button106 = button(GroupBox6, "Button106", 176, 20, 100, "次頁表示");
    Button107 = button(GroupBox6, "Button107", 284, 20, 100, "前頁表示");
    Button54 = button(GroupBox6, "Button54", 8, 52, 200, "今の頁の書式を読み込む");
    // No member keeps this group; the local pointer serves only as the parent of Button20.
    ui::GroupBox* fresh = group(TabSheet12, "GroupBox7", 440, 8, 200, 60, "スライド前ロール");
    Button20 = button(fresh, "Button20", 8, 22, 80, "消去");
    GroupBox8 = group(TabSheet12, "GroupBox8", 8, 136, 868, 226, "１）★簡単設定");
    Button60 = button(GroupBox8, "Button60", 8, 22, 80, "リセット");

    GroupBox3 = group(p, "GroupBox3", 4, 424, 300, 52, "表示確認ウィンド");
    Button93 = button(GroupBox3, "Button93", 8, 20, 64, "表示");
    Button92 = button(GroupBox3, "Button92", 76, 20, 64, "消去");
    Button91 = button(GroupBox3, "Button91", 144, 20, 64, "枠無");
    Button90 = button(GroupBox3, "Button90", 212, 20, 64, "枠有");

    GroupBox5 = group(p, "GroupBox5", 310, 424, 570, 52, "（Ａ）まず、どの行の書式を指定するか選びます。");
    RadioButton61 = radio(GroupBox5, "RadioButton61", 8, 22, 100, "先頭行");
    RadioButton67 = radio(GroupBox5, "RadioButton67", 116, 22, 100, "ルビ行");
    RadioButton63 = radio(GroupBox5, "RadioButton63", 224, 22, 100, "追加行");
    // The line choice starts on the first line. It is the only radio button checked in this file;
    // the field groups are left without a choice.
    RadioButton61->setChecked(true);

    // The box numbers do not run on from one another: Edit22 holds the page format, Edit23 the
    // first line, Edit25 the added line and Edit43 the ruby line.
    GroupBox4 = group(p, "GroupBox4", 4, 480, 876, 130, "今、設定されている書式");
    label(GroupBox4, "LabelPageTemplate", 8, 22, 110, "ﾍﾟｰｼﾞ全体書式");
    Edit22 = box(GroupBox4, "Edit22", 120, 18, 740);
    label(GroupBox4, "LabelFirstLineTemplate", 8, 48, 110, "先頭行の書式");
    Edit23 = box(GroupBox4, "Edit23", 120, 44, 740);
    label(GroupBox4, "LabelAddedLineTemplate", 8, 74, 110, "追加行の書式");
    Edit25 = box(GroupBox4, "Edit25", 120, 70, 740);
    label(GroupBox4, "LabelRubyLineTemplate", 8, 100, 110, "ルビ行の書式");
    Edit43 = box(GroupBox4, "Edit43", 120, 96, 740);

    // The edit line, never shown.
    Panel4 = place<ui::Panel>(p, "Panel4", 700, 424, 180, 52);
    Edit1 = box(Panel4, "Edit1", 4, 4, 50, "1");
    Edit5 = box(Panel4, "Edit5", 60, 4, 110);
    Edit5->setMaxLength(254);
    // Edit1 shrinks from 50 to 34 and the up-down covers 38 to 54, which leaves a gap of 6 before
    // Edit5.
    UpDown1 = spinnerBeside(Edit1, "UpDown1");
    Panel4->Hide();
}

// Coordinates are relative to the sheet passed in. The value boxes are placed here at full width;
// the up-downs for Edit12 to Edit15 and Edit33 to Edit36 are attached later by
// createHiddenControls, which takes 16 from each.
void TF_slide_editer::createPageFieldControls(ui::Control* p)
{
    Panel3 = place<ui::Panel>(p, "Panel3", 4, 4, 420, 30);
    label(Panel3, "LabelTitle", 4, 8, 60, "タイトル");
    Edit8 = box(Panel3, "Edit8", 66, 4, 220);
    CheckBox2 = place<ui::CheckBox>(Panel3, "CheckBox2", 294, 6, 120, 20, sj("表示文にコピー"));

    // All five erase choices share this one parent, so they form a single choice although they
    // stand in two rows.
    ui::GroupBox* erase = group(p, "GroupBox9", 4, 38, 300, 64, "消去色");
    RadioButton39 = radio(erase, "RadioButton39", 8, 16, 96, "同じで消す");
    RadioButton15 = radio(erase, "RadioButton15", 106, 16, 90, "消さない");
    RadioButton16 = radio(erase, "RadioButton16", 198, 16, 90, "白で消す");
    RadioButton17 = radio(erase, "RadioButton17", 8, 38, 96, "黒で消す");
    RadioButton38 = radio(erase, "RadioButton38", 106, 38, 60, "数字");
    Edit18 = box(erase, "Edit18", 170, 37, 64);
    Button24 = button(erase, "Button24", 238, 36, 56, "色指定");

    ui::GroupBox* background = group(p, "GroupBox10", 310, 38, 300, 64, "背景画");
    RadioButton18 = radio(background, "RadioButton18", 8, 16, 60, "なし");
    RadioButton19 = radio(background, "RadioButton19", 70, 16, 100, "前と同じ画");
    RadioButton20 = radio(background, "RadioButton20", 172, 16, 124, "画を指定(BMP,JPG)");
    Edit9 = box(background, "Edit9", 8, 38, 200);
    Button19 = button(background, "Button19", 214, 37, 70, "画指定");

    placeGroup(p, "GroupBox11", 4, 106, "横位置", RadioButton24, "RadioButton24", "動かさない", RadioButton25,
               "RadioButton25", "座標指定", Edit12, "Edit12");
    placeGroup(p, "GroupBox12", 158, 106, "縦位置", RadioButton26, "RadioButton26", "動かさない", RadioButton27,
               "RadioButton27", "座標指定", Edit13, "Edit13");
    // For the page, the width comes first: Edit14 is the width and Edit15 the height. The video
    // boxes further down have the opposite order.
    placeGroup(p, "GroupBox13", 312, 106, "幅", RadioButton28, "RadioButton28", "動かさない", RadioButton29,
               "RadioButton29", "長さ指定", Edit14, "Edit14");
    placeGroup(p, "GroupBox14", 466, 106, "高さ", RadioButton30, "RadioButton30", "動かさない", RadioButton31,
               "RadioButton31", "長さ指定", Edit15, "Edit15");
    // The strip starts at 620, 4 past the right edge of the last group, which is 466 plus 150.
    Edit29 = incrementBox(p, "Edit29", 620, 106, UpDown16, "UpDown16");

    ui::GroupBox* video = group(p, "GroupBox15", 4, 194, 870, 110, "ページ動画");
    // The file and the operation are groups of their own: checking one
    // leaves the other's choice.
    ui::Panel* file = place<ui::Panel>(video, "PanelVideoFile", 4, 12, 420, 26);
    RadioButton50 = radio(file, "RadioButton50", 4, 4, 60, "なし");
    RadioButton51 = radio(file, "RadioButton51", 66, 4, 80, "読み込む");
    Edit32 = box(file, "Edit32", 148, 2, 160);
    Button28 = button(file, "Button28", 314, 1, 80, "動画指定");
    ui::Panel* operation = place<ui::Panel>(video, "PanelVideoOperation", 4, 36, 420, 24);
    RadioButton52 = radio(operation, "RadioButton52", 4, 4, 84, "操作なし");
    RadioButton42 = radio(operation, "RadioButton42", 90, 4, 56, "再生");
    RadioButton44 = radio(operation, "RadioButton44", 148, 4, 56, "停止");
    RadioButton43 = radio(operation, "RadioButton43", 206, 4, 84, "一時停止");
    RadioButton45 = radio(operation, "RadioButton45", 292, 4, 84, "巻き戻し");
    // A flatter form of placeGroup, 120 by 44, with the box to the right of the two buttons
    // instead of below them. Its fixed captions shorten the calls. The calls step by 124, so the
    // last group ends at 500 and the increment strip can start at 510. It captures the local video
    // by reference and is used only within this method.
    const auto videoPair = [&](const char* name, int left, const char* caption, ui::RadioButton*& keep,
                               const char* keepName, ui::RadioButton*& given, const char* givenName, ui::Edit*& value,
                               const char* valueName) {
        ui::GroupBox* g = group(video, name, left, 62, 120, 44, caption);
        keep = radio(g, keepName, 4, 14, 56, "動かさない");
        given = radio(g, givenName, 4, 28, 56, "指定する");
        value = box(g, valueName, 62, 16, 54);
    };
    videoPair("GroupBox16", 8, "横位置", RadioButton53, "RadioButton53", RadioButton54, "RadioButton54", Edit33,
              "Edit33");
    videoPair("GroupBox17", 132, "縦位置", RadioButton55, "RadioButton55", RadioButton56, "RadioButton56", Edit34,
              "Edit34");
    // Height comes before width here: Edit35 is the picture height and Edit36 the width, the
    // reverse of Edit14 and Edit15 for the page.
    videoPair("GroupBox18", 256, "画像高さ", RadioButton57, "RadioButton57", RadioButton47, "RadioButton47", Edit35,
              "Edit35");
    videoPair("GroupBox19", 380, "画像幅", RadioButton58, "RadioButton58", RadioButton49, "RadioButton49", Edit36,
              "Edit36");
    Edit37 = incrementBox(video, "Edit37", 510, 70, UpDown23, "UpDown23");

    ui::GroupBox* time = group(p, "GroupBox20", 4, 308, 300, 50, "ページ時間");
    RadioButton60 = radio(time, "RadioButton60", 8, 20, 60, "なし");
    RadioButton62 = radio(time, "RadioButton62", 70, 20, 90, "時間指定");
}

// Lays out the line format in three columns starting at 4, 244 and 438. Each group is the parent
// of its own buttons, so a choice in one leaves the others alone.
void TF_slide_editer::createLineFieldControls(ui::Control* p)
{
    ui::GroupBox* x = group(p, "GroupBox21", 4, 4, 236, 102, "横位置");
    RadioButton1 = radio(x, "RadioButton1", 8, 16, 104, "前行と同じ");
    RadioButton2 = radio(x, "RadioButton2", 116, 16, 104, "前に続けて");
    RadioButton3 = radio(x, "RadioButton3", 8, 36, 104, "座標で指定");
    RadioButton46 = radio(x, "RadioButton46", 116, 36, 104, "オフセット");
    RadioButton48 = radio(x, "RadioButton48", 8, 56, 224, "縦書き時の改行数指定（小数点入力可）");
    // One box serves the coordinate, the offset and the line count, so its number can be
    // understood only together with the checked button of the group. Edit3 does the same for the
    // vertical position.
    Edit2 = box(x, "Edit2", 8, 76, 60);
    Edit26 = incrementBox(x, "Edit26", 80, 76, UpDown11, "UpDown11");

    // This group mirrors the horizontal one, but the button numbers do not correspond: continuing
    // from the line before is RadioButton64 here and RadioButton2 there, and the line count is
    // RadioButton5 here and RadioButton48 there.
    ui::GroupBox* y = group(p, "GroupBox22", 4, 110, 236, 102, "縦位置");
    RadioButton4 = radio(y, "RadioButton4", 8, 16, 104, "前行と同じ");
    RadioButton64 = radio(y, "RadioButton64", 116, 16, 104, "前に続けて");
    RadioButton6 = radio(y, "RadioButton6", 8, 36, 104, "座標で指定");
    RadioButton40 = radio(y, "RadioButton40", 116, 36, 104, "オフセット");
    RadioButton5 = radio(y, "RadioButton5", 8, 56, 224, "改行数で指定(小数点入力可）");
    Edit3 = box(y, "Edit3", 8, 76, 60);
    Edit27 = incrementBox(y, "Edit27", 80, 76, UpDown12, "UpDown12");

    ui::GroupBox* size = group(p, "GroupBox23", 244, 4, 190, 62, "フォント大きさ");
    RadioButton7 = radio(size, "RadioButton7", 8, 16, 84, "前行と同じ");
    RadioButton8 = radio(size, "RadioButton8", 94, 16, 92, "大きさを指定");
    Edit4 = box(size, "Edit4", 8, 36, 60);

    ui::GroupBox* colour = group(p, "GroupBox24", 244, 70, 190, 84, "フォント色");
    RadioButton9 = radio(colour, "RadioButton9", 8, 16, 84, "前行と同じ");
    RadioButton10 = radio(colour, "RadioButton10", 94, 16, 50, "数字");
    RadioButton11 = radio(colour, "RadioButton11", 8, 36, 40, "黒");
    RadioButton12 = radio(colour, "RadioButton12", 50, 36, 40, "赤");
    RadioButton13 = radio(colour, "RadioButton13", 92, 36, 40, "黄");
    RadioButton41 = radio(colour, "RadioButton41", 134, 36, 40, "白");
    RadioButton14 = radio(colour, "RadioButton14", 8, 56, 40, "青");
    Edit6 = box(colour, "Edit6", 94, 56, 80);
    Button5 = button(colour, "Button5", 50, 55, 42, "色指定");

    ui::GroupBox* edge = group(p, "GroupBox25", 244, 158, 190, 92, "縁取り");
    RadioButton21 = radio(edge, "RadioButton21", 8, 16, 84, "前行と同じ");
    RadioButton22 = radio(edge, "RadioButton22", 94, 16, 60, "無し");
    RadioButton23 = radio(edge, "RadioButton23", 8, 36, 84, "指定する");
    Button21 = button(edge, "Button21", 94, 35, 70, "色指定");
    // The two edge boxes look alike but differ: Edit11 is the width, as the label between them
    // says, and it alone gets an up-down later.
    Edit10 = box(edge, "Edit10", 8, 60, 70);
    label(edge, "LabelEdgeWidth", 84, 64, 16, "幅");
    Edit11 = box(edge, "Edit11", 102, 60, 56);

    ui::GroupBox* rotation = group(p, "GroupBox26", 438, 4, 220, 62, "行の回転");
    RadioButton32 = radio(rotation, "RadioButton32", 8, 16, 60, "横書き");
    RadioButton59 = radio(rotation, "RadioButton59", 70, 16, 60, "縦書き");
    RadioButton33 = radio(rotation, "RadioButton33", 8, 36, 80, "角度指定");
    Edit16 = box(rotation, "Edit16", 90, 36, 56);
    // The strip is 68 wide, so from 150 it ends at 218, just inside the group's width of 220.
    Edit30 = incrementBox(rotation, "Edit30", 150, 10, UpDown17, "UpDown17");

    ui::GroupBox* font = group(p, "GroupBox27", 438, 70, 220, 68, "フォント名");
    RadioButton36 = radio(font, "RadioButton36", 8, 16, 84, "前行と同じ");
    RadioButton37 = radio(font, "RadioButton37", 94, 16, 76, "指定する");
    Edit17 = box(font, "Edit17", 8, 40, 138);
    Button23 = button(font, "Button23", 150, 38, 64, "フォント名");
    // The user cannot type into the box, so a font name gets there only when code sets the text.
    Edit17->setReadOnly(true);
}

// Does two separate things: it fills a page control that ends up hidden, and it attaches up-downs
// to value boxes, most of which stand on the format pages. It therefore has to run after those
// boxes exist; only Edit20 and Edit21 are made here.
void TF_slide_editer::createHiddenControls()
{
    // The parent is the window itself, so the control lies over the upper left of the main pages
    // until it is hidden at the end.
    PageControl2 = place<ui::PageControl>(this, "PageControl2", 0, 0, 600, 300);
    TabSheet6 = ui::Control::create<ui::TabSheet>(PageControl2, "TabSheet6", std::string("TabSheet6"));
    ui::TabSheet* p = TabSheet6;
    // A text or a picture, and the picture's size.
    Panel1 = place<ui::Panel>(p, "Panel1", 4, 4, 200, 72);
    RadioButton35 = radio(Panel1, "RadioButton35", 6, 4, 40, "文");
    RadioButton34 = radio(Panel1, "RadioButton34", 50, 4, 50, "画像");
    Button22 = button(Panel1, "Button22", 104, 2, 60, "画指定");
    Edit20 = box(Panel1, "Edit20", 70, 24, 50);
    Edit21 = box(Panel1, "Edit21", 70, 46, 50);
    Edit28 = incrementBox(Panel1, "Edit28", 124, 24, UpDown15, "UpDown15");

    CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 4, 80, 300, 20, sj("動画の再生指示の時、枠のみ表示"));
    CheckBox11 = place<ui::CheckBox>(p, "CheckBox11", 4, 100, 200, 20, sj("自分に表示する"));
    CheckBox11->setChecked(true);
    CheckBox3 = place<ui::CheckBox>(p, "CheckBox3", 4, 220, 200, 20, sj("読込み時、目次に「ページ全体」指定も表示する"));
    CheckBox5 = place<ui::CheckBox>(p, "CheckBox5", 4, 240, 200, 20, sj("連動スクロール"));
    CheckBox5->setChecked(true);
    Image2 = place<ui::Image>(p, "Image2", 458, 156, 100, 100);
    Edit19 = box(p, "Edit19", 4, 124, 60);
    Edit52 = box(p, "Edit52", 70, 124, 60);
    Memo1 = place<ui::Memo>(p, "Memo1", 210, 4, 120, 80);
    Memo3 = place<ui::Memo>(p, "Memo3", 334, 4, 120, 80);
    Memo5 = place<ui::Memo>(p, "Memo5", 458, 4, 120, 80);
    RichEdit5 = place<ui::RichEdit>(p, "RichEdit5", 210, 90, 120, 60);
    RichEdit6 = place<ui::RichEdit>(p, "RichEdit6", 334, 90, 120, 60);
    RichEdit7 = place<ui::RichEdit>(p, "RichEdit7", 458, 90, 120, 60);
    RichEdit13 = place<ui::RichEdit>(p, "RichEdit13", 210, 156, 120, 60);
    // The list is typed as ui::Memo*, which the rich edits convert to, so one loop turns wrapping
    // off for both kinds.
    for (ui::Memo* m : {Memo1, Memo3, Memo5, RichEdit5, RichEdit6, RichEdit7, RichEdit13})
        m->setWordWrap(false);
    RichEdit6->setColor(ui::clWhite);

    // The template buttons, on a container the window does not show.
    ui::GroupBox* d = group(p, "GroupBox28", 4, 160, 200, 130, "規定値");
    Button12 = button(d, "Button12", 4, 16, 60, "ルビ行規定値にする");
    Button16 = button(d, "Button16", 66, 16, 60, "規定値にする");
    Button18 = button(d, "Button18", 128, 16, 60, "今のページに適用");
    Button26 = button(d, "Button26", 4, 42, 60, "追加行規定値にする");
    Button27 = button(d, "Button27", 66, 42, 60, "追加行今の行に適用");
    Button29 = button(d, "Button29", 128, 42, 60, "ルビ行今の行に適用");
    Button53 = button(d, "Button53", 4, 68, 60, "今の頁を規定値にする");
    Button68 = button(d, "Button68", 66, 68, 60, "ページ規定値にセット");
    Button69 = button(d, "Button69", 128, 68, 60, "１行目規定値セット");
    Button71 = button(d, "Button71", 4, 94, 60, "１行目今の行に適用");
    // Button72 has the same caption as Button18, so the two can be told apart only by name or
    // member.
    Button72 = button(d, "Button72", 66, 94, 60, "今のページに適用");
    Button94 = button(d, "Button94", 128, 94, 60, "行の書式を設定");

    // The value up-downs beside their boxes.
    UpDown2 = spinnerBeside(Edit2, "UpDown2");
    UpDown3 = spinnerBeside(Edit3, "UpDown3");
    UpDown4 = spinnerBeside(Edit4, "UpDown4");
    // The up-down numbers do not follow the box numbers: UpDown5 belongs to Edit11 and UpDown13 to
    // Edit20. Take the pairing from these lines.
    UpDown5 = spinnerBeside(Edit11, "UpDown5");
    UpDown6 = spinnerBeside(Edit12, "UpDown6");
    UpDown7 = spinnerBeside(Edit13, "UpDown7");
    UpDown8 = spinnerBeside(Edit14, "UpDown8");
    UpDown9 = spinnerBeside(Edit15, "UpDown9");
    UpDown10 = spinnerBeside(Edit16, "UpDown10");
    UpDown13 = spinnerBeside(Edit20, "UpDown13");
    UpDown14 = spinnerBeside(Edit21, "UpDown14");
    UpDown19 = spinnerBeside(Edit33, "UpDown19");
    UpDown20 = spinnerBeside(Edit34, "UpDown20");
    UpDown21 = spinnerBeside(Edit35, "UpDown21");
    UpDown22 = spinnerBeside(Edit36, "UpDown22");
    // Hiding the page control hides what stands on it, including the up-downs of Edit20 and
    // Edit21. The other up-downs attached above have parents elsewhere and are not affected.
    PageControl2->Hide();
}

} // namespace mirelo::slide_editor
