/*
 * Reads typed values out of an option map. The scalar readers look the key up once through an
 * iterator, so an absent key, which gives the caller's default, stays distinct from a stored 0,
 * false or empty text.
 */
#include "ExportOptions.h"

namespace talv {
namespace plugins {

int intOption(const QVariantMap &options, const QString &key, int defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toInt();
}

double doubleOption(const QVariantMap &options, const QString &key, double defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toDouble();
}

bool boolOption(const QVariantMap &options, const QString &key, bool defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toBool();
}

QString stringOption(const QVariantMap &options, const QString &key, const QString &defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toString();
}

QVariantMap mapOption(const QVariantMap &options, const QString &key)
{
    // An absent key yields an invalid QVariant, which toMap() turns into an empty map.
    return options.value(key).toMap();
}

} // namespace plugins
} // namespace talv
