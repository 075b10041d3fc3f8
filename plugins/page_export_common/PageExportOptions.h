#pragma once

#include "model/ColorManagementOptions.h"

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Reads export options key by key. A key must match exactly; an absent key gives the default;
// a present value is converted as Qt converts variants, so a value that does not convert gives
// 0, false or an empty text rather than the default. No option is ever refused.
class PageExportOptions
{
public:
    PageExportOptions() = delete;

    static int toInt(const QVariantMap &options, const QString &key, int defaultValue);
    static double toDouble(const QVariantMap &options, const QString &key, double defaultValue);
    static bool toBool(const QVariantMap &options, const QString &key, bool defaultValue);
    static QString toString(const QVariantMap &options, const QString &key, const QString &defaultValue = {});

    // The soft-proof settings of "sourceIccPath", "destinationIccPath", "renderingIntent"
    // ("relative-colorimetric") and "blackPointCompensation" (true), the paths as given.
    static quorvel::model::ColorManagementOptions colorManagement(const QVariantMap &options);
    // A soft proof is asked for only by a destination profile path that is not blank.
    static bool isSoftProofOn(const quorvel::model::ColorManagementOptions &options);
};

} // namespace plugins
} // namespace talv
