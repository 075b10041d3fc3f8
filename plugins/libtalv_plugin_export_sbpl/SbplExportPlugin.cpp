/*
 * Turns a label document into SBPL text. exportDocument settles darkness and speed once and hands
 * ThermalExport::run a callback holding copies of both. The callback gives a page's raster to
 * pageToSbpl, which writes the commands in a fixed order and takes the graphic's data from
 * encodeBitmapHex. The two page functions are static and keep no state, so they can be called
 * without a plug-in object.
 */
#include "SbplExportPlugin.h"

#include "DotRows.h"
#include "PageExportOptions.h"
#include "ThermalExport.h"

#include <algorithm>

using talv::plugins::DotRows;
using talv::plugins::PageExportOptions;
using talv::plugins::ThermalExport;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.sbpl", "SATO SBPL Export", "export",
    "sbpl sato thermal raster-label 203dpi 305dpi icc-preview-transform",
    "SATO SBPL export plugin initialized.", "SATO SBPL export plugin shut down." };

const char esc = '\x1b';

// At least four digits; longer numbers are written in full.
QByteArray fourDigits(int value)
{
    // rightJustified pads but does not cut here: 51 becomes "0051", while 12000 stays "12000".
    return QByteArray::number(value).rightJustified(4, '0');
}

} // namespace

SbplExportPlugin::SbplExportPlugin()
    : PluginFrame(identity)
{ }

QStringList SbplExportPlugin::supportedFormats() const
{
    return { QStringLiteral("SBPL") };
}

bool SbplExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    const QVariantMap &options = settings.options;
    const int darkness = std::clamp(PageExportOptions::toInt(options, QStringLiteral("darkness"), 3), 1, 5);
    const int speed = std::clamp(PageExportOptions::toInt(options, QStringLiteral("speed"), 4), 1, 5);

    const ThermalExport::Language language { QStringLiteral("SBPL"), false };
    return ThermalExport::run(
        model, settings, outputPath, language,
        [=](const QImage &raster, const ThermalExport::Page &) {
            // The quantity stays 1 because copies arrive as pages of their own: two copies of a
            // one-label document give two jobs, both ending in Q1.
            return pageToSbpl(raster, 1, darkness, speed);
        },
        log());
}

QByteArray SbplExportPlugin::pageToSbpl(const QImage &page, int quantity, int darkness, int speed)
{
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(page.width());

    QByteArray job;
    // Two digits per raster byte; the commands around them take 51 bytes at one-digit quantity and
    // four-digit sizes.
    job.reserve(2 * qsizetype(bytes) * height + 64);
    job += esc;
    job += 'A';
    // The QByteArray is needed: a char plus a bare literal would be pointer arithmetic, not joined
    // text.
    job += esc + QByteArray("A1V0000H0000");
    job += esc + QByteArray("#E") + QByteArray::number(darkness);
    job += esc + QByteArray("CS") + QByteArray::number(speed);
    job += esc + QByteArray("V0000");
    job += esc + QByteArray("H0000");
    // The width counts bytes and the height dot rows, so 8 x 5 dots give "00010005".
    job += esc + QByteArray("GH") + fourDigits(bytes) + fourDigits(height);
    job += encodeBitmapHex(page);
    job += esc + QByteArray("Q") + QByteArray::number(std::max(1, quantity));
    job += esc;
    job += 'Z';
    return job;
}

QByteArray SbplExportPlugin::encodeBitmapHex(const QImage &page)
{
    return DotRows::hex(page);
}
