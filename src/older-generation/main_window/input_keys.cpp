// The input part's keys: every key counted; Esc cuts the input; F1 passes
// the relay turn; F2 to F6 intervene in the partner's input; F7 and F8 the
// suite's correction line and brackets; F9 the undo; Enter commits; every
// release sends the monitor text and, while the turn is held, passes it.
// A function key whose option is off puts its memo row.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/function_key_memo_window.h"
#include "suite/lan/text_line.h"
#include "suite/settings/settings_saving.h"

#include <algorithm>
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

namespace {

constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;
constexpr int kF1 = 112, kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117, kF7 = 118, kF8 = 119, kF9 = 120;
constexpr int kF11 = 122, kF12 = 123;

} // namespace

void Tvesk2e::wireInputKeys()
{
    inputKeySteps.attach({RichEdit1, RichEdit2, CheckBox52, CheckBox43, nullptr, Edit94, Edit95, Edit78, Edit79, Edit5,
                          Edit7, &FontDialog2});
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit1KeyDown(key, shift); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    Edit93->OnChange = [this]() { Edit93Change(); };
}

void Tvesk2e::Edit93Change()
{
    const Bytes t = Edit93->Text();
    if (t.empty() || text::strToIntDef(t, 1) <= 0)
        Edit93->setText("4");
}

void Tvesk2e::BoostScroll()
{
    caption::ScrollState& s = Screen.scroll();
    const Bytes factor = Edit93->Text();
    const int times = text::strToInt(factor);
    CheckBox5->setChecked(true);
    s.Accelerating = true;
    // Typed numbers multiply past an int: worked out wide, cut to the
    // largest step a box takes.
    const long long step = std::clamp(static_cast<long long>(s.BaseStep) * s.AccelFactor * times, 0LL,
                                      static_cast<long long>(caption::kMaxScrollParameter));
    Edit9->setText(std::to_string(step));
    const Bytes line = "137:" + factor + sj(":Ｆ１１キースクロール加速増速");
    SettingsMemo->clear();
    SettingsMemo->addLine(sj("999:＜番号付き表示設定ファイル２＞"));
    SettingsMemo->addLine(line);
    const std::vector<std::string> lines{line};
    for (const std::string& datagram : settings::batchDatagrams(lines))
        SendMonitorToMembers(datagram);
}

void Tvesk2e::RichEdit1KeyDown(int& key, ui::ShiftState shift)
{
    ++Statistics.KeystrokeCount;
    switch (key) {
    case kBackspace:
        ++Statistics.BackSpaceCount;
        return;
    case kEsc: {
        ++Statistics.EscClearCount;
        RichEdit1->selectAll();
        const Bytes cut = RichEdit1->SelText();
        // A clipboard another program holds open costs the copy, never
        // the erasing.
        try {
            services_.clipboard.setText(cut);
        } catch (const std::exception&) {
        }
        RichEdit1->setSelText({});
        return;
    }
    case kF1:
        if (!CheckBox66->Checked())
            PutMemoRow(key);
        else if (RelayTurn)
            PassRelayTurn();
        return;
    case kF2:
        if (CheckBox65->Checked())
            SendIntervention(lan::PartnerIntervention::Undo);
        else
            PutMemoRow(key);
        return;
    case kF3:
        if (!CheckBox64->Checked()) {
            PutMemoRow(key);
        } else if (MemberTable.HasPartner) {
            SendIntervention(lan::PartnerIntervention::Copy);
            RichEdit1->clear();
        }
        return;
    case kF4:
        if (CheckBox62->Checked())
            SendIntervention(lan::PartnerIntervention::Erase);
        else
            PutMemoRow(key);
        return;
    case kF5:
        if (CheckBox61->Checked())
            SendIntervention(lan::PartnerIntervention::Push);
        else
            PutMemoRow(key);
        return;
    case kF6:
        if (!CheckBox63->Checked()) {
            PutMemoRow(key);
        } else if (MemberTable.HasPartner) {
            // The partner's unfinished input taken over at the caret.
            RichEdit1->setSelLength(0);
            RichEdit1->setSelText(RichEdit27->Text());
            SendIntervention(lan::PartnerIntervention::Erase);
        }
        return;
    case kF7:
        if (CheckBox52->Checked())
            InputKeys.putCorrectionLine();
        else
            PutMemoRow(key);
        return;
    case kF8:
        if (CheckBox43->Checked())
            InputKeys.wrapInput(shift.shift);
        else
            PutMemoRow(key);
        return;
    case kF9:
        UndoLastInput(shift.shift);
        return;
    case kF11:
        if (CheckBox51->Checked())
            BoostScroll();
        else
            PutMemoRow(key);
        return;
    case kF12:
        SendWithBlankLines();
        return;
    default:
        return;
    }
}

void Tvesk2e::RichEdit1KeyPress(char& key)
{
    if (key != kEnter)
        return;
    if (Timer1->Interval() == 0) {
        caption::ScrollState& s = Screen.scroll();
        s.ScrollTickMs = text::strToInt(Edit11->Text());
        Timer1->setInterval(s.ScrollTickMs);
    }
    if (CorrectionMode) {
        // Switching the mode off replays what it held.
        CheckBox85->setChecked(false);
        Button12->setCaption(sj("止"));
        RichEdit1->setColor(ColorDialog2.Color);
        RichEdit1->setTabStop(true);
    }
    Statistics.OwnBytesInPeriod += static_cast<int>(RichEdit1->Text().size()) + 2;
    ++Statistics.SendCount;
    CommitInputPart();
    key = 0;
}

void Tvesk2e::SendWithBlankLines()
{
    // No length limit, no companion forward, no clipboard copy, and sent
    // whatever "入力をＬＡＮに流す。" says.
    Statistics.OwnBytesInPeriod += static_cast<int>(RichEdit1->Text().size()) + 2;
    ++Statistics.SendCount;
    // In palette mode the lines go to the correctors like any other
    // commit: nothing of them is shown or kept here.
    const bool palette = CheckBox69->Checked();
    if (!palette) {
        UndoMark = false;
        OwnLastChange = true;
        LastLineIsOwn = true;
    }
    UndoInProgress = false;
    const bool before = CheckBox53->Checked();
    Bytes text;
    if (before) {
        const int caret = RichEdit1->SelStart();
        RichEdit1->setSelStart(0);
        RichEdit1->setSelLength(caret);
        text = RichEdit1->SelText();
    } else {
        for (const Bytes& l : RichEdit1->lines())
            text += l;
    }
    const bool blankAfter = CheckBox13->Checked();
    if (!palette && !CheckBox73->Checked()) {
        caption::DisplayBuffer& buffer = Screen.buffer();
        buffer.pushLine({});
        buffer.pushLine(text);
        if (blankAfter)
            buffer.pushLine({});
        TakeMarkOptions();
        if (CheckBox50->Checked()) {
            if (CheckBox8->Checked()) {
                // An empty line, then the text joined before its "◆", or
                // the mark line "■" for an empty text.
                const auto markLine = [this]() {
                    Screen.removeEndMark(true);
                    Screen.setEndMark(false);
                };
                markLine();
                if (text.empty())
                    markLine();
                else
                    Screen.appendAtEndMark(text, true, false);
                if (blankAfter)
                    markLine();
            } else {
                Screen.appendAtEndMark({}, false, false);
                Screen.appendAtEndMark(text, false, false);
                if (blankAfter)
                    Screen.appendAtEndMark({}, false, false);
            }
        } else {
            Screen.append(text, false);
            if (blankAfter)
                Screen.append({}, false);
        }
    }
    if (MemberTable.HasPartner)
        LanStation.sendToPartnerMonitor(" ");
    const Bytes empty = lan::emptyLineToken();
    const auto send = [&](const Bytes& line) {
        if (palette)
            SendTextToPalette(line);
        else
            SendTextToMembers(line);
    };
    send(empty);
    send(text.empty() ? empty : text);
    if (blankAfter)
        send(empty);
    if (before) {
        RichEdit1->setSelText({});
    } else {
        RichEdit2->SetFocus();
        RichEdit1->clear();
        RichEdit1->SetFocus();
    }
    const Bytes speaker = Edit31->Text();
    if (!speaker.empty() && (RichEdit1->Text().empty() || RichEdit1->Text().starts_with("\r\n")))
        RichEdit1->setText(speaker + RichEdit1->Text());
    const Bytes mark = blankAfter ? sj("前後空行Ｆ１２") : sj("Ｆ１２");
    RecordOwnLine((palette ? sj("（修正パレットに送信：") : sj("（")) + mark + sj("）") + text);
}

void Tvesk2e::RichEdit1KeyUp(int key)
{
    SendMonitorText(key);
    if (CheckBox66->Checked() && RelayTurn)
        PassRelayTurn();
}

void Tvesk2e::SendIntervention(lan::PartnerIntervention kind)
{
    if (MemberTable.HasPartner)
        LanStation.sendToPartnerMonitor(lan::interventionText(kind));
}

void Tvesk2e::PutMemoRow(int key)
{
    // The memo window holds the F1 row so far.
    if (key != kF1)
        return;
    TForm5& memo = program_.functionKeyMemoWindow();
    if (memo.CheckBox1->Checked()) {
        RichEdit1->clear();
        RichEdit1->setText(memo.Edit45->Text());
    } else {
        RichEdit1->setSelText(memo.Edit45->Text());
    }
}

void Tvesk2e::InputKeySteps::putMemoRow(int key) { w_.PutMemoRow(key); }

std::string Tvesk2e::InputKeySteps::speakerName() const { return w_.Edit31->Text(); }

void Tvesk2e::InputKeySteps::undoLastInput(bool after) { w_.UndoLastInput(after); }

} // namespace mirelo::older
