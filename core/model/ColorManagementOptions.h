#pragma once

#include <QString>

namespace quorvel::model {

struct ColorManagementOptions
{
    // Empty means the engine's built-in sRGB.
    QString sourceIccPath;
    // Required for a managed conversion; without it the arithmetic fallback is used.
    QString destinationIccPath;
    QString renderingIntent = QStringLiteral("relative-colorimetric");
    bool blackPointCompensation = true;
};

} // namespace quorvel::model
