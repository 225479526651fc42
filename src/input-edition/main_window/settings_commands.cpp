// The page "保存": every setting saved into a file of the user's choice and
// loaded back from one, the start-up settings file, and the factory
// defaults. The defaults walk the key table and set each key as a line of
// its default would; the keys this window sets itself, the tool windows'
// places that no key stands for, and the channel and the group come after.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "suite/settings/forms/settings_file_dialogs.h"
#include "suite/settings/settings_file.h"
#include "suite/startup/startup_flow.h"
#include "platform/text/cp932.h"
#include "platform/ui/colour_form.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using settings::KeySpec;
using text::intToStr;
using text::sj;
using ui::place;

namespace {

// The page colours' second key: the defaults redraw the window after it.
constexpr int kLastPageColourKey = 136;

// The settings unsettled while a file or the defaults go in, set again however
// that ends: a half-applied file must not leave the options deaf.
class Unsettled {
public:
    explicit Unsettled(Tvesk2e& w) : w_(w) { w_.Startup.markUnsettled(); }
    ~Unsettled() { w_.Startup.markSettled(); }
    Unsettled(const Unsettled&) = delete;
    Unsettled& operator=(const Unsettled&) = delete;

private:
    Tvesk2e& w_;
};

// Roll "A" chosen and current, in the colour of the current roll (the
// key table has set both colours back); the other two in the rolls'
// background.
void restoreSlideRolls(TF_slide_mae& slides) { slides.RestoreStartState(); }

} // namespace

// The group as its buttons choose it (settings.cpp).
void selectInputGroup(Tvesk2e& w, int group);

void Tvesk2e::wireSettings()
{
    auto* group = place<ui::GroupBox>(TabSave, "GroupBox60", 4, 204, 520, 88, sj("表示設定などの保存・読込"));
    Button21 = place<ui::Button>(group, "Button21", 8, 22, 80, 26, sj("保存"));
    Button21->setHint(sj("ウィンドの大きさ・位置、表示行数桁色などを全部保存します。"));
    Button20 = place<ui::Button>(group, "Button20", 96, 22, 80, 26, sj("読込"));
    Button20->setHint(sj("保存してある設定を読込みます。"));
    Button66 = place<ui::Button>(group, "Button66", 184, 22, 130, 26, sj("起動時設定にする"));
    Button67 = place<ui::Button>(group, "Button67", 8, 54, 110, 26, sj("初期値に戻す"));
    auto* match = place<ui::GroupBox>(TabDisplay1, "GroupBox61", 260, 152, 300, 52, sj("パートナーと行数と桁数を合わせる"));
    Button18 = place<ui::Button>(match, "Button18", 8, 20, 80, 26, sj("合わせる"));
    Button21->OnClick = [this]() { Button21Click(); };
    Button20->OnClick = [this]() { Button20Click(); };
    Button66->OnClick = [this]() { Button66Click(); };
    Button67->OnClick = [this]() { Button67Click(); };
    Button18->OnClick = [this]() { Button18Click(); };
}

bool Tvesk2e::SaveSettingsMemoTo(const std::filesystem::path& file)
{
    std::string error;
    if (settings::saveSettingsFile(file, SettingsMemo->lines(), &error))
        return true;
    app().showException(std::make_exception_ptr(settings::forms::saveFailure(file, error)));
    return false;
}

void Tvesk2e::SaveSettingsToFile(const std::filesystem::path& file, settings::ChannelLines channelLines)
{
    SettingsMemo->clear();
    SaveSettingsToMemo();
    for (const Bytes& line :
         settings::appendedFileLines(ComboBox2->ItemIndex(), MemberTable.InputGroup, Edit30->Text(), channelLines))
        SettingsMemo->addLine(line);
    SaveSettingsMemoTo(file);
}

void Tvesk2e::Button21Click()
{
    if (const auto file = settings::forms::chooseFileToSave(SaveDialog1, services_.dialogs, Startup.programFolder())) {
        Label67->setCaption(ui::chosenFileName(*file));
        SaveSettingsToFile(*file, settings::ChannelLines::Always);
    }
}

void Tvesk2e::Button20Click()
{
    const std::optional<std::filesystem::path> chosen =
        settings::forms::chooseFileToLoad(OpenDialog1, *SettingsMemo, services_.dialogs, Startup.programFolder());
    if (!chosen)
        return;
    const std::filesystem::path& file = *chosen;
    const settings::SettingsFileRead read = settings::loadSettingsFile(file, settings::kSettingsFileReadLimit);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        AppendExplanationLog(settings::settingsFileTag(), settings::overLimitText(file));
        return;
    }
    if (!read.ok()) {
        app().showException(std::make_exception_ptr(settings::forms::loadFailure(file)));
        return;
    }
    SettingsMemo->setText(settings::joinFileLines(read.lines));
    {
        const Unsettled unsettled(*this);
        Label67->setCaption(ui::chosenFileName(file));
        // The internet window's search rows start unticked: a file's
        // windows and addresses are not the rows searched before.
        if (program_.toolWindowsCreated())
            for (ui::CheckBox* tick : program_.internetWindow().RowTicks)
                tick->setChecked(false);
        // A conversion error ends the lines, not the redraw: the screens
        // and the options settle whatever the file held.
        ApplySettingsFromMemo();
        const int top = RichEdit2->Top();
        RichEdit2->setBounds(RichEdit2->Left(), top, Panel6->Width(), Panel6->Height());
        RedrawScreen1();
        RedrawScreen2();
    }
}

void Tvesk2e::Button66Click()
{
    Label67->setCaption(sj(startup::kStartupSettingsFile));
    SaveSettingsToFile(programFile(sj(startup::kStartupSettingsFile)), settings::ChannelLines::OnlyOffDefaults);
}

void Tvesk2e::Button67Click()
{
    Label67->setCaption(sj("初期値に戻した"));
    {
        const Unsettled unsettled(*this);
        RestoreFactorySettings();
    }
    RedrawScreen1();
    RedrawScreen2();
}

// ---- "初期値に戻す"

bool Tvesk2e::SettingsEffects::setOwnDefault(const KeySpec& k)
{
    Tvesk2e& w = w_;
    if (const std::optional<int> place = settings::functionKeyMemoPlace(k.key, w.Top(), w.Left())) {
        w.settingsBinding.setValue(k, intToStr(*place));
        return true;
    }
    switch (k.key) {
    // The channel and the group come last, after the tool windows.
    case 801:
    case 802:
        return true;
    // Places that follow the main window, which its step has put back.
    case 748:
        w.settingsBinding.setValue(k, intToStr(w.Top()));
        return true;
    case 749:
        w.settingsBinding.setValue(k, intToStr(w.Left()));
        return true;
    case 760:
        w.settingsBinding.setValue(k, intToStr(w.Top() + w.Panel6->Height()));
        return true;
    case 761:
        w.settingsBinding.setValue(k, intToStr(w.Left() + w.Panel6->Width() / 5));
        return true;
    case 807:
        w.settingsBinding.setValue(k, w.DefaultPassPhrase);
        return true;
    default:
        return k.factoryByEdition;
    }
}

void Tvesk2e::SettingsEffects::defaultSet(const KeySpec& k)
{
    // The window drawn anew in its page colours.
    if (k.key == kLastPageColourKey) {
        w_.Hide();
        w_.Show();
    }
}

void Tvesk2e::SettingsEffects::stepDone(int) {}

void Tvesk2e::RestoreFactorySettings()
{
    const bool toolWindows = program_.toolWindowsCreated();
    if (toolWindows)
        program_.heldLinesMonitorWindow().Hide();
    CheckBox85->setChecked(false);
    // The keys the frameless display owns wait for it, as in a file.
    settingsApplier.applyFactoryDefaults(settingsEffects, settings::BareScreenKeys::Wait);
    if (toolWindows) {
        TForm8& held = program_.heldLinesMonitorWindow();
        held.setBounds(0, 0, 300, 300);
        program_.internetWindow().RestoreDefaults();
        TForm15& telop = program_.telopWindow();
        telop.CheckBox6->setChecked(false);
        telop.CheckBox7->setChecked(true);
        restoreSlideRolls(program_.slidePreRollSenderWindow());
    }
    // The channel last, even when it is the first one already: partner
    // and members are left and a new search starts.
    ComboBox2->setItemIndex(0);
    ApplyChannel();
    ComboBox1->setItemIndex(0);
    selectInputGroup(*this, lan::kFirstInputGroup);
}

} // namespace mirelo::input
