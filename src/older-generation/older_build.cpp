/*
 * Supplies what differs between the two builds, corin and dessa: the splash picture, the table of
 * remote commands and the wording of the single search log line.
 */
#include "older-generation/older_build.h"

#include "suite/settings/remote_commands.h"

#include <cstddef>

namespace mirelo::embedded {
extern const unsigned char corinSplashJpeg[];
extern const std::size_t corinSplashJpegSize;
extern const unsigned char dessaSplashJpeg[];
extern const std::size_t dessaSplashJpegSize;
} // namespace mirelo::embedded

namespace mirelo::older {

// The span owns nothing; it points at the embedded array, which lasts as long as the program.
std::span<const unsigned char> corinSplashPicture() { return {embedded::corinSplashJpeg, embedded::corinSplashJpegSize}; }
std::span<const unsigned char> dessaSplashPicture() { return {embedded::dessaSplashJpeg, embedded::dessaSplashJpegSize}; }

const settings::RemoteCommandTable& corinRemoteCommands()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const settings::RemoteCommandTable table{{settings::olderRemoteCommands()}, settings::kOlderLastRemoteCommand};
    return table;
}

const settings::RemoteCommandTable& dessaRemoteCommands()
{
    static const settings::RemoteCommandTable table{{settings::olderTwinRemoteCommands()},
                                                    settings::kOlderTwinLastRemoteCommand};
    return table;
}

// For destination A and message M the result is "A M,M" in the build that repeats the message,
// otherwise "A,M".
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
