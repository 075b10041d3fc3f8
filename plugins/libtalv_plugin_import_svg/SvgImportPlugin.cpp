#include "SvgImportPlugin.h"

#include <talv/plugins/SvgDocument.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using talv::plugins::ImportedAsset;
using talv::plugins::ImportResult;
using talv::plugins::ImportSettings;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.import.svg",
    "SVG Import",
    "import",
    "svg vector-import embedded-image preview",
    "SVG import plugin initialized.",
    "SVG import plugin shut down.",
};

// Size used when the artwork states none.
constexpr double fallbackSideMm = 25.0;
// Twice the size in user units.
constexpr double previewPixelsPerInch = 144.0;
constexpr double maximumPreviewSide = 1024.0;

bool isUsableSize(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

// Millimetres of a length in physical units ("10mm", "1.5in", "72pt"), or 0 for any other
// length: none, no unit, pixels, per cent or font-relative.
double physicalLengthMm(QStringView text)
{
    static const QRegularExpression length(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)(mm|cm|in|pt|pc)\\s*$"));
    const QRegularExpressionMatch match = length.match(text.toString());
    if (!match.hasMatch())
        return 0;
    static const struct
    {
        const char *unit;
        double mm;
    } units[] = { { "mm", 1 }, { "cm", 10 }, { "in", 25.4 }, { "pt", 25.4 / 72 }, { "pc", 25.4 / 6 } };
    const double value = match.capturedView(1).toDouble();
    for (const auto &unit : units) {
        if (match.capturedView(2) == QLatin1String(unit.unit))
            return std::isfinite(value) && value > 0 ? value * unit.mm : 0;
    }
    return 0;
}

// The width and height of the root element when both are in physical units.
QSizeF declaredSizeMm(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QSizeF size(physicalLengthMm(attributes.value(QLatin1String("width"))),
            physicalLengthMm(attributes.value(QLatin1String("height"))));
        return isUsableSize(size) ? size : QSizeF();
    }
    return QSizeF();
}

// The root element's physical width and height; otherwise the view box when it has an area,
// else the default size, one unit a point.
QSizeF artworkSizeMm(const QSvgRenderer &renderer, const QByteArray &document)
{
    const QSizeF declared = declaredSizeMm(document);
    if (isUsableSize(declared))
        return declared;
    const QRectF viewBox = renderer.viewBoxF();
    const QSizeF size = isUsableSize(viewBox.size()) ? viewBox.size() : QSizeF(renderer.defaultSize());
    if (!isUsableSize(size))
        return QSizeF(fallbackSideMm, fallbackSideMm);
    return QSizeF(size.width() * 25.4 / 72.0, size.height() * 25.4 / 72.0);
}

// Each side on its own, so a very long artwork loses its proportions in the preview.
int previewSide(double mm)
{
    return int(std::clamp(std::round(mm * previewPixelsPerInch / 25.4), 1.0, maximumPreviewSide));
}

QImage renderPreview(QSvgRenderer &renderer, const QSizeF &sizeMm)
{
    QImage preview(
        previewSide(sizeMm.width()), previewSide(sizeMm.height()), QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    renderer.render(&painter, QRectF(0, 0, preview.width(), preview.height()));
    painter.end();
    return preview;
}

ImportResult failed(ImportResult result, const QString &error)
{
    result.errors.append(error);
    return result;
}

} // namespace

SvgImportPlugin::SvgImportPlugin()
    : PluginFrame(identity)
{ }

QStringList SvgImportPlugin::supportedFormats() const
{
    return { QStringLiteral("SVG") };
}

ImportResult SvgImportPlugin::importFile(const QString &path, const ImportSettings &settings)
{
    Q_UNUSED(settings);
    ImportResult result;

    // Opening a pipe would wait for a writer and a device never ends: only regular files.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return failed(result, QStringLiteral("Cannot open SVG file: %1").arg(path));
    const QString tooLarge = QStringLiteral("SVG file is too large to import (over 64 MiB): %1").arg(path);
    if (file.size() > maximumFileSize)
        return failed(result, tooLarge);
    // One byte past the limit, so that a file that grew meanwhile is still caught.
    const QByteArray bytes = file.read(maximumFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(result, QStringLiteral("Cannot open SVG file: %1").arg(path));
    if (bytes.size() > maximumFileSize)
        return failed(result, tooLarge);
    file.close();

    const QString invalid = QStringLiteral("Invalid SVG file: %1").arg(path);
    QByteArray document;
    const talv::plugins::SvgText text = talv::plugins::svgDocument(bytes, maximumFileSize, &document);
    if (text == talv::plugins::SvgText::TooLarge)
        return failed(result, tooLarge);
    if (text == talv::plugins::SvgText::Damaged)
        return failed(result, invalid);
    // The preview, and every label later, would open what the artwork names.
    const QString reference = talv::plugins::svgOutsideReference(document);
    if (!reference.isEmpty())
        return failed(result,
            QStringLiteral("SVG file refers to \"%1\" outside it (only data: URIs are allowed): %2")
                .arg(reference, path));

    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return failed(result, invalid);

    ImportedAsset asset;
    asset.name = info.fileName();
    asset.kind = QStringLiteral("SVG");
    asset.data = bytes;
    asset.sizeMm = artworkSizeMm(renderer, document);
    asset.preview = renderPreview(renderer, asset.sizeMm);
    const QSize defaultSize = renderer.defaultSize();
    asset.metadata.insert(QStringLiteral("sourcePath"), path);
    asset.metadata.insert(QStringLiteral("viewBox"), renderer.viewBoxF());
    asset.metadata.insert(QStringLiteral("defaultWidthPx"), defaultSize.width());
    asset.metadata.insert(QStringLiteral("defaultHeightPx"), defaultSize.height());

    result.success = true;
    result.assets.append(asset);
    result.metadata.insert(QStringLiteral("assetCount"), 1);
    return result;
}
