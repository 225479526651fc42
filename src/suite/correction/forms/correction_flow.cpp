/*
 * Runs the correction window: builds its controls, reads and sets the operator's choices, sends a
 * correction and applies a received one. A click on the send button is checked first, then either
 * changes this display and goes to the members, or goes out only as a broadcast. A received notice
 * is filtered by sender, decoded and put into the same controls. Both paths meet in the member
 * applyCorrection, which reads position, colour and telop switch from the controls and not from
 * its arguments, so these must be set before it runs. Everything outside the window is reached
 * through the view.
 */
#include "suite/correction/forms/correction_flow.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/port_plan.h"
#include "platform/ui/form_layout.h"

namespace mirelo::correction {

using text::sj;
using ui::place;

// The order in which the radio buttons are made carries meaning: a button's index in its array is
// the position or colour value that goes into the notice, so captions and indexes must stay in
// step.
CorrectionControls createCorrectionControls(ui::Form& form, const Bytes& lastHint)
{
    CorrectionControls c;
    place<ui::Label>(&form, "Label1", 8, 8, 40, 16, sj("元文"));
    c.Edit1 = place<ui::Edit>(&form, "Edit1", 48, 4, 200, 22, sj("入力部"));
    place<ui::Label>(&form, "Label2", 8, 34, 40, 16, sj("訂正"));
    c.Edit2 = place<ui::Edit>(&form, "Edit2", 48, 30, 200, 22, sj("にゅうりょくぶ"));
    c.Button1 = place<ui::Button>(&form, "Button1", 256, 4, 86, 48, sj("訂正（送信）"));
    c.CheckBox1 = place<ui::CheckBox>(&form, "CheckBox1", 8, 56, 200, 20, sj("訂正箇所をテロップで流す。"));
    c.Button2 = place<ui::Button>(&form, "Button2", 256, 56, 86, 22, sj("ﾃﾛｯﾌﾟ停止"));
    auto* position = place<ui::GroupBox>(&form, "GroupBox1", 4, 80, 342, 46, sj("訂正文字の位置"));
    static const char* const positions[kPositionCount] = {"全部", "最後", "２番目", "３番目", "４番目", "５番目"};
    for (std::size_t i = 0; i < c.PositionButtons.size(); ++i)
        c.PositionButtons[i] =
            place<ui::RadioButton>(position, ("RadioButton" + std::to_string(i + 1)).c_str(), 6 + 56 * static_cast<int>(i),
                                   18, 54, 20, sj(positions[i]), static_cast<int>(i) == kLastOccurrence);
    auto* colour = place<ui::GroupBox>(&form, "GroupBox2", 4, 128, 342, 46,
                                       sj("色指定（「表示３」ページの「色指定」で指定）"));
    for (std::size_t i = 0; i < c.ColourButtons.size(); ++i) {
        const Bytes caption = i < kNoColour ? "`" + std::to_string(i + 1) : sj("無し");
        // "無し" is wider than a colour number: the last choice takes the
        // room the group has left after the eight colours.
        const int left = 6 + 36 * static_cast<int>(i);
        // The ninth choice starts at 6 + 36 * 8 = 294 and gets 338 - 294 = 44; the others get 35
        // of their 36 step.
        const int width = i < kNoColour ? 35 : 338 - left;
        // Names go on from the six position buttons, so index 0 is RadioButton7 and index 8
        // RadioButton15. The first tag is selected at the start.
        c.ColourButtons[i] = place<ui::RadioButton>(colour, ("RadioButton" + std::to_string(i + 7)).c_str(), left, 18,
                                                    width, 20, caption, i == 0);
    }
    place<ui::Label>(&form, "Label3", 8, 178, 340, 16, sj("●表示部の訂正する文字を文末からの順番で指定。"));
    place<ui::Label>(&form, "Label4", 8, 194, 340, 16, sj("●半角カンマは、使えません。"));
    place<ui::Label>(&form, "Label5", 8, 210, 340, 16, sj("●「表示４」ページの「１入力を本文の指定桁数で複数行"));
    place<ui::Label>(&form, "Label6", 8, 226, 340, 16, sj("で分割」の「桁数」を指定してください。"));
    place<ui::Label>(&form, "Label7", 8, 242, 340, 16, lastHint);
    return c;
}

// The control pointers are copied but the view is held by reference, so the view and the controls
// must outlive the flow.
CorrectionFlow::CorrectionFlow(const CorrectionControls& controls, CorrectionView& view) : c_(controls), view_(view)
{
}

// The handlers capture this, so the flow must stay alive and in place for as long as the controls
// can fire them.
void CorrectionFlow::wireControls()
{
    c_.Button1->OnClick = [this] { button1Click(); };
    c_.Button2->OnClick = [this] { button2Click(); };
    c_.CheckBox1->OnClick = [this] { checkBox1Click(); };
    auto wireRadio = [this](ui::RadioButton* b) {
        b->OnClick = [this, b] { radioClick(*b); };
        b->OnMouseUp = [this] { radioMouseUp(); };
    };
    for (ui::RadioButton* b : c_.PositionButtons)
        wireRadio(b);
    for (ui::RadioButton* b : c_.ColourButtons)
        wireRadio(b);
}

void CorrectionFlow::formCreate(ui::Form& form)
{
    form.setBounds(0, 0, 350, 280);
    // The buttons selected at start leave the Tab order.
    for (ui::RadioButton* b : c_.PositionButtons)
        b->setTabStop(!b->Checked());
    for (ui::RadioButton* b : c_.ColourButtons)
        b->setTabStop(!b->Checked());
}

void CorrectionFlow::radioClick(ui::RadioButton& b) { b.setTabStop(false); }

void CorrectionFlow::radioMouseUp()
{
    // So that Enter sends.
    c_.Button1->SetFocus();
}

// The index of the checked button is the position itself: 0 every occurrence, 1 the last, 2 the
// second from the end. With no button checked it falls back to the last occurrence.
int CorrectionFlow::positionChoice() const
{
    for (std::size_t i = 0; i < c_.PositionButtons.size(); ++i)
        if (c_.PositionButtons[i]->Checked())
            return static_cast<int>(i);
    return kLastOccurrence;
}

int CorrectionFlow::colourChoice() const
{
    for (std::size_t i = 0; i < c_.ColourButtons.size(); ++i)
        if (c_.ColourButtons[i]->Checked())
            return static_cast<int>(i);
    return 0;
}

// The range is tested before the cast, as a negative value would turn into a huge index. A 6 or a
// -1 selects the last occurrence.
void CorrectionFlow::setPositionChoice(int v)
{
    c_.PositionButtons[static_cast<std::size_t>(v >= 0 && v < kPositionCount ? v : kLastOccurrence)]->setChecked(true);
}

// A value outside 0 to 8 selects the first tag, the same fallback that decoding a notice uses.
void CorrectionFlow::setColourChoice(int v)
{
    c_.ColourButtons[static_cast<std::size_t>(v >= 0 && v < kColourCount ? v : 0)]->setChecked(true);
}

// Reads the controls at the moment of the call, so a second call gives the same notice only while
// nobody has changed them.
CorrectionNotice CorrectionFlow::notice(const Bytes& oldText, const Bytes& newText) const
{
    return {oldText, newText, c_.CheckBox1->Checked(), positionChoice(), colourChoice()};
}

void CorrectionFlow::button1Click()
{
    const Bytes oldText = c_.Edit1->Text(), newText = c_.Edit2->Text();
    if (oldText.empty() || newText.empty()) {
        view_.warn(sj("元文か訂正文が空白です。"));
        return;
    }
    if (!view_.correctionOn()) {
        view_.warn(sj("「補助Ｗ」ページの「訂正送信」のチェックが入っていません"));
        return;
    }
    // Refused before the own display changes: otherwise it alone would
    // show the correction.
    const CorrectionNotice n = notice(oldText, newText);
    // The size is taken after enciphering, because the limit holds for the bytes on the wire: 1023
    // pass, 1024 are refused.
    switch (checkOutgoing(n, view_.encipherIfOn(encodeCorrectionNotice(n)).size())) {
    case SendRefusal::Comma:
        view_.warn(sj("元文か訂正文に半角カンマがあります。\n半角カンマは、使えません。"));
        return;
    case SendRefusal::TooLong:
        view_.warn(sj("元文か訂正文が長すぎるため送信できません。"));
        return;
    case SendRefusal::None: break;
    }
    if (view_.sendToAll()) {
        // The own display changes when the broadcast comes back; with a bad
        // own address nothing goes and nothing changes here either.
        sendCorrection(oldText, newText);
        return;
    }
    // The result is not looked at: the notice goes to the members even when the old text does not
    // occur here.
    applyCorrection(oldText, newText);
    sendCorrection(oldText, newText);
}

void CorrectionFlow::sendCorrection(const Bytes& oldText, const Bytes& newText)
{
    // Enciphered once, so the members and the copy for this PC get identical bytes.
    const Bytes datagram = view_.encipherIfOn(encodeCorrectionNotice(notice(oldText, newText)));
    if (view_.sendToAll()) {
        broadcastCorrection(datagram);
        return;
    }
    view_.sendToMembers(datagram);
    view_.copyToThisPc(datagram);
}

void CorrectionFlow::broadcastCorrection(const Bytes& datagram)
{
    const Bytes own = view_.ownAddress();
    if (lan::CheckIpAddress(own) != 0) {
        view_.warn(sj("自分のＩＰアドレスが間違っています。"));
        return;
    }
    // A loopback own address sends nothing, silently.
    if (!lan::classfulBroadcast(own).empty())
        view_.broadcast(datagram);
}

void CorrectionFlow::button2Click() { view_.stopTelopHereAndAtMembers(); }

void CorrectionFlow::checkBox1Click()
{
    // A tick set while a received notice is put in finds the program out of interactive mode and
    // raises no box.
    if (c_.CheckBox1->Checked() && view_.interactive())
        view_.warn(sj("テロップ表示の設定は、\n「お知らせ」ウィンドの「設定」ページで行います。"));
}

void CorrectionFlow::receive(const Bytes& text, const std::string& fromAddress)
{
    if (!view_.correctionOn())
        return;
    if (view_.sendToAll() && lan::IsUnicastAddress(fromAddress) == 0)
        return;
    if (view_.fromThisPc(fromAddress))
        return;
    // A notice rewrites this display: only from the team.
    if (!view_.takesFrom(fromAddress)) {
        view_.logLine(sj("メンバー以外からの訂正を無視しました ") + fromAddress);
        return;
    }
    // Relayed before decoding, as it came: a notice dropped below for a bad position or colour has
    // still been passed on.
    view_.relayToThisPc(text);
    // Checked whole before any control changes: a remote datagram raises
    // no error box and leaves no half-overwritten window.
    const ReceivedCorrection r = decodeCorrectionNotice(text);
    if (r.dropped != DropReason::None) {
        view_.logLine(sj(dropReasonText(r.dropped)) + " " + fromAddress);
        return;
    }
    c_.Edit1->setText(r.notice.oldText);
    c_.Edit2->setText(r.notice.newText);
    // The three choices come before applyCorrection, which reads them back from the controls; in
    // another order the previous choices would be applied.
    view_.whileReceived([&] {
        c_.CheckBox1->setChecked(r.notice.telop);
        setPositionChoice(r.notice.position);
        setColourChoice(r.notice.colour);
        applyCorrection(r.notice.oldText, r.notice.newText);
    });
}

bool CorrectionFlow::applyCorrection(const Bytes& oldText, const Bytes& newText)
{
    // Cleared even when nothing gets replaced below.
    view_.resetLineHistory();
    const Bytes shown = view_.displayText();
    // The qualified name reaches the free function; the bare one would find this member. Its start
    // is an offset into the text just read, so the display must not change before the tail is
    // rewritten.
    const AppliedCorrection a =
        correction::applyCorrection(shown, view_.displayRows(), oldText, newText, positionChoice(), colourChoice());
    if (a.replaced > 0) {
        view_.rewriteDisplayTail(a.start, a.tail);
        // The rewrite is no line of its own: an undo after it takes back
        // nothing, neither the correction nor a line before it.
        view_.resetLineHistory();
    }
    // The telop takes its words from the two edit boxes, so a caller must have the same texts
    // there as it passes in.
    if (c_.CheckBox1->Checked() && a.replaced > 0 && !view_.telopReceptionOff())
        view_.showTelop(correctionTelopText(c_.Edit1->Text(), c_.Edit2->Text()));
    if (view_.wordProcessorScreen())
        view_.caretToEnd();
    return a.replaced > 0;
}

std::optional<int> choiceMember(const CorrectionFlow& flow, std::string_view member)
{
    if (member == kPositionChoiceMember)
        return flow.positionChoice();
    if (member == kColourChoiceMember)
        return flow.colourChoice();
    return std::nullopt;
}

// False only for an unknown name; an out-of-range value still counts as set, with the fallback
// choice selected.
bool setChoiceMember(CorrectionFlow& flow, std::string_view member, int v)
{
    if (member == kPositionChoiceMember)
        flow.setPositionChoice(v);
    else if (member == kColourChoiceMember)
        flow.setColourChoice(v);
    else
        return false;
    return true;
}

} // namespace mirelo::correction
