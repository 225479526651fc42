// The page "保存": every setting saved into a file of the user's choice and
// loaded back from one, the start-up settings file, and the factory
// defaults. The defaults walk the key table step by step and set each key
// as a line of its default would, so that its control's own reaction runs
// (the covers come down, the cipher mark leaves the captions, the channel
// change leaves the partner) and its row's reactions with it; the few
// things they reset that no key stands for follow the step they belong to.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/web_cover_window.h"
#include "suite/settings/forms/settings_file_dialogs.h"
#include "suite/startup/startup_flow.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using settings::KeySpec;
using text::intToStr;
using text::sj;
using ui::place;

void createSettingsCommandControls(Tvesk2e& w)
{
    // Over the hidden settings memo, under the label that names the file.
    auto* group = place<ui::GroupBox>(w.TabSave, "GroupBox60", 4, 24, 400, 88, sj("表示設定の保存＆読込"));
    w.Button21 = place<ui::Button>(group, "Button21", 8, 22, 80, 26, sj("保存"));
    w.Button20 = place<ui::Button>(group, "Button20", 96, 22, 80, 26, sj("読込"));
    w.Button66 = place<ui::Button>(group, "Button66", 184, 22, 130, 26, sj("起動時設定にする"));
    w.Button67 = place<ui::Button>(group, "Button67", 8, 54, 110, 26, sj("初期値に戻す"));
    w.Button21->OnClick = [&w]() { w.Button21Click(); };
    w.Button20->OnClick = [&w]() { w.Button20Click(); };
    w.Button66->OnClick = [&w]() { w.Button66Click(); };
    w.Button67->OnClick = [&w]() { w.Button67Click(); };
}

bool writeSettingsFile(Tvesk2e& w, const std::filesystem::path& file, bool always801And802)
{
    w.SettingsMemo->clear();
    w.SaveSettingsToMemo();
    AppendSavedFileLines(w, always801And802);
    std::string error;
    if (settings::saveSettingsFile(file, w.SettingsMemo->lines(), &error))
        return true;
    // Shown as every failed file is; the memo keeps what it was to write.
    // A partner's save command ends here too.
    w.app().showException(std::make_exception_ptr(settings::forms::saveFailure(file, error)));
    return false;
}

void Tvesk2e::Button21Click()
{
    if (const auto file = settings::forms::chooseFileToSave(SaveDialog1, services_.dialogs, Startup.programFolder())) {
        Label67->setCaption(ui::chosenFileName(*file));
        writeSettingsFile(*this, *file, true);
    }
}

void Tvesk2e::Button20Click()
{
    const std::optional<std::filesystem::path> file =
        settings::forms::chooseFileToLoad(OpenDialog1, *SettingsMemo, services_.dialogs, Startup.programFolder());
    if (!file)
        return;
    if (!LoadSettingsFile(*this, *file)) {
        app().showException(std::make_exception_ptr(settings::forms::loadFailure(*file)));
        return;
    }
    const startup::StartupState::Unsettled unsettled(Startup);
    Label67->setCaption(ui::chosenFileName(*file));
    ApplySettingsFromMemo();
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Button66Click()
{
    Label67->setCaption(sj(startup::kStartupSettingsFile));
    writeSettingsFile(*this, programFile(*this, sj(startup::kStartupSettingsFile)), false);
}

void Tvesk2e::Button67Click()
{
    Label67->setCaption(sj("初期値に戻した"));
    {
        // Settled again however it ends: the options must not stay deaf to
        // the user.
        const startup::StartupState::Unsettled unsettled(Startup);
        RealTimeDisplay = true;
        // Unlike a line, a default of the keys the bare screen owns does
        // not wait for it.
        settingsApplier.applyFactoryDefaults(settingsEffects, settings::BareScreenKeys::Taken);
    }
    RedrawScreen1();
    RedrawScreen2();
}

bool Tvesk2e::SettingsEffects::setOwnDefault(const KeySpec& k)
{
    Tvesk2e& w = w_;
    const bool toolWindows = w.program().toolWindowsCreated();
    if (const std::optional<int> place = settings::functionKeyMemoPlace(k.key, w.Top(), w.Left())) {
        w.settingsBinding.setValue(k, intToStr(*place));
        return true;
    }
    switch (k.key) {
    // Places that follow the main window, which the geometry step has put
    // back already.
    case 178:
        w.settingsBinding.setValue(k, intToStr(w.Top() + w.Panel6->Height()));
        return true;
    case 179:
        w.settingsBinding.setValue(k, intToStr(w.Left() + w.Panel6->Width() / 4));
        return true;
    case 429:
        w.settingsBinding.setValue(k, intToStr(w.Top()));
        return true;
    case 430:
        w.settingsBinding.setValue(k, intToStr(w.Left()));
        return true;
    case 404:
        w.Edit16->setText(kDefaultWebCoverAddress);
        return true;
    case 807:
        w.Edit1->setText(w.DefaultPassPhrase);
        return true;
    case 271:
        w.Label6->setCaption(k.factory);
        if (toolWindows) {
            TForm9& cover = w.program().desktopCoverWindow();
            fillPicture(w.Image7->Picture(), w.RichEdit2->color(), cover.Width(), cover.Height());
            w.Image7->Invalidate();
        }
        return true;
    case 417:
        // All eight slots at once, in the display background of now.
        w.ClearPictureSlots();
        return true;
    case 418:
    case 419:
    case 420:
    case 422:
    case 423:
    case 424:
    case 425:
        return true;
    case 801:
        // The box's item runs nothing: the channel change follows by hand,
        // also when the channel stays, and leaves the partner.
        w.ComboBox2->setItemIndex(settings::integerValue(k.factory));
        w.ApplyChannel();
        return true;
    case 802:
        // "Ａ班" carries the group change out through its own reaction.
        w.GroupRadios[0]->setChecked(true);
        w.MemberTable.InputGroup = 1;
        w.ComboBox1->setItemIndex(-1);
        w.ComboBox1->setText(sj("Ｇ班"));
        return true;
    default:
        break;
    }
    if (k.key >= 409 && k.key <= 416) {
        setTagColour(w, k.key - 408, k.factory);
        return true;
    }
    return false;
}

void Tvesk2e::SettingsEffects::defaultSet(const KeySpec& k)
{
    Tvesk2e& w = w_;
    switch (k.key) {
    case 135:
        // The new colour of every page shows once the window comes back.
        if (w.Visible()) {
            w.Hide();
            w.Show();
        }
        return;
    case 471:
        // The background pictures become blank ones in the display colour.
        w.ClearBackground1();
        w.ClearBackground2();
        return;
    default:
        return;
    }
}

void Tvesk2e::SettingsEffects::stepDone(int step)
{
    Tvesk2e& w = w_;
    const bool toolWindows = w.program().toolWindowsCreated();
    switch (static_cast<FactoryStep>(step)) {
    case FactoryStep::Covers:
        if (toolWindows) {
            w.program().desktopCoverWindow().Hide();
            w.program().webCoverWindow().Hide();
        }
        return;
    case FactoryStep::Parts:
        // The smooth screen's layout: both parts shown, the word-processor
        // button hidden, the input part as wide as the caption panel and
        // the monitor part beside the two buttons, the display box parked
        // out of sight.
        w.Panel1->Show();
        w.RichEdit27->Show();
        w.Edit77->Hide();
        w.Button14->Hide();
        alignDisplayPage(w);
        w.RichEdit1->setWidth(w.Panel6->Width());
        w.RichEdit27->setWidth(w.Panel6->Width() - 50);
        w.RichEdit2->setBounds(0, screenHeight(w) + 20, w.Panel6->Width(), w.Panel6->Height());
        return;
    case FactoryStep::Options:
        // What no key stands for: vertical writing, page mode and the
        // second monitor with its frameless and scaling switches off, the
        // monitor's panels in the face colour, the recorders and the pad's
        // sending off, the pad cleared, and this window's helpers out of
        // sight.
        w.CheckBox13->setChecked(false);
        w.CheckBox29->setChecked(false);
        w.CheckBox38->setChecked(false);
        // w.Left on, the second-monitor window would stay on top, and the box
        // would read "scaled" over an unscaled copy.
        w.CheckBox39->setChecked(false);
        w.CheckBox40->setChecked(false);
        if (toolWindows) {
            TForm2& monitor = w.program().eightPersonMonitorWindow();
            for (ui::Panel* panel : {monitor.Panel1, monitor.Panel2})
                if (panel)
                    panel->setColor(ui::clBtnFace);
            if (monitor.Splitter1)
                monitor.Splitter1->setColor(TForm2::kSplitterGreen);
            w.program().karaokeRemoteWindow().CheckBox1->setChecked(false);
            TFpad_input& pad = w.program().handwritingPadWindow();
            pad.CheckBox3->setChecked(false);
            pad.ClearHandwriting();
            w.program().remoteSettingsWindow().Hide();
        }
        return;
    default:
        return;
    }
}

} // namespace mirelo::display
