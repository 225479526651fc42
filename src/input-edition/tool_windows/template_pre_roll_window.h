#pragma once
// The template pre-roll (role TemplatePreRollWindow): three rolls of
// prepared lines played into the caption road a line at a key, their
// views and file (template_pre_roll_window.cpp), the sending keys
// (template_pre_roll_keys.cpp), the remote settings, telop options and
// slide-style batches (template_pre_roll_remote.cpp), the monitor lines to
// the partner and the cue port. The rolls' text rules are template_roll.h.

#include "input-edition/tool_windows/template_roll.h"
#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"
#include "suite/text_tools/forms/text_tools.h"

#include <array>
#include <vector>

namespace mirelo::input {

class TForm11 final : public ToolWindow {
public:
    TForm11(ui::Application& app, Services& services, Tvesk2e& main);

    // ---- creation and the views (template_pre_roll_window.cpp)
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void FocusSelectedRoll();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button2Click(); // "フォント"
    void Button3Click(); // "背景色"
    void Splitter1Moved();

    // ---- the roll file
    void Button36Click() { LoadRoll(0); }
    void Button48Click() { LoadRoll(1); }
    void Button49Click() { LoadRoll(2); }
    void Button1Click() { SaveRoll(0); }
    void Button4Click() { SaveRoll(1); }
    void Button5Click() { SaveRoll(2); }
    // A chosen file into roll k (0 to 2), replacing or, with "追加", line
    // by line after its text; false (the roll whole) when it cannot be read.
    bool LoadRollFile(int k, const std::filesystem::path& file);
    // Roll k's text as the whole file, atomically; false (the old file
    // whole) when it cannot be written.
    bool SaveRollFile(int k, const std::filesystem::path& file);

    // ---- the sending keys (template_pre_roll_keys.cpp)
    void RichEdit1KeyDown(int& key, ui::ShiftState shift) { RollKeyDown(0, key, shift); }
    void RichEdit2KeyDown(int& key, ui::ShiftState shift) { RollKeyDown(1, key, shift); }
    void RichEdit3KeyDown(int& key, ui::ShiftState shift) { RollKeyDown(2, key, shift); }
    void RichEdit1KeyUp(int key) { RollKeyUp(0, key); }
    void RichEdit2KeyUp(int key) { RollKeyUp(1, key); }
    void RichEdit3KeyUp(int key) { RollKeyUp(2, key); }
    void Edit1Change();
    // F1 on roll k.
    roll::StepOutcome SendRollStep(int k);
    // Roll k feeds the telop window.
    bool IsTelopRoll(int k) const;

    // ---- remote settings, telop options, slide-style batches
    // (template_pre_roll_remote.cpp)
    void SendOneSetting(const Bytes& line);
    void SendDesktopCoverOn();
    void SendHtmlCover(const Bytes& text);
    // One line of a slide-style batch; true when it was skipped (a comment).
    bool SendRollLines(const Bytes& line);
    void ApplyTelopOptions();
    void Button6Click() { ClearRoll(0); }
    void Button7Click() { ClearRoll(1); }
    void Button8Click() { ClearRoll(2); }
    void Button9Click();  // "表示消去"
    void Button10Click(); // 605 on
    void Button11Click(); // 605 off
    void Button12Click(); // 272 on
    void Button13Click(); // 272 off
    void Button14Click(); // 405 on
    void Button15Click(); // 405 off
    void Button16Click(); // "最初から"
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox14Click();
    void CheckBox15Click();
    void CheckBox16Click();
    void CheckBox17Click();
    void CheckBox22Click();
    void CheckBox23Click();
    void Edit3Change();
    void UpDown2Click();
    void Splitter2Moved();
    void Splitter3Moved();
    void Splitter4Moved();

    net::UdpSocket* NMUDP1 = nullptr; // pre-roll monitor (lower)
    net::UdpSocket* NMUDP2 = nullptr; // pre-roll monitor (upper)
    net::UdpSocket* NMUDP5 = nullptr; // cue, never moved

    // ---- layout: the option panel over the rolls, the rolls side by side
    ui::Panel* Panel3 = nullptr;   // the options across the top
    ui::Panel* Panel1 = nullptr;   // its left part: views, file, clearing
    ui::Splitter* Splitter4 = nullptr; // beside Panel1
    ui::Splitter* Splitter1 = nullptr; // under Panel3
    ui::Panel* Panel2 = nullptr;   // the roll area
    ui::Panel* Panel4 = nullptr;   // roll 1's panel
    ui::Splitter* Splitter2 = nullptr;
    ui::Panel* Panel5 = nullptr;   // roll 2's panel
    ui::Splitter* Splitter3 = nullptr;
    ui::Panel* Panel6 = nullptr;   // roll 3's panel
    ui::RichEdit* RichEdit1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr;
    ui::RichEdit* RichEdit3 = nullptr;
    // The rolls' line buffers while a file is appended.
    ui::Memo* Memo1 = nullptr;
    ui::Memo* Memo2 = nullptr;
    ui::Memo* Memo3 = nullptr;
    ui::RichEdit* rollBox(int k) const { return std::array{RichEdit1, RichEdit2, RichEdit3}[static_cast<std::size_t>(k)]; }
    // The roll (0 to 2) whose button of a row "１" "２" "３" is checked, or -1.
    static int checkedRoll(const ui::RadioButton* one, const ui::RadioButton* two, const ui::RadioButton* three);

    // ---- Panel1
    ui::GroupBox* GroupBox1 = nullptr;       // "表示する前ロールは？"
    ui::RadioButton* RadioButton1 = nullptr; // "１"
    ui::RadioButton* RadioButton2 = nullptr; // "２"
    ui::RadioButton* RadioButton3 = nullptr; // "３"
    ui::RadioButton* RadioButton4 = nullptr; // "１２"
    ui::RadioButton* RadioButton5 = nullptr; // "１２３"
    ui::Button* Button36 = nullptr; // load 1
    ui::Button* Button48 = nullptr; // load 2
    ui::Button* Button49 = nullptr; // load 3
    ui::CheckBox* CheckBox1 = nullptr; // "追加"
    ui::Button* Button1 = nullptr; // save 1
    ui::Button* Button4 = nullptr; // save 2
    ui::Button* Button5 = nullptr; // save 3
    ui::Button* Button6 = nullptr; // clear 1
    ui::Button* Button7 = nullptr; // clear 2
    ui::Button* Button8 = nullptr; // clear 3

    // ---- the pages
    ui::PageControl* PageControl1 = nullptr;
    ui::Button* Button2 = nullptr; // "フォント" (他１)
    ui::Button* Button3 = nullptr; // "背景色"
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;
    ui::CheckBox* CheckBox3 = nullptr;  // "ｶｰｿﾙより前を送る。" (他２)
    ui::CheckBox* CheckBox2 = nullptr;  // "送った部分は消す。"
    ui::Edit* Edit1 = nullptr;          // "進める桁数"
    ui::CheckBox* CheckBox22 = nullptr; // "消文を前行に追加"
    ui::CheckBox* CheckBox17 = nullptr; // "「`@」行まで表示" (ﾛｰﾙ1ｽﾗｲﾄﾞ風)
    ui::Button* Button16 = nullptr;     // "最初から"
    ui::CheckBox* CheckBox14 = nullptr; // "画を送信" (設定送1, roll 2)
    ui::Button* Button10 = nullptr;
    ui::Button* Button11 = nullptr;
    ui::CheckBox* CheckBox15 = nullptr; // "画を送信---->" (roll 3)
    ui::Button* Button12 = nullptr;
    ui::Button* Button13 = nullptr;
    ui::CheckBox* CheckBox16 = nullptr; // "html(URL)送信" (roll 3)
    ui::Button* Button14 = nullptr;
    ui::Button* Button15 = nullptr;
    ui::Edit* Edit3 = nullptr;          // scroll step of the partner (設定送2)
    ui::UpDown* UpDown2 = nullptr;
    ui::CheckBox* CheckBox4 = nullptr;  // "LAN流す" (ﾃﾛｯﾌﾟ)
    ui::CheckBox* CheckBox5 = nullptr;  // "自分に表示"
    ui::CheckBox* CheckBox13 = nullptr; // "表示を左端で止める。"
    ui::CheckBox* CheckBox23 = nullptr; // "カンマで区切った設定も送信する。"
    ui::Button* Button9 = nullptr;      // "表示消去"
    ui::CheckBox* CheckBox6 = nullptr;  // telop roll "１"
    ui::CheckBox* CheckBox7 = nullptr;  // telop roll "２"
    ui::CheckBox* CheckBox8 = nullptr;  // telop roll "３"
    ui::CheckBox* CheckBox9 = nullptr;  // "斑全員に送信" (ﾓﾆﾀｰ)
    ui::CheckBox* CheckBox11 = nullptr; // "ﾊﾟｰﾄﾅｰのみ"
    ui::CheckBox* CheckBox10 = nullptr; // "自分に表示"

    // The lines of this window's own slide-style batch sent since its last
    // "`@", "`*" or "最初から". The rewrite receiver collects what others
    // send apart (the main window's Memo3), so neither batch shows the
    // other's lines.
    const std::vector<Bytes>& SlideStyleBuffer() const { return slideStyleBuffer_; }

    // ---- the automatic flow of roll 1 (template_pre_roll_flow.cpp)
    void CheckBox12Click();
    void CheckBox12MouseDown();
    void Edit2Change();
    void UpDown1Click();
    void Timer1Timer();
    void FormClose();
    void AutoFlowStep();
    // A view without roll 1 ends a running flow.
    void StopAutoFlowWithoutRoll1();
    ui::CheckBox* CheckBox12 = nullptr; // "自動流し開始" (他１, ﾛｰﾙ1を自動で流す)
    ui::Edit* Edit2 = nullptr;          // the rate, "文字／分"
    ui::UpDown* UpDown1 = nullptr;
    ui::Timer* Timer1 = nullptr;        // the tick; stopped at interval 0
    // What the flow forces while it runs, taken at its start and put back
    // when the switch goes off.
    struct FlowSaved {
        Bytes advance;           // "進める桁数"
        bool beforeCaret = false; // "ｶｰｿﾙより前を送る。"
        bool joinEmpty = false;   // the main window's "空行のみ改行"
    } AutoFlowSaved;
    // Roll k (0 to 2) as the steps over a roll read and edit it.
    std::unique_ptr<roll::RollText> rollText(int k);

    // ---- the monitor feed (template_pre_roll_feed.cpp): after every key
    // released in a roll, the lines around its caret to the members or the
    // partner and to the own monitor window
    // Roll k's caret line with the lines below and above it.
    void FeedPreRollMonitor(int k);
    void SendPreRollMonitorLower(const Bytes& text);
    void SendPreRollMonitorUpper(const Bytes& text);
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    void NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress);
    void CheckBox9Click();
    void CheckBox11Click();
    void CheckBox10Click();
    void sendPreRollMonitor(net::UdpSocket& socket, PortRole role, const Bytes& text);
    void sendSwitchClick(ui::CheckBox& box, ui::CheckBox& other, const char* explanation);

    // ---- cue linkage between operators (template_pre_roll_cue.cpp): the
    // caret line of one roll to the members on the cue port, and a roll
    // that follows what they send
    // After a key release in roll k: its caret line, when roll k sends cues.
    void SendCueOfRoll(int k);
    // To every checked member, in slot order; never enciphered.
    void SendPreRollCue(const Bytes& text);
    void NMUDP5DataReceived(const Bytes& text, const std::string& fromAddress);
    void CheckBox19Click();
    void CheckBox20Click();
    void CheckBox21Click();
    void RadioButton9Click() { rollChoiceClicked(*RadioButton9); }
    void RadioButton10Click() { rollChoiceClicked(*RadioButton10); }
    void RadioButton11Click() { rollChoiceClicked(*RadioButton11); }
    void RadioButton12Click() { rollChoiceClicked(*RadioButton12); }
    void RadioButton13Click() { rollChoiceClicked(*RadioButton13); }
    void RadioButton14Click() { rollChoiceClicked(*RadioButton14); }
    ui::TabSheet* LinkagePage = nullptr; // "連動"
    ui::CheckBox* CheckBox19 = nullptr;  // "送"
    ui::RadioButton* RadioButton9 = nullptr;  // send roll "１"
    ui::RadioButton* RadioButton10 = nullptr; // "２"
    ui::RadioButton* RadioButton11 = nullptr; // "３"
    ui::CheckBox* CheckBox20 = nullptr;  // "受"
    ui::RadioButton* RadioButton12 = nullptr; // follow roll "１"
    ui::RadioButton* RadioButton13 = nullptr; // "２"
    ui::RadioButton* RadioButton14 = nullptr; // "３"
    ui::CheckBox* CheckBox21 = nullptr;  // "連動行反転→"

    // ---- find, replace, jump and line numbers (template_pre_roll_find.cpp)
    void createFindControls();
    void Button17Click(); // "検索"
    void Button18Click(); // "置換"
    // The find event of both dialogs; sender is the one that fired it.
    void FindDialog1Find(ui::FindDialog& sender);
    void ReplaceDialog1Replace();
    void Button19Click();  // "ｼﾞｬﾝﾌﾟ"
    void Button97Click();  // line numbers "追加"
    void Button104Click(); // line numbers "削除"
    void CheckBox18Click();
    void RadioButton6Click() { rollChoiceClicked(*RadioButton6); }
    void RadioButton7Click() { rollChoiceClicked(*RadioButton7); }
    void RadioButton8Click() { rollChoiceClicked(*RadioButton8); }
    // True when the text is no plain decimal number, the reason shown.
    bool CheckLineNumberText(const Bytes& text);
    ui::Button* Button17 = nullptr;
    ui::Button* Button18 = nullptr;
    ui::Edit* Edit4 = nullptr; // "行へ"
    ui::Button* Button19 = nullptr;
    ui::FindDialog FindDialog1;
    ui::ReplaceDialog ReplaceDialog1;
    ui::Button* Button97 = nullptr;
    ui::Button* Button104 = nullptr;
    ui::RadioButton* RadioButton6 = nullptr; // "追加･削除ﾛｰﾙ" "１"
    ui::RadioButton* RadioButton7 = nullptr; // "２"
    ui::RadioButton* RadioButton8 = nullptr; // "３"
    ui::CheckBox* CheckBox18 = nullptr;      // "ｴﾗｰ文追加"

private:
    void createPanel1();
    void createPages();
    void wire();
    // The views: which rolls show, side by side.
    void showRolls(int view);
    // Whether the view shows roll k.
    bool rollShown(int k) const;
    // A choice of roll (the cue's, the line numbers'): out of the tab
    // order, the focus back to the roll.
    void rollChoiceClicked(ui::RadioButton& button);
    // A switch that explains itself as it goes on; the focus back to the
    // roll either way.
    void explainWhenTicked(const ui::CheckBox& box, const char* explanation);
    void LoadRoll(int k);
    void SaveRoll(int k);
    void ClearRoll(int k);
    void RollKeyDown(int k, int& key, ui::ShiftState shift);
    void RollKeyUp(int k, int key);
    // A partner switch may go on only while a partner is designated.
    bool refusedWithoutPartner(ui::CheckBox& box);
    // What a roll line becomes on the wire, refused with a message when its
    // value would hold a colon.
    bool refuseColon(const Bytes& value);
    void message(const Bytes& cp932Text);
    std::vector<Bytes> slideStyleBuffer_;
    // The load limit, which typing then may reach, once a load left a roll
    // beyond its capacity.
    void takeCapacity(int k);

    // ---- the automatic flow of roll 1
    void createFlow();
    // Interval 0 and the switch off, which puts the options back.
    void stopFlow();
    // The interval from the rate box, or a report and nothing.
    std::optional<int> flowIntervalFromRate();
    // A tick is running: one that comes while a message box of it is open
    // is skipped.
    bool flowTicking_ = false;

    // ---- cue linkage between operators
    // The page, its handlers and the cue socket's receiver.
    net::UdpSocket* openCueLinkage();
    // The roll chosen under "送" or "受" (0 to 2), or -1 for none.
    int cueSendRoll() const;
    int cueFollowRoll() const;
    void followCue(ui::RichEdit& r, int line);

    // ---- find and replace
    // Opens a dialog right of the views' group, dy below the window's top.
    void showBesideViews(ui::FindDialog& dialog, int dy);
    // The text tools' messages: the main window's warnings.
    class TextToolSteps final : public text_tools::TextToolsView {
    public:
        explicit TextToolSteps(TForm11& w) : w_(w) {}
        void message(const Bytes& cp932) override;
        void notice(const Bytes& cp932) override;
        void pump() override;

    private:
        TForm11& w_;
    } textToolSteps_{*this};
};

} // namespace mirelo::input
