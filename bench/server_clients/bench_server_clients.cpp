// talv-label-server serving REST with its workers on (hot-folder claim, render, dispatch) and
// a stand-in lp that answers at once: 96 jobs (BENCH_JOBS) submitted by 1, 8 and 32 clients at a time, each
// job rendered by the real talv-label-batch and handed to lp. Reports the throughput from the
// first submission to the last lp call, the time of each submission, and the time of
// "GET /health" asked every 10 ms meanwhile, beside "GET /health" on the same server idle.
//
// With TALV_BASELINE_BIN naming the bin folder of an earlier build, its server (and its batch
// renderer) runs the same rounds, taking turns with this build's. BENCH_CLIENTS (a comma list)
// sets the client counts.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <utility>
#include <atomic>
#include <csignal>
#include <unistd.h>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// BENCH_JOBS sets another count: more jobs give steadier percentiles and throughput.
int kJobs = 96;
const QString kTemplate = QStringLiteral(TALV_SOURCE_DIR "/apps/server/tests/data/order-label.talv");

// One request, one connection; milliseconds until the whole answer is in, or -1.
double exchange(quint16 port, const QByteArray &request, int *status = nullptr)
{
    // Started before the connection is made, so connecting is part of the time. The socket is
    // local to the call, which lets the prober and the submitters call this from their own
    // threads.
    QElapsedTimer clock;
    clock.start();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(10000))
        return -1;
    socket.write(request);
    QByteArray answer;
    // Reads until the server closes the connection or stays silent for 60 s; Content-Length is not
    // looked at. An answer whose connection stayed open would therefore be timed with that silence
    // included.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(60000))
        answer += socket.readAll();
    // Picks up what arrived together with the close, after which the loop no longer runs.
    answer += socket.readAll();
    // In "HTTP/1.1 201 Created" the code is the three characters from index 9, giving 201. An
    // answer too short to hold one gives 0.
    if (status)
        *status = answer.mid(9, 3).toInt();
    // Any HTTP/1.1 answer yields a time, whatever its status; callers that care about the status
    // pass a pointer for it.
    return answer.startsWith("HTTP/1.1 ") ? clock.nsecsElapsed() / 1e6 : -1;
}

// Content-Length counts the bytes of the encoded body, and the empty line after the headers is
// added for both methods. A body passed with a method other than POST would go out without a
// length.
QByteArray request(const QByteArray &method, const QByteArray &target, quint16 port, const QByteArray &body = {})
{
    QByteArray text = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    if (method == "POST")
        text += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

// The number goes into jobId and orderNo, so jobs submitted at the same moment stay distinct.
QByteArray jobBody(int number)
{
    const QJsonObject job{
        {QStringLiteral("jobId"), QStringLiteral("bench-%1").arg(number)},
        {QStringLiteral("template"), kTemplate},
        {QStringLiteral("printer"), QStringLiteral("Bench-Printer")},
        {QStringLiteral("outputRoute"), QStringLiteral("official-driver")},
        {QStringLiteral("quantity"), 1},
        {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("orderNo"), QString::number(number)}}}},
    };
    return QJsonDocument(job).toJson(QJsonDocument::Compact);
}

// Takes the value at index p * n, rounded down, of a sorted copy, or -1 if there are none. With 96
// values p50 is index 48 and p99 is index 95, the largest; with the 200 idle checks p99 is index
// 198. The cap keeps p = 1 inside the list.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// A file that cannot be opened counts as 0 lines, so the log can be polled before lp has been
// called for the first time. Counting newlines leaves out a line that is still being written.
int lines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

class Server
{
public:
    bool start(const QString &bin, const QString &workspace, const QString &fakeBin, const QString &lpLog)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), fakeBin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("BENCH_LP_LOG"), lpLog);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        // Lands beside the workspace rather than in it. The path goes through the workspace
        // folder, so that folder must exist first; runRound() creates it.
        m_process.setStandardErrorFile(QDir(workspace).filePath(QStringLiteral("../server-stderr.txt")));
        // Port 0 lets the system pick a free one, which is why the port is read back from the
        // server's output below.
        m_process.start(bin + QStringLiteral("/talv-label-server"),
            { QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("-w"), workspace,
                QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                QStringLiteral("--dispatch-print-spool"), QStringLiteral("--batch-executable"),
                bin + QStringLiteral("/talv-label-batch"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
                QStringLiteral("--render-ms"), QStringLiteral("50"), QStringLiteral("--dispatch-ms"),
                QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0") });
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            m_process.waitForReadyRead(200);
            out += m_process.readAllStandardOutput();
            // Output that is still incomplete does not parse and gives an empty object, so the
            // loop goes on collecting until the port appears or 20 s have passed.
            const QJsonObject state = QJsonDocument::fromJson(out.trimmed()).object();
            if (state.contains(QStringLiteral("port"))) {
                port = quint16(state.value(QStringLiteral("port")).toInt());
                return port > 0;
            }
        }
        return false;
    }
    void stop()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
        m_process.waitForFinished(60000);
    }
    // Stays 0 until start() has read the port the server reports.
    quint16 port = 0;

private:
    QProcess m_process;
};

// The result of one server run, with times in milliseconds. ok turns true at the very end of
// runRound(), so a round that returns early counts as failed.
struct Round
{
    bool ok = false;
    double jobsPerSecond = 0;
    std::vector<double> submissions;
    std::vector<double> health;
};

// The idle server's health checks: the comparison.
std::vector<double> idleHealth(quint16 port)
{
    std::vector<double> times;
    // The checks run one after another, with a short pause between them, before a job has been
    // submitted.
    for (int i = 0; i < 200; ++i) {
        times.push_back(exchange(port, request("GET", "/health", port)));
        QThread::msleep(2);
    }
    return times;
}

// Runs one server through one client count: idle health checks first, then submissions with a
// prober beside them, then the wait for lp. The root folder must already hold fake-bin with the lp
// script, which main() copies there.
Round runRound(const QString &bin, const QString &root, int clients, std::vector<double> *idle)
{
    Round round;
    const QString workspace = QDir(root).filePath(QStringLiteral("ws-%1").arg(clients));
    const QString fakeBin = QDir(root).filePath(QStringLiteral("fake-bin"));
    const QString lpLog = QDir(root).filePath(QStringLiteral("lp-%1.log").arg(clients));
    QDir().mkpath(workspace);
    Server server;
    if (!server.start(bin, workspace, fakeBin, lpLog)) {
        std::fprintf(stderr, "the server in %s did not start\n", qPrintable(bin));
        return round;
    }
    const quint16 port = server.port;
    // Has to finish before the prober and the submitters start, or the comparison would no longer
    // be with an idle server.
    if (idle)
        *idle = idleHealth(port);

    std::atomic<bool> running{true};
    // Guards both vectors of round, which the prober and the submitters append to from different
    // threads.
    std::mutex mutex;
    std::thread prober([&] {
        while (running) {
            const double ms = exchange(port, request("GET", "/health", port));
            {
                // Taken after the exchange, so a slow request does not keep other threads from
                // recording their times.
                const std::lock_guard<std::mutex> lock(mutex);
                round.health.push_back(ms);
            }
            QThread::msleep(10);
        }
    });
    QElapsedTimer clock;
    clock.start();
    std::atomic<int> refused{0};
    std::vector<std::thread> submitters;
    for (int c = 0; c < clients; ++c) {
        // c is captured by value because the loop goes on changing it while the thread runs. What
        // is captured by reference outlives the threads, as they are joined below.
        submitters.emplace_back([&, c] {
            // The jobs are dealt out in strides, so each number is sent once without a shared
            // counter. With 96 jobs and 8 clients, client 3 sends 3, 11, 19 and so on up to 91, 12
            // jobs in total.
            for (int number = c; number < kJobs; number += clients) {
                int status = 0;
                const double ms = exchange(port, request("POST", "/automation/jobs", port, jobBody(number)), &status);
                // A request that got no connection leaves status at 0 and so counts as refused
                // too.
                if (status != 201)
                    ++refused;
                const std::lock_guard<std::mutex> lock(mutex);
                round.submissions.push_back(ms);
            }
        });
    }
    for (std::thread &submitter : submitters)
        submitter.join();
    // One refused job means the full count cannot be reached, so the wait ends at once instead of
    // running to its limit of 10 minutes after the first submission.
    while (lines(lpLog) < kJobs && clock.elapsed() < 600000 && refused == 0)
        QThread::msleep(5);
    // Read before the prober is joined and the server stopped, so neither counts towards the
    // throughput.
    const double seconds = clock.nsecsElapsed() / 1e9;
    running = false;
    // The prober must have ended before round is returned, since it still appends to round.health.
    prober.join();
    server.stop();
    if (refused > 0 || lines(lpLog) < kJobs) {
        std::fprintf(stderr, "%d submissions refused, %d of %d jobs reached lp (%s)\n", int(refused), lines(lpLog), kJobs,
            qPrintable(bin));
        return round;
    }
    round.ok = true;
    // Covers submitting, rendering and the last lp call: 96 jobs in 8 s give 12 jobs/s.
    round.jobsPerSecond = kJobs / seconds;
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    // BENCH_KEEP keeps the workspaces and their logs, to look at afterwards.
    root.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));
    if (!root.autoRemove())
        std::printf("workspaces in %s\n", qPrintable(root.path()));
    // An unset variable or one that is not a number reads as 0 and leaves the default. kJobs is
    // changed here, before the threads that read it exist.
    if (qEnvironmentVariableIntValue("BENCH_JOBS") > 0)
        kJobs = qEnvironmentVariableIntValue("BENCH_JOBS");
    QList<int> counts = { 1, 8, 32 };
    if (qEnvironmentVariableIsSet("BENCH_CLIENTS")) {
        counts.clear();
        for (const QString &count : qEnvironmentVariable("BENCH_CLIENTS").split(QLatin1Char(',')))
            counts.append(count.toInt());
    }
    const QString fakeBin = root.filePath(QStringLiteral("fake-bin"));
    QDir().mkpath(fakeBin);
    QFile lp(fakeBin + QStringLiteral("/lp"));
    lp.open(QIODevice::WriteOnly);
    // Appends one line per call to the log, which is how lines() counts the jobs that arrived,
    // then prints a request id line in the manner of lp.
    lp.write("#!/bin/sh\necho \"$*\" >> \"$BENCH_LP_LOG\"\necho \"request id is Bench-Printer-$$ (1 file(s))\"\n");
    lp.close();
    // The copies made for the rounds take over these permissions, so the execute bit has to be set
    // before them.
    lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);

    struct Build
    {
        const char *name;
        QString bin;
    };
    std::vector<Build> builds;
    if (qEnvironmentVariableIsSet("TALV_BASELINE_BIN"))
        builds.push_back({ "before", qEnvironmentVariable("TALV_BASELINE_BIN") });
    builds.push_back({ "after", QStringLiteral(TALV_BIN_DIR) });

    // The array the lambda returns lives until the end of the printf statement, so constData()
    // stays valid. The file ends in a newline, so the format has none.
    std::printf("machine load before: %s", [] {
        QFile f(QStringLiteral("/proc/loadavg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }().constData());
    std::printf("%-7s %-7s %9s %12s %12s %12s %12s %12s\n", "build", "clients", "jobs/s", "submit p50", "submit p99",
        "health p50", "health p99", "idle p99");
    int status = 0;
    int rounds = 0;
    for (int clients : std::as_const(counts)) {
        ++rounds;
        // The builds take turns within a client count, so a slow drift in machine load touches
        // both alike.
        for (const Build &build : builds) {
            // A folder for each round: a count given twice must not find the first round's jobs.
            const QString folder = root.filePath(
                QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(build.name)).arg(clients).arg(rounds));
            QDir().mkpath(folder);
            QDir().mkpath(folder + QStringLiteral("/fake-bin"));
            QFile::copy(lp.fileName(), folder + QStringLiteral("/fake-bin/lp"));
            // The previous round's files written out first: its writeback would otherwise take the
            // disk from this round's syncs, always against the build that runs second.
            ::sync();
            QThread::msleep(500);
            std::vector<double> idle;
            const Round round = runRound(build.bin, folder, clients, &idle);
            // A failed round prints no row and sets the exit status, but the remaining rounds
            // still run.
            if (!round.ok) {
                status = 1;
                continue;
            }
            std::printf("%-7s %-7d %9.1f %10.1fms %10.1fms %10.1fms %10.1fms %10.1fms\n", build.name, clients,
                round.jobsPerSecond, percentile(round.submissions, 0.5), percentile(round.submissions, 0.99),
                percentile(round.health, 0.5), percentile(round.health, 0.99), percentile(idle, 0.99));
            std::fflush(stdout);
        }
    }
    std::printf("machine load after: %s", [] {
        QFile f(QStringLiteral("/proc/loadavg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }().constData());
    return status;
}
