/*
 * Forwards lines to the host's logger, one method for each level. The context is tested before it
 * is asked for its logger, so a null context is not dereferenced.
 */
#include "PluginLog.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/PluginContext.h>

namespace talv {
namespace plugins {

void PluginLog::info(const QString &line) const
{
    if (m_context && m_context->logger())
        m_context->logger()->info(line);
}

void PluginLog::warning(const QString &line) const
{
    if (m_context && m_context->logger())
        m_context->logger()->warning(line);
}

void PluginLog::error(const QString &line) const
{
    if (m_context && m_context->logger())
        m_context->logger()->error(line);
}

} // namespace plugins
} // namespace talv
