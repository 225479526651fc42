#include "platform/canvas/canvas.h"

#include "platform/canvas/qt_values.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QTextLayout>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace mirelo::ui {

namespace {

QRgb rgbOf(Color c)
{
    const Color rgb = colourToRgb(c);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Color colorOf(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }

QPainter::CompositionMode compositionFor(PenMode m)
{
    switch (m) {
    case PenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Copy: break;
    }
    return QPainter::CompositionMode_Source;
}

QRect toQRect(const Rect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

bool isEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The one place that says which installed face stands in for a Windows face.
// The IPA fonts have the same metrics design (full-width em, proportional and
// fixed variants) as the faces the windows were laid out with.
struct Substitute {
    const char* requestedUtf8;
    const char* family;
};
constexpr Substitute kSubstitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
    {"ＭＳ ＵＩ Ｇｏｔｈｉｃ", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"},
    {"メイリオ", "IPAPGothic"}, {"Meiryo", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"MS PMincho", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"}, {"MS Mincho", "IPAMincho"},
};

} // namespace

QStringList fontFamiliesFor(const Bytes& cp932Name)
{
    const QString requested = text::toQString(cp932Name);
    QStringList families{requested};
    const QString bare = requested.startsWith(QLatin1Char('@')) ? requested.mid(1) : requested;
    for (const Substitute& s : kSubstitutes) {
        if (bare == QString::fromUtf8(s.requestedUtf8)) {
            families.append(QString::fromLatin1(s.family));
            break;
        }
    }
    return families;
}

QFont toCanvasQFont(const FontSpec& f)
{
    return toQFont(f);
}

// ---------------------------------------------------------------------------
// Canvas

QImage& Canvas::target() const
{
    owner_->beforeUse();
    return owner_->image_;
}

void Canvas::changed() const
{
    if (OnChange)
        OnChange();
}

void Canvas::copyStateFrom(const Canvas& o)
{
    Pen = o.Pen;
    Brush = o.Brush;
    Font = o.Font;
    penPos_ = o.penPos_;
}

const Canvas::FontCache& Canvas::fontCache() const
{
    const FontSpec& face = Font;
    if (fontCache_[0] && fontCache_[0]->spec == face)
        return *fontCache_[0];
    std::size_t found = kFontsKept - 1;
    for (std::size_t i = 1; i < kFontsKept; ++i) {
        if (fontCache_[i] && fontCache_[i]->spec == face) {
            found = i;
            break;
        }
    }
    // The one found (or the oldest, rebuilt) moves to the front.
    std::rotate(fontCache_, fontCache_ + found, fontCache_ + found + 1);
    if (!fontCache_[0] || !(fontCache_[0]->spec == face)) {
        QFont q = toCanvasQFont(face);
        fontCache_[0] = std::make_unique<FontCache>(FontCache{face, q, QFontMetrics(q)});
    }
    return *fontCache_[0];
}

void Canvas::FillRect(const Rect& r)
{
    QImage& img = target();
    if (img.isNull() || Brush.Style == BrushStyle::Clear || isEmpty(r))
        return;
    {
        QPainter p(&img);
        // A bitmap too large for the paint engine leaves the painter idle:
        // nothing is drawn, as on a bitmap that could not be made.
        if (!p.isActive())
            return;
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(toQRect(r), QColor(rgbOf(Brush.Color)));
    }
    changed();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QImage& img = target();
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (img.isNull() || x2 <= x1 || y2 <= y1)
        return;
    {
        QPainter p(&img);
        if (!p.isActive())
            return;
        p.setCompositionMode(compositionFor(Pen.Mode));
        const QColor pen(rgbOf(Pen.Color));
        const QColor brush(rgbOf(Brush.Color));
        const bool fill = Brush.Style == BrushStyle::Solid;
        const int w = x2 - x1, h = y2 - y1;
        if (Pen.Width <= 1) {
            if (fill && Pen.Mode == PenMode::Copy && Pen.Color == Brush.Color) {
                // The frame fill of every caption frame: one fill.
                p.fillRect(QRect(x1, y1, w, h), pen);
            } else {
                // Inside, then the four edges as spans that never share a
                // pixel, so a not-xor rectangle drawn twice leaves no trace.
                if (fill && w > 2 && h > 2)
                    p.fillRect(QRect(x1 + 1, y1 + 1, w - 2, h - 2), brush);
                p.fillRect(QRect(x1, y1, w, 1), pen);
                if (h > 1)
                    p.fillRect(QRect(x1, y2 - 1, w, 1), pen);
                if (h > 2) {
                    p.fillRect(QRect(x1, y1 + 1, 1, h - 2), pen);
                    if (w > 1)
                        p.fillRect(QRect(x2 - 1, y1 + 1, 1, h - 2), pen);
                }
            }
        } else {
            if (fill)
                p.fillRect(QRect(x1, y1, w, h), brush);
            QPen qp(pen, Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            p.setPen(qp);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(x1, y1, w - 1, h - 1));
        }
    }
    changed();
}

void Canvas::LineTo(int x, int y)
{
    QImage& img = target();
    const QPoint from = penPos_, to(x, y);
    penPos_ = to;
    if (img.isNull() || from == to)
        return;
    {
        QPainter p(&img);
        if (!p.isActive())
            return;
        p.setCompositionMode(compositionFor(Pen.Mode));
        const QColor c(rgbOf(Pen.Color));
        if (Pen.Width <= 1) {
            // A cosmetic pen with a flat cap leaves out the end point.
            QPen qp(c, 0, Qt::SolidLine, Qt::FlatCap);
            p.setPen(qp);
        } else {
            // Wide pens are round, as the platform draws them.
            QPen qp(c, Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(qp);
        }
        p.drawLine(from, to);
    }
    changed();
}

void Canvas::TextOut(int x, int y, const Bytes& cp932)
{
    const TextStamp stamp{0, 0, Font.Color};
    TextOutStamps(x, y, cp932, &stamp, 1);
}

void Canvas::TextOutStamps(int x, int y, const Bytes& cp932, const TextStamp* stamps, std::size_t count)
{
    const FontCache& fc = fontCache();
    const QString s = text::toQString(cp932);
    const int w = fc.metrics.horizontalAdvance(s);
    penPos_ = QPoint(x + w, y);
    QImage& img = target();
    if (img.isNull() || s.isEmpty() || count == 0)
        return;
    {
        QPainter p(&img);
        if (!p.isActive())
            return;
        p.setFont(fc.font);
        const QRect cell(0, 0, w, fc.metrics.height());
        const QPoint baseline(0, fc.metrics.ascent());
        // Unturned text with more than one stamp is shaped once, and its
        // glyphs go where drawText would put them: the layout's line has its
        // own baseline, the line's ascent, which may differ from the font's
        // when a fallback face draws some of it.
        QList<QGlyphRun> runs;
        QPointF runOrigin;
        // (A tab or another control character is laid out by the two
        // otherwise: those texts keep drawText.)
        const bool plain = std::none_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() < 0x20; });
        const bool shapedOnce = Font.Escapement == 0 && count > 1 && plain;
        if (shapedOnce) {
            QTextLayout layout(s, fc.font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            runs = layout.glyphRuns();
            runOrigin = QPointF(0, fc.metrics.ascent() - line.ascent());
        }
        for (std::size_t i = 0; i < count; ++i) {
            const TextStamp& st = stamps[i];
            p.resetTransform();
            p.translate(x + st.dx, y + st.dy);
            if (Font.Escapement != 0)
                p.rotate(-Font.Escapement / 10.0); // ours counter-clockwise, Qt's clockwise
            if (Brush.Style == BrushStyle::Solid)
                p.fillRect(cell, QColor(rgbOf(Brush.Color)));
            p.setPen(QColor(rgbOf(st.colour)));
            if (shapedOnce) {
                for (const QGlyphRun& run : runs)
                    p.drawGlyphRun(runOrigin, run);
            } else {
                p.drawText(baseline, s);
            }
        }
    }
    changed();
}

int Canvas::TextWidth(const Bytes& cp932) const
{
    return fontCache().metrics.horizontalAdvance(text::toQString(cp932));
}

int Canvas::TextHeight(const Bytes&) const { return fontCache().metrics.height(); }

void Canvas::drawBitmap(const QRect& dst, const QImage& src, const QRect& srcRect)
{
    QImage& img = target();
    if (img.isNull() || src.isNull() || dst.width() <= 0 || dst.height() <= 0 || srcRect.width() <= 0 ||
        srcRect.height() <= 0)
        return;
    // Painting an image into itself reads rows already written when the copy
    // moves down; a copy of the source part first makes any overlap safe.
    const bool self = src.constBits() == img.constBits();
    const QImage part = self ? src.copy(srcRect) : QImage();
    const QImage& from = self ? part : src;
    const QRect fromRect = self ? QRect(QPoint(0, 0), srcRect.size()) : srcRect;
    {
        QPainter p(&img);
        if (!p.isActive())
            return;
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (dst.size() == fromRect.size())
            p.drawImage(dst.topLeft(), from, fromRect);
        else
            p.drawImage(dst, from, fromRect); // nearest pixel: no smooth transform
    }
    changed();
}

void Canvas::Draw(int x, int y, const Bitmap& b)
{
    drawBitmap(QRect(x, y, b.Width(), b.Height()), b.image(), b.image_.rect());
}

void Canvas::CopyRect(const Rect& dst, const Canvas& src, const Rect& srcRect)
{
    drawBitmap(toQRect(dst), src.target(), toQRect(srcRect));
}

void Canvas::StretchDraw(const Rect& r, const Bitmap& b) { drawBitmap(toQRect(r), b.image(), b.image_.rect()); }

Color Canvas::Pixels(int x, int y) const
{
    const QImage& img = target();
    if (!img.valid(x, y))
        return -1;
    return colorOf(img.pixel(x, y));
}

void Canvas::setPixels(int x, int y, Color c)
{
    QImage& img = target();
    if (!img.valid(x, y))
        return;
    img.setPixel(x, y, rgbOf(c));
    changed();
}

// ---------------------------------------------------------------------------
// Bitmap

PictureKind pictureKindOf(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return PictureKind::None;
    const std::string_view ext = fileName.substr(dot + 1);
    if (ext == "bmp" || ext == "BMP")
        return PictureKind::Bitmap;
    if (ext == "jpg" || ext == "JPG")
        return PictureKind::Jpeg;
    return PictureKind::None;
}

Bitmap::Bitmap(int width, int height) : canvas_(*this) { setSize(width, height); }

Bitmap::Bitmap(const Bitmap& o) : image_(o.image()), canvas_(*this) { canvas_.copyStateFrom(o.canvas_); }

Bitmap& Bitmap::operator=(const Bitmap& o)
{
    if (this != &o) {
        image_ = o.image(); // shared until either side draws
        canvas_.changed();
    }
    return *this;
}

void Bitmap::setSize(int w, int h)
{
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == Width() && h == Height())
        return;
    // The top-left content stays: the frame shown from elsewhere comes in
    // first.
    beforeUse();
    if (w == 0 || h == 0) {
        image_ = QImage();
    } else {
        const bool makeable = w <= kBitmapMostExtent && h <= kBitmapMostExtent &&
                              static_cast<long long>(w) * h <= kPictureMostPixels;
        QImage grown = makeable ? QImage(w, h, QImage::Format_RGB32) : QImage();
        // A size whose pixels cannot be had leaves no bitmap (Empty()),
        // which every drawing passes over, rather than one half made.
        if (grown.isNull()) {
            image_ = QImage();
            canvas_.changed();
            return;
        }
        const Color fill = canvas_.Brush.Style == BrushStyle::Solid ? canvas_.Brush.Color : clWhite;
        grown.fill(rgbOf(fill));
        if (!image_.isNull()) {
            QPainter p(&grown);
            if (p.isActive()) {
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(QPoint(0, 0), image_);
            }
        }
        image_ = std::move(grown);
    }
    canvas_.changed();
}

void Bitmap::setImage(const QImage& img)
{
    image_ = img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
    canvas_.changed();
}

bool Bitmap::loadAs(const std::string& utf8Path, const char* format, const char* utf8What, sys::FollowLinks links)
{
    const Bytes name = text::sj(utf8Path);
    sys::FileRead file = sys::readWholeFile(std::filesystem::path(utf8Path), kPictureFileLimit, links);
    if (file.outcome == sys::FileRead::Outcome::TooLarge)
        return false;
    if (!file.ok())
        throw FileError(text::sj("ファイル ") + name + text::sj(" を開けません"));
    auto undecodable = [&] {
        return FileError(text::sj("ファイル ") + name + text::sj(" は") + text::sj(utf8What) +
                         text::sj("として読み込めません"));
    };
    const QByteArray data = QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        throw undecodable();
    QImageReader reader(&buffer, format);
    // A small file may claim a huge picture: its header says so before a
    // single pixel is decoded.
    const QSize claimed = reader.size();
    if (claimed.isValid() && static_cast<long long>(claimed.width()) * claimed.height() > kPictureMostPixels)
        return false;
    QImage img;
    if (!reader.read(&img))
        throw undecodable();
    if (static_cast<long long>(img.width()) * img.height() > kPictureMostPixels)
        return false;
    setImage(img);
    return true;
}

FileError pictureTooLargeError(const Bytes& cp932Name)
{
    return FileError(text::sj("ファイル ") + cp932Name + text::sj(" は大きすぎて読み込めません"));
}

void Bitmap::LoadFromFile(const std::string& utf8Path)
{
    if (!loadAs(utf8Path, "BMP", "ビットマップ", sys::FollowLinks::Yes))
        throw pictureTooLargeError(text::sj(utf8Path));
}

void Bitmap::LoadJpegFromFile(const std::string& utf8Path)
{
    if (!loadAs(utf8Path, "JPEG", "JPEG", sys::FollowLinks::Yes))
        throw pictureTooLargeError(text::sj(utf8Path));
}

PictureLoad loadPictureFile(Bitmap& into, const std::string& utf8Path, sys::FollowLinks links)
{
    bool loaded = false;
    switch (pictureKindOf(utf8Path)) {
    case PictureKind::Bitmap: loaded = into.loadAs(utf8Path, "BMP", "ビットマップ", links); break;
    case PictureKind::Jpeg: loaded = into.loadAs(utf8Path, "JPEG", "JPEG", links); break;
    case PictureKind::None: return PictureLoad::NotAPicture;
    }
    return loaded ? PictureLoad::Loaded : PictureLoad::TooLarge;
}

} // namespace mirelo::ui
