// The template pre-roll's editing aids: the find and replace dialogs over
// the one roll shown, the jump to a line, and the line numbers put in
// front of a roll's lines and taken off again.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/text/text_search.h"
#include "platform/ui/form_layout.h"

#include <limits>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

constexpr int kTextEnd = std::numeric_limits<int>::max();

// Puts the caret at the start of line i.
void caretToLine(ui::RichEdit& r, int i)
{
    r.selectLine(i);
    r.setSelLength(0);
}

text::SearchOptions optionsOf(const ui::FindDialog& d) { return {d.MatchCase, d.WholeWord}; }

} // namespace

void TForm11::createFindControls()
{
    // Find and replace beside the save buttons, the jump beside the
    // clearing ones.
    Button17 = place<ui::Button>(Panel1, "Button17", 108, 64, 56, 20, sj("検索"));
    Button18 = place<ui::Button>(Panel1, "Button18", 108, 88, 56, 20, sj("置換"));
    Edit4 = place<ui::Edit>(Panel1, "Edit4", 272, 64, 30, 20, "1");
    place<ui::Label>(Panel1, "Label17", 304, 67, 28, 14, sj("行へ"));
    Button19 = place<ui::Button>(Panel1, "Button19", 272, 88, 58, 20, sj("ｼﾞｬﾝﾌﾟ"));

    // The line numbers on the page "連動", beside the cue linkage.
    auto* numbers = place<ui::GroupBox>(LinkagePage, "GroupBox15", 196, 0, 98, 92, sj("行番号追加･削除"));
    Button97 = place<ui::Button>(numbers, "Button97", 4, 14, 44, 20, sj("追加"));
    Button104 = place<ui::Button>(numbers, "Button104", 50, 14, 44, 20, sj("削除"));
    auto* rolls = place<ui::GroupBox>(numbers, "GroupBox16", 2, 36, 94, 32, sj("追加･削除ﾛｰﾙ"));
    RadioButton6 = place<ui::RadioButton>(rolls, "RadioButton6", 2, 12, 30, 16, sj("１"));
    RadioButton7 = place<ui::RadioButton>(rolls, "RadioButton7", 32, 12, 30, 16, sj("２"));
    RadioButton8 = place<ui::RadioButton>(rolls, "RadioButton8", 62, 12, 30, 16, sj("３"));
    CheckBox18 = place<ui::CheckBox>(numbers, "CheckBox18", 4, 70, 92, 18, sj("ｴﾗｰ文追加"));

    for (ui::FindDialog* d : {static_cast<ui::FindDialog*>(&FindDialog1), static_cast<ui::FindDialog*>(&ReplaceDialog1)}) {
        d->Down = true;
        d->MatchCase = true;
        d->OnFind = [this, d] { app().runHandler([this, d] { FindDialog1Find(*d); }); };
    }
    ReplaceDialog1.OnReplace = [this] { app().runHandler([this] { ReplaceDialog1Replace(); }); };
    Button17->OnClick = [this] { Button17Click(); };
    Button18->OnClick = [this] { Button18Click(); };
    Button19->OnClick = [this] { Button19Click(); };
    Button97->OnClick = [this] { Button97Click(); };
    Button104->OnClick = [this] { Button104Click(); };
    CheckBox18->OnClick = [this] { CheckBox18Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    RadioButton7->OnClick = [this] { RadioButton7Click(); };
    RadioButton8->OnClick = [this] { RadioButton8Click(); };
}

// ---------------------------------------------------------------------------
// The dialogs

namespace {

// The roll that find, replace and jump work on: the one roll shown, or
// none (and the reason shown) in the views of two and three rolls.
ui::RichEdit* searchedRoll(TForm11& f, Tvesk2e& main, const char* action)
{
    if (const int k = TForm11::checkedRoll(f.RadioButton1, f.RadioButton2, f.RadioButton3); k >= 0)
        return f.rollBox(k);
    main.warn(sj("どの前ロールを") + sj(action) + sj("するか判りません。\n") + sj(action) +
              sj("する前ロールのみを表示してください。"));
    return nullptr;
}

// The find of both dialogs over a roll: down from the caret, passing over
// the current occurrence, or up to the nearest one before the selection.
void findNext(Tvesk2e& main, ui::RichEdit& r, const ui::FindDialog& d)
{
    int at = -1;
    if (d.Down) {
        const int from = r.SelLength() > 0 ? r.SelStart() + 1 : r.SelStart();
        at = r.findText(d.FindText, from, kTextEnd, optionsOf(d));
    } else if (r.SelStart() > 0) {
        at = r.findTextBefore(d.FindText, r.SelStart(), optionsOf(d));
    }
    if (at < 0) {
        main.warn(sj("検索が終わりました。"));
    } else {
        r.setSelStart(at);
        r.setSelLength(static_cast<int>(d.FindText.size()));
    }
    r.SetFocus();
    r.scrollCaret();
}

// Replaces [start, start + length) of a roll: an edit of the operator's,
// which the typing capacity does not cut.
void replaceInRoll(ui::RichEdit& r, int start, int length, const Bytes& with)
{
    const int limit = r.MaxLength();
    r.setMaxLength(0);
    r.setSelStart(start);
    r.setSelLength(length);
    r.setSelText(with);
    r.setMaxLength(limit);
}

} // namespace

void TForm11::showBesideViews(ui::FindDialog& dialog, int dy)
{
    dialog.Left = Left() + GroupBox1->Left() + GroupBox1->Width();
    dialog.Top = Top() + dy;
    dialog.Execute(services_.dialogs);
    FocusSelectedRoll();
}

void TForm11::Button17Click() { showBesideViews(FindDialog1, 10); }

void TForm11::Button18Click() { showBesideViews(ReplaceDialog1, -30); }

void TForm11::FindDialog1Find(ui::FindDialog& sender)
{
    if (ui::RichEdit* r = searchedRoll(*this, main_, "検索"))
        findNext(main_, *r, sender);
}

void TForm11::ReplaceDialog1Replace()
{
    ui::RichEdit* r = searchedRoll(*this, main_, "置換");
    if (!r)
        return;
    const ui::ReplaceDialog& d = ReplaceDialog1;
    if (d.ReplaceAll) {
        const text::ReplaceAllResult done =
            text::replaceAll(r->Text(), d.FindText, d.ReplaceText, optionsOf(d));
        // One edit for all of them: the text between the first and the
        // last occurrence goes at once.
        if (done.count > 0)
            replaceInRoll(*r, static_cast<int>(done.first), static_cast<int>(done.end - done.first), done.middle);
        main_.warn(sj("前ロール全体を置き換えました。"));
    } else if (r->SelLength() == 0) {
        main_.warn(sj("置換する文字列が見つかっていません。\n\nまず「次を検索」ボタンを押してください。\n"
                      "検索は、下に向かって行います。\nカーソルが前ロールの最後にあると検索できません。"));
    } else {
        // The selection goes whatever it holds; the next occurrence after
        // the inserted text is selected.
        replaceInRoll(*r, r->SelStart(), r->SelLength(), d.ReplaceText);
        findNext(main_, *r, d);
    }
    r->SetFocus();
    r->scrollCaret();
}

// ---------------------------------------------------------------------------
// The jump

bool TForm11::CheckLineNumberText(const Bytes& t)
{
    if (t.empty()) {
        main_.warn(sj("空白です。"));
        return true;
    }
    for (const char c : t) {
        if (text::isLeadByte(c)) {
            main_.warn(sj("全角文字が入っています。"));
            return true;
        }
        if (c < '0' || c > '9') {
            main_.warn(sj("半角英字が入っています。"));
            return true;
        }
    }
    return false;
}

void TForm11::Button19Click()
{
    if (CheckLineNumberText(Edit4->Text())) {
        Edit4->setText("1");
        return;
    }
    // Beyond 32 bits the conversion error stops it before anything moves.
    const int n = text::strToInt(Edit4->Text()) - 1;
    if (n < 0) {
        main_.warn(sj("１行以降を指定してください。"));
        return;
    }
    ui::RichEdit* r = searchedRoll(*this, main_, "ジャンプ");
    if (!r)
        return;
    if (n >= r->lineCount()) {
        main_.warn(sj("前ロールの行数より大きい数字を指定しました。\n最後の行を表示します。"));
        caretToLine(*r, std::max(0, r->lineCount() - 1));
        r->SetFocus();
        r->scrollCaret();
        return;
    }
    caretToLine(*r, n);
    r->SetFocus();
    r->scrollCaret();
    // The whole line with its line break, which shows it highlighted.
    r->setSelLength(static_cast<int>(r->line(n).size()) + 2);
}

// ---------------------------------------------------------------------------
// Line numbers

void TForm11::Button97Click()
{
    if (main_.CheckBox19->Checked()) {
        const ui::MsgResult answer = services_.dialogs.messageBox(
            sj("前ロールに行番号を追加します。 \n\n＜注意＞\n行番号を行頭に追加した前ロールを流すと、\n"
               "当たり前ですが、行番号も表示に流れてしまいます。\n\nまた、大きな前ロールの場合、"
               "行番号の追加に時間がかかります。\n（行番号追加を途中で中止することはできません。）\n\n"
               "「削除」ボタンを押すと、行番号を削除して戻すことができますが、\n"
               "「削除」ボタンは、全ての行に行番号がついていることを前提に処理するので、\n"
               "行番号付きで前ロールで編集する場合は、行番号を手入力する必要があります。\n"
               "（行番は連番でなくてもｏｋです。）\n\n本当に行番号を追加しますか？ "),
            sj("確認"), ui::MsgButtons::YesNo, ui::MsgIcon::Question);
        if (answer != ui::MsgResult::Yes) {
            FocusSelectedRoll();
            return;
        }
    }
    const int k = checkedRoll(RadioButton6, RadioButton7, RadioButton8);
    if (k < 0) {
        main_.warn(sj("行番を追加する前ロールを指定してください。"));
        return;
    }
    ui::RichEdit& r = *rollBox(k);
    const int count = r.lineCount();
    if (count > roll::kMostNumberedLines) {
        // Four digits go no further: a fifth would take the bracket's place.
        // Shown whatever the warning switch, since nothing was numbered.
        services_.dialogs.showMessage(sj("９９９９行を超える前ロールには行番号を追加できません。"));
        FocusSelectedRoll();
        return;
    }
    // Each line by its index, whatever moves the caret in between: pending
    // events run after each line, so the operator sees the progress.
    for (int i = 0; i < count && i < r.lineCount(); ++i) {
        r.setLine(i, roll::lineNumberPrefix(i + 1) + r.line(i));
        caretToLine(r, i);
        r.scrollCaret();
        app().processMessages();
    }
    FocusSelectedRoll();
}

void TForm11::Button104Click()
{
    const int k = checkedRoll(RadioButton6, RadioButton7, RadioButton8);
    if (k < 0) {
        main_.warn(sj("行番を削除する前ロールを指定してください。"));
        return;
    }
    ui::RichEdit& r = *rollBox(k);
    r.setSelStart(0);
    r.setSelLength(0);
    int errors = 0;
    const int count = r.lineCount();
    for (int i = 0; i < count; ++i) {
        app().processMessages();
        if (i >= r.lineCount())
            break;
        const Bytes line = r.line(i);
        if (roll::startsWithLineNumber(line)) {
            r.setLine(i, line.substr(6));
        } else {
            ++errors;
            if (CheckBox18->Checked())
                r.setLine(i, roll::lineNumberErrorLine(k, i + 1, line));
        }
        caretToLine(r, i + 1);
        r.scrollCaret();
    }
    if (errors == 0)
        main_.warn(sj("行番号の削除が正常に終わりました。"));
    else if (CheckBox18->Checked())
        main_.warn(sj("エラーがありました。\n") + text::intToStr(errors) +
                   sj("行の行番号を正常に削除できませんでした。\n削除できなかった行の先頭に"
                      "「行番号＋【行番号削除エラー】」と入っています。\n"
                      "「【行番号削除エラー】」という文字列を検索してください。"));
    else
        main_.warn(text::intToStr(errors) + sj("行の行番号を削除できませんでした。"));
    FocusSelectedRoll();
}

void TForm11::CheckBox18Click()
{
    explainWhenTicked(*CheckBox18,
                      "「削除」ボタンを押して行番号を消す時、チェックを入れておくと、\n"
                      "行番号を正常に削除できない場合、削除できなかった行の先頭に\n"
                      "「行番号＋【行番号削除エラー】」と入れます。\n\n"
                      "「【行番号削除エラー】」という文字列を検索すれば、エラーになった行が分かります。\n\n"
                      "＜注意＞\n行番号のない前ロールに間違えて「削除」ボタンを押した場合、\n"
                      "チェックを入れておくと、全行にエラー文が追加されます。\n"
                      "これを戻すには、手で１つづつ削除するしかありません。 ");
}

} // namespace mirelo::input
