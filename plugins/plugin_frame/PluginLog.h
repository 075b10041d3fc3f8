#pragma once

#include <QString>

namespace talv {
namespace plugins {

class PluginContext;

// Sends a plug-in's lines to the host's logger. The logger is asked for afresh before every
// line, and a line is dropped silently when the context or its logger is null; the caller goes
// on the same either way.
class PluginLog
{
public:
    explicit PluginLog(PluginContext *context)
        : m_context(context)
    { }

    void info(const QString &line) const;
    void warning(const QString &line) const;
    void error(const QString &line) const;

private:
    PluginContext *m_context;
};

} // namespace plugins
} // namespace talv
