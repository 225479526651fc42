/*
 * Lets the user draw on two pictures, the stage and a cut sheet that stands for an area of it, and
 * shares the strokes with a partner. A mouse step goes through imageMouseMove to one of the two
 * drawing methods, which send it in stage coordinates and then draw it. A partner's step arrives
 * in NMUDP1DataReceived and is drawn on the stage alone. Pen choices, stage clearing and the
 * scroll hold travel separately, as $set$ commands. Each picture's canvas holds the pen's
 * position, colour and width, so a line depends on the steps before it.
 */
#include "display-edition/tool_windows/handwriting_pad_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/lan/pen_stroke.h"
#include "suite/lan/receive_limits.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_box.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// The pens' width at creation, the "４" button.
constexpr int kStartPenWidth = 4;
// The stage and the sheet reach this far past the screen on each side, so
// that a window a little larger than the screen is still covered.
constexpr int kBeyondScreen = 20;
// Just enough for the group boxes, which start at 58 and are 46 high, so they end at 104.
constexpr int kTopPanelHeight = 105;
constexpr ui::Color kSplitterGreen = 0x008000;

// Adjacent pieces join into one string, so a line on the page ends only where \r\n is written;
// some sentences run over two pieces.
const char* const kHelpText =
    "「手書き」ウィンドは、Ｍｉｒｅｌｏの字幕に手書きの文字や図を書き加えるための窓です。\r\n"
    "数式、下線、地図やイラストなど、キーボードで打てないものを、ペンタブレットかマウスで書きます。\r\n"
    "\r\n"
    "●ステージとカットシート\r\n"
    "ステージは表示部と同じ大きさの絵で、「メインウィンドの「枠なし」画面に表示する。」をチェックすると、"
    "枠なし画面の字幕の下に背景として表示され、字幕と一緒にスクロールします。\r\n"
    "カットシートは、表示部の一部を写し取ったものです。カットシートに書いたものは、ステージの同じ場所にも書かれます。\r\n"
    "\r\n"
    "●カットシートの範囲を選ぶ\r\n"
    "枠なし画面の上で左ボタンを押したまま動かすと、ゴムひものような枠が出ます。ボタンを離すと、枠の中が"
    "カットシートに写されます。その間、スクロールは止まります。\r\n"
    "「カットシートを固定の大きさにする。」をチェックすると、カットシートは上部パレットの幅で高さ100の大きさになり、"
    "枠はその大きさのまま動きます。\r\n"
    "\r\n"
    "●パートナーの表示に送る\r\n"
    "入力する側は「パートナーに送信する。」を、表示する側は「パートナーから受信する。」と"
    "「メインウィンドの「枠なし」画面に表示する。」をチェックします。両方の表示が同じ行を同じ並びで"
    "表示していることが必要です。\r\n"
    "\r\n"
    "●ペンの色と太さ\r\n"
    "「ペンの色」「ペンの太さ」で選んだものは、パートナーのペンにも伝わります。\r\n"
    "\r\n"
    "●スクロールの停止と再開\r\n"
    "「再描画＆停止」で両方の表示を止め、「ｽｸﾛｰﾙ再開」で止まっている間に来た行をスクロールさせます。\r\n"
    "\r\n"
    "●ペンタブレット\r\n"
    "ペンタブレットの書く面を、カットシートの範囲に合わせて設定すると、カットシートの中に書きやすくなります。\r\n";

} // namespace

TFpad_input::TFpad_input(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fpad_input", "手書き")
{
    setFormStyle(Style::StayOnTop);
    setBounds(0, 0, 470, 260);
    NMUDP1 = &main_.LanStation.open(PortRole::Pen, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 470, kTopPanelHeight);
    Panel1->setAlign(ui::Control::Align::Top);
    // The switches at the left, the buttons at the right, the pens below.
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 4, 2, 300, 14, sj("パートナーから受信する。"));
    CheckBox3 = place<ui::CheckBox>(Panel1, "CheckBox3", 4, 16, 300, 14, sj("パートナーに送信する。"));
    CheckBox4 = place<ui::CheckBox>(Panel1, "CheckBox4", 4, 30, 300, 14, sj("メインウィンドの「枠なし」画面に表示する。"));
    CheckBox2 = place<ui::CheckBox>(Panel1, "CheckBox2", 4, 44, 300, 14, sj("カットシートを固定の大きさにする。"));
    Button2 = place<ui::Button>(Panel1, "Button2", 310, 4, 76, 24, sj("ｶｯﾄｼｰﾄ･ｸﾘｱ"));
    Button1 = place<ui::Button>(Panel1, "Button1", 388, 4, 76, 24, sj("ｽﾃｰｼﾞ･ｸﾘｱ"));
    Button3 = place<ui::Button>(Panel1, "Button3", 310, 30, 76, 24, sj("再描画＆停止"));
    Button4 = place<ui::Button>(Panel1, "Button4", 388, 30, 76, 24, sj("ｽｸﾛｰﾙ再開"));
    // The pen's colours and widths below the switches, in the command
    // order, four buttons a row.
    auto* colourGroup = place<ui::GroupBox>(Panel1, "GroupBox1", 4, 58, 230, 46, sj("ペンの色"));
    static const char* const colours[8] = {"文字", "背景", "赤", "青", "黄", "黒", "白", "緑"};
    // The numbers in the colour buttons' names jump from 5 to 14 because the width buttons take
    // RadioButton6 to RadioButton13.
    static const int colourNames[8] = {1, 2, 3, 4, 5, 14, 15, 16};
    // Must lie between 1 and 8: the two tables above have eight entries, and the first button is
    // checked below without a test. Button 5, for example, lands in column 1 of the second line,
    // at 60, 29.
    const int colourCount = main_.Build.penColours;
    for (int i = 0; i < colourCount; ++i)
        PenColourButtons.push_back(place<ui::RadioButton>(colourGroup,
                                                          ("RadioButton" + std::to_string(colourNames[i])).c_str(),
                                                          4 + (i % 4) * 56, 14 + (i / 4) * 15, 54, 15, sj(colours[i])));
    auto* widthGroup = place<ui::GroupBox>(Panel1, "GroupBox2", 236, 58, 230, 46, sj("ペンの太さ"));
    static const char* const widths[8] = {"１", "２", "４", "８", "16", "32", "64", "128"};
    // Button i stands for a width of 1 << i, from 1 to 128; the clicks, checkPenWidth and
    // selectedPenWidth all count on this order.
    for (int i = 0; i < 8; ++i)
        PenWidthButtons[static_cast<std::size_t>(i)] = place<ui::RadioButton>(
            widthGroup, ("RadioButton" + std::to_string(6 + i)).c_str(), 4 + (i % 4) * 56, 14 + (i / 4) * 15, 54, 15,
            sj(widths[i]));
    // The defaults before the handlers: the start sends nothing.
    PenColourButtons[0]->setChecked(true);
    // Index 2 is width 1 << 2 = 4, which has to agree with kStartPenWidth, since no click handler
    // runs to set the pens.
    PenWidthButtons[2]->setChecked(true);
    // Colours are numbered from 1 in the clicks and commands, while the vector counts from 0.
    for (int i = 0; i < colourCount; ++i)
        PenColourButtons[static_cast<std::size_t>(i)]->OnClick = [this, i]() { penColourClick(i + 1); };
    for (int i = 0; i < 8; ++i)
        PenWidthButtons[static_cast<std::size_t>(i)]->OnClick = [this, i]() { penWidthClick(1 << i); };
    // A pen chosen with the mouse leaves the keys to "ｽﾃｰｼﾞ･ｸﾘｱ", checked
    // before or not.
    if (main_.Build.padFocusReturn) {
        for (ui::RadioButton* b : PenColourButtons)
            b->OnMouseUp = [this]() { Button1->SetFocus(); };
        for (ui::RadioButton* b : PenWidthButtons)
            b->OnMouseUp = [this]() { Button1->SetFocus(); };
    }

    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, kTopPanelHeight, 470, 3);
    Splitter1->setAlign(ui::Control::Align::Top);
    Splitter1->setVertical(true);
    Splitter1->setResized(Panel1);
    Splitter1->setColor(kSplitterGreen);

    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, kTopPanelHeight + 3, 470, 150);
    PageControl1->setAlign(ui::Control::Align::Client);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("カットシート"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("ステージ"));
    TabSheet3 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("説明"));
    // Each image is larger than its page: the page shows a part of it and
    // scrolls to the rest.
    auto* sheetBox = place<ui::ScrollBox>(TabSheet1, "ScrollBox1", 0, 0, 462, 120);
    sheetBox->setAlign(ui::Control::Align::Client);
    auto* stageBox = place<ui::ScrollBox>(TabSheet2, "ScrollBox2", 0, 0, 462, 120);
    stageBox->setAlign(ui::Control::Align::Client);
    Image2 = place<ui::Image>(sheetBox, "Image2", 0, 0, 100, 100);
    Image1 = place<ui::Image>(stageBox, "Image1", 0, 0, 470, 300);
    RichEdit1 = place<ui::RichEdit>(TabSheet3, "RichEdit1", 0, 0, 462, 120);
    RichEdit1->setAlign(ui::Control::Align::Client);
    RichEdit1->setText(sj(kHelpText));
    PageControl1->setActivePage(TabSheet1);

    Image1->OnMouseMove = [this](ui::MouseShift shift, int x, int y) { imageMouseMove(*Image1, shift, x, y); };
    Image2->OnMouseMove = [this](ui::MouseShift shift, int x, int y) { imageMouseMove(*Image2, shift, x, y); };
    CheckBox1->OnClick = [this]() { CheckBox1Click(); };
    CheckBox2->OnClick = [this]() { CheckBox2Click(); };
    CheckBox3->OnClick = [this]() { CheckBox3Click(); };
    CheckBox4->OnClick = [this]() { CheckBox4Click(); };
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    Button4->OnClick = [this]() { Button4Click(); };
    // Comes last because it sizes and fills the pictures of both images.
    FormCreate();
}

void TFpad_input::FormCreate()
{
    const app::ScreenGeometry screen = services_.screens.primary();
    const ui::Color background = main_.RichEdit2->color();
    for (ui::Image* image : {Image1, Image2}) {
        ui::Bitmap& b = image->Picture();
        // A screen of 1920 by 1080 gives pictures of 1940 by 1100.
        b.setSize(screen.width + kBeyondScreen, screen.height + kBeyondScreen);
        // The pen is set after the fill, the order the clearing methods keep too, so that a colour
        // used for filling cannot stay in the pen.
        fillPicture(b, background, b.Width(), b.Height());
        b.Canvas().Pen.Color = main_.RichEdit2->font().Color;
        b.Canvas().Pen.Width = kStartPenWidth;
    }
    setBounds(0, 0, 470, 260);
}

void TFpad_input::checkPenWidth(int width)
{
    // Only the powers of two from 1 to 128 match; a width such as 5 leaves the selection as it
    // was.
    for (int i = 0; i < 8; ++i)
        if (width == (1 << i))
            PenWidthButtons[static_cast<std::size_t>(i)]->setChecked(true);
}

void TFpad_input::checkPenColour(int colour)
{
    // The limit is the number of buttons created, so a code for a colour this build does not offer
    // is ignored.
    if (colour >= 1 && colour <= static_cast<int>(PenColourButtons.size()))
        PenColourButtons[static_cast<std::size_t>(colour - 1)]->setChecked(true);
}

int TFpad_input::selectedPenWidth() const
{
    for (int i = 0; i < 8; ++i)
        if (PenWidthButtons[static_cast<std::size_t>(i)]->Checked())
            return 1 << i;
    // 0 means that no width is checked; it is never a valid width.
    return 0;
}

int TFpad_input::selectedPenColour() const
{
    for (std::size_t i = 0; i < PenColourButtons.size(); ++i)
        if (PenColourButtons[i]->Checked())
            return static_cast<int>(i) + 1;
    return 0;
}

// ---------------------------------------------------------------------------
// Pen steps

void TFpad_input::imageMouseMove(ui::Image& image, ui::MouseShift shift, int x, int y)
{
    // A pad that receives draws what the partner sends, not the mouse.
    if (CheckBox1->Checked())
        return;
    // Positions outside the image are pulled to its edge: in an image 470 wide, -5 becomes 1 and
    // 500 becomes 470. The inner max keeps the upper bound from falling below 1, which std::clamp
    // does not allow.
    x = std::clamp(x, 1, std::max(1, image.Width()));
    y = std::clamp(y, 1, std::max(1, image.Height()));
    // Moves without the left button are passed on as well, since they set the point where the next
    // line begins.
    if (&image == Image1)
        DrawStageStroke(x, y, shift.left);
    else
        DrawCutSheetStroke(x, y, shift.left);
}

// An interval of 0 stands for a scroll that is not running, and then no later step would bring a
// new stroke onto the screen.
bool TFpad_input::displayIdle() const { return main_.Timer1->Interval() == 0; }

void TFpad_input::redrawScreens()
{
    main_.RedrawScreen1();
    main_.RedrawScreen2();
}

void TFpad_input::DrawStageStroke(int x, int y, bool down)
{
    // A step out of range is dropped before it is sent, so neither side moves its pen.
    if (!lan::penStepInRange(x, y))
        return;
    ui::Canvas& stage = Image1->Picture().Canvas();
    // Pen-up steps go out too. Without them the partner would join the end of one line to the
    // start of the next.
    SendStroke(lan::encodePenStroke({x, y, down}));
    if (!down) {
        stage.MoveTo(x, y);
        return;
    }
    // Draws from wherever the previous step left this canvas's pen.
    stage.LineTo(x, y);
    // While the scroll runs its next step composes the stage anyway.
    if (displayIdle())
        redrawScreens();
}

void TFpad_input::DrawCutSheetStroke(int a, int b, bool down)
{
    // A sheet point is moved by the area's corner: with Left 200 and Top 150, the point 30, 20
    // becomes 230, 170 on the stage. The sum is made in long long so that it cannot overflow
    // before the range test.
    const ui::Rect& area = main_.Handwriting.handwritingRect();
    const long long d = static_cast<long long>(a) + area.Left, e = static_cast<long long>(b) + area.Top;
    // An area scrolled off the top maps above the stage: nothing is drawn,
    // not even on the sheet, until a new area is picked.
    if (d < lan::kPenCoordinateMin || d > lan::kPenCoordinateMax || e < lan::kPenCoordinateMin ||
        e > lan::kPenCoordinateMax)
        return;
    const int sx = static_cast<int>(d), sy = static_cast<int>(e);
    ui::Canvas& sheet = Image2->Picture().Canvas();
    ui::Canvas& stage = Image1->Picture().Canvas();
    // Stage coordinates are sent, so the partner needs to know nothing of the area picked here.
    SendStroke(lan::encodePenStroke({sx, sy, down}));
    if (!down) {
        // Both pens move together, the sheet's in its own coordinates and the stage's in shifted
        // ones, so the next line starts at the same spot on each.
        sheet.MoveTo(a, b);
        stage.MoveTo(sx, sy);
        return;
    }
    sheet.LineTo(a, b);
    stage.LineTo(sx, sy);
    if (displayIdle())
        redrawScreens();
}

void TFpad_input::DrawReceivedStroke(int x, int y, bool down)
{
    if (!lan::penStepInRange(x, y))
        return;
    ui::Canvas& stage = Image1->Picture().Canvas();
    if (!down) {
        stage.MoveTo(x, y);
        return;
    }
    stage.LineTo(x, y);
    // Unlike the user's own strokes, a received one redraws the screens only while the stage is
    // shown on them; the stage picture has it in any case.
    if (CheckBox4->Checked() && displayIdle())
        redrawScreens();
}

void TFpad_input::SendStroke(const std::string& text)
{
    // Plain text to the partner alone: its pad reads the number as it is.
    // A stroke is a number of a few digits, far within what the pen port
    // takes; the rule is kept all the same.
    if (!CheckBox3->Checked() || !main_.MemberTable.HasPartner || !lan::fitsReceivers(PortRole::Pen, text))
        return;
    // The address is read anew for each step, so strokes follow a change of partner.
    NMUDP1->setRemoteHost(main_.NMUDP2->RemoteHost());
    NMUDP1->SendBuffer(text);
}

void TFpad_input::NMUDP1DataReceived(const std::string& text, const std::string& fromAddress)
{
    // Strokes count only while the main window's CheckBox22 and this pad's receive switch are on,
    // and only from the partner's own address. Anything else is dropped without a log entry.
    if (!main_.CheckBox22->Checked() || !CheckBox1->Checked() || !main_.MemberTable.HasPartner ||
        fromAddress != main_.NMUDP2->RemoteHost())
        return;
    const lan::PenStrokeRead read = lan::decodePenStroke(text);
    switch (read.fault) {
    case lan::PenStrokeFault::None: DrawReceivedStroke(read.step.x, read.step.y, read.step.down); return;
    case lan::PenStrokeFault::NotANumber:
        // The logged text ends at the first NUL; when there is none, find returns npos and substr
        // keeps the whole text.
        AppendExplanationLog(main_, sj("手書き受信："), sj("数値ではない：") + text.substr(0, text.find('\0')));
        return;
    case lan::PenStrokeFault::OutOfRange:
        AppendExplanationLog(main_, sj("手書き受信："), sj("範囲外：") + text.substr(0, text.find('\0')));
        return;
    }
}

// ---------------------------------------------------------------------------
// The pen's width and colour

bool TFpad_input::mayTellPartner()
{
    // With sending off the answer is a silent no; the warning comes only when the user wants to
    // send and there is no partner.
    if (!CheckBox3->Checked())
        return false;
    if (main_.MemberTable.HasPartner)
        return true;
    main_.warn(sj("パートナーが指名されていません。"));
    return false;
}

void TFpad_input::SendPenWidth(int code)
{
    // The code is the width itself, so a pen of 4 goes out as $set$622:4.
    if (mayTellPartner())
        SendBatchToPartner(main_, {"$set$622:" + std::to_string(code) + sj(":ペンの太さの変更")});
}

void TFpad_input::SendPenColor(int code)
{
    // The code is the button's number, not a colour value, so 赤 goes out as 3.
    if (mayTellPartner())
        SendBatchToPartner(main_, {"$set$623:" + std::to_string(code) + sj(":ペンの色の変更")});
}

// A change the partner's command made is not sent back to it; the mark
// covers that one selection only.
void TFpad_input::penWidthClick(int width)
{
    // The stage and the sheet have separate pens; setting both keeps a stroke on the sheet and its
    // copy on the stage alike.
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Width = width;
    if (!main_.Handwriting.penFromPartner())
        SendPenWidth(width);
    main_.Handwriting.takePenBackFromPartner();
}

void TFpad_input::penColourClick(int index)
{
    // "文字" and "背景" are the caption screen's own colours.
    static const ui::Color fixed[6] = {0x0000FF, 0xFF0000, 0x00FFFF, 0x000000, 0xFFFFFF, 0x008000};
    // The index must be 1 to 8. From 3 on it is shifted into the table, so 3 reads fixed[0], which
    // is 0x0000FF: red sits in the lowest byte.
    const ui::Color c = index == 1   ? main_.RichEdit2->font().Color
                        : index == 2 ? main_.RichEdit2->color()
                                     : fixed[index - 3];
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Color = c;
    if (!main_.Handwriting.penFromPartner())
        SendPenColor(index);
    main_.Handwriting.takePenBackFromPartner();
}

// ---------------------------------------------------------------------------
// Clearing and the scroll hold

void TFpad_input::ClearHandwriting()
{
    const ui::Color background = main_.RichEdit2->color();
    // One pen colour serves for both pictures, since the colour methods always set the two pens
    // together. It is saved here and put back after each fill.
    const ui::Color pen = Image1->Picture().Canvas().Pen.Color;
    for (ui::Image* image : {Image1, Image2}) {
        ui::Bitmap& b = image->Picture();
        fillPicture(b, background, b.Width(), b.Height());
        b.Canvas().Pen.Color = pen;
        image->Invalidate();
    }
    if (CheckBox4->Checked() && displayIdle())
        redrawScreens();
}

void TFpad_input::ClearCutSheet()
{
    // Clears the sheet alone: strokes already copied to the stage stay there, and the partner is
    // told nothing.
    ui::Bitmap& b = Image2->Picture();
    ui::Canvas& c = b.Canvas();
    const ui::Color pen = c.Pen.Color;
    fillPicture(b, main_.RichEdit2->color(), b.Width(), b.Height());
    c.Pen.Color = pen;
    Image2->Invalidate();
}

void TFpad_input::StopScrollForHandwriting()
{
    // The hold comes before the redraw, so that the picture drawn is the one that stands still.
    main_.Screen.holdScroll();
    redrawScreens();
    // Stays silent when nothing can be sent; Button3Click gives the reasons afterwards.
    if (main_.MemberTable.HasPartner && CheckBox3->Checked())
        SendBatchToPartner(main_, {sj("$set$624:true:「手書き」ウインドのスクロール停止命令")});
}

void TFpad_input::ResumeScrollAfterHandwriting()
{
    // The local scroll resumes whether or not a partner can be told.
    main_.Screen.releaseScroll();
    if (main_.MemberTable.HasPartner && CheckBox3->Checked())
        SendBatchToPartner(main_, {sj("$set$625:true:「手書き」ウインドのスクロール停止命令")});
}

void TFpad_input::takeTextColour(ui::Color c)
{
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Color = c;
}

void TFpad_input::takeBackgroundColour(ui::Color c)
{
    // Only the brush changes. What is already painted keeps the old background until a clear,
    // which reads the colour from RichEdit2.
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Brush.Color = c;
}

// ---------------------------------------------------------------------------
// Buttons and switches

void TFpad_input::Button1Click()
{
    // The own pictures are cleared in every case; the partner's answer matters only for the
    // command that follows.
    ClearHandwriting();
    if (mayTellPartner())
        SendBatchToPartner(main_, {sj("$set$621:true:「手書き」ウインドのステージ・クリア")});
}

void TFpad_input::Button2Click() { ClearCutSheet(); }

namespace {

void tellWhyNotSent(Tvesk2e& w, const ui::CheckBox& sending)
{
    // The two tests are independent, so both warnings can come one after the other. By now the
    // hold or release has already taken effect on this side.
    if (!w.MemberTable.HasPartner)
        w.warn(sj("パートナーが指名されていません。"));
    if (!sending.Checked())
        w.warn(sj("パートナーに送信するのチェックが入っていません。"));
}

} // namespace

void TFpad_input::Button3Click()
{
    StopScrollForHandwriting();
    tellWhyNotSent(main_, *CheckBox3);
}

void TFpad_input::Button4Click()
{
    ResumeScrollAfterHandwriting();
    tellWhyNotSent(main_, *CheckBox3);
}

void TFpad_input::CheckBox1Click()
{
    // A pad either receives or sends: while it receives, imageMouseMove ignores the mouse, so
    // there would be no strokes to send.
    if (CheckBox1->Checked())
        CheckBox3->setChecked(false);
}

void TFpad_input::CheckBox3Click()
{
    if (!CheckBox3->Checked())
        return;
    // Receiving is switched off before the partner is looked for, so a refusal below leaves both
    // switches off.
    CheckBox1->setChecked(false);
    // Before the start-up has finished the partner may still come.
    if (!main_.MemberTable.HasPartner && main_.Startup.done()) {
        CheckBox3->setChecked(false);
        main_.warn(sj("「手書き文字」は、パートナーに送信します。\nパートナーが指名されていません。\n") +
                   std::string(24, ' '));
    }
}

void TFpad_input::CheckBox2Click()
{
    // Unchecking changes nothing at once; the sheet keeps the fixed size it has.
    if (!CheckBox2->Checked())
        return;
    if (Panel1->Width() > main_.Width() || Panel1->Height() > main_.Height()) {
        CheckBox2->setChecked(false);
        // The switch is undone in either case, but during the start-up this happens without a
        // message.
        if (main_.Startup.settled())
            main_.warn(sj("カットシートの大きさが表示より大きく指定されています。\n"
                          "カットシートを固定の大きさにする場合は、「手書き」ウィンドの幅を\n"
                          "メインウィンドより小さくするか、メインウィンドをあまり小さくしないでください。"));
        return;
    }
    // Image and picture get the same size, for example 470 by 100, so a mouse position on the
    // sheet is also the pixel in its picture.
    Image2->setWidth(Panel1->Width());
    Image2->setHeight(100);
    Image2->Picture().setSize(Panel1->Width(), 100);
}

void TFpad_input::CheckBox4Click()
{
    // The stage is drawn as the screen's background layer only while the
    // background shows.
    if (CheckBox4->Checked()) {
        // Checking sets both switches of the main window, but unchecking takes back only
        // CheckBox15; CheckBox16 stays off.
        main_.CheckBox15->setChecked(true);
        main_.CheckBox16->setChecked(false);
    } else {
        main_.CheckBox15->setChecked(false);
    }
}

} // namespace mirelo::display
