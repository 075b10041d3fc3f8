#pragma once

#include <QString>
#include <QVariantMap>

namespace talv::batch {

enum class SpoolMode { Project, AutomationJob };

// Hands the rendered file to the file print spool in spoolDir as the printer "file-spool".
// Writes "Spooled output =" with the payload's path, or the error line; false on failure.
bool spoolRenderedOutput(
    const QString &spoolDir, const QString &outputName, int dpi, const QVariantMap &options, SpoolMode mode);

} // namespace talv::batch
