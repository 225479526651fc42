// Committing an input: taking the text out of its box, the line's own
// display with the end marks, the send to the members or the palettes and
// the record lines; and taking displayed text back (own undo, received
// undo, "del").
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/caption/undo.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <exception>

namespace mirelo::input {

using text::sj;
using ui::place;

void Tvesk2e::wireCommit()
{
    ui::TabSheet* in2 = TabInput2;
    auto* sending = place<ui::GroupBox>(in2, "GroupBox31", 212, 4, 200, 46, sj("入力文の送り方"));
    CheckBox53 = place<ui::CheckBox>(sending, "CheckBox53", 8, 18, 186, 20, sj("カーソルより前の文を送る。"));
    auto* blankLines = place<ui::GroupBox>(in2, "GroupBox32", 212, 54, 200, 46, sj("自動的に空行を入れる"));
    CheckBox64 = place<ui::CheckBox>(blankLines, "CheckBox64", 8, 18, 186, 20, sj("「。」で自動改行する。"));

    ui::TabSheet* in1 = TabInput1;
    auto* undoTarget = place<ui::GroupBox>(in1, "GroupBox11", 312, 78, 316, 62, sj("Ｕｎｄｏの対象"));
    CheckBox11 = place<ui::CheckBox>(undoTarget, "CheckBox11", 8, 18, 200, 20, sj("Ｕｎｄｏの対象にする"), true);
    place<ui::Label>(undoTarget, "Label41", 8, 42, 200, 14, sj("●他の人の入力も"));
    auto* undoBreak = place<ui::GroupBox>(in1, "GroupBox12", 312, 144, 316, 70, sj("改行のＵｎｄｏ（Ｆ９）の方法"));
    CheckBox35 = place<ui::CheckBox>(undoBreak, "CheckBox35", 8, 18, 300, 20, sj("入力部内で改行する。"));
    CheckBox36 = place<ui::CheckBox>(undoBreak, "CheckBox36", 8, 42, 300, 20, sj("「空行のみ改行」を指定した時"));

    auto* undoRedraw = place<ui::GroupBox>(TabDisplay2, "GroupBox29", 260, 234, 250, 46, sj("Ｕｎｄｏの表示方法"));
    CheckBox40 = place<ui::CheckBox>(undoRedraw, "CheckBox40", 8, 18, 234, 20, sj("再描画する（従来と同じ）"), true);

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

void caretToEnd(ui::Memo& box)
{
    box.setSelStart(static_cast<int>(box.Text().size()));
    box.setSelLength(0);
}

} // namespace

bool InputScreenView::redrawsAfterUndo() const { return w_.CheckBox40->Checked(); }

Bytes Tvesk2e::RecordTime() const { return timeOfDayText(services_.timeOfDay().msSinceMidnight()); }

void Tvesk2e::AppendRecordLine(const Bytes& line)
{
    // Peers can make these as often as they send: the page keeps its
    // newest lines, as the page's own log does.
    Explanation->appendLine(line);
}

void Tvesk2e::CommitInputPart()
{
    ui::RichEdit& box = *RichEdit1;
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

void Tvesk2e::CommitOnEnter()
{
    if (!CheckBox64->Checked() || !CheckBox8->Checked()) {
        CommitInputPart();
        return;
    }
    if (!CheckBox53->Checked()) {
        CommitBySentences();
        return;
    }
    // The text behind the caret waits while the sentences before it go.
    ui::RichEdit& box = *RichEdit1;
    const Bytes all = box.Text();
    const std::size_t caret = std::min(static_cast<std::size_t>(std::max(0, box.SelStart())), all.size());
    Bytes behind = all.substr(caret);
    box.setSelStart(static_cast<int>(caret));
    box.setSelLength(static_cast<int>(all.size() - caret));
    box.setSelText({});
    CommitBySentences();
    if (behind.starts_with("\r\n"))
        behind.erase(0, 2);
    box.setText(behind);
    box.setSelStart(0);
    box.setSelLength(0);
}

void Tvesk2e::CommitBySentences()
{
    ui::RichEdit& box = *RichEdit1;
    if (firstFullStop(box.Text()) == Bytes::npos) {
        CommitInputPart();
        return;
    }
    for (std::size_t at; (at = firstFullStop(box.Text())) != Bytes::npos;) {
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(at + sj("。").size()));
        SentenceSplitting = true;
        // A sentence too long to go stays in the box, and so does all after
        // it: going on would refuse it again for ever.
        if (SendInputLine(box.SelText())) {
            SentenceSplitting = false;
            return;
        }
        if (!box.Text().starts_with("\r\n"))
            SendInputLine({});
        SentenceSplitting = false;
    }
    if (!box.Text().empty())
        CommitInputPart();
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

void Tvesk2e::SendUndo() { LanStation.sendUndo(); }

bool Tvesk2e::SendInputLine(const Bytes& input) { return commitRoad.commit(input); }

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
    if (program_.toolWindowsCreated()) {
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

void Tvesk2e::UndoLastInput(bool putBehind) { commitRoad.undo(putBehind); }

void Tvesk2e::CommitSteps::undoAsked()
{
    if (w_.CheckBox32->Checked())
        w_.AppendRecordLine(w_.RecordTime() + sj(",[自分],（Ｕｎｄｏ）"));
    w_.AutoSendPaused = true;
}

bool Tvesk2e::CommitSteps::undoAllowed() const { return w_.OwnLineNewest || w_.CheckBox11->Checked(); }

caption::TakeBackOptions Tvesk2e::CommitSteps::takeBackOptions() const
{
    return {w_.CheckBox35->Checked(), w_.CheckBox36->Checked()};
}

std::string Tvesk2e::CommitSteps::inputText() const { return w_.RichEdit1->Text(); }

void Tvesk2e::CommitSteps::setInputText(const std::string& text)
{
    w_.RichEdit1->setText(text);
    caretToEnd(*w_.RichEdit1);
}

void Tvesk2e::CommitSteps::undone(std::size_t bytes)
{
    if (w_.CheckBox74->Checked()) {
        ++w_.SkillCounters.UndoCount;
        w_.SkillCounters.UndoBytes += static_cast<std::int32_t>(bytes);
    }
}

// Nothing of the line is shown here: the channel takes it back.
void Tvesk2e::CommitSteps::sendUndoToChannel() { w_.SendUndo(); }

void Tvesk2e::CommitSteps::sendUndoToMembers()
{
    const Bytes undo = editCommandText(EditCommandKind::Undo);
    w_.LanStation.sendToMembers(PortRole::EditCommand, undo);
    if (w_.CheckBox60->Checked())
        w_.LanStation.relayToDualStart(PortRole::EditCommand, undo);
}

void Tvesk2e::CheckBox8Click()
{
    caption::ScrollState& s = Screen.scroll();
    const bool join = CheckBox8->Checked();
    // The mark shows where the next input goes, which the switch moves;
    // and with the marks an input is two changes or three by the mode it
    // was shown in: no undo reaches behind the switch then.
    const bool marks = Screen.options().endMarks == caption::EndMarks::InputPosition;
    const bool markMoves = marks && Screen.removeEndMark(!join);
    if (join) {
        CheckBox84->setChecked(false);
        if (s.LineCount < caption::kDisplayBoxEmptyLines) {
            RichEdit2->addLine(sj("＜空行のみ改行のための行追加しました＞"));
            for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
                RichEdit2->addLine({});
            s.LineCount = s.ShownLine = RichEdit2->lineCount();
            s.SubStep = 0;
            ResetLineHistory();
            RedrawScreen1();
            RedrawScreen2();
        }
    } else if (CheckBox64->Checked()) {
        CheckBox64->setChecked(false);
        if (LayoutReady)
            warn(sj("「。」で自動改行は、「空行のみ改行」の時に有効です。\n"
                    "「入力２」ページの『「。」で自動改行する』のチェックを外しました。"));
    }
    if (markMoves)
        Screen.setEndMark(join);
    if (marks)
        ResetLineHistory();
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

void Tvesk2e::ApplyReceivedUndo()
{
    OwnLineNewest = true;
    const std::optional<std::size_t> removed = Screen.applyReceivedUndo();
    if (removed && CheckBox74->Checked()) {
        ++SkillCounters.ReceivedUndoCount;
        SkillCounters.ReceivedUndoBytes += static_cast<std::int32_t>(*removed);
    }
}

void Tvesk2e::DeleteLastDisplayedChar() { Screen.deleteLastCharacter(); }

void Tvesk2e::ClearScreen() { Screen.clear(); }

} // namespace mirelo::input
