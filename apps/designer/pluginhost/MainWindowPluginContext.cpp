/*
 * Returns the logger pointer given at construction as it is, null included; the plug-in manager
 * checks for null before logging.
 */
#include "MainWindowPluginContext.h"

namespace quorvel {

MainWindowPluginContext::MainWindowPluginContext(talv::plugins::ILogger *logger)
    : m_logger(logger)
{ }

MainWindowPluginContext::~MainWindowPluginContext() = default;

talv::plugins::ILogger *MainWindowPluginContext::logger()
{
    return m_logger;
}

} // namespace quorvel
