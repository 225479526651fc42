#pragma once
// Outlined caption text: before a text is drawn, the same text is drawn
// eight times in the edge colour, shifted by the outline width in the eight
// compass directions, so that the text drawn on top stands out against any
// background picture.
//
// Both forms leave the canvas as the caption screen's renderers expect:
// the brush clear (the copies must not paint a background box over each
// other, and it stays clear for whatever text follows in the frame) and the
// font colour back at the text colour the caller passes, so the text drawn
// next comes out in the display colour, not the edge colour.

#include "platform/canvas/canvas.h"

#include <optional>
#include <string>

namespace mirelo::caption {

struct Outline {
    bool on = false;
    int width = 2; // pixels of the shift
    ui::Color edge = ui::clBlack;
    bool operator==(const Outline&) const = default;
};

// The eight shifts in the order they are drawn, as multiples of the width
// (y grows downwards).
inline constexpr int kOutlineShifts[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1},
                                             {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};

// The edge of a row's text whose origin is (x, y), drawn in the canvas's
// font; in vertical writing in that font turned by -90 degrees, with the
// canvas's own font selected again afterwards. Nothing while the outline
// is off. The caller draws the text itself afterwards.
void drawOutlinedLine(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                      ui::Color textColour, bool vertical);

// The edge of a single piece of text at (x, y), for renderers that draw a
// row piece by piece in horizontal writing. It draws nothing in vertical
// writing (such renderers do not serve it) or while the outline is off.
void drawOutlinedText(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                      ui::Color textColour, bool verticalWriting);

// The edge as drawOutlinedLine draws it and then the text itself in
// textColour (and once more in `over`, when given, as a colouring drawn on
// top), as the caller's TextOut calls after it would: the same pixels and
// the same canvas afterwards, drawn in one go. Nothing for an empty text.
void drawOutlinedWithText(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                          ui::Color textColour, bool vertical, std::optional<ui::Color> over = std::nullopt);

} // namespace mirelo::caption
