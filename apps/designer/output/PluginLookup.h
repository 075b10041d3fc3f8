#pragma once

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace talv::plugins {
class ICalibrationPlugin;
class IExportPlugin;
class IImportPlugin;
class IPrintBackendPlugin;
class IPrinterProfilePlugin;
class IValidationPlugin;
} // namespace talv::plugins

namespace quorvel {

// The plug-in host of one command: logger, context and manager, built in that order and torn
// down in reverse, so the manager shuts its plug-ins down before the logger goes. Nothing is
// kept between commands; interface pointers found through it die with it.
struct CommandPluginHost
{
    CommandPluginHost()
        : context(&logger)
        , manager(&context)
    { }

    MainWindowExportLogger logger;
    MainWindowPluginContext context;
    talv::plugins::PluginManager manager;
};

// Lookups by manifest id: for each folder in order, scan and load it, then take the first
// loaded plug-in (over all folders loaded so far) whose id matches exactly; its cast to the
// interface decides, also when that cast is null. Later folders are not scanned after a match.
talv::plugins::IImportPlugin *findImportPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders, const QString &id);
talv::plugins::IExportPlugin *findPdfExportPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders);
talv::plugins::IExportPlugin *findExportPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders, const QString &id);
talv::plugins::IPrintBackendPlugin *findPrintBackendPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders, const QString &id);
talv::plugins::IValidationPlugin *findValidationPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders, const QString &id);
talv::plugins::ICalibrationPlugin *findCalibrationPlugin(
    talv::plugins::PluginManager *manager, const QStringList &folders, const QString &id);

// The printer-profile plug-ins the manager has already loaded, by printer model; a model listed
// by two plug-ins goes to the one loaded later. Scans nothing.
QMap<QString, talv::plugins::IPrinterProfilePlugin *> printerProfilePluginsByModel(
    talv::plugins::PluginManager *manager);

// The logger's "WARN  " and "ERROR " lines, in order.
QStringList loggerProblemLines(const MainWindowExportLogger &logger);

} // namespace quorvel
