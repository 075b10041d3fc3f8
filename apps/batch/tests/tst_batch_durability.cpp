// What talv-label-batch reports as written survives a power loss, and a run killed at any
// moment leaves the earlier output or the new one whole, never a temporary file once the next
// run is over. The real program, with the sync recorder preloaded for the order of syncs,
// renames and links; killed outright (SIGKILL) for the rest.
#include "BatchProcess.h"
#include "SyncRecord.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>

using namespace talv::testing;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + name;
}

bool wholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// The sidecars of a spool folder, each with the payload it names.
QStringList sidecars(const QString &spool)
{
    return QDir(spool).entryList({ QStringLiteral("*.job.json") }, QDir::Files);
}

QStringList temporaries(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.tmp") }, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestBatchDurability : public QObject
{
    Q_OBJECT

private slots:
    void writtenOutputIsOnDisk();
    void killedRunsLeaveWholeFilesOnly();
    void killedRunLeavesNoCopyOfItsInput();

private:
    BatchProcess mBatch;
};

void TestBatchDurability::writtenOutputIsOnDisk()
{
    if (syncRecorderLibrary().isEmpty())
        QSKIP("the sync recorder was not built");
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("labels.pdf"));
    const QString spool = dir.filePath(QStringLiteral("spool"));
    const QString log = dir.filePath(QStringLiteral("sync.log"));
    BatchProcess batch;
    batch.environment() = syncRecordingEnvironment(batch.environment(), log);
    const BatchRun run = batch.run({ "-o", out, "--file-spool-dir", spool, fixture("plain.talv") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    const QList<SyncEvent> events = readSyncLog(log);
    const QStringList spooled = sidecars(spool);
    QCOMPARE(spooled.size(), 1);
    const QJsonObject sidecar = QJsonDocument::fromJson([&] {
        QFile file(QDir(spool).filePath(spooled.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }())
                                    .object();
    const QString payload = sidecar.value(QStringLiteral("payloadPath")).toString();
    // Everything the run reports is in place for good before it ends: the output, the spool's
    // copy and the sidecar that makes it a job.
    for (const QString &path : { out, payload, QDir(spool).filePath(spooled.first()) }) {
        const QString problem = durablePlacementProblem(events, path);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + QLatin1Char('\n') + syncLogText(events)));
    }
    // The sidecar comes after its payload: a job is never seen without its bytes.
    qsizetype payloadPlaced = -1;
    qsizetype sidecarPlaced = -1;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QString placed = QDir::cleanPath(events.at(i).text);
        if (events.at(i).call == "rename" || events.at(i).call == "link") {
            if (placed == QFileInfo(payload).absoluteFilePath())
                payloadPlaced = i;
            if (placed == QFileInfo(QDir(spool).filePath(spooled.first())).absoluteFilePath())
                sidecarPlaced = i;
        }
    }
    QVERIFY(payloadPlaced >= 0 && payloadPlaced < sidecarPlaced);
}

void TestBatchDurability::killedRunsLeaveWholeFilesOnly()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("labels.pdf"));
    const QString spool = dir.filePath(QStringLiteral("spool"));
    // Enough records that a run takes about a second, so that kills land in every step.
    const QString project = dir.filePath(QStringLiteral("records.talv"));
    QVERIFY(QFile::copy(fixture("records.talv"), project));
    {
        QFile records(dir.filePath(QStringLiteral("records.csv")));
        QVERIFY(records.open(QIODevice::WriteOnly));
        QByteArray text = "sku\n";
        for (int record = 1; record <= 15000; ++record)
            text += "R" + QByteArray::number(record) + '\n';
        records.write(text);
    }
    // A seed from the environment replays a run.
    const quint32 seed = qEnvironmentVariableIsSet("TALV_KILL_LOOP_SEED")
        ? quint32(qEnvironmentVariableIntValue("TALV_KILL_LOOP_SEED"))
        : QRandomGenerator::global()->generate();
    qInfo("kill loop seed %u", seed);
    QRandomGenerator random(seed);
    bool hadOutput = false;
    int finished = 0;
    for (int kill = 0; kill < 12; ++kill) {
        QProcess run;
        run.setProcessEnvironment(mBatch.environment());
        run.start(BatchProcess::program(), { "-o", out, "--file-spool-dir", spool, project });
        QVERIFY(run.waitForStarted(10000));
        QThread::msleep(random.bounded(20, 1000));
        ::kill(pid_t(run.processId()), SIGKILL);
        QVERIFY(run.waitForFinished(10000));
        if (run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
            ++finished;
        // The earlier output or the new one, whole; none only before any run got there.
        if (QFileInfo::exists(out))
            QVERIFY2(wholePdf(out), qPrintable(QStringLiteral("torn output after kill %1").arg(kill)));
        else
            QVERIFY2(!hadOutput, qPrintable(QStringLiteral("output lost after kill %1").arg(kill)));
        hadOutput = QFileInfo::exists(out);
        // Every job of the spool has its whole payload.
        for (const QString &name : sidecars(spool)) {
            QFile file(QDir(spool).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QJsonObject sidecar = QJsonDocument::fromJson(file.readAll()).object();
            QVERIFY2(!sidecar.isEmpty(), qPrintable(name + QStringLiteral(" is torn")));
            QVERIFY2(wholePdf(sidecar.value(QStringLiteral("payloadPath")).toString()), qPrintable(name));
        }
    }
    // The next run, left to finish, leaves no temporary file of the killed ones behind.
    const BatchRun last = mBatch.run({ "-o", out, "--file-spool-dir", spool, project });
    QVERIFY2(last.exitCode == 0, qPrintable(last.err));
    QVERIFY(wholePdf(out));
    QCOMPARE(temporaries(dir.path()), QStringList());
    QCOMPARE(temporaries(spool), QStringList());
    qInfo("%d of 12 killed runs had finished", finished);
}

// Records read from standard input are copied to the temporary folder for the merge readers; a
// run killed while it draws (a stopping server's child) leaves no copy of them there.
void TestBatchDurability::killedRunLeavesNoCopyOfItsInput()
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temp));
    const QString project = dir.filePath(QStringLiteral("records.talv"));
    QVERIFY(QFile::copy(fixture("records.talv"), project));
    QByteArray records = "sku\n";
    for (int record = 1; record <= 15000; ++record)
        records += "R" + QByteArray::number(record) + '\n';
    const QString out = dir.filePath(QStringLiteral("labels.pdf"));

    QProcessEnvironment environment = mBatch.environment();
    environment.insert(QStringLiteral("TMPDIR"), temp);
    QProcess run;
    run.setProcessEnvironment(environment);
    // Not read while it runs: a full pipe would stop it.
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(BatchProcess::program(), { "-o", out, "--input", "-", project });
    QVERIFY(run.waitForStarted(10000));
    run.write(records);
    run.closeWriteChannel();
    // The output, or the parts of it that several threads print, grows once labels are drawn.
    const auto drawing = [&dir] {
        const QStringList names{ QStringLiteral("labels.pdf.*"), QStringLiteral(".labels.pdf.*") };
        for (const QFileInfo &file : QDir(dir.path()).entryInfoList(names, QDir::Files | QDir::Hidden)) {
            if (file.size() > 0)
                return true;
        }
        return false;
    };
    QDeadlineTimer deadline(60000);
    while (!drawing() && !deadline.hasExpired() && !run.waitForFinished(1)) { }
    QVERIFY2(run.state() == QProcess::Running && !deadline.hasExpired(), "the run was not seen drawing its labels");
    ::kill(pid_t(run.processId()), SIGKILL);
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(QStringLiteral("talv-stdin-")), QStringList());
}

QTEST_GUILESS_MAIN(TestBatchDurability)
#include "tst_batch_durability.moc"
