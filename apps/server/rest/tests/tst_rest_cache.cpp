// The GET routes answer from what earlier requests kept of the job files and the job log only
// while it is current: after every kind of change to the workspace, the answers with what was
// kept are byte for byte those of a server that reads everything again (the time at which an
// answer was made aside).
#include "FileIdentity.h"
#include "HttpAnswer.h"
#include "HttpRequestParser.h"
#include "RestRoutes.h"
#include "RestTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace talv::server;
using namespace talv::server::test;

namespace {

const char *const kRoutes[] = {
    "/automation/jobs",
    "/automation/jobs?jobId=B&sort=-modifiedAt",
    "/automation/jobs?state=error&sort=jobId&limit=2",
    "/automation/jobs/detail?jobId=A",
    "/automation/summary",
    "/automation/metrics",
    "/automation/status",
    "/automation/alerts",
    "/automation/activity",
    "/automation/activity?jobId=A",
    "/automation/logs?limit=0",
    "/automation/logs?eventType=automation.claim",
    "/automation/logs?jobId=B&format=jsonl",
    "/state",
};

QByteArray logLine(const char *eventType, const char *jobId)
{
    const QJsonObject line { { "format", "TALV_LABEL_SERVER_LOG_ENTRY" }, { "eventType", eventType },
        { "createdAt", "2026-03-01T08:00:00.000Z" },
        { "claimedJobs", QJsonArray { QJsonObject { { "jobId", jobId }, { "state", "processing" } } } } };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file's modification time set back to what it was: only the change time still moves.
bool setModified(const QString &path, const struct timespec &modified)
{
    const struct timespec times[2] = { { 0, UTIME_OMIT }, modified };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

struct timespec modifiedOf(const QString &path)
{
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

// Rewrites the file in place (same inode) with content of the same size, keeping its
// modification time to the nanosecond.
bool rewriteInPlace(const QString &path, const QByteArray &from, const QByteArray &to)
{
    const struct timespec modified = modifiedOf(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray content = file.readAll();
    if (from.size() != to.size() || !content.contains(from))
        return false;
    content.replace(from, to);
    file.seek(0);
    const bool written = file.write(content) == content.size();
    file.close();
    return written && setModified(path, modified);
}

// Replaces the file through a new one renamed over it, same size and modification time.
bool replaceByRename(const QString &path, const QByteArray &from, const QByteArray &to)
{
    const struct timespec modified = modifiedOf(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    content.replace(from, to);
    const QString part = path + QStringLiteral(".part");
    return writeFile(part, content) && setModified(part, modified)
        && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0;
}

using Change = std::function<bool(TestWorkspace *)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestRestCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersMatchAfterChange_data();
    void answersMatchAfterChange();

private:
    QByteArray answer(const char *route) const;
    // Every route once with what is kept, once reading everything; they must be equal.
    void compareAnswers() const;

    TestWorkspace *m_workspace = nullptr;
};

void TestRestCache::initTestCase()
{
    m_workspace = new TestWorkspace;
    m_workspace->addJob("incoming", "a.json", { { "jobId", "A" } });
    m_workspace->addJob("done", "b.json", { { "jobId", "B" }, { "priority", "normal" } });
    m_workspace->addJob("done", "c.json", { { "jobId", "A" } });
    m_workspace->addJob("error", "e1.json", { { "jobId", "E1" } });
    m_workspace->addJob("error", "e2.json", { { "jobId", "E2" } });
    m_workspace->addJob("hold", "h.json", { { "jobId", "H" }, { "pauseReason", "paper" } });
    QVERIFY(writeFile(m_workspace->filePath("print-spool/hold/s.pdf.job.json"),
        R"({"format":"TALV_FILE_PRINT_JOB","jobId":"S"})"));
    QVERIFY(writeFile(m_workspace->filePath("logs/jobs.jsonl"),
        logLine("automation.claim", "A") + logLine("automation.process", "B")
            + logLine("automation.claim", "B")));
    // Files whose times are this recent are read again on every request, whatever their
    // identity; past that, only a change of identity makes them read again.
    QThread::msleep(3300);
}

void TestRestCache::cleanupTestCase()
{
    setWorkspaceCaching(true);
    delete m_workspace;
}

QByteArray TestRestCache::answer(const char *route) const
{
    const HttpParseResult parsed
        = parseHttpRequest(QByteArray("GET ") + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    RestContext context;
    context.workspace = m_workspace->path();
    const QByteArray message = httpMessage(routeRestRequest(context, parsed.request));
    const qsizetype end = message.indexOf("\r\n\r\n");
    const QJsonDocument document = QJsonDocument::fromJson(message.mid(end + 4));
    if (!document.isObject() || !document.object().contains(QStringLiteral("createdAt")))
        return message;
    // The time the answer was made, also in the metrics a status answer carries.
    QJsonObject object = document.object();
    object.remove(QStringLiteral("createdAt"));
    if (object.contains(QStringLiteral("metrics"))) {
        QJsonObject metrics = object.value(QStringLiteral("metrics")).toObject();
        metrics.remove(QStringLiteral("createdAt"));
        object.insert(QStringLiteral("metrics"), metrics);
    }
    return message.left(end) + QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void TestRestCache::compareAnswers() const
{
    setWorkspaceCaching(true);
    QList<QByteArray> kept;
    for (const char *route : kRoutes)
        kept.append(answer(route));
    setWorkspaceCaching(false);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QByteArray fresh = answer(kRoutes[i]);
        QVERIFY2(fresh.startsWith("HTTP/1.1 200"), kRoutes[i]);
        QVERIFY2(kept.at(i) == fresh,
            qPrintable(QStringLiteral("%1:\n%2\n%3")
                           .arg(QLatin1String(kRoutes[i]), QString::fromUtf8(kept.at(i)),
                               QString::fromUtf8(fresh))));
    }
    setWorkspaceCaching(true);
}

void TestRestCache::answersMatchAfterChange_data()
{
    QTest::addColumn<Change>("change");
    // Rows run in order on one workspace, each after the routes kept what they read.
    QTest::newRow("nothing") << Change([](TestWorkspace *) { return true; });
    QTest::newRow("rewritten in place, same size and time") << Change([](TestWorkspace *ws) {
        return rewriteInPlace(ws->filePath("automation/done/b.json"), "\"normal\"", "\"urgent\"");
    });
    QTest::newRow("replaced by rename, same size and time") << Change([](TestWorkspace *ws) {
        return replaceByRename(ws->filePath("automation/error/e1.json"), "\"E1\"", "\"E9\"");
    });
    QTest::newRow("rewritten again at once") << Change([](TestWorkspace *ws) {
        return rewriteInPlace(ws->filePath("automation/done/b.json"), "\"urgent\"", "\"normal\"");
    });
    QTest::newRow("moved to another state") << Change([](TestWorkspace *ws) {
        return QFile::rename(ws->filePath("automation/done/c.json"), ws->filePath("automation/hold/c.json"));
    });
    QTest::newRow("removed") << Change(
        [](TestWorkspace *ws) { return QFile::remove(ws->filePath("automation/error/e2.json")); });
    QTest::newRow("added") << Change([](TestWorkspace *ws) {
        return !ws->addJob("retry", "r.json", { { "jobId", "R" } }).isEmpty()
            && writeFile(ws->filePath("print-spool/error/t.pdf.job.json"), R"({"jobId":"T"})");
    });
    QTest::newRow("not a job any more") << Change([](TestWorkspace *ws) {
        return QFile::rename(
            ws->filePath("print-spool/hold/s.pdf.job.json"), ws->filePath("print-spool/hold/s.pdf.tmp"));
    });
    QTest::newRow("log appended") << Change([](TestWorkspace *ws) {
        QFile log(ws->filePath("logs/jobs.jsonl"));
        return log.open(QIODevice::Append) && log.write(logLine("automation.render", "A")) > 0;
    });
    QTest::newRow("log line not yet ended") << Change([](TestWorkspace *ws) {
        QFile log(ws->filePath("logs/jobs.jsonl"));
        return log.open(QIODevice::Append) && log.write(logLine("automation.claim", "H").chopped(1)) > 0;
    });
    QTest::newRow("log rewritten in place, same size and time") << Change([](TestWorkspace *ws) {
        return rewriteInPlace(ws->filePath("logs/jobs.jsonl"), "automation.process", "automation.prxcess");
    });
    QTest::newRow("log rewritten shorter") << Change([](TestWorkspace *ws) {
        return writeFile(ws->filePath("logs/jobs.jsonl"), logLine("automation.claim", "B") + "not json\n");
    });
    QTest::newRow("log removed") << Change(
        [](TestWorkspace *ws) { return QFile::remove(ws->filePath("logs/jobs.jsonl")); });
    QTest::newRow("folder removed") << Change(
        [](TestWorkspace *ws) { return QDir(ws->filePath("automation/hold")).removeRecursively(); });
}

void TestRestCache::answersMatchAfterChange()
{
    QFETCH(Change, change);
    compareAnswers();
    QVERIFY(change(m_workspace));
    compareAnswers();
}

QTEST_GUILESS_MAIN(TestRestCache)
#include "tst_rest_cache.moc"
