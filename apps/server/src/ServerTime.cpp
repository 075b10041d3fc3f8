/*
 * Converts a given or current time to UTC, then formats it with milliseconds.
 */
#include "ServerTime.h"

namespace talv {
namespace server {

QString utcTimestamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString utcNow()
{
    return utcTimestamp(QDateTime::currentDateTimeUtc());
}

} // namespace server
} // namespace talv
