// Relay input: joining and leaving the ring, the relay port's receiver and
// what the turn does to the input part. The ring's rules are the suite's
// (relay_ring.h); this file runs their actions on the window.
#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/function_key_memo_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;

// Runs this PC's part in a relay where members take turns at the keyboard. Three fields hold its
// place, the next place and whether it has the turn; Relay() packs them for the ring's rules and
// setRelay() stores the result. Ticking CheckBox66 joins and announces it, unticking leaves. A
// member's datagram is parsed, decided on and carried out by RunRelayDecision. The controls made
// here must exist before ShowRelayPositions writes Label296 and Label297.
void createRelayControls(Tvesk2e& w)
{
    auto* group = ui::place<ui::GroupBox>(w.TabInput2, "GroupBox40", 4, 110, 240, 110, sj("聞き溜めリレー入力"));
    ui::place<ui::Label>(group, "Label294", 8, 44, 224, 14, sj("●他の人と同時にチェックを入れると同じ"));
    ui::place<ui::Label>(group, "Label295", 8, 60, 224, 14, sj("番号になるので注意してください。"));
    ui::place<ui::Label>(group, "Label298", 8, 84, 60, 14, sj("自分の順番"));
    w.Label296 = ui::place<ui::Label>(group, "Label296", 70, 84, 30, 14, sj("0"));
    ui::place<ui::Label>(group, "Label299", 120, 84, 60, 14, sj("次の順番"));
    w.Label297 = ui::place<ui::Label>(group, "Label297", 182, 84, 30, 14, sj("0"));
}

void Tvesk2e::wireRelay()
{
    CheckBox66->OnClick = [this]() { CheckBox66Click(); };
    CheckBox20->OnClick = [this]() { CheckBox20Click(); };
    CheckBox21->OnClick = [this]() { CheckBox21Click(); };
}

lan::RelayRing Tvesk2e::Relay() const { return {RelayPosition, RelayNextPosition, RelayTurn}; }

void Tvesk2e::setRelay(const lan::RelayRing& ring)
{
    RelayPosition = ring.position;
    RelayNextPosition = ring.next;
    RelayTurn = ring.turn;
}

void Tvesk2e::ShowRelayF1Row(bool inRing)
{
    // The memo window belongs to the tool windows, so before they are created there is no row to
    // switch.
    if (!program_.toolWindowsCreated())
        return;
    TForm5& memo = program_.functionKeyMemoWindow();
    memo.Label9->setVisible(inRing);
    memo.Edit45->setVisible(!inRing);
    memo.CheckBox1->setVisible(!inRing);
}

void Tvesk2e::ShowRelayPositions()
{
    Label296->setCaption(text::intToStr(RelayPosition));
    Label297->setCaption(text::intToStr(RelayNextPosition));
    // In the ring Button12 is left alone, because it shows the holder's number that
    // RunRelayDecision writes.
    if (CheckBox66->Checked()) {
        Button13->setCaption(text::intToStr(RelayPosition));
    } else {
        Button13->setCaption(sj("再"));
        Button12->setCaption(sj("ワ"));
    }
}

void Tvesk2e::CheckBox66Click()
{
    if (!CheckBox66->Checked()) {
        LeaveRelay();
        ShowRelayF1Row(false);
        ShowRelayPositions();
        return;
    }
    RichEdit1->setText({});
    CheckBox46->setChecked(false);
    // CheckBox22Click writes ○ or × into Button12 while CheckBox47 is checked, which would
    // overwrite the holder's number.
    CheckBox47->setChecked(false);
    if (InputterMode == 0) {
        // Unchecking runs this handler again through its leaving branch, where LeaveRelay returns
        // at once because the place is still 0.
        CheckBox66->setChecked(false);
        tell(sj("表示専用の時は、リレー入力はできません"));
        return;
    }
    setRelay(lan::joinedRing());
    Button13->setCaption("1");
    Button12->setCaption("0");
    SendRelayMessage(lan::joinText());
    ShowRelayF1Row(true);
    ShowRelayPositions();
}

void Tvesk2e::LeaveRelay()
{
    // A join refused on a display-only PC switches the box off again:
    // there is no place to give up then.
    if (RelayPosition == 0)
        return;
    if (RelayTurn)
        RichEdit1->setColor(ColorDialog2.Color);
    // The farewell texts are made from the place still held, so the ring is reset after they are
    // sent.
    for (const Bytes& text : lan::leaveTexts(Relay()))
        SendRelayMessage(text);
    setRelay({});
    Button13->setCaption(sj("再"));
    Button12->setCaption(sj("ワ"));
}

void Tvesk2e::PassRelayTurn()
{
    // Without a text nothing is sent. The ring fields and the red colour stay as they are here.
    if (const std::optional<Bytes> text = lan::passTurnText(Relay()))
        SendRelayMessage(*text);
}

void Tvesk2e::NMUDP11DataReceived(const std::string& fromAddress, const Bytes& text)
{
    // Only the members move this PC's place, and "next" commits its input.
    if (CheckBox66->Checked() && memberSlotOf(fromAddress) >= 0) {
        if (const std::optional<lan::RelayMessage> message = lan::parseRelayMessage(text))
            RunRelayDecision(lan::decideRelay(Relay(), *message));
    }
    ShowRelayPositions();
}

void Tvesk2e::RunRelayDecision(const lan::RelayDecision& d)
{
    // The new ring is stored first, so that whatever runs below, such as CommitInputPart, already
    // sees it.
    setRelay(d.ring);
    if (d.holder)
        Button12->setCaption(text::intToStr(*d.holder));
    if (d.takeTurn) {
        // Text typed ahead is committed before the input part is emptied, or it would be lost; an
        // empty box commits nothing.
        if (!RichEdit1->Text().empty())
            CommitInputPart();
        EmptyInputPart();
        SendMonitorText(13);
        RichEdit1->setColor(ui::clRed);
        for (ui::Panel* panel : {Panel1, Panel23, Panel22})
            panel->setColor(ui::clBtnFace);
    }
    // Red panels announce the coming turn, and taking the turn sets them back to the button
    // colour.
    if (d.getReady)
        for (ui::Panel* panel : {Panel1, Panel23, Panel22})
            panel->setColor(ui::clRed);
    if (d.giveUpTurn)
        RichEdit1->setColor(ColorDialog2.Color);
    if (d.pushedOut)
        tell(sj("同時に９人以上がリレー入力しようしました。"));
    for (const Bytes& t : d.sends)
        SendRelayMessage(t);
}

} // namespace mirelo::older
