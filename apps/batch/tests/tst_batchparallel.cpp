// A file is written on several threads, in parts joined in page order: the pages, their text
// and their pixels are those of the run on one thread, whatever the layout of the run.
#include "BatchProcess.h"
#include "PdfTools.h"

#include <QFile>
#include <QImage>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + name;
}

// 77 records: ten sheets of eight, the last one short. `badEan` records get an EAN-13 that
// cannot be encoded.
bool writeRun(const QString &dir, const QList<int> &badEan = {})
{
    if (!QFile::copy(fixture(QStringLiteral("parallel-run.talv")), dir + QStringLiteral("/parallel-run.talv")))
        return false;
    QFile csv(dir + QStringLiteral("/parallel-run.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    csv.write("name,sku,ean\n");
    for (int i = 1; i <= 77; ++i) {
        const QByteArray ean = badEan.contains(i) ? QByteArray("NOT-DIGITS") : QByteArray::number(400638100000LL + i);
        csv.write(QStringLiteral("Customer %1,SKU-%2,").arg(i).arg(i, 5, 10, QLatin1Char('0')).toUtf8() + ean + '\n');
    }
    return csv.flush();
}

// Each page at 50 dpi in grey.
QList<QImage> pageImages(const QString &pdf)
{
    QTemporaryDir dir;
    PdfTools::run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
            dir.filePath(QStringLiteral("page")) });
    QList<QImage> images;
    for (const QString &name : QDir(dir.path()).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name))
        images << QImage(dir.filePath(name));
    return images;
}

int fontsIn(const QString &pdf)
{
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("/Type /FontDescriptor")) : -1;
}

} // namespace

class TestBatchParallel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void partsGiveTheOneThreadRun_data();
    void partsGiveTheOneThreadRun();
    void problemsOfEveryPartAreTold();

private:
    BatchRun run(int threads, const QStringList &args, const QString &dir)
    {
        mBatch.environment().insert(QStringLiteral("TALV_RENDER_THREADS"), QString::number(threads));
        return mBatch.run(args, {}, dir);
    }

    BatchProcess mBatch;
};

void TestBatchParallel::initTestCase()
{
    QString missing;
    QVERIFY2(PdfTools::available(&missing), qPrintable(missing + QStringLiteral(" is not installed")));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty(), "qpdf is not installed");
}

void TestBatchParallel::partsGiveTheOneThreadRun_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages");
    QTest::newRow("merge with counters") << 4 << QStringList() << 10;
    QTest::newRow("outlines, crop marks, mirrored, from position 3")
        << 3 << QStringList { "--outlines", "--crop-marks", "--reverse", "--first", "3" } << 10;
    // Copies of each record on sheets of their own: pages that hold fewer labels.
    QTest::newRow("copies in groups on fresh sheets") << 5 << QStringList { "--copies", "3", "--group" } << 77;
    QTest::newRow("one part per page") << 10 << QStringList() << 10;
}

void TestBatchParallel::partsGiveTheOneThreadRun()
{
    QFETCH(int, threads);
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    QTemporaryDir dir;
    QVERIFY(writeRun(dir.path()));
    const QString project = dir.filePath(QStringLiteral("parallel-run.talv"));
    const QString one = dir.filePath(QStringLiteral("one.pdf"));
    const QString parts = dir.filePath(QStringLiteral("parts.pdf"));

    BatchRun r = run(1, QStringList { "-o", one } + options + QStringList { project }, dir.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = run(threads, QStringList { "-o", parts } + options + QStringList { project }, dir.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Written in parts indeed: each part embeds its own fonts.
    QCOMPARE(fontsIn(parts), threads * fontsIn(one));
    // Nothing of the parts is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);

    int status = -1;
    PdfTools::run(QStringLiteral("qpdf"), { QStringLiteral("--check"), parts }, &status);
    QCOMPARE(status, 0);
    QCOMPARE(PdfTools::pages(parts), pages);
    QCOMPARE(PdfTools::pages(one), pages);
    QCOMPARE(PdfTools::text(parts), PdfTools::text(one));
    const QList<QImage> expected = pageImages(one);
    const QList<QImage> actual = pageImages(parts);
    QCOMPARE(actual.size(), pages);
    QCOMPARE(expected.size(), pages);
    for (int page = 0; page < pages; ++page)
        QVERIFY2(actual.at(page) == expected.at(page), qPrintable(QStringLiteral("page %1 differs").arg(page + 1)));

    // The same through standard output, whose parts lie in the temporary folder.
    r = run(threads, QStringList { "-o", "-" } + options + QStringList { project }, dir.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QFile piped(dir.filePath(QStringLiteral("piped.pdf")));
    QVERIFY(piped.open(QIODevice::WriteOnly));
    piped.write(r.out);
    piped.close();
    QCOMPARE(PdfTools::text(piped.fileName()), PdfTools::text(one));
}

void TestBatchParallel::problemsOfEveryPartAreTold()
{
    QTemporaryDir dir;
    // On the second and the tenth sheet: in the first part and in the last.
    QVERIFY(writeRun(dir.path(), { 12, 75 }));
    const QString project = dir.filePath(QStringLiteral("parallel-run.talv"));
    const BatchRun one = run(1, { "-o", "out.pdf", project }, dir.path());
    const BatchRun parts = run(4, { "-o", "out.pdf", project }, dir.path());
    QCOMPARE(one.exitCode, 255);
    QCOMPARE(parts.exitCode, 255);
    QCOMPARE(one.errorLines().size(), 2);
    QVERIFY2(one.errorLines().first().contains(QStringLiteral("Record 12, object 5 (barcode #4), page 2, label 12: \"")),
        qPrintable(one.err));
    QVERIFY(one.errorLines().last().contains(QStringLiteral("Record 75, object 5 (barcode #4), page 10, label 75: \"")));
    QCOMPARE(parts.errorLines(), one.errorLines());
    // No output, and no part of one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(TestBatchParallel)
#include "tst_batchparallel.moc"
