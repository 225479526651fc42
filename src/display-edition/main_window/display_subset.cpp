// The window's side of the switch between live captions and slide pages:
// the caption screen, the settings memo and the look's keys as this window
// shows them. With "表示ﾌﾗｯｼｭを防止" on, only the window's size and place,
// the display font, its background and the edging go into the switch file
// and come back from it.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/text/cp932.h"
#include "suite/caption/scroll_frame.h"
#include "suite/settings/setting_line.h"

namespace mirelo::display {

void Tvesk2e::SaveDisplaySubsetToMemo() { lookSwitch.saveLookToMemo(); }

void Tvesk2e::ApplyDisplaySubsetFromMemo() { lookSwitch.applyLookFromMemo(); }

// ---------------------------------------------------------------------------
// The switch's steps on this window.

using Steps = Tvesk2e::LookSwitchSteps;

bool Steps::realTimeDisplay() const { return w_.RealTimeDisplay; }
void Steps::setRealTimeDisplay(bool live) { w_.RealTimeDisplay = live; }
bool Steps::framedWindowShown() const { return framed(w_); }
bool Steps::flashPrevention() const { return w_.CheckBox47->Checked(); }
bool Steps::autoAdjustMetrics() const { return w_.CheckBox67->Checked(); }

void Steps::stopScrollAndBlankScreens()
{
    w_.Timer1->setInterval(0);
    caption::fillFrame(w_.Image1->Picture(), w_.RichEdit2->color());
    caption::fillFrame(w_.Image2->Picture(), w_.RichEdit2->color());
    w_.Image1->Invalidate();
    w_.Image2->Invalidate();
}

void Steps::blankCaptionScreen() { w_.Screen.blank(); }
void Steps::autoAdjustDisplayMetrics() { w_.AutoAdjustDisplayMetrics(); }

void Steps::redrawScreens()
{
    w_.RedrawScreen1();
    w_.RedrawScreen2();
}

void Steps::clearMemo() { w_.SettingsMemo->clear(); }
void Steps::addMemoLine(const std::string& line) { w_.SettingsMemo->addLine(line); }
void Steps::setMemoText(const std::string& text) { w_.SettingsMemo->setText(text); }
std::vector<std::string> Steps::memoLines() const { return w_.SettingsMemo->lines(); }
void Steps::saveSettingsToMemo() { w_.SaveSettingsToMemo(); }
void Steps::applySettingsFromMemo() { w_.ApplySettingsFromMemo(); }
const settings::KeyTable& Steps::keys() const { return w_.keyTable(); }
const settings::KeyValues& Steps::values() const { return w_.settingsBinding; }
settings::ScreenArea Steps::screenArea() const { return w_.settingsEffects.screenArea(); }

void Steps::valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut)
{
    w_.settingsEffects.valueCut(k, value, cut);
}

void Steps::applyLookValue(int key, const std::string& value)
{
    Tvesk2e& w = w_;
    // The caption screen's font lives in the display box, its dialog and
    // the three canvases; each key changes its own part of it in all five.
    auto canvases = [&w]() {
        std::vector<ui::Image*> images{w.Image1, w.Image2};
        if (w.program().toolWindowsCreated())
            images.push_back(w.program().secondMonitorWindow().Image2);
        return images;
    };
    auto changeFont = [&w, &canvases](auto change) {
        ui::FontSpec box = w.RichEdit2->font();
        change(box);
        w.RichEdit2->setFont(box);
        change(w.FontDialog1.Font);
        for (ui::Image* image : canvases())
            change(image->Picture().Canvas().Font);
    };
    switch (key) {
    case 0:
        w.setHeight(settings::integerValue(value));
        break;
    case 1:
        w.setWidth(settings::integerValue(value));
        break;
    case 2:
        w.setTop(settings::integerValue(value));
        break;
    case 3:
        w.setLeft(settings::integerValue(value));
        break;
    case 7:
        changeFont([&value](ui::FontSpec& f) { f.Name = value; });
        break;
    case 8: {
        const ui::Color c = settings::integerValue(value);
        changeFont([c](ui::FontSpec& f) { f.Color = c; });
        w.ColorDialog7.Color = w.FontDialog1.Font.Color;
        break;
    }
    case 9: {
        const int size = ui::boundedFontSize(settings::integerValue(value));
        changeFont([size](ui::FontSpec& f) { f.Size = size; });
        break;
    }
    case 10: {
        const ui::Color c = settings::integerValue(value);
        w.RichEdit2->setColor(c);
        for (ui::Image* image : canvases()) {
            fillPicture(image->Picture(), c, w.Width(), w.Height());
            image->Invalidate();
        }
        w.ColorDialog1.Color = c;
        break;
    }
    case settings::kInputPanelHeightKey:
        // The frameless display keeps its panel as it is.
        if (!w.Screen.scroll().Image2Mode)
            w.Panel1->setHeight(settings::integerValue(value));
        break;
    case 4:
    case 5:
    case 11:
        // The framed window's rows, spacing and input part, as a settings
        // line sets them.
        if (const settings::KeySpec* k = w.keyTable().find(key))
            w.settingsApplier.applyKey(*k, value);
        break;
    case 274:
        w.CheckBox9->setChecked(value == "true");
        break;
    case 275:
        w.Edit21->setText(value);
        w.UpDown3->setPosition(settings::integerValue(value));
        break;
    case 276:
        w.EdgeColour = settings::integerValue(value);
        break;
    default:
        break;
    }
}

// The window shows each line's change once the handler is done; a paint per
// line in between would only be seen as flicker.
void Steps::lookLineDone() { w_.widget()->update(); }
void Steps::lookStoppedAt(std::exception_ptr error) { w_.app().showException(error); }

std::filesystem::path Steps::programFile(const std::string& cp932Name) const
{
    return display::programFile(w_, cp932Name);
}

bool Steps::loadSettingsFile(const std::filesystem::path& file)
{
    // Through the one bounded reader of settings files.
    return LoadSettingsFile(w_, file, sys::FollowLinks::No);
}

void Steps::explain(const std::string& line) { w_.RichEdit3->addLine(line); }

void Steps::logExplanation(const std::string& tag, const std::string& text) { AppendExplanationLog(w_, tag, text); }

} // namespace mirelo::display
