// Fonts and colours of the display and of the monitor and input parts
// (page "表示１", groups "表示部" and "モニター部＆入力部").
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"

#include <vector>

namespace mirelo::older {

using text::sj;

namespace {

const char* const kFontColourNotice =
    "「フォント色」ボタンで中間色を指定していると\nフォントパレットの色指定部は正しい色を表示できません。\n"
    "この状態でフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、\n色指定部で表示されている色は反映されません。\n"
    "色指定がうまく行かない時は、一度、色指定を変えてからｏｋボタンを押してください。";

const char* const kColourPaletteNotice =
    "ここで指定した色が、フォントパレットの色指定に無い中間色の場合は、\nフォントパレットの色指定部の表示色は変化しません。\n"
    "この状態でフォントパレットでフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、\n"
    "フォントパレットの色指定部で表示されている色は反映されません。\n"
    "色パレットで色指定した後、フォントパレットで色指定がうまく行かない時は、\n"
    "一度、フォントパレットで色指定を変えてからｏｋボタンを押してください。";

// The boxes that share the input font and colour: the input and monitor
// parts, and the sub-input window's boxes once it is made.
std::vector<ui::RichEdit*> inputBoxes(Tvesk2e& w)
{
    // The list is built anew at each call because the sub-input window's box joins only once the
    // tool windows exist; before that the two main-window boxes are handled alone.
    std::vector<ui::RichEdit*> boxes{w.RichEdit1, w.RichEdit27};
    if (w.program().toolWindowsCreated() && w.program().subInputWindow().RichEdit1)
        boxes.push_back(w.program().subInputWindow().RichEdit1);
    return boxes;
}

} // namespace

void Tvesk2e::Button1Click()
{
    if (FontDialog1.Execute(services_.dialogs)) {
        RichEdit2->setFont(FontDialog1.Font);
        for (ui::Image* image : {Image1, Image2})
            image->Picture().Canvas().Font = FontDialog1.Font;
        Memo3->setFont(FontDialog1.Font);
        // The colour palette follows the font's colour, so Button49Click() starts from it; that
        // method does the reverse for the font dialog.
        ColorDialog3.Color = FontDialog1.Font.Color;
        tell(sj(kFontColourNotice));
    }
    // Confirmed or not, rows and spacing follow the font.
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    RichEdit2->setColor(ColorDialog1.Color);
    // Filled at the window's size, to which FormResize() also sets the images; the fill paints
    // over the captions, so the screen is redrawn after it.
    for (ui::Image* image : {Image1, Image2})
        ui::fillOneColour(image->Picture(), ColorDialog1.Color, Width(), Height());
    RedrawScreen1();
}

void Tvesk2e::Button49Click()
{
    if (!ColorDialog3.Execute(services_.dialogs))
        return;
    // A copy of the current font with just the colour replaced: face and size stay, so rows and
    // spacing need no new calculation.
    ui::FontSpec f = RichEdit2->font();
    f.Color = ColorDialog3.Color;
    RichEdit2->setFont(f);
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Font.Color = ColorDialog3.Color;
    ui::FontSpec m = Memo3->font();
    m.Color = ColorDialog3.Color;
    Memo3->setFont(m);
    FontDialog1.Font.Color = ColorDialog3.Color;
    tell(sj(kColourPaletteNotice));
}

void Tvesk2e::Button3Click()
{
    if (FontDialog2.Execute(services_.dialogs)) {
        for (ui::RichEdit* box : inputBoxes(*this))
            box->setFont(FontDialog2.Font);
        ColorDialog4.Color = FontDialog2.Font.Color;
        tell(sj(kFontColourNotice));
    }
    // Runs after a cancel too: TabSheet1 comes to the front, and the metrics are worked out again
    // if CheckBox67 is checked.
    PageControl1->setActivePage(TabSheet1);
    AutoAdjustDisplayMetrics();
}

// Sets the background of the input boxes; unlike in Button2Click() no screen image is involved, so
// nothing is redrawn.
void Tvesk2e::Button4Click()
{
    if (!ColorDialog2.Execute(services_.dialogs))
        return;
    for (ui::RichEdit* box : inputBoxes(*this))
        box->setColor(ColorDialog2.Color);
}

void Tvesk2e::Button81Click()
{
    if (!ColorDialog4.Execute(services_.dialogs))
        return;
    // Each box's own font is read and written back, so boxes with different sizes keep them.
    for (ui::RichEdit* box : inputBoxes(*this)) {
        ui::FontSpec f = box->font();
        f.Color = ColorDialog4.Color;
        box->setFont(f);
    }
    // Keeps the font dialog in step; Button3Click() applies that dialog's whole font, colour
    // included, and could otherwise bring the old colour back.
    FontDialog2.Font.Color = ColorDialog4.Color;
    tell(sj(kColourPaletteNotice));
}

} // namespace mirelo::older
