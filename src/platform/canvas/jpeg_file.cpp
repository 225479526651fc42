/*
 * Encodes a bitmap as a JPEG in memory and returns the bytes as a string.
 */
#include "platform/canvas/jpeg_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstddef>

namespace mirelo::ui {

std::string jpegBytesOf(const Bitmap& picture, int quality)
{
    if (picture.Empty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Clamped because Qt reads -1 as its default quality; here -1 encodes as 0.
    if (!picture.image().save(&buffer, "JPG", std::clamp(quality, 0, 100)))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace mirelo::ui
