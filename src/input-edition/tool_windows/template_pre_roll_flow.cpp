// The template pre-roll's automatic flow: roll 1 plays itself into the
// main input part at a set number of characters a minute, a tick a
// character, until its end.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

void TForm11::createFlow()
{
    ui::TabSheet* other1 = PageControl1->pages().front(); // "他１"
    // Beside the font and colour group, above the help lines.
    auto* flow = place<ui::GroupBox>(other1, "GroupBox12", 168, 0, 124, 50, sj("ﾛｰﾙ1を自動で流す"));
    CheckBox12 = place<ui::CheckBox>(flow, "CheckBox12", 4, 12, 90, 16, sj("自動流し開始"));
    Edit2 = place<ui::Edit>(flow, "Edit2", 4, 30, 28, 16, "100");
    UpDown1 = place<ui::UpDown>(flow, "UpDown1", 32, 30, 12, 16, 10, 1000, 100);
    UpDown1->setIncrement(10);
    place<ui::Label>(flow, "Label15", 46, 32, 48, 12, sj("文字／分"));
    place<ui::Label>(flow, "Label16", 96, 12, 26, 36, sj("流し中は入力不可"))->setWordWrap(true);
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 0, true);

    CheckBox12->OnClick = [this] { CheckBox12Click(); };
    CheckBox12->OnMouseDown = [this] { CheckBox12MouseDown(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    UpDown1->OnClick = [this] { UpDown1Click(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnClose = [this] { FormClose(); };
}

std::optional<int> TForm11::flowIntervalFromRate()
{
    // A text that is no number raises the conversion error here, which the
    // application reports; the interval stays as it was either way.
    const Bytes& rate = Edit2->Text();
    const std::optional<int> interval = roll::autoFlowInterval(text::strToInt(rate));
    if (!interval)
        services_.dialogs.showError(sj("「文字／分」が ") + rate + sj(" では流せません（１から６００００まで）。"));
    return interval;
}

void TForm11::CheckBox12Click()
{
    Tvesk2e& w = main_;
    if (!CheckBox12->Checked()) {
        Timer1->setInterval(0);
        Edit1->setText(AutoFlowSaved.advance);
        CheckBox3->setChecked(AutoFlowSaved.beforeCaret);
        w.CheckBox8->setChecked(AutoFlowSaved.joinEmpty);
        return;
    }
    if (!rollShown(0))
        RadioButton1->setChecked(true);
    AutoFlowSaved = {Edit1->Text(), CheckBox3->Checked(), w.CheckBox8->Checked()};
    Edit1->setText("1");
    CheckBox3->setChecked(true);
    w.CheckBox8->setChecked(true);
    // A rate that gives no tick leaves the switch on with the options
    // forced: turning it off puts them back.
    if (const std::optional<int> interval = flowIntervalFromRate())
        Timer1->setInterval(*interval);
}

void TForm11::CheckBox12MouseDown() { Timer1->setInterval(0); }

void TForm11::Edit2Change()
{
    if (CheckBox12->Checked())
        if (const std::optional<int> interval = flowIntervalFromRate())
            Timer1->setInterval(*interval);
    ui::followEdit(*UpDown1, *Edit2);
}

void TForm11::UpDown1Click() { ui::writePositionInto(*UpDown1, *Edit2); }

void TForm11::FormClose() { stopFlow(); }

void TForm11::stopFlow()
{
    Timer1->setInterval(0);
    CheckBox12->setChecked(false);
}

void TForm11::StopAutoFlowWithoutRoll1()
{
    // The flow plays roll 1 only: with the roll out of sight it would play
    // blind, so it ends, as by the switch.
    if (CheckBox12->Checked() && !rollShown(0))
        stopFlow();
}

void TForm11::Timer1Timer() { AutoFlowStep(); }

void TForm11::AutoFlowStep()
{
    if (flowTicking_)
        return;
    flowTicking_ = true;
    struct Ticking {
        bool& on;
        ~Ticking() { on = false; }
    } ticking{flowTicking_};

    if (!rollShown(0)) {
        stopFlow();
        return;
    }
    int advance = 0;
    try {
        advance = text::strToInt(Edit1->Text());
    } catch (const text::ConvertError&) {
        // Reported once: the flow does not raise it again at every tick.
        stopFlow();
        throw;
    }
    ui::RichEdit& r = *RichEdit1;
    r.SetFocus();
    // Selecting anew brings the caret into view.
    const int start = r.SelStart(), length = r.SelLength();
    r.setSelStart(start);
    r.setSelLength(length);

    struct Sink final : roll::FlowSink {
        TForm11& f;
        explicit Sink(TForm11& form) : f(form) {}
        void commit(const Bytes& t) override
        {
            Tvesk2e& w = f.main_;
            if (w.CheckBox20->Checked())
                w.InputStartTime = f.services_.clock().now();
            w.RichEdit1->setText(t);
            // The whole text stands before the caret, for the commit that
            // sends only what is before it.
            w.RichEdit1->setSelStart(static_cast<int>(t.size()));
            w.CommitInputPart();
        }
        void stop(roll::FlowStop why) override
        {
            // The tick stops before its message: a box open lets events run,
            // and no further tick may come in the middle of this one.
            f.stopFlow();
            f.message(why == roll::FlowStop::End ? sj("前ロールの最後まで流したので停止しました。")
                                                 : sj("［警告］１回の表示文字数が１０２４バイト以上です。"));
        }
    } sink(*this);
    roll::autoFlowStep(*rollText(0), advance, sink);
}

} // namespace mirelo::input
