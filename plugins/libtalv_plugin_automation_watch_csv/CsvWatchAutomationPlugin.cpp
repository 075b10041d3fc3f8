#include "CsvWatchAutomationPlugin.h"

#include "AutomationFolderWorkflow.h"
#include "CsvWatchJob.h"

#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/TextFileEncoding.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <talv/plugins/DurableFile.h>

using talv::plugins::AutomationFolderWorkflow;
using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;

CsvWatchAutomationPlugin::CsvWatchAutomationPlugin()
    : AutomationIntakePlugin("com.talv.plugins.automation.watch_csv", { QStringLiteral("*.csv") },
        QStringLiteral("csv"),
        {
            QStringLiteral("CSV watch workspace path is required."),
            QStringLiteral("Could not create CSV watch folder '%1'."),
            QStringLiteral("CSV watch job input path is required."),
            QStringLiteral("CSV watch input file does not exist."),
            QStringLiteral("Could not read CSV watch input file."),
            QString(), // not JSON
            QStringLiteral("Could not move '%1' to '%2'."),
        })
{ }

QList<QStringList> CsvWatchAutomationPlugin::parseCsv(const QString &text)
{
    return talv::plugins::csvwatch::parseCsv(text);
}

bool CsvWatchAutomationPlugin::buildAutomationJobJson(
    const QList<QStringList> &rows, const QString &jobId, QJsonObject &job, AutomationResult &result)
{
    return talv::plugins::csvwatch::buildAutomationJobJson(rows, jobId, job, result);
}

QString CsvWatchAutomationPlugin::automationJsonFileName(const QString &csvFileName)
{
    return talv::plugins::csvwatch::automationJsonFileName(csvFileName);
}

namespace {

bool decodedRows(
    const QByteArray &content, const QString &fileName, QList<QStringList> &rows, AutomationResult &result)
{
    // Decoded as every other CSV road decodes it: by its byte-order mark, and refused whole
    // when it is not valid text, rather than turned into a job of replacement characters.
    QString text;
    QString invalid;
    if (!talv::plugins::decodeTextFile(content, &text, &invalid)) {
        result.errors.append(QStringLiteral("Could not read CSV watch input file %1: %2").arg(fileName, invalid));
        return false;
    }
    rows = talv::plugins::csvwatch::parseCsv(text);
    return true;
}

bool acceptedByTheRenderer(
    const QJsonObject &generated, const QString &jobPath, AutomationResult &result)
{
    // The renderer's own verdict on the job as it will lie in "done": a file whose job would
    // fail at render time is filed under error now, with the renderer's reason.
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = jobPath;
    const talv::plugins::AutomationJobVerdict verdict = talv::plugins::judgeAutomationJob(generated, options);
    if (verdict.accepted)
        return true;
    result.errors.append(verdict.message);
    return false;
}

} // namespace

bool CsvWatchAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = AutomationResult();
    const AutomationFolderWorkflow &flow = workflow();
    const auto prepare = [this](const QString &workspacePath, AutomationResult &scratch) {
        return prepareWorkspace(workspacePath, scratch);
    };
    if (!flow.claim(job, result, prepare))
        return false;

    // Named after the file as it arrived, not after its claimed name.
    const QString jobPath
        = uniquePath(doneDirPath(job.folder), automationJsonFileName(QFileInfo(job.inputPath).fileName()));
    QByteArray content;
    QList<QStringList> rows;
    QJsonObject generated;
    if (!flow.readClaimed(result, content) || !decodedRows(content, QFileInfo(job.inputPath).fileName(), rows, result)
        || !buildAutomationJobJson(rows, job.jobId, generated, result)
        || !acceptedByTheRenderer(generated, jobPath, result)) {
        flow.archiveToError(job.folder, result);
        return false;
    }

    // The job first, the CSV only once the job is in place: a CSV in "done" always has its job.
    // On disk for good (synced, put in place, the intake synced) before the CSV is filed as done.
    if (!talv::plugins::writeFileDurably(jobPath, QJsonDocument(generated).toJson(QJsonDocument::Indented))) {
        result.errors.append(QStringLiteral("Could not write generated automation job JSON."));
        flow.archiveToError(job.folder, result);
        return false;
    }

    QString archived;
    if (!flow.fileClaimed(job.folder, QStringLiteral("done"), result, archived)) {
        // The CSV stays claimed, so its job must not be there on its own either.
        QFile::remove(jobPath);
        return false;
    }

    result.success = true;
    result.archivePath = archived;
    QVariantMap &metadata = result.metadata;
    const QJsonObject rip = generated.value(QLatin1String("rip")).toObject();
    metadata.insert(QStringLiteral("format"), generated.value(QLatin1String("format")).toString());
    metadata.insert(QStringLiteral("jobId"), job.jobId);
    metadata.insert(QStringLiteral("generatedAutomationJobPath"), jobPath);
    metadata.insert(QStringLiteral("automationJobId"), generated.value(QLatin1String("jobId")).toString());
    metadata.insert(QStringLiteral("template"), generated.value(QLatin1String("template")).toString());
    metadata.insert(QStringLiteral("printer"), generated.value(QLatin1String("printer")).toString());
    metadata.insert(QStringLiteral("quantity"), generated.value(QLatin1String("quantity")).toInt());
    metadata.insert(
        QStringLiteral("recordCount"), qint64(generated.value(QLatin1String("data")).toArray().size()));
    metadata.insert(QStringLiteral("whiteMode"), rip.value(QLatin1String("whiteMode")).toString());
    metadata.insert(QStringLiteral("screening"), rip.value(QLatin1String("screening")).toString());
    metadata.insert(QStringLiteral("outputRoute"), generated.value(QLatin1String("outputRoute")).toString());
    return true;
}
