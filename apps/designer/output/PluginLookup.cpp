/*
 * Finds plug-ins for the output commands and picks the problem lines out of their log. The typed
 * lookups share one template that scans and loads folder after folder through the caller's
 * manager, so a lookup changes what that manager has loaded. The printer-profile map, by contrast,
 * reads just what is loaded already, so loading has to come first. The pointers handed out belong
 * to the manager's plug-ins and are not for the caller to delete.
 */
#include "PluginLookup.h"

#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IValidationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>

using talv::plugins::PluginManager;

namespace quorvel {

namespace {

// Null means no manager, no plug-in with the id, or one that lacks the interface; callers cannot
// tell these apart.
template<typename Interface>
Interface *findPlugin(PluginManager *manager, const QStringList &folders, const QString &id)
{
    if (!manager)
        return nullptr;
    for (const QString &folder : folders) {
        QList<PluginManager::PluginInfo> entries = manager->scanDirectory(QDir(folder));
        manager->loadPlugins(entries);
        const QList<PluginManager::PluginInfo> loaded = manager->loadedPlugins();
        for (const PluginManager::PluginInfo &entry : loaded) {
            // An entry without an instance is passed over, so a usable plug-in with the same id
            // can still be found further on.
            if (entry.manifest.id == id && entry.instance)
                return talv::plugins::pluginInterface<Interface>(entry.instance);
        }
    }
    return nullptr;
}

} // namespace

talv::plugins::IImportPlugin *findImportPlugin(
    PluginManager *manager, const QStringList &folders, const QString &id)
{
    return findPlugin<talv::plugins::IImportPlugin>(manager, folders, id);
}

talv::plugins::IExportPlugin *findPdfExportPlugin(PluginManager *manager, const QStringList &folders)
{
    return findPlugin<talv::plugins::IExportPlugin>(
        manager, folders, QStringLiteral("com.talv.plugins.export.pdf"));
}

talv::plugins::IExportPlugin *findExportPlugin(
    PluginManager *manager, const QStringList &folders, const QString &id)
{
    return findPlugin<talv::plugins::IExportPlugin>(manager, folders, id);
}

talv::plugins::IPrintBackendPlugin *findPrintBackendPlugin(
    PluginManager *manager, const QStringList &folders, const QString &id)
{
    return findPlugin<talv::plugins::IPrintBackendPlugin>(manager, folders, id);
}

talv::plugins::IValidationPlugin *findValidationPlugin(
    PluginManager *manager, const QStringList &folders, const QString &id)
{
    return findPlugin<talv::plugins::IValidationPlugin>(manager, folders, id);
}

talv::plugins::ICalibrationPlugin *findCalibrationPlugin(
    PluginManager *manager, const QStringList &folders, const QString &id)
{
    return findPlugin<talv::plugins::ICalibrationPlugin>(manager, folders, id);
}

QMap<QString, talv::plugins::IPrinterProfilePlugin *> printerProfilePluginsByModel(PluginManager *manager)
{
    QMap<QString, talv::plugins::IPrinterProfilePlugin *> byModel;
    if (!manager)
        return byModel;
    const QList<PluginManager::PluginInfo> loaded = manager->loadedPlugins();
    for (const PluginManager::PluginInfo &entry : loaded) {
        if (entry.manifest.type != QLatin1String("printer-profile") || !entry.instance)
            continue;
        // The type in the manifest is just a claim; the cast confirms it, and a plug-in that fails
        // it is left out.
        auto *profiles = talv::plugins::pluginInterface<talv::plugins::IPrinterProfilePlugin>(entry.instance);
        if (!profiles)
            continue;
        // A plug-in that throws here offers no models.
        QStringList models;
        talv::plugins::guardPluginCall([&] { models = profiles->printerModels(); });
        // If one plug-in lists models X and Y and a later one lists Y, X stays with the first and
        // Y goes to the second.
        for (const QString &model : models)
            byModel.insert(model, profiles);
    }
    return byModel;
}

// Levels are matched at the start of the line with their padding, six characters each, so a
// message that merely mentions an error further on is not taken.
QStringList loggerProblemLines(const MainWindowExportLogger &logger)
{
    QStringList problems;
    for (const QString &line : logger.lines()) {
        if (line.startsWith(QLatin1String("WARN  ")) || line.startsWith(QLatin1String("ERROR ")))
            problems.append(line);
    }
    return problems;
}

} // namespace quorvel
