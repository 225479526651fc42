// The settings file of the input edition: the suite's writer puts every key
// of the input edition's table down in its order, and the suite's applier
// goes through the memo line by line, running what each key's row carries
// beyond its control (key_reactions.h, key_reactions.cpp). Here is what is
// this edition's alone: the keys that do more than set their control, the
// factory defaults it sets itself, and the buttons of the page "保存". The
// remote commands share the key space (remote_settings.cpp).
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/colour_form.h"
#include "platform/ui/form_layout.h"
#include "suite/settings/settings_file.h"

namespace mirelo::input {

using settings::ApplyStep;
using settings::KeySpec;
using text::intToStr;
using text::sj;
using ui::place;

namespace {

const char* const kSettingsFilter = "表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*";
const char* const kGeneralSettingsFile = "表示全般設定.dp9";
const char* const kStartupFile = "自動読込表示設定.dp9";

// The channel box's items: "1ch" to "12ch". Other writers put the twelfth
// channel down as "12", which is the first one's index here.
constexpr int kChannelCount = 12;

// "Ａ班" to "Ｆ班" have a button each; the others are items of the list
// beside the seventh button.
constexpr int kGroupsWithOwnButton = 6;

// The page colours' second key: the defaults redraw the window after it.
constexpr int kLastPageColourKey = 136;

// LayoutReady clear while a file or the defaults go in, set again however
// that ends: a half-applied file must not leave the options deaf.
class Unsettled {
public:
    explicit Unsettled(Tvesk2e& w) : w_(w) { w_.LayoutReady = false; }
    ~Unsettled() { w_.LayoutReady = true; }
    Unsettled(const Unsettled&) = delete;
    Unsettled& operator=(const Unsettled&) = delete;

private:
    Tvesk2e& w_;
};

// The input part's font and colour on the sub-input window's two boxes.
void followInputPart(Tvesk2e& w)
{
    if (!w.program().toolWindowsCreated())
        return;
    TForm14& sub = w.program().subInputWindow();
    for (ui::RichEdit* box : {sub.RichEdit1, sub.RichEdit2}) {
        box->setFont(w.RichEdit1->font());
        box->setColor(w.RichEdit1->color());
    }
}

void applyChannel(Tvesk2e& w, const Bytes& value)
{
    int index = value == "12" ? 0 : settings::integerValue(value);
    if (index < 0 || index >= kChannelCount) {
        // The channel box has no such item, and no port plan a channel.
        w.AppendExplanationLog(settings::settingsFileTag(),
                               sj("チャンネル「") + value + sj("」はありません。読み込みませんでした。"));
        return;
    }
    w.ComboBox2->setItemIndex(index);
    // Also when the index stays: the sockets and captions follow it, and
    // partner and members are left.
    w.ApplyChannel();
}

// The group as its buttons choose it: a button that becomes selected runs
// its click, which takes the group, leaves the old one and searches in the
// new one. The list's item changes without a click of its own, so a new
// item beside the list button already selected goes through the list's
// change all the same; the group the PC is in already changes nothing.
void selectInputGroup(Tvesk2e& w, int group)
{
    if (group < kGroupsWithOwnButton + 1) {
        ui::RadioButton* const fixed[kGroupsWithOwnButton] = {
            w.RadioButton6, w.RadioButton7, w.RadioButton8, w.RadioButton9, w.RadioButton10, w.RadioButton11};
        ui::RadioButton* button = fixed[group - 1];
        if (!button->Checked())
            button->setChecked(true);
        else if (w.MemberTable.InputGroup != group)
            w.groupRadioClick(group);
        return;
    }
    w.ComboBox1->setItemIndex(group - kGroupsWithOwnButton - 1);
    if (!w.RadioButton12->Checked())
        w.RadioButton12->setChecked(true);
    else if (w.MemberTable.InputGroup != group)
        w.ComboBox1Change();
}

void applyInputGroup(Tvesk2e& w, const Bytes& value)
{
    if (value.empty())
        return;
    int group = settings::integerValue(value);
    if (group < lan::kFirstInputGroup) {
        w.AppendExplanationLog(settings::settingsFileTag(),
                               sj("班「") + value + sj("」はありません。読み込みませんでした。"));
        return;
    }
    if (group > lan::kLastInputGroup) {
        w.AppendExplanationLog(settings::settingsFileTag(), sj("班「") + value + sj("」はありません。Ａ班にしました。"));
        group = lan::kFirstInputGroup;
    }
    selectInputGroup(w, group);
}

// Roll "A" chosen, in the colour of the chosen roll; the other two in the
// rolls' background.
void restoreSlideRolls(TF_slide_mae& slides)
{
    constexpr ui::Color kChosenRoll = 16777215;
    constexpr ui::Color kOtherRolls = 12632256;
    slides.RadioButton1->setChecked(true);
    slides.Label4->setCaption("A");
    slides.RichEdit3->setColor(kChosenRoll);
    slides.RichEdit4->setColor(kOtherRolls);
    slides.RichEdit7->setColor(kOtherRolls);
}

} // namespace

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

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    // One change of the memo for the whole set.
    SettingsMemo->setText(SettingsMemo->Text() + settingsBinding.writtenLines());
}

void Tvesk2e::ApplySettingsFromMemo() { settingsApplier.applyMemo(); }

void Tvesk2e::ApplyRemoteBatch(std::vector<std::string> lines) { settingsApplier.applyBatch(std::move(lines)); }

bool Tvesk2e::SaveSettingsMemoTo(const std::filesystem::path& file)
{
    std::string error;
    if (settings::saveSettingsFile(file, SettingsMemo->lines(), &error))
        return true;
    app().showException(std::make_exception_ptr(ui::FileError(
        sj("設定ファイル：") + ui::chosenFileName(file) + sj("を保存できませんでした。\n") + sj(error))));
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
    SaveDialog1.prepare("dp9", kGeneralSettingsFile, kSettingsFilter, ProgramFolder);
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    Label67->setCaption(ui::chosenFileName(SaveDialog1.Path));
    SaveSettingsToFile(SaveDialog1.Path, settings::ChannelLines::Always);
}

void Tvesk2e::Button20Click()
{
    OpenDialog1.prepare("dp9", kGeneralSettingsFile, kSettingsFilter, ProgramFolder);
    // Emptied before the dialog: a cancel leaves nothing to apply.
    SettingsMemo->clear();
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = OpenDialog1.Path;
    const settings::SettingsFileRead read = settings::loadSettingsFile(file, settings::kSettingsFileReadLimit);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        AppendExplanationLog(settings::settingsFileTag(), settings::overLimitText(file));
        return;
    }
    if (!read.ok()) {
        app().showException(std::make_exception_ptr(
            ui::FileError(sj("設定ファイル：") + ui::chosenFileName(file) + sj("を読み込めませんでした。"))));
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
    Label67->setCaption(sj(kStartupFile));
    SaveSettingsToFile(programFile(sj(kStartupFile)), settings::ChannelLines::OnlyOffDefaults);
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

void Tvesk2e::Button18Click()
{
    if (!MemberTable.HasPartner) {
        warn(sj("パートナーが指名されていません。"));
        return;
    }
    CheckBox67->setChecked(false);
    SettingsMemo->clear();
    for (const Bytes& datagram : settings::batchDatagrams(std::vector<Bytes>{settings::windowSizeRequestLine()}))
        SendToPartnerMonitor(datagram);
}

// ---- the applier's side

void Tvesk2e::SettingsEffects::batchDropped()
{
    w_.AppendExplanationLog(sj("表示設定受信："), sj("適用待ちが多すぎるため破棄しました。"));
}

void Tvesk2e::SettingsEffects::stoppedAt(std::exception_ptr error)
{
    // Shown as every conversion error is; the caller goes on and settles.
    w_.app().showException(error);
}

ApplyStep Tvesk2e::SettingsEffects::apply(const KeySpec& k, const std::string& value)
{
    Tvesk2e& w = w_;
    // Kept for 193: a changed address between them unticks the box through
    // its handler, and the file's choice would be lost.
    if (k.key == 194)
        pending194_ = value;
    w.settingsBinding.setValue(k, value);
    keyEffects(k, value);
    return ApplyStep::Next;
}

void Tvesk2e::KeyReactionSteps::chooseChannel(const std::string& value) { applyChannel(w_, value); }

void Tvesk2e::KeyReactionSteps::chooseGroup(const std::string& value) { applyInputGroup(w_, value); }

void Tvesk2e::SettingsEffects::keyEffects(const KeySpec& k, const Bytes& value)
{
    Tvesk2e& w = w_;
    const bool toolWindows = w.program().toolWindowsCreated();
    copyToDialogs(k);
    copyInToolWindows(k);
    switch (k.key) {
    case 16:
    case 23:
    case 26:
    case 27:
    case 129:
    case 130:
    case 131:
        followInputPart(w);
        return;
    case 37:
        // The sub-input boxes take both colours as they now stand.
        if (toolWindows) {
            TForm14& sub = w.program().subInputWindow();
            sub.RichEdit1->setCompositionColours(w.RichEdit1->compositionColours());
            sub.RichEdit2->setCompositionColours(w.RichEdit1->compositionColours());
        }
        return;
    case 193:
        // 194 once more where this line leaves the remote search on: an
        // address changed between them has unticked both boxes. Where it
        // leaves the search off, "指定IPのみ探す" stays off with it, as
        // the boxes' own coupling has it.
        if (pending194_ && w.CheckBox71->Checked()) {
            const KeySpec* k194 = w.settingsBinding.keys().find(194);
            if (k194)
                w.settingsBinding.setValue(*k194, *pending194_);
        }
        pending194_.reset();
        return;
    case 278:
        // The box's own change lays the rows out only when its text
        // changes; the key lays them out in any case.
        if (toolWindows)
            w.program().eightPersonMonitorWindow().LayoutMonitorRows();
        return;
    case 255:
        if (value == k.onWord) {
            w.Panel6->setCursor(ui::Cursor::Default);
            w.setCursor(ui::Cursor::Default);
            if (toolWindows)
                w.program().subInputWindow().BringToFront();
        }
        return;
    default:
        return;
    }
}

void Tvesk2e::SettingsEffects::started() { pending194_.reset(); }

// ---- the values at start

void Tvesk2e::TakeStartValues()
{
    // The dialogs open on what their boxes hold, in this edition's form of
    // the system colours, as the windows now are.
    constexpr ui::SystemColourForm form = ui::SystemColourForm::Windows;
    for (ui::FontDialog* d : {&FontDialog1, &FontDialog2})
        d->Font.Color = ui::inSystemColourForm(d->Font.Color, form);
    for (ui::ColorDialog* d : {&ColorDialog1, &ColorDialog2, &ColorDialog3, &ColorDialog6})
        d->Color = ui::inSystemColourForm(d->Color, form);
    if (program_.toolWindowsCreated()) {
        TForm2& monitor = program_.eightPersonMonitorWindow();
        monitor.FontDialog1.Font.Color = ui::inSystemColourForm(monitor.FontDialog1.Font.Color, form);
        monitor.ColorDialog1.Color = ui::inSystemColourForm(monitor.ColorDialog1.Color, form);
    }
    for (const KeySpec& k : inputEditionKeys().keys()) {
        if (k.aliasOf >= 0 || k.form == settings::ValueForm::Unused || k.written != settings::Written::Always)
            continue;
        Bytes start;
        if (k.hasStart)
            start = k.start;
        else if (k.factoryStep != settings::kNotReset && !k.factoryByEdition)
            start = k.factory;
        else
            continue;
        const std::optional<Bytes> now = settingsBinding.valueOf(k);
        if (!now || *now == start)
            continue;
        // As a file would set it, with what the key does beyond its
        // control (the dialogs, the sibling boxes, the spinners).
        settingsApplier.applyKey(k, start);
    }
}

// ---- "初期値に戻す"

bool Tvesk2e::SettingsEffects::setOwnDefault(const KeySpec& k)
{
    Tvesk2e& w = w_;
    switch (k.key) {
    // The channel and the group come last, after the tool windows.
    case 801:
    case 802:
        return true;
    // Places that follow the main window, which its step has put back.
    case 162:
        w.settingsBinding.setValue(k, intToStr(w.Top() + 80));
        return true;
    case 163:
        w.settingsBinding.setValue(k, intToStr(w.Left() + 25));
        return true;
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
