/*
 * Works out screen areas and supplies fallbacks, so that callers always get a usable geometry,
 * HTTP client or media player without checking for null.
 */
#include "platform/app/services.h"

#include <algorithm>

namespace mirelo::app {

ScreenGeometry Screens::primary() const
{
    const std::vector<ScreenGeometry> all = monitors();
    if (all.empty() || all.front().width <= 0 || all.front().height <= 0)
        return ScreenGeometry{0, 0, 1024, 768, 96};
    return all.front();
}

ScreenGeometry Screens::desktop() const
{
    ScreenGeometry area = primary();
    // Edges are merged rather than sizes, since left and top may move: a 1920x1080 primary at 0,0
    // with a 1280x1024 monitor at -1280,0 gives left -1280, right 1920, width 3200, height 1080.
    int right = area.left + area.width, bottom = area.top + area.height;
    for (const ScreenGeometry& m : monitors()) {
        if (m.width <= 0 || m.height <= 0)
            continue;
        area.left = std::min(area.left, m.left);
        area.top = std::min(area.top, m.top);
        right = std::max(right, m.left + m.width);
        bottom = std::max(bottom, m.top + m.height);
    }
    area.width = right - area.left;
    area.height = bottom - area.top;
    return area;
}

net::HttpClient& Services::httpClient() const
{
    static net::NoHttpClient none;
    return http ? *http : none;
}

media::MediaPlayer& Services::mediaPlayer() const
{
    // It keeps nothing: one serves every program without a player.
    static media::NoMediaPlayer none;
    return player ? *player : none;
}

} // namespace mirelo::app
