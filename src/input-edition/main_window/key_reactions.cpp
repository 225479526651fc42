// What the key rows' reactions reach on this window beyond the part every
// main window has alike: the input panel as the layout asks (or the key box
// of the display-only use), the explanation labels, the eight-person
// monitor's rows and its dialogs, the message box and the page it points
// to.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"

namespace mirelo::input {

using settings::KeySpec;

void attachSettingsViews(Tvesk2e& w)
{
    // The framed screen and the frameless one.
    auto canvases = [&w] { return std::vector<ui::Image*>{w.Image1, w.Image2}; };
    auto pages = [&w] { return pageWindows(w); };
    w.settingsEffects.attach({w.SettingsMemo, w.RichEdit3});
    // The display's dialogs take each key's part of the font, as the
    // others do (settings_copies.cpp).
    w.keyReactionSteps.attach({&w.settingsBinding, &w.Screen.scroll(), &w, w.RichEdit2, w.Edit30, w.Edit9, w.Edit12,
                               nullptr, nullptr, &w.ColorDialog3, canvases, pages});
}

void Tvesk2e::KeyReactionSteps::warn(const std::string& text) { w_.warn(text); }

// The page the warning sends the user to.
void Tvesk2e::KeyReactionSteps::ownNameWarned() { w_.PageControl1->setActivePage(w_.TabPartner); }

void Tvesk2e::KeyReactionSteps::layOutInputPanel()
{
    Tvesk2e& w = w_;
    if (w.InputLayout != 0) {
        w.Edit77->Hide();
        w.Panel1->Show();
        w.RichEdit27->setVisible(w.InputLayout != 1);
    } else {
        w.Edit77->Show();
        w.Edit77->SetFocus();
        w.RichEdit2->setTabStop(false);
        w.Panel1->Hide();
    }
    w.Memo3->setWidth(w.Panel6->Width());
    w.Memo3->setHeight(w.Panel6->Height());
}

void Tvesk2e::KeyReactionSteps::recolourExplanations()
{
    w_.ColorDialog3.Color = w_.Label34->font().Color;
    w_.SetExplanationTextColor(w_.ColorDialog3.Color);
}

void Tvesk2e::KeyReactionSteps::restyleMonitorRows(const KeySpec& k)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& monitor = w_.program().eightPersonMonitorWindow();
    settings::copyFontPart(k.property, monitor.Rows[0].text->font(), monitor.FontDialog1.Font);
    monitor.LayoutMonitorRows();
}

void Tvesk2e::KeyReactionSteps::recolourMonitorRows(const KeySpec&)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& monitor = w_.program().eightPersonMonitorWindow();
    monitor.ColorDialog1.Color = monitor.Rows[0].text->color();
    monitor.ApplyMonitorColours();
}

} // namespace mirelo::input
