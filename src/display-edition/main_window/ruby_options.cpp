// The ruby options: "ルビを使う" with the ruby font size and offsets on the
// page "表示４", the ruby sending switch and the ruby sender window's button
// on the page "補助Ｗ", and the chain of switches ruby needs (the tags, no
// wrap at the right edge, the split at a column count). Every switch of the
// chain runs its own handler when it changes, so one click may cascade.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using text::strToInt;

void createRubyControls(Tvesk2e& w)
{
    // Page "表示４", group "ルビ表示", beside the wrap and split options.
    ui::TabSheet* page = w.TabDisplay4;
    auto* ruby = place<ui::GroupBox>(page, "GroupBox44", 410, 4, 210, 156, sj("ルビの大きさと位置"));
    w.CheckBox34 = place<ui::CheckBox>(ruby, "CheckBox34", 8, 18, 180, 20, sj("ルビを使う"));
    place<ui::Label>(ruby, "Label110", 8, 47, 90, 14, sj("ﾌｫﾝﾄ大きさ"));
    w.Edit18 = place<ui::Edit>(ruby, "Edit18", 100, 44, 48, 22, sj("18"));
    w.UpDown13 = place<ui::UpDown>(ruby, "UpDown13", 148, 44, 16, 22, 1, 100, 18);
    place<ui::Label>(ruby, "Label111", 8, 75, 90, 14, sj("横"));
    w.Edit31 = place<ui::Edit>(ruby, "Edit31", 100, 72, 48, 22, sj("5"));
    w.UpDown11 = place<ui::UpDown>(ruby, "UpDown11", 148, 72, 16, 22, -999, 999, 5);
    place<ui::Label>(ruby, "Label112", 8, 103, 90, 14, sj("縦"));
    w.Edit22 = place<ui::Edit>(ruby, "Edit22", 100, 100, 48, 22, sj("20"));
    w.UpDown12 = place<ui::UpDown>(ruby, "UpDown12", 148, 100, 16, 22, -999, 999, 20);
    // The split's column count has its spinner beside it.
    w.UpDown14 = place<ui::UpDown>(w.Edit20->Parent(), "UpDown14", w.Edit20->Left() + w.Edit20->Width(), w.Edit20->Top(), 16,
                                 22, 0, 100, 20);

    // Page "補助Ｗ", group "ルビ送信".
    w.Button73 = place<ui::Button>(w.CheckBox46->Parent(), "Button73", 150, 16, 80, 24, sj("ルビ送信"));
    w.CheckBox46->setWidth(140);

    w.CheckBox34->OnClick = [&w]() { w.CheckBox34Click(); };
    w.CheckBox46->OnClick = [&w]() { w.CheckBox46Click(); };
    w.Edit18->OnChange = [&w]() { w.Edit18Change(); };
    w.Edit31->OnChange = [&w]() { w.Edit31Change(); };
    w.Edit22->OnChange = [&w]() { w.Edit22Change(); };
    w.Edit20->OnChange = [&w]() { w.Edit20Change(); };
    w.UpDown13->OnClick = [&w]() { w.UpDown13Click(); };
    w.UpDown11->OnClick = [&w]() { w.UpDown11Click(); };
    w.UpDown12->OnClick = [&w]() { w.UpDown12Click(); };
    w.UpDown14->OnClick = [&w]() { w.UpDown14Click(); };
    w.Button73->OnClick = [&w]() { w.Button73Click(); };
}

bool takeTagSwitch(Tvesk2e& w)
{
    w.CheckBox32->setChecked(true);
    // A refusal has already unchecked, through the tag switch's own
    // handler, every option that asked for it.
    return w.CheckBox32->Checked();
}

void Tvesk2e::CheckBox34Click()
{
    // The rows take their lowering from the ruby options at every row they
    // draw (the raise while ruby is on, else none), so nothing is kept here.
    if (!CheckBox34->Checked()) {
        CheckBox45->setChecked(false);
        CheckBox46->setChecked(false);
        return;
    }
    if (CheckBox32->Checked())
        return;
    warn(sj("「「`」+半角文字で表示指定」のチェックを入れます。"));
    takeTagSwitch(*this);
}

void Tvesk2e::CheckBox46Click()
{
    if (!CheckBox46->Checked()) {
        CheckBox34->setChecked(false);
        CheckBox37->setChecked(false);
        CheckBox45->setChecked(false);
        return;
    }
    if (CheckBox32->Checked() && CheckBox34->Checked() && CheckBox37->Checked() && CheckBox45->Checked())
        return;
    // Each step stops the chain when the tags were refused: the refusal
    // has unchecked this box and the others already, and said why.
    if (!takeTagSwitch(*this))
        return;
    for (ui::CheckBox* box : {CheckBox34, CheckBox37, CheckBox45}) {
        box->setChecked(true);
        if (!box->Checked() || !CheckBox46->Checked())
            return;
    }
    if (Startup.settled())
        warn(sj("「「`」+半角文字で表示指定」のチェックと\n「ルビを使う」のチェックと\n"
                "「表示の右端で折り返さない。」のチェックと\n「１入力を本文の指定桁数で複数行に分割」のチェックの\n"
                "全てを入れる必要があるので、チェックを入れました。"));
}

void Tvesk2e::Edit18Change()
{
    // Converted once as it is typed: the rows keep drawing with the last
    // good size while the edit holds something else.
    // Bounded as every font size is; the edit keeps what was typed.
    RowValues.setRubySize(ui::boundedFontSize(strToInt(Edit18->Text())));
    if (CheckBox32->Checked()) {
        RedrawScreen1();
        RedrawScreen2();
    }
    ui::followEdit(*UpDown13, *Edit18);
}

void Tvesk2e::Edit31Change()
{
    RowValues.setRubyIndent(strToInt(Edit31->Text()));
    ui::followEdit(*UpDown11, *Edit31);
}

void Tvesk2e::Edit22Change()
{
    RowValues.setRubyRaise(strToInt(Edit22->Text()));
    ui::followEdit(*UpDown12, *Edit22);
}

void Tvesk2e::Edit20Change() { ui::followEdit(*UpDown14, *Edit20); }

void Tvesk2e::UpDown13Click() { ui::writePositionInto(*UpDown13, *Edit18); }
void Tvesk2e::UpDown11Click() { ui::writePositionInto(*UpDown11, *Edit31); }
void Tvesk2e::UpDown12Click() { ui::writePositionInto(*UpDown12, *Edit22); }
void Tvesk2e::UpDown14Click() { ui::writePositionInto(*UpDown14, *Edit20); }

void Tvesk2e::Button73Click() { program_.rubySenderWindow().Show(); }

} // namespace mirelo::display
