/*
 * Puts a padded level in front of each message and appends it to one in-memory list, where even a
 * message with line breaks stays a single entry.
 */
#include "MainWindowExportLogger.h"

namespace quorvel {

MainWindowExportLogger::~MainWindowExportLogger() = default;

void MainWindowExportLogger::info(const QString &message)
{
    m_lines.append(QLatin1String("INFO  ") + message);
}

void MainWindowExportLogger::warning(const QString &message)
{
    m_lines.append(QLatin1String("WARN  ") + message);
}

void MainWindowExportLogger::error(const QString &message)
{
    m_lines.append(QLatin1String("ERROR ") + message);
}

} // namespace quorvel
