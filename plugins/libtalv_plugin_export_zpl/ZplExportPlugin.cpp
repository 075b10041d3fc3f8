/*
 * Turns each rendered page into one ZPL label. exportDocument hands the page loop and the file to
 * ThermalExport::run and supplies a callback, which calls pageToZpl for the label's text; that in
 * turn calls encodeGfa for the graphic data. There the packed dot rows become hexadecimal digits,
 * and runs of equal digits shrink to count letters. The static functions keep nothing between
 * pages, so the repeat mark can never refer to a row of an earlier label.
 */
#include "ZplExportPlugin.h"

#include "DotRows.h"
#include "ThermalExport.h"

using talv::plugins::DotRows;
using talv::plugins::ThermalExport;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.zpl", "ZPL Export", "export",
    "zpl zpl2 thermal zebra raster-label icc-preview-transform", "ZPL export plugin initialized.",
    "ZPL export plugin shut down." };

// A run of n >= 2 equal digits: one z (400) per full 400, then one of g..y (20..380) for the
// multiple of 20 left, then one of G..Y (1..19) for the rest, then the digit.
char *appendRun(char digit, int n, char *out)
{
    if (n == 1) {
        *out++ = digit;
        return out;
    }
    for (; n >= 400; n -= 400)
        *out++ = 'z';
    // 45 zeros give 'h' (102 + 2) for 40, then 'K' (70 + 5) for 5, then the digit: "hK0".
    if (n >= 20)
        *out++ = char(102 + n / 20);
    if (n % 20)
        *out++ = char(70 + n % 20);
    *out++ = digit;
    return out;
}

char *appendCompressed(const char *row, int length, char *out)
{
    int i = 0;
    while (i < length) {
        int j = i + 1;
        while (j < length && row[j] == row[i])
            ++j;
        out = appendRun(row[i], j - i, out);
        i = j;
    }
    return out;
}

} // namespace

ZplExportPlugin::ZplExportPlugin()
    : PluginFrame(identity)
{ }

QStringList ZplExportPlugin::supportedFormats() const
{
    return { QStringLiteral("ZPL"), QStringLiteral("ZPL2") };
}

bool ZplExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    const ThermalExport::Language language { QStringLiteral("ZPL"), true };
    return ThermalExport::run(
        model, settings, outputPath, language,
        [](const QImage &raster, const ThermalExport::Page &page) {
            return pageToZpl(raster, page.dpi).toLatin1();
        },
        log());
}

QString ZplExportPlugin::pageToZpl(const QImage &page, int)
{
    const int width = page.width();
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(width);
    // Both totals count the unpacked bytes, not the compressed text: 16 x 3 dots make 2 bytes a
    // row and "6,6,2".
    const QString total = QString::number(qsizetype(bytes) * height);
    const QString data = encodeGfa(page);

    QString text;
    text.reserve(data.size() + 128);
    text += QStringLiteral("^XA\n^PW") + QString::number(width) + QStringLiteral("\n^LL")
        + QString::number(height) + QStringLiteral("\n^FO0,0\n^GFA,") + total + QLatin1Char(',') + total
        + QLatin1Char(',') + QString::number(bytes) + QLatin1Char(',');
    text += data;
    text += QStringLiteral("\n^FS\n^XZ\n");
    return text;
}

QString ZplExportPlugin::encodeGfa(const QImage &page)
{
    const QByteArray dots = DotRows::raw(page);
    const int width = page.width();
    const int height = page.height();
    const int bytes = DotRows::bytesPerRow(width);
    const int rowLength = 2 * bytes;

    // A compressed row is never longer than its hexadecimal text.
    QByteArray result(qsizetype(rowLength) * height, Qt::Uninitialized);
    char *out = result.data();
    QByteArray row(rowLength, Qt::Uninitialized);
    QByteArray previous(rowLength, Qt::Uninitialized);
    // Guards the first row, since previous is still uninitialized then.
    bool havePrevious = false;

    for (int y = 0; y < height; ++y) {
        // Rows lie bytes apart without padding; the offset is widened first so that it cannot
        // overflow an int.
        DotRows::appendHex(
            reinterpret_cast<const uchar *>(dots.constData()) + qsizetype(y) * bytes, bytes, row.data());
        if (havePrevious && row == previous) {
            *out++ = ':';
            continue;
        }
        out = appendCompressed(row.constData(), rowLength, out);
        // Keeps this row for the next comparison and reuses the older buffer, which the next pass
        // overwrites. A repeated row skips the swap, as previous already equals it.
        previous.swap(row);
        havePrevious = true;
    }
    result.truncate(out - result.constData());
    return QString::fromLatin1(result);
}
