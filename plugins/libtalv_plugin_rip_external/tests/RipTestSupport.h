#pragma once

// Shared by the RIP bridge tests: the bridge loaded through the real plug-in host, and a folder
// of stand-in RIP programs that log their arguments.
#include "HostedPlugin.h"

#include <talv/plugins/IRipPlugin.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace riptest {

inline const char *pluginId()
{
    return "com.talv.plugins.rip.external";
}

struct HostedRip : talv::plugins::testing::HostedPlugin<talv::plugins::IRipPlugin>
{
    HostedRip()
        : HostedPlugin(QLatin1String(pluginId()))
        , rip(plugin)
    { }

    talv::plugins::IRipPlugin *rip;
};

// Every variable the bridge or the stand-ins read starts unset in each test.
inline void clearEnvironment()
{
    for (const char *name :
        { "TALV_RIP_ENGINE", "TALV_KORVAX_RENDER", "TALV_KORVAX_PCL_INFO", "STANDIN_LOG" })
        qunsetenv(name);
    const QStringList all = QProcessEnvironment::systemEnvironment().keys();
    for (const QString &name : all) {
        if (name.startsWith(QLatin1String("STANDIN_")))
            qunsetenv(name.toLatin1().constData());
    }
}

// Links named like the real programs, all to the one stand-in, and the log they append to.
class Standins
{
public:
    Standins()
    {
        const QString program = QStringLiteral(TALV_TEST_BIN_DIR "/talv_rip_standin");
        for (const char *name : { "korvax-render", "korvax-pcl-info", "rip-engine" })
            QFile::link(program, path(name));
        qputenv("STANDIN_LOG", QFile::encodeName(logPath()));
    }

    QString folder() const { return m_dir.path(); }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QString logPath() const { return m_dir.filePath(QStringLiteral("calls.log")); }

    // One entry per run: the program's name and its arguments.
    QList<QStringList> calls() const
    {
        QList<QStringList> list;
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return list;
        const QList<QByteArray> lines = log.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                list.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
        }
        return list;
    }

private:
    QTemporaryDir m_dir;
};

// Puts the folder first on the search path for the lifetime of the object.
class SearchPath
{
public:
    explicit SearchPath(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_old);
    }
    ~SearchPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

using talv::plugins::testing::readJsonObject;

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline talv::plugins::RipResult staleResult()
{
    talv::plugins::RipResult result;
    result.success = true;
    result.outputPath = QStringLiteral("/stale");
    result.logPath = QStringLiteral("/stale.log");
    result.warnings = QStringList { QStringLiteral("stale warning") };
    result.errors = QStringList { QStringLiteral("stale error") };
    result.metadata.insert(QStringLiteral("stale"), true);
    return result;
}

} // namespace riptest
