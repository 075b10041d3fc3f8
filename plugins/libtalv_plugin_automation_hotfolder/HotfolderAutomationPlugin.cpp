/*
 * Runs print jobs that are dropped as files into a workspace of queue folders. pendingJobs() lists
 * the waiting folders, and processJob() claims one job, reads, parses and validates it by its
 * format, then files it under done or error. A reprint request also copies an archived job back
 * into the reprint queue. The AutomationResult carries paths, errors and metadata from step to
 * step, so the order of the steps matters: later ones read what earlier ones stored. Each outcome
 * ends in a log record when the job names its workspace.
 */
#include "HotfolderAutomationPlugin.h"

#include "AutomationFolderWorkflow.h"

#include "process/FileWriters.h"

#include <talv/plugins/AutomationJobContract.h>
#include <talv/plugins/ProductionTicketReadiness.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <talv/plugins/DurableFile.h>

#include <cmath>
#include <limits>

using talv::plugins::AutomationFolderWorkflow;
using talv::plugins::AutomationJob;
using talv::plugins::automationJobIntValue;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;

namespace {

// Where the writers of a file cannot be seen, one changed this recently may still be in the
// middle of being written.
constexpr qint64 settleMs = 1000;

// Why a job file must not be taken in yet, or empty: a program still holds it open for writing
// (a writer that paused half-way goes on writing wherever the file has gone).
QString stillBeingWritten(const QString &path)
{
    const QFileInfo file(path);
    // A missing file or a folder is not reported as being written; the claim that follows deals
    // with it.
    if (!file.isFile())
        return QString();
    bool writing = false;
    switch (talv::process::fileWriters(path)) {
    case talv::process::FileWriters::Writing:
        writing = true;
        break;
    // Without knowledge of the writers the age decides: a file changed 400 ms ago has to wait, one
    // changed exactly 1000 ms ago is taken. The absolute difference also holds back a file stamped
    // slightly in the future, as can happen with clocks that disagree.
    case talv::process::FileWriters::Unknown: {
        const QDateTime modified = file.lastModified();
        writing = modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) < settleMs;
        break;
    }
    // A file known to have no writer is taken at once, however recently it changed.
    case talv::process::FileWriters::None:
        break;
    }
    if (!writing)
        return QString();
    return QStringLiteral("Hot folder job file '%1' is still being written; it stays where it is and can be "
                          "processed once it is complete.")
        .arg(path);
}

// The largest production ticket the short-run shop accepts.
constexpr int shortRunLimit = 5000;

// The one workflow shared by the plug-in's methods. It is built on the first call and constant
// from then on, so it holds rules and texts but no state of a job.
const AutomationFolderWorkflow &workflow()
{
    // Folders, patterns and messages are handed over by position, so entries of the message list
    // must not be reordered. The folder names are repeated in the path methods and in
    // pendingJobs(); a renamed folder has to change in all of these places.
    static const AutomationFolderWorkflow instance(
        {
            { QStringLiteral("incoming"), QStringLiteral("incomingDir") },
            { QStringLiteral("processing"), QStringLiteral("processingDir") },
            { QStringLiteral("done"), QStringLiteral("doneDir") },
            { QStringLiteral("error"), QStringLiteral("errorDir") },
            { QStringLiteral("retry"), QStringLiteral("retryDir") },
            { QStringLiteral("reprint"), QStringLiteral("reprintDir") },
            { QStringLiteral("logs"), QStringLiteral("logsDir") },
        },
        { QStringLiteral("*.json"), QStringLiteral("*.talvjob") },
        {
            QStringLiteral("Hot folder workspace path is required."),
            QStringLiteral("Could not create hot folder '%1'."),
            QStringLiteral("Hot folder job input path is required."),
            QStringLiteral("Hot folder job input file does not exist."),
            QStringLiteral("Could not read hot folder job file."),
            QStringLiteral("Hot folder job JSON is invalid."),
            QStringLiteral("Could not move hot folder job from '%1' to '%2'."),
        },
        talv::plugins::AutomationMoveMode::RenameOrCopy, QStringLiteral("hotfolder"));
    return instance;
}

QString workspaceFolder(const QString &workspacePath, const char *name)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QLatin1String(name));
}

// Returns false so that a check can record its reason and leave in one statement.
bool refuse(AutomationResult &result, const QString &message)
{
    result.errors.append(message);
    return false;
}

// A size written as a JSON number (rounded) or as a string of decimal digits; true counts 1.
qint64 sizeValue(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isDouble()) {
        // Rounds to the nearest whole number, so 1023.6 counts as 1024.
        const double number = std::round(value.toDouble());
        // Converting a double outside the range of qint64 is undefined behaviour. The bound lies
        // just below the largest value, about 9.22e18, and anything from there on becomes 0, which
        // the caller refuses as a missing size.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            return 0;
        return qint64(number);
    }
    if (value.isString()) {
        const QString text = value.toString();
        if (text.isEmpty())
            return 0;
        // Only the digits 0 to 9 pass. "1024" is taken, while "-5", "+5", " 5" and "1e3" give 0,
        // although toLongLong() alone would accept signs and surrounding blanks.
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        // Digits alone can still overflow 64 bits; that also gives 0.
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return ok ? number : 0;
    }
    return 0;
}

// Checks stop at the first failure, so a refused job reports one reason. The metadata is written
// only after the last check, so a refusal leaves none of these entries behind.
bool validateFilePrintJob(const QJsonObject &record, AutomationResult &result)
{
    const QString backendId = automationJobTextValue(record.value(QLatin1String("backendId")));
    if (backendId.isEmpty())
        return refuse(result, QStringLiteral("File print job backendId is required."));
    const QString printerId = automationJobTextValue(record.value(QLatin1String("printerId")));
    if (printerId.isEmpty())
        return refuse(result, QStringLiteral("File print job printerId is required."));
    const QString outputPath = automationJobTextValue(record.value(QLatin1String("outputPath")));
    if (outputPath.isEmpty())
        return refuse(result, QStringLiteral("File print job outputPath is required."));
    // Only the JSON value true counts; the number 1 and the string "true" are refused.
    if (record.value(QLatin1String("payloadReady")) != QJsonValue(true))
        return refuse(result, QStringLiteral("File print job payload must be marked ready."));
    const QString payloadPath = automationJobTextValue(record.value(QLatin1String("payloadPath")));
    if (payloadPath.isEmpty())
        return refuse(result, QStringLiteral("File print job payloadPath is required."));
    const QFileInfo payload(payloadPath);
    if (!payload.isFile())
        return refuse(result, QStringLiteral("File print job payload does not exist."));
    const qint64 sizeBytes = sizeValue(record.value(QLatin1String("payloadSizeBytes")));
    // Zero covers an absent, unreadable or overflowing size as well, so an empty payload cannot be
    // declared.
    if (sizeBytes <= 0)
        return refuse(result, QStringLiteral("File print job payloadSizeBytes is required."));
    // The declared size must match to the byte, which catches a payload that was cut short or is
    // not yet complete.
    if (payload.size() != sizeBytes)
        return refuse(result, QStringLiteral("File print job payloadSizeBytes does not match payload file."));

    QVariantMap &metadata = result.metadata;
    metadata.insert(
        QStringLiteral("filePrintJobId"), automationJobTextValue(record.value(QLatin1String("jobId"))));
    metadata.insert(QStringLiteral("backendId"), backendId);
    metadata.insert(QStringLiteral("printerId"), printerId);
    metadata.insert(QStringLiteral("outputPath"), outputPath);
    metadata.insert(QStringLiteral("payloadPath"), payloadPath);
    metadata.insert(QStringLiteral("payloadFileName"),
        automationJobTextValue(record.value(QLatin1String("payloadFileName"))));
    metadata.insert(QStringLiteral("payloadSizeBytes"), sizeBytes);
    metadata.insert(QStringLiteral("payloadReady"), true);
    // Copies and dpi are passed on without a check, so their values do not refuse the job here.
    metadata.insert(
        QStringLiteral("copies"), automationJobIntValue(record.value(QLatin1String("copies")), 0));
    metadata.insert(QStringLiteral("dpi"), automationJobIntValue(record.value(QLatin1String("dpi")), 0));
    return true;
}

// Checks the request and stores the archive's path only. Copying the archived job is left to
// queueReprintJob(), which runs after validation and reads originalArchivePath from the metadata.
bool validateReprintJob(const QJsonObject &record, AutomationResult &result)
{
    const QString archivePath = automationJobTextValue(record.value(QLatin1String("archivePath")));
    if (archivePath.isEmpty())
        return refuse(result, QStringLiteral("Reprint job archivePath is required."));
    const QFileInfo archive(archivePath);
    if (!archive.isFile())
        return refuse(result, QStringLiteral("Reprint job archivePath does not exist."));

    result.metadata.insert(
        QStringLiteral("reprintJobId"), automationJobTextValue(record.value(QLatin1String("jobId"))));
    // Stored as an absolute path, so that the later steps do not depend on how the request wrote
    // it.
    result.metadata.insert(QStringLiteral("originalArchivePath"), archive.absoluteFilePath());
    result.metadata.insert(QStringLiteral("reprint"), true);
    return true;
}

bool validateProductionTicket(const QJsonObject &record, AutomationResult &result)
{
    QString blocked;
    // The readiness check runs first and supplies its own reason, so a blocked ticket is reported
    // as blocked before its quantity or document is looked at.
    if (!talv::plugins::checkProductionTicketReadiness(record, &blocked))
        return refuse(result, blocked);
    const QJsonObject production = record.value(QLatin1String("production")).toObject();
    const QJsonObject document = record.value(QLatin1String("document")).toObject();
    const int quantity = automationJobIntValue(production.value(QLatin1String("quantity")), 0);
    if (quantity <= 0)
        return refuse(result, QStringLiteral("Production ticket quantity is required."));
    // The limit itself is allowed: 5000 passes and 5001 is refused.
    if (quantity > shortRunLimit)
        return refuse(result, QStringLiteral("Production ticket quantity exceeds the short-run limit."));

    // Either a name or a file identifies the document, and blanks alone do not count. A ticket
    // with only a file passes, and its documentName entry is then blank.
    const QString documentName = automationJobTextValue(document.value(QLatin1String("name")));
    if (documentName.trimmed().isEmpty()
        && automationJobTextValue(document.value(QLatin1String("file"))).trimmed().isEmpty())
        return refuse(result, QStringLiteral("Production ticket document identity is required."));

    // This check appends its reasons to the error list itself, so no further message is added.
    if (!talv::plugins::validateAutomationJobOperatorForm(record, result.errors))
        return false;

    // Read only after the operator form was accepted; the count and the names in the metadata come
    // from this one list.
    const QStringList runtimeFields = talv::plugins::automationJobRuntimeFieldNames(record);
    QVariantMap &metadata = result.metadata;
    metadata.insert(QStringLiteral("productionTicketJobId"),
        automationJobTextValue(record.value(QLatin1String("jobId"))));
    metadata.insert(QStringLiteral("targetPrinter"),
        automationJobTextValue(production.value(QLatin1String("targetPrinter"))));
    metadata.insert(
        QStringLiteral("route"), automationJobTextValue(production.value(QLatin1String("route"))));
    metadata.insert(QStringLiteral("quantity"), quantity);
    metadata.insert(QStringLiteral("documentName"), documentName);
    metadata.insert(QStringLiteral("operatorFormFieldCount"), qint64(runtimeFields.size()));
    metadata.insert(QStringLiteral("runtimeVariableFields"), runtimeFields);
    return true;
}

// Whether a path names a file directly in the folder, with links resolved on both sides.
bool liesDirectlyIn(const QString &path, const QString &folder)
{
    // A canonical path is empty when nothing exists there, so a missing file or folder yields
    // false.
    const QString canonicalFile = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The file's parent must equal the folder: for /ws/done, the file /ws/done/a.json passes and
    // /ws/done/old/a.json does not. A link inside the folder to a file elsewhere is judged by its
    // target and fails.
    return !canonicalFile.isEmpty() && !canonicalFolder.isEmpty()
        && QFileInfo(canonicalFile).absolutePath() == canonicalFolder;
}

} // namespace

HotfolderAutomationPlugin::HotfolderAutomationPlugin()
    : ProductionPlugin("com.talv.plugins.automation.hotfolder")
{ }

QString HotfolderAutomationPlugin::automationType() const
{
    return QStringLiteral("hotfolder");
}

QString HotfolderAutomationPlugin::incomingDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "incoming");
}

QString HotfolderAutomationPlugin::processingDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "processing");
}

QString HotfolderAutomationPlugin::doneDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "done");
}

QString HotfolderAutomationPlugin::errorDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "error");
}

QString HotfolderAutomationPlugin::retryDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "retry");
}

QString HotfolderAutomationPlugin::reprintDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "reprint");
}

QString HotfolderAutomationPlugin::logsDirPath(const QString &workspacePath)
{
    return workspaceFolder(workspacePath, "logs");
}

// Gives the path for a new file in a folder; the reprint queue and the log use it to keep clear of
// names already taken.
QString HotfolderAutomationPlugin::uniquePath(const QString &folder, const QString &fileName)
{
    return AutomationFolderWorkflow::uniquePath(folder, fileName);
}

bool HotfolderAutomationPlugin::moveFile(
    const QString &source, const QString &target, AutomationResult &result)
{
    return workflow().moveFile(source, target, result);
}

bool HotfolderAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return workflow().prepareWorkspace(workspacePath, result);
}

// Lists the jobs folder by folder: incoming first, then retry, then reprint. The metadata records
// where a job waited, and processJob() copies these marks into its result.
QList<AutomationJob> HotfolderAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    struct WaitingFolder
    {
        const char *name;
        bool retry;
        bool reprint;
    };
    static const WaitingFolder waitingFolders[] = {
        { "incoming", false, false },
        { "retry", true, false },
        { "reprint", false, true },
    };

    QList<AutomationJob> jobs;
    for (const WaitingFolder &folder : waitingFolders) {
        const QString name = QLatin1String(folder.name);
        // A job from the retry folder, for example, carries sourceFolder "retry", retry true and
        // reprint false.
        const QVariantMap metadata { { QStringLiteral("sourceFolder"), name },
            { QStringLiteral("retry"), folder.retry }, { QStringLiteral("reprint"), folder.reprint } };
        jobs.append(workflow().listFolder(workspacePath, name, metadata));
    }
    return jobs;
}

// Takes one job through the whole workflow and returns true only when it was filed under done.
// Expected refusals are reported through the errors in result, and a record is logged on each way
// out.
bool HotfolderAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = AutomationResult();
    const AutomationFolderWorkflow &flow = workflow();
    // Must come before the claim, since the job has to stay in its folder while a program is still
    // writing it. A later call can then process it.
    const QString writing = stillBeingWritten(job.inputPath);
    if (!writing.isEmpty()) {
        result.errors.append(writing);
        writeProductionLog(job, result);
        return false;
    }
    // Lets the claim set up the workspace through the plug-in's own prepareWorkspace(), with a
    // result of the workflow's choosing.
    const auto prepare = [this](const QString &workspacePath, AutomationResult &scratch) {
        return prepareWorkspace(workspacePath, scratch);
    };
    // Nothing is archived when the claim fails; the attempt is only logged.
    if (!flow.claim(job, result, prepare)) {
        writeProductionLog(job, result);
        return false;
    }

    // A reference into result, so entries made by the validators and entries made here end up in
    // the same map.
    QVariantMap &metadata = result.metadata;
    metadata.insert(QStringLiteral("jobId"), job.jobId);
    // A job built by a caller without going through pendingJobs() may lack this entry and counts
    // as incoming. Missing retry and reprint marks read as false.
    metadata.insert(QStringLiteral("sourceFolder"),
        job.metadata.contains(QStringLiteral("sourceFolder"))
            ? job.metadata.value(QStringLiteral("sourceFolder")).toString()
            : QStringLiteral("incoming"));
    metadata.insert(QStringLiteral("retry"), job.metadata.value(QStringLiteral("retry")).toBool());
    metadata.insert(QStringLiteral("reprint"), job.metadata.value(QStringLiteral("reprint")).toBool());
    metadata.insert(QStringLiteral("queueStatus"), QStringLiteral("processing"));

    QByteArray content;
    QJsonObject record;
    // Each step needs the output of the one before, and the chain stops at the first failure.
    // Reading and validation use the claimed file, so the path handed to the contract check is
    // processingPath and not inputPath.
    bool accepted = flow.readClaimed(result, content) && flow.parseObject(content, record, result)
        && validateJobJson(record, content, result.processingPath, result);
    // Queueing writes a file, so it waits until the request has been validated. It also precedes
    // the filing: if the copy fails, the request goes to error and not to done.
    if (accepted
        && automationJobTextValue(record.value(QLatin1String("format"))) == QLatin1String("TALV_REPRINT_JOB"))
        accepted = queueReprintJob(record, job, result);

    if (!accepted) {
        flow.archiveToError(job.folder, result);
        // Set before the log is written, because the log takes its status from this entry.
        metadata.insert(QStringLiteral("queueStatus"), QStringLiteral("error"));
        writeProductionLog(job, result);
        return false;
    }

    const bool filed = flow.archiveToDone(job, result);
    if (filed) {
        metadata.insert(QStringLiteral("queueStatus"), QStringLiteral("done"));
        // The archived file's new path, lying in the done folder, is what a later reprint request
        // can give as its archivePath.
        metadata.insert(QStringLiteral("reprintSourcePath"), result.archivePath);
    }
    writeProductionLog(job, result);
    return filed;
}

// Chooses the checks by the record's format and only reads. Contract jobs also need the raw text
// and the job's path; the other three kinds are judged by the parsed record.
bool HotfolderAutomationPlugin::validateJobJson(
    const QJsonObject &record, const QByteArray &content, const QString &jobPath, AutomationResult &result)
{
    const QString format = automationJobTextValue(record.value(QLatin1String("format")));
    if (format.isEmpty())
        return refuse(result, QStringLiteral("Hot folder job format is required."));

    // Stored before the format is judged, so that a refused or unsupported job still shows in its
    // result and log what it claimed to be.
    result.metadata.insert(QStringLiteral("format"), format);
    result.metadata.insert(QStringLiteral("schemaVersion"),
        automationJobTextValue(record.value(QLatin1String("schemaVersion"))));

    if (format == QLatin1String("TALV_AUTOMATION_JOB")) {
        // The file's text as well: its numbers are read as written, and one beyond 64 bits is
        // refused.
        talv::plugins::AutomationJobVerdictOptions options;
        // A relative template is resolved from the folder of this path.
        options.jobPath = jobPath;
        options.text = content;
        return talv::plugins::validateAutomationJobContract(
            record, result, QStringLiteral("Unsupported hot folder automation job format '%1'."), options);
    }
    if (format == QLatin1String("TALV_FILE_PRINT_JOB"))
        return validateFilePrintJob(record, result);
    if (format == QLatin1String("TALV_REPRINT_JOB"))
        return validateReprintJob(record, result);
    if (format == QLatin1String("TALV_PRODUCTION_TICKET"))
        return validateProductionTicket(record, result);
    return refuse(result, QStringLiteral("Unsupported hot folder job format '%1'.").arg(format));
}

// Copies an archived job into the reprint folder, which pendingJobs() lists, so that it can be
// picked up as a job of its own with reprint set. The request itself is not copied.
bool HotfolderAutomationPlugin::queueReprintJob(
    const QJsonObject &request, const AutomationJob &job, AutomationResult &result)
{
    Q_UNUSED(request) // the format check has already taken what it needs into the metadata
    const QString reprintFolder = reprintDirPath(job.folder);
    // Creates the folder on demand, as it may have been removed since the workspace was prepared.
    if (!QFileInfo(reprintFolder).isDir() && !QDir().mkpath(reprintFolder))
        return refuse(result, QStringLiteral("Could not create hot folder reprint queue."));

    // Set by validateReprintJob(), which therefore has to run first. Without it the path is empty,
    // and the copy below is refused.
    const QString source = result.metadata.value(QStringLiteral("originalArchivePath")).toString();
    // A request names its archive from outside; only this workspace's archived jobs are
    // queued again, so a request cannot pull an arbitrary file into the workspace.
    if (QFileInfo::exists(source) && !liesDirectlyIn(source, doneDirPath(job.folder)))
        return refuse(result,
            QStringLiteral("Reprint job archivePath '%1' is not an archived job of this hot folder.")
                .arg(source));

    // Keeps the archived name where it is free, so a second reprint of the same job gets another
    // name while the first still waits.
    const QString target = uniquePath(reprintFolder, QFileInfo(source).fileName());
    // The target is a free name; the copy is synced and linked in under it, never over one that
    // appeared meanwhile, before the reprint is reported queued.
    if (source.isEmpty()
        || !talv::plugins::copyFileDurably(source, target, nullptr, talv::plugins::DurablePlacement::NewName))
        return refuse(
            result, QStringLiteral("Could not queue reprint job from '%1' to '%2'.").arg(source, target));

    result.metadata.insert(QStringLiteral("queuedReprintPath"), target);
    // Once the request has been filed, processJob() replaces this status with "done";
    // queuedReprintPath remains to show that a copy was queued.
    result.metadata.insert(QStringLiteral("queueStatus"), QStringLiteral("reprint-queued"));
    return true;
}

// Writes one JSON file per attempt. Logging is best effort: result is constant here, so a record
// that cannot be written does not change the outcome of the job.
void HotfolderAutomationPlugin::writeProductionLog(const AutomationJob &job, const AutomationResult &result)
{
    // Without a workspace there is no logs folder to write to.
    if (job.folder.isEmpty())
        return;
    const QString logsFolder = logsDirPath(job.folder);
    if (!QFileInfo(logsFolder).isDir() && !QDir().mkpath(logsFolder))
        return;

    // Eight date digits, "T", nine time digits down to the millisecond and "Z", all in UTC. The
    // stamp has no colons, so it can be part of a file name, and the names of one job's records
    // sort by time.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString jobId = job.jobId.isEmpty() ? QStringLiteral("hotfolder-job") : job.jobId;
    // Two attempts of one job within the same millisecond would share a name, so uniquePath() has
    // to tell them apart.
    const QString path = uniquePath(logsFolder, jobId + QLatin1Char('-') + stamp + QStringLiteral(".json"));

    // A job held back because it is still being written has no queueStatus yet, so its status
    // comes from the success flag and reads "error", although the file stays in its folder.
    const QString status = result.metadata.contains(QStringLiteral("queueStatus"))
        ? result.metadata.value(QStringLiteral("queueStatus")).toString()
        : (result.success ? QStringLiteral("done") : QStringLiteral("error"));
    QJsonObject record;
    record.insert(QStringLiteral("eventId"), stamp);
    // The clock is read a second time, so this value can lie slightly after the one in eventId.
    record.insert(
        QStringLiteral("timestampUtc"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    record.insert(QStringLiteral("automationType"), QStringLiteral("hotfolder"));
    // The id exactly as the job gave it, possibly empty; the substitute "hotfolder-job" appears
    // only in the file name.
    record.insert(QStringLiteral("jobId"), job.jobId);
    record.insert(QStringLiteral("inputPath"), job.inputPath);
    record.insert(QStringLiteral("processingPath"), result.processingPath);
    record.insert(QStringLiteral("archivePath"), result.archivePath);
    record.insert(QStringLiteral("success"), result.success);
    record.insert(QStringLiteral("status"), status);
    record.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(result.warnings));
    record.insert(QStringLiteral("errors"), QJsonArray::fromStringList(result.errors));
    // The metadata goes in whole, so whatever a validator adds to the result also reaches the log.
    record.insert(QStringLiteral("metadata"), QJsonObject::fromVariantMap(result.metadata));

    // Written through a temporary sibling, so a record is either whole or absent.
    talv::plugins::writeFileDurably(path, QJsonDocument(record).toJson(QJsonDocument::Indented));
}
