#pragma once

#include "HostedPlugin.h"

#include <talv/plugins/IExportPlugin.h>

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace prepresstest {

using talv::plugins::testing::readJsonObject;

// An export plug-in as the designer gets it: discovered in the build tree's plug-in folder and
// loaded by the real host, with a main-window logger (or no logger at all).
struct HostedExporter : talv::plugins::testing::HostedPlugin<talv::plugins::IExportPlugin>
{
    explicit HostedExporter(const QString &pluginId, bool withLogger = true)
        : HostedPlugin(pluginId, withLogger)
        , exporter(plugin)
    { }

    // The lines logged since the last call, "INFO  ", "WARN  " or "ERROR " and the message.
    QStringList takeLines()
    {
        const QStringList all = logger.lines();
        const QStringList fresh = all.mid(taken);
        taken = all.size();
        return fresh;
    }

    talv::plugins::IExportPlugin *exporter;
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

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace prepresstest
