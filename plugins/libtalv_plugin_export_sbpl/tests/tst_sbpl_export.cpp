// SBPL output: the job bytes of single rasters, the darkness and speed clamps, the resolution
// that changes only the graphic, and whole exports through the designer's host read back and
// scanned.
#include "../SbplExportPlugin.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "model/Model.h"

#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

const QString sbplId = QStringLiteral("com.talv.plugins.export.sbpl");

// White is the empty raster: its dots come out as zero bits, so tests add black pixels for the
// bits they want set.
QImage white(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// The test functions share one temporary folder, so their output files need different names.
class SbplExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void job();
    void options_data();
    void options();
    void jobsDecodeToTheRenderedPage();

private:
    QTemporaryDir m_dir;
};

void SbplExportTest::job()
{
    QImage page = white(8, 5);
    // The top left dot is the highest bit of the first byte, hence "80" followed by "00" for each
    // of the other four rows.
    page.setPixel(0, 0, qRgb(0, 0, 0));
    // The literal is split after an ESC that precedes A or C, because those letters are
    // hexadecimal digits and would be read as part of the \x escape.
    QCOMPARE(SbplExportPlugin::pageToSbpl(page, 1, 3, 4),
        QByteArray("\x1b"
                   "A\x1b"
                   "A1V0000H0000\x1b#E3\x1b"
                   "CS4\x1bV0000\x1bH0000\x1bGH000100058000000000\x1bQ1\x1bZ"));
    // A quantity of 0 is raised to 1, while 12 below is passed on unchanged.
    QVERIFY(SbplExportPlugin::pageToSbpl(page, 0, 3, 4).endsWith("\x1bQ1\x1bZ"));
    QVERIFY(SbplExportPlugin::pageToSbpl(page, 12, 3, 4).endsWith("\x1bQ12\x1bZ"));
    // Sizes of five digits are written in full.
    const QByteArray tall = SbplExportPlugin::pageToSbpl(white(1, 12000), 1, 3, 4);
    // One dot of width still takes a whole byte, so 12000 rows give 24000 zeros, and the height
    // fills five digits after the four of the width.
    QCOMPARE(tall,
        QByteArray("\x1b"
                   "A\x1b"
                   "A1V0000H0000\x1b#E3\x1b"
                   "CS4\x1bV0000\x1bH0000\x1bGH000112000")
            + QByteArray(24000, '0') + QByteArray("\x1bQ1\x1bZ"));
}

void SbplExportTest::options_data()
{
    QTest::addColumn<int>("settingsDpi");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QList<QByteArray>>("commands");

    // 144 x 72 pt is 2 x 1 inch: 406 dots at 203 dpi need 51 bytes (50.75 rounded up), by 203
    // rows.
    const QByteArray gh203 = "GH00510203";
    // At 305 dpi the 610 dots need 77 bytes (76.25 rounded up), by 305 rows.
    const QByteArray gh305 = "GH00770305";
    // With neither a resolution in the settings nor a "dpi" option the raster is made at 203 dpi.
    QTest::newRow("defaults") << 0 << QVariantMap()
                              << QList<QByteArray> { "A", "A1V0000H0000", "#E3", "CS4", "V0000", "H0000",
                                     gh203, "Q1", "Z" };
    QTest::newRow("below range") << 0 << QVariantMap { { "darkness", 0 }, { "speed", -2 } }
                                 << QList<QByteArray> { "A", "A1V0000H0000", "#E1", "CS1", "V0000", "H0000",
                                        gh203, "Q1", "Z" };
    QTest::newRow("above range") << 0 << QVariantMap { { "darkness", 7 }, { "speed", 12 } }
                                 << QList<QByteArray> { "A", "A1V0000H0000", "#E5", "CS5", "V0000", "H0000",
                                        gh203, "Q1", "Z" };
    // The resolution only sizes the graphic.
    QTest::newRow("305 dpi") << 305 << QVariantMap()
                             << QList<QByteArray> { "A", "A1V0000H0000", "#E3", "CS4", "V0000", "H0000",
                                    gh305, "Q1", "Z" };
    // The "dpi" option wins over the 203 of the settings, and a darkness given as text is read as
    // a number.
    QTest::newRow("305 dpi option") << 203 << QVariantMap { { "dpi", 305 }, { "darkness", "4" } }
                                    << QList<QByteArray> { "A", "A1V0000H0000", "#E4", "CS4", "V0000",
                                           "H0000", gh305, "Q1", "Z" };
}

void SbplExportTest::options()
{
    QFETCH(int, settingsDpi);
    QFETCH(QVariantMap, options);
    QFETCH(QList<QByteArray>, commands);

    auto model = exporttest::singleLabel(144, 72);
    // The row's tag in the name keeps the rows from overwriting each other's files.
    const QString path = m_dir.filePath(QStringLiteral("options-%1.sbpl").arg(QTest::currentDataTag()));
    HostedExporter hosted(sbplId);
    QVERIFY(hosted.exporter);
    // The settings ask for "CPCL" on purpose: the plug-in writes SBPL whatever the format word
    // says.
    QVERIFY(
        hosted.exporter->exportDocument(*model, exporttest::settings("CPCL", settingsDpi, options), path));
    bool ok = false;
    // The reader is told the width in dots because the GH command gives whole bytes: 51 bytes hold
    // 408 dots, the label has 406. The one row with a "dpi" option sets it to 305, so it too is
    // 610 dots wide.
    const QList<exporttest::PrinterPage> jobs = exporttest::readSbpl(
        exporttest::readAll(path), settingsDpi == 305 || options.contains("dpi") ? 610 : 406, &ok);
    QVERIFY(ok);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].lines, commands);
}

void SbplExportTest::jobsDecodeToTheRenderedPage()
{
    TALV_REQUIRE_ZBARIMG();
    auto model = exporttest::readProject(exporttest::fixture("label-2x1.talv"));
    QVERIFY(model);
    const QString path = m_dir.filePath("label.sbpl");
    HostedExporter hosted(sbplId);
    QVERIFY(hosted.exporter);
    // Two copies must become two complete jobs with Q1, not one job with Q2.
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("SBPL", 203, { { "nCopies", 2 } }), path));

    const QByteArray file = exporttest::readAll(path);
    QVERIFY(!file.contains('\r') && !file.contains('\n') && !file.contains(' '));
    bool ok = false;
    const QList<exporttest::PrinterPage> jobs = exporttest::readSbpl(file, 406, &ok);
    QVERIFY(ok);
    QCOMPARE(jobs.size(), 2);
    for (const exporttest::PrinterPage &job : jobs) {
        QCOMPARE(job.lines,
            (QList<QByteArray> {
                "A", "A1V0000H0000", "#E3", "CS4", "V0000", "H0000", "GH00510203", "Q1", "Z" }));
        // Both jobs are held against the same rendering of the first page, so a dot lost or
        // shifted in the hexadecimal text shows up here.
        QCOMPARE(job.dots, exporttest::referenceDots(*model, 0, 203));
    }
    // Scanning the first job is enough, since the loop has shown both jobs to hold the same dots.
    QCOMPARE(exporttest::scan(jobs[0].dots), QStringList { "TALV-2041" });
    // The whole list is compared, so an additional warning or error line would fail the test as
    // well.
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  SBPL export written (2 page(s), 203 dpi): " + path });
}

QTEST_MAIN(SbplExportTest)
#include "tst_sbpl_export.moc"
