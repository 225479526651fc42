/*
 * Builds the internet window: three tab pages of controls, the handlers behind them, three UDP
 * ports and the delay measurement. The constructor creates the controls first, then opens the
 * ports, whose callbacks lead into the window's receivers, and places the window last. A search
 * row is known by its index in RowTicks, RowNames and RowAddresses, which belong together, and not
 * by the number in a control's name. The circle names come from the main window and decide which
 * radio buttons show. RestoreDefaults puts entries back to their starting state without rebuilding
 * anything.
 */
#include "input-edition/tool_windows/internet_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/install/comm_settings.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// A literal without CR LF at its end runs on into the next one, so a line break must be written
// out. The port numbers and the rate of about ten a second are plain words here: a change to
// either has to be carried into this text by hand.
constexpr const char* kExplanation =
    "＜インターネットで使う一番簡単な方法＞\r\n"
    "インターネットに直接つながったパソコンどうしなら、このウィンドウを使わずに、"
    "「パートナー」ページの「遠隔地で使う」に相手のＩＰアドレスを入れて捜せます。\r\n"
    "＜このウィンドウでの手順＞\r\n"
    "１．「探索」ページで相手のネットワークを探索し、見つかったアドレスを登録する。\r\n"
    "２．「探索するＩＰアドレス」にセットし、「インターネットを捜す」を押す。\r\n"
    "３．つながった相手から「教えて！」でアドレスを教えてもらう。\r\n"
    "＜ルーターの準備＞\r\n"
    "チャンネル１の全機能にはＵＤＰの6711～6735を通してください。字幕の表示とアドレスリストだけなら"
    "6711、6714、6715、6718、6722、6724で足ります。チャンネル１～１２では6711～7835です。\r\n"
    "＜技術的なこと＞\r\n"
    "探索はＵＤＰの6714番、メンバー一覧のやりとりは6715番を使います。探索は１秒に約１０件送ります。\r\n"
    "見つかったＩＰアドレスの行は、Ans（自分の探索への応答）、Req（他から探索された）、"
    "BC（メンバー探索で見つかった）で始まり、チャンネル、班、名前、アドレスが続きます。\r\n"
    "オンライン・アドレスリストはＷｅｂサーバーのスクリプトで、ルーターの設定なしで使えます。"
    "「ｱﾄﾞﾚｽﾘｽﾄに参加」は自分の名前とパスワードをそのサーバーに送ります。\r\n"
    "＜メモ＞\r\n";

} // namespace

TFip_list::TFip_list(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fip_list", "インターネット", true)
{
    // The control pointers are null until this has run. It comes before the ports are opened and
    // the measurement is made, because both are given this window and may reach its controls from
    // then on.
    createControls();
    ServerBaseAddress = main.internetServerAddress();
    // The station owns the sockets: open gives a reference, and the window keeps its address
    // without owning it. The callback captures this, so the window has to be alive for as long as
    // the station can deliver to it.
    NMUDP1 = &main_.LanStation.open(PortRole::Probe,
                                    [this](const Bytes& t, const std::string& from) { NMUDP1DataReceived(t, from); });
    NMUDP2 = &main_.LanStation.open(PortRole::Echo,
                                    [this](const Bytes& t, const std::string& from) { NMUDP2DataReceived(t, from); });
    NMUDP3 = &main_.LanStation.open(PortRole::DelayReport,
                                    [this](const Bytes& t, const std::string& from) { NMUDP3DataReceived(t, from); });
    makeDelayMeasurement(*this, main_, services_);
    // FormCreate
    setBounds(50, 50, 707, 480);
    opensBesideMainWindowFrom(50, 50);
}

// Nothing is released by hand. Delay is declared after delayView and members are destroyed in
// reverse order, so the measurement goes before its view. The sockets are plain pointers and stay
// with the station.
TFip_list::~TFip_list() = default;

void TFip_list::message(const Bytes& cp932) { services_.dialogs.showMessage(cp932); }

void TFip_list::createControls()
{
    setBounds(0, 0, 707, 480);
    // The pages fill the window: the switch at the foot of "通信" stays on
    // it.
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 707, 480);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("通信"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("探索"));
    TabSheet3 = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("説明"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 703, 452);
    PageControl1->setActivePage(TabSheet1);

    // ---- "通信"
    auto* net = place<ui::GroupBox>(TabSheet1, "GroupBox1", 4, 4, 300, 150, sj("インターネットで通信する"));
    CheckBox7 = place<ui::CheckBox>(net, "CheckBox7", 8, 18, 280, 20, sj("LANで通信しない(ﾛｰｶﾙIP不許可)"), true);
    auto* global = place<ui::GroupBox>(net, "GroupBox2", 8, 40, 284, 46, sj("グローバルＩＰアドレス"));
    Edit1 = place<ui::Edit>(global, "Edit1", 8, 18, 160, 20);
    Button18 = place<ui::Button>(global, "Button18", 176, 16, 100, 24, sj("IP自動ｾｯﾄ"));
    CheckBox6 = place<ui::CheckBox>(net, "CheckBox6", 8, 92, 280, 20, sj("インターネットで通信する。"));
    // Label4 and Button8 share one spot. The button starts hidden and CheckBox6 starts unticked,
    // so at first the label's request to tick the box is what shows.
    Label4 = place<ui::Label>(net, "Label4", 8, 120, 200, 14, sj("上のﾁｪｯｸを入れてください。"));
    Button8 = place<ui::Button>(net, "Button8", 8, 116, 160, 26, sj("インターネットを捜す"));
    Button8->setVisible(false);

    auto* rows = place<ui::GroupBox>(TabSheet1, "GroupBox3", 4, 158, 300, 250, sj("探索するＩＰアドレス"));
    // The numbers have gaps because CheckBox5 to 7 and Edit9 to 11 belong to other controls. Row
    // index 4 is CheckBox8 with Edit17 and Edit6; index 7 is CheckBox11 with Edit20 and Edit12.
    static constexpr int kTickNumbers[8] = {1, 2, 3, 4, 8, 9, 10, 11};
    static constexpr int kAddressNumbers[8] = {2, 3, 4, 5, 6, 7, 8, 12};
    for (std::size_t k = 0; k < 8; ++k) {
        const int top = 18 + 24 * static_cast<int>(k);
        // The tick as wide as its box and its number; the name box gives
        // up the room.
        RowTicks[k] = place<ui::CheckBox>(rows, ("CheckBox" + std::to_string(kTickNumbers[k])).c_str(), 8, top, 32,
                                          20, std::to_string(k + 1));
        RowNames[k] = place<ui::Edit>(rows, ("Edit" + std::to_string(13 + k)).c_str(), 42, top, 100, 20);
        RowAddresses[k] = place<ui::Edit>(rows, ("Edit" + std::to_string(kAddressNumbers[k])).c_str(), 146, top,
                                          140, 20);
    }
    Button16 = place<ui::Button>(rows, "Button16", 8, 214, 60, 24, sj("クリア"));
    CheckBox13 = place<ui::CheckBox>(TabSheet1, "CheckBox13", 8, 412, 290, 20, sj("「捜す」の通信を表示に出す。"));

    auto* list = place<ui::GroupBox>(TabSheet1, "GroupBox4", 308, 4, 384, 430, sj("ＩＰアドレス・リスト"));
    auto* online = place<ui::GroupBox>(list, "GroupBox5", 8, 16, 180, 70, sj("オンライン"));
    Button20 = place<ui::Button>(online, "Button20", 8, 16, 120, 22, sj("ｱﾄﾞﾚｽﾘｽﾄに参加"));
    Button19 = place<ui::Button>(online, "Button19", 8, 40, 120, 22, sj("ﾘｽﾄから離脱"));
    place<ui::Label>(list, "Label1", 196, 20, 180, 14, sj("●パスワードは、パートナーページ"));
    place<ui::Label>(list, "Label2", 196, 34, 180, 14, sj("の通信の暗号化と共用です。"));
    auto* circles = place<ui::GroupBox>(list, "GroupBox6", 8, 88, 368, 100, sj("サークルは?"));
    CircleRadios[0] = place<ui::RadioButton>(circles, "RadioButton4", 8, 16, 86, 18, sj("Mirelo-ML"), true);
    // The groups are the server's, so the installation names them: a name
    // made up here would only ever be refused. Names 1 to 14 go on their
    // radio buttons, a button without one hidden; the rest into the list,
    // in their order, the unnamed left out.
    const std::vector<Bytes>& names = main_.internetCircles();
    // Gives an empty name past the end of the list, so fewer than 14 names need no special case:
    // the buttons are still created, then hidden, and no CircleRadios entry is left null.
    const auto nameOf = [&names](std::size_t i) { return i < names.size() ? names[i] : Bytes(); };
    // Radio i + 1 goes into a grid four across, entry 0 being the fixed button at the top left.
    // For i = 3 the index is 4, which gives column 0, row 1, so RadioButton8 stands at 8, 34.
    for (std::size_t i = 0; i < 14; ++i) {
        CircleRadios[i + 1] = place<ui::RadioButton>(circles, ("RadioButton" + std::to_string(5 + i)).c_str(),
                                                     8 + 90 * static_cast<int>((i + 1) % 4),
                                                     16 + 18 * static_cast<int>((i + 1) / 4), 86, 18, nameOf(i));
        CircleRadios[i + 1]->setVisible(!nameOf(i).empty());
    }
    CircleRadios[15] = place<ui::RadioButton>(circles, "RadioButton27", 188, 70, 20, 18, Bytes());
    std::vector<Bytes> more;
    // Since empty names are dropped, a position in the combo box is not a position in names. If
    // names[14] is empty and names[15] is not, the latter becomes the first entry, so a choice
    // must be read by its text.
    for (std::size_t i = 14; i < names.size(); ++i)
        if (!names[i].empty())
            more.push_back(names[i]);
    ComboBox1 = place<ui::ComboBox>(circles, "ComboBox1", 210, 70, 150, 20, more);
    auto* listBox = place<ui::GroupBox>(list, "GroupBox7", 8, 190, 200, 236, sj("オンライン・アドレスリスト"));
    ListBox1 = place<ui::ListBox>(listBox, "ListBox1", 8, 16, 184, 180);
    Button13 = place<ui::Button>(listBox, "Button13", 8, 204, 184, 24, sj("「探索するＩＰｱﾄﾞﾚｽ」にｾｯﾄ"));
    auto* del = place<ui::GroupBox>(list, "GroupBox8", 212, 190, 164, 40, sj("ｵﾝﾗｲﾝ･IPｱﾄﾞﾚｽﾘｽﾄから削除"));
    Button2 = place<ui::Button>(del, "Button2", 8, 14, 60, 22, sj("削除"));
    auto* manual = place<ui::GroupBox>(list, "GroupBox9", 212, 232, 164, 70, sj("手動で追加登録"));
    Edit9 = place<ui::Edit>(manual, "Edit9", 8, 16, 100, 20);
    Edit10 = place<ui::Edit>(manual, "Edit10", 8, 42, 100, 20);
    Button1 = place<ui::Button>(manual, "Button1", 112, 40, 46, 22, sj("登録"));
    auto* file = place<ui::GroupBox>(list, "GroupBox10", 212, 304, 164, 40, sj("ｵﾝﾗｲﾝ･ｱﾄﾞﾚｽﾘｽﾄの保存・読込"));
    Button3 = place<ui::Button>(file, "Button3", 4, 14, 50, 22, sj("読込"));
    Button4 = place<ui::Button>(file, "Button4", 56, 14, 50, 22, sj("保存"));
    Button15 = place<ui::Button>(file, "Button15", 108, 14, 50, 22, sj("クリア"));
    auto* fromMembers = place<ui::GroupBox>(list, "GroupBox11", 212, 346, 164, 40, sj("「ﾒﾝﾊﾞｰ」ﾍﾟｰｼﾞから登録"));
    Button14 = place<ui::Button>(fromMembers, "Button14", 4, 14, 154, 22, sj("班のﾒﾝﾊﾞｰ一覧を登録"));
    RichEdit2 = place<ui::RichEdit>(TabSheet1, "RichEdit2", 0, 0, 10, 10);
    RichEdit2->setVisible(false);

    // This group stands on TabSheet2, although it is created among the controls of the first page.
    // Its eight targets take RadioButton19 to RadioButton26, the numbers between the circles'
    // RadioButton18 and RadioButton27, and none of them starts selected.
    auto* delay = place<ui::GroupBox>(TabSheet2, "GroupBox12", 360, 250, 330, 120, sj("ネットワーク遅延の計測"));
    CheckBox14 = place<ui::CheckBox>(delay, "CheckBox14", 8, 16, 200, 20, sj("遅延を計測し表示する"));
    auto* targets = place<ui::GroupBox>(delay, "GroupBox13", 8, 38, 314, 40, Bytes());
    for (std::size_t k = 0; k < 8; ++k)
        DelayTargets[k] = place<ui::RadioButton>(targets, ("RadioButton" + std::to_string(19 + k)).c_str(),
                                                 4 + 38 * static_cast<int>(k), 14, 36, 20, "#" + std::to_string(k + 1));
    Label48 = place<ui::Label>(delay, "Label48", 8, 84, 150, 14, sj("時刻"));
    Label10 = place<ui::Label>(delay, "Label10", 160, 84, 160, 14, sj("自分の遅延時間"));

    // ---- "探索"
    Button10 = place<ui::Button>(TabSheet2, "Button10", 8, 8, 80, 26, sj("探索"));
    Button11 = place<ui::Button>(TabSheet2, "Button11", 92, 8, 80, 26, sj("中止"));
    Label23 = place<ui::Label>(TabSheet2, "Label23", 180, 14, 170, 14, sj("探索なし"));
    auto* range = place<ui::GroupBox>(TabSheet2, "GroupBox14", 4, 40, 350, 130, sj("探索する範囲"));
    place<ui::Label>(range, "Label24", 8, 18, 160, 14, sj("探索の目安とするＩＰ"));
    Edit11 = place<ui::Edit>(range, "Edit11", 170, 16, 130, 20);
    // The narrowest range is preselected, so a scan with nothing changed concerns one address. The
    // other two captions give 256, one full fourth octet, and 1280, which is five values of the
    // third octet times 256.
    RadioButton1 = place<ui::RadioButton>(range, "RadioButton1", 8, 42, 330, 20, sj("そのアドレスだけ"), true);
    RadioButton2 = place<ui::RadioButton>(range, "RadioButton2", 8, 64, 330, 20,
                                          sj("２５６台を探索（4オクテッド目を探索）"));
    RadioButton3 = place<ui::RadioButton>(range, "RadioButton3", 8, 86, 330, 20,
                                          sj("１２８０台を探索（３オクテッド目を前後２つ探索）"));
    Button12 = place<ui::Button>(range, "Button12", 200, 107, 140, 22, sj("IPアドレスリストから"));
    auto* found = place<ui::GroupBox>(TabSheet2, "GroupBox15", 4, 174, 350, 250,
                                      sj("見つかったＩＰアドレス(探索された時も記録）"));
    place<ui::Label>(found, "Label25", 8, 16, 330, 14, sj("R/A、ﾁｬﾝﾈﾙ、班、名前，ＩＰアドレス"));
    ListBox2 = place<ui::ListBox>(found, "ListBox2", 8, 32, 334, 180);
    Button9 = place<ui::Button>(found, "Button9", 8, 218, 180, 24, sj("「通信」ﾍﾟｰｼﾞにｾｯﾄ・登録"));
    Button5 = place<ui::Button>(found, "Button5", 192, 218, 70, 24, sj("削除"));
    Button6 = place<ui::Button>(found, "Button6", 266, 218, 70, 24, sj("クリア"));
    CheckBox5 = place<ui::CheckBox>(TabSheet2, "CheckBox5", 360, 8, 330, 20, sj("他からの「探索」や「教えて」を許可する"),
                                    true);
    auto* told = place<ui::GroupBox>(TabSheet2, "GroupBox16", 360, 40, 330, 70, sj("通信相手から教えてもらう"));
    Button7 = place<ui::Button>(told, "Button7", 8, 18, 90, 26, sj("教えて！"));
    CheckBox12 = place<ui::CheckBox>(told, "CheckBox12", 110, 22, 200, 20, sj("メッセージを表示する"), true);

    // ---- "説明"
    RichEdit1 = place<ui::RichEdit>(TabSheet3, "RichEdit1", 0, 0, 690, 400);
    RichEdit1->setText(sj(kExplanation));
    Button17 = place<ui::Button>(TabSheet3, "Button17", 8, 404, 80, 24, sj("保存"));

    Timer1 = Control::create<ui::Timer>(this, "Timer1", 0, true);

    // ---- handlers
    CheckBox6->OnClick = [this]() { CheckBox6Click(); };
    Edit1->OnChange = [this]() { Edit1Change(); };
    Button8->OnClick = [this]() { Button8Click(); };
    Button16->OnClick = [this]() { Button16Click(); };
    CheckBox13->OnClick = [this]() { CheckBox13Click(); };
    // The row index is captured by value, so each box keeps its own number for RowTickClick; a
    // reference to k would dangle once the loop ends.
    for (int k = 0; k < 8; ++k)
        RowTicks[static_cast<std::size_t>(k)]->OnClick = [this, k]() { RowTickClick(k); };
    Button1->OnClick = [this]() { Button1Click(); };
    Button14->OnClick = [this]() { Button14Click(); };
    Button13->OnClick = [this]() { Button13Click(); };
    Button12->OnClick = [this]() { Button12Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button15->OnClick = [this]() { Button15Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    Button4->OnClick = [this]() { Button4Click(); };
    Button17->OnClick = [this]() { Button17Click(); };
    Button18->OnClick = [this]() { Button18Click(); };
    Button20->OnClick = [this]() { Button20Click(); };
    Button19->OnClick = [this]() { Button19Click(); };
    CheckBox14->OnClick = [this]() { CheckBox14Click(); };
    Button10->OnClick = [this]() { Button10Click(); };
    Button11->OnClick = [this]() { Button11Click(); };
    Timer1->OnTimer = [this]() { Timer1Timer(); };
    Button9->OnClick = [this]() { Button9Click(); };
    Button5->OnClick = [this]() { Button5Click(); };
    Button6->OnClick = [this]() { Button6Click(); };
    Button7->OnClick = [this]() { Button7Click(); };
}

// Works on the existing controls, so createControls must have run. The three boxes ticked here are
// the three that are created ticked. The address list and the found list are not touched here.
void TFip_list::RestoreDefaults()
{
    Edit1->setText({});
    Edit11->setText({});
    for (std::size_t k = 0; k < 8; ++k) {
        RowTicks[k]->setChecked(false);
        RowNames[k]->setText({});
        RowAddresses[k]->setText({});
    }
    CheckBox7->setChecked(true);
    CheckBox12->setChecked(true);
    CheckBox5->setChecked(true);
    setBounds(50, 50, 707, 520);
    // The window is left hidden, so restoring the defaults also closes it when it was open.
    Hide();
}

} // namespace mirelo::input
