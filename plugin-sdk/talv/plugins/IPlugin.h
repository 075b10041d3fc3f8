#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

// Interface id of every plug-in; also the IID of each library's Qt metadata block.
#define TALV_IPLUGIN_IID "com.talv.plugins.IPlugin/1.0"

namespace talv {
namespace plugins {

class PluginContext;

// Base of every plug-in. The slot order of the virtual functions is part of the binary
// contract between the designer and the plug-in libraries: append, never reorder.
//
// A plug-in class derives first from QObject, then from exactly one interface, written in full
// (": public QObject, public talv::plugins::IExportPlugin"; moc answers the class-name metacast
// with the base as written), and lists IPlugin and its kind interface in Q_INTERFACES:
//     Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//     Q_INTERFACES(talv::plugins::IPlugin talv::plugins::IExportPlugin)
class IPlugin
{
public:
    virtual ~IPlugin() = default;

    // "com.talv.plugins.<kind>.<name>", the same text as the manifest "id".
    virtual QString id() const = 0;
    virtual QString name() const = 0;
    virtual QString version() const = 0;
    // The kind word, the same text as the manifest "type".
    virtual QString type() const = 0;
    // Keeps the context (not owned, may be null; a later call replaces it). False means the
    // plug-in is not ready and the host unloads it.
    virtual bool initialize(PluginContext *context) = 0;
    // Forgets the context; the plug-in must not touch it afterwards.
    virtual void shutdown() = 0;
    virtual QStringList capabilities() const = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IPlugin, TALV_IPLUGIN_IID)
