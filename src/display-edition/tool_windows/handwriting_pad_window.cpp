#include "display-edition/tool_windows/handwriting_pad_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/image.h"

namespace mirelo::display {

using text::sj;

TFpad_input::TFpad_input(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fpad_input", "手書き")
{
    setFormStyle(Style::StayOnTop);
    NMUDP1 = &main_.LanStation.open(PortRole::Pen, nullptr);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 470, 100);
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 8, 8, 220, 20, sj("パートナーから受信する。"));
    CheckBox4 = place<ui::CheckBox>(Panel1, "CheckBox4", 8, 30, 272, 20, sj("メインウィンドの「枠なし」画面に表示する。"));
    CheckBox2 = place<ui::CheckBox>(Panel1, "CheckBox2", 8, 52, 272, 20, sj("カットシートを固定の大きさにする。"));
    CheckBox3 = place<ui::CheckBox>(Panel1, "CheckBox3", 8, 74, 220, 20, sj("パートナーに送信する。"));
    static const char* const widths[8] = {"１", "２", "４", "８", "16", "32", "64", "128"};
    // The pen's widths and colours at the right of the switches, four
    // buttons a row.
    auto* widthGroup = place<ui::Panel>(Panel1, "Panel3", 284, 4, 182, 44);
    for (int i = 0; i < 8; ++i) {
        PenWidthButtons[static_cast<std::size_t>(i)] = place<ui::RadioButton>(
            widthGroup, ("RadioButton" + std::to_string(6 + i)).c_str(), 2 + (i % 4) * 44, 2 + (i / 4) * 20, 44, 20, sj(widths[i]));
        PenWidthButtons[static_cast<std::size_t>(i)]->OnClick = [this, i]() { penWidthClick(1 << i); };
    }
    static const char* const colours[7] = {"文字", "背景", "赤", "青", "黄", "黒", "白"};
    static const int colourNames[7] = {1, 2, 3, 4, 5, 14, 15};
    auto* colourGroup = place<ui::Panel>(Panel1, "Panel4", 284, 50, 182, 44);
    for (int i = 0; i < 7; ++i) {
        PenColourButtons[static_cast<std::size_t>(i)] =
            place<ui::RadioButton>(colourGroup, ("RadioButton" + std::to_string(colourNames[i])).c_str(), 2 + (i % 4) * 44,
                                   2 + (i / 4) * 20, 44, 20, sj(colours[i]));
        PenColourButtons[static_cast<std::size_t>(i)]->OnClick = [this, i]() { penColourClick(i + 1); };
    }
    Image1 = place<ui::Image>(this, "Image1", 0, 100, 470, 300);
    Image2 = place<ui::Image>(this, "Image2", 0, 100, 100, 100);
    Image2->Hide();
}

void TFpad_input::checkPenWidth(int width)
{
    for (int i = 0; i < 8; ++i)
        if (width == (1 << i))
            PenWidthButtons[static_cast<std::size_t>(i)]->setChecked(true);
}

void TFpad_input::checkPenColour(int colour)
{
    if (colour >= 1 && colour <= 7)
        PenColourButtons[static_cast<std::size_t>(colour - 1)]->setChecked(true);
}

// The pen itself and what goes to the partner come with the pad's drawing;
// a change the partner made is not sent back to it.
void TFpad_input::penWidthClick(int width)
{
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Width = width;
    main_.takePenBackFromPartner();
}

void TFpad_input::penColourClick(int index)
{
    // "文字" and "背景" are the caption screen's own colours.
    static const ui::Color fixed[5] = {0x0000FF, 0xFF0000, 0x00FFFF, 0x000000, 0xFFFFFF};
    const ui::Color c = index == 1   ? main_.RichEdit2->font().Color
                        : index == 2 ? main_.RichEdit2->color()
                                     : fixed[index - 3];
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Color = c;
    main_.takePenBackFromPartner();
}

void TFpad_input::ClearHandwriting()
{
    const ui::Color background = main_.RichEdit2->color();
    for (ui::Image* image : {Image1, Image2}) {
        ui::Canvas& c = image->Picture().Canvas();
        const ui::Color pen = c.Pen.Color;
        fillPicture(image->Picture(), background, image->Width(), image->Height());
        c.Pen.Color = pen;
        image->Invalidate();
    }
}

void TFpad_input::ClearCutSheet()
{
    ui::Canvas& c = Image2->Picture().Canvas();
    const ui::Color pen = c.Pen.Color;
    fillPicture(Image2->Picture(), main_.RichEdit2->color(), Image2->Width(), Image2->Height());
    c.Pen.Color = pen;
    Image2->Invalidate();
}

void TFpad_input::StopScrollForHandwriting()
{
    main_.Screen.holdScroll();
    main_.RedrawScreen1();
    main_.RedrawScreen2();
    if (main_.MemberTable.HasPartner && CheckBox3->Checked())
        sendSettingsReply(main_, {sj("624:true:「手書き」ウインドのスクロール停止命令")});
}

void TFpad_input::ResumeScrollAfterHandwriting()
{
    main_.Screen.releaseScroll();
    if (main_.MemberTable.HasPartner && CheckBox3->Checked())
        sendSettingsReply(main_, {sj("625:true:「手書き」ウインドのスクロール停止命令")});
}

void TFpad_input::takeTextColour(ui::Color c)
{
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Pen.Color = c;
}

void TFpad_input::takeBackgroundColour(ui::Color c)
{
    for (ui::Image* image : {Image1, Image2})
        image->Picture().Canvas().Brush.Color = c;
}

} // namespace mirelo::display
