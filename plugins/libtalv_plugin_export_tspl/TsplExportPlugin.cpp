/*
 * Turns rendered label pages into TSPL commands with the dots as raw binary. The export reads its
 * options once, brings density and speed into range and hands ThermalExport::run a callback; for a
 * page's raster and its size in millimetres the callback returns the finished bytes. pageToTspl
 * builds the command text around the BITMAP data, which encodeBitmapRows takes from DotRows. No
 * state is kept between pages, so a label carries its whole set-up itself.
 */
#include "TsplExportPlugin.h"

#include "DotRows.h"
#include "PageExportOptions.h"
#include "ThermalExport.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

using talv::plugins::DotRows;
using talv::plugins::PageExportOptions;
using talv::plugins::ThermalExport;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.tspl", "TSPL Export", "export",
    "tspl tspl2 thermal tsc raster-label 203dpi 300dpi 600dpi icc-preview-transform",
    "TSPL export plugin initialized.", "TSPL export plugin shut down." };

// Fixed notation with two decimals and a point whatever the locale: 25.4 becomes "25.40".
QByteArray millimetres(double value)
{
    return QByteArray::number(value, 'f', 2);
}

} // namespace

TsplExportPlugin::TsplExportPlugin()
    : PluginFrame(identity)
{ }

QStringList TsplExportPlugin::supportedFormats() const
{
    return { QStringLiteral("TSPL"), QStringLiteral("TSPL2") };
}

bool TsplExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    const QVariantMap &options = settings.options;
    const int density = std::clamp(PageExportOptions::toInt(options, QStringLiteral("density"), 8), 0, 15);
    const int speed = std::clamp(PageExportOptions::toInt(options, QStringLiteral("speed"), 4), 1, 12);
    // Not held in range here, as pageToTspl turns a negative or non-finite gap into 0.
    const double gapMm = PageExportOptions::toDouble(options, QStringLiteral("gapMm"), 3.0);

    const ThermalExport::Language language { QStringLiteral("TSPL"), false };
    return ThermalExport::run(
        model, settings, outputPath, language,
        [=](const QImage &raster, const ThermalExport::Page &page) {
            // Copies stay at 1 because nCopies already arrives as repeated pages; passing it on
            // here as well would multiply the labels.
            return pageToTspl(raster, page.widthMm, page.heightMm, gapMm, 1, density, speed);
        },
        log());
}

QByteArray TsplExportPlugin::pageToTspl(
    const QImage &page, double widthMm, double heightMm, double gapMm, int copies, int density, int speed)
{
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(page.width());
    // Finiteness is tested first: std::max(NaN, 0.0) returns NaN, which would end up as text in
    // the GAP line.
    const double gap = std::isfinite(gapMm) ? std::max(gapMm, 0.0) : 0.0;

    QByteArray label;
    // The product is widened to qsizetype before multiplying; 192 more bytes make room for the
    // command text.
    label.reserve(qsizetype(bytes) * height + 192);
    label += "SIZE " + millimetres(widthMm) + " mm," + millimetres(heightMm) + " mm\r\n";
    label += "GAP " + millimetres(gap) + " mm,0 mm\r\n";
    label += "DENSITY " + QByteArray::number(density) + "\r\n";
    label += "SPEED " + QByteArray::number(speed) + "\r\n";
    label += "DIRECTION 1\r\nCLS\r\n";
    // Width counts bytes and height counts dot rows: 406 x 203 dots give "BITMAP 0,0,51,203,0,".
    label += "BITMAP 0,0," + QByteArray::number(bytes) + ',' + QByteArray::number(height) + ",0,";
    // The data may itself hold CR LF, so its end follows only from bytes times height, and the row
    // count must match the header exactly.
    label += encodeBitmapRows(page);
    label += "\r\nPRINT " + QByteArray::number(std::max(1, copies)) + "\r\n";
    return label;
}

QByteArray TsplExportPlugin::encodeBitmapRows(const QImage &page)
{
    return DotRows::raw(page);
}
