// The main window's side of column folding and the line-break rule: the fold
// of a caption text into display lines of its display box, the rule over the
// box's latest rows, and the two options that switch the box's own wrap and
// the rule. The counting and the rule themselves are the suite's.
#include "suite/caption/column_folding.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

// The display box's rows as the lines of the rule. A row of a wrapped line
// is only a part of that line, and writing it may break the line anew.
class BoxLines final : public caption::DisplayLines {
public:
    explicit BoxLines(ui::Memo& box) : box_(box) {}
    int count() const override { return box_.lineCount(); }
    std::string line(int i) const override { return box_.line(i); }
    void setLine(int i, const std::string& s) override
    {
        if (box_.line(i) != s)
            box_.setLine(i, s);
    }
    void deleteLine(int i) override { box_.deleteLine(i); }

private:
    ui::Memo& box_;
};

} // namespace

void Tvesk2e::FoldLineToColumns(const Bytes& text)
{
    // Read with each fold; a count that is not a number stops the commit
    // with the conversion error before anything is shown.
    const int n = text::strToInt(Edit20->Text());
    const int lines = RichEdit2->lineCount();
    const Bytes last = lines > 0 ? RichEdit2->line(lines - 1) : Bytes();
    for (const Bytes& piece : caption::foldPieces(last, text, n, CheckBox8->Checked()))
        AppendDisplayLine(piece);
}

void Tvesk2e::ApplyKinsokuToDisplayLines()
{
    BoxLines l{*RichEdit2};
    caption::applyKinsoku(l, DisplayRows);
}

void Tvesk2e::CheckBox37Click()
{
    if (CheckBox37->Checked()) {
        if (!CheckBox32->Checked()) {
            warn(sj("「「`」+半角文字で表示指定」のチェックを入れます。"));
            // Refused (vertical writing, page mode): the refusal has taken
            // this box back off through its own handler.
            if (!takeTagSwitch())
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
    LineCount = RichEdit2->lineCount();
    ShownLine = LineCount;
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
    if (!takeTagSwitch())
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
    if (CheckBox51->Checked() && SettingsSettled)
        warn(sj("「「。」「、」等禁則」のチェックは、以下の禁則をします。\n\n"
                "行頭の全角「。」「 、」「）」「】」「？」「！」\n"
                "行頭の半角「.」「,」「)」「?」「!」\n"
                "行末の全角「（」「【」\n"
                "行末の半角「(」"));
}

} // namespace mirelo::display
