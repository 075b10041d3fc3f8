// TSPL output: the label commands of single rasters, the options with their clamps, the page
// size in millimetres, and whole exports through the designer's host read back and scanned.
#include "../TsplExportPlugin.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "model/Model.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using exporttest::HostedExporter;

namespace {

const QString tsplId = QStringLiteral("com.talv.plugins.export.tspl");

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test of the same name. The first tests call the static page builder directly; the
// later ones export through the hosted plug-in and read the file back.
class TsplExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void label();
    void gapAndCopies_data();
    void gapAndCopies();
    void optionClamps_data();
    void optionClamps();
    void sizeIsThePageInMillimetres_data();
    void sizeIsThePageInMillimetres();
    void labelsDecodeToTheRenderedPage();

private:
    // Shared by the whole class and not emptied between tests, so the file names must differ: they
    // carry the row's tag or the resolution.
    QTemporaryDir m_dir;
};

void TsplExportTest::label()
{
    // Bytes that read as CR and LF stay what they are inside the data.
    const QImage page = exporttest::raster({ "....##.#....#.#." });
    // The 16 dots make two bytes, a '#' being a set bit with the leftmost dot highest: "....##.#"
    // is 0x0D and "....#.#." is 0x0A. The header therefore says 2 bytes by 1 row. Neither byte is
    // zero, which would cut the literal short when it becomes a QByteArray.
    const QByteArray expected
        = "SIZE 50.80 mm,25.40 mm\r\nGAP 3.00 mm,0 mm\r\nDENSITY 8\r\nSPEED 4\r\nDIRECTION 1\r\n"
          "CLS\r\nBITMAP 0,0,2,1,0,\x0D\x0A\r\nPRINT 1\r\n";
    QCOMPARE(TsplExportPlugin::pageToTspl(page, 50.8, 25.4, 3.0, 1, 8, 4), expected);
    // Density and speed are written as given; holding them in range is the export's job.
    QVERIFY(TsplExportPlugin::pageToTspl(page, 50.8, 25.4, 3.0, 1, 99, -7)
                .contains("\r\nDENSITY 99\r\nSPEED -7\r\n"));
}

void TsplExportTest::gapAndCopies_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QByteArray>("gapLine");
    QTest::addColumn<QByteArray>("printLine");

    QTest::newRow("2.5 and 3 copies") << 2.5 << 3 << QByteArray("GAP 2.50 mm,0 mm") << QByteArray("PRINT 3");
    // Zero copies, and -1 in the next row, both come out as PRINT 1, so a label is not lost to a
    // bad count.
    QTest::newRow("negative gap, no copies")
        << -2.0 << 0 << QByteArray("GAP 0.00 mm,0 mm") << QByteArray("PRINT 1");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1
                                  << QByteArray("GAP 0.00 mm,0 mm") << QByteArray("PRINT 1");
}

void TsplExportTest::gapAndCopies()
{
    QFETCH(double, gap);
    QFETCH(int, copies);
    QFETCH(QByteArray, gapLine);
    QFETCH(QByteArray, printLine);
    const QByteArray label = TsplExportPlugin::pageToTspl(exporttest::raster({ "#" }), 10, 10, gap, copies, 8, 4);
    // The leading CR LF makes this match a whole line, one that does not open the label since SIZE
    // stands before it.
    QVERIFY2(label.contains(QByteArray("\r\n" + gapLine + "\r\n")), label.constData());
    // The CR LF in front of PRINT also has to be there after the raw dot data, and nothing may
    // follow the command.
    QVERIFY(label.endsWith(QByteArray("\r\n" + printLine + "\r\n")));
}

void TsplExportTest::optionClamps_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QList<QByteArray>>("setup"); // GAP, DENSITY and SPEED lines

    QTest::newRow("defaults") << QVariantMap()
                              << QList<QByteArray> { "GAP 3.00 mm,0 mm", "DENSITY 8", "SPEED 4" };
    QTest::newRow("below range") << QVariantMap { { "density", -1 }, { "speed", 0 }, { "gapMm", -2 } }
                                 << QList<QByteArray> { "GAP 0.00 mm,0 mm", "DENSITY 0", "SPEED 1" };
    QTest::newRow("above range") << QVariantMap { { "density", 20 }, { "speed", 14 }, { "gapMm", 2.5 } }
                                 << QList<QByteArray> { "GAP 2.50 mm,0 mm", "DENSITY 15", "SPEED 12" };
    // Numeric text is converted, so "12" is density 12. Text that is no number does not bring back
    // the default: "fast" reads as 0 and is raised to speed 1, not 4, and "wide" gives a gap of 0.
    QTest::newRow("texts") << QVariantMap { { "density", "12" }, { "speed", "fast" }, { "gapMm", "wide" } }
                           << QList<QByteArray> { "GAP 0.00 mm,0 mm", "DENSITY 12", "SPEED 1" };
}

void TsplExportTest::optionClamps()
{
    QFETCH(QVariantMap, options);
    QFETCH(QList<QByteArray>, setup);

    auto model = exporttest::singleLabel(72, 36);
    const QString path = m_dir.filePath(QStringLiteral("clamps-%1.tspl").arg(QTest::currentDataTag()));
    HostedExporter hosted(tsplId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("TSPL2", 72, options), path));
    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readTspl(exporttest::readAll(path), &ok);
    QVERIFY(ok);
    QCOMPARE(labels.size(), 1);
    // Skips the SIZE line and takes the three after it, in the order of the setup column.
    QCOMPARE(labels[0].lines.mid(1, 3), setup);
}

void TsplExportTest::sizeIsThePageInMillimetres_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("203") << 203;
    QTest::newRow("300") << 300;
}

void TsplExportTest::sizeIsThePageInMillimetres()
{
    QFETCH(int, dpi);
    // 100 x 150 mm, whose dot counts are rounded at either resolution.
    auto model = exporttest::singleLabel(100 * 72 / 25.4, 150 * 72 / 25.4);
    // 100 mm is 799.2 dots at 203 dpi and 1181.1 at 300, so going back from whole dots would not
    // give an exact size.
    const QString path = m_dir.filePath(QStringLiteral("size-%1.tspl").arg(dpi));
    HostedExporter hosted(tsplId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("TSPL", dpi), path));
    const QByteArray file = exporttest::readAll(path);
    // The size has to come from the model: 799 dots at 203 dpi would read as 99.97 mm.
    QVERIFY(file.startsWith("SIZE 100.00 mm,150.00 mm\r\n"));
    const int width = qRound(100 / 25.4 * dpi);
    const int height = qRound(150 / 25.4 * dpi);
    // At 203 dpi this is 100 bytes by 1199 rows, at 300 dpi 148 bytes by 1772 rows.
    QVERIFY(file.contains(QByteArray(
        "\r\nBITMAP 0,0," + QByteArray::number((width + 7) / 8) + "," + QByteArray::number(height) + ",0,")));
}

// Checks a complete export three ways: the command lines, the dots against a reference picture,
// and a barcode scan of the decoded label.
void TsplExportTest::labelsDecodeToTheRenderedPage()
{
    TALV_REQUIRE_ZBARIMG();
    auto model = exporttest::readProject(exporttest::fixture("label-2x1.talv"));
    QVERIFY(model);
    const QString path = m_dir.filePath("label.tspl");
    HostedExporter hosted(tsplId);
    QVERIFY(hosted.exporter);
    // The word ZPL has no influence on the output, which is read back as TSPL below.
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("ZPL", 203, { { "nCopies", 2 } }), path));

    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readTspl(exporttest::readAll(path), &ok);
    QVERIFY(ok);
    // Two copies are two full labels in the file, both ending in PRINT 1.
    QCOMPARE(labels.size(), 2);
    const QImage reference = exporttest::referenceDots(*model, 0, 203);
    for (const exporttest::PrinterPage &label : labels) {
        // 50.8 mm at 203 dpi is 406 dots, and (406 + 7) / 8 gives the 51 bytes of the BITMAP line.
        QCOMPARE(label.lines,
            (QList<QByteArray> { "SIZE 50.80 mm,25.40 mm", "GAP 3.00 mm,0 mm", "DENSITY 8", "SPEED 4",
                "DIRECTION 1", "CLS", "BITMAP 0,0,51,203,0,", "PRINT 1" }));
        // 51 bytes carry 408 dots; the last two are padding and never set.
        QCOMPARE(label.dots.copy(0, 0, 406, 203), reference);
        // QImage equality compares the pixel format too, so the strip needs the format of the
        // decoded dots; 255 is an unset dot.
        QImage padding(2, 203, QImage::Format_Grayscale8);
        padding.fill(255);
        QCOMPARE(label.dots.copy(406, 0, 2, 203), padding);
    }
    // Scanning one label is enough, since both were just compared with the same reference.
    QCOMPARE(exporttest::scan(labels[0].dots), QStringList { "TALV-2041" });
    // Copies count as pages in the log: one document page printed twice is reported as 2.
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  TSPL export written (2 page(s), 203 dpi): " + path });
}

QTEST_MAIN(TsplExportTest)
#include "tst_tspl_export.moc"
