// How the caption windows sit on the display PC's screen: the caption
// background let through by its colour or the whole window faded, the
// window's size typed in pixels, the caption windows kept in front of a
// presentation, the mouse cursor hidden by clicks on the caption screen,
// the explanation page saved, and one colour for the explanatory texts.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::intToStr;
using text::sj;
using text::strToInt;

namespace {

// One step of the cursor cycle: the hand, then none, then the arrow again.
ui::Cursor nextHidingCursor(ui::Cursor c)
{
    switch (c) {
    case ui::Cursor::Default: return ui::Cursor::HandPoint;
    case ui::Cursor::HandPoint: return ui::Cursor::None;
    case ui::Cursor::None: return ui::Cursor::Default;
    case ui::Cursor::HourGlass: break; // not one of the cycle's: it starts again
    }
    return ui::Cursor::Default;
}

void collectLabels(const ui::Control& c, std::vector<ui::Label*>& out)
{
    ui::eachLabel(c, [&out](ui::Label& l) { out.push_back(&l); });
}

// The usage notes the explanation page opens with; the log lines of the
// session follow them.
const char* const kUsageNotes[] = {
    "＜使い方＞",
    "●Ctrl+D：メインウィンドを前面に出します。",
    "●Ctrl+F、Ctrl+R、Ctrl+K、Ctrl+8、Ctrl+O、Ctrl+I、Ctrl+L：開いているＦキー・メモ、連絡、カラオケ・リモコン、"
    "８人モニター、お知らせ、設定送信、スライド前ロールの各ウィンドを前面に出します。",
    "●Ctrl+T、Ctrl+U：開いている試合結果の入力とフォーマットのウィンドを前面に出します。",
    "●「表示２」ページの「表示部とﾃﾛｯﾌﾟを前面にする」で、表示部とお知らせをパワーポイントより前に出します。",
    "●「クリックすると消える」の時、表示部をクリックするとマウスカーソルが「指」「非表示」「通常」の順に変わります。"
    "Ｓｈｉｆｔ＋右クリックで元に戻ります。",
    "●このページの「保存」で、このページをテキストファイルに保存します。",
};

} // namespace

void createAppearanceControls(Tvesk2e& w)
{
    for (const char* line : kUsageNotes)
        w.RichEdit3->addLine(sj(line));

    w.CheckBox10->OnClick = [&w]() { w.CheckBox10Click(); };
    w.CheckBox11->OnClick = [&w]() { w.CheckBox11Click(); };
    w.TrackBar1->OnChange = [&w]() { w.TrackBar1Change(); };
    w.Edit2->OnKeyPress = [&w](char& key) { w.Edit2KeyPress(key); };
    w.Edit4->OnKeyPress = [&w](char& key) { w.Edit4KeyPress(key); };
    w.CheckBox19->OnClick = [&w]() { w.CheckBox19Click(); };
    w.CheckBox68->OnClick = [&w]() { w.CheckBox68Click(); };
    w.Image1->OnClick = [&w]() { w.Image1Click(); };
    w.Image1->OnMouseDown = [&w](ui::MouseButton b, ui::MouseShift s, int x, int y) { w.Image1MouseDown(b, s, x, y); };
    w.Image2->OnClick = [&w]() { w.Image2Click(); };
    w.Button19->OnClick = [&w]() { w.Button19Click(); };
}

namespace {

// The window the transparency options act on now: the second-monitor
// window while the caption screen shows there, else this one.
ui::Form& transparencyTarget(Tvesk2e& w)
{
    if (w.CheckBox38->Checked() && w.program().toolWindowsCreated())
        return w.program().secondMonitorWindow();
    return w;
}

// The explanatory labels of the option pages and of the tool windows
// whose texts take the explanation colour.
std::vector<ui::Label*> explanationLabels(const Tvesk2e& w)
{
    std::vector<ui::Label*> all;
    for (const ui::TabSheet* page : w.PageControl1->pages())
        collectLabels(*page, all);
    if (w.program().toolWindowsCreated()) {
        for (const ui::Form* w : std::initializer_list<const ui::Form*>{
                 &w.program().remoteSettingsWindow(), &w.program().slidePreRollWindow(), &w.program().karaokeRemoteWindow(),
                 &w.program().functionKeyMemoWindow(), &w.program().telopWindow(), &w.program().rubySenderWindow(),
                 &w.program().eightPersonMonitorWindow()})
            collectLabels(*w, all);
    }
    // Labels that show a value rather than explain: names of loaded files,
    // the opacity, and the colour numbers, each in its own colour.
    std::vector<const ui::Label*> values{w.Label6, w.Label23, w.Label67, w.Label152, w.Label182};
    // The remote-settings window's colour swatches: each is drawn in the
    // colour it will send.
    if (w.program().toolWindowsCreated()) {
        const TForm14& remote = w.program().remoteSettingsWindow();
        values.insert(values.end(), {remote.Label1, remote.Label2, remote.Label3, remote.Label4});
    }
    for (const Tvesk2e::TagColourEntry& e : w.RowValues.tagColourTable())
        values.push_back(e.label);
    for (const Tvesk2e::PictureSlot& s : w.RowValues.pictureSlots())
        values.push_back(s.name);
    std::erase_if(all, [&values](const ui::Label* l) {
        return std::find(values.begin(), values.end(), l) != values.end();
    });
    return all;
}

} // namespace

void Tvesk2e::CheckBox10Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm2& monitor = program_.eightPersonMonitorWindow();
    if (CheckBox10->Checked()) {
        for (ui::Form* w : {&transparencyTarget(*this), static_cast<ui::Form*>(&monitor)}) {
            w->setTransparentColorValue(ColorDialog1.Color);
            w->setTransparentColor(true);
        }
        return;
    }
    for (ui::Form* w : {static_cast<ui::Form*>(&program_.secondMonitorWindow()), static_cast<ui::Form*>(this),
                        static_cast<ui::Form*>(&monitor)})
        w->setTransparentColor(false);
}

void Tvesk2e::CheckBox11Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm2& monitor = program_.eightPersonMonitorWindow();
    if (CheckBox11->Checked()) {
        const int opacity = strToInt(Label23->Caption());
        for (ui::Form* w : {&transparencyTarget(*this), static_cast<ui::Form*>(&monitor)}) {
            w->setAlphaBlendValue(opacity);
            w->setAlphaBlend(true);
        }
        return;
    }
    for (ui::Form* w : {static_cast<ui::Form*>(&program_.secondMonitorWindow()), static_cast<ui::Form*>(this),
                        static_cast<ui::Form*>(&monitor)})
        w->setAlphaBlend(false);
}

void Tvesk2e::TrackBar1Change()
{
    // Kept while the fade is off, and in force the moment it comes on.
    const int opacity = TrackBar1->Position();
    if (program_.toolWindowsCreated()) {
        transparencyTarget(*this).setAlphaBlendValue(opacity);
        program_.eightPersonMonitorWindow().setAlphaBlendValue(opacity);
    }
    Label23->setCaption(intToStr(opacity));
}

void Tvesk2e::Edit2KeyPress(char& key)
{
    if (key != 13)
        return;
    const int width = strToInt(Edit2->Text());
    setWidth(std::clamp(width, 0, ui::kMaxWindowExtent));
}

void Tvesk2e::Edit4KeyPress(char& key)
{
    if (key != 13)
        return;
    const int height = strToInt(Edit4->Text());
    setHeight(std::clamp(height, 0, ui::kMaxWindowExtent));
}

void Tvesk2e::BringDisplayToFront()
{
    // A hidden window stays hidden; it is on top when it is next shown.
    setTopmost(true);
    if (!program_.toolWindowsCreated())
        return;
    program_.telopWindow().setTopmost(true);
    program_.secondMonitorWindow().setTopmost(true);
}

void Tvesk2e::CheckBox19Click()
{
    if (CheckBox19->Checked()) {
        BringDisplayToFront();
        return;
    }
    setTopmost(false);
    if (!program_.toolWindowsCreated())
        return;
    program_.telopWindow().setTopmost(false);
    program_.secondMonitorWindow().setTopmost(false);
}

void Tvesk2e::Image1Click()
{
    if (!CheckBox68->Checked())
        return;
    const ui::Cursor next = nextHidingCursor(Panel6->Cursor());
    Panel6->setCursor(next);
    setCursor(next);
}

void Tvesk2e::Image2Click()
{
    if (!CheckBox68->Checked())
        return;
    setScreenCursors(*this, nextHidingCursor(Panel6->Cursor()));
}

void Tvesk2e::Image1MouseDown(ui::MouseButton, ui::MouseShift shift, int, int)
{
    // However the cursor was hidden, Shift with the right button brings the
    // arrow back.
    if (!shift.right || !shift.shift)
        return;
    restoreScreenCursors(*this);
    CheckBox68->setChecked(false);
}

void Tvesk2e::CheckBox68Click()
{
    if (CheckBox68->Checked())
        return;
    restoreScreenCursors(*this);
    if (!program_.toolWindowsCreated())
        return;
    TFsub_disp& sub = program_.secondMonitorWindow();
    for (ui::Control* c : {static_cast<ui::Control*>(&sub), static_cast<ui::Control*>(sub.Panel2),
                           static_cast<ui::Control*>(sub.Image2)})
        c->setCursor(ui::Cursor::Default);
}

void Tvesk2e::Button19Click()
{
    SaveDialog1.prepare("txt", "説明ページ.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", {});
    if (SaveDialog1.Execute(services_.dialogs))
        RichEdit3->saveToFile(SaveDialog1.Path.string());
}

void Tvesk2e::SetExplanationTextColor(ui::Color c)
{
    for (ui::Label* l : explanationLabels(*this)) {
        ui::FontSpec f = l->font();
        f.Color = c;
        l->setFont(f);
    }
}

} // namespace mirelo::display
