#pragma once

#include <QSizeF>
#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

class ExportProgress;

// Settings of one IExportPlugin::exportDocument() call.
struct ExportSettings
{
    // Format word, such as "PDF" or "ZPL2"; one of the plug-in's supportedFormats().
    QString format;
    // Raster resolution in dots per inch; below 1 means the plug-in's own default.
    int dpi = 600;
    // Page size in millimetres; invalid (-1 x -1) unless the caller sets it.
    QSizeF pageSizeMm = QSizeF(-1, -1);
    // Export options by key, such as "nCopies", "startItem", "color" and the ICC keys.
    QVariantMap options;
    // Where a long export reports its steps and hears of a cancel; not owned, may be null.
    ExportProgress *progress = nullptr;
};

} // namespace plugins
} // namespace talv
