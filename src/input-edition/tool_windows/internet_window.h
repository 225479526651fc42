#pragma once
// The internet window (role InternetWindow): members on other networks.
// Internet mode and the global address, the eight search rows, the IP
// address list and its ".ip2" file (internet_window.cpp,
// internet_address_list.cpp), the address scan (internet_scan.cpp), the
// member-list exchange and the delay measurement (internet_exchange.cpp),
// and the two exchanges with the web server (internet_http.cpp).

#include "input-edition/tool_windows/internet_texts.h"
#include "input-edition/tool_windows/tool_window.h"
#include "suite/lan/delay_measurement.h"
#include "platform/ui/dialogs.h"

#include <array>
#include <memory>

namespace mirelo::input {

class TFip_list final : public ToolWindow {
public:
    TFip_list(ui::Application& app, Services& services, Tvesk2e& main);
    ~TFip_list() override;

    // ---- operations other windows use
    int SplitNameAddress(const Bytes& entry);
    // Shows the message of every result but 0.
    int CheckGlobalIpAddress(const Bytes& address, const Bytes& label);
    int SearchInternetMembers();
    void ResetLanMembership();
    // The own address a peer may name while internet mode is on (empty
    // while it is off).
    Bytes GlobalOwnAddress() const;
    // A line of the found list (a search request taken in internet mode,
    // "BC,,,name,address"); the oldest go beyond kFoundListMaxLines.
    void AddFoundLine(const Bytes& line);
    // The window's part of "初期値に戻す".
    void RestoreDefaults();

    // ---- window state
    Bytes EntryName, EntryAddress;
    Bytes ScanPrefix;
    int ScanOctet = 0, ScanLastOctet = 0, ScanHost = 0;
    // The scan's request and the member-list request: one text each, so a
    // "教えて！" during a scan leaves what the scan sends as it was.
    Bytes RequestText;
    Bytes MemberListRequestText;
    // The addresses a member-list request went to since the last "教えて！":
    // only their answers are taken.
    std::vector<Bytes> AskedAddresses;
    // One question or message of the exchange open at a time.
    bool ExchangeBoxOpen = false;

    // ---- page "通信"
    void CheckBox6Click();
    void Edit1Change();
    void Button8Click();
    void Button16Click();
    void CheckBox13Click();
    void RowTickClick(int row); // CheckBox1Click .. CheckBox4Click, CheckBox8Click .. CheckBox11Click
    void Button1Click();
    void Button14Click();
    void Button13Click();
    void Button12Click();
    void Button2Click();
    void Button15Click();
    void Button3Click();
    void Button4Click();
    void Button17Click();
    // The free-row rule: the entry into the first unticked row.
    void PlaceInFreeRow(const Bytes& name, const Bytes& address);
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "通信"
    ui::TabSheet* TabSheet2 = nullptr; // "探索"
    ui::TabSheet* TabSheet3 = nullptr; // "説明"
    ui::CheckBox* CheckBox7 = nullptr; // "LANで通信しない(ﾛｰｶﾙIP不許可)"
    ui::Edit* Edit1 = nullptr;         // global address
    ui::Button* Button18 = nullptr;    // "IP自動ｾｯﾄ"
    ui::CheckBox* CheckBox6 = nullptr; // "インターネットで通信する。"
    ui::Label* Label4 = nullptr;       // "上のﾁｪｯｸを入れてください。"
    ui::Button* Button8 = nullptr;     // "インターネットを捜す"
    // The search rows 1 to 8: CheckBox1..4, 8..11; Edit13..20; Edit2..8, 12.
    std::array<ui::CheckBox*, 8> RowTicks{};
    std::array<ui::Edit*, 8> RowNames{};
    std::array<ui::Edit*, 8> RowAddresses{};
    ui::Button* Button16 = nullptr;     // "クリア" (rows)
    ui::CheckBox* CheckBox13 = nullptr; // "「捜す」の通信を表示に出す。"
    ui::Button* Button20 = nullptr;     // "ｱﾄﾞﾚｽﾘｽﾄに参加"
    ui::Button* Button19 = nullptr;     // "ﾘｽﾄから離脱"
    // "サークルは?": RadioButton4 .. RadioButton18, then RadioButton27.
    std::array<ui::RadioButton*, 16> CircleRadios{};
    ui::RadioButton*& RadioButton4 = CircleRadios[0];
    ui::RadioButton*& RadioButton27 = CircleRadios[15];
    ui::ComboBox* ComboBox1 = nullptr;
    ui::ListBox* ListBox1 = nullptr;   // the IP address list
    ui::Button* Button13 = nullptr;    // "「探索するＩＰｱﾄﾞﾚｽ」にｾｯﾄ"
    ui::Button* Button2 = nullptr;     // "削除"
    ui::Edit* Edit9 = nullptr;         // "名前"
    ui::Edit* Edit10 = nullptr;        // "ＩＰ"
    ui::Button* Button1 = nullptr;     // "登録"
    ui::Button* Button3 = nullptr;     // "読込"
    ui::Button* Button4 = nullptr;     // "保存"
    ui::Button* Button15 = nullptr;    // "クリア" (list)
    ui::Button* Button14 = nullptr;    // "班のﾒﾝﾊﾞｰ一覧を登録"
    ui::RichEdit* RichEdit2 = nullptr; // the web server's reply, hidden

    // ---- delay measurement (internet_exchange.cpp)
    void CheckBox14Click();
    int SendDelayToMembers(const Bytes& text);
    ui::CheckBox* CheckBox14 = nullptr; // "遅延を計測し表示する"
    std::array<ui::RadioButton*, 8> DelayTargets{}; // RadioButton19 .. RadioButton26
    ui::Label* Label48 = nullptr; // "時刻"
    ui::Label* Label10 = nullptr; // "自分の遅延時間"
    std::unique_ptr<lan::DelayView> delayView;
    std::unique_ptr<lan::DelayMeasurement> Delay;

    // ---- page "探索": the scan (internet_scan.cpp)
    void Button10Click();
    void Button11Click();
    void Timer1Timer();
    void ScanStep();
    void Button9Click();
    void Button5Click();
    void Button6Click();
    ui::Button* Button10 = nullptr; // "探索"
    ui::Button* Button11 = nullptr; // "中止"
    ui::Label* Label23 = nullptr;   // "探索なし"
    ui::Edit* Edit11 = nullptr;     // the scan base
    ui::RadioButton* RadioButton1 = nullptr; // "そのアドレスだけ"
    ui::RadioButton* RadioButton2 = nullptr; // 256 addresses
    ui::RadioButton* RadioButton3 = nullptr; // 1280 addresses
    ui::Button* Button12 = nullptr; // "IPアドレスリストから"
    ui::ListBox* ListBox2 = nullptr; // the found list
    ui::Button* Button9 = nullptr;  // "「通信」ﾍﾟｰｼﾞにｾｯﾄ・登録"
    ui::Button* Button5 = nullptr;  // "削除"
    ui::Button* Button6 = nullptr;  // "クリア"
    ui::CheckBox* CheckBox5 = nullptr; // "他からの「探索」や「教えて」を許可する"
    ui::Timer* Timer1 = nullptr;

    // ---- member-list exchange (internet_exchange.cpp)
    void Button7Click();
    ui::Button* Button7 = nullptr;      // "教えて！"
    ui::CheckBox* CheckBox12 = nullptr; // "メッセージを表示する" (通信相手から教えてもらう)

    // ---- global address and online list (internet_http.cpp)
    void Button18Click();
    void Button20Click();
    void Button19Click();
    int PostOnlineList(const Bytes& onOff);
    Bytes ExtractBodyText();
    Bytes ExtractListSection();
    int FillOnlineList(const Bytes& list);
    // The web server's base address ("http://..." or "https://..."), from
    // the installation's settings; empty: no server, nothing is sent.
    Bytes ServerBaseAddress;
    // Set once the window has said that a plain "http://" server gets the
    // pass phrase readable: it says so once a run.
    bool PlainHttpNoted = false;

    // ---- page "説明"
    ui::RichEdit* RichEdit1 = nullptr;
    ui::Button* Button17 = nullptr; // "保存"

    // ---- sockets, the station's
    net::UdpSocket* NMUDP1 = nullptr; // probe port
    net::UdpSocket* NMUDP2 = nullptr; // echo port
    net::UdpSocket* NMUDP3 = nullptr; // delay report port, never moved

    // The receivers (internet_scan.cpp, internet_exchange.cpp).
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    void NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress);
    void NMUDP3DataReceived(const Bytes& text, const std::string& fromAddress);

private:
    void createControls();
    void memberListRequestReceived(const std::vector<Bytes>& f, const std::string& fromAddress);
    void memberListAnswerReceived(const std::vector<Bytes>& f, const std::string& fromAddress);
    // A message box of the window (always shown).
    void message(const Bytes& cp932);
};

// The measurement and its view over the window (internet_exchange.cpp).
void makeDelayMeasurement(TFip_list& f, Tvesk2e& w, Services& s);

// The main window's search button, red labels and own address, as internet
// mode sets them (internet.cpp).
void showInternetMode(Tvesk2e& w, bool on);

} // namespace mirelo::input
