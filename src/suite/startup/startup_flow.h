#pragma once
// What a main window does when it is made and once more five seconds later,
// the same in every main program: at creation the own address and name and
// the first member search; at the start-up timer the program folder, the
// start-up settings, the request to a lone member to be the partner, the
// window shown, the splash closed and the several-addresses notice. The
// steps reach the window's controls directly, under the names each window
// gives them, and the few things a program does its own way through a small
// view. Nothing is kept between the steps: a window may make the flow
// wherever a handler needs it.

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "suite/lan/station.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::startup {

// The settings file of the program folder applied at every start (UTF-8).
inline constexpr const char* kStartupSettingsFile = "自動読込表示設定.dp9";
// From the creation's member search to the start-up timer: the time the
// members have to answer before a lone one is asked to be the partner.
inline constexpr int kStartupDelayMs = 5000;

// Where the generations' start-ups differ.
struct StartupPlan {
    // From the creation's member search to the start-up timer.
    int delayMs = kStartupDelayMs;
    // The lone member is asked before the settings file is applied, and the
    // start-up counts as done from then on (else after the window is shown).
    bool earlyPartnerRequest = false;
    // The start-up timer closes the splash and brings the window to the
    // front again above it (else the splash closes by itself).
    bool closesSplash = true;
    // The several-addresses notice once the window is up.
    bool severalAddressesNotice = true;
};

// The 2007 editions.
inline constexpr StartupPlan kEditionStartup{};
// The older generation: two seconds, the partner asked first, the splash
// left to its own timer, no notice.
inline constexpr StartupPlan kOlderStartup{2000, true, false, false};

struct StartupControls {
    ui::Form* window = nullptr;
    ui::Timer* timer = nullptr;                 // the start-up timer, one shot
    ui::CheckBox* scrollAcceleration = nullptr; // "スクロール速度自動加速"
    ui::RichEdit* displayBuffer = nullptr;      // takes the display panel's size (null: left)
    ui::Panel* displayPanel = nullptr;
    ui::Label* loadedFile = nullptr;            // the loaded-settings label (null: none)
    ui::Edit* scrollTick = nullptr;             // the scroll tick in ms
    ui::Edit* ownName = nullptr;                // "名前（初はhost名）"
    ui::ListBox* ownAddresses = nullptr;        // red while there are several or none
    ui::PageControl* pages = nullptr;
    ui::TabSheet* partnerPage = nullptr; // "ﾊﾟｰﾄﾅｰ"
    ui::Memo* settingsMemo = nullptr;
    // The dialogs that open in the current folder until the start-up timer
    // gives them the program folder (none where they are given their
    // folder each time).
    std::vector<ui::OpenFileRequest*> fileDialogs;
    int* scrollTickMs = nullptr;
};

class StartupView {
public:
    // ---- at creation
    // The display laid out as at creation; it also clears the two flags.
    virtual void layOutDisplay() = 0;
    // The own PC's name and addresses read into the group "自分のパソコン".
    // False when what was read gives no address to talk by: the program has
    // then put into the address box what it shows for that, and the
    // start-up stops after the notice.
    virtual bool readOwnAddresses() = 0;
    // A notice under the warning switch.
    virtual void warn(const std::string& text) = 0;
    // The start-up settings file of the program folder into the settings
    // memo, which is emptied first; false when there is no file to take.
    // tellPage: a file refused is told on the explanation page.
    virtual bool loadStartupSettings(bool tellPage) = 0;
    virtual void searchMembers() = 0;

    // ---- at the start-up timer
    // The program folder becomes the base of the program's own files (it
    // is empty until then).
    virtual void takeProgramFolder(const std::filesystem::path& folder) = 0;
    // The window captions' first values, for a program that gives them
    // here rather than when the window is made.
    virtual void takeCaptions() {}
    virtual void applySettingsFromMemo() = 0;
    // Both screens, the main one first.
    virtual void redrawScreens() = 0;
    // The start-up settings file was loaded, before it is applied: the
    // program names it where it shows it beside the loaded-settings label.
    virtual void startupSettingsNamed(const std::string& /*cp932Name*/) {}
    // The lone member is asked to be the partner (slot 1), just before the
    // request goes.
    virtual void askingLoneMember() {}
    // A program that heard that the group is full keeps its window where it
    // is until the end of the start-up.
    virtual bool groupFull() const { return false; }
    virtual void updateCommKeyOffset() = 0;
    // The start-up is over (before the splash closes), and then the
    // settings have settled (before the window comes to the front).
    virtual void startupDone() = 0;
    virtual void settingsSettled() = 0;
    // The splash; null once it has closed.
    virtual ui::Form* splash() const = 0;
    // The program's own notices and resets once its window has come to the
    // front, before the several-addresses notice.
    virtual void startupNotices() {}

protected:
    ~StartupView() = default;
};

class StartupFlow {
public:
    // programFolder: where the program keeps its files.
    StartupFlow(const StartupControls& controls, StartupView& view, lan::Station& station, ui::Dialogs& dialogs,
                std::filesystem::path programFolder, const StartupPlan& plan = kEditionStartup)
        : c_(controls), view_(view), station_(station), dialogs_(dialogs), programFolder_(std::move(programFolder)),
          plan_(plan)
    {
    }

    // The creation handler's steps: the start-up timer is armed only when
    // the own address was read, the own name loaded and the members asked.
    void create();
    // The own name of the start-up settings file, by the last line of key
    // 166 (the file stays in the memo).
    void loadOwnName();
    // The start-up timer's steps; it fires once.
    void finish();

private:
    // Exactly one member answered before the start-up timer: it is asked.
    void askLoneMember();

    StartupControls c_;
    StartupView& view_;
    lan::Station& station_;
    ui::Dialogs& dialogs_;
    std::filesystem::path programFolder_;
    StartupPlan plan_;
};

} // namespace mirelo::startup
