// The production queue audit plug-in through the designer's plug-in host, as the automation
// dialog drives it: Scan (pendingJobs) and then Run all (processJob for every pending job), on
// workspaces of 100, 400 and 2000 queued files spread over its queues. Prints the pending jobs
// and the times; a scan yields one audit per workspace, so Run all audits it once.
#include "HostedProductionPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    HostedAutomationPlugin queue("com.talv.plugins.production.queue", false);
    if (!queue.automation) {
        std::fprintf(stderr, "the production queue plug-in did not load\n");
        return 1;
    }
    const char *const folders[] = { "automation/incoming", "automation/processing", "automation/done",
        "automation/error", "print-spool/incoming", "print-spool/done", "print-spool/error", "hold" };
    std::printf("%-8s %-10s %-10s %-12s\n", "files", "pending", "scan ms", "run all ms");
    for (const int files : { 100, 400, 2000 }) {
        QTemporaryDir workspace;
        for (int n = 0; n < files; ++n) {
            const QString folder = workspace.filePath(QLatin1String(folders[n % 8]));
            QDir().mkpath(folder);
            const bool sidecar = QByteArray(folders[n % 8]).startsWith("print-spool");
            QFile file(folder + QStringLiteral("/job-%1").arg(n) + (sidecar ? QStringLiteral(".pdf.job.json") : QStringLiteral(".json")));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            file.write(QStringLiteral("{\"jobId\": \"job-%1\", \"format\": \"TALV_AUTOMATION_JOB\"}").arg(n).toUtf8());
        }
        QElapsedTimer clock;
        clock.start();
        const QList<AutomationJob> jobs = queue.automation->pendingJobs(workspace.path());
        const qint64 scanMs = clock.restart();
        for (const AutomationJob &job : jobs) {
            AutomationResult result;
            queue.automation->processJob(job, result);
        }
        const qint64 runMs = clock.elapsed();
        std::printf("%-8d %-10lld %-10lld %-12lld\n", files, qlonglong(jobs.size()), qlonglong(scanMs), qlonglong(runMs));
        std::fflush(stdout);
    }
    return 0;
}
