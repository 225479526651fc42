/*
 * Lays a form over a screen area with its content filling it, and fills a bitmap or an image
 * control's picture with one solid colour.
 */
#include "platform/ui/desktop_cover.h"

#include <QWidget>

namespace mirelo::ui {

void placeDesktopCover(Form& cover, Control& content, const Rect& area)
{
    cover.widget()->setAttribute(Qt::WA_ShowWithoutActivating, true);
    cover.setBorderNone(true);
    cover.setBounds(area.Left, area.Top, area.Width(), area.Height());
    content.setBounds(0, 0, area.Width(), area.Height());
}

void fillOneColour(Bitmap& picture, Color colour, int width, int height)
{
    Canvas& c = picture.Canvas();
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = BrushStyle::Solid;
    c.Rectangle(0, 0, width, height);
}

void paintCoverColour(Image& image, Color colour)
{
    // The picture takes the control's present size, so a control resized later needs another call.
    image.Picture().setSize(image.Width(), image.Height());
    fillOneColour(image.Picture(), colour, image.Width(), image.Height());
    image.Invalidate();
}

} // namespace mirelo::ui
