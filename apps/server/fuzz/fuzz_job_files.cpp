// Feeds bytes to the server's readers of workspace files as a worker pass meets them: as an
// automation job and as a print-spool sidecar in processing (listing, readiness check, the lp
// arguments of a dispatch without running lp), and as the job log. Checks what the workers rely
// on: a job's destination stays in its queue's folder, and the lp arguments are flag and value
// pairs with the payload's absolute path last.
#include "FuzzSupport.h"

#include "JobFiles.h"
#include "JobLog.h"
#include "JsonFiles.h"
#include "PrintDispatch.h"
#include "ProcessingWorkers.h"

#include <QDir>
#include <QFileInfo>

using namespace talv::server;
using talv::fuzz::check;

namespace {

QString workspace()
{
    return talv::fuzz::scratchFolder().filePath(QStringLiteral("workspace"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    QDir root(workspace());
    for (const QString &folder : workspaceFolders())
        check(root.mkpath(folder), "the workspace folders are made");
    // A relative payload path in a sidecar is read against the folder the server runs in.
    QDir::setCurrent(root.filePath(QStringLiteral("print-spool/processing")));
    talv::fuzz::writeScratch(
        QStringLiteral("workspace/print-spool/processing/out.pdf"), QByteArray("%PDF-1.4\n%%EOF\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = talv::fuzz::bytesOf(data, size);
    talv::fuzz::writeScratch(QStringLiteral("workspace/automation/processing/job.json"), bytes);
    const QString sidecarPath = talv::fuzz::writeScratch(
        QStringLiteral("workspace/print-spool/processing/out.pdf.job.json"), bytes);
    talv::fuzz::writeScratch(QStringLiteral("workspace/logs/jobs.jsonl"), bytes);

    const QDir dir(workspace());
    const QJsonArray jobs = processingJobs(dir);
    check(jobs.size() == 2, "both job files are listed");
    for (const QJsonValue &value : jobs) {
        const QJsonObject job = value.toObject();
        QString error;
        validateProcessingJob(job, &error);
        const QString destination = destinationPathForJob(dir, job, QStringLiteral("done"));
        const QString folder = QFileInfo(destination).absolutePath();
        check(folder == dir.filePath(QStringLiteral("automation/done"))
                || folder == dir.filePath(QStringLiteral("print-spool/done")),
            "a job moves within its queue's folders");
        jobObjectMatchesJobId(job, QStringLiteral("talv-1"));
    }

    QJsonObject sidecar;
    if (readJsonObjectFile(sidecarPath, &sidecar, nullptr)) {
        sidecarOutputRoute(sidecar);
        const QString printer = sidecarPrinter(sidecar);
        const QString payload = dir.filePath(QStringLiteral("print-spool/processing/out.pdf"));
        const QStringList arguments = lpArguments(sidecar, printer, payload);
        check(arguments.size() % 2 == 1 && arguments.last() == payload, "the payload's path comes last");
        static const QStringList flags { QStringLiteral("-d"), QStringLiteral("-n"), QStringLiteral("-t"),
            QStringLiteral("-o") };
        for (qsizetype i = 0; i + 1 < arguments.size(); i += 2)
            check(flags.contains(arguments.at(i)), "every value follows its flag");
    }

    int skipped = 0;
    QString error;
    const QJsonArray lines = readJobLog(workspace(), &skipped, &error);
    check(error.isEmpty(), "a readable log is no error");
    check(lines.size() + skipped <= bytes.count('\n') + 1, "no more entries than lines");
    return 0;
}
