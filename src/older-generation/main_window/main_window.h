#pragma once
// The older generation's main window (role MainWindow, class Tvesk2e), the
// same in mirelo-corin and mirelo-dessa but for the rows of OlderBuild. Its
// controls are created in main_window_controls.cpp like a form resource; its
// LAN place, caption screen and explanation page are suite objects it holds;
// the methods are spread over files by concern (startup.cpp, own_pc.cpp,
// channels.cpp, membership.cpp, station_view.cpp, display.cpp).

#include "older-generation/main_window/input_statistics.h"
#include "older-generation/main_window/siblings.h"
#include "older-generation/older_build.h"
#include "suite/caption/caption_screen.h"
#include "suite/caption/commit_road.h"
#include "suite/caption/forms/screen_page.h"
#include "suite/caption/input_keys.h"
#include "suite/lan/address_sweep.h"
#include "suite/lan/forms/member_slot.h"
#include "suite/lan/forms/membership_steps.h"
#include "suite/lan/forms/own_pc_group.h"
#include "suite/lan/relay_ring.h"
#include "suite/lan/rewrites.h"
#include "suite/lan/station.h"
#include "suite/settings/forms/form_binding.h"
#include "suite/settings/settings_applier.h"
#include "suite/startup/startup_flow.h"
#include "platform/app/explanation_log.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirelo::older {

using app::Services;
using Bytes = std::string;
using MemberSlot = lan::forms::MemberSlot;

class MainStationView;
class Tvesk2e;

// What the caption screen reads of this window's switches: plain rows, no
// tags, vertical writing, page mode, fold or second monitor; the frame's
// background and karaoke wipe are this window's (scroll_engine.cpp).
class OlderScreenView final : public caption::ScreenView {
public:
    explicit OlderScreenView(Tvesk2e& w) : w_(w) {}
    bool verticalWriting() const override { return false; }
    caption::Outline outline() const override;
    bool staticDisplay() const override;
    bool accelerates() const override;
    bool pageMode() const override { return false; }
    bool joinNonEmpty() const override;
    bool tags() const override { return false; }
    bool lineBreakRule() const override { return false; }
    bool foldsAtColumns() const override { return false; }
    int foldColumns() const override { return 0; }
    bool background() const override;
    bool framed() const override;
    bool secondMonitor() const override { return false; }
    bool redrawsAfterUndo() const override;
    ui::Image& sideSurface() const override;
    bool sideSurfaceFillsWindow() const override { return true; }
    caption::TaggedRowSettings taggedSettings() const override { return {}; }
    int pictureWidthBlanks() const override { return 0; }
    void composeBackground() override;
    std::optional<std::int64_t> backgroundIdentity() const override;
    void beforeFrame() override {}
    void afterFrame() override;
    void showStep(int step) override;
    void linesDropped(int rows, std::size_t) override;

private:
    Tvesk2e& w_;
};

class Tvesk2e final : public ui::Form {
public:
    Tvesk2e(ui::Application& app, Services& services, Siblings& program);
    ~Tvesk2e() override;

    Siblings& program() const { return program_; }
    const OlderBuild& build() const { return program_.build(); }
    Services& services() const { return services_; }

    // A message box: this generation shows every one of them.
    void tell(const Bytes& cp932Text);
    // A CommLog line on the explanation page: while "ログ出力" is on, or
    // whatever it says for the few lines that are always written.
    void AppendCommLog(const Bytes& kind, const Bytes& text, bool whateverTheSwitch = false);
    // A file of the program folder with a CP932 name: ProgramFolder once
    // the start-up timer set it, the program file's folder before.
    std::filesystem::path programFile(const Bytes& cp932Name) const;

    // ---- start-up and shutdown (startup.cpp)
    void FormCreate();
    int ReadOwnIpAddresses();
    void Timer2Timer();
    // False when the close is abandoned (the display could not be saved).
    bool FormClose();
    bool LoadStartupSettings();
    void LoadOwnNameFromStartupSettings();
    // The loaded settings file's name beside "読み込み無し" and on the
    // practice remote.
    void SetSettingsName(const Bytes& cp932Name);

    // ---- own addresses (own_pc.cpp)
    void Edit35Change();
    void Edit35Exit();
    void Edit30Exit();
    void Button39Click();
    void Button36Click();
    void ListBox2Click();
    void CheckBox22Click();
    void slotAddressChange(int k);
    lan::forms::OwnPcGroup ownPcGroup();

    // ---- channel (channels.cpp)
    void ComboBox2Change();
    // The base captions on the main and the sub-input window.
    void ShowBaseCaptions(const Bytes& partnerMark = {});

    // ---- input groups and membership (membership.cpp)
    void groupRadioClick(int group);
    void RadioButton12Click();
    void ComboBox1Change();
    void ChangeInputGroup();
    int SearchMembers();
    int CancelPartner();
    int SendLeaveToMembers();
    void SendRelayMessage(const Bytes& text);
    void ShowPartnerCaptions();
    // Edit36Change .. Edit84Change: the name goes to the monitor's row.
    void slotNameChange(int k);
    // The lowest checked slot holding the address (0-based), or -1.
    int memberSlotOf(const Bytes& address) const;
    // The CommLog line of a step of the member search, by the slot it
    // concerns.
    void LogSearchTraffic(lan::SearchTrace trace, const Bytes& address, const Bytes& text);

    // ---- pairing, leave, the search's buttons and the address sweep
    // (partner.cpp, leave.cpp, member_search.cpp; their controls in
    // membership_controls.cpp)
    void wireMembership();
    // Button26Click .. Button58Click and Button22Click .. Button62Click,
    // by 0-based slot.
    void requestButtonClick(int k);
    void partnerButtonClick(int k);
    // "  <" + the partner's name + ">" while paired, else empty.
    Bytes PartnerMark() const;
    void LogPairingTraffic(lan::PairingTrace trace, int k, const Bytes& text);
    void LogLeaveTraffic(lan::LeaveTrace trace, const Bytes& text);
    void Button53Click();
    void Button47Click();
    void Button43Click();
    void Button28Click();
    void Timer3Timer();
    void CheckBox71Click();
    // "全員に送信する。": once checked, the own line is undone and goes to
    // the display, not the palette.
    void CheckBox73Click();
    int BroadcastMemberSearch(const Bytes& address);
    int SendMemberSearchTo(const Bytes& address);
    // "転送" and the eight forward checks off.
    void UncheckForwards();
    lan::AddressSweep Sweep; // SweepPrefix, SweepHead, SweepCount
    ui::Edit* Edit28 = nullptr;  // the last datagram the pairing port read
    ui::Edit* Edit29 = nullptr;  // its fourth field
    ui::Edit* Edit40 = nullptr;  // its fifth field
    ui::Edit* Edit71 = nullptr;  // where the last search request went
    ui::Edit* Edit72 = nullptr;  // the last search request or leave notice built
    ui::Edit* Edit73 = nullptr;  // the kind a member held already last searched with
    ui::Edit* Edit1 = nullptr;   // the address being swept
    ui::Edit* Edit64 = nullptr;  // the sweep's host number
    ui::Button* Button28 = nullptr; // "ＩＰアドレスを教える"
    ui::Button* Button43 = nullptr; // "クリア"
    ui::Timer* Timer3 = nullptr;    // the sweep's step
    ui::CheckBox* CheckBox71 = nullptr; // "探しに行く"
    ui::CheckBox* CheckBox72 = nullptr; // "下の指定ＩＰのみ"
    std::array<ui::Edit*, 3> InternetAddresses{}; // Edit98, Edit99, Edit100

    // ---- display (display.cpp)
    void InitDisplayLayout();
    void ApplySettingsFromMemo();
    void AutoAdjustDisplayMetrics();
    void RedrawScreen1();
    void RedrawScreen2();
    void FormResize();

    // ==== the text exchange: caption lines (caption_line.cpp), the
    // forwarding of what came (forwarding.cpp), monitor texts
    // (monitor_text.cpp), the partner's interventions (interventions.cpp),
    // remote settings (remote_settings.cpp), rewrites (rewrites.cpp), undo
    // and the edit commands (edit_commands.cpp); the controls in
    // text_exchange_controls.cpp.
    void SendTextToMembers(const Bytes& text);
    void BroadcastTextToChannel(const Bytes& text);
    void NMUDP1DataReceived(const std::string& fromAddress, const Bytes& text);
    void ShowReceivedText(const Bytes& text);
    void CheckBox32Click();
    // The record page's line of what came from the address, while
    // "記録を説明ページに保存" is on.
    void RecordLine(const std::string& fromAddress, const Bytes& rest);
    // What came on the role's port, to every slot whose forward check is
    // on, while "転送" is on; never back to the address it came from.
    void ForwardReceived(lan::PortRole role, const Bytes& text, const std::string& fromAddress);
    // The companion program's copy (companion.cpp).
    void ForwardToCompanion(const Bytes& text);
    // The position mark and the joining mode as the switches say.
    void TakeMarkOptions();

    void SendMonitorText(int key);
    void SendMonitorToMembers(const Bytes& text);
    void NMUDP2DataReceived(lan::MonitorTextKind kind, const Bytes& text);
    void NMUDP7DataReceived(int slot, const Bytes& text);
    void FlashInputPanels();
    void Timer4Timer();
    void Timer6Timer();
    // The partner's intervention, which the station let through from the
    // partner only; nothing on a display-only PC.
    void PartnerInterventionReceived(lan::PartnerIntervention kind);
    // Emptied for the next line: hidden and shown, focused, hiragana.
    void EmptyInputPart();
    // A whole settings batch the station let through: into the
    // SettingsMemo, applied, then the redraw unless setting 137 came.
    void ApplyRemoteBatch(std::vector<std::string> lines);

    void NMUDP3DataReceived(const std::string& fromAddress, const Bytes& text);
    void SendUndo();
    void NMUDP9DataReceived(const std::string& fromAddress, lan::EditCommandKind command);
    void ApplyReceivedUndo();
    void ResetLineHistory();
    // Held back while the correction mode is on.
    void HoldLine(const Bytes& text);

    // ---- the input part's commit and undo (input_part.cpp,
    // edit_commands.cpp); the undo and the settings reply count their calls.
    // True when the text was refused (over 512 bytes).
    bool SendInputLine(const Bytes& text);
    void CommitInputPart();
    void UndoLastInput(bool atEnd);
    void StartSendAllSettings();
    int UndoLastInputCalls = 0;
    int StartSendAllSettingsCalls = 0;

    // ---- state of the text exchange
    bool UndoInProgress = false;
    bool LastLineIsOwn = false;
    lan::RewriteCollector RewriteBatches;

    // ---- its controls
    ui::CheckBox* CheckBox73 = nullptr; // "全員に送信する。"
    ui::CheckBox* CheckBox18 = nullptr; // "全員の連絡窓にも送信する。"
    ui::CheckBox* CheckBox32 = nullptr; // "記録を説明ページに保存"
    ui::CheckBox* CheckBox83 = nullptr; // "受信文をコピー"
    ui::CheckBox* CheckBox20 = nullptr; // "Ｏｓｔｒｉｋ．ｅｘｅ"
    ui::CheckBox* CheckBox21 = nullptr; // "Ｖｉｎｄｒｅｌ．ｅｘｅ"
    ui::CheckBox* CheckBox40 = nullptr; // "Undoを使う。"
    ui::CheckBox* CheckBox29 = nullptr; // "修正したというマークを入れる"
    ui::CheckBox* CheckBox55 = nullptr; // "モニター部": the caret at the monitor part's end
    ui::CheckBox* CheckBox70 = nullptr; // "修正係り"
    ui::Edit* Edit20 = nullptr;         // the rewrite datagram last read
    ui::Edit* Edit66 = nullptr;         // the clear mark
    ui::Edit* Edit68 = nullptr;         // its display time in ms
    ui::RichEdit* RichEdit4 = nullptr;  // the clipboard copy's buffer
    ui::Timer* Timer4 = nullptr;        // ends the clear mark
    ui::Timer* Timer6 = nullptr;        // ends the flash
    // ==== end of the text exchange

    // ==== relay input (relay.cpp) and the pre-roll cue (cue.cpp); the
    // ring's place in RelayPosition,
    // RelayNextPosition and RelayTurn below.
    void wireRelay();
    void CheckBox66Click();
    void LeaveRelay();
    // The holder's key in the input part (or F1) passes the turn on;
    // nothing without the turn.
    void PassRelayTurn();
    void NMUDP11DataReceived(const std::string& fromAddress, const Bytes& text);
    void RunRelayDecision(const lan::RelayDecision& decision);
    void ShowRelayPositions();
    void ShowRelayF1Row(bool inRing);
    lan::RelayRing Relay() const;
    void setRelay(const lan::RelayRing& ring);
    ui::Label* Label296 = nullptr; // "自分の順番"
    ui::Label* Label297 = nullptr; // "次の順番"
    // The pre-roll cue (cue.cpp): to every member on NMUDP5; what comes
    // moves the manuscript pre-roll's first following roll.
    void SendPreRollCue(const Bytes& text);
    void NMUDP5DataReceived(const std::string& fromAddress, const Bytes& text);
    // The companion programs (companion.cpp): "Ｏｓｔｒｉｋ．ｅｘｅ" and
    // "Ｖｉｎｄｒｅｌ．ｅｘｅ" select one and open the link to it.
    void CheckBox20Click();
    void CheckBox21Click();
    void SelectCompanion(ui::CheckBox* box, ui::CheckBox* other, const Bytes& name);
    std::unique_ptr<sys::DdeConversation> DdeClientConv1;
    int CompanionLinkCount = 0; // tells a late open from the current one
    bool SelectingCompanion = false;
    // ==== end of relay input

    // ---- state of the LAN code
    std::filesystem::path ProgramFolder;
    Bytes MainDesignCaption, MainBaseCaption;
    Bytes SubInputDesignCaption, SubInputBaseCaption;
    bool GroupFullNoticed = false;
    bool StartupDone = false;
    int RelayPosition = 0;
    int RelayNextPosition = 0;
    bool RelayTurn = false;
    // ---- state of the settings, input and display code
    int InputterMode = 2; // 0 display only, 1 one inputter, 2 two
    bool OwnLastChange = false;
    bool RedrawAfterBatch = false;
    bool CorrectionMode = false;
    int ResizeSkipCount = 0;
    // ---- the manuscript pre-roll's current lines (1-based, 0 for an empty roll)
    int RollLineA = 0, RollLineB = 0, RollLineC = 0;
    InputStatistics Statistics;

    // The applier's and the binding's view of this window (settings_binding.cpp).
    class SettingsSteps final : public settings::ApplierView, public settings::FormDirectory {
    public:
        explicit SettingsSteps(Tvesk2e& w) : w_(w) {}
        ui::Form* form(std::string_view window) const override;
        std::optional<int> member(const settings::KeySpec& k) const override;
        void setMember(const settings::KeySpec& k, int value) override;
        std::size_t lineCount() const override;
        std::string line(std::size_t index) const override;
        void takeLines(std::span<const std::string> lines) override;
        // A memo of another kind changes nothing, and says nothing.
        void wrongHeader() override;
        settings::ApplyStep command(int key, const std::string& value) override;
        settings::ApplyStep apply(const settings::KeySpec& k, const std::string& value) override;
        settings::ScreenArea screenArea() const override;
        void valueCut(const settings::KeySpec&, const std::string&, const std::string&) override {}
        void stoppedAt(std::exception_ptr error) override;
        void batchDropped() override {}
        void unknownKey(const std::string& keyField, const std::string& value) override;

    private:
        Tvesk2e& w_;
    };

private:
    std::unique_ptr<MainStationView> stationView_;
    SettingsSteps settingsSteps_;
    OlderScreenView screenView_;
    Services& services_;
    Siblings& program_;

public:
    // ---- the suite objects
    lan::Station LanStation;
    lan::StationMemberTable& MemberTable;
    lan::forms::MembershipSteps Membership;
    caption::CaptionScreen Screen;
    std::optional<app::ExplanationLog> Explanation;
    std::optional<app::DatagramFailureReport> DatagramFailures;
    settings::FormBinding SettingsBinding;
    settings::SettingsApplier SettingsApplier;

    // ==== the input part: the commit road and its view (input_part.cpp,
    // edit_commands.cpp); the controls in input_controls.cpp.
    class CommitSteps final : public caption::CommitView {
    public:
        explicit CommitSteps(Tvesk2e& w) : w_(w) {}
        void refuseTooLong() override;
        void commitStarts() override;
        bool cleansText() const override { return false; }
        bool sendToAll() const override;
        bool localEcho() const override { return false; }
        void showOwnLine(const std::string& text) override;
        bool hasPartner() const override;
        void sendToPartnerMonitor(const std::string& text) override;
        bool copiesCommits() const override;
        void copyCommit(const std::string& text) override;
        void forwardCommit(const std::string& text) override;
        bool lanInput() const override;
        bool toPalette() const override;
        void sendToPalette(const std::string& text) override;
        bool paletteLeavesScreen() const override { return true; }
        void sendToMembers(const std::string& text) override;
        void commitEnds() override;
        void undoAsked() override;
        bool undoAllowed() const override;
        void undoStarts() override;
        caption::TakeBackOptions takeBackOptions() const override { return {}; }
        std::string inputText() const override;
        void setInputText(const std::string& text) override;
        void undone(std::size_t bytes) override;
        void sendUndoToChannel() override;
        void sendUndoToMembers() override;

    private:
        Tvesk2e& w_;
    };
    CommitSteps commitSteps{*this};
    caption::CommitRoad commitRoad{Screen, commitSteps};
    // The check palettes of the checked members, on the palette port.
    void SendTextToPalette(const Bytes& text);
    // A line of the record page for this PC's own input: the time, then
    // ",[自分]," and the rest, while "記録を説明ページに保存" is on.
    void RecordOwnLine(const Bytes& rest);
    ui::CheckBox* CheckBox53 = nullptr; // "カーソルより前の文を送る。"
    ui::CheckBox* CheckBox69 = nullptr; // "パレットに送信する"
    ui::CheckBox* CheckBox82 = nullptr; // "入力部をコピー"
    ui::CheckBox* CheckBox48 = nullptr; // "Ｕｎｄｏの対象にする"
    ui::Edit* Edit31 = nullptr;         // speaker name "発言者名"

    // The input part's keys (input_keys.cpp): F7 and F8 are the suite's,
    // called directly (this generation's F11 is the scroll boost).
    class InputKeySteps final : public caption::forms::InputPartKeys {
    public:
        explicit InputKeySteps(Tvesk2e& w) : w_(w) {}
        void putMemoRow(int key) override;
        std::string speakerName() const override;
        void undoLastInput(bool after) override;
        bool showsOwnLines() const override { return true; }
        void deleteLastDisplayedChar() override {}
        void clearScreen() override {}
        void sendEditCommand(bool) override {}

    private:
        Tvesk2e& w_;
    };
    InputKeySteps inputKeySteps{*this};
    caption::InputKeys InputKeys{inputKeySteps};
    void wireInputKeys();
    void RichEdit1KeyDown(int& key, ui::ShiftState shift);
    void RichEdit1KeyPress(char& key);
    void RichEdit1KeyUp(int key);
    // The memo row of a function key into the input part.
    void PutMemoRow(int key);
    // F2 to F6: the intervention to the partner, while there is one.
    void SendIntervention(lan::PartnerIntervention kind);
    ui::CheckBox* CheckBox65 = nullptr; // "F2 ｕｎｄｏさせます。"
    ui::CheckBox* CheckBox64 = nullptr; // "F3 入力に割り込みます。"
    ui::CheckBox* CheckBox62 = nullptr; // "F4 入力を消去します。"
    ui::CheckBox* CheckBox61 = nullptr; // "F5 入力を流します。"
    ui::CheckBox* CheckBox63 = nullptr; // "F6 入力を奪います。"
    ui::CheckBox* CheckBox52 = nullptr; // "Ｆ７キーを訂正キーにする。"
    ui::Edit* Edit94 = nullptr;         // "訂正：↑の「"
    ui::Edit* Edit95 = nullptr;         // "」は「」です。"
    ui::CheckBox* CheckBox43 = nullptr; // F8 "くくる。"
    ui::Edit* Edit78 = nullptr;         // "「"
    ui::Edit* Edit79 = nullptr;         // "」"
    ui::Edit* Edit5 = nullptr;          // "♪" (Shift+F8)
    ui::Edit* Edit7 = nullptr;          // "♪"
    // F12: the input sent between empty lines (input_keys.cpp).
    void SendWithBlankLines();
    ui::CheckBox* CheckBox13 = nullptr; // "F12で後ろにも空行を入れる"
    // F11: the scroll boost here and, as a settings batch, at the members.
    void BoostScroll();
    void Edit93Change();
    ui::CheckBox* CheckBox51 = nullptr; // "Ｆ１１を押すと、詳細１の" ... "倍にする。"
    ui::Edit* Edit93 = nullptr;         // the boost factor
    // ==== end of the input part

    // ==== the caption screen: its layout and metrics, scroll, appearance,
    // backgrounds and cover (display_layout.cpp, scroll_parameters.cpp,
    // scroll_engine.cpp, display_fonts.cpp, appearance.cpp, covers.cpp).
    // The scroll state is the screen's, under its own names:
    //   ActiveStepsPerLine, ActiveLineSpacing, ActiveScrollStep = LineStartSteps, LineStartSpacing, LineStartStep
    //   BaseScrollStep = BaseStep
    //   ScrollAccelerated = Accelerating
    //   FramelessMode = Image2Mode
    //   LastTextLength = PreviousTextLength
    //   UndoMark = LengthHistoryPaused
    bool& FramelessMode = Screen.scroll().Image2Mode;
    bool& UndoMark = Screen.buffer().LengthHistoryPaused;
    int WordProcessorRows = 5;
    int KaraokeLine = 20;
    // The karaoke remote's slider (0 to 100) and line colour, which that
    // window sets.
    int KaraokePosition = 0;
    ui::Color KaraokeColour = ui::clRed;
    int BackgroundSlot = 1;
    // The input part's margin and the height of its buttons.
    int InputPartMargin = 3;
    int InputButtonHeight = 0;

    void RichEdit2Change();
    void Timer1Timer();
    void DrawOutlinedLine1(int row);
    void DrawOutlinedLine2(int row);
    void CheckBox84Click();
    void ClearBackground1();
    void ClearBackground2();
    void Edit8Change();
    void Edit9Change();
    void Edit10Change() {}
    void Edit11Change();
    void Edit12Change();
    void Edit43Change();
    void Edit44Change();
    void Button9Click();
    void Button83Click();
    void Button16Click();
    void CheckBox67Click();
    void Edit6Change();
    void Edit96Change();
    void Panel22Resize();
    void Panel23Resize();
    void Button1Click();
    void Button2Click();
    void Button49Click();
    void Button3Click();
    void Button4Click();
    void Button81Click();
    void Button41Click();
    void Button94Click();
    void Button93Click();
    void Button95Click() { ClearBackground1(); }
    void Button96Click() { ClearBackground2(); }
    void Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int x, int y);
    void Image2MouseMove(ui::MouseShift shift, int x, int y);
    void Image1Click();
    void Image2Click() { Image1Click(); }
    void Button78Click();
    void CheckBox30Click();
    void Button7Click();
    void CheckBox31Click();
    void CheckBox23Click();
    void CheckBox24Click();
    void CheckBox8Click();
    void CheckBox68Click();
    void CheckBox50Click();
    void RichEdit27MouseDown();
    void Button12Click();
    void Button13Click();
    void CheckBox85Click();
    // The cursor over the display panel and the window.
    void ShowScreenCursor(ui::Cursor cursor);
    // The window's outer height less the input panel's: the metrics' H.
    int metricHeight() const;
    // The row of the display box (empty outside it).
    Bytes displayRow(int index) const;
    // The outline of the rows: the sub-input window's "縁取りにする", its
    // width and edge colour; off until that window has them.
    caption::Outline ScreenOutline() const { return {}; }

    ui::Image* Image3 = nullptr;        // the background picture in use
    ui::Image* Image4 = nullptr;        // the built-in arrow
    ui::Image* Image5 = nullptr;        // background 1
    ui::Image* Image6 = nullptr;        // background 2
    ui::Image* Image7 = nullptr;        // the cover picture
    ui::Label* Label152 = nullptr;      // background 1's name
    ui::Label* Label182 = nullptr;      // background 2's name
    ui::Label* Label6 = nullptr;        // the cover picture's name
    ui::Label* Label8 = nullptr;        // the cover group's note
    ui::Memo* Memo3 = nullptr;          // the rewrite collector
    ui::Edit* Edit77 = nullptr;         // the display-only key box
    ui::Edit* Edit43 = nullptr;         // AccelThreshold
    ui::Edit* Edit44 = nullptr;         // AccelFactor
    ui::Edit* Edit6 = nullptr;          // "モニター部の行数"
    ui::Edit* Edit96 = nullptr;         // "入力部の行数"
    ui::Panel* Panel22 = nullptr;       // the column-marker panels, which flash with the input area
    ui::Panel* Panel23 = nullptr;
    ui::Button* Button9 = nullptr;      // "行数から行間を計算"
    ui::Button* Button83 = nullptr;     // "１行づつ送る"
    ui::Button* Button16 = nullptr;     // "表示用"
    ui::Button* Button15 = nullptr;     // "１人で"
    ui::Button* Button17 = nullptr;     // "２人入力"
    ui::Button* Button1 = nullptr;      // display "フォント"
    ui::Button* Button2 = nullptr;      // display "背景色"
    ui::Button* Button49 = nullptr;     // display "ﾌｫﾝﾄ色"
    ui::Button* Button3 = nullptr;      // input "フォント"
    ui::Button* Button4 = nullptr;      // input "背景色"
    ui::Button* Button81 = nullptr;     // input "ﾌｫﾝﾄ色"
    ui::Button* Button41 = nullptr;     // "背景１読込"
    ui::Button* Button94 = nullptr;     // "背景２読込"
    ui::Button* Button93 = nullptr;     // "矢印"
    ui::Button* Button95 = nullptr;     // "消去" of background 1
    ui::Button* Button96 = nullptr;     // "消去" of background 2
    ui::Button* Button78 = nullptr;     // "カバー画読込"
    ui::Button* Button7 = nullptr;      // "カバー色"
    ui::CheckBox* CheckBox84 = nullptr; // static display
    ui::CheckBox* CheckBox8 = nullptr;  // "空行のみ改行"
    ui::CheckBox* CheckBox15 = nullptr; // "背景表示"
    ui::CheckBox* CheckBox16 = nullptr; // redraw after an undo
    ui::CheckBox* CheckBox58 = nullptr; // "自分の色を変える"
    ui::CheckBox* CheckBox50 = nullptr; // "表示する。"
    ui::CheckBox* CheckBox44 = nullptr; // "自動調整する。"
    ui::CheckBox* CheckBox17 = nullptr; // "左クリック移動"
    ui::CheckBox* CheckBox30 = nullptr; // "単一色でｶﾊﾞｰ"
    ui::CheckBox* CheckBox31 = nullptr; // "画でカバー"
    ui::CheckBox* CheckBox68 = nullptr; // "クリックすると消える"
    ui::CheckBox* CheckBox23 = nullptr; // "スクロールバー表示"
    ui::CheckBox* CheckBox24 = nullptr; // "入力があったら最新行へ移動"
    ui::CheckBox* CheckBox85 = nullptr; // "修正モードの入り切り" (hidden): CorrectionMode
    ui::FontDialog FontDialog1, FontDialog2;     // display, input
    ui::ColorDialog ColorDialog1, ColorDialog2;  // display background, input background
    ui::ColorDialog ColorDialog3, ColorDialog4;  // display font colour, input font colour
    ui::ColorDialog ColorDialog5;                // the cover colour
    ui::OpenDialog OpenPictureDialog1;           // backgrounds and cover
    // ==== end of the caption screen

    // ---- sockets, in the channel table's order
    net::UdpSocket* NMUDP1 = nullptr;  // text port
    net::UdpSocket* NMUDP2 = nullptr;  // monitor port
    net::UdpSocket* NMUDP3 = nullptr;  // rewrite port
    net::UdpSocket* NMUDP6 = nullptr;  // answer port
    net::UdpSocket* NMUDP4 = nullptr;  // pairing port
    net::UdpSocket* NMUDP5 = nullptr;  // cue port
    net::UdpSocket* NMUDP7 = nullptr;  // member monitor port
    net::UdpSocket* NMUDP8 = nullptr;  // search port
    net::UdpSocket* NMUDP9 = nullptr;  // edit command port
    net::UdpSocket* NMUDP10 = nullptr; // leave port
    net::UdpSocket* NMUDP11 = nullptr; // relay port

    // ---- controls (main_window_controls.cpp)
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr;   // "表示・入力"
    ui::TabSheet* TabPartner = nullptr;  // "ﾊﾟｰﾄﾅｰ"
    ui::TabSheet* TabDisplay1 = nullptr; // "表示１"
    ui::TabSheet* TabDisplay2 = nullptr; // "表示２"
    ui::TabSheet* TabInput2 = nullptr;   // "入力２"
    ui::TabSheet* TabAux = nullptr;      // "補助Ｗ"
    ui::TabSheet* TabSave = nullptr;     // "保存"
    ui::TabSheet* TabPractice = nullptr; // "練習"
    ui::TabSheet* TabWhole = nullptr;    // "全体"
    ui::TabSheet* TabOther = nullptr;    // "その他"
    ui::TabSheet* TabExplain = nullptr;  // "説明"

    // the display and input part
    ui::Panel* Panel6 = nullptr;      // the display panel
    ui::RichEdit* RichEdit2 = nullptr; // the DisplayBuffer (plain text)
    ui::Image* Image1 = nullptr;      // screen image 1
    ui::Image* Image2 = nullptr;      // the frameless display's image
    ui::Timer* Timer1 = nullptr;      // the scroll tick
    ui::Panel* Panel1 = nullptr;      // the input panel at the foot
    ui::RichEdit* RichEdit1 = nullptr; // the input part
    ui::RichEdit* RichEdit27 = nullptr; // the monitor part
    ui::Button* Button12 = nullptr;   // "ワ"
    ui::Button* Button13 = nullptr;   // "再"
    ui::Button* Button14 = nullptr;   // "送"

    // page "ﾊﾟｰﾄﾅｰ"
    ui::Edit* Edit30 = nullptr;       // own name
    ui::Edit* Edit35 = nullptr;       // own address
    ui::ListBox* ListBox2 = nullptr;  // the red list
    ui::Button* Button39 = nullptr;   // "ＩＰ再読込み"
    ui::Button* Button36 = nullptr;   // "winipcfg"
    ui::Button* Button38 = nullptr;   // the 2007 editions' "ipconfig", never shown here
    std::array<MemberSlot, 8> MemberSlots{};
    ui::CheckBox* CheckBox19 = nullptr; // "転送"
    ui::Button* Button47 = nullptr;   // "メンバーを捜す"
    ui::Button* Button53 = nullptr;   // "お休み"
    ui::CheckBox* CheckBox6 = nullptr; // "ﾒﾝﾊﾞｰ固定  "
    ui::CheckBox* CheckBox7 = nullptr; // "ﾊﾟｰﾄﾅｰ固定"
    std::array<ui::RadioButton*, 7> GroupRadios{}; // RadioButton6 .. RadioButton12
    ui::RadioButton* RadioButton12 = nullptr;
    ui::ComboBox* ComboBox1 = nullptr; // "Ｇ班" .. "Ｚ班"
    ui::ComboBox* ComboBox2 = nullptr; // "1ch" .. "12ch"
    ui::CheckBox* CheckBox22 = nullptr; // "入力をＬＡＮに流す。"
    ui::CheckBox* CheckBox12 = nullptr; // "通信ｏｎ（送信する）": own input to the members' monitors

    // the switches the LAN code reads elsewhere
    ui::CheckBox* CheckBox5 = nullptr;  // "スクロール速度自動加速"
    ui::CheckBox* CheckBox67 = nullptr; // "行間を自動調整する。"
    ui::Edit* Edit8 = nullptr;          // DisplayRows
    ui::Edit* Edit12 = nullptr;         // LineSpacing
    ui::Edit* Edit9 = nullptr;          // ScrollStep
    ui::Edit* Edit10 = nullptr;         // StepsPerLine
    ui::Edit* Edit11 = nullptr;         // ScrollTickMs
    ui::Edit* Edit18 = nullptr;         // "横"
    ui::Edit* Edit19 = nullptr;         // "縦"
    ui::Label* Label67 = nullptr;       // the loaded settings file
    ui::CheckBox* CheckBox39 = nullptr; // "Mirelo終了時に自動保存する。"
    ui::CheckBox* CheckBox66 = nullptr; // "リレーに入る"
    ui::CheckBox* CheckBox11 = nullptr; // "ログ出力"
    ui::CheckBox* CheckBox46 = nullptr; // "入力班の表示"
    ui::CheckBox* CheckBox47 = nullptr; // "○：送信、×：送信無し"
    ui::CheckBox* CheckBox41 = nullptr; // "「送」ボタンの修正を使う。"
    ui::RichEdit* RichEdit3 = nullptr;  // the explanation page
    ui::Edit* Edit27 = nullptr;         // the last pairing message built
    ui::Edit* Edit32 = nullptr;         // the last message sent on the answer port
    ui::Edit* Edit33 = nullptr;         // the last datagram the answer port read
    ui::Edit* Edit42 = nullptr;         // its fourth field
    ui::Memo* SettingsMemo = nullptr;   // Memo5
    ui::Timer* Timer2 = nullptr;        // the start-up timer
    ui::OpenDialog OpenDialog1, OpenDialog3;
    ui::SaveDialog SaveDialog1, SaveDialog3, SaveDialog4;

    // ==== settings: the writer, the applier's special keys and the remote
    // commands (settings.cpp, settings_binding.cpp, key_reactions.cpp,
    // remote_commands.cpp)
    // Appends the header and the 300 key lines to the SettingsMemo; nothing
    // else (no clear, no file, no send).
    void SaveSettingsToMemo();
    // The height by which the input part's slide markers shortened the
    // buttons and the input panel, and the height of "再" before them.
    int MarkerHeight = 3;
    int MarkerButtonHeight = 26;
    // The memo emptied (the application ends at that line) and the partner
    // told that the picture it named is not there.
    void ReportMissingPicture();
    // The settings whose application is more than their control's value:
    // the partner's F11 boost (137), the own name (166), the cover
    // picture's file (271).
    settings::ApplyStep ApplyScrollBoost(const std::string& value);
    void ApplyOwnName(const std::string& value);
    settings::ApplyStep ApplyCoverPictureName(const std::string& value);

private:
    friend class StartupSteps;
    startup::StartupControls startupControls();
    void wireHandlers();
    void wireTextExchangeHandlers();
};

} // namespace mirelo::older
