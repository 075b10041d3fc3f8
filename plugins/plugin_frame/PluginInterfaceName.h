/*
 * Gives each plug-in interface type its qualified class name as a compile-time string. The primary
 * template is declared but not defined, so asking for the name of an interface without a row below
 * fails to compile rather than giving a wrong text at run time.
 */
#pragma once

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IRipPlugin.h>
#include <talv/plugins/IValidationPlugin.h>

namespace talv {
namespace plugins {

// The class name under which a framed plug-in answers the cast to its interface, besides the
// interface id that Qt keeps for it.
template<class Interface> struct PluginInterfaceName;

// The # operator turns the argument into text, so IExportPlugin gives
// "talv::plugins::IExportPlugin". Pass the bare class name: a qualified one would carry its
// namespace twice in the text.
#define TALV_PLUGIN_INTERFACE_NAME(Interface)                                                                \
    template<> struct PluginInterfaceName<Interface>                                                         \
    {                                                                                                        \
        static constexpr const char *value = "talv::plugins::" #Interface;                                   \
    };

// The base interface has a row too, for plug-ins framed on IPlugin alone.
TALV_PLUGIN_INTERFACE_NAME(IPlugin)
TALV_PLUGIN_INTERFACE_NAME(IExportPlugin)
TALV_PLUGIN_INTERFACE_NAME(IValidationPlugin)
TALV_PLUGIN_INTERFACE_NAME(IDataSourcePlugin)
TALV_PLUGIN_INTERFACE_NAME(IImportPlugin)
TALV_PLUGIN_INTERFACE_NAME(IBarcodePlugin)
TALV_PLUGIN_INTERFACE_NAME(IAutomationPlugin)
TALV_PLUGIN_INTERFACE_NAME(IPrinterProfilePlugin)
TALV_PLUGIN_INTERFACE_NAME(IRipPlugin)
TALV_PLUGIN_INTERFACE_NAME(IPrintBackendPlugin)
TALV_PLUGIN_INTERFACE_NAME(ICalibrationPlugin)

#undef TALV_PLUGIN_INTERFACE_NAME

} // namespace plugins
} // namespace talv
