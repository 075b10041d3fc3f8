#pragma once

#include <talv/plugins/PluginContext.h>

namespace talv {
namespace plugins {
class ILogger;
} // namespace plugins
} // namespace talv

namespace quorvel {

// The context a main-window plug-in command hands to its plug-in manager. It must outlive the
// manager, and the logger must outlive it: declare logger, context and manager in that order.
class MainWindowPluginContext : public talv::plugins::PluginContext
{
public:
    // Not owned.
    explicit MainWindowPluginContext(talv::plugins::ILogger *logger);
    ~MainWindowPluginContext() override;

    talv::plugins::ILogger *logger() override;

private:
    talv::plugins::ILogger *m_logger;
};

} // namespace quorvel
