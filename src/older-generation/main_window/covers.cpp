// The two background pictures of the frameless screen (page "表示２", group
// "背景のビットマップ"), the switch between them by a right click, moving
// the window by dragging its screen, and the desktop cover in one colour or
// with a picture (page "表示１", group "デスクトップをカバー").
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/desktop_cover_window.h"
#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"

namespace mirelo::older {

using text::sj;

namespace {

// The shared bitmap dialog, as designed.
bool choosePicture(Tvesk2e& w)
{
    w.OpenPictureDialog1.prepare("bmp", "背景.bpm", "ビットマップ|*.bmp", w.ProgramFolder);
    return w.OpenPictureDialog1.Execute(w.services().dialogs);
}

// The chosen picture decoded aside: a file that is missing or does not
// decode raises the file error (the application reports it) and every
// picture keeps what it had.
ui::Bitmap loadChosenPicture(Tvesk2e& w, const Bytes& name)
{
    ui::Bitmap loaded;
    switch (ui::loadPictureFile(loaded, w.OpenPictureDialog1.Path.string())) {
    case ui::PictureLoad::Loaded: break;
    case ui::PictureLoad::NotAPicture: throw ui::FileError(name + sj(" は画像として読み込めません。"));
    case ui::PictureLoad::TooLarge: throw ui::pictureTooLargeError(name);
    }
    return loaded;
}

// "背景１読込", "背景２読込": into use and into the preview; the slot of
// the right-click switch stays.
void loadBackground(Tvesk2e& w, ui::Image& preview, ui::Label& label)
{
    if (!choosePicture(w))
        return;
    const Bytes name = ui::chosenFileName(w.OpenPictureDialog1.Path);
    const ui::Bitmap loaded = loadChosenPicture(w, name);
    w.Image3->Picture() = loaded;
    preview.Picture() = loaded;
    preview.Invalidate();
    label.setCaption(name);
    w.CheckBox15->setChecked(true);
}

// The cover over the whole primary screen; then the main window in front.
void showCover(Tvesk2e& w, const std::function<void(ui::Image&)>& paint)
{
    TForm9& cover = w.program().desktopCoverWindow();
    const app::ScreenGeometry screen = w.services().screens.primary();
    ui::placeDesktopCover(cover, *cover.Image1, ui::Rect{0, 0, screen.width, screen.height});
    paint(*cover.Image1);
    cover.Image1->Invalidate();
    cover.Show();
    w.Show();
    w.BringToFront();
}

} // namespace

void Tvesk2e::Button41Click() { loadBackground(*this, *Image5, *Label152); }

void Tvesk2e::Button94Click() { loadBackground(*this, *Image6, *Label182); }

void Tvesk2e::Button93Click()
{
    Image3->Picture() = Image4->Picture();
    Image5->Picture() = Image4->Picture();
    Image5->Invalidate();
    Label152->setCaption(sj("内蔵矢印"));
    CheckBox15->setChecked(true);
}

void Tvesk2e::Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int, int)
{
    if (button != ui::MouseButton::Right && !shift.right)
        return;
    if (shift.shift) {
        ShowScreenCursor(ui::Cursor::Default);
        CheckBox68->setChecked(false);
        return;
    }
    if (BackgroundSlot == 1) {
        Image3->Picture() = Image6->Picture();
        BackgroundSlot = 2;
    } else {
        Image3->Picture() = Image5->Picture();
        BackgroundSlot = 1;
    }
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Image2MouseMove(ui::MouseShift shift, int x, int y)
{
    if (!shift.left || !CheckBox17->Checked())
        return;
    const caption::Nudge n = caption::nudgeFor(x, y);
    if (n.dx != 0 || n.dy != 0)
        setBounds(Left() + n.dx, Top() + n.dy, Width(), Height());
}

void Tvesk2e::CheckBox30Click()
{
    if (!program_.toolWindowsCreated())
        return;
    if (!CheckBox30->Checked()) {
        program_.desktopCoverWindow().Hide();
        return;
    }
    CheckBox31->setChecked(false);
    showCover(*this, [this](ui::Image& image) { ui::paintCoverColour(image, ColorDialog5.Color); });
}

void Tvesk2e::Button7Click()
{
    CheckBox30->setChecked(false);
    if (!ColorDialog5.Execute(services_.dialogs) || !program_.toolWindowsCreated())
        return;
    ui::Canvas& c = program_.desktopCoverWindow().Image1->Picture().Canvas();
    c.Pen.Color = ColorDialog5.Color;
    c.Brush.Color = ColorDialog5.Color;
}

void Tvesk2e::CheckBox31Click()
{
    if (!program_.toolWindowsCreated())
        return;
    if (!CheckBox31->Checked()) {
        program_.desktopCoverWindow().Hide();
        return;
    }
    CheckBox30->setChecked(false);
    showCover(*this, [this](ui::Image& image) {
        ui::Bitmap& picture = image.Picture();
        picture.setSize(image.Width(), image.Height());
        picture.Canvas().StretchDraw(ui::Rect{0, 0, image.Width(), image.Height()}, Image7->Picture());
    });
}

void Tvesk2e::Button78Click()
{
    CheckBox31->setChecked(false);
    if (!choosePicture(*this))
        return;
    const Bytes name = ui::chosenFileName(OpenPictureDialog1.Path);
    Image7->Picture() = loadChosenPicture(*this, name);
    Image7->Invalidate();
    Label6->setCaption(name);
}

} // namespace mirelo::older
