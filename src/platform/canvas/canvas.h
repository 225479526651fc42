#pragma once
// Off-screen drawing in the terms the windows draw in: a Bitmap (a QImage in
// RGB32) and its Canvas, which keeps pen, brush and font between drawings.
//
// - Colours are Windows colour numbers (red + 256 green + 65536 blue);
//   they become Qt colours only inside the drawing calls.
// - Everything measures at a fixed 96 DPI: a font of n points is n*96/72
//   pixels high whatever the screen says.
// - TextOut places the text's cell by its top-left corner (not the baseline).
//   With a solid brush the cell is first filled with the brush colour, with a
//   clear brush the background stays. Text ignores the pen mode.
// - The pen mode (copy, merge = OR, not-xor = ~(dst ^ pen)) applies to lines
//   and rectangles; FillRect always copies the brush.
// - A font may be turned by an escapement in tenths of a degree,
//   counter-clockwise, around the cell's top-left corner: -900 writes
//   downwards, as vertical writing needs.
// - Rectangles exclude their right and bottom edges; a line excludes its end
//   point, so a polyline touches each joint once (which a not-xor rubber band
//   relies on).
//
// The canvas draws into the bitmap only; what shows a bitmap (the Image
// control) repaints from it when the event loop runs, so the viewer never
// sees a half-drawn frame.

#include "platform/canvas/file_error.h"
#include "platform/sys/program_files.h"
#include "platform/values/font_and_colour.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mirelo::ui {

// A rectangle as the windows give it: Right and Bottom are exclusive.
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const Rect&) const = default;
};

enum class PenMode { Copy, Merge, NotXor };

struct CanvasPen {
    ui::Color Color = clBlack;
    int Width = 1; // pixels; 0 draws as 1
    PenMode Mode = PenMode::Copy;
    bool operator==(const CanvasPen&) const = default;
};

enum class BrushStyle { Solid, Clear };

// One place of a text drawn several times (an outline's copies and the text
// on top): its offset from the text's origin and its colour.
struct TextStamp {
    int dx = 0, dy = 0;
    ui::Color colour = clBlack;
};

struct CanvasBrush {
    ui::Color Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
    bool operator==(const CanvasBrush&) const = default;
};

// A canvas font: the face and an escapement. Assigning a plain FontSpec
// selects the unturned font (escapement 0), as selecting the control's own
// font again after vertical writing does.
struct CanvasFont : FontSpec {
    int Escapement = 0; // tenths of a degree, counter-clockwise
    CanvasFont() = default;
    CanvasFont(const FontSpec& f, int escapement = 0) : FontSpec(f), Escapement(escapement) {}
    bool operator==(const CanvasFont&) const = default;
};

// The installed families that draw a requested face, best first: the
// requested name itself (kept, so a font that is installed later or under
// that name wins), then our stand-in for the Windows faces the windows ask
// for ("ＭＳ Ｐゴシック" -> IPAPGothic, "ＭＳ ゴシック" -> IPAGothic, "ＭＳ 明朝" ->
// IPAMincho ...). A leading "@" (the vertical variant) is looked up without it.
QStringList fontFamiliesFor(const Bytes& cp932Name);
// The Qt font a canvas draws a FontSpec with: toQFont with those families.
QFont toCanvasQFont(const FontSpec& f);

class Bitmap;

class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;
    // Runs after every drawing and every change of the bitmap's content or
    // size; the Image control repaints from it.
    std::function<void()> OnChange;

    // Brush fill of r (nothing with a clear brush); ignores the pen mode.
    void FillRect(const Rect& r);
    // Outline in the pen (right and bottom edges excluded), inside filled
    // with the brush unless it is clear; both in the pen mode.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line from the pen position to (x, y), the end point excluded; the pen
    // position moves there.
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }

    // Text at the top-left of its cell in the font colour; the pen position
    // moves to the end of the text (x + width, y).
    void TextOut(int x, int y, const Bytes& cp932);
    // The text as TextOut(x + dx, y + dy) draws it in each stamp's colour,
    // one stamp after the other, converted and measured once and drawn by
    // one painter: the very pixels of those calls in turn, at a fraction of
    // their cost when the stamps are many. The font colour stays; the pen
    // position moves to the end of the text at (x, y).
    void TextOutStamps(int x, int y, const Bytes& cp932, const TextStamp* stamps, std::size_t count);
    // The unturned extent of the text's cell.
    int TextWidth(const Bytes& cp932) const;
    int TextHeight(const Bytes& cp932) const;

    // Copies a whole bitmap one to one with its top-left at (x, y).
    void Draw(int x, int y, const Bitmap& b);
    // Copies srcRect of src into dst, stretched (nearest pixel) when the
    // sizes differ. src may be this canvas; overlapping areas copy as if
    // through a temporary.
    void CopyRect(const Rect& dst, const Canvas& src, const Rect& srcRect);
    // Copies a whole bitmap stretched (nearest pixel) into r.
    void StretchDraw(const Rect& r, const Bitmap& b);

    // Pixels[x][y]: -1 outside the bitmap (as the platform answers); a write
    // outside is ignored.
    Color Pixels(int x, int y) const;
    void setPixels(int x, int y, Color c);

private:
    friend class Bitmap;
    explicit Canvas(Bitmap& owner) : owner_(&owner) {}
    void copyStateFrom(const Canvas& o);
    void changed() const;
    QImage& target() const;
    // The Qt font for Font, rebuilt only when the face changes: the caption
    // screen measures every character of every row on every frame.
    struct FontCache {
        FontSpec spec;
        QFont font;
        QFontMetrics metrics;
    };
    const FontCache& fontCache() const;
    // A text over several faces (ruby readings in a smaller size) goes back
    // and forth between them: the faces last used stay built, newest first.
    static constexpr std::size_t kFontsKept = 4;
    void drawBitmap(const QRect& dst, const QImage& src, const QRect& srcRect);

    Bitmap* owner_;
    QPoint penPos_;
    mutable std::unique_ptr<FontCache> fontCache_[kFontsKept];
};

// A picture file type, by the extension after the last ".": exactly "bmp" or
// "BMP" is a bitmap, exactly "jpg" or "JPG" a JPEG; anything else is neither.
enum class PictureKind { None, Bitmap, Jpeg };
PictureKind pictureKindOf(std::string_view fileName);

// The most a picture file may hold, and the most pixels it may decode to
// (8192 x 8192): no screen shows more, and a larger file must cost neither
// the memory nor the time of reading it. The header's size is checked
// before anything is decoded.
constexpr std::size_t kPictureFileLimit = 64 * 1024 * 1024;
constexpr long long kPictureMostPixels = 8192LL * 8192LL;
// The longest side a bitmap may have: the paint engine's own limit.
constexpr int kBitmapMostExtent = 32767;

enum class PictureLoad {
    Loaded,      // the picture holds the file's
    NotAPicture, // neither a bitmap nor a JPEG by its extension; not read
    TooLarge,    // beyond the bounds above; not decoded, the picture stays
};

class Bitmap {
public:
    Bitmap() : canvas_(*this) {}
    // A bitmap of that size filled white.
    Bitmap(int width, int height);
    // A copy takes the picture and the canvas state; not the canvas's OnChange
    // (that belongs to whoever shows the original).
    Bitmap(const Bitmap& o);
    // Assignment takes the picture only (as Assign does): this bitmap's
    // canvas keeps its pen, brush, font and OnChange, which then runs.
    Bitmap& operator=(const Bitmap& o);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // Keeps the top-left content; new area is filled with the canvas's brush
    // colour (white with a clear brush). A size of 0 either way empties it,
    // and so does one that cannot be made: more than kBitmapMostExtent
    // either way or kPictureMostPixels in all, or pixels the system does
    // not give. Drawing on an empty bitmap draws nothing.
    void setWidth(int w) { setSize(w, Height()); }
    void setHeight(int h) { setSize(Width(), h); }
    void setSize(int w, int h);

    ui::Canvas& Canvas() { return canvas_; }
    const ui::Canvas& Canvas() const { return canvas_; }

    // Runs before anything reads or draws the pixels, or changes the size:
    // what shows this bitmap's frame from elsewhere (an image painted
    // straight from a source) writes that frame in first, so every reader
    // sees what is shown. It belongs to whoever shows the bitmap: copies
    // and assignments never take it.
    std::function<void()> OnBeforeUse;

    const QImage& image() const
    {
        beforeUse();
        return image_;
    }
    // Takes a picture (converted to RGB32); the canvas state stays.
    void setImage(const QImage& img);

    // A ".bmp" file (path in UTF-8). Raises FileError (CP932 message) when
    // the file cannot be opened, is not a bitmap or is too large (see
    // kPictureFileLimit); the picture then stays.
    void LoadFromFile(const std::string& utf8Path);
    // A JPEG file decoded into this bitmap; errors as LoadFromFile.
    void LoadJpegFromFile(const std::string& utf8Path);

private:
    friend class ui::Canvas;
    void beforeUse() const
    {
        if (OnBeforeUse)
            OnBeforeUse();
    }
    friend PictureLoad loadPictureFile(Bitmap&, const std::string&, sys::FollowLinks);
    // False, loading nothing, for a file too large.
    bool loadAs(const std::string& utf8Path, const char* format, const char* utf8What, sys::FollowLinks links);
    QImage image_;
    ui::Canvas canvas_;
};

// Loads a picture file by its kind: a bitmap or a JPEG decoded into a
// bitmap. Loads nothing for any other extension, or for a file too large
// (which the caller reports as it sees fit); raises FileError as the
// loaders do for a file that cannot be read or decoded. A file whose name
// came from outside is read with FollowLinks::No.
PictureLoad loadPictureFile(Bitmap& into, const std::string& utf8Path,
                            sys::FollowLinks links = sys::FollowLinks::Yes);

// The error a file dialog reports for a picture too large.
FileError pictureTooLargeError(const Bytes& cp932Name);

} // namespace mirelo::ui
