/*
 * Turns the first page of a label run into four grayscale ink plates and a JSON manifest.
 * exportLabels() settles resolution and format, paints the page into one RGB raster, converts its
 * distinct colours in a single call, and spreads the resulting inks over the plates pixel by
 * pixel. Raster and plates share one size, so a position means the same spot in all of them. Files
 * are staged first and take their names only at the final commit, so an earlier failure returns
 * false without replacing the previous set.
 */
#include "CmykPlatesExportPlugin.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "prepress/StagedFiles.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include <algorithm>

using namespace talv::plugins;
using quorvel::model::CmykColor;
using quorvel::model::ColorManagement;

namespace {

// Scales an ink fraction to a byte: 127/255 gives 127 and 1 gives 255. Clamping has to come before
// the narrowing, because 1.2 gives 306, which would wrap round to 50 as an uchar.
uchar plateValue(double ink)
{
    return uchar(std::clamp<long long>(roundHalfAway(255 * ink), 0, 255));
}

} // namespace

CmykPlatesExportPlugin::CmykPlatesExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.cmyk-plates")
{ }

bool CmykPlatesExportPlugin::exportLabels(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    const QDir folder(proofOutputFolder(outputPath));
    if (!ensureFolder(folder.path())) {
        log().error(QStringLiteral("CMYK plates export: cannot create output directory."));
        return false;
    }

    const QVariantMap &options = settings.options;
    // The "dpi" option wins over settings.dpi, which serves only when the option is absent. An
    // option below 1 goes straight to 300: option 0 with settings.dpi 150 gives 300, not 150.
    int dpi = intOption(options, QStringLiteral("dpi"), settings.dpi >= 1 ? settings.dpi : 300);
    if (dpi < 1)
        dpi = 300;
    // Letter case does not matter, but the word has to match in full; everything else, an empty
    // format included, is written as PNG.
    const bool tiff = settings.format.toUpper() == QLatin1String("CMYK_PLATES_TIFF");
    const QString formatWord = tiff ? QStringLiteral("CMYK_PLATES_TIFF") : QStringLiteral("CMYK_PLATES_PNG");
    const char *writerFormat = tiff ? "TIFF" : "PNG";
    const QString extension = tiff ? QStringLiteral("tif") : QStringLiteral("png");

    // The first sheet of the run the batch renderer prints for these options.
    quorvel::model::PageRenderer renderer(&model);
    quorvel::model::LabelRun::fromOptions(options).applyTo(renderer);
    const QRectF page = renderer.pageRect();
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones.
    if (!(page.width() > 0) || !(page.height() > 0)) {
        log().error(QStringLiteral("CMYK plates export: label has no page geometry."));
        return false;
    }

    // The page is measured in points, 72 to the inch. At 300 dpi a 100 mm page is 283.46 points
    // wide and becomes 1181 pixels; the lower bound of 1 keeps a tiny page from rounding to an
    // empty image.
    const double scale = dpi / 72.0;
    const int width = int(qMax<long long>(1, roundHalfAway(scale * page.width())));
    const int height = int(qMax<long long>(1, roundHalfAway(scale * page.height())));
    const int dotsPerMetre = dotsPerMeter(dpi);

    QImage raster(width, height, QImage::Format_ARGB32);
    // White stands for the paper, so places the label leaves unpainted convert as white rather
    // than as leftover memory.
    raster.fill(Qt::white);
    raster.setDotsPerMeterX(dotsPerMetre);
    raster.setDotsPerMeterY(dotsPerMetre);
    if (!raster.isNull()) {
        QPainter painter(&raster);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // With this scale the renderer can go on drawing in points while the pixels follow the
        // chosen resolution.
        painter.scale(scale, scale);
        renderer.printPage(&painter, 0);
        painter.end();
    }

    QImage plates[4];
    for (QImage &plate : plates) {
        plate = QImage(width, height, QImage::Format_Grayscale8);
        plate.fill(0);
        plate.setDotsPerMeterX(dotsPerMetre);
        plate.setDotsPerMeterY(dotsPerMetre);
    }

    quorvel::model::ColorManagementOptions conversion;
    conversion.sourceIccPath = stringOption(options, QStringLiteral("sourceIccPath"));
    conversion.destinationIccPath = stringOption(options, QStringLiteral("destinationIccPath"));
    conversion.renderingIntent
        = stringOption(options, QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    conversion.blackPointCompensation = boolOption(options, QStringLiteral("blackPointCompensation"), true);

    // Every distinct colour goes through one transform instead of opening the profiles per colour.
    const bool usable = !raster.isNull()
        && std::none_of(
            std::begin(plates), std::end(plates), [](const QImage &plate) { return plate.isNull(); });
    // Maps a colour to its position in distinct, in the order of first appearance. The inks come
    // back in that same order, so one index serves both lists.
    QHash<QRgb, int> indexOf;
    QVector<QRgb> distinct;
    for (int y = 0; usable && y < height; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(raster.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Alpha is forced to opaque so that pixels differing only there share one entry. The
            // second pass has to build its key the same way: value() returns 0 for an unknown key,
            // which would silently pick the first colour's inks.
            const QRgb key = in[x] | 0xff000000u;
            if (!indexOf.contains(key)) {
                indexOf.insert(key, int(distinct.size()));
                distinct.append(in[x]);
            }
        }
    }
    QString firstWarning;
    // The warning is kept for the manifest and not logged here, so a conversion without a profile
    // still counts as a successful export.
    const QVector<CmykColor> inks = distinct.isEmpty()
        ? QVector<CmykColor>()
        : ColorManagement::convertRgbToCmyk(distinct, conversion, &firstWarning);
    for (int y = 0; usable && y < height; ++y) {
        // constScanLine() reads without detaching the raster; scanLine() on the plates gives the
        // writable rows.
        const QRgb *in = reinterpret_cast<const QRgb *>(raster.constScanLine(y));
        uchar *c = plates[0].scanLine(y);
        uchar *m = plates[1].scanLine(y);
        uchar *yellow = plates[2].scanLine(y);
        uchar *k = plates[3].scanLine(y);
        for (int x = 0; x < width; ++x) {
            const CmykColor &ink = inks[indexOf.value(in[x] | 0xff000000u)];
            c[x] = plateValue(ink.cyan);
            m[x] = plateValue(ink.magenta);
            yellow[x] = plateValue(ink.yellow);
            k[x] = plateValue(ink.black);
        }
    }

    // The four plates and their manifest are one result: all of them take their places, or none.
    quorvel::model::StagedFiles staged;
    QJsonArray plateEntries;
    // The order has to match the plate indexes filled above: 0 cyan, 1 magenta, 2 yellow, 3 black.
    const char *const channels[4] = { "C", "M", "Y", "K" };
    for (int i = 0; i < 4; ++i) {
        const QString channel = QLatin1String(channels[i]);
        const QString fileName = QStringLiteral("plate-%1.%2").arg(channel.toLower(), extension);
        const QString path = folder.filePath(fileName);
        QString error;
        // For TIFF the compression value 1 selects LZW in Qt's writer.
        if (!staged.stageImage(path, plates[i], writerFormat, 100, tiff ? 1 : -1, &error)) {
            log().error(QStringLiteral("CMYK plates export: failed to write %1").arg(error));
            return false;
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("channel"), channel);
        entry.insert(QStringLiteral("file"), fileName);
        entry.insert(QStringLiteral("widthPx"), plates[i].width());
        entry.insert(QStringLiteral("heightPx"), plates[i].height());
        plateEntries.append(entry);
    }

    // The manifest records the values in use, not the ones asked for: dpi after its fallbacks and
    // the full format word even when the request was in lower case. QJsonObject sorts its keys, so
    // the order of these inserts does not show in the file.
    QJsonObject manifest;
    manifest.insert(QStringLiteral("blackPointCompensation"), conversion.blackPointCompensation);
    manifest.insert(QStringLiteral("destinationIccPath"), conversion.destinationIccPath);
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("engine"), ColorManagement::engineName());
    manifest.insert(QStringLiteral("engineAvailable"), ColorManagement::isAvailable());
    manifest.insert(QStringLiteral("firstConversionWarning"), firstWarning);
    manifest.insert(QStringLiteral("format"), formatWord);
    manifest.insert(QStringLiteral("heightPx"), height);
    manifest.insert(QStringLiteral("plates"), plateEntries);
    manifest.insert(QStringLiteral("renderingIntent"), conversion.renderingIntent);
    manifest.insert(QStringLiteral("sourceIccPath"), conversion.sourceIccPath);
    manifest.insert(QStringLiteral("widthPx"), width);
    QString error;
    if (!staged.stageData(folder.filePath(QStringLiteral("cmyk-plates-manifest.json")),
            QJsonDocument(manifest).toJson(QJsonDocument::Indented), &error)) {
        log().error(QStringLiteral("CMYK plates export: cannot write manifest JSON: %1").arg(error));
        return false;
    }
    // Has to stay the last step that can fail, after all four plates and the manifest are staged;
    // otherwise a new plate could stand beside an old manifest.
    if (!staged.commit(&error)) {
        log().error(QStringLiteral("CMYK plates export: failed to write %1").arg(error));
        return false;
    }

    log().info(QStringLiteral("CMYK plates export written (%1 dpi): %2").arg(dpi).arg(folder.absolutePath()));
    return true;
}
