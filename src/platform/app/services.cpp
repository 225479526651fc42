#include "platform/app/services.h"

namespace mirelo::app {

ScreenGeometry Screens::primary() const
{
    const std::vector<ScreenGeometry> all = monitors();
    if (all.empty() || all.front().width <= 0 || all.front().height <= 0)
        return ScreenGeometry{0, 0, 1024, 768, 96};
    return all.front();
}

net::HttpClient& Services::httpClient() const
{
    static net::NoHttpClient none;
    return http ? *http : none;
}

} // namespace mirelo::app
