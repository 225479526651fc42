// The picture readers take whatever file a partner or a user names: a
// bitmap or JPEG file damaged, cut short or of another kind. Every input is
// written as a picture file (the first byte chooses its name: bit 0 ".jpg"
// rather than ".bmp", bit 1 the extension in capitals, bit 2 an extension of
// neither kind) and loaded into a bitmap that holds a picture already, which
// is then drawn as the caption screen draws a background. No crash, no
// hang; a file that does not load raises the file error and leaves the
// picture as it was; one that loads gives a picture; an extension of
// neither kind loads nothing.
#include "fuzz_application.h"

#include "platform/canvas/canvas.h"
#include "platform/ui/controls.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_picture_files: %s\n", what);
    std::abort();
}

struct World {
    // The image readers' complaints about broken files, one per input,
    // would bury the run's output.
    World() { QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false")); }
    QTemporaryDir folder;
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

std::string encoded(const QImage& picture, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes.toStdString();
}

QImage sample(QImage::Format format)
{
    QImage rgb(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, qRgb(x * 36, y * 50, (x + y) * 20));
    return rgb.convertToFormat(format);
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    mirelo::testing::ensureFuzzApplication();
    std::vector<std::string> seeds;
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                             QImage::Format_Indexed8, QImage::Format_Mono})
        seeds.push_back("\x00" + encoded(sample(f), "BMP"));
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_Grayscale8})
        seeds.push_back("\x01" + encoded(sample(f), "JPEG"));
    seeds.push_back("\x03" + encoded(sample(QImage::Format_RGB32), "JPEG", true));
    seeds.push_back("\x02" + encoded(sample(QImage::Format_Indexed8), "BMP"));
    seeds.push_back("\x04" + encoded(sample(QImage::Format_RGB32), "BMP"));
    seeds.push_back(std::string("\x00" "BM", 3));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    World& w = world();
    const unsigned char first = data[0];
    const bool jpeg = (first & 1) != 0;
    const bool capitals = (first & 2) != 0;
    const bool neither = (first & 4) != 0;
    std::string extension = neither ? (jpeg ? "jpeg" : "png") : (jpeg ? "jpg" : "bmp");
    if (capitals)
        for (char& c : extension)
            c = static_cast<char>(c - 'a' + 'A');
    const std::string path = w.folder.path().toStdString() + "/picture." + extension;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    }

    ui::Bitmap picture(3, 2);
    picture.Canvas().setPixels(1, 1, 0x123456);
    const QImage before = picture.image();
    bool loaded = false;
    try {
        const ui::PictureLoad result = ui::loadPictureFile(picture, path);
        loaded = result == ui::PictureLoad::Loaded;
        if (result != ui::PictureLoad::NotAPicture && neither)
            fail("a file of neither kind was read");
        if (result == ui::PictureLoad::NotAPicture && !neither)
            fail("a picture file was taken for neither kind");
        if (result == ui::PictureLoad::TooLarge && picture.image() != before)
            fail("a picture beyond the bounds changed the picture");
        if (loaded && picture.Empty())
            fail("a loaded picture is empty");
    } catch (const ui::FileError&) {
        if (neither)
            fail("a file of neither kind was read");
        if (picture.image() != before)
            fail("a file that did not load changed the picture");
        loaded = false;
    }

    // As a background: one to one, and stretched over the screen.
    ui::Bitmap screen(64, 48);
    screen.Canvas().Draw(0, 0, picture);
    screen.Canvas().StretchDraw(ui::Rect{0, 0, 64, 48}, picture);
    screen.Canvas().StretchDraw(ui::Rect{10, 10, 10, 40}, picture);
    if (screen.Width() != 64 || screen.Height() != 48)
        fail("drawing a picture changed the screen's size");
    return 0;
}
