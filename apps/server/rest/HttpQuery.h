#pragma once

#include <QByteArray>
#include <QString>

// Query parameters of a request target. The first piece with the name decides; names are
// compared byte for byte and never decoded.

namespace talv {
namespace server {

// The value percent-decoded as UTF-8 ("%20" is a space, "+" stays "+"); empty when absent.
QString queryParameterString(const QByteArray &query, const QByteArray &name);

// The undecoded value read as a base-10 integer; `fallback` when absent or not a number.
int queryParameterInt(const QByteArray &query, const QByteArray &name, int fallback);

} // namespace server
} // namespace talv
