// The two background pictures of the caption screen (page "表示２", group
// "背景のビットマップ"): their thumbnails and name labels, loading and
// clearing them, the built-in arrow, the background switch, and the base
// layer they give the composed screen.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "suite/caption/builtin_arrow.h"
#include "suite/caption/scroll_frame.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

namespace {

void clearBackground(Tvesk2e& w, ui::Image& picture, ui::Label& label)
{
    // A blank picture of the built-in one's size in the background colour;
    // where it is composed under the rows it is stretched to the screen.
    ui::Bitmap blank = w.Image4->Picture();
    caption::fillFrame(blank, w.RichEdit2->color());
    picture.Picture() = blank;
    w.Image3->Picture() = blank;
    picture.Invalidate();
    label.setCaption(sj("消去"));
}

// "背景１読込" and "背景２読込": which picture, its image and label, and
// whether a load of a picture of another kind still turns the background on
// (picture 1 does).
void loadBackground(Tvesk2e& w, ui::Image& picture, ui::Label& label, bool switchOnWhateverTheKind)
{
    if (!choosePictureFile(w))
        return;
    // The name shows at once; its extension decides the kind. A background
    // may come from any folder.
    const Bytes name = ui::chosenFileName(w.OpenDialog1.Path);
    label.setCaption(name);
    // Decoded aside first: a file that is missing or does not decode raises
    // (the application reports it), and both pictures keep what they had.
    ui::Bitmap loaded;
    const bool isPicture = ui::pictureKindOf(name) != ui::PictureKind::None;
    if (isPicture && loadPicture(w, loaded, w.OpenDialog1.Path, sys::FollowLinks::Yes) == ui::PictureLoad::TooLarge)
        throw ui::pictureTooLargeError(name);
    if (isPicture) {
        w.Image3->Picture() = loaded;
        picture.Picture() = loaded;
        picture.Invalidate();
    }
    if (!isPicture && !switchOnWhateverTheKind)
        return;
    if (!w.CheckBox15->Checked())
        w.CheckBox15->setChecked(true);
    else if (switchOnWhateverTheKind && w.CheckBox38->Checked()) {
        w.RedrawScreen1();
        w.RedrawScreen2();
    }
}

} // namespace


namespace {

// The built-in picture, also the size a blank background takes.
constexpr int kBlankWidth = caption::kArrowWidth;
constexpr int kBlankHeight = caption::kArrowHeight;
using caption::drawBuiltInArrow;

} // namespace

void createBackgroundControls(Tvesk2e& w)
{
    auto* group = place<ui::GroupBox>(w.TabDisplay2, "GroupBox38", 340, 174, 290, 144, sj("背景のビットマップ"));
    w.Image5 = place<ui::Image>(group, "Image5", 8, 18, 73, 57);
    w.Image5->setStretch(true);
    w.Button93 = place<ui::Button>(group, "Button93", 86, 18, 44, 22, sj("矢印"));
    w.Label152 = place<ui::Label>(group, "Label152", 8, 77, 130, 14, sj("読み込み無し"));
    w.Button41 = place<ui::Button>(group, "Button41", 8, 93, 76, 22, sj("背景１読込"));
    w.Button95 = place<ui::Button>(group, "Button95", 88, 93, 44, 22, sj("消去"));
    w.Image6 = place<ui::Image>(group, "Image6", 148, 18, 73, 57);
    w.Image6->setStretch(true);
    w.Label182 = place<ui::Label>(group, "Label182", 148, 77, 130, 14, sj("読み込み無し"));
    w.Button94 = place<ui::Button>(group, "Button94", 148, 93, 76, 22, sj("背景２読込"));
    w.Button96 = place<ui::Button>(group, "Button96", 228, 93, 44, 22, sj("消去"));
    w.CheckBox15 = place<ui::CheckBox>(group, "CheckBox15", 8, 118, 132, 20, sj("背景表示(JPG可）"));
    w.CheckBox17 = place<ui::CheckBox>(group, "CheckBox17", 148, 118, 132, 20, sj("左クリック移動"));
    // The current background and the built-in picture are never shown.
    w.Image3 = place<ui::Image>(group, "Image3", 0, 0, kBlankWidth, kBlankHeight);
    w.Image3->setVisible(false);
    w.Image4 = place<ui::Image>(group, "Image4", 0, 0, kBlankWidth, kBlankHeight);
    w.Image4->setVisible(false);
    drawBuiltInArrow(w.Image4->Picture());

    w.Button41->OnClick = [&w]() { w.Button41Click(); };
    w.Button94->OnClick = [&w]() { w.Button94Click(); };
    w.Button93->OnClick = [&w]() { w.Button93Click(); };
    w.Button95->OnClick = [&w]() { w.ClearBackground1(); };
    w.Button96->OnClick = [&w]() { w.ClearBackground2(); };
    w.CheckBox15->OnClick = [&w]() { w.CheckBox15Click(); };
}

void Tvesk2e::ClearBackground1() { clearBackground(*this, *Image5, *Label152); }

void Tvesk2e::ClearBackground2() { clearBackground(*this, *Image6, *Label182); }

bool choosePictureFile(Tvesk2e& w)
{
    w.OpenDialog1.prepare("bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*",
                          w.Startup.programFolder());
    return w.OpenDialog1.Execute(w.services().dialogs);
}

void Tvesk2e::Button41Click() { loadBackground(*this, *Image5, *Label152, true); }

void Tvesk2e::Button94Click() { loadBackground(*this, *Image6, *Label182, false); }

void Tvesk2e::Button93Click()
{
    Image3->Picture() = Image4->Picture();
    Image5->Picture() = Image4->Picture();
    Image5->Invalidate();
    Label152->setCaption(sj("内蔵矢印"));
    CheckBox15->setChecked(true);
}

void Tvesk2e::CheckBox15Click()
{
    // The frameless screen shows the change at its next drawing; the second
    // monitor's is repainted now.
    if (CheckBox38->Checked()) {
        RedrawScreen1();
        RedrawScreen2();
    }
}

void BackgroundSwitch::SwitchBackground()
{
    if (ShownBackground == 1) {
        w_.Image3->Picture() = w_.Image6->Picture();
        ShownBackground = 2;
    } else {
        w_.Image3->Picture() = w_.Image5->Picture();
        ShownBackground = 1;
    }
    w_.RedrawScreen1();
    w_.RedrawScreen2();
}

void Tvesk2e::CompositeOverlay()
{
    ui::Canvas& c = Image1->Picture().Canvas();
    const ui::Rect screen{0, 0, Image1->Width(), Image1->Height()};
    if (program_.toolWindowsCreated()) {
        TFpad_input& pad = program_.handwritingPadWindow();
        if (pad.CheckBox4->Checked()) {
            // The stage has the screen's size: one to one.
            c.CopyRect(screen, pad.Image1->Picture().Canvas(), screen);
            return;
        }
    }
    c.StretchDraw(screen, Image3->Picture());
}

} // namespace mirelo::display
