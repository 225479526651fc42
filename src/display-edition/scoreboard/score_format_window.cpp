/*
 * Edits the layout of the result sheet and keeps this window's boxes and the sheet in step. A
 * changed box text runs its handler, which converts the value and applies it to the sheet's field
 * or background at once; the choosers, a loaded file and a page layout therefore mainly set box
 * texts. ReadScoreFormat goes the other way and fills the boxes from the sheet. Saving takes the
 * texts as they stand: layoutBoxes fixes the order of a file's lines, while pageLayout gathers
 * what a page carries.
 */
#include "display-edition/scoreboard/score_format_window.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/slides/slide_file.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mirelo::display {

using text::sj;
namespace sb = scoreboard;

namespace {

constexpr const char* kLayoutExtension = "tt1";
constexpr const char* kLayoutFileName = "卓球設定.tt1";
constexpr const char* kLayoutFilter = "卓球設定(*.tt1)|*.tt1|全てのファイル(*.*)|*.*";
// The count is that of layoutBoxes: 5 general boxes, 45 for the first fifteen fields, 2 for the
// window's place, 15 widths, then 45 and 15 for the other fields. LoadScoreFormat indexes the
// boxes up to this number, so the two must change together.
constexpr std::size_t kLayoutLines = 127;
// A layout file is 127 short lines; anything near this size is no layout.
constexpr std::size_t kLayoutReadLimit = 1024 * 1024;

// What the sheet takes of a box: no widget or picture of absurd size is
// made from a typed or read value.
constexpr int kMostFieldPlace = 32767;
constexpr int kMostFieldWidth = 8192;
constexpr int kMostBackgroundSide = 8192;

// Control numbers of field k's boxes (from 0): x, y and size follow each
// other, the widths stand in a column of their own.
struct BoxNumbers {
    int x, width;
};
// The numbers run in blocks that step over the general boxes. Field 0 has 89, 90, 91 and width 3;
// field 1 starts at 93, since 92 is the background's name. Field 15 has 18, 19, 20 and width 65;
// field 24 starts at 45 and field 25 at 50, since 48 and 49 are the background's size.
BoxNumbers boxNumbersOf(int k)
{
    if (k < 15)
        return {k == 0 ? 89 : 93 + 3 * (k - 1), 3 + k};
    const int j = k - 15;
    return {j < 10 ? 18 + 3 * j : 50 + 3 * (j - 10), 65 + j};
}

// The folder the format's files are looked for in: the program folder, also
// before the start-up timer has taken it.
std::filesystem::path folderOf(const Tvesk2e& main, const Services& services)
{
    return main.Startup.programFolder().empty() ? services.programFolder : main.Startup.programFolder();
}

std::string boxName(int number) { return "Edit" + std::to_string(number); }

// The box's integer, or the platform's conversion error; one outside least
// to most is reported and not applied.
int valueOf(const ui::Edit& box, int least, int most)
{
    const int v = text::strToInt(box.Text());
    // Callers pass the result straight to a setter, so a throw here leaves the control as it was.
    // A field width of 9000, for example, is above 8192 and the field keeps its old width.
    if (v < least || v > most)
        throw std::runtime_error(sj("'") + box.Text() + sj("' は範囲外の値です（") + std::to_string(least) +
                                 sj("～") + std::to_string(most) + sj("）"));
    return v;
}

std::filesystem::path withLayoutExtension(std::filesystem::path file)
{
    // A name typed without an extension gets one, and any other extension is kept: "a" becomes
    // "a.tt1", "a.txt" stays.
    if (!file.has_extension())
        file += ".tt1";
    return file;
}

const char* const kHelp[] = {
    "●試合結果フォーマット指定の使い方",
    "",
    "１．「全体設定」の「背景画」で背景の画を選びます。画は Mirelo と同じフォルダーに置いてください。",
    "　　他のフォルダーの画も選べますが、表示や送信では使えません。",
    "２．「左クリックで入力枠を操作」をオンにし、入力枠をゆっくりドラッグして置き場所を決めます。",
    "　　Ｃｔｒｌ＋左クリックで幅、Ａｌｔ＋左クリックで文字が大きくなり、Ｓｈｉｆｔも押すと小さくなります。",
    "　　数値は「枠設定１」「枠設定２」で直接書き換えることもできます。",
    "３．できたフォーマットは「保存」で .tt1 ファイルに保存し、次からは「読込」で読み込みます。",
    "４．結果を入力するときは「左クリックで入力枠を操作」をオフにしてください。",
    "",
    "●入力枠の幅は、最後に指定または読込んだ値のままになります。ひとつの前ロールで使う",
    "　どのフォーマットにも共通なので、使わない入力枠は幅を０にせず、見えない所へ移動してください。",
    "",
    "●「試合結果（４名ブロック）背景.jpg」が、４名ブロックの結果表の背景として付いています。",
    "",
    "●このページを印刷するには、文章を選んでコピーし、ワープロなどに貼り付けて印刷してください。",
};

} // namespace

TFtabletennis2::TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main, TFtabletennis1& sheet)
    : ToolWindow(app, s, main, "Ftabletennis2", "試合結果フォーマット指定(crtl+u)"), sheet_(sheet)
{
    createControls();
    FormCreate();
}

void TFtabletennis2::FormCreate()
{
    setBounds(640, 460, 300, 475);
    opensBesideMainWindowFrom(640, 460);
    setFormStyle(Style::StayOnTop);
}

void TFtabletennis2::createControls()
{
    PageControl1 = ui::place<ui::PageControl>(this, "PageControl1", 0, 0, 300, 475);
    PageControl1->setAlign(Align::Client);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("全体設定"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("枠設定１"));
    TabSheet3 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("枠設定２"));
    TabSheet4 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("説明"));
    // The client area of a page: the control less its tabs and frame.
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 292, 445);
    createGeneralTab();
    // The pages take fields 0 to 14 and 15 to 29. Both calls must come before the handlers are
    // connected below, because that loop dereferences the boxes they create.
    createFieldTab(TabSheet2, "入力枠設定１", 0);
    createFieldTab(TabSheet3, "入力枠設定２", 15);
    RichEdit1 = ui::place<ui::RichEdit>(TabSheet4, "RichEdit1", 0, 0, 292, 440);
    RichEdit1->setAlign(Align::Client);
    std::string help;
    for (const char* line : kHelp)
        help += sj(line) + "\r\n";
    RichEdit1->setText(help);
    RichEdit1->setReadOnly(true);
    // Holds the text of the layout last gathered for saving or read from a file, one value to a
    // line; with wrapping off a long value stays on its line.
    Memo2 = ui::place<ui::Memo>(this, "Memo2", 0, 0, 10, 10);
    Memo2->setWordWrap(false);
    Memo2->Hide();
    PageControl1->setActivePage(TabSheet1);

    // The handlers come after the design texts, which apply nothing.
    Edit92->OnChange = [this] { Edit92Change(); };
    Edit48->OnChange = [this] { Edit48Change(); };
    Edit49->OnChange = [this] { Edit49Change(); };
    Edit87->OnChange = [this] { Edit87Change(); };
    Edit88->OnChange = [this] { Edit88Change(); };
    // The field index k is captured by value, so each box keeps its own field number after the
    // loop has ended.
    for (int k = 0; k < sb::kScoreFieldCount; ++k) {
        const ScoreFieldBoxes& b = FieldBoxes[static_cast<std::size_t>(k)];
        b.x->OnChange = [this, k] { FieldBoxChange(k, FieldBox::X); };
        b.y->OnChange = [this, k] { FieldBoxChange(k, FieldBox::Y); };
        b.size->OnChange = [this, k] { FieldBoxChange(k, FieldBox::Size); };
        b.width->OnChange = [this, k] { FieldBoxChange(k, FieldBox::Width); };
    }
}

void TFtabletennis2::createGeneralTab()
{
    ui::TabSheet* t = TabSheet1;
    ui::GroupBox* files = ui::place<ui::GroupBox>(t, "GroupBox1", 4, 4, 284, 66, sj("フォーマットの保存・読込"));
    Button62 = ui::place<ui::Button>(files, "Button62", 6, 16, 60, 22, sj("保存"));
    Button63 = ui::place<ui::Button>(files, "Button63", 70, 16, 60, 22, sj("読込"));
    Label117 = ui::place<ui::Label>(files, "Label117", 136, 20, 140, 14, sj("読込なし"));
    ui::place<ui::Label>(files, "Label118", 6, 44, 270, 14, sj("●新しいフォーマットを作ったら必ず保存してください。"));

    ui::GroupBox* font = ui::place<ui::GroupBox>(t, "GroupBox2", 4, 74, 284, 70, sj("フォント"));
    Button59 = ui::place<ui::Button>(font, "Button59", 6, 16, 76, 22, sj("フォント名"));
    Button60 = ui::place<ui::Button>(font, "Button60", 6, 42, 76, 22, sj("フォント色"));
    // Both boxes start with their own names as text, which are no font and no colour number. They
    // cannot be typed into; their values come from the choosers, a layout or ReadScoreFormat.
    Edit87 = ui::place<ui::Edit>(font, "Edit87", 88, 17, 190, 20, "Edit87");
    Edit88 = ui::place<ui::Edit>(font, "Edit88", 88, 43, 190, 20, "Edit88");
    Edit87->setReadOnly(true);
    Edit88->setReadOnly(true);

    ui::GroupBox* place = ui::place<ui::GroupBox>(t, "GroupBox3", 4, 148, 284, 112, sj("表示の大きさと位置"));
    Button61 = ui::place<ui::Button>(place, "Button61", 6, 16, 60, 22, sj("背景画"));
    Edit92 = ui::place<ui::Edit>(place, "Edit92", 70, 17, 208, 20, sj("試合結果（４名ブロック）背景.jpg"));
    const char* heads[] = {"横位置", "縦位置", "はば", "高さ"};
    for (int i = 0; i < 4; ++i)
        ui::place<ui::Label>(place, ("Label" + std::to_string(120 + i)).c_str(), 6 + 68 * i, 42, 60, 14, sj(heads[i]));
    // Unlike the width and height beside them, these two get no change handler in createControls:
    // a new value is kept for pages and layout files and is not applied by this window.
    Edit1 = ui::place<ui::Edit>(place, "Edit1", 6, 56, 60, 20, "0");
    Edit2 = ui::place<ui::Edit>(place, "Edit2", 74, 56, 60, 20, "0");
    Edit48 = ui::place<ui::Edit>(place, "Edit48", 142, 56, 60, 20, "640");
    Edit49 = ui::place<ui::Edit>(place, "Edit49", 210, 56, 60, 20, "480");
    ui::place<ui::Label>(place, "Label124", 6, 80, 270, 14, sj("●背景は、ストレッチされます。"));
    ui::place<ui::Label>(place, "Label125", 6, 94, 270, 14, sj("表示する大きさを指定します。"));

    ui::GroupBox* mouse = ui::place<ui::GroupBox>(t, "GroupBox4", 4, 264, 284, 110, sj("入力枠をマウスで操作"));
    // The sheet's mouse handlers ask this box on each event; while it is off, pressing and
    // dragging change neither fields nor boxes.
    CheckBox1 = ui::place<ui::CheckBox>(mouse, "CheckBox1", 6, 16, 270, 18, sj("左クリックで入力枠を操作"));
    const char* hints[] = {"●入力枠を左クリックしドラッグすると移動する。", "Ｃｔｒｌキー＋左クリックで幅が大きくなる。",
                           "Ａｌｔキー＋左クリックでフォントが大きくなる。",
                           "Ｓｈｉｆｔ＋Ｃｔｒｌ、Ｓｈｉｆｔ＋Ａｌｔキーで小さくなる。"};
    for (int i = 0; i < 4; ++i)
        ui::place<ui::Label>(mouse, ("Label" + std::to_string(126 + i)).c_str(), 6, 38 + 16 * i, 270, 14, sj(hints[i]));

    Button62->OnClick = [this] { Button62Click(); };
    Button63->OnClick = [this] { Button63Click(); };
    Button59->OnClick = [this] { Button59Click(); };
    Button60->OnClick = [this] { Button60Click(); };
    Button61->OnClick = [this] { Button61Click(); };
}

// Lays out fifteen rows and stores their boxes in FieldBoxes from firstField on. The control names
// must stay distinct across the two tabs, so the labels take the tab's name as a prefix and the
// boxes take theirs from boxNumbersOf.
void TFtabletennis2::createFieldTab(ui::TabSheet* tab, const char* group, int firstField)
{
    ui::GroupBox* g = ui::place<ui::GroupBox>(tab, (std::string("GroupBox") + (firstField == 0 ? "5" : "6")).c_str(),
                                              4, 4, 284, 372, sj(group));
    const char* heads[] = {"番号", "横位置", "縦位置", "大きさ", "巾"};
    for (int i = 0; i < 5; ++i)
        ui::place<ui::Label>(g, (std::string(tab->Name()) + "Head" + std::to_string(i)).c_str(), 6 + 54 * i, 16, 50,
                             14, sj(heads[i]));
    for (int r = 0; r < 15; ++r) {
        // Row 3 of the second tab, for example, is field 18: it is labelled 19, stands at top 98,
        // and has boxes Edit27, Edit28, Edit29 and, for the width, Edit68.
        const int k = firstField + r;
        const int top = 32 + 22 * r;
        ui::place<ui::Label>(g, (std::string(tab->Name()) + "No" + std::to_string(r)).c_str(), 10, top + 3, 40, 14,
                             std::to_string(k + 1));
        const BoxNumbers n = boxNumbersOf(k);
        ScoreFieldBoxes& b = FieldBoxes[static_cast<std::size_t>(k)];
        // Each box shows its own name until a layout or ReadScoreFormat gives it a number.
        const auto box = [&](int number, int left) {
            return ui::place<ui::Edit>(g, boxName(number).c_str(), left, top, 50, 20, boxName(number));
        };
        b.x = box(n.x, 60);
        b.y = box(n.x + 1, 114);
        b.size = box(n.x + 2, 168);
        b.width = box(n.width, 222);
    }
}

// ---------------------------------------------------------------------------
// The boxes in their orders.

std::vector<ui::Edit*> TFtabletennis2::layoutBoxes() const
{
    // This order is the file format: line i of a layout belongs to box i, both in saving and in
    // loading, so a changed order would put the values of existing files into the wrong boxes.
    // Counted from 0, the fields' places and sizes take 5 to 49 and 67 to 111, the window's place
    // 50 and 51, the widths 52 to 66 and 112 to 126. Field 15 thus has its x at 67 and its width
    // at 112.
    std::vector<ui::Edit*> out{Edit92, Edit48, Edit49, Edit87, Edit88};
    const auto half = [&](int first) {
        for (int k = first; k < first + 15; ++k) {
            const ScoreFieldBoxes& b = FieldBoxes[static_cast<std::size_t>(k)];
            out.insert(out.end(), {b.x, b.y, b.size});
        }
    };
    const auto widths = [&](int first) {
        for (int k = first; k < first + 15; ++k)
            out.push_back(FieldBoxes[static_cast<std::size_t>(k)].width);
    };
    half(0);
    out.insert(out.end(), {Edit1, Edit2});
    widths(0);
    half(15);
    widths(15);
    return out;
}

// Copies the texts without converting them, so a box that is empty or holds no number goes into
// the layout as it stands.
sb::ScoreLayout TFtabletennis2::pageLayout() const
{
    sb::ScoreLayout l;
    l.background = Edit92->Text();
    l.windowX = Edit1->Text();
    l.windowY = Edit2->Text();
    l.windowWidth = Edit48->Text();
    l.windowHeight = Edit49->Text();
    l.font = Edit87->Text();
    l.colour = Edit88->Text();
    // The widths are left out here and in showPageLayout. A field therefore keeps the width last
    // typed, dragged or loaded from a file, whichever page is shown.
    for (std::size_t k = 0; k < FieldBoxes.size(); ++k) {
        l.x[k] = FieldBoxes[k].x->Text();
        l.y[k] = FieldBoxes[k].y->Text();
        l.size[k] = FieldBoxes[k].size->Text();
    }
    return l;
}

void TFtabletennis2::showPageLayout(const sb::ScoreLayout& l)
{
    // In the order the page's lines hold them: the page line, record 1 with
    // the common colour and font, then the other records.
    Edit92->setText(l.background);
    Edit1->setText(l.windowX);
    Edit2->setText(l.windowY);
    Edit48->setText(l.windowWidth);
    Edit49->setText(l.windowHeight);
    for (std::size_t k = 0; k < FieldBoxes.size(); ++k) {
        FieldBoxes[k].x->setText(l.x[k]);
        FieldBoxes[k].y->setText(l.y[k]);
        FieldBoxes[k].size->setText(l.size[k]);
        if (k == 0) {
            Edit88->setText(l.colour);
            Edit87->setText(l.font);
        }
    }
}

// ---------------------------------------------------------------------------
// The change handlers: a box's value on the sheet.

void TFtabletennis2::FieldBoxChange(int field, FieldBox which)
{
    // An empty box leaves the field alone, so a number can be cleared and retyped without a
    // conversion error. Replacing 120 by 85 passes through the empty text and 8, and the field
    // moves to 8 before it reaches 85.
    const ScoreFieldBoxes& b = FieldBoxes[static_cast<std::size_t>(field)];
    ui::Edit& e = *sheet().ScoreFields[static_cast<std::size_t>(field)];
    switch (which) {
    case FieldBox::X:
        if (!b.x->Text().empty())
            e.setLeft(valueOf(*b.x, -kMostFieldPlace, kMostFieldPlace));
        break;
    case FieldBox::Y:
        if (!b.y->Text().empty())
            e.setTop(valueOf(*b.y, -kMostFieldPlace, kMostFieldPlace));
        break;
    case FieldBox::Size:
        if (!b.size->Text().empty()) {
            // The size is checked before the font is touched. The height is then set from the same
            // points, so that the field's box follows its letters; the font's name and colour are
            // carried over in the copy.
            const int points = valueOf(*b.size, 1, ui::kMaxFontPoints);
            ui::FontSpec f = e.font();
            f.Size = points;
            e.setFont(f);
            e.setHeight(TFtabletennis1::fieldHeightFor(points));
        }
        break;
    case FieldBox::Width:
        // Zero is accepted as a width, while the font size and the background's sides start at 1.
        if (!b.width->Text().empty())
            e.setWidth(valueOf(*b.width, 0, kMostFieldWidth));
        break;
    }
}

void TFtabletennis2::Edit48Change()
{
    // The least side is 1, so that showBackgroundFile, which takes its blank picture's size from
    // this image, gets an area to fill.
    if (!Edit48->Text().empty())
        sheet().Image3->setWidth(valueOf(*Edit48, 1, kMostBackgroundSide));
}

void TFtabletennis2::Edit49Change()
{
    if (!Edit49->Text().empty())
        sheet().Image3->setHeight(valueOf(*Edit49, 1, kMostBackgroundSide));
}

void TFtabletennis2::Edit87Change()
{
    if (Edit87->Text().empty())
        return;
    // Each field's own font is copied and only its name replaced, because the sizes differ from
    // field to field.
    for (ui::Edit* e : sheet().ScoreFields) {
        ui::FontSpec f = e->font();
        f.Name = Edit87->Text();
        e->setFont(f);
    }
}

void TFtabletennis2::Edit88Change()
{
    // Taken as it stands: -2147483640 is the system's window-text colour,
    // which the fields draw as that colour.
    const ui::Color colour = text::strToInt(Edit88->Text());
    // The text has been converted once before the loop, so a value that is no number ends the
    // change before any field has a new colour.
    for (ui::Edit* e : sheet().ScoreFields) {
        ui::FontSpec f = e->font();
        f.Color = colour;
        e->setFont(f);
    }
}

void TFtabletennis2::Edit92Change()
{
    if (!Edit92->Text().empty())
        showBackgroundFile(Edit92->Text());
}

void TFtabletennis2::showBackgroundFile(const std::string& cp932Name)
{
    TFtabletennis1& s = sheet();
    // A bare name of the program folder, no link; anything else counts as
    // missing.
    if (const std::optional<std::filesystem::path> file = sys::existingProgramFile(folderOf(main_, services_), cp932Name)) {
        ui::Bitmap picture;
        // A picture that loads is shown and ends the call. A file that is no picture is reported
        // by its extension, and one that is too large leaves the switch and is treated below like
        // a missing file.
        switch (loadPicture(main_, picture, *file, sys::FollowLinks::No)) {
        case ui::PictureLoad::Loaded: s.Image3->Picture() = picture; return;
        case ui::PictureLoad::NotAPicture: {
            // Takes what follows the last dot: "a.b.txt" gives "txt", and a name without a dot
            // gives an empty extension.
            const std::size_t dot = cp932Name.rfind('.');
            throw ui::FileError(sj("拡張子 .") + (dot == std::string::npos ? std::string() : cp932Name.substr(dot + 1)) +
                                sj(" の画像形式は処理できません"));
        }
        case ui::PictureLoad::TooLarge: break;
        }
    }
    services_.dialogs.showMessage(sj("背景画のファイルが見当たりません"));
    // Image1's picture serves as the working surface: it is resized to the background, filled with
    // white and copied over, so the previous background does not stay under a name that could not
    // be shown.
    ui::Bitmap& scratch = s.Image1->Picture();
    scratch.setSize(s.Image3->Width(), s.Image3->Height());
    ui::Canvas& c = scratch.Canvas();
    c.Pen.Color = ui::clWhite;
    c.Brush.Color = ui::clWhite;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, scratch.Width(), scratch.Height()});
    s.Image3->Picture() = scratch;
}

void TFtabletennis2::sizeBackground()
{
    // Both texts are converted before either side is set, so a bad height does not leave the
    // background with a new width and the old height.
    TFtabletennis1& s = sheet();
    const int width = valueOf(*Edit48, 1, kMostBackgroundSide);
    const int height = valueOf(*Edit49, 1, kMostBackgroundSide);
    s.Image3->setWidth(width);
    s.Image3->setHeight(height);
}

// ---------------------------------------------------------------------------
// The choosers.

void TFtabletennis2::Button59Click()
{
    // Only the name is taken from the chosen font. Setting the text runs Edit87Change, which gives
    // it to the fields; their sizes and the colour have boxes of their own.
    if (FontDialog1.Execute(services_.dialogs))
        Edit87->setText(FontDialog1.Font.Name);
}

void TFtabletennis2::Button60Click()
{
    // The colour is kept as a decimal number with blue in the high byte: pure red is 255 and pure
    // blue 16711680.
    if (ColorDialog1.Execute(services_.dialogs))
        Edit88->setText(text::intToStr(ColorDialog1.Color));
}

void TFtabletennis2::Button61Click()
{
    // The dialog belongs to the main window and also serves LoadScoreFormat, so each use prepares
    // its extension, name, filter and folder first.
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare("bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*",
              folderOf(main_, services_));
    if (main_.CheckBox23->Checked())
        services_.dialogs.showMessage(sj("挿入画のファイルは、必ずＭｉｒｅｌｏと\n同じフォルダーにある必要があります。\n\n"
                                         "他のフォルダーの画も指定できますが、\n画を表示する事はできません。"));
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path chosen = d.Path;
    // The name must be set before the picture is loaded below. Its change handler looks in the
    // program folder alone and may put up a white background, which would otherwise replace the
    // chosen picture.
    Edit92->setText(ui::chosenFileName(chosen));
    // The chosen picture shows on the sheet wherever it lies; pages and
    // layout files carry its name only.
    ui::Bitmap picture;
    if (loadPicture(main_, picture, chosen, sys::FollowLinks::Yes) == ui::PictureLoad::Loaded)
        sheet().Image3->Picture() = picture;
}

// ---------------------------------------------------------------------------
// The layout file.

void TFtabletennis2::Button62Click()
{
    // The texts are gathered before the dialog opens and are not checked, so a layout can be saved
    // with empty boxes.
    std::vector<std::string> lines;
    for (const ui::Edit* box : layoutBoxes())
        lines.push_back(box->Text());
    Memo2->setText(slides::slideFileText(lines));
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare(kLayoutExtension, kLayoutFileName, kLayoutFilter, folderOf(main_, services_));
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = withLayoutExtension(d.Path);
    std::string error;
    // A failed write throws here, so the label below goes on naming the previous layout and not a
    // file that was not written.
    if (!sys::writeFileAtomically(file, slides::slideFileText(lines), &error))
        throw ui::FileError(sj("ファイル ") + sj(file.string()) + sj(" を作成できません"));
    Label117->setCaption(ui::chosenFileName(file));
}

void TFtabletennis2::LoadScoreFormat()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(kLayoutExtension, kLayoutFileName, kLayoutFilter, folderOf(main_, services_));
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    Label117->setCaption(ui::chosenFileName(file));
    Memo2->clear();
    const sys::FileRead r = sys::readWholeFile(file, kLayoutReadLimit);
    if (!r.ok())
        throw ui::FileError(sj("ファイル ") + sj(file.string()) + sj(" は開けません"));
    std::vector<std::string> lines = slides::slideFileLines(r.bytes);
    Memo2->setText(slides::slideFileText(lines));
    // A short file is filled up with empty lines and a long one cut, so that the loops below can
    // index the lines and the boxes alike up to 127.
    lines.resize(kLayoutLines);
    const std::vector<ui::Edit*> boxes = layoutBoxes();
    // The first three lines are the background's name, width and height. They go in ahead of the
    // rest so that the size is settled before the fields are placed.
    for (std::size_t i = 0; i < 3; ++i)
        boxes[i]->setText(lines[i]);
    // The background takes the window size also when the boxes kept their
    // texts; a size that is no number ends the reading here.
    sizeBackground();
    // Each text goes through its box's handler. A value that is refused throws and ends the
    // loading there, with the boxes before it already applied and those after it unchanged.
    for (std::size_t i = 3; i < kLayoutLines; ++i)
        boxes[i]->setText(lines[i]);
}

// The name and colour are read from the first field and stand for the whole sheet: where they
// change the box's text, the handlers hand them on to the other fields too. The place, size and
// width are read field by field, and a handler that runs on them writes the field's own value
// back.
void TFtabletennis2::ReadScoreFormat()
{
    const TFtabletennis1& s = sheet();
    Edit87->setText(s.ScoreFields[0]->font().Name);
    Edit88->setText(text::intToStr(s.ScoreFields[0]->font().Color));
    for (std::size_t k = 0; k < FieldBoxes.size(); ++k) {
        const ui::Edit& e = *s.ScoreFields[k];
        FieldBoxes[k].x->setText(std::to_string(e.Left()));
        FieldBoxes[k].y->setText(std::to_string(e.Top()));
        FieldBoxes[k].size->setText(std::to_string(e.font().Size));
        FieldBoxes[k].width->setText(std::to_string(e.Width()));
    }
}

} // namespace mirelo::display
