// An image painted straight from a source: the window shows the source's
// frame, the bitmap takes it in once a frame for whoever reads or draws it,
// a drawing ends the source, and a source that goes leaves no trace.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

namespace mirelo::ui {
namespace {

constexpr int kW = 60, kH = 40;
constexpr Color kFrame = 0x0000FF, kCover = 0x00FF00;

// A frame of one colour, and how often it was written into a bitmap.
class PlainSource final : public ImageSource {
public:
    explicit PlainSource(Color c) : colour_(c) {}
    ~PlainSource() override { release(); }
    void paint(QPainter& p, const QRect& dirty) const override
    {
        p.fillRect(dirty, QColor(static_cast<int>(colour_ & 0xFF), static_cast<int>((colour_ >> 8) & 0xFF),
                                 static_cast<int>((colour_ >> 16) & 0xFF)));
    }
    void materialise(Bitmap& into) const override
    {
        ++materialised;
        Canvas& c = into.Canvas();
        const CanvasBrush kept = c.Brush;
        c.Brush = CanvasBrush{colour_, BrushStyle::Solid};
        c.FillRect(Rect{0, 0, into.Width(), into.Height()});
        c.Brush = kept;
    }
    mutable int materialised = 0;

private:
    Color colour_;
};

struct ImageWorld {
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", text::sj("画像")};
    Image* image = Control::create<Image>(&form, "Image1");
    ImageWorld()
    {
        image->setBounds(0, 0, kW, kH);
        image->Picture().setSize(kW, kH);
    }
    int shownOf(Color c)
    {
        Bitmap shot;
        shot.setImage(image->widget()->grab().toImage());
        int n = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                n += shot.Canvas().Pixels(x, y) == c;
        return n;
    }
};

TEST(ImageSource, TheBitmapTakesTheFrameOnceForEveryReaderAndADrawingEndsTheSource)
{
    ImageWorld w;
    const Bitmap& held = w.image->Picture(); // a reader that keeps its reference
    auto source = std::make_unique<PlainSource>(kFrame);
    w.image->showFrom(*source);
    EXPECT_EQ(w.shownOf(kFrame), kW * kH) << "painted from the source";
    EXPECT_EQ(source->materialised, 0) << "painting reads no bitmap";

    EXPECT_EQ(held.Canvas().Pixels(3, 3), kFrame);
    EXPECT_EQ(QColor(held.image().pixel(kW - 1, kH - 1)), QColor(255, 0, 0)) << "the image read alike";
    const Bitmap copy = w.image->Picture();
    EXPECT_EQ(copy.Canvas().Pixels(kW - 1, 0), kFrame);
    EXPECT_EQ(source->materialised, 1) << "once a frame";
    EXPECT_EQ(w.image->source(), source.get()) << "reading ends nothing";

    // A cover drawn between two frames stays until the next one.
    Canvas& c = w.image->Canvas();
    c.Brush = CanvasBrush{kCover, BrushStyle::Solid};
    c.FillRect(Rect{0, 0, kW / 2, kH});
    EXPECT_EQ(w.image->source(), nullptr);
    EXPECT_EQ(w.shownOf(kCover), kW / 2 * kH);
    EXPECT_EQ(w.shownOf(kFrame), kW / 2 * kH) << "over the frame, which came in first";
    w.image->showFrom(*source);
    EXPECT_EQ(w.shownOf(kFrame), kW * kH);
    EXPECT_EQ(source->materialised, 1);

    // Stretched, the bitmap is painted, with the frame in it.
    w.image->setStretch(true);
    EXPECT_EQ(w.shownOf(kFrame), kW * kH);
    EXPECT_EQ(source->materialised, 2);
    w.image->setStretch(false);

    // A source that goes hands its frame over and is no longer reached.
    PlainSource other(kCover);
    w.image->showFrom(other);
    w.image->Invalidate();
    other.release();
    EXPECT_EQ(w.image->source(), nullptr);
    EXPECT_EQ(w.shownOf(kCover), kW * kH);
    w.image->showFrom(*source);
    source.reset();
    EXPECT_EQ(w.image->source(), nullptr);
    EXPECT_EQ(w.shownOf(kFrame), kW * kH);
}

TEST(ImageSource, AnImageThatGoesFirstLeavesItsSourceUnshown)
{
    PlainSource source(kFrame);
    {
        ImageWorld w;
        w.image->showFrom(source);
        EXPECT_TRUE(source.shown());
    }
    EXPECT_FALSE(source.shown());
}

} // namespace
} // namespace mirelo::ui
