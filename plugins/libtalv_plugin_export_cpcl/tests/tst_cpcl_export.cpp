// CPCL output: the label text of single rasters, the tone and speed clamps, and whole exports
// through the designer's host read back and scanned.
#include "../CpclExportPlugin.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "model/Model.h"

#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

const QString cpclId = QStringLiteral("com.talv.plugins.export.cpcl");

} // namespace

class CpclExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void label();
    void options_data();
    void options();
    void labelsDecodeToTheRenderedPage();

private:
    QTemporaryDir m_dir;
};

void CpclExportTest::label()
{
    // 406 dots need 51 bytes a row, since 406 / 8 = 50.75 rounds up. 51 bytes * 203 rows * 2
    // digits gives the 20706 zeros expected below, as white dots are clear bits.
    QImage white(406, 203, QImage::Format_ARGB32);
    white.fill(Qt::white);
    const QByteArray expected = "! 0 203 203 203 1\r\nPAGE-WIDTH 406\r\nTONE 0\r\nSPEED 4\r\nEG 51 203 0 0 "
        + QByteArray(20706, '0') + "\r\nFORM\r\nPRINT\r\n";
    QCOMPARE(CpclExportPlugin::pageToCpcl(white, 203, 0, 4), expected);

    // One dot wide: one byte per row, only bit 7 can be set.
    QImage dot(1, 2, QImage::Format_ARGB32);
    dot.fill(Qt::black);
    // Each of the two rows packs to 0x80, with black as a set bit and the seven padding bits
    // clear.
    QCOMPARE(CpclExportPlugin::encodeBitmapHex(dot), QByteArray("8080"));
    // Height 2 and width 1 come from the raster, not from the dpi; distinct dpi, tone and speed
    // values show that each lands in its own field.
    QCOMPARE(CpclExportPlugin::pageToCpcl(dot, 300, 7, 2),
        QByteArray(
            "! 0 300 300 2 1\r\nPAGE-WIDTH 1\r\nTONE 7\r\nSPEED 2\r\nEG 1 2 0 0 8080\r\nFORM\r\nPRINT\r\n"));
}

void CpclExportTest::options_data()
{
    QTest::addColumn<int>("settingsDpi");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QList<QByteArray>>("lines"); // header, width, tone and speed lines

    // The label made in options() is 144 x 72 pt, or 2 x 1 inches, so 203 dpi gives 406 dots
    // across and 203 down. A settings dpi of 0 leaves the choice to the options or the default.
    QTest::newRow("defaults") << 0 << QVariantMap()
                              << QList<QByteArray> { "! 0 203 203 203 1", "PAGE-WIDTH 406", "TONE 0",
                                     "SPEED 4" };
    QTest::newRow("below range") << 0 << QVariantMap { { "tone", -5 }, { "speed", 0 } }
                                 << QList<QByteArray> { "! 0 203 203 203 1", "PAGE-WIDTH 406", "TONE 0",
                                        "SPEED 1" };
    QTest::newRow("above range") << 0 << QVariantMap { { "tone", 250 }, { "speed", 9 } }
                                 << QList<QByteArray> { "! 0 203 203 203 1", "PAGE-WIDTH 406", "TONE 200",
                                        "SPEED 5" };
    QTest::newRow("300 dpi settings")
        << 300 << QVariantMap()
        << QList<QByteArray> { "! 0 300 300 300 1", "PAGE-WIDTH 600", "TONE 0", "SPEED 4" };
    // The dpi option counts here because the settings give 0, and a tone passed as text must be
    // read as the number 120.
    QTest::newRow("300 dpi option") << 0 << QVariantMap { { "dpi", 300 }, { "tone", "120" } }
                                    << QList<QByteArray> { "! 0 300 300 300 1", "PAGE-WIDTH 600", "TONE 120",
                                           "SPEED 4" };
}

void CpclExportTest::options()
{
    QFETCH(int, settingsDpi);
    QFETCH(QVariantMap, options);
    QFETCH(QList<QByteArray>, lines);

    auto model = exporttest::singleLabel(144, 72);
    // The rows share one folder, so the row's tag keeps their files apart.
    const QString path = m_dir.filePath(QStringLiteral("options-%1.cpcl").arg(QTest::currentDataTag()));
    HostedExporter hosted(cpclId);
    QVERIFY(hosted.exporter);
    // The format word names another language, so a file that reads back as CPCL also proves that
    // the word has no influence.
    QVERIFY(
        hosted.exporter->exportDocument(*model, exporttest::settings("SBPL", settingsDpi, options), path));
    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readCpcl(exporttest::readAll(path), &ok);
    QVERIFY(ok);
    QCOMPARE(labels.size(), 1);
    // Only the first four lines are compared: those with the dpi and size, the tone and the speed.
    QCOMPARE(labels[0].lines.mid(0, 4), lines);
}

void CpclExportTest::labelsDecodeToTheRenderedPage()
{
    TALV_REQUIRE_ZBARIMG();
    auto model = exporttest::readProject(exporttest::fixture("label-2x1.talv"));
    QVERIFY(model);
    const QString path = m_dir.filePath("label.cpcl");
    HostedExporter hosted(cpclId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings(QString(), 203, { { "nCopies", 2 } }), path));

    const QByteArray file = exporttest::readAll(path);
    // The dots travel as hexadecimal digits, so the whole file must be printable ASCII plus CR and
    // LF.
    for (const char c : file)
        QVERIFY(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f));
    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readCpcl(file, &ok);
    QVERIFY(ok);
    // Two copies come out as two complete labels, each with quantity 1 in its header, not as one
    // label with quantity 2.
    QCOMPARE(labels.size(), 2);
    for (const exporttest::PrinterPage &label : labels) {
        QCOMPARE(label.lines,
            (QList<QByteArray> { "! 0 203 203 203 1", "PAGE-WIDTH 406", "TONE 0", "SPEED 4", "EG 51 203 0 0 ",
                "FORM", "PRINT" }));
        // Both labels are checked against page 0, as the copies show the same page.
        QCOMPARE(label.dots, exporttest::referenceDots(*model, 0, 203));
    }
    QCOMPARE(exporttest::scan(labels[1].dots), QStringList { "TALV-2041" });
    // The page count in the log line includes copies.
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  CPCL export written (2 page(s), 203 dpi): " + path });
}

QTEST_MAIN(CpclExportTest)
#include "tst_cpcl_export.moc"
