// The settings memo: the suite's writer puts every key of the key table down
// in the table's order, and its applier goes through the memo line by line.
// Here is what is this edition's: the memo, the keys that do more than set
// their control (or something else instead), and the remote commands, which
// share the key space and are carried out when their line comes
// (remote_commands.cpp).
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/settings_saving.h"

namespace mirelo::display {

using settings::ApplyStep;
using settings::KeySpec;
using text::intToStr;
using text::sj;

namespace {

void followFont(ui::Image* image, const ui::FontSpec& f)
{
    if (image)
        image->Picture().Canvas().Font = f;
}

std::vector<ui::Form*> pageColourWindows(Tvesk2e& w)
{
    // The option windows without the ruby sender, which keeps its own.
    std::vector<ui::Form*> windows = optionWindows(w);
    if (w.program().toolWindowsCreated())
        std::erase(windows, static_cast<ui::Form*>(&w.program().rubySenderWindow()));
    return windows;
}

ui::UpDown* spinnerOfKey(const Tvesk2e& w, int key)
{
    switch (key) {
    case 172:
        return w.UpDown1;
    case 173:
        return w.UpDown2;
    case 275:
        return w.UpDown3;
    case 421:
        return w.UpDown10;
    case 452:
        return w.UpDown13;
    case 453:
        return w.UpDown11;
    case 454:
        return w.UpDown12;
    default:
        break;
    }
    if (!w.program().toolWindowsCreated())
        return nullptr;
    TForm7& k = w.program().karaokeRemoteWindow();
    if (key == 444)
        return k.UpDown4;
    if (key == 445)
        return k.UpDown5;
    if (key == 446)
        return k.UpDown6;
    return nullptr;
}

void applyScreenMode(Tvesk2e& w)
{
    w.Button14->setVisible(w.Screen.scroll().ScreenMode == 1);
    if (w.Screen.scroll().ScreenMode != 0)
        w.RichEdit2->setBounds(w.Panel6->Left(), w.Panel6->Top(), w.Panel6->Width(), w.Panel6->Height());
    else
        w.RichEdit2->setBounds(0, screenHeight(w) + 20, w.Panel6->Width(), w.Panel6->Height());
}

void applyInputGroup(Tvesk2e& w, const Bytes& value)
{
    if (value.empty())
        return;
    int group = settings::integerValue(value);
    // The senders write 1 to 26; anything else is the first group.
    if (group < 1 || group > 26)
        group = 1;
    w.MemberTable.InputGroup = group;
    if (group <= 6) {
        w.GroupRadios[static_cast<std::size_t>(group - 1)]->setChecked(true);
    } else {
        w.ComboBox1->setItemIndex(group - 7);
        w.GroupRadios[6]->setChecked(true);
    }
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
    SettingsMemo->setText(SettingsMemo->Text() + settingsBinding.writtenLines());
}

void AppendSavedFileLines(Tvesk2e& w, bool always801And802)
{
    const auto mode = always801And802 ? settings::ChannelLines::Always : settings::ChannelLines::OnlyOffDefaults;
    for (const Bytes& line :
         settings::appendedFileLines(w.ComboBox2->ItemIndex(), w.MemberTable.InputGroup, w.Edit30->Text(), mode))
        w.SettingsMemo->addLine(line);
}

void Tvesk2e::ApplySettingsFromMemo() { settingsApplier.applyMemo(); }

std::size_t Tvesk2e::SettingsEffects::lineCount() const { return static_cast<std::size_t>(w_.SettingsMemo->lineCount()); }

std::string Tvesk2e::SettingsEffects::line(std::size_t index) const
{
    return w_.SettingsMemo->line(static_cast<int>(index));
}

void Tvesk2e::SettingsEffects::takeLines(std::span<const std::string> lines)
{
    w_.SettingsMemo->setText(settings::joinFileLines(lines));
}

void Tvesk2e::SettingsEffects::wrongHeader() { w_.RichEdit3->addLine(settings::wrongVersionText()); }

Tvesk2e::ApplyStep Tvesk2e::SettingsEffects::command(int key, const std::string& value)
{
    return applyRemoteCommand(w_, key, value);
}

void Tvesk2e::SettingsEffects::batchDropped()
{
    AppendExplanationLog(w_, sj("表示設定受信："), sj("適用待ちが多すぎるため破棄しました。"));
}

void Tvesk2e::SettingsEffects::stoppedAt(std::exception_ptr error)
{
    // Shown as every conversion error is. The caller goes on (a start-up
    // must still settle).
    w_.app().showException(error);
}

Tvesk2e::ApplyStep Tvesk2e::SettingsEffects::apply(const KeySpec& k, const std::string& line)
{
    Tvesk2e& w = w_;
    Bytes value = line;
    const int key = k.key;
    switch (key) {
    case 11:
    case 12:
    case 15:
    case 25:
        // The frameless, second-monitor and slide displays own these while
        // they run.
        if (w.Screen.scroll().Image2Mode)
            return ApplyStep::Next;
        break;
    case 4:
    case 5:
    case 6:
        // The box takes the number as the program writes it ("007" is 7).
        value = intToStr(settings::integerValue(value));
        break;
    case 166:
        if (w.Edit30->Text() != value)
            w.warn(sj("このパソコンの「名前」が変わりました。\n新しい名前を他のパソコンに表示するために\n"
                    "「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n"
                    "２）「メンバーを捜す」ボタンを押す。"));
        break;
    case 271:
        return applyCoverPicture(w, value);
    case 801:
        w.ComboBox2->setItemIndex(settings::integerValue(value));
        // Also when the index stays: the sockets and captions follow it.
        w.ApplyChannel();
        return ApplyStep::Next;
    case 802:
        applyInputGroup(w, value);
        return ApplyStep::Next;
    default:
        break;
    }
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
        ui::Label& name = *w.PictureSlots[static_cast<std::size_t>(slot)].name;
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

void Tvesk2e::SettingsEffects::keyEffects(const KeySpec& k, const Bytes& value)
{
    Tvesk2e& w = w_;
    const int key = k.key;
    const bool toolWindows = w.program().toolWindowsCreated();
    switch (key) {
    case 7:
    case 8:
    case 9:
    case 108:
    case 109:
    case 110: {
        // The caption screen's font lives in every surface that draws it.
        const ui::FontSpec f = w.RichEdit2->font();
        w.FontDialog1.Font = f;
        followFont(w.Image1, f);
        followFont(w.Image2, f);
        if (toolWindows)
            followFont(w.program().secondMonitorWindow().Image2, f);
        if (key == 8) {
            w.ColorDialog7.Color = f.Color;
            if (toolWindows)
                w.program().handwritingPadWindow().takeTextColour(f.Color);
        }
        if (key == 9)
            w.Screen.tagRows().takeFontSize(f.Size);
        return;
    }
    case 10: {
        const ui::Color c = w.RichEdit2->color();
        w.ColorDialog1.Color = c;
        std::vector<ui::Image*> images{w.Image1, w.Image2};
        if (toolWindows)
            images.push_back(w.program().secondMonitorWindow().Image2);
        for (ui::Image* image : images) {
            fillPicture(image->Picture(), c, w.Width(), w.Height());
            image->Invalidate();
        }
        if (toolWindows)
            w.program().handwritingPadWindow().takeBackgroundColour(c);
        return;
    }
    case 11:
        showInputterCount();
        return;
    case 25:
        applyScreenMode(w);
        return;
    case 16:
    case 26:
    case 27:
    case 129:
    case 130:
    case 131: {
        // Each key carries one thing of the input part's font into the
        // dialog: the dialog also holds the monitor part's style bits
        // (132 to 134), which a whole copy would undo.
        const ui::FontSpec input = w.RichEdit1->font();
        ui::FontSpec& dialog = w.FontDialog2.Font;
        if (key == 16)
            dialog.Size = input.Size;
        else if (key == 26)
            dialog.Name = input.Name;
        else if (key == 27)
            dialog.Color = input.Color;
        else if (key == 129)
            dialog.Bold = input.Bold;
        else if (key == 130)
            dialog.Italic = input.Italic;
        else
            dialog.Underline = input.Underline;
        if (key == 27)
            w.ColorDialog9.Color = w.FontDialog2.Font.Color;
        return;
    }
    case 132:
    case 133:
    case 134: {
        // The dialog carries the monitor part's style bit too.
        const ui::FontSpec monitor = w.RichEdit27->font();
        if (key == 132)
            w.FontDialog2.Font.Bold = monitor.Bold;
        else if (key == 133)
            w.FontDialog2.Font.Italic = monitor.Italic;
        else
            w.FontDialog2.Font.Underline = monitor.Underline;
        return;
    }
    case 23:
        w.ColorDialog2.Color = w.RichEdit1->color();
        return;
    case 114:
    case 115:
    case 116:
    case 117:
    case 119:
        if (toolWindows) {
            TForm2& m = w.program().eightPersonMonitorWindow();
            m.FontDialog1.Font = m.Edit1->font();
            m.LayoutMonitorRows();
        }
        return;
    case 118:
    case 120:
        if (toolWindows) {
            TForm2& m = w.program().eightPersonMonitorWindow();
            if (key == 120)
                m.ColorDialog1.Color = m.Edit1->color();
            m.ApplyMonitorColours();
        }
        return;
    case 167:
        // The text column stands beside the name column at its new width.
        if (toolWindows)
            w.program().eightPersonMonitorWindow().AlignColumns();
        return;
    case 135:
        w.ColorDialog4.Color = w.color();
        for (ui::Form* page : pageColourWindows(w))
            page->setColor(w.ColorDialog4.Color);
        return;
    case 136:
        w.ColorDialog4.Color = w.font().Color;
        for (ui::Form* page : pageColourWindows(w)) {
            ui::FontSpec f = page->font();
            f.Color = w.ColorDialog4.Color;
            page->setFont(f);
        }
        return;
    case 144:
        w.ColorDialog4.Color = w.Label34->font().Color;
        w.SetExplanationTextColor(w.ColorDialog4.Color);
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
    case 171: {
        const int step = settings::integerValue(value);
        w.UpDown4->setPosition(step);
        if (w.Edit9->Text() == w.Edit12->Text()) {
            w.Screen.scroll().ScrollStep = step;
            w.Screen.scroll().LineSpacing = step;
            w.Screen.scroll().StepsPerLine = 1;
        }
        return;
    }
    case 172:
    case 173:
    case 275:
    case 421:
    case 444:
    case 445:
    case 446:
    case 452:
    case 453:
    case 454:
        if (ui::UpDown* spinner = spinnerOfKey(w, key))
            spinner->setPosition(settings::integerValue(value));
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

void Tvesk2e::SettingsEffects::showInputterCount()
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

} // namespace mirelo::display
