#pragma once

#include <talv/plugins/ILogger.h>

#include <QStringList>

namespace quorvel {

// Collects what plug-ins log as lines prefixed "INFO  ", "WARN  " or "ERROR " (six characters
// each, so the messages line up), in arrival order. A plug-in command reads them after its call.
class MainWindowExportLogger : public talv::plugins::ILogger
{
public:
    MainWindowExportLogger() = default;
    ~MainWindowExportLogger() override;

    void info(const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};

} // namespace quorvel
