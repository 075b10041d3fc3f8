#include "ProcessingWorkers.h"

#include "FileIdentity.h"
#include "JobFiles.h"
#include "JsonFiles.h"
#include "PassLocks.h"
#include "QueueTransitions.h"
#include "ServerTime.h"
#include "ShutdownSignals.h"
#include "WorkerTimers.h"

#include "process/ProcessRunner.h"
#include "process/SpoolRoutes.h"

#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/DurableFile.h>
#include <talv/plugins/ProductionTicketReadiness.h>
#include <talv/plugins/RegularFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace talv {
namespace server {

namespace {

const QString kPrintSpool = QStringLiteral("printSpool");

bool isPrintSpoolJob(const QJsonObject &job)
{
    return job.value(QStringLiteral("queue")).toString() == kPrintSpool;
}

QString renderedOutputPath(const QDir &workspace, const QJsonObject &job)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString fallback = QFileInfo(job.value(QStringLiteral("fileName")).toString()).completeBaseName();
    const QString token = safeJobToken(job.value(QStringLiteral("jobId")).toString(), fallback);
    const QString name = QStringLiteral("%1-%2-%3.pdf")
                             .arg(stamp, token, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return QFileInfo(workspace.filePath(QStringLiteral("rendered/") + name)).absoluteFilePath();
}

enum class RunEnd { Finished, FailedToStart, TimedOut, Interrupted };

// Waits for the batch renderer in short slices, so that a request to stop the server ends
// the render instead of leaving it to run on after the server.
RunEnd waitForBatch(QProcess *process)
{
    if (!process->waitForStarted(kRenderKillWaitMs))
        return RunEnd::FailedToStart;
    const qint64 leader = process->processId();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (process->waitForFinished(100) || process->state() == QProcess::NotRunning) {
            if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
                talv::process::endProcessGroupOf(leader);
            return RunEnd::Finished;
        }
        if (ShutdownSignals::isStopRequested()) {
            // Quick enough for a caller that kills the server a few seconds after asking it to stop.
            process->terminate();
            if (!process->waitForFinished(2000))
                talv::process::endProcessGroup(process);
            talv::process::endProcessGroupOf(leader);
            return RunEnd::Interrupted;
        }
        if (clock.elapsed() >= kRenderTimeoutMs) {
            talv::process::endProcessGroup(process);
            return RunEnd::TimedOut;
        }
    }
}

QSet<QString> entryNames(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return QSet<QString>(names.begin(), names.end());
}

// True when the file holds the output's bytes, or a beginning of them (a copy cut short).
bool holdsBytesOf(const QFileInfo &file, const QByteArray &output)
{
    if (output.isEmpty() || file.size() > output.size())
        return false;
    QFile copy(file.filePath());
    return copy.open(QIODevice::ReadOnly) && output.startsWith(copy.readAll());
}

// The sidecars that the batch renderer spooled for this output, now that it has exited: whole,
// for the claim to take at once.
void noteSpooledCopiesWhole(const QString &spoolFolder, const QString &outputPath, const QSet<QString> &before)
{
    const QDir spool(spoolFolder);
    for (const QString &name : entryNames(spoolFolder)) {
        if (before.contains(name) || !isJobFileName(name, true))
            continue;
        QJsonObject sidecar;
        if (readJsonObjectFile(spool.filePath(name), &sidecar, nullptr)
            && QDir::cleanPath(sidecar.value(QStringLiteral("sourcePath")).toString()) == QDir::cleanPath(outputPath))
            noteWholeJobFile(spool.filePath(name));
    }
}

// After a render cut short, removes what the batch renderer had put into the spool for this
// output: its sidecar with the payload it names, payloads whose sidecar never came, and
// half-written temporary files. Files that were there before the run are left alone, and so
// are those of the renders that run beside it: a file without a sidecar is taken only when it
// holds this output's bytes.
void removeSpoolOutputOf(const QString &spoolFolder, const QString &outputPath,
                         const QSet<QString> &before, const QDateTime &started)
{
    const QDir spool(spoolFolder);
    const QSet<QString> after = entryNames(spoolFolder);
    for (const QString &name : after) {
        if (before.contains(name) || !name.endsWith(QLatin1String(".job.json")))
            continue;
        QJsonObject sidecar;
        if (!readJsonObjectFile(spool.filePath(name), &sidecar, nullptr))
            continue;
        if (QDir::cleanPath(sidecar.value(QStringLiteral("sourcePath")).toString()) != QDir::cleanPath(outputPath))
            continue;
        const QString payload = sidecar.value(QStringLiteral("payloadPath")).toString();
        if (payloadPathInSidecarFolder(spool.filePath(name), payload))
            QFile::remove(payload);
        QFile::remove(spool.filePath(name));
    }
    QFile output(outputPath);
    const QByteArray bytes = output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
    for (const QString &name : entryNames(spoolFolder)) {
        if (before.contains(name))
            continue;
        const QFileInfo file(spool.filePath(name));
        if (name.endsWith(QLatin1String(".tmp"))) {
            QJsonObject sidecar;
            const bool ours = name.endsWith(QLatin1String(".job.json.tmp"))
                ? readJsonObjectFile(file.filePath(), &sidecar, nullptr)
                    && QDir::cleanPath(sidecar.value(QStringLiteral("sourcePath")).toString())
                        == QDir::cleanPath(outputPath)
                : holdsBytesOf(file, bytes);
            if (ours)
                QFile::remove(file.filePath());
            continue;
        }
        if (name.endsWith(QLatin1String(".job.json")) || QFileInfo::exists(file.filePath() + QLatin1String(".job.json")))
            continue;
        if (name.contains(QLatin1String("-file-spool-")) && file.lastModified() >= started.addSecs(-1)
            && holdsBytesOf(file, bytes))
            QFile::remove(file.filePath());
    }
}

// The temporary files that a batch renderer killed while it wrote `outputPath` left beside it
// (and the one older renderers used).
void removeOutputTemporaries(const QString &outputPath)
{
    QFile::remove(outputPath + QLatin1String(".tmp"));
    const QFileInfo output(outputPath);
    talv::plugins::removeLeftoverTemporaries(output.absolutePath(), output.fileName(), false);
}

// The print-spool folders where a spooled copy of a render can be, wherever it has got to.
const char *const kSpoolStates[] = {"incoming", "processing", "done", "error", "hold", "deleted"};

// True when a sidecar in the print spool names `outputPath` as its source: the batch renderer
// finished that render and spooled it. A sidecar that a claim or a dispatch is moving on waits
// in its new folder under a hidden name once the old one is gone; the folders are looked at in
// the order in which those passes move sidecars, so that one on its way is seen in one of them.
bool spooledCopyExists(const QDir &workspace, const QString &outputPath)
{
    const QString wanted = QDir::cleanPath(outputPath);
    for (const char *state : kSpoolStates) {
        const QDir folder(workspace.filePath(QStringLiteral("print-spool/") + QLatin1String(state)));
        const QStringList sidecars = folder.entryList({QStringLiteral("*.job.json")}, QDir::Files | QDir::Hidden);
        for (const QString &name : sidecars) {
            QJsonObject sidecar;
            if (readJsonObjectFile(folder.filePath(name), &sidecar, nullptr)
                && QDir::cleanPath(sidecar.value(QStringLiteral("sourcePath")).toString()) == wanted)
                return true;
        }
    }
    return false;
}

// The output named by an earlier run's render record, when it is a PDF directly in rendered/;
// a record that names anything else is not followed.
QString recordedOutputPath(const QDir &workspace, const QJsonObject &record)
{
    const QFileInfo output(record.value(QStringLiteral("outputPath")).toString());
    const QString rendered = QFileInfo(workspace.filePath(QStringLiteral("rendered"))).canonicalFilePath();
    if (!output.isAbsolute() || rendered.isEmpty() || !output.fileName().endsWith(QLatin1String(".pdf"))
        || QFileInfo(output.absolutePath()).canonicalFilePath() != rendered)
        return QString();
    return output.absoluteFilePath();
}

// What an earlier run that was cut off before it spooled left of its output: the PDF, its
// temporary file, and the file spool's copy of it whose sidecar never came (whole, or still
// being copied). A spool file is taken only when its bytes are that output's.
void removeUnspooledOutput(const QString &spoolFolder, const QString &outputPath)
{
    QFile output;
    if (talv::plugins::openRegularFile(outputPath, output)) {
        const QByteArray bytes = output.readAll();
        output.close();
        const QDir spool(spoolFolder);
        for (const QFileInfo &file : spool.entryInfoList(QDir::Files | QDir::Hidden)) {
            const QString name = file.fileName();
            const bool partial = name.endsWith(QLatin1String(".tmp"));
            if (!name.contains(QLatin1String("-file-spool-")) || name.endsWith(QLatin1String(".job.json"))
                || QFileInfo::exists(file.filePath() + QLatin1String(".job.json"))
                || (partial ? file.size() > bytes.size() : file.size() != bytes.size()))
                continue;
            QFile copy;
            if (talv::plugins::openRegularFile(file.filePath(), copy) && bytes.startsWith(copy.readAll())) {
                copy.close();
                QFile::remove(file.filePath());
            }
        }
    }
    QFile::remove(outputPath);
    removeOutputTemporaries(outputPath);
}

// The job's error text after a batch run that did not succeed.
QString renderFailureText(QProcess &batch, RunEnd end, const QString &program)
{
    if (end == RunEnd::FailedToStart)
        return QStringLiteral("could not start batch executable '%1': %2").arg(program, batch.errorString());
    const QString said = QString::fromLocal8Bit(batch.readAllStandardError()).trimmed();
    QString cause;
    if (end == RunEnd::TimedOut)
        cause = QStringLiteral("batch renderer did not finish within %1 ms and was killed.").arg(kRenderTimeoutMs);
    else if (batch.exitStatus() == QProcess::CrashExit)
        cause = QStringLiteral("batch renderer killed by signal %1.").arg(batch.exitCode());
    else if (said.isEmpty())
        return QStringLiteral("batch renderer exited with code %1.").arg(batch.exitCode());
    else
        return said;
    return said.isEmpty() ? cause : cause + QLatin1Char(' ') + said;
}

QJsonObject failedBy(QJsonObject job, const QString &worker, const QString &message)
{
    job.insert(QStringLiteral("state"), QStringLiteral("error"));
    job.insert(QStringLiteral("failedAt"), utcNow());
    job.insert(QStringLiteral("worker"), worker);
    job.insert(QStringLiteral("error"), message);
    recordFailureInJobFile(job);
    return job;
}

// What one job's render added to its pass.
struct RenderOutcome
{
    QJsonArray rendered;
    QJsonArray failed;
    QJsonArray tickets;
    QJsonArray errorJobs;
    int movedJobs = 0;
    bool stop = false; // the server is stopping: no further job is started
};

// How much lower a render runs than the server (nice(2) steps). Ten steps: a waking server
// thread (a submission's answer, the dispatch) takes its core from a render at once, and a render
// beside a program at normal priority still gets about a tenth of their core.
constexpr int kRenderNiceness = 10;

// Calls work(i) for every i below `count` on up to `threads` threads, in order of i as threads
// come free; once a call returns false, no further one is started.
void runInParallel(int count, int threads, const std::function<bool(int)> &work)
{
    std::atomic<int> next{0};
    std::atomic<bool> go{true};
    const auto loop = [&] {
        while (go) {
            const int i = next++;
            if (i >= count)
                return;
            if (!work(i))
                go = false;
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(loop);
        } catch (const std::system_error &) {
            break; // no more threads to be had: fewer do the work
        }
    }
    loop();
    for (std::thread &helper : helpers)
        helper.join();
}

// What an automation job file holds, for the render pass's look before the renderer runs.
QJsonObject automationJobContent(const QString &path)
{
    QJsonObject content;
    readJsonObjectFile(path, &content, nullptr);
    return content;
}

// The route a job's render is handed off to, read as the batch renderer reads it for the
// spooled copy: "outputRoute" when it is a text, else "talv-rip".
QString renderRoute(const QJsonObject &job)
{
    const QJsonValue route = job.value(QStringLiteral("outputRoute"));
    return route.isString() ? route.toString() : QStringLiteral("talv-rip");
}

} // namespace

QString defaultBatchExecutablePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("talv-label-batch"));
}

bool validateProcessingJob(const QJsonObject &job, QString *error)
{
    const QString path = job.value(QStringLiteral("path")).toString();
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= 0) {
        setError(error, QStringLiteral("processing job file is missing or empty."));
        return false;
    }
    if (!isPrintSpoolJob(job)) {
        QByteArray bytes;
        QString reason;
        if (!readJsonFileBytes(path, &bytes, &reason)) {
            setError(error, QStringLiteral("could not read automation processing job (%1).").arg(reason));
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            setError(error, QStringLiteral("automation processing job must be a JSON object."));
            return false;
        }
        // A ticket of a run the designer found blocked is never produced, nor filed as done.
        const QJsonObject record = document.object();
        if (record.value(QStringLiteral("format")).toString() == QLatin1String("TALV_PRODUCTION_TICKET")) {
            QString blocked;
            if (!talv::plugins::checkProductionTicketReadiness(record, &blocked)) {
                setError(error, blocked);
                return false;
            }
            return true;
        }
        // Every other file here is an automation job for the renderer: one that it would refuse
        // is filed under error with its message, never as done.
        talv::plugins::AutomationJobVerdictOptions options;
        options.jobPath = path;
        options.text = bytes;
        const talv::plugins::AutomationJobVerdict verdict = talv::plugins::judgeAutomationJob(record, options);
        if (!verdict.accepted) {
            setError(error, verdict.message);
            return false;
        }
        return true;
    }
    if (!file.fileName().endsWith(QLatin1String(".job.json"))) {
        setError(error, QStringLiteral("file print processing job must be a TALV_FILE_PRINT_JOB sidecar."));
        return false;
    }
    QJsonObject sidecar;
    if (!readJsonObjectFile(path, &sidecar, error))
        return false;
    if (sidecar.value(QStringLiteral("format")).toString() != QLatin1String("TALV_FILE_PRINT_JOB")) {
        setError(error, QStringLiteral("file print processing job has unsupported format."));
        return false;
    }
    if (!sidecar.value(QStringLiteral("payloadReady")).toBool(false)) {
        setError(error, QStringLiteral("file print processing job payload is not ready."));
        return false;
    }
    const QString payloadPath = sidecar.value(QStringLiteral("payloadPath")).toString();
    if (!payloadPath.isEmpty() && !payloadPathInSidecarFolder(path, payloadPath)) {
        setError(error, QStringLiteral("invalid payload path '%1'.").arg(payloadPath));
        return false;
    }
    const QFileInfo payload(payloadPath);
    if (payloadPath.isEmpty() || !payload.isFile() || payload.size() <= 0) {
        setError(error, QStringLiteral("file print processing job payload is missing or empty."));
        return false;
    }
    const double recorded = sidecar.value(QStringLiteral("payloadSizeBytes")).toDouble(0);
    const qint64 expected = std::isfinite(recorded) ? static_cast<qint64>(std::trunc(recorded)) : 0;
    if (expected >= 1 && expected != payload.size()) {
        setError(error, QStringLiteral("file print processing job payload size does not match metadata."));
        return false;
    }
    return true;
}

WorkerResult processProcessingJobs(const QString &workspace)
{
    const QDir dir(workspace);
    const QString worker = QStringLiteral("validationOnly");
    WorkerResult pass;
    QJsonArray processed;
    QJsonArray failed;
    for (const QJsonValue &value : processingJobs(dir)) {
        const QJsonObject job = value.toObject();
        const QString path = job.value(QStringLiteral("path")).toString();
        QString invalid;
        const bool valid = validateProcessingJob(job, &invalid);
        QJsonObject moved = job;
        QString cause;
        const bool filed = valid ? moveJobFileToState(dir, &moved, QStringLiteral("done"), &cause)
                                 : fileJobUnderError(dir, &moved, &cause);
        if (filed && valid) {
            moved.insert(QStringLiteral("state"), QStringLiteral("done"));
            moved.insert(QStringLiteral("processedAt"), utcNow());
            moved.insert(QStringLiteral("worker"), worker);
            processed.append(moved);
            ++pass.movedJobs;
        } else if (filed) {
            failed.append(failedBy(moved, worker, invalid));
            ++pass.movedJobs;
        } else {
            const QString target = valid ? QStringLiteral("done") : QStringLiteral("error");
            QJsonObject record = failedJobRecord(
                dir, job, QStringLiteral("could not move processing job '%1' to %2.").arg(path, target),
                cause, valid);
            record.insert(QStringLiteral("worker"), worker);
            if (record.value(QStringLiteral("state")).toString() == QLatin1String("error"))
                ++pass.movedJobs;
            pass.errorJobs.append(record);
            failed.append(record);
        }
    }
    pass.result = QJsonObject{{QStringLiteral("processedJobs"), processed},
                              {QStringLiteral("failedJobs"), failed}};
    return pass;
}

WorkerResult renderProcessingJobs(const QString &workspace, const QString &batchExecutable)
{
    const QDir dir(workspace);
    const QString worker = QStringLiteral("batchRender");
    const QString program = batchExecutable.trimmed().isEmpty() ? defaultBatchExecutablePath()
                                                                : batchExecutable;
    WorkerResult pass;
    QJsonArray rendered;
    QJsonArray failed;
    QJsonArray tickets;
    auto finish = [&]() {
        pass.result = QJsonObject{{QStringLiteral("renderedJobs"), rendered},
                                  {QStringLiteral("failedJobs"), failed},
                                  {QStringLiteral("batchExecutable"), program}};
        if (!tickets.isEmpty())
            pass.result.insert(QStringLiteral("ticketJobs"), tickets);
        return pass;
    };

    const QJsonArray jobs = processingJobs(dir);
    if (!QFileInfo::exists(program)) {
        pass.error = QStringLiteral("batch executable not found: %1.").arg(program);
        return finish();
    }
    if (!dir.mkpath(QStringLiteral("rendered")) || !dir.mkpath(QStringLiteral("print-spool/incoming"))) {
        pass.error = QStringLiteral("could not create render or print-spool directories.");
        return finish();
    }
    const QString spoolIncoming = QFileInfo(dir.filePath(QStringLiteral("print-spool/incoming"))).absoluteFilePath();

    // Each job's render, from its checks to its filing; what it adds to the pass goes into
    // `out`. The renders of several jobs run at once, one child each.
    const auto renderOne = [&](const QJsonObject &job, RenderOutcome *out) {
        const QString path = job.value(QStringLiteral("path")).toString();

        QString invalid;
        if (!validateProcessingJob(job, &invalid)) {
            QJsonObject moved = job;
            QString cause;
            if (fileJobUnderError(dir, &moved, &cause)) {
                out->failed.append(failedBy(moved, worker, invalid));
                ++out->movedJobs;
            } else {
                QJsonObject record = failedJobRecord(
                    dir, job, QStringLiteral("could not move invalid automation job '%1' to error.").arg(path),
                    cause, false);
                record.insert(QStringLiteral("worker"), worker);
                out->errorJobs.append(record);
                out->failed.append(record);
            }
            return;
        }

        const QJsonObject content = automationJobContent(path);
        // A production ticket describes a run; it is no render job. It is filed as the
        // validating worker files it (its readiness was checked above), never handed to the
        // renderer, which takes no ticket.
        if (content.value(QStringLiteral("format")).toString() == QLatin1String("TALV_PRODUCTION_TICKET")) {
            QJsonObject moved = job;
            QString cause;
            if (moveJobFileToState(dir, &moved, QStringLiteral("done"), &cause)) {
                ++out->movedJobs;
                moved.insert(QStringLiteral("state"), QStringLiteral("done"));
                moved.insert(QStringLiteral("processedAt"), utcNow());
                moved.insert(QStringLiteral("worker"), worker);
                moved.insert(QStringLiteral("productionTicket"), true);
                out->tickets.append(moved);
            } else {
                QJsonObject record = failedJobRecord(
                    dir, job, QStringLiteral("could not move production ticket '%1' to done.").arg(path), cause, false);
                record.insert(QStringLiteral("worker"), worker);
                out->errorJobs.append(record);
                out->failed.append(record);
            }
            return;
        }
        // A route the print spool does not hand off would leave the job done with nothing handed
        // on: such a job is not rendered at all, and says why.
        const QString route = renderRoute(content);
        if (!talv::process::isHandedOffRoute(route)) {
            const QString reason
                = QStringLiteral("automation job '%1' asks for the output route '%2', which the label server does not "
                                 "hand off (it hands off %3); nothing was rendered.")
                      .arg(path, route, talv::process::handedOffRoutes().join(QStringLiteral(", ")));
            QJsonObject moved = job;
            QString cause;
            if (fileJobUnderError(dir, &moved, &cause)) {
                out->failed.append(failedBy(moved, worker, reason));
                ++out->movedJobs;
            } else {
                QJsonObject record = failedJobRecord(dir, job, reason, cause, false);
                record.insert(QStringLiteral("worker"), worker);
                out->errorJobs.append(record);
                out->failed.append(record);
            }
            return;
        }

        // A render record left by a run that was killed: when that run got as far as the
        // spool, the job is finished and must not be rendered and printed a second time.
        const QString recordPath = renderRecordPath(path);
        QJsonObject earlierRun;
        if (readJsonObjectFile(recordPath, &earlierRun, nullptr)) {
            const QString earlierOutput = recordedOutputPath(dir, earlierRun);
            if (!earlierOutput.isEmpty() && spooledCopyExists(dir, earlierOutput)) {
                QJsonObject moved = job;
                QString cause;
                if (!moveJobFileToState(dir, &moved, QStringLiteral("done"), &cause)) {
                    QJsonObject record = failedJobRecord(
                        dir, job, QStringLiteral("could not move automation job '%1' to done.").arg(path), cause,
                        false);
                    record.insert(QStringLiteral("worker"), worker);
                    record.insert(QStringLiteral("renderedOutputPath"), earlierOutput);
                    out->errorJobs.append(record);
                    out->failed.append(record);
                    return;
                }
                ++out->movedJobs;
                moved.insert(QStringLiteral("state"), QStringLiteral("done"));
                moved.insert(QStringLiteral("renderedAt"), utcNow());
                moved.insert(QStringLiteral("worker"), worker);
                moved.insert(QStringLiteral("batchExecutable"), program);
                moved.insert(QStringLiteral("renderedOutputPath"), earlierOutput);
                moved.insert(QStringLiteral("printSpoolIncoming"), spoolIncoming);
                moved.insert(QStringLiteral("renderRecovered"), true);
                out->rendered.append(moved);
                return;
            }
            if (!earlierOutput.isEmpty())
                removeUnspooledOutput(spoolIncoming, earlierOutput);
        }

        const QString output = renderedOutputPath(dir, job);
        // Until the job is filed, its spooled copy waits in the spool.
        const RenderUnderWay underWay(output);
        const QSet<QString> spoolBefore = entryNames(spoolIncoming);
        const QDateTime started = QDateTime::currentDateTime();
        // The job file left processing while it was rendered (an operator's Cancel or Retry):
        // nothing of this run may print, as for a render cut short.
        const auto discardRender = [&] {
            removeSpoolOutputOf(spoolIncoming, output, spoolBefore, started);
            QFile::remove(output);
            removeOutputTemporaries(output);
            QFile::remove(recordPath);
            QJsonObject record = job;
            record.insert(QStringLiteral("worker"), worker);
            record.insert(QStringLiteral("batchExecutable"), program);
            record.insert(QStringLiteral("renderDiscarded"), true);
            record.insert(QStringLiteral("error"),
                          QStringLiteral("automation job '%1' left processing while it was rendered; its output "
                                         "was not spooled.")
                              .arg(path));
            out->failed.append(record);
        };
        // The job file as it was when its render began: an operator's Retry moves it to incoming,
        // and a claim can bring it back under the same name before the render ends. One that is
        // already gone is not this pass's to render (else its failure to read would be filed on
        // the job when it comes back).
        FileIdentity rendered;
        if (!fileIdentity(path, &rendered)) {
            discardRender();
            return;
        }
        // Recorded before the renderer runs, so that a run cut off after it spooled is known.
        QString recordError;
        if (!writeJsonObjectFile(recordPath,
                                 QJsonObject{{QStringLiteral("format"), QStringLiteral("TALV_RENDER_RECORD")},
                                             {QStringLiteral("outputPath"), output},
                                             {QStringLiteral("startedAt"), utcNow()}},
                                 &recordError)) {
            QJsonObject record = failedJobRecord(
                dir, job, QStringLiteral("could not record the render of automation job '%1':").arg(path),
                recordError, true);
            record.insert(QStringLiteral("worker"), worker);
            if (record.value(QStringLiteral("state")).toString() == QLatin1String("error"))
                ++out->movedJobs;
            out->errorJobs.append(record);
            out->failed.append(record);
            return;
        }
        QProcess batch;
        batch.setProcessChannelMode(QProcess::SeparateChannels);
        batch.setStandardInputFile(QProcess::nullDevice());
        // A server killed outright takes its render with it, rather than leaving it to spool
        // a job that the next run finds unspooled and renders again. A server that died
        // before the child could ask for that is noticed through the parent's id.
        // In a process group of its own, ended whole, so that nothing it started spools on.
        // Below the server's priority: renders take the cores the server leaves, and a busy
        // machine still answers the REST API and runs the claims and dispatches first.
        const pid_t server = ::getpid();
        talv::process::startInOwnProcessGroup(&batch, [server] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != server)
                ::_exit(127);
            [[maybe_unused]] const int niceness = ::nice(kRenderNiceness);
        });
        batch.start(program, {QStringLiteral("--automation-job"), path, QStringLiteral("--output"), output,
                              QStringLiteral("--file-spool-dir"), spoolIncoming});
        const RunEnd end = waitForBatch(&batch);
        const bool succeeded = end != RunEnd::FailedToStart && batch.exitStatus() == QProcess::NormalExit
                               && batch.exitCode() == 0 && QFileInfo::exists(output);

        if (end == RunEnd::Interrupted && !succeeded) {
            // The server is stopping: nothing of this run may print, and the job goes back
            // to incoming to be rendered afresh by the next run.
            removeSpoolOutputOf(spoolIncoming, output, spoolBefore, started);
            QFile::remove(output);
            removeOutputTemporaries(output);
            QJsonObject moved = job;
            QString cause;
            if (moveJobFileToState(dir, &moved, QStringLiteral("incoming"), &cause)) {
                moved.insert(QStringLiteral("state"), QStringLiteral("incoming"));
                moved.insert(QStringLiteral("worker"), worker);
                moved.insert(QStringLiteral("batchExecutable"), program);
                moved.insert(QStringLiteral("error"),
                             QStringLiteral("render interrupted by %1; job returned to incoming.")
                                 .arg(ShutdownSignals::stopSignalName()));
                out->failed.append(moved);
                ++out->movedJobs;
            } else {
                QJsonObject record = failedJobRecord(
                    dir, job, QStringLiteral("could not return interrupted job '%1' to incoming.").arg(path),
                    cause, false);
                record.insert(QStringLiteral("worker"), worker);
                out->errorJobs.append(record);
                out->failed.append(record);
            }
            out->stop = true;
            return;
        }

        const QString target = succeeded ? QStringLiteral("done") : QStringLiteral("error");
        QJsonObject moved = job;
        QString cause;
        FileIdentity now;
        // A job that left processing and came back is another submission of it: this run's
        // outcome is not its own, and the job waits there for a render of its own.
        const bool cameBack = fileIdentity(path, &now) && now != rendered;
        const bool filed = !cameBack && moveJobFileToState(dir, &moved, target, &cause);
        if (!filed && (cameBack || !QFileInfo::exists(path))) {
            discardRender();
            return;
        }
        if (!filed) {
            // A rendered job stays in processing with its render record, which files it as done
            // on a later pass without rendering it again; filed under error it could be retried
            // and printed twice. A failed one goes to error where it can.
            QJsonObject record = failedJobRecord(
                dir, job, QStringLiteral("could not move automation job '%1' to %2.").arg(path, target),
                cause, !succeeded);
            record.insert(QStringLiteral("worker"), worker);
            record.insert(QStringLiteral("batchExecutable"), program);
            if (succeeded) {
                record.insert(QStringLiteral("renderedOutputPath"), output);
            } else {
                QFile::remove(output);
                removeOutputTemporaries(output);
            }
            if (record.value(QStringLiteral("state")).toString() == QLatin1String("error"))
                ++out->movedJobs;
            out->errorJobs.append(record);
            out->failed.append(record);
            return;
        }
        ++out->movedJobs;
        moved.insert(QStringLiteral("state"), target);
        moved.insert(succeeded ? QStringLiteral("renderedAt") : QStringLiteral("failedAt"), utcNow());
        moved.insert(QStringLiteral("worker"), worker);
        moved.insert(QStringLiteral("batchExecutable"), program);
        if (succeeded) {
            noteSpooledCopiesWhole(spoolIncoming, output, spoolBefore);
            moved.insert(QStringLiteral("renderedOutputPath"), output);
            moved.insert(QStringLiteral("printSpoolIncoming"), spoolIncoming);
            out->rendered.append(moved);
            return;
        }
        // A renderer that was killed leaves its half-written file beside the output.
        QFile::remove(output);
        removeOutputTemporaries(output);
        moved.insert(QStringLiteral("error"), renderFailureText(batch, end, program));
        recordFailureInJobFile(moved);
        out->failed.append(moved);
    };

    QList<QJsonObject> automationJobs;
    for (const QJsonValue &value : jobs) {
        if (!isPrintSpoolJob(value.toObject()))
            automationJobs.append(value.toObject());
    }
    std::vector<RenderOutcome> outcomes(static_cast<size_t>(automationJobs.size()));
    runInParallel(int(automationJobs.size()), std::min(int(automationJobs.size()), rendersAtOnce()), [&](int i) {
        if (ShutdownSignals::isStopRequested())
            return false;
        renderOne(automationJobs.at(i), &outcomes[size_t(i)]);
        // Its copy is in the spool and no longer under way: claimed while the others render.
        if (!outcomes[size_t(i)].rendered.isEmpty())
            wakeWorkers(ClaimStage);
        return !outcomes[size_t(i)].stop;
    });
    // In the order of the jobs, as one render after the other would have had them.
    for (const RenderOutcome &outcome : outcomes) {
        for (const QJsonValue &value : outcome.rendered)
            rendered.append(value);
        for (const QJsonValue &value : outcome.failed)
            failed.append(value);
        for (const QJsonValue &value : outcome.tickets)
            tickets.append(value);
        for (const QJsonValue &value : outcome.errorJobs)
            pass.errorJobs.append(value);
        pass.movedJobs += outcome.movedJobs;
    }
    return finish();
}

int rendersAtOnce()
{
    // A child per core, but for two: while a pass renders on every core, the server's own
    // threads would wait for a core to answer a request or to send the next job to lp.
    return std::max(1, QThread::idealThreadCount() - 2);
}

} // namespace server
} // namespace talv
