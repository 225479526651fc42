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

// ---- the karaoke line's moves, shared by line and character karaoke.
// The top line is shownLine - displayRows, the line of the top row.
//
// The slider reached its end (100): the next line, but one at or past the
// bottom line stays on the bottom line.
int karaokeLineAtSliderEnd(int karaokeLine, int shownLine);
// A next-line step: the next line, but one past the bottom line comes back
// to it. So a step reaches shownLine + 1, where every row counts as done.
int karaokeLineAfterNextStep(int karaokeLine, int shownLine);
// Back one line (the slider at 0, or a previous-line step): one above the
// top line comes back to it. So a step reaches topLine - 1, where nothing
// is coloured.
int karaokeLineBack(int karaokeLine, int topLine);

// ---- character karaoke's columns. The slider's 100 stands for maximum
// columns; a maximum of 0 or less colours nothing and moves nothing.
//
// The columns coloured at a slider position: position x maximum div 100.
int charKaraokeColumns(int position, int maximum);
// The slider positions a step of columns moves: columns x 100 div maximum.
int charKaraokeColumnStep(int columns, int maximum);

} // namespace mirelo::caption
