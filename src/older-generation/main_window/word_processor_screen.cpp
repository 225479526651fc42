// The word-processor screen's buttons beside the input part: "ワ" shows the
// display box over the screen and then switches the correction mode ("止",
// "動"), "再" goes back to the smooth screen.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"

namespace mirelo::older {

using text::intToStr;
using text::sj;

// CorrectionMode is written only here in this file; the two buttons below just tick or untick the
// box.
void Tvesk2e::CheckBox85Click() { CorrectionMode = CheckBox85->Checked(); }

// The button's caption is the state: "ワ" leads to "止", which then alternates with "動". Only
// Button13Click brings "ワ" back, and any other caption does nothing.
void Tvesk2e::Button12Click()
{
    const Bytes caption = Button12->Caption();
    if (caption == sj("ワ")) {
        Screen.scroll().ScreenMode = 1;
        // An interval of 0 stops the timer while the display box covers the smooth screen.
        Timer1->setInterval(0);
        RichEdit2->setBounds(0, 0, Panel6->Width(), Panel6->Height());
        RichEdit2->setTabStop(true);
        Button14->setVisible(true);
        RichEdit27->setBounds(75, RichEdit27->Top(), 725, RichEdit27->Height());
        RichEdit27->setWidth(Panel1->Width() - 75);
        if (InputterMode == 1)
            RichEdit1->setLeft(75);
        Button12->setCaption(sj("止"));
        RichEdit1->SetFocus();
    } else if (caption == sj("止")) {
        Button12->setCaption(sj("動"));
        CheckBox85->setChecked(true);
        RichEdit1->setColor(ui::clRed);
        RichEdit1->setTabStop(false);
        RichEdit2->SetFocus();
    } else if (caption == sj("動")) {
        Button12->setCaption(sj("止"));
        CheckBox85->setChecked(false);
        RichEdit1->setColor(ColorDialog2.Color);
        RichEdit1->setTabStop(true);
        RichEdit1->SetFocus();
    }
}

void Tvesk2e::Button13Click()
{
    caption::ScrollState& s = Screen.scroll();
    s.ScreenMode = 0;
    Button12->setCaption(sj("ワ"));
    CheckBox85->setChecked(false);
    RichEdit1->setColor(ColorDialog2.Color);
    RichEdit1->setTabStop(true);
    if (s.Accelerating) {
        // Cleared before the text is set, because setText runs Edit9Change at once and its closing
        // followBaseStep must find the acceleration already off.
        s.Accelerating = false;
        Edit9->setText(intToStr(s.BaseStep));
    }
    // The display box is not hidden but moved below the screen: with a height of 1080 its top is
    // 1100. Its lines remain, and restAt takes their count before the redraw.
    RichEdit2->setBounds(0, services_.screens.primary().height + 20, Panel6->Width(), Panel6->Height());
    RichEdit2->setTabStop(false);
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    Button14->setVisible(false);
    RichEdit27->setBounds(50, RichEdit27->Top(), Panel1->Width() - 50, RichEdit27->Height());
    RichEdit1->setLeft(InputterMode == 1 ? 50 : 0);
    RichEdit1->SetFocus();
}

} // namespace mirelo::older
