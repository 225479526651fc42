// The template pre-roll's sending keys: F1 plays the caret line (or the
// part before the caret, or a slide-style batch) by the roll's kind, F9
// takes the last line back into the roll, F11 deletes or clears the own
// display, F12 sends an empty line.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

namespace mirelo::input {

using text::sj;
using ui::kVkF1, ui::kVkF9, ui::kVkF11, ui::kVkF12;

namespace {

// A roll's rich edit as the step reads and edits it.
class RollBox final : public roll::RollText {
public:
    explicit RollBox(ui::RichEdit& box) : box_(box) {}
    int lineCount() const override { return box_.lineCount(); }
    Bytes line(int i) const override { return box_.line(i); }
    int lineStart(int i) const override
    {
        // The box tells where a line starts by selecting it.
        const int start = box_.SelStart(), length = box_.SelLength();
        box_.selectLine(i);
        const int at = box_.SelStart();
        box_.setSelStart(start);
        box_.setSelLength(length);
        return at;
    }
    int lineAt(int pos) const override { return box_.lineAt(pos); }
    int selStart() const override { return box_.SelStart(); }
    int selLength() const override { return box_.SelLength(); }
    void select(int start, int length) override
    {
        box_.setSelStart(start);
        box_.setSelLength(length);
    }
    void replace(int start, int length, const Bytes& t) override
    {
        // What the step moves within the roll is not typing: the capacity
        // does not cut it.
        const int limit = box_.MaxLength();
        box_.setMaxLength(0);
        box_.setSelStart(start);
        box_.setSelLength(length);
        box_.setSelText(t);
        box_.setMaxLength(limit);
    }
    void scrollDown() override { box_.setTopLine(box_.TopLine() + 1); }

private:
    ui::RichEdit& box_;
};

} // namespace

std::unique_ptr<roll::RollText> TForm11::rollText(int k) { return std::make_unique<RollBox>(*rollBox(k)); }

bool TForm11::IsTelopRoll(int k) const { return std::array{CheckBox6, CheckBox7, CheckBox8}[static_cast<std::size_t>(k)]->Checked(); }

void TForm11::Edit1Change()
{
    // The advance is never below nothing; a text that is no number waits
    // for F1, which reports it before it sends anything.
    const Bytes& t = Edit1->Text();
    if (t.empty() || text::strToIntDef(t, 0) < 0)
        Edit1->setText("0");
}

void TForm11::RollKeyDown(int k, int& key, ui::ShiftState shift)
{
    Tvesk2e& w = main_;
    switch (key) {
    case kVkF1: SendRollStep(k); return;
    case kVkF9: {
        if (IsTelopRoll(k))
            return;
        w.UndoLastInput(false);
        if (CheckBox2->Checked()) {
            Bytes back;
            for (const Bytes& l : w.RichEdit1->lines())
                back += l;
            // A whole line went with its line break: it comes back as a
            // line of its own, not joined to the one that took its place.
            if (!CheckBox3->Checked() && !back.empty())
                back += "\r\n";
            RollBox box(*rollBox(k));
            roll::putBack(box, back);
        }
        w.RichEdit1->clear();
        return;
    }
    case kVkF11:
        if (!w.CheckBox47->Checked())
            return;
        if (shift.shift) {
            w.ClearScreen();
            w.SendEditCommand("cls");
        } else {
            w.DeleteLastDisplayedChar();
            w.SendEditCommand("del");
        }
        return;
    case kVkF12:
        if (IsTelopRoll(k))
            return;
        if (w.CheckBox20->Checked())
            w.InputStartTime = services_.clock().now();
        w.SendInputLine({});
        return;
    default: return;
    }
}

// Every key let go in roll k, whatever it is: the F-keys acted as they
// were pressed; the others learn where the roll stands now.
void TForm11::RollKeyUp(int k, int /*key*/)
{
    FeedPreRollMonitor(k);
    SendCueOfRoll(k);
}

roll::StepOutcome TForm11::SendRollStep(int k)
{
    ui::RichEdit& r = *rollBox(k);
    r.SetFocus();

    // The roll's kind decides where a text goes.
    struct Sender final : roll::StepSender {
        TForm11& f;
        int k;
        Sender(TForm11& form, int roll) : f(form), k(roll) {}
        void inputStarts() override
        {
            if (f.main_.CheckBox20->Checked())
                f.main_.InputStartTime = f.services_.clock().now();
        }
        bool send(const Bytes& t) override
        {
            TForm15& telop = f.main_.program().telopWindow();
            if (f.IsTelopRoll(k)) {
                const auto setText = [&] {
                    if (f.CheckBox23->Checked())
                        telop.ParseTelopLine(t);
                    else
                        telop.Edit1->setText(t);
                };
                f.ApplyTelopOptions();
                if (f.CheckBox4->Checked()) {
                    telop.SendTelopStop();
                    setText();
                    telop.SendTelop();
                }
                if (f.CheckBox5->Checked()) {
                    telop.StopTelop();
                    telop.setVisible(true);
                    setText();
                    telop.ShowTelop();
                }
                return false;
            }
            if (k == 1 && f.CheckBox14->Checked()) {
                if (f.refuseColon(t))
                    return true;
                f.SendOneSetting(roll::backgroundPictureLine(t));
                return false;
            }
            if (k == 2 && f.CheckBox15->Checked()) {
                if (f.refuseColon(t))
                    return true;
                f.SendOneSetting(roll::coverPictureLine(t));
                f.SendOneSetting(roll::coverPictureShowLine());
                return false;
            }
            if (k == 2 && f.CheckBox16->Checked()) {
                if (f.refuseColon(roll::htmlCoverValue(t)))
                    return true;
                f.SendHtmlCover(t);
                return false;
            }
            return f.main_.SendInputLine(t);
        }
        void sendRollLine(const Bytes& line) override { f.SendRollLines(line); }
        void lineTooLong() override { f.main_.warn(sj("［警告］前ロールの１行の文字数が１０２４バイト以上です。")); }
    } sender(*this, k);

    roll::StepOptions options;
    options.beforeCaret = CheckBox3->Checked();
    options.deleteSent = CheckBox2->Checked();
    options.appendToLineAbove = CheckBox22->Checked();
    options.batch = k == 0 && CheckBox17->Checked();
    options.advance = Edit1->Text();
    RollBox box(r);
    const roll::StepOutcome outcome = roll::stepF1(box, options, sender);
    r.SetFocus();
    return outcome;
}

bool TForm11::refuseColon(const Bytes& value)
{
    if (!roll::holdsColon(value))
        return false;
    // A settings line splits at every colon: the partner would take a cut
    // name. Nothing is sent; the notice shows while the warning switch is
    // on, as the window's other notices do.
    main_.warn(sj("「:」を含む名前は送信できません。\n") + value);
    return true;
}

} // namespace mirelo::input
