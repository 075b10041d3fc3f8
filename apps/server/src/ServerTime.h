#pragma once

#include <QDateTime>
#include <QString>

namespace talv {
namespace server {

// Every time the server writes is UTC, ISO 8601 with milliseconds and a trailing "Z".
QString utcTimestamp(const QDateTime &time);
QString utcNow();

} // namespace server
} // namespace talv
