/*
 * Looks up single values in an export's option map and builds the soft-proof settings from the
 * same lookups, holding no state between calls.
 */
#include "PageExportOptions.h"

namespace talv {
namespace plugins {

int PageExportOptions::toInt(const QVariantMap &options, const QString &key, int defaultValue)
{
    const auto it = options.constFind(key);
    // The default stands in for a missing key only: with a default of 300, the text "600" gives
    // 600, but "600 dpi" gives 0.
    return it == options.constEnd() ? defaultValue : it->toInt();
}

double PageExportOptions::toDouble(const QVariantMap &options, const QString &key, double defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toDouble();
}

bool PageExportOptions::toBool(const QVariantMap &options, const QString &key, bool defaultValue)
{
    const auto it = options.constFind(key);
    // Qt takes text as false only when it is empty, "0" or "false" in either case, so "no" gives
    // true.
    return it == options.constEnd() ? defaultValue : it->toBool();
}

QString PageExportOptions::toString(
    const QVariantMap &options, const QString &key, const QString &defaultValue)
{
    const auto it = options.constFind(key);
    return it == options.constEnd() ? defaultValue : it->toString();
}

quorvel::model::ColorManagementOptions PageExportOptions::colorManagement(const QVariantMap &options)
{
    quorvel::model::ColorManagementOptions result;
    result.sourceIccPath = toString(options, QStringLiteral("sourceIccPath"));
    result.destinationIccPath = toString(options, QStringLiteral("destinationIccPath"));
    // An empty text stored under this key stays empty, since the default covers only its absence.
    result.renderingIntent
        = toString(options, QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    result.blackPointCompensation = toBool(options, QStringLiteral("blackPointCompensation"), true);
    return result;
}

bool PageExportOptions::isSoftProofOn(const quorvel::model::ColorManagementOptions &options)
{
    // The trimming serves this test alone; the stored path keeps its spaces.
    return !options.destinationIccPath.trimmed().isEmpty();
}

} // namespace plugins
} // namespace talv
