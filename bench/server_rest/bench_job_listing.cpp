// "GET /automation/jobs" of a real talv-label-server on workspaces that keep 5,000, 20,000 and
// 50,000 jobs: the time and size of the whole listing and of a limited one
// ("state=done&sort=-modifiedAt&limit=20"), and the server's resident memory before, after three
// whole listings and after three limited ones (VmRSS), with its peak (VmHWM).
//
// With TALV_BASELINE_BIN naming the bin folder of an earlier build, its server lists the same
// workspace right after this build's. BENCH_JOBS (a comma list) sets the job counts.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Returns the raw answer with its headers, or an empty array if no connection was made. measure()
// tells failure from success by the status line.
QByteArray exchange(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    QByteArray answer;
    // The end of the answer is the server closing the connection, or 120 s without new data.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(120000))
        answer += socket.readAll();
    return answer + socket.readAll();
}

// A short or failed write gives a count other than the content's size and is reported as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Most jobs done, some failed or held: what a shop keeps after months.
bool buildWorkspace(const QString &workspace, int jobs)
{
    // mkpath also creates the workspace folder itself. automation/incoming is left empty, since
    // the jobs go to the three finished or held folders.
    for (const char *folder : { "automation/incoming", "automation/done", "automation/error", "automation/hold", "logs" }) {
        if (!QDir(workspace).mkpath(QLatin1String(folder)))
            return false;
    }
    for (int i = 0; i < jobs; ++i) {
        // Of every 100 jobs, numbers 1 and 51 go to error, 3 goes to hold and 97 go to done. A
        // workspace of 5,000 thus has 100 failed, 50 held and 4,850 done.
        const char *folder = i % 50 == 1 ? "automation/error" : i % 100 == 3 ? "automation/hold" : "automation/done";
        const QJsonObject job { { "format", "TALV_AUTOMATION_JOB" }, { "jobId", QStringLiteral("order-%1").arg(i) },
            { "template", "/labels/shipping.talv" }, { "printer", "Zebra-ZD421" }, { "quantity", 1 + i % 5 },
            { "receivedAt", "2026-03-01T08:00:00.000Z" } };
        // The number is padded to six digits, so order-000042.json sorts by number up to 999999.
        const QString path = QDir(workspace).filePath(
            QStringLiteral("%1/order-%2.json").arg(QLatin1String(folder)).arg(i, 6, 10, QLatin1Char('0')));
        if (!writeFile(path, QJsonDocument(job).toJson()))
            return false;
    }
    return true;
}

// One build's server. The process is owned here, and port stays 0 until start() has read it, which
// is also how start() detects failure.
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
    // Started without the options for hot folders, rendering or dispatch, so the listing is timed
    // without such work asked for beside it.
    server->process->start(server->program,
        { QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--workspace"),
            workspace });
    QByteArray out;
    // Ends when the state object has arrived, when the process exits or after 60 s without output.
    // An object that is still incomplete does not parse, and reading goes on.
    while (server->process->waitForReadyRead(60000)) {
        out += server->process->readAllStandardOutput();
        const QJsonDocument document = QJsonDocument::fromJson(out);
        if (document.isObject()) {
            server->port = static_cast<quint16>(document.object().value(QStringLiteral("port")).toInt());
            break;
        }
    }
    // Covers a program that could not be run, one that printed no JSON object and one whose object
    // has no usable port.
    if (server->port == 0) {
        std::fprintf(stderr, "%s: the server did not start: %s\n", server->name,
            server->process->readAllStandardError().constData());
        return false;
    }
    return true;
}

// Waits for the exit, up to 10 s, so that the next build's server is not measured beside this one.
void stop(Server *server)
{
    server->process->terminate();
    server->process->waitForFinished(10000);
}

// A line of /proc/<pid>/status in MiB.
double statusMib(const QProcess &process, const char *key)
{
    // Linux gives these values in kB, so "VmRSS:   20480 kB" becomes 20480 / 1024 = 20.0. The key
    // is passed with its colon, and a missing file or line gives -1.
    QFile file(QStringLiteral("/proc/%1/status").arg(process.processId()));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Sorts a copy and takes the middle value, the second of the three that measure() collects; an
// empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Three answers to the target: the median time in ms, the size of an answer in KiB; false on a
// failure.
bool measure(const Server &server, const QByteArray &target, double *ms, double *kib)
{
    // The size stored is that of the latest answer, headers included. A status other than 200
    // stops at once and leaves *ms as it was.
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray answer = exchange(server.port, target);
        // Covers connecting, the server's work and reading the whole answer.
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (!answer.startsWith("HTTP/1.1 200")) {
            std::fprintf(stderr, "%s: GET %s: %s\n", server.name, target.constData(), answer.left(200).constData());
            return false;
        }
        *kib = answer.size() / 1024.0;
    }
    *ms = median(times);
    return true;
}

// The trailing newline is trimmed because the callers' formats bring their own.
QByteArray machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> counts = { 5000, 20000, 50000 };
    if (qEnvironmentVariableIsSet("BENCH_JOBS")) {
        counts.clear();
        for (const QString &count : qEnvironmentVariable("BENCH_JOBS").split(QLatin1Char(',')))
            counts.append(count.toInt());
    }
    // The order matters: this build lists the workspace first, the baseline second.
    std::vector<std::pair<const char *, QString>> builds { { "this", QStringLiteral(TALV_BIN_DIR "/talv-label-server") } };
    if (qEnvironmentVariableIsSet("TALV_BASELINE_BIN"))
        builds.push_back({ "before", qEnvironmentVariable("TALV_BASELINE_BIN") + QStringLiteral("/talv-label-server") });
    std::printf("load before: %s\n", machineLoad().constData());
    std::printf("%-7s %6s %10s %10s %10s %10s %9s %9s %9s %9s\n", "build", "jobs", "all ms", "all KiB", "limit ms",
        "limit KiB", "rss MiB", "all MiB", "limit MiB", "peak MiB");
    int status = 0;
    for (int jobs : std::as_const(counts)) {
        // Each job count gets its own folder, removed at the end of the pass, so the large
        // workspaces do not pile up on disk.
        QTemporaryDir dir;
        const QString workspace = dir.filePath(QStringLiteral("ws"));
        if (!buildWorkspace(workspace, jobs)) {
            std::fprintf(stderr, "cannot build the workspace under %s\n", qPrintable(dir.path()));
            return 1;
        }
        // A file changed in the last moments is read again by every listing, whatever is kept.
        QThread::sleep(3);
        for (const auto &[name, program] : builds) {
            Server server { name, program, nullptr, 0 };
            if (!start(&server, workspace))
                return 1;
            // Read before the first request, as the baseline for the memory columns.
            const double idle = statusMib(*server.process, "VmRSS:");
            double allMs = 0, allKib = 0, limitMs = 0, limitKib = 0;
            const bool ok = measure(server, "/automation/jobs", &allMs, &allKib);
            const double afterAll = statusMib(*server.process, "VmRSS:");
            // Runs on the same server after the whole listings, so the memory read next also
            // contains whatever the process still holds from them.
            const bool limitedOk = measure(server, "/automation/jobs?state=done&sort=-modifiedAt&limit=20", &limitMs, &limitKib);
            const double afterLimit = statusMib(*server.process, "VmRSS:");
            // The high-water mark covers the life of the process so far. It has to be read before
            // stop(), while the entry under /proc still exists.
            const double peak = statusMib(*server.process, "VmHWM:");
            stop(&server);
            // A failed measurement sets the exit status, but the row is still printed and the next
            // build still runs.
            if (!ok || !limitedOk)
                status = 1;
            std::printf("%-7s %6d %10.0f %10.0f %10.1f %10.1f %9.1f %9.1f %9.1f %9.1f\n", name, jobs, allMs, allKib,
                limitMs, limitKib, idle, afterAll, afterLimit, peak);
            std::fflush(stdout);
        }
    }
    std::printf("load after: %s\n", machineLoad().constData());
    return status;
}
