// The display's least forms that the LAN code calls: the creation layout,
// the applier's header check, the automatic line spacing, the two redraws
// and the window's resize. The settings, input and display code fills them.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"

namespace mirelo::older {


bool OlderScreenView::accelerates() const { return w_.CheckBox5->Checked(); }
bool OlderScreenView::framed() const { return !w_.FramelessMode; }
ui::Image& OlderScreenView::sideSurface() const { return *w_.Image2; }
void OlderScreenView::showStep(int step) { w_.Edit9->setText(text::intToStr(step)); }

void Tvesk2e::InitDisplayLayout()
{
    setBounds(Left(), Top(), 640, 480);
    // The screen canvases in the display's colour, as far as the window.
    for (ui::Image* image : {Image1, Image2})
        ui::fillOneColour(image->Picture(), RichEdit2->color(), Width(), Height());
    caption::ScrollState& s = Screen.scroll();
    s.DisplayRows = caption::boundedRows(text::strToIntDef(Edit8->Text(), s.DisplayRows));
    s.LineSpacing = caption::boundedSpacing(text::strToIntDef(Edit12->Text(), s.LineSpacing));
    s.ScrollStep = s.BaseStep = caption::boundedStep(text::strToIntDef(Edit9->Text(), s.ScrollStep));
    s.StepsPerLine = caption::boundedStepsPerLine(text::strToIntDef(Edit10->Text(), s.StepsPerLine), s.LineSpacing,
                                                  s.ScrollStep);
    MemberTable.InputGroup = 1;
    RedrawAfterBatch = true;
}

// The applier refuses a memo without the header "999:＜番号付き表示設定ファイル２＞".
void Tvesk2e::ApplySettingsFromMemo() { SettingsApplier.applyMemo(); }

void Tvesk2e::AutoAdjustDisplayMetrics()
{
    if (!CheckBox67->Checked())
        return;
    RichEdit2->setWidth(Panel6->Width());
    RichEdit2->setHeight(Panel6->Height());
    caption::ScrollState& s = Screen.scroll();
    const int fontSize = RichEdit2->font().Size;
    const int height = Height() - Panel1->Height();
    // A zero size or step would divide by zero: the metrics stay.
    if (fontSize <= 0 || s.ScrollStep <= 0)
        return;
    s.DisplayRows = caption::boundedRows(height / (2 * fontSize));
    const int spacing = height / (s.DisplayRows + 1);
    s.StepsPerLine = spacing / s.ScrollStep;
    s.LineSpacing = s.StepsPerLine * s.ScrollStep;
    Edit8->setText(text::intToStr(s.DisplayRows));
    Edit12->setText(text::intToStr(s.LineSpacing));
    Edit10->setText(text::intToStr(s.StepsPerLine));
    RedrawScreen1();
}

void Tvesk2e::RedrawScreen1() { Screen.redrawMain(); }

void Tvesk2e::RedrawScreen2() { Screen.redrawSide(); }

void Tvesk2e::FormResize()
{
    if (ResizeSkipCount > 0) {
        --ResizeSkipCount;
        return;
    }
    Edit19->setText(text::intToStr(Height()));
    Edit18->setText(text::intToStr(Width()));
}

} // namespace mirelo::older
