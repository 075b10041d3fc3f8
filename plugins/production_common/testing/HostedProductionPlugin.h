#pragma once

// Test support: an automation plug-in as the designer gets it (the frame's HostedPlugin), and a
// check of what the host sees of its shell. Include from a QtTest program that links
// talv_production_test_support.

#include "HostedPlugin.h"
#include "ProductionPluginTable.h"

#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/IAutomationPlugin.h>

#include <QFileInfo>
#include <QJsonObject>
#include <QtTest>

namespace talv {
namespace plugins {
namespace testing {

struct HostedAutomationPlugin : HostedPlugin<IAutomationPlugin>
{
    explicit HostedAutomationPlugin(const char *pluginId, bool withLogger = true)
        : HostedPlugin(QLatin1String(pluginId), withLogger)
        , automation(plugin)
    { }

    IAutomationPlugin *automation;
};

// A result full of leftovers, to show that an operation starts from an empty one.
inline AutomationResult staleAutomationResult()
{
    AutomationResult result;
    result.success = true;
    result.processingPath = QStringLiteral("/stale/processing");
    result.archivePath = QStringLiteral("/stale/archive");
    result.warnings = QStringList { QStringLiteral("stale warning") };
    result.errors = QStringList { QStringLiteral("stale error") };
    result.metadata.insert(QStringLiteral("stale"), true);
    return result;
}

// What the host sees of the plug-in before any task operation: identity and capability words
// from the catalogue row, the interface casts, the metadata block compiled from plugin.json,
// and the two log lines. Uses QtTest macros; check QTest::currentTestFailed() afterwards.
inline void verifyHostedShell(const char *pluginId)
{
    const ProductionPluginRow *row = findProductionPluginRow(QLatin1String(pluginId));
    QVERIFY(row);
    {
        HostedAutomationPlugin hosted(pluginId);
        QVERIFY2(hosted.entry.state == PluginManager::Loaded, qPrintable(hosted.entry.error));
        QVERIFY(hosted.automation);

        IPlugin *plugin = hosted.entry.instance;
        QCOMPARE(plugin->id(), QLatin1String(row->id));
        QCOMPARE(plugin->name(), QLatin1String(row->name));
        QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
        QCOMPARE(plugin->type(), QStringLiteral("automation"));
        QCOMPARE(plugin->capabilities(), row->capabilityList());
        QCOMPARE(hosted->automationType(), QLatin1String(row->automationType));

        verifyFrameCasts(plugin, row->className, "talv::plugins::IAutomationPlugin",
            TALV_IAUTOMATIONPLUGIN_IID, hosted.automation);

        const QString deliverable = QLatin1String(row->deliverable);
        verifyCompiledManifest(hosted.entry, sourceManifest(deliverable), row->className);
        QCOMPARE(QFileInfo(hosted.entry.libraryPath).fileName(), deliverable + QStringLiteral(".so"));

        const QString initialized = QStringLiteral("INFO  ") + QLatin1String(row->initializedLine);
        QCOMPARE(hosted.logger.lines(), QStringList { initialized });
        hosted.manager.reset();
        QCOMPARE(hosted.logger.lines(),
            (QStringList { initialized, QStringLiteral("INFO  ") + QLatin1String(row->shutdownLine) }));
    }
    HostedAutomationPlugin silent(pluginId, false);
    QCOMPARE(silent.entry.state, PluginManager::Loaded);
    silent.manager.reset();
    QVERIFY(silent.logger.lines().isEmpty());
}

} // namespace testing
} // namespace plugins
} // namespace talv
