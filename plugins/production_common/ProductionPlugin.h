#pragma once

#include "ProductionPluginTable.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/PluginContext.h>

#include <QObject>
#include <QtGlobal>

namespace talv {
namespace plugins {

// The shell of a production plug-in: identity, capability words, the two log lines and the
// interface cast, all taken from the plug-in's row of the catalogue. A plug-in derives from it
// with its task interface and implements only the task operations:
//
//   class CliAutomationPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       CliAutomationPlugin() : ProductionPlugin("com.talv.plugins.automation.cli") {}
//       ...
//   };
//
// No Q_INTERFACES: the cast below answers the task interface by class name and id and the
// plug-in interface by its id, and deliberately not "talv::plugins::IPlugin". A task interface
// that overloads capabilities() (printer profiles) needs `using ProductionPlugin::capabilities;`
// in the plug-in class.
template<class Task> class ProductionPlugin : public QObject, public Task
{
public:
    using Task::capabilities;

    QString id() const override { return QString::fromLatin1(m_row->id); }
    QString name() const override { return QString::fromLatin1(m_row->name); }
    QString version() const override { return QString::fromLatin1(productionPluginVersion); }
    QString type() const override { return QString::fromLatin1(m_row->type); }

    // Always succeeds; the context may be null or have no logger.
    bool initialize(PluginContext *context) override
    {
        m_context = context;
        log(m_row->initializedLine);
        return true;
    }

    void shutdown() override
    {
        log(m_row->shutdownLine);
        m_context = nullptr;
    }

    QStringList capabilities() const override { return m_row->capabilityList(); }

    void *qt_metacast(const char *className) override
    {
        if (!className)
            return nullptr;
        Task *task = this;
        if (m_row->taskInterface) {
            if (qstrcmp(className, m_row->taskInterface->className) == 0)
                return task;
            if (qstrcmp(className, TALV_IPLUGIN_IID) == 0)
                return static_cast<IPlugin *>(task);
            if (qstrcmp(className, m_row->taskInterface->id) == 0)
                return task;
        }
        return QObject::qt_metacast(className);
    }

    // The row this plug-in answers from; never null.
    const ProductionPluginRow &row() const { return *m_row; }

protected:
    explicit ProductionPlugin(const char *pluginId)
        : m_row(findProductionPluginRow(QLatin1String(pluginId)))
    {
        // A plug-in without a row is a build mistake; keep it harmless and visible.
        Q_ASSERT_X(m_row, "ProductionPlugin", pluginId);
        if (!m_row) {
            qWarning("Production plug-in %s has no catalogue row", pluginId);
            m_row = &unknownRow;
        }
        Q_ASSERT(
            !m_row->taskInterface || qstrcmp(m_row->taskInterface->id, qobject_interface_iid<Task *>()) == 0);
    }

    // The host context: null before initialize() and after shutdown().
    PluginContext *context() const { return m_context; }

private:
    void log(const char *line) const
    {
        ILogger *logger = m_context ? m_context->logger() : nullptr;
        if (logger)
            logger->info(QString::fromLatin1(line));
    }

    static constexpr ProductionPluginRow unknownRow = { "", "", "", "", "", nullptr, "", "", "", "" };

    const ProductionPluginRow *m_row;
    PluginContext *m_context = nullptr;
};

} // namespace plugins
} // namespace talv
