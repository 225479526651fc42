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

// A karaoke line scrolled off the top moves to the top row's line.
void paintOn(Tvesk2e& w, int& karaokeLine, ui::Image& target)
{
    TForm7& karaoke = w.program().karaokeRemoteWindow();
    const caption::KaraokeWipe wipe =
        caption::karaokeWipe(karaokeLine, w.Screen.scroll().ShownLine, w.Screen.scroll().DisplayRows, w.Screen.scroll().LineStartSpacing,
                             w.Screen.scroll().SubStep * w.Screen.scroll().LineStartStep, w.Width(), karaoke.TrackBar1->Position());
    caption::paintKaraokeWipe(target.Picture(), wipe, karaoke.ColorDialog1.Color, w.RichEdit2->color());
}

} // namespace

bool karaokeLineModeShowing(const Tvesk2e& w)
{
    return w.program().toolWindowsCreated() && w.program().karaokeRemoteWindow().CheckBox58->Checked();
}

bool karaokeCharModeShowing(const Tvesk2e& w)
{
    return w.program().toolWindowsCreated() && w.program().karaokeRemoteWindow().CheckBox2->Checked();
}

void Tvesk2e::PaintKaraokeOverlay()
{
    if (karaokeLineModeShowing(*this))
        paintOn(*this, KaraokeLine, *Image1);
}

void Tvesk2e::PaintKaraokeOverlaySub()
{
    if (karaokeLineModeShowing(*this))
        paintOn(*this, KaraokeLine, image2Target());
}

} // namespace mirelo::display
