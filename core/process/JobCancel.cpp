/*
 * Gathers the files of one job from the state folders of a workspace and sorts them into those to
 * cancel and those that may have printed. jobFilesOf() reads each candidate and compares its ids;
 * planCancel() takes that list and decides from folder state and earlierPrintEvidence(). Nothing
 * is moved here: the plan is only an answer for the caller to carry out.
 */
#include "JobCancel.h"

#include "EarlierPrint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <talv/plugins/RegularFile.h>

namespace talv::process {

namespace {

const char *const kStates[] = { "incoming", "processing", "done", "error", "hold", "deleted", "retry", "reprint" };


QString text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// A file that cannot be read or holds no JSON object comes back empty, so it has no id and matches
// no job.
QJsonObject readObject(const QString &path)
{
    // The workspace is shared: a FIFO or device swapped in after the listing is never waited on.
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedJobFileBytes, &bytes))
        return QJsonObject();
    return QJsonDocument::fromJson(bytes).object();
}

QString translated(const char *text)
{
    return QCoreApplication::translate("talv::process::JobCancel", text);
}

} // namespace

QString cancelJobId(const QueuedJobFile &file)
{
    if (file.printSpool) {
        const QString submitted = text(file.content.value(QStringLiteral("options")).toObject(), "automationJobId");
        if (!submitted.isEmpty())
            return submitted;
    }
    return text(file.content, "jobId");
}

QList<QueuedJobFile> jobFilesOf(const QString &workspace, const QString &jobId)
{
    QList<QueuedJobFile> files;
    // Files without an id answer to the empty string, so an empty jobId would otherwise collect
    // all of them.
    if (jobId.isEmpty())
        return files;
    const QDir dir(workspace);
    for (const bool printSpool : { false, true }) {
        for (const char *state : kStates) {
            const QDir folder(dir.filePath(QLatin1String(printSpool ? "print-spool/" : "automation/") + QLatin1String(state)));
            // An empty filter list lets every file name through for automation jobs, which is why
            // the .tmp check below is needed.
            const QStringList names = folder.entryList(
                printSpool ? QStringList { QStringLiteral("*.job.json") } : QStringList(), QDir::Files, QDir::Name);
            for (const QString &name : names) {
                if (name.endsWith(QLatin1String(".tmp")))
                    continue;
                QueuedJobFile file { folder.filePath(name), printSpool, QLatin1String(state), readObject(folder.filePath(name)) };
                // A sidecar answers to its own id as well as to the job it was rendered from.
                if (cancelJobId(file) == jobId || (printSpool && text(file.content, "jobId") == jobId))
                    files.append(file);
            }
        }
    }
    return files;
}

// Expects the files of a single job, since one copy that may have printed holds back every done
// record in the list. Example: a done automation file with an incoming sidecar that shows no
// evidence gives both in cancel, sidecar first. If that sidecar has the status "unknown", both are
// named in mayHavePrinted and cancel stays empty.
CancelPlan planCancel(const QList<QueuedJobFile> &files)
{
    CancelPlan plan;
    QList<QueuedJobFile> copies;
    QList<QueuedJobFile> jobs;
    QList<QueuedJobFile> done;
    for (const QueuedJobFile &file : files) {
        const QString name = QFileInfo(file.path).fileName();
        if (file.printSpool) {
            const QString earlier = earlierPrintEvidence(file.content);
            // The done folder alone is enough to count a sidecar as possibly printed; evidence in
            // its content only gives a more exact reason.
            if (file.state == QLatin1String("done"))
                plan.mayHavePrinted.append(name + QStringLiteral(": ")
                    + (earlier.isEmpty() ? translated("it was handed on for printing") : earlier));
            else if (!earlier.isEmpty())
                plan.mayHavePrinted.append(name + QStringLiteral(": ") + earlier);
            else if (file.state != QLatin1String("error") && file.state != QLatin1String("deleted"))
                copies.append(file);
        } else if (file.state == QLatin1String("done")) {
            // Set aside until the loop ends, because a sidecar further on may still decide whether
            // this record can be cancelled.
            done.append(file);
        } else if (file.state != QLatin1String("error") && file.state != QLatin1String("deleted")) {
            // Unfinished automation jobs are cancelled even when a copy may have printed; only
            // done records depend on that.
            jobs.append(file);
        }
    }
    // A done job is cancelled only when nothing of it can have printed.
    if (plan.mayHavePrinted.isEmpty()) {
        jobs.append(done);
    } else {
        for (const QueuedJobFile &file : std::as_const(done))
            plan.mayHavePrinted.append(QFileInfo(file.path).fileName() + QStringLiteral(": ")
                + translated("it is filed as done, and a copy of it was handed on for printing"));
    }
    plan.cancel = copies + jobs;
    return plan;
}

} // namespace talv::process
