#pragma once

// Test support: a plug-in as the designer gets it, and checks of what the host sees of it.
// Include from a QtTest program that links talv_plugin_testing.

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IRipPlugin.h>
#include <talv/plugins/IValidationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace talv {
namespace plugins {
namespace testing {

// Keeps what a plug-in logs as "INFO text", "WARN text" and "ERROR text" lines, in a list the
// test may clear between calls.
class RecordingLogger : public ILogger
{
public:
    void info(const QString &message) override { lines.append(QStringLiteral("INFO ") + message); }
    void warning(const QString &message) override { lines.append(QStringLiteral("WARN ") + message); }
    void error(const QString &message) override { lines.append(QStringLiteral("ERROR ") + message); }

    QStringList lines;
};

// One plug-in as the designer gets it: discovered in a plug-in folder (by default the build
// tree's), loaded by the real host with a main-window context (with a logger, or none), and cast
// to the interface the test asks for. The plug-ins named in loadedWith are handed to the host in
// the same call, after this one, so that the host itself orders them by their dependencies.
// Destroying the manager shuts them down.
//
// Logger is the main window's (lines "INFO  text") unless the test keeps RecordingLogger's.
template<class Interface = IPlugin, class Logger = quorvel::MainWindowExportLogger> struct HostedPlugin
{
    explicit HostedPlugin(const QString &pluginId, bool withLogger = true,
        const QString &folder = QStringLiteral(TALV_PLUGINS_DIR), const QStringList &loadedWith = {})
        : context(withLogger ? &logger : nullptr)
        , manager(std::make_unique<PluginManager>(&context))
    {
        QList<PluginManager::PluginInfo> wanted;
        QList<PluginManager::PluginInfo> others;
        for (const PluginManager::PluginInfo &candidate : manager->scanDirectory(QDir(folder))) {
            if (candidate.manifest.id == pluginId)
                wanted.append(candidate);
            else if (loadedWith.contains(candidate.manifest.id))
                others.append(candidate);
        }
        wanted += others;
        manager->loadPlugins(wanted);
        for (const PluginManager::PluginInfo &candidate : std::as_const(wanted)) {
            if (candidate.manifest.id == pluginId)
                entry = candidate;
        }
        plugin = pluginInterface<Interface>(entry.instance);
    }

    bool isLoaded() const { return entry.state == PluginManager::Loaded && entry.instance; }
    template<class Other> Other *as() const { return pluginInterface<Other>(entry.instance); }
    Interface *operator->() const { return plugin; }

    Logger logger;
    quorvel::MainWindowPluginContext context;
    std::unique_ptr<PluginManager> manager;
    PluginManager::PluginInfo entry;
    // Null when the plug-in did not load or does not answer the interface.
    Interface *plugin = nullptr;
};

// The object of a JSON file; empty when it cannot be read.
inline QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The plugin.json of a plug-in's source folder ("libtalv_plugin_export_zpl").
inline QJsonObject sourceManifest(const QString &folder)
{
    return readJsonObject(
        QStringLiteral(TALV_SOURCE_DIR "/plugins/") + folder + QStringLiteral("/plugin.json"));
}

// The manifest a plug-in of this tree carries, from the values that are its own: version
// "1.0.0", vendor "TALV", API "1.0", the three platforms with the binaries named after its
// folder, and an empty "dependencies" list only where it has one.
inline QJsonObject standardManifest(const char *folder, const char *id, const char *name, const char *type,
    const char *description, const char *license, const QStringList &capabilities, bool withDependencies)
{
    const QString binary = QLatin1String(folder);
    QJsonObject manifest {
        { "id", id },
        { "name", name },
        { "version", "1.0.0" },
        { "type", type },
        { "vendor", "TALV" },
        { "description", description },
        { "license", license },
        { "apiVersion", "1.0" },
        { "platforms", QJsonArray { "linux", "macos", "windows" } },
        { "binary",
            QJsonObject { { "linux", QString(binary + QStringLiteral(".so")) },
                { "macos", QString(binary + QStringLiteral(".dylib")) },
                { "windows", QString(binary.mid(3) + QStringLiteral(".dll")) } } },
        { "capabilities", QJsonArray::fromStringList(capabilities) },
    };
    if (withDependencies)
        manifest.insert(QStringLiteral("dependencies"), QJsonArray());
    return manifest;
}

// What the host read of a loaded plug-in is the given manifest: the copy beside the library, and
// the metadata block compiled into it (the base interface id, the plug-in's class name and that
// same object). Uses QtTest macros: a failure ends this check, not the calling test.
inline void verifyCompiledManifest(
    const PluginManager::PluginInfo &entry, const QJsonObject &manifest, const char *className)
{
    QVERIFY(!manifest.isEmpty());
    QCOMPARE(readJsonObject(entry.directory.filePath(QStringLiteral("plugin.json"))), manifest);
    QPluginLoader loader(entry.libraryPath);
    const QJsonObject block = loader.metaData();
    QCOMPARE(block.value(QLatin1String("IID")).toString(), QStringLiteral(TALV_IPLUGIN_IID));
    QCOMPARE(block.value(QLatin1String("className")).toString(), QLatin1String(className));
    QCOMPARE(block.value(QLatin1String("MetaData")).toObject(), manifest);
}

// The casts of a loaded plug-in as the frame answers them: its class name and "QObject" give the
// object, its interface's class name and id the interface part (`iface`), the base interface's
// id the plug-in; the base's class name gives nothing (unless that is its interface), nor does a
// null name, an unknown name or the id of any other kind. Uses QtTest macros.
inline void verifyFrameCasts(IPlugin *plugin, const char *className, const char *interfaceName,
    const char *interfaceId, const void *iface)
{
    QObject *object = dynamic_cast<QObject *>(plugin);
    QVERIFY(object);
    QVERIFY(iface);
    QCOMPARE(object->qt_metacast(className), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast("QObject"), static_cast<void *>(object));
    QCOMPARE(static_cast<const void *>(object->qt_metacast(interfaceName)), iface);
    QCOMPARE(static_cast<const void *>(object->qt_metacast(interfaceId)), iface);
    QCOMPARE(object->qt_metacast(TALV_IPLUGIN_IID), static_cast<void *>(plugin));
    if (qstrcmp(interfaceId, TALV_IPLUGIN_IID) != 0)
        QCOMPARE(object->qt_metacast("talv::plugins::IPlugin"), nullptr);
    QCOMPARE(object->qt_metacast(nullptr), nullptr);
    QCOMPARE(object->qt_metacast("NoSuchPlugin"), nullptr);
    for (const char *other : { TALV_IAUTOMATIONPLUGIN_IID, TALV_IBARCODEPLUGIN_IID,
             TALV_ICALIBRATIONPLUGIN_IID, TALV_IDATASOURCEPLUGIN_IID, TALV_IEXPORTPLUGIN_IID,
             TALV_IIMPORTPLUGIN_IID, TALV_IPRINTBACKENDPLUGIN_IID, TALV_IPRINTERPROFILEPLUGIN_IID,
             TALV_IRIPPLUGIN_IID, TALV_IVALIDATIONPLUGIN_IID }) {
        if (qstrcmp(other, interfaceId) != 0)
            QVERIFY2(!object->qt_metacast(other), other);
    }
}

} // namespace testing
} // namespace plugins
} // namespace talv
