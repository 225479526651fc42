// Fonts and colours of the display part and of the monitor and input parts,
// the outline's colour and width, the colours of the option pages of every
// window, and the spinners of the rows of the monitor and input parts. Each
// font or colour lives in the controls that show it and in the dialog that
// chose it; the renderers read the controls when they draw.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "display-edition/tool_windows/web_cover_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::intToStr;
using text::sj;

namespace {

// The font palette cannot show a colour it has no swatch for: the user is
// told how to get a chosen colour through.
const char* const kFontPaletteNote =
    "「フォント色」ボタンで中間色を指定していると\nフォントパレットの色指定部は正しい色を表示できません。\n"
    "この状態でフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、\n色指定部で表示されている色は反映されません。\n"
    "色指定がうまく行かない時は、一度、色指定を変えてからｏｋボタンを押してください。";

const char* const kColourPaletteNote =
    "ここで指定した色が、フォントパレットの色指定に無い中間色の場合は、\nフォントパレットの色指定部の表示色は変化しません。\n"
    "この状態でフォントパレットでフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、\n"
    "フォントパレットの色指定部で表示されている色は反映されません。\n"
    "色パレットで色指定した後、フォントパレットで色指定がうまく行かない時は、\n"
    "一度、フォントパレットで色指定を変えてからｏｋボタンを押してください。";

} // namespace

void fillPicture(ui::Bitmap& b, ui::Color colour, int width, int height) { ui::fillOneColour(b, colour, width, height); }

namespace {

void takeFontColour(ui::Control& c, ui::Color colour)
{
    ui::FontSpec f = c.font();
    f.Color = colour;
    c.setFont(f);
}

} // namespace

void createFontControls(Tvesk2e& w)
{
    // Page "表示１": the display part's font and colours at the right edge,
    // one above the other.
    ui::TabSheet* d = w.TabDisplay1;
    auto* screen = place<ui::GroupBox>(d, "GroupBox45", 514, 4, 118, 100, sj("表示部の文字"));
    w.Button1 = place<ui::Button>(screen, "Button1", 8, 18, 100, 24, sj("フォント"));
    w.Button49 = place<ui::Button>(screen, "Button49", 8, 44, 100, 24, sj("ﾌｫﾝﾄ色"));
    w.Button2 = place<ui::Button>(screen, "Button2", 8, 70, 100, 24, sj("背景色"));
    // In the button's place while line karaoke shows (karaoke_wipe.cpp).
    w.Label281 = place<ui::Label>(d, "Label281", 514, 106, 118, 44, sj("カラオケ風色変え時は、背景色は白固定です。"));
    w.Label281->setWordWrap(true);
    w.Label281->Hide();
    // The outline's spinner and colour beside its width.
    w.UpDown3 = place<ui::UpDown>(w.Edit21->Parent(), "UpDown3", w.Edit21->Left() + w.Edit21->Width(), w.Edit21->Top(), 16, 22,
                                0, 100, 2);
    w.Button8 = place<ui::Button>(w.Edit21->Parent(), "Button8", 182, 18, 60, 24, sj("色指定"));
    // The rows of the monitor and input parts have their spinners.
    w.UpDown1 = place<ui::UpDown>(w.Edit6->Parent(), "UpDown1", w.Edit6->Left() + w.Edit6->Width(), w.Edit6->Top(), 16, 22, 0,
                                100, 1);
    w.UpDown2 = place<ui::UpDown>(w.Edit96->Parent(), "UpDown2", w.Edit96->Left() + w.Edit96->Width(), w.Edit96->Top(), 16,
                                22, 0, 100, 1);
    auto* parts = place<ui::GroupBox>(d, "GroupBox42", 260, 190, 250, 50, sj("モニター部＆入力部の文字"));
    w.Button3 = place<ui::Button>(parts, "Button3", 8, 18, 70, 24, sj("フォント"));
    w.Button81 = place<ui::Button>(parts, "Button81", 82, 18, 70, 24, sj("ﾌｫﾝﾄ色"));
    w.Button4 = place<ui::Button>(parts, "Button4", 156, 18, 70, 24, sj("背景色"));
    auto* pages = place<ui::GroupBox>(d, "GroupBox43", 260, 244, 250, 50, sj("設定ページ"));
    w.Button69 = place<ui::Button>(pages, "Button69", 8, 18, 70, 24, sj("背景色"));
    w.Button70 = place<ui::Button>(pages, "Button70", 82, 18, 80, 24, sj("説明文色"));

    // The dialogs open on what the controls show as designed.
    w.FontDialog1.Font = w.RichEdit2->font();
    w.ColorDialog7.Color = w.RichEdit2->font().Color;
    w.ColorDialog1.Color = w.RichEdit2->color();
    w.FontDialog2.Font = w.RichEdit1->font();
    w.ColorDialog9.Color = w.RichEdit1->font().Color;
    w.ColorDialog2.Color = w.RichEdit1->color();
    w.ColorDialog4.Color = w.color();
    w.ColorDialog8.Color = ui::clBlack;

    w.Button1->OnClick = [&w]() { w.Button1Click(); };
    w.Button2->OnClick = [&w]() { w.Button2Click(); };
    w.Button3->OnClick = [&w]() { w.Button3Click(); };
    w.Button4->OnClick = [&w]() { w.Button4Click(); };
    w.Button49->OnClick = [&w]() { w.Button49Click(); };
    w.Button81->OnClick = [&w]() { w.Button81Click(); };
    w.Button8->OnClick = [&w]() { w.Button8Click(); };
    w.Button69->OnClick = [&w]() { w.Button69Click(); };
    w.Button70->OnClick = [&w]() { w.Button70Click(); };
    w.UpDown3->OnClick = [&w]() { w.UpDown3Click(); };
    w.UpDown1->OnClick = [&w]() { w.UpDown1Click(); };
    w.UpDown2->OnClick = [&w]() { w.UpDown2Click(); };
}

void Tvesk2e::Button1Click()
{
    if (FontDialog1.Execute(services_.dialogs)) {
        const ui::FontSpec f = FontDialog1.Font;
        RichEdit2->setFont(f);
        for (ui::Image* image : {Image1, Image2, program_.secondMonitorWindow().Image2})
            image->Picture().Canvas().Font = f;
        ColorDialog7.Color = f.Color;
        // Plain text of tagged rows, and rows inside a ruby, take the new
        // colour and size, whatever tags above the screen had set.
        Screen.tagRows().takeFontColour(f.Color);
        Screen.tagRows().takeFontSize(f.Size);
        warn(sj("指定が表示に反映されない時は、「再」ボタン(枠なしは、F2キー)を押してください。\n\n") + sj(kFontPaletteNote));
        Memo3->setFont(f);
    }
    // Also after a cancel: the screen starts over on the font it has, with
    // nothing left pending.
    AutoAdjustDisplayMetrics();
    if (Screen.scroll().Accelerating) {
        Screen.scroll().Accelerating = false;
        Edit9->setText(intToStr(Screen.scroll().BaseStep));
    }
    Screen.scroll().LineCount = RichEdit2->lineCount();
    Screen.scroll().ShownLine = Screen.scroll().LineCount;
    Screen.scroll().SubStep = 0;
    RedrawScreen1();
    RedrawScreen2();
    // A pad that writes in the text colour writes in the one shown.
    TFpad_input& pad = program_.handwritingPadWindow();
    if (pad.penIsText())
        pad.takeTextColour(RichEdit2->font().Color);
}

void Tvesk2e::Button49Click()
{
    if (!ColorDialog7.Execute(services_.dialogs))
        return;
    const ui::Color c = ColorDialog7.Color;
    takeFontColour(*RichEdit2, c);
    for (ui::Image* image : {Image1, Image2, program_.secondMonitorWindow().Image2})
        image->Picture().Canvas().Font.Color = c;
    FontDialog1.Font.Color = c;
    Screen.tagRows().takeFontColour(c);
    warn(sj(kColourPaletteNote));
    takeFontColour(*Memo3, c);
    TFpad_input& pad = program_.handwritingPadWindow();
    if (pad.penIsText())
        pad.takeTextColour(c);
}

void Tvesk2e::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    const ui::Color c = ColorDialog1.Color;
    RichEdit2->setColor(c);
    for (ui::Image* image : {Image1, Image2, program_.secondMonitorWindow().Image2}) {
        fillPicture(image->Picture(), c, Width(), Height());
        image->Invalidate();
    }
    RedrawScreen1();
    if (CheckBox38->Checked()) {
        ClearBackground1();
        RedrawScreen1();
        RedrawScreen2();
    }
    // The pad's sheets are cleared in the new background; a pen that
    // writes in the background colour erases in the new one.
    TFpad_input& pad = program_.handwritingPadWindow();
    if (pad.penIsBackground())
        pad.takeTextColour(c);
    pad.takeBackgroundColour(c);
    pad.ClearHandwriting();
    // The picture slots keep the colour they were cleared in.
}

void Tvesk2e::Button3Click()
{
    if (FontDialog2.Execute(services_.dialogs)) {
        RichEdit1->setFont(FontDialog2.Font);
        RichEdit27->setFont(FontDialog2.Font);
        ColorDialog9.Color = FontDialog2.Font.Color;
        warn(sj(kFontPaletteNote));
    }
    LayoutInputArea();
    PageControl1->setActivePage(TabSheet1);
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button81Click()
{
    if (!ColorDialog9.Execute(services_.dialogs))
        return;
    const ui::Color c = ColorDialog9.Color;
    takeFontColour(*RichEdit1, c);
    takeFontColour(*RichEdit27, c);
    FontDialog2.Font.Color = c;
    warn(sj(kColourPaletteNote));
}

void Tvesk2e::Button4Click()
{
    if (!ColorDialog2.Execute(services_.dialogs))
        return;
    RichEdit1->setColor(ColorDialog2.Color);
    RichEdit27->setColor(ColorDialog2.Color);
}

void Tvesk2e::Button8Click()
{
    if (!ColorDialog8.Execute(services_.dialogs))
        return;
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::CheckBox9Click()
{
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Edit21Change()
{
    // A width that is not a number is reported here and the outline keeps
    // the width it had.
    RowValues.setOutlineWidth(text::strToInt(Edit21->Text()));
    RedrawScreen1();
    RedrawScreen2();
    ui::followEdit(*UpDown3, *Edit21);
}

std::vector<ui::Form*> optionWindows(Tvesk2e& w)
{
    Siblings& p = w.program();
    return {&w,                         &p.eightPersonMonitorWindow(), &p.slidePreRollWindow(),
            &p.webCoverWindow(),        &p.functionKeyMemoWindow(),    &p.liaisonWindow(),
            &p.karaokeRemoteWindow(),   &p.desktopCoverWindow(),       &p.remoteSettingsWindow(),
            &p.telopWindow(),           &p.rubySenderWindow()};
}

void Tvesk2e::Button69Click()
{
    if (!ColorDialog4.Execute(services_.dialogs))
        return;
    for (ui::Form* w : optionWindows(*this))
        w->setColor(ColorDialog4.Color);
    // Hidden and shown again, so that every page repaints in the colour.
    if (Visible()) {
        Hide();
        Show();
    }
}

void Tvesk2e::Button70Click()
{
    if (!ColorDialog4.Execute(services_.dialogs))
        return;
    for (ui::Form* w : optionWindows(*this))
        takeFontColour(*w, ColorDialog4.Color);
    SetExplanationTextColor(ColorDialog4.Color);
}

void Tvesk2e::UpDown3Click() { ui::writePositionInto(*UpDown3, *Edit21); }
void Tvesk2e::UpDown1Click() { ui::writePositionInto(*UpDown1, *Edit6); }
void Tvesk2e::UpDown2Click() { ui::writePositionInto(*UpDown2, *Edit96); }

} // namespace mirelo::display
