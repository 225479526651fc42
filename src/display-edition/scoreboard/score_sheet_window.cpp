/*
 * Runs the window where results are entered, page by page, then shown and sent. Hidden memos hold
 * the state: Memo2 the store of all pages, Memo1 the buffer with one page, Memo3 the blank page
 * and Memo4 the copied pages; CurrentPageIndex says where in the store the buffer belongs. Entries
 * go from the fields through ComposeScorePage into the buffer and through StoreScorePage into the
 * store, and LoadScorePage brings a page back. Page turns go through the number box, whose change
 * runs Edit2Change; it must store the old page before CurrentPageIndex moves. The engine draws the
 * buffer's lines and the sender sends them.
 */
#include "display-edition/scoreboard/score_sheet_window.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/scoreboard/score_format_window.h"
#include "platform/canvas/jpeg_file.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/slides/slide_file.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace mirelo::display {

using text::sj;
namespace sb = scoreboard;

namespace {

constexpr const char* kSheetFileExtension = "sl1";
constexpr const char* kSheetFileName = "卓球得点表.sl1";
constexpr const char* kSheetFileFilter = "卓球得点表(*.sl1)|*.sl1|全てのファイル(*.*)|*.*";
constexpr const char* kWhitePageLine = "-白消去,clWhite,,,,,,,,,,,,,,,";
constexpr ui::Color kSplitterGreen = 0x00FF00;
constexpr ui::Color kNoteGreen = 0x008000;

// The field's control name: the first fifteen are Edit50 to Edit64, the
// others Edit3 to Edit17.
std::string fieldName(int k) { return "Edit" + std::to_string(k < 15 ? 50 + k : 3 + (k - 15)); }

std::vector<std::string> sliceOf(const std::vector<std::string>& lines, std::size_t from, std::size_t count)
{
    const std::size_t begin = std::min(from, lines.size());
    const std::size_t end = std::min(from + count, lines.size());
    return {lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

// The folder the sheet's files are looked for in: the program folder, also
// before the start-up timer has taken it.
std::filesystem::path folderOf(const Tvesk2e& main, const Services& services)
{
    return main.Startup.programFolder().empty() ? services.programFolder : main.Startup.programFolder();
}

std::string fileMessage(const std::filesystem::path& file, const char* tail)
{
    return sj("ファイル ") + sj(file.string()) + sj(tail);
}

} // namespace

// The format window is made after this one and takes it by reference, so nothing run from here may
// call format(). The fields get their first texts and places from the template page and the table
// of defaults instead.
TFtabletennis1::TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Ftabletennis1", "試合結果・入力＆送信(crtl+t)"), sender_(main.LanStation, sendSteps_)
{
    setBounds(320, 230, 650, 650);
    opensBesideMainWindowFrom(320, 230);
    createControls();
    setFormStyle(Style::StayOnTop);
    // takeScreen tries this again before a page is drawn, so a program folder not known yet merely
    // delays the file.
    placeBackdropFile();
}

void TFtabletennis1::createControls()
{
    // The top panel has a row for each of the loading group's two notes.
    constexpr int kTop = 127;
    Panel1 = ui::place<ui::Panel>(this, "Panel1", 0, 0, 650, kTop);
    Panel1->setAlign(Align::Top);
    ui::Panel* left = ui::place<ui::Panel>(Panel1, "Panel3", 0, 0, 470, kTop);
    left->setAlign(Align::Left);
    ui::Panel* split = ui::place<ui::Panel>(Panel1, "Splitter1", 470, 0, 4, kTop);
    split->setAlign(Align::Left);
    split->setColor(kSplitterGreen);
    ui::Panel* bar = ui::place<ui::Panel>(this, "Splitter2", 0, kTop, 650, 4);
    bar->setAlign(Align::Top);
    bar->setColor(kSplitterGreen);

    Label2 = ui::place<ui::Label>(left, "Label2", 4, 2, 40, 14, "0/0");
    Label1 = ui::place<ui::Label>(left, "Label1", 48, 2, 126, 14, sj("保存なし"));
    Edit1 = ui::place<ui::Edit>(left, "Edit1", 4, 18, 92, 20, sj("ページタイトル"));
    Edit2 = ui::place<ui::Edit>(left, "Edit2", 100, 18, 30, 20, "0");
    ui::place<ui::Label>(left, "Label3", 134, 16, 42, 12, sj("←直接"));
    ui::place<ui::Label>(left, "Label4", 134, 28, 42, 12, sj("指定"));

    const auto button = [](ui::Control* parent, const char* name, int left, int top, const char* caption,
                           auto handler) {
        ui::Button* b = ui::place<ui::Button>(parent, name, left, top, 80, 20, sj(caption));
        b->OnClick = handler;
        return b;
    };
    GroupBox1 = ui::place<ui::GroupBox>(left, "GroupBox1", 4, 42, 170, 54, sj("前ロール読込＆保存"));
    Button19 = button(GroupBox1, "Button19", 4, 14, "ﾌｫｰﾏｯﾄ読込", [this] { Button19Click(); });
    Button3 = button(GroupBox1, "Button3", 86, 14, "前ﾛｰﾙ読込", [this] { Button3Click(); });
    Button6 = button(GroupBox1, "Button6", 4, 34, "保存", [this] { Button6Click(); });
    Button7 = button(GroupBox1, "Button7", 86, 34, "初期化", [this] { Button7Click(); });
    ui::Label* green = ui::place<ui::Label>(left, "Label7", 4, 97, 172, 14, sj("まずﾌｫｰﾏｯﾄを読込む事!"));
    ui::FontSpec gf = green->font();
    gf.Color = kNoteGreen;
    green->setFont(gf);
    ui::Label* red = ui::place<ui::Label>(left, "Label8", 4, 111, 172, 14, sj("読込の前に保存を忘れず"));
    ui::FontSpec rf = red->font();
    rf.Color = ui::clRed;
    red->setFont(rf);

    GroupBox2 = ui::place<ui::GroupBox>(left, "GroupBox2", 180, 0, 286, 112, sj("送信＆表示"));
    Button17 = button(GroupBox2, "Button17", 6, 14, "送・表→次頁", [this] { Button17Click(); });
    Button2 = button(GroupBox2, "Button2", 6, 36, "送信＆表示", [this] { Button2Click(); });
    Button1 = button(GroupBox2, "Button1", 6, 58, "表示（ﾁｪｯｸ）", [this] { Button1Click(); });
    Button16 = button(GroupBox2, "Button16", 6, 80, "枠なし画面", [this] { Button16Click(); });
    Button14 = button(GroupBox2, "Button14", 100, 14, "入力消", [this] { Button14Click(); });
    Button15 = button(GroupBox2, "Button15", 100, 36, "白消去・送信", [this] { Button15Click(); });
    Button4 = button(GroupBox2, "Button4", 100, 58, "次ページ", [this] { Button4Click(); });
    Button5 = button(GroupBox2, "Button5", 100, 80, "前ページ", [this] { Button5Click(); });
    Button20 = button(GroupBox2, "Button20", 194, 14, "送信", [this] { Button20Click(); });

    GroupBox3 = ui::place<ui::GroupBox>(Panel1, "GroupBox3", 474, 0, 176, kTop, sj("ページ操作"));
    GroupBox3->setAlign(Align::Client);
    Button13 = button(GroupBox3, "Button13", 4, 14, "ﾍﾟｰｼﾞ追加", [this] { Button13Click(); });
    Button8 = button(GroupBox3, "Button8", 4, 36, "ﾍﾟｰｼﾞ挿入", [this] { Button8Click(); });
    Button9 = button(GroupBox3, "Button9", 4, 58, "ページ削除", [this] { Button9Click(); });
    Button10 = button(GroupBox3, "Button10", 88, 14, "ﾍﾟｰｼﾞｺﾋﾟｰ", [this] { Button10Click(); });
    Button11 = button(GroupBox3, "Button11", 88, 36, "ｺﾋﾟｰ初期化", [this] { Button11Click(); });
    Button12 = button(GroupBox3, "Button12", 88, 58, "ﾍﾟｰｼﾞ貼付", [this] { Button12Click(); });
    CheckBox1 = ui::place<ui::CheckBox>(GroupBox3, "CheckBox1", 4, 82, 80, 18, sj("連続コピー"));
    CheckBox2 = ui::place<ui::CheckBox>(GroupBox3, "CheckBox2", 88, 82, 80, 18, sj("最後へ貼付"));

    Memo1 = ui::place<ui::Memo>(this, "Memo1", 0, 0, 10, 10);
    Memo2 = ui::place<ui::Memo>(this, "Memo2", 0, 0, 10, 10);
    Memo3 = ui::place<ui::Memo>(this, "Memo3", 0, 0, 10, 10);
    Memo4 = ui::place<ui::Memo>(this, "Memo4", 0, 0, 10, 10);
    // Pages are found by counting lines, so a long record must stay one line; hence no word wrap.
    // The memos serve as storage and are not shown.
    for (ui::Memo* m : {Memo1, Memo2, Memo3, Memo4}) {
        m->setWordWrap(false);
        m->Hide();
    }
    Memo3->setText(slides::slideFileText(sb::scoreTemplatePage()));

    // The fields lie over the backdrop on purpose.
    Panel2 = ui::place<ui::Panel>(this, "SheetArea", 0, kTop + 4, 650, 650 - kTop - 4);
    // The area starts at 127 + 4 = 131 and is 650 - 131 = 519 high, enough for the 480 pixels of
    // the page.
    Panel2->setAlign(Align::Client);
    Image1 = ui::place<ui::Image>(Panel2, "Image1", 0, 0, 640, 480);
    Image1->Hide();
    Image3 = ui::place<ui::Image>(Panel2, "Image3", 0, 0, 640, 480);
    // A picture of another size is fitted to 640 x 480, the pixels in which the fields' places are
    // given.
    Image3->setStretch(true);
    // Until the format window names a picture, the sheet shows its own.
    Image3->Picture() = defaultBackdrop();
    createFields();

    // Attached last: Edit2Change works on the memos and the fields, which have to exist by then.
    Edit2->OnChange = [this] { Edit2Change(); };
}

// Adding 36, half of 72, rounds the division to the nearest pixel: 14 points are 1380 / 72 = 19
// and with the frame 27. Sizes below 1 count as 1 point, which gives 1 + 8 = 9 pixels, so the box
// never loses its height.
int TFtabletennis1::fieldHeightFor(int points)
{
    // The font's pixel height at 96 dpi and the box's frame: 20 pixels for
    // 9 points, 27 for 14.
    return (std::clamp(points, 1, ui::kMaxFontPoints) * 96 + 36) / 72 + 8;
}

void TFtabletennis1::createFields()
{
    // The template is read back through the page reader, so the first texts are the ones a blank
    // page would load.
    const sb::ScorePage blank = sb::readScorePage(sb::scoreTemplatePage()).page;
    for (int k = 0; k < sb::kScoreFieldCount; ++k) {
        const sb::ScoreFieldPlace& d = sb::kScoreFieldDefaults[static_cast<std::size_t>(k)];
        ui::Edit* e = ui::place<ui::Edit>(Panel2, fieldName(k).c_str(), d.x, d.y, d.width, fieldHeightFor(d.size),
                                          blank.texts[static_cast<std::size_t>(k)]);
        ui::FontSpec f = e->font();
        f.Name = sj("ＭＳ Ｐゴシック");
        f.Size = d.size;
        f.Color = -2147483640; // the system's window-text colour, as the class library writes it
        e->setFont(f);
        // k is captured by value, so that each field's handlers keep reporting their own number
        // after the loop has moved on.
        e->OnMouseDown = [this, k](ui::MouseButton b, ui::MouseShift s, int x, int y) { FieldMouseDown(k, b, s, x, y); };
        e->OnMouseMove = [this, k](ui::MouseShift s, int x, int y) { FieldMouseMove(k, s, x, y); };
        e->OnMouseUp = [this, k](ui::MouseButton b, ui::MouseShift s, int x, int y) { FieldMouseUp(k, b, s, x, y); };
        ScoreFields[static_cast<std::size_t>(k)] = e;
    }
}

// ---------------------------------------------------------------------------
// The lists.

std::vector<std::string> TFtabletennis1::storeLines() const { return Memo2->lines(); }

// Replaces the whole store. The page operations take a copy with storeLines, change it and hand it
// back here, so a copy that is not handed back changes nothing.
void TFtabletennis1::setStoreLines(const std::vector<std::string>& lines)
{
    Memo2->setText(slides::slideFileText(lines));
}

// Lines left over after the last full page are not counted: 70 lines are 2 pages of 31.
int TFtabletennis1::wholePages() const { return Memo2->lineCount() / LinesPerPage; }

void TFtabletennis1::updateCounter() { Label2->setCaption(Edit2->Text() + "/" + std::to_string(wholePages())); }

// More than a display: the changed text runs Edit2Change, which stores the page being left and
// loads the new one. Whatever that needs, CurrentPageIndex above all, has to be right before this
// call.
void TFtabletennis1::setPageNumber(int n) { Edit2->setText(std::to_string(n)); }

// Fills the buffer and the fields but leaves CurrentPageIndex alone; the caller keeps the two in
// step. If fewer than 31 lines are given, the missing fields become empty, and StoreScorePage
// stays idle until a full page is in the buffer.
void TFtabletennis1::loadBuffer(const std::vector<std::string>& lines)
{
    Memo1->setText(slides::slideFileText(lines));
    LoadScorePage();
}

// ---------------------------------------------------------------------------
// The page.

void TFtabletennis1::ComposeScorePage()
{
    sb::ScorePage page;
    page.title = Edit1->Text();
    for (std::size_t k = 0; k < ScoreFields.size(); ++k)
        page.texts[k] = ScoreFields[k]->Text();
    // The format comes from the format window's boxes, not from the places and fonts the fields
    // have at the moment.
    page.layout = format().pageLayout();
    Memo1->setText(slides::slideFileText(sb::ComposeScorePage(page)));
}

void TFtabletennis1::LoadScorePage()
{
    const sb::ScorePageRead read = sb::readScorePage(Memo1->lines());
    // One message for each surplus comma, so a page with three of them shows three messages; the
    // main window's CheckBox23 turns them off.
    if (main_.CheckBox23->Checked())
        for (int i = 0; i < read.extraCommas; ++i)
            services_.dialogs.showMessage(sj("このページ指示にはカンマが多すぎる!"));
    Edit1->setText(read.page.title);
    for (std::size_t k = 0; k < ScoreFields.size(); ++k)
        ScoreFields[k]->setText(read.page.texts[k]);
    // The page brings its own format: filling the boxes applies it to the sheet, so turning a page
    // can move and restyle the fields.
    format().showPageLayout(read.page.layout);
}

void TFtabletennis1::StoreScorePage()
{
    // A buffer that is not one whole page belongs to no page of the store. Callers use this: after
    // clearing Memo1 they can switch pages without the old fields being written back.
    if (Memo1->lineCount() != LinesPerPage)
        return;
    ComposeScorePage();
    std::vector<std::string> store = storeLines();
    const std::vector<std::string> page = Memo1->lines();
    const std::size_t at = static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex);
    // Storing never makes the store grow.
    for (std::size_t i = 0; i < page.size() && at + i < store.size(); ++i)
        store[at + i] = page[i];
    setStoreLines(store);
}

void TFtabletennis1::ShowScorePage()
{
    // Storing also recomposes the buffer from the fields, so the drawing shows the entries as they
    // are now.
    StoreScorePage();
    // With no page in the store the sheet is drawn as the fields show it.
    if (Memo1->lineCount() != LinesPerPage)
        ComposeScorePage();
    const std::vector<std::string> lines = Memo1->lines();
    drawOwnPage(lines.empty() ? std::string() : lines.front(), sliceOf(lines, 1, lines.size()));
}

void TFtabletennis1::InitScoreSheet()
{
    // The entries are stored before the store is copied, otherwise the copy would lack them. With
    // 2 pages the store then grows from 62 to 93 lines, and setting the number to 3 shows the
    // added page.
    StoreScorePage();
    const std::vector<std::string> blank = Memo3->lines();
    Memo1->setText(slides::slideFileText(blank));
    std::vector<std::string> store = storeLines();
    store.insert(store.end(), blank.begin(), blank.end());
    setStoreLines(store);
    setPageNumber(wholePages());
    updateCounter();
}

void TFtabletennis1::Edit2Change()
{
    const std::string t = Edit2->Text();
    // Empty or unreadable text is left as it is, so the user can clear the box and type a new
    // number.
    if (t.empty() || !IsIntegerText(t))
        return;
    // Kept in 64 bits because the number is multiplied by the lines of a page below: 100000000 *
    // 31 would not fit in 32 bits.
    const long long n = text::strToInt(t);
    const long long lines = Memo2->lineCount();
    if (n >= 1) {
        // With 62 lines, page 3 would need 93, so the message appears and the box goes back to 2,
        // which runs this method again. An empty store leads to 0 and the branch for numbers below
        // 1.
        if (lines < LinesPerPage * n) {
            services_.dialogs.showMessage(sj("最後のページです。"));
            setPageNumber(wholePages());
        } else {
            // Must come before CurrentPageIndex changes: the fields still show the old page and
            // would otherwise be written over the new one.
            StoreScorePage();
            Memo1->clear();
            CurrentPageIndex = static_cast<int>(n - 1);
            loadBuffer(sliceOf(storeLines(), static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(n - 1),
                               static_cast<std::size_t>(LinesPerPage)));
        }
    } else if (lines < LinesPerPage) {
        // Number 0 stands for a store without a whole page; once there is one, the lowest number
        // is 1.
        Edit2->setText("0");
    } else {
        services_.dialogs.showMessage(sj("先頭のページです。"));
        Edit2->setText("1");
    }
    updateCounter();
}

// ---------------------------------------------------------------------------
// Loading and saving the store.

void TFtabletennis1::Button19Click() { format().LoadScoreFormat(); }

// Replaces the store without storing the entries on the sheet first, so whatever was not saved to
// a file is lost; the red note in the panel asks for saving beforehand.
void TFtabletennis1::Button3Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    // The dialog belongs to the main window, so its extension, name, filter and folder are set
    // anew for this use.
    d.prepare(kSheetFileExtension, kSheetFileName, kSheetFileFilter, folderOf(main_, services_));
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    // Read whole before anything changes: a file that cannot be read leaves
    // the store as it was.
    const slides::SlideFileRead r = slides::readSlideFile(file);
    if (!r.ok())
        throw ui::FileError(fileMessage(file, " は開けません"));
    Label1->setCaption(ui::chosenFileName(file));
    Memo1->clear();
    setStoreLines(r.lines);
    loadBuffer(sliceOf(r.lines, 0, static_cast<std::size_t>(LinesPerPage)));
    // Has to be 0 before the number is set. If it were still 2, the change of the box would write
    // page 1 of the new file over its page 3.
    CurrentPageIndex = 0;
    setPageNumber(1);
    updateCounter();
}

void TFtabletennis1::Button6Click()
{
    // Composes without StoreScorePage's check for a full buffer, so a sheet filled in before any
    // page exists can be saved too.
    ComposeScorePage();
    std::vector<std::string> store = storeLines();
    const std::vector<std::string> page = Memo1->lines();
    const std::size_t at = static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex);
    // If the store does not reach the end of the current page, the composed page becomes the whole
    // store. With an empty store and index 0, 0 < 31 holds and the file gets this one page.
    if (store.size() < at + static_cast<std::size_t>(LinesPerPage))
        store = page;
    else
        std::copy(page.begin(), page.end(), store.begin() + static_cast<std::ptrdiff_t>(at));
    // Done before the dialog, so cancelling writes no file but still leaves the entries in the
    // store.
    setStoreLines(store);

    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare(kSheetFileExtension, kSheetFileName, kSheetFileFilter, folderOf(main_, services_));
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    std::string error;
    if (!slides::writeSlideFile(file, store, &error))
        throw ui::FileError(fileMessage(file, " を作成できません"));
    // Reached after a successful write; a failed one throws, and the caption keeps the former
    // name.
    Label1->setCaption(ui::chosenFileName(file));
}

// Drops all pages and starts again with a single blank one, without asking. As in Button3Click,
// the buffer and CurrentPageIndex are set before the page number.
void TFtabletennis1::Button7Click()
{
    Label1->setCaption(sj("初期化"));
    const std::vector<std::string> blank = Memo3->lines();
    setStoreLines(blank);
    loadBuffer(blank);
    CurrentPageIndex = 0;
    setPageNumber(1);
    updateCounter();
}

// ---------------------------------------------------------------------------
// Page operations.

void TFtabletennis1::Button4Click() { setPageNumber(text::strToInt(Edit2->Text()) + 1); }

// From page 1 this sets 0, which Edit2Change answers with the first-page message and a return to
// 1. Text that is no number makes strToInt throw.
void TFtabletennis1::Button5Click() { setPageNumber(text::strToInt(Edit2->Text()) - 1); }

// Empties the result fields but not the title or the format. The store keeps the old texts until
// the page is next stored.
void TFtabletennis1::Button14Click()
{
    for (ui::Edit* e : ScoreFields)
        e->setText({});
}

// Puts a blank page in front of the current one. CurrentPageIndex stays, so it now means the blank
// page: at index 1 the old page 2 becomes page 3.
void TFtabletennis1::Button8Click()
{
    StoreScorePage();
    const std::vector<std::string> blank = Memo3->lines();
    loadBuffer(blank);
    std::vector<std::string> store = storeLines();
    // Cut to the store's size, so that with an empty store the blank page is simply put at the
    // end.
    const std::size_t at =
        std::min(store.size(), static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex));
    store.insert(store.begin() + static_cast<std::ptrdiff_t>(at), blank.begin(), blank.end());
    setStoreLines(store);
    // Brings the box from 0 to 1 when this was the first page of an empty store.
    if (CurrentPageIndex == 0)
        setPageNumber(1);
    updateCounter();
}

void TFtabletennis1::Button9Click()
{
    std::vector<std::string> store = storeLines();
    // The last page cannot be deleted, so the store does not become empty here.
    if (store.size() <= static_cast<std::size_t>(LinesPerPage)) {
        services_.dialogs.showMessage(sj("最後の１枚です。削除できません。"));
        updateCounter();
        return;
    }
    const std::size_t at =
        std::min(store.size(), static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex));
    const std::size_t end = std::min(store.size(), at + static_cast<std::size_t>(LinesPerPage));
    store.erase(store.begin() + static_cast<std::ptrdiff_t>(at), store.begin() + static_cast<std::ptrdiff_t>(end));
    setStoreLines(store);
    Memo1->clear();
    // The page switch this runs stores nothing: the buffer is empty.
    if (text::strToInt(Edit2->Text()) > wholePages())
        setPageNumber(wholePages());
    // Taken from the box again, which may have moved back. Deleting page 2 of 2 leaves 31 lines,
    // the box goes to 1 and the index to 0; deleting page 1 keeps both, and the former page 2 is
    // loaded.
    CurrentPageIndex = std::max(0, text::strToInt(Edit2->Text()) - 1);
    Memo1->clear();
    loadBuffer(sliceOf(storeLines(), static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex),
                       static_cast<std::size_t>(LinesPerPage)));
    updateCounter();
}

void TFtabletennis1::Button10Click()
{
    // Stored first so that the copy holds the entries as they stand in the fields.
    StoreScorePage();
    // With the box for repeated copying checked, pages collect in Memo4 in the order they were
    // copied, and a later paste inserts them all.
    if (!CheckBox1->Checked())
        Memo4->clear();
    std::vector<std::string> copies = Memo4->lines();
    const std::vector<std::string> page = Memo1->lines();
    copies.insert(copies.end(), page.begin(), page.end());
    Memo4->setText(slides::slideFileText(copies));
    updateCounter();
}

void TFtabletennis1::Button11Click()
{
    Memo4->clear();
    updateCounter();
}

void TFtabletennis1::Button12Click()
{
    const std::vector<std::string> copies = Memo4->lines();
    if (copies.empty())
        return;
    StoreScorePage();
    std::vector<std::string> store = storeLines();
    if (CheckBox2->Checked()) {
        // Counted before the copies are added, so pages + 1 is the first pasted one: after 2
        // pages, the box goes to 3.
        const int pages = wholePages();
        store.insert(store.end(), copies.begin(), copies.end());
        setStoreLines(store);
        setPageNumber(pages + 1);
    } else {
        // The copies go in front of the current page and push it back. CurrentPageIndex and the
        // box stay and now mean the first pasted page, which is loaded directly.
        const std::size_t at =
            std::min(store.size(), static_cast<std::size_t>(LinesPerPage) * static_cast<std::size_t>(CurrentPageIndex));
        store.insert(store.begin() + static_cast<std::ptrdiff_t>(at), copies.begin(), copies.end());
        setStoreLines(store);
        Memo1->clear();
        loadBuffer(sliceOf(store, at, static_cast<std::size_t>(LinesPerPage)));
    }
    updateCounter();
}

// ---------------------------------------------------------------------------
// Showing and sending.

void TFtabletennis1::takeScreen()
{
    // The template's page line names this picture, so it is put in place before the engine applies
    // the line.
    placeBackdropFile();
    // The live look is saved first, so that the next caption line gives it
    // back, the window's place and size among it.
    main_.lookSwitch.takeScreenForSlides();
}

void TFtabletennis1::drawOwnPage(const std::string& pageLine, const std::vector<std::string>& records)
{
    // The sheet is the screen's last page: the slide screen shows it.
    main_.LastPageRedraw = [this, pageLine, records] { drawOwnPage(pageLine, records); };
    takeScreen();
    // The page line goes first, then the field records, in the order in which the page itself
    // lists them.
    engine_.ApplyPageLine(pageLine);
    engine_.DrawPageLines(records);
}

// Shows a page line by itself, with no field texts; Button20Click and Button15Click use it and
// send the same line without records.
void TFtabletennis1::applyOwnPageLine(const std::string& pageLine)
{
    main_.LastPageRedraw = [this, pageLine] { applyOwnPageLine(pageLine); };
    takeScreen();
    engine_.ApplyPageLine(pageLine);
}

void TFtabletennis1::sendAndShow()
{
    // Leaves the composed page in Memo1, so the lines sent below are the ones just drawn.
    ShowScorePage();
    const std::vector<std::string> lines = Memo1->lines();
    sender_.sendPage({lines.empty() ? std::string() : lines.front(), sliceOf(lines, 1, lines.size())});
}

void TFtabletennis1::Button1Click() { ShowScorePage(); }

void TFtabletennis1::Button2Click() { sendAndShow(); }

// On the last page the sheet is still sent; the step to the next number then ends in the last-page
// message and a return to that page.
void TFtabletennis1::Button17Click()
{
    sendAndShow();
    setPageNumber(text::strToInt(Edit2->Text()) + 1);
}

void TFtabletennis1::Button16Click() { main_.EnterSlideDisplayMode(); }

void TFtabletennis1::Button20Click()
{
    // The page as last loaded or stored, not as the fields show it now.
    const std::string pageLine = Memo1->lineCount() > 0 ? Memo1->line(0) : std::string();
    applyOwnPageLine(pageLine);
    sender_.sendPage({pageLine, {}});
}

// Shows and sends the fixed white page line. Store, buffer and fields are not touched, so the
// entries can be shown again afterwards.
void TFtabletennis1::Button15Click()
{
    const std::string pageLine = sj(kWhitePageLine);
    applyOwnPageLine(pageLine);
    sender_.sendPage({pageLine, {}});
}

// ---------------------------------------------------------------------------
// The built-in backdrop, written into the program folder under the name the
// template page gives, so that the caption screen finds it too.

void TFtabletennis1::placeBackdropFile()
{
    if (folderOf(main_, services_).empty())
        return;
    const std::string name = sb::defaultScoreLayout().background;
    const std::optional<std::filesystem::path> file = sys::bareProgramFile(folderOf(main_, services_), name);
    std::error_code ec;
    // Goes on when the name is definitely not there. symlink_status does not follow links, so even
    // a link that leads nowhere counts as taken, and so does a name whose state cannot be read.
    if (!file || std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found)
        return;
    // Never over a file the user put there: the name is claimed in one step.
    const std::string bytes = ui::jpegBytesOf(defaultBackdrop());
    // With no bytes nothing is written: an empty file would occupy the name and stop later tries.
    if (!bytes.empty())
        sys::writeNewFileAtomically(*file, bytes);
}

// ---------------------------------------------------------------------------
// The engine's target and the sender's view.

// Before the start-up timer has taken the program folder too.
std::filesystem::path TFtabletennis1::SheetTarget::pageFolder() const { return folderOf(main_, services_); }

// The same switch that governs LoadScorePage's comma messages, read at the time of asking, so a
// change takes effect at once.
bool TFtabletennis1::SendSteps::warningsOn() const { return w_.main_.CheckBox23->Checked(); }

void TFtabletennis1::SendSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

void TFtabletennis1::SendSteps::logLine(const std::string& tag, const std::string& text)
{
    AppendExplanationLog(w_.main_, tag, text);
}

} // namespace mirelo::display
