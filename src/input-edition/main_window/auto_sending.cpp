// Automatic sending and the input limits: the input part's change handler
// with its send rules, the input time limit, the length limit, the border
// panels they colour, and the switches that keep the send rules apart.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <climits>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

// The seconds of the input time limit as the timer's milliseconds, held
// within the timer's range.
int limitMs(int seconds) { return static_cast<int>(std::clamp(seconds * 1000LL, 0LL, static_cast<long long>(INT_MAX))); }

// Whether the text holds one of the full-width marks, walked character by
// character: their byte pairs also occur across two other characters.
bool holdsFullWidthMark(const Bytes& t)
{
    static const Bytes marks[] = {sj("。"), sj("、"), sj("？")};
    for (std::size_t i = 0; i < t.size(); i += text::charLengthAt(t, i))
        for (const Bytes& m : marks)
            if (t.compare(i, m.size(), m) == 0)
                return true;
    return false;
}

// "?", "." and "," lie below every trail byte: a byte search is exact.
bool holdsHalfWidthMark(const Bytes& t) { return t.find_first_of("?.,") != Bytes::npos; }

} // namespace

void Tvesk2e::wireAutoSending()
{
    auto* length = place<ui::GroupBox>(TabInput1, "GroupBoxLengthLimit", 312, 218, 316, 94, sj("入力文字数の指定"));
    place<ui::Label>(length, "LabelLengthOver", 8, 16, 300, 14, sj("●文字数超過で赤表示する。"));
    CheckBox51 = place<ui::CheckBox>(length, "CheckBox51", 8, 34, 100, 20, sj("赤表示する。"));
    CheckBox54 = place<ui::CheckBox>(length, "CheckBox54", 112, 34, 196, 20, sj("自動的にEnterし、表示"));
    Edit21 = place<ui::Edit>(length, "Edit21", 8, 60, 40, 22, sj("40"));
    UpDown5 = place<ui::UpDown>(length, "UpDown5", 48, 60, 16, 22, 0, 100, 40);
    place<ui::Label>(length, "LabelHalfWidthCount", 70, 63, 200, 14, sj("半角文字数で指定"));

    // "入力２" > "自動的に表示に流す", with CheckBox63 of the keys.
    ui::Control* autoShow = CheckBox63->Parent();
    CheckBox61 = place<ui::CheckBox>(autoShow, "CheckBox61", 8, 42, 186, 20, sj("全角「。」「、」「？」で自動的に表示する。"));
    CheckBox65 = place<ui::CheckBox>(autoShow, "CheckBox65", 8, 66, 186, 20, sj("半角「.」「,」「?」で自動的に表示する"));

    RichEdit1->OnChange = [this]() { RichEdit1Change(); };
    Timer3->OnTimer = [this]() { Timer3Timer(); };
    CheckBox15->OnClick = [this]() { CheckBox15Click(); };
    CheckBox51->OnClick = [this]() { CheckBox51Click(); };
    Edit21->OnChange = [this]() { Edit21Change(); };
    UpDown5->OnClick = [this]() { UpDown5Click(); };
    CheckBox61->OnClick = [this]() { CheckBox61Click(); };
    CheckBox63->OnClick = [this]() { CheckBox63Click(); };
    CheckBox65->OnClick = [this]() { CheckBox65Click(); };
    CheckBox53->OnClick = [this]() { CheckBox53Click(); };
    CheckBox64->OnClick = [this]() { CheckBox64Click(); };
    wireReadingCapture();
}

void Tvesk2e::SetBorderColour(ui::Color c)
{
    for (ui::Panel* p : {Panel1, Panel23, Panel22})
        if (p)
            p->setColor(c);
    if (!program_.toolWindowsCreated())
        return;
    TForm14& sub = program_.subInputWindow();
    for (ui::Panel* p : {sub.Panel1, sub.Panel2, sub.Panel3})
        p->setColor(c);
}

void Tvesk2e::RichEdit1Change()
{
    if ((CheckBox15->Checked() || CheckBox23->Checked()) && Timer3->Interval() == 0)
        Timer3->setInterval(limitMs(text::strToInt(Edit16->Text())));
    AutoCommitOnChange(InputPartTarget());
}

void Tvesk2e::AutoCommitOnChange(const InputTarget& target)
{
    ui::RichEdit& box = *target.box;
    if (ReadingCaptureOn())
        *target.caret = box.SelStart();
    if (CheckBox51->Checked()) {
        const long long limit = text::strToInt(Edit21->Text());
        SetBorderColour(static_cast<long long>(box.Text().size()) < limit ? ui::clBtnFace : ui::clRed);
    }
    if (AutoSendPaused)
        return;

    // Each rule reads the box as it is by then: a commit before it leaves
    // the box empty or holding the speaker name. A box that holds nothing
    // else is not sent: the speaker name would go on its own, be put back,
    // and go again from the change that puts it back, without end.
    auto sendable = [this, &box]() {
        const Bytes now = box.Text();
        return !now.empty() && now != Edit31->Text();
    };
    // With "カーソルより前の文を送る。" a commit takes what stands before
    // the caret: with the caret at the start (an edit there, or the rest
    // a commit left) that is nothing, and a rule would send an empty
    // caption line of its own on every such change.
    auto committable = [this, &box, &sendable]() { return sendable() && (!CheckBox53->Checked() || box.SelStart() > 0); };
    if (CheckBox54->Checked() && sendable() &&
        static_cast<long long>(box.Text().size()) >= text::strToInt(Edit21->Text())) {
        if (!CheckBox64->Checked()) {
            const Bytes whole = box.Text();
            box.clear();
            SendInputLineFrom(box, whole);
        } else if (committable()) {
            CommitOnEnter(box);
        }
    }
    if (CheckBox61->Checked() && committable() && holdsFullWidthMark(box.Text()))
        CommitOnEnter(box);
    if (CheckBox65->Checked() && committable() && holdsHalfWidthMark(box.Text()))
        CommitOnEnter(box);
    if (CheckBox63->Checked() && committable() && !ErasedByKey)
        CommitOnEnter(box);
}

namespace {

// The box's text to the clipboard by the box's own cut, then back in, the
// caret at its end: a commit by the time limit leaves the input there too.
void cutAndPutBack(ui::RichEdit& box, app::Clipboard& clipboard)
{
    const Bytes whole = box.Text();
    box.selectAll();
    const Bytes cut = box.cutSelection();
    if (!cut.empty())
        clipboard.setText(cut);
    box.setText(whole);
    box.setSelStart(static_cast<int>(whole.size()));
    box.setSelLength(0);
}

} // namespace

void Tvesk2e::Timer3Timer()
{
    Timer3->setInterval(0);
    SetBorderColour(ui::clRed);
    if (!CheckBox23->Checked())
        return;
    if (RichEdit1->Focused()) {
        cutAndPutBack(*RichEdit1, services_.clipboard);
        CommitOnEnter();
        return;
    }
    if (!program_.toolWindowsCreated())
        return;
    TForm14& sub = program_.subInputWindow();
    if (sub.RichEdit1->Focused()) {
        cutAndPutBack(*sub.RichEdit1, services_.clipboard);
        sub.CommitSubInput1();
    } else if (sub.RichEdit2->Focused()) {
        cutAndPutBack(*sub.RichEdit2, services_.clipboard);
        sub.CommitSubInput2();
    }
}

void Tvesk2e::CheckBox15Click()
{
    if (CheckBox15->Checked())
        return;
    Timer3->setInterval(0);
    SetBorderColour(ui::clBtnFace);
}

void Tvesk2e::CheckBox51Click()
{
    if (!CheckBox51->Checked())
        SetBorderColour(ui::clBtnFace);
}

void Tvesk2e::Edit21Change() { ui::followEdit(*UpDown5, *Edit21); }

void Tvesk2e::UpDown5Click() { ui::writePositionInto(*UpDown5, *Edit21); }

// Only ticking keeps the send rules apart; unticking changes nothing else.
// "カーソルより前の文を送る。" with sentence-by-sentence commit takes no
// automatic sending, and confirmation excludes both punctuation rules.

void Tvesk2e::CheckBox61Click()
{
    if (!CheckBox61->Checked())
        return;
    if (CheckBox64->Checked())
        CheckBox53->setChecked(false);
    CheckBox63->setChecked(false);
}

void Tvesk2e::CheckBox65Click()
{
    if (!CheckBox65->Checked())
        return;
    if (CheckBox64->Checked())
        CheckBox53->setChecked(false);
    CheckBox63->setChecked(false);
}

void Tvesk2e::CheckBox63Click()
{
    if (!CheckBox63->Checked())
        return;
    if (CheckBox64->Checked())
        CheckBox53->setChecked(false);
    CheckBox61->setChecked(false);
    CheckBox65->setChecked(false);
    if (Startup.settled())
        warn(sj("＜動作の説明＞\n"
                "ａ）自動的に表示に流すタイミングは、正確には、「入力部に確定した文字だけが存在している状態」\n"
                "になった時です。\n"
                "つまり、未確定の文字が無くなった時に表示に流すということです。\n"
                "\n"
                "ｂ）ただし、以下の場合は、入力部内で編集中と判断して、確定文字だけになっても自動的に流すの \n"
                "を止めます。 \n"
                "\n"
                "①Ｕｎｄｏ（Ｆ９キー）を使った場合\n"
                "Ｅｎｔｅｒして表示に流すと元のように自動的に流すようになります。\n"
                "（ＥＳＣキーなどを使って入力部を一度空白にしてから入力しても自動的に流しません。）\n"
                "\n"
                "②Ｄｅｌキー、ＢａｃｋＳｐａｃｅｌキーを使った場合\n"
                "Ｅｎｔｅｒして表示に流すか、入力部を空白にすると、元のように自動的に流すようになります。\n"
                "\n"
                "③ＥＳＣキーを使った場合 \n"
                "この時、自動的に流すのを止めるのは、「変換候補」をＥＳＣキーで消した場合のみです。\n"
                "「変換キー」を押す前の「よみがな」を表示している時、ＥＳＣキーを押し「よみがな」を消した時は、\n"
                "確定文字になったと判断して表示に流します。\n"
                "Ｅｎｔｅｒして表示に流すか、入力部を空白にすると、元のように自動的に流すようになります。\n"
                "\n"
                "＜ヒント＞ \n"
                "一時的に自動的に表示に流したくない場合は、入力途中で、一度、Ｄｅｌキーを押すと良いと思います。\n"
                "\n"
                "＜注意＞ \n"
                "半角は、１文字づつ流れます。 "));
}

void Tvesk2e::CheckBox53Click()
{
    if (!CheckBox53->Checked() || !CheckBox64->Checked())
        return;
    CheckBox61->setChecked(false);
    CheckBox65->setChecked(false);
    CheckBox63->setChecked(false);
}

void Tvesk2e::CheckBox64Click()
{
    if (!CheckBox64->Checked())
        return;
    if (CheckBox61->Checked() || CheckBox65->Checked() || CheckBox63->Checked())
        CheckBox53->setChecked(false);
    if (!CheckBox8->Checked()) {
        CheckBox8->setChecked(true);
        if (Startup.settled())
            warn(sj("「。」で自動改行は、「空行のみ改行」の時に有効です。\n"
                "「表示1」ページの「空行のみ改行」のチェックを入れました。"));
    }
}

void Tvesk2e::UpDown3Click() { ui::writePositionInto(*UpDown3, *Edit16); }

void Tvesk2e::Edit16Change()
{
    // An emptied box waits for the number being typed.
    if (!Edit16->Text().empty())
        ui::followEdit(*UpDown3, *Edit16);
}

} // namespace mirelo::input
