#pragma once
// The full-HD slide page of the page drawing benchmarks: a JPEG background
// stretched over the display, 28 text lines with an edge of 2, one line
// turned by 45 degrees and one in vertical writing.

#include "platform/text/cp932.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

namespace mirelo::testing {

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

// A picture with some detail, so that the JPEG is not all of one colour.
inline void writeJpeg(const std::string& file, int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(20, 40, 90));
    for (int i = 0; i < 40; ++i)
        p.fillRect(i * width / 40, (i * 37) % height, width / 20, height / 10, QColor(i * 6, 120, 255 - i * 6));
    p.end();
    img.save(QString::fromStdString(file), "JPEG", 85);
}

struct SamplePage {
    std::string pageLine;
    std::vector<std::string> records;
};

// The page with "背景.jpg" as its background; place gives the page line's
// window fields (",,,," leaves the window as it is).
inline SamplePage hdSamplePage(const std::string& place = ",,,,")
{
    SamplePage page;
    page.pageLine = text::sj("-ベンチ,0,背景.jpg") + place + ",,,,,,,,,,";
    const std::string line = text::sj("スライドの一行がここに入ります。");
    page.records.push_back(line + ",40,20,28,16777215,0,2,,,," + text::sj("ＭＳ Ｐゴシック"));
    for (int i = 1; i < 28; ++i)
        page.records.push_back(line + std::to_string(i) + ",,r1,,,c,c,,,,");
    page.records.push_back(text::sj("斜めの行") + ",900,300,48,255,0,2,45,,,");
    page.records.push_back(text::sj("縦書きの行です") + ",1800,40,36,65535,0,2,j,,,");
    return page;
}

} // namespace mirelo::testing
