/*
 * Carries a job file through state folders by moving it. claim() checks the job, has the workspace
 * prepared and moves the file into "processing"; readClaimed() and parseObject() then work on the
 * moved file, and archiveToDone() or archiveToError() moves it on. processJsonJob() runs these
 * steps in that order. The place of the claimed file travels in result.processingPath, so claim()
 * has to succeed before the later steps. The workflow object itself holds only configuration; what
 * changes is the file system and the result passed in.
 */
#include "AutomationFolderWorkflow.h"

#include "AutomationFileListing.h"
#include "AutomationIntakeFormats.h"

#include <talv/plugins/DurableFile.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdio.h>

namespace talv {
namespace plugins {

namespace {

const QString incomingFolder = QStringLiteral("incoming");
const QString processingFolder = QStringLiteral("processing");
const QString doneFolder = QStringLiteral("done");
const QString errorFolder = QStringLiteral("error");

// Answers false so that a caller can record the message and leave in one return statement.
bool fail(AutomationResult &result, const QString &message)
{
    result.errors.append(message);
    return false;
}

} // namespace

bool renameWithoutReplacing(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    // The kernel tests the target and renames in one step, so a file that turns up there after
    // uniquePath() chose the name makes the call fail instead of being replaced.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two codes say that the flag or the call is not supported. Other errors are final, such
    // as EEXIST for an occupied target or EXDEV for another file system.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
        // A file system without the flag: fall through to the checked rename.
#elif defined(Q_OS_MACOS)
    return ::renamex_np(from.constData(), to.constData(), RENAME_EXCL) == 0;
#endif
    // A plain rename() replaces an existing file without a word, hence the test first. exists()
    // follows links, so a dangling link needs the second question.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

AutomationFolderWorkflow::AutomationFolderWorkflow(const QList<AutomationFolder> &folders,
    const QStringList &patterns, const AutomationWorkflowMessages &messages, AutomationMoveMode moveMode,
    const QString &intakeType)
    : m_folders(folders)
    , m_patterns(patterns)
    , m_messages(messages)
    , m_moveMode(moveMode)
    , m_intakeType(intakeType)
{ }

QString AutomationFolderWorkflow::folderPath(const QString &workspacePath, const QString &folderName)
{
    // An empty workspace is the current folder, never the root.
    if (workspacePath.isEmpty())
        return folderName;
    if (workspacePath.endsWith(QLatin1Char('/')))
        return workspacePath + folderName;
    return workspacePath + QLatin1Char('/') + folderName;
}

bool AutomationFolderWorkflow::prepareWorkspace(const QString &workspacePath, AutomationResult &result) const
{
    // Drops whatever the caller's result held, so errors and paths of an earlier run do not mix
    // with this one.
    result = AutomationResult();
    if (workspacePath.isEmpty())
        return fail(result, m_messages.workspaceRequired);

    for (const AutomationFolder &folder : m_folders) {
        const QString path = folderPath(workspacePath, folder.name);
        // mkpath also answers true for a link to a folder; a file in the way fails.
        if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
            return fail(result, m_messages.folderNotCreated.arg(folder.name));
    }
    // A second loop, so that paths are reported only once all the folders exist; a failed
    // preparation returns without any.
    for (const AutomationFolder &folder : m_folders)
        result.metadata.insert(folder.metadataKey, folderPath(workspacePath, folder.name));
    result.success = true;
    return true;
}

QList<AutomationJob> AutomationFolderWorkflow::listFolder(
    const QString &workspacePath, const QString &folderName, const QVariantMap &metadata) const
{
    QList<AutomationJob> jobs;
    const QFileInfoList files
        = listAutomationFiles(folderPath(workspacePath, folderName), m_patterns, AutomationFileOrder::ByName);
    // The format filter concerns "incoming" alone, where several intakes may meet. For an intake
    // of the shared table it opens each listed file to read its format; the other folders are
    // listed by name only.
    const bool shared = folderName == incomingFolder && !m_intakeType.isEmpty();
    for (const QFileInfo &file : files) {
        if (shared && !intakeClaimsFile(m_intakeType, file.absoluteFilePath()))
            continue;
        AutomationJob job;
        // Only the last suffix is dropped: "order.api.json" gives the id "order.api".
        job.jobId = file.completeBaseName();
        job.inputPath = file.absoluteFilePath();
        job.folder = workspacePath;
        job.metadata = metadata;
        jobs.append(job);
    }
    return jobs;
}

QString AutomationFolderWorkflow::uniquePath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(fileName);
    const QFileInfo name(fileName);
    // With "a.api.json" taken, the base "a.api" and the suffix "json" give "a.api-1.json", then
    // "a.api-2.json".
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix();
    // exists() answers false for a dangling link, which still occupies the name.
    for (qint64 n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(QStringLiteral("%1-%2.%3").arg(base, QString::number(n), suffix));
    // Free only at the moment of the check, which is why the rename looks at the target again.
    return candidate;
}

bool AutomationFolderWorkflow::moveFile(
    const QString &source, const QString &target, AutomationResult &result) const
{
    // The answer is not needed here: without the folder the rename below fails and reports the
    // move.
    if (m_moveMode == AutomationMoveMode::RenameOnly)
        QDir().mkpath(QFileInfo(target).absolutePath());

    // A claim or an archive is answered for: its folders are synced before that.
    const auto synced = [&] {
        // The target's folder comes first, so that the new entry is synced before the
        // disappearance of the old one.
        talv::plugins::syncFolder(QFileInfo(target).absolutePath());
        talv::plugins::syncFolder(QFileInfo(source).absolutePath());
        return true;
    };
    if (renameWithoutReplacing(source, target))
        return synced();

    // Tried after a rename that failed for whatever reason. In RenameOnly mode, or when the source
    // is a folder or gone, control goes straight to the failure message.
    if (m_moveMode == AutomationMoveMode::RenameOrCopy && QFileInfo(source).isFile()) {
        // Copied without replacing, synced and linked in; the source goes only once it is there.
        if (talv::plugins::copyFileDurably(
                source, target, nullptr, talv::plugins::DurablePlacement::NewName)) {
            if (QFile::remove(source))
                return synced();
            // A source that stays would be taken in a second time; keep the one file there is.
            QFile::remove(target);
        }
    }
    return fail(result, m_messages.moveFailed.arg(source, target));
}

bool AutomationFolderWorkflow::claim(
    const AutomationJob &job, AutomationResult &result, const Prepare &prepare) const
{
    if (job.inputPath.isEmpty())
        return fail(result, m_messages.inputPathRequired);
    if (job.folder.isEmpty())
        return fail(result, m_messages.workspaceRequired);
    if (!QFileInfo(job.inputPath).isFile())
        return fail(result, m_messages.inputFileMissing);
    // Both paths are resolved through links, so a workspace reached by two spellings still
    // compares equal. canonicalFilePath() is empty for a folder that does not exist, and the check
    // is then skipped. A job file lying outside "incoming" is not held to the format rule.
    const QString incoming = QFileInfo(folderPath(job.folder, incomingFolder)).canonicalFilePath();
    if (!m_intakeType.isEmpty() && !incoming.isEmpty()
        && QFileInfo(QFileInfo(job.inputPath).canonicalFilePath()).absolutePath() == incoming
        && !intakeClaimsFile(m_intakeType, job.inputPath))
        return fail(result, leftForAnotherIntakeMessage(job.inputPath));

    // prepareWorkspace() clears the result it is given and sets success on it. The scratch object
    // keeps both away from the job's own result, which must not report success before the file is
    // processed; only the errors are taken over.
    AutomationResult scratch;
    if (!prepare(job.folder, scratch)) {
        result.errors = scratch.errors;
        return false;
    }

    const QString target
        = uniquePath(folderPath(job.folder, processingFolder), QFileInfo(job.inputPath).fileName());
    if (!moveFile(job.inputPath, target, result))
        return false;
    // From here on job.inputPath no longer names the file, and later steps must use this path. Its
    // name can differ too: "job.json" becomes "job-1.json" when "processing" already holds a
    // "job.json".
    result.processingPath = target;
    return true;
}

bool AutomationFolderWorkflow::readClaimed(AutomationResult &result, QByteArray &content) const
{
    // Claimed from a folder that others drop files into: a regular file of a job's size only.
    QString reason;
    if (!talv::plugins::readRegularFile(
            result.processingPath, talv::plugins::kMaxSharedJobFileBytes, &content, &reason)) {
        // The errors carry the plug-in's wording, while the technical reason goes into the
        // metadata.
        result.metadata.insert(QStringLiteral("readError"), reason);
        return fail(result, m_messages.readFailed);
    }
    return true;
}

bool AutomationFolderWorkflow::parseObject(
    const QByteArray &content, QJsonObject &object, AutomationResult &result) const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // A document whose top level is an array is refused as well, although it parses without error.
    // The caller's object stays untouched on failure.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.errors.append(m_messages.invalidJson);
        result.metadata.insert(QStringLiteral("parseError"), parseError.errorString());
        return false;
    }
    object = document.object();
    return true;
}

bool AutomationFolderWorkflow::fileClaimed(
    const QString &workspacePath, const QString &folderName, AutomationResult &result, QString &target) const
{
    // The name comes from the claimed file, so a number gained in "processing" stays: "job-1.json"
    // is filed as "job-1.json", or as "job-1-1.json" if that is taken.
    target = uniquePath(folderPath(workspacePath, folderName), QFileInfo(result.processingPath).fileName());
    return moveFile(result.processingPath, target, result);
}

void AutomationFolderWorkflow::archiveToError(const QString &workspacePath, AutomationResult &result) const
{
    QString target;
    // The job has failed already, so the answer is not used; a failed move adds its message after
    // the first error.
    fileClaimed(workspacePath, errorFolder, result, target);
    result.archivePath = target;
}

bool AutomationFolderWorkflow::archiveToDone(const AutomationJob &job, AutomationResult &result) const
{
    QString target;
    if (!fileClaimed(job.folder, doneFolder, result, target))
        return false;
    result.archivePath = target;
    result.metadata.insert(QStringLiteral("jobId"), job.jobId);
    // Reached only once the file lies in "done". If that move fails, the file stays in
    // "processing".
    result.success = true;
    return true;
}

bool AutomationFolderWorkflow::processJsonJob(
    const AutomationJob &job, AutomationResult &result, const Prepare &prepare, const Check &check) const
{
    result = AutomationResult();
    // A failed claim has not moved the file, so there is nothing to file under "error".
    if (!claim(job, result, prepare))
        return false;

    QByteArray content;
    QJsonObject document;
    // The order matters: each step needs the output of the one before, and the first failure skips
    // the rest. The check shares this result and must leave processingPath alone, because the
    // archiving reads it afterwards.
    if (!readClaimed(result, content) || !parseObject(content, document, result)
        || !check(document, content, result)) {
        archiveToError(job.folder, result);
        return false;
    }
    return archiveToDone(job, result);
}

} // namespace plugins
} // namespace talv
