// The karaoke colouring of the caption screen in line mode: after each
// frame, the rows above the karaoke line and the karaoke line up to the
// karaoke remote's slider are painted over in its line colour, on the
// framed screen or on the Image2 side. The geometry and the merge painting
// are the suite's; the remote window moves the karaoke line.
#include "suite/caption/karaoke_wipe.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"

namespace mirelo::display {

namespace {

void paintOn(Tvesk2e& w, ui::Image& target)
{
    TForm7& karaoke = w.program().karaokeRemoteWindow();
    const caption::KaraokeWipe wipe =
        caption::karaokeWipe(w.KaraokeLine, w.ShownLine, w.DisplayRows, w.LineStartSpacing,
                             w.SubStep * w.LineStartStep, w.Width(), karaoke.TrackBar1->Position());
    caption::paintKaraokeWipe(target.Picture(), wipe, karaoke.ColorDialog1.Color, w.RichEdit2->color());
}

} // namespace

bool Tvesk2e::karaokeLineModeShowing() const
{
    return program_.toolWindowsCreated() && program_.karaokeRemoteWindow().CheckBox58->Checked();
}

bool Tvesk2e::karaokeCharModeShowing() const
{
    return program_.toolWindowsCreated() && program_.karaokeRemoteWindow().CheckBox2->Checked();
}

void Tvesk2e::PaintKaraokeOverlay()
{
    if (karaokeLineModeShowing())
        paintOn(*this, *Image1);
}

void Tvesk2e::PaintKaraokeOverlaySub()
{
    if (karaokeLineModeShowing())
        paintOn(*this, image2Target());
}

} // namespace mirelo::display
