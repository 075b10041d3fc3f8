#include "PrintDispatch.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "QueueTransitions.h"
#include "ServerTime.h"
#include "ShutdownSignals.h"

#include "process/EarlierPrint.h"
#include "process/LpOptions.h"
#include "process/ProcessRunner.h"
#include "process/SpoolLock.h"
#include "process/SpoolRoutes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace talv {
namespace server {

namespace {

const QString kOfficialDriver = QStringLiteral("official-driver");
// Written into the sidecar before lp runs and replaced by the outcome once lp has answered; a
// sidecar that still says so was being printed when the server died.
const QString kDispatching = QStringLiteral("dispatching");


// Print-system job ids that dispatchers record; mirrored into "options" as text.
const char *const kBackendIdKeys[] = {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId"};

// Keys of the written sidecar that a dispatched job object carries.
const char *const kJobObjectKeys[] = {"backendJobId", "cupsJobId", "windowsJobId",
                                      "spoolJobId",   "printerName", "dispatchStatus"};

QString stringValue(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString().trimmed() : QString();
}

int sidecarCopies(const QJsonObject &sidecar)
{
    const QJsonValue value = sidecar.value(QStringLiteral("copies"));
    if (!value.isDouble())
        return 1;
    const double copies = value.toDouble();
    if (!std::isfinite(copies) || copies != std::floor(copies) || copies < 2)
        return 1;
    return copies > 1e6 ? 1000000 : static_cast<int>(copies);
}

bool readSidecarTimeoutMs(const QJsonObject &sidecar, int *timeoutMs, QString *error)
{
    const QJsonValue value = sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("timeoutMs"));
    return talv::process::readTimeoutMs(value.isUndefined() ? QVariant() : value.toVariant(),
        QStringLiteral("timeoutMs"), kLpTimeoutMs, timeoutMs, error);
}

void appendLpOptions(const QJsonObject &options, QStringList *arguments, QString *refused)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        if (it.key().trimmed().isEmpty())
            continue;
        const QString value = jsonValueText(it.value()).trimmed();
        if (value.isEmpty())
            continue;
        QString argument;
        QString reason;
        if (talv::process::lpOptionArgument(it.key(), value, &argument, &reason))
            arguments->append(argument);
        else if (refused && refused->isEmpty())
            *refused = reason;
    }
}

void rebuildDispatchOptions(QJsonObject *sidecar, const QString &route)
{
    QJsonObject options = sidecar->value(QStringLiteral("options")).toObject();
    options.insert(QStringLiteral("dispatchRoute"), route);
    options.insert(QStringLiteral("dispatchStatus"),
                   jsonValueText(sidecar->value(QStringLiteral("dispatchStatus"))));
    for (const char *key : kBackendIdKeys) {
        const QString name = QString::fromLatin1(key);
        if (sidecar->contains(name))
            options.insert(name, jsonValueText(sidecar->value(name)));
    }
    sidecar->insert(QStringLiteral("options"), options);
}

void setDispatchStatusMayHavePrinted(QJsonObject *sidecar, const QString &status)
{
    sidecar->insert(QStringLiteral("dispatchStatus"), status);
    sidecar->insert(talv::process::mayHavePrintedKey(), true);
}

void copyDispatchKeys(const QJsonObject &sidecar, QJsonObject *job)
{
    for (const char *key : kJobObjectKeys) {
        const QString name = QString::fromLatin1(key);
        job->insert(name, jsonValueText(sidecar.value(name)));
    }
}

// Files a sidecar left "dispatching" under error as "unknown", with its payload where that can
// travel, and reports it among the pass's errors so that the log names it for the operator.
void fileInterruptedDispatch(const QDir &workspace, const QJsonObject &job, QJsonObject sidecar,
                             WorkerResult *pass, QJsonArray *failed)
{
    const QString path = job.value(QStringLiteral("path")).toString();
    const QString route = jsonValueText(sidecar.value(QStringLiteral("dispatchRoute")));
    setDispatchStatusMayHavePrinted(&sidecar, QStringLiteral("unknown"));
    rebuildDispatchOptions(&sidecar, route.isEmpty() ? kOfficialDriver : route);
    const QString printer = sidecarPrinter(sidecar);
    const QString message =
        QStringLiteral("print-spool job '%1' was being sent to printer '%2' when the server stopped; whether it "
                       "printed is unknown. Check the printer before retrying it.")
            .arg(path, printer);
    QJsonObject moved = job;
    QString cause;
    QJsonObject record;
    if (fileJobUnderError(workspace, &moved, &cause, &sidecar)) {
        ++pass->movedJobs;
        record = moved;
        record.insert(QStringLiteral("state"), QStringLiteral("error"));
        record.insert(QStringLiteral("failedAt"), utcNow());
        record.insert(QStringLiteral("error"), message);
    } else {
        record = job;
        record.insert(QStringLiteral("error"), QString(message + QLatin1Char(' ') + cause));
    }
    record.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
    record.insert(QStringLiteral("dispatchRoute"), route);
    copyDispatchKeys(sidecar, &record);
    pass->errorJobs.append(record);
    failed->append(record);
}

} // namespace

QString sidecarStringValue(const QJsonObject &sidecar, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QString value = stringValue(sidecar, key);
        if (!value.isEmpty())
            return value;
    }
    const QJsonObject options = sidecar.value(QStringLiteral("options")).toObject();
    for (const QString &key : keys) {
        const QString value = stringValue(options, key);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString sidecarPrinter(const QJsonObject &sidecar)
{
    QString printer = sidecarStringValue(sidecar, {QStringLiteral("printerName"), QStringLiteral("destination"),
                                                   QStringLiteral("targetPrinter"), QStringLiteral("printer")});
    if (printer.isEmpty())
        printer = sidecarStringValue(sidecar, {QStringLiteral("printerId")});
    return printer == QLatin1String("file-spool") ? QString() : printer;
}

QString sidecarOutputRoute(const QJsonObject &sidecar)
{
    // Routes compare exactly: neither side is trimmed.
    const QJsonValue top = sidecar.value(QStringLiteral("outputRoute"));
    QString route = top.isString() ? top.toString() : QString();
    if (route.isEmpty()) {
        const QJsonValue nested = sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("outputRoute"));
        route = nested.isString() ? nested.toString() : QString();
    }
    return route.isEmpty() ? kOfficialDriver : route;
}

bool isSupportedOutputRoute(const QString &route)
{
    return talv::process::isHandedOffRoute(route);
}

QStringList lpOptionsFromSidecar(const QJsonObject &sidecar, QString *refused)
{
    QStringList pairs;
    appendLpOptions(sidecar.value(QStringLiteral("lpOptions")).toObject(), &pairs, refused);
    appendLpOptions(
        sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("lpOptions")).toObject(),
        &pairs, refused);
    return pairs;
}

QString lpRefusal(const QJsonObject &sidecar)
{
    QString refused;
    lpOptionsFromSidecar(sidecar, &refused);
    if (!refused.isEmpty())
        return refused;
    if (talv::process::hasControlCharacter(sidecarPrinter(sidecar)))
        return QStringLiteral("Printer name is refused: it holds a control character.");
    if (talv::process::hasControlCharacter(
            sidecarStringValue(sidecar, { QStringLiteral("title"), QStringLiteral("jobId") })))
        return QStringLiteral("lp title is refused: it holds a control character.");
    int timeoutMs = 0;
    QString error;
    if (!readSidecarTimeoutMs(sidecar, &timeoutMs, &error))
        return error;
    return QString();
}

QStringList lpArguments(const QJsonObject &sidecar, const QString &printer, const QString &payloadPath)
{
    QStringList arguments{QStringLiteral("-d"), printer, QStringLiteral("-n"),
                          QString::number(sidecarCopies(sidecar))};
    const QString title = sidecarStringValue(sidecar, {QStringLiteral("title"), QStringLiteral("jobId")});
    if (!title.isEmpty())
        arguments << QStringLiteral("-t") << title;
    for (const QString &pair : lpOptionsFromSidecar(sidecar))
        arguments << QStringLiteral("-o") << pair;
    // Absolute, so that the file can never be read as an option.
    arguments << QFileInfo(payloadPath).absoluteFilePath();
    return arguments;
}

QString backendJobIdFromLpOutput(const QString &output)
{
    static const QRegularExpression request(QStringLiteral("(request id is|request-id is|request is)\\s+([^\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = request.match(output.trimmed());
    return match.hasMatch() ? match.captured(2) : QString();
}

OfficialDriverResult submitOfficialDriverPrintJob(QJsonObject *sidecar, QString *error)
{
    const QString printer = sidecarPrinter(*sidecar);
    if (printer.isEmpty()) {
        sidecar->insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-official-driver"));
        return OfficialDriverResult::MarkedReady;
    }
    const QString payload = stringValue(*sidecar, QStringLiteral("payloadPath"));
    if (payload.isEmpty() || !QFileInfo(payload).isFile()) {
        setError(error, QStringLiteral("official-driver dispatch payload is missing."));
        return OfficialDriverResult::PayloadMissing;
    }

    const QString refused = lpRefusal(*sidecar);
    if (!refused.isEmpty()) {
        setError(error, refused);
        return OfficialDriverResult::Refused;
    }

    using talv::process::ProcessResult;
    int timeoutMs = kLpTimeoutMs;
    readSidecarTimeoutMs(*sidecar, &timeoutMs, nullptr);
    // Untranslated: the request id is read from lp's words.
    const ProcessResult lp = talv::process::runProcess(QStringLiteral("lp"),
        lpArguments(*sidecar, printer, payload), timeoutMs, talv::process::ProcessMessages::Untranslated);
    const QString out = QString::fromLocal8Bit(lp.standardOutput).trimmed();
    const QString err = QString::fromLocal8Bit(lp.standardError).trimmed();
    if (lp.outcome == ProcessResult::Outcome::FailedToStart) {
        // Nothing was sent.
        sidecar->insert(QStringLiteral("dispatchStatus"), QStringLiteral("official-driver-error"));
        setError(error, lp.failureText());
        return OfficialDriverResult::Failed;
    }
    sidecar->insert(QStringLiteral("printerName"), printer);
    sidecar->insert(QStringLiteral("lpStdout"), out);
    sidecar->insert(QStringLiteral("lpStderr"), err);

    if (lp.outcome == ProcessResult::Outcome::TimedOut) {
        // lp may have handed the job over before it hung: sending it again could print twice.
        setDispatchStatusMayHavePrinted(sidecar, QStringLiteral("unknown"));
        setError(error, QStringLiteral("official-driver dispatch timed out while running lp."));
        return OfficialDriverResult::TimedOut;
    }
    if (lp.outcome == ProcessResult::Outcome::Crashed) {
        // Likewise for one that died.
        setDispatchStatusMayHavePrinted(sidecar, QStringLiteral("unknown"));
        const QString cause = lp.failureText() + QLatin1Char('.');
        setError(error, err.isEmpty() ? cause : cause + QLatin1Char(' ') + err);
        return OfficialDriverResult::TimedOut;
    }
    if (lp.exitCode != 0) {
        sidecar->insert(QStringLiteral("dispatchStatus"), QStringLiteral("official-driver-error"));
        setError(error, err.isEmpty() ? QStringLiteral("lp failed with exit code %1.").arg(lp.exitCode) : err);
        return OfficialDriverResult::Failed;
    }
    const QString requestId = backendJobIdFromLpOutput(out);
    if (!requestId.isEmpty()) {
        sidecar->insert(QStringLiteral("backendJobId"), requestId);
        sidecar->insert(QStringLiteral("cupsJobId"), requestId);
    }
    setDispatchStatusMayHavePrinted(sidecar, QStringLiteral("submitted-to-official-driver"));
    return OfficialDriverResult::Submitted;
}

// At most so many sent jobs are filed together, and the lock held for them at most so long.
constexpr size_t kSentJobsFiledTogether = 16;
constexpr int kSentJobsLockMs = 100;

// A job that lp took, or that is ready for the RIP, or that failed on its way; filed by fileSentJobs().
struct SentJob
{
    QJsonObject job;
    QJsonObject sidecar;
    QString route;
    QString driverError;
    OfficialDriverResult outcome;
    bool dispatchedOk;
};

// Files the jobs sent in a row: the dispatch record and the move are one step (each sidecar is
// written, with its dispatch keys, where its job goes, so that no sent job is left in
// processing), and the moves go together, the disk waited for once a step for all of them.
void fileSentJobs(const QDir &dir, const QString &worker, std::vector<SentJob> *jobs, WorkerResult *pass,
                  QJsonArray *dispatched, QJsonArray *failed)
{
    std::vector<PrintSpoolMove> toDone;
    std::vector<PrintSpoolMove> toError;
    std::vector<size_t> index;
    for (SentJob &sent : *jobs) {
        std::vector<PrintSpoolMove> &moves = sent.dispatchedOk ? toDone : toError;
        index.push_back(moves.size());
        moves.push_back(PrintSpoolMove{sent.job, &sent.sidecar, false, QString()});
    }
    if (!toDone.empty())
        movePrintSpoolJobs(dir, &toDone, QStringLiteral("done"));
    if (!toError.empty())
        movePrintSpoolJobs(dir, &toError, QStringLiteral("error"));
    for (size_t i = 0; i < jobs->size(); ++i) {
        const SentJob &sent = (*jobs)[i];
        const QJsonObject &job = sent.job;
        const QJsonObject &sidecar = sent.sidecar;
        const QString &route = sent.route;
        const QString &driverError = sent.driverError;
        const OfficialDriverResult outcome = sent.outcome;
        const bool dispatchedOk = sent.dispatchedOk;
        const QString path = job.value(QStringLiteral("path")).toString();
        const PrintSpoolMove &move = (dispatchedOk ? toDone : toError)[index[i]];
        const QString target = dispatchedOk ? QStringLiteral("done") : QStringLiteral("error");
        QJsonObject moved = move.moved ? move.job : job;
        const QString cause = move.error;
        if (!move.moved) {
            QJsonObject errorCopy = job;
            const bool inError = fileJobUnderError(dir, &errorCopy, nullptr, &sidecar);
            if (!dispatchedOk && inError) {
                moved = errorCopy;
            } else {
                QString message = QStringLiteral("could not move print-spool job '%1' to %2.").arg(path, target);
                if (outcome == OfficialDriverResult::Submitted) {
                    const QString request = jsonValueText(sidecar.value(QStringLiteral("cupsJobId")));
                    message += request.isEmpty()
                                   ? QStringLiteral(" lp accepted it; it must not be sent again.")
                                   : QStringLiteral(" lp accepted it as request '%1'; it must not be sent again.")
                                         .arg(request);
                }
                QJsonObject record = inError ? errorCopy : job;
                if (inError) {
                    record.insert(QStringLiteral("state"), QStringLiteral("error"));
                    record.insert(QStringLiteral("failedAt"), utcNow());
                    ++pass->movedJobs;
                }
                record.insert(QStringLiteral("error"), QString(message + QLatin1Char(' ') + cause));
                record.insert(QStringLiteral("worker"), worker);
                record.insert(QStringLiteral("dispatchRoute"), route);
                copyDispatchKeys(sidecar, &record);
                pass->errorJobs.append(record);
                failed->append(record);
                continue;
            }
        }
        ++pass->movedJobs;
        copyDispatchKeys(sidecar, &moved);
        moved.insert(QStringLiteral("state"), target);
        moved.insert(QStringLiteral("worker"), worker);
        moved.insert(QStringLiteral("dispatchRoute"), route);
        if (dispatchedOk) {
            moved.insert(QStringLiteral("dispatchedAt"), utcNow());
            if (moved.value(QStringLiteral("dispatchStatus")).toString().isEmpty())
                moved.insert(QStringLiteral("dispatchStatus"), route == kOfficialDriver
                                                                   ? QStringLiteral("ready-for-official-driver")
                                                                   : QStringLiteral("ready-for-rip"));
            dispatched->append(moved);
        } else {
            moved.insert(QStringLiteral("failedAt"), utcNow());
            moved.insert(QStringLiteral("error"), driverError);
            failed->append(moved);
        }
    }
    jobs->clear();
}

WorkerResult dispatchPrintSpoolJobs(const QString &workspace)
{
    const QDir dir(workspace);
    const QString worker = QStringLiteral("printSpoolDispatch");
    WorkerResult pass;
    QJsonArray dispatched;
    QJsonArray failed;
    // From its look at the sidecar to its move, a job is this pass's: a Cancel in the designer
    // waits, and one that came first has moved it out of processing. The jobs sent in a row are
    // filed together, the lock held for them all, but not for long: a Cancel waits for a few.
    // The claim may hold it at once: it only adds jobs to processing, under names not taken.
    talv::process::SpoolLock spool(
        workspace, talv::process::SpoolLock::Mode::Open, talv::process::SpoolLock::Access::Shared);
    QDeadlineTimer sinceLocked;
    std::vector<SentJob> sent;
    // Filed with the lock kept when the job at hand is still to be decided under it.
    const auto fileSent = [&](bool release) {
        fileSentJobs(dir, worker, &sent, &pass, &dispatched, &failed);
        if (release)
            spool.unlock();
    };

    for (const QJsonValue &value : processingJobs(dir)) {
        const QJsonObject job = value.toObject();
        if (job.value(QStringLiteral("queue")).toString() != printSpoolQueueName())
            continue;
        // lp is never cut short; the pass only stops between jobs.
        if (ShutdownSignals::isStopRequested())
            break;
        const QString path = job.value(QStringLiteral("path")).toString();
        if (!spool.isLocked()) {
            if (!spool.lock(kSpoolLockWaitMs))
                break;
            sinceLocked = QDeadlineTimer(kSentJobsLockMs);
        }
        if (!QFileInfo(path).isFile())
            continue;

        // A dispatch that a killed server left half done: lp may have printed it. It is
        // filed for the operator, who knows whether it came out; it is never sent again here.
        QJsonObject earlier;
        if (readJsonObjectFile(path, &earlier, nullptr)
            && earlier.value(QStringLiteral("dispatchStatus")).toString() == kDispatching) {
            // The jobs before it are reported before it.
            fileSent(false);
            fileInterruptedDispatch(dir, job, earlier, &pass, &failed);
            continue;
        }

        QString jobError;
        QString route = kOfficialDriver;
        QJsonObject sidecar;
        if (validateProcessingJob(job, &jobError)) {
            if (!readJsonObjectFile(path, &sidecar, &jobError)) {
                route.clear();
            } else {
                route = sidecarOutputRoute(sidecar);
                if (!isSupportedOutputRoute(route))
                    jobError = QStringLiteral("unsupported print-spool output route '%1'.").arg(route);
                else if (route == kOfficialDriver && !sidecarPrinter(sidecar).isEmpty())
                    // Printed on other settings than it asked for, the job would be reported as
                    // printed all the same: it goes to the operator instead.
                    jobError = lpRefusal(sidecar);
            }
        }
        if (!jobError.isEmpty()) {
            fileSent(false);
            QJsonObject moved = job;
            QString cause;
            // The reason goes with the sidecar when it could be read, for whoever asks later.
            if (!sidecar.isEmpty())
                sidecar.insert(QStringLiteral("error"), jobError);
            if (fileJobUnderError(dir, &moved, &cause, sidecar.isEmpty() ? nullptr : &sidecar)) {
                moved.insert(QStringLiteral("state"), QStringLiteral("error"));
                moved.insert(QStringLiteral("failedAt"), utcNow());
                moved.insert(QStringLiteral("worker"), worker);
                moved.insert(QStringLiteral("error"), jobError);
                failed.append(moved);
                ++pass.movedJobs;
            } else {
                QJsonObject record = failedJobRecord(
                    dir, job, QStringLiteral("could not move print-spool job '%1' to error.").arg(path), cause,
                    false);
                record.insert(QStringLiteral("worker"), worker);
                pass.errorJobs.append(record);
                failed.append(record);
            }
            continue;
        }

        sidecar.insert(QStringLiteral("dispatchRoute"), route);
        if (route == kOfficialDriver && !sidecarPrinter(sidecar).isEmpty()) {
            // On disk before lp runs: whatever happens to the server while lp prints, the
            // job can never be sent a second time without an operator.
            sidecar.insert(QStringLiteral("dispatchStatus"), kDispatching);
            sidecar.insert(QStringLiteral("dispatchStartedAt"), utcNow());
            rebuildDispatchOptions(&sidecar, route);
            QString writeError;
            if (!writeJsonObjectFile(path, sidecar, &writeError)) {
                fileSent(true);
                pass.error = QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                                 .arg(path, writeError);
                break;
            }
        }
        OfficialDriverResult outcome = OfficialDriverResult::MarkedReady;
        QString driverError;
        if (route == kOfficialDriver) {
            outcome = submitOfficialDriverPrintJob(&sidecar, &driverError);
            if (outcome == OfficialDriverResult::PayloadMissing || outcome == OfficialDriverResult::Refused)
                sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("official-driver-error"));
        } else
            sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-rip"));
        sidecar.insert(QStringLiteral("dispatchedAt"), utcNow());
        rebuildDispatchOptions(&sidecar, route);

        const bool dispatchedOk = outcome == OfficialDriverResult::MarkedReady
                                  || outcome == OfficialDriverResult::Submitted;
        if (!dispatchedOk)
            sidecar.insert(QStringLiteral("error"), driverError);
        sent.push_back(SentJob{job, sidecar, route, driverError, outcome, dispatchedOk});
        if (sent.size() >= kSentJobsFiledTogether || sinceLocked.hasExpired())
            fileSent(true);
    }
    fileSent(true);
    pass.result = QJsonObject{{QStringLiteral("dispatchedJobs"), dispatched},
                              {QStringLiteral("failedJobs"), failed}};
    return pass;
}

} // namespace server
} // namespace talv
