/*
 * Ties an export plug-in to its table row and stands between the host and the drawing code. The
 * constructor fixes the row once; exportDocument() then checks the destination profiles first, the
 * labels second, and calls exportLabels() only when both pass.
 */
#include "PrepressExportPlugin.h"

#include "PageExport.h"
#include "model/ColorManagement.h"
#include "PluginLog.h"

#include <QtGlobal>

namespace talv {
namespace plugins {

namespace {

// Keeps a plug-in without a row harmless and visible; a build mistake, not a run-time case.
const PrepressExportRow unknownRow = { "", "", "", "", "", "", "", nullptr };

// An assertion stops a debug build here; elsewhere the warning is printed and the caller gets the
// static fallback row, so the reference is valid either way.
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

// Keeps only the address, so the row must outlive the plug-in, as the static rows do.
PrepressExportPlugin::PrepressExportPlugin(const PrepressExportRow &row)
    : PluginFrame(row.identity())
    , m_row(&row)
{ }

QStringList PrepressExportPlugin::supportedFormats() const
{
    return m_row->formatList();
}

bool PrepressExportPlugin::exportDocument(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    if (m_row->refusalPrefix) {
        const QString prefix = QString::fromLatin1(m_row->refusalPrefix);
        QStringList lines;
        // The profile of the options, or of their colour map (a RIP job's "color").
        const QVariantMap &options = settings.options;
        // Both places are tested, so two bad profiles give two lines.
        for (const QVariantMap &map : { options, options.value(QStringLiteral("color")).toMap() }) {
            QString reason;
            if (!quorvel::model::ColorManagement::isCmykOutputProfile(
                    map.value(QStringLiteral("destinationIccPath")).toString(), &reason))
                lines.append(prefix + QStringLiteral(": ") + reason);
        }
        // The labels are examined only once the profiles pass.
        if (lines.isEmpty())
            lines = PageExport::problemLines(PageExport::runProblems(model, options), prefix);
        if (!lines.isEmpty()) {
            for (const QString &line : std::as_const(lines))
                log().error(line);
            log().error(prefix + QStringLiteral(": nothing was written to %1.").arg(outputPath));
            return false;
        }
    }
    return exportLabels(model, settings, outputPath);
}

} // namespace plugins
} // namespace talv
