/*
 * Runs the three production commands of the Tools menu. Each passes the permission gate before
 * anything is built, then shows a dialog that lives on the stack through ProductionPrompter. The
 * job ticket also needs a label and loaded plug-ins before its dialog exists, and proof approval
 * needs its table filled first.
 */
#include "production/ProductionTools.h"

#include "production/ProductionPrompter.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicketDialog.h"
#include "production/ProofApprovalDialog.h"
#include "production/ShortRunAssistant.h"

#include "model/Model.h"
#include "operators/PermissionGate.h"
#include "output/PluginLookup.h"

#include <QDir>

namespace quorvel::production {

void runProductionJobTicket(const ProductionHost &host)
{
    if (!operators::requirePermission(
            host.window, QStringLiteral("production"), ProductionTexts::tr("Production Job Ticket")))
        return;
    const model::Model *model = host.currentModel();
    if (!model || !model->frame(QStringLiteral("0"))) {
        ProductionPrompter::current().message(host.window, QMessageBox::Information,
            ProductionTexts::tr("Production Job Ticket"),
            ProductionTexts::tr("Create or open a label before preparing a production ticket."));
        return;
    }

    // Declared before the dialog, so the dialog (and every plug-in pointer it holds) is gone
    // before the manager shuts the plug-ins down and unloads them.
    CommandPluginHost plugins;
    // Loading comes before the dialog is constructed, because its constructor takes the
    // printer-profile map from the plug-ins loaded by then; one loaded later would be missing from
    // the map.
    for (const QString &folder : host.pluginSearchPaths) {
        QList<talv::plugins::PluginManager::PluginInfo> found = plugins.manager.scanDirectory(QDir(folder));
        plugins.manager.loadPlugins(found);
    }
    ProductionTicketDialog dialog(host, &plugins.manager, host.window);
    ProductionPrompter::current().runDialog(&dialog);
}

void runProofApproval(const ProductionHost &host)
{
    if (!operators::requirePermission(
            host.window, QStringLiteral("approve-proof"), ProductionTexts::tr("Proof Approval")))
        return;
    ProofApprovalDialog dialog(host, host.window);
    // The constructor leaves the table and summary empty, so the queues are read here, before the
    // dialog is shown.
    dialog.refreshProofQueues();
    ProductionPrompter::current().runDialog(&dialog);
}

void runShortRunAssistant(const ProductionHost &host)
{
    if (!operators::requirePermission(
            host.window, QStringLiteral("production"), ProductionTexts::tr("Short Run Assistant")))
        return;
    ShortRunAssistant dialog(host, host.window);
    ProductionPrompter::current().runDialog(&dialog);
}

} // namespace quorvel::production
