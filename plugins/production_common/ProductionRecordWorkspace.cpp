/*
 * Creates the folders of a record workspace, lists the record files of one folder as jobs and
 * reads a single record into a JSON object. The input path of a listed job is what read() can be
 * given. Folders, pattern and texts are set once by the constructor and the methods are const, so
 * calls do not influence each other. Failures of prepare() and read() are reported as texts in the
 * caller's result.
 */
#include "ProductionRecordWorkspace.h"

#include "AutomationFileListing.h"

#include <talv/plugins/RegularFile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace talv {
namespace plugins {

namespace {

QString joined(const QString &workspacePath, const QString &folder)
{
    // Without a workspace the folder name stands alone and is relative to the current directory.
    if (workspacePath.isEmpty())
        return folder;
    return QDir(workspacePath).filePath(folder);
}

bool makeFolder(const QString &path)
{
    // An empty path counts as a failure. An existing folder is accepted as it is, so preparing a
    // workspace twice succeeds.
    return !path.isEmpty() && (QFileInfo(path).isDir() || QDir().mkpath(path));
}

} // namespace

ProductionRecordWorkspace::ProductionRecordWorkspace(
    const QStringList &folders, const QString &pattern, const Texts &texts)
    : m_folders(folders)
    , m_pattern(pattern)
    , m_texts(texts)
{ }

bool ProductionRecordWorkspace::prepare(const QString &workspacePath, AutomationResult &result) const
{
    // Leftovers of an earlier operation are dropped here, whereas read() only appends to the
    // result it gets.
    result = AutomationResult();
    if (!makeFolder(workspacePath)) {
        result.errors.append(m_texts.workspaceNotCreated);
        return false;
    }
    // Folders made before a failing one stay on disk.
    for (const QString &folder : m_folders) {
        if (!makeFolder(joined(workspacePath, folder))) {
            result.errors.append(m_texts.folderNotCreated.arg(folder));
            return false;
        }
    }
    result.success = true;
    result.metadata.insert(QStringLiteral("workspace"), workspacePath);
    result.metadata.insert(m_texts.readyKey, true);
    return true;
}

QList<AutomationJob> ProductionRecordWorkspace::list(const QString &workspacePath, const QString &folder,
    const QString &queueKey, const QString &queueValue) const
{
    QList<AutomationJob> jobs;
    const QFileInfoList files
        = listAutomationFiles(joined(workspacePath, folder), { m_pattern }, AutomationFileOrder::NewestFirst);
    for (const QFileInfo &file : files) {
        AutomationJob job;
        // Only the last suffix is cut: "order.v2.json" gives the job id "order.v2".
        job.jobId = file.completeBaseName();
        job.inputPath = file.absoluteFilePath();
        job.folder = workspacePath;
        job.metadata.insert(queueKey, queueValue);
        jobs.append(job);
    }
    return jobs;
}

QJsonObject ProductionRecordWorkspace::read(const QString &path, AutomationResult &result) const
{
    // A record of a workspace folder that others write into: a regular file of a record's size.
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes)) {
        result.errors.append(m_texts.fileNotOpened.arg(path));
        return QJsonObject();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON is not enough: an array such as [1] parses without error and is refused by the
    // second test.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.errors.append(m_texts.notAnObject.arg(path));
        return QJsonObject();
    }
    return document.object();
}

QString ProductionRecordWorkspace::processedAt()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

double recordNumber(const QJsonValue &value, double defaultValue)
{
    // Text is not converted: the JSON string "12" gives the default, the number 12 gives 12.0.
    return value.isDouble() ? value.toDouble() : defaultValue;
}

} // namespace plugins
} // namespace talv
