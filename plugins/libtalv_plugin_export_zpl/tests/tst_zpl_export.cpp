// ZPL II output: the compressed graphic data and page text of single rasters, and whole
// exports through the designer's host read back into bitmaps and scanned.
#include "../ZplExportPlugin.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "model/Model.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

// Has to match the first text of the plugin's identity, by which the host finds it.
const QString zplId = QStringLiteral("com.talv.plugins.export.zpl");

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. The exports go through a HostedExporter, while the first two tests call the static
// functions directly.
class ZplExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void encodeGfa_data();
    void encodeGfa();
    void pageText();
    void exactFileOfASmallDocument();
    void labelDecodesToTheRenderedPage_data();
    void labelDecodesToTheRenderedPage();
    void oneLabelPerRecord();
    void unreadableRecordsFailTheExport();

private:
    // Shared by the tests that write files, so each needs its own file name in it.
    QTemporaryDir m_dir;
};

void ZplExportTest::encodeGfa_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("data");

    // 16 dots are two bytes, thus four digits; a white row is "0000", written "J0" because J
    // stands for 4.
    const QString white16 = QString(16, '.');
    QTest::newRow("white rows then four dots")
        << QStringList { white16, white16, "####............" } << "J0:FI0";
    QTest::newRow("blank page") << QStringList { white16, white16, white16 } << "J0::";
    // A single dot still fills a whole byte: the dot is the top bit and the other seven are white
    // padding, so 0x80.
    QTest::newRow("one dot wide") << QStringList { "#" } << "80";
    QTest::newRow("no repeats") << QStringList { "....####...####." } << "0F1E";
    // The third row equals the first but not the white one above it, so it is written out again in
    // full.
    QTest::newRow("only the row directly above repeats")
        << QStringList { "#...............", white16, "#..............." } << "8I0J08I0";
    QTest::newRow("first page row never repeats") << QStringList { white16 } << "J0";
    // 104 dots are 26 digits: an 8, then 25 zeros as g (20) and K (5).
    QTest::newRow("25 zeros") << QStringList { "#" + QString(103, '.') } << "8gK0";
    // An exact multiple of 20 needs no second letter: h alone is 40.
    QTest::newRow("40 zeros") << QStringList { QString(160, '.') } << "h0";
    // 1608 dots are 402 digits: an 8, then 401 zeros as z (400) and G (1). A remainder of one
    // still gets its letter.
    QTest::newRow("401 zeros") << QStringList { "#" + QString(1607, '.') } << "8zG0";
    // 1596 black dots fill 399 digits, and the row is padded to 200 bytes by one white digit. The
    // 399 splits into y (380) and Y (19), the highest letter of each range; the lone 0 stands
    // without a count.
    QTest::newRow("380 and 19") << QStringList { QString(1596, '#') } << "yYF0";
    // Runs of two take a count as well, although "HF" is no shorter than "FF".
    QTest::newRow("two of a kind") << QStringList { "########........" } << "HFH0";
}

void ZplExportTest::encodeGfa()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, data);
    QCOMPARE(ZplExportPlugin::encodeGfa(exporttest::raster(rows)), data);
}

void ZplExportTest::pageText()
{
    const QString white16 = QString(16, '.');
    const QImage page = exporttest::raster({ white16, white16, "####............" });
    const QString expected = "^XA\n^PW16\n^LL3\n^FO0,0\n^GFA,6,6,2,J0:FI0\n^FS\n^XZ\n";
    // The same text for both resolutions shows that the dpi argument has no effect.
    QCOMPARE(ZplExportPlugin::pageToZpl(page, 203), expected);
    QCOMPARE(ZplExportPlugin::pageToZpl(page, 0), expected);
}

void ZplExportTest::exactFileOfASmallDocument()
{
    // At 72 dpi one dot is one point: a 16 x 3 pt label whose bottom row is black in its first
    // four points, twice.
    auto model = exporttest::singleLabel(16, 3);
    exporttest::addBox(model.get(), 0, 2, 4, 1, Qt::black);
    // Nothing here creates the "small" folder, so the export has to do it.
    const QString path = m_dir.filePath("small/label.zpl");

    HostedExporter hosted(zplId);
    QVERIFY(hosted.exporter);
    // The "ZPL2" format word has to give the same output as "ZPL", and two copies become two
    // complete labels in one file.
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("ZPL2", 72, { { "nCopies", 2 } }), path));
    const QByteArray label = "^XA\n^PW16\n^LL3\n^FO0,0\n^GFA,6,6,2,J0:FI0\n^FS\n^XZ\n";
    // The second label starts afresh: its first row is not a repeat of the page before.
    QCOMPARE(exporttest::readAll(path), label + label);
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  ZPL export written (2 page(s), 72 dpi): " + path });
}

void ZplExportTest::labelDecodesToTheRenderedPage_data()
{
    QTest::addColumn<int>("settingsDpi");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QList<QByteArray>>("head");

    // The fixture is 2 x 1 inches, so 203 dpi makes 406 x 203 dots. 406 / 8 rounds up to 51 bytes
    // a row, and 51 x 203 is 10353. A settings resolution of 0 stands for none given and yields
    // 203.
    QTest::newRow("203 dpi") << 0 << QVariantMap() << 203
                             << QList<QByteArray> { "^XA", "^PW406", "^LL203", "^FO0,0",
                                    "^GFA,10353,10353,51," };
    QTest::newRow("300 dpi from the settings")
        << 300 << QVariantMap() << 300
        << QList<QByteArray> { "^XA", "^PW600", "^LL300", "^FO0,0", "^GFA,22500,22500,75," };
    // The "dpi" option wins over the 300 in the settings: 1200 dots are 150 bytes a row, times 600
    // rows is 90000.
    QTest::newRow("600 dpi option") << 300 << QVariantMap { { "dpi", 600 } } << 600
                                    << QList<QByteArray> { "^XA", "^PW1200", "^LL600", "^FO0,0",
                                           "^GFA,90000,90000,150," };
}

void ZplExportTest::labelDecodesToTheRenderedPage()
{
    TALV_REQUIRE_ZBARIMG();
    QFETCH(int, settingsDpi);
    QFETCH(QVariantMap, options);
    QFETCH(int, dpi);
    QFETCH(QList<QByteArray>, head);

    auto model = exporttest::readProject(exporttest::fixture("label-2x1.talv"));
    QVERIFY(model);
    // The resolution in the name keeps the table's rows from writing to the same file.
    const QString path = m_dir.filePath(QStringLiteral("label-%1.zpl").arg(dpi));
    HostedExporter hosted(zplId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("ZPL", settingsDpi, options), path));

    const QByteArray file = exporttest::readAll(path);
    // The whole file has to be printable ASCII and line feeds, with no carriage return or raw
    // binary byte.
    for (const char c : file)
        QVERIFY(c == '\n' || (c >= 0x20 && c < 0x7f));
    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readZpl(file, &ok);
    QVERIFY(ok);
    QCOMPARE(labels.size(), 1);
    const exporttest::PrinterPage &label = labels.first();
    // Seven lines: four of set-up, the graphic field with all its data on one line, then ^FS and
    // ^XZ.
    QCOMPARE(label.lines.size(), 7);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(label.lines[i], head[i]);
    // Only the start is compared, as the compressed data follows on this line; the dots below
    // check that part.
    QVERIFY(label.lines[4].startsWith(head[4]));
    QCOMPARE(label.lines.mid(5), (QList<QByteArray> { "^FS", "^XZ" }));

    // Checked first, because two null images would compare equal and let the next line pass.
    QVERIFY(!label.dots.isNull());
    // Compares dot for dot with an independent reference at the same resolution, and the scan then
    // shows that the barcode can still be read.
    QCOMPARE(label.dots, exporttest::referenceDots(*model, 0, dpi));
    QCOMPARE(exporttest::scan(label.dots), QStringList { "TALV-2041" });
}

void ZplExportTest::oneLabelPerRecord()
{
    TALV_REQUIRE_ZBARIMG();
    auto model = exporttest::readProject(exporttest::fixture("records-2x1.talv"));
    QVERIFY(model);
    const QString path = m_dir.filePath("records.zpl");
    HostedExporter hosted(zplId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("ZPL", 203), path));

    bool ok = false;
    const QList<exporttest::PrinterPage> labels = exporttest::readZpl(exporttest::readAll(path), &ok);
    QVERIFY(ok);
    QCOMPARE(labels.size(), 3);
    const QStringList skus { "A-1001", "B-2002", "C-3003" };
    // The label's position is also the record index given to the reference, so this checks the
    // order of the records as well as their number.
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i].dots, exporttest::referenceDots(*model, i, 203));
        QCOMPARE(exporttest::scan(labels[i].dots), QStringList { skus[i] });
    }
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  ZPL export written (3 page(s), 203 dpi): " + path });
}

void ZplExportTest::unreadableRecordsFailTheExport()
{
    // The project without its records file beside it: no label at all, which is no success.
    QTemporaryDir dir;
    // Only the project file is copied, so the records.csv it refers to cannot be found.
    QVERIFY(QFile::copy(exporttest::fixture("records-2x1.talv"), dir.filePath("records-2x1.talv")));
    auto model = exporttest::readProject(dir.filePath("records-2x1.talv"));
    QVERIFY(model);
    const QString path = dir.filePath("records.zpl");
    HostedExporter hosted(zplId);
    QVERIFY(hosted.exporter);
    QVERIFY(!hosted.exporter->exportDocument(*model, exporttest::settings("ZPL", 203), path));
    // The first line names the cause and the second the outcome; no "written" line may appear.
    const QStringList lines = hosted.exportLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(
        lines[0].startsWith("ERROR ZPL export: ") && lines[0].contains("records.csv"), qPrintable(lines[0]));
    QCOMPARE(lines[1], "ERROR ZPL export: nothing was written to " + path + ".");
    // A failed export must not leave an empty or partial file behind.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(ZplExportTest)
#include "tst_zpl_export.moc"
