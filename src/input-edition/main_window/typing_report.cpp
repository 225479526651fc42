// The per-minute meter: every minute, the characters the display buffer
// gained in that minute, their most, the ten-minute average and its most
// stand in four page captions; a line a minute may go to the explanation
// page, and the input boxes turn yellow above the limit. Characters are
// bytes / 2.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/sys/local_time.h"
#include "platform/ui/form_layout.h"
#include "platform/text/cp932.h"

#include <numeric>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

constexpr int kMinuteMs = 60000;
// The class library's clYellow.
constexpr ui::Color kClYellow = 0x00FFFF;

// Integer division drops an odd last byte, so 7 bytes count as 3 characters.
int shownChars(const Tvesk2e& w) { return static_cast<int>(w.RichEdit2->Text().size() / 2); }

// The sub input window has input boxes of its own, but they can be reached only once the tool
// windows are made. Before that only the main window's box is coloured.
void colourInputBoxes(Tvesk2e& w, ui::Color c)
{
    w.RichEdit1->setColor(c);
    if (w.program().toolWindowsCreated()) {
        w.program().subInputWindow().RichEdit1->setColor(c);
        w.program().subInputWindow().RichEdit2->setColor(c);
    }
}

void createMeterControls(Tvesk2e& w)
{
    auto* g = place<ui::GroupBox>(w.TabInput1, "GroupBox60", 312, 316, 316, 96, sj("１分間の表示文字数の表示と警告"));
    w.CheckBox44 = place<ui::CheckBox>(g, "CheckBox44", 8, 18, 150, 20, sj("一分間の文字数表示"));
    w.CheckBox45 = place<ui::CheckBox>(g, "CheckBox45", 160, 18, 150, 20, sj("説明ページに文字数追記"));
    w.CheckBox62 = place<ui::CheckBox>(g, "CheckBox62", 8, 42, 120, 20, sj("黄で警告する"));
    w.Edit24 = place<ui::Edit>(g, "Edit24", 130, 42, 50, 22, sj("100"));
    w.UpDown6 = place<ui::UpDown>(g, "UpDown6", 180, 42, 16, 22, 0, 9999, 100);
    w.UpDown6->setIncrement(5);
    place<ui::Label>(g, "Label97", 200, 45, 60, 14, sj("文字／分"));
    place<ui::Label>(g, "Label98", 8, 70, 300, 14, sj("●表示Ｂｙｔｅ数を全角換算して表示。"));
}

} // namespace

// The controls come first, because the handlers are attached through the pointers
// createMeterControls fills in.
void wireMinuteMeter(Tvesk2e& w)
{
    createMeterControls(w);
    w.CheckBox44->OnClick = [&w]() { w.CheckBox44Click(); };
    w.CheckBox45->OnClick = [&w]() { w.CheckBox45Click(); };
    w.CheckBox62->OnClick = [&w]() { w.CheckBox62Click(); };
    w.UpDown6->OnClick = [&w]() { w.UpDown6Click(); };
    w.Edit24->OnChange = [&w]() { w.Edit24Change(); };
    w.Timer7->OnTimer = [&w]() { w.Timer7Timer(); };
}

// Ticking clears the ten-minute history and takes the text already shown as the base, so only what
// is added from now on counts. Unticking stops the timer, gives the four pages their names back
// and unticks the two options that need the meter.
void Tvesk2e::CheckBox44Click()
{
    if (CheckBox44->Checked()) {
        MinuteCounts.fill(0);
        MinuteBase = shownChars(*this);
        // Ticked again, the meter starts afresh.
        Timer7->setInterval(0);
        Timer7->setInterval(kMinuteMs);
        MinuteMax = 0;
        AverageMax = 0;
        return;
    }
    Timer7->setInterval(0);
    TabAux->setCaption(sj("補助Ｗ"));
    TabPartner->setCaption(sj("ﾊﾟｰﾄﾅｰ"));
    TabDisplay1->setCaption(sj("表示１"));
    TabDisplay2->setCaption(sj("表示２"));
    CheckBox45->setChecked(false);
    CheckBox62->setChecked(false);
}

void Tvesk2e::Timer7Timer()
{
    // Each count moves one slot on and the oldest lands in slot 0, where the next line overwrites
    // it.
    std::rotate(MinuteCounts.rbegin(), MinuteCounts.rbegin() + 1, MinuteCounts.rend());
    MinuteCounts[0] = shownChars(*this) - MinuteBase;
    const int newest = MinuteCounts[0];
    // Only a count above the limit warns: with a limit of 100, 100 keeps the normal colour and 101
    // turns the boxes yellow. The colour is chosen afresh at each tick, so a slower minute clears
    // the warning.
    if (CheckBox62->Checked())
        colourInputBoxes(*this, text::strToInt(Edit24->Text()) < newest ? kClYellow : ColorDialog2.Color);
    TabAux->setCaption("Now:" + text::intToStr(newest));
    MinuteMax = std::max(MinuteMax, newest);
    TabPartner->setCaption("Max:" + text::intToStr(MinuteMax));
    // The divisor is 10 from the first minute, with unfilled slots counting as 0. Counts of 120
    // and then 60 after a start give averages of 12 and 18.
    const int average = std::accumulate(MinuteCounts.begin(), MinuteCounts.end(), 0) / 10;
    TabDisplay1->setCaption("Ave:" + text::intToStr(average));
    AverageMax = std::max(AverageMax, average);
    TabDisplay2->setCaption("AvMx:" + text::intToStr(AverageMax));
    if (CheckBox45->Checked())
        AppendRecordLine(sys::longTimeText(services().timeOfDay()) + "," + text::intToStr(newest) + "," +
                         text::intToStr(MinuteMax) + "," + text::intToStr(average) + "," +
                         text::intToStr(AverageMax));
    MinuteBase = shownChars(*this);
}

// Must run after the cut, since the length before it is worked out from the present text plus the
// bytes removed. Halving both lengths matters when one is odd: 3 bytes cut from 100 leave 97, so
// the base moves by 50 - 48 = 2, where 3 / 2 would give 1.
void Tvesk2e::ShownTextCut(std::size_t bytes)
{
    const auto after = static_cast<long long>(RichEdit2->Text().size());
    const long long before = after + static_cast<long long>(bytes);
    SkillStartDisplayBytes -= static_cast<int>(bytes);
    // The meter counts halves of the length: the base moves by the halves
    // the cut took.
    MinuteBase -= static_cast<int>(before / 2 - after / 2);
}

void Tvesk2e::CheckBox45Click()
{
    // Names the five columns in the order Timer7Timer writes them.
    if (CheckBox45->Checked())
        AppendRecordLine(sj("時分秒,１分字数,１分最大,十分平均,平均最大"));
}

void Tvesk2e::CheckBox62Click()
{
    // The normal colour returns on ticking and unticking alike, so no yellow from an earlier
    // minute stays behind. The warning is decided in Timer7Timer, hence the meter is switched on
    // with it.
    colourInputBoxes(*this, ColorDialog2.Color);
    if (CheckBox62->Checked())
        CheckBox44->setChecked(true);
}

// The spinner and the box follow each other through this handler and the next; the limit itself is
// read from the box.
void Tvesk2e::UpDown6Click() { ui::writePositionInto(*UpDown6, *Edit24); }

void Tvesk2e::Edit24Change() { ui::followEdit(*UpDown6, *Edit24); }

} // namespace mirelo::input
