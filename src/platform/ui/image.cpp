#include "platform/ui/image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace mirelo::ui {

namespace {

// Paints the owner's bitmap; the bitmap is read by reference, never copied,
// so drawing into it never has to detach a frame-sized image.
class ImageView final : public QWidget {
public:
    explicit ImageView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    const Bitmap* picture = nullptr;
    // The owner's source while it has one: painted instead of the bitmap.
    ImageSource* const* source = nullptr;
    bool stretch = false;
    // The key colour of the window the image shows in, while it has one.
    std::function<std::optional<Color>()> keyColour;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!picture || picture->Empty())
            return;
        QPainter p(this);
        p.setClipRegion(e->region());
        const std::optional<Color> key = keyColour ? keyColour() : std::nullopt;
        if (!key && !stretch && source && *source) {
            // Straight from the source, one copy of what is dirty; the
            // bitmap is left as it is until something reads it.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            (*source)->paint(p, e->rect() & QRect(0, 0, picture->Width(), picture->Height()));
            return;
        }
        // A stretched or keyed picture is painted from the bitmap, which
        // takes the source's frame first when it has one.
        if (!key) {
            if (stretch)
                p.drawImage(rect(), picture->image());
            else
                p.drawImage(QPoint(0, 0), picture->image());
            return;
        }
        // The key colour's pixels go to the window fully transparent: they
        // replace what the window painted beneath instead of lying over it,
        // so the compositor shows whatever is behind the window there.
        const QImage keyed = withKeyColourClear(picture->image(), toQColor(*key).rgb());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (stretch)
            p.drawImage(rect(), keyed);
        else
            p.drawImage(QPoint(0, 0), keyed);
    }

private:
    static QImage withKeyColourClear(const QImage& source, QRgb key)
    {
        QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb opaqueKey = key | 0xFF000000u;
        for (int y = 0; y < out.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x)
                if ((row[x] | 0xFF000000u) == opaqueKey)
                    row[x] = 0;
        }
        return out;
    }
};

} // namespace

Image::Image(Control* parent, std::string name) : Control(parent, std::move(name), new ImageView(hostFor(parent)))
{
    static_cast<ImageView*>(widget())->picture = &picture_;
    static_cast<ImageView*>(widget())->source = &source_;
    static_cast<ImageView*>(widget())->keyColour = [this]() -> std::optional<Color> {
        for (const Control* c = this; c; c = c->Parent())
            if (const auto* form = dynamic_cast<const Form*>(c))
                return form->keyColour();
        return std::nullopt;
    };
    picture_.OnBeforeUse = [this] { materialise(); };
    picture_.Canvas().OnChange = [this] {
        // Writing the source's frame in changes nothing shown; anything
        // else drawn (over the frame, which came in before the drawing)
        // ends the source until the next one.
        if (materialising_)
            return;
        sourceEnds(false);
        pictureChanged();
    };
}

Image::~Image()
{
    if (source_)
        attach(*source_, nullptr);
    source_ = nullptr;
    if (auto* v = static_cast<ImageView*>(widget())) {
        v->picture = nullptr;
        v->source = nullptr;
    }
}

void Image::showFrom(ImageSource& source)
{
    if (Viewer* other = viewerOf(source); other && other != this)
        other->sourceEnds(true);
    // Another source's frame is replaced whole: it need not come in.
    if (source_ && source_ != &source)
        sourceEnds(false);
    source_ = &source;
    attach(source, this);
    pictureCurrent_ = false;
    syncOpaque();
    if (QWidget* w = widget())
        w->update(QRect(0, 0, picture_.Width(), picture_.Height()));
}

void Image::materialise()
{
    if (!source_ || pictureCurrent_ || materialising_)
        return;
    materialising_ = true;
    pictureCurrent_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{materialising_};
    source_->materialise(picture_);
}

void Image::sourceEnds(bool take)
{
    if (!source_)
        return;
    if (take)
        materialise();
    attach(*source_, nullptr);
    source_ = nullptr;
    pictureCurrent_ = true;
}

ui::Canvas& Image::Canvas()
{
    if (picture_.Empty() && Width() > 0 && Height() > 0)
        picture_.setSize(Width(), Height());
    return picture_.Canvas();
}

void Image::setStretch(bool s)
{
    if (stretch_ == s)
        return;
    stretch_ = s;
    if (auto* v = static_cast<ImageView*>(widget()))
        v->stretch = s;
    pictureChanged();
}

void Image::Invalidate()
{
    if (QWidget* w = widget())
        w->update();
}

void Image::Repaint()
{
    if (QWidget* w = widget())
        w->repaint();
}

void Image::pictureChanged()
{
    syncOpaque();
    Invalidate();
}

void Image::syncOpaque()
{
    // Where the bitmap covers the whole control, Qt need not paint what lies
    // behind it first: that saves a repaint of the parent on every frame.
    QWidget* w = widget();
    if (!w)
        return;
    const bool covers = !picture_.Empty() &&
                        (stretch_ || (picture_.Width() >= w->width() && picture_.Height() >= w->height()));
    if (w->testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        w->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

bool Image::handleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Resize:
        syncOpaque();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        MouseButton b;
        if (!mouseButtonOf(m->button(), b))
            break;
        if (b == MouseButton::Left)
            leftPressed_ = true;
        const QPoint pos = m->position().toPoint();
        if (OnMouseDown) {
            const auto h = OnMouseDown;
            const MouseShift s = mouseShiftOf(*m);
            fire([h, b, s, pos] { h(b, s, pos.x(), pos.y()); });
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint pos = m->position().toPoint();
        if (OnMouseMove) {
            const auto h = OnMouseMove;
            const MouseShift s = mouseShiftOf(*m);
            fire([h, s, pos] { h(s, pos.x(), pos.y()); });
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        MouseButton b;
        if (!mouseButtonOf(m->button(), b))
            break;
        const QPoint pos = m->position().toPoint();
        if (b == MouseButton::Left && leftPressed_) {
            leftPressed_ = false;
            if (widget() && widget()->rect().contains(pos))
                fire(OnClick);
        }
        if (OnMouseUp) {
            const auto h = OnMouseUp;
            const MouseShift s = mouseShiftOf(*m);
            fire([h, b, s, pos] { h(b, s, pos.x(), pos.y()); });
        }
        return true;
    }
    default:
        break;
    }
    return Control::handleEvent(e);
}

} // namespace mirelo::ui
