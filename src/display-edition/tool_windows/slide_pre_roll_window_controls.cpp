// The slide pre-roll window's controls with their captions and places, as
// the form resource lays them out: the top panel, then the four tabs, the
// editing tab with its page bar and four sheets.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// The window as it is designed, its top panel over the tabs.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 460;
constexpr int kTopPanelHeight = 100;
// A page's client area is the page control less its frame and its strip of
// tabs (one row).
constexpr int kPageFrameWidth = 4;
constexpr int kTabStripHeight = 28;
// Works out to 640 - 4 = 636 wide, and the height below to 460 - 100 - 28 = 332. Both follow the
// design size, so a change to the panel or the strip carries through to the pages.
constexpr int kTabWidth = kDesignWidth - kPageFrameWidth;
constexpr int kTabHeight = kDesignHeight - kTopPanelHeight - kTabStripHeight;
constexpr int kPageBarHeight = 30;
// The sheets are pages within a page, so the frame and the strip of tabs come off a second time:
// 636 - 4 = 632 wide and 332 - 30 - 28 = 274 high. The groups placed on the sheets reach at most
// 628 across and 272 down, which leaves next to no room for more.
constexpr int kSheetWidth = kTabWidth - kPageFrameWidth;
constexpr int kSheetHeight = kTabHeight - kPageBarHeight - kTabStripHeight;

constexpr int kRadioHeight = 18;
constexpr int kBoxHeight = 22;

// The group is the parent, so left and top count from the group's corner and not from the sheet's.
ui::RadioButton* radio(ui::Control* group, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::RadioButton>(group, name, left, top, width, kRadioHeight, sj(caption));
}

ui::Edit* box(ui::Control* parent, const char* name, int left, int top, int width, const char* text = "")
{
    return place<ui::Edit>(parent, name, left, top, width, kBoxHeight, sj(text));
}

ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

// The font is fetched as a copy, so the new colour reaches the label only through setFont; the
// other font values stay as the label had them.
ui::Label* redLabel(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    ui::Label* l = label(parent, name, left, top, width, caption);
    ui::FontSpec f = l->font();
    f.Color = ui::clRed;
    l->setFont(f);
    return l;
}

ui::GroupBox* group(ui::Control* parent, const char* name, int left, int top, int width, int height,
                    const char* caption)
{
    return place<ui::GroupBox>(parent, name, left, top, width, height, sj(caption));
}

// A window place kept or given: the two radios over the box.
void placeGroup(ui::Control* parent, const char* name, int left, int top, const char* caption,
                ui::RadioButton*& keep, const char* keepName, ui::RadioButton*& give, const char* giveName,
                const char* giveCaption, ui::Edit*& value, const char* valueName)
{
    // Sized for two across and two down in the 318 x 160 group that holds it: columns at 8 and 162
    // end at 160 and 314, rows at 18 and 86 end at 82 and 150. The second radio starts at 82, just
    // where the first ends (6 + 76).
    ui::GroupBox* g = group(parent, name, left, top, 152, 64, caption);
    keep = radio(g, keepName, 6, 18, 76, "動かさない");
    give = radio(g, giveName, 82, 18, 68, giveCaption);
    // The two radios and the box are references to the form's own fields, so assigning them here
    // is what fills the form.
    value = box(g, valueName, 6, 38, 60);
}

// A video place kept or given, likewise.
void videoGroup(ui::Control* parent, const char* name, int left, int top, const char* caption,
                ui::RadioButton*& keep, const char* keepName, ui::RadioButton*& give, const char* giveName,
                ui::Edit*& value, const char* valueName)
{
    // Four of these stand directly on the video sheet, in columns at 310 and 472 that end at 466
    // and 628 of its 632. The second radio's caption is fixed here, where placeGroup takes it from
    // the caller.
    ui::GroupBox* g = group(parent, name, left, top, 156, 66, caption);
    keep = radio(g, keepName, 6, 18, 76, "動かさない");
    give = radio(g, giveName, 82, 18, 70, "指定する");
    value = box(g, valueName, 6, 38, 60);
}

} // namespace

// Runs from the outside in, since each control needs its parent to exist: the panel and the outer
// page control, its tabs, then what stands on them. The create methods called below take their tab
// from a field, so none may be moved ahead of the line that creates that tab.
void TForm3::createControls()
{
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, kDesignWidth, kTopPanelHeight);
    Label3 = label(Panel1, "Label3", 8, 8, 48, "ページ：");
    Label2 = label(Panel1, "Label2", 60, 8, 60, "0000");
    // Kept 8 from the right edge: it starts at 640 - 161 - 8 = 471 and ends at 632. With 3 above
    // and 3 below, its 94 fill the panel's 100.
    Image1 = place<ui::Image>(Panel1, "Image1", kDesignWidth - 161 - 8, 3, 161, 94);
    Image1->setStretch(true);

    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, kTopPanelHeight, kDesignWidth,
                                          kDesignHeight - kTopPanelHeight);
    // The fields of the tabs are named for their use while the controls keep the names TabSheet1
    // to TabSheet8, so the two differ here, unlike the other fields in these methods.
    TabShowSend = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("表示・送信"));
    TabEdit = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("作成・修正"));
    TabSave = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("保存"));
    TabGuide = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("操作方法"));
    // Sizes the sheets that exist by now, so a tab added later than this loop would miss its
    // bounds. The nested page control gets a loop of its own further down.
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, kTabWidth, kTabHeight);

    createShowSendTab();
    createPageBar();
    // Starts right under the page bar and takes the rest of the editing tab, 332 - 30 = 302 high;
    // less its own strip of tabs that gives the 274 of a sheet.
    PageControl2 = place<ui::PageControl>(TabEdit, "PageControl2", 0, kPageBarHeight, kTabWidth,
                                          kTabHeight - kPageBarHeight);
    TabPage = ui::Control::create<ui::TabSheet>(PageControl2, "TabSheet5", sj("ページ全体"));
    TabVideo = ui::Control::create<ui::TabSheet>(PageControl2, "TabSheet6", sj("ページ動画"));
    TabLine = ui::Control::create<ui::TabSheet>(PageControl2, "TabSheet7", sj("行指定"));
    TabDefaults = ui::Control::create<ui::TabSheet>(PageControl2, "TabSheet8", sj("規定値"));
    for (ui::TabSheet* page : PageControl2->pages())
        page->setBounds(0, 0, kSheetWidth, kSheetHeight);
    createPageSheet();
    createVideoSheet();
    createLineSheet();
    createDefaultsSheet();
    createSaveTab();
    // Takes 332 - 32 = 300 of the height and leaves a strip of 32 free beneath it.
    RichEdit4 = place<ui::RichEdit>(TabGuide, "RichEdit4", 0, 0, kTabWidth, kTabHeight - 32);
    RichEdit4->setMaxLength(65536);
}

// Index on the left, whole pre-roll on the right, check boxes beneath. The captions are not kept
// in fields, because nothing here changes them after they are placed.
void TForm3::createShowSendTab()
{
    ui::TabSheet* p = TabShowSend;
    label(p, "LabelIndexHead", 4, 2, 240, "＜目次（ページ指定行）＞");
    label(p, "LabelIndexFields", 4, 18, 240, "（行番，ページ，タイトル）");
    label(p, "LabelF1", 312, 2, 120, "Ｆ１キーで表示");
    // The lower part of the tab holds the automatic run's group.
    RichEdit3 = place<ui::RichEdit>(p, "RichEdit3", 4, 34, 300, 150);
    // Without wrapping an entry of the index stays on one row however long its title is, so rows
    // and lines agree.
    RichEdit3->setWordWrap(false);
    RichEdit3->setReadOnly(true);
    label(p, "LabelBufferHead", 312, 18, 240, "＜前ロール（全文）＞");
    // Ends at 312 + 320 = 632 within the tab's 636, and at 34 + 150 = 184, just above the check
    // boxes at 188.
    RichEdit2 = place<ui::RichEdit>(p, "RichEdit2", 312, 34, 320, 150);
    RichEdit2->setWordWrap(false);
    RichEdit2->setReadOnly(true);
    // Ten times the limit of the guide's text, as this box takes a whole pre-roll.
    RichEdit2->setMaxLength(655360);
    CheckBox11 = place<ui::CheckBox>(p, "CheckBox11", 4, 188, 130, 20, sj("自分に表示する"), true);
    CheckBox1 = place<ui::CheckBox>(p, "CheckBox1", 140, 188, 90, 20, sj("送信する"), true);
    CheckBox5 = place<ui::CheckBox>(p, "CheckBox5", 236, 188, 130, 20, sj("連動スクロール"), true);
    CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 4, 208, 280, 20, sj("動画の再生指示の時、枠のみ表示"));
    CheckBox3 = place<ui::CheckBox>(p, "CheckBox3", 290, 208, 340, 20,
                                    sj("読込み時、目次に「ページ全体」指定も表示する"));
}

// The bar stands on the editing tab itself, above the nested page control and not on one of its
// sheets, so the page title stays in view whichever of the four sheets is open.
void TForm3::createPageBar()
{
    Panel3 = place<ui::Panel>(TabEdit, "Panel3", 0, 0, kTabWidth, kPageBarHeight);
    label(Panel3, "LabelTitle", 4, 8, 84, "ページタイトル");
    Edit8 = box(Panel3, "Edit8", 90, 4, 300);
    Edit8->setMaxLength(254);
    redLabel(Panel3, "LabelCommaNote", 400, 8, 230, "●文中の半角カンマはエラー");
}

// Two columns: erasing, background and time on the left, from 4 to 304 and down to 244; the
// window's place and size on the right, from 310 to 628. The method only places the radios and
// selects none of them.
void TForm3::createPageSheet()
{
    ui::TabSheet* p = TabPage;
    ui::GroupBox* erase = group(p, "GroupBox1", 4, 4, 300, 84, "表示消去＆背景色");
    RadioButton39 = radio(erase, "RadioButton39", 8, 18, 100, "同じで消す");
    RadioButton15 = radio(erase, "RadioButton15", 112, 18, 90, "消さない");
    RadioButton16 = radio(erase, "RadioButton16", 8, 38, 100, "白で消す");
    RadioButton17 = radio(erase, "RadioButton17", 112, 38, 90, "黒で消す");
    RadioButton38 = radio(erase, "RadioButton38", 8, 58, 56, "数字");
    // Shares the row of the number radio with the colour button: the radio ends at 64, the box
    // runs from 66 to 156 and the button from 162 to 232.
    Edit18 = box(erase, "Edit18", 66, 56, 90);
    Button24 = place<ui::Button>(erase, "Button24", 162, 57, 70, 22, sj("色指定"));

    ui::GroupBox* background = group(p, "GroupBox2", 4, 92, 300, 84, "背景画");
    RadioButton18 = radio(background, "RadioButton18", 8, 18, 60, "なし");
    RadioButton19 = radio(background, "RadioButton19", 72, 18, 100, "前と同じ画");
    RadioButton20 = radio(background, "RadioButton20", 8, 38, 160, "画を指定(BMP,JPG)");
    Edit9 = box(background, "Edit9", 8, 58, 200);

    ui::GroupBox* time = group(p, "GroupBox3", 4, 180, 300, 64, "時間指定");
    RadioButton60 = radio(time, "RadioButton60", 8, 18, 60, "なし");
    RadioButton62 = radio(time, "RadioButton62", 72, 18, 90, "時間指定");
    // The only box of this sheet that starts with a text; it shows the form of a time, with colons
    // throughout and three digits at the end.
    Edit31 = box(time, "Edit31", 8, 38, 120, "00:00:00:000");

    ui::GroupBox* window = group(p, "GroupBox4", 310, 4, 318, 160, "位置と大きさ");
    // Each control is passed twice, as the field to fill and as its name. The compiler cannot tell
    // one radio field from another, so a mixed-up pair would still build and leave the field
    // pointing at the wrong radio.
    placeGroup(window, "GroupBox5", 8, 18, "横位置", RadioButton24, "RadioButton24", RadioButton25,
               "RadioButton25", "座標指定", Edit12, "Edit12");
    placeGroup(window, "GroupBox6", 162, 18, "縦位置", RadioButton26, "RadioButton26", RadioButton27,
               "RadioButton27", "座標指定", Edit13, "Edit13");
    placeGroup(window, "GroupBox7", 8, 86, "幅", RadioButton28, "RadioButton28", RadioButton29, "RadioButton29",
               "長さ指定", Edit14, "Edit14");
    placeGroup(window, "GroupBox8", 162, 86, "高さ", RadioButton30, "RadioButton30", RadioButton31,
               "RadioButton31", "長さ指定", Edit15, "Edit15");
}

// The file and the operation stand on the left, the four place and size groups on the right in two
// rows, at 4 and 74.
void TForm3::createVideoSheet()
{
    ui::TabSheet* p = TabVideo;
    ui::GroupBox* file = group(p, "GroupBox9", 4, 4, 300, 66, "動画ファイル名指定");
    RadioButton50 = radio(file, "RadioButton50", 8, 18, 60, "なし");
    RadioButton51 = radio(file, "RadioButton51", 72, 18, 90, "読み込む");
    Edit32 = box(file, "Edit32", 8, 38, 200);

    ui::GroupBox* operation = group(p, "GroupBox10", 4, 74, 300, 64, "動画操作");
    RadioButton52 = radio(operation, "RadioButton52", 8, 18, 84, "操作なし");
    // The numbers of these radios follow neither their order nor their places: 43 stands below 42
    // and 44, beside 45. Go by the caption when picking one.
    RadioButton42 = radio(operation, "RadioButton42", 96, 18, 56, "再生");
    RadioButton44 = radio(operation, "RadioButton44", 156, 18, 56, "停止");
    RadioButton43 = radio(operation, "RadioButton43", 8, 38, 84, "一時停止");
    RadioButton45 = radio(operation, "RadioButton45", 96, 38, 84, "巻き戻し");

    videoGroup(p, "GroupBox11", 310, 4, "横位置", RadioButton53, "RadioButton53", RadioButton54, "RadioButton54",
               Edit33, "Edit33");
    videoGroup(p, "GroupBox12", 472, 4, "縦位置", RadioButton55, "RadioButton55", RadioButton56, "RadioButton56",
               Edit34, "Edit34");
    // Height comes before width here, the reverse of the page sheet, where width stands on the
    // left. The radios that give a value are 47 and 49, out of the run from 53 to 58 that the
    // other six follow.
    videoGroup(p, "GroupBox13", 310, 74, "画像高さ", RadioButton57, "RadioButton57", RadioButton47,
               "RadioButton47", Edit35, "Edit35");
    videoGroup(p, "GroupBox14", 472, 74, "画像幅", RadioButton58, "RadioButton58", RadioButton49, "RadioButton49",
               Edit36, "Edit36");
}

// Three columns fill the sheet: 4 to 240 for the two positions, 244 to 434 for the font's size,
// colour and edge, 438 to 628 for the picture, rotation, kind and font name. The last two columns
// end at 272 of 274, so a taller group has to take its room from a neighbour.
void TForm3::createLineSheet()
{
    ui::TabSheet* p = TabLine;
    label(p, "LabelEditLine", 4, 8, 20, "行");
    Edit1 = box(p, "Edit1", 26, 4, 40, "1");
    label(p, "LabelText", 80, 8, 44, "表示文");
    // The text of the line being edited. wireRadioFocusReturn gives this box the focus after a
    // mouse click on one of this sheet's radios, so it has to exist before that method runs.
    Edit5 = box(p, "Edit5", 126, 4, 300);
    Edit5->setMaxLength(254);
    Image2 = place<ui::Image>(p, "Image2", 438, 4, 120, 60);
    Image2->setStretch(true);

    ui::GroupBox* x = group(p, "GroupBox15", 4, 30, 236, 102, "横位置");
    RadioButton1 = radio(x, "RadioButton1", 8, 18, 104, "前行と同じ");
    RadioButton2 = radio(x, "RadioButton2", 116, 18, 104, "前に続けて");
    RadioButton3 = radio(x, "RadioButton3", 8, 38, 104, "座標で指定");
    RadioButton46 = radio(x, "RadioButton46", 116, 38, 104, "オフセット");
    RadioButton48 = radio(x, "RadioButton48", 8, 58, 224, "縦書き時の改行数指定（小数点入力可）");
    // One box serves the three choices that ask for a value, the coordinate, the offset and the
    // number of line breaks, so what its number means depends on the radio chosen. The vertical
    // group below is built the same way.
    Edit2 = box(x, "Edit2", 8, 76, 60);

    ui::GroupBox* y = group(p, "GroupBox16", 4, 134, 236, 102, "縦位置");
    RadioButton4 = radio(y, "RadioButton4", 8, 18, 104, "前行と同じ");
    // Belongs to the vertical position in spite of its number, which is far from its neighbours'.
    RadioButton64 = radio(y, "RadioButton64", 116, 18, 104, "前に続けて");
    RadioButton6 = radio(y, "RadioButton6", 8, 38, 104, "座標で指定");
    RadioButton40 = radio(y, "RadioButton40", 116, 38, 104, "オフセット");
    RadioButton5 = radio(y, "RadioButton5", 8, 58, 224, "改行数で指定(小数点入力可）");
    Edit3 = box(y, "Edit3", 8, 76, 60);

    ui::GroupBox* size = group(p, "GroupBox17", 244, 30, 190, 62, "フォント大きさ");
    RadioButton7 = radio(size, "RadioButton7", 8, 18, 84, "前行と同じ");
    RadioButton8 = radio(size, "RadioButton8", 94, 18, 92, "大きさを指定");
    Edit4 = box(size, "Edit4", 8, 36, 60);

    ui::GroupBox* colour = group(p, "GroupBox18", 244, 94, 190, 84, "フォント色");
    RadioButton9 = radio(colour, "RadioButton9", 8, 18, 84, "前行と同じ");
    RadioButton10 = radio(colour, "RadioButton10", 94, 18, 50, "数字");
    // The four colours of this row step by 42 from 8, each 40 wide, and end at 174 in the group's
    // 190; the fifth goes to the row below.
    RadioButton11 = radio(colour, "RadioButton11", 8, 38, 40, "黒");
    RadioButton12 = radio(colour, "RadioButton12", 50, 38, 40, "赤");
    RadioButton13 = radio(colour, "RadioButton13", 92, 38, 40, "黄");
    RadioButton41 = radio(colour, "RadioButton41", 134, 38, 40, "白");
    RadioButton14 = radio(colour, "RadioButton14", 8, 58, 40, "青");
    // Lines up with the number radio, also at 94, though two rows beneath it, because the row
    // between is taken by the colours.
    Edit6 = box(colour, "Edit6", 94, 56, 80);

    ui::GroupBox* edge = group(p, "GroupBox19", 244, 180, 190, 92, "縁取り");
    RadioButton21 = radio(edge, "RadioButton21", 8, 18, 84, "前行と同じ");
    RadioButton22 = radio(edge, "RadioButton22", 94, 18, 60, "無し");
    RadioButton23 = radio(edge, "RadioButton23", 8, 38, 84, "指定する");
    // This group takes two values: this box and the width to its right. Both end at 82 of the
    // group's 92.
    Edit10 = box(edge, "Edit10", 8, 60, 70);
    label(edge, "LabelEdgeWidth", 84, 64, 16, "幅");
    Edit11 = box(edge, "Edit11", 102, 60, 40);

    ui::GroupBox* rotation = group(p, "GroupBox20", 438, 66, 190, 62, "行の回転");
    RadioButton32 = radio(rotation, "RadioButton32", 8, 18, 60, "横書き");
    RadioButton59 = radio(rotation, "RadioButton59", 70, 18, 60, "縦書き");
    RadioButton33 = radio(rotation, "RadioButton33", 8, 38, 80, "角度指定");
    Edit16 = box(rotation, "Edit16", 90, 36, 60);

    // Whether the line is a text or a picture, and the picture's size.
    ui::Panel* kind = place<ui::Panel>(p, "Panel5", 438, 130, 190, 72);
    RadioButton35 = radio(kind, "RadioButton35", 6, 4, 40, "文");
    RadioButton34 = radio(kind, "RadioButton34", 50, 4, 50, "画像");
    label(kind, "LabelPictureWidth", 6, 28, 62, "画表示幅");
    Edit20 = box(kind, "Edit20", 70, 24, 50);
    label(kind, "LabelPictureHeight", 6, 50, 62, "画表示高さ");
    Edit21 = box(kind, "Edit21", 70, 46, 50);
    Button22 = place<ui::Button>(kind, "Button22", 124, 24, 60, 24, sj("画指定"));

    ui::GroupBox* font = group(p, "GroupBox21", 438, 204, 190, 68, "フォント名");
    RadioButton36 = radio(font, "RadioButton36", 8, 18, 84, "前行と同じ");
    RadioButton37 = radio(font, "RadioButton37", 94, 18, 76, "指定する");
    Button23 = place<ui::Button>(font, "Button23", 8, 39, 76, 24, sj("フォント名"));
    Edit17 = box(font, "Edit17", 88, 40, 96);
    // The font name cannot be typed here; it changes only when code sets it.
    Edit17->setReadOnly(true);
}

// Three groups, one under another, hold four boxes: the first group has two, for a new page and
// for its first line, and the others one each, for an added line and for a ruby line.
void TForm3::createDefaultsSheet()
{
    ui::TabSheet* p = TabDefaults;
    ui::GroupBox* page = group(p, "GroupBox22", 4, 4, 624, 72, "【個別に指定】　新ページ・１行目");
    label(page, "LabelPageDefault", 8, 22, 90, "ページ規定値");
    Edit22 = box(page, "Edit22", 100, 18, 300);
    label(page, "LabelFirstLineDefault", 8, 46, 90, "１行目規定値");
    Edit23 = box(page, "Edit23", 100, 42, 300);
    ui::GroupBox* added = group(p, "GroupBox23", 4, 80, 624, 48, "【個別に指定】　追加行");
    label(added, "LabelAddedLineDefault", 8, 22, 90, "追加行規定値");
    Edit25 = box(added, "Edit25", 100, 18, 300);
    ui::GroupBox* ruby = group(p, "GroupBox24", 4, 132, 624, 48, "【個別に指定】　ルビ行（オフセット行）");
    label(ruby, "LabelRubyLineDefault", 8, 22, 90, "ルビ行規定値");
    Edit43 = box(ruby, "Edit43", 100, 18, 300);
}

void TForm3::createSaveTab()
{
    ui::TabSheet* p = TabSave;
    ui::GroupBox* file = group(p, "GroupBox25", 4, 4, 400, 80, "スライド前ロール");
    Button3 = place<ui::Button>(file, "Button3", 8, 20, 80, 26, sj("読込"));
    Button4 = place<ui::Button>(file, "Button4", 96, 20, 80, 26, sj("保存"));
    Label1 = label(file, "Label1", 8, 54, 380, "読み込み無し");
    // These two are the only handlers set while the controls are made. They capture the form
    // itself, so it has to live as long as the buttons can be clicked.
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };

    ui::GroupBox* template_ = group(p, "GroupBox26", 4, 88, 400, 48, "ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙを変換読込する時");
    label(template_, "LabelPageBreakMark", 8, 22, 110, "ページ区切り記号");
    Edit19 = box(template_, "Edit19", 120, 18, 60);
    // Stands on the tab and not in the group above, with 4 free on either side: 636 - 8 = 628
    // wide.
    redLabel(p, "LabelCommaWarning", 4, 140, kTabWidth - 8,
             "●半角のカンマ「，」を前ロールの文章の中に使うとエラーになります。全角カンマにしてください。");

    // Whatever page is drawn stands here first; never shown.
    GroupBox28 = group(p, "GroupBox28", 410, 4, 222, 120, "消してはダメ");
    // This box and the one below are storage, not decoration: SendShownPage and shownPage read the
    // page line from Edit7 and the page's records from RichEdit1. Removing either would leave the
    // slide transfer with no page to send.
    Edit7 = box(GroupBox28, "Edit7", 8, 18, 200);
    RichEdit1 = place<ui::RichEdit>(GroupBox28, "RichEdit1", 8, 44, 200, 70);
    // The box is only 200 wide and its lines are handed on as the page's records, so a wrapped row
    // must not come to count as a record of its own.
    RichEdit1->setWordWrap(false);
    // Hiding the group takes both boxes out of sight at once, and their contents can still be read
    // and written.
    GroupBox28->Hide();
}

} // namespace mirelo::display
