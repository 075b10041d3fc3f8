#include "PrepressExportPlugin.h"

#include <talv/plugins/ILogger.h>

#include <QtGlobal>

namespace talv {
namespace plugins {

namespace {

// Keeps a plug-in without a row harmless and visible; a build mistake, not a run-time case.
const PrepressExportRow unknownRow = { "", "", "", "", "", "", "" };

} // namespace

PrepressExportPlugin::PrepressExportPlugin(const char *pluginId)
    : m_row(findPrepressExportRow(QLatin1String(pluginId)))
{
    Q_ASSERT_X(m_row, "PrepressExportPlugin", pluginId);
    if (!m_row) {
        qWarning("Export plug-in %s has no table row", pluginId);
        m_row = &unknownRow;
    }
}

QString PrepressExportPlugin::id() const
{
    return QString::fromLatin1(m_row->id);
}

QString PrepressExportPlugin::name() const
{
    return QString::fromLatin1(m_row->name);
}

QString PrepressExportPlugin::version() const
{
    return QString::fromLatin1(prepressExportVersion);
}

QString PrepressExportPlugin::type() const
{
    return QString::fromLatin1(prepressExportType);
}

bool PrepressExportPlugin::initialize(PluginContext *context)
{
    m_context = context;
    logInfo(QString::fromLatin1(m_row->initializedLine));
    return true;
}

void PrepressExportPlugin::shutdown()
{
    logInfo(QString::fromLatin1(m_row->shutdownLine));
    m_context = nullptr;
}

QStringList PrepressExportPlugin::capabilities() const
{
    return m_row->capabilityList();
}

QStringList PrepressExportPlugin::supportedFormats() const
{
    return m_row->formatList();
}

void *PrepressExportPlugin::qt_metacast(const char *className)
{
    if (!className)
        return nullptr;
    IExportPlugin *exporter = this;
    if (qstrcmp(className, "talv::plugins::IExportPlugin") == 0
        || qstrcmp(className, TALV_IEXPORTPLUGIN_IID) == 0)
        return exporter;
    if (qstrcmp(className, TALV_IPLUGIN_IID) == 0)
        return static_cast<IPlugin *>(exporter);
    return QObject::qt_metacast(className);
}

ILogger *PrepressExportPlugin::logger() const
{
    return m_context ? m_context->logger() : nullptr;
}

void PrepressExportPlugin::logInfo(const QString &message) const
{
    if (ILogger *log = logger())
        log->info(message);
}

void PrepressExportPlugin::logWarning(const QString &message) const
{
    if (ILogger *log = logger())
        log->warning(message);
}

void PrepressExportPlugin::logError(const QString &message) const
{
    if (ILogger *log = logger())
        log->error(message);
}

} // namespace plugins
} // namespace talv
