// Layout of the caption screen and the scroll metrics derived from the
// display font and the display panel: the layout at creation and after a
// resize, the steps of the suite's display layout that are this window's
// own, and the automatic rows/spacing/steps. (The metric boxes that feed
// the scroll state are scroll_parameters.cpp.)
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"

namespace mirelo::input {

using text::intToStr;
using text::sj;

int Tvesk2e::screenHeight() const { return services_.screens.primary().height; }

void Tvesk2e::InitDisplayLayout() { displayLayout.init(); }

caption::LayoutSize Tvesk2e::LayoutSteps::screenSize() const
{
    return {w_.services_.screens.primary().width, w_.screenHeight()};
}

void Tvesk2e::LayoutSteps::returnToSmoothScreen() { w_.returnToSmoothScreen(); }

void Tvesk2e::LayoutSteps::placePartsForSmoothScreen() { w_.placePartsForSmoothScreen(); }

void Tvesk2e::LayoutSteps::startOwnState()
{
    w_.InputLayout = 2;
    w_.RowsSetting = w_.Screen.scroll().DisplayRows;
    w_.MemberTable.PartnerSlot = 0;
    w_.MemberTable.HasPartner = false;

    // The input panel: the monitor part beside the buttons, the input part
    // below it as wide as the panel.
    const int panelWidth = w_.Panel6->Width();
    w_.Button14->setVisible(false);
    w_.RichEdit27->setLeft(50);
    w_.RichEdit27->setWidth(750);
    w_.RichEdit1->setWidth(panelWidth);
    w_.RichEdit27->setWidth(panelWidth - 50);
    w_.LayoutInputArea();
    for (ui::Button* b : {w_.Button13, w_.Button12, w_.Button14})
        b->setHeight(b->Height() + 3);

    w_.Memo1->clear();
    w_.OwnLineNewest = false;
    w_.RichEdit27->setText(sj("モニター部"));
    w_.SavedAutoAdjust = false;
    w_.Startup.markNotDone();
}

void Tvesk2e::FormResize()
{
    PageControl1->setActivePage(TabSheet1);
    Image1->setWidth(Width());
    Image1->setHeight(Height());
    Image2->setWidth(Width());
    Image2->setHeight(Height());
    if (ResizeSkipCount > 0) {
        --ResizeSkipCount;
        return;
    }
    Edit19->setText(intToStr(Height()));
    Edit18->setText(intToStr(Width()));
    caption::ScrollState& s = Screen.scroll();
    const bool wordProcessor = s.ScreenMode == 1;
    RichEdit2->setBounds(0, wordProcessor ? 0 : screenHeight() + 20, Panel6->Width(), Panel6->Height());
    const int margin = wordProcessor ? 75 : 50;
    if (InputLayout == 1) {
        RichEdit1->setWidth(Panel6->Width() - margin);
    } else {
        RichEdit1->setWidth(Panel6->Width());
        RichEdit27->setWidth(Panel6->Width() - margin);
    }
    Memo3->setWidth(Panel6->Width());
    Memo3->setHeight(Panel6->Height());
    if (Startup.settled()) {
        AutoAdjustDisplayMetrics();
        RedrawScreen1();
        RedrawScreen2();
        if (InputLayout != 0)
            RichEdit1->SetFocus();
        else
            Edit77->SetFocus();
    }
    s.LineCount = s.ShownLine = RichEdit2->lineCount();
}

void Tvesk2e::AutoAdjustDisplayMetrics() { displayLayout.autoAdjust(); }

void Tvesk2e::AutoLineSpacing() { displayLayout.autoLineSpacing(); }

void Tvesk2e::Button9Click()
{
    CheckBox67->setChecked(false);
    AutoLineSpacing();
}

void Tvesk2e::CheckBox67Click()
{
    if (CheckBox67->Checked() && Startup.settled())
        AutoAdjustDisplayMetrics();
}

} // namespace mirelo::input
