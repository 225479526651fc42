// The tool windows from the main window: the buttons on its pages that open
// them (some set an option of theirs too), a hidden menu of Ctrl shortcuts
// that brings an open one to the front from the keyboard, the liaison
// window's font and colours, the monitor part's focus rule, and the two
// parts of the handwriting pad's work that are the caption screen's: the
// pad's stage laid under the captions, and the end of a placement of its
// cut sheet on the frameless screen.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

void raiseIfVisible(ui::Form& w)
{
    if (w.Visible())
        w.Show();
}

ui::Form::Style frontStyle(bool onTop) { return onTop ? ui::Form::Style::StayOnTop : ui::Form::Style::Normal; }

ui::MenuItem* addHiddenMenuItem(ui::Form& window, const char* name, const char* caption, char key,
                                std::function<void()> onClick)
{
    auto* m = ui::Control::create<ui::MenuItem>(&window, name, Bytes(caption), key);
    m->OnClick = std::move(onClick);
    return m;
}

namespace {

// The items every window with the hidden menu carries, in menu order: name,
// caption, Ctrl key and handler. A build may add items of its own to the
// main window's menu.
struct HiddenItem {
    const char* name;
    const char* caption;
    char key;
    void (Tvesk2e::*handler)();
};
constexpr HiddenItem kSharedItems[] = {
    {"hkey_main", "heky__main", 'D', &Tvesk2e::hkey_mainClick},
    {"hkey_fkeymemo", "hkey_fkeymemo", 'F', &Tvesk2e::hkey_fkeymemoClick},
    {"hkeyrenraku1", "hkey_renraku", 'R', &Tvesk2e::hkeyrenraku1Click},
    {"hkeykaraoki1", "hkey_karaoki", 'K', &Tvesk2e::hkeykaraoki1Click},
    {"hkey8nin1", "hkey_8nin", '8', &Tvesk2e::hkey8nin1Click},
    {"hkeyterop1", "hkey_osirase", 'O', &Tvesk2e::hkeyterop1Click},
    {"hkeysettei1", "hkey_settei", 'I', &Tvesk2e::hkeysettei1Click},
    {"hkeyslide1", "hkey_slide", 'L', &Tvesk2e::hkeyslide1Click},
};

ui::MenuItem* addItem(ui::Form& window, Tvesk2e& main, const HiddenItem& item)
{
    return addHiddenMenuItem(window, item.name, item.caption, item.key,
                             [&main, handler = item.handler]() { (main.*handler)(); });
}

} // namespace

void createWindowSwitchingControls(Tvesk2e& w)
{
    // The hidden menu of this window.
    ui::MenuItem** own[] = {&w.hkey_main,   &w.hkey_fkeymemo, &w.hkeyrenraku1, &w.hkeykaraoki1, &w.hkey8nin1,
                            &w.hkeyterop1,  &w.hkeysettei1,   &w.hkeyslide1};
    for (std::size_t i = 0; i < std::size(kSharedItems); ++i)
        *own[i] = addItem(w, w, kSharedItems[i]);

    // ---- page "補助Ｗ", below the liaison window's group: one group for
    // each tool window that a button opens.
    ui::TabSheet* aux = w.TabAux;
    auto* slide = place<ui::GroupBox>(aux, "GroupBox53", 320, 296, 312, 74, sj("スライド前ロール"));
    w.Button10 = place<ui::Button>(slide, "Button10", 8, 18, 120, 24, sj("スライド前ロール"));
    w.CheckBox48 = place<ui::CheckBox>(slide, "CheckBox48", 136, 20, 160, 20, sj("常に前面にする"));
    auto* karaoke = place<ui::GroupBox>(aux, "GroupBox48", 4, 374, 154, 50, sj("カラオケ風色変わり表示"));
    w.Button90 = place<ui::Button>(karaoke, "Button90", 8, 18, 100, 24, sj("リモコン表示"));
    auto* telop = place<ui::GroupBox>(aux, "GroupBox49", 162, 374, 154, 50, sj("お知らせウィンド"));
    w.Button97 = place<ui::Button>(telop, "Button97", 8, 18, 100, 24, sj("テロップ表示"));
    auto* remote = place<ui::GroupBox>(aux, "GroupBox50", 320, 374, 154, 50, sj("設定送信"));
    w.Button11 = place<ui::Button>(remote, "Button11", 8, 18, 100, 24, sj("設定送信Ｗ"));
    auto* pad = place<ui::GroupBox>(aux, "GroupBox51", 478, 374, 154, 50, sj("手書き"));
    w.Button74 = place<ui::Button>(pad, "Button74", 8, 18, 100, 24, sj("手書き"));

    // ---- page "入力１": the memo of speakers' names.
    auto* memo = place<ui::GroupBox>(w.TabInput1, "GroupBox52", 416, 214, 220, 50, sj("Ｆキーで発言者名を入力する"));
    w.Button52 = place<ui::Button>(memo, "Button52", 8, 18, 130, 24, sj("Ｆキー・メモ表示"));

    w.Button45->OnClick = [&w]() { w.Button45Click(); };
    w.CheckBox14->OnClick = [&w]() { w.CheckBox14Click(); };
    w.Button52->OnClick = [&w]() { w.Button52Click(); };
    w.Button86->OnClick = [&w]() { w.Button86Click(); };
    w.Button87->OnClick = [&w]() { w.Button87Click(); };
    w.Button88->OnClick = [&w]() { w.Button88Click(); };
    w.Button89->OnClick = [&w]() { w.Button89Click(); };
    w.Button90->OnClick = [&w]() { w.Button90Click(); };
    w.Button97->OnClick = [&w]() { w.Button97Click(); };
    w.Button10->OnClick = [&w]() { w.Button10Click(); };
    w.CheckBox48->OnClick = [&w]() { w.CheckBox48Click(); };
    w.Button11->OnClick = [&w]() { w.Button11Click(); };
    w.Button74->OnClick = [&w]() { w.Button74Click(); };
    w.RichEdit27->OnMouseDown = [&w]() { w.RichEdit27MouseDown(); };
}

void addHiddenMenusToToolWindows(Tvesk2e& w)
{
    // A build's own items are the main window's only: the tool windows
    // carry these eight.
    for (ui::Form* tool : std::initializer_list<ui::Form*>{
             &w.program().eightPersonMonitorWindow(), &w.program().slidePreRollWindow(), &w.program().functionKeyMemoWindow(),
             &w.program().liaisonWindow(), &w.program().karaokeRemoteWindow(), &w.program().remoteSettingsWindow(),
             &w.program().telopWindow()})
        for (const HiddenItem& item : kSharedItems)
            addItem(*tool, w, item);
}

// ---- the hidden menu

void Tvesk2e::hkey_mainClick() { Show(); }
void Tvesk2e::hkey_fkeymemoClick() { raiseIfVisible(program_.functionKeyMemoWindow()); }
void Tvesk2e::hkeyrenraku1Click() { raiseIfVisible(program_.liaisonWindow()); }
void Tvesk2e::hkeykaraoki1Click() { raiseIfVisible(program_.karaokeRemoteWindow()); }
void Tvesk2e::hkey8nin1Click() { raiseIfVisible(program_.eightPersonMonitorWindow()); }
void Tvesk2e::hkeyterop1Click() { raiseIfVisible(program_.telopWindow()); }
void Tvesk2e::hkeysettei1Click() { raiseIfVisible(program_.remoteSettingsWindow()); }
void Tvesk2e::hkeyslide1Click() { raiseIfVisible(program_.slidePreRollWindow()); }

// ---- the tool-window buttons

void Tvesk2e::Button45Click()
{
    program_.eightPersonMonitorWindow().Show();
    CheckBox12->setChecked(true);
}

void Tvesk2e::CheckBox14Click()
{
    if (program_.toolWindowsCreated())
        program_.eightPersonMonitorWindow().setFormStyle(frontStyle(CheckBox14->Checked()));
}

void Tvesk2e::Button52Click()
{
    TForm5& memo = program_.functionKeyMemoWindow();
    memo.setLeft(Left() + 25);
    memo.setTop(Top() + 80);
    memo.Show();
}

void Tvesk2e::Button86Click()
{
    TForm6& liaison = program_.liaisonWindow();
    liaison.Show();
    liaison.RichEdit1->SetFocus();
}

void Tvesk2e::Button87Click()
{
    TForm6& liaison = program_.liaisonWindow();
    if (!liaison.FontDialog1.Execute(services_.dialogs))
        return;
    liaison.RichEdit1->setFont(liaison.FontDialog1.Font);
    liaison.RichEdit2->setFont(liaison.FontDialog1.Font);
}

void Tvesk2e::Button88Click()
{
    TForm6& liaison = program_.liaisonWindow();
    if (!liaison.ColorDialog1.Execute(services_.dialogs))
        return;
    // Shown as a receipt shows it, and over as a receipt's flash is.
    liaison.setBoxesColour(liaison.ColorDialog1.Color);
    liaison.Timer1->setInterval(2000);
}

void Tvesk2e::Button89Click()
{
    TForm6& liaison = program_.liaisonWindow();
    if (!liaison.ColorDialog2.Execute(services_.dialogs))
        return;
    liaison.setBoxesColour(liaison.ColorDialog2.Color);
}

void Tvesk2e::Button90Click() { program_.karaokeRemoteWindow().Show(); }
void Tvesk2e::Button97Click() { program_.telopWindow().Show(); }

void Tvesk2e::Button10Click()
{
    TForm3& slide = program_.slidePreRollWindow();
    SavedAutoAdjust = SlideSavedAutoAdjust = CheckBox67->Checked();
    if (slide.CheckBox11->Checked())
        EnterSlideDisplayMode();
    slide.Show();
    PageControl1->setActivePage(TabSheet1);
    slide.Timer1->setInterval(300);
}

void Tvesk2e::CheckBox48Click()
{
    if (program_.toolWindowsCreated())
        program_.slidePreRollWindow().setFormStyle(frontStyle(CheckBox48->Checked()));
}

void Tvesk2e::Button11Click()
{
    TForm14& remote = program_.remoteSettingsWindow();
    remote.setLeft(0);
    remote.setTop(0);
    remote.setWidth(Width());
    remote.Show();
}

void Tvesk2e::Button74Click()
{
    TFpad_input& pad = program_.handwritingPadWindow();
    pad.Show();
    // The stage is laid one to one under the caption screen.
    pad.Image1->setWidth(Image1->Width());
    pad.Image1->setHeight(Image1->Height());
    pad.Image1->Picture().setSize(Image1->Width(), Image1->Height());
}

void Tvesk2e::RichEdit27MouseDown() { RichEdit1->SetFocus(); }

void Tvesk2e::EnterSlideDisplayMode()
{
    // The slide screen takes the caption screen as a slide page does, and
    // keeps the framed window's look and layout for the way back.
    if (framed(*this))
        AppendExplanationLog(*this, sj("スライド画面："), sj(kSlideScreenWayBack));
    lookSwitch.takeScreenForSlides();
    InputterCount = 0;
    LayoutInputArea();
    ResizeEventsToSkip = 2;
    ShowBareScreen(*this);
    RedrawScreen1();
    RedrawScreen2();
    // A copy: the redraw may set the next one.
    if (const std::function<void()> redraw = LastPageRedraw)
        redraw();
    else if (program_.toolWindowsCreated())
        program_.slidePreRollWindow().RenderPage();
}

} // namespace mirelo::display
