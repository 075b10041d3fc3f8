#pragma once

#include "PluginIdentity.h"
#include "PluginInterfaceName.h"
#include "PluginLog.h"

#include <QObject>
#include <QtGlobal>

#include <type_traits>

namespace talv {
namespace plugins {

// The shell of one plug-in class: identity getters, capabilities, initialize() and shutdown()
// with their log lines, and the cast by interface name and id. A plug-in (or a family base such
// as the data-source store) derives from it with its one interface and implements only its own
// operations:
//
//   class ZplExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       ZplExportPlugin() : PluginFrame(identity) {}
//       ...
//   };
//
// No Q_INTERFACES: the cast answers the interface by its class name and its id, and the base
// plug-in interface by its id only; the name "talv::plugins::IPlugin" is answered only by a
// plug-in whose interface is the base itself. Qt's own plug-in entry point keeps the single
// instance in a guarded pointer and makes a fresh one once it has been deleted.
//
// An interface that overloads capabilities() (the printer profiles' per-model one) keeps its
// overloads visible here; the plug-in class that implements one needs
// `using PluginFrame::capabilities;` (or its family base's) to keep this one visible too.
//
// The destructor neither calls shutdown() nor touches the context.
template<class Interface> class PluginFrame : public QObject, public Interface
{
    static_assert(std::is_base_of<IPlugin, Interface>::value, "a plug-in interface derives from IPlugin");

public:
    using Interface::capabilities;

    QString id() const override { return QString::fromLatin1(m_identity.id); }
    QString name() const override { return QString::fromUtf8(m_identity.name); }
    QString version() const override { return QString::fromLatin1(pluginFrameVersion); }
    QString type() const override { return QString::fromLatin1(m_identity.type); }

    // Always succeeds, whatever the context; a later call replaces the context.
    bool initialize(PluginContext *context) override
    {
        m_context = context;
        if (m_identity.initializedLine)
            log().info(QString::fromUtf8(m_identity.initializedLine));
        return true;
    }

    void shutdown() override
    {
        if (m_identity.shutDownLine)
            log().info(QString::fromUtf8(m_identity.shutDownLine));
        m_context = nullptr;
    }

    QStringList capabilities() const override { return m_identity.capabilityList(); }

    void *qt_metacast(const char *className) override
    {
        if (!className)
            return nullptr;
        Interface *iface = this;
        if (qstrcmp(className, PluginInterfaceName<Interface>::value) == 0)
            return iface;
        if (qstrcmp(className, TALV_IPLUGIN_IID) == 0)
            return static_cast<IPlugin *>(iface);
        if (qstrcmp(className, qobject_interface_iid<Interface *>()) == 0)
            return iface;
        return QObject::qt_metacast(className);
    }

protected:
    // The identity is copied: a family base may make it from its own table row.
    explicit PluginFrame(const PluginIdentity &identity)
        : m_identity(identity)
    { }

    // The host's context: null before initialize() and after shutdown().
    PluginContext *context() const { return m_context; }
    // Lines of the plug-in's own operations go through this guard.
    PluginLog log() const { return PluginLog(m_context); }

private:
    const PluginIdentity m_identity;
    PluginContext *m_context = nullptr;
};

} // namespace plugins
} // namespace talv
