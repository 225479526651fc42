// The record page's lines: time, mark and rest, written while CheckBox32 is
// ticked; and its two exclusive switches.
#include "input-edition/main_window/main_window.h"

#include "suite/logs/record_line.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

Bytes Tvesk2e::OwnRecordMark() { return sj("[自分]"); }

Bytes Tvesk2e::SenderRecordMark(const std::string& from) { return "[" + from + "]"; }

void Tvesk2e::WriteRecordLine(const Bytes& mark, const Bytes& rest)
{
    if (CheckBox32->Checked())
        AppendRecordLine(logs::recordLine(services_.timeOfDay().msSinceMidnight(), mark, rest));
}

namespace {

bool askToClearPage(Tvesk2e& w)
{
    return w.services().dialogs.messageBox(sj("説明ページを消去しますか？"), sj("確認"), ui::MsgButtons::YesNo,
                                           ui::MsgIcon::Question) == ui::MsgResult::Yes;
}

} // namespace

void Tvesk2e::CheckBox32Click()
{
    // The other switch goes off quietly: its own handler does nothing then.
    if (recordSwitchUnticking_)
        return;
    recordSwitchUnticking_ = true;
    CheckBox20->setChecked(false);
    recordSwitchUnticking_ = false;
    if (CheckBox32->Checked() && askToClearPage(*this))
        RichEdit3->clear();
}

void Tvesk2e::CheckBox20Click()
{
    if (recordSwitchUnticking_)
        return;
    recordSwitchUnticking_ = true;
    CheckBox32->setChecked(false);
    recordSwitchUnticking_ = false;
    if (CheckBox20->Checked())
        warn(sj("このチェックを入れると行頭の全角６文字、半角１３文字を表示しません。\nこのチェックを入れる場合は、表示機のArvoシリーズの「入力開始時刻を表示しない」の\nチェックと、入力用のＢｅｌａｎシリーズ全てにチェック入れてください。\nこのチェックは保存されません。"));
    if (askToClearPage(*this))
        RichEdit3->clear();
}

void Tvesk2e::Button11Click()
{
    SaveDialog1.prepare("txt", "説明ページ保存.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", Startup.programFolder());
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    Bytes page = RichEdit3->Text();
    if (!page.empty() && !page.ends_with("\r\n"))
        page += "\r\n";
    // The record lines are a log of what was said: its owner's only.
    std::string error;
    if (!sys::writePrivateFileAtomically(SaveDialog1.Path, page, &error))
        services_.dialogs.showError(error);
}

} // namespace mirelo::input
