// The thermal export flow with a recording page encoder: options and their defaults, raster
// sizes, copies and start position through the page renderer, soft proofing, the failures and
// their lines, and a command file that only ever replaces its target when it is complete.
#include "ExportTestSupport.h"
#include "PluginLog.h"
#include "ThermalExport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <QMap>
#include <QMutex>

#include <sys/resource.h>

using talv::plugins::ExportSettings;
using talv::plugins::PluginLog;
using talv::plugins::ThermalExport;

namespace {

// Serves both as a test row's destination and as the key by which softProof decides to skip that
// row when the file is not installed.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// One export with an encoder that keeps every raster and writes one line per page. The encoder
// runs on the export's worker threads.
struct Run
{
    // Must stay declared before context: members are initialised in declaration order, and context
    // takes this one's address.
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context { &logger };
    QList<QImage> rasters;
    QList<ThermalExport::Page> pages;
    bool result = false;

    // The whole export happens in the constructor, so the fields are final once a Run exists. The
    // encoder captures locals by reference, which relies on ThermalExport::run making no more
    // calls to it after returning.
    Run(const quorvel::model::Model &model, const ExportSettings &settings, const QString &path)
    {
        const ThermalExport::Language language { QStringLiteral("ZPL"), true };
        // Workers can finish pages in any order. Keying by page index lets values() return them in
        // ascending order, so rasters[i] and pages[i] describe the same page.
        QMap<int, QImage> byPage;
        QMap<int, ThermalExport::Page> pageOf;
        QMutex mutex;
        result = ThermalExport::run(
            model, settings, path, language,
            [&](const QImage &raster, const ThermalExport::Page &page) {
                {
                    // QMap is not safe for concurrent writes. The lock covers just the two
                    // inserts, so the workers build their output lines in parallel.
                    const QMutexLocker locker(&mutex);
                    byPage.insert(page.index, raster);
                    pageOf.insert(page.index, page);
                }
                // Page 1 gives 6 + 2000 + 1 = 2007 bytes with a single newline. Tests count
                // newlines to count pages, and failedWriteKeepsTheOldFile needs the bulk to cross
                // its size limit.
                QByteArray line = "page " + QByteArray::number(page.index + 1);
                line.append(2000, 'x');
                line.append('\n');
                return line;
            },
            PluginLog(&context));
        rasters = byPage.values();
        pages = pageOf.values();
    }
    QStringList lines() const { return logger.lines(); }
};

// Counts the dots in area whose grey level is below 128. QRect's bottom() and right() are the last
// row and column inside the rectangle, hence the <= in both loops. An empty rectangle gives 0, so
// a null raster would pass for a blank one; callers check the raster's size or the number of
// rasters first.
int darkDots(const QImage &raster, const QRect &area)
{
    const QImage grey = raster.convertToFormat(QImage::Format_Grayscale8);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += grey.pixelColor(x, y).value() < 128;
    return n;
}

} // namespace

class ThermalExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void optionsAndRasterSize_data();
    void optionsAndRasterSize();
    void startItemLeavesSlotsBlank();
    void tinyPageIsOneDot();
    void failures_data();
    void failures();
    void softProof_data();
    void softProof();
    void labelThatCannotBeOutputFailsTheExport();
    void failedWriteKeepsTheOldFile();
    void pageTooLargeForMemory();
    void runWithoutPages();

private:
    // Shared by the tests, so each picks its own file names. Tests that need a known folder
    // content or list the whole folder create a QTemporaryDir of their own.
    QTemporaryDir m_dir;
};

// settingsDpi and options go in; dpi, pages and size are what must come out. The label is 2 x 1
// inches, so 300 dpi gives 600 x 300 dots.
void ThermalExportTest::optionsAndRasterSize_data()
{
    QTest::addColumn<int>("settingsDpi");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSize>("size");

    const QSize at203(406, 203);
    QTest::newRow("settings 300") << 300 << QVariantMap() << 300 << 1 << QSize(600, 300);
    QTest::newRow("settings 0") << 0 << QVariantMap() << 203 << 1 << at203;
    QTest::newRow("settings -1") << -1 << QVariantMap() << 203 << 1 << at203;
    // A "dpi" option that is present but unusable leads to the default of 203, not back to the 300
    // of the settings. Only a missing option, or one with another key such as "DPI", lets the
    // settings count.
    QTest::newRow("option 0") << 300 << QVariantMap { { "dpi", 0 } } << 203 << 1 << at203;
    QTest::newRow("option -5") << 300 << QVariantMap { { "dpi", -5 } } << 203 << 1 << at203;
    QTest::newRow("option text") << 300 << QVariantMap { { "dpi", "fine" } } << 203 << 1 << at203;
    QTest::newRow("option wins") << 300 << QVariantMap { { "dpi", 600 } } << 600 << 1 << QSize(1200, 600);
    QTest::newRow("option as digits") << 0 << QVariantMap { { "dpi", "300" } } << 300 << 1 << QSize(600, 300);
    QTest::newRow("key case matters") << 300 << QVariantMap { { "DPI", 600 } } << 300 << 1 << QSize(600, 300);
    QTest::newRow("copies 0") << 203 << QVariantMap { { "nCopies", 0 } } << 203 << 1 << at203;
    QTest::newRow("copies -3") << 203 << QVariantMap { { "nCopies", -3 } } << 203 << 1 << at203;
    // One label fills the page here, so copies equal pages; counts below 1 are taken as 1.
    QTest::newRow("copies 3") << 203 << QVariantMap { { "nCopies", 3 } } << 203 << 3 << at203;
    QTest::newRow("copies as digits") << 203 << QVariantMap { { "nCopies", "2" } } << 203 << 2 << at203;
    QTest::newRow("outlines never drawn")
        << 203 << QVariantMap { { "printOutlines", true } } << 203 << 1 << at203;
}

void ThermalExportTest::optionsAndRasterSize()
{
    QFETCH(int, settingsDpi);
    QFETCH(QVariantMap, options);
    QFETCH(int, dpi);
    QFETCH(int, pages);
    QFETCH(QSize, size);

    // 2 x 1 inches, blank.
    auto model = exporttest::singleLabel(144, 72);
    // The "options" folder is not created here, so each row also depends on the export making
    // missing folders. The row's tag keeps the files apart.
    const QString path = m_dir.filePath(QStringLiteral("options/%1.zpl").arg(QTest::currentDataTag()));
    // Any format word: the exporter writes its own language.
    Run run(*model, exporttest::settings(QStringLiteral("PDF"), settingsDpi, options), path);

    QVERIFY(run.result);
    QCOMPARE(run.rasters.size(), pages);
    for (int i = 0; i < pages; ++i) {
        QCOMPARE(run.rasters[i].size(), size);
        QCOMPARE(run.rasters[i].format(), QImage::Format_ARGB32);
        QCOMPARE(darkDots(run.rasters[i], run.rasters[i].rect()), 0); // white, outline or not
        // qRgb sets alpha to 255, so this also demands an opaque page, not merely a white one.
        QCOMPARE(run.rasters[i].pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(run.pages[i].dpi, dpi);
        // 144 pt / 72 x 25.4 = 50.8 mm, and 72 pt gives 25.4 mm.
        QCOMPARE(run.pages[i].widthMm, 50.8);
        QCOMPARE(run.pages[i].heightMm, 25.4);
    }
    // The full log is compared, so an additional warning would fail the row too.
    QCOMPARE(run.lines(),
        QStringList { QStringLiteral("INFO  ZPL export written (%1 page(s), %2 dpi): %3")
                          .arg(pages)
                          .arg(dpi)
                          .arg(path) });
    // The pages in order, in one file.
    const QByteArray written = exporttest::readAll(path);
    QCOMPARE(written.count('\n'), pages);
    QVERIFY(written.startsWith("page 1"));
}

// startItem is the number of slots to skip, counted from zero: 1 puts the first label in the
// right-hand slot, and 2 skips the whole first sheet.
void ThermalExportTest::startItemLeavesSlotsBlank()
{
    // Two labels of 72 x 72 pt side by side, each filled black.
    auto model = exporttest::sheet(2, 1, 72, 72, 144, 72);
    exporttest::addBox(model.get(), 0, 0, 72, 72, Qt::black);
    // At 72 dpi one point is one dot. Both areas stay 2 dots inside their label, so the edges do
    // not affect the count: left spans columns 2 to 69, right 74 to 141.
    const QRect left(2, 2, 68, 68);
    const QRect right(74, 2, 68, 68);

    Run second(
        *model, exporttest::settings(QString(), 72, { { "startItem", 1 } }), m_dir.filePath("start1.zpl"));
    QVERIFY(second.result);
    QCOMPARE(second.rasters.size(), 1);
    QCOMPARE(darkDots(second.rasters[0], left), 0);
    QCOMPARE(darkDots(second.rasters[0], right), right.width() * right.height());

    Run third(*model, exporttest::settings(QString(), 72, { { "startItem", 2 }, { "nCopies", 2 } }),
        m_dir.filePath("start2.zpl"));
    QVERIFY(third.result);
    QCOMPARE(third.rasters.size(), 2);
    // A sheet made up of skipped slots is still rendered and encoded as a blank page; the two
    // copies then fill the second one.
    QCOMPARE(darkDots(third.rasters[0], third.rasters[0].rect()), 0);
    QCOMPARE(darkDots(third.rasters[1], left), left.width() * left.height());
    QCOMPARE(darkDots(third.rasters[1], right), right.width() * right.height());
}

// 0.001 pt at 203 dpi is about 0.003 dots, which would round to a width of zero, and a QImage
// without width is null. The raster must keep at least one dot.
void ThermalExportTest::tinyPageIsOneDot()
{
    auto model = exporttest::singleLabel(0.001, 72);
    Run run(*model, exporttest::settings(QString(), 203), m_dir.filePath("tiny.zpl"));
    QVERIFY(run.result);
    QCOMPARE(run.rasters.value(0).size(), QSize(1, 203));
}

// "%1" in a line stands for the full target path, which is known only once the test has made its
// folder.
void ThermalExportTest::failures_data()
{
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<QString>("path"); // relative to the test folder
    QTest::addColumn<QString>("line");

    QTest::newRow("no page width") << 0.0 << "made/for/nothing.zpl"
                                   << "ERROR ZPL export: label has no page geometry.";
    QTest::newRow("folder is a file") << 144.0 << "occupied/label.zpl"
                                      << "ERROR ZPL export: cannot create output directory.";
    QTest::newRow("path is a folder") << 144.0 << "taken"
                                      << "ERROR ZPL export: cannot open output file: %1";
}

void ThermalExportTest::failures()
{
    QFETCH(double, pageWidth);
    QFETCH(QString, path);
    QFETCH(QString, line);

    QTemporaryDir dir;
    QFile occupied(dir.filePath("occupied"));
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    // With "occupied" a plain file and "taken" a folder, one blocks creating a directory and the
    // other blocks opening the target for writing.
    QVERIFY(QDir(dir.path()).mkdir("taken"));

    auto model = exporttest::singleLabel(pageWidth, 72);
    const QString target = dir.filePath(path);
    Run run(*model, exporttest::settings(QStringLiteral("ZPL"), 203), target);
    QVERIFY(!run.result);
    // replace() is used because not every row has a "%1"; QString::arg would print a warning for
    // those without.
    QCOMPARE(run.lines(), QStringList { QString(line).replace("%1", target) });
    // Holds for the unopenable target as well, so the output has to be opened before the first
    // page is encoded.
    QVERIFY(run.rasters.isEmpty());
    // isFile() rather than exists(), because "taken" is there as a folder before and after the
    // run.
    QVERIFY(!QFileInfo(target).isFile());
    // The folder is made before the page is looked at.
    if (pageWidth <= 0)
        QVERIFY(QFileInfo(QFileInfo(target).path()).isDir());
}

// A destination of blanks counts as no profile and logs nothing. With a missing profile the
// "Applied" line still comes, followed by the LittleCMS one, and the colour must change all the
// same.
void ThermalExportTest::softProof_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("perPage"); // patterns of the ICC lines of one page

    const QString applied = QStringLiteral(
        "INFO  ZPL export ICC: Applied ICC CMYK preview transform using \\d+ unique source color\\(s\\)\\.");
    QTest::newRow("blank destination") << "   " << QStringList();
    QTest::newRow("CMYK profile") << cmykProfile << QStringList { applied };
    QTest::newRow("missing profile")
        << "/nonexistent/press.icc"
        << QStringList { applied,
               QStringLiteral(
                   "INFO  ZPL export ICC: LittleCMS could not open the ICC transform profiles\\.") };
}

void ThermalExportTest::softProof()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, perPage);
    if (destination == cmykProfile && !QFileInfo::exists(cmykProfile))
        QSKIP("The ghostscript ICC profiles (Debian package libgs-common) are not installed.");

    auto model = exporttest::singleLabel(72, 36);
    exporttest::addBox(model.get(), 0, 0, 36, 36, QColor(0, 160, 230));
    const QString path = m_dir.filePath("proof.zpl");
    Run run(*model,
        exporttest::settings(QString(), 72, { { "destinationIccPath", destination }, { "nCopies", 2 } }),
        path);
    QVERIFY(run.result);

    // The lines of each page, then the closing line.
    QStringList expected;
    for (int page = 0; page < 2; ++page)
        expected += perPage;
    const QStringList lines = run.lines();
    // Checked before the loop, which indexes lines by the positions in expected; a failed QCOMPARE
    // leaves the function.
    QCOMPARE(lines.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(expected[i])).match(lines[i]).hasMatch(),
            qPrintable(lines[i]));
    QVERIFY(lines.last().startsWith("INFO  ZPL export written (2 page(s), 72 dpi)"));

    // The proofed cyan changes; without a proof the raster keeps the document's colour.
    const QRgb seen = run.rasters.value(0).pixel(10, 10);
    if (perPage.isEmpty())
        QCOMPARE(seen, qRgb(0, 160, 230));
    else
        QVERIFY(seen != qRgb(0, 160, 230));
}

// EAN-13 encodes digits only, so this text can never become a barcode. Two copies show that the
// run goes on to report the failing label on each page before the closing line.
void ThermalExportTest::labelThatCannotBeOutputFailsTheExport()
{
    auto model = exporttest::singleLabel(144, 72);
    exporttest::addBarcode(
        model.get(), QStringLiteral("ean-13"), QStringLiteral("NOT-A-NUMBER"), 10, 10, 100, 40);
    const QString path = m_dir.filePath("bad.zpl");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous run\n");
    old.close();

    Run run(*model, exporttest::settings(QStringLiteral("ZPL"), 203, { { "nCopies", 2 } }), path);
    QVERIFY(!run.result);
    const QStringList lines = run.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("ERROR ZPL export: Object 1 (barcode #0), page 1, label 1: ")
            && lines[0].contains("NOT-A-NUMBER"),
        qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("ERROR ZPL export: Object 1 (barcode #0), page 2, label 2: "),
        qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("ERROR ZPL export: nothing was written to %1.").arg(path));
    // Nothing encoded after the first such label, and the old file is untouched.
    QVERIFY(run.rasters.isEmpty());
    QCOMPARE(exporttest::readAll(path), QByteArray("previous run\n"));
    // The wildcard would also catch a temporary file left beside the target under its name plus a
    // suffix.
    QCOMPARE(QDir(m_dir.path()).entryList({ "bad.zpl*" }, QDir::Files), QStringList { "bad.zpl" });
}

void ThermalExportTest::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("full.zpl");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous run\n");
    old.close();

    auto model = exporttest::singleLabel(144, 72);
    // A file size limit stands in for a full disk; each page writes 2 kB.
    rlimit saved {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Two pages take 4014 bytes and the third would reach 6021, so the run of 40 fails part way.
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    small.rlim_cur = 5000;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    Run run(*model, exporttest::settings(QString(), 72, { { "nCopies", 40 } }), path);
    // Restored before the first check, because a failing check returns at once and would leave the
    // limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!run.result);
    QCOMPARE(run.lines().size(), 1);
    QVERIFY2(run.lines()[0].startsWith(
                 QStringLiteral("ERROR ZPL export: cannot write output file: %1 (").arg(path)),
        qPrintable(run.lines()[0]));
    QCOMPARE(exporttest::readAll(path), QByteArray("previous run\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "full.zpl" });
}

// 2000000000 still fits a 32-bit int, but 2 inches at that resolution are 4000000000 dots, which
// do not. The exact figures in the message show that the size is worked out in a wider type.
void ThermalExportTest::pageTooLargeForMemory()
{
    auto model = exporttest::singleLabel(144, 72);
    const QString path = m_dir.filePath("huge.zpl");
    Run run(*model, exporttest::settings(QString(), 203, { { "dpi", 2000000000 } }), path);
    QVERIFY(!run.result);
    QCOMPARE(run.lines(),
        QStringList { QStringLiteral(
            "ERROR ZPL export: cannot hold a page of 4000000000 x 2000000000 dots in memory.") });
    QVERIFY(!QFileInfo::exists(path));
}

void ThermalExportTest::runWithoutPages()
{
    // Records that are there but empty give nothing to print: an older file stays, and the run
    // says so.
    const QString csv = m_dir.filePath("empty.csv");
    QFile records(csv);
    QVERIFY(records.open(QIODevice::WriteOnly));
    // A header without records: the source can be read but yields no labels.
    records.write("sku\n");
    records.close();
    auto model = exporttest::singleLabel(144, 72);
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    // The pointer is used again below to reload the source, so the second run depends on the model
    // working with this same object.
    model->setMerge(source);

    const QString path = m_dir.filePath("empty.zpl");
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("^XA^FDyesterday^XZ");
    older.close();
    Run run(*model, exporttest::settings(QString(), 203), path);
    QVERIFY(!run.result);
    QVERIFY(run.rasters.isEmpty());
    QCOMPARE(run.lines(),
        QStringList {
            "ERROR ZPL export: nothing to print, the run has no labels; " + path + " was not written." });
    // Opened again by name, so a file put in its place by the export would be the one read.
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("^XA^FDyesterday^XZ"));

    // Records that cannot be read give no page either, and that is a failure.
    QVERIFY(QFile::remove(csv));
    // Makes the source notice that its file is gone; the second run must then name the CSV in its
    // first error line.
    source->reloadSource();
    const QString orphan = m_dir.filePath("orphan.zpl");
    Run failed(*model, exporttest::settings(QString(), 203), orphan);
    QVERIFY(!failed.result);
    QCOMPARE(failed.lines().size(), 2);
    QVERIFY2(failed.lines()[0].startsWith("ERROR ZPL export: ") && failed.lines()[0].contains("empty.csv"),
        qPrintable(failed.lines()[0]));
    QVERIFY(!QFileInfo::exists(orphan));
}

// The Q_OBJECT class is defined in this .cpp file, so the moc output has to be included after it.
QTEST_MAIN(ThermalExportTest)
#include "tst_thermal_export.moc"
