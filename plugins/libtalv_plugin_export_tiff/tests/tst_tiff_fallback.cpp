// Without Qt's TIFF image-format plug-in every page is written as PNG beside its TIFF name, and
// the log names the PNG.
#include "ExportTestSupport.h"

#include "model/Model.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

class TiffFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesFallBackToPng();
};

void TiffFallbackTest::initTestCase()
{
    // Before the first image is read or written, so that no image-format plug-in is loaded.
    QCoreApplication::setLibraryPaths(QStringList());
    QVERIFY(!QImageWriter::supportedImageFormats().contains("tiff"));
    QVERIFY(QImageWriter::supportedImageFormats().contains("png"));
    exporttest::initCore();
}

void TiffFallbackTest::pagesFallBackToPng()
{
    QTemporaryDir dir;
    auto model = exporttest::singleLabel(144, 72);
    exporttest::addBox(model.get(), 0, 0, 72, 72, Qt::red);
    exporttest::HostedExporter hosted(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY2(hosted.exporter, qPrintable(hosted.entry.error));

    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF_600", 0, { { "nCopies", 2 } }), dir.filePath("a.tiff")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList { "a_0001.png", "a_0002.png" }));
    for (const char *name : { "a_0001.png", "a_0002.png" }) {
        QImageReader reader(dir.filePath(QLatin1String(name)));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(1200, 600));
        QCOMPARE(image.pixel(10, 10), qRgb(255, 0, 0));
    }
    // The written lines name the files written, once all are in place.
    QCOMPARE(hosted.exportLines(),
        (QStringList { "INFO  TIFF format unavailable, falling back to PNG.",
            "INFO  TIFF format unavailable, falling back to PNG.",
            "INFO  TIFF export page 0 written: " + dir.filePath("a_0001.png"),
            "INFO  TIFF export page 1 written: " + dir.filePath("a_0002.png") }));

    // A fallback PNG that cannot be written fails its page.
    QVERIFY(QDir(dir.path()).mkpath("taken/b.png"));
    exporttest::HostedExporter taken(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY(!taken.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72), dir.filePath("taken/b.tiff")));
    QCOMPARE(taken.exportLines().size(), 2);
    QVERIFY(taken.exportLines()[1].startsWith(
        "ERROR Could not write raster export: " + dir.filePath("taken/b.png")));
    QCOMPARE(QDir(dir.filePath("taken")).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TiffFallbackTest)
#include "tst_tiff_fallback.moc"
