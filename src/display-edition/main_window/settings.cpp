// The settings memo: the suite's writer puts every key of the key table down
// in the table's order, and its applier goes through the memo line by line,
// running what each key's row carries beyond its control (key_reactions.h,
// key_reactions.cpp). Here is what is this edition's alone: the keys that do
// more than set their control (or something else instead), and the remote
// commands, which share the key space and are carried out when their line
// comes (remote_commands.cpp).
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/settings_saving.h"

namespace mirelo::display {

using settings::ApplyStep;
using settings::KeySpec;
using text::sj;

namespace {

void applyScreenMode(Tvesk2e& w)
{
    w.Button14->setVisible(w.Screen.scroll().ScreenMode == 1);
    if (w.Screen.scroll().ScreenMode != 0)
        w.RichEdit2->setBounds(w.Panel6->Left(), w.Panel6->Top(), w.Panel6->Width(), w.Panel6->Height());
    else
        w.RichEdit2->setBounds(0, screenHeight(w) + 20, w.Panel6->Width(), w.Panel6->Height());
}

Tvesk2e::ApplyStep applyCoverPicture(Tvesk2e& w, const Bytes& name)
{
    w.Label6->setCaption(name);
    if (name == sj("読み込み無し"))
        return ApplyStep::Next;
    const std::optional<std::filesystem::path> file = existingProgramFile(w, name);
    if (!file || (w.program().toolWindowsCreated() &&
                  w.program().desktopCoverWindow().loadCoverPicture(*file, name, sys::FollowLinks::No) ==
                      ui::PictureLoad::TooLarge)) {
        w.ReplyPictureMissing();
        return ApplyStep::End;
    }
    return ApplyStep::Next;
}

} // namespace

bool LoadSettingsFile(Tvesk2e& w, const std::filesystem::path& file, sys::FollowLinks links, bool tellPage)
{
    w.SettingsMemo->clear();
    // One read, which also tells a missing file: nothing is looked at
    // before it, and the bytes checked are the bytes loaded.
    const settings::SettingsFileRead read = settings::loadSettingsFile(file, settings::kSettingsFileReadLimit, links);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        // Not read at all: a file planted at a settings name must cost
        // neither the memory nor the time of reading it.
        AppendExplanationLog(w, settings::settingsFileTag(), settings::overLimitText(file));
        return false;
    }
    if (read.outcome == sys::FileRead::Outcome::Unreadable && links == sys::FollowLinks::No && tellPage)
        AppendExplanationLog(w, settings::settingsFileTag(), settings::refusedFileText(file));
    if (!read.ok())
        return false;
    // The applier works on bytes: a file an older editor wrote with a pair
    // CP932 has no character for is applied line by line all the same, and
    // its bytes are kept as they are. The page says so once for the file.
    const Bytes memoText = settings::joinFileLines(read.lines);
    if (tellPage && !text::isValidCp932(memoText))
        AppendExplanationLog(w, settings::settingsFileTag(),
                             sj(file.filename().string()) +
                                 sj("にはCP932にないバイトがあります。そのまま読み込みました。"));
    w.SettingsMemo->setText(memoText);
    return true;
}

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    // One change of the memo for the whole set.
    // While slides show, the look and the layout are the live captions'.
    SettingsMemo->setText(SettingsMemo->Text() + lookSwitch.liveSettings(settingsBinding.writtenLines()));
}

void AppendSavedFileLines(Tvesk2e& w, bool always801And802)
{
    const auto mode = always801And802 ? settings::ChannelLines::Always : settings::ChannelLines::OnlyOffDefaults;
    for (const Bytes& line :
         settings::appendedFileLines(w.ComboBox2->ItemIndex(), w.MemberTable.InputGroup, w.Edit30->Text(), mode))
        w.SettingsMemo->addLine(line);
}

void Tvesk2e::ApplySettingsFromMemo() { settingsApplier.applyMemo(); }

Tvesk2e::ApplyStep Tvesk2e::SettingsEffects::command(int key, const std::string& value)
{
    return displayCommands(w_.Build.commands).run(w_.remoteCommandSteps, key, value);
}

void Tvesk2e::SettingsEffects::batchDropped()
{
    AppendExplanationLog(w_, sj("表示設定受信："), sj("適用待ちが多すぎるため破棄しました。"));
}

void Tvesk2e::SettingsEffects::stoppedAt(std::exception_ptr error)
{
    // Shown as every conversion error is (on the explanation page when a
    // peer's batch stopped there). The caller goes on (a start-up must
    // still settle).
    if (w_.LanStation.peerChanges.underWay())
        w_.tell(ui::Application::exceptionText(error));
    else
        w_.app().showException(error);
}

Tvesk2e::ApplyStep Tvesk2e::SettingsEffects::apply(const KeySpec& k, const std::string& value)
{
    Tvesk2e& w = w_;
    const int key = k.key;
    if (key == 271)
        return applyCoverPicture(w, value);
    if (key >= 409 && key <= 416) {
        // The label shows the number in its own colour.
        setTagColour(w, key - 408, value);
        return ApplyStep::Next;
    }
    if ((key >= 417 && key <= 420) || (key >= 422 && key <= 425)) {
        // Only a picture that is there replaces the slot's; a missing one
        // changes nothing and says nothing.
        const int slot = key <= 420 ? key - 417 : key - 418;
        if (!existingProgramFile(w, value))
            return ApplyStep::Next;
        ui::Label& name = *w.RowValues.pictureSlots()[static_cast<std::size_t>(slot)].name;
        const Bytes before = name.Caption();
        name.setCaption(value);
        // A picture too large is as missing: the slot keeps its name too.
        if (w.LoadPictureSlot(slot) == ui::PictureLoad::TooLarge)
            name.setCaption(before);
        return ApplyStep::Next;
    }

    w.settingsBinding.setValue(k, value);
    keyEffects(k, value);
    return ApplyStep::Next;
}

void Tvesk2e::KeyReactionSteps::chooseChannel(const std::string& value)
{
    w_.ComboBox2->setItemIndex(settings::integerValue(value));
    // The change runs only when the channel is another one: loading a file
    // saved on this channel keeps the pair.
    if (channelIndex(w_) != w_.LanStation.currentChannel())
        w_.ApplyChannel();
}

void Tvesk2e::KeyReactionSteps::chooseGroup(const std::string& value)
{
    if (value.empty())
        return;
    int group = settings::integerValue(value);
    // The senders write 1 to 26; anything else is the first group.
    if (group < 1 || group > 26)
        group = 1;
    w_.MemberTable.InputGroup = group;
    if (group <= 6) {
        w_.GroupRadios[static_cast<std::size_t>(group - 1)]->setChecked(true);
    } else {
        w_.ComboBox1->setItemIndex(group - 7);
        w_.GroupRadios[6]->setChecked(true);
    }
}

void Tvesk2e::SettingsEffects::keyEffects(const KeySpec& k, const Bytes& value)
{
    Tvesk2e& w = w_;
    const int key = k.key;
    const bool toolWindows = w.program().toolWindowsCreated();
    switch (key) {
    case 8: {
        // The pen of the handwriting pad writes in the caption screen's
        // text colour.
        const ui::Color c = w.RichEdit2->font().Color;
        w.ColorDialog7.Color = c;
        if (toolWindows)
            w.program().handwritingPadWindow().takeTextColour(c);
        return;
    }
    case 9:
        w.Screen.tagRows().takeFontSize(w.RichEdit2->font().Size);
        return;
    case 10:
        if (toolWindows)
            w.program().handwritingPadWindow().takeBackgroundColour(w.RichEdit2->color());
        return;
    case 25:
        applyScreenMode(w);
        return;
    case 16:
    case 26:
    case 27:
    case 129:
    case 130:
    case 131:
        // Each key carries one thing of the input part's font into the
        // dialog: the dialog also holds the monitor part's style bits
        // (132 to 134), which a whole copy would undo.
        settings::copyFontPart(k.property, w.RichEdit1->font(), w.FontDialog2.Font);
        if (key == 27)
            w.ColorDialog9.Color = w.FontDialog2.Font.Color;
        return;
    case 132:
    case 133:
    case 134:
        // The dialog carries the monitor part's style bit too.
        settings::copyFontPart(k.property, w.RichEdit27->font(), w.FontDialog2.Font);
        return;
    case 23:
        w.ColorDialog2.Color = w.RichEdit1->color();
        return;
    case 167:
        // The text column stands beside the name column at its new width.
        if (toolWindows)
            w.program().eightPersonMonitorWindow().AlignColumns();
        return;
    case 147:
    case 148:
    case 149:
    case 153:
    case 154:
    case 155:
        if (toolWindows) {
            TForm6& l = w.program().liaisonWindow();
            l.RichEdit2->setFont(l.RichEdit1->font());
            l.FontDialog1.Font = l.RichEdit1->font();
        }
        return;
    case 150:
        if (toolWindows) {
            TForm6& l = w.program().liaisonWindow();
            l.ColorDialog2.Color = l.RichEdit1->color();
            l.RichEdit2->setColor(l.RichEdit1->color());
        }
        return;
    case 177:
    case 467:
        if (toolWindows && k.words().isOn(value)) {
            w.settingsBinding.form(k)->BringToFront();
            if (key == 467) {
                TFpad_input& pad = w.program().handwritingPadWindow();
                pad.Image1->setWidth(w.Image1->Width());
                pad.Image1->setHeight(w.Image1->Height());
                pad.ClearHandwriting();
            }
        }
        return;
    case 428:
        if (toolWindows && k.words().isOn(value)) {
            w.PageControl1->setActivePage(w.TabSheet1);
            w.program().slidePreRollWindow().Timer1->setInterval(300);
        }
        return;
    case 457:
    case 458:
    case 459:
    case 460: {
        // The boxes that place the second-monitor window show it too.
        ui::Edit* box = key == 457 ? w.Edit46 : key == 458 ? w.Edit45 : key == 459 ? w.Edit48 : w.Edit47;
        box->setText(value);
        return;
    }
    case 514:
        if (toolWindows) {
            TForm15& t = w.program().telopWindow();
            const ui::Color c = t.ColorDialog1.Color;
            ui::Canvas& canvas = t.Image2->Picture().Canvas();
            canvas.Pen.Color = c;
            canvas.Brush.Color = c;
            fillPicture(t.Image2->Picture(), c, t.Width(), t.Height());
            t.Image2->Invalidate();
        }
        return;
    default:
        return;
    }
}

} // namespace mirelo::display
