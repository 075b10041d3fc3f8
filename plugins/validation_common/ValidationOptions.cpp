/*
 * Reads typed values from an options map by one pattern: a single lookup, then either the default
 * or the conversion of what was found.
 */
#include "ValidationOptions.h"

namespace talv {
namespace plugins {

// Only an absent key brings the default; a key that is present with an invalid QVariant gives an
// empty text.
QString validationTextOption(const QVariantMap &options, const QString &key, const QString &defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toString();
}

bool validationBoolOption(const QVariantMap &options, const QString &key, bool defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toBool();
}

int validationIntOption(const QVariantMap &options, const QString &key, int defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toInt();
}

// With a default of 2.5, a stored "abc" gives 0.0 and not 2.5.
double validationDoubleOption(const QVariantMap &options, const QString &key, double defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toDouble();
}

} // namespace plugins
} // namespace talv
