#include "HttpQuery.h"

#include <QList>

namespace talv {
namespace server {

namespace {

// The value of the first piece named `name`; false when no piece has that name.
bool firstValue(const QByteArray &query, const QByteArray &name, QByteArray *value)
{
    const QList<QByteArray> pieces = query.split('&');
    for (const QByteArray &piece : pieces) {
        const qsizetype equals = piece.indexOf('=');
        const QByteArray pieceName = equals < 0 ? piece : piece.left(equals);
        if (pieceName != name)
            continue;
        *value = equals < 0 ? QByteArray() : piece.mid(equals + 1);
        return true;
    }
    return false;
}

} // namespace

QString queryParameterString(const QByteArray &query, const QByteArray &name)
{
    QByteArray value;
    if (!firstValue(query, name, &value))
        return QString();
    // fromPercentEncoding leaves "+" alone, which is what a reason text with a plus needs.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

int queryParameterInt(const QByteArray &query, const QByteArray &name, int fallback)
{
    QByteArray value;
    if (!firstValue(query, name, &value))
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : fallback;
}

} // namespace server
} // namespace talv
