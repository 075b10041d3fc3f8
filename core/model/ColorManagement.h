#pragma once

#include "model/CmykColor.h"
#include "model/ColorManagementOptions.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quorvel::model {

// The one door to ICC colour management (lcms2). Stateless: profiles and transforms
// live for one call. When a profile or transform is unusable, conversions fall back
// to plain arithmetic so that callers always get a colour.
class ColorManagement
{
public:
    ColorManagement() = delete;

    static bool isAvailable();
    static QString engineName();
    static QStringList supportedRenderingIntents();

    // An empty or blank path is valid (no profile chosen).
    static bool isValidProfile(const QString &path, QString *error = nullptr);

    static CmykColor convertRgbToCmyk(
        const QColor &color, const ColorManagementOptions &options, QString *error = nullptr);
    // Many colours through one transform: each result equals converting that colour alone,
    // without opening the profiles once per colour.
    static QVector<CmykColor> convertRgbToCmyk(
        const QVector<QRgb> &colors, const ColorManagementOptions &options, QString *error = nullptr);

    // Soft proof: RGB to the destination CMYK space and back to display RGB.
    static QImage applyIccPreviewTransform(
        const QImage &image, const ColorManagementOptions &options, QStringList *messages = nullptr);
};

} // namespace quorvel::model
