#include "PrepressExportPlugin.h"

#include <QtGlobal>

namespace talv {
namespace plugins {

namespace {

// Keeps a plug-in without a row harmless and visible; a build mistake, not a run-time case.
const PrepressExportRow unknownRow = { "", "", "", "", "", "", "" };

const PrepressExportRow &rowOf(const char *pluginId)
{
    const PrepressExportRow *row = findPrepressExportRow(QLatin1String(pluginId));
    Q_ASSERT_X(row, "PrepressExportPlugin", pluginId);
    if (!row) {
        qWarning("Export plug-in %s has no table row", pluginId);
        return unknownRow;
    }
    return *row;
}

} // namespace

PrepressExportPlugin::PrepressExportPlugin(const char *pluginId)
    : PrepressExportPlugin(rowOf(pluginId))
{ }

PrepressExportPlugin::PrepressExportPlugin(const PrepressExportRow &row)
    : PluginFrame(row.identity())
    , m_row(&row)
{ }

QStringList PrepressExportPlugin::supportedFormats() const
{
    return m_row->formatList();
}

} // namespace plugins
} // namespace talv
