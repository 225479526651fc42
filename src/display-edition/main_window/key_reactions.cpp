// What the key rows' reactions reach on this window beyond the part every
// main window has alike: the three canvases of the caption screen (its own
// two and the second-monitor window's) with the display font's and colour's
// dialogs, the input panel as the number of inputters asks, the
// explanation labels, the eight-person monitor's rows and the message box.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"

namespace mirelo::display {

using settings::KeySpec;

void attachSettingsViews(Tvesk2e& w)
{
    auto canvases = [&w] {
        std::vector<ui::Image*> out{w.Image1, w.Image2};
        if (w.program().toolWindowsCreated())
            out.push_back(w.program().secondMonitorWindow().Image2);
        return out;
    };
    // The option windows without the ruby sender, which keeps its own.
    auto pages = [&w] {
        std::vector<ui::Form*> out = optionWindows(w);
        if (w.program().toolWindowsCreated())
            std::erase(out, static_cast<ui::Form*>(&w.program().rubySenderWindow()));
        return out;
    };
    w.settingsEffects.attach({w.SettingsMemo, w.RichEdit3});
    w.keyReactionSteps.attach({&w.settingsBinding, &w.Screen.scroll(), &w, w.RichEdit2, w.Edit30, w.Edit9, w.Edit12,
                               &w.FontDialog1, &w.ColorDialog1, &w.ColorDialog4, canvases, pages});
}

void Tvesk2e::KeyReactionSteps::warn(const std::string& text) { w_.warn(text); }

// The warning says where to go; this window leaves the page as it is.
void Tvesk2e::KeyReactionSteps::ownNameWarned() {}

void Tvesk2e::KeyReactionSteps::layOutInputPanel()
{
    Tvesk2e& w = w_;
    if (w.InputterCount != 0) {
        w.Edit77->Hide();
        w.Panel1->Show();
        w.RichEdit27->setVisible(w.InputterCount != 1);
    } else {
        w.Edit77->Show();
        if (!w.CheckBox38->Checked())
            w.Edit77->SetFocus();
        w.Panel1->Hide();
    }
    // The display panel follows the bottom panel as the form aligns them.
    alignDisplayPage(w);
    w.Memo3->setWidth(w.Panel6->Width());
    w.Memo3->setHeight(w.Panel6->Height());
}

void Tvesk2e::KeyReactionSteps::recolourExplanations()
{
    w_.ColorDialog4.Color = w_.Label34->font().Color;
    w_.SetExplanationTextColor(w_.ColorDialog4.Color);
}

void Tvesk2e::KeyReactionSteps::restyleMonitorRows(const KeySpec&)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& m = w_.program().eightPersonMonitorWindow();
    m.FontDialog1.Font = m.Edit1->font();
    m.LayoutMonitorRows();
}

void Tvesk2e::KeyReactionSteps::recolourMonitorRows(const KeySpec& k)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& m = w_.program().eightPersonMonitorWindow();
    // The background's dialog opens on the rows' colour; the text colour
    // has no dialog of its own.
    if (k.property == settings::Property::Colour)
        m.ColorDialog1.Color = m.Edit1->color();
    m.ApplyMonitorColours();
}

} // namespace mirelo::display
