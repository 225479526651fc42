#pragma once
// The display edition's main window (role MainWindow). Its controls are the
// state the tool windows and the settings read and set; they are created in
// main_window_controls.cpp like a form resource, and the methods are spread
// over files by concern (startup.cpp, channels.cpp, membership.cpp, ...).

#include "suite/lan/member_table.h"
#include "suite/lan/forms/member_slot.h"
#include "suite/lan/forms/membership_steps.h"
#include "suite/lan/station.h"
#include "suite/lan/delay_measurement.h"
#include "display-edition/display_build.h"
#include "display-edition/main_window/siblings.h"
#include "display-edition/main_window/handwriting_placement.h"
#include "display-edition/main_window/cover_return.h"
#include "display-edition/main_window/row_drawing_values.h"
#include "display-edition/main_window/background_switch.h"
#include "suite/caption/caption_screen.h"
#include "suite/caption/commit_road.h"
#include "suite/caption/forms/input_panel.h"
#include "suite/caption/forms/screen_page.h"
#include "suite/caption/undo.h"
#include "display-edition/settings/display_keys.h"
#include "suite/settings/forms/form_binding.h"
#include "suite/settings/forms/memo_controls.h"
#include "suite/settings/forms/reaction_controls.h"
#include "suite/lan/forms/remote_command_controls.h"
#include "suite/settings/look_switch.h"
#include "suite/settings/remote_commands.h"
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_file.h"
#include "suite/lan/port_plan.h"
#include "suite/startup/startup_state.h"
#include "platform/app/explanation_log.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <array>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mirelo::startup {
struct StartupControls;
}

namespace mirelo::display {

// The edition is built on the suite's LAN rules: their names read as the
// form's own.
using namespace mirelo::lan;
using app::Services;

class TForm14;

using Bytes = std::string;

using MemberSlot = lan::forms::MemberSlot;
using DisplayMemberTable = lan::StationMemberTable;
class MainStationView;

// Own, base and current caption of one window.
struct WindowCaptions {
    Bytes own;     // as designed
    Bytes base;    // own + "【暗号化通信中】" while the cipher is on
    Bytes current; // channel number, " : ", base
};

inline constexpr const char* kMainWindowCaption = "Ｍｉｒｅｌｏ　Ａｒｖｏ";

// A picture filled with one colour over width x height, pen and brush in it.
void fillPicture(ui::Bitmap& b, ui::Color colour, int width, int height);

class Tvesk2e;

// What the caption screen reads of the main window: its switches, the
// second surface, the tagged rows' settings and the work around a frame
// (scroll_engine.cpp).
class DisplayScreenView final : public caption::ScreenView {
public:
    explicit DisplayScreenView(Tvesk2e& w) : w_(w) {}
    bool verticalWriting() const override;
    caption::Outline outline() const override;
    bool staticDisplay() const override;
    bool accelerates() const override;
    bool pageMode() const override;
    bool joinNonEmpty() const override;
    bool tags() const override;
    bool lineBreakRule() const override;
    bool foldsAtColumns() const override;
    int foldColumns() const override;
    std::string foldColumnsText() const override;
    void reportFoldColumnsText(const std::string& cp932Report) override;
    bool background() const override;
    bool framed() const override;
    bool secondMonitor() const override;
    bool redrawsAfterUndo() const override;
    ui::Image& sideSurface() const override;
    bool sideSurfaceFillsWindow() const override;
    caption::TaggedRowSettings taggedSettings() const override;
    int pictureWidthBlanks() const override;
    void composeBackground() override;
    std::optional<std::int64_t> backgroundIdentity() const override;
    // The pad's stage and the cut sheet's place move up with the text.
    void beforeFrame() override;
    void afterFrame() override;
    void showStep(int step) override;
    void linesDropped(int rows, std::size_t bytes) override;

private:
    Tvesk2e& w_;
};

// A switch held at one value while its owner lives and turned to the other
// however the owner ends, a line that raises included.
class HeldFlag {
public:
    HeldFlag(bool& flag, bool during) : flag_(flag), after_(!during) { flag_ = during; }
    ~HeldFlag() { flag_ = after_; }
    HeldFlag(const HeldFlag&) = delete;
    HeldFlag& operator=(const HeldFlag&) = delete;

private:
    bool& flag_;
    bool after_;
};

class Tvesk2e final : public ui::Form {
public:
    Tvesk2e(ui::Application& app, Services& services, Siblings& program);
    ~Tvesk2e() override;

    // The build this window belongs to (first, for the members made from it).
    const DisplayBuild& Build;
    // The key table of this build.
    const settings::KeyTable& keyTable() const { return displayKeys(Build.keys); }

    // The windows beside this one, as the program hands them in.
    Siblings& program() const { return program_; }
    Services& services() const { return services_; }

    // ---- creation, start-up timer and close (startup.cpp)
    void FormCreate();
    int ReadOwnIpAddresses();
    void LoadOwnNameFromStartupSettings();
    void Timer2Timer();
    void FormClose();
    void Edit35Change();
    void Edit35Exit();
    void Edit30Exit();
    void ListBox2Click();
    void Button39Click();
    void Button36Click();
    // A message shown only while the warning switch is on; tell shows one
    // whatever the switch. While a peer's change is carried out, neither
    // raises a box: the message goes to the explanation page.
    void warn(const Bytes& cp932Text);
    void tell(const Bytes& cp932Text);
    // The explanation page (RichEdit3) and the report of an exception that
    // escaped a datagram handler, made with the page.
    std::optional<app::ExplanationLog> Explanation;
    std::optional<app::DatagramFailureReport> DatagramFailures;

    // The program folder, empty until the start-up timer ran; whether the
    // timer has run, and whether the settings it applied are settled (the
    // options follow the user's changes only then).
    startup::StartupState Startup;

    // ---- port plan, channels and captions (channels.cpp)
    void ApplyChannel();
    void ComboBox2Change();
    WindowCaptions MainCaption;
    WindowCaptions RemoteSettingsCaption;

    // ---- member table and search (membership.cpp)
    int SearchMembers();
    void Button47Click();
    void slotAddressChange(int slot); // Edit3Change and its seven twins
    void slotNameChange(int slot);    // Edit36Change and its seven twins
    void CheckBox71Click();
    void CheckBox72Click();
    void remoteBoxChange(); // Edit98Change, Edit99Change, Edit100Change
    // The eight slots' controls.
    std::array<MemberSlot, 8> MemberSlots{};
    // The LAN side of this window: its sockets, the member table over
    // MemberSlots with the partner state and the input group, the cipher
    // state and the remote-batch collector (suite/lan/station.h). It talks
    // to the window through the adapter (station_view.cpp).
    std::unique_ptr<MainStationView> stationView_;
    lan::Station LanStation;
    DisplayMemberTable& MemberTable;
    // "メンバーを捜す", the group change and "お休み" (partner.cpp)
    lan::forms::MembershipSteps Membership;

    // ---- input groups (membership.cpp); the group is MemberTable.InputGroup
    void groupRadioClick(int group); // RadioButton6Click .. RadioButton11Click
    void RadioButton12Click();
    void ComboBox1Change();
    void CheckBox41Click();

    // ---- partner pairing and leaving (partner.cpp); the partner state is
    // MemberTable's
    int CancelPartner();
    int SendLeaveToMembers();
    void Button53Click();
    void requestButtonClick(int slot); // Button26Click .. Button58Click (slot 0-based)
    void partnerButtonClick(int slot); // Button22Click .. Button62Click (slot 0-based)
    void CheckBox22Click();

    // ---- comm cipher (cipher_controls.cpp)
    // The station takes the pass phrase of Edit1 (the fallback for an
    // empty box); the cipher itself is the station's.
    void UpdateCommKeyOffset();
    // To the partner's monitor port (set by pairing), enciphered while the
    // cipher is on; nothing while no partner address was ever set.
    void SendToPartnerMonitor(const Bytes& text);
    void CheckBox42Click();
    void Button72Click();
    Bytes DefaultPassPhrase;  // Edit1's first text and the restore-defaults value
    Bytes FallbackPassPhrase; // written into Edit1 when it is found empty

    // ---- caption text line (caption_line.cpp)
    void SendTextToMembers(const Bytes& line);
    int InputStartTime = 0; // of the line being sent: ms since midnight (set by the input part)
    // True while live captions own the caption screen, false after a slide
    // page took it.
    bool realTimeDisplay() const { return RealTimeDisplay; }
    // As after a slide page took the caption screen.
    void markSlidesOnScreen() { RealTimeDisplay = false; }
    ui::CheckBox* CheckBox33 = nullptr; // "スライドを受信しない"

    // ---- display (display.cpp)
    void InitDisplayLayout();
    void RedrawScreen1();
    void RedrawScreen2();
    // Layout and metrics of the caption screen (display_layout.cpp).
    void AutoAdjustDisplayMetrics();
    void AutoLineSpacing();
    void LayoutDisplayArea();
    void FormResize();
    void LayoutOnResize();
    // The screen images (and the pad's stage over the frameless screen)
    // take the window's size.
    void ImagesFollowWindow();
    void CheckBox13Click();
    void CheckBox67Click();
    // The steps of the layout and metrics that are this window's own.
    class LayoutSteps final : public caption::forms::ScreenPageLayout {
    public:
        explicit LayoutSteps(Tvesk2e& w) : w_(w) {}
        caption::LayoutSize screenSize() const override;
        bool verticalWriting() const override;
        void returnToSmoothScreen() override;
        void placePartsForSmoothScreen() override;
        void startOwnState() override;

    private:
        Tvesk2e& w_;
    };
    LayoutSteps layoutSteps{*this};
    caption::DisplayLayout displayLayout{layoutSteps};
    // The scroll parameter edits with their spinners, one line per tick,
    // static display and the undo repaint option (scroll_parameters.cpp).
    void Edit8Change();
    void Edit9Change();
    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit43Change();
    void Edit44Change();
    void UpDown8Click();
    void UpDown9Click();
    void UpDown4Click();
    void UpDown5Click();
    void UpDown6Click();
    void UpDown7Click();
    void Button83Click();
    void CheckBox84Click();
    void CheckBox16Click();
    ui::UpDown* UpDown8 = nullptr; // beside Edit8 (rows), 1 to 9999
    ui::UpDown* UpDown9 = nullptr; // beside Edit12 (spacing), 1 to 9999
    ui::UpDown* UpDown4 = nullptr; // beside Edit9 (step), 1 to 9999
    ui::UpDown* UpDown5 = nullptr; // beside Edit11 (tick), 1 to 9999
    ui::UpDown* UpDown6 = nullptr; // beside Edit43 (acceleration threshold), 1 to 100
    ui::UpDown* UpDown7 = nullptr; // beside Edit44 (acceleration factor), 2 to 100
    ui::Button* Button83 = nullptr; // "１行づつ送る"
    // The scroll engine (scroll_engine.cpp).
    void Timer1Timer();
    // Page mode (scroll_engine.cpp): the page on the target in use, on
    // Image1, and on the Image2 side.
    void DrawPageModeScreen();
    void DrawPageMode1();
    void DrawPageModeSub();
    void CheckBox29Click();
    // The Image2 side of the caption screen: the second-monitor window's
    // image while "2ndモニターＷに表示する" is on, else the main Image2.
    ui::Image& image2Target() const;
    // Background pictures (background_controls.cpp): a cleared picture is a
    // blank one in the display background colour, and the current one too.
    void ClearBackground1();
    void ClearBackground2();
    ui::Image* Image3 = nullptr;   // the current background (hidden)
    ui::Image* Image4 = nullptr;   // the built-in picture (hidden); its size is a blank one's
    ui::Image* Image5 = nullptr;   // background picture 1
    ui::Image* Image6 = nullptr;   // background picture 2
    ui::Label* Label152 = nullptr; // picture 1's name
    ui::Label* Label182 = nullptr; // picture 2's name
    ui::Button* Button95 = nullptr; // "消去" of picture 1
    ui::Button* Button96 = nullptr; // "消去" of picture 2
    // Outline (the outline renderers read these at every frame).
    void CheckBox9Click();
    void Edit21Change();
    // The display buffer (RichEdit2) and its histories.
    void RichEdit2Change();
    void StartScrollForNewLines();
    void ShowReceivedText(const Bytes& text);
    void AppendDisplayLine(const Bytes& piece);
    // Column folding and the line-break rule (folding.cpp).
    void FoldLineToColumns(const Bytes& text);
    void ApplyKinsokuToDisplayLines();
    void CheckBox37Click();
    void CheckBox45Click();
    void CheckBox51Click();
    void ResetLineHistory();
    void CheckBox8Click();
    void Button44Click();
    // The caption screen: the display buffer's histories (LineHistory to
    // LengthHistoryPaused), the scroll state (ScrollTickMs to HoldPending;
    // ScrollTickMs stays 0, no scrolling, until the start-up timer reads
    // Edit11), the frame caches and the tag state of its rows.
    caption::CaptionScreen Screen;
    // How many type at this PC (2, 1, or 0 with the caption screen alone).
    int inputterCount() const { return InputterCount; }
    void setInputterCount(int count) { InputterCount = count; }
    int rewriteRowCount() const { return RewriteRowCount; }
    // The display-buffer line the karaoke wipe runs on.
    int karaokeLine() const { return KaraokeLine; }
    void placeKaraokeLine(int line) { KaraokeLine = line; }
    // The outline colour is the colour held by the edge colour dialog
    // ("色指定", black at first); the renderers read it under this name.
    ui::ColorDialog ColorDialog8;
    ui::Color& EdgeColour = ColorDialog8.Color;
    // "自動調整" as the frameless and slide modes saved it.
    bool savedAutoAdjust() const { return SavedAutoAdjust; }
    ui::Timer* Timer1 = nullptr;        // scroll tick
    ui::Image* Image1 = nullptr;        // caption screen of the framed window
    ui::Image* Image2 = nullptr;        // caption screen of the frameless display
    ui::Memo* Memo3 = nullptr;          // received word-processor lines
    ui::Edit* Edit8 = nullptr;          // rows
    ui::Edit* Edit12 = nullptr;         // spacing
    ui::Edit* Edit9 = nullptr;          // step
    ui::Edit* Edit10 = nullptr;         // steps per line (mirror)
    ui::Edit* Edit43 = nullptr;         // pending lines that start acceleration
    ui::Edit* Edit44 = nullptr;         // acceleration factor
    ui::Edit* Edit19 = nullptr;         // tag cell width in full-width spaces
    ui::Edit* Edit21 = nullptr;         // outline width
    ui::Edit* Edit2 = nullptr;          // window width
    ui::Edit* Edit4 = nullptr;          // window height
    ui::Edit* Edit77 = nullptr;         // hidden key edit of the frameless display
    ui::CheckBox* CheckBox13 = nullptr; // "縦書き表示"
    ui::CheckBox* CheckBox44 = nullptr; // "自動調整する。" (after a resize)
    ui::CheckBox* CheckBox8 = nullptr;  // "空行のみ改行"
    ui::CheckBox* CheckBox45 = nullptr; // "桁数（半角での文字数）": column folding
    ui::CheckBox* CheckBox84 = nullptr; // static display
    ui::Button* Button44 = nullptr;     // "消去" (page 保存)
    ui::Edit* Edit20 = nullptr;         // column count of the fold
    ui::CheckBox* CheckBox37 = nullptr; // "表示の右端で折り返さない。"
    ui::CheckBox* CheckBox51 = nullptr; // "「。」「、」等禁則。"
    ui::CheckBox* CheckBox32 = nullptr; // backquote tags (tag switch)
    ui::CheckBox* CheckBox46 = nullptr; // ruby "表示・送受信する。"
    ui::CheckBox* CheckBox16 = nullptr; // undo "再描画する（従来と同じ）"
    ui::CheckBox* CheckBox29 = nullptr; // "表示が下まで行ったら上に戻る": page mode
    ui::CheckBox* CheckBox9 = nullptr;  // "縁取りする": outlined rows
    ui::CheckBox* CheckBox38 = nullptr; // "2ndモニターＷに表示する"
    // The second-monitor window's width, height, left and top.
    ui::Edit* Edit45 = nullptr;
    ui::Edit* Edit46 = nullptr;
    ui::Edit* Edit47 = nullptr;
    ui::Edit* Edit48 = nullptr;

    // ---- backquote tags: colour table and picture slots (tag_options.cpp)
    void CheckBox32Click();
    // The colour buttons of entries 1..8 (Button23Click, Button28Click,
    // Button33Click, Button34Click, Button35Click, Button43Click,
    // Button46Click, Button48Click).
    void Button65Click();
    // The slot buttons a..h as 0..7 (Button37Click, Button38Click,
    // Button40Click, Button42Click, Button51Click, Button54Click,
    // Button63Click, Button64Click).
    // Loads the file named by the slot's name label from ProgramFolder.
    ui::PictureLoad LoadPictureSlot(int slot);
    void ClearPictureSlots();
    void Button50Click();
    void Edit19Change();
    void UpDown10Click();
    // What the rows read of the tag, ruby and outline options, the tag
    // colour table and the picture slots among them (row_drawing_values.h).
    RowDrawingValues RowValues;
    using TagColourEntry = RowDrawingValues::TagColourEntry;
    using PictureSlot = RowDrawingValues::PictureSlot;
    ui::ColorDialog ColorDialog3;  // the eight colour buttons' dialog
    ui::OpenDialog OpenDialog1;    // the window's shared open dialog
    ui::Button* Button65 = nullptr; // "全"
    ui::Button* Button50 = nullptr; // "消去" of the picture slots
    ui::UpDown* UpDown10 = nullptr; // beside Edit19, 1 to 100

    // ---- ruby options (ruby_options.cpp)
    void CheckBox34Click();
    void CheckBox46Click();
    void Edit18Change();
    void Edit31Change();
    void Edit22Change();
    void Edit20Change();
    void UpDown13Click();
    void UpDown11Click();
    void UpDown12Click();
    void UpDown14Click();
    void Button73Click();
    ui::CheckBox* CheckBox34 = nullptr; // "ルビを使う"
    ui::Edit* Edit18 = nullptr;         // ruby font size, points
    ui::Edit* Edit31 = nullptr;         // ruby indent, pixels
    ui::Edit* Edit22 = nullptr;         // ruby raise, pixels
    ui::UpDown* UpDown13 = nullptr;     // beside Edit18, 1 to 100
    ui::UpDown* UpDown11 = nullptr;     // beside Edit31, -999 to 999
    ui::UpDown* UpDown12 = nullptr;     // beside Edit22, -999 to 999
    ui::UpDown* UpDown14 = nullptr;     // beside Edit20, 0 to 100
    ui::Button* Button73 = nullptr;     // "ルビ送信"

    // ---- fonts and colours of the display, outline and spinners
    // (display_fonts.cpp)
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button49Click();
    void Button81Click();
    void Button8Click();
    void Button69Click();
    void Button70Click();
    void UpDown3Click();
    void UpDown1Click();
    void UpDown2Click();
    ui::FontDialog FontDialog1;  // display font
    ui::FontDialog FontDialog2;  // monitor and input font
    ui::ColorDialog ColorDialog1; // display background
    ui::ColorDialog ColorDialog2; // monitor and input background
    ui::ColorDialog ColorDialog4; // page background and page text
    ui::ColorDialog ColorDialog7; // display font colour
    ui::ColorDialog ColorDialog9; // monitor and input font colour
    ui::Button* Button1 = nullptr;  // "フォント" of the display part
    ui::Button* Button2 = nullptr;  // "背景色" of the display part
    ui::Label* Label281 = nullptr;  // "カラオケ風色変え時は、背景色は白固定です。", in its place
    ui::Button* Button49 = nullptr; // "ﾌｫﾝﾄ色" of the display part
    ui::Button* Button3 = nullptr;  // "フォント" of the monitor and input parts
    ui::Button* Button4 = nullptr;  // "背景色" of the monitor and input parts
    ui::Button* Button81 = nullptr; // "ﾌｫﾝﾄ色" of the monitor and input parts
    ui::Button* Button8 = nullptr;  // "色指定" of the outline
    ui::Button* Button69 = nullptr; // "背景色" of the pages
    ui::Button* Button70 = nullptr; // "説明文色" of the pages
    ui::UpDown* UpDown3 = nullptr;  // beside Edit21, 0 to 100
    ui::UpDown* UpDown1 = nullptr;  // beside Edit6, 0 to 100
    ui::UpDown* UpDown2 = nullptr;  // beside Edit96, 0 to 100

    // ---- input part (input_part.cpp; controls in input_controls.cpp)
    void RichEdit1KeyDown(int& key, ui::ShiftState shift);
    // Enter commits and is consumed (key becomes 0).
    void RichEdit1KeyPress(char& key);
    void RichEdit1KeyUp(int key);
    void CommitInputPart();
    // True when the text was refused as too long.
    bool SendInputLine(const Bytes& text);
    // The steps of the commit road and of its undo that are this window's
    // own (input_part.cpp, edit_commands.cpp).
    class CommitSteps final : public caption::CommitView {
    public:
        explicit CommitSteps(Tvesk2e& w) : w_(w) {}
        void refuseTooLong() override;
        bool sendToAll() const override;
        bool localEcho() const override;
        void showOwnLine(const std::string& text) override;
        bool hasPartner() const override;
        void sendToPartnerMonitor(const std::string& text) override;
        bool lanInput() const override;
        void sendToMembers(const std::string& text) override;
        void commitEnds() override;
        void undoAsked() override;
        caption::TakeBackOptions takeBackOptions() const override;
        std::string inputText() const override;
        void setInputText(const std::string& text) override;
        void sendUndoToChannel() override;
        void sendUndoToMembers() override;

    private:
        Tvesk2e& w_;
    };
    CommitSteps commitSteps{*this};
    caption::CommitRoad commitRoad{Screen, commitSteps};
    // The keys F7, F8, F9 and F11, and the character size Esc and Enter put
    // back: the steps that are this window's own.
    class KeySteps final : public caption::forms::InputPartKeys {
    public:
        explicit KeySteps(Tvesk2e& w) : w_(w) {}
        void putMemoRow(int key) override;
        void bracketsPut() override;
        void undoLastInput(bool after) override;
        bool showsOwnLines() const override;
        void deleteLastDisplayedChar() override;
        void clearScreen() override;
        void sendEditCommand(bool clear) override;

    private:
        Tvesk2e& w_;
    };
    KeySteps keySteps{*this};
    caption::InputKeys inputKeys{keySteps};
    void RichEdit2KeyDown(int key);
    void CheckBox43Click();
    void CheckBox52Click();
    void CheckBox50Click();
    void CheckBox24Click();
    // Services of the input part that other features fill in (input_part.cpp
    // holds their least forms).
    void SendMonitorText(int key);          // unfinished text to the partner's monitor
    ui::RichEdit* RichEdit1 = nullptr;  // the input part
    ui::TabSheet* TabInput1 = nullptr;  // "入力１"
    ui::CheckBox* CheckBox52 = nullptr; // "Ｆ７キーを訂正キーにする。"
    ui::Edit* Edit94 = nullptr;         // before the corrected text
    ui::Edit* Edit95 = nullptr;         // after it
    ui::CheckBox* CheckBox43 = nullptr; // "くくる。"
    ui::Edit* Edit78 = nullptr;         // brackets of F8
    ui::Edit* Edit79 = nullptr;
    ui::Edit* Edit5 = nullptr;          // brackets of Shift+F8
    ui::Edit* Edit7 = nullptr;
    ui::CheckBox* CheckBox50 = nullptr; // "Ｄｅｌキー/Clsキーにする。"

    // ---- undo and the display edit commands (edit_commands.cpp; the
    // options on the page "入力１" in input_controls.cpp)
    // F9 (after: Shift+F9, the text goes after the input): the newest own
    // change leaves the display and its text goes back into the input part.
    void UndoLastInput(bool after);
    // A member's "undo": the newest change leaves the display.
    void ApplyReceivedUndo();
    void ClearScreen();             // "cls"
    void DeleteLastDisplayedChar(); // "del"
    // "del" or "cls" to the members, or to the channel in send-to-all mode.
    void SendEditCommand(const Bytes& cmd);
    void SendUndo();
    void CheckBox35Click();
    void CheckBox36Click();
    ui::CheckBox* CheckBox35 = nullptr; // "入力部内で改行する。"
    ui::CheckBox* CheckBox36 = nullptr; // "「空行のみ改行」を指定した時"

    // ---- monitor text and member monitor (monitor_text.cpp; controls in
    // monitor_controls.cpp). NMUDP2DataReceived and NMUDP7DataReceived are
    // their receivers.
    ui::RichEdit* RichEdit27 = nullptr; // the monitor part: the partner's unfinished input
    ui::CheckBox* CheckBox12 = nullptr; // "通信ｏｎ（送信する）": member monitoring
    ui::CheckBox* CheckBox55 = nullptr; // "モニター部": monitor part shows its end
    ui::CheckBox* CheckBox56 = nullptr; // "８人モニター": monitor rows show their end

    // ---- option controls of the covers, the appearance and the tool windows (option_controls.cpp)
    // The web cover's address until one is chosen: a placeholder that a
    // deployment replaces with its own page.
    static constexpr const char* kDefaultWebCoverAddress = "http://www.example.com/";
    // page "表示１", group "デスクトップをカバー"
    ui::CheckBox* CheckBox30 = nullptr; // "単一色でカバー"
    ui::ColorDialog ColorDialog6;       // the single-colour cover's colour, black at first
    ui::CheckBox* CheckBox31 = nullptr; // "画でカバー(JPEG可)"
    ui::Label* Label6 = nullptr;        // the cover picture's file name, "読み込み無し"
    ui::CheckBox* CheckBox20 = nullptr; // "URLやhtmlﾌｧｲﾙでｶﾊﾞｰ"
    ui::Edit* Edit16 = nullptr;         // the web cover's address or html file
    ui::CheckBox* CheckBox21 = nullptr; // "htmlを操作不可に"
    // page "表示１", group "パートナーと位置・大きさ・行数を合わせる"
    ui::Button* Button18 = nullptr; // "合わせる"
    // page "表示２": groups "透明", "PowerPointの前面に表示",
    // "マウスカーソルの非表示", and the background switch
    ui::CheckBox* CheckBox10 = nullptr; // "表示部背景色でクロマキーする"
    ui::CheckBox* CheckBox11 = nullptr; // "フェードアウト／イン"
    ui::TrackBar* TrackBar1 = nullptr;  // the fade's opacity, 0 ("アウト（透明）") to 255 ("イン")
    ui::Label* Label34 = nullptr;       // "●表示部背景を透明化します。": its font colour is the explanation colour
    ui::CheckBox* CheckBox19 = nullptr; // "表示部とﾃﾛｯﾌﾟを前面にする"
    ui::CheckBox* CheckBox68 = nullptr; // "クリックすると消える"
    ui::CheckBox* CheckBox15 = nullptr; // "背景表示(JPG可）"
    // page "補助Ｗ"
    ui::CheckBox* CheckBox14 = nullptr; // "常に前面にする" (the eight-person monitor)
    ui::Edit* Edit97 = nullptr;         // "発信者名" of the liaison window

    // ---- input and monitor part layout (input_layout.cpp): the bottom
    // panel's heights from the input font and the row edits, and how many
    // type at this PC ("２人入力", "１人で", "表示用")
    void LayoutInputArea();
    void Edit6Change();
    void Edit96Change();
    void Button17Click();
    void Button15Click();
    void Button16Click();
    ui::Edit* Edit6 = nullptr;          // rows of the monitor part
    ui::Edit* Edit96 = nullptr;         // rows of the input part
    ui::Button* Button17 = nullptr;     // "２人入力"
    ui::Button* Button15 = nullptr;     // "１人で"
    ui::Button* Button16 = nullptr;     // "表示用"
    ui::Label* Label27 = nullptr;       // "表示専用（Ｆ１で枠が消えます。）"
    // The input panel's steps that are this window's own.
    class InputPanelSteps final : public caption::forms::InputPanelView {
    public:
        explicit InputPanelSteps(Tvesk2e& w) : w_(w) {}
        int inputterCount() const override;
        void alignPage() override;
        // The text to correct stays in the display box while the caption
        // screen is on the second monitor.
        bool keyBoxTakesFocus() const override;
        int screenHeight() const override;
        void autoAdjustMetrics() override;

    private:
        Tvesk2e& w_;
    };
    InputPanelSteps inputPanelSteps{*this};
    caption::forms::InputPanel inputPanel{inputPanelSteps};

    // ---- frameless display (frameless.cpp): the bare caption screen, the
    // display-only keys F1 to F3 in Edit77 and the partner's commands 612 to
    // 614. (SavedAutoAdjust and ResizeEventsToSkip are with the display.)
    // True when refused on the word-processor screen.
    bool ToggleFrameless();
    // The steps of the switch that are this window's own.
    class FramelessSteps final : public caption::forms::ScreenPageFrameless {
    public:
        explicit FramelessSteps(Tvesk2e& w) : w_(w) {}
        void refuseOnWordProcessorScreen() override;
        using ScreenPageFrameless::showFramedScreen;
        void showFramedScreen() override;
        void bareScreenShown() override;
        void framedScreenShown() override;
        void framelessNoticeDue() override;

    private:
        Tvesk2e& w_;
    };
    FramelessSteps framelessSteps{*this};
    caption::FramelessToggle framelessToggle{framelessSteps, true};
    void ShowWithFrame();
    void RefreshFramelessScreen();
    // False, with the notice, while the automatic metrics are off.
    bool AutoAdjustFramelessMetrics();
    void Edit77KeyDown(int& key);
    void PageControl1Change();
    // The switches of colour key and fade, off while a layout changes and
    // back afterwards.
    struct SavedTransparency {
        bool colourKey = false, fade = false;
    };

    // ---- background pictures and mouse actions on the caption screen
    // (background_controls.cpp, screen_mouse.cpp)
    void Button41Click();
    void Button94Click();
    void Button93Click();
    void CheckBox15Click();
    void Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int x, int y);
    void Image2MouseMove(ui::MouseShift shift, int x, int y);
    void Image2MouseUp(ui::MouseButton button, ui::MouseShift shift, int x, int y);
    // The base layer of the composed screen in Image1: the handwriting
    // pad's stage while the pad shows on the frameless screen, else the
    // current background stretched over the screen.
    void CompositeOverlay();
    ui::Button* Button41 = nullptr;     // "背景１読込"
    ui::Button* Button94 = nullptr;     // "背景２読込"
    ui::Button* Button93 = nullptr;     // "矢印"
    ui::CheckBox* CheckBox17 = nullptr; // "左クリック移動"
    // A right click on a caption screen: the other background picture
    // becomes the current one (background_switch.h).
    BackgroundSwitch Backgrounds{*this};
    // The pad's cut sheet on the frameless screen and the pad's pen state
    // (handwriting_placement.h).
    HandwritingPlacement Handwriting;

    // ---- second-monitor window (second_monitor.cpp): its options on the
    // page "補助Ｗ" and what the mode does to this window
    void CheckBox38Click();
    void Button68Click();
    void CheckBox39Click();
    void CheckBox40Click();
    void Edit45KeyPress(char& key);
    void Edit46KeyPress(char& key);
    void Edit47KeyPress(char& key);
    void Edit48KeyPress(char& key);
    void Button71Click();
    ui::Button* Button68 = nullptr;     // "２ｎｄモニターＷ表示"
    ui::CheckBox* CheckBox39 = nullptr; // "枠なし＆前面"
    ui::CheckBox* CheckBox40 = nullptr; // "拡大縮小（ﾋﾞｯﾄﾏｯﾌﾟ背景使用）"
    ui::Button* Button71 = nullptr;     // "位置表示"

    // ---- word-processor and smooth screens (screen_switch.cpp)
    void ShowWordProcessorScreen();
    void ShowSmoothScreen();

    // ---- appearance of the caption windows (appearance.cpp): colour key and
    // fade, the window size typed in pixels, the front placement, the
    // cursor hidden by clicks on the caption screen, the explanation page's
    // save and the colour of every explanatory text
    void CheckBox10Click();
    void CheckBox11Click();
    void TrackBar1Change();
    void Edit2KeyPress(char& key);
    void Edit4KeyPress(char& key);
    void CheckBox19Click();
    // The main, telop and second-monitor windows topmost, none moved.
    void BringDisplayToFront();
    void CheckBox68Click();
    void Image1Click();
    void Image2Click();
    void Image1MouseDown(ui::MouseButton button, ui::MouseShift shift, int x, int y);
    void Button19Click();
    void SetExplanationTextColor(ui::Color c);
    ui::Label* Label23 = nullptr;   // the opacity as text, "255"
    ui::Button* Button19 = nullptr; // "保存" of the explanation page

    // ---- desktop cover and web cover (covers.cpp; the group "デスクトップを
    // カバー" is created in option_controls.cpp)
    void CheckBox30Click();
    void Button7Click();
    void CheckBox31Click();
    void Button78Click();
    void CheckBox20Click();
    void Edit16Change();
    void Button27Click();
    void CheckBox49Click();
    // The main window shown, then each visible one of the eight-person
    // monitor, the function-key memo, the liaison window and the karaoke
    // remote shown again, in this order.
    void RaiseMainAndToolWindows();
    // With "２ｎｄモニタをカバー" this window steps aside while a cover comes
    // up, and the cover's show handler puts it back (cover_return.h).
    CoverReturnPlace CoverReturn{*this};
    ui::Button* Button7 = nullptr;      // "カバー色"
    ui::Button* Button78 = nullptr;     // "カバー画読込"
    ui::Image* Image7 = nullptr;        // the cover picture, previewed 89 x 57
    ui::Label* Label8 = nullptr;        // picture files belong in the program folder
    ui::Button* Button27 = nullptr;     // "htmlﾌｧｲﾙ読込"
    ui::CheckBox* CheckBox49 = nullptr; // "２ｎｄモニタをカバー"

    // ---- window switching, the tool-window buttons and the end of a
    // handwriting placement (window_switching.cpp)
    void hkey_mainClick();
    void hkey_fkeymemoClick();
    void hkeyrenraku1Click();
    void hkeykaraoki1Click();
    void hkey8nin1Click();
    void hkeyterop1Click();
    void hkeysettei1Click();
    void hkeyslide1Click();
    void Button45Click();
    void CheckBox14Click();
    void Button52Click();
    void Button86Click();
    void Button87Click();
    void Button88Click();
    void Button89Click();
    void Button90Click();
    void Button97Click();
    void Button10Click();
    void CheckBox48Click();
    void Button11Click();
    void Button74Click();
    void RichEdit27MouseDown();
    // The borderless slide display the slide window opens on.
    void EnterSlideDisplayMode();
    // Draws the last page a slide engine drew here again, whichever window
    // drew it (the result sheet draws with an engine of its own); empty
    // when it was the slide window, whose shown page is drawn.
    std::function<void()> LastPageRedraw;
    // How the bare slide screen gives the framed window back: said on the
    // explanation page as the screen comes, and in the slide window's guide.
    static constexpr const char* kSlideScreenWayBack =
        "スライド画面（枠なし）から枠のある画面に戻るには、スライド画面でＦ１キーを押します。";
    // "自動調整" as it was when the slide display mode began.
    bool autoAdjustBeforeSlides() const { return SlideSavedAutoAdjust; }
    ui::Button* Button45 = nullptr;      // "モニター表示"
    ui::Button* Button52 = nullptr;      // "Ｆキー・メモ表示"
    ui::Button* Button86 = nullptr;      // "連絡窓表示"
    ui::Button* Button87 = nullptr;      // "フォント" of the liaison window
    ui::Button* Button88 = nullptr;      // "受信時背景色"
    ui::Button* Button89 = nullptr;      // "背景色" of the liaison window
    ui::Button* Button90 = nullptr;      // "リモコン表示"
    ui::Button* Button97 = nullptr;      // "テロップ表示"
    ui::Button* Button10 = nullptr;      // "スライド前ロール"
    ui::CheckBox* CheckBox48 = nullptr;  // "常に前面にする" (the slide window)
    ui::Button* Button11 = nullptr;      // "設定送信Ｗ"
    ui::Button* Button74 = nullptr;      // "手書き"
    ui::TabSheet* TabNorvi = nullptr;    // "★Ｎｏｒｖｉ用"
    // The group of the build's own windows makes these two and gives them
    // their meaning (the result sheet's, or the correction window's).
    ui::Button* Button75 = nullptr;
    ui::CheckBox* CheckBox57 = nullptr;
    ui::MenuItem* hkey_main = nullptr;
    ui::MenuItem* hkey_fkeymemo = nullptr;
    ui::MenuItem* hkeyrenraku1 = nullptr;
    ui::MenuItem* hkeykaraoki1 = nullptr;
    ui::MenuItem* hkey8nin1 = nullptr;
    ui::MenuItem* hkeyterop1 = nullptr;
    ui::MenuItem* hkeysettei1 = nullptr;
    ui::MenuItem* hkeyslide1 = nullptr;

    // ---- settings (settings.cpp)
    void ApplySettingsFromMemo();
    void ApplyDisplaySubsetFromMemo();
    void SaveDisplaySubsetToMemo();
    // The caption screen handed to slide pages and back, with the live
    // look saved and restored around them (display_subset.cpp).
    class LookSwitchSteps final : public settings::LookSwitchView {
    public:
        explicit LookSwitchSteps(Tvesk2e& w) : w_(w) {}
        bool realTimeDisplay() const override;
        void setRealTimeDisplay(bool live) override;
        bool framedWindowShown() const override;
        bool flashPrevention() const override;
        bool autoAdjustMetrics() const override;
        void stopScrollAndBlankScreens() override;
        void blankCaptionScreen() override;
        void autoAdjustDisplayMetrics() override;
        void redrawScreens() override;
        void clearMemo() override;
        void addMemoLine(const std::string& line) override;
        void setMemoText(const std::string& text) override;
        std::vector<std::string> memoLines() const override;
        void saveSettingsToMemo() override;
        void applySettingsFromMemo() override;
        const settings::KeyTable& keys() const override;
        const settings::KeyValues& values() const override;
        settings::ScreenArea screenArea() const override;
        void valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut) override;
        void applyLookValue(int key, const std::string& value) override;
        void lookLineDone() override;
        void lookStoppedAt(std::exception_ptr error) override;
        std::filesystem::path programFile(const std::string& cp932Name) const override;
        bool loadSettingsFile(const std::filesystem::path& file) override;
        void explain(const std::string& line) override;
        void logExplanation(const std::string& tag, const std::string& text) override;

    private:
        Tvesk2e& w_;
    };
    LookSwitchSteps lookSwitchSteps{*this};
    settings::LookSwitch lookSwitch{lookSwitchSteps, app().scheduler()};
    // Appends the header and every key of the key table, in its order.
    void SaveSettingsToMemo();
    using ApplyStep = settings::ApplyStep;
    // The key table's form names bound to this edition's windows
    // (settings_binding.cpp).
    class SettingsForms final : public settings::FormDirectory {
    public:
        explicit SettingsForms(Tvesk2e& w) : w_(w) {}
        ui::Form* form(std::string_view window) const override;
        std::optional<int> member(const settings::KeySpec& k) const override;
        void setMember(const settings::KeySpec& k, int value) override;

    private:
        Tvesk2e& w_;
    };
    // The applier's side here (settings.cpp): the settings memo, the remote
    // commands, and what a key does here beyond its control and its row's
    // reactions, which the factory defaults run too (settings_commands.cpp).
    class SettingsEffects final : public settings::ControlMemoView, public settings::FactoryView {
    public:
        explicit SettingsEffects(Tvesk2e& w) : w_(w) {}
        ApplyStep command(int key, const std::string& value) override;
        ApplyStep apply(const settings::KeySpec& k, const std::string& value) override;
        void stoppedAt(std::exception_ptr error) override;
        void batchDropped() override;
        settings::ScreenArea screenArea() const override;
        void valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut) override;
        // The factory defaults this window sets itself, what follows a
        // default, and what they do beyond the keys once a step is done.
        bool setOwnDefault(const settings::KeySpec& k) override;
        void defaultSet(const settings::KeySpec& k) override;
        void stepDone(int step) override;

    private:
        // What a key does here beyond its control, once the control is set.
        void keyEffects(const settings::KeySpec& k, const Bytes& value);
        Tvesk2e& w_;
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
    SettingsForms settingsWindows{*this};
    // A key's value read off its control and set on it as the user would.
    settings::FormBinding settingsBinding{keyTable(), settingsWindows};
    SettingsEffects settingsEffects{*this};
    KeyReactionSteps keyReactionSteps{*this};
    // The application of the settings memo, and the remote batches waiting
    // while one is under way: a whole batch that passed the partner rule,
    // header first, goes to its applyBatch.
    settings::SettingsApplier settingsApplier{keyTable(), settingsEffects, keyReactionSteps, Build.highestAppliedKey};

    // ---- remote settings and commands (remote_commands.cpp)
    // The remote commands as this window carries them out, for the suite's
    // command table.
    class RemoteCommandSteps final : public lan::forms::ControlRemoteCommandView {
    public:
        explicit RemoteCommandSteps(Tvesk2e& w) : w_(w) {}
        void redrawFromMetrics() override;
        void showPartnerMessage(const std::string& text) override;
        void focusAfterFramelessToggle() override;
        void refreshFramelessScreen() override;
        void autoAdjustFramelessMetrics() override;
        void takeScrollStep(int step, const std::string& text) override;
        void replyFileMissing() override;
        void coverStaysOnTop(bool on) override;
        void clearBackgroundPicture() override;
        bool loadBackgroundPicture(const std::string& name) override;
        void toggleBackground() override;
        void showBackground(bool on) override;
        void keepScreenAndTelopInFront(bool on) override;
        void takePartnerLineSpacing(const std::string& text) override;
        bool saveSettingsAs(const std::string& name) override;
        bool saveStartupSettings() override;
        bool applySettingsFile(const std::string& name) override;
        bool programFileExists(const std::string& name) const override;
        void setWebCover(const std::string& address) override;
        void redrawScreens() override;
        void clearHandwriting() override;
        int padPenWidth() const override;
        int padPenColour() const override;
        void penWidthFromPartner(int width) override;
        void penColourFromPartner(int colour) override;
        void holdScroll() override;
        void releaseScroll() override;
        void repaintScreensWhileIdle() override;
        void refreshCoverPicture() override;

    private:
        Tvesk2e& w_;
    };
    RemoteCommandSteps remoteCommandSteps{*this};
    void ReplyPictureMissing();
    void Button18Click();

    // ---- settings commands, factory defaults and display subset
    // (settings_commands.cpp: the page "保存"; display_subset.cpp: the look
    // kept while slides own the caption screen)
    void Button21Click(); // "保存": every setting into a file chosen
    void Button20Click(); // "読込": a file chosen, applied
    void Button66Click(); // "起動時設定にする": the start-up file
    void Button67Click(); // "初期値に戻す": the factory defaults
    ui::SaveDialog SaveDialog1;     // the window's shared save dialog
    ui::Button* Button21 = nullptr; // "保存"
    ui::Button* Button20 = nullptr; // "読込"
    ui::Button* Button66 = nullptr; // "起動時設定にする"
    ui::Button* Button67 = nullptr; // "初期値に戻す"

    // (The receivers of this window's ports are the station's; what they
    // hand up reaches the window through MainStationView, whose event
    // handlers live in the concern files: caption_line.cpp, monitor_text.cpp,
    // rewrites.cpp, edit_commands.cpp, remote_commands.cpp. The delay ports'
    // handlers are delay.cpp's.)

    // ---- controls (main_window_controls.cpp)
    // The page control fills the window; its pages in tab order. Panel2,
    // behind it, carries the frameless screen Image2.
    ui::Panel* Panel2 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr;    // "表示・入力": caption screen, monitor and input parts
    ui::TabSheet* TabPartner = nullptr;   // "ﾊﾟｰﾄﾅｰ"
    ui::TabSheet* TabDisplay1 = nullptr;  // "表示１"
    ui::TabSheet* TabDisplay2 = nullptr;  // "表示２"
    ui::TabSheet* TabDisplay3 = nullptr;  // "表示３"
    ui::TabSheet* TabDisplay4 = nullptr;  // "表示４"
    ui::TabSheet* TabAux = nullptr;       // "補助Ｗ"
    ui::TabSheet* TabSave = nullptr;      // "保存"
    ui::TabSheet* TabExplain = nullptr;   // "説明"
    // The page "表示・入力": the display panel above, the bottom panel below.
    ui::Panel* Panel1 = nullptr;          // monitor part, input part and the three buttons
    ui::Button* Button13 = nullptr;       // "再"
    ui::Button* Button12 = nullptr;       // "ワ"
    ui::Button* Button14 = nullptr;       // "送" (word-processor screen only)
    // "行数から行間を計算" (group "行数マニュアル調整"): automatic metrics off,
    // then the spacing from the row count.
    ui::Button* Button9 = nullptr;
    void Button9Click();

    // own PC ("自分のパソコン")
    ui::Edit* Edit30 = nullptr;    // own name
    ui::Edit* Edit35 = nullptr;    // own address
    ui::ListBox* ListBox2 = nullptr;
    ui::Button* Button39 = nullptr; // "ＩＰ再読込み"
    ui::Button* Button36 = nullptr; // "winipcfg"
    ui::Button* Button72 = nullptr; // "ipconfig"

    // channel, search and member table
    ui::ComboBox* ComboBox2 = nullptr; // channel
    ui::Button* Button47 = nullptr;    // "メンバーを捜す"
    ui::Button* Button53 = nullptr;    // "お休み"
    ui::CheckBox* CheckBox6 = nullptr; // "ﾒﾝﾊﾞｰ固定  "
    ui::CheckBox* CheckBox7 = nullptr; // "ﾊﾟｰﾄﾅｰ固定"
    ui::Edit* Edit98 = nullptr;        // remote networks
    ui::Edit* Edit99 = nullptr;
    ui::Edit* Edit100 = nullptr;
    ui::CheckBox* CheckBox71 = nullptr; // "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"
    ui::CheckBox* CheckBox72 = nullptr; // "指定IPのみ探す"

    // input groups
    std::array<ui::RadioButton*, 7> GroupRadios{}; // RadioButton6 .. RadioButton12
    ui::ComboBox* ComboBox1 = nullptr;             // "Ｇ班" .. "Ｚ班"
    ui::CheckBox* CheckBox73 = nullptr;            // send to all of the channel
    ui::CheckBox* CheckBox18 = nullptr;            // also to every liaison window
    ui::CheckBox* CheckBox41 = nullptr;

    // cipher
    ui::CheckBox* CheckBox42 = nullptr; // "通信を暗号化する。→パスワード"
    ui::Edit* Edit1 = nullptr;          // pass phrase

    // display and options
    ui::CheckBox* CheckBox23 = nullptr; // warning switch
    ui::CheckBox* CheckBox5 = nullptr;  // "スクロール速度自動加速"
    ui::CheckBox* CheckBox22 = nullptr; // "入力をＬＡＮに流す。"
    ui::CheckBox* CheckBox24 = nullptr; // "入力開始時刻を表示しない"
    ui::CheckBox* CheckBox47 = nullptr; // "表示ﾌﾗｯｼｭを防止"
    ui::CheckBox* CheckBox67 = nullptr; // "行数・行間・移動量を自動調整"
    ui::Edit* Edit11 = nullptr;         // scroll tick ms
    ui::Panel* Panel6 = nullptr;        // display panel
    ui::RichEdit* RichEdit2 = nullptr;  // display box (the display buffer)
    ui::RichEdit* RichEdit3 = nullptr;  // explanation page text
    ui::Label* Label67 = nullptr;       // loaded settings file
    ui::Memo* SettingsMemo = nullptr;   // settings lines being written or applied
    ui::Timer* Timer2 = nullptr;        // start-up timer

    // sockets of this window, held by the station
    net::UdpSocket* NMUDP1 = nullptr;  // text port
    net::UdpSocket* NMUDP2 = nullptr;  // monitor port
    net::UdpSocket* NMUDP3 = nullptr;  // rewrite port
    net::UdpSocket* chien_NMUDP1 = nullptr; // probe port
    net::UdpSocket* chien_NMUDP2 = nullptr; // echo port
    net::UdpSocket* NMUDP6 = nullptr;  // answer port
    net::UdpSocket* NMUDP4 = nullptr;  // pairing port
    net::UdpSocket* NMUDP7 = nullptr;  // member monitor port
    net::UdpSocket* NMUDP8 = nullptr;  // search port
    net::UdpSocket* NMUDP9 = nullptr;  // edit command port
    net::UdpSocket* NMUDP10 = nullptr; // leave port
    net::UdpSocket* chien_NMUDP3 = nullptr; // delay report port

    // ---- word-processor screen and rewrite transfer (rewrites.cpp): the
    // display box shown in place of the picture for corrections, "送" that
    // sends the lines on screen to the members, and the rewrite port's
    // receiver (NMUDP3DataReceived above)
    void Button12Click(); // "ワ"
    void Button13Click(); // "再"
    void Button14Click(); // "送"
    void SendWordProcessorLine(const Bytes& line);
    // The received rewrite texts of the block under way, markers included.
    ui::Memo*& RewriteBatch = Memo3;

    // ---- network delay measurement (delay.cpp; the receivers above)
    void CheckBox53Click();
    void CheckBox54Click();
    void Timer3Timer();
    // The measurement, and its view over the group below.
    std::unique_ptr<lan::DelayView> delayView;
    std::unique_ptr<lan::DelayMeasurement> Delay;
    // page "入力１", group "ネットワーク遅延の計測"
    ui::CheckBox* CheckBox53 = nullptr; // "遅延計測に応答する。"
    ui::CheckBox* CheckBox54 = nullptr; // "遅延を計測し表示する。"
    std::array<ui::RadioButton*, 8> DelayTargets{}; // RadioButton19 .. RadioButton26: "#1" .. "#8"
    ui::Label* Label175 = nullptr; // the last delay, "time out", "計測対象がいない" or "計測対象未指定"
    ui::Label* Label176 = nullptr; // the time of the last probe
    ui::Timer* Timer3 = nullptr;   // the probe timer

    // ---- display text file (display_text_file.cpp): the display buffer
    // saved as "入力文.txt" and loaded back, page "保存"
    void Button5Click(); // "読込"
    void Button6Click(); // "保存"
    ui::Button* Button5 = nullptr;
    ui::Button* Button6 = nullptr;
    ui::Label* Label68 = nullptr; // the last file loaded or saved, "読み込み無し"
    // (SaveDialog1, the window's shared save dialog, is declared with the
    // settings commands.)

    // ---- karaoke colouring of the caption screen (karaoke_wipe.cpp)
    // Whether the karaoke remote's line mode, or its character mode, shows
    // on this screen.
    void PaintKaraokeOverlay();
    void PaintKaraokeOverlaySub();

    // ---- periodic trim of the display buffer (trim.cpp)
    void TrimDisplayBuffer();
    ui::Timer* Timer5 = nullptr; // ten minutes; every second while a scroll runs

private:
    // The caption screen's view moves the karaoke line and the handwriting
    // placement with the scroll.
    friend class DisplayScreenView;
    friend class StartupSteps;

    // What the caption screen reads of this window (scroll_engine.cpp).
    DisplayScreenView screenView_{*this};

    // The pointers to this window's start-up state the start-up flow runs
    // over (startup.cpp).
    startup::StartupControls startupControls();
    bool SlideSavedAutoAdjust = false;
    // Set while a settings file applied on command runs (which may not
    // command another).
    bool ApplyingCommandedFile = false;

    // The caption line and the look switch (caption_line.cpp, display_subset.cpp).
    bool RealTimeDisplay = true;
    // Caption screen and layout (display_layout.cpp, rewrites.cpp).
    int RewriteRowCount = 6;
    bool SavedAutoAdjust = false;
    int ResizeEventsToSkip = 0;
    // Whether the input part has taken the start time of the line being typed.
    bool InputStartCaptured = false;
    // Set while a refused switch-on turns the second-monitor switch back
    // off, which is then no switching off.
    bool RefusingSecondMonitor = false;
    // The karaoke wipe's line (karaoke_wipe.cpp, trim.cpp).
    int KaraokeLine = 20;
    // Who types at this PC (second_monitor.cpp, input_layout.cpp).
    int InputterCount = 2;

    Services& services_;
    Siblings& program_;
};

// The channel index the channel box shows (no item counts as 0; channels.cpp).
int channelIndex(const Tvesk2e& w);
// Handlers of the member table, groups and pairing (membership.cpp).
void wireMembershipHandlers(Tvesk2e& w);
// The delay measurement's group on the page "入力１" (delay.cpp).
void createDelayControls(Tvesk2e& w);
// The receiver of a delay port (probe, echo, delay report; delay.cpp).
lan::Station::Handler delayPortHandler(Tvesk2e& w, PortRole role);
// What the caption screen reads of the window beyond its switches: the
// font's pixel height the metrics work with (caption::metricFontPixels of
// the display font; display_layout.cpp), the factory colours of the tag table, the last good integer of entry n
// (1..8) and slot i's picture (0..7, null while empty; tag_options.cpp), and
// whether the karaoke remote's line mode, or its character mode, shows on
// this screen (karaoke_wipe.cpp).
int displayFontPixelHeight(const Tvesk2e& w);
void writeFactoryTagColours(Tvesk2e& w);
int tagColour(const Tvesk2e& w, int n);
const ui::Bitmap* pictureSlot(const Tvesk2e& w, int i);
bool karaokeLineModeShowing(const Tvesk2e& w);
bool karaokeCharModeShowing(const Tvesk2e& w);

// The hidden menus: the main window's eight items (and its build's own), and the first eight on
// each tool window that carries them (once all tool windows exist).
void addHiddenMenusToToolWindows(Tvesk2e& w);
// One more item of a window's hidden menu, chosen by Ctrl and key.
ui::MenuItem* addHiddenMenuItem(ui::Form& window, const char* name, const char* caption, char key,
                                std::function<void()> onClick);
// A tool window that is open comes to the front; a hidden one stays hidden.
void raiseIfVisible(ui::Form& w);
// The form style of a "常に前面にする" switch.
ui::Form::Style frontStyle(bool onTop);

// The controls of the main window's concerns with their handlers wired,
// created like a form resource in the order the constructor calls them
// (main_window_controls.cpp and each concern's *_controls.cpp or own file).
void createControls(Tvesk2e& w);
void createOptionControls(Tvesk2e& w);
void createCaptionControls(Tvesk2e& w);
void createDisplayControls(Tvesk2e& w);
void createBackgroundControls(Tvesk2e& w);
void createInputControls(Tvesk2e& w);
void createMonitorControls(Tvesk2e& w);
void createInputLayoutControls(Tvesk2e& w);
void createRubyControls(Tvesk2e& w);
void createDisplayTextControls(Tvesk2e& w);
void createAppearanceControls(Tvesk2e& w);
void createCoverControls(Tvesk2e& w);
void createWindowSwitchingControls(Tvesk2e& w);
void createTagControls(Tvesk2e& w);
void createFontControls(Tvesk2e& w);
void createSecondMonitorControls(Tvesk2e& w);
void createSettingsCommandControls(Tvesk2e& w);
void createTrimTimer(Tvesk2e& w);
void wireRewriteHandlers(Tvesk2e& w);
// Handlers of the caption line, cipher and display buffer
// (caption_controls.cpp).
void wireCaptionHandlers(Tvesk2e& w);
// The size of a page's client area: the page control less its frame and
// tab strip.
int pageClientWidth(const Tvesk2e& w);
int pageClientHeight(const Tvesk2e& w);
// The pages and the panels that follow the window as the form's alignment
// would: the page control over the whole client area, the bottom panel at
// the foot of "表示・入力" and the display panel in the rest, the input and
// monitor parts as wide as the display panel lets them.
void alignControls(Tvesk2e& w);
// The window's captions as designed (startup.cpp).
void initCaptions(Tvesk2e& w);
// The switches of colour key and fade, off while a layout changes and back
// afterwards (frameless.cpp).
Tvesk2e::SavedTransparency suspendTransparency(Tvesk2e& w);
void restoreTransparency(Tvesk2e& w, const Tvesk2e::SavedTransparency& saved);
// The caption screen alone in a borderless window (Image2), the scroll
// restarted: the frameless display and the slide display (frameless.cpp).
void ShowBareScreen(Tvesk2e& w);
// The cursor of the display panel, the window and the frameless image; the
// normal one back (screen_mouse.cpp).
void setScreenCursors(Tvesk2e& w, ui::Cursor cursor);
void restoreScreenCursors(Tvesk2e& w);

// ---- helpers of the concern files, over the window's public side
// A line of the explanation page: date-time:tag text.
inline void AppendExplanationLog(Tvesk2e& w, const Bytes& tag, const Bytes& text) { w.Explanation->append(tag, text); }
// The file of the program folder with a CP932 name (stored as UTF-8):
// every file of the folder is named here, and read and written through
// platform/sys/program_files.h (bounded reads, atomic writes). The name is
// taken as it is: a name that comes from outside (a settings line, a peer's
// command) goes through sys::bareProgramFile on the same folder instead,
// which refuses anything but a bare file name (main_window.cpp).
std::filesystem::path programFile(const Tvesk2e& w, const Bytes& cp932Name);
// The file of the program folder a bare name from outside names, when it is
// there as a regular file of the folder itself (sys::existingProgramFile):
// every name from a settings line or a partner is looked up here
// (remote_commands.cpp).
std::optional<std::filesystem::path> existingProgramFile(const Tvesk2e& w, const Bytes& name);
// Shows both windows' current captions, with the partner mark while a
// partner is set, or with the suffix given (channels.cpp).
void ShowCaptions(Tvesk2e& w);
void showMainCaption(Tvesk2e& w, const Bytes& suffix);
// Unchecks "ﾊﾟｰﾄﾅｰ固定", cancels the partner and shows the captions without
// the mark: the first step of every re-join and of "お休み" (partner.cpp).
void releasePartner(Tvesk2e& w);
// The installation's pass phrases from "通信設定.ini" in the program folder
// (suite/install/comm_settings.h tells the format), read at creation
// (cipher_controls.cpp).
void ReadCommSettings(Tvesk2e& w);
// The primary screen's size, which the screen images are made to cover
// (display_layout.cpp).
int screenHeight(const Tvesk2e& w);
// The bottom panel at the foot of "表示・入力", the display panel in the rest
// (main_window_controls.cpp).
void alignDisplayPage(Tvesk2e& w);
// Entry n (1..8) of the tag colours takes a colour number given as text:
// the label shows it in that colour. A text that is not an integer raises
// the conversion error and changes nothing (tag_options.cpp).
void setTagColour(Tvesk2e& w, int n, const Bytes& decimal);
// The tag switch on, as the options that need it ask for it: false when it
// refused (vertical writing, page mode; ruby_options.cpp).
bool takeTagSwitch(Tvesk2e& w);
// The option windows the page colour buttons recolour, in order
// (display_fonts.cpp).
std::vector<ui::Form*> optionWindows(Tvesk2e& w);
// The settings memo and the controls the key rows' reactions reach, given
// to the applier's views once the controls are made (key_reactions.cpp).
void attachSettingsViews(Tvesk2e& w);
// The page, parts, boxes, metrics and cursor after the number of inputters
// changed, and both screens drawn again (input_layout.cpp).
void layOutForInputters(Tvesk2e& w);
// The open dialog for a bitmap or a JPEG, starting in the program folder;
// false when cancelled (background_controls.cpp).
bool choosePictureFile(Tvesk2e& w);
// Empties the settings memo and loads the settings file into it: read once,
// whole, and only up to settings::kSettingsFileReadLimit bytes. A file that
// is missing or unreadable leaves the memo empty; one over the limit too,
// and the explanation page says so. A file with bytes CP932 has no
// character for is loaded as it is, and unless tellPage is false the
// explanation page says that once; it says so too of a file refused for not
// being a regular file of its own (a link) when links is FollowLinks::No.
// True when the memo holds the file. A file of the program folder (its own
// or named from outside) is read with FollowLinks::No (settings.cpp).
bool LoadSettingsFile(Tvesk2e& w, const std::filesystem::path& file, sys::FollowLinks links = sys::FollowLinks::Yes,
                      bool tellPage = true);
// The whole settings and the appended lines into file, written atomically
// and privately; false, with the error shown, when it could not be written
// (the old file is then whole). The page's "保存" and "起動時設定にする" and
// the partner's save commands all write so (settings_commands.cpp).
bool writeSettingsFile(Tvesk2e& w, const std::filesystem::path& file, bool always801And802);
// Remote settings and commands (remote_commands.cpp). One batch to the
// partner's monitor port: the header, the lines (each a whole "$set$"
// datagram) and "$end$", with the settings memo emptied first, as every
// sender does; the same for settings lines without their "$set$"; the
// table of the commands 600 to 625 this window runs.
void SendBatchToPartner(Tvesk2e& w, const std::vector<Bytes>& setLines);
void sendSettingsReply(Tvesk2e& w, const std::vector<Bytes>& lines);
const settings::RemoteCommandTable& displayCommands(RemoteCommandVariant variant);
// A picture file into `into` by its kind. One beyond the picture bounds
// loads nothing and leaves a line on the explanation page; the caller then
// takes it for its missing file. Raises FileError as ui::loadPictureFile
// does.
ui::PictureLoad loadPicture(Tvesk2e& w, ui::Bitmap& into, const std::filesystem::path& file, sys::FollowLinks links);
// The lines a saved file ends with: 801 and 802 (always, or only off the
// first channel and group), then 166 (settings.cpp).
void AppendSavedFileLines(Tvesk2e& w, bool always801And802);
// The display box out of the tab order, "送" hidden and the parts beside the
// smooth screen's buttons (screen_switch.cpp).
void ShowSmoothScreenControls(Tvesk2e& w);
// Whether the page control is shown (the window is framed; frameless.cpp).
bool framed(const Tvesk2e& w);

} // namespace mirelo::display
