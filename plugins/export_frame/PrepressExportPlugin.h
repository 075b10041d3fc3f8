#pragma once

#include "PrepressExportTable.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/PluginContext.h>

#include <QObject>

namespace talv {
namespace plugins {

// The shell of a PDF or prepress export plug-in: identity, capability and format words, the
// two log lines and the interface cast, all from the plug-in's row of the table. A plug-in
// derives from it and implements exportDocument():
//
//   class PdfExportPlugin : public talv::plugins::PrepressExportPlugin
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       PdfExportPlugin() : PrepressExportPlugin("com.talv.plugins.export.pdf") {}
//       bool exportDocument(...) override;
//   };
//
// No Q_INTERFACES: the cast below answers "talv::plugins::IExportPlugin" and the two
// interface ids, and leaves every other name (this class's own included) to QObject, while
// moc answers the plug-in's class name.
class PrepressExportPlugin : public QObject, public IExportPlugin
{
public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    // Always succeeds; the context may be null or have no logger.
    bool initialize(PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;
    QStringList supportedFormats() const override;

    void *qt_metacast(const char *className) override;

    const PrepressExportRow &row() const { return *m_row; }

protected:
    explicit PrepressExportPlugin(const char *pluginId);

    // Null before initialize() and after shutdown().
    PluginContext *context() const { return m_context; }

    // Lines reach the host only when there is a context with a logger.
    void logInfo(const QString &message) const;
    void logWarning(const QString &message) const;
    void logError(const QString &message) const;

private:
    ILogger *logger() const;

    const PrepressExportRow *m_row;
    PluginContext *m_context = nullptr;
};

} // namespace plugins
} // namespace talv
