#pragma once
// The display edition's tool windows, created once at start-up after the
// main window and kept until exit. Each carries the sockets of its roles;
// what the windows do beyond that is built window by window.

#include "suite/lan/port_plan.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace mirelo::display {

// The edition is built on the suite's LAN rules: their names read as the
// form's own.
using namespace mirelo::lan;
using app::Services;

class Tvesk2e;

// A tool window: a form with its fixed caption and a reference to the main
// window, whose controls are its interface.
class ToolWindow : public ui::Form {
public:
    ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name, const std::string& captionUtf8);
    Tvesk2e& mainWindow() const { return main_; }

protected:
    // A socket at the role's base port, with the role's drop and read limits
    // applied before handler sees the text.
    std::unique_ptr<net::UdpSocket> makeSocket(PortRole role, std::function<void(const std::string& text, const std::string& fromAddress)> handler);
    Services& services_;
    Tvesk2e& main_;
};

class TForm12; // splash, see splash_window.h

class TForm6 final : public ToolWindow { // LiaisonWindow
public:
    TForm6(ui::Application& app, Services& s, Tvesk2e& main);
    // A plain text to every liaison window of the channel (the classful
    // broadcast of the own address), enciphered while the cipher is on.
    void BroadcastLiaisonMessage(const std::string& text);
    std::unique_ptr<net::UdpSocket> NMUDP1; // liaison port
    ui::Edit* Edit71 = nullptr;             // hidden: the broadcast address last used
};

class TForm7 final : public ToolWindow { // KaraokeRemoteWindow
public:
    TForm7(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // karaoke port
    std::unique_ptr<net::UdpSocket> NMUDP2; // character karaoke port
    ui::CheckBox* CheckBox1 = nullptr;      // "記録する": the recorder
    ui::RichEdit* RichEdit1 = nullptr;      // the recorder's list
    // A record line: the time now as "h:m:s:ms" without leading zeros, ",",
    // the mark ("[自分]" or "[address]"), ",", the text. A line that would
    // take the list beyond its MaxLength is not added.
    void AppendRecordLine(const std::string& mark, const std::string& text);
};

class TForm9 final : public ToolWindow { // DesktopCoverWindow
public:
    TForm9(ui::Application& app, Services& s, Tvesk2e& main);
};

class TForm15 final : public ToolWindow { // TelopWindow
public:
    TForm15(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // telop port
};

class TForm2 final : public ToolWindow { // EightPersonMonitorWindow
public:
    TForm2(ui::Application& app, Services& s, Tvesk2e& main);
    // Row k (0-based here) of slot k+1: name cell and text cell. The name
    // cells bear the names of the main window's slot name boxes.
    std::array<ui::Edit*, 8> nameCells{};
    std::array<ui::Edit*, 8> textCells{};
    // "「●消去●」「$改行$」を表示しない": those two member texts show as a blank.
    ui::CheckBox* CheckBox1 = nullptr;
};

class TForm5 final : public ToolWindow { // FunctionKeyMemoWindow
public:
    TForm5(ui::Application& app, Services& s, Tvesk2e& main);
    // The memo texts of F1 to F8 and F11 and their switches: checked, the
    // text replaces the whole input; unchecked, it goes in at the caret.
    ui::Edit *Edit45 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr, *Edit59 = nullptr,
             *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit65 = nullptr;
    ui::CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                 *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
                 *CheckBox9 = nullptr;
    // Shown in place of a key's memo while the main window gives that key
    // another use: F8 brackets, F7 corrects, F11 deletes / clears.
    ui::Label* Label1 = nullptr; // "指定のカッコでくくる。"
    ui::Label* Label3 = nullptr; // "指定範囲を文字列で囲む"
    ui::Label* Label4 = nullptr; // "１字削除／画面消去(Shift+F11)"
    // The memo and switch of a function key (virtual-key code); nulls for
    // keys without a memo.
    std::pair<ui::Edit*, ui::CheckBox*> memoOfKey(int key) const;
};

class TForm3 final : public ToolWindow { // SlidePreRollWindow
public:
    TForm3(ui::Application& app, Services& s, Tvesk2e& main);
    // Before a slide page takes the caption screen: saves the live look to
    // "リアル・スライド切替.dp9" and clears the main window's RealTimeDisplay
    // (nothing while it is already clear).
    void SaveRealTimeSettingsForSlides();
    std::unique_ptr<net::UdpSocket> NMUDP1; // slide port
};

class TForm14 final : public ToolWindow { // RemoteSettingsWindow
public:
    TForm14(ui::Application& app, Services& s, Tvesk2e& main);
};

class TForm4 final : public ToolWindow { // WebCoverWindow
public:
    TForm4(ui::Application& app, Services& s, Tvesk2e& main);
};

class TFsub_disp final : public ToolWindow { // SecondMonitorWindow
public:
    TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main);
};

class TF_rubi final : public ToolWindow { // RubySenderWindow
public:
    TF_rubi(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // ruby port
};

class TFpad_input final : public ToolWindow { // HandwritingPadWindow
public:
    TFpad_input(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // pen port
};

class TFtabletennis1 final : public ToolWindow { // ScoreSheetWindow
public:
    TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main);
};

class TFtabletennis2 final : public ToolWindow { // ScoreFormatWindow
public:
    TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
