// EPL2 output: the form of single rasters with raw graphic data, and whole exports through the
// designer's host read back into bitmaps and scanned.
#include "../EplExportPlugin.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "model/Model.h"

#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

const QString eplId = QStringLiteral("com.talv.plugins.export.epl");

} // namespace

class EplExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void form();
    void quantity_data();
    void quantity();
    void exactFileOfASmallDocument();
    void formDecodesToTheRenderedPage();

private:
    QTemporaryDir m_dir;
};

void EplExportTest::form()
{
    const QImage page = exporttest::raster({ "##........", ".........." });
    // The length 29 is given because the data holds zero bytes, at which a plain literal would
    // end. Ten dots take two bytes per row, so the first row, with two black dots, is C0 00.
    QCOMPARE(EplExportPlugin::pageToEpl(page, 1),
        QByteArray("N\nq10\nQ2,0\nGW0,0,2,2,\xC0\x00\x00\x00\nP1\n", 29));

    // Graphic bytes that read as line feeds or carriage returns stay what they are.
    const QImage feeds = exporttest::raster({ "....#.#.....##.#" });
    // The first eight dots, ....#.#., read as 00001010 or 0A, the next eight as 0D. A text-mode
    // write or line-ending conversion would alter them.
    QCOMPARE(EplExportPlugin::encodeBitmapRows(feeds), QByteArray("\x0A\x0D", 2));
    QVERIFY(EplExportPlugin::pageToEpl(feeds, 1).contains(QByteArray("GW0,0,2,1,\x0A\x0D\nP1\n")));

    // Ten black dots fill FF and the top two bits of C0; the six padding bits stay clear.
    QCOMPARE(EplExportPlugin::encodeBitmapRows(exporttest::raster({ "##########", "##########" })),
        QByteArray("\xFF\xC0\xFF\xC0"));
}

void EplExportTest::quantity_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("0") << 0 << QByteArray("\nP1\n");
    QTest::newRow("-2") << -2 << QByteArray("\nP1\n");
    QTest::newRow("3") << 3 << QByteArray("\nP3\n");
}

void EplExportTest::quantity()
{
    QFETCH(int, copies);
    QFETCH(QByteArray, line);
    // Checking only the end of the form is enough, since the count is its last command.
    QVERIFY(EplExportPlugin::pageToEpl(exporttest::raster({ "#" }), copies).endsWith(line));
}

void EplExportTest::exactFileOfASmallDocument()
{
    // At 72 dpi one dot is one point: a 10 x 2 pt label black in its two top-left points.
    auto model = exporttest::singleLabel(10, 2);
    exporttest::addBox(model.get(), 0, 0, 2, 1, Qt::black);
    const QString path = m_dir.filePath("small.epl");

    HostedExporter hosted(eplId);
    QVERIFY(hosted.exporter);
    QVERIFY(
        hosted.exporter->exportDocument(*model, exporttest::settings("PNG", 72, { { "nCopies", 2 } }), path));
    // Two copies give the whole form twice, each ending in P1, not one form with P2. The log
    // therefore counts 2 pages. The format word PNG has no influence on the output.
    const QByteArray form("N\nq10\nQ2,0\nGW0,0,2,2,\xC0\x00\x00\x00\nP1\n", 29);
    QCOMPARE(exporttest::readAll(path), form + form);
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  EPL export written (2 page(s), 72 dpi): " + path });
}

void EplExportTest::formDecodesToTheRenderedPage()
{
    TALV_REQUIRE_ZBARIMG();
    auto model = exporttest::readProject(exporttest::fixture("label-2x1.talv"));
    QVERIFY(model);
    const QString path = m_dir.filePath("label.epl");
    HostedExporter hosted(eplId);
    QVERIFY(hosted.exporter);
    // A resolution of 0 leaves the choice to the exporter, and the forms come out at 203 dpi.
    QVERIFY(
        hosted.exporter->exportDocument(*model, exporttest::settings("EPL", 0, { { "nCopies", 2 } }), path));

    bool ok = false;
    const QList<exporttest::PrinterPage> forms = exporttest::readEpl(exporttest::readAll(path), &ok);
    QVERIFY(ok);
    QCOMPARE(forms.size(), 2);
    for (const exporttest::PrinterPage &form : forms) {
        // A 2 x 1 inch label at 203 dpi is 406 x 203 dots, and (406 + 7) / 8 gives 51 bytes per
        // row. The graphic data follows the last comma and is compared separately as dots.
        QCOMPARE(form.lines, (QList<QByteArray> { "N", "q406", "Q203,0", "GW0,0,51,203,", "P1" }));
        QCOMPARE(form.dots, exporttest::referenceDots(*model, 0, 203));
    }
    // Scanning the second form also shows that the reader found its start correctly after the
    // binary data of the first.
    QCOMPARE(exporttest::scan(forms[1].dots), QStringList { "TALV-2041" });
}

QTEST_MAIN(EplExportTest)
#include "tst_epl_export.moc"
