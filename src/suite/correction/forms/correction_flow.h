#pragma once
// The correction sender's window as every program has it: its controls,
// made onto the edition's form with their names and captions, and its
// flow: the operator's send, the receiver's steps and the replacement in
// the display. What differs between programs (the main window's switches,
// the sending, the display buffer, the telop window) it reads through a
// CorrectionView.

#include "suite/correction/correction.h"
#include "platform/ui/controls.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::correction {

// The window's controls; names as the form has them.
struct CorrectionControls {
    ui::Edit* Edit1 = nullptr;        // old text, "入力部"
    ui::Edit* Edit2 = nullptr;        // new text, "にゅうりょくぶ"
    ui::Button* Button1 = nullptr;    // "訂正（送信）"
    ui::Button* Button2 = nullptr;    // "ﾃﾛｯﾌﾟ停止"
    ui::CheckBox* CheckBox1 = nullptr; // "訂正箇所をテロップで流す。"
    // RadioButton1 to RadioButton6: "全部", "最後", "２番目" .. "５番目".
    std::array<ui::RadioButton*, kPositionCount> PositionButtons{};
    // RadioButton7 to RadioButton15: "`1" .. "`8", "無し".
    std::array<ui::RadioButton*, kColourCount> ColourButtons{};
};
// The controls made on the form with the fixed hints, lastHint the
// program's own last one (CP932).
CorrectionControls createCorrectionControls(ui::Form& form, const Bytes& lastHint);
// The made controls under the names every program's correction window
// gives them.
template <class Window>
void nameCorrectionControls(Window& w, const CorrectionControls& c)
{
    w.Edit1 = c.Edit1;
    w.Edit2 = c.Edit2;
    w.Button1 = c.Button1;
    w.Button2 = c.Button2;
    w.CheckBox1 = c.CheckBox1;
    w.PositionButtons = c.PositionButtons;
    w.ColourButtons = c.ColourButtons;
}

// What the flow reads of its program.
class CorrectionView {
public:
    virtual ~CorrectionView() = default;
    // "表示・送受信する。" and the warning switch.
    virtual bool correctionOn() const = 0;
    virtual void warn(const Bytes& cp932Text) = 0;
    virtual bool sendToAll() const = 0;
    virtual Bytes encipherIfOn(const Bytes& text) const = 0;
    virtual Bytes ownAddress() const = 0;
    // To every checked member, on the correction port.
    virtual void sendToMembers(const Bytes& datagram) = 0;
    // To the classful broadcast of the own address, on the correction port
    // (the own address checked already).
    virtual void broadcast(const Bytes& datagram) = 0;
    // The copy to the display edition on this PC as sent, and a received
    // notice relayed there; nothing in a program that has no copy.
    virtual void copyToThisPc(const Bytes& datagram) = 0;
    virtual void relayToThisPc(const Bytes& text) = 0;
    // Whether a received notice's sender may overwrite this display, and
    // whether it is this PC's own copy come back (dropped).
    virtual bool takesFrom(const std::string& fromAddress) const = 0;
    virtual bool fromThisPc(const std::string& fromAddress) const = 0;
    // Runs put with the program out of interactive mode (a received
    // notice put into the window raises no notices).
    virtual void whileReceived(const std::function<void()>& put) = 0;
    virtual bool interactive() const = 0;
    // The display buffer: its text, its last rows, its text from a line
    // break on rewritten (one change), the line history cleared.
    virtual Bytes displayText() const = 0;
    virtual int displayRows() const = 0;
    virtual void rewriteDisplayTail(std::size_t from, const Bytes& tail) = 0;
    virtual void resetLineHistory() = 0;
    virtual bool wordProcessorScreen() const = 0;
    virtual void caretToEnd() = 0;
    // The telop window.
    virtual bool telopReceptionOff() const = 0;
    virtual void showTelop(const Bytes& text) = 0;
    virtual void stopTelopHereAndAtMembers() = 0;
    virtual void logLine(const Bytes& cp932Text) = 0;
};

class CorrectionFlow {
public:
    CorrectionFlow(const CorrectionControls& controls, CorrectionView& view);
    CorrectionFlow(const CorrectionFlow&) = delete;
    CorrectionFlow& operator=(const CorrectionFlow&) = delete;

    // The buttons, the switch and every radio button's click and mouse-up
    // led to the handlers below: a window does it once, when it has made
    // its flow.
    void wireControls();

    // The window's handlers.
    void formCreate(ui::Form& form);
    void button1Click();
    void button2Click();
    void checkBox1Click();
    void radioClick(ui::RadioButton& b);
    void radioMouseUp();
    // The steps of the correction port's receiver, on a deciphered text.
    void receive(const Bytes& text, const std::string& fromAddress);

    void sendCorrection(const Bytes& oldText, const Bytes& newText);
    void broadcastCorrection(const Bytes& notice);
    // True when something was replaced.
    bool applyCorrection(const Bytes& oldText, const Bytes& newText);

    // The chosen position and colour, as the settings file keeps them.
    int positionChoice() const;
    int colourChoice() const;
    void setPositionChoice(int v);
    void setColourChoice(int v);

private:
    CorrectionNotice notice(const Bytes& oldText, const Bytes& newText) const;
    CorrectionControls c_;
    CorrectionView& view_;
};

// The member names of keys 816 and 817 in every settings key table.
inline constexpr std::string_view kPositionChoiceMember = "PositionChoice";
inline constexpr std::string_view kColourChoiceMember = "ColourChoice";
// A binding's read and write of those members; nothing for another name.
std::optional<int> choiceMember(const CorrectionFlow& flow, std::string_view member);
bool setChoiceMember(CorrectionFlow& flow, std::string_view member, int v);

} // namespace mirelo::correction
