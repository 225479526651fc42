// The settings file of the input edition: the suite's writer puts every key
// of the input edition's table down in its order, and the suite's applier
// goes through the memo line by line, running what each key's row carries
// beyond its control (key_reactions.h, key_reactions.cpp). Here is what is
// this edition's alone: the keys that do more than set their control. The
// page "保存" and the factory defaults are settings_commands.cpp; the
// remote commands share the key space (remote_commands.cpp).
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/colour_form.h"
#include "suite/settings/settings_file.h"

namespace mirelo::input {

using settings::ApplyStep;
using settings::KeySpec;
using text::sj;

namespace {

// The channel box's items: "1ch" to "12ch". Other writers put the twelfth
// channel down as "12", which is the first one's index here.
constexpr int kChannelCount = 12;

// "Ａ班" to "Ｆ班" have a button each; the others are items of the list
// beside the seventh button.
constexpr int kGroupsWithOwnButton = 6;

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
    // The change (partner and members left, sockets and captions moved)
    // runs only when the channel is another one: loading a file saved on
    // this channel keeps the pair.
    if (index != w.LanStation.currentChannel())
        w.ApplyChannel();
}

} // namespace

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

namespace {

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

} // namespace

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    // One change of the memo for the whole set.
    SettingsMemo->setText(SettingsMemo->Text() + settingsBinding.writtenLines());
}

void Tvesk2e::ApplySettingsFromMemo()
{
    const NotInteractive applying(*this);
    settingsApplier.applyMemo();
}

void Tvesk2e::ApplyRemoteBatch(std::vector<std::string> lines)
{
    const NotInteractive applying(*this);
    settingsApplier.applyBatch(std::move(lines));
}

// ---- the applier's side

void Tvesk2e::SettingsEffects::batchDropped()
{
    w_.AppendExplanationLog(sj("表示設定受信："), sj("適用待ちが多すぎるため破棄しました。"));
}

void Tvesk2e::SettingsEffects::stoppedAt(std::exception_ptr error)
{
    // Shown as every conversion error is (on the explanation page when a
    // peer's batch stopped there); the caller goes on and settles.
    if (w_.LanStation.peerChanges.underWay())
        w_.tell(ui::Application::exceptionText(error));
    else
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

} // namespace mirelo::input
