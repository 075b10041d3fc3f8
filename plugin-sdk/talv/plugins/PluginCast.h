#pragma once

#include "IPlugin.h"

#include <QObject>

namespace talv {
namespace plugins {

// The host's two-step cast from a loaded plug-in to one of its kind interfaces: the IPlugin
// pointer to the QObject of the same object, then the QObject to the interface by its interface
// id. Null when the plug-in is null, is no QObject or does not declare the interface.
template<typename Interface> Interface *pluginInterface(IPlugin *plugin)
{
    QObject *object = dynamic_cast<QObject *>(plugin);
    return object ? qobject_cast<Interface *>(object) : nullptr;
}

} // namespace plugins
} // namespace talv
