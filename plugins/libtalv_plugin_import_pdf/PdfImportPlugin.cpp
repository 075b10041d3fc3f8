/*
 * Imports one PDF page as a PNG asset. importFile runs a chain of checks on file, load, page
 * count, page index and page size, and each failure returns at once through failed with a message.
 * It then asks pdfRasterSize for pixel sides within the budget, renders, fills in the asset and
 * encodes the image. The success flag is set only after the PNG exists, so every earlier return
 * leaves it untouched.
 */
#include "PdfImportPlugin.h"

#include "PdfRasterSize.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>

#include <algorithm>
#include <cmath>

using talv::plugins::ImportedAsset;
using talv::plugins::ImportResult;
using talv::plugins::ImportSettings;

namespace {

// The fourth text holds the capabilities, separated by spaces.
const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.import.pdf",
    "PDF Import",
    "import",
    "pdf raster-import page-selection dpi",
    "PDF import plugin initialized.",
    "PDF import plugin shut down.",
};

constexpr int defaultDpi = 300;
constexpr int minimumDpi = 72;
constexpr int maximumDpi = 1200;
// A page of 595 x 842 pt needs about 8.7 million pixels at 300 dpi, but about 139 million at 1200
// dpi, which is over this budget and gets downscaled.
constexpr qint64 defaultMaxPixels = 64000000;

struct LoadReason
{
    QPdfDocument::Error error;
    const char *text;
};

const LoadReason loadReasons[] = {
    { QPdfDocument::Error::None, "No error." },
    { QPdfDocument::Error::Unknown, "Unknown PDF error." },
    { QPdfDocument::Error::DataNotYetAvailable, "PDF data is not yet available." },
    { QPdfDocument::Error::FileNotFound, "PDF file was not found." },
    { QPdfDocument::Error::InvalidFileFormat, "Invalid PDF file format." },
    { QPdfDocument::Error::IncorrectPassword, "PDF password is incorrect or required." },
    { QPdfDocument::Error::UnsupportedSecurityScheme, "Unsupported PDF security scheme." },
};

QString loadReason(QPdfDocument::Error error)
{
    for (const LoadReason &reason : loadReasons) {
        if (reason.error == error)
            return QString::fromLatin1(reason.text);
    }
    // Reached for an error value that the table does not list.
    return QStringLiteral("Unknown PDF error.");
}

// An absent key takes its default; a present value goes through Qt's variant conversion, so
// text that is no number reads as 0.
qint64 wholeOption(const QVariantMap &options, const char *key, qint64 fallback)
{
    const auto it = options.constFind(QLatin1String(key));
    return it == options.constEnd() ? fallback : it->toLongLong();
}

// Takes the result as gathered so far, so a downscale warning survives a later failure.
ImportResult failed(ImportResult result, const QString &error)
{
    result.errors.append(error);
    return result;
}

} // namespace

PdfImportPlugin::PdfImportPlugin()
    : PluginFrame(identity)
{ }

QStringList PdfImportPlugin::supportedFormats() const
{
    return { QStringLiteral("PDF") };
}

ImportResult PdfImportPlugin::importFile(const QString &path, const ImportSettings &settings)
{
    ImportResult result;

    // Qt PDF would wait for ever on a pipe and read a device without end; only a regular file
    // is a document.
    const QFileInfo info(path);
    // A missing path passes this test on purpose and is reported by load below.
    if (info.exists() && !info.isFile())
        return failed(result,
            QStringLiteral("Cannot load PDF file: %1").arg(loadReason(QPdfDocument::Error::FileNotFound)));

    QPdfDocument document;
    const QPdfDocument::Error loadError = document.load(path);
    if (loadError != QPdfDocument::Error::None || document.status() != QPdfDocument::Status::Ready)
        return failed(result, QStringLiteral("Cannot load PDF file: %1").arg(loadReason(loadError)));

    const int pageCount = document.pageCount();
    if (pageCount < 1)
        return failed(result, QStringLiteral("PDF contains no importable page."));

    // Stays in 64 bits until the range check, so a huge value cannot wrap round to a valid page.
    // Messages count from 1: index 3 of a three-page file reports page 4 outside 1-3.
    const qint64 pageIndex = wholeOption(settings.options, "pageIndex", 0);
    if (pageIndex < 0 || pageIndex >= pageCount) {
        return failed(result,
            QStringLiteral("PDF page %1 is outside the available range 1-%2.")
                .arg(pageIndex + 1)
                .arg(pageCount));
    }
    const int page = int(pageIndex);
    const qint64 askedDpi = wholeOption(settings.options, "dpi", defaultDpi);

    const QSizeF pageSizePt = document.pagePointSize(page);
    // NaN compares false with everything and would slip through the "<= 0" tests, hence the
    // separate check.
    const bool usableSize = std::isfinite(pageSizePt.width()) && std::isfinite(pageSizePt.height());
    if (!usableSize || pageSizePt.width() <= 0 || pageSizePt.height() <= 0)
        return failed(result, QStringLiteral("PDF page %1 has no valid size.").arg(page + 1));

    // A budget of zero or less is not refused: pdfRasterSize then scales to its minimum of 1 x 1
    // pixel and reports a downscale.
    const qint64 maxPixels = wholeOption(settings.options, "maxPixels", defaultMaxPixels);
    // Clamped before narrowing to int: 2400 becomes 1200, and text that reads as 0 becomes 72.
    const int dpi = int(std::clamp<qint64>(askedDpi, minimumDpi, maximumDpi));

    const PdfRasterSize rasterSize = pdfRasterSize(pageSizePt, dpi, maxPixels);
    if (rasterSize.downscaled)
        result.warnings.append(
            QStringLiteral("PDF page was downscaled to stay within the raster import memory limit."));

    // The size is empty when a side does not fit an int; the null image then takes the same error
    // path as a failed render.
    const QImage image = rasterSize.pixels.isEmpty() ? QImage() : document.render(page, rasterSize.pixels);
    if (image.isNull())
        return failed(result, QStringLiteral("Could not render PDF page %1.").arg(page + 1));

    ImportedAsset asset;
    // One pass, so that a "%1" in the file name stays as it is.
    asset.name = QStringLiteral("%1-page-%2").arg(info.completeBaseName(), QString::number(page + 1));
    asset.kind = QStringLiteral("PDF_RASTER");
    asset.preview = image;
    // 72 points are 25.4 mm, so 595 x 842 pt gives about 209.9 x 297.0 mm. Taken from the page and
    // not from the pixels, the size stays right after a downscale.
    asset.sizeMm = QSizeF(pageSizePt.width() * 25.4 / 72.0, pageSizePt.height() * 25.4 / 72.0);
    asset.warnings = result.warnings;
    asset.metadata.insert(QStringLiteral("sourcePath"), path);
    asset.metadata.insert(QStringLiteral("pageIndex"), page);
    asset.metadata.insert(QStringLiteral("pageNumber"), page + 1);
    asset.metadata.insert(QStringLiteral("pageCount"), pageCount);
    // The clamped request, even after a downscale; the rendered sides below tell the real pixel
    // count.
    asset.metadata.insert(QStringLiteral("dpi"), dpi);
    asset.metadata.insert(QStringLiteral("renderedWidthPx"), image.width());
    asset.metadata.insert(QStringLiteral("renderedHeightPx"), image.height());

    // An asset without its image would be placed as an empty object; report it instead.
    QBuffer buffer(&asset.data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || asset.data.isEmpty())
        return failed(result, QStringLiteral("Could not encode PDF page %1 as PNG.").arg(page + 1));
    // The buffer writes straight into asset.data, so it is closed before the asset goes into the
    // result.
    buffer.close();

    result.success = true;
    result.assets.append(asset);
    result.metadata.insert(QStringLiteral("assetCount"), 1);
    result.metadata.insert(QStringLiteral("pageCount"), pageCount);
    return result;
}
