// The input part: the keys of RichEdit1 (Enter, Esc and the function keys
// on key-down and key-press, the counters they feed, and on every key-up the
// unfinished input to the partner's monitor), the conversion colours and the
// window size edits; and the commit of a typed caption line, the first
// station on the road of every own caption line: taking the text out of its
// box, the line's own display with the end marks, the send to the members or
// the palettes and the record lines.
#include "suite/caption/commit_road.h"
#include "suite/caption/input_keys.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/monitor_send.h"
#include "suite/lan/text_line.h"
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace mirelo::input {

using text::sj;
using ui::place;
using ui::kVkBack, ui::kVkConvert, ui::kVkDelete, ui::kVkEnd, ui::kVkDown, ui::kVkEscape, ui::kVkSpace;
using ui::kVkF1, ui::kVkF6, ui::kVkF7, ui::kVkF8, ui::kVkF11, ui::kVkF12;

namespace {

// The counters are 32-bit and run on as the typing-skill report's do: past
// the end they wrap, never undefined.
void grow(std::int32_t& counter, long long by)
{
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + static_cast<std::uint32_t>(by));
}

int bytesOf(const Bytes& t) { return static_cast<int>(t.size()); }

// A text the program puts in: MaxLength limits what is typed and pasted,
// not this. Clear-first makes it the whole input, else it takes the place
// of the selection; the caret goes after it.
void putText(ui::RichEdit& box, const Bytes& text, bool clearFirst)
{
    if (clearFirst) {
        box.clear();
        box.setText(text);
        box.setSelStart(bytesOf(text));
        return;
    }
    const Bytes now = box.Text();
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(0, box.SelStart())), now.size());
    const std::size_t to = std::min(from + static_cast<std::size_t>(std::max(0, box.SelLength())), now.size());
    box.setText(now.substr(0, from) + text + now.substr(to));
    box.setSelStart(static_cast<int>(from + text.size()));
}

// An empty first line of the input becomes the speaker name.
void speakerNameIntoEmptyFirstLine(ui::RichEdit& box, const Bytes& name)
{
    if (name.empty() || !lan::firstLineEmpty(box.Text()))
        return;
    if (box.Text().empty())
        box.setText(name);
    else
        box.setLine(0, name);
    box.setSelStart(bytesOf(name));
}

// The seconds of the input time limit as the timer's milliseconds, held
// within the timer's range.
int limitMs(int seconds) { return static_cast<int>(std::clamp(seconds * 1000LL, 0LL, static_cast<long long>(INT_MAX))); }

} // namespace

void Tvesk2e::wireKeys()
{
    ui::TabSheet* in1 = TabInput1;
    auto* speaker = place<ui::GroupBox>(in1, "GroupBox13", 4, 32, 300, 70, sj("Ｅｎｔｅｒで発言者名を入れる"));
    place<ui::Label>(speaker, "Label42", 8, 21, 60, 14, sj("発言者名"));
    Edit31 = place<ui::Edit>(speaker, "Edit31", 70, 17, 150, 22);
    CheckBox70 = place<ui::CheckBox>(speaker, "CheckBox70", 8, 44, 200, 20, sj("ESCで消した時も入れる"));
    auto* fKeyName = place<ui::GroupBox>(in1, "GroupBox14", 4, 106, 300, 46, sj("Ｆキーで発言者名を入力する"));
    CheckBox13 = place<ui::CheckBox>(fKeyName, "CheckBox13", 8, 18, 280, 20, sj("F12で後ろにも空行を入れる"));
    auto* f7 = place<ui::GroupBox>(in1, "GroupBox15", 4, 156, 300, 70, sj("Ｆ７キー"));
    CheckBox52 = place<ui::CheckBox>(f7, "CheckBox52", 8, 18, 280, 20, sj("Ｆ７キーを訂正キーにする。"));
    Edit94 = place<ui::Edit>(f7, "Edit94", 8, 42, 140, 22, sj("訂正：↑の「"));
    Edit95 = place<ui::Edit>(f7, "Edit95", 152, 42, 140, 22, sj("」は「」です。"));
    auto* f8 = place<ui::GroupBox>(in1, "GroupBox16", 4, 230, 300, 94, sj("F8キー"));
    CheckBox43 = place<ui::CheckBox>(f8, "CheckBox43", 8, 18, 200, 20, sj("くくる。"));
    place<ui::Label>(f8, "Label43", 8, 45, 70, 14, sj("Ｆ８"));
    Edit78 = place<ui::Edit>(f8, "Edit78", 100, 42, 40, 22, sj("「"));
    Edit79 = place<ui::Edit>(f8, "Edit79", 144, 42, 40, 22, sj("」"));
    place<ui::Label>(f8, "Label44", 8, 69, 90, 14, sj("Ｓｈｉｆｔ＋Ｆ８"));
    Edit5 = place<ui::Edit>(f8, "Edit5", 100, 66, 40, 22, sj("♪"));
    Edit7 = place<ui::Edit>(f8, "Edit7", 144, 66, 40, 22, sj("♪"));
    auto* f11 = place<ui::GroupBox>(in1, "GroupBox17", 4, 328, 300, 46, sj("Ｆ１１キー（Delキー/Clsキー）"));
    CheckBox47 = place<ui::CheckBox>(f11, "CheckBox47", 8, 18, 280, 20, sj("Ｄｅｌキー/Clsキーにする。"));
    auto* limit = place<ui::GroupBox>(in1, "GroupBox18", 312, 4, 316, 70, sj("入力時間の指定"));
    CheckBox15 = place<ui::CheckBox>(limit, "CheckBox15", 8, 18, 100, 20, sj("赤表示する"));
    CheckBox23 = place<ui::CheckBox>(limit, "CheckBox23", 112, 18, 196, 20, sj("自動的にEnterし、表示する"));
    Edit16 = place<ui::Edit>(limit, "Edit16", 8, 42, 40, 22, sj("15"));
    place<ui::Label>(limit, "Label45", 68, 45, 30, 14, sj("秒"));

    ui::TabSheet* in2 = TabInput2;
    auto* autoShow = place<ui::GroupBox>(in2, "GroupBox33", 212, 104, 200, 94, sj("自動的に表示に流す"));
    CheckBox63 = place<ui::CheckBox>(autoShow, "CheckBox63", 8, 18, 186, 20, sj("確定で自動的に表示する。"));
    auto* skill = place<ui::GroupBox>(in2, "GroupBox34", 212, 202, 200, 46, sj("入力技能判定"));
    CheckBox74 = place<ui::CheckBox>(skill, "CheckBox74", 8, 18, 186, 20, sj("入力技能判定パレット"));
    auto* reading = place<ui::GroupBox>(in2, "GroupBox35", 420, 4, 210, 182, sj("F1キーで漢字変換の入力読みを挿入"));
    CheckBox58 = place<ui::CheckBox>(reading, "CheckBox58", 8, 18, 196, 20, sj("下の文字で入力読みを囲う"));
    CheckBox59 = place<ui::CheckBox>(reading, "CheckBox59", 8, 42, 196, 20, sj("ルビにする（`r`sで囲う）"));
    auto* colours = place<ui::GroupBox>(in2, "GroupBox36", 420, 190, 210, 70, sj("漢字変換色"));
    place<ui::Label>(colours, "Label46", 8, 18, 196, 14, sj("●変換中の文字の色を指定します。"));
    Button27 = place<ui::Button>(colours, "Button27", 8, 38, 80, 24, sj("文字色"));
    Button34 = place<ui::Button>(colours, "Button34", 92, 38, 80, 24, sj("背景色"));

    RichEdit1->setMaxLength(254);
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit1KeyDown(key, shift); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    Button27->OnClick = [this]() { Button27Click(); };
    Button34->OnClick = [this]() { Button34Click(); };
    Edit18->OnKeyPress = [this](char& key) { Edit18KeyPress(key); };
    Edit19->OnKeyPress = [this](char& key) { Edit19KeyPress(key); };
    CheckBox43->OnClick = [this]() { CheckBox43Click(); };
    CheckBox52->OnClick = [this]() { CheckBox52Click(); };
    CheckBox47->OnClick = [this]() { CheckBox47Click(); };
}

// ---------------------------------------------------------------------------
// Key-down: the prologue every key runs, then the key map.

void Tvesk2e::StartInputTimes()
{
    // A limit that is not a number stops the key here (the conversion error
    // is shown once).
    if ((CheckBox15->Checked() || CheckBox23->Checked()) && Timer3->Interval() == 0)
        Timer3->setInterval(limitMs(text::strToInt(Edit16->Text())));
    if (CheckBox20->Checked() && !InputStartTaken) {
        InputStartTaken = true;
        InputStartTime = services_.clock().now();
    }
}

void Tvesk2e::RichEdit1KeyDown(int& key, ui::ShiftState shift)
{
    StartInputTimes();
    if (CheckBox74->Checked()) {
        grow(SkillCounters.KeyStrokeCount, 1);
        if (key == kVkBack)
            grow(SkillCounters.BackSpaceCount, 1);
    }

    if (SharedKeyDown(InputPartTarget(), key, shift.shift))
        return;
    const bool readingCapture = CheckBox58->Checked() || CheckBox59->Checked();
    switch (key) {
    case kVkEscape: EraseInputByEsc(); return;
    case kVkF1:
        if (readingCapture) {
            InsertCapturedReading();
            return;
        }
        PutMemoRow(key);
        return;
    case kVkF12: CommitWithEmptyLineAhead(); return;
    default: break;
    }
    if (key > kVkF1 && key <= kVkF6) {
        PutMemoRow(key);
        return;
    }
    // Every other key, F10 among them: the reading capture follows it.
    if (readingCapture && key == ui::kVkReturn && shift.ctrl)
        ReadingCaret += 2;
}

void Tvesk2e::PutMemoRow(int key) { PutMemoRowInto(*RichEdit1, key); }

Tvesk2e::InputTarget Tvesk2e::InputPartTarget()
{
    InputTarget t;
    t.box = RichEdit1;
    t.anchor = &ReadingAnchor;
    t.caret = &ReadingCaret;
    t.inputPart = true;
    return t;
}

namespace {

// The shared keys work on the target while a step runs, and on the input
// part again after it, however the step ends.
class KeysOn {
public:
    KeysOn(Tvesk2e::KeySteps& steps, const Tvesk2e::InputTarget& t) : steps_(steps) { steps_.target(&t); }
    ~KeysOn() { steps_.target(nullptr); }
    KeysOn(const KeysOn&) = delete;
    KeysOn& operator=(const KeysOn&) = delete;

private:
    Tvesk2e::KeySteps& steps_;
};

} // namespace

bool Tvesk2e::SharedKeyDown(const InputTarget& target, int key, bool shift)
{
    KeysOn on(keySteps, target);
    return inputKeys.keyDown(key, shift);
}

void Tvesk2e::ResetInputCharSize(const InputTarget& target)
{
    KeysOn on(keySteps, target);
    inputKeys.resetInputCharSize();
}

void Tvesk2e::PutMemoRowInto(ui::RichEdit& box, int key)
{
    if (!program_.toolWindowsCreated())
        return;
    const TForm5::MemoRow row = program_.functionKeyMemoWindow().memoOfKey(key);
    if (row.text)
        putText(box, row.text->Text(), row.clearFirst->Checked());
}

void Tvesk2e::ResetReading()
{
    CapturedReading.clear();
    ReadingAnchor = 0;
    ReadingCaret = 0;
}

void Tvesk2e::EraseInputByEsc() { EraseInputByEsc(InputPartTarget()); }

void Tvesk2e::EraseInputByEsc(const InputTarget& target)
{
    ui::RichEdit& box = *target.box;
    AutoSendPaused = true;
    if (target.inputPart && CheckBox74->Checked()) {
        grow(SkillCounters.EscCount, 1);
        grow(SkillCounters.EscBytes, bytesOf(box.Text()));
    }
    ResetInputCharSize(target);
    // The box's own cut, so that Ctrl+Z brings the input back; an empty
    // input cuts nothing and leaves the clipboard as it was.
    box.selectAll();
    const Bytes cut = box.cutSelection();
    if (!cut.empty())
        services_.clipboard.setText(cut);
    if (CheckBox15->Checked() || CheckBox23->Checked()) {
        Timer3->setInterval(0);
        SetBorderColour(ui::clBtnFace);
    }
    InputStartTaken = false;
    if (CheckBox58->Checked() || CheckBox59->Checked()) {
        CapturedReading.clear();
        *target.anchor = 0;
        *target.caret = 0;
    }
    if (CheckBox70->Checked())
        speakerNameIntoEmptyFirstLine(box, Edit31->Text());
}

void Tvesk2e::DeleteOrClearByF11(bool shifted) { inputKeys.deleteOrClear(shifted); }

void Tvesk2e::KeySteps::target(const InputTarget* t)
{
    target_ = t;
    caption::forms::InputPartControls c = controls();
    c.input = t ? t->box : w_.RichEdit1;
    attach(c);
}

void Tvesk2e::KeySteps::putMemoRow(int key) { w_.PutMemoRowInto(target_ ? *target_->box : *w_.RichEdit1, key); }

std::string Tvesk2e::KeySteps::speakerName() const { return w_.Edit31->Text(); }

void Tvesk2e::KeySteps::undoLastInput(bool after)
{
    if (target_ && target_->undo)
        target_->undo(after);
    else
        w_.UndoLastInput(after);
}

// In send-to-all mode without the own echo the own display shows no own
// line, so it takes no command either; the members still do.
bool Tvesk2e::KeySteps::showsOwnLines() const { return w_.commitRoad.showsOwnLines(); }

void Tvesk2e::KeySteps::deleteLastDisplayedChar() { w_.DeleteLastDisplayedChar(); }

void Tvesk2e::KeySteps::clearScreen() { w_.ClearScreen(); }

void Tvesk2e::KeySteps::displayEditedByKey(long long bytes)
{
    if (w_.CheckBox74->Checked())
        grow(w_.SkillCounters.EnterBytes, bytes);
}

void Tvesk2e::KeySteps::sendEditCommand(bool clear)
{
    w_.SendEditCommand(lan::editCommandText(clear ? lan::EditCommandKind::Cls : lan::EditCommandKind::Del));
}

void Tvesk2e::CommitWithEmptyLineAhead() { CommitWithEmptyLineAhead(InputPartTarget()); }

void Tvesk2e::CommitWithEmptyLineAhead(const InputTarget& target)
{
    ui::RichEdit& box = *target.box;
    const Bytes whole = box.Text();
    if (target.inputPart && CheckBox74->Checked()) {
        grow(SkillCounters.EnterCount, 1);
        if (CheckBox8->Checked())
            grow(SkillCounters.EnterBytes, whole.empty() ? 4 : bytesOf(whole) + 2);
        else
            grow(SkillCounters.EnterBytes, bytesOf(whole) + 4);
    }
    if (CheckBox58->Checked() || CheckBox59->Checked()) {
        CapturedReading.clear();
        *target.anchor = 0;
        *target.caret = 0;
        ImeComposing = false;
    }
    const std::size_t caret = std::min(static_cast<std::size_t>(std::max(0, box.SelStart())), whole.size());
    const Bytes ahead = whole.substr(0, caret);
    const Bytes behind = whole.substr(caret);

    RichEdit2->SetFocus();
    box.clear();
    box.SetFocus();
    CommitInputPart(box); // the empty line ahead

    // A text the commit refuses stays in the box; the empty line behind it
    // must not take its place.
    auto commitAndTrail = [this, &box](const Bytes& text) {
        box.setText(text);
        box.setSelStart(bytesOf(text));
        CommitInputPart(box);
        const bool refused = text.size() > caption::kMostCommitBytes && box.Text() == text;
        if (CheckBox13->Checked() && !refused) {
            box.clear();
            CommitInputPart(box);
        }
        return !refused;
    };
    const Bytes sent = CheckBox53->Checked() ? ahead : whole;
    if (CheckBox53->Checked()) {
        if (commitAndTrail(ahead)) {
            box.setText(behind);
            box.setSelStart(0);
        }
    } else {
        commitAndTrail(whole);
    }
    speakerNameIntoEmptyFirstLine(box, Edit31->Text());
    if (target.recordsF12 && CheckBox32->Checked())
        AppendRecordLine(RecordTime() + sj(",[自分],") + sj(CheckBox13->Checked() ? "（前後空行Ｆ１２）" : "（Ｆ１２）") +
                         sent);
}

// ---------------------------------------------------------------------------
// Key-press: Enter.

void Tvesk2e::RichEdit1KeyPress(char& key)
{
    if (key != 13)
        return;
    // Swallowed even when a step below stops at a conversion error: the
    // Enter never becomes a line break of the input.
    key = 0;
    ResetInputCharSize(InputPartTarget());
    if (Timer1->Interval() == 0) {
        Screen.scroll().ScrollTickMs = text::strToInt(Edit11->Text());
        Timer1->setInterval(Screen.scroll().ScrollTickMs);
    }
    if (CheckBox85->Checked())
        endCorrectionMode(); // replays what the mode held back
    if (CheckBox58->Checked() || CheckBox59->Checked())
        ResetReading();
    if (CheckBox74->Checked()) {
        const Bytes input = RichEdit1->Text();
        grow(SkillCounters.EnterCount, 1);
        if (CheckBox8->Checked())
            grow(SkillCounters.EnterBytes, input.empty() ? 2 : bytesOf(input));
        else
            grow(SkillCounters.EnterBytes, bytesOf(input) + 2);
    }
    CommitOnEnter();
}

// ---------------------------------------------------------------------------
// Key-up: every key let go, whatever it is.

void Tvesk2e::RichEdit1KeyUp(int key)
{
    if (CheckBox74->Checked()) {
        // A conversion is a run of conversion keys: the first of a run
        // counts one more conversion.
        if (key == kVkConvert) {
            grow(SkillCounters.ConvertKeyCount, 1);
            if (ConversionRunMark)
                grow(SkillCounters.ConversionCount, 1);
            ConversionRunMark = false;
        } else {
            ConversionRunMark = true;
        }
        // The space bar converts too, unless it follows a blank.
        if (key == kVkSpace) {
            const Bytes input = RichEdit1->Text();
            const bool afterBlank = input.ends_with(sj("　")) || input.ends_with(' ');
            if (!afterBlank) {
                grow(SkillCounters.ConvertKeyCount, 1);
                if (SpaceRunMark)
                    grow(SkillCounters.ConversionCount, 1);
            }
            SpaceRunMark = false;
        } else {
            SpaceRunMark = true;
        }
    }
    if (CheckBox63->Checked() && (key == kVkBack || key == kVkEscape || key == kVkDelete))
        ErasedByKey = !RichEdit1->Text().empty();
    if (CheckBox58->Checked() || CheckBox59->Checked()) {
        if (key == kVkConvert)
            ImeComposing = true;
        if (!ImeComposing && key >= kVkEnd && key <= kVkDown)
            ReadingCaret = RichEdit1->SelStart();
    }
    SendMonitorText(key);
}

void Tvesk2e::SendMonitorText(int key) { SendMonitorText(RichEdit1->Text(), key); }

void Tvesk2e::SendMonitorText(const Bytes& input, int key)
{
    lan::sendMonitorTexts(LanStation, {Edit35->Text(), input, key, CheckBox12->Checked()},
                          lan::inputEditionEraseMark());
}

// ---------------------------------------------------------------------------
// The conversion colours, the window size, the memo rows' switches.

void Tvesk2e::SetConversionColour(bool background)
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    std::vector<ui::RichEdit*> boxes{RichEdit1};
    if (program_.toolWindowsCreated()) {
        TForm14& sub = program_.subInputWindow();
        boxes.push_back(sub.RichEdit1);
        boxes.push_back(sub.RichEdit2);
    }
    boxes.push_back(RichEdit2);
    for (ui::RichEdit* box : boxes) {
        ui::RichEdit::CompositionColours colours = box->compositionColours();
        if (background)
            colours[1].background = ColorDialog1.Color;
        else
            colours[1].text = ColorDialog1.Color;
        box->setCompositionColours(colours);
    }
}

void Tvesk2e::Button27Click() { SetConversionColour(false); }
void Tvesk2e::Button34Click() { SetConversionColour(true); }

void Tvesk2e::Edit18KeyPress(char& key)
{
    if (key == 13)
        setWidth(text::strToInt(Edit18->Text()));
}

void Tvesk2e::Edit19KeyPress(char& key)
{
    if (key == 13)
        setHeight(text::strToInt(Edit19->Text()));
}

namespace {

// A key of fixed meaning shows its label in the memo window in place of
// its memo row.
void showKeyUse(Tvesk2e& w, bool fixed, int key, ui::Label* TForm5::*label)
{
    if (!w.program().toolWindowsCreated())
        return;
    TForm5& memo = w.program().functionKeyMemoWindow();
    (memo.*label)->setVisible(fixed);
    const TForm5::MemoRow row = memo.memoOfKey(key);
    row.text->setVisible(!fixed);
    row.clearFirst->setVisible(!fixed);
}

} // namespace

void Tvesk2e::CheckBox43Click() { showKeyUse(*this, CheckBox43->Checked(), kVkF8, &TForm5::Label1); }

void Tvesk2e::CheckBox52Click() { showKeyUse(*this, CheckBox52->Checked(), kVkF7, &TForm5::Label3); }

void Tvesk2e::CheckBox47Click()
{
    const bool on = CheckBox47->Checked();
    showKeyUse(*this, on, kVkF11, &TForm5::Label4);
    if (!on || !CheckBox40->Checked())
        return;
    // A redraw after an undo that follows F11 would drop the screen to its
    // last row at once.
    CheckBox40->setChecked(false);
    if (Startup.settled())
        warn(sj("「表示２」ページの「Ｕｎｄｏの表示方法」の「描画する」のチェックを外しました。\n"
                "チェックを入れておくとＦ１１キーを使った後にＵｎｄｏすると\n"
                "表示が一気に最下段まで下がるためです。"));
}

// ---- committing an input

void Tvesk2e::wireCommit()
{
    ui::TabSheet* in2 = TabInput2;
    auto* sending = place<ui::GroupBox>(in2, "GroupBox31", 212, 4, 200, 46, sj("入力文の送り方"));
    CheckBox53 = place<ui::CheckBox>(sending, "CheckBox53", 8, 18, 186, 20, sj("カーソルより前の文を送る。"));
    auto* blankLines = place<ui::GroupBox>(in2, "GroupBox32", 212, 54, 200, 46, sj("自動的に空行を入れる"));
    CheckBox64 = place<ui::CheckBox>(blankLines, "CheckBox64", 8, 18, 186, 20, sj("「。」で自動改行する。"));

    wireEditCommands();

    CheckBox8->OnClick = [this]() { CheckBox8Click(); };
    Edit68->OnChange = [this]() { Edit68Change(); };
}

namespace {

// Where the first "。" of an input starts, walked character by character
// so that the byte pair inside another double-byte character never
// matches; npos when there is none.
std::size_t firstFullStop(const Bytes& input)
{
    static const Bytes stop = sj("。");
    for (std::size_t i = 0; i < input.size(); i += text::charLengthAt(input, i))
        if (input.compare(i, stop.size(), stop) == 0)
            return i;
    return Bytes::npos;
}

bool firstLineIsEmpty(const Bytes& t) { return t.empty() || t.starts_with("\r\n"); }

} // namespace

Bytes Tvesk2e::RecordTime() const { return timeOfDayText(services_.timeOfDay().msSinceMidnight()); }

void Tvesk2e::AppendRecordLine(const Bytes& line)
{
    // Peers can make these as often as they send: the page keeps its
    // newest lines, as the page's own log does.
    Explanation->appendLine(line);
}

namespace {

// The box a commit takes its text from is the box it empties, whichever
// control holds the focus meanwhile.
class CommittingFrom {
public:
    CommittingFrom(ui::RichEdit*& slot, ui::RichEdit& box) : slot_(slot), saved_(slot) { slot_ = &box; }
    ~CommittingFrom() { slot_ = saved_; }
    CommittingFrom(const CommittingFrom&) = delete;
    CommittingFrom& operator=(const CommittingFrom&) = delete;

private:
    ui::RichEdit*& slot_;
    ui::RichEdit* saved_;
};

} // namespace

void Tvesk2e::CommitInputPart() { CommitInputPart(*RichEdit1); }
void Tvesk2e::CommitOnEnter() { CommitOnEnter(*RichEdit1); }
void Tvesk2e::CommitBySentences() { CommitBySentences(*RichEdit1); }

bool Tvesk2e::SendInputLineFrom(ui::RichEdit& box, const Bytes& text)
{
    CommittingFrom from(CommittingBox, box);
    return SendInputLine(text);
}

void Tvesk2e::CommitInputPart(ui::RichEdit& box)
{
    CommittingFrom from(CommittingBox, box);
    if (CheckBox53->Checked() && !CheckBox64->Checked()) {
        const int caret = box.SelStart();
        box.setSelStart(0);
        box.setSelLength(caret);
        SendInputLine(box.SelText());
        return;
    }
    // With "カーソルより前の文を送る。" the commit deletes only the
    // selection: the whole text it sends is the selection then, or it
    // would stay in the box to be sent again.
    if (CheckBox53->Checked())
        box.selectAll();
    SendInputLine(box.Text());
}

void Tvesk2e::CommitOnEnter(ui::RichEdit& box)
{
    CommittingFrom from(CommittingBox, box);
    if (!CheckBox64->Checked() || !CheckBox8->Checked()) {
        CommitInputPart(box);
        return;
    }
    if (!CheckBox53->Checked()) {
        CommitBySentences(box);
        return;
    }
    // The text behind the caret waits while the sentences before it go.
    const Bytes all = box.Text();
    const std::size_t caret = std::min(static_cast<std::size_t>(std::max(0, box.SelStart())), all.size());
    Bytes behind = all.substr(caret);
    box.setSelStart(static_cast<int>(caret));
    box.setSelLength(static_cast<int>(all.size() - caret));
    box.setSelText({});
    CommitBySentences(box);
    if (behind.starts_with("\r\n"))
        behind.erase(0, 2);
    box.setText(behind);
    box.setSelStart(0);
    box.setSelLength(0);
}

void Tvesk2e::CommitBySentences(ui::RichEdit& box)
{
    CommittingFrom from(CommittingBox, box);
    if (firstFullStop(box.Text()) == Bytes::npos) {
        CommitInputPart(box);
        return;
    }
    for (std::size_t at; (at = firstFullStop(box.Text())) != Bytes::npos;) {
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(at + sj("。").size()));
        // A sentence too long to go stays in the box, and so does all after
        // it: going on would refuse it again for ever.
        if (SendSentence(box.SelText(), box))
            return;
    }
    if (!box.Text().empty())
        CommitInputPart(box);
}

void Tvesk2e::showOwnLine(const Bytes& text)
{
    const bool palette = CheckBox21->Checked();
    StaticInputScope input(*this);
    if (program_.toolWindowsCreated() && program_.subInputWindow().CheckBox45->Checked()) {
        if (palette)
            Screen.buffer().pushLine(text);
        else
            AppendTextToDisplay(text);
        return;
    }
    Screen.buffer().pushLine(text);
    if (palette)
        return;
    const bool join = CheckBox8->Checked();
    if (Screen.options().endMarks == caption::EndMarks::InputPosition)
        // A text ends with a line break before the mark moves.
        Screen.appendAtEndMark(text, join, true);
    else
        Screen.append(text, join);
}

void Tvesk2e::SendTextToMembers(const Bytes& line)
{
    const int startMs = InputStartTime.time.msSinceMidnight();
    LanStation.sendCaptionLine(line, startMs);
    InputStartTaken = false;
    if (!CheckBox73->Checked() && CheckBox60->Checked()) {
        const Bytes sent = CheckBox20->Checked() ? timePrefix(startMs) + line : line;
        LanStation.relayToDualStart(PortRole::Text, LanStation.encipherIfOn(sent));
    }
}

bool Tvesk2e::SendInputLine(const Bytes& input) { return commitRoad.commit(input); }

bool Tvesk2e::SendSentence(const Bytes& sentence, const ui::RichEdit& box)
{
    SentenceSplitting = true;
    const bool refused = SendInputLine(sentence);
    if (!refused && !box.Text().starts_with("\r\n"))
        SendInputLine({});
    SentenceSplitting = false;
    return refused;
}

void Tvesk2e::CommitSteps::refuseTooLong() { w_.warn(sj("全角256字以上の文字を送ろうとした。")); }

void Tvesk2e::CommitSteps::commitStarts()
{
    w_.AutoSendPaused = false;
    w_.ErasedByKey = false;
    w_.OwnLineNewest = true;
}

bool Tvesk2e::CommitSteps::sendToAll() const { return w_.CheckBox73->Checked(); }

bool Tvesk2e::CommitSteps::localEcho() const { return w_.CheckBox33->Checked(); }

void Tvesk2e::CommitSteps::showOwnLine(const std::string& text) { w_.showOwnLine(text); }

bool Tvesk2e::CommitSteps::hasPartner() const { return w_.MemberTable.HasPartner; }

void Tvesk2e::CommitSteps::sendToPartnerMonitor(const std::string& text) { w_.LanStation.sendToPartnerMonitor(text); }

bool Tvesk2e::CommitSteps::copiesCommits() const { return w_.CheckBox41->Checked(); }

void Tvesk2e::CommitSteps::copyCommit(const std::string& text)
{
    w_.RichEdit5->clear();
    w_.RichEdit5->addLine(text);
    w_.RichEdit5->selectAll();
    // A clipboard another program holds open costs the copy, never the
    // commit.
    try {
        w_.services_.clipboard.setText(w_.RichEdit5->SelText());
    } catch (const std::exception&) {
    }
}

bool Tvesk2e::CommitSteps::lanInput() const { return w_.CheckBox22->Checked(); }

bool Tvesk2e::CommitSteps::toPalette() const { return w_.CheckBox21->Checked(); }

void Tvesk2e::CommitSteps::sendToPalette(const std::string& text)
{
    const Bytes own = w_.RecordTime() + sj(",[自分],");
    w_.SendTextToPalette(text);
    if (w_.CheckBox32->Checked())
        w_.AppendRecordLine(own + sj("（修正パレットに送信）") + text);
}

void Tvesk2e::CommitSteps::sendToMembers(const std::string& text)
{
    Tvesk2e& w = w_;
    const Bytes own = w.RecordTime() + sj(",[自分],");
    const app::LocalDateTime started = w.InputStartTime;
    w.SendTextToMembers(text);
    if (w.CheckBox32->Checked())
        w.AppendRecordLine(own + text);
    if (w.CheckBox20->Checked())
        w.AppendRecordLine(FormatTimeStamp(w.RecordTime()) + "," +
                           FormatTimeStamp(timeOfDayText(started.time.msSinceMidnight())) + "," + text);
}

void Tvesk2e::CommitSteps::commitEnds()
{
    Tvesk2e& w = w_;
    w.emptyCommittingBox();
    if (w.CheckBox15->Checked() || w.CheckBox23->Checked()) {
        // Stopped is an interval of 0: the next input's first key or
        // change starts it again.
        w.Timer3->setInterval(0);
        w.SetBorderColour(ui::clBtnFace);
    }
    w.InputStartTaken = false;
}

void Tvesk2e::emptyCommittingBox()
{
    ui::RichEdit* box = RichEdit1;
    if (CommittingBox) {
        box = CommittingBox;
    } else if (program_.toolWindowsCreated()) {
        TForm14& sub = program_.subInputWindow();
        if (sub.RichEdit1->Focused())
            box = sub.RichEdit1;
        else if (sub.RichEdit2->Focused())
            box = sub.RichEdit2;
    }
    if (CheckBox53->Checked() || SentenceSplitting)
        box->setSelText({});
    else
        box->clear();
    const Bytes speaker = Edit31->Text();
    if (!speaker.empty() && firstLineIsEmpty(box->Text())) {
        box->setText(speaker + box->Text());
        box->setSelStart(static_cast<int>(speaker.size()));
        box->setSelLength(0);
    }
}

void Tvesk2e::Edit68Change()
{
    if (Edit68->Text().empty()) {
        Edit68->setText("500"); // its own change sets the interval
        return;
    }
    // A text that is no number raises the conversion error before the
    // timer is touched: it keeps its interval.
    Timer4->setInterval(text::strToInt(Edit68->Text()));
    Timer4->setEnabled(true);
}

} // namespace mirelo::input
