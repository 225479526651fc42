/*
 * Builds the telop window, with a send page and a settings page, and sends, shows and receives
 * telops through it. TelopFlow carries out the run on this window's controls; TelopReceiver gets
 * the lines that pass the sender checks. To send, the settings are written line by line into the
 * hidden Memo5, a show or stop line is added, and the lines are copied out and sent as one block.
 * Memo5 is shared working space, so the steps that fill it clear it first.
 */
#include "input-edition/tool_windows/telop_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/settings/input_keys.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "suite/telop/forms/telop_window_parts.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/window_frame.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;
using ui::Button;
using ui::CheckBox;
using ui::Edit;
using ui::Label;
using telop::upDownBeside;
using ui::place;

namespace {

// Places a label with a number box to its right and returns only the box. The box starts where the
// label ends: left 8 with a label width of 90 puts it at 98. The label sits 3 lower than the box's
// top edge.
Edit* numberBox(ui::Control* parent, const char* label, const char* name, int left, int top, int labelWidth,
                const char* caption, const char* value)
{
    place<Label>(parent, label, left, top + 3, labelWidth, 16, sj(caption));
    return place<Edit>(parent, name, left + labelWidth, top, 44, 22, sj(value));
}

// The settings key table's rows of the received numbers, with the
// placement held to the ranges of its up-downs.
std::unique_ptr<settings::KeyTable> receivedBounds()
{
    std::vector<settings::KeySpec> specs;
    const settings::KeyTable& keys = inputEditionKeys();
    // A key the settings table does not know is skipped and gets no row here.
    for (int key : {508, 509, 510, 512, 513, 514})
        if (const settings::KeySpec* k = keys.find(key))
            specs.push_back(*k);
    // The same ranges as UpDown4 to UpDown7 on the settings page, in that order: height and width
    // from 1, top and left from -999. A range changed there has to be changed here too.
    const std::pair<int, std::pair<int, int>> placement[] = {
        {500, {1, 9999}}, {501, {1, 9999}}, {502, {-999, 9999}}, {503, {-999, 9999}}};
    for (const auto& [key, range] : placement) {
        settings::KeySpec k;
        k.key = key;
        k.window = "TForm15";
        k.form = settings::ValueForm::Integer;
        k.bound = {settings::Bound::Count, range.first, range.second};
        specs.push_back(k);
    }
    return std::make_unique<settings::KeyTable>(std::move(specs));
}

// Inner size of a page in the 480 by 350 page control. The group boxes, 462 wide from 4, end at
// 466 and so stay inside it.
constexpr int kPageWidth = 472;
constexpr int kPageHeight = 316;

} // namespace

// The order of the steps matters. The controls come first, because the flow and the receiver are
// both given this window's controls; the receiver also needs the flow. Only then are the handlers
// and the port connected, and FormCreate starts the flow last.
TForm15::TForm15(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form15", "お知らせ(ctrl+o)", true)
{
    setBounds(0, 0, 480, 350);
    // The surface lies under the pages: the strip hides them.
    Image2 = place<ui::Image>(this, "Image2", 0, 0, 480, 350);
    Image2->setAlign(ui::Control::Align::Client);
    Image2->setVisible(false);
    // The surface and the font dialog share this default, so the dialog opens on the font in use.
    const ui::FontSpec telopFont = telop::TelopValues::defaultFont();
    Image2->setFont(telopFont);
    FontDialog1.Font = telopFont;
    ColorDialog1.Color = telop::kTelopBackground;

    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 480, 350);
    PageControl1->setAlign(ui::Control::Align::Client);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("送信"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("設定"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, kPageWidth, kPageHeight);
    PageControl1->setActivePage(TabSheet1);
    createSendPage();
    createSettingsPage();

    Memo5 = place<ui::Memo>(this, "Memo5", 0, 0, 10, 10);
    Memo5->setVisible(false);
    // Without wrapping, a line added to the memo is read back as one line. The send methods count
    // on this when they walk through it by lineCount and line.
    Memo5->setWordWrap(false);
    // Holds the focus during a run; its width is nothing, so it shows
    // nothing over the strip.
    Edit77 = place<Edit>(this, "Edit77", 0, 0, 0, 20);
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1");
    Timer1->setInterval(0);

    flow_ = std::make_unique<telop::TelopFlow>(telop::telopControlsOf(*this), steps_);
    receivedBounds_ = receivedBounds();
    // Its own collector: a block under way survives a local send, whose
    // lines go through Memo5.
    receiver_ = std::make_unique<telop::TelopReceiver>(main_.LanStation, *flow_, telop::telopReceiveSwitchesOf(*this),
                                                       *receivedBounds_, telop::desktopOf(services_.screens));
    wire();
    // Opened after the receiver is made, because an arriving line is passed on to it.
    NMUDP1 = &main_.LanStation.open(PortRole::Telop, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

// Defined here, where the types that flow_ and receiver_ point to are complete, as their deletion
// needs.
TForm15::~TForm15() = default;

void TForm15::createSendPage()
{
    GroupBox1 = place<ui::GroupBox>(TabSheet1, "GroupBox1", 4, 4, 462, 150, sj("テロップの送信"));
    Edit1 = place<Edit>(GroupBox1, "Edit1", 8, 20, 446, 24, sj("ここにお知らせを入力します。（最大５００文字）"));
    // Counted in bytes: the 500 characters the text promises take 1000 bytes when each is a
    // two-byte character.
    Edit1->setMaxLength(1000);
    Button5 = place<Button>(GroupBox1, "Button5", 8, 50, 90, 25, sj("送信"));
    Button6 = place<Button>(GroupBox1, "Button6", 104, 50, 90, 25, sj("停止送信"));
    CheckBox7 = place<CheckBox>(GroupBox1, "CheckBox7", 204, 52, 250, 20, sj("この枠内の基本設定も送信する"), true);
    CheckBox6 = place<CheckBox>(GroupBox1, "CheckBox6", 8, 80, 200, 20, sj("ﾊﾟｰﾄﾅに連続送信"));
    CheckBox12 = place<CheckBox>(GroupBox1, "CheckBox12", 8, 102, 200, 20, sj("テロップを受信しない"), true);
    CheckBox13 = place<CheckBox>(GroupBox1, "CheckBox13", 214, 102, 200, 20, sj("設定を受信しない"));
    Label* note = place<Label>(GroupBox1, "Label1", 8, 126, 446, 16,
                               sj("入力者は、「受信しない」のチェックを必ず入れてください。"));
    ui::FontSpec f = note->font();
    f.Color = ui::rgb(255, 0, 0);
    note->setFont(f);
    Button1 = place<Button>(TabSheet1, "Button1", 8, 162, 90, 25, sj("表示"));
    Button2 = place<Button>(TabSheet1, "Button2", 104, 162, 90, 25, sj("表示停止"));
    auto* preRoll = place<ui::GroupBox>(TabSheet1, "GroupBox3", 4, 194, 462, 52,
                                        sj("テンプレート前ロールに設定付きテロップ文を追記する"));
    Button7 = place<Button>(preRoll, "Button7", 8, 20, 110, 25, sj("前ロールにする"));
}

// In each upDownBeside call the last three numbers are the lowest value, the highest value and the
// step, so the scroll interval runs from 0 to 1000 by 5.
void TForm15::createSettingsPage()
{
    ui::TabSheet* t = TabSheet2;
    auto* scroll = place<ui::GroupBox>(t, "GroupBox2", 4, 4, 462, 88, sj("スクロール"));
    Edit2 = numberBox(scroll, "Label2", "Edit2", 8, 16, 90, "スクロール間隔", "50");
    UpDown1 = upDownBeside(scroll, "UpDown1", Edit2, 0, 1000, 5);
    Edit3 = numberBox(scroll, "Label3", "Edit3", 170, 16, 100, "スクロール移動量", "3");
    UpDown2 = upDownBeside(scroll, "UpDown2", Edit3, 0, 9999, 1);
    CheckBox1 = place<CheckBox>(scroll, "CheckBox1", 8, 41, 90, 20, sj("繰り返す"));
    Edit4 = numberBox(scroll, "Label4", "Edit4", 100, 40, 36, "回数", "0");
    UpDown3 = upDownBeside(scroll, "UpDown3", Edit4, 0, 9999, 1);
    CheckBox2 = place<CheckBox>(scroll, "CheckBox2", 280, 41, 120, 20, sj("前面に表示"), true);
    CheckBox11 = place<CheckBox>(scroll, "CheckBox11", 8, 64, 220, 20, sj("スクロールを左端で止める"));
    Button3 = place<Button>(scroll, "Button3", 280, 62, 80, 22, sj("フォント"));
    Button4 = place<Button>(scroll, "Button4", 366, 62, 80, 22, sj("背景色"));

    auto* where = place<ui::GroupBox>(t, "GroupBox3", 4, 94, 462, 112, sj("表示位置(*1)"));
    CheckBox4 = place<CheckBox>(where, "CheckBox4", 8, 16, 300, 20, sj("表示上部に同じ幅で重ねて表示する"), true);
    CheckBox14 = place<CheckBox>(where, "CheckBox14", 8, 36, 300, 20, sj("表示下部に同じ幅で重ねて表示する"));
    CheckBox3 = place<CheckBox>(where, "CheckBox3", 8, 56, 260, 20, sj("高さを文字大きさで自動調整する。"), true);
    // The starting value 10 equals the step given to UpDown4 to UpDown7 below; from then on
    // Edit9Change copies this number into them.
    Edit9 = numberBox(where, "Label9", "Edit9", 330, 55, 36, "増分", "10");
    UpDown8 = upDownBeside(where, "UpDown8", Edit9, 1, 999, 1);
    Edit5 = numberBox(where, "Label5", "Edit5", 8, 82, 40, "高さ", "100");
    UpDown4 = upDownBeside(where, "UpDown4", Edit5, 1, 9999, 10);
    Edit6 = numberBox(where, "Label6", "Edit6", 118, 82, 40, "幅", "640");
    UpDown5 = upDownBeside(where, "UpDown5", Edit6, 1, 9999, 10);
    Edit7 = numberBox(where, "Label7", "Edit7", 228, 82, 44, "縦位置", "0");
    UpDown6 = upDownBeside(where, "UpDown6", Edit7, -999, 9999, 10);
    Edit8 = numberBox(where, "Label8", "Edit8", 342, 82, 44, "横位置", "0");
    UpDown7 = upDownBeside(where, "UpDown7", Edit8, -999, 9999, 10);

    auto* after = place<ui::GroupBox>(t, "GroupBox5", 4, 208, 462, 66, sj("表示の後"));
    CheckBox5 = place<CheckBox>(after, "CheckBox5", 8, 16, 220, 20, sj("テロップウィンドを消す(*2)"), true);
    CheckBox8 = place<CheckBox>(after, "CheckBox8", 230, 16, 220, 20, sj("設定画面を表示する(*2)"), true);
    CheckBox9 = place<CheckBox>(after, "CheckBox9", 8, 40, 220, 20, sj("上(*1)で指定した位置に移動する"), true);
    CheckBox10 = place<CheckBox>(after, "CheckBox10", 230, 40, 220, 20, sj("その時、高さを初期値に戻す"), true);
}

void TForm15::wire()
{
    Button5->OnClick = [this] { SendTelop(); };
    Button6->OnClick = [this] { SendTelopStop(); };
    Button1->OnClick = [this] { ShowTelop(); };
    Button2->OnClick = [this] { StopTelop(); };
    Button7->OnClick = [this] { AppendTelopToPreroll(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    CheckBox4->OnClick = [this] { CheckBox4Click(); };
    CheckBox6->OnClick = [this] { CheckBox6Click(); };
    CheckBox11->OnClick = [this] { CheckBox11Click(); };
    CheckBox12->OnClick = [this] { CheckBox12Click(); };
    CheckBox14->OnClick = [this] { CheckBox14Click(); };
    // These four pairs share one handler, since a change in any of them may have to go to the
    // partner. Edit9 is wired apart because it only sets their step.
    const std::pair<Edit*, ui::UpDown*> placement[] = {{Edit5, UpDown4}, {Edit6, UpDown5}, {Edit7, UpDown6}, {Edit8, UpDown7}};
    for (const auto& pair : placement) {
        // Plain local pointers, captured by value. A reference to the loop's pair would dangle as
        // soon as this method returns.
        Edit* box = pair.first;
        ui::UpDown* upDown = pair.second;
        box->OnChange = [this, box, upDown] { PlacementChange(*box, *upDown); };
        upDown->OnClick = [this, box, upDown] { flow_->upDownClicked(*upDown, *box); };
    }
    Edit9->OnChange = [this] { Edit9Change(); };
    UpDown8->OnClick = [this] { flow_->upDownClicked(*UpDown8, *Edit9); };
    flow_->wireControls();
}

void TForm15::FormCreate()
{
    Memo5->clear();
    const app::ScreenGeometry screen = services_.screens.primary();
    // 350 is the height given to setBounds in the constructor; the two have to stay equal.
    flow_->create(main_.Width(), screen.width, screen.height, 350);
}

void TForm15::FormResize()
{
    // A resize can come while the constructor is still placing controls, before the flow is made.
    if (flow_)
        flow_->resize();
}

telop::TelopValues TForm15::values() const
{
    // The flow supplies the values, then the four placement boxes overwrite theirs with the text
    // as it stands. Nothing is converted here, so what was typed goes on unchanged.
    telop::TelopValues v = flow_->values();
    v.height = Edit5->Text();
    v.width = Edit6->Text();
    v.top = Edit7->Text();
    v.left = Edit8->Text();
    return v;
}

// ---- sending

void TForm15::BuildTelopSettings()
{
    // Starts from an empty memo, because the callers add their show or stop line straight after
    // these rows.
    Memo5->clear();
    for (const Bytes& line : telop::buildTelopSettings(values(), CheckBox7->Checked(), telop::kPlacedBlockRows))
        Memo5->addLine(line);
}

void TForm15::SendTelopLine(const Bytes& text) { sendDatagram(main_.EncryptIfEnabled(text), false); }

void TForm15::SendTelopLineToPartner(const Bytes& text) { sendDatagram(main_.EncryptIfEnabled(text), true); }

// Expects bytes that are already encrypted where encryption is on; doing it here would encrypt
// them twice. The block goes to one slot or to the members, and in both cases a copy goes to this
// PC. With toPartner a partner must have been named, which is why CheckBox6Click refuses the tick
// without one.
void TForm15::sendDatagram(const Bytes& datagram, bool toPartner)
{
    if (toPartner)
        main_.LanStation.sendToSlot(PortRole::Telop, main_.MemberTable.PartnerSlot, datagram);
    else
        main_.LanStation.sendToMembers(PortRole::Telop, datagram);
    main_.CopyToThisPc(PortRole::Telop, datagram);
}

void TForm15::sendLines(const std::vector<Bytes>& lines, bool toPartner)
{
    // The whole block is checked as it will leave before its first line
    // does: a part of it would show the other lines with an old text.
    telop::sendTelopBlock(
        lines, [this](const Bytes& line) { return main_.EncryptIfEnabled(line); },
        [this, toPartner](const Bytes& datagram) { sendDatagram(datagram, toPartner); }, services_.dialogs);
}

// Records the text, builds the settings and the show line, then sends the lines that pass the
// field count. The record is written first, so it is kept even when a line is dropped below.
void TForm15::SendTelop()
{
    main_.WriteRecordLine(Tvesk2e::OwnRecordMark(), sj("（テロップ）") + Edit1->Text());
    BuildTelopSettings();
    Memo5->addLine(telop::showLine());
    // Lines with more fields than a receiver takes go only when the
    // template pre-roll says the settings travel with the text.
    const bool settingsInText = main_.program().templatePreRollWindow().CheckBox23->Checked();
    // The lines are copied out so that the memo can be emptied before the block is checked and
    // sent.
    std::vector<Bytes> lines;
    for (int i = 0; i < Memo5->lineCount(); ++i) {
        const Bytes line = Memo5->line(i);
        // A line with 9 colons passes; one with 10, which makes 11 fields, is left out with a
        // warning. The other lines still go.
        if (!settingsInText && std::count(line.begin(), line.end(), ':') >= 10) {
            main_.warn(sj("テロップ文の半角カンマの数が多すぎます。\n"
                          "設定付きのテロップは、「テンプレー前ロール」の「テロップ」ページの\n"
                          "「カンマで区切った設定も送信する。」のチェックを入れてください。\n\n"
                          "テロップは空白を送信します。\n"
                          "自分にテロップを表示している時は、全てのテロップ文を表示します。"));
            continue;
        }
        lines.push_back(line);
    }
    Memo5->clear();
    sendLines(lines, false);
}

void TForm15::SendTelopStop()
{
    main_.WriteRecordLine(Tvesk2e::OwnRecordMark(), sj("（テロップ停止）"));
    Memo5->clear();
    // Emptied before BuildTelopSettings takes the values. The box stays empty afterwards, so the
    // text has to be typed again for the next telop.
    Edit1->setText({});
    BuildTelopSettings();
    Memo5->addLine(telop::stopLine());
    std::vector<Bytes> lines;
    for (int i = 0; i < Memo5->lineCount(); ++i)
        lines.push_back(Memo5->line(i));
    Memo5->clear();
    sendLines(lines, false);
}

void TForm15::SendTelopPlacement()
{
    // The partner shows its telop at exactly this place and size.
    Memo5->clear();
    // No show or stop line is added, so the block carries placement alone. This can run at every
    // change of a placement box, and it writes no record line.
    const std::vector<Bytes> lines = telop::buildTelopPlacement(values());
    sendLines(lines, true);
}

// ---- telop lines of the template pre-roll

void TForm15::AppendTelopToPreroll()
{
    // Uses the same values() as a send, and CheckBox7 decides here too whether the settings go
    // along.
    main_.program().templatePreRollWindow().RichEdit1->addLine(
        input::roll::telopPreRollLine(values(), CheckBox7->Checked()));
}

// Loads one telop line of the pre-roll into this window's controls and raises the window, without
// starting a run itself. A bad value is thrown as a ConvertError for the caller to handle.
void TForm15::ParseTelopLine(const Bytes& line)
{
    setVisible(true);
    BringToFront();
    Memo5->clear();
    const input::roll::TelopLineRead read = input::roll::readTelopLine(line);
    // Indexed by the key less 500: key 502 gives 2, which is Edit7, the top position.
    std::array<ui::Edit*, 4> placement{Edit5, Edit6, Edit7, Edit8};
    for (const telop::TelopItem& item : read.items) {
        // The placement goes into its boxes, not onto this window; the rest
        // as a received block sets it.
        if (item.key >= 500 && item.key <= 503)
            placement[static_cast<std::size_t>(item.key - 500)]->setText(item.value);
        else
            flow_->applyItem(item);
    }
    // Checked after the loop, so the items that could be read are already in the controls when
    // this throws.
    if (read.bad) {
        Memo5->clear();
        throw text::ConvertError(*read.bad);
    }
    // The pre-roll's stop at the left edge wins over what the line said.
    TForm11& rolls = main_.program().templatePreRollWindow();
    if (rolls.CheckBox13->Checked())
        rolls.ApplyTelopOptions();
    Memo5->clear();
}

// ---- receiving

void TForm15::NMUDP1DataReceived(const Bytes& received, const std::string& fromAddress)
{
    // This PC's display edition, or the own copies come back.
    if (main_.FromThisPc(fromAddress))
        return;
    // A block moves, sizes and raises this window: only from the team. The
    // relay forwards only what is taken here.
    if (!main_.TakesWindowChangesFrom(fromAddress))
        return;
    // Keeps what stands before the first zero byte. Without one, find returns npos and substr
    // keeps the whole text.
    const Bytes text = received.substr(0, received.find('\0'));
    // Relayed before the tick of CheckBox12 is looked at, so that refusing telops in this window
    // does not cut off the display edition on this PC.
    main_.RelayToThisPc(PortRole::Telop, text);
    if (CheckBox12->Checked())
        return;
    // Recorded at the end line only, which gives one record for a block and not one for each of
    // its lines. It is written before the receiver acts, so a show or stop record that points to
    // the one above it comes after.
    if (text == telop::kEndLine)
        main_.WriteRecordLine(Tvesk2e::SenderRecordMark(fromAddress), sj("（テロップ操作受信）"));
    receiver_->receive(text, fromAddress);
}

void TForm15::ApplyReceivedTelop(const std::vector<Bytes>& block) { receiver_->applyReceived(block); }

// Records a received show or stop command. Any key other than kShowKey is recorded as a stop, so
// only those two commands may be passed in. A value other than "true" is no command, and with
// CheckBox13 ticked nothing is recorded.
void TForm15::Steps::commandReceived(const telop::TelopItem& item)
{
    if (item.value != "true" || w_.CheckBox13->Checked())
        return;
    const Bytes mark = sj("[受信（上参照）]");
    if (item.key == telop::kShowKey)
        w_.main_.WriteRecordLine(mark, sj("（テロップ表示）") + w_.Edit1->Text());
    else
        w_.main_.WriteRecordLine(mark, sj("（テロップ停止）"));
}

// ---- the run

void TForm15::ShowTelop() { flow_->showTelop(); }
void TForm15::StopTelop() { flow_->stopTelop(); }
void TForm15::EndTelop() { flow_->endTelop(); }
void TForm15::Timer1Timer() { flow_->tick(); }

void TForm15::Edit77KeyDown(int& key) { flow_->keyDown(key); }

void TForm15::Image2MouseMove(ui::MouseShift shift, int x, int y) { flow_->drag(shift, x, y); }

// Takes the same road as an item from a telop line, with the colour as decimal text under key 514,
// so the colour is applied in one place.
void TForm15::ApplyBackColour(ui::Color colour) { flow_->applyItem({514, text::intToStr(colour)}); }

// ---- option rules

void TForm15::CheckBox12Click()
{
    // Each box sets the other only when they differ, so the pair settles
    // after one turn.
    main_.CheckBox16->setChecked(CheckBox12->Checked());
}

// Sending to the partner excludes the two overlay options and the automatic height. Ticking this
// clears those three, and ticking one of them clears this.
void TForm15::CheckBox6Click()
{
    if (!CheckBox6->Checked())
        return;
    if (!main_.MemberTable.HasPartner) {
        // Cleared before the message, so the option is already off while the warning is open. If
        // this runs the handler again, it ends at the first test.
        CheckBox6->setChecked(false);
        main_.warn(sj("パートナーが指名されていません。"));
        return;
    }
    CheckBox4->setChecked(false);
    CheckBox14->setChecked(false);
    CheckBox3->setChecked(false);
}

void TForm15::CheckBox4Click()
{
    flow_->overTopClicked();
    // Only a tick clears CheckBox6. When CheckBox6Click unticks this box, the handler must leave
    // CheckBox6 as it is, or the choice just made would undo itself.
    if (CheckBox4->Checked())
        CheckBox6->setChecked(false);
}

void TForm15::CheckBox14Click()
{
    flow_->overBottomClicked();
    if (CheckBox14->Checked())
        CheckBox6->setChecked(false);
}

void TForm15::CheckBox3Click()
{
    // The same rule as for the two overlay boxes, but the flow is not called from here.
    if (CheckBox3->Checked())
        CheckBox6->setChecked(false);
}

void TForm15::CheckBox11Click()
{
    // Stopping at the left edge rules out all four choices for after the display. Unticking does
    // not bring them back.
    if (!CheckBox11->Checked())
        return;
    CheckBox5->setChecked(false);
    CheckBox9->setChecked(false);
    CheckBox10->setChecked(false);
    CheckBox8->setChecked(false);
}

void TForm15::PlacementChange(ui::Edit& box, ui::UpDown& upDown)
{
    // The flow takes the number first, then the placement goes out if CheckBox6 is ticked. Typing
    // 120 into an empty box can send three times, for 1, 12 and 120.
    flow_->numberChanged(box, upDown);
    if (CheckBox6->Checked())
        SendTelopPlacement();
}

void TForm15::Edit9Change()
{
    // Must come before the loop, which reads UpDown8's position and not the text: 20 typed in
    // Edit9 first moves UpDown8 to 20, then the four placement up-downs step by 20.
    flow_->numberChanged(*Edit9, *UpDown8);
    for (ui::UpDown* u : {UpDown4, UpDown5, UpDown6, UpDown7})
        u->setIncrement(UpDown8->Position());
}

// ---- the view

telop::TelopView::Bounds TForm15::Steps::targetBounds() const
{
    // With a top of 100, a client height of 400 and an outer height of 440, the bottom edge is at
    // 540; the client height alone would give 500.
    const Tvesk2e& m = w_.main_;
    // Top and Left are the frame's, Height the client area's: the strip
    // over the bottom edge needs the height with the frame.
    return {m.Left(), m.Top(), m.Width(), ui::outerHeight(m)};
}

ui::Dialogs& TForm15::Steps::dialogs() { return w_.services_.dialogs; }

void TForm15::Steps::badStep(const Bytes& text)
{
    // Borrows the wording of ConvertError but does not throw, so control returns to the flow after
    // the message, unlike in ParseTelopLine.
    w_.services_.dialogs.showMessage(text::ConvertError(text).message());
}

} // namespace mirelo::input
