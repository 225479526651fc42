// The two faces of the caption page: the smooth-scroll screen, and the
// word-processor screen in which the display box itself stands over the
// caption screen and the button "送" shows beside the input part. The
// input layout and the second-monitor mode switch between them.
#include "display-edition/main_window/main_window.h"
#include "suite/caption/input_area.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using caption::kButtonRoomSmooth;
using caption::kButtonRoomWordProcessor;

namespace {

// The monitor part, and the input part while one types at this PC,
// start right of the screen's buttons; false when the input part was
// left to the caller.
bool placeBesideScreenButtons(Tvesk2e& w, int room)
{
    w.RichEdit27->setLeft(room);
    w.RichEdit27->setWidth(w.Panel6->Width() - room);
    if (w.inputterCount() != 1)
        return false;
    w.RichEdit1->setLeft(room);
    w.RichEdit1->setWidth(w.Panel6->Width() - room);
    return true;
}

} // namespace

void Tvesk2e::ShowWordProcessorScreen()
{
    Screen.scroll().ScreenMode = 1;
    Timer1->setInterval(0);
    RichEdit2->setBounds(Panel6->Left(), Panel6->Top(), Panel6->Width(), Panel6->Height());
    if (CheckBox13->Checked()) {
        RichEdit2->setWidth(Panel6->Height());
        Image1->setVisible(false);
    }
    // The box is a window of its own over the screen's picture.
    RichEdit2->BringToFront();
    RichEdit2->setTabStop(true);
    // The inputter corrects the text in it.
    RichEdit2->setReadOnly(false);
    Button14->setVisible(true);
    if (!placeBesideScreenButtons(*this, kButtonRoomWordProcessor))
        RichEdit1->setWidth(Panel6->Width());
    if (PageControl1->ActivePage() == TabSheet1)
        RichEdit1->SetFocus();
}

void Tvesk2e::ShowSmoothScreen()
{
    Screen.scroll().ScreenMode = 0;
    Image1->setVisible(true);
    Button12->setCaption(text::sj("ワ"));
    RichEdit1->setColor(ColorDialog2.Color);
    RichEdit1->setTabStop(true);
    if (Screen.scroll().Accelerating) {
        Screen.scroll().Accelerating = false;
        Edit9->setText(text::intToStr(Screen.scroll().BaseStep));
    }
    RichEdit2->setReadOnly(true);
    RichEdit2->setBounds(0, screenHeight(*this) + 20, CheckBox13->Checked() ? Panel6->Height() : Panel6->Width(),
                         Panel6->Height());
    Screen.scroll().restAt(RichEdit2->lineCount());
    AutoAdjustDisplayMetrics();
    RedrawScreen1();
    ShowSmoothScreenControls(*this);
    RichEdit1->SetFocus();
}

void ShowSmoothScreenControls(Tvesk2e& w)
{
    w.RichEdit2->setTabStop(false);
    w.Button14->setVisible(false);
    if (!placeBesideScreenButtons(w, kButtonRoomSmooth))
        w.RichEdit1->setLeft(0);
}

} // namespace mirelo::display
