#pragma once
// The input edition's main window (role MainWindow). Its controls are the
// state the tool windows and the settings read and set; they are created in
// main_window_controls.cpp like a form resource, and the methods are spread
// over files by concern (startup.cpp, receivers.cpp, display.cpp, ...).

#include "input-edition/main_window/siblings.h"
#include "input-edition/main_window/skill_score.h"
#include "suite/caption/caption_screen.h"
#include "suite/startup/startup_state.h"
#include "suite/caption/commit_road.h"
#include "suite/caption/forms/input_panel.h"
#include "suite/caption/forms/screen_page.h"
#include "suite/caption/input_fold.h"
#include "suite/lan/port_plan.h"
#include "suite/lan/forms/member_slot.h"
#include "suite/lan/forms/membership_steps.h"
#include "suite/lan/forms/own_pc_group.h"
#include "suite/lan/station.h"
#include "suite/settings/forms/form_binding.h"
#include "suite/settings/forms/memo_controls.h"
#include "suite/settings/forms/reaction_controls.h"
#include "suite/lan/forms/remote_command_controls.h"
#include "suite/settings/remote_commands.h"
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_saving.h"
#include "suite/startup/startup_flow.h"
#include "input-edition/settings/input_keys.h"
#include "platform/app/explanation_log.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/input_method_observer.h"
#include "platform/ui/menu.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::input {

// The edition is built on the suite's LAN rules: their names read as the
// form's own.
using namespace mirelo::lan;
using app::Services;

using Bytes = std::string;

inline constexpr const char* kMainWindowCaption = "mirelo-belan(ctrl+d)";

using MemberSlot = lan::forms::MemberSlot;

class MainStationView;
class Tvesk2e;

// What the caption screen reads of this window's switches. The input
// edition draws plain rows only: no tags, outline, vertical writing, page
// mode or second monitor, and its fold and line-break rule run before a
// text reaches the screen (folding.cpp), so the screen folds nothing.
class InputScreenView final : public caption::ScreenView {
public:
    explicit InputScreenView(Tvesk2e& w) : w_(w) {}
    bool verticalWriting() const override { return false; }
    caption::Outline outline() const override { return {}; }
    // Static display is taken by the window's change handler, which
    // counts a folded input as one change.
    bool staticDisplay() const override { return false; }
    bool accelerates() const override;
    bool pageMode() const override { return false; }
    bool joinNonEmpty() const override;
    bool tags() const override { return false; }
    bool lineBreakRule() const override { return false; }
    bool foldsAtColumns() const override { return false; }
    int foldColumns() const override;
    bool background() const override { return false; }
    bool framed() const override;
    bool secondMonitor() const override { return false; }
    // "再描画する（従来と同じ）" (edit_commands.cpp).
    bool redrawsAfterUndo() const override;
    ui::Image& sideSurface() const override;
    bool sideSurfaceFillsWindow() const override { return true; }
    caption::TaggedRowSettings taggedSettings() const override { return {}; }
    int pictureWidthBlanks() const override { return 0; }
    void composeBackground() override {}
    void beforeFrame() override {}
    void afterFrame() override {}
    void showStep(int step) override;
    void linesDropped(int rows, std::size_t bytes) override;
    // While the log is kept, the lines are saved before they go.
    void beforeOldestLinesGo(std::size_t growth) override;

private:
    Tvesk2e& w_;
};

class Tvesk2e final : public ui::Form {
public:
    Tvesk2e(ui::Application& app, Services& services, Siblings& program);
    ~Tvesk2e() override;

    Siblings& program() const { return program_; }
    Services& services() const { return services_; }

    // A message shown only while the warning switch "メッセージを表示する"
    // is on; tell shows one whatever the switch. While a peer's change is
    // carried out, neither raises a box: the message goes to the
    // explanation page.
    void warn(const Bytes& cp932Text);
    void tell(const Bytes& cp932Text);
    // Whether a control changes because the user changed it: false during
    // start-up, while settings are loaded, applied or reset, and while a
    // received change is put in (held by NotInteractive). The tool
    // windows' notices, and some of their sends, wait for it.
    bool InteractiveMode() const { return Startup.settled() && nonInteractiveDepth_ == 0; }
    // Held while code, not the user, changes controls whose handlers would
    // tell the user or the team about it.
    class NotInteractive {
    public:
        explicit NotInteractive(Tvesk2e& w) : w_(w) { ++w_.nonInteractiveDepth_; }
        ~NotInteractive() { --w_.nonInteractiveDepth_; }
        NotInteractive(const NotInteractive&) = delete;
        NotInteractive& operator=(const NotInteractive&) = delete;

    private:
        Tvesk2e& w_;
    };
    // The file of the program folder with a CP932 name: ProgramFolder once
    // the start-up timer set it, the program file's folder before.
    std::filesystem::path programFile(const Bytes& cp932Name) const;
    void AppendExplanationLog(const Bytes& tag, const Bytes& text) { Explanation->append(tag, text); }
    // The explanation page (RichEdit3) and the report of an exception that
    // escaped a datagram handler, made with the page.
    std::optional<app::ExplanationLog> Explanation;
    std::optional<app::DatagramFailureReport> DatagramFailures;

    // ---- creation, start-up timer and close (startup.cpp)
    void FormCreate();
    int ReadOwnIpAddresses();
    // The start-up timer's read of the own addresses, with its notice in
    // the box when none can reach anybody; false then.
    bool ReadOwnAddressesAtStart();
    // The notices once the start-up settings are in.
    void ShowStartupNotices();
    // The group "自分のパソコン" over its controls.
    lan::forms::OwnPcGroup ownPcGroup();
    void LoadOwnNameFromStartupSettings();
    void Timer2Timer();
    void FormClose();
    // What the tool windows read of the start-up: the program folder (empty
    // until the start-up timer ran), whether the timer has run, and whether
    // the layout and the settings it applied are settled (the options follow
    // the user's changes only then; a file or the factory defaults going in
    // unsettle them for their time).
    startup::StartupState Startup;
    // Whether a member answered during the start-up that the group is full.
    bool groupFullReceived() const { return GroupFullReceived; }
    // The captions' base texts, and the sub-input window's as the start-up
    // timer left it.
    Bytes MainBaseCaption, SubInputBaseCaption, SubInputCaptionAtStart;
    ui::Timer* Timer2 = nullptr; // start-up, one shot
    // The start-up settings file into the settings memo; false (memo empty)
    // when it is missing or cannot be taken (a link at its name included);
    // the explanation page tells a refused one unless tellPage is false.
    bool LoadStartupSettings(bool tellPage = true);
    // The shared file dialogs; the start-up timer opens them in the program
    // folder.
    ui::OpenDialog OpenDialog1;
    ui::SaveDialog SaveDialog1;

    // ---- own PC, own address check and the small handlers of "ﾊﾟｰﾄﾅｰ"
    // (own_pc.cpp)
    void Edit35Change();
    void Edit30Change();
    void Edit30Exit();
    void ListBox2Click();
    void Button39Click();
    void Button36Click();
    void Button38Click();
    void CheckBox33Click();
    ui::Edit* Edit30 = nullptr;       // own name
    ui::Edit* Edit35 = nullptr;       // own address
    ui::ListBox* ListBox2 = nullptr;  // own addresses (red while several)
    ui::Button* Button39 = nullptr;   // "ＩＰ再読込み"
    ui::Button* Button36 = nullptr;   // "winipcfg"
    ui::Button* Button38 = nullptr;   // "ipconfig"
    ui::CheckBox* CheckBox33 = nullptr; // "←「全員に送信｣時に自分に表示されない時"

    // ---- LAN: station, member table, channel, partner (membership.cpp)
    // Least forms of the membership concern until it is built whole: they
    // forward to the station.
    int SearchMembers();
    int CancelPartner();
    int SendLeaveToMembers();
    void CheckBox71Click();
    void CheckBox72Click();
    void remoteBoxChange(); // Edit98Change, Edit99Change, Edit100Change
    std::array<MemberSlot, 8> MemberSlots{};
    std::unique_ptr<MainStationView> stationView_;
    lan::Station LanStation;
    lan::StationMemberTable& MemberTable;
    // "メンバーを捜す", the group change and "お休み" (membership.cpp, partner.cpp)
    lan::forms::MembershipSteps Membership;
    ui::Button* Button47 = nullptr;    // "メンバーを捜す"
    ui::Button* Button53 = nullptr;    // "お休み"
    ui::CheckBox* CheckBox6 = nullptr; // "ﾒﾝﾊﾞｰ固定  "
    ui::CheckBox* CheckBox7 = nullptr; // "ﾊﾟｰﾄﾅｰ固定"
    ui::ComboBox* ComboBox2 = nullptr; // channel "1ch".."12ch"
    ui::CheckBox* CheckBox60 = nullptr; // "Ａｒｖｏに表示"
    ui::CheckBox* CheckBox22 = nullptr; // "入力をＬＡＮに流す。"
    ui::CheckBox* CheckBox73 = nullptr; // send to the whole channel
    ui::CheckBox* CheckBox18 = nullptr; // also to the liaison windows of all
    ui::Edit* Edit98 = nullptr;
    ui::Edit* Edit99 = nullptr;
    ui::Edit* Edit100 = nullptr;
    ui::CheckBox* CheckBox71 = nullptr; // "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"
    ui::CheckBox* CheckBox72 = nullptr; // "指定IPのみ探す"
    ui::CheckBox* CheckBox42 = nullptr; // comm cipher
    ui::Edit* Edit1 = nullptr;          // pass phrase
    ui::CheckBox* CheckBox20 = nullptr; // "入力開始時刻を説明ページに記録"
    ui::CheckBox* CheckBox12 = nullptr; // "通信ｏｎ（送信する）" (８人モニター)
    // The main window's sockets, the station's.
    net::UdpSocket* NMUDP1 = nullptr;  // text
    net::UdpSocket* NMUDP2 = nullptr;  // monitor
    net::UdpSocket* NMUDP3 = nullptr;  // rewrite
    net::UdpSocket* NMUDP6 = nullptr;  // answer
    net::UdpSocket* NMUDP4 = nullptr;  // pairing
    net::UdpSocket* NMUDP7 = nullptr;  // member monitor
    net::UdpSocket* NMUDP8 = nullptr;  // search
    net::UdpSocket* NMUDP9 = nullptr;  // edit command
    net::UdpSocket* NMUDP10 = nullptr; // leave

    // ---- main-port receivers and senders (receivers.cpp)
    // The handlers of the switches that gate the main ports' traffic.
    void wireReceivers();
    void SendEditCommand(const Bytes& cmd);
    // Every CR LF pair of the text as the full-width mark "■"; the length
    // is unchanged.
    static Bytes CrLfToSquareMark(const Bytes& text);
    void CheckBox22Click();
    void CheckBox46Click();
    void CheckBox66Click();
    void Timer4Timer();
    ui::CheckBox* CheckBox55 = nullptr; // "モニター部": caret after the last character

    // ---- committing an input (input_part.cpp) and undoing one
    // (edit_commands.cpp)
    void wireCommit();
    void wireEditCommands();
    void CommitInputPart();
    void CommitOnEnter();
    void CommitBySentences();
    // The same three on any input box (the sub-input window's too): the
    // box must have the focus, since the commit empties the box that has it.
    void CommitInputPart(ui::RichEdit& box);
    void CommitOnEnter(ui::RichEdit& box);
    void CommitBySentences(ui::RichEdit& box);
    // True when the text was refused (longer than a line may be); the box
    // that has the focus keeps it then.
    bool SendInputLine(const Bytes& text);
    // The same for a text taken out of the given box, which the commit
    // then empties whichever control has the focus.
    bool SendInputLineFrom(ui::RichEdit& box, const Bytes& text);
    ui::RichEdit* CommittingBox = nullptr;
    // One sentence of an input split at its "。" (the input part's and the
    // sub-input window's boxes): the sentence, then an empty line unless
    // the box goes on with a line break; true when the sentence was refused.
    bool SendSentence(const Bytes& sentence, const ui::RichEdit& box);
    void UndoLastInput(bool putBehind);
    void ApplyReceivedUndo();
    void DeleteLastDisplayedChar();
    void ClearScreen();
    void CheckBox8Click();
    void Edit68Change();
    // A committed line to the ticked members (or the whole channel) and the
    // display edition on this PC; "undo" to the whole channel.
    void SendTextToMembers(const Bytes& line);
    void SendUndo();
    // The record lines of the explanation page: their time of day, and a
    // line added within the page's limit.
    Bytes RecordTime() const;
    void AppendRecordLine(const Bytes& line);
    ui::CheckBox* CheckBox53 = nullptr; // "カーソルより前の文を送る。"
    ui::CheckBox* CheckBox64 = nullptr; // "「。」で自動改行する。"
    ui::CheckBox* CheckBox41 = nullptr; // "入力文をコピー"
    ui::CheckBox* CheckBox11 = nullptr; // "Ｕｎｄｏの対象にする"
    ui::CheckBox* CheckBox35 = nullptr; // "入力部内で改行する。"
    ui::CheckBox* CheckBox36 = nullptr; // "「空行のみ改行」を指定した時"
    ui::CheckBox* CheckBox40 = nullptr; // "再描画する（従来と同じ）"
    // The steps of a commit and of an undo.
    void showOwnLine(const Bytes& text);
    void emptyCommittingBox();
    // The steps of the commit road and of its undo that are this window's
    // own.
    class CommitSteps final : public caption::CommitView {
    public:
        explicit CommitSteps(Tvesk2e& w) : w_(w) {}
        void refuseTooLong() override;
        void commitStarts() override;
        bool sendToAll() const override;
        bool localEcho() const override;
        void showOwnLine(const std::string& text) override;
        bool hasPartner() const override;
        void sendToPartnerMonitor(const std::string& text) override;
        bool copiesCommits() const override;
        void copyCommit(const std::string& text) override;
        bool lanInput() const override;
        bool toPalette() const override;
        void sendToPalette(const std::string& text) override;
        void sendToMembers(const std::string& text) override;
        void commitEnds() override;
        void undoAsked() override;
        bool undoAllowed() const override;
        caption::TakeBackOptions takeBackOptions() const override;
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

    // ---- input keys of the input part (input_part.cpp)
    void wireKeys();
    void RichEdit1KeyDown(int& key, ui::ShiftState shift);
    void RichEdit1KeyPress(char& key);
    void RichEdit1KeyUp(int key);
    void Button27Click();
    void Button34Click();
    void Edit18KeyPress(char& key);
    void Edit19KeyPress(char& key);
    void CheckBox43Click();
    void CheckBox52Click();
    void CheckBox47Click();
    // The unfinished input to the partner's monitor and, while member
    // monitoring is on, to the members.
    void SendMonitorText(int key);
    void SendMonitorText(const Bytes& input, int key);
    // What the typing-skill report reads and resets.
    using SkillCounterSet = skill::Counters;
    const SkillCounterSet& skillCounters() const { return SkillCounters; }
    bool AutoSendPaused = false;
    bool ErasedByKey = false;
    bool InputStartTaken = false;
    app::LocalDateTime InputStartTime;
    bool ConversionRunMark = false;
    ui::Edit* Edit31 = nullptr;         // speaker name
    ui::CheckBox* CheckBox70 = nullptr; // "ESCで消した時も入れる"
    ui::CheckBox* CheckBox13 = nullptr; // "F12で後ろにも空行を入れる"
    ui::CheckBox* CheckBox52 = nullptr; // "Ｆ７キーを訂正キーにする。"
    ui::Edit* Edit94 = nullptr;         // "訂正：↑の「"
    ui::Edit* Edit95 = nullptr;         // "」は「」です。"
    ui::CheckBox* CheckBox43 = nullptr; // F8 "くくる。"
    ui::Edit* Edit78 = nullptr;         // "「"
    ui::Edit* Edit79 = nullptr;         // "」"
    ui::Edit* Edit5 = nullptr;          // "♪" (Shift+F8)
    ui::Edit* Edit7 = nullptr;          // "♪"
    ui::CheckBox* CheckBox47 = nullptr; // "Ｄｅｌキー/Clsキーにする。"
    ui::CheckBox* CheckBox58 = nullptr; // reading capture "下の文字で入力読みを囲う"
    ui::CheckBox* CheckBox59 = nullptr; // reading capture "ルビにする（`r`sで囲う）"
    ui::CheckBox* CheckBox63 = nullptr; // "確定で自動的に表示する。"
    ui::CheckBox* CheckBox74 = nullptr; // "入力技能判定パレット"
    ui::CheckBox* CheckBox15 = nullptr; // time limit "赤表示する"
    ui::CheckBox* CheckBox23 = nullptr; // time limit "自動的にEnterし、表示する"
    ui::Edit* Edit16 = nullptr;         // time limit in seconds
    ui::Button* Button27 = nullptr;     // conversion colour "文字色"
    ui::Button* Button34 = nullptr;     // conversion colour "背景色"
    ui::ColorDialog ColorDialog1;       // the conversion colour
    // The reading capture's state (F1 inserts the captured reading).
    Bytes CapturedReading;
    int ReadingAnchor = 0;
    int ReadingCaret = 0;
    bool ImeComposing = false;
    // The steps of the key map, each a key's whole effect.
    void PutMemoRow(int key);
    // The memo row of a function key into any box (the check palette's
    // slots take them too).
    void PutMemoRowInto(ui::RichEdit& box, int key);
    void EraseInputByEsc();
    void DeleteOrClearByF11(bool shifted);
    void CommitWithEmptyLineAhead();
    // An input box the key steps work on: the input part, or a sub-input
    // box with its own place of the latest converted word and its own undo.
    // Only the input part's keys feed the typing-skill counters, and only a
    // sub-input box's F12 writes a record line of its own.
    struct InputTarget {
        ui::RichEdit* box = nullptr;
        int* anchor = nullptr; // where the converted word began
        int* caret = nullptr;  // the caret after it
        bool inputPart = false;
        bool recordsF12 = false;
        std::function<void(bool after)> undo; // F9; the input part's by default
    };
    InputTarget InputPartTarget();
    // The start of every key-down in an input box: the input time limit and
    // the input's start time.
    void StartInputTimes();
    // F7, F8, F9 and F11 on the target: true when the key was one of them.
    bool SharedKeyDown(const InputTarget& target, int key, bool shift);
    void PutMemoRow(const InputTarget& target, int key) { PutMemoRowInto(*target.box, key); }
    void EraseInputByEsc(const InputTarget& target);
    void CommitWithEmptyLineAhead(const InputTarget& target);
    // Esc and Enter: the target box back at the input font's size.
    void ResetInputCharSize(const InputTarget& target);
    // The change handler's automatic commits on the target, after the
    // reading caret and the length colour (auto_sending.cpp).
    void AutoCommitOnChange(const InputTarget& target);
    void ResetReading();
    void SetConversionColour(bool background);
    // The keys F7, F8, F9 and F11, and the character size Esc and Enter put
    // back: the steps that are this window's own.
    class KeySteps final : public caption::forms::InputPartKeys {
    public:
        explicit KeySteps(Tvesk2e& w) : w_(w) {}
        void putMemoRow(int key) override;
        std::string speakerName() const override;
        void undoLastInput(bool after) override;
        bool showsOwnLines() const override;
        void deleteLastDisplayedChar() override;
        void clearScreen() override;
        void displayEditedByKey(long long bytes) override;
        void sendEditCommand(bool clear) override;
        // The box the next keys work on; the input part when none is set.
        void target(const InputTarget* t);

    private:
        Tvesk2e& w_;
        const InputTarget* target_ = nullptr;
    };
    KeySteps keySteps{*this};
    caption::InputKeys inputKeys{keySteps};

    // ---- send-to-all, palette sending, correction mode and the window
    // switches of "補助Ｗ" (palette.cpp)
    void wirePalette();
    void SendTextToPalette(const Bytes& text);
    void CheckBox21Click();
    void CheckBox73Click();
    void CheckBox85Click();
    void Button37Click();
    void CheckBox10Click();
    void CheckBox14Click();
    ui::Button* Button37 = nullptr; // "テンプレート前ロール"

    // ---- display and smooth scroll (display.cpp, display_layout.cpp,
    // scroll_engine.cpp, scroll_parameters.cpp, folding.cpp)
    void InitDisplayLayout();
    void RedrawScreen1();
    void RedrawScreen2();
    // A received caption text onto the display buffer.
    void ShowReceivedText(const Bytes& text);
    // The display buffer's change event: one run per change.
    void RichEdit2Change();
    void Timer1Timer();
    void FormResize();
    // One line through the buffer's append rule.
    void AppendDisplayLine(const Bytes& line);
    void ResetLineHistory();
    // The metric boxes (scroll_parameters.cpp) and the automatic metrics
    // (display_layout.cpp).
    void Edit8Change();
    void Edit9Change();
    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit43Change();
    void Edit44Change();
    void AutoAdjustDisplayMetrics();
    void AutoLineSpacing();
    // The steps of the layout and metrics that are this window's own
    // (display_layout.cpp).
    class LayoutSteps final : public caption::forms::ScreenPageLayout {
    public:
        explicit LayoutSteps(Tvesk2e& w) : w_(w) {}
        caption::LayoutSize screenSize() const override;
        void returnToSmoothScreen() override;
        void placePartsForSmoothScreen() override;
        void startOwnState() override;

    private:
        Tvesk2e& w_;
    };
    LayoutSteps layoutSteps{*this};
    caption::DisplayLayout displayLayout{layoutSteps};
    void Button9Click();
    void CheckBox67Click();
    void CheckBox84Click();
    void CheckBox50Click();
    void CheckBox17Click();
    void CheckBox37Click();
    // The column fold with the sub-input window's switches (folding.cpp).
    void AppendTextToDisplay(const Bytes& text);
    caption::InputFoldSwitches FoldSwitches();
    caption::ColumnsBoxState FoldColumnsBox;
    void FoldLineToColumns(const Bytes& piece);
    void ApplyKinsoku(caption::FoldBuffer& buffer);
    int screenHeight() const;
    caption::CaptionScreen Screen;
    InputScreenView screenView_{*this};
    int RowsSetting = 6;
    int ResizeSkipCount = 0;
    bool OwnLineNewest = false;
    ui::Edit* Edit18 = nullptr;         // window width
    ui::Edit* Edit19 = nullptr;         // window height
    ui::Panel* Panel6 = nullptr;        // display panel
    ui::RichEdit* RichEdit2 = nullptr;  // the display buffer
    ui::Image* Image1 = nullptr;        // smooth screen
    ui::Image* Image2 = nullptr;        // frameless display's screen
    ui::Timer* Timer1 = nullptr;        // scroll tick
    ui::RichEdit* RichEdit5 = nullptr;  // clipboard copy (hidden)
    ui::Memo* Memo3 = nullptr;          // rewrite collector (hidden)
    ui::Edit* Edit77 = nullptr;         // key box of display-only use
    ui::Edit* Edit8 = nullptr;          // rows
    ui::Edit* Edit12 = nullptr;         // spacing
    ui::Edit* Edit9 = nullptr;          // step
    ui::Edit* Edit10 = nullptr;         // steps per line (hidden)
    ui::Edit* Edit11 = nullptr;         // tick in ms
    ui::Edit* Edit43 = nullptr;         // pending lines that start acceleration
    ui::Edit* Edit44 = nullptr;         // acceleration factor
    ui::Button* Button9 = nullptr;      // "行数から行間を計算"
    ui::CheckBox* CheckBox8 = nullptr;  // "空行のみ改行"
    ui::CheckBox* CheckBox50 = nullptr; // end marks "表示する。"
    ui::CheckBox* CheckBox17 = nullptr; // the missing line break repair
    ui::CheckBox* CheckBox67 = nullptr; // "行数・行間・移動量を自動調整"
    ui::CheckBox* CheckBox5 = nullptr;  // "スクロール速度自動加速"
    ui::CheckBox* CheckBox84 = nullptr; // static display
    ui::CheckBox* CheckBox24 = nullptr; // "受信文をコピー"
    ui::CheckBox* CheckBox37 = nullptr; // byte count in the page tab

    // ---- input area (input part and the partner's monitor)
    ui::Panel* Panel1 = nullptr;        // input panel
    ui::RichEdit* RichEdit1 = nullptr;  // input part
    ui::RichEdit* RichEdit27 = nullptr; // partner monitor box
    ui::CheckBox* CheckBox57 = nullptr; // "改行を■で表示する。"
    ui::Edit* Edit66 = nullptr;         // "入力途中クリア時メッセージ"
    ui::Edit* Edit68 = nullptr;         // its time in ms
    ui::Timer* Timer4 = nullptr;        // end of the erase notice
    ui::CheckBox* CheckBox85 = nullptr; // correction mode (hidden)
    ui::Memo* Memo1 = nullptr;          // remote settings collector (hidden)
    ui::CheckBox* CheckBox69 = nullptr; // "受信を知らせる"

    // ---- settings, save and log
    ui::CheckBox* CheckBox19 = nullptr; // warning switch "メッセージを表示する"
    ui::Label* Label67 = nullptr;       // loaded file, "読み込み無し"
    ui::Memo* SettingsMemo = nullptr;   // Memo5
    ui::CheckBox* CheckBox39 = nullptr; // exit save
    ui::Edit* Edit92 = nullptr;         // periodic save interval in minutes
    ui::CheckBox* CheckBox34 = nullptr; // log cipher "暗号化する。"
    ui::CheckBox* CheckBox32 = nullptr; // "記録を説明ページに保存"
    ui::RichEdit* RichEdit3 = nullptr;  // explanation page
    ui::RichEdit* RichEdit6 = nullptr;  // cipher buffer (hidden)
    // The caption log's save (caption_log.cpp).
    void StripLogHead();
    bool SaveLogEncrypted();
    ui::Timer* Timer3 = nullptr;        // input time limit
    ui::Timer* Timer5 = nullptr;        // periodic caption log check
    ui::Timer* Timer7 = nullptr;        // per-minute meter

    // ---- tool windows and their linked switches (page "補助Ｗ")
    ui::Button* Button52 = nullptr;  // "Ｆキー・メモ表示"
    ui::Button* Button86 = nullptr;  // "連絡窓表示"
    ui::Button* Button5 = nullptr;   // "モニター表示" (ワ停止モニター)
    ui::Button* Button6 = nullptr;   // "ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀｰ"
    ui::Button* Button97 = nullptr;  // "テロップ表示"
    ui::Button* Button10 = nullptr;  // "サブ入力Ｗ"
    ui::Button* Button73 = nullptr;  // "ルビ送信"
    ui::Button* Button19 = nullptr;  // "インターネット"
    ui::Button* Button28 = nullptr;  // "スライド送信"
    ui::CheckBox* CheckBox29 = nullptr; // slide sender "常に前面にする。"
    ui::Button* Button33 = nullptr;  // "カラオケ・送信リモコン"
    ui::Button* Button23 = nullptr;  // "確認修正ﾊﾟﾚｯﾄ表示"
    ui::CheckBox* CheckBox21 = nullptr; // "入力をパレットに送信する"
    ui::Button* Button35 = nullptr;  // "ﾓﾆﾀｰ" (確認修正パレット)
    ui::CheckBox* CheckBox30 = nullptr; // "ﾊﾟﾚｯﾄ連動"
    ui::CheckBox* CheckBox31 = nullptr; // "連動時の主修正者"
    ui::CheckBox* CheckBox38 = nullptr; // "未確定も連動"
    ui::Button* Button75 = nullptr;  // "訂正送信"
    ui::CheckBox* CheckBox16 = nullptr; // "  お知らせ（テロップ)を受信しない。"
    ui::UpDown* UpDown4 = nullptr;   // 8-person monitor rows, 1 to 9
    ui::Edit* Edit20 = nullptr;      // 8-person monitor rows per person
    ui::CheckBox* CheckBox46 = nullptr; // ruby "表示・送受信する。"
    ui::CheckBox* CheckBox66 = nullptr; // correction "表示・送受信する。"
    ui::CheckBox* CheckBox10 = nullptr; // template pre-roll "常に前面にする。"
    ui::CheckBox* CheckBox14 = nullptr; // 8-person monitor "常に前面にする。"
    ui::CheckBox* CheckBox56 = nullptr; // 8-person monitor "８人モニター" (line ends)
    ui::CheckBox* CheckBox49 = nullptr; // 8-person monitor "改行を「■」で表示"
    ui::CheckBox* CheckBox48 = nullptr; // pre-roll monitor "モニターの行数を２倍"

    // ---- the hidden window-switch menu and the tool-window buttons
    // (window_switching.cpp)
    void hkey_mainClick();
    void hkey_fkeymemoClick();
    void hkeyrenraku1Click();
    void hekytempm1Click();
    void hkey8nin1Click();
    void hkeyinput1Click();
    void hkeyterop1Click();
    void hkeykakunin1Click();
    void hkeyslide1Click();
    void hkeymojikara1Click();
    ui::MenuItem* hkey_main = nullptr;
    ui::MenuItem* hkey_fkeymemo = nullptr;
    ui::MenuItem* hkeyrenraku1 = nullptr;
    ui::MenuItem* hekytempm1 = nullptr;
    ui::MenuItem* hkey8nin1 = nullptr;
    ui::MenuItem* hkeyinput1 = nullptr;
    ui::MenuItem* hkeyterop1 = nullptr;
    ui::MenuItem* hkeykakunin1 = nullptr;
    ui::MenuItem* hkeyslide1 = nullptr;
    ui::MenuItem* hkeymojikara1 = nullptr;
    void PageControl1Change();
    void Button52Click();
    void Button86Click();
    void Button5Click();
    void Button6Click();
    void Button97Click();
    void Button10Click();
    void Button73Click();
    void Button19Click();
    void Button28Click();
    void CheckBox29Click();
    void Button33Click();
    void Button23Click();
    void Button35Click();
    void CheckBox30Click();
    void CheckBox31Click();
    void Button75Click();
    void CheckBox16Click();
    void UpDown4Click();
    void Edit20Change();

    // ---- settings file (settings.cpp)
    void ApplySettingsFromMemo();

    // ---- pages
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "表示・入力"
    ui::TabSheet* TabPartner = nullptr;
    ui::TabSheet* TabDisplay1 = nullptr;
    ui::TabSheet* TabDisplay2 = nullptr;
    ui::TabSheet* TabInput1 = nullptr;
    ui::TabSheet* TabInput2 = nullptr;
    ui::TabSheet* TabAux = nullptr; // "補助Ｗ"
    ui::TabSheet* TabSave = nullptr;
    ui::TabSheet* TabExplain = nullptr;

    // ---- channels and the copy to this PC (channels.cpp)
    void wireChannels();
    void ComboBox2Change();
    void ApplyChannel();
    void CheckBox60Click();
    // The base captions on the main and sub-input windows, with the
    // partner's mark behind them.
    void ShowBaseCaptions(const Bytes& partnerMark = {});
    // While "Ａｒｖｏに表示" is ticked, what comes from 127.0.0.1 is the
    // display edition's here, or this program's own traffic come back:
    // the receivers drop it.
    bool FromThisPc(const std::string& fromAddress) const;
    // The tool windows' receivers of what moves a window or overwrites
    // another's work: the suite's member rule, after the copies above.
    bool TakesWindowChangesFrom(const std::string& fromAddress) const;
    // While "Ａｒｖｏに表示" is ticked, a datagram as it went to the members,
    // once more to the display edition on this PC.
    void CopyToThisPc(PortRole role, const Bytes& datagram);
    // While "Ａｒｖｏに表示" is ticked, a received text (deciphered, cleaned)
    // on to the display edition on this PC, in the form the port's own
    // sender gives it: enciphered like the copies while the cipher is on.
    void RelayToThisPc(PortRole role, const Bytes& text);

    // ---- comm cipher (cipher_controls.cpp)
    void wireCipher();
    void UpdateCommKeyOffset();
    Bytes EncryptIfEnabled(const Bytes& text) const;
    void SendToPartnerMonitor(const Bytes& text);
    void CheckBox42Click();
    // The installation's phrases ("通信設定.ini"), read at creation.
    Bytes DefaultPassPhrase, FallbackPassPhrase;

    // ---- member search and answers, partner pairing, input groups and
    // "お休み" (membership.cpp, partner.cpp)
    void wireMembership();
    void SendMemberSearchTo(const Bytes& address);
    int RestartMemberSearch();
    void Button47Click();
    // The internet window's side of the search, filled in by that window's
    // concern (internet.cpp); while unset, internet mode counts as off and
    // nothing of the search traffic is shown.
    std::function<bool()> SearchTrafficShown;          // its "「捜す」の通信を表示に出す。"
    std::function<bool()> InternetModeOn;              // its "インターネットで通信する。"
    std::function<void()> SearchInternetMembers;       // its ticked search rows
    std::function<void(const Bytes&)> AddToFoundList;  // its found list
    // A trace line of the search traffic, into the display while shown.
    void ShowSearchTrace(const Bytes& line);
    // RequestPartnerSlot1 .. RequestPartnerSlot8 and CancelPartnerSlot1 ..
    // CancelPartnerSlot8, by 0-based slot.
    void RequestPartnerSlot(int k);
    void CancelPartnerSlot(int k);
    // The captions with the partner's name, or the base ones.
    void ShowPartnerCaptions();
    void wireGroupHandlers();
    void groupRadioClick(int group); // RadioButton6Click .. RadioButton11Click
    void RadioButton12Click();
    void ComboBox1Change();
    void ChangeInputGroup();
    void Button53Click();
    int ClearMemberTable();
    void slotAddressChange(int k); // Edit3Change .. Edit88Change
    void slotNameChange(int k);    // Edit36Change .. Edit84Change
    void Button45Click();
    ui::RadioButton* RadioButton6 = nullptr; // "Ａ班"
    ui::RadioButton* RadioButton7 = nullptr;
    ui::RadioButton* RadioButton8 = nullptr;
    ui::RadioButton* RadioButton9 = nullptr;
    ui::RadioButton* RadioButton10 = nullptr;
    ui::RadioButton* RadioButton11 = nullptr; // "Ｆ班"
    ui::RadioButton* RadioButton12 = nullptr; // the group ComboBox1 names
    ui::ComboBox* ComboBox1 = nullptr;        // "Ｇ班" .. "Ｚ班"
    ui::Button* Button45 = nullptr;           // "モニター表示" (８人モニター)

    // ---- word-processor screen (rewrites.cpp) and input layouts
    // (input_layout.cpp); display options (option_controls.cpp), frameless
    // display (frameless.cpp), fonts and colours (display_fonts.cpp), the
    // cursor and page colours (appearance.cpp)
    void wireDisplayOptions();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void SendWordProcessorLine(const Bytes& line);
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Edit6Change();
    void Edit96Change();
    void UpDown1Click();
    void UpDown2Click();
    void Panel22Resize();
    void Panel23Resize();
    void RichEdit27MouseDown();
    void LayoutInputArea();
    // The input part's colour and tab stop while typing, and while the
    // display is being edited (red, out of the tab order).
    void showInputPartTyping();
    // Editing the display ends as typing goes on: correction mode off (the
    // held lines replayed), the button back at "止", the input part typing.
    void endCorrectionMode();
    // Back to the smooth screen: the caption "ワ", correction mode off, the
    // input part typing; and then the controls of the input panel where the
    // smooth screen has them ("送" hidden, the parts beside "再" and "ワ").
    void returnToSmoothScreen();
    void placePartsForSmoothScreen();
    // 0 display only, 1 one inputter, 2 two inputters.
    int InputLayout = 2;
    ui::Button* Button13 = nullptr;   // "再"
    ui::Button* Button12 = nullptr;   // "ワ" / "止" / "動"
    ui::Button* Button14 = nullptr;   // "送"
    ui::Button* Button17 = nullptr;   // "２人入力"
    ui::Button* Button15 = nullptr;   // "１人で"
    ui::Button* Button16 = nullptr;   // "表示用"
    ui::Edit* Edit6 = nullptr;        // monitor part rows
    ui::Edit* Edit96 = nullptr;       // input part rows
    ui::UpDown* UpDown1 = nullptr;
    ui::UpDown* UpDown2 = nullptr;
    ui::Panel* Panel22 = nullptr;     // slide markers of the input panel
    ui::Panel* Panel23 = nullptr;
    ui::Splitter* Splitter1 = nullptr; // green, drags Panel22's width
    ui::Splitter* Splitter2 = nullptr; // olive, drags Panel23's width
    // The slide markers' row: each splitter right beside its panel, the
    // second panel beside the first splitter.
    void alignSlideMarkers();
    // Key 067: the slide markers' height, the margin the input-area layout
    // adds to the input panel and to "再", "ワ" and "送". Key 068 only
    // keeps the buttons' height from before the margin was changed.
    int SlideMarkerHeight = 3;
    int BaseButtonHeight = 26;
    // The input panel's steps that are this window's own: the slide
    // markers in its margin.
    class InputPanelSteps final : public caption::forms::InputPanelView {
    public:
        explicit InputPanelSteps(Tvesk2e& w) : w_(w) {}
        int inputterCount() const override;
        int margin() const override;
        void placeMarginRow(int top, int height) override;
        void alignPage() override;
        int screenHeight() const override;
        void autoAdjustMetrics() override;

    private:
        Tvesk2e& w_;
    };
    InputPanelSteps inputPanelSteps{*this};
    caption::forms::InputPanel inputPanel{inputPanelSteps};
    // (frameless.cpp)
    void Edit77KeyDown(int& key, ui::ShiftState shift);
    // 1 when refused (the word-processor screen), else 0.
    int ToggleFrameless();
    // The steps of the switch that are this window's own.
    class FramelessSteps final : public caption::forms::ScreenPageFrameless {
    public:
        explicit FramelessSteps(Tvesk2e& w) : w_(w) {}
        void refuseOnWordProcessorScreen() override;
        void bareScreenShown() override;
        void framedScreenShown() override;

    private:
        Tvesk2e& w_;
    };
    FramelessSteps framelessSteps{*this};
    // The tick stays saved after the frame is back.
    caption::FramelessToggle framelessToggle{framelessSteps, false};
    void RefreshFramelessScreen();
    void AutoAdjustFramelessMetrics();
    void Image1Click();
    void Image2Click();
    void CheckBox68Click();
    void CheckBox69Click();
    void CheckBox9Click();
    void Button8Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button69Click();
    void Button70Click();
    void SetExplanationTextColor(ui::Color colour);
    void CheckBox35Click();
    void CheckBox36Click();
    void UpDown3Click();
    void Edit16Change();
    // The tick of "行数・行間・移動量を自動調整" while the frameless display
    // is on.
    bool SavedAutoAdjust = false;
    ui::CheckBox* CheckBox68 = nullptr; // "クリックすると消える"
    ui::CheckBox* CheckBox9 = nullptr;  // "単一色でカバー"
    ui::Button* Button8 = nullptr;      // "カバー色"
    ui::Button* Button1 = nullptr;      // display "フォント"
    ui::Button* Button2 = nullptr;      // display "背景色"
    ui::Button* Button3 = nullptr;      // monitor and input "フォント"
    ui::Button* Button4 = nullptr;      // monitor and input "背景色"
    ui::Button* Button69 = nullptr;     // page "背景色"
    ui::Button* Button70 = nullptr;     // page "説明文色"
    ui::Label* Label34 = nullptr;       // shows the explanation text colour
    ui::UpDown* UpDown3 = nullptr;      // beside Edit16
    // The display background is ColorDialog1 (shared with the conversion
    // colour buttons); the input part's normal colour is ColorDialog2.
    ui::FontDialog FontDialog1;
    ui::FontDialog FontDialog2;
    ui::ColorDialog ColorDialog2;
    ui::ColorDialog ColorDialog3;
    ui::ColorDialog ColorDialog6;

    // ---- automatic sending and input limits (auto_sending.cpp); reading
    // capture with the input method (reading_capture.cpp)
    void wireAutoSending();
    void RichEdit1Change();
    void Timer3Timer();
    void CheckBox15Click();
    void CheckBox51Click();
    void Edit21Change();
    void UpDown5Click();
    void CheckBox61Click();
    void CheckBox63Click();
    void CheckBox65Click();
    void CheckBox53Click();
    void CheckBox64Click();
    // The border between the input part and the monitor part: the main
    // window's Panel1, Panel23 and Panel22 and the sub-input window's three
    // panels, always one colour (red, or the button face).
    void SetBorderColour(ui::Color c);
    ui::CheckBox* CheckBox61 = nullptr; // "全角「。」「、」「？」で自動的に表示する。"
    ui::CheckBox* CheckBox65 = nullptr; // "半角「.」「,」「?」で自動的に表示する"
    ui::CheckBox* CheckBox51 = nullptr; // length limit "赤表示する。"
    ui::CheckBox* CheckBox54 = nullptr; // length limit "自動的にEnterし、表示"
    ui::Edit* Edit21 = nullptr;         // the length limit in bytes
    ui::UpDown* UpDown5 = nullptr;      // its spinner, 0 to 100
    // Reading capture: the observer follows the input part and the
    // sub-input window's boxes, and its reports run the hook while either
    // switch is ticked.
    void wireReadingCapture();
    bool ReadingCaptureOn() const;
    // A conversion's result with its reading (empty when it had none).
    void ImeMessageHook(const Bytes& resultReading);
    // F1 in the input part while reading capture is on.
    void InsertCapturedReading();
    // The same for any box that keeps its own place of the converted word
    // (the sub-input window's): through is the panel the focus passes on
    // its way back to the box.
    void InsertCapturedReading(ui::RichEdit& box, int& anchor, int& caret, ui::Control& through);
    void CheckBox58Click();
    void CheckBox59Click();
    void RichEdit1MouseUp();
    ui::InputMethodObserver ImeObserver;
    ui::Edit* Edit22 = nullptr; // "（"
    ui::Edit* Edit23 = nullptr; // "）"
    ui::RadioButton* RadioButton1 = nullptr; // "半ｶﾀｶﾅ"
    ui::RadioButton* RadioButton2 = nullptr; // "カタカナ"
    ui::RadioButton* RadioButton3 = nullptr; // "ひらがな"

    // ---- caption log, log cipher, typing-skill report and the
    // per-minute meter (caption_log.cpp, log_cipher.cpp, typing_report.cpp)
    void wireCaptionLog();
    // The saves of the caption log and its periodic check (caption_log.cpp).
    void Button7Click();
    void Timer5Timer();
    void Edit92Change();
    void Edit91Change();
    void Edit4Change();
    // A record line (record_lines.cpp): the time now, the mark, the rest
    // (a kind in "（" "）" and/or the text), written only while CheckBox32
    // is ticked. The writers of the other concerns (the delay reports with
    // "[ﾈｯﾄﾜｰｸ遅延]") come through here.
    void WriteRecordLine(const Bytes& mark, const Bytes& rest);
    static Bytes OwnRecordMark();                           // "[自分]"
    static Bytes SenderRecordMark(const std::string& from); // "[" address "]"
    void CheckBox32Click();
    void CheckBox20Click();
    void Button11Click();
    // The enciphered save, a line per turn of the message loop
    // (log_cipher.cpp): the lines 0 to LogLineCount - 1 and the pass phrase
    // taken at once; done gets the file's bytes (RichEdit6's lines, each
    // ended by CR LF).
    void StartLogEncipherment(std::function<void(const Bytes& file)> done);
    bool LogSaveRunning() const { return logSave_ != nullptr; }
    // Runs a save now, or once the running one has ended (one at a time).
    void RunLogSave(std::function<void()> save);
    // Closing: the running save and those waiting, to their end, at once.
    void FinishLogSaves();
    // The log pass phrase while Edit2 is empty ("通信設定.ini").
    Bytes LogFallbackPassPhrase;
    ui::Button* Button7 = nullptr;  // "保存"
    ui::Label* Label5 = nullptr;    // last manual save, "保存なし"
    ui::Edit* Edit91 = nullptr;     // line threshold
    ui::Edit* Edit4 = nullptr;      // size threshold in kB
    ui::Edit* Edit2 = nullptr;      // log pass phrase (masked)
    ui::Panel* Panel2 = nullptr;    // the save's progress panel
    ui::Label* Label104 = nullptr;  // "暗号化保存中", then the progress
    ui::Button* Button11 = nullptr; // "保存" on the explanation page
    // The erase of the periodic check: the buffer to "継続保存", 20 empty
    // lines and its last keptLines lines, and the display at its end.
    void EraseCaptionLog(int keptLines);
    // The due check's save and erase: the buffer saved plain or enciphered
    // (CheckBox39, CheckBox34), then erased down to its last lines, unless
    // the save failed. inPlace: an enciphered save runs to its end at once
    // instead of a line per turn of the loop. afterErase runs once the
    // buffer was erased.
    void SaveAndEraseCaptionLog(bool inPlace, std::function<void()> afterErase);
    // The full display box is about to let its oldest lines go to take
    // growth more bytes: while the log is kept (CheckBox39) they are saved
    // first, as the periodic check saves them, and the buffer erased, so
    // that the log files hold every line shown.
    void SaveCaptionLogBeforeCut(std::size_t growth);
    ui::CheckBox* CheckBox44 = nullptr; // "一分間の文字数表示"
    // The full display box cut its oldest bytes: they were shown all the
    // same, so the bases move with them (below 0 when the cut reached past
    // a base, for the count is the text's length less the base).
    void ShownTextCut(std::size_t bytes);
    // The per-minute meter (typing_report.cpp).
    void CheckBox44Click();
    void Timer7Timer();
    void CheckBox45Click();
    void CheckBox62Click();
    void UpDown6Click();
    void Edit24Change();
    ui::CheckBox* CheckBox45 = nullptr; // "説明ページに文字数追記"
    ui::CheckBox* CheckBox62 = nullptr; // "黄で警告する"
    ui::Edit* Edit24 = nullptr;         // the limit in characters a minute
    ui::UpDown* UpDown6 = nullptr;
    // The typing-skill palette over the caption screen (skill_palette.cpp).
    void CheckBox74Click();
    void Button40Click();
    void Button41Click();
    ui::CheckBox* CheckBox75 = nullptr; // "結果出力に解説を付ける"
    ui::CheckBox* CheckBox76 = nullptr; // "1人入力"
    ui::Panel* Panel4 = nullptr;        // the palette
    ui::Button* Button40 = nullptr;     // "計測開始"
    ui::Button* Button41 = nullptr;     // "計測終了"
    ui::Label *Label158 = nullptr, *Label159 = nullptr, *Label160 = nullptr, *Label161 = nullptr;
    ui::Label *Label162 = nullptr, *Label163 = nullptr, *Label164 = nullptr, *Label165 = nullptr;
    ui::Label *Label168 = nullptr, *Label171 = nullptr, *Label174 = nullptr, *Label175 = nullptr;
    ui::Label *Label176 = nullptr, *Label177 = nullptr, *Label178 = nullptr, *Label179 = nullptr;
    ui::Label *Label180 = nullptr, *Label181 = nullptr, *Label182 = nullptr, *Label183 = nullptr;
    ui::Label *Label184 = nullptr, *Label185 = nullptr, *Label186 = nullptr, *Label187 = nullptr;
    ui::Label *Label188 = nullptr, *Label189 = nullptr, *Label192 = nullptr;

    // ---- internet window: address list, scan, member lists, delays,
    // global address (internet.cpp)
    void wireInternet();
    // The own address a peer may name: the global one while internet mode
    // is on, else none.
    Bytes GlobalOwnAddress() const;
    // The web server of the internet window ("通信設定.ini"), empty when
    // the installation names none.
    const Bytes& internetServerAddress() const { return InternetServerAddress; }
    // That server's user groups the installation names (empty: unnamed).
    const std::vector<Bytes>& internetCircles() const { return InternetCircles; }
    // Shown in red in place of "メンバーを捜す" while internet mode is on.
    ui::Label* Label46 = nullptr; // "ＩＰｱﾄﾞﾚｽﾘｽﾄの"
    ui::Label* Label47 = nullptr; // "ﾎﾞﾀﾝを使用する"

    // ---- settings keys, the settings buttons and remote setting commands
    // (settings.cpp, remote_commands.cpp); wired last, over every control
    void wireSettings();
    // The key table's window names and the members it names that are no
    // controls (settings_binding.cpp).
    class SettingsForms final : public settings::FormDirectory {
    public:
        explicit SettingsForms(Tvesk2e& w) : w_(w) {}
        ui::Form* form(std::string_view window) const override;
        std::optional<int> member(const settings::KeySpec& k) const override;
        void setMember(const settings::KeySpec& k, int value) override;
        void setToolWindowMember(const settings::KeySpec& k, int value);

    private:
        Tvesk2e& w_;
    };
    // What a key does here beyond its control and its row's reactions, the
    // commands of the key space (remote_commands.cpp), the memo the applier
    // goes through, and the factory defaults this window sets itself.
    class SettingsEffects final : public settings::ControlMemoView, public settings::FactoryView {
    public:
        explicit SettingsEffects(Tvesk2e& w) : w_(w) {}
        settings::ApplyStep command(int key, const std::string& value) override;
        settings::ApplyStep apply(const settings::KeySpec& k, const std::string& value) override;
        void stoppedAt(std::exception_ptr error) override;
        void batchDropped() override;
        settings::ScreenArea screenArea() const override;
        void valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut) override;
        void started() override;
        bool setOwnDefault(const settings::KeySpec& k) override;
        void defaultSet(const settings::KeySpec& k) override;
        void stepDone(int step) override;

    private:
        void keyEffects(const settings::KeySpec& k, const Bytes& value);
        // The dialogs and the sibling boxes that take what a key set
        // (settings_copies.cpp).
        void copyToDialogs(const settings::KeySpec& k);
        void copyInToolWindows(const settings::KeySpec& k);
        Tvesk2e& w_;
        // The memo's 194, put back after 193 (settings.cpp).
        std::optional<Bytes> pending194_;
    };
    // What the key rows' reactions reach here beyond the part every main
    // window has alike (key_reactions.cpp).
    class KeyReactionSteps final : public settings::ControlReactionView {
    public:
        explicit KeyReactionSteps(Tvesk2e& w) : w_(w) {}
        void warn(const std::string& text) override;
        void ownNameWarned() override;
        void chooseChannel(const std::string& value) override; // settings.cpp
        void chooseGroup(const std::string& value) override;   // settings.cpp
        void layOutInputPanel() override;
        void recolourExplanations() override;
        void restyleMonitorRows(const settings::KeySpec& k) override;
        void recolourMonitorRows(const settings::KeySpec& k) override;

    private:
        Tvesk2e& w_;
    };
    // The remote commands as this window carries them out, for the suite's
    // command table (remote_commands.cpp).
    class RemoteCommandSteps final : public lan::forms::ControlRemoteCommandView {
    public:
        explicit RemoteCommandSteps(Tvesk2e& w) : w_(w) {}
        void redrawFromMetrics() override;
        void showPartnerMessage(const std::string& text) override;
        void focusAfterFramelessToggle() override;
        void refreshFramelessScreen() override;
        void autoAdjustFramelessMetrics() override;
        void takeScrollStep(int step, const std::string& text) override;
        void scrollStepRefused(const std::string& text) override;

    private:
        Tvesk2e& w_;
    };
    RemoteCommandSteps remoteCommandSteps{*this};
    SettingsForms settingsWindows{*this};
    settings::FormBinding settingsBinding{inputEditionKeys(), settingsWindows};
    SettingsEffects settingsEffects{*this};
    KeyReactionSteps keyReactionSteps{*this};
    settings::SettingsApplier settingsApplier{inputEditionKeys(), settingsEffects, keyReactionSteps, kHighestAppliedKey};
    void SaveSettingsToMemo();
    // A batch the station collected from the partner, applied whole, or
    // held while an application is under way.
    void ApplyRemoteBatch(std::vector<std::string> lines);
    // The settings memo written to a file whole, CP932 with CR LF ends,
    // owner-only; false (and the error shown) when it cannot be written.
    bool SaveSettingsMemoTo(const std::filesystem::path& file);
    void SaveSettingsToFile(const std::filesystem::path& file, settings::ChannelLines channelLines);
    void RestoreFactorySettings();
    // The controls take the key table's values once every window is made:
    // the value at start where the table names one, else the default.
    void TakeStartValues();
    void Button21Click(); // "保存"
    void Button20Click(); // "読込"
    void Button66Click(); // "起動時設定にする"
    void Button67Click(); // "初期値に戻す"
    void Button18Click(); // "合わせる"
    ui::Button* Button21 = nullptr;
    ui::Button* Button20 = nullptr;
    ui::Button* Button66 = nullptr;
    ui::Button* Button67 = nullptr;
    ui::Button* Button18 = nullptr;

private:
    // ---- flow state: what the handlers keep between events
    // The window's own views and scopes read it.
    friend class InputScreenView;
    friend class StartupSteps;
    friend class MainStationView;
    friend class StaticInputScope;
    // Whether a member answered during the start-up that the group is full
    // (startup.cpp).
    bool GroupFullReceived = false;
    // How many NotInteractive scopes are open (settings going in, a
    // correction applied): the window is not interactive while any is.
    int nonInteractiveDepth_ = 0;
    // What the typing-skill report reads and resets (input_part.cpp,
    // edit_commands.cpp, skill_palette.cpp).
    SkillCounterSet SkillCounters;
    // The start-up flow's controls, and the window's state it sets.
    startup::StartupControls startupControls();
    // Start-up (startup.cpp): the name box edited by hand before the timer
    // ran, and the caption parts the timer composed.
    bool OwnNameEdited = false;
    Bytes MainCaptionStem, MainCaptionAtStart;
    Bytes SubInputCaptionStem;
    // The address the last read of the own PC put into the box (before the
    // box's check), or the box's text when it found none (own_pc.cpp).
    Bytes OwnAddressRead;
    // An input split at its "。" is being sent (input_part.cpp).
    bool SentenceSplitting = false;
    // The space key's run of conversions (input_part.cpp).
    bool SpaceRunMark = false;
    // Static display shows the whole of one input: the buffer line count
    // when the input began (-1 between inputs, when a change stands alone).
    int StaticInputStart = -1;
    // The caption log's save (caption_log.cpp, log_cipher.cpp).
    int LogLineCount = 0;
    struct LogSave;
    std::shared_ptr<LogSave> logSave_;
    void stepLogSave();
    void endLogSave();
    std::vector<std::function<void()>> waitingLogSaves_;
    bool finishingLogSaves_ = false;
    bool recordSwitchUnticking_ = false;
    bool savingBeforeCut_ = false;
    // The reading of the conversion before (reading_capture.cpp).
    Bytes PreviousReading;
    // Of the skill report and the per-minute meter (typing_report.cpp,
    // skill_palette.cpp): what the erase re-bases, the minutes' counts
    // (newest first) and their most, and the measurement's start.
    int MinuteBase = 0;
    int SkillStartDisplayBytes = 0;
    std::array<int, 10> MinuteCounts{};
    int MinuteMax = 0;
    int AverageMax = 0;
    sys::TimeOfDay SkillStartTime;
    // The installation's internet server and its user groups (internet.cpp).
    Bytes InternetServerAddress;
    std::vector<Bytes> InternetCircles;

    Services& services_;
    Siblings& program_;
};

// One input (a received text, an own commit) may put several lines into
// the display buffer, each its own change; static display shows them
// together. Held around the input; inner scopes leave the outer one's start.
class StaticInputScope {
public:
    explicit StaticInputScope(Tvesk2e& w);
    ~StaticInputScope();
    StaticInputScope(const StaticInputScope&) = delete;
    StaticInputScope& operator=(const StaticInputScope&) = delete;

private:
    Tvesk2e& w_;
    bool outer_;
};

// The form's resource, by concern (main_window_controls.cpp).
void createControls(Tvesk2e& w);
// The pages take the window's size; on "表示・入力" the input panel keeps
// its height at the page's foot and the display panel fills the rest.
void alignPages(Tvesk2e& w);
void alignInputPage(Tvesk2e& w);
// The display box's first text, the caption screen's controls and the
// display handlers (display.cpp).
void wireDisplayHandlers(Tvesk2e& w);
// The controls of the display options and their handlers
// (option_controls.cpp).
void createDisplayOptionControls(Tvesk2e& w);
// The buttons "再", "ワ" and "送" with their handlers (rewrites.cpp).
void createWordProcessorControls(Tvesk2e& w);
// The display box where the smooth screen keeps it (input_layout.cpp).
void parkDisplayBox(Tvesk2e& w);
// The hidden menu and the handlers of the tool-window buttons
// (window_switching.cpp).
void createWindowSwitchingControls(Tvesk2e& w);
// The same menu on the tool windows, once they exist.
void addHiddenMenusToToolWindows(Tvesk2e& w);
// The main window and the tool windows whose pages take the page colours
// (appearance.cpp).
std::vector<ui::Form*> pageWindows(Tvesk2e& w);
// The settings memo and the controls the key rows' reactions reach, given
// to the applier's views once the controls are made (key_reactions.cpp).
void attachSettingsViews(Tvesk2e& w);
int pageClientWidth(const Tvesk2e& w);
int pageClientHeight(const Tvesk2e& w);

} // namespace mirelo::input
