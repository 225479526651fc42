// The slide pre-roll window's automatic run ("自動流し") and the page-time
// tools of the sheet "ページ全体": the buttons, the timers and the boxes,
// forwarding to the suite's run (auto_run.h), which holds the anchors, the
// delay and the stretch and asks the window for its pages.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/ui/form_layout.h"
#include "suite/slides/forms/run_timing_controls.h"
#include "suite/slides/time_texts.h"

#include <optional>

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// The zero time, as hours, minutes, seconds and milliseconds. It fills the time boxes at creation
// and again in resetTimes.
constexpr const char* kNoTime = "00:00:00:000";

// Gathers the control pointers anew for each call, so createRunControls must have run before. The
// values are matched by position and must follow the member order of RunTimingControls.
slides::forms::RunTimingControls runTiming(TForm3& w)
{
    return {w.Edit41, w.TrackBar1, w.Edit42, w.UpDown18, w.CheckBox7, {w.Edit42, w.UpDown18, w.Label71, w.Label72}};
}

ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, int height,
                   const char* caption)
{
    return place<ui::Button>(parent, name, left, top, width, height, sj(caption));
}

// The text goes in without sj, unlike the captions above, so it should be plain ASCII, as the
// numbers and zero times passed here are.
ui::Edit* box(ui::Control* parent, const char* name, int left, int top, int width, const char* text)
{
    return place<ui::Edit>(parent, name, left, top, width, 22, std::string(text));
}

// A spinner at the right end of its box, the box narrowed by it.
ui::UpDown* spinnerIn(ui::Edit* e, const char* name, int min, int max, int position)
{
    constexpr int kSpinnerWidth = 16;
    // Narrowed first, because the spinner's left edge is worked out from the new width. Edit42 at
    // 408 shrinks from 60 to 44, and the spinner stands at 452 and ends at 468, the box's old
    // right edge.
    e->setWidth(e->Width() - kSpinnerWidth);
    return place<ui::UpDown>(e->Parent(), name, e->Left() + e->Width(), e->Top(), kSpinnerWidth, e->Height(), min,
                             max, position);
}

// A "＋"/"－" pair in a small group.
void stepPair(ui::Control* parent, const char* name, int left, int top, const char* caption, ui::Button*& plus,
              const char* plusName, ui::Button*& minus, const char* minusName)
{
    // The buttons are handed back through references to the caller's pointers. Inside the width of
    // 58 they take 4 to 28 and 30 to 54.
    ui::GroupBox* g = place<ui::GroupBox>(parent, name, left, top, 58, 40, sj(caption));
    plus = button(g, plusName, 4, 16, 24, 20, "＋");
    minus = button(g, minusName, 30, 16, 24, 20, "－");
}

} // namespace

// Needs TabShowSend, TabPage and Edit31 from the earlier create steps. The handlers are tied
// later, in connectRun.
void TForm3::createRunControls()
{
    ui::GroupBox* g = place<ui::GroupBox>(TabShowSend, "GroupBox32", 4, 230, 628, 98, sj("自動流し"));
    Button32 = button(g, "Button32", 8, 16, 60, 24, "始/次");
    Button33 = button(g, "Button33", 72, 16, 50, 24, "停止");
    CheckBox7 = place<ui::CheckBox>(g, "CheckBox7", 128, 18, 80, 20, sj("時刻指定"));
    label(g, "Label73", 212, 20, 16, "今");
    Edit39 = box(g, "Edit39", 230, 16, 96, kNoTime);
    label(g, "Label74", 332, 20, 16, "次");
    Edit40 = box(g, "Edit40", 348, 16, 96, kNoTime);
    label(g, "Label75", 450, 20, 54, "残り時間");
    Edit38 = box(g, "Edit38", 506, 16, 40, "0");
    // These three are written by the run through showNow, showNext and showRemaining, and are not
    // meant for typing.
    for (ui::Edit* e : {Edit39, Edit40, Edit38})
        e->setReadOnly(true);
    Button39 = button(g, "Button39", 552, 16, 70, 24, "時間修正");
    label(g, "Label76", 8, 50, 120, "表示を全体に遅らせる");
    Edit41 = box(g, "Edit41", 130, 46, 50, "0");
    label(g, "Label77", 182, 50, 14, "秒");
    // The slider starts at its centre, which stands for no delay, in step with the "0" in Edit41.
    // The labels below mark -60, 0 and +60.
    TrackBar1 = place<ui::TrackBar>(g, "TrackBar1", 200, 44, 200, 26, 0, slides::forms::kDelaySliderPositions,
                                     slides::forms::kDelaySliderCentre);
    label(g, "Label78", 200, 72, 24, "-60");
    label(g, "Label79", 296, 72, 12, "0");
    label(g, "Label80", 376, 72, 24, "+60");
    Label71 = label(g, "Label71", 408, 48, 130, "指定時間を伸縮させる");
    Edit42 = box(g, "Edit42", 408, 66, 60, "0");
    // The spinner's limits are the suite's floor and ceiling for the stretch, so a change there
    // reaches this control by itself.
    UpDown18 = spinnerIn(Edit42, "UpDown18", slides::kStretchFloor, slides::kStretchCeiling, 0);
    Label72 = label(g, "Label72", 474, 70, 130, "１時間当たりの秒数");

    // The page-time tools around the page-time box.
    ui::Control* time = Edit31->Parent();
    // Placed in the container of the page-time box, so that the two copy buttons stand beside the
    // time they work on.
    Edit47 = box(time, "Edit47", 132, 38, 80, kNoTime);
    Button50 = button(time, "Button50", 214, 38, 34, 22, "Ｍ");
    Button51 = button(time, "Button51", 250, 38, 40, 22, "ＭＲ");
    label(TabPage, "Label81", 436, 174, 36, "時分秒");
    Edit44 = box(TabPage, "Edit44", 472, 170, 42, "1");
    UpDown24 = spinnerIn(Edit44, "UpDown24", 1, 300, 1);
    label(TabPage, "Label82", 518, 174, 36, "ミリ秒");
    Edit45 = box(TabPage, "Edit45", 554, 170, 56, "100");
    UpDown25 = spinnerIn(Edit45, "UpDown25", 1, 5000, 100);
    // One click moves the milliseconds by 5, as from 100 to 105; the hour, minute and second step
    // in Edit44 is left at the spinner's own increment.
    UpDown25->setIncrement(5);
    // The plus button is passed first, then the minus. The hours use Buttons 46 and 47, while
    // minutes, seconds and milliseconds use 40 to 45.
    stepPair(TabPage, "GroupBox33", 310, 198, "時", Button46, "Button46", Button47, "Button47");
    stepPair(TabPage, "GroupBox34", 370, 198, "分", Button40, "Button40", Button41, "Button41");
    stepPair(TabPage, "GroupBox35", 430, 198, "秒", Button42, "Button42", Button43, "Button43");
    stepPair(TabPage, "GroupBox36", 490, 198, "ミリ秒", Button44, "Button44", Button45, "Button45");
    ui::GroupBox* duration = place<ui::GroupBox>(TabPage, "GroupBox37", 550, 198, 78, 50, sj("デュレーションで修正"));
    // Placed directly, since box() makes boxes 22 high: here 14 + 16 = 30 leaves just enough room
    // for the buttons at 31 in a group 50 high.
    Edit46 = place<ui::Edit>(duration, "Edit46", 4, 14, 70, 16, std::string("1.00"));
    Button48 = button(duration, "Button48", 4, 31, 34, 17, "進める");
    Button49 = button(duration, "Button49", 40, 31, 34, 17, "戻す");
}

// The constructor calls this last of the connecting steps, because Timer2 and Timer3 are created
// only shortly before and are dereferenced here.
void TForm3::connectRun()
{
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Button32->OnClick = [this] { Button32Click(); };
    Button33->OnClick = [this] { Button33Click(); };
    Button39->OnClick = [this] { Button39Click(); };
    CheckBox7->OnClick = [this] { CheckBox7Click(); };
    Edit41->OnChange = [this] { Edit41Change(); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    Edit42->OnChange = [this] { Edit42Change(); };
    // The spinners only write their position into their box. Edit44 and Edit45 are read when a
    // step button is pressed; the stretch in Edit42 has a change handler of its own.
    UpDown18->OnClick = [this] { ui::writePositionInto(*UpDown18, *Edit42); };
    UpDown24->OnClick = [this] { ui::writePositionInto(*UpDown24, *Edit44); };
    UpDown25->OnClick = [this] { ui::writePositionInto(*UpDown25, *Edit45); };
    Button40->OnClick = [this] { Button40Click(); };
    Button41->OnClick = [this] { Button41Click(); };
    Button42->OnClick = [this] { Button42Click(); };
    Button43->OnClick = [this] { Button43Click(); };
    Button44->OnClick = [this] { Button44Click(); };
    Button45->OnClick = [this] { Button45Click(); };
    Button46->OnClick = [this] { Button46Click(); };
    Button47->OnClick = [this] { Button47Click(); };
    Button48->OnClick = [this] { Button48Click(); };
    Button49->OnClick = [this] { Button49Click(); };
    Button50->OnClick = [this] { Button50Click(); };
    Button51->OnClick = [this] { Button51Click(); };
}

// ---------------------------------------------------------------------------
// The run

void TForm3::Button32Click()
{
    // The same call serves the first press and the later ones, and the run decides what it means.
    // The focus then leaves the button for the index.
    run_.start();
    RichEdit3->SetFocus();
}

void TForm3::Button33Click()
{
    run_.stop();
    RichEdit3->SetFocus();
}

void TForm3::Timer2Timer() { run_.stepTick(); }

void TForm3::Timer3Timer() { run_.countdownTick(); }

void TForm3::Button39Click()
{
    // On false the focus stays where it is.
    if (run_.correctTime())
        RichEdit3->SetFocus();
}

// Turns the answer into the window's convention, 0 for done and 1 for no next page, as in
// ShowNextPage.
int TForm3::WriteNextPageTime(const std::string& text) { return runSteps_.writeNextItemTime(text) ? 0 : 1; }

void TForm3::Edit41Change() { runTiming(*this).delayChanged(run_); }

// Unlike the two box handlers, this one is not given the run, so the slider can act only through
// the controls.
void TForm3::TrackBar1Change() { runTiming(*this).delaySliderChanged(); }

void TForm3::Edit42Change() { runTiming(*this).stretchChanged(run_); }

void TForm3::CheckBox7Click()
{
    runTiming(*this).clockModeChanged();
    // The switch may change while the window is hidden, when RichEdit3 cannot take the focus.
    if (Visible())
        RichEdit3->SetFocus();
}

// ---------------------------------------------------------------------------
// The run's view

std::int32_t TForm3::RunSteps::nowMs() const { return w_.services_.timeOfDay().msSinceMidnight(); }

bool TForm3::RunSteps::clockMode() const { return w_.CheckBox7->Checked(); }

std::string TForm3::RunSteps::shownItemTime() const { return w_.Edit31->Text(); }

void TForm3::RunSteps::showNextItem()
{
    // Brought forward by the run, not by the user: the run goes on.
    w_.PageControl1->setActivePage(w_.TabShowSend);
    w_.ShowAndSendIndexPage();
}

slides::AutoRunView::NextItem TForm3::RunSteps::nextItem()
{
    const int end = w_.PageEnd;
    // PageEnd is the index of the next page's line, and a page needs at least one line after that.
    // With six lines, 4 is the last index accepted and 5 already means the end.
    if (end < 0 || end >= w_.RichEdit2->lineCount() - 1)
        return {NextItem::Kind::End, {}};
    const slides::SlideFields f = slides::SlideFieldSplit(w_.RichEdit2->line(end));
    w_.tellExtraCommas(f.extraCommas);
    // Field 13, counted from 0, holds the page time. It is handed on as written; its form is not
    // checked here.
    const std::string& time = f[13];
    if (time.empty())
        return {NextItem::Kind::Untimed, {}};
    return {NextItem::Kind::Timed, time};
}

bool TForm3::RunSteps::writeNextItemTime(const std::string& text)
{
    const int end = w_.PageEnd;
    // The same bounds as in nextItem, so a time is written only where one could be read. Otherwise
    // the buffer stays unchanged.
    if (end < 0 || end >= w_.RichEdit2->lineCount() - 1)
        return false;
    const slides::SlideFields f = slides::SlideFieldSplit(w_.RichEdit2->line(end));
    std::string line;
    // Fields 0 to 12 are put back, each with its comma, so that the text appended below lands in
    // field 13, where nextItem looks for it. One line replaces one line, and PageStart and PageEnd
    // stay valid.
    for (std::size_t i = 0; i < 13; ++i)
        line += f[i] + ",";
    w_.RichEdit2->setLine(end, line + text);
    return true;
}

// Timer2 drives the steps and Timer3 the countdown; an interval of 0 stops either.
void TForm3::RunSteps::setStepInterval(std::int32_t ms) { w_.Timer2->setInterval(ms); }

void TForm3::RunSteps::setCountdownInterval(std::int32_t ms) { w_.Timer3->setInterval(ms); }

void TForm3::RunSteps::showNow(const std::string& text) { w_.Edit39->setText(text); }

void TForm3::RunSteps::showNext(const std::string& text) { w_.Edit40->setText(text); }

void TForm3::RunSteps::showRemaining(const std::string& text) { w_.Edit38->setText(text); }

void TForm3::RunSteps::resetTimes()
{
    // Edit31 is the shown page's own time box, not only a display of the run, and it is set to
    // zero together with the other two.
    for (ui::Edit* e : {w_.Edit31, w_.Edit39, w_.Edit40})
        e->setText(kNoTime);
}

void TForm3::RunSteps::report(const Report& r)
{
    using Kind = Report::Kind;
    // There is no default: a kind added to Report without a case here would pass without a
    // message.
    switch (r.kind) {
    case Kind::End: w_.warn(sj("前ロールが終わった")); break;
    case Kind::Untimed: w_.warn(sj("★次のページに時間指定がない。")); break;
    case Kind::BadTime: w_.warn(slides::malformedTimeMessage(r.text)); break;
    // Shows both times: the present one arrives as a number and is formatted, the page's as the
    // text it was written in.
    case Kind::Passed:
        w_.warn(sj("現在時刻より前の時刻が指定されています。今：") + slides::FormatTimeText(r.now) + sj(" 指示：") +
                r.text);
        break;
    case Kind::ClockCorrection: w_.warn(sj("時刻指定の時は、この機能は使えません。")); break;
    case Kind::Reversed: break; // this window does not ask for the check
    }
}

// ---------------------------------------------------------------------------
// The page times

void TForm3::AddToPageTime(long long delta)
{
    // Parsed first only to tell malformed text from a time that cannot be moved: the former stops
    // the run and warns, the latter returns quietly below.
    const slides::TimeTextRead r = slides::ParseTimeText(Edit31->Text());
    if (r.kind == slides::TimeTextRead::Kind::Malformed) {
        // As every reader of a time text: told, and the run stopped.
        run_.stop();
        warn(slides::malformedTimeMessage(Edit31->Text()));
        return;
    }
    // The last argument is the final millisecond of the day, 23:59:59:999. Without a result the
    // box and PageEdited stay as they were. A delta of 2000 turns "00:00:10:000" into
    // "00:00:12:000".
    const std::optional<std::string> moved = slides::addToTimeText(Edit31->Text(), delta, slides::kDayMs - 1);
    if (!moved)
        return;
    Edit31->setText(*moved);
    // PageEdited refers to the flag inside editing_, so it has to be set before the commit that
    // follows.
    PageEdited = true;
    CommitAndRenderPage();
}

// Widened to long long because the callers multiply it: 600 typed as hours makes 2,160,000,000 ms,
// more than a 32-bit int holds. There is no fallback as in boxNumber.
long long TForm3::timeStep() const { return text::strToInt(Edit44->Text()); }

void TForm3::stepPageTime(long long delta)
{
    // Checked before the time is touched, and it stays checked even if AddToPageTime then refuses
    // the change.
    RadioButton62->setChecked(true);
    AddToPageTime(delta);
}

// The step is read before stepPageTime is entered, so text that is no number ends the handler with
// the page unchanged. A step of 2 here gives 7,200,000 ms.
void TForm3::Button46Click() { stepPageTime(timeStep() * 3600000); }
void TForm3::Button47Click() { stepPageTime(-timeStep() * 3600000); }
void TForm3::Button40Click() { stepPageTime(timeStep() * 60000); }
void TForm3::Button41Click() { stepPageTime(-timeStep() * 60000); }
void TForm3::Button42Click() { stepPageTime(timeStep() * 1000); }
void TForm3::Button43Click() { stepPageTime(-timeStep() * 1000); }
void TForm3::Button44Click() { stepPageTime(text::strToInt(Edit45->Text())); }
// Widened before the sign is turned, since the lowest int has no positive counterpart in its own
// type.
void TForm3::Button45Click() { stepPageTime(-static_cast<long long>(text::strToInt(Edit45->Text()))); }

// The duration box goes the same way as the unit buttons, once its text is converted to
// milliseconds.
void TForm3::Button48Click() { stepPageTime(slides::durationMsFromText(Edit46->Text())); }
void TForm3::Button49Click() { stepPageTime(-slides::durationMsFromText(Edit46->Text())); }

// Edit47 keeps the time apart from the page, so it can be taken on one page and put into another
// with Button51Click.
void TForm3::Button50Click() { Edit47->setText(Edit31->Text()); }

void TForm3::Button51Click()
{
    // Selected here as in stepPageTime, before the kept text goes into the box just as it stands.
    RadioButton62->setChecked(true);
    Edit31->setText(Edit47->Text());
}

} // namespace mirelo::display
