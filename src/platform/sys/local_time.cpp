/*
 * Turns the scheduler's wall time into local calendar fields, and such fields into text in fixed
 * patterns.
 */
#include "platform/sys/local_time.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>

namespace mirelo::sys {

LocalDateTime Clock::now() const
{
    using namespace std::chrono;
    const qint64 ms = duration_cast<milliseconds>(wall_.wallNow().time_since_epoch()).count();
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    // With an offset of 32400, 20:00 UTC becomes 05:00 the next day, so date and time both come
    // from this one value.
    const QDateTime local = offset_ ? utc.toOffsetFromUtc(*offset_) : utc.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return LocalDateTime{d.year(), d.month(), d.day(), TimeOfDay{t.hour(), t.minute(), t.second(), t.msec()}};
}

std::string shortDateText(const LocalDateTime& t)
{
    // The default 0/0/0 is no valid date and gives empty text.
    return QDate(t.year, t.month, t.day).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
}

std::string longTimeText(const TimeOfDay& t)
{
    return QTime(t.hour, t.minute, t.second).toString(QStringLiteral("H:mm:ss")).toStdString();
}

} // namespace mirelo::sys
