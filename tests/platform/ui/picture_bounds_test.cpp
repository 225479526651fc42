// Picture files are bounded before they are read or decoded: a file too
// large, or a small file whose header claims a huge picture, loads nothing
// and costs neither the memory nor the time of decoding it.
#include "platform/text/cp932.h"
#include "platform/canvas/canvas.h"

#include "../../fixtures/bitmap_headers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelo::ui {
namespace {

namespace fs = std::filesystem;
using mirelo::testing::bitmapClaiming;

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A real JPEG whose frame header then claims width x height.
std::string jpegClaiming(int width, int height)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buffer, "JPEG"));
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(sof, 0);
    data[sof + 5] = static_cast<char>(height >> 8);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data.toStdString();
}

struct PictureBounds : ::testing::Test {
    QTemporaryDir tmp;
    std::string path(const char* name) const { return (fs::path(tmp.path().toStdString()) / name).string(); }
    void put(const std::string& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    Bitmap kept{3, 2};
};

TEST_F(PictureBounds, APictureBeyondTheBoundsLoadsNothingAndCostsNothing)
{
    ASSERT_TRUE(tmp.isValid());
    // 2 GB of a bitmap, sparse on the disk.
    const std::string big = path("big.bmp");
    put(big, bitmapClaiming(30000, 20000));
    ASSERT_EQ(::truncate(big.c_str(), 2LL * 1024 * 1024 * 1024), 0);
    put(path("wide.bmp"), bitmapClaiming(16000, 16000));
    put(path("tall.BMP"), bitmapClaiming(4500, 16000));
    put(path("huge.jpg"), jpegClaiming(60000, 60000));

    const long before = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    for (const char* name : {"big.bmp", "wide.bmp", "tall.BMP", "huge.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loadPictureFile(kept, path(name)), PictureLoad::TooLarge);
        EXPECT_EQ(kept.Width(), 3);
        EXPECT_EQ(kept.Height(), 2);
    }
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
              2000);
    EXPECT_LT(peakKilobytes() - before, 16 * 1024) << "kilobytes beyond the peak before";

    // The loaders that raise say why.
    try {
        kept.LoadFromFile(big);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(text::sj("大きすぎて")), std::string::npos);
    }

    // The same JPEG with its own size loads.
    put(path("small.jpg"), jpegClaiming(8, 8));
    EXPECT_EQ(loadPictureFile(kept, path("small.jpg")), PictureLoad::Loaded);
    EXPECT_EQ(kept.Width(), 8);
}

TEST_F(PictureBounds, ARefusedLinkIsAFileThatCannotBeOpened)
{
    ASSERT_TRUE(tmp.isValid());
    QImage img(5, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(path("real.bmp")), "BMP"));
    fs::create_symlink(path("real.bmp"), path("link.bmp"));
    EXPECT_THROW(loadPictureFile(kept, path("link.bmp"), sys::FollowLinks::No), FileError);
    EXPECT_EQ(kept.Width(), 3);
    EXPECT_EQ(loadPictureFile(kept, path("link.bmp")), PictureLoad::Loaded);
    EXPECT_EQ(kept.Width(), 5);
}

} // namespace
} // namespace mirelo::ui
