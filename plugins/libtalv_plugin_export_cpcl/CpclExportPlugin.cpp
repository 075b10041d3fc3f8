/*
 * Turns each page raster of a document into one CPCL label. The export call reads tone and speed
 * once and hands ThermalExport::run a callback that receives a raster and its page data. The
 * callback wraps the raster's hexadecimal dot rows in header and closing commands. Nothing is kept
 * in the plugin between pages, so a label depends only on its raster, dpi, tone and speed.
 */
#include "CpclExportPlugin.h"

#include "DotRows.h"
#include "PageExportOptions.h"
#include "ThermalExport.h"

#include <algorithm>

using talv::plugins::DotRows;
using talv::plugins::PageExportOptions;
using talv::plugins::ThermalExport;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.cpcl", "CPCL Export", "export",
    "cpcl thermal zebra-mobile raster-label 203dpi 300dpi icc-preview-transform",
    "CPCL export plugin initialized.", "CPCL export plugin shut down." };

} // namespace

CpclExportPlugin::CpclExportPlugin()
    : PluginFrame(identity)
{ }

QStringList CpclExportPlugin::supportedFormats() const
{
    return { QStringLiteral("CPCL") };
}

bool CpclExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    const QVariantMap &options = settings.options;
    // Out-of-range values are pulled to the nearest limit instead of failing the export: tone 250
    // becomes 200 and speed 0 becomes 1.
    const int tone = std::clamp(PageExportOptions::toInt(options, QStringLiteral("tone"), 0), 0, 200);
    const int speed = std::clamp(PageExportOptions::toInt(options, QStringLiteral("speed"), 4), 1, 5);

    const ThermalExport::Language language { QStringLiteral("CPCL"), false };
    return ThermalExport::run(
        model, settings, outputPath, language,
        [=](const QImage &raster, const ThermalExport::Page &page) {
            return pageToCpcl(raster, page.dpi, tone, speed);
        },
        log());
}

QByteArray CpclExportPlugin::pageToCpcl(const QImage &page, int dpi, int tone, int speed)
{
    const int width = page.width();
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(width);
    const QByteArray resolution = QByteArray::number(dpi);

    QByteArray label;
    // Two digits per raster byte plus 128 bytes for the command lines. Widening bytes first keeps
    // the product from overflowing int on a large raster.
    label.reserve(2 * qsizetype(bytes) * height + 128);
    label += "! 0 " + resolution + ' ' + resolution + ' ' + QByteArray::number(height) + " 1\r\n";
    label += "PAGE-WIDTH " + QByteArray::number(width) + "\r\n";
    label += "TONE " + QByteArray::number(tone) + "\r\n";
    label += "SPEED " + QByteArray::number(speed) + "\r\n";
    // EG takes its width in bytes, not dots: a 406-dot row is announced as 51.
    label += "EG " + QByteArray::number(bytes) + ' ' + QByteArray::number(height) + " 0 0 ";
    label += encodeBitmapHex(page);
    label += "\r\nFORM\r\nPRINT\r\n";
    return label;
}

QByteArray CpclExportPlugin::encodeBitmapHex(const QImage &page)
{
    return DotRows::hex(page);
}
