#pragma once
// What paints a bitmap's frame onto the screen in place of the bitmap
// itself, and the side that shows it (the Image control).
//
// The frame has the size of the bitmap it stands for, one to one from the
// top-left. The viewer paints from the source until it lets it go, and
// takes the frame into its bitmap whenever something reads or draws that.
// A source that ends while it is shown tells its viewer, which then paints
// its bitmap as it was; release() first hands the viewer the frame.

class QPainter;
class QRect;

namespace mirelo::ui {

class Bitmap;

class ImageSource {
public:
    // The side that shows a source.
    class Viewer {
    public:
        // The source ends or is released; with take, its frame first goes
        // into the viewer's bitmap.
        virtual void sourceEnds(bool take) = 0;

    protected:
        ~Viewer() = default;
        static void attach(ImageSource& s, Viewer* v) { s.viewer_ = v; }
        static Viewer* viewerOf(const ImageSource& s) { return s.viewer_; }
    };

    ImageSource() = default;
    ImageSource(const ImageSource&) = delete;
    ImageSource& operator=(const ImageSource&) = delete;
    virtual ~ImageSource()
    {
        if (viewer_)
            viewer_->sourceEnds(false);
    }

    // The frame's pixels inside dirty (the bitmap's coordinates), with the
    // painter's composition mode as it is given (Source).
    virtual void paint(QPainter& p, const QRect& dirty) const = 0;
    // The whole frame into the bitmap it is shown for.
    virtual void materialise(Bitmap& into) const = 0;

    bool shown() const { return viewer_ != nullptr; }
    // Ends showing: the viewer takes the frame into its bitmap (unless it
    // has it already) and paints that from now on.
    void release()
    {
        if (viewer_)
            viewer_->sourceEnds(true);
    }

private:
    Viewer* viewer_ = nullptr;
};

} // namespace mirelo::ui
