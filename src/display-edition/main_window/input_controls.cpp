// Controls and handlers of the input part (RichEdit1), its options on the
// page "入力１", and the switches of the column fold and the line-break
// rule, created after the caption screen's controls like the rest of the
// form resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;

namespace {

// The input part holds at most this many characters; a line break counts
// as one, as the rich edit counts it.
constexpr std::size_t kInputMaxChars = 254;
// The input and monitor parts' font size as the form has it.
constexpr int kInputFontPoints = 11;

// The byte length of the first max characters of t (CR LF one character).
std::size_t bytesOfChars(const Bytes& t, std::size_t max, std::size_t* total)
{
    std::size_t i = 0, chars = 0, cut = t.size();
    while (i < t.size()) {
        if (chars == max && cut == t.size())
            cut = i;
        const std::size_t len = t.compare(i, 2, "\r\n") == 0 ? 2 : text::charLengthAt(t, i);
        i += len;
        ++chars;
    }
    if (total)
        *total = chars;
    return cut;
}

} // namespace

void createInputControls(Tvesk2e& w)
{
    // The input part in the bottom panel of "表示・入力", below the monitor
    // part; LayoutInputArea gives both their heights and places. The
    // control's own byte limit is off; the character limit is kept by its
    // change handler.
    w.RichEdit1 = place<ui::RichEdit>(w.Panel1, "RichEdit1", 0, 27, w.Panel1->Width(), 24);
    w.RichEdit1->setMaxLength(0);
    ui::FontSpec inputFont = w.RichEdit1->font();
    inputFont.Size = kInputFontPoints;
    w.RichEdit1->setFont(inputFont);
    w.RichEdit1->setColor(ui::clWindow);
    // The word-processor screen's buttons stand left of the monitor part:
    // "再" at the left, "ワ" next to it, "送" after them while that screen
    // shows.
    w.Button13 = place<ui::Button>(w.Panel1, "Button13", 0, 0, 25, 27, sj("再"));
    w.Button12 = place<ui::Button>(w.Panel1, "Button12", 25, 0, 25, 27, sj("ワ"));
    w.Button14 = place<ui::Button>(w.Panel1, "Button14", 50, 0, 25, 27, sj("送"));
    w.Button14->setVisible(false);

    // Page "表示１", group "モニター部＆入力部": the rows of both parts.
    auto* parts = place<ui::GroupBox>(w.TabDisplay1, "GroupBox31", 260, 4, 250, 54, sj("モニター部＆入力部"));
    place<ui::Label>(parts, "Label17", 8, 23, 64, 14, sj("モニター部"));
    w.Edit6 = place<ui::Edit>(parts, "Edit6", 74, 20, 40, 22, sj("1"));
    place<ui::Label>(parts, "Label18", 130, 23, 40, 14, sj("入力部"));
    w.Edit96 = place<ui::Edit>(parts, "Edit96", 172, 20, 40, 22, sj("1"));

    // Page "入力１".
    ui::TabSheet* p = w.TabInput1;
    w.CheckBox52 = place<ui::CheckBox>(p, "CheckBox52", 4, 6, 200, 20, sj("Ｆ７キーを訂正キーにする。"));
    w.Edit94 = place<ui::Edit>(p, "Edit94", 208, 4, 150, 22, sj("訂正：↑の「"));
    w.Edit95 = place<ui::Edit>(p, "Edit95", 362, 4, 150, 22, sj("」は「」です。"));
    w.CheckBox43 = place<ui::CheckBox>(p, "CheckBox43", 4, 34, 200, 20, sj("くくる。"));
    w.Edit78 = place<ui::Edit>(p, "Edit78", 208, 32, 40, 22, sj("「"));
    w.Edit79 = place<ui::Edit>(p, "Edit79", 252, 32, 40, 22, sj("」"));
    place<ui::Label>(p, "Label201", 304, 36, 56, 14, sj("Shift+F8"));
    w.Edit5 = place<ui::Edit>(p, "Edit5", 362, 32, 40, 22, sj("♪"));
    w.Edit7 = place<ui::Edit>(p, "Edit7", 406, 32, 40, 22, sj("♪"));
    w.CheckBox50 = place<ui::CheckBox>(p, "CheckBox50", 4, 62, 200, 20, sj("Ｄｅｌキー/Clsキーにする。"));
    w.CheckBox24 = place<ui::CheckBox>(p, "CheckBox24", 4, 90, 200, 20, sj("入力開始時刻を表示しない"));
    place<ui::Label>(p, "Label202", 208, 90, 200, 14, sj("●入力機で入力開始時刻を記録を"));
    place<ui::Label>(p, "Label203", 208, 104, 200, 14, sj("指定した場合に入れてください。"));
    place<ui::Label>(p, "Label93", 208, 118, 200, 14, sj("こちらからも時刻を送信します。"));
    // How F9 puts a taken-back line into the input part.
    auto* undo = place<ui::GroupBox>(p, "GroupBox37", 4, 140, 408, 70, sj("改行のＵｎｄｏ（Ｆ９）の方法"));
    w.CheckBox35 = place<ui::CheckBox>(undo, "CheckBox35", 8, 18, 180, 20, sj("入力部内で改行する。"));
    w.CheckBox36 = place<ui::CheckBox>(undo, "CheckBox36", 8, 42, 200, 20, sj("「空行のみ改行」を指定した時"));
    place<ui::Label>(undo, "Label206", 212, 21, 190, 14, sj("●改行を入力部に戻す方法を指定"));
    place<ui::Label>(undo, "Label207", 212, 35, 190, 14, sj("します。（無しは、連結して戻す。）"));

    // Page "表示３": the tag switch.
    w.CheckBox32 = place<ui::CheckBox>(w.TabDisplay3, "CheckBox32", 4, 6, 240, 20, sj("「`」＋半角文字で表示指定する"));

    // Page "表示４", group "ルビ表示": the wrap at the right edge and the fold
    // of one input into lines of a column count, with the line-break rule
    // that works on the folded lines.
    auto* ruby = place<ui::GroupBox>(w.TabDisplay4, "GroupBox32", 4, 4, 400, 156, sj("ルビ表示"));
    auto* oneRow = place<ui::GroupBox>(ruby, "GroupBox33", 8, 18, 384, 46,
                                       sj("ルビを付けても１行は１行に納めて表示する"));
    w.CheckBox37 = place<ui::CheckBox>(oneRow, "CheckBox37", 8, 18, 240, 20, sj("表示の右端で折り返さない。"));
    auto* fold = place<ui::GroupBox>(ruby, "GroupBox34", 8, 70, 384, 78,
                                     sj("１入力を本文の指定桁数で複数行に分割"));
    w.CheckBox45 = place<ui::CheckBox>(fold, "CheckBox45", 8, 20, 180, 20, sj("桁数（半角での文字数）"));
    w.Edit20 = place<ui::Edit>(fold, "Edit20", 192, 19, 48, 22, sj("20"));
    w.CheckBox51 = place<ui::CheckBox>(fold, "CheckBox51", 8, 48, 240, 20, sj("「。」「、」等禁則。"));

    // Enter's character (13) commits and is swallowed; Ctrl+Enter's (10)
    // is left to the box, which puts a line break in.
    w.RichEdit1->OnKeyUp = [&w](int key) { w.RichEdit1KeyUp(key); };
    w.RichEdit1->OnKeyDown = [&w](int& key, ui::ShiftState shift) { w.RichEdit1KeyDown(key, shift); };
    w.RichEdit1->OnKeyPress = [&w](char& key) { w.RichEdit1KeyPress(key); };
    w.RichEdit1->OnChange = [&w]() {
        const Bytes t = w.RichEdit1->Text();
        std::size_t chars = 0;
        const std::size_t cut = bytesOfChars(t, kInputMaxChars, &chars);
        if (chars <= kInputMaxChars)
            return;
        w.RichEdit1->setText(t.substr(0, cut));
        w.RichEdit1->setSelStart(static_cast<int>(cut));
        w.RichEdit1->setSelLength(0);
    };
    w.RichEdit2->OnKeyDown = [&w](int& key, ui::ShiftState) { w.RichEdit2KeyDown(key); };
    w.CheckBox52->OnClick = [&w]() { w.CheckBox52Click(); };
    w.CheckBox43->OnClick = [&w]() { w.CheckBox43Click(); };
    w.CheckBox50->OnClick = [&w]() { w.CheckBox50Click(); };
    w.CheckBox24->OnClick = [&w]() { w.CheckBox24Click(); };
    w.CheckBox35->OnClick = [&w]() { w.CheckBox35Click(); };
    w.CheckBox36->OnClick = [&w]() { w.CheckBox36Click(); };
    w.CheckBox37->OnClick = [&w]() { w.CheckBox37Click(); };
    w.CheckBox51->OnClick = [&w]() { w.CheckBox51Click(); };
    w.Edit6->OnChange = [&w]() { w.Edit6Change(); };
    w.Edit96->OnChange = [&w]() { w.Edit96Change(); };
}

} // namespace mirelo::display
