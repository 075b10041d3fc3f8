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
