// Requests per second of the REST API of a real talv-label-server on a workspace of 3000 jobs
// and a job log of 20,000 lines: "GET /health" (framing alone), the listing routes (which list
// and read every job file or the whole log) and "POST /automation/jobs" (validates, stores,
// rewrites the state file and appends to the job log).
//
// With TALV_BASELINE_BIN naming the bin folder of an earlier build, its server runs beside
// this build's on the same workspace: every listing route is measured on both, and the answers
// of both must be the same bytes (the "createdAt" of an answer aside) once as built, and again
// after job files were rewritten in place, moved, removed and added and the log grew. The
// earlier build reads every file on every request, so equal answers show that what this
// build keeps from earlier requests is current.
//
// The servers take turns route by route in BENCH_ROUNDS rounds (5 by default); run the bench
// under taskset on a few quiet CPUs (the servers inherit it).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kJobs = 3000;
constexpr int kLogLines = 20000;

QByteArray exchange(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(request);
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(60000))
        answer += socket.readAll();
    return answer + socket.readAll();
}

QByteArray request(const QByteArray &method, const QByteArray &target, quint16 port, const QByteArray &body = {})
{
    QByteArray text = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    if (method == "POST")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

// The whole answer with the time at which it was made taken out (also from the metrics that a
// status answer carries); other answers as sent.
QByteArray comparable(const QByteArray &answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    if (end < 0)
        return answer;
    const QJsonDocument document = QJsonDocument::fromJson(answer.mid(end + 4));
    if (!document.isObject() || !document.object().contains(QStringLiteral("createdAt")))
        return answer;
    QJsonObject object = document.object();
    object.remove(QStringLiteral("createdAt"));
    if (object.contains(QStringLiteral("metrics"))) {
        QJsonObject metrics = object.value(QStringLiteral("metrics")).toObject();
        metrics.remove(QStringLiteral("createdAt"));
        object.insert(QStringLiteral("metrics"), metrics);
    }
    return answer.left(end + 4) + QJsonDocument(object).toJson(QJsonDocument::Compact);
}

struct Server
{
    const char *name;
    QString program;
    std::unique_ptr<QProcess> process;
    quint16 port = 0;
};

bool start(Server *server, const QString &workspace)
{
    server->process = std::make_unique<QProcess>();
    server->process->start(server->program,
        { QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"),
            QStringLiteral("--workspace"), workspace });
    QByteArray out;
    while (server->process->waitForReadyRead(20000)) {
        out += server->process->readAllStandardOutput();
        const QJsonDocument document = QJsonDocument::fromJson(out);
        if (document.isObject()) {
            server->port = static_cast<quint16>(document.object().value(QStringLiteral("port")).toInt());
            break;
        }
    }
    if (server->port == 0) {
        std::fprintf(stderr, "%s: the server did not start: %s\n", server->name,
            server->process->readAllStandardError().constData());
        return false;
    }
    return true;
}

void stop(Server *server)
{
    if (!server->process)
        return;
    server->process->terminate();
    server->process->waitForFinished(10000);
}

struct Measure
{
    std::vector<double> rates; // requests per second of each round
    std::vector<double> latencies; // seconds of each request
    double kib = 0; // size of an answer
    bool ok = true;
};

QByteArray machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One round of requests to one route, at least three and as many more as fit the time; false
// when an answer was not a success.
bool round(quint16 port, const QByteArray &method, const QByteArray &target, double seconds,
    const QByteArray &body, Measure *measure)
{
    const QByteArray message = request(method, target, port, body);
    int count = 0;
    qint64 bytes = 0;
    QElapsedTimer clock;
    clock.start();
    while (count < 3 || clock.nsecsElapsed() < qint64(seconds * 1e9)) {
        const qint64 start = clock.nsecsElapsed();
        const QByteArray answer = exchange(port, message);
        measure->latencies.push_back((clock.nsecsElapsed() - start) / 1e9);
        if (!answer.startsWith("HTTP/1.1 20")) {
            std::fprintf(stderr, "%s %s: unexpected answer: %s\n", method.constData(), target.constData(),
                answer.left(200).constData());
            measure->ok = false;
            return false;
        }
        bytes += answer.size();
        ++count;
    }
    measure->kib = bytes / 1024.0 / count;
    measure->rates.push_back(count / (clock.nsecsElapsed() / 1e9));
    return true;
}

const char *const kRoutes[] = {
    "/automation/jobs",
    "/automation/jobs?jobId=order-77",
    "/automation/jobs?state=error&sort=-modifiedAt&limit=20",
    "/automation/jobs/detail?jobId=order-1234",
    "/automation/summary",
    "/automation/metrics",
    "/automation/status",
    "/automation/alerts",
    "/automation/activity?limit=50",
    "/automation/activity?jobId=order-321",
    "/automation/logs",
    "/automation/logs?limit=0",
    "/automation/logs?jobId=order-55&format=jsonl",
    "/state",
};

// Every route answers the same bytes on both servers.
bool sameAnswers(const Server &before, const Server &after, const char *when)
{
    bool same = true;
    for (const char *route : kRoutes) {
        const QByteArray message = request("GET", route, 0);
        const QByteArray a = comparable(exchange(before.port, message));
        const QByteArray b = comparable(exchange(after.port, message));
        if (a.isEmpty() || a != b) {
            std::fprintf(stderr, "%s: GET %s differs (%lld and %lld bytes)\n", when, route,
                static_cast<long long>(a.size()), static_cast<long long>(b.size()));
            same = false;
        }
    }
    std::printf("answers of both builds %s %s\n", same ? "byte-identical" : "DIFFER", when);
    return same;
}

QJsonObject jobFile(int i)
{
    QJsonObject job { { "format", "TALV_AUTOMATION_JOB" }, { "jobId", QStringLiteral("order-%1").arg(i) },
        { "template", "/labels/shipping.talv" }, { "printer", "Zebra-ZD421" }, { "quantity", 1 + i % 5 },
        { "receivedAt", "2026-03-01T08:00:00.000Z" },
        { "data",
            QJsonArray { QJsonObject { { "sku", QStringLiteral("A-%1").arg(i) }, { "name", "Widget" } } } } };
    if (i % 7 == 0)
        job.insert(QStringLiteral("priority"), QStringLiteral("high"));
    if (i % 11 == 0)
        job.insert(QStringLiteral("scheduledAt"), QStringLiteral("2026-03-02T06:00:00Z"));
    return job;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray logLine(int i)
{
    const QJsonObject counts { { "incoming", 150 }, { "processing", 0 }, { "done", 2700 }, { "error", 60 },
        { "hold", 30 }, { "deleted", 30 }, { "retry", 0 }, { "reprint", 0 } };
    const QJsonObject job { { "jobId", QStringLiteral("order-%1").arg(i % kJobs) }, { "state", "done" },
        { "queue", "automation" },
        { "fileName", QStringLiteral("order-%1.json").arg(i % kJobs, 5, 10, QLatin1Char('0')) } };
    static const char *const kEvents[]
        = { "automation.claim", "automation.process", "automation.render", "printSpool.dispatch" };
    static const char *const kArrays[] = { "claimedJobs", "processedJobs", "renderedJobs", "dispatchedJobs" };
    const QJsonObject line { { "format", "TALV_LABEL_SERVER_LOG_ENTRY" }, { "schemaVersion", "1.0" },
        { "eventType", kEvents[i % 4] },
        { "createdAt",
            QStringLiteral("2026-03-01T08:%1:%2.000Z")
                .arg(i / 600 % 60, 2, 10, QLatin1Char('0'))
                .arg(i / 10 % 60, 2, 10, QLatin1Char('0')) },
        { "workspace", "/srv/labels" }, { "mode", "serve" }, { "status", "ready" },
        { "queues", QJsonObject { { "automation", counts }, { "printSpool", counts } } },
        { kArrays[i % 4], QJsonArray { job } } };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

QString jobPath(const QString &workspace, int i)
{
    // Most jobs are done, some wait, a few failed, were held or deleted: a shop after some weeks.
    const char *folder = i % 20 == 0 ? "automation/incoming"
        : i % 50 == 1                ? "automation/error"
        : i % 100 == 3               ? "automation/hold"
        : i % 100 == 5               ? "automation/deleted"
                                     : "automation/done";
    return QDir(workspace).filePath(
        QStringLiteral("%1/order-%2.json").arg(QLatin1String(folder)).arg(i, 5, 10, QLatin1Char('0')));
}

bool buildWorkspace(const QString &workspace)
{
    for (const char *folder : { "automation/incoming", "automation/done", "automation/error",
             "automation/hold", "automation/deleted", "print-spool/hold", "print-spool/error", "logs" }) {
        if (!QDir(workspace).mkpath(QLatin1String(folder)))
            return false;
    }
    for (int i = 0; i < kJobs; ++i) {
        if (!writeFile(jobPath(workspace, i), QJsonDocument(jobFile(i)).toJson()))
            return false;
    }
    for (int i = 0; i < 40; ++i) {
        const QString sidecar = QStringLiteral("print-spool/%1/label-%2.pdf.job.json")
                                    .arg(QLatin1String(i % 4 ? "hold" : "error"))
                                    .arg(i);
        const QJsonObject content { { "format", "TALV_FILE_PRINT_JOB" },
            { "jobId", QStringLiteral("spool-%1").arg(i) },
            { "payloadPath", QStringLiteral("label-%1.pdf").arg(i) } };
        if (!writeFile(QDir(workspace).filePath(sidecar), QJsonDocument(content).toJson()))
            return false;
    }
    QByteArray log;
    for (int i = 0; i < kLogLines; ++i)
        log += logLine(i);
    return writeFile(QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl")), log);
}

// What a busy shop does between two requests: a job rewritten in place with the same size, one
// rewritten through a new file, jobs moved to another state, removed and added, lines logged.
bool changeWorkspace(const QString &workspace)
{
    const QDir dir(workspace);
    // Same size, same inode, within the same second as its last write.
    for (int i : { 2, 4, 6 }) {
        QFile file(jobPath(workspace, i));
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray content = file.readAll();
        content.replace("\"Zebra-ZD421\"", "\"Zebra-ZD999\"");
        file.seek(0);
        file.write(content);
    }
    QJsonObject replaced = jobFile(8);
    replaced.insert(QStringLiteral("jobId"), QStringLiteral("order-8-replaced"));
    if (!writeFile(jobPath(workspace, 8) + QStringLiteral(".part"), QJsonDocument(replaced).toJson())
        || std::rename(QFile::encodeName(jobPath(workspace, 8) + QStringLiteral(".part")).constData(),
               QFile::encodeName(jobPath(workspace, 8)).constData())
            != 0)
        return false;
    if (!QFile::rename(
            jobPath(workspace, 9), dir.filePath(QStringLiteral("automation/error/order-00009.json")))
        || !QFile::remove(jobPath(workspace, 10)))
        return false;
    if (!writeFile(dir.filePath(QStringLiteral("automation/incoming/order-new.json")),
            QJsonDocument(jobFile(kJobs + 1)).toJson()))
        return false;
    QFile log(dir.filePath(QStringLiteral("logs/jobs.jsonl")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    for (int i = 0; i < 5; ++i)
        log.write(logLine(kLogLines + i));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString workspace = dir.filePath(QStringLiteral("ws"));
    if (!buildWorkspace(workspace)) {
        std::fprintf(stderr, "cannot build the workspace under %s\n", qPrintable(dir.path()));
        return 1;
    }

    std::vector<Server> servers;
    const QString baseline = qEnvironmentVariable("TALV_BASELINE_BIN");
    if (!baseline.isEmpty())
        servers.push_back(
            Server { "before", QDir(baseline).filePath(QStringLiteral("talv-label-server")), nullptr, 0 });
    servers.push_back(Server { "after", QStringLiteral(TALV_BIN_DIR "/talv-label-server"), nullptr, 0 });
    for (Server &server : servers) {
        if (!start(&server, workspace)) {
            for (Server &started : servers)
                stop(&started);
            return 1;
        }
    }

    std::printf("workspace of %d jobs and %d log lines%s\n", kJobs, kLogLines,
        baseline.isEmpty() ? " (set TALV_BASELINE_BIN to compare with an earlier build)" : "");
    bool ok = true;
    if (servers.size() == 2)
        ok = sameAnswers(servers[0], servers[1], "as built");

    const int rounds = qEnvironmentVariableIsSet("BENCH_ROUNDS")
        ? std::max(1, qEnvironmentVariableIntValue("BENCH_ROUNDS"))
        : 5;
    std::printf("%d rounds per route (BENCH_ROUNDS); machine load %s\n", rounds, machineLoad().constData());
    std::printf("%-61s %7s", "", "answer");
    for (const Server &server : servers)
        std::printf(" %10s", server.name);
    std::printf("%s", servers.size() == 2 ? "         " : "");
    for (const Server &server : servers)
        std::printf(" %10s", server.name);
    std::printf("\n%-61s %7s", "route", "KiB");
    for (size_t i = 0; i < servers.size(); ++i)
        std::printf(" %10s", "req/s");
    std::printf("%s", servers.size() == 2 ? "    ratio" : "");
    for (size_t i = 0; i < servers.size(); ++i)
        std::printf(" %10s", "median ms");
    std::printf("\n");
    // The servers take turns, round by round, so that a change of the machine's load falls on
    // each alike; the rate is the median of the rounds', the latency the median request's.
    auto row = [&](const char *method, const char *target, double seconds, const QByteArray &body = {}) {
        std::vector<Measure> measures(servers.size());
        for (int r = 0; r < rounds; ++r) {
            for (size_t i = 0; i < servers.size(); ++i) {
                if (measures[i].ok)
                    round(servers[i].port, method, target, seconds / rounds, body, &measures[i]);
            }
        }
        std::printf("%-4s %-56s %7.0f", method, target, measures.back().kib);
        for (const Measure &measure : measures) {
            ok = ok && measure.ok;
            std::printf(" %10.1f", measure.ok ? median(measure.rates) : 0.0);
        }
        if (measures.size() == 2)
            std::printf(" %7.1fx", median(measures[1].rates) / std::max(median(measures[0].rates), 1e-9));
        for (const Measure &measure : measures)
            std::printf(" %10.2f", median(measure.latencies) * 1000);
        std::printf("\n");
    };
    row("GET", "/health", 1.0);
    for (const char *route : kRoutes)
        row("GET", route, 3.0);

    if (servers.size() == 2) {
        if (!changeWorkspace(workspace)) {
            std::fprintf(stderr, "cannot change the workspace under %s\n", qPrintable(dir.path()));
            ok = false;
        } else {
            ok = sameAnswers(servers[0], servers[1], "after jobs changed, moved and went") && ok;
        }
    }
    // Last: it adds jobs and log lines.
    row("POST", "/automation/jobs", 2.0,
        R"({"template":"/labels/shipping.talv","printer":"Zebra-ZD421","data":[{"sku":"A-1"}]})");
    if (servers.size() == 2)
        ok = sameAnswers(servers[0], servers[1], "after jobs were submitted") && ok;

    std::printf("machine load after the runs %s\n", machineLoad().constData());
    for (Server &server : servers)
        stop(&server);
    return ok ? 0 : 1;
}
