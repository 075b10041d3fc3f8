/*
 * Checks the production queue audit in two layers. The audit functions are called directly with a
 * fixed audit time, so ages, waits and counts can be compared exactly. The plug-in itself is
 * reached through a hosted instance, which covers preparing a workspace, listing the job and
 * processing it with the real clock. Tests that need files build their own temporary workspace,
 * give the files chosen ages through Workspace::put and then read the result's metadata back as
 * variant maps.
 */
#include "../ProductionQueueAudit.h"
#include "HostedProductionPlugin.h"

#include "SharedFileTraps.h"
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;
namespace queueaudit = talv::plugins::queueaudit;

namespace {

// Must equal the id that the plug-in's constructor passes to its base class.
const char *const pluginId = "com.talv.plugins.production.queue";

// A fixed audit time, so that ages and waits are exact.
const QDateTime auditTime
    = QDateTime::fromString(QStringLiteral("2025-03-04T08:15:02.120Z"), Qt::ISODateWithMs);

// A throwaway workspace for one test; the temporary folder is removed with the object. It starts
// without any queue folders, so a test sees just what it put there.
struct Workspace
{
    QString folder(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // A file modified `ageMs` milliseconds before the audit time.
    QString put(const QString &relativePath, const QByteArray &content, qint64 ageMs = 60000) const
    {
        // Missing parent folders are made on the way, so a test can name a queue file directly. A
        // failure ends the whole run, since later checks would be judging a file that is not as
        // described.
        const QString path = folder(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Flushed first, so that no later write moves the time again.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
            || !file.setFileTime(auditTime.addMSecs(-ageMs), QFileDevice::FileModificationTime))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QTemporaryDir dir;
};

// Finds a queue's entry by its reported name, not its folder: "legacy.processing", not
// "processing". An unknown name gives an empty map.
QVariantMap queueEntry(const AutomationResult &result, const QString &name)
{
    for (const QVariant &queue : result.metadata.value("queues").toList()) {
        if (queue.toMap().value("name").toString() == name)
            return queue.toMap();
    }
    return {};
}

// Keeps the order in which the audit listed the files, so callers can check the sorting as well as
// the selection.
QStringList fileNames(const QVariantMap &queue)
{
    QStringList names;
    for (const QVariant &file : queue.value("files").toList())
        names.append(file.toMap().value("fileName").toString());
    return names;
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class ProductionQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void queueTable();
    void fileFacts_data();
    void fileFacts();
    void filesOfEveryKind_data();
    void filesOfEveryKind();
    void audit();
    void recentLogs_data();
    void recentLogs();
    void shell();
    void prepareWorkspace();
    void pendingJobs();
    void processJobOnlyReads();
};

// Pins the queue table down entry by entry. Names, order and folders are visible in the results,
// so a change to the table has to be made here too.
void ProductionQueueTest::queueTable()
{
    const QList<talv::plugins::QueueSpec> specs = queueaudit::queueSpecs();
    QCOMPARE(specs.size(), 20);
    QStringList names;
    QStringList stale;
    for (const talv::plugins::QueueSpec &spec : specs) {
        names.append(spec.name);
        if (spec.staleCheck)
            stale.append(spec.name);
        // A spool folder holds payloads beside their job files, so there just the "*.job.json"
        // names count as jobs.
        const QStringList patterns = spec.name.startsWith("print-spool")
            ? QStringList { "*.job.json" }
            : QStringList { "*.json", "*.talvjob" };
        QCOMPARE(spec.patterns, patterns);
        // The folder follows from the name: "print-spool.done" lies in "print-spool/done". The
        // seven characters of "legacy." are cut off, so "legacy.retry" is the folder "retry"
        // directly in the workspace.
        QCOMPARE(QString(spec.folder).replace('/', '.'),
            spec.name.startsWith("legacy.") ? spec.name.mid(7) : spec.name);
    }
    // The 20 entries are 8 automation, 6 print-spool and 6 legacy queues, in this order.
    QCOMPARE(names.mid(0, 8),
        (QStringList { "automation.incoming", "automation.processing", "automation.done", "automation.error",
            "automation.hold", "automation.deleted", "automation.retry", "automation.reprint" }));
    QCOMPARE(names.mid(8, 6),
        (QStringList { "print-spool.incoming", "print-spool.processing", "print-spool.done",
            "print-spool.error", "print-spool.hold", "print-spool.deleted" }));
    // The legacy set has no hold or deleted queue, and the spool set above has no retry or
    // reprint.
    QCOMPARE(names.mid(14),
        (QStringList { "legacy.incoming", "legacy.processing", "legacy.done", "legacy.error", "legacy.retry",
            "legacy.reprint" }));
    // Age makes a stale job just in the three processing queues; elsewhere a file may lie for long
    // without being stuck.
    QCOMPARE(stale, (QStringList { "automation.processing", "print-spool.processing", "legacy.processing" }));
}

// Each row gives a job file's content, the queue it is said to lie in and its age, with the
// entries expected from them. An exact row also proves that nothing else is reported.
void ProductionQueueTest::fileFacts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<QVariantMap>("expected"); // entries beyond the six file-system facts
    QTest::addColumn<bool>("exact"); // no further keys

    const QString incoming = QStringLiteral("automation.incoming");
    // A job file that cannot be parsed is marked with the reason, not listed as a job without facts.
    QTest::newRow("plain text") << QByteArray("not json") << incoming << qint64(1000)
                                << QVariantMap { { "state", "unreadable" },
                                       { "unreadableReason", "is not valid JSON: illegal value at offset 1" } }
                                << true;
    QTest::newRow("JSON array") << QByteArray(R"([{"jobId": "a"}])") << incoming << qint64(1000)
                                << QVariantMap { { "state", "unreadable" },
                                       { "unreadableReason", "holds no JSON object" } }
                                << true;
    // The blank top-level route does not count as a value, so the search goes on to "options",
    // where the route is found and trimmed.
    QTest::newRow("route under options, blank top level passed over")
        << QByteArray(R"({"dispatchRoute": "  ", "options": {"dispatchRoute": " official-driver "},
                          "dispatch": {"dispatchStatus": "printed"}})")
        << incoming << qint64(0)
        << QVariantMap { { "dispatchRoute", "official-driver" }, { "dispatchStatus", "printed" } } << true;
    // The number 42 is passed over although "cupsJobId" stands at the top level, and the nested
    // string "7" is taken. "jobId" and "format" behave differently: where the file has the key, it
    // is reported, with an empty string for a number.
    QTest::newRow("numbers never count")
        << QByteArray(R"({"cupsJobId": 42, "print": {"backendJobId": "7"}, "jobId": 5, "format": 1})")
        << incoming << qint64(0) << QVariantMap { { "backendJobId", "7" }, { "jobId", "" }, { "format", "" } }
        << true;
    // As a direct key "printer" holds an object, not a string, so it gives no name. The same
    // object is then searched as a parent and yields "press-2".
    QTest::newRow("printer object passed over, then searched as a parent")
        << QByteArray(R"({"printer": {"printerName": "press-2"}, "destination": {"x": 1}})") << incoming
        << qint64(0) << QVariantMap { { "printerName", "press-2" } } << true;
    // With several candidates present, the order of the audit's key list decides, not the order in
    // the file: "printer" wins over "targetPrinter" and "windowsJobId" over "spoolJobId".
    QTest::newRow("first direct key in order")
        << QByteArray(R"({"targetPrinter": "t", "printer": "p", "spoolJobId": "s", "windowsJobId": "w"})")
        << incoming << qint64(0) << QVariantMap { { "printerName", "p" }, { "backendJobId", "w" } } << true;
    // The job id keeps its spaces, while the scheduled time is trimmed and rewritten in UTC with
    // milliseconds. The wait is in whole seconds, hence the division by 1000.
    QTest::newRow("scheduled in the future, waiting") << QByteArray(
        R"({"jobId": " j ", "format": "TALV_AUTOMATION_JOB", "scheduledAt": "  2099-01-01T00:00:00Z "})")
                                                      << incoming << qint64(0)
                                                      << QVariantMap { { "jobId", " j " },
                                                             { "format", "TALV_AUTOMATION_JOB" },
                                                             { "scheduledAt", "2099-01-01T00:00:00.000Z" },
                                                             { "state", "waiting" },
                                                             { "waitingReason", "scheduledAtInFuture" },
                                                             { "notBefore", "2099-01-01T00:00:00.000Z" },
                                                             { "secondsUntilReady",
                                                                 auditTime.msecsTo(QDateTime::fromString(
                                                                     "2099-01-01T00:00:00Z", Qt::ISODate))
                                                                     / 1000 } }
                                                      << true;
    // The time is still reported, but a job already in processing is not waiting for it, so no
    // state or wait is added. The hold row below expects the same.
    QTest::newRow("scheduled in the future, processing")
        << QByteArray(R"({"scheduledAt": "2099-01-01T00:00:00Z"})") << "automation.processing" << qint64(0)
        << QVariantMap { { "scheduledAt", "2099-01-01T00:00:00.000Z" } } << true;
    QTest::newRow("scheduled in the future, hold")
        << QByteArray(R"({"scheduledAt": "2099-01-01T00:00:00Z"})") << "automation.hold" << qint64(0)
        << QVariantMap { { "scheduledAt", "2099-01-01T00:00:00.000Z" } } << true;
    // Waiting needs a time strictly after the audit; at the very same millisecond the job is due.
    QTest::newRow("scheduled at the audit time")
        << QByteArray(R"({"scheduledAt": "2025-03-04T08:15:02.120Z"})") << incoming << qint64(0)
        << QVariantMap { { "scheduledAt", "2025-03-04T08:15:02.120Z" } } << true;
    // 15:02.900 is 780 ms after the audit time, which gives 0 whole seconds. The job is
    // nevertheless waiting, so the state must come from comparing the times, not from the rounded
    // seconds.
    QTest::newRow("scheduled less than a second ahead")
        << QByteArray(R"({"scheduledAt": "2025-03-04T08:15:02.900Z"})") << "print-spool.incoming" << qint64(0)
        << QVariantMap { { "state", "waiting" }, { "secondsUntilReady", qint64(0) } } << false;
    QTest::newRow("scheduled in the past")
        << QByteArray(R"({"scheduledAt": "2025-03-04T08:00:00Z"})") << incoming << qint64(0)
        << QVariantMap { { "scheduledAt", "2025-03-04T08:00:00.000Z" } } << true;
    // The first string that is not blank is chosen before it is parsed. "tomorrow" is no date, and
    // the nested time is not tried instead, so the entry has neither a scheduled time nor a
    // waiting state.
    QTest::newRow("a word hides the production time")
        << QByteArray(R"({"scheduledAt": "tomorrow", "production": {"scheduledAt": "2099-01-01T00:00:00Z"}})")
        << incoming << qint64(0) << QVariantMap() << true;
    // A blank is no value at all, unlike the word above, so the search moves on to the production
    // time.
    QTest::newRow("a blank lets the production time through")
        << QByteArray(R"({"scheduledAt": " ", "production": {"scheduledAt": "2099-01-01T00:00:00Z"}})")
        << incoming << qint64(0) << QVariantMap { { "state", "waiting" } } << false;
    // The offset is taken into account: 12:00 at +02:00 becomes 10:00 UTC, and the half second is
    // kept. A retry queue can hold waiting jobs just as an incoming one can.
    QTest::newRow("ticket's production time, legacy retry")
        << QByteArray(
               R"({"productionTicket": {"production": {"scheduledAt": "2099-06-01T12:00:00.500+02:00"}}})")
        << "legacy.retry" << qint64(0)
        << QVariantMap { { "scheduledAt", "2099-06-01T10:00:00.500Z" }, { "state", "waiting" } } << false;
    // Without a zone the time is read as local. The expected text is worked out with the same
    // conversion, so the row holds whatever time zone the test machine uses.
    QTest::newRow("local time without a zone")
        << QByteArray(R"({"scheduledAt": "2099-01-01T00:00:00"})") << incoming << qint64(0)
        << QVariantMap { { "scheduledAt",
               QDateTime::fromString("2099-01-01T00:00:00", Qt::ISODate)
                   .toUTC()
                   .toString(Qt::ISODateWithMs) } }
        << false;
}

void ProductionQueueTest::fileFacts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, queue);
    QFETCH(qint64, ageMs);
    QFETCH(QVariantMap, expected);
    QFETCH(bool, exact);

    // The file lies at the workspace root, not in a queue folder: fileObject takes the queue's
    // name as an argument and does not derive it from the path.
    Workspace ws;
    const QString path = ws.put("job.json", content, ageMs);
    const QVariantMap entry = queueaudit::fileObject(QFileInfo(path), queue, auditTime).toVariantMap();

    // These six facts come from the file system and are present even when the content cannot be
    // parsed.
    QCOMPARE(entry.value("fileName").toString(), QStringLiteral("job.json"));
    QCOMPARE(entry.value("path").toString(), path);
    QCOMPARE(entry.value("sizeBytes").toLongLong(), qint64(content.size()));
    QCOMPARE(entry.value("lastModified").toString(), auditTime.addMSecs(-ageMs).toString(Qt::ISODateWithMs));
    // Ages are cut to whole seconds.
    QCOMPARE(entry.value("ageSeconds").toLongLong(), ageMs / 1000);
    // The rows use ages of at most one second, far below the stale limit; audit() covers old
    // files.
    QCOMPARE(entry.value("stale").toBool(), false);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(entry.value(it.key()) == it.value(),
            qPrintable(it.key() + ": " + entry.value(it.key()).toString()));
    // Six is the number of facts checked above. A new fact reported for each file has to be added
    // there and counted here, or the exact rows fail.
    if (exact)
        QCOMPARE(entry.size(), 6 + expected.size());
}

// Each kind is built by makeSharedFileTrap. The reason is compared word for word, so these rows
// also fix the messages that the audit reports.
void ProductionQueueTest::filesOfEveryKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read
    // Opening a FIFO for reading normally blocks until a writer appears, so one such entry could
    // hold up the whole audit.
    QTest::newRow("FIFO") << "FIFO"
                          << "cannot be opened: not a regular file but a FIFO";
    // The link is followed before judging: the message names the device it points to, not the
    // link.
    QTest::newRow("link to a device") << "device link"
                                      << "cannot be opened: not a regular file but a device";
    // 67108864 bytes are 64 MiB (64 × 1024 × 1024). The trap is built from kMaxSharedJobFileBytes,
    // so changing that constant means changing this text.
    QTest::newRow("past the limit") << "too large"
                                    << "cannot be read: larger than 67108864 bytes";
    QTest::newRow("valid") << "valid" << QString();
}

// The queue folders are filled by the label server and hot-folder clients: whatever lies in a
// job's place is looked at once, a valid job read and the others marked with what they are.
void ProductionQueueTest::filesOfEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Workspace ws;
    const QString path = ws.dir.filePath(QStringLiteral("automation/incoming/job.json"));
    QVERIFY(talv::testing::makeSharedFileTrap(
        kind, path, talv::plugins::kMaxSharedJobFileBytes, R"({"jobId": "J"})"));
    // Must exist before fileObject is called, because the call itself is what might block on the
    // FIFO.
    const talv::testing::FifoWatchdog watchdog({ path });
    const QVariantMap entry
        = queueaudit::fileObject(QFileInfo(path), QStringLiteral("automation.incoming"), auditTime)
              .toVariantMap();
    // Checked before the entry: if the call had to be released, its reported reason would no
    // longer matter.
    QVERIFY2(!watchdog.released(), "the audit waited for a writer of the FIFO");
    if (reason.isEmpty())
        QCOMPARE(entry.value("jobId").toString(), QStringLiteral("J"));
    else
        QCOMPARE(entry.value("unreadableReason").toString(), reason);
}

// Runs one audit over a workspace in which each file stands for one rule, then checks the
// counters, the queue lists and the stale jobs against each other. A file added here changes the
// expected totals below.
void ProductionQueueTest::audit()
{
    Workspace ws;
    // 901000 ms are 901 whole seconds, one more than the limit of 15 minutes or 900 seconds, so
    // this is the youngest whole-second age that is stale.
    ws.put("automation/processing/old.json", R"({"jobId": "old"})", 901000);
    ws.put("automation/processing/edge.json", "{}", 900999); // 900 whole seconds: not stale
    ws.put("automation/error/failed.json", R"({"jobId": "failed"})", 5000000); // stale, but not a stale job
    // The same scheduled job lies in hold and in retry; just the one in retry is waiting, so
    // scheduledWaiting must be 1.
    ws.put("automation/hold/later.json", R"({"scheduledAt": "2099-01-01T00:00:00Z"})");
    ws.put("automation/retry/later.json", R"({"scheduledAt": "2099-01-01T00:00:00Z"})");
    // Found by the pattern "*.json", so matching ignores case. The hidden file and the folder
    // named x.json after it fit the pattern too but must not be listed.
    ws.put("automation/incoming/a.JSON", "{}");
    ws.put("automation/incoming/.hidden.json", "{}");
    QDir().mkpath(ws.folder("automation/incoming/x.json"));
    ws.put("automation/done/done.json", "{}");
    ws.put("automation/deleted/gone.talvjob", "{}");
    // The payload is no job: the spool queue counts one file for this pair, the job file.
    ws.put("print-spool/incoming/a1.pdf", "%PDF");
    ws.put("print-spool/incoming/a1.pdf.job.json",
        R"({"format": "TALV_FILE_PRINT_JOB", "printerName": "press-1"})");
    ws.put("print-spool/processing/b2.pdf.job.json", "{}", 2000000);
    ws.put("processing/legacy.json", "{}", 1000000);
    // "rendered" is not in the queue table, so this file must appear nowhere in the result.
    ws.put("rendered/a1.json", "{}");

    const AutomationResult result = queueaudit::auditWorkspace(ws.dir.path(), auditTime);
    QVERIFY(result.success);
    // The two paths stay empty because an audit claims no file and archives none.
    QVERIFY(result.errors.isEmpty() && result.processingPath.isEmpty() && result.archivePath.isEmpty());
    QCOMPARE(result.metadata.keys(), (QStringList { "queues", "recentLogs", "staleJobs", "summary" }));
    // Queued is 3: a.JSON, the spool job and the one in retry; hold does not count. Processing is
    // 4: two automation files, one spool job and one legacy job. Three of those four are stale,
    // since edge.json is just under the limit.
    QCOMPARE(result.metadata.value("summary").toMap(),
        (QVariantMap { { "workspacePath", ws.dir.path() }, { "generatedAt", "2025-03-04T08:15:02.120Z" },
            { "queued", qint64(3) }, { "processing", qint64(4) }, { "errors", qint64(1) },
            { "staleProcessing", qint64(3) }, { "scheduledWaiting", qint64(1) },
            { "staleThresholdMinutes", qint64(15) } }));
    QCOMPARE(result.warnings,
        (QStringList { "1 job(s) are in error queues.", "3 processing job(s) look stale.",
            "1 scheduled job(s) are waiting for their not-before time." }));

    // Queues without files, or without a folder on disk, are listed as well, so the size equals
    // that of the table.
    const QVariantList queues = result.metadata.value("queues").toList();
    QCOMPARE(queues.size(), 20);
    const QVariantMap processing = queueEntry(result, "automation.processing");
    QCOMPARE(processing.value("path").toString(), QStringLiteral("automation/processing"));
    QCOMPARE(processing.value("count").toLongLong(), qint64(2));
    QCOMPARE(fileNames(processing), (QStringList { "edge.json", "old.json" })); // newest first
    QCOMPARE(fileNames(queueEntry(result, "automation.incoming")), QStringList { "a.JSON" });
    QCOMPARE(fileNames(queueEntry(result, "print-spool.incoming")), QStringList { "a1.pdf.job.json" });
    QCOMPARE(fileNames(queueEntry(result, "automation.deleted")), QStringList { "gone.talvjob" });
    QCOMPARE(queueEntry(result, "print-spool.incoming")
                 .value("files")
                 .toList()
                 .value(0)
                 .toMap()
                 .value("printerName"),
        QVariant("press-1"));
    // The flag on a file depends on its age alone. Whether the file is also listed in staleJobs
    // depends on the queue's staleCheck, which is off for error queues.
    QVERIFY(queueEntry(result, "automation.error")
                .value("files")
                .toList()
                .value(0)
                .toMap()
                .value("stale")
                .toBool());
    QVERIFY(
        !queueEntry(result, "automation.hold").value("files").toList().value(0).toMap().contains("state"));

    QStringList stale;
    for (const QVariant &job : result.metadata.value("staleJobs").toList())
        stale.append(job.toMap().value("queue").toString() + ":" + job.toMap().value("fileName").toString());
    // Stale jobs follow the order of the queue table, not their age: the spool job is the oldest
    // of the three but comes second.
    QCOMPARE(stale,
        (QStringList { "automation.processing:old.json", "print-spool.processing:b2.pdf.job.json",
            "legacy.processing:legacy.json" }));
    QVERIFY(result.metadata.value("recentLogs").toList().isEmpty());

    // The same audit, read-only: nothing moved or written.
    QCOMPARE(QDir(ws.folder("automation/processing")).entryList(QDir::Files).size(), 2);
    // An audit does not create missing folders; that is left to prepareWorkspace.
    QVERIFY(!QFileInfo::exists(ws.folder("logs")));
}

// Each row is the content of a log with one JSON object per line, and the "n" values expected
// back. The window is the last 30 lines that are not blank.
void ProductionQueueTest::recentLogs_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QList<int>>("expected"); // the "n" of each returned entry

    QByteArray forty;
    for (int n = 1; n <= 40; ++n)
        forty += "{\"n\": " + QByteArray::number(n) + "}\n";
    // Of 40 lines the last 30 remain, numbers 11 to 40, still oldest first.
    QList<int> lastThirty;
    for (int n = 11; n <= 40; ++n)
        lastThirty.append(n);
    QTest::newRow("forty lines") << forty << lastThirty;

    QByteArray mixed = forty;
    mixed += "\n   \n\r\n"; // blank lines use up no place in the window
    // Five lines inside the window are spoilt in different ways: an object left open, an array, an
    // empty object, a bare number and a bare string. All but the first are valid JSON, yet they
    // are no usable log entries.
    mixed.replace("{\"n\": 12}", "{\"n\": 12").replace("{\"n\": 20}", "[20]").replace("{\"n\": 30}", "{}");
    mixed.replace("{\"n\": 35}", "35").replace("{\"n\": 39}", "\"n\"");
    QList<int> kept = lastThirty;
    for (int dropped : { 12, 20, 30, 35, 39 })
        kept.removeOne(dropped);
    QTest::newRow("invalid lines are dropped, not replaced") << mixed << kept;
    // The last line has no line end and has spaces around it, and is still read.
    QTest::newRow("CR LF lines") << QByteArray("{\"n\": 1}\r\n{\"n\": 2}\r\n  {\"n\": 3}  ")
                                 << QList<int> { 1, 2, 3 };
}

void ProductionQueueTest::recentLogs()
{
    QFETCH(QByteArray, log);
    QFETCH(QList<int>, expected);

    Workspace ws;
    ws.put("logs/jobs.jsonl", log);
    const AutomationResult result = queueaudit::auditWorkspace(ws.dir.path(), auditTime);
    QList<int> numbers;
    // An entry without "n" would give 0 here, so a wrongly kept line, such as the empty object,
    // makes the comparison fail.
    for (const QVariant &entry : result.metadata.value("recentLogs").toList())
        numbers.append(entry.toMap().value("n").toInt());
    QCOMPARE(numbers, expected);
}

void ProductionQueueTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

// Follows prepareWorkspace through its outcomes: no path given, a new workspace, a queue folder
// that cannot be made and a workspace that cannot be made. One result object serves all the calls,
// so each must clear what the one before left.
void ProductionQueueTest::prepareWorkspace()
{
    HostedAutomationPlugin queue(pluginId);
    QVERIFY(queue.automation);
    Workspace ws;

    AutomationResult result = staleAutomationResult();
    // Spaces alone count as no path, because the path is trimmed before the check.
    QVERIFY(!queue->prepareWorkspace(QStringLiteral("   "), result));
    QCOMPARE(result.errors, QStringList { "Production workspace path is required." });
    QVERIFY(result.metadata.isEmpty() && result.warnings.isEmpty() && !result.success);

    // Neither "shop" nor "floor" exists yet, so the missing parent has to be created as well.
    const QString path = ws.folder("shop/floor");
    QVERIFY(queue->prepareWorkspace(path, result));
    QVERIFY(result.success && result.errors.isEmpty() && result.warnings.isEmpty());
    for (const talv::plugins::QueueSpec &spec : queueaudit::queueSpecs())
        QVERIFY2(QFileInfo(path + "/" + spec.folder).isDir(), qPrintable(spec.folder));
    // The log folder is not part of the queue table; prepareWorkspace adds it after the queues.
    QVERIFY(QFileInfo(path + "/logs").isDir());
    const QVariantMap summary = result.metadata.value("summary").toMap();
    // The summary repeats the path as it was given to the call.
    QCOMPARE(summary.value("workspacePath").toString(), path);
    for (const char *counter : { "queued", "processing", "errors", "staleProcessing", "scheduledWaiting" })
        QCOMPARE(summary.value(counter), QVariant(qint64(0)));
    const QVariantList queues = result.metadata.value("queues").toList();
    QCOMPARE(queues.size(), 20);
    for (const QVariant &entry : queues)
        QCOMPARE(entry.toMap().value("count"), QVariant(qint64(0)));
    QVERIFY(result.metadata.value("recentLogs").toList().isEmpty());

    // The first folder that cannot be made stops preparation, named as listed.
    ws.put("blocked/print-spool/hold", "a file in the way");
    QVERIFY(!queue->prepareWorkspace(ws.folder("blocked"), result));
    QCOMPARE(result.errors, QStringList { "Could not create production folder 'print-spool/hold'." });
    // No audit follows a failed preparation, and the metadata of the successful call above is
    // gone.
    QVERIFY(result.metadata.isEmpty());
    // "error" comes just before "hold" in the table and "deleted" just after it. Folders made
    // before the failure are not taken back.
    QVERIFY(QFileInfo(ws.folder("blocked/print-spool/error")).isDir());
    QVERIFY(!QFileInfo::exists(ws.folder("blocked/print-spool/deleted")));

    // Here the workspace path itself is a file, so the call fails before any queue folder is
    // tried.
    ws.put("file", "x");
    QVERIFY(!queue->prepareWorkspace(ws.folder("file"), result));
    QCOMPARE(result.errors, QStringList { "Could not create production workspace." });
}

void ProductionQueueTest::pendingJobs()
{
    HostedAutomationPlugin queue(pluginId);
    QVERIFY(queue.automation);
    Workspace ws;
    // A missing workspace gives an empty list, not an error, and nothing is created for it.
    QVERIFY(queue->pendingJobs(ws.folder("missing")).isEmpty());

    // Three legacy files, one finished spool job and one automation job make the 5 files expected
    // below. Files in done and reprint count as well: the number covers all queues, not just
    // waiting work.
    ws.put("reprint/b.json", "{}", 5000);
    ws.put("reprint/a.json", "{}", 5000); // equal times: by name
    ws.put("reprint/c.json", "{}", 1000);
    ws.put("print-spool/done/a1.pdf.job.json", "{}");
    ws.put("automation/incoming/order-7.talvjob", "{}");

    // One audit of the whole workspace, however many files its queues hold.
    const QList<AutomationJob> jobs = queue->pendingJobs(ws.dir.path());
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.constFirst().jobId, QStringLiteral("queue-audit"));
    QCOMPARE(jobs.constFirst().inputPath, ws.dir.path());
    QCOMPARE(jobs.constFirst().folder, ws.dir.path());
    QCOMPARE(jobs.constFirst().metadata, (QVariantMap { { "queuedFiles", 5 } }));
    QCOMPARE(queue->pendingJobs(ws.dir.path()).size(), 1); // listing claims nothing

    // A relative workspace is taken from the current folder, an empty one is that folder.
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is changed just around these two
    // calls.
    QDir::setCurrent(ws.dir.path());
    const QList<AutomationJob> relative = queue->pendingJobs(QStringLiteral("."));
    const QList<AutomationJob> empty = queue->pendingJobs(QString());
    // Put back before the checks: a failing QCOMPARE leaves the function at once, and the tests
    // after it would run inside a folder that is being deleted.
    QDir::setCurrent(previous);
    QCOMPARE(relative.size(), 1);
    QCOMPARE(relative.constFirst().metadata.value("queuedFiles").toInt(), 5);
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty.constFirst().metadata.value("queuedFiles").toInt(), 5);
}

// Runs the job against the real clock and checks that the workspace is afterwards as it was
// before.
void ProductionQueueTest::processJobOnlyReads()
{
    HostedAutomationPlugin queue(pluginId);
    QVERIFY(queue.automation);
    Workspace ws;
    // The age is counted back from the fixed audit time, but processJob uses the current time.
    // Measured by a later clock the file is older still, so it stays above the stale limit.
    const QString file = ws.put("automation/processing/stuck.json", R"({"jobId": "stuck"})", 4000000);
    ws.put("logs/jobs.jsonl", "{\"event\": \"claimed\"}\n");

    AutomationJob job;
    // This path does not exist, and the job still succeeds: processJob takes the workspace from
    // the folder field and does not look at inputPath.
    job.inputPath = ws.folder("nowhere.json");
    job.folder = ws.dir.path();
    AutomationResult result = staleAutomationResult();
    QVERIFY(queue->processJob(job, result));
    QVERIFY(result.success && result.errors.isEmpty());
    QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
    QCOMPARE(result.warnings, QStringList { "1 processing job(s) look stale." });
    QCOMPARE(result.metadata.value("recentLogs").toList(),
        (QVariantList { QVariantMap { { "event", "claimed" } } }));
    const QDateTime generated = QDateTime::fromString(
        result.metadata.value("summary").toMap().value("generatedAt").toString(), Qt::ISODateWithMs);
    // The time of the audit cannot be known exactly here, so ten minutes either way are allowed,
    // enough for a slow machine.
    QVERIFY(qAbs(generated.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    QVERIFY(QFileInfo::exists(file));
    // The two folders are those made by put. Had processJob prepared the workspace, "print-spool"
    // and the legacy folders would be here too.
    QCOMPARE(QDir(ws.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        (QStringList { "automation", "logs" }));
    QCOMPARE(queue.logger.lines().size(), 1); // the task operations never log
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(ProductionQueueTest)
#include "tst_production_queue.moc"
