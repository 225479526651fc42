#pragma once
// The caption screen as a bare window: the rows, spacing and steps that fit
// the window, the creep of a window dragged by its screen, the place of the
// handwriting pad's cut sheet on the screen with the pointer kept on it, the
// copy of the composed screen onto another screen image, and the cycle of
// the mouse cursor over a screen.

#include "platform/canvas/canvas.h"
#include "platform/values/cursor.h"

#include <optional>
#include <vector>

namespace mirelo::caption {

// The point size a font size stands for: a negative size is a pixel height
// at 96 DPI. At least 1.
int fontPointsOf(int size);

struct ScrollMetrics {
    int rows = 0;
    int spacing = 0;
    int stepsPerLine = 0;
    bool operator==(const ScrollMetrics&) const = default;
};

// Rows, spacing and steps that fit a window of that size for a display font
// of fontPoints points and the scroll step in force. Horizontal writing:
// rows = height / (2 * points), spacing = height / (rows + 1), one more row
// while the screen is shown frameless (the row entering from below stands
// in the window too). Vertical writing: rows = width / (2 * points) and
// spacing = width / rows; nothing when not one row fits. Either way the
// spacing is a whole number of steps, at least one.
std::optional<ScrollMetrics> framelessMetrics(int windowWidth, int windowHeight, int fontPoints, int scrollStep,
                                              bool vertical, bool frameless);

// A window dragged by its caption screen creeps kNudgeStep pixels per move
// of the pointer: left while the pointer is less than kNudgeNear pixels from
// the screen's left edge, right while it is more than kNudgeFar from it, and
// the same up and down; between the two it stands.
inline constexpr int kNudgeStep = 2;
inline constexpr int kNudgeNear = 10;
inline constexpr int kNudgeFar = 20;
struct Nudge {
    int dx = 0, dy = 0;
    bool operator==(const Nudge&) const = default;
};
Nudge nudgeFor(int x, int y);

// A point of a screen image.
struct ImagePoint {
    int x = 0, y = 0;
    bool operator==(const ImagePoint&) const = default;
};

// Where the cut sheet goes, and where the pointer is put back to (in image
// points, in order) when the sheet had to be kept on the image.
struct SheetPlacement {
    ui::Rect rect;
    std::vector<ImagePoint> pointerMoves;
};

// A sheet of fixed size pressed at (x, y) on an image: its top-left at the
// pointer, moved back to end at the image's right or bottom edge when it
// passes it, the pointer then put at (new left, y) or (x, new top).
SheetPlacement fixedSheetAtPress(int x, int y, int sheetWidth, int sheetHeight, int imageWidth, int imageHeight);
// The same sheet dragged to (x, y): also a left or top below 0 becomes 0,
// the pointer then put at (0, y) or (x, 0).
SheetPlacement fixedSheetOnDrag(int x, int y, int sheetWidth, int sheetHeight, int imageWidth, int imageHeight);
// A sheet of free size spanned from the press corner of from to (x, y), the
// corner kept on the image and the pointer put on the kept corner.
SheetPlacement freeSheetOnDrag(const ui::Rect& from, int x, int y, int imageWidth, int imageHeight);
// The free sheet at the release at (x, y): the press corner and the release
// point, ordered so that left <= right and top <= bottom.
ui::Rect freeSheetAtRelease(const ui::Rect& from, int x, int y);

// The composed screen from (0, 0) to fromWidth x fromHeight copied into the
// target from (0, 0) to toWidth x toHeight: one to one when the sizes agree
// (a smaller target shows the top-left part), stretched otherwise.
void copyScreenImage(ui::Bitmap& to, int toWidth, int toHeight, const ui::Bitmap& from, int fromWidth,
                     int fromHeight);

// One click on a screen with the hiding cursor option: the arrow becomes
// the hand, the hand none, none the arrow.
ui::Cursor nextCursorOfCycle(ui::Cursor c);

} // namespace mirelo::caption
