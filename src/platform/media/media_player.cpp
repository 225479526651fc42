#include "platform/media/media_player.h"

#include <algorithm>

namespace mirelo::media {

DisplayRect boundedDisplayRect(DisplayRect asked)
{
    auto offset = [](int v) { return std::clamp(v, -kMostDisplayOffset, kMostDisplayOffset); };
    auto size = [](int v) { return std::clamp(v, 0, kMostDisplaySize); };
    return {offset(asked.left), offset(asked.top), size(asked.width), size(asked.height)};
}

DisplayRect resolvedDisplayRect(DisplayRect asked, int naturalWidth, int naturalHeight)
{
    DisplayRect r = boundedDisplayRect(asked);
    if (r.width == 0)
        r.width = std::clamp(naturalWidth, 0, kMostDisplaySize);
    if (r.height == 0)
        r.height = std::clamp(naturalHeight, 0, kMostDisplaySize);
    return r;
}

namespace {

bool startsWith(std::string_view head, std::size_t at, std::string_view magic)
{
    return head.size() >= at + magic.size() && head.compare(at, magic.size(), magic) == 0;
}

} // namespace

bool isMediaContainer(std::string_view head)
{
    using namespace std::string_view_literals;
    if (startsWith(head, 0, "RIFF"sv))
        return startsWith(head, 8, "AVI "sv) || startsWith(head, 8, "AVIX"sv) || startsWith(head, 8, "WAVE"sv);
    // ASF (wmv, wma): the header object's GUID.
    if (startsWith(head, 0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"sv))
        return true;
    // MPEG: a program stream's pack header, a video sequence header.
    if (startsWith(head, 0, "\x00\x00\x01\xBA"sv) || startsWith(head, 0, "\x00\x00\x01\xB3"sv))
        return true;
    // MPEG transport streams: sync bytes 188 apart (192 with time codes).
    if (head.size() > 188 && head[0] == 0x47 && head[188] == 0x47)
        return true;
    if (head.size() > 196 && head[4] == 0x47 && head[196] == 0x47)
        return true;
    // MP4 and QuickTime: a top-level box of theirs first, after its size
    // (below 512 MB, or 1 for a 64-bit size), which no text begins with.
    if (!head.empty() && static_cast<unsigned char>(head[0]) < 0x20)
        for (const std::string_view box : {"ftyp"sv, "moov"sv, "mdat"sv, "free"sv, "skip"sv, "wide"sv, "pnot"sv})
            if (startsWith(head, 4, box))
                return true;
    return startsWith(head, 0, "\x1A\x45\xDF\xA3"sv) // Matroska, WebM
           || startsWith(head, 0, "OggS"sv) || startsWith(head, 0, "FLV\x01"sv);
}

} // namespace mirelo::media
