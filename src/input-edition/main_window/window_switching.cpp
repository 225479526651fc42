// The tool windows from the main window: the hidden menu of Ctrl shortcuts
// that brings an open one to the front, the buttons of the page "補助Ｗ"
// that open them, and the switches linked with them.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/correction_sender_window.h"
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
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

namespace {

// A window that is open comes to the front; a hidden one stays hidden.
void raiseIfVisible(ui::Form& w)
{
    if (w.Visible())
        w.Show();
}

// One shortcut: the menu item's name, its key letter and the main window's method that it runs.
struct HiddenItem {
    const char* name;
    char key;
    void (Tvesk2e::*handler)();
};
// Both the main window and the tool windows get their items from this table. Its order must match
// the array of fields in createWindowSwitchingControls, which is filled by the same index; a row
// added here needs a field added there at the same place, or the loop runs past that array's end.
constexpr HiddenItem kHiddenItems[] = {
    {"hkey_main", 'D', &Tvesk2e::hkey_mainClick},       {"hkey_fkeymemo", 'F', &Tvesk2e::hkey_fkeymemoClick},
    {"hkeyrenraku1", 'R', &Tvesk2e::hkeyrenraku1Click}, {"hekytempm1", 'N', &Tvesk2e::hekytempm1Click},
    {"hkey8nin1", '8', &Tvesk2e::hkey8nin1Click},       {"hkeyinput1", 'I', &Tvesk2e::hkeyinput1Click},
    {"hkeyterop1", 'O', &Tvesk2e::hkeyterop1Click},     {"hkeykakunin1", 'S', &Tvesk2e::hkeykakunin1Click},
    {"hkeyslide1", 'L', &Tvesk2e::hkeyslide1Click},     {"hkeymojikara1", 'K', &Tvesk2e::hkeymojikara1Click},
};

// The name serves as the caption too. Whichever window carries the item, the handler runs on the
// main window, so that window must outlive every item made here. The method pointer is copied into
// the closure, while the main window is held by reference.
ui::MenuItem* addItem(ui::Form& window, Tvesk2e& main, const HiddenItem& item)
{
    auto* m = ui::Control::create<ui::MenuItem>(&window, item.name, Bytes(item.name), item.key);
    m->OnClick = [&main, handler = item.handler]() { (main.*handler)(); };
    return m;
}

} // namespace

// Makes only the menu items. The buttons, boxes and the page control wired below must exist before
// this runs.
void createWindowSwitchingControls(Tvesk2e& w)
{
    // Addresses of the window's own fields, in the order of kHiddenItems, so that each new item is
    // stored under its name.
    ui::MenuItem** own[] = {&w.hkey_main,  &w.hkey_fkeymemo, &w.hkeyrenraku1, &w.hekytempm1,  &w.hkey8nin1,
                            &w.hkeyinput1, &w.hkeyterop1,    &w.hkeykakunin1, &w.hkeyslide1, &w.hkeymojikara1};
    for (std::size_t i = 0; i < std::size(kHiddenItems); ++i)
        *own[i] = addItem(w, w, kHiddenItems[i]);

    w.Button52->OnClick = [&w]() { w.Button52Click(); };
    w.Button86->OnClick = [&w]() { w.Button86Click(); };
    w.Button5->OnClick = [&w]() { w.Button5Click(); };
    w.Button6->OnClick = [&w]() { w.Button6Click(); };
    w.Button97->OnClick = [&w]() { w.Button97Click(); };
    w.Button10->OnClick = [&w]() { w.Button10Click(); };
    w.Button73->OnClick = [&w]() { w.Button73Click(); };
    w.Button19->OnClick = [&w]() { w.Button19Click(); };
    w.Button28->OnClick = [&w]() { w.Button28Click(); };
    w.CheckBox29->OnClick = [&w]() { w.CheckBox29Click(); };
    w.Button33->OnClick = [&w]() { w.Button33Click(); };
    w.Button23->OnClick = [&w]() { w.Button23Click(); };
    w.Button35->OnClick = [&w]() { w.Button35Click(); };
    w.CheckBox30->OnClick = [&w]() { w.CheckBox30Click(); };
    w.CheckBox31->OnClick = [&w]() { w.CheckBox31Click(); };
    w.Button75->OnClick = [&w]() { w.Button75Click(); };
    w.CheckBox16->OnClick = [&w]() { w.CheckBox16Click(); };
    w.UpDown4->OnClick = [&w]() { w.UpDown4Click(); };
    w.Edit20->OnChange = [&w]() { w.Edit20Change(); };
    w.PageControl1->OnChange = [&w]() { w.PageControl1Change(); };
}

// Needs the complete set of tool windows, as it asks for two of them by name and walks through the
// rest. The items it makes are not kept in fields; each is created on the tool window that carries
// it.
void addHiddenMenusToToolWindows(Tvesk2e& w)
{
    // The tool windows carry the main window's menu, so that its shortcuts
    // work from whichever window has the focus; the desktop cover and the
    // correction sender carry none.
    const ToolWindow* cover = &w.program().desktopCoverWindow();
    const ToolWindow* sender = &w.program().correctionSenderWindow();
    for (ToolWindow* tool : w.program().toolWindows())
        if (tool != cover && tool != sender)
            for (const HiddenItem& item : kHiddenItems)
                addItem(*tool, w, item);
}

// ---- the hidden menu

void Tvesk2e::hkey_mainClick()
{
    // Unlike the shortcuts that go through raiseIfVisible, this one shows the window without
    // asking whether it is visible.
    Show();
    BringToFront();
}
void Tvesk2e::hkey_fkeymemoClick() { raiseIfVisible(program_.functionKeyMemoWindow()); }
void Tvesk2e::hkeyrenraku1Click() { raiseIfVisible(program_.liaisonWindow()); }
void Tvesk2e::hekytempm1Click() { raiseIfVisible(program_.templatePreRollWindow()); }
void Tvesk2e::hkey8nin1Click() { raiseIfVisible(program_.eightPersonMonitorWindow()); }
// Leads to wherever input is possible: the sub input window if it is open, otherwise the main
// window.
void Tvesk2e::hkeyinput1Click()
{
    if (program_.subInputWindow().Visible())
        program_.subInputWindow().Show();
    else
        hkey_mainClick();
}
void Tvesk2e::hkeyterop1Click() { raiseIfVisible(program_.telopWindow()); }
void Tvesk2e::hkeykakunin1Click() { raiseIfVisible(program_.checkPaletteWindow()); }
void Tvesk2e::hkeyslide1Click() { raiseIfVisible(program_.slidePreRollSenderWindow()); }
void Tvesk2e::hkeymojikara1Click() { raiseIfVisible(program_.karaokeRemoteWindow()); }

void Tvesk2e::PageControl1Change()
{
    // Only the input page moves the focus; a change to another page leaves it alone.
    if (PageControl1->ActivePage() != TabSheet1)
        return;
    // The display-only layout takes its keys in the hidden key box.
    if (Edit77->Visible())
        Edit77->SetFocus();
    else
        RichEdit1->SetFocus();
}

// ---- the tool-window buttons

void Tvesk2e::Button52Click()
{
    // The place is worked out from the main window at every click, so a memo window moved
    // elsewhere comes back beside it. With the main window at top 100 and left 40, the memo goes
    // to top 180 and left 65.
    TForm5& memo = program_.functionKeyMemoWindow();
    memo.setTop(Top() + 80);
    memo.setLeft(Left() + 25);
    memo.Show();
}

void Tvesk2e::Button86Click()
{
    // The window is shown before the focus is set, because a box in a hidden window cannot take
    // it.
    TForm6& liaison = program_.liaisonWindow();
    liaison.Show();
    liaison.RichEdit1->SetFocus();
}

void Tvesk2e::Button5Click()
{
    // The held lines are cleared at every click, even when the window is already open, so the list
    // starts empty each time.
    TForm8& held = program_.heldLinesMonitorWindow();
    held.clearHeldLines();
    held.Show();
}

void Tvesk2e::Button6Click() { program_.templatePreRollMonitorWindow().Show(); }
void Tvesk2e::Button97Click() { program_.telopWindow().Show(); }

// Opens the same window as Button73Click, on another page and 6 pixels taller. Both put it at 0, 0
// with a fixed size, so a place or size given to it by hand is lost.
void Tvesk2e::Button10Click()
{
    Panel6->setCursor(ui::Cursor::Default);
    setCursor(ui::Cursor::Default);
    TForm14& sub = program_.subInputWindow();
    sub.setBounds(0, 0, 491, 247);
    sub.PageControl1->setActivePage(sub.TabSheet1);
    sub.Show();
}

void Tvesk2e::Button73Click()
{
    TForm14& sub = program_.subInputWindow();
    sub.setBounds(0, 0, 491, 241);
    sub.PageControl1->setActivePage(sub.TabSheet3);
    sub.Show();
}

void Tvesk2e::Button19Click() { program_.internetWindow().Show(); }
void Tvesk2e::Button28Click() { program_.slidePreRollSenderWindow().Show(); }

void Tvesk2e::CheckBox29Click()
{
    program_.slidePreRollSenderWindow().setFormStyle(CheckBox29->Checked() ? ui::Form::Style::StayOnTop
                                                                            : ui::Form::Style::Normal);
}

void Tvesk2e::Button33Click() { program_.karaokeRemoteWindow().Show(); }

void Tvesk2e::Button23Click()
{
    CheckBox21->setChecked(false);
    CheckBox21->setVisible(false);
    program_.checkPaletteWindow().Show();
}

void Tvesk2e::Button35Click() { program_.correctionMonitorWindow().Show(); }

// CheckBox31 depends on CheckBox30: unticking this one takes the other with it, and
// CheckBox31Click refuses a tick while this one is off.
void Tvesk2e::CheckBox30Click()
{
    if (!CheckBox30->Checked())
        CheckBox31->setChecked(false);
}

void Tvesk2e::CheckBox31Click()
{
    // Nothing to refuse when the box was just unticked or CheckBox30 is on. The first test also
    // ends the handler at once if the unticking below runs it again.
    if (!CheckBox31->Checked() || CheckBox30->Checked())
        return;
    warn(sj("「パレット連動」のチェックが入っていません。"));
    CheckBox31->setChecked(false);
}

void Tvesk2e::Button75Click() { program_.correctionSenderWindow().Show(); }

void Tvesk2e::CheckBox16Click()
{
    // The telop window is made after this window; its box follows once it
    // exists.
    if (program_.toolWindowsCreated())
        program_.telopWindow().CheckBox12->setChecked(CheckBox16->Checked());
}

void Tvesk2e::UpDown4Click() { Edit20->setText(text::intToStr(UpDown4->Position())); }

// The other half of the link with UpDown4Click. An empty box, as while a number is being retyped,
// changes nothing and never reaches the conversion to a number.
void Tvesk2e::Edit20Change()
{
    if (Edit20->Text().empty())
        return;
    if (program_.toolWindowsCreated())
        program_.eightPersonMonitorWindow().LayoutMonitorRows();
    // A text that already matches the position is left alone, which keeps the two handlers from
    // setting each other in turn. The comparison is by text: "05" at position 5 counts as
    // different and sets 5 again.
    if (Edit20->Text() != text::intToStr(UpDown4->Position()))
        UpDown4->setPosition(text::strToInt(Edit20->Text()));
}

} // namespace mirelo::input
