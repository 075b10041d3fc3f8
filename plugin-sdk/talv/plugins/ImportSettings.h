#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Settings of one IImportPlugin::importFile() call.
struct ImportSettings
{
    // Format word, such as "PDF".
    QString format;
    // Import options by key, such as "pageIndex", "dpi" and "maxPixels".
    QVariantMap options;
};

} // namespace plugins
} // namespace talv
