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

bool Tvesk2e::SendInputLine(const Bytes& input)
{
    if (input.size() > kMostCommitBytes) {
        warn(sj("全角256字以上の文字を送ろうとした。"));
        return true;
    }
    AutoSendPaused = false;
    ErasedByKey = false;
    Bytes text = SanitizeReceivedText(input);
    Screen.buffer().LengthHistoryPaused = false;
    OwnLineNewest = true;
    if (!CheckBox73->Checked() || CheckBox33->Checked())
        showOwnLine(text);
    if (MemberTable.HasPartner)
        LanStation.sendToPartnerMonitor(" ");
    if (text.empty())
        text = emptyLineToken();
    if (CheckBox41->Checked() && text != emptyLineToken()) {
        RichEdit5->clear();
        RichEdit5->addLine(text);
        RichEdit5->selectAll();
        // A clipboard another program holds open costs the copy, never the
        // commit.
        try {
            services_.clipboard.setText(RichEdit5->SelText());
        } catch (const std::exception&) {
        }
    }
    if (CheckBox22->Checked()) {
        const Bytes own = RecordTime() + sj(",[自分],");
        if (CheckBox21->Checked()) {
            SendTextToPalette(text);
            if (CheckBox32->Checked())
                AppendRecordLine(own + sj("（修正パレットに送信）") + text);
        } else {
            const app::LocalDateTime started = InputStartTime;
            SendTextToMembers(text);
            if (CheckBox32->Checked())
                AppendRecordLine(own + text);
            if (CheckBox20->Checked())
                AppendRecordLine(FormatTimeStamp(RecordTime()) + "," +
                                 FormatTimeStamp(timeOfDayText(started.time.msSinceMidnight())) + "," + text);
        }
    }
    emptyCommittingBox();
    if (CheckBox15->Checked() || CheckBox23->Checked()) {
        // Stopped is an interval of 0: the next input's first key or
        // change starts it again.
        Timer3->setInterval(0);
        SetBorderColour(ui::clBtnFace);
    }
    InputStartTaken = false;
    return false;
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

void Tvesk2e::putBackTakenText(bool putBehind)
{
    Bytes taken = Screen.buffer().LineHistory[0];
    if (taken == emptyLineToken()) {
        // Without "入力部内で改行する。" an empty line puts nothing back.
        if (!CheckBox35->Checked())
            return;
        taken.clear();
    }
    RichEdit1->setText(caption::inputWithTakenBack(RichEdit1->Text(), taken, putBehind,
                                                   {CheckBox35->Checked(), CheckBox36->Checked()}));
    caretToEnd(*RichEdit1);
}

void Tvesk2e::UndoLastInput(bool putBehind)
{
    if (CheckBox32->Checked())
        AppendRecordLine(RecordTime() + sj(",[自分],（Ｕｎｄｏ）"));
    AutoSendPaused = true;
    if (!OwnLineNewest && !CheckBox11->Checked())
        return;
    if (CheckBox73->Checked() && !CheckBox33->Checked()) {
        // Nothing of the line is shown here: the channel takes it back.
        SendUndo();
        putBackTakenText(putBehind);
        return;
    }
    const std::optional<std::size_t> removed = Screen.removeNewestChange();
    if (!removed)
        return;
    if (CheckBox74->Checked()) {
        ++SkillCounters.UndoCount;
        SkillCounters.UndoBytes += static_cast<std::int32_t>(*removed);
    }
    putBackTakenText(putBehind);
    caption::popHistory(Screen.buffer().LineHistory);
    if (CheckBox22->Checked()) {
        const Bytes undo = editCommandText(EditCommandKind::Undo);
        LanStation.sendToMembers(PortRole::EditCommand, undo);
        if (CheckBox60->Checked())
            LanStation.relayToDualStart(PortRole::EditCommand, undo);
    }
    caretToEnd(*RichEdit2);
    Screen.redrawAfterUndo();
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
