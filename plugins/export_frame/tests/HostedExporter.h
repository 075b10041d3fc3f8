#pragma once

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <memory>

namespace prepresstest {

// An export plug-in as the designer gets it: discovered in the build tree's plug-in folder and
// loaded by the real host, with a main-window logger (or no logger at all).
struct HostedExporter
{
    explicit HostedExporter(const QString &pluginId, bool withLogger = true)
        : context(withLogger ? &logger : nullptr)
        , manager(std::make_unique<talv::plugins::PluginManager>(&context))
    {
        QList<talv::plugins::PluginManager::PluginInfo> entries
            = manager->scanDirectory(QDir(QStringLiteral(TALV_PLUGINS_DIR)));
        for (talv::plugins::PluginManager::PluginInfo &candidate : entries) {
            if (candidate.manifest.id == pluginId) {
                entry = candidate;
                if (manager->loadPlugin(entry))
                    exporter = talv::plugins::pluginInterface<talv::plugins::IExportPlugin>(entry.instance);
            }
        }
    }

    // The lines logged since the last call, "INFO  ", "WARN  " or "ERROR " and the message.
    QStringList takeLines()
    {
        const QStringList all = logger.lines();
        const QStringList fresh = all.mid(taken);
        taken = all.size();
        return fresh;
    }

    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context;
    std::unique_ptr<talv::plugins::PluginManager> manager;
    talv::plugins::PluginManager::PluginInfo entry;
    talv::plugins::IExportPlugin *exporter = nullptr;
    int taken = 0;
};

// Runs a checker and returns its standard output; exitCode is -1 when it could not run.
inline QByteArray runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
    QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(60000);
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

inline QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace prepresstest
