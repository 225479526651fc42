// Reading capture with the input method: the reading of the latest
// conversion, where the converted word began and where the caret stands in
// the input part and the sub-input window's two boxes, and F1 putting the
// reading in brackets behind the word or as a ruby tag in front of it.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/text/kana_width.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

// The ruby marks the display editions draw a reading between.
const Bytes kRubyOpen = "`r";
const Bytes kRubyClose = "`s";

} // namespace

void Tvesk2e::wireReadingCapture()
{
    // "入力２" > "F1キーで漢字変換の入力読みを挿入", with the two switches
    // the keys already read.
    ui::Control* group = CheckBox58->Parent();
    Edit22 = place<ui::Edit>(group, "Edit22", 26, 64, 30, 22, sj("（"));
    Edit23 = place<ui::Edit>(group, "Edit23", 60, 64, 30, 22, sj("）"));
    RadioButton1 = place<ui::RadioButton>(group, "RadioButton1", 8, 90, 64, 20, sj("半ｶﾀｶﾅ"));
    RadioButton2 = place<ui::RadioButton>(group, "RadioButton2", 72, 90, 64, 20, sj("カタカナ"));
    RadioButton3 = place<ui::RadioButton>(group, "RadioButton3", 136, 90, 70, 20, sj("ひらがな"), true);
    place<ui::Label>(group, "LabelReadingF1", 8, 114, 196, 14, sj("●変換確定後にＦ１で読みを入力する。"));
    ui::Label* notes[] = {
        place<ui::Label>(group, "LabelReadingSystems", 8, 130, 196, 14, sj("XP,2000推奨。Me,98,95は制限あり。")),
        place<ui::Label>(group, "LabelRubyPlace1", 8, 146, 196, 14, sj("ルビの挿入位置がおかしい場合は、")),
        place<ui::Label>(group, "LabelRubyPlace2", 8, 162, 196, 14, sj("一つ前の確定をＥｎｔｅｒすること")),
    };
    for (ui::Label* note : notes) {
        ui::FontSpec red = note->font();
        red.Color = ui::clRed;
        note->setFont(red);
    }

    CheckBox58->OnClick = [this]() { CheckBox58Click(); };
    CheckBox59->OnClick = [this]() { CheckBox59Click(); };
    RichEdit1->OnMouseUp = [this]() { RichEdit1MouseUp(); };
    ImeObserver.watch(*RichEdit1);
    ImeObserver.OnStartComposition = [this](ui::Memo&) {
        if (ReadingCaptureOn())
            ImeComposing = true;
    };
    ImeObserver.OnEndComposition = [this](ui::Memo&) {
        if (ReadingCaptureOn())
            ImeComposing = false;
    };
    ImeObserver.OnResult = [this](ui::Memo&, const Bytes& reading) {
        if (ReadingCaptureOn())
            ImeMessageHook(reading);
    };
}

bool Tvesk2e::ReadingCaptureOn() const { return CheckBox58->Checked() || CheckBox59->Checked(); }

void Tvesk2e::ImeMessageHook(const Bytes& resultReading)
{
    PreviousReading = CapturedReading;
    CapturedReading = resultReading.substr(0, text::safeCut(resultReading, ui::InputMethodObserver::kMostReadingBytes));
    if (CapturedReading == PreviousReading || CapturedReading.empty())
        return;
    // The result is not in its box yet: each caret stands where the
    // converted word will begin.
    ReadingAnchor = ReadingCaret;
    ReadingCaret = RichEdit1->SelStart();
    if (!program_.toolWindowsCreated())
        return;
    TForm14& sub = program_.subInputWindow();
    for (TForm14::ReadingPlace* box : {&sub.Reading1, &sub.Reading2}) {
        box->anchor = box->caret;
        box->caret = box->box->SelStart();
    }
}

void Tvesk2e::RichEdit1MouseUp()
{
    if (ReadingCaptureOn())
        ReadingCaret = RichEdit1->SelStart();
}

void Tvesk2e::InsertCapturedReading() { InsertCapturedReading(*RichEdit1, ReadingAnchor, ReadingCaret, *Panel1); }

void Tvesk2e::InsertCapturedReading(ui::RichEdit& box, int& anchor, int& caret, ui::Control& through)
{
    if (CapturedReading.empty())
        return;
    ImeComposing = false;
    Bytes reading = CapturedReading;
    if (RadioButton3->Checked())
        reading = text::toHiragana(text::toFullWidth(reading));
    else if (RadioButton2->Checked())
        reading = text::toFullWidth(reading);
    // Through the panel and back: the input method lets go of the word.
    through.SetFocus();
    box.SetFocus();
    if (CheckBox58->Checked()) {
        box.setSelText(Edit22->Text() + reading + Edit23->Text());
    } else if (CheckBox59->Checked()) {
        const int saved = box.SelStart();
        // The anchor may no longer fit the text (edited since): it goes to
        // the nearest place a character starts, never into a character or
        // a line break.
        const Bytes now = box.Text();
        const std::size_t at = text::boxCharStart(now, std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, anchor)), 0, now.size()));
        box.setSelStart(static_cast<int>(at));
        box.setSelLength(0);
        box.setSelText(kRubyOpen + reading + kRubyClose);
        box.setSelStart(saved + static_cast<int>(reading.size()) + 4);
        box.setSelLength(0);
    }
    CapturedReading.clear();
    anchor = caret;
    caret = box.SelStart();
}

namespace {

// The F1 row of the memo window gives way to the note of the reading while
// either switch is ticked.
void showReadingKeyUse(Tvesk2e& w, bool reading)
{
    if (!w.program().toolWindowsCreated())
        return;
    TForm5& memo = w.program().functionKeyMemoWindow();
    memo.Label5->setVisible(reading);
    const TForm5::MemoRow row = memo.memoOfKey(ui::kVkF1);
    row.text->setVisible(!reading);
    row.clearFirst->setVisible(!reading);
}

} // namespace

void Tvesk2e::CheckBox58Click()
{
    const bool on = CheckBox58->Checked();
    if (on)
        CheckBox59->setChecked(false);
    showReadingKeyUse(*this, on);
    if (on && Startup.settled())
        warn(sj("下のカッコ枠で指定した文字で囲んで、直前に変換した漢字の「入力した読み」が漢字の後ろに挿入される。\n"
                "\n"
                "入力済みの文をマウスや矢印キーで範囲選択し「変換」キーを押して再変換した「読み」もカッコで囲んで文字の後に挿入します。。\n"
                "\n"
                "＜再変換してルビを付ける場合の注意＞\n"
                "１）マウスやShift+矢印キーで範囲選択して「変換キー」を押し、変換候補を表示した時に、範囲選択が自動的に広がってしまう場合があります。\n"
                "このような場合は、「ＩＭＥのプロパティー」の「変換」の「再変換」の「必要なときに選択範囲を拡張する」のチェックを外してください。\n"
                "\n"
                "２）漢字変換中に矢印キーなどで変換範囲を変更した場合でもルビになる読みは全体になります。"));
}

void Tvesk2e::CheckBox59Click()
{
    const bool on = CheckBox59->Checked();
    if (on)
        CheckBox58->setChecked(false);
    showReadingKeyUse(*this, on);
    if (on && Startup.settled())
        warn(sj(" 「入力した読み」をルビ記号「‘ｒ」「‘ｓ」で囲い、直前に変換した漢字の前に挿入する。\n"
                "\n"
                "入力済みの文をマウスや矢印キーで範囲選択し「変換」キーを押して再変換した「読み」もルビ記号「‘ｒ」「‘ｓ」で囲い、直前に変換した漢字の前に挿入する。\n"
                "\n"
                "＜注意＞\n"
                "\n"
                "ルビの表示はＡｒｖｏシリーズを使います。\n"
                "表示するＡｒｖｏシリーズの「補助Ｗ」ページの「ルビ送信」の「表示・送受信する」のチェックを入れてください。\n"
                "\n"
                "＜再変換してルビを付ける場合の注意＞\n"
                "\n"
                "１）マウスやShift+矢印キーで範囲選択して「変換キー」を押し、変換候補を表示した時に、範囲選択が自動的に広がってしまう場合があります。\n"
                "このような場合は、「ＩＭＥのプロパティー」の「変換」の「再変換」の「必要なときに選択範囲を拡張する」のチェックを外してください。\n"
                "\n"
                "２）漢字変換中に矢印キーなどで変換範囲を変更した場合でもルビになる読みは全体になります。"));
}

} // namespace mirelo::input
