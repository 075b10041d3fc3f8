/*
 * Ties the shared folder workflow to four fixed state folders and to the automation type of the
 * plug-in's catalogue row. Preparing, listing and processing go through m_workflow, which holds
 * the plug-in's patterns and wording. The static helpers need no plug-in instance and pass
 * straight to the workflow class or to a separate mover.
 */
#include "AutomationIntakePlugin.h"

namespace talv {
namespace plugins {

namespace {

const QString incomingFolder = QStringLiteral("incoming");

QList<AutomationFolder> intakeFolders()
{
    // prepareWorkspace() creates the folders in this order. The names must equal those that
    // AutomationFolderWorkflow claims into and files under, or its moves would go to folders that
    // were not prepared.
    return {
        { incomingFolder, QStringLiteral("incomingDir") },
        { QStringLiteral("processing"), QStringLiteral("processingDir") },
        { QStringLiteral("done"), QStringLiteral("doneDir") },
        { QStringLiteral("error"), QStringLiteral("errorDir") },
    };
}

// The one wording of a failed move of every intake plug-in.
AutomationWorkflowMessages moveMessages()
{
    AutomationWorkflowMessages messages;
    messages.moveFailed = QStringLiteral("Could not move '%1' to '%2'.");
    return messages;
}

} // namespace

// The production base is constructed before the members, so row() can be asked while m_workflow is
// being initialised. The type it gives also decides whether the workflow filters "incoming" by
// format.
AutomationIntakePlugin::AutomationIntakePlugin(const char *pluginId, const QStringList &patterns,
    const QString &sourceFormat, const AutomationWorkflowMessages &messages)
    : ProductionPlugin(pluginId)
    , m_workflow(intakeFolders(), patterns, messages, AutomationMoveMode::RenameOnly,
          QString::fromLatin1(row().automationType))
    , m_sourceFormat(sourceFormat)
{ }

QString AutomationIntakePlugin::automationType() const
{
    return QString::fromLatin1(row().automationType);
}

bool AutomationIntakePlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return m_workflow.prepareWorkspace(workspacePath, result);
}

QList<AutomationJob> AutomationIntakePlugin::pendingJobs(const QString &workspacePath) const
{
    // The map becomes the metadata of each listed job.
    return m_workflow.listFolder(
        workspacePath, incomingFolder, { { QStringLiteral("sourceFormat"), m_sourceFormat } });
}

QString AutomationIntakePlugin::incomingDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, incomingFolder);
}

QString AutomationIntakePlugin::processingDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("processing"));
}

QString AutomationIntakePlugin::doneDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("done"));
}

QString AutomationIntakePlugin::errorDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("error"));
}

QString AutomationIntakePlugin::uniquePath(const QString &folder, const QString &fileName)
{
    return AutomationFolderWorkflow::uniquePath(folder, fileName);
}

// With no instance to ask, it builds one workflow without patterns or intake type at the first
// call and keeps it for later ones. The mover is const and the outcome goes into the caller's
// result, so calls leave nothing behind in it.
bool AutomationIntakePlugin::moveFile(const QString &source, const QString &target, AutomationResult &result)
{
    // Moves need only the folders and the wording of a failed move.
    static const AutomationFolderWorkflow mover(
        intakeFolders(), {}, moveMessages(), AutomationMoveMode::RenameOnly);
    return mover.moveFile(source, target, result);
}

bool AutomationIntakePlugin::processJsonJob(
    const AutomationJob &job, AutomationResult &result, const AutomationFolderWorkflow::Check &check)
{
    return m_workflow.processJsonJob(
        job, result,
        [this](const QString &workspacePath, AutomationResult &scratch) {
            // A virtual call, so a plug-in that overrides prepareWorkspace() has its own version
            // run during the claim. The workflow uses the callback only until processJsonJob()
            // returns, so the captured pointer does not outlive the plug-in.
            return prepareWorkspace(workspacePath, scratch);
        },
        check);
}

} // namespace plugins
} // namespace talv
