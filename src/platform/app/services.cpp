#include "platform/app/services.h"

#include <QDateTime>

#include <chrono>

namespace mirelo::app {

ScreenGeometry Screens::primary() const
{
    const std::vector<ScreenGeometry> all = monitors();
    if (all.empty() || all.front().width <= 0 || all.front().height <= 0)
        return ScreenGeometry{0, 0, 1024, 768, 96};
    return all.front();
}

TimeOfDay Services::timeOfDay() const
{
    using namespace std::chrono;
    const qint64 ms = duration_cast<milliseconds>(scheduler.wallNow().time_since_epoch()).count();
    const QTime t = QDateTime::fromMSecsSinceEpoch(ms).time();
    return TimeOfDay{t.hour(), t.minute(), t.second(), t.msec()};
}

} // namespace mirelo::app
