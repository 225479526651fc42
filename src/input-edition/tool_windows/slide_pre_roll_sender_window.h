#pragma once
// The slide pre-roll sender (role SlidePreRollSenderWindow): three rolls A,
// B and C of slide pages, each a hidden buffer with the loaded file, an
// index list with a line a page, and hidden holders of the page loaded
// last. A send key in an index list sends the selected page to the checked
// members (and the display edition on this PC) and moves on to the next
// one. The window reads page lines and titles and nothing more: the lines
// go out as the file has them. It also relays the slide datagrams it
// receives to the display edition on this PC. On top of the other windows
// while the main window's switch "常に前面にする。" is ticked, from its
// creation on.
//
// slide_pre_roll_sender_window.cpp: creation, the layouts, the loading and
// the index; slide_pre_roll_sending.cpp: the sends, the keys of the index
// lists, the clear-display pages and the relay.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/slides/slide_index.h"
#include "suite/slides/slide_transfer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"

#include <array>
#include <cstddef>
#include <memory>

namespace mirelo::input {

// A title in an index list is cut to this many bytes (between characters).
inline constexpr std::size_t kSlideSenderTitleBytes = 255;
// What a roll buffer and an index list hold at most.
inline constexpr std::size_t kSlideRollBytes = 655360;

class TF_slide_mae final : public ToolWindow {
public:
    TF_slide_mae(ui::Application& app, Services& services, Tvesk2e& main);
    ~TF_slide_mae() override;

    // ---- the rolls (one set of controls each; see the table in the .cpp)
    ui::RichEdit* RichEdit2 = nullptr; // roll A buffer (hidden)
    ui::RichEdit* RichEdit6 = nullptr; // roll B buffer
    ui::RichEdit* RichEdit9 = nullptr; // roll C buffer
    ui::RichEdit* RichEdit3 = nullptr; // roll A index list
    ui::RichEdit* RichEdit4 = nullptr; // roll B index list
    ui::RichEdit* RichEdit7 = nullptr; // roll C index list
    ui::Edit* Edit7 = nullptr;         // roll A page line of the page loaded last (hidden)
    ui::Edit* Edit1 = nullptr;         // roll B
    ui::Edit* Edit2 = nullptr;         // roll C
    ui::RichEdit* RichEdit1 = nullptr; // roll A line records of that page (hidden)
    ui::RichEdit* RichEdit5 = nullptr; // roll B
    ui::RichEdit* RichEdit8 = nullptr; // roll C
    ui::Panel* Panel10 = nullptr;      // roll A pane
    ui::Panel* Panel12 = nullptr;      // roll B pane
    ui::Panel* Panel18 = nullptr;      // roll C pane
    ui::Splitter* Splitter1 = nullptr; // under the top panel
    ui::Splitter* Splitter2 = nullptr; // after pane A
    ui::Splitter* Splitter3 = nullptr; // after pane B

    // ---- the top panel
    ui::Panel* Panel2 = nullptr;
    ui::Label* Label2 = nullptr; // slide number of the page loaded last
    ui::Label* Label4 = nullptr; // the current roll's letter
    ui::CheckBox* CheckBox8 = nullptr; // "青数字　ｶｰｿﾙ:"
    ui::Button* Button10 = nullptr;    // "画で消す"
    ui::Button* Button11 = nullptr;    // "色で消す"
    ui::Button* Button6 = nullptr;     // clear index A
    ui::Button* Button7 = nullptr;     // clear index B
    ui::Button* Button8 = nullptr;     // clear index C
    ui::RadioButton* RadioButton1 = nullptr; // "Ａ"
    ui::RadioButton* RadioButton2 = nullptr; // "Ｂ"
    ui::RadioButton* RadioButton3 = nullptr; // "Ｃ"
    ui::RadioButton* RadioButton4 = nullptr; // "ＡＢ"
    ui::RadioButton* RadioButton5 = nullptr; // "ＡＢＣ"
    ui::Button* Button3 = nullptr; // load A
    ui::Button* Button1 = nullptr; // load B
    ui::Button* Button2 = nullptr; // load C
    ui::CheckBox* CheckBox2 = nullptr; // "追加"
    ui::Button* Button9 = nullptr; // current list's colour
    ui::Button* Button5 = nullptr; // the other lists' colour
    ui::Button* Button4 = nullptr; // list font
    ui::ColorDialog ColorDialog1; // the current list's background
    ui::ColorDialog ColorDialog2; // the other lists' background
    ui::FontDialog FontDialog1;
    net::UdpSocket* NMUDP1 = nullptr; // slide port

    // The start and end buffer lines of the page loaded last (any roll).
    int StartLine = 0;
    int EndLine = 0;

    // ---- loading and the index
    void Button3Click();
    void Button1Click();
    void Button2Click();
    int BuildSlideIndexA();
    int BuildSlideIndexB();
    int BuildSlideIndexC();
    // 0 when index line n named a page, now in the holders; 1 when it
    // names none and nothing changed.
    int LoadSlideA(int n);
    int LoadSlideB(int n);
    int LoadSlideC(int n);

    // ---- layout, the current roll, colours and font
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    // While shown: the roll the radio buttons choose ("Ａ", "ＡＢ" and
    // "ＡＢＣ" choose A) takes the focus and becomes the current roll.
    int SelectSlideRoll();
    // While shown: the focus back to the current roll's list.
    int FocusSlideRoll();
    void RichEdit3Enter();
    void RichEdit4Enter();
    void RichEdit7Enter();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button4Click();
    void Button9Click();
    void Button5Click();
    void CheckBox8Click();
    void CheckBox2Click();

    // ---- sending (slide_pre_roll_sending.cpp)
    int SendSlideA();
    int SendSlideB();
    int SendSlideC();
    // 0 when sent (or empty, which sends nothing), 1 when too long.
    int SendSlideLine(const Bytes& text);
    void RichEdit3KeyDown(int& key, ui::ShiftState shift);
    void RichEdit4KeyDown(int& key, ui::ShiftState shift);
    void RichEdit7KeyDown(int& key, ui::ShiftState shift);
    void Button10Click();
    void Button11Click();
    // A slide datagram, deciphered: on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    // The reset to defaults: "Ａ" checked, pane A alone, roll A current in
    // the current-list colour.
    void RestoreStartState();

    // The letter of the current roll: 0 for A, 1 for B, 2 for C.
    int currentRoll() const { return current_; }

private:
    // One roll's controls and its index build.
    struct Roll;
    class IndexSteps;
    class SendSteps;

    void createTopPanel();
    void createRolls();
    Roll& roll(int r) { return *rolls_[static_cast<std::size_t>(r)]; }
    void loadRoll(int r);
    int buildIndex(int r);
    int loadSlide(int r, int n);
    int sendSlide(int r);
    void indexKeyDown(int r, int& key, ui::ShiftState shift);
    void showRollsAlone(int r);
    void showRolls(int count);
    void becomeCurrent(int r);
    void paintRollColours();
    void paintDigits();
    void splitterMoved();
    void sendClearPage(const char* utf8PageLine);

    std::array<std::unique_ptr<Roll>, 3> rolls_;
    std::unique_ptr<SendSteps> sendSteps_;
    std::unique_ptr<slides::SlidePageSender> sender_;
    int current_ = 0;
};

} // namespace mirelo::input
