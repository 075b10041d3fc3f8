/*
 * Prints a model through the page renderer to a PDF, has pdftoppm rasterise its first page, and
 * compares pixel masks. A test can pass the printed page through pickPixels() to get a mask by
 * colour, then count with strayPixels() where two masks disagree by more than one pixel.
 */
#include "PrintedRaster.h"

#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>

namespace prepresstest {

QImage printedSheet(
    const quorvel::model::Model &model, int copies, int dpi, const QString &folder, QString *error)
{
    // Gives the later steps a string to write to when the caller wants no message.
    QString unused;
    if (!error)
        error = &unused;
    const QString pdf = QDir(folder).filePath(QStringLiteral("printed.pdf"));
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return QImage();
    }
    {
        // The scope destroys the printer before pdftoppm opens the PDF, so the file is finished
        // and closed by then.
        quorvel::model::PageRenderer renderer(&model);
        renderer.setNCopies(copies);
        renderer.setStartItem(0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!renderer.print(&printer, error))
            return QImage();
    }
    const QString base = QDir(folder).filePath(QStringLiteral("printed"));
    QProcess pdftoppm;
    // Both antialiasing switches are off so that edges stay hard and colours can be tested
    // exactly. With -singlefile the output name gets no page number, which makes it base plus
    // .ppm.
    pdftoppm.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
            QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base });
    // A missing program, a run beyond 60 seconds, a crash and a non-zero exit code all end here.
    if (!pdftoppm.waitForStarted(10000) || !pdftoppm.waitForFinished(60000)
        || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0) {
        *error = QStringLiteral("pdftoppm on %1 failed: %2")
                     .arg(pdf, QString::fromLocal8Bit(pdftoppm.readAllStandardError()));
        return QImage();
    }
    QImage page(base + QStringLiteral(".ppm"));
    if (page.isNull())
        *error = QStringLiteral("cannot read %1.ppm").arg(base);
    // A null page stays null through the conversion, so the message set above goes with a null
    // result.
    return page.convertToFormat(QImage::Format_RGB32);
}

QImage pickPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    // RGB32 guarantees one QRgb per pixel, which the cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            line[x] = test(in[x]) ? 255 : 0;
    }
    return out;
}

// The count is one-sided: ink in b that a lacks goes unnoticed unless the masks are also compared
// the other way round. A pixel of a at (5, 5) is matched by one of b at (6, 6), but not by one at
// (7, 5).
int strayPixels(const QImage &a, const QImage &b)
{
    int stray = 0;
    const int w = qMin(a.width(), b.width());
    const int h = qMin(a.height(), b.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!a.constScanLine(y)[x])
                continue;
            bool near = false;
            for (int yy = qMax(0, y - 1); yy <= qMin(h - 1, y + 1) && !near; ++yy) {
                for (int xx = qMax(0, x - 1); xx <= qMin(w - 1, x + 1) && !near; ++xx)
                    near = b.constScanLine(yy)[xx] != 0;
            }
            stray += !near;
        }
    }
    return stray;
}

} // namespace prepresstest
