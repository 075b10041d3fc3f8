/*
 * Exercises the PDF import plug-in from outside: HostedPlugin loads it by its id and the tests
 * call it through the IImportPlugin interface. The page size arithmetic is the exception, since
 * pdfRasterSize is called directly and can so be tried with sizes no render could reach. Fixtures
 * are written into a temporary directory during the run, by QPdfWriter for ordinary pages and byte
 * by byte for unusual ones. initTestCase has to succeed first, because it checks the loaded
 * plug-in and writes the two-page document that later tests import.
 */
#include "../PdfRasterSize.h"

#include "HostedPlugin.h"

#include <talv/plugins/IImportPlugin.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__)
// The render failure case asks for an image larger than any memory on purpose; the allocation
// must fail as it does without the sanitizer.
extern "C" const char *__asan_default_options()
{
    // The sanitizer runtime reads this as the process starts. An allocation that is too large then
    // returns null, where the default is to end the process.
    return "allocator_may_return_null=1";
}

// Qt PDF keeps some of what a failed load allocated; that is not this plug-in's to free.
extern "C" const char *__lsan_default_suppressions()
{
    // A leak is left out of the report when a frame of its allocation stack matches this name;
    // leaks without such a frame are still reported.
    return "leak:libQt6Pdf.so";
}
#endif

using talv::plugins::IImportPlugin;
using talv::plugins::ImportResult;
using talv::plugins::ImportSettings;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.import.pdf");

// A two-page document: a US Letter page with a 1 inch black square in its top-left corner,
// then a 72 x 36 point page with a red square of 18 points in its top-left corner.
bool writeTwoPagePdf(const QString &path)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, so the rectangles below are given
    // directly in points.
    writer.setResolution(72);
    // Without margins the painter's origin is the corner of the paper, which puts both squares
    // exactly in the page corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The first page takes its size when painting begins, so this has to come before begin().
    // ExactMatch keeps the given size instead of snapping it to a similar standard one.
    writer.setPageSize(QPageSize(QSizeF(612, 792), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.fillRect(QRectF(0, 0, 72, 72), Qt::black);
    // A new page size applies from the next page on, so it is set before newPage(); the other way
    // round the second page would still be Letter.
    writer.setPageSize(QPageSize(QSizeF(72, 36), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.newPage();
    painter.fillRect(QRectF(0, 0, 18, 18), Qt::red);
    // end() writes out the rest of the document, so its result is part of whether the fixture is
    // usable.
    return painter.end();
}

// A hand-made document with pageCount pages of the given media box, with a correct
// cross-reference table, for shapes that a PDF writer never produces.
QByteArray handMadePdf(const QByteArray &mediaBox, int pageCount)
{
    // Objects are numbered by their place in this list, starting at 1: the catalog is 1, the page
    // tree 2 and the pages 3 onwards. The references written as text rely on that order.
    QList<QByteArray> objects;
    QByteArray kids;
    // With two pages this gives "3 0 R 4 0 R "; with none the Kids array stays empty, which makes
    // the document without pages.
    for (int i = 0; i < pageCount; ++i)
        kids += QByteArray::number(3 + i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>";
    for (int i = 0; i < pageCount; ++i)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox + "] >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken just before the object is appended, so it points at the first digit
        // of "N 0 obj", as the cross-reference table requires.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, because entry 0 is the head of the free
    // list. The same count goes into /Size below.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, since readers may seek straight to one: 10 digits of
    // offset, a blank, 5 digits of generation, a blank, the letter, and a two-byte line end made
    // of a blank and a newline.
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A short write counts as failure. The file is closed on return, so the content is complete on
// disk before an import opens it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ImportSettings options(const QVariantMap &map)
{
    ImportSettings settings;
    settings.format = QStringLiteral("PDF");
    settings.options = map;
    return settings;
}

// A failed import must carry exactly one error, the given warnings and nothing else. A check that
// fails here returns from this helper only; the calling test is marked as failed but runs on.
void verifyFailure(const ImportResult &result, const QString &error, const QStringList &warnings = {})
{
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { error });
    QCOMPARE(result.warnings, warnings);
    QVERIFY(result.assets.isEmpty());
    QVERIFY(result.metadata.isEmpty());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data, once per row. All tests share one plug-in instance and one
// directory, so fixture names must not clash.
class PdfImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsAPage();
    void resolution_data();
    void resolution();
    void pixelBudget_data();
    void pixelBudget();
    void workedSizes_data();
    void workedSizes();
    void pageRange_data();
    void pageRange();
    void unreadableFiles_data();
    void unreadableFiles();
    void protectedAndDamagedFiles();
    void renderFailure();

private:
    // The interface pointer is used unchecked here; initTestCase has verified it, and Qt Test runs
    // no other test when that slot fails.
    ImportResult import(const QString &path, const QVariantMap &map = {})
    {
        return m_plugin.as<IImportPlugin>()->importFile(path, options(map));
    }

    // Removed with all fixtures when the test object is destroyed. It is declared before the
    // plug-in, so it outlives it.
    QTemporaryDir m_dir;
    QString m_twoPages;
    HostedPlugin m_plugin { pluginId };
};

void PdfImportTest::initTestCase()
{
    QVERIFY2(m_plugin.isLoaded(), qPrintable(m_plugin.entry.error));
    QVERIFY(m_plugin.as<IImportPlugin>());
    QVERIFY(m_dir.isValid());
    // The extra dot in the name shows that only the last suffix is dropped: the asset is expected
    // to be called "label.art-page-1".
    m_twoPages = m_dir.filePath(QStringLiteral("label.art.pdf"));
    QVERIFY(writeTwoPagePdf(m_twoPages));
}

void PdfImportTest::importsAPage()
{
    // At 144 dpi a point is two pixels, so the 612 x 792 point page becomes 1224 x 1584. The
    // physical size comes from the points alone: 612 / 72 x 25.4 = 215.9 mm.
    IImportPlugin *pdf = m_plugin.as<IImportPlugin>();
    QCOMPARE(pdf->supportedFormats(), QStringList { QStringLiteral("PDF") });

    // The format word is not read.
    ImportSettings settings = options({ { QStringLiteral("dpi"), 144 } });
    settings.format = QStringLiteral("whatever");
    const ImportResult result = pdf->importFile(m_twoPages, settings);
    QVERIFY(result.success);
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    QCOMPARE(result.metadata,
        (QVariantMap { { QStringLiteral("assetCount"), 1 }, { QStringLiteral("pageCount"), 2 } }));
    QCOMPARE(result.assets.size(), 1);

    const talv::plugins::ImportedAsset &asset = result.assets.first();
    QCOMPARE(asset.name, QStringLiteral("label.art-page-1"));
    QCOMPARE(asset.kind, QStringLiteral("PDF_RASTER"));
    QCOMPARE(asset.sizeMm.width(), 215.9);
    QCOMPARE(asset.sizeMm.height(), 279.4);
    QVERIFY(asset.warnings.isEmpty());
    QCOMPARE(asset.metadata,
        (QVariantMap { { QStringLiteral("sourcePath"), m_twoPages }, { QStringLiteral("pageIndex"), 0 },
            { QStringLiteral("pageNumber"), 1 }, { QStringLiteral("pageCount"), 2 },
            { QStringLiteral("dpi"), 144 }, { QStringLiteral("renderedWidthPx"), 1224 },
            { QStringLiteral("renderedHeightPx"), 1584 } }));

    // The preview is the render itself; the data is that image as PNG.
    QCOMPARE(asset.preview.size(), QSize(1224, 1584));
    QVERIFY(asset.data.startsWith("\x89PNG"));
    const QImage decoded = QImage::fromData(asset.data, "PNG");
    QCOMPARE(decoded.size(), asset.preview.size());
    // Both sides are brought to one format first, because a decoded PNG need not use the pixel
    // format of the render, and images in different formats could differ for that reason alone.
    QCOMPARE(
        decoded.convertToFormat(QImage::Format_ARGB32), asset.preview.convertToFormat(QImage::Format_ARGB32));

    // The black inch lands in the top-left 144 pixels; no background is painted elsewhere.
    QCOMPARE(asset.preview.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(asset.preview.pixelColor(130, 130), QColor(Qt::black));
    QCOMPARE(asset.preview.pixelColor(160, 10).alpha(), 0);
    QCOMPARE(asset.preview.pixelColor(600, 800).alpha(), 0);

    // The second page, with its own size.
    const ImportResult second = import(m_twoPages, { { QStringLiteral("pageIndex"), 1 } });
    QVERIFY(second.success);
    const talv::plugins::ImportedAsset &small = second.assets.first();
    // No dpi is given, so the default of 300 applies: 72 x 36 points become 300 x 150 pixels, and
    // the red square of 18 points covers the first 75 pixels each way.
    QCOMPARE(small.name, QStringLiteral("label.art-page-2"));
    QCOMPARE(small.preview.size(), QSize(300, 150));
    QCOMPARE(small.sizeMm, QSizeF(25.4, 12.7));
    QCOMPARE(small.metadata.value(QStringLiteral("pageNumber")).toInt(), 2);
    QCOMPARE(small.preview.pixelColor(30, 30), QColor(Qt::red));
    QCOMPARE(small.preview.pixelColor(120, 30).alpha(), 0);

    // Markers in the file name are not filled.
    const QString marked = m_dir.filePath(QStringLiteral("sale 50%1 %2.pdf"));
    QVERIFY(QFile::copy(m_twoPages, marked));
    const ImportResult markedResult = import(marked, { { QStringLiteral("pageIndex"), 1 } });
    QVERIFY(markedResult.success);
    QCOMPARE(markedResult.assets.first().name, QStringLiteral("sale 50%1 %2-page-2"));
}

void PdfImportTest::resolution_data()
{
    // The rows pin the accepted range of 72 to 1200 and the default of 300. A value that is
    // present but not numeric ends at the lower bound, not at the default.
    QTest::addColumn<QVariant>("dpi");
    QTest::addColumn<int>("usedDpi");

    QTest::newRow("absent") << QVariant() << 300;
    QTest::newRow("50") << QVariant(50) << 72;
    QTest::newRow("0") << QVariant(0) << 72;
    QTest::newRow("negative") << QVariant(-300) << 72;
    QTest::newRow("not a number") << QVariant(QStringLiteral("high")) << 72;
    QTest::newRow("text number") << QVariant(QStringLiteral("150")) << 150;
    QTest::newRow("72") << QVariant(72) << 72;
    QTest::newRow("1200") << QVariant(1200) << 1200;
    QTest::newRow("5000") << QVariant(5000) << 1200;
    // Cut to 32 bits this value would be 0 and end at 72; the expected 1200 shows that it is
    // clamped at full width.
    QTest::newRow("beyond 32 bits") << QVariant(qint64(1) << 40) << 1200;
}

void PdfImportTest::resolution()
{
    QFETCH(QVariant, dpi);
    QFETCH(int, usedDpi);

    QVariantMap map { { QStringLiteral("pageIndex"), 1 } };
    // An invalid variant stands for the absent row: the key is left out altogether, which is not
    // the same as a key with an unusable value.
    if (dpi.isValid())
        map.insert(QStringLiteral("dpi"), dpi);
    // Option keys match exactly: a differently spelt key is not read.
    map.insert(QStringLiteral("DPI"), 999);
    const ImportResult result = import(m_twoPages, map);
    QVERIFY(result.success);
    const talv::plugins::ImportedAsset &asset = result.assets.first();
    QCOMPARE(asset.metadata.value(QStringLiteral("dpi")).toInt(), usedDpi);
    // The page is one inch by half an inch.
    QCOMPARE(asset.preview.size(), QSize(usedDpi, (usedDpi + 1) / 2));
    QCOMPARE(asset.sizeMm, QSizeF(25.4, 12.7));
}

void PdfImportTest::pixelBudget_data()
{
    QTest::addColumn<qint64>("maxPixels");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("downscaled");

    // The second page at 100 dpi is 100 x 50 = 5000 pixels.
    QTest::newRow("exactly the budget") << qint64(5000) << QSize(100, 50) << false;
    // The scale is sqrt(4999 / 5000), about 0.9999, giving 99.99 x 49.995, which rounds back to
    // 100 x 50. The size is unchanged, yet the page still counts as downscaled.
    QTest::newRow("one pixel over") << qint64(4999) << QSize(100, 50) << true;
    // A quarter of the pixels halves each side, since the scale is the square root of the ratio:
    // sqrt(1250 / 5000) = 0.5.
    QTest::newRow("a quarter") << qint64(1250) << QSize(50, 25) << true;
    QTest::newRow("zero") << qint64(0) << QSize(1, 1) << true;
    QTest::newRow("negative") << qint64(-10) << QSize(1, 1) << true;
}

void PdfImportTest::pixelBudget()
{
    QFETCH(qint64, maxPixels);
    QFETCH(QSize, pixels);
    QFETCH(bool, downscaled);

    const ImportResult result = import(m_twoPages,
        { { QStringLiteral("pageIndex"), 1 }, { QStringLiteral("dpi"), 100 },
            { QStringLiteral("maxPixels"), maxPixels } });
    QVERIFY(result.success);
    const QStringList warnings = downscaled
        ? QStringList { QStringLiteral(
            "PDF page was downscaled to stay within the raster import memory limit.") }
        : QStringList();
    // The same warning is expected twice, on the whole result and on the asset it concerns.
    QCOMPARE(result.warnings, warnings);
    const talv::plugins::ImportedAsset &asset = result.assets.first();
    QCOMPARE(asset.warnings, warnings);
    QCOMPARE(asset.preview.size(), pixels);
    QCOMPARE(asset.metadata.value(QStringLiteral("renderedWidthPx")).toInt(), pixels.width());
    QCOMPARE(asset.metadata.value(QStringLiteral("renderedHeightPx")).toInt(), pixels.height());
    // Neither the resolution shown nor the physical size follows the downscaling.
    QCOMPARE(asset.metadata.value(QStringLiteral("dpi")).toInt(), 100);
    QCOMPARE(asset.sizeMm, QSizeF(25.4, 12.7));
}

void PdfImportTest::workedSizes_data()
{
    QTest::addColumn<QSizeF>("pagePt");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qint64>("maxPixels");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("downscaled");

    const qint64 budget = 64000000;
    QTest::newRow("letter at 300") << QSizeF(612, 792) << 300 << budget << QSize(2550, 3300) << false;
    // Unscaled this is 10200 x 13200, about 134.6 million pixels. The scale sqrt(64 / 134.64),
    // about 0.68945, gives 7032.4 x 9100.8.
    QTest::newRow("letter at 1200") << QSizeF(612, 792) << 1200 << budget << QSize(7032, 9101) << true;
    QTest::newRow("large square at 300") << QSizeF(3456, 3456) << 300 << budget << QSize(8000, 8000) << true;
    // At 72 dpi the sides stay 2.5 and 3.5. Rounding halves to even would give 2 for the first.
    QTest::newRow("halves away from zero") << QSizeF(2.5, 3.5) << 72 << budget << QSize(3, 4) << false;
    // The sides round to 0 and are raised to 1. That is not downscaling, so the flag stays false.
    QTest::newRow("tiny page") << QSizeF(0.01, 0.01) << 72 << budget << QSize(1, 1) << false;
    // The product of these sides is beyond the range of a double, so a scale computed from it
    // would be 0; the full 8000 x 8000 is still expected.
    QTest::newRow("absurd page") << QSizeF(1e300, 1e300) << 1200 << budget << QSize(8000, 8000) << true;
    QTest::newRow("budget beyond 32 bits")
        << QSizeF(1e6, 1e6) << 72 << qint64(1e13) << QSize(1000000, 1000000) << false;
    // The long side is about 1.7e13 pixels, far above INT_MAX, while the product of some 2.8e14 is
    // within the budget. So nothing is scaled and the size is the invalid QSize().
    QTest::newRow("no image holds it") << QSizeF(1e12, 1) << 1200 << (qint64(1) << 62) << QSize() << false;
}

void PdfImportTest::workedSizes()
{
    QFETCH(QSizeF, pagePt);
    QFETCH(int, dpi);
    QFETCH(qint64, maxPixels);
    QFETCH(QSize, pixels);
    QFETCH(bool, downscaled);

    const PdfRasterSize size = pdfRasterSize(pagePt, dpi, maxPixels);
    QCOMPARE(size.pixels, pixels);
    QCOMPARE(size.downscaled, downscaled);
}

void PdfImportTest::pageRange_data()
{
    QTest::addColumn<QVariant>("pageIndex");
    QTest::addColumn<QString>("error");

    // Messages count pages from 1, so index -1 is reported as page 0.
    QTest::newRow("-1") << QVariant(-1) << QStringLiteral("PDF page 0 is outside the available range 1-2.");
    QTest::newRow("page count") << QVariant(2)
                                << QStringLiteral("PDF page 3 is outside the available range 1-2.");
    // 2 to the power 33 cut to 32 bits would be 0, the valid first page; the message must show the
    // full number plus one.
    QTest::newRow("far beyond") << QVariant(qint64(1) << 33)
                                << QStringLiteral("PDF page 8589934593 is outside the available range 1-2.");
}

void PdfImportTest::pageRange()
{
    QFETCH(QVariant, pageIndex);
    QFETCH(QString, error);
    verifyFailure(import(m_twoPages, { { QStringLiteral("pageIndex"), pageIndex } }), error);
}

void PdfImportTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    const QString notFound = QStringLiteral("Cannot load PDF file: PDF file was not found.");
    const QString invalid = QStringLiteral("Cannot load PDF file: Invalid PDF file format.");
    // A null QByteArray means that unreadableFiles writes no file, while QByteArray("") is empty
    // but not null and creates an empty one.
    QTest::newRow("missing") << QStringLiteral("missing.pdf") << QByteArray() << notFound;
    QTest::newRow("folder") << QStringLiteral("folder.pdf") << QByteArray() << notFound;
    QTest::newRow("pipe") << QStringLiteral("pipe.pdf") << QByteArray() << notFound;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << QByteArray() << notFound;
    QTest::newRow("empty") << QStringLiteral("empty.pdf") << QByteArray("") << invalid;
    QTest::newRow("text") << QStringLiteral("notes.pdf") << QByteArray("Not a PDF at all.\n") << invalid;
    // Qt PDF reports a document without pages as not ready, with no error of its own.
    QTest::newRow("no pages") << QStringLiteral("blank.pdf") << handMadePdf("0 0 612 792", 0)
                              << QStringLiteral("Cannot load PDF file: No error.");
}

void PdfImportTest::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    // An absolute name such as the device is used as it stands; the others are placed in the
    // temporary directory.
    const QString path = name.startsWith(QLatin1Char('/')) ? name : m_dir.filePath(name);
    if (name == QLatin1String("folder.pdf"))
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    else if (name == QLatin1String("pipe.pdf"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (!content.isNull())
        QVERIFY(writeFile(path, content));
    verifyFailure(import(path), error);
}

void PdfImportTest::protectedAndDamagedFiles()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        QSKIP("qpdf is needed to encrypt the fixture");
    const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    // The fixture counts as made only on exit code 0. The "--" closes the encryption options, so
    // the two paths after it are input and output.
    QCOMPARE(QProcess::execute(qpdf,
                 { QStringLiteral("--encrypt"), QStringLiteral("user-secret"), QStringLiteral("owner-secret"),
                     QStringLiteral("256"), QStringLiteral("--"), m_twoPages, locked }),
        0);
    verifyFailure(
        import(locked), QStringLiteral("Cannot load PDF file: PDF password is incorrect or required."));

    // A truncated copy of a real document is a damaged file, not a crash.
    QFile original(m_twoPages);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QString truncated = m_dir.filePath(QStringLiteral("truncated.pdf"));
    // The first 200 bytes keep the PDF header but lose the cross-reference table, which stands at
    // the end of the file.
    QVERIFY(writeFile(truncated, original.readAll().left(200)));
    verifyFailure(import(truncated), QStringLiteral("Cannot load PDF file: Invalid PDF file format."));
}

void PdfImportTest::renderFailure()
{
    // A million-point page at 1200 dpi needs far more memory than any machine has: the render
    // fails cleanly, keeping the downscale warning when the budget had shrunk it.
    const QString huge = m_dir.filePath(QStringLiteral("huge.pdf"));
    QVERIFY(writeFile(huge, handMadePdf("0 0 1000000 1000000", 1)));
    // Each side is 1000000 / 72 x 1200, about 16.7 million pixels, and the product of about 2.8e14
    // is below 1e15. The budget does not step in, so no warning is expected.
    const QVariantMap noBudget { { QStringLiteral("dpi"), 1200 },
        { QStringLiteral("maxPixels"), qint64(1e15) } };
    verifyFailure(import(huge, noBudget), QStringLiteral("Could not render PDF page 1."));

    // Now the budget is smaller than the product and each side shrinks to 10 million pixels, still
    // too many to allocate. The warning has to survive beside the error.
    const QVariantMap shrunk { { QStringLiteral("dpi"), 1200 },
        { QStringLiteral("maxPixels"), qint64(1e14) } };
    verifyFailure(import(huge, shrunk), QStringLiteral("Could not render PDF page 1."),
        { QStringLiteral("PDF page was downscaled to stay within the raster import memory limit.") });
}

// Creates the application object before the test object, so the fixtures can be painted. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(PdfImportTest)
#include "tst_pdf_import.moc"
