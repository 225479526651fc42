// Layout of the caption screen and the scroll metrics derived from the
// display font and the display panel: the layout at creation, the automatic
// rows/spacing/steps (the suite's display layout, over this window's
// controls), the relayout after a resize or a change of writing direction.
// (The parameter edits that feed the scroll state are scroll_parameters.cpp.)
#include "display-edition/main_window/main_window.h"
#include "suite/caption/input_area.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::intToStr;
using text::sj;
using text::strToInt;

int screenHeight(const Tvesk2e& w) { return w.services().screens.primary().height; }

int displayFontPixelHeight(const Tvesk2e& w) { return caption::metricFontPixels(w.RichEdit2->font().Size); }

void Tvesk2e::InitDisplayLayout() { displayLayout.init(); }

void Tvesk2e::AutoAdjustDisplayMetrics() { displayLayout.autoAdjust(); }

void Tvesk2e::AutoLineSpacing() { displayLayout.autoLineSpacing(); }

caption::LayoutSize Tvesk2e::LayoutSteps::screenSize() const
{
    const app::ScreenGeometry screen = w_.services().screens.primary();
    return {screen.width, screen.height};
}

bool Tvesk2e::LayoutSteps::verticalWriting() const { return w_.CheckBox13->Checked(); }

void Tvesk2e::LayoutSteps::returnToSmoothScreen()
{
    w_.Button12->setCaption(sj("ワ"));
    w_.RichEdit1->setColor(w_.ColorDialog2.Color);
    w_.RichEdit1->setTabStop(true);
    w_.Screen.scroll().ScreenMode = 0;
    w_.RichEdit2->setReadOnly(true);
}

void Tvesk2e::LayoutSteps::placePartsForSmoothScreen()
{
    ShowSmoothScreenControls(w_);
    // The smooth screen runs on the second monitor: this window keeps the
    // text to correct.
    if (w_.CheckBox38->Checked())
        w_.ShowWordProcessorScreen();
}

void Tvesk2e::LayoutSteps::startOwnState()
{
    w_.InputterCount = 2;
    w_.RewriteRowCount = strToInt(w_.Edit8->Text());
    w_.KaraokeLine = 20;
    w_.RowValues.setOutlineWidth(strToInt(w_.Edit21->Text()));
    w_.SavedAutoAdjust = false;
    writeFactoryTagColours(w_);
    w_.ClearPictureSlots();
    // The tags start from the plain state, their picture cells measured on
    // Image1.
    caption::CaptionScreen& screen = w_.Screen;
    screen.measureTagCells(*w_.Image1);
    screen.tagRows().restart(screen.taggedRowSettings().plainState());
    screen.scroll().TagCarry = false;
    screen.scroll().TagCarryNext = false;
    screen.scroll().BufferRewriting = false;
    w_.RealTimeDisplay = true;
    screen.releaseScroll(false);
    w_.Startup.markNotDone();
}

void Tvesk2e::LayoutDisplayArea()
{
    const int width = CheckBox13->Checked() ? Panel6->Height() : Panel6->Width();
    const int height = Panel6->Height();
    RichEdit2->setWidth(width);
    RichEdit2->setHeight(height);
    Screen.scroll().restAt(RichEdit2->lineCount());
    AutoAdjustDisplayMetrics();
    RedrawScreen1();
    RedrawScreen2();
    RichEdit2->setBounds(0, Screen.scroll().ScreenMode == 1 ? 0 : screenHeight(*this) + 20, width, height);
    Memo3->setWidth(width);
    Memo3->setHeight(height);
    PageControl1->setActivePage(TabSheet1);
    if (InputterCount == 0 && !CheckBox38->Checked())
        Edit77->SetFocus();
}

void Tvesk2e::FormResize()
{
    PageControl1->setActivePage(TabSheet1);
    LayoutOnResize();
}

void Tvesk2e::ImagesFollowWindow()
{
    // The controls follow the window; their bitmaps keep the size they were
    // made with at creation.
    for (ui::Image* image : {Image1, Image2}) {
        image->setWidth(Width());
        image->setHeight(Height());
    }
    // The handwriting pad's stage is laid over the frameless screen one to
    // one.
    if (Startup.settled() && program_.toolWindowsCreated()) {
        TFpad_input& pad = program_.handwritingPadWindow();
        if (pad.CheckBox4->Checked()) {
            pad.Image1->setWidth(Width());
            pad.Image1->setHeight(Height());
        }
    }
}

void Tvesk2e::LayoutOnResize()
{
    RichEdit2->setBounds(0, screenHeight(*this) + 20, Panel6->Width(), Panel6->Height());
    ImagesFollowWindow();
    if (ResizeEventsToSkip > 0) {
        --ResizeEventsToSkip;
        return;
    }
    Edit4->setText(intToStr(Height()));
    Edit2->setText(intToStr(Width()));
    const int width = CheckBox13->Checked() ? Panel6->Height() : Panel6->Width();
    RichEdit2->setBounds(0, Screen.scroll().ScreenMode == 1 ? 0 : screenHeight(*this) + 20, width, Panel6->Height());
    Memo3->setWidth(width);
    Memo3->setHeight(Panel6->Height());
    const caption::InputAreaWidths widths = caption::inputAreaWidths(InputterCount, Screen.scroll().ScreenMode == 1, Panel6->Width());
    RichEdit1->setWidth(widths.input);
    if (widths.monitor)
        RichEdit27->setWidth(*widths.monitor);
    if (Startup.settled()) {
        if (CheckBox44->Checked())
            AutoAdjustDisplayMetrics();
        RedrawScreen1();
        RedrawScreen2();
        if (PageControl1->ActivePage() == TabSheet1) {
            if (InputterCount != 0)
                RichEdit1->SetFocus();
            else if (!CheckBox38->Checked())
                Edit77->SetFocus();
        }
    }
    Screen.scroll().LineCount = RichEdit2->lineCount();
    Screen.scroll().ShownLine = Screen.scroll().LineCount;
}

void Tvesk2e::CheckBox13Click()
{
    // Page mode writes rows from the top down: it has no vertical form.
    if (CheckBox29->Checked()) {
        if (CheckBox13->Checked()) {
            warn(sj("「表示が下まで行ったら上に戻る」を指定している時は縦書きは指定できません。 "));
            CheckBox13->setChecked(false);
        }
        return;
    }
    if (CheckBox13->Checked())
        warn(sj("「＠ＭＳゴシック」の様な頭に「＠」がある縦書き専用のフォントを指定してください。 "));
    LayoutDisplayArea();
    // Vertical rows are drawn plain: the tags cannot be shown in them.
    if (CheckBox13->Checked() && CheckBox32->Checked()) {
        warn(sj("「半角文字で表示を指定」と縦書きは同時に指定できません。\n\n"
                "「半角文字で表示を指定」のチェックをはずしました。 "));
        CheckBox32->setChecked(false);
    }
}

void Tvesk2e::CheckBox67Click()
{
    if (CheckBox67->Checked() && Startup.settled())
        AutoAdjustDisplayMetrics();
}

} // namespace mirelo::display
