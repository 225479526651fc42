// The typing-skill palette over the caption screen: "計測開始" resets the
// counters the key handlers keep while CheckBox74 is ticked, "計測終了"
// shows the counts and rates on the palette and appends the report to the
// display buffer. The arithmetic and the report's lines are skill_score
// and skill_report.
#include "input-edition/main_window/main_window.h"
#include "input-edition/main_window/skill_report.h"

#include "platform/sys/local_time.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/system_colours.h"

namespace mirelo::input {

using text::intToStr;
using text::sj;
using ui::place;

namespace {

// The class library's clYellow.
constexpr ui::Color kClYellow = 0x00FFFF;

// A palette label with its caption in the form and whether the start
// puts that caption back as its heading.
struct PaletteLabel {
    // A pointer to member lets the creation loop store each control, and Button40Click find it
    // again, through the one table.
    ui::Label* Tvesk2e::*label;
    const char* name;
    const char* heading;
    // False for Label161 and Label158, which Button40Click fills itself just before its loop, and
    // for Label188, which keeps its last caption until Button41Click gets as far as the rates.
    bool reset = true;
};

// In the palette's order, two columns.
const PaletteLabel kLabels[] = {
    {&Tvesk2e::Label161, "Label161", "", false},
    {&Tvesk2e::Label158, "Label158", "", false},
    {&Tvesk2e::Label159, "Label159", "終了時刻"},
    {&Tvesk2e::Label160, "Label160", "試験時間"},
    {&Tvesk2e::Label162, "Label162", "表示文字数（全角）"},
    {&Tvesk2e::Label164, "Label164", "キーストローク数"},
    {&Tvesk2e::Label165, "Label165", "入力（Enter）の数"},
    {&Tvesk2e::Label168, "Label168", "Undoの数"},
    {&Tvesk2e::Label171, "Label171", "ESCの数"},
    {&Tvesk2e::Label174, "Label174", "BackSpaceの数"},
    {&Tvesk2e::Label175, "Label175", "変換キーの数"},
    {&Tvesk2e::Label176, "Label176", "Undo文字数"},
    {&Tvesk2e::Label177, "Label177", "ESC文字数"},
    {&Tvesk2e::Label178, "Label178", "受信Undo数"},
    {&Tvesk2e::Label179, "Label179", "受信Undo文字数"},
    {&Tvesk2e::Label180, "Label180", "入力（Enter）文字数"},
    {&Tvesk2e::Label188, "Label188", "変換の回数", false},
    {&Tvesk2e::Label163, "Label163", "表示速度（字／分）"},
    {&Tvesk2e::Label181, "Label181", "入力速度（字／分）"},
    {&Tvesk2e::Label182, "Label182", "入力分担率(%)"},
    {&Tvesk2e::Label183, "Label183", "打鍵効率(字/打%)"},
    {&Tvesk2e::Label184, "Label184", "Undo訂正率(%)"},
    {&Tvesk2e::Label185, "Label185", "入力部内訂正率(%)"},
    {&Tvesk2e::Label186, "Label186", "一入力時間(秒)"},
    {&Tvesk2e::Label187, "Label187", "一入力文字数"},
    {&Tvesk2e::Label189, "Label189", "変換効率(%):"},
    {&Tvesk2e::Label192, "Label192", "判定"},
};

// The 27 labels take 14 rows of the first column and 13 of the second. A 29th would start a third
// column, beyond the panel's width of 412.
constexpr int kRow = 16;
constexpr int kColumn = 200;
constexpr int kRowsPerColumn = 14;

// CheckBox74 and Panel6 must exist before this runs, as the options go into the parent of the one
// and the palette into the other.
void createSkillControls(Tvesk2e& w)
{
    // The switches' group was made with the input keys; the two options
    // go under its palette switch.
    ui::Control* group = w.CheckBox74->Parent();
    group->setHeight(112);
    w.CheckBox75 = place<ui::CheckBox>(group, "CheckBox75", 8, 42, 186, 20, sj("結果出力に解説を付ける"), true);
    w.CheckBox76 = place<ui::CheckBox>(group, "CheckBox76", 8, 66, 186, 20, sj("1人入力"), true);
    place<ui::Label>(group, "Label190", 8, 90, 186, 14, sj("サブ入力ウィンドなどは対象外です。"));

    // The two extra rows leave room for the buttons above the labels: the panel is 16 * 16 + 8 =
    // 264 high, and the last label row ends at 32 + 13 * 16 + 14 = 254.
    const int rows = kRowsPerColumn + 2;
    w.Panel4 = place<ui::Panel>(w.Panel6, "Panel4", 0, 0, 2 * kColumn + 12, rows * kRow + 8);
    w.Panel4->setVisible(false);
    // The palette floats over the caption screen: it paints its own face
    // from the start, else its labels print over the caption text.
    w.Panel4->setColor(ui::clBtnFace);
    w.Button40 = place<ui::Button>(w.Panel4, "Button40", 4, 4, 90, 24, sj("計測開始"));
    // Both buttons take the same spot, so just one may be visible at a time; the click handlers
    // swap them.
    w.Button41 = place<ui::Button>(w.Panel4, "Button41", 4, 4, 90, 24, sj("計測終了"));
    w.Button41->setVisible(false);
    int i = 0;
    for (const PaletteLabel& l : kLabels) {
        // Fills downwards first: index 16 gives column 1, row 2, so left is 204 and top is 64.
        const int left = 4 + (i / kRowsPerColumn) * kColumn;
        const int top = 32 + (i % kRowsPerColumn) * kRow;
        w.*l.label = place<ui::Label>(w.Panel4, l.name, left, top, kColumn - 4, 14, sj(l.heading));
        ++i;
    }
}

} // namespace

void wireSkillPalette(Tvesk2e& w)
{
    // Has to come first, since Button40 and Button41 are assigned in here and get their handlers
    // below.
    createSkillControls(w);
    w.CheckBox74->OnClick = [&w]() { w.CheckBox74Click(); };
    w.Button40->OnClick = [&w]() { w.Button40Click(); };
    w.Button41->OnClick = [&w]() { w.Button41Click(); };
}

// Only shows or hides the palette. The counters, the start time and the choice of visible button
// stay as they are.
void Tvesk2e::CheckBox74Click()
{
    if (!CheckBox74->Checked()) {
        Panel4->setVisible(false);
        Panel4->setColor(ui::clBtnFace);
        return;
    }
    Panel4->setVisible(true);
    // A tick that arrives before the startup has settled shows the palette but leaves the active
    // page alone.
    if (Startup.settled())
        PageControl1->setActivePage(TabSheet1);
}

// Takes the baselines that Button41Click measures against: the start time, the size of the display
// text and zeroed counters.
void Tvesk2e::Button40Click()
{
    Panel4->setColor(kClYellow);
    Button40->setVisible(false);
    Button41->setVisible(true);
    // One reading serves the date, the start caption and SkillStartTime, so they cannot disagree
    // around midnight.
    const sys::LocalDateTime now = services_.clock().now();
    SkillStartTime = now.time;
    Label161->setCaption(sj("月日:") + sys::shortDateText(now));
    Label158->setCaption(sj("開始:") + sys::longTimeText(now.time));
    // Clears the previous results. Button41Click may return early or find an item without a value,
    // and the label then shows its bare heading rather than an old figure.
    for (const PaletteLabel& l : kLabels)
        if (l.reset)
            (this->*l.label)->setCaption(sj(l.heading));
    // Text already on display is not part of the measurement; only the growth beyond this size
    // counts.
    SkillStartDisplayBytes = static_cast<int>(RichEdit2->Text().size());
    SkillCounters = {};
    ConversionRunMark = true;
    SpaceRunMark = true;
    RichEdit1->SetFocus();
}

// Works in stages: the times, then the counts, then the rates and the report. Each of the two
// early returns leaves the labels written so far and appends no report; the buttons have been
// swapped back by then, so a new start is possible.
void Tvesk2e::Button41Click()
{
    Panel4->setColor(ui::clBtnFace);
    Button40->setVisible(true);
    Button41->setVisible(false);
    const sys::TimeOfDay end = services_.clock().timeOfDay();
    Label159->setCaption(sj("終了:") + sys::longTimeText(end));
    const int seconds = skill::MeasuredSeconds(SkillStartTime.msSinceMidnight(), end.msSinceMidnight());
    Label160->setCaption(sj("時間:") + skill::DurationText(seconds));

    // Two bytes make one full-width character: 1000 bytes at the start and 1600 now give 300. The
    // subtraction is signed, so a display that has shrunk gives a negative number for the check
    // below instead of a huge unsigned one.
    const int shown = static_cast<int>((static_cast<long long>(RichEdit2->Text().size()) - SkillStartDisplayBytes) / 2);
    if (shown <= 0) {
        services_.dialogs.showMessage(sj("表示しないと計算できません。"));
        return;
    }
    const skill::Counters& c = SkillCounters;
    Label162->setCaption(sj("表示文字数（全角）:") + intToStr(shown));
    Label164->setCaption(sj("キーストローク数:") + skill::IntToText(c.KeyStrokeCount));
    Label165->setCaption(sj("表示（Enter）の数:") + intToStr(c.EnterCount));
    Label168->setCaption(sj("Undoの数:") + intToStr(c.UndoCount));
    Label171->setCaption(sj("ESCの数:") + intToStr(c.EscCount));
    Label174->setCaption(sj("BackSpaceの数:") + intToStr(c.BackSpaceCount));
    Label175->setCaption(sj("変換キーの数:") + intToStr(c.ConvertKeyCount));
    // The byte counters are halved to full-width characters here as well, an odd byte being
    // dropped.
    Label176->setCaption(sj("Undo文字数:") + intToStr(c.UndoBytes / 2));
    Label177->setCaption(sj("ESC文字数:") + intToStr(c.EscBytes / 2));
    Label178->setCaption(sj("受信Undo数:") + intToStr(c.ReceivedUndoCount));
    Label179->setCaption(sj("受信Undo文字数:") + intToStr(c.ReceivedUndoBytes / 2));
    Label180->setCaption(sj("入力（Enter）文字数:") + intToStr(c.EnterBytes / 2));
    // Without any entered bytes the rates are not attempted, though the counts above are already
    // on the palette.
    if (c.EnterBytes <= 0) {
        services_.dialogs.showMessage(sj("入力しないと計算できません。"));
        return;
    }

    const skill::Quantities q = skill::Compute(c, seconds, shown);
    // Chooses the criteria for one inputter, and must go to both Score and ReportLines so that the
    // points match the criteria printed beside them.
    const bool one = CheckBox76->Checked();
    const skill::Points p = skill::Score(q, one);
    Label188->setCaption(sj("変換の回数:") + intToStr(c.ConversionCount));
    // An item without a value leaves its label untouched, so the heading put back by the start
    // remains.
    const auto show = [](ui::Label* label, const char* text, const std::optional<int>& v) {
        if (v)
            label->setCaption(sj(text) + intToStr(*v));
    };
    show(Label163, "表示速度（字／分）:", q.D);
    show(Label181, "入力速度（字／分）:", q.S);
    show(Label182, "入力分担率(%):", q.R);
    show(Label183, "打鍵効率(字/打%):", q.E);
    show(Label184, "Undo訂正率(%):", q.U);
    show(Label185, "入力部内訂正率(%):", q.W);
    show(Label186, "表示（Enter）間隔(秒):", q.I);
    show(Label187, "一表示文字数:", q.H);
    show(Label189, "変換効率(%):", q.V);
    if (p.score)
        Label192->setCaption(intToStr(*p.score) + sj("点"));

    // The first three texts are read back from the labels with their prefixes, so the captions
    // must be set before this. The time goes in bare, because ReportLines adds its prefix.
    const skill::ReportHead head{Label161->Caption(), Label158->Caption(), Label159->Caption(),
                                 skill::DurationText(seconds)};
    // Appending comes after the display size was read, so the report does not count as shown text.
    // The next start takes it into its new baseline.
    for (const Bytes& line : skill::ReportLines(head, c, q, p, one, CheckBox75->Checked()))
        AppendDisplayLine(line);
    RichEdit1->SetFocus();
}

} // namespace mirelo::input
