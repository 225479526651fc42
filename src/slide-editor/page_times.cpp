// The timing panel of the page "編集": auto-run ("自動流し") over the suite's
// run, the page time of the page shown with its fine adjustment and its
// memory, manual time writing, the two layout presets, the index line's
// refresh ("目次更新") and stopping whatever runs.
//
// Page times are times of day in ms. The time since the start of a run
// counts modulo one day, so a run across midnight keeps its spacing; a
// run-time page time is held within the day.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/preview_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"
#include "suite/slides/slide_defaults_file.h"
#include "suite/slides/forms/run_timing_controls.h"
#include "suite/slides/time_texts.h"

#include <initializer_list>
#include <optional>

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

// Fills the time boxes at the start, stands in Edit40 when the next page has no time, and replaces
// the page time when RadioButton60 is pressed.
constexpr const char* kNoTime = "00:00:00:000";
// The highest time the page-time buttons give: the end of the day itself.
constexpr std::int32_t kHighestPageTime = slides::kDayMs;

ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Button>(parent, name, left, top, width, 24, sj(caption));
}

ui::Edit* box(ui::Control* parent, const char* name, int left, int top, int width, const char* text)
{
    // The text goes in without sj, which holds as long as the callers pass plain ASCII such as "0"
    // or kNoTime.
    return place<ui::Edit>(parent, name, left, top, width, 22, std::string(text));
}

ui::UpDown* spinnerIn(ui::Edit* e, const char* name, int min, int max, int position)
{
    // The spinner takes its room from the edit box, so the box is narrowed before its right edge
    // is read. Edit44, 50 wide at 300, becomes 34 wide and the spinner stands from 334 to 350.
    // Both need the same parent, since the position is counted in the parent's coordinates.
    constexpr int kSpinnerWidth = 16;
    e->setWidth(e->Width() - kSpinnerWidth);
    return place<ui::UpDown>(e->Parent(), name, e->Left() + e->Width(), e->Top(), kSpinnerWidth, e->Height(), min,
                             max, position);
}

// Makes one framed plus and minus pair and hands both buttons back through the references, which
// are the window's own members. A frame is 60 wide and the callers place them 62 apart, so
// neighbours keep a gap of 2.
void stepPair(ui::Control* parent, const char* name, int left, int top, const char* caption, ui::Button*& plus,
              const char* plusName, ui::Button*& minus, const char* minusName)
{
    ui::GroupBox* g = place<ui::GroupBox>(parent, name, left, top, 60, 44, sj(caption));
    plus = place<ui::Button>(g, plusName, 4, 16, 25, 22, sj("＋"));
    minus = place<ui::Button>(g, minusName, 31, 16, 25, 22, sj("－"));
}

slides::forms::RunTimingControls runTiming(TF_slide_editer& w)
{
    // Built anew on each call from the window's pointers, so it is usable only once
    // createTimingControls has run. The values are matched by position: their order must stay that
    // of the members of RunTimingControls.
    return {w.Edit41, w.TrackBar1, w.Edit42, w.UpDown18, w.CheckBox7, {w.Label63, w.Label64, w.Edit42, w.UpDown18}};
}

} // namespace

// ---------------------------------------------------------------------------
// The controls

void TF_slide_editer::createTimingControls()
{
    // Panel5, PageOperations, Edit31 and Edit39 must exist by now. The two panels, made by
    // createEditFrames, serve as parents here, and the two boxes are only moved, not made.
    ui::Control* p = Panel5;
    ui::GroupBox* run = place<ui::GroupBox>(p, "GroupBox40", 4, 4, 356, 204, sj("自動流し"));
    Button32 = button(run, "Button32", 8, 16, 60, "開始");
    Label192 = label(run, "Label192", 12, 21, 56, "流し中");
    // Label192 covers the place of Button32 and one of the two is shown at a time. It must start
    // hidden, because autoRunOn takes a visible label for a run in progress.
    Label192->Hide();
    Button33 = button(run, "Button33", 72, 16, 50, "停止");
    CheckBox7 = place<ui::CheckBox>(run, "CheckBox7", 128, 18, 90, 20, sj("時刻指定"));
    Button39 = button(run, "Button39", 262, 16, 86, "時間修正");
    label(run, "Label60", 8, 48, 16, "今");
    label(run, "Label61", 128, 48, 16, "次");
    Edit40 = box(run, "Edit40", 146, 44, 96, kNoTime);
    label(run, "Label62", 248, 48, 56, "残り時間");
    Edit38 = box(run, "Edit38", 306, 44, 42, "0");
    label(run, "Label65", 8, 76, 130, "表示を全体に遅らせる");
    Edit41 = box(run, "Edit41", 140, 72, 50, "0");
    label(run, "Label66", 194, 76, 16, "秒");
    // The slider counts from 0, so it starts at its centre, which stands for the delay of 0 that
    // Edit41 starts with.
    TrackBar1 = place<ui::TrackBar>(run, "TrackBar1", 8, 96, 240, 26, 0, slides::forms::kDelaySliderPositions,
                                     slides::forms::kDelaySliderCentre);
    label(run, "Label67", 8, 122, 26, "-60");
    label(run, "Label68", 124, 122, 12, "0");
    label(run, "Label69", 224, 122, 26, "+60");
    label(run, "Label70", 252, 100, 100, "「←/→」キーで動く");
    Label63 = label(run, "Label63", 8, 142, 130, "指定時間を伸縮させる");
    Edit42 = box(run, "Edit42", 140, 138, 62, "0");
    UpDown18 = spinnerIn(Edit42, "UpDown18", slides::kStretchFloor, slides::kStretchCeiling, 0);
    Label64 = label(run, "Label64", 208, 142, 140, "１時間当たりの秒数");
    label(run, "Label71", 8, 166, 344, "字幕が遅れた場合のみ、「時間修正」ボタンで早出しし、時間指定を");
    label(run, "Label72", 8, 182, 344, "流しながら修正できます。遅らせる修正は、流しながらはできません");
    for (ui::Edit* e : {Edit39, Edit40, Edit38})
        e->setReadOnly(true);
    // "今" and the page time box were made on the panel before the groups:
    // they stand in their groups' places, in front of them.
    Edit39->setBounds(4 + 26, 4 + 44, 96, 22);
    Edit39->BringToFront();

    ui::GroupBox* time = place<ui::GroupBox>(p, "GroupBox41", 4, 212, 356, 170, sj("時間指定（止めて操作すること）"));
    // Edit31 is a child of the panel, not of the group, so the group's corner is added to its
    // place: 4 + 8 and 212 + 16. The label after it is inside the group and counts from the
    // group's corner.
    Edit31->setBounds(4 + 8, 212 + 16, 96, 22);
    Edit31->BringToFront();
    label(time, "Label73", 108, 20, 244, "●枠内で直接修正した時はEnterで保存する。");
    stepPair(time, "GroupBox42", 8, 40, "時", Button46, "Button46", Button47, "Button47");
    stepPair(time, "GroupBox43", 70, 40, "分", Button40, "Button40", Button41, "Button41");
    stepPair(time, "GroupBox44", 132, 40, "秒", Button42, "Button42", Button43, "Button43");
    stepPair(time, "GroupBox45", 194, 40, "ミリ秒", Button44, "Button44", Button45, "Button45");
    label(time, "Label74", 258, 40, 94, "増減の変化量");
    label(time, "Label75", 258, 58, 40, "時分秒");
    Edit44 = box(time, "Edit44", 300, 54, 50, "1");
    UpDown24 = spinnerIn(Edit44, "UpDown24", 1, 300, 1);
    label(time, "Label76", 258, 82, 40, "ミリ秒");
    Edit45 = box(time, "Edit45", 300, 78, 50, "100");
    UpDown25 = spinnerIn(Edit45, "UpDown25", 1, 5000, 100);
    // One press moves the millisecond step by 5, from 100 to 105; a finer value can be typed into
    // Edit45.
    UpDown25->setIncrement(5);
    ui::GroupBox* duration = place<ui::GroupBox>(time, "GroupBoxDuration", 8, 88, 170, 76, sj("デュレーションで修正"));
    Edit46 = box(duration, "Edit46", 6, 16, 50, "1.00");
    label(duration, "Label77", 60, 20, 106, "秒で指定（小数点可)");
    Button48 = button(duration, "Button48", 6, 44, 70, "進める");
    Button49 = button(duration, "Button49", 80, 44, 70, "戻す");
    ui::GroupBox* memory = place<ui::GroupBox>(time, "GroupBox47", 182, 104, 168, 60, sj("時間指定のメモリー"));
    Edit47 = box(memory, "Edit47", 6, 16, 96, kNoTime);
    Button50 = place<ui::Button>(memory, "Button50", 104, 16, 28, 22, sj("Ｍ"));
    Button51 = place<ui::Button>(memory, "Button51", 134, 16, 30, 22, sj("ＭＲ"));
    label(memory, "Label78", 6, 42, 150, "指定枠に戻せます");

    ui::GroupBox* writing =
        place<ui::GroupBox>(p, "GroupBox48", 4, 386, 356, 70, sj("自動で流さず、手動で１ページづつ時間を書き込む。"));
    Button6 = button(writing, "Button6", 8, 18, 132, "基点頁指定→開始");
    Label191 = label(writing, "Label191", 12, 23, 128, "書き込み中");
    // Hidden at the start for the same reason as Label192: timeWritingOn reads this label as its
    // state.
    Label191->Hide();
    Button7 = button(writing, "Button7", 144, 18, 96, "時間書込み");
    Button8 = button(writing, "Button8", 244, 18, 60, "終了");
    label(writing, "Label79", 8, 48, 344, "開始する頁だけは、「時間指定」されている必要があります。");

    // The layouts stand on the monitor's panel, beside the file names: the
    // timing panel is out of sight until "時間あり配置" widens it.
    ui::GroupBox* layout = place<ui::GroupBox>(PageOperations, "GroupBox49", 4, 234, 120, 52, sj("枠の大きさ・配置"));
    Button9 = place<ui::Button>(layout, "Button9", 4, 14, 112, 18, sj("時間なし配置"));
    Button10 = place<ui::Button>(layout, "Button10", 4, 32, 112, 18, sj("時間あり配置"));
    Button11 = button(p, "Button11", 4, 462, 90, "目次更新");
    Button105 = button(p, "Button105", 100, 462, 120, "SAMI形式保存");

    // Both timers start with the interval 0, the value this code also sets to stop them, so
    // neither ticks until a run gives it an interval.
    Timer2 = ui::Control::create<ui::Timer>(this, "Timer2", 0, true);
    Timer3 = ui::Control::create<ui::Timer>(this, "Timer3", 0, true);
}

void TF_slide_editer::connectTimingHandlers()
{
    // The handlers are attached after the controls have been made, so the texts and positions
    // given at creation call none of them. This must therefore run after createTimingControls, and
    // after Edit31, RadioButton60 and RadioButton62 exist.
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Button32->OnClick = [this] { Button32Click(); };
    Button33->OnClick = [this] { Button33Click(); };
    Button39->OnClick = [this] { Button39Click(); };
    CheckBox7->OnClick = [this] { CheckBox7Click(); };
    Edit41->OnChange = [this] { Edit41Change(); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    Edit42->OnChange = [this] { Edit42Change(); };
    UpDown18->OnClick = [this] { ui::writePositionInto(*UpDown18, *Edit42); };
    UpDown24->OnClick = [this] {
        ui::writePositionInto(*UpDown24, *Edit44);
        focusCaretIndex();
    };
    UpDown25->OnClick = [this] {
        ui::writePositionInto(*UpDown25, *Edit45);
        focusCaretIndex();
    };
    RadioButton60->OnClick = [this] { RadioButton60Click(); };
    RadioButton62->OnClick = [this] { RadioButton62Click(); };
    // The press comes before the click changes the check, so that the
    // separator is composed from the choice as it stood.
    RadioButton60->OnMouseUp = [this] { RadioButton60MouseDown(); };
    RadioButton62->OnMouseUp = [this] { RadioButton62MouseDown(); };
    Edit31->OnKeyDown = [this](int& key, ui::ShiftState shift) { Edit31KeyDown(key, shift); };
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
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    Button105->OnClick = [this] { Button105Click(); };
}

// Gives the keyboard back to the index, whose caret line is also the line Button11Click rewrites.
// Handlers call it last so that the user can go on from the index after pressing a button.
void TF_slide_editer::focusCaretIndex() { RichEdit8->SetFocus(); }

// ---------------------------------------------------------------------------
// Time texts

int TF_slide_editer::ParseTimeText(const std::string& text)
{
    // The variant with side effects, for text the user may have typed. Text that is no time gives
    // -1, and if it is malformed both timers are stopped as well; the message depends on
    // CheckBox23, the stopping does not. Callers must test for a value below 0, since 0 is itself
    // a time.
    const slides::TimeTextRead r = slides::ParseTimeText(text);
    if (r.isTime())
        return r.ms;
    if (r.kind == slides::TimeTextRead::Kind::Malformed) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(slides::malformedTimeMessage(text));
        Timer2->setInterval(0);
        Timer3->setInterval(0);
    }
    return -1;
}

int TF_slide_editer::TimeTextToMs(const std::string& text)
{
    // The same reading without message or timer stop, for display code such as ShowNextPageTime
    // that must not disturb a run.
    const slides::TimeTextRead r = slides::ParseTimeText(text);
    return r.isTime() ? r.ms : -1;
}

// ---------------------------------------------------------------------------
// Auto-run

bool TF_slide_editer::autoRunOn() const { return Label192->Visible(); }

// The labels are the state that the handlers test, here and in autoRunOn. Code that starts or ends
// either mode must therefore switch the label together with its button, or the next click takes
// the wrong branch.
bool TF_slide_editer::timeWritingOn() const { return Label191->Visible(); }

void TF_slide_editer::showRunIdle()
{
    // Changes only what is shown. It stops nothing, so Button33Click, for one, calls run_.stop()
    // before it.
    Button32->Show();
    Label192->Hide();
}

int TF_slide_editer::ReadNextPageTime()
{
    // Gives 0 when the next page has a time, 1 at the end and 2 when the next page has none. In
    // the last two cases both timers are already off when the report is made.
    const slides::AutoRunView::NextItem next = runSteps_.nextItem();
    using Kind = slides::AutoRunView::NextItem::Kind;
    if (next.kind == Kind::Timed) {
        Edit40->setText(next.text);
        return 0;
    }
    Timer2->setInterval(0);
    Timer3->setInterval(0);
    if (next.kind == Kind::Untimed) {
        runSteps_.showRemaining("0");
        runSteps_.resetTimes();
        runSteps_.report({slides::AutoRunView::Report::Kind::Untimed, {}, 0});
        return 2;
    }
    runSteps_.report({slides::AutoRunView::Report::Kind::End, {}, 0});
    return 1;
}

int TF_slide_editer::ShowNextPageTime()
{
    // Works on peekNext where ReadNextPageTime uses nextItem. It returns 1 only at the end; a next
    // page without a time clears the boxes but still counts as 0.
    const slides::AutoRunView::NextItem next = runSteps_.peekNext();
    using Kind = slides::AutoRunView::NextItem::Kind;
    if (next.kind == Kind::End) {
        Edit38->setText("0");
        Edit40->setText(kNoTime);
        return 1;
    }
    if (next.kind == Kind::Untimed) {
        Edit38->setText("0");
        Edit40->setText(kNoTime);
        return 0;
    }
    Edit40->setText(next.text);
    const int nextMs = TimeTextToMs(next.text);
    const int shownMs = TimeTextToMs(Edit39->Text());
    // The remaining time is given in whole seconds with the rest cut off: from 00:00:10:000 to
    // 00:00:12:900 are 2900 ms, shown as 2. If either text is no time, 0 is shown in place of a
    // difference reckoned with -1.
    Edit38->setText(nextMs < 0 || shownMs < 0 ? "0" : text::intToStr((nextMs - shownMs) / 1000));
    return 0;
}

int TF_slide_editer::ScheduleNextPage()
{
    // The run does the scheduling; the rest only finds out why it did not. 1 means the end, 2 a
    // next page without a time, and 3 a next page that has a time but was still not scheduled.
    if (run_.ScheduleNextPage())
        return 0;
    const slides::AutoRunView::NextItem next = runSteps_.peekNext();
    using Kind = slides::AutoRunView::NextItem::Kind;
    if (next.kind == Kind::End)
        return 1;
    if (next.kind == Kind::Untimed)
        return 2;
    return 3;
}

void TF_slide_editer::Button32Click()
{
    if (!CaretPreRollLoaded)
        return;
    // Auto-run and time writing exclude each other. A click while writing is on only ends the
    // writing and returns, so a second click is needed to start the run.
    if (timeWritingOn()) {
        Timer2->setInterval(0);
        Timer3->setInterval(0);
        Button6->Show();
        Label191->Hide();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("「時間書き込み」が動いていたので止めました。"));
        return;
    }
    // This comes before the start because startAtShown begins from the page shown.
    ShowCurrentIndexPage();
    if (run_.startAtShown()) {
        Button32->Hide();
        Label192->Show();
    } else {
        showRunIdle();
    }
    Button33->SetFocus();
}

void TF_slide_editer::Button33Click()
{
    run_.stop();
    showRunIdle();
    focusCaretIndex();
}

void TF_slide_editer::Timer2Timer()
{
    // A tick that falls into a long operation is handed over with the call to repeat, and this one
    // ends at once. The page therefore does not change in the middle of that operation.
    if (putOffWhileBusy("Timer2Timer", [this] { Timer2Timer(); }))
        return;
    // A false result means the run has ended, so only the button and the label are left to put
    // back.
    if (!run_.stepTick())
        showRunIdle();
}

void TF_slide_editer::Timer3Timer() { run_.countdownTick(); }

void TF_slide_editer::Edit41Change() { runTiming(*this).delayChanged(run_); }

void TF_slide_editer::TrackBar1Change() { runTiming(*this).delaySliderChanged(); }

void TF_slide_editer::Edit42Change() { runTiming(*this).stretchChanged(run_); }

void TF_slide_editer::CheckBox7Click()
{
    runTiming(*this).clockModeChanged();
    focusCaretIndex();
}

// ---------------------------------------------------------------------------
// Stopping

bool TF_slide_editer::StopRunning()
{
    // Returns true when something was running. stepPageTime and Button11Click then treat the click
    // as used up and do nothing more, while the radio button and Enter handlers ignore the result
    // because their change is already made. Both modes share run_, so the same stop serves either;
    // only the label and button to restore differ.
    if (timeWritingOn()) {
        run_.stop();
        Button6->Show();
        Label191->Hide();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("時間書き込みを止めました。"));
        return true;
    }
    if (autoRunOn()) {
        run_.stop();
        showRunIdle();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("自動流しを止めました。"));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The page time

int TF_slide_editer::ComposeSeparatorLine()
{
    // A caret page always opens with "/": a page opened by another mark
    // would join the page before it.
    const std::string line = RadioButton62->Checked() ? "/," + Edit31->Text() : std::string("/,");
    // With RadioButton62 checked and 00:01:30:000 in Edit31 the line is "/,00:01:30:000";
    // otherwise it is "/,". Edit52 shows it in any case, but the page text is changed only when a
    // pre-roll is loaded and ShownPageStart is a line that exists.
    Edit52->setText(line);
    if (CaretPreRollLoaded && ShownPageStart >= 0 && ShownPageStart < RichEdit7->lineCount())
        RichEdit7->setLine(ShownPageStart, line);
    // Edit39 holds the time of the page shown, from which ShowNextPageTime reckons the remaining
    // time, so it must follow Edit31.
    Edit39->setText(Edit31->Text());
    return 0;
}

int TF_slide_editer::AddToPageTime(long long delta)
{
    // The text is parsed first for the side effects of ParseTimeText: a malformed time is reported
    // and the timers are stopped before anything is changed.
    const std::string shown = Edit31->Text();
    if (ParseTimeText(shown) < 0)
        return 0; // the box is no time: told (when malformed), and it stays
    // The sum is bounded by kHighestPageTime. When addToTimeText gives no result, the box keeps
    // its text.
    if (const std::optional<std::string> moved = slides::addToTimeText(shown, delta, kHighestPageTime))
        Edit31->setText(*moved);
    FormatEdited = true;
    CommitPageEdits();
    return 0;
}

void TF_slide_editer::RadioButton60Click()
{
    RadioButton60->setTabStop(false);
    // Clicks raised while the window is still starting end here, before any page text is written
    // or the focus is moved.
    if (!preview_.StartupDone)
        return;
    // The press has already composed a line while RadioButton62 was still checked, giving
    // "/,00:00:00:000". Composing again now, with the new choice in force, turns it into "/,". A
    // click that did not come from the mouse leaves the line alone.
    if (radioByMouse_)
        ComposeSeparatorLine();
    // Cleared on each finished click, so that a later change made by code or keyboard is not taken
    // for one by mouse.
    radioByMouse_ = false;
    focusCaretIndex();
}

void TF_slide_editer::RadioButton62Click()
{
    RadioButton62->setTabStop(false);
    // No separator is composed here, unlike in RadioButton60Click. The time reaches the line
    // through ComposeSeparatorLine, for instance on Enter in Edit31 or with a step button.
    radioByMouse_ = false;
    if (preview_.StartupDone)
        focusCaretIndex();
}

void TF_slide_editer::RadioButton60MouseDown()
{
    // The time is reset before composing, since ComposeSeparatorLine copies Edit31 into the line
    // and into Edit39.
    Edit31->setText(kNoTime);
    ComposeSeparatorLine();
    StopRunning();
    // Set only if the check is about to change. On a button that is already checked the flag stays
    // false, so it cannot linger and mislead a later click.
    radioByMouse_ = !RadioButton60->Checked();
}

void TF_slide_editer::RadioButton62MouseDown()
{
    ComposeSeparatorLine();
    StopRunning();
    radioByMouse_ = !RadioButton62->Checked();
}

void TF_slide_editer::Edit31KeyDown(int& key, ui::ShiftState)
{
    // Other keys only edit the box. Until Enter is pressed, this handler writes nothing into the
    // page text.
    if (key != ui::kVkReturn)
        return;
    ComposeSeparatorLine();
    focusCaretIndex();
    StopRunning();
}

void TF_slide_editer::stepPageTime(long long delta)
{
    // A step pressed during a run only stops it and leaves the time as it was; the next press
    // changes it.
    if (StopRunning())
        return;
    // The order matters: ComposeSeparatorLine writes a time only while RadioButton62 is checked,
    // and it must read Edit31 after AddToPageTime has moved it.
    RadioButton62->setChecked(true);
    AddToPageTime(delta);
    ComposeSeparatorLine();
    focusCaretIndex();
}

namespace {

// Widened to long long before the callers multiply: 1000 typed into Edit44 makes 3600000000 ms for
// the hour buttons, more than a 32-bit int holds. Text that is no integer raises before
// stepPageTime is entered, so neither the time nor a run is touched.
long long stepOf(const ui::Edit* e) { return text::strToInt(e->Text()); }

} // namespace

// Edit44 counts hours, minutes or seconds, depending on the button, and Edit45 counts
// milliseconds. With 2 in Edit44, Button40 adds 2 * 60000 = 120000 ms and Button41 takes the same
// away.
void TF_slide_editer::Button46Click() { stepPageTime(stepOf(Edit44) * 3600000); }
void TF_slide_editer::Button47Click() { stepPageTime(-stepOf(Edit44) * 3600000); }
void TF_slide_editer::Button40Click() { stepPageTime(stepOf(Edit44) * 60000); }
void TF_slide_editer::Button41Click() { stepPageTime(-stepOf(Edit44) * 60000); }
void TF_slide_editer::Button42Click() { stepPageTime(stepOf(Edit44) * 1000); }
void TF_slide_editer::Button43Click() { stepPageTime(-stepOf(Edit44) * 1000); }
void TF_slide_editer::Button44Click() { stepPageTime(stepOf(Edit45)); }
void TF_slide_editer::Button45Click() { stepPageTime(-stepOf(Edit45)); }

void TF_slide_editer::Button48Click()
{
    // Edit46 holds seconds and may have a decimal point; its starting text 1.00 stands for 1000
    // ms. The check on RadioButton62 marks the page as one with a time.
    const long long ms = slides::durationMsFromText(Edit46->Text());
    RadioButton62->setChecked(true);
    AddToPageTime(ms);
    focusCaretIndex();
}

void TF_slide_editer::Button49Click()
{
    // The same box serves both directions: the duration is read as in Button48Click and only its
    // sign is turned.
    const long long ms = slides::durationMsFromText(Edit46->Text());
    RadioButton62->setChecked(true);
    AddToPageTime(-ms);
    focusCaretIndex();
}

void TF_slide_editer::Button50Click()
{
    // The memory keeps the text itself, without parsing it, so Button51Click gives back exactly
    // what stood in Edit31.
    Edit47->setText(Edit31->Text());
    focusCaretIndex();
}

void TF_slide_editer::Button51Click()
{
    // Recalling a time also makes the page one with a time. Only the box is filled here;
    // ComposeSeparatorLine, run by Enter in Edit31, is what puts it into the page text.
    RadioButton62->setChecked(true);
    Edit31->setText(Edit47->Text());
    focusCaretIndex();
}

// ---------------------------------------------------------------------------
// Time correction and manual time writing

int TF_slide_editer::WriteNextPageTime(const std::string& text)
{
    // A false result means there is no next page to take the time: the run is stopped, the end is
    // reported and 1 tells the caller to go no further. The label and the button are left to the
    // caller.
    if (!runSteps_.writeNextItemTime(text)) {
        run_.stop();
        runSteps_.report({slides::AutoRunView::Report::Kind::End, {}, 0});
        return 1;
    }
    return 0;
}

void TF_slide_editer::Button39Click()
{
    if (!CaretPreRollLoaded)
        return;
    if (timeWritingOn()) {
        run_.stop();
        Button6->Show();
        Label191->Hide();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("「時間書き込み」が動いていたので止めました。"));
        return;
    }
    if (!autoRunOn()) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("自動流しが動いていません。"));
        return;
    }
    // In this mode a correction is refused with a report only; the auto-run itself goes on.
    if (CheckBox7->Checked()) {
        runSteps_.report({slides::AutoRunView::Report::Kind::ClockCorrection, {}, 0});
        return;
    }
    // The moment of the click is read once, before any text is written, so the time that this work
    // takes does not enter the page time.
    const std::int32_t now = runSteps_.nowMs();
    // correctedItemTime turns that moment into a page time by the run's timing and anchors, and
    // the result is written to the next page, not to the one shown.
    if (WriteNextPageTime(slides::FormatTimeText(slides::correctedItemTime(run_.timing(), run_.anchors(), now))) != 0) {
        showRunIdle();
        return;
    }
    // The next page is shown only after its time has been written, and Edit39 is copied after
    // that, when Edit31 belongs to the new page. ScheduleNextPage then deals with the page after
    // it; each of its results 1, 2 and 3 ends in the idle look.
    runSteps_.showNextItem();
    Edit39->setText(Edit31->Text());
    if (ScheduleNextPage() == 0) {
        Button32->Hide();
        Label192->Show();
        Button33->SetFocus();
    } else {
        showRunIdle();
    }
}

void TF_slide_editer::Button6Click()
{
    if (!CaretPreRollLoaded)
        return;
    if (autoRunOn()) {
        run_.stop();
        showRunIdle();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("「自動流し」が動いていたので止めました。"));
        return;
    }
    ShowCurrentIndexPage();
    // Takes the page shown as the base of the writing: Button7Click reckons its times from
    // run_.anchors(). That is why the page at the index is shown first.
    run_.anchorAtShown();
    Button6->Hide();
    Label191->Show();
    Button8->SetFocus();
}

void TF_slide_editer::Button7Click()
{
    if (!CaretPreRollLoaded)
        return;
    if (autoRunOn()) {
        run_.stop();
        showRunIdle();
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("「自動流し」が動いていたので止めました。"));
        return;
    }
    // Without a start by Button6Click there is no base to reckon from, so nothing is written.
    if (!timeWritingOn()) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("「時間書き込み」が動いていません。"));
        return;
    }
    if (CheckBox7->Checked()) {
        runSteps_.report({slides::AutoRunView::Report::Kind::ClockCorrection, {}, 0});
        return;
    }
    // The same reckoning as in Button39Click, but nothing is scheduled afterwards: in this mode
    // each further page waits for the next press.
    const std::int32_t now = runSteps_.nowMs();
    if (WriteNextPageTime(slides::FormatTimeText(slides::correctedItemTime(run_.timing(), run_.anchors(), now))) != 0)
        return;
    runSteps_.showNextItem();
    Edit39->setText(Edit31->Text());
    Button8->SetFocus();
}

void TF_slide_editer::Button8Click()
{
    run_.stop();
    Button6->Show();
    Label191->Hide();
    focusCaretIndex();
}

// ---------------------------------------------------------------------------
// The layouts and the index line

// The frames of the page "編集": the steps on top; below them on the left
// Panel6 with Panel7 (the monitor, the index and the page operations) above
// the edit box; the timing controls of Panel5 on the right. A splitter
// after each frame the user may size.
void TF_slide_editer::createEditFrames()
{
    using Align = ui::Control::Align;
    // Makes a splitter just behind the frame it sizes. One aligned to the top moves up and down,
    // one aligned to the left moves sideways, which is why the direction follows from the
    // alignment.
    auto splitter = [](ui::Control* parent, const char* name, ui::Control* resized, Align align, int left, int top,
                       int width, int height) {
        auto* s = place<ui::Splitter>(parent, name, left, top, width, height);
        s->setAlign(align);
        s->setVertical(align == Align::Top);
        s->setResized(resized);
        return s;
    };
    ui::TabSheet* p = TabSheet3;
    // The starting sizes add up: the steps take 90 and the splitter 3, so Panel6 begins at 93;
    // across, 825 + 3 + 57 fill the 885. A changed size has to be carried into the places after
    // it.
    GroupBox63 = place<ui::GroupBox>(p, "GroupBox63", 0, 0, 885, 90, sj("このページの操作手順"));
    GroupBox63->setAlign(Align::Top);
    Splitter1 = splitter(p, "Splitter1", GroupBox63, Align::Top, 0, 90, 885, 3);
    Panel6 = place<ui::Panel>(p, "Panel6", 0, 93, 825, 547);
    Panel6->setAlign(Align::Left);
    Splitter2 = splitter(p, "Splitter2", Panel6, Align::Left, 825, 93, 3, 547);
    Panel5 = place<ui::Panel>(p, "Panel5", 828, 93, 57, 547);
    Panel5->setAlign(Align::Client);

    Panel7 = place<ui::Panel>(Panel6, "Panel7", 0, 0, 825, 296);
    Panel7->setAlign(Align::Top);
    GroupBox46 = place<ui::GroupBox>(Panel7, "GroupBox46", 0, 0, 337, 296, sj("表示モニター"));
    GroupBox46->setAlign(Align::Left);
    Image1 = place<ui::Image>(GroupBox46, "Image1", 2, 16, 333, 278);
    Image1->setStretch(true);
    Splitter3 = splitter(Panel7, "Splitter3", GroupBox46, Align::Left, 337, 0, 3, 296);
    GroupBox53 = place<ui::GroupBox>(Panel7, "GroupBox53", 340, 0, 224, 296, sj("（２）★＜目次（行番、ページ数、タイトル＞"));
    GroupBox53->setAlign(Align::Left);
    Splitter4 = splitter(Panel7, "Splitter4", GroupBox53, Align::Left, 564, 0, 3, 296);
    // Takes what the monitor, the index and their splitters leave of Panel7: 825 - 337 - 3 - 224 -
    // 3 = 258.
    PageOperations = place<ui::ScrollBox>(Panel7, "PageOperations", 567, 0, 258, 296);
    PageOperations->setAlign(Align::Client);
    Splitter5 = splitter(Panel6, "Splitter5", Panel7, Align::Top, 0, 296, 825, 3);
    GroupBox56 = place<ui::GroupBox>(Panel6, "GroupBox56", 0, 299, 376, 248,
                                     sj("（３）★★＜編集枠（文，書式記号／「ルビ」）＞"));
    GroupBox56->setAlign(Align::Left);
    Splitter6 = splitter(Panel6, "Splitter6", GroupBox56, Align::Left, 376, 299, 3, 248);

    // Splitter4 and Splitter6 get no handler, since neither changes the size of GroupBox46, which
    // holds the monitor.
    Splitter1->OnMoved = [this] { Splitter1Moved(); };
    Splitter2->OnMoved = [this] { Splitter2Moved(); };
    Splitter3->OnMoved = [this] { Splitter3Moved(); };
    Splitter5->OnMoved = [this] { Splitter5Moved(); };
}

namespace {

// The two layouts differ in the widths of Panel6 and of the monitor; the
// timing controls of Panel5 take what Panel6 leaves.
void applyEditLayout(TF_slide_editer& w, int panel6Width, int monitorWidth)
{
    // The heights and the other widths are set too, so a layout button also undoes what the user
    // moved with the splitters. The page is drawn last, when the monitor has its new size.
    w.setWidth(900);
    w.setHeight(700);
    w.GroupBox63->setHeight(83);
    w.Panel6->setWidth(panel6Width);
    w.Panel7->setHeight(296);
    w.GroupBox46->setWidth(monitorWidth);
    w.GroupBox53->setWidth(224);
    w.GroupBox56->setWidth(376);
    w.RenderPage();
    w.RichEdit8->SetFocus();
}

} // namespace

// At a window width of 900 this leaves Panel5 less than 20, so the timing controls are practically
// out of sight.
void TF_slide_editer::Button9Click() { applyEditLayout(*this, 881, 337); }

// Leaves 900 - 525 - 3 = 372, less the window's border, for Panel5, whose groups reach to 4 + 356
// = 360. The narrower monitor keeps room for the index and the page operations: 195 + 3 + 224 + 3
// = 425 of the 525.
void TF_slide_editer::Button10Click() { applyEditLayout(*this, 525, 195); }

void TF_slide_editer::Splitter1Moved()
{
    // The steps never vanish under the splitter.
    if (GroupBox63->Height() < 3)
        GroupBox63->setHeight(3);
}

// Nothing to redraw: Panel6 changes its width, but the monitor inside it keeps its own.
void TF_slide_editer::Splitter2Moved() {}

// The monitor has a new size: drawn again at it.
void TF_slide_editer::Splitter3Moved() { RenderPage(); }

// Panel7 sets the height of the monitor aligned within it, so the page is drawn again at the new
// size.
void TF_slide_editer::Splitter5Moved() { RenderPage(); }

void TF_slide_editer::Button11Click()
{
    if (!CaretPreRollLoaded) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("前ロールが読み込まれていません。"));
        return;
    }
    // As with the step buttons, a click during a run only stops it; the index line is refreshed by
    // the next click.
    if (StopRunning())
        return;
    focusCaretIndex();
    // The line is found from the caret, and the check after it covers a caret that stands on no
    // existing line, as in an empty index.
    const int l = RichEdit8->lineAt(RichEdit8->SelStart());
    if (l < 0 || l >= RichEdit8->lineCount())
        return;
    const slides::PreRollSplit f = slides::SplitPreRollLine(RichEdit8->line(l));
    // The title is the first line of the edit box, or empty when the box has no lines, which
    // clears the title in the index.
    std::string title = RichEdit4->lineCount() > 0 ? RichEdit4->line(0) : std::string();
    if (CheckBox13->Checked())
        title = caret::StripRubyForIndex(title);
    // Only the title is replaced: with the new title B, a line "12,3,A" becomes "12,3,B". The
    // first two fields are put back as they were read.
    RichEdit8->setLine(l, f.SplitFields[0] + "," + f.SplitFields[1] + "," + title);
    // Selected after the rewriting, so that the index stays on the line just refreshed.
    RichEdit8->selectLine(l);
}

} // namespace mirelo::slide_editor
