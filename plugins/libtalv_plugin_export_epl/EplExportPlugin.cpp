/*
 * Turns rendered label pages into EPL2 text commands wrapped around binary dot rows.
 * exportDocument hands the model to ThermalExport::run with a callback, which passes each raster
 * to pageToEpl; that in turn takes the dots from encodeBitmapRows. No state is kept between pages.
 */
#include "EplExportPlugin.h"

#include "DotRows.h"
#include "ThermalExport.h"

#include <algorithm>

using talv::plugins::DotRows;
using talv::plugins::ThermalExport;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.epl", "EPL Export", "export",
    "epl epl2 thermal raster-label 203dpi 300dpi icc-preview-transform", "EPL export plugin initialized.",
    "EPL export plugin shut down." };

} // namespace

EplExportPlugin::EplExportPlugin()
    : PluginFrame(identity)
{ }

QStringList EplExportPlugin::supportedFormats() const
{
    return { QStringLiteral("EPL"), QStringLiteral("EPL2") };
}

bool EplExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    const ThermalExport::Language language { QStringLiteral("EPL"), false };
    // The count is fixed at 1 because nCopies already arrives as repeated pages; passing it on
    // here would multiply the labels.
    return ThermalExport::run(
        model, settings, outputPath, language,
        [](const QImage &raster, const ThermalExport::Page &) { return pageToEpl(raster, 1); }, log());
}

QByteArray EplExportPlugin::pageToEpl(const QImage &page, int copies)
{
    const int width = page.width();
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(width);

    QByteArray form;
    form.reserve(qsizetype(bytes) * height + 128);
    form += "N\nq" + QByteArray::number(width) + "\nQ" + QByteArray::number(height) + ",0\n";
    // The byte width and row count tell the reader where the unseparated data ends: 10 x 2 dots
    // announce 2,2 and thus 4 bytes.
    form += "GW0,0," + QByteArray::number(bytes) + ',' + QByteArray::number(height) + ',';
    form += encodeBitmapRows(page);
    form += "\nP" + QByteArray::number(std::max(1, copies)) + '\n';
    return form;
}

QByteArray EplExportPlugin::encodeBitmapRows(const QImage &page)
{
    return DotRows::raw(page);
}
