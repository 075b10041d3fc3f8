#include "SvgImportPlugin.h"

#include <talv/plugins/RegularFile.h>
#include <talv/plugins/SvgDocument.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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

// Twice the size in user units.
constexpr double previewPixelsPerInch = 144.0;
constexpr double maximumPreviewSide = 1024.0;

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

// Says what the artwork names and where, as the label roads say it.
QString referenceError(const talv::plugins::SvgReference &reference, const QString &path)
{
    using talv::plugins::SvgReference;
    switch (reference.kind) {
    case SvgReference::TooDeep:
        return QStringLiteral("SVG file holds SVG data: URIs nested more than %1 deep; flatten the drawing: %2")
            .arg(talv::plugins::svgDataNestingLimit)
            .arg(path);
    case SvgReference::Unreadable:
        return QStringLiteral(
            "SVG file holds a compressed SVG data: URI that is damaged or inflates beyond 64 MiB: %1")
            .arg(path);
    case SvgReference::Outside:
    case SvgReference::None:
        break;
    }
    return QStringLiteral("SVG file refers to \"%1\" outside it in <%2>%3; embed what it names in the drawing: %4")
        .arg(reference.target, reference.element,
            reference.depth > 0 ? QStringLiteral(" of an SVG inside a data: URI") : QString(), path);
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

    // Opening a pipe would wait for a writer and a device never ends: only regular files, told
    // on the opened file, without waiting for a writer.
    const QFileInfo info(path);
    QFile file;
    if (!talv::plugins::openRegularFile(path, file))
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

    // The one check of every road: the document inflated when compressed, and nothing outside
    // it that the preview, and every label later, would open.
    const QString invalid = QStringLiteral("Invalid SVG file: %1").arg(path);
    const talv::plugins::SvgCheck check = talv::plugins::svgCheck(bytes, maximumFileSize);
    if (check.text == talv::plugins::SvgText::TooLarge)
        return failed(result, tooLarge);
    if (check.text == talv::plugins::SvgText::Damaged)
        return failed(result, invalid);
    if (!check.reference.isNull())
        return failed(result, referenceError(check.reference, path));
    const QByteArray &document = check.document;

    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return failed(result, invalid);

    ImportedAsset asset;
    asset.name = info.fileName();
    asset.kind = QStringLiteral("SVG");
    asset.data = bytes;
    asset.sizeMm = talv::plugins::svgSizeMm(document, renderer.viewBoxF(), renderer.defaultSize());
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
