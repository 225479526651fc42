#pragma once
// The one value that lists every difference between the older generation's
// two builds, mirelo-corin and mirelo-dessa: the program reads its rows and
// never asks which build it is.

#include <span>
#include <string>
#include <string_view>

namespace mirelo::settings {
class RemoteCommandTable;
}

namespace mirelo::older {

// How a search sent to one address is written on the explanation page.
enum class SingleSearchLog {
    DestinationBlankMessageCommaMessage, // destination, " ", message, ",", message
    DestinationCommaMessage,             // destination, ",", message
};

// The splash's client area, the size of its built-in picture (which the
// picture control shows stretched to the client area) and the JPEG itself.
struct SplashSize {
    int clientWidth, clientHeight;
    int pictureWidth, pictureHeight;
    std::span<const unsigned char> (*picture)();
};

std::span<const unsigned char> corinSplashPicture();
std::span<const unsigned char> dessaSplashPicture();

struct OlderBuild {
    const char* program;           // the program file's name
    const char* mainDesignCaption; // the main window's design caption (UTF-8)
    // Whether typing into the group and channel boxes drops their lists down.
    bool comboDropsWhileTyping;
    // What the address tool button opens when "winipcfg.exe" cannot be
    // started (CP932); null: nothing.
    const char* winipcfgFallback;
    SingleSearchLog singleSearchLog;
    SplashSize splash;
    // The remote commands of settings lines it runs.
    const settings::RemoteCommandTable& (*remoteCommands)();
    // Its last command, the highest number a settings line may name.
    int lastRemoteCommand;
    // The reply line 603 to a picture a partner named that is not there
    // (UTF-8).
    const char* missingPictureReply;
};

const settings::RemoteCommandTable& corinRemoteCommands();
const settings::RemoteCommandTable& dessaRemoteCommands();

inline constexpr OlderBuild kCorinBuild{"mirelo-corin", "mirelo-corin(ctrl+d)", true, "cmd.exe",
                                        SingleSearchLog::DestinationBlankMessageCommaMessage, {289, 239, 289, 241, corinSplashPicture},
                                        corinRemoteCommands, 605, "603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー"};
inline constexpr OlderBuild kDessaBuild{"mirelo-dessa", "mirelo-dessa(ctrl+d)", false, nullptr,
                                        SingleSearchLog::DestinationCommaMessage, {284, 181, 287, 182, dessaSplashPicture},
                                        dessaRemoteCommands, 604, "603:指定された背景が無い:ビットマップ背景読み込み時のエラー"};

// The explanation page's text of a search sent to one address.
std::string singleSearchLogText(const OlderBuild& build, std::string_view destination, std::string_view message);

} // namespace mirelo::older
