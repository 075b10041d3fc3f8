#pragma once

#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace talv {
namespace plugins {

// One state folder directly under a workspace and the preparation's metadata key for its path.
struct AutomationFolder
{
    QString name; // "incoming"
    QString metadataKey; // "incomingDir"
};

// A plug-in's own wording of the workflow's failures.
struct AutomationWorkflowMessages
{
    QString workspaceRequired;
    QString folderNotCreated; // %1: the folder's relative name
    QString inputPathRequired;
    QString inputFileMissing;
    QString readFailed;
    QString invalidJson;
    QString moveFailed; // %1: source path, %2: target path
};

// How a job file changes folder.
enum class AutomationMoveMode {
    // Rename; where that is impossible (another file system), copy and then delete the source.
    RenameOrCopy,
    // Rename only; the target's folder is created first.
    RenameOnly,
};

// The folder workflow that the intake plug-ins share: a job's state is the folder under the
// workspace that holds its file. A file is claimed by moving it into "processing" and filed by
// moving it into "done" or "error", always under a name that nothing occupies, so a move never
// replaces another job's file.
class AutomationFolderWorkflow
{
public:
    // `intakeType`, when it names one of the intakes that share an "incoming" folder (see
    // AutomationIntakeFormats.h), makes the listing and the claim of "incoming" take only that
    // intake's own files and leave the others where they are.
    AutomationFolderWorkflow(const QList<AutomationFolder> &folders, const QStringList &patterns,
        const AutomationWorkflowMessages &messages, AutomationMoveMode moveMode,
        const QString &intakeType = QString());

    const QList<AutomationFolder> &folders() const { return m_folders; }
    const QStringList &patterns() const { return m_patterns; }
    const AutomationWorkflowMessages &messages() const { return m_messages; }

    // The workspace joined with a folder's relative name; creates nothing.
    static QString folderPath(const QString &workspacePath, const QString &folderName);

    // Creates every folder (with missing parents) in table order and reports their paths. Stops
    // at the first folder that cannot be created; the ones made before stay.
    bool prepareWorkspace(const QString &workspacePath, AutomationResult &result) const;

    // The waiting files of one folder under the workspace, in name order, as jobs carrying
    // `metadata`. Creates and changes nothing.
    QList<AutomationJob> listFolder(
        const QString &workspacePath, const QString &folderName, const QVariantMap &metadata) const;

    // A path in the folder for the file name that nothing occupies now: the name itself, else
    // "<complete base name>-<n>.<suffix>" for n = 1, 2, ...
    static QString uniquePath(const QString &folder, const QString &fileName);

    // Moves one file; an existing file at the target is never replaced. On failure appends the
    // move message and returns false, with the source where it was.
    bool moveFile(const QString &source, const QString &target, AutomationResult &result) const;

    // The plug-in's own preparation, run on the job's workspace with a scratch result.
    using Prepare = std::function<bool(const QString &workspacePath, AutomationResult &scratch)>;

    // The guards, the preparation and the claim into "processing". On success sets
    // processingPath. On failure the file has not moved and the errors say why; a file of the
    // shared "incoming" folder that another intake takes in is one such failure.
    bool claim(const AutomationJob &job, AutomationResult &result, const Prepare &prepare) const;

    // Reads the claimed file (processingPath) whole; false with the read message.
    bool readClaimed(AutomationResult &result, QByteArray &content) const;

    // The content as a JSON object; false with the invalid-JSON message and "parseError".
    bool parseObject(const QByteArray &content, QJsonObject &object, AutomationResult &result) const;

    // Moves the claimed file to its free path in "done" or "error" of the workspace; `target`
    // receives that path even when the move fails.
    bool fileClaimed(const QString &workspacePath, const QString &folderName, AutomationResult &result,
        QString &target) const;

    // Files the claimed file under "error"; archivePath names the target even if the move failed.
    void archiveToError(const QString &workspacePath, AutomationResult &result) const;

    // Files the claimed file under "done"; on success sets archivePath, "jobId" and success.
    bool archiveToDone(const AutomationJob &job, AutomationResult &result) const;

    // The middle step of a JSON plug-in: its verdict on the parsed object, given the file's text
    // as well. result.processingPath names the claimed file.
    using Check = std::function<bool(const QJsonObject &document, const QByteArray &content, AutomationResult &result)>;

    // The whole life of one JSON job file: claim, read, parse, check, then "done" or "error".
    bool processJsonJob(
        const AutomationJob &job, AutomationResult &result, const Prepare &prepare, const Check &check) const;

private:
    QList<AutomationFolder> m_folders;
    QStringList m_patterns;
    AutomationWorkflowMessages m_messages;
    AutomationMoveMode m_moveMode;
    QString m_intakeType;
};

// Renames a file or folder, refusing to replace anything at the target and never copying.
bool renameWithoutReplacing(const QString &source, const QString &target);

} // namespace plugins
} // namespace talv
