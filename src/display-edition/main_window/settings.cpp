// The settings memo: the writer puts every key of the key table down in the
// table's order, and the applier goes through the memo line by line, setting
// each key's control as the user would (its own reaction runs, only on a
// change) and then doing what a key carries beyond its control. Remote
// commands share the key space and are carried out when their line comes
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

namespace mirelo::display {

using settings::KeySpec;
using settings::Written;
using text::intToStr;
using text::sj;

namespace {

// The keys the applier knows lie between these; anything else is ignored
// (the header 999 among them).
constexpr int kHighestAppliedKey = 809;

void followFont(ui::Image* image, const ui::FontSpec& f)
{
    if (image)
        image->Picture().Canvas().Font = f;
}

} // namespace

bool Tvesk2e::LoadSettingsFile(const std::filesystem::path& file, sys::FollowLinks links, bool tellForeignBytes)
{
    SettingsMemo->clear();
    // One read, which also tells a missing file: nothing is looked at
    // before it, and the bytes checked are the bytes loaded.
    sys::FileRead read = sys::readWholeFile(file, kSettingsFileReadLimit, links);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        // Not read at all: a file planted at a settings name must cost
        // neither the memory nor the time of reading it.
        AppendExplanationLog(sj("設定ファイル："), sj(file.filename().string()) + sj("は") +
                                                       text::intToStr(static_cast<long long>(kSettingsFileReadLimit)) +
                                                       sj("バイトを超えるため読み込みませんでした。"));
        return false;
    }
    if (!read.ok())
        return false;
    // The applier works on bytes: a file an older editor wrote with a pair
    // CP932 has no character for is applied line by line all the same, and
    // its bytes are kept as they are. The page says so once for the file.
    if (tellForeignBytes && !text::isValidCp932(read.bytes))
        AppendExplanationLog(sj("設定ファイル："), sj(file.filename().string()) +
                                                       sj("にはCP932にないバイトがあります。そのまま読み込みました。"));
    const std::vector<std::string> lines = settings::splitFileLines(read.bytes);
    SettingsMemo->setText(settings::joinFileLines(lines));
    return true;
}

bool Tvesk2e::SaveSettingsMemoAs(const std::filesystem::path& file, std::string* error)
{
    const std::vector<Bytes> lines = SettingsMemo->lines();
    return settings::saveSettingsFile(file, lines, error);
}

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    Bytes text = SettingsMemo->Text();
    for (const KeySpec& k : settings::displayEditionKeys()) {
        if (k.written != Written::Always)
            continue;
        text += settings::formatKeyLine(k, keyValue(k).value_or(Bytes{}));
        text += "\r\n";
    }
    // One change of the memo for the whole set.
    SettingsMemo->setText(text);
}

void Tvesk2e::AppendSavedFileLines(bool always801And802)
{
    const int channel = ComboBox2->ItemIndex();
    const int group = MemberTable.InputGroup;
    if (always801And802 || channel != 0 || group != 1) {
        SettingsMemo->addLine("801:" + intToStr(channel) + ":" + sj("チャンネル"));
        SettingsMemo->addLine("802:" + intToStr(group) + ":" + sj("班"));
    }
    SettingsMemo->addLine("166:" + Edit30->Text() + ":" + sj("自分のパソコンのホスト名（最後に書く）"));
}

void Tvesk2e::ApplySettingsFromMemo()
{
    // Counted down however the lines end, a failed picture load included:
    // a count left up would hold every later batch back for good.
    struct Depth {
        int& n;
        explicit Depth(int& depth) : n(depth) { ++n; }
        ~Depth() { --n; }
    };
    {
        Depth d(SettingsApplyDepth);
        applyMemoLines();
    }
    if (SettingsApplyDepth > 0)
        return;
    // Batches that came while a message box of the application was open
    // waited for it to end; now each is applied whole, in order.
    while (!DeferredBatches.empty()) {
        std::vector<Bytes> batch = std::move(DeferredBatches.front());
        DeferredBatches.pop_front();
        SettingsMemo->setText(settings::joinFileLines(batch));
        Depth d(SettingsApplyDepth);
        applyMemoLines();
    }
}

void Tvesk2e::applyMemoLines()
{
    if (SettingsMemo->lineCount() == 0 || !settings::isHeaderLine(SettingsMemo->line(0))) {
        RichEdit3->addLine(settings::wrongVersionText());
        return;
    }
    try {
        // The count is read again before every line: a command that empties
        // or refills the memo ends the application itself.
        for (int i = 1; i < SettingsMemo->lineCount(); ++i) {
            const settings::LineFields fields(SettingsMemo->line(i));
            const int key = fields.key();
            if (key < 0 || key > kHighestAppliedKey)
                continue;
            const ApplyStep command = applyRemoteCommand(key, fields.value());
            if (command == ApplyStep::End)
                return;
            if (command == ApplyStep::Next)
                continue;
            const KeySpec* k = settings::findDisplayEditionKey(key);
            if (!k || k->written == Written::LaterBuild || k->form == settings::ValueForm::Unused)
                continue;
            if (applySetting(*k, fields.value()) == ApplyStep::End)
                return;
        }
    } catch (const text::ConvertError&) {
        // The line that is no integer ends the application there; what came
        // before stays applied, and the error is shown as every conversion
        // error is. The caller goes on (a start-up must still settle).
        app().showException(std::current_exception());
    }
}

Tvesk2e::ApplyStep Tvesk2e::applySetting(const KeySpec& k, Bytes value)
{
    const int key = k.key;
    switch (key) {
    case 11:
    case 12:
    case 15:
    case 25:
        // The frameless, second-monitor and slide displays own these while
        // they run.
        if (Image2Mode)
            return ApplyStep::Next;
        break;
    case 4:
    case 5:
    case 6:
        // The box takes the number as the program writes it ("007" is 7).
        value = intToStr(settings::integerValue(value));
        break;
    case 166:
        if (Edit30->Text() != value)
            warn(sj("このパソコンの「名前」が変わりました。\n新しい名前を他のパソコンに表示するために\n"
                    "「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n"
                    "２）「メンバーを捜す」ボタンを押す。"));
        break;
    case 271:
        return applyCoverPicture(value);
    case 801:
        ComboBox2->setItemIndex(settings::integerValue(value));
        // Also when the index stays: the sockets and captions follow it.
        ApplyChannel();
        return ApplyStep::Next;
    case 802:
        applyInputGroup(value);
        return ApplyStep::Next;
    default:
        break;
    }
    if (key >= 409 && key <= 416) {
        // The label shows the number in its own colour.
        setTagColour(key - 408, value);
        return ApplyStep::Next;
    }
    if ((key >= 417 && key <= 420) || (key >= 422 && key <= 425)) {
        // Only a picture that is there replaces the slot's; a missing one
        // changes nothing and says nothing.
        const int slot = key <= 420 ? key - 417 : key - 418;
        if (!existingProgramFile(value))
            return ApplyStep::Next;
        ui::Label& name = *PictureSlots[static_cast<std::size_t>(slot)].name;
        const Bytes before = name.Caption();
        name.setCaption(value);
        // A picture too large is as missing: the slot keeps its name too.
        if (LoadPictureSlot(slot) == ui::PictureLoad::TooLarge)
            name.setCaption(before);
        return ApplyStep::Next;
    }

    setKeyValue(k, value);
    applyKeyEffects(k, value);
    return ApplyStep::Next;
}

void Tvesk2e::applyKeyEffects(const KeySpec& k, const Bytes& value)
{
    const int key = k.key;
    const bool toolWindows = program_.toolWindowsCreated();
    switch (key) {
    case 7:
    case 8:
    case 9:
    case 108:
    case 109:
    case 110: {
        // The caption screen's font lives in every surface that draws it.
        const ui::FontSpec f = RichEdit2->font();
        FontDialog1.Font = f;
        followFont(Image1, f);
        followFont(Image2, f);
        if (toolWindows)
            followFont(program_.secondMonitorWindow().Image2, f);
        if (key == 8) {
            ColorDialog7.Color = f.Color;
            if (toolWindows)
                program_.handwritingPadWindow().takeTextColour(f.Color);
        }
        if (key == 9)
            TagRows.takeFontSize(f.Size);
        return;
    }
    case 10: {
        const ui::Color c = RichEdit2->color();
        ColorDialog1.Color = c;
        std::vector<ui::Image*> images{Image1, Image2};
        if (toolWindows)
            images.push_back(program_.secondMonitorWindow().Image2);
        for (ui::Image* image : images) {
            fillPicture(image->Picture(), c, Width(), Height());
            image->Invalidate();
        }
        if (toolWindows)
            program_.handwritingPadWindow().takeBackgroundColour(c);
        return;
    }
    case 11:
        applyInputterCount();
        return;
    case 25:
        applyScreenMode();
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
        const ui::FontSpec input = RichEdit1->font();
        ui::FontSpec& dialog = FontDialog2.Font;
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
            ColorDialog9.Color = FontDialog2.Font.Color;
        return;
    }
    case 132:
    case 133:
    case 134: {
        // The dialog carries the monitor part's style bit too.
        const ui::FontSpec monitor = RichEdit27->font();
        if (key == 132)
            FontDialog2.Font.Bold = monitor.Bold;
        else if (key == 133)
            FontDialog2.Font.Italic = monitor.Italic;
        else
            FontDialog2.Font.Underline = monitor.Underline;
        return;
    }
    case 23:
        ColorDialog2.Color = RichEdit1->color();
        return;
    case 114:
    case 115:
    case 116:
    case 117:
    case 119:
        if (toolWindows) {
            TForm2& m = program_.eightPersonMonitorWindow();
            m.FontDialog1.Font = m.Edit1->font();
            m.LayoutMonitorRows();
        }
        return;
    case 118:
    case 120:
        if (toolWindows) {
            TForm2& m = program_.eightPersonMonitorWindow();
            if (key == 120)
                m.ColorDialog1.Color = m.Edit1->color();
            m.ApplyMonitorColours();
        }
        return;
    case 167:
        // The text column stands beside the name column at its new width.
        if (toolWindows)
            program_.eightPersonMonitorWindow().AlignColumns();
        return;
    case 135:
        ColorDialog4.Color = color();
        for (ui::Form* w : pageColourWindows())
            w->setColor(ColorDialog4.Color);
        return;
    case 136:
        ColorDialog4.Color = font().Color;
        for (ui::Form* w : pageColourWindows()) {
            ui::FontSpec f = w->font();
            f.Color = ColorDialog4.Color;
            w->setFont(f);
        }
        return;
    case 144:
        ColorDialog4.Color = Label34->font().Color;
        SetExplanationTextColor(ColorDialog4.Color);
        return;
    case 147:
    case 148:
    case 149:
    case 153:
    case 154:
    case 155:
        if (toolWindows) {
            TForm6& l = program_.liaisonWindow();
            l.RichEdit2->setFont(l.RichEdit1->font());
            l.FontDialog1.Font = l.RichEdit1->font();
        }
        return;
    case 150:
        if (toolWindows) {
            TForm6& l = program_.liaisonWindow();
            l.ColorDialog2.Color = l.RichEdit1->color();
            l.RichEdit2->setColor(l.RichEdit1->color());
        }
        return;
    case 171: {
        const int step = settings::integerValue(value);
        UpDown4->setPosition(step);
        if (Edit9->Text() == Edit12->Text()) {
            ScrollStep = step;
            LineSpacing = step;
            StepsPerLine = 1;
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
        if (ui::UpDown* spinner = spinnerOfKey(key))
            spinner->setPosition(settings::integerValue(value));
        return;
    case 177:
    case 467:
        if (toolWindows && k.words().isOn(value)) {
            ui::Form* w = settingsForm(k.window);
            w->BringToFront();
            if (key == 467) {
                TFpad_input& pad = program_.handwritingPadWindow();
                pad.Image1->setWidth(Image1->Width());
                pad.Image1->setHeight(Image1->Height());
                pad.ClearHandwriting();
            }
        }
        return;
    case 428:
        if (toolWindows && k.words().isOn(value)) {
            PageControl1->setActivePage(TabSheet1);
            program_.slidePreRollWindow().Timer1->setInterval(300);
        }
        return;
    case 457:
    case 458:
    case 459:
    case 460: {
        // The boxes that place the second-monitor window show it too.
        ui::Edit* box = key == 457 ? Edit46 : key == 458 ? Edit45 : key == 459 ? Edit48 : Edit47;
        box->setText(value);
        return;
    }
    case 514:
        if (toolWindows) {
            TForm15& t = program_.telopWindow();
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

std::vector<ui::Form*> Tvesk2e::pageColourWindows() const
{
    // The option windows without the ruby sender, which keeps its own.
    std::vector<ui::Form*> windows = optionWindows();
    if (program_.toolWindowsCreated())
        std::erase(windows, static_cast<ui::Form*>(&program_.rubySenderWindow()));
    return windows;
}

ui::UpDown* Tvesk2e::spinnerOfKey(int key) const
{
    switch (key) {
    case 172:
        return UpDown1;
    case 173:
        return UpDown2;
    case 275:
        return UpDown3;
    case 421:
        return UpDown10;
    case 452:
        return UpDown13;
    case 453:
        return UpDown11;
    case 454:
        return UpDown12;
    default:
        break;
    }
    if (!program_.toolWindowsCreated())
        return nullptr;
    TForm7& k = program_.karaokeRemoteWindow();
    if (key == 444)
        return k.UpDown4;
    if (key == 445)
        return k.UpDown5;
    if (key == 446)
        return k.UpDown6;
    return nullptr;
}

void Tvesk2e::applyInputterCount()
{
    if (InputterCount != 0) {
        Edit77->Hide();
        Panel1->Show();
        RichEdit27->setVisible(InputterCount != 1);
    } else {
        Edit77->Show();
        if (!CheckBox38->Checked())
            Edit77->SetFocus();
        Panel1->Hide();
    }
    // The display panel follows the bottom panel as the form aligns them.
    alignDisplayPage();
    Memo3->setWidth(Panel6->Width());
    Memo3->setHeight(Panel6->Height());
}

void Tvesk2e::applyScreenMode()
{
    Button14->setVisible(ScreenMode == 1);
    if (ScreenMode != 0)
        RichEdit2->setBounds(Panel6->Left(), Panel6->Top(), Panel6->Width(), Panel6->Height());
    else
        RichEdit2->setBounds(0, screenHeight() + 20, Panel6->Width(), Panel6->Height());
}

void Tvesk2e::applyInputGroup(const Bytes& value)
{
    if (value.empty())
        return;
    int group = settings::integerValue(value);
    // The senders write 1 to 26; anything else is the first group.
    if (group < 1 || group > 26)
        group = 1;
    MemberTable.InputGroup = group;
    if (group <= 6) {
        GroupRadios[static_cast<std::size_t>(group - 1)]->setChecked(true);
    } else {
        ComboBox1->setItemIndex(group - 7);
        GroupRadios[6]->setChecked(true);
    }
}

Tvesk2e::ApplyStep Tvesk2e::applyCoverPicture(const Bytes& name)
{
    Label6->setCaption(name);
    if (name == sj("読み込み無し"))
        return ApplyStep::Next;
    const std::optional<std::filesystem::path> file = existingProgramFile(name);
    if (!file || (program_.toolWindowsCreated() &&
                  program_.desktopCoverWindow().loadCoverPicture(*file, name, sys::FollowLinks::No) ==
                      ui::PictureLoad::TooLarge)) {
        ReplyPictureMissing();
        return ApplyStep::End;
    }
    return ApplyStep::Next;
}

} // namespace mirelo::display
