// The main window's side of column folding and the line-break rule: the
// options that switch the box's own wrap and the rule. The fold and the rule
// over the box's rows are the caption screen's.
#include "suite/caption/column_folding.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void Tvesk2e::FoldLineToColumns(const Bytes& text) { Screen.foldToColumns(text); }

void Tvesk2e::ApplyKinsokuToDisplayLines() { Screen.applyLineBreakRule(); }

void Tvesk2e::CheckBox37Click()
{
    if (CheckBox37->Checked()) {
        if (!CheckBox32->Checked()) {
            warn(sj("「「`」+半角文字で表示指定」のチェックを入れます。"));
            // Refused (vertical writing, page mode): the refusal has taken
            // this box back off through its own handler.
            if (!takeTagSwitch(*this))
                return;
        }
        RichEdit2->setWordWrap(false);
        CheckBox51->setChecked(true);
    } else {
        RichEdit2->setWordWrap(true);
        CheckBox45->setChecked(false);
        CheckBox46->setChecked(false);
        CheckBox51->setChecked(false);
    }
    Screen.scroll().LineCount = RichEdit2->lineCount();
    Screen.scroll().ShownLine = Screen.scroll().LineCount;
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::CheckBox45Click()
{
    // Folding at a column count serves ruby, which needs the tags, ruby
    // itself and the box's own wrap off; switching it on brings those
    // along, and stops where the tags are refused.
    if (!CheckBox45->Checked()) {
        CheckBox46->setChecked(false);
        return;
    }
    if (CheckBox32->Checked() && CheckBox34->Checked() && CheckBox37->Checked())
        return;
    if (!takeTagSwitch(*this))
        return;
    for (ui::CheckBox* box : {CheckBox34, CheckBox37}) {
        box->setChecked(true);
        if (!box->Checked() || !CheckBox45->Checked())
            return;
    }
    warn(sj("「「`」+半角文字で表示指定」のチェックと\n「ルビを使う」のチェックと\n"
            "「表示の右端で折り返さない。」のチェックの全てを\nを入れる必要があるので、チェックを入れました。"));
}

void Tvesk2e::CheckBox51Click()
{
    if (CheckBox51->Checked() && Startup.settled())
        warn(sj("「「。」「、」等禁則」のチェックは、以下の禁則をします。\n\n"
                "行頭の全角「。」「 、」「）」「】」「？」「！」\n"
                "行頭の半角「.」「,」「)」「?」「!」\n"
                "行末の全角「（」「【」\n"
                "行末の半角「(」"));
}

} // namespace mirelo::display
