// The page exporters on the machine's cores: a run painted by several threads gives the pages
// of the one-thread run, pixel for pixel and byte for byte, in order; the progress hears of
// every page and a cancel writes nothing.
#include "ExportTestSupport.h"
#include "ParallelPages.h"

#include "model/LabelRun.h"
#include "model/Model.h"

#include <talv/plugins/ExportProgress.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <memory>

using exporttest::HostedExporter;

namespace {

const QString tiffId = QStringLiteral("com.talv.plugins.export.tiff");
const QString zplId = QStringLiteral("com.talv.plugins.export.zpl");

// The 2 x 1 inch record label (a Code 128 symbol and a text of the record) over `records`
// records, one label a page.
std::unique_ptr<quorvel::model::Model> recordRun(const QTemporaryDir &dir, int records)
{
    QFile csv(dir.filePath("records.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return nullptr;
    csv.write("sku\n");
    for (int i = 1; i <= records; ++i)
        csv.write(QStringLiteral("SKU-%1\n").arg(i * 7919, 7, 10, QLatin1Char('0')).toLatin1());
    csv.close();
    const QString project = dir.filePath("records-2x1.talv");
    if (!QFile::copy(exporttest::fixture("records-2x1.talv"), project))
        return nullptr;
    return exporttest::readProject(project);
}

// An export with a given number of threads.
bool exportWith(int threads, const QString &id, const quorvel::model::Model &model,
    talv::plugins::ExportSettings settings, const QString &path, QStringList *lines = nullptr)
{
    qputenv("TALV_EXPORT_THREADS", QByteArray::number(threads));
    HostedExporter hosted(id);
    const bool ok = hosted.exporter && hosted.exporter->exportDocument(model, settings, path);
    qunsetenv("TALV_EXPORT_THREADS");
    if (lines)
        *lines = hosted.exportLines();
    return ok;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Records every step it hears of and cancels when told to.
struct Recorder : talv::plugins::ExportProgress
{
    QList<QPair<int, int>> steps;
    int cancelAt = -1;
    bool advance(int done, int total) override
    {
        steps.append({ done, total });
        return done != cancelAt;
    }
};

} // namespace

class ParallelPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }

    // 30 pages of different records, on one thread and on five: the same TIFF pages pixel for
    // pixel and the same ZPL file byte for byte.
    void threadsGiveTheOneThreadPages()
    {
        QTemporaryDir dir;
        auto model = recordRun(dir, 30);
        QVERIFY(model);
        talv::plugins::ExportSettings tiff = exporttest::settings(
            QStringLiteral("TIFF"), 150, quorvel::model::LabelRun::forDocument(*model).toOptions());
        QVERIFY(exportWith(1, tiffId, *model, tiff, dir.filePath("one/p.tiff")));
        QVERIFY(exportWith(5, tiffId, *model, tiff, dir.filePath("five/p.tiff")));
        const QStringList pages = filesIn(dir.filePath("one"));
        QCOMPARE(pages.size(), 30);
        QCOMPARE(filesIn(dir.filePath("five")), pages);
        for (const QString &page : pages) {
            const QImage one(dir.filePath("one/" + page));
            const QImage five(dir.filePath("five/" + page));
            QVERIFY(!one.isNull());
            QVERIFY2(one == five, qPrintable(page));
        }
        // Each page holds its own record, in order: the symbols differ from page to page.
        QVERIFY(QImage(dir.filePath("one/p_0001.tiff")) != QImage(dir.filePath("one/p_0002.tiff")));

        talv::plugins::ExportSettings zpl = exporttest::settings(
            QStringLiteral("ZPL2"), 203, quorvel::model::LabelRun::forDocument(*model).toOptions());
        QVERIFY(exportWith(1, zplId, *model, zpl, dir.filePath("one.zpl")));
        QVERIFY(exportWith(5, zplId, *model, zpl, dir.filePath("five.zpl")));
        const QByteArray single = exporttest::readAll(dir.filePath("one.zpl"));
        QCOMPARE(single.count("^XA"), 30);
        QCOMPARE(exporttest::readAll(dir.filePath("five.zpl")), single);
    }

    // The workers paint on threads of Qt's global pool (Qt then does its large fills on them
    // instead of handing each to the pool), and the pool keeps its own threads for others: a
    // take() that needs the pool, as a progress dialog that paints does, while every worker
    // waits for its page to be taken, still gets its work done.
    void workersLeaveThePoolItsThreads()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int before = pool->maxThreadCount();
        const int threads = before;
        std::atomic<int> onPoolThreads { 0 };
        QList<int> taken;
        const bool completed = talv::plugins::ParallelPages::run(
            8 * threads, threads,
            [&](int, int) {
                if (pool->contains(QThread::currentThread()))
                    ++onPoolThreads;
            },
            [&](int page) {
                const auto done = std::make_shared<QSemaphore>();
                pool->start([done] { done->release(); });
                if (!done->tryAcquire(1, 20000))
                    return false;
                taken.append(page);
                return true;
            });
        QVERIFY(completed);
        QCOMPARE(taken.size(), 8 * threads);
        QCOMPARE(taken.last(), 8 * threads - 1);
        QCOMPARE(onPoolThreads.load(), 8 * threads);
        QCOMPARE(pool->maxThreadCount(), before);
    }

    // The progress hears of the start and of every page in order; cancelled, the export writes
    // nothing, leaves the older files and says so.
    void progressAndCancel_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("TIFF") << tiffId << "TIFF"
                              << "p.tiff"
                              << "TIFF export";
        QTest::newRow("ZPL") << zplId << "ZPL2"
                             << "p.zpl"
                             << "ZPL export";
    }

    void progressAndCancel()
    {
        QFETCH(QString, id);
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        auto model = recordRun(dir, 6);
        QVERIFY(model);
        talv::plugins::ExportSettings settings
            = exporttest::settings(format, 96, quorvel::model::LabelRun::forDocument(*model).toOptions());
        Recorder done;
        settings.progress = &done;
        QVERIFY(exportWith(3, id, *model, settings, dir.filePath("done/" + name)));
        QCOMPARE(done.steps, (QList<QPair<int, int>> { { 0, 6 }, { 1, 6 }, { 2, 6 }, { 3, 6 }, { 4, 6 }, { 5, 6 }, { 6, 6 } }));

        QDir().mkpath(dir.filePath("cancelled"));
        const QString older = dir.filePath("cancelled/" + name);
        QFile file(older);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("older") == 5);
        file.close();
        Recorder cancelling;
        cancelling.cancelAt = 3;
        settings.progress = &cancelling;
        QStringList lines;
        QVERIFY(!exportWith(3, id, *model, settings, older, &lines));
        QCOMPARE(cancelling.steps.last(), qMakePair(3, 6));
        QCOMPARE(lines, QStringList { QStringLiteral("ERROR %1: cancelled; nothing was written to %2.").arg(prefix, older) });
        QCOMPARE(filesIn(dir.filePath("cancelled")), QStringList { name });
        QCOMPARE(exporttest::readAll(older), QByteArray("older"));
    }
};

QTEST_MAIN(ParallelPagesTest)
#include "tst_parallel_pages.moc"
