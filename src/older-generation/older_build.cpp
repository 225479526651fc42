#include "older-generation/older_build.h"

#include <cstddef>

namespace mirelo::embedded {
extern const unsigned char corinSplashJpeg[];
extern const std::size_t corinSplashJpegSize;
extern const unsigned char dessaSplashJpeg[];
extern const std::size_t dessaSplashJpegSize;
} // namespace mirelo::embedded

namespace mirelo::older {

std::span<const unsigned char> corinSplashPicture() { return {embedded::corinSplashJpeg, embedded::corinSplashJpegSize}; }
std::span<const unsigned char> dessaSplashPicture() { return {embedded::dessaSplashJpeg, embedded::dessaSplashJpegSize}; }

std::string singleSearchLogText(const OlderBuild& build, std::string_view destination, std::string_view message)
{
    std::string out(destination);
    if (build.singleSearchLog == SingleSearchLog::DestinationBlankMessageCommaMessage) {
        out += ' ';
        out += message;
    }
    out += ',';
    out += message;
    return out;
}

} // namespace mirelo::older
