// The two background pictures of the caption screen (page "表示２", group
// "背景のビットマップ"): their thumbnails and name labels, the current
// background, and clearing a picture to the display's background colour.
#include "display-edition/main_window/main_window.h"
#include "suite/caption/scroll_frame.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

namespace {

// The size a blank background takes: that of the built-in picture.
constexpr int kBlankWidth = 73;
constexpr int kBlankHeight = 53;

} // namespace

void Tvesk2e::createBackgroundControls()
{
    auto* group = place<ui::GroupBox>(TabDisplay2, "GroupBox38", 340, 174, 220, 120, sj("背景のビットマップ"));
    Image5 = place<ui::Image>(group, "Image5", 8, 18, 73, 57);
    Image5->setStretch(true);
    Label152 = place<ui::Label>(group, "Label152", 8, 77, 100, 14, sj("読み込み無し"));
    Button95 = place<ui::Button>(group, "Button95", 8, 93, 60, 22, sj("消去"));
    Image6 = place<ui::Image>(group, "Image6", 112, 18, 73, 57);
    Image6->setStretch(true);
    Label182 = place<ui::Label>(group, "Label182", 112, 77, 100, 14, sj("読み込み無し"));
    Button96 = place<ui::Button>(group, "Button96", 112, 93, 60, 22, sj("消去"));
    // The current background and the built-in picture are never shown.
    Image3 = place<ui::Image>(group, "Image3", 0, 0, kBlankWidth, kBlankHeight);
    Image3->setVisible(false);
    Image4 = place<ui::Image>(group, "Image4", 0, 0, kBlankWidth, kBlankHeight);
    Image4->setVisible(false);
    Image4->Picture().setSize(kBlankWidth, kBlankHeight);
    caption::fillFrame(Image4->Picture(), ui::clWhite);

    Button95->OnClick = [this]() { ClearBackground1(); };
    Button96->OnClick = [this]() { ClearBackground2(); };
}

void Tvesk2e::clearBackground(ui::Image& picture, ui::Label& label)
{
    // A blank picture of the built-in one's size in the background colour;
    // where it is composed under the rows it is stretched to the screen.
    ui::Bitmap blank = Image4->Picture();
    caption::fillFrame(blank, RichEdit2->color());
    picture.Picture() = blank;
    Image3->Picture() = blank;
    picture.Invalidate();
    label.setCaption(sj("消去"));
}

void Tvesk2e::ClearBackground1() { clearBackground(*Image5, *Label152); }

void Tvesk2e::ClearBackground2() { clearBackground(*Image6, *Label182); }

} // namespace mirelo::display
