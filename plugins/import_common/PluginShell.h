#pragma once

#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/PluginContext.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace talv {
namespace plugins {

// What the host sees of a plug-in before any kind-specific operation runs.
struct PluginIdentity
{
    const char *id;
    const char *name;
    const char *version;
    const char *type;
    // Words of capabilities(), in order, separated by single blanks.
    const char *capabilities;
    // Information lines logged by initialize() and shutdown().
    const char *initializedLine;
    const char *shutdownLine;
};

// The class name under which the shell answers its interface, beside the interface id.
template<class Interface> const char *pluginInterfaceClassName();
template<> inline const char *pluginInterfaceClassName<IPlugin>()
{
    return "talv::plugins::IPlugin";
}
template<> inline const char *pluginInterfaceClassName<IImportPlugin>()
{
    return "talv::plugins::IImportPlugin";
}

// The shell of an import, library or sample plug-in. The plug-in class derives from it with its
// interface, passes its identity and implements only the kind's own operations:
//
//   class SvgImportPlugin : public talv::plugins::PluginShell<talv::plugins::IImportPlugin>
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       SvgImportPlugin() : PluginShell(svgIdentity) {}
//       ...
//   };
//
// No Q_INTERFACES: the cast below answers the interface by class name and id and the base by
// its id; an interface plug-in deliberately does not answer "talv::plugins::IPlugin".
template<class Interface> class PluginShell : public QObject, public Interface
{
public:
    QString id() const override { return QString::fromLatin1(m_identity.id); }
    QString name() const override { return QString::fromUtf8(m_identity.name); }
    QString version() const override { return QString::fromLatin1(m_identity.version); }
    QString type() const override { return QString::fromLatin1(m_identity.type); }

    // Always succeeds; the context may be null or have no logger. A later call replaces it.
    bool initialize(PluginContext *context) override
    {
        m_context = context;
        logInfo(QString::fromUtf8(m_identity.initializedLine));
        return true;
    }

    void shutdown() override
    {
        logInfo(QString::fromUtf8(m_identity.shutdownLine));
        m_context = nullptr;
    }

    QStringList capabilities() const override
    {
        return QString::fromLatin1(m_identity.capabilities).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    void *qt_metacast(const char *className) override
    {
        if (!className)
            return nullptr;
        Interface *answer = this;
        if (qstrcmp(className, pluginInterfaceClassName<Interface>()) == 0
            || qstrcmp(className, qobject_interface_iid<Interface *>()) == 0)
            return answer;
        if (qstrcmp(className, TALV_IPLUGIN_IID) == 0)
            return static_cast<IPlugin *>(answer);
        return QObject::qt_metacast(className);
    }

protected:
    explicit PluginShell(const PluginIdentity &identity)
        : m_identity(identity)
    { }

    // Null before initialize() and after shutdown(); never owned.
    PluginContext *context() const { return m_context; }

    // Dropped when there is no context or the context has no logger.
    void logInfo(const QString &line) const
    {
        ILogger *logger = m_context ? m_context->logger() : nullptr;
        if (logger)
            logger->info(line);
    }

private:
    const PluginIdentity m_identity;
    PluginContext *m_context = nullptr;
};

} // namespace plugins
} // namespace talv
