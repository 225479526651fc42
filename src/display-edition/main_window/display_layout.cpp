// Layout of the caption screen and the scroll metrics derived from the
// display font and the display panel: the layout at creation, the automatic
// rows/spacing/steps, the relayout after a resize or a change of writing
// direction. (The parameter edits that feed the scroll state are
// scroll_parameters.cpp.)
#include "display-edition/main_window/main_window.h"
#include "suite/caption/input_area.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "platform/text/cp932.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace mirelo::display {

using text::intToStr;
using text::sj;
using text::strToInt;

int screenHeight(const Tvesk2e& w) { return w.services().screens.primary().height; }

int displayFontPixelHeight(const Tvesk2e& w)
{
    // Points at 96 DPI; a negative size in our font layer is already a pixel
    // height. At least one pixel, since the metrics divide by it.
    // Worked out wide: a size from a settings file may be any int.
    const long long size = w.RichEdit2->font().Size;
    const long long px = size > 0 ? size * 96 / 72 : -size;
    return static_cast<int>(std::clamp<long long>(px, 1, std::numeric_limits<int>::max()));
}

void Tvesk2e::InitDisplayLayout()
{
    setBounds(0, 0, 640, 480);
    Screen.scroll().ShownLine = RichEdit2->lineCount();
    Screen.scroll().SubStep = 0;
    RichEdit2->setBounds(0, 0, Panel6->Width(), Panel6->Height());

    caption::sizeScreenImage(*Image1, services().screens.primary().width + 20, screenHeight(*this) + 20, *RichEdit2);
    caption::sizeScreenImage(*Image2, services().screens.primary().width + 20, screenHeight(*this) + 20, *RichEdit2);
    Memo3->setFont(RichEdit2->font());

    Screen.scroll().DisplayRows = strToInt(Edit8->Text());
    Screen.scroll().LineSpacing = strToInt(Edit12->Text());
    Screen.scroll().ScrollStep = strToInt(Edit9->Text());
    Screen.scroll().StepsPerLine = strToInt(Edit10->Text());

    Memo3->setWidth(Panel6->Width());
    Memo3->clear();
    Screen.scroll().ScreenMode = 0;
    InputterCount = 2;
    RewriteRowCount = strToInt(Edit8->Text());
    // (The input part's input method mode and composition colours belong to
    // the input part, which is not built.)
    Screen.scroll().AccelThreshold = strToInt(Edit43->Text());
    Screen.scroll().AccelFactor = strToInt(Edit44->Text());
    Screen.scroll().BaseStep = Screen.scroll().ScrollStep;
    Screen.scroll().Accelerating = false;

    SettingsSettled = false;
    Screen.scroll().Image2Mode = false;
    Edit77->setVisible(false);
    ResizeEventsToSkip = 0;
    ResetLineHistory();
    MemberTable.InputGroup = 1;
    // The input part opens with its own instructions on line 0. (The input
    // and monitor parts are laid out by their own code, not built.)
    const Bytes hint = sj("入力部　（Enter：表示に流す、Ctrl+Enter：入力部内で改行、ESC：消去、Ctrl+Z：消去取消）");
    if (RichEdit1->lineCount() == 0)
        RichEdit1->setText(hint);
    else
        RichEdit1->setLine(0, hint);
    KaraokeLine = 20;
    OutlineWidth = strToInt(Edit21->Text());
    SavedAutoAdjust = false;
    writeFactoryTagColours(*this);
    ClearPictureSlots();
    // The tags start from the plain state, their picture cells measured on
    // Image1.
    Screen.measureTagCells(*Image1);
    Screen.tagRows().restart(Screen.taggedRowSettings().plainState());
    Screen.scroll().TagCarry = false;
    Screen.scroll().TagCarryNext = false;
    Screen.scroll().BufferRewriting = false;
    RealTimeDisplay = true;
    Screen.releaseScroll(false);
    StartupDone = false;
}

void Tvesk2e::AutoAdjustDisplayMetrics()
{
    if (!CheckBox67->Checked() || !SettingsSettled)
        return;
    const int h = displayFontPixelHeight(*this);
    // The box is moved up for the resize (so it rebreaks its rows against the
    // panel it stands for) and parked again afterwards.
    const int parkedTop = RichEdit2->Top();
    if (!CheckBox13->Checked()) {
        RichEdit2->setTop(Panel6->Top());
        RichEdit2->setWidth(Panel6->Width());
        RichEdit2->setHeight(Panel6->Height());
        RichEdit2->setTop(parkedTop);
        Screen.scroll().DisplayRows = Panel6->Height() / h;
        Edit8->setText(intToStr(Screen.scroll().DisplayRows));
        Screen.scroll().LineSpacing = h;
        Edit12->setText(intToStr(h));
    } else {
        RichEdit2->setTop(Top());
        RichEdit2->setWidth(Panel6->Height());
        RichEdit2->setHeight(Panel6->Height());
        RichEdit2->setTop(parkedTop);
        Screen.scroll().LineSpacing = h;
        Edit12->setText(intToStr(h));
        Screen.scroll().DisplayRows = Panel6->Width() / h;
        Edit8->setText(intToStr(Screen.scroll().DisplayRows));
    }
    Screen.scroll().takeSpacing(Screen.scroll().LineSpacing);
    Edit10->setText(intToStr(Screen.scroll().StepsPerLine));
    RedrawScreen1();
}

void Tvesk2e::AutoLineSpacing()
{
    // A row count below 1 would divide by zero: it counts as one row.
    const int rows = std::max(1, Screen.scroll().DisplayRows);
    // (The display page is not built; the display panel stands for it.)
    Screen.scroll().LineSpacing = (CheckBox13->Checked() ? Panel6->Width() : Panel6->Height()) / rows;
    Edit12->setText(intToStr(Screen.scroll().LineSpacing));
    if (Screen.scroll().ScrollStep >= Screen.scroll().LineSpacing) {
        Edit9->setText(intToStr(Screen.scroll().LineSpacing));
        Screen.scroll().ScrollStep = Screen.scroll().LineSpacing;
    }
    Screen.scroll().takeSpacing(Screen.scroll().LineSpacing);
    Edit10->setText(intToStr(Screen.scroll().StepsPerLine));
    if (CheckBox67->Checked()) {
        Screen.scroll().LineSpacing = Screen.scroll().ScrollStep * Screen.scroll().StepsPerLine;
        Edit12->setText(intToStr(Screen.scroll().LineSpacing));
    }
    // Back to the smooth screen.
    Button12->setCaption(sj("ワ"));
    RichEdit1->setColor(ColorDialog2.Color);
    RichEdit1->setTabStop(true);
    Screen.scroll().ScreenMode = 0;
    RichEdit2->setReadOnly(true);
    Screen.scroll().Accelerating = false;
    Edit9->setText(intToStr(Screen.scroll().BaseStep));
    RichEdit2->setTop(screenHeight(*this) + 20);
    RichEdit2->setLeft(0);
    if (CheckBox13->Checked()) {
        RichEdit2->setWidth(Panel6->Height());
        RichEdit2->setHeight(Panel6->Height());
    }
    Screen.scroll().restAt(RichEdit2->lineCount());
    RedrawScreen1();
    ShowSmoothScreenControls(*this);
    // The smooth screen runs on the second monitor: this window keeps the
    // text to correct.
    if (CheckBox38->Checked())
        ShowWordProcessorScreen();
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

void Tvesk2e::LayoutOnResize()
{
    RichEdit2->setBounds(0, screenHeight(*this) + 20, Panel6->Width(), Panel6->Height());
    // The controls follow the window; their bitmaps keep the size they were
    // made with at creation.
    for (ui::Image* image : {Image1, Image2}) {
        image->setWidth(Width());
        image->setHeight(Height());
    }
    // The handwriting pad's stage is laid over the frameless screen one to
    // one.
    if (SettingsSettled && program_.toolWindowsCreated()) {
        TFpad_input& pad = program_.handwritingPadWindow();
        if (pad.CheckBox4->Checked()) {
            pad.Image1->setWidth(Width());
            pad.Image1->setHeight(Height());
        }
    }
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
    if (SettingsSettled) {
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
    if (CheckBox67->Checked() && SettingsSettled)
        AutoAdjustDisplayMetrics();
}

} // namespace mirelo::display
