/*
 * Builds the notice (telop) window and joins its controls to the parts that do the work. The
 * constructor makes the controls first, then the flow that runs the telop on them, then the
 * receiver that drives this flow, and then opens the port whose datagrams go to the receiver.
 * Ticks, keys, mouse moves and resizes are handed on to the flow. Sending is put together here,
 * with the hidden Memo5 as the buffer for a block's lines. Steps works the other way: through it
 * the flow asks the main window for bounds, switches and tags.
 */
#include "display-edition/tool_windows/telop_window.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/settings/display_keys.h"
#include "display-edition/tool_windows/second_monitor_window.h"

#include "suite/telop/forms/telop_window_parts.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/window_frame.h"

namespace mirelo::display {

using text::sj;
using ui::Button;
using ui::CheckBox;
using ui::Edit;
using ui::Label;
using telop::upDownBeside;

namespace {

// The colour is set on a copy of the label's font and takes effect only with setFont. Wrapping is
// on, but the height given is that of a single row.
Label* note(ui::Control* parent, const char* name, int left, int top, int width, const char* caption, ui::Color c)
{
    Label* l = place<Label>(parent, name, left, top, width, 16, sj(caption));
    l->setWordWrap(true);
    ui::FontSpec f = l->font();
    f.Color = c;
    l->setFont(f);
    return l;
}

// The pages as designed, inside the window's 640 x 330.
constexpr int kPageWidth = 632;
constexpr int kPageHeight = 296;

} // namespace

TForm15::TForm15(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form15", "お知らせ(ctrl+o)")
{
    channelCaption_ = sj("お知らせ(ctrl+o)");
    setFormStyle(Style::StayOnTop);

    // The surface lies under the pages: the telop view hides them.
    Image2 = place<ui::Image>(this, "Image2", 0, 0, 640, 330);
    Image2->setAlign(ui::Control::Align::Client);
    // Shown with the telop view.
    Image2->setVisible(false);
    // The surface and the font dialog start from the same default font, so the dialog first offers
    // what the surface uses.
    ui::FontSpec telopFont = telop::TelopValues::defaultFont();
    Image2->setFont(telopFont);
    FontDialog1.Font = telopFont;
    // The telop's background is white until one is chosen.
    ColorDialog1.Color = telop::kTelopBackground;

    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 640, 330);
    PageControl1->setAlign(ui::Control::Align::Client);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("送信"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("設定"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, kPageWidth, kPageHeight);
    // The sending page is opened by name, so the window starts there whatever state the page
    // control was left in by adding its tabs.
    PageControl1->setActivePage(TabSheet1);

    // "送信"
    GroupBox1 = place<ui::GroupBox>(TabSheet1, "GroupBox1", 8, 4, 600, 124, sj("お知らせ"));
    // Empty until the settings or the factory defaults give the notice.
    Edit1 = place<Edit>(GroupBox1, "Edit1", 8, 20, 580, 24);
    Edit1->setMaxLength(1000);
    ui::FontSpec boxFont = Edit1->font();
    boxFont.Size = 12; // 16 pixels
    Edit1->setFont(boxFont);
    Button5 = place<Button>(GroupBox1, "Button5", 8, 50, 90, 25, sj("送信"));
    Button6 = place<Button>(GroupBox1, "Button6", 104, 50, 90, 25, sj("停止送信"));
    CheckBox7 = place<CheckBox>(GroupBox1, "CheckBox7", 204, 52, 240, 20, sj("この枠内の基本設定も送信する"), true);
    CheckBox12 = place<CheckBox>(GroupBox1, "CheckBox12", 8, 80, 170, 20, sj("テロップを受信しない"));
    CheckBox13 = place<CheckBox>(GroupBox1, "CheckBox13", 184, 80, 170, 20, sj("設定を受信しない"));
    Button1 = place<Button>(TabSheet1, "Button1", 8, 136, 90, 25, sj("表示"));
    Button2 = place<Button>(TabSheet1, "Button2", 104, 136, 90, 25, sj("表示停止"));
    note(TabSheet1, "Label1", 8, 168, 600,
         "●送信には「Ｂｅｌａｎシリーズ」の「テロップ前ロール」ウィンドを勧めます。", ui::rgb(0, 128, 0));

    // "設定"
    ui::TabSheet* t = TabSheet2;
    CheckBox4 = place<CheckBox>(t, "CheckBox4", 8, 4, 260, 20, sj("表示上部に同じ幅で重ねて表示"), true);
    CheckBox14 = place<CheckBox>(t, "CheckBox14", 280, 4, 260, 20, sj("表示下部に同じ幅で重ねて表示"));
    CheckBox3 = place<CheckBox>(t, "CheckBox3", 8, 26, 260, 20, sj("高さを文字大きさで自動調整する"), true);
    CheckBox5 = place<CheckBox>(t, "CheckBox5", 8, 48, 260, 20, sj("テロップウィンドを消す（*)"), true);
    note(t, "Label2", 280, 48, 300, "●上のチェックを外すと、下の３つが有効", ui::rgb(255, 0, 0));
    CheckBox8 = place<CheckBox>(t, "CheckBox8", 24, 70, 240, 20, sj("設定画面を表示する（*)"), true);
    CheckBox10 = place<CheckBox>(t, "CheckBox10", 280, 70, 240, 20, sj("その時、高さを初期値に戻す"), true);
    CheckBox9 = place<CheckBox>(t, "CheckBox9", 24, 92, 240, 20, sj("上で指定した位置に移動する"), true);
    CheckBox11 = place<CheckBox>(t, "CheckBox11", 24, 114, 320, 20, sj("スクロールを左端で止める（*を外すこと）"));
    Button3 = place<Button>(t, "Button3", 8, 140, 80, 25, sj("フォント"));
    Button4 = place<Button>(t, "Button4", 96, 140, 80, 25, sj("背景色"));
    CheckBox2 = place<CheckBox>(t, "CheckBox2", 188, 142, 120, 20, sj("前面に表示"), true);
    place<Label>(t, "Label3", 8, 176, 110, 16, sj("スクロール移動量"));
    Edit3 = place<Edit>(t, "Edit3", 120, 172, 50, 22, sj("3"));
    UpDown2 = upDownBeside(t, "UpDown2", Edit3, 0, 9999, 1);
    place<Label>(t, "Label4", 200, 176, 100, 16, sj("スクロール間隔"));
    Edit2 = place<Edit>(t, "Edit2", 300, 172, 50, 22, sj("50"));
    UpDown1 = upDownBeside(t, "UpDown1", Edit2, 0, 1000, 5);
    CheckBox1 = place<CheckBox>(t, "CheckBox1", 8, 200, 90, 20, sj("繰り返す"));
    place<Label>(t, "Label5", 100, 202, 40, 16, sj("回数"));
    Edit4 = place<Edit>(t, "Edit4", 140, 198, 50, 22, sj("0"));
    UpDown3 = upDownBeside(t, "UpDown3", Edit4, 0, 9999, 1);
    note(t, "Label6", 8, 226, 600, "●「移動量」で大きな値を指定すると左端に一気に表示する", ui::rgb(0, 128, 0));
    note(t, "Label7", 8, 246, 600,
         "●設定の指定は、「Ｂｅｌａｎシリーズ」の「テロップ前ロール」ウィンドで送信する時に指定する事を勧めます。",
         ui::rgb(0, 128, 0));

    Memo5 = place<ui::Memo>(this, "Memo5", 0, 0, 10, 10);
    Memo5->setVisible(false);
    // A line a row: no wrapping in the narrow hidden box.
    Memo5->setWordWrap(false);
    // Holds the focus during a run, so no box takes the keys; its width is
    // nothing, so it shows nothing over the strip.
    Edit77 = place<Edit>(this, "Edit77", 0, 0, 0, 20);
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1");
    Timer1->setInterval(0);

    // The order matters: the flow is given this window's controls, so they must all exist, and the
    // receiver is given the flow itself, so flow_ must be filled before it is dereferenced on the
    // next line.
    flow_ = std::make_unique<telop::TelopFlow>(telop::telopControlsOf(*this), steps_);
    receiver_ = std::make_unique<telop::TelopReceiver>(main_.LanStation, *flow_, telop::telopReceiveSwitchesOf(*this),
                                                       main_.keyTable(), telop::desktopOf(services_.screens));

    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button1->OnClick = [this] { ShowTelop(); };
    Button2->OnClick = [this] { StopTelop(); };
    CheckBox4->OnClick = [this] { flow_->overTopClicked(); };
    CheckBox14->OnClick = [this] { flow_->overBottomClicked(); };
    flow_->wireControls();

    // Opened only after the receiver is made, because the callback goes straight to receiver_. The
    // station returns a reference and only its address is kept here, so this window does not own
    // the port.
    NMUDP1 = &main_.LanStation.open(PortRole::Telop, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

// The last step of the constructor, since it needs the flow. It hands on the main window's width
// and the primary screen's size.
void TForm15::FormCreate()
{
    Memo5->clear();
    const app::ScreenGeometry screen = services_.screens.primary();
    flow_->create(main_.Width(), screen.width, screen.height);
}

void TForm15::FormResize()
{
    // flow_ is empty until the constructor has placed the controls, so a resize that comes before
    // then is passed over.
    if (flow_)
        flow_->resize();
}

// ---- sending

void TForm15::BuildTelopSettings()
{
    // Emptied first, so lines of an earlier block cannot be sent again. CheckBox7 tells the
    // builder whether the basic settings are to go along.
    Memo5->clear();
    for (const Bytes& line : telop::buildTelopSettings(flow_->values(), CheckBox7->Checked()))
        Memo5->addLine(line);
}

// Sends one line by itself to the members, enciped if the station's cipher is on; the two send
// buttons go through sendBlock instead.
void TForm15::SendTelopLine(const Bytes& line)
{
    main_.LanStation.sendToMembers(PortRole::Telop, main_.LanStation.encipherIfOn(line));
}

void TForm15::sendBlock(const Bytes& command)
{
    // The settings go in first and the command is added after them, so if the settings make n
    // lines the block has n + 1, the last being the command to show or to stop.
    BuildTelopSettings();
    Memo5->addLine(command);
    std::vector<Bytes> lines;
    for (int i = 0; i < Memo5->lineCount(); ++i)
        lines.push_back(Memo5->line(i));
    // Cleared only after the lines have been copied out, so the memo is empty again before the
    // sending begins.
    Memo5->clear();
    // The cipher and the sending are passed in as functions, so the block sender works without
    // knowing the station; it also gets the dialogs.
    telop::sendTelopBlock(
        lines, [this](const Bytes& line) { return main_.LanStation.encipherIfOn(line); },
        [this](const Bytes& datagram) { main_.LanStation.sendToMembers(PortRole::Telop, datagram); },
        services_.dialogs);
}

void TForm15::Button5Click() { sendBlock(telop::showLine()); }

// Differs from the other button only in the command, so a stop carries the settings lines as well.
void TForm15::Button6Click() { sendBlock(telop::stopLine()); }

// ---- receiving

void TForm15::NMUDP1DataReceived(const Bytes& text, const Bytes& fromAddress)
{
    receiver_->receive(text, fromAddress);
}

void TForm15::ApplyReceivedTelop(const std::vector<Bytes>& block) { receiver_->applyReceived(block); }

// ---- the run

void TForm15::ShowTelop() { flow_->showTelop(); }
void TForm15::StopTelop() { flow_->stopTelop(); }
void TForm15::EndTelop() { flow_->endTelop(); }
void TForm15::Timer1Timer() { flow_->tick(); }

void TForm15::Edit77KeyDown(int& key) { flow_->keyDown(key); }

void TForm15::Image2MouseMove(ui::MouseShift shift, int x, int y) { flow_->drag(shift, x, y); }

// ---- the view

telop::TelopView::Bounds TForm15::Steps::targetBounds() const
{
    // CheckBox38 is read on every call, so a change of display window counts from the next query
    // on. The two windows are different classes, and the casts to their common base let one
    // reference stand for either.
    const ui::Form& target = w_.main_.CheckBox38->Checked()
                                 ? static_cast<const ui::Form&>(w_.main_.program().secondMonitorWindow())
                                 : static_cast<const ui::Form&>(w_.main_);
    // Top and Left are the frame's, Height the client area's: the strip
    // over the bottom edge needs the height with the frame.
    return {target.Left(), target.Top(), target.Width(), ui::outerHeight(target)};
}

bool TForm15::Steps::frontSwitch() const { return w_.main_.CheckBox19->Checked(); }

void TForm15::Steps::bringDisplayToFront() { w_.main_.BringDisplayToFront(); }

bool TForm15::Steps::tagsOn() const { return w_.main_.CheckBox32->Checked(); }

telop::TelopTags TForm15::Steps::tags() const
{
    telop::TelopTags t;
    for (int i = 0; i < 8; ++i) {
        // The colours are counted from 1 and the pictures from 0: the first round takes colour 1
        // and picture 0, the last colour 8 and picture 7.
        t.colours[static_cast<std::size_t>(i)] = tagColour(w_.main_, i + 1);
        t.pictures[static_cast<std::size_t>(i)] = pictureSlot(w_.main_, i);
    }
    t.pictureWidthBlanks = w_.main_.RowValues.pictureWidthBlanks();
    return t;
}

ui::Dialogs& TForm15::Steps::dialogs() { return w_.services_.dialogs; }

} // namespace mirelo::display
