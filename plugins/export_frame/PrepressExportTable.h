#pragma once

#include "PluginIdentity.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// What the host sees of one export plug-in before it exports anything.
struct PrepressExportRow
{
    const char *className; // "PdfExportPlugin"
    const char *id;
    const char *name;
    // Words of capabilities() and supportedFormats(), separated by single blanks, in order.
    const char *capabilities;
    const char *formats;
    // Information lines logged after initialize() and at shutdown().
    const char *initializedLine;
    const char *shutdownLine;
    // The start of the plug-in's log lines under which the frame refuses, before the plug-in
    // writes anything, a destination profile that is no CMYK output profile and a run on which a
    // label cannot come out as designed; null for a plug-in that paints every label of the run
    // and embeds its profile itself, refusing both as it does (PDF).
    const char *refusalPrefix;

    QStringList capabilityList() const;
    QStringList formatList() const;
    // What the plug-in frame answers from.
    PluginIdentity identity() const;
};

constexpr const char *prepressExportType = "export";

QList<PrepressExportRow> prepressExportRows();

// The row of a plug-in by id, or null.
const PrepressExportRow *findPrepressExportRow(const QString &id);

} // namespace plugins
} // namespace talv
