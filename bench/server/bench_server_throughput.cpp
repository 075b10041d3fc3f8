// talv-label-server in watch mode with --poll-ms 50: the time from dropping one automation job
// into automation/incoming until its print file is spooled (and dispatched to the RIP route),
// and the throughput of 200 queued jobs. Runs the real talv-label-server and talv-label-batch.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The paths are joined by the compiler from adjacent literals, so the build must define both
// macros as quoted strings.
const QString kServer = QStringLiteral(TALV_BIN_DIR "/talv-label-server");
const QString kBatch = QStringLiteral(TALV_BIN_DIR "/talv-label-batch");
const QString kTemplate = QStringLiteral(TALV_SOURCE_DIR "/apps/server/tests/data/order-label.talv");

// Returns an empty string if the batch renderer can be used, otherwise the reason it cannot. It
// runs the renderer on a job whose template does not exist and takes the complaint about that
// template as proof that the job itself was understood.
QString batchProblem()
{
    if (!QFileInfo(kBatch).isExecutable())
        return QStringLiteral("talv-label-batch is not built (%1)").arg(kBatch);
    // A build with the automation mode reads the job and then fails on its missing template.
    QTemporaryDir dir;
    const QString job = dir.filePath(QStringLiteral("probe.json"));
    QFile file(job);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
                                         {QStringLiteral("template"), dir.filePath(QStringLiteral("absent.talv"))},
                                         {QStringLiteral("quantity"), 1},
                                         {QStringLiteral("data"), QJsonArray{QJsonObject()}}})
                   .toJson());
    // Closed before the probe starts, so that the child process finds the whole job on disk.
    file.close();
    QProcess probe;
    probe.start(kBatch, {QStringLiteral("--automation-job"), job, QStringLiteral("--output"), dir.filePath(QStringLiteral("p.pdf"))});
    probe.waitForFinished(30000);
    if (!probe.readAllStandardError().contains("could not read automation job template"))
        return QStringLiteral("talv-label-batch cannot render automation jobs yet");
    return QString();
}

// Tests the condition before the clock, so one that already holds returns at once. The 500
// microsecond sleep limits how finely the latencies below are resolved, and a slow condition can
// carry the wait past timeoutMs by the length of one call.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::usleep(500);
    }
    return true;
}

// A folder that does not exist counts as 0, which lets callers poll folders the server has yet to
// create.
int countFiles(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files).size();
}

// Written beside the queue and renamed in, so the server never sees half a job.
void dropJob(const QString &workspace, int number)
{
    // One data row and a quantity of 1 keep the work per job the same; the number tells the jobs
    // apart in jobId and orderNo.
    const QJsonObject job{
        {QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("jobId"), QStringLiteral("bench-%1").arg(number)},
        {QStringLiteral("template"), kTemplate},
        {QStringLiteral("printer"), QStringLiteral("Bench-Printer")},
        {QStringLiteral("quantity"), 1},
        {QStringLiteral("outputRoute"), QStringLiteral("talv-rip")},
        {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("orderNo"), QString::number(number)}}}},
    };
    // The staging file lies in the workspace root, so the move into the queue stays within one
    // directory tree. The number is padded to four digits: job 7 becomes job-0007.json.
    const QString staging = QDir(workspace).filePath(QStringLiteral("job-%1.json").arg(number, 4, 10, QLatin1Char('0')));
    QFile file(staging);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(job).toJson());
    file.close();
    // The rename does not create automation/incoming, so that folder must exist by now. The queued
    // run makes it itself, as its jobs are dropped before the server starts.
    QFile::rename(staging, QDir(workspace).filePath(QStringLiteral("automation/incoming/") + QFileInfo(staging).fileName()));
}

// Runs one server process at a time. main() uses the same object for both parts, calling stop()
// before it starts the server again on another workspace.
class Server
{
public:
    bool start(const QString &workspace)
    {
        m_process.setProgram(kServer);
        // Claiming, rendering and dispatching are set to the same 50 ms interval, so waiting for
        // the next turn can be part of the latencies measured.
        m_process.setArguments({QStringLiteral("-w"), workspace, QStringLiteral("--watch-hotfolders"),
                                QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
                                QStringLiteral("--batch-executable"), kBatch, QStringLiteral("--poll-ms"), QStringLiteral("50"),
                                QStringLiteral("--render-ms"), QStringLiteral("50"), QStringLiteral("--dispatch-ms"),
                                QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0")});
        // No event loop runs while waitFor() polls, so nothing would drain a pipe from the child;
        // the null device keeps its output from filling one up.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QDir(workspace).filePath(QStringLiteral("server-stderr.txt")));
        m_process.start();
        const QString log = QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl"));
        // A first entry in the job log is taken as the sign that the server is at work. This
        // relies on a fresh workspace, since a log left by an earlier run would satisfy it at
        // once.
        return m_process.waitForStarted(10000) && waitFor([&] { return QFileInfo(log).size() > 0; }, 20000);
    }
    // Asks the server to end with SIGTERM and gives it up to a minute. main() calls this after a
    // successful start(), since processId() is 0 when no process runs.
    void stop()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
        m_process.waitForFinished(60000);
    }

private:
    QProcess m_process;
};

// Sorts its own copy, so the caller's order is kept. The list must not be empty; for five runs the
// result is the value at index 2, and an even count gives the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Child processes inherit this, so it is set before the probe and the servers are started.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString problem = batchProblem();
    if (!problem.isEmpty()) {
        std::printf("bench_server_throughput: skipped, %s\n", qPrintable(problem));
        // A renderer that cannot be used counts as a skipped benchmark, hence the exit status of
        // 0.
        return 0;
    }

    constexpr int kSingleRuns = 5;
    constexpr int kQueued = 200;
    QTemporaryDir dir;

    // One job at a time: submit to spool, and to dispatched.
    const QString single = dir.filePath(QStringLiteral("single"));
    QDir().mkpath(single);
    Server server;
    if (!server.start(single)) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    std::vector<double> toSpool;
    std::vector<double> toDone;
    for (int run = 0; run < kSingleRuns; ++run) {
        // Holds the print-spool folder itself; the names of its subfolders are appended below.
        const QString spoolIncoming = single + QStringLiteral("/print-spool");
        QElapsedTimer clock;
        clock.start();
        dropJob(single, run);
        // The sidecar file moves through the spool folders and may already have left incoming when
        // polled, so three folders are added up. Files from earlier runs stay there, hence the
        // comparison with run: run 0 waits for the first file, run 4 for the fifth.
        const bool spooled = waitFor([&] {
            return countFiles(spoolIncoming + QStringLiteral("/incoming"), QStringLiteral("*.job.json"))
                       + countFiles(spoolIncoming + QStringLiteral("/processing"), QStringLiteral("*.job.json"))
                       + countFiles(spoolIncoming + QStringLiteral("/done"), QStringLiteral("*.job.json"))
                   > run;
        }, 120000);
        toSpool.push_back(clock.nsecsElapsed() / 1e6);
        // The same clock keeps running, so the time to dispatched includes the time to spool.
        const bool done = waitFor([&] { return countFiles(spoolIncoming + QStringLiteral("/done"), QStringLiteral("*.job.json")) > run; },
                                  120000);
        toDone.push_back(clock.nsecsElapsed() / 1e6);
        // A wait that timed out has already been added to the lists, but leaving here keeps it out
        // of the medians.
        if (!spooled || !done) {
            std::fprintf(stderr, "job %d was not spooled and dispatched in time\n", run);
            server.stop();
            return 1;
        }
    }
    server.stop();
    std::printf("submit to spool (one job, --poll-ms 50): median %.1f ms, best %.1f ms over %d runs\n",
                median(toSpool), *std::min_element(toSpool.begin(), toSpool.end()), kSingleRuns);
    std::printf("submit to dispatched (RIP route): median %.1f ms\n", median(toDone));

    // 200 jobs queued before the server starts.
    const QString queued = dir.filePath(QStringLiteral("queued"));
    QDir(queued).mkpath(QStringLiteral("automation/incoming"));
    for (int number = 0; number < kQueued; ++number)
        dropJob(queued, number);
    QElapsedTimer clock;
    // Started before the server, so the throughput includes its start-up as well as the 200 jobs.
    clock.start();
    if (!server.start(queued)) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    // Waits up to 30 minutes for the dispatched sidecars.
    const bool all = waitFor([&] {
        return countFiles(queued + QStringLiteral("/print-spool/done"), QStringLiteral("*.job.json")) >= kQueued;
    }, 1800000);
    // Taken before stop(), so the shutdown is not counted. With 200 jobs, 10 s would print as 20.0
    // jobs/s and 50.0 ms per job.
    const double seconds = clock.nsecsElapsed() / 1e9;
    server.stop();
    // The spool alone does not settle it: automation/done must also hold exactly one job file for
    // each job queued.
    if (!all || countFiles(queued + QStringLiteral("/automation/done"), QStringLiteral("*.json")) != kQueued) {
        std::fprintf(stderr, "not every queued job was rendered and dispatched (%d in automation/error)\n",
                     countFiles(queued + QStringLiteral("/automation/error"), QStringLiteral("*.json")));
        return 1;
    }
    std::printf("%d queued jobs rendered and dispatched in %.2f s: %.1f jobs/s (%.1f ms per job)\n", kQueued, seconds,
                kQueued / seconds, seconds * 1000.0 / kQueued);
    return 0;
}
