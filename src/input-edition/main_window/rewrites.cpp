// The word-processor screen and the rewrites: "ワ" lays the display box
// itself over the smooth screen, where the lines already shown can be
// corrected ("止" to edit them, "動" back to typing); "送" sends the lines
// of the screen to the members as a rewrite block, which each member's
// display shows at once; "再" goes back to the smooth screen. The rewrite
// texts are the suite's.
#include "input-edition/main_window/main_window.h"

#include "suite/lan/rewrites.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <vector>

namespace mirelo::input {

using text::intToStr;
using text::sj;
using ui::place;

namespace {

const char* const kToSmooth = "ワ";
const char* const kStopped = "止";
const char* const kEditing = "動";

} // namespace

void createWordProcessorControls(Tvesk2e& w)
{
    ui::Panel* p = w.Panel1;
    w.Button13 = place<ui::Button>(p, "Button13", 0, 0, 25, 23, sj("再"));
    ui::FontSpec buttonFont = w.Button13->font();
    buttonFont.Name = sj("ＭＳ ゴシック");
    w.Button13->setFont(buttonFont);
    w.Button13->setHint(sj("スムーズ画面の再表示です。この画面を開いたら一度は押す習慣をつけてください。"));
    w.Button12 = place<ui::Button>(p, "Button12", 25, 0, 25, 23, sj(kToSmooth));
    w.Button12->setHint(sj("ワープロ画面へ切り替え。ｔａｂとＥｎｔｅｒで押します。"));
    w.Button14 = place<ui::Button>(p, "Button14", 50, 0, 25, 23, sj("送"));
    w.Button14->setHint(sj("ワープロ画面の修正をパートナーに転送します。ＴａｂとＥｎｔｅｒで押します。"));
    w.Button14->setVisible(false);
    w.RichEdit27->setTabStop(false);

    w.Button12->OnClick = [&w]() { w.Button12Click(); };
    w.Button13->OnClick = [&w]() { w.Button13Click(); };
    w.Button14->OnClick = [&w]() { w.Button14Click(); };
}

void Tvesk2e::showInputPartTyping()
{
    RichEdit1->setColor(ColorDialog2.Color);
    RichEdit1->setTabStop(true);
}

void Tvesk2e::endCorrectionMode()
{
    Button12->setCaption(sj(kStopped));
    CheckBox85->setChecked(false);
    showInputPartTyping();
}

void Tvesk2e::returnToSmoothScreen()
{
    Screen.scroll().ScreenMode = 0;
    Button12->setCaption(sj(kToSmooth));
    CheckBox85->setChecked(false);
    showInputPartTyping();
}

void Tvesk2e::placePartsForSmoothScreen()
{
    RichEdit2->setTabStop(false);
    Button14->setVisible(false);
    RichEdit27->setLeft(50);
    RichEdit27->setWidth(750);
    RichEdit27->setWidth(Panel6->Width() - 50);
    if (InputLayout == 1) {
        RichEdit1->setLeft(50);
        RichEdit1->setWidth(Panel6->Width() - 50);
    } else {
        RichEdit1->setLeft(0);
    }
}

// ---------------------------------------------------------------------------
// The word-processor screen

void Tvesk2e::Button12Click()
{
    caption::ScrollState& s = Screen.scroll();
    const Bytes state = Button12->Caption();
    if (state == sj(kToSmooth)) {
        s.ScreenMode = 1;
        Timer1->setInterval(0);
        RichEdit2->setBounds(Panel6->Left(), Panel6->Top(), Panel6->Width(), Panel6->Height());
        // The box is shown over the screen image that shares its panel.
        RichEdit2->BringToFront();
        RichEdit2->setTabStop(true);
        Button14->setVisible(true);
        RichEdit27->setLeft(75);
        RichEdit27->setWidth(725);
        RichEdit27->setWidth(Panel6->Width() - 75);
        if (InputLayout == 1) {
            RichEdit1->setLeft(75);
            RichEdit1->setWidth(Panel6->Width() - 75);
        } else {
            RichEdit1->setWidth(Panel6->Width());
        }
        Button12->setCaption(sj(kStopped));
        RichEdit1->SetFocus();
    } else if (state == sj(kStopped)) {
        Button12->setCaption(sj(kEditing));
        CheckBox85->setChecked(true);
        RichEdit1->setColor(ui::clRed);
        RichEdit1->setTabStop(false);
        RichEdit2->SetFocus();
    } else {
        endCorrectionMode();
        RichEdit1->SetFocus();
    }
}

void Tvesk2e::Button14Click()
{
    if (Button12->Caption() == sj(kEditing))
        endCorrectionMode();
    // The mark is no line of the screen: it stays here. Only a mark that
    // stands at the end is taken off, so a buffer that has lost its mark
    // keeps its last line whole.
    const bool marks = CheckBox50->Checked();
    const bool joins = CheckBox8->Checked();
    const bool hadMark = marks && Screen.removeEndMark(joins);
    const std::vector<Bytes> block = lan::rewriteBlock(Screen.scroll().LineCount, RowsSetting, RichEdit2->lineCount(),
                                                       [this](int i) { return RichEdit2->line(i); });
    // One datagram after another within the click: a line received
    // meanwhile cannot come between them.
    for (const Bytes& line : block)
        SendWordProcessorLine(line);
    if (hadMark)
        Screen.setEndMark(joins);
    ResetLineHistory();
    RichEdit1->SetFocus();
}

void Tvesk2e::SendWordProcessorLine(const Bytes& line)
{
    if (CheckBox32->Checked() && line != lan::rewriteEndMarker())
        AppendRecordLine(RecordTime() + sj(",[自分],（送修正）") + line);
    const Bytes datagram = LanStation.encipherIfOn(lan::sendableRewriteLine(line, CheckBox42->Checked()));
    LanStation.sendToMembers(PortRole::Rewrite, datagram);
    if (CheckBox60->Checked())
        LanStation.relayToDualStart(PortRole::Rewrite, datagram);
}

void Tvesk2e::Button13Click()
{
    caption::ScrollState& s = Screen.scroll();
    returnToSmoothScreen();
    if (s.Accelerating) {
        s.Accelerating = false;
        Edit9->setText(intToStr(s.BaseStep));
    }
    parkDisplayBox(*this);
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    placePartsForSmoothScreen();
    RichEdit1->SetFocus();
}

} // namespace mirelo::input
