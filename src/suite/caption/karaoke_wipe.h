#pragma once
// The line-mode karaoke wipe over a caption screen: every row above the
// karaoke line, and the karaoke line up to the slider's share of the
// screen's width, are painted in the line colour with the merge pen, so that
// each covered pixel becomes the bitwise OR of its colour and the line
// colour (dark text takes the colour, a white background stays white). The
// wipe stands on the same row origin as the text, so it moves with the
// rows as they scroll.

#include "platform/canvas/canvas.h"

namespace mirelo::caption {

// Where the wipe lies on a frame.
struct KaraokeWipe {
    // The rows above the karaoke line: from the top to the karaoke row's
    // top. None while the karaoke line has scrolled off the top.
    bool rowsAbove = false;
    ui::Rect above;
    // The karaoke line up to the slider's share; above the image when the
    // line has scrolled off.
    ui::Rect line;
};

// The wipe for a screen whose top row shows line shownLine - displayRows,
// rows spacing pixels apart and offset pixels up (SubStep x LineStartStep),
// width pixels wide, the slider at position (0 to 100). A karaoke line that
// has scrolled off the top moves to the top row's line, as the painters of
// every screen leave it.
KaraokeWipe karaokeWipe(int& karaokeLine, int shownLine, int displayRows, int spacing, int offset, int width,
                        int position);

// Paints the wipe on the target: brush and pen in the line colour, merge
// pen; afterwards both in the background colour and the pen mode copy
// again, as a frame leaves them. An empty or upside-down rectangle paints
// nothing.
void paintKaraokeWipe(ui::Bitmap& target, const KaraokeWipe& wipe, ui::Color lineColour, ui::Color background);

} // namespace mirelo::caption
