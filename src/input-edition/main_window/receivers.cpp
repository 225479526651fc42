// The main ports' receivers and senders: the text, monitor, rewrite and
// edit command ports as the station hands them over, the edit command
// sender, and the switches that gate this traffic. The station has already
// dropped what is too long, deciphered, cleaned and held the LAN input
// switch and the send-to-all sender rule; what is left here is this
// edition's: the record lines, the time prefix, correction mode's hold, the
// relays to a display edition on this PC and what the form shows.
#include "input-edition/main_window/main_window.h"
#include "input-edition/main_window/station_view.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/monitor_texts.h"
#include "suite/lan/rewrites.h"
#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;

namespace {

// While a display edition on this PC gets the relays, what comes from
// 127.0.0.1 is that program's own traffic, or this one's relayed back.
bool fromOwnPc(const Tvesk2e& w, const std::string& fromAddress) { return w.FromThisPc(fromAddress); }

Bytes recordTime(const Tvesk2e& w) { return w.RecordTime(); }

void appendRecordLine(Tvesk2e& w, const Bytes& line) { w.AppendRecordLine(line); }

void recordFrom(Tvesk2e& w, const std::string& fromAddress, const Bytes& text)
{
    if (w.CheckBox32->Checked())
        appendRecordLine(w, recordTime(w) + ",[" + fromAddress + "]," + text);
}

// Correction mode holds what would change the display, to be replayed in
// arrival order when it ends. The first line the bound drops is told on the
// explanation page; the replay tells how many went.
bool holdInCorrectionMode(Tvesk2e& w, const Bytes& line)
{
    if (!w.CheckBox85->Checked())
        return false;
    if (!w.program().toolWindowsCreated())
        return true;
    TForm8& held = w.program().heldLinesMonitorWindow();
    const bool firstDrop = held.droppedLineCount() == 0;
    if (!held.holdText(line) && firstDrop)
        w.AppendExplanationLog(sj("修正モード:"), sj("保留行が上限の") + text::intToStr(TForm8::kMaxHeldLines) +
                                                     sj("行に達しました。これより後の受信は捨てます。"));
    return true;
}

const char* editCommandRecordKind(EditCommandKind command)
{
    switch (command) {
    case EditCommandKind::Undo: return "（Ｕｎｄｏ）";
    case EditCommandKind::Del: return "（ＤＥＬ）";
    case EditCommandKind::Cls: return "（ｃｌｓ）";
    }
    return "";
}

// The collected rewrite batch shown at once, without its end line, as a
// received line goes in: no own line is the newest then, and the end mark
// moves behind the lines.
void showRewriteBatch(Tvesk2e& w)
{
    std::vector<Bytes> lines = w.Memo3->lines();
    if (!lines.empty())
        lines.pop_back();
    w.OwnLineNewest = false;
    caption::ScrollState& scroll = w.Screen.scroll();
    const bool rewriting = scroll.BufferRewriting;
    scroll.BufferRewriting = true;
    const bool marks = w.Screen.options().endMarks == caption::EndMarks::InputPosition;
    const bool join = w.CheckBox8->Checked();
    if (marks)
        w.Screen.removeEndMark(join);
    for (const Bytes& line : lines)
        w.Screen.append(displayLineOfRewrite(line), false);
    if (marks)
        w.Screen.setEndMark(join);
    scroll.BufferRewriting = rewriting;
    w.Memo3->clear();
    scroll.ShownLine = scroll.LineCount = w.RichEdit2->lineCount();
    w.RedrawScreen1();
    if (scroll.Image2Mode)
        w.RedrawScreen2();
}

} // namespace

void Tvesk2e::wireReceivers()
{
    CheckBox55 = ui::place<ui::CheckBox>(TabInput2, "CheckBox55", 4, 152, 200, 20, sj("モニター部"));
    // Rewrite lines are collected as they came, one a line.
    Memo3->setWordWrap(false);
    CheckBox22->OnClick = [this]() { CheckBox22Click(); };
    CheckBox46->OnClick = [this]() { CheckBox46Click(); };
    CheckBox66->OnClick = [this]() { CheckBox66Click(); };
    Timer4->OnTimer = [this]() { Timer4Timer(); };
}

// ---------------------------------------------------------------------------
// Text port

void MainStationView::captionLine(const std::string& fromAddress, const std::string& received)
{
    Tvesk2e& w = w_;
    if (fromOwnPc(w, fromAddress))
        return;
    Bytes text = received;
    recordFrom(w, fromAddress, text);
    if (w.CheckBox20->Checked()) {
        appendRecordLine(w, recordTime(w) + "," + text);
        text = stripTimePrefix(text);
    }
    if (!holdInCorrectionMode(w, text))
        w.ShowReceivedText(text);
    w.RelayToThisPc(PortRole::Text, text);
    if (w.CheckBox69->Checked())
        w.BringToFront();
}

// ---------------------------------------------------------------------------
// Edit command port

void MainStationView::editCommand(const std::string& fromAddress, EditCommandKind command)
{
    Tvesk2e& w = w_;
    if (fromOwnPc(w, fromAddress))
        return;
    const Bytes cmd = editCommandText(command);
    w.RelayToThisPc(PortRole::EditCommand, cmd);
    recordFrom(w, fromAddress, sj(editCommandRecordKind(command)));
    if (holdInCorrectionMode(w, "$" + cmd + "$"))
        return;
    switch (command) {
    case EditCommandKind::Undo: w.ApplyReceivedUndo(); break;
    case EditCommandKind::Del: w.DeleteLastDisplayedChar(); break;
    case EditCommandKind::Cls: w.ClearScreen(); break;
    }
}

void Tvesk2e::SendEditCommand(const Bytes& cmd)
{
    // A broadcast reaches this PC's display edition too: no copy then.
    if (LanStation.sendEditCommand(cmd))
        CopyToThisPc(PortRole::EditCommand, cmd);
}

// ---------------------------------------------------------------------------
// Monitor port

Bytes Tvesk2e::CrLfToSquareMark(const Bytes& text)
{
    static const Bytes mark = sj("■");
    Bytes out = text;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '\r' && out[i + 1] == '\n') {
            out.replace(i, 2, mark);
            ++i;
        }
    return out;
}

void MainStationView::monitorText(MonitorTextKind kind, const std::string& received)
{
    Tvesk2e& w = w_;
    ui::RichEdit& box = *w.RichEdit27;
    switch (kind) {
    case MonitorTextKind::Empty: box.clear(); return;
    case MonitorTextKind::Erased:
        box.setText(w.Edit66->Text());
        w.Timer4->setInterval(std::max(1, text::strToIntDef(w.Edit68->Text(), 500)));
        w.Timer4->setEnabled(true);
        return;
    case MonitorTextKind::RemoteSettings: return; // the station's
    case MonitorTextKind::Text: break;
    }
    // Monitor texts are shown as sent, without the caption line's cleaning.
    const Bytes text = w.CheckBox57->Checked() ? Tvesk2e::CrLfToSquareMark(received) : received;
    box.setText(text);
    if (w.CheckBox55->Checked()) {
        box.setSelStart(static_cast<int>(box.Text().size()));
        box.setSelLength(0);
    }
}

void Tvesk2e::Timer4Timer()
{
    Timer4->setEnabled(false);
    RichEdit27->clear();
}

void MainStationView::remoteBatch(std::vector<std::string> lines)
{
    // The station collected the batch from the partner only and logged each
    // line as it came (the pass phrase's value never).
    Tvesk2e& w = w_;
    w.Memo1->clear();
    // Whole, or after the application under way: batches never mix.
    w.ApplyRemoteBatch(std::move(lines));
}

void MainStationView::memberMonitorText(int slot, const std::string& received)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& monitor = w_.program().eightPersonMonitorWindow();
    monitor.Rows[static_cast<std::size_t>(slot)].text->setText(
        memberMonitorRowText(received, monitor.CheckBox1->Checked()));
}

// ---------------------------------------------------------------------------
// Rewrite port

void MainStationView::rewrite(const std::string& fromAddress, const std::string& text)
{
    Tvesk2e& w = w_;
    if (fromOwnPc(w, fromAddress))
        return;
    w.RelayToThisPc(PortRole::Rewrite, text);
    // A batch whose end never comes must not grow for ever: its oldest
    // lines go first.
    while (w.Memo3->lineCount() >= kMostRewriteBatchLines)
        w.Memo3->deleteLine(0);
    w.Memo3->addLine(text);
    const RewriteKind kind = classifyRewrite(text);
    if (kind != RewriteKind::End) {
        const bool roll = w.program().toolWindowsCreated() && w.program().templatePreRollWindow().CheckBox17->Checked();
        recordFrom(w, fromAddress, sj(roll ? "（ﾛｰﾙ1ｽﾗｲﾄﾞ風）" : "（送修正）") + text);
    }
    switch (kind) {
    case RewriteKind::BlockReset: w.Memo3->clear(); break;
    case RewriteKind::End:
    case RewriteKind::PageEnd: showRewriteBatch(w); break;
    case RewriteKind::Line: break;
    }
    w.ResetLineHistory();
}

// ---------------------------------------------------------------------------
// The switches

void Tvesk2e::CheckBox22Click()
{
    ui::FontSpec font = CheckBox22->font();
    font.Color = CheckBox22->Checked() ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

namespace {

// Both line-splitting switches of the sub-input window's ruby page ticked;
// false when they already were.
bool tickLineSplitting(Tvesk2e& w)
{
    if (!w.program().toolWindowsCreated())
        return false;
    TForm14& sub = w.program().subInputWindow();
    if (sub.CheckBox37->Checked() && sub.CheckBox45->Checked())
        return false;
    sub.CheckBox37->setChecked(true);
    sub.CheckBox45->setChecked(true);
    return true;
}

} // namespace

void Tvesk2e::CheckBox46Click()
{
    if (!CheckBox46->Checked()) {
        if (program_.toolWindowsCreated()) {
            TForm14& sub = program_.subInputWindow();
            sub.CheckBox37->setChecked(false);
            sub.CheckBox45->setChecked(false);
            sub.CheckBox1->setChecked(false);
        }
        return;
    }
    if (CheckBox50->Checked()) {
        CheckBox50->setChecked(false);
        warn(sj("「表示１」ページの「入力文の表示位置の表示」のチェックを外しました。"));
    }
    if (tickLineSplitting(*this) && Startup.settled())
        warn(sj("「サブ入力」ウィンドの「表示の右端で折り返さない。」のチェックと\n"
                "「１入力を本文の指定桁数で複数行に分割」のチェックの\n"
                "全てを入れる必要があるので、チェックを入れました。"));
}

void Tvesk2e::CheckBox66Click()
{
    if (!CheckBox66->Checked())
        return;
    if (tickLineSplitting(*this) && Startup.settled()) {
        warn(sj("「サブ入力」Ｗの「ルビ送信」ページの \n"
                "「１入力を本文の指定桁数で複数行に分割」のチェック\n"
                "「ルビをつけても１行は１行に納めて表示する」のチェックを入れました \n"
                "また、『「。」「、」禁則』のチェックを入れることを推奨します。"));
        warn(sj("訂正のテロップを自分に表示するためには \n"
                "「表示１」ページの「テロップを受信しない」のチェックを\n"
                "外す必要があります。"));
    }
}

} // namespace mirelo::input
