// How the window looks around its captions: the mouse cursor hidden by
// clicks on the screen, the notice for received text, and the page and
// explanation colours of every window.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <set>
#include <string>
#include <vector>

namespace mirelo::input {

using text::sj;

namespace {

// Held as UTF-8 and passed through sj only when CheckBox69Click shows it; the line breaks are part
// of the text.
const char* const kReceiveNoticeNote =
    "チェックを入れると、Ｍｉｒｅｌｏのウィンドが裏に隠れている時、\n"
    "表示部に文字が表示されるとタスクバーのアイコンが点滅して\n受信を知らせます。\n\n＜注意＞\n"
    "この機能は、ＯＳやパソコンの設定によって動作が異なります。\n"
    "標準的なＸＰ、２０００では、タスクバーのアイコンが点滅します。\n"
    "ＸＰ、２０００でも、パソコンの設定によっては、Ｍｉｒｅｌｏの\nウィンドが表に出て来る場合があります。  \n"
    "９５，９８，Ｍｅでは、Ｍｉｒｅｌｏのウィンドが表に出て来ます。\n\n＜ヒント＞\n"
    "この機能は、聴覚障害の方が会社のコミュニケーション・ツール\n"
    "（チャットで業務連絡などを行う）としてＭｉｒｅｌｏを利用する時の\nために追加しました。";

// "Label<from>" to "Label<to>".
void addLabels(std::set<std::string>& into, int from, int to)
{
    // Both ends count: 1 to 3 gives Label1, Label2 and Label3, and a from above to adds nothing.
    for (int i = from; i <= to; ++i)
        into.insert("Label" + std::to_string(i));
}

// Gathers inclusive number ranges into one set of control names. A single label is written with
// equal ends, as {137, 137}; ranges that overlap do no harm in a set.
std::set<std::string> labels(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<std::string> out;
    for (const auto& [from, to] : ranges)
        addLabels(out, from, to);
    return out;
}

// Changes the colour alone: the font is read whole, altered and set back, so its other attributes
// stay as they were.
void takeFontColour(ui::Control& c, ui::Color colour)
{
    ui::FontSpec f = c.font();
    f.Color = colour;
    c.setFont(f);
}

// The mouse cursor over the screen: the display panel and the window, and
// the screen images that lie on them.
void setScreenCursor(Tvesk2e& w, ui::Cursor c)
{
    // The casts give the braced list one element type; without them the different control classes
    // leave it nothing to deduce.
    for (ui::Control* on : {static_cast<ui::Control*>(w.Panel6), static_cast<ui::Control*>(&w),
                            static_cast<ui::Control*>(w.Image1), static_cast<ui::Control*>(w.Image2)})
        on->setCursor(c);
}

} // namespace

// ---------------------------------------------------------------------------
// The mouse cursor and the notice for received text

void Tvesk2e::Image1Click()
{
    // Panel6's cursor is the only record of where the cycle stands. All four controls are then set
    // from it, which keeps them in step.
    if (CheckBox68->Checked())
        setScreenCursor(*this, caption::nextCursorOfCycle(Panel6->Cursor()));
}

void Tvesk2e::Image2Click() { Image1Click(); }

void Tvesk2e::CheckBox68Click()
{
    // Only unticking acts. Image1Click ignores clicks from then on, so a cursor left hidden here
    // could not be cycled back by clicking.
    if (!CheckBox68->Checked())
        setScreenCursor(*this, ui::Cursor::Default);
}

void Tvesk2e::CheckBox69Click()
{
    // A tick that comes before start-up has settled shows no note.
    if (CheckBox69->Checked() && Startup.settled())
        warn(sj(kReceiveNoticeNote));
}

// ---------------------------------------------------------------------------
// Page colours

// The fifteen windows whose pages take the page colours.
std::vector<ui::Form*> pageWindows(Tvesk2e& w)
{
    // The main window comes first, and stands alone until the tool windows exist; with them it is
    // 1 + 14 forms. The pointers are borrowed from the program.
    std::vector<ui::Form*> out{&w};
    if (!w.program().toolWindowsCreated())
        return out;
    Siblings& p = w.program();
    for (ui::Form* f : std::initializer_list<ui::Form*>{
             &p.eightPersonMonitorWindow(), &p.templatePreRollMonitorWindow(), &p.functionKeyMemoWindow(),
             &p.liaisonWindow(), &p.heldLinesMonitorWindow(), &p.desktopCoverWindow(), &p.templatePreRollWindow(),
             &p.subInputWindow(), &p.telopWindow(), &p.correctionMonitorWindow(), &p.slidePreRollSenderWindow(),
             &p.internetWindow(), &p.checkPaletteWindow(), &p.karaokeRemoteWindow()})
        out.push_back(f);
    return out;
}

void Tvesk2e::Button69Click()
{
    if (!ColorDialog3.Execute(services_.dialogs))
        return;
    // Button70Click uses the same dialog, so its Color is the last choice of either button and not
    // a lasting record of the page colour.
    for (ui::Form* f : pageWindows(*this))
        f->setColor(ColorDialog3.Color);
    // Hidden and shown again, the window repaints in its new colour.
    Hide();
    Show();
}

void Tvesk2e::Button70Click()
{
    if (!ColorDialog3.Execute(services_.dialogs))
        return;
    // This reaches each form's own font; the labels are coloured separately, by name, below.
    for (ui::Form* f : pageWindows(*this))
        takeFontColour(*f, ColorDialog3.Color);
    SetExplanationTextColor(ColorDialog3.Color);
}

// The two sides work by opposite rules. In the main window every label takes the colour unless
// mainKeeps names it; in a tool window only the listed labels take it. A label added to either
// needs its list checked accordingly.
void Tvesk2e::SetExplanationTextColor(ui::Color colour)
{
    // The typing statistics, the member numbers and the later option
    // groups keep their own colours.
    static const std::set<std::string> mainKeeps =
        labels({{111, 115}, {117, 133}, {137, 137}, {141, 141}, {144, 145}, {147, 147}, {149, 165}, {168, 168},
                {171, 171}, {174, 192}});
    // For example, Label116 falls between {111, 115} and {117, 133} and is recoloured, while
    // Label117 keeps its colour.
    ui::eachLabel(*this, [&](ui::Label& l) {
        if (!mainKeeps.contains(l.Name()))
            takeFontColour(l, colour);
    });
    // The main window's labels are already done by here, so a call before the tool windows exist
    // still colours those.
    if (!program_.toolWindowsCreated())
        return;
    Siblings& p = program_;
    // Built anew on each call because it holds pointers to this program's windows, unlike the
    // static set of names above. The held lines, desktop cover and correction monitor windows have
    // no entry, so their labels are not touched here.
    const std::vector<std::pair<ui::Form*, std::set<std::string>>> lists{
        {&p.eightPersonMonitorWindow(), labels({{1, 2}, {131, 131}})},
        {&p.templatePreRollMonitorWindow(), labels({{1, 3}})},
        {&p.functionKeyMemoWindow(), labels({{1, 3}, {117, 129}, {135, 135}, {164, 164}})},
        {&p.liaisonWindow(), labels({{1, 5}})},
        {&p.templatePreRollWindow(), labels({{1, 18}, {20, 20}})},
        {&p.subInputWindow(), labels({{1, 2}, {5, 5}, {58, 58}, {161, 161}})},
        {&p.telopWindow(), labels({{1, 25}})},
        {&p.slidePreRollSenderWindow(), labels({{1, 4}, {17, 17}, {30, 30}})},
        {&p.internetWindow(), labels({{1, 9}, {11, 15}, {17, 30}})},
        {&p.checkPaletteWindow(), labels({{1, 3}})},
        {&p.karaokeRemoteWindow(), labels({{1, 7}})},
    };
    // Not a structured binding: clang before 16 cannot capture one.
    for (const auto& list : lists) {
        const std::set<std::string>& names = list.second;
        // In the internet window, for example, Label10 and Label16 lie outside the ranges and are
        // left alone.
        ui::eachLabel(*list.first, [&](ui::Label& l) {
            if (names.contains(l.Name()))
                takeFontColour(l, colour);
        });
    }
}

} // namespace mirelo::input
