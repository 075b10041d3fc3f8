#pragma once

#include "ImportedAsset.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Result of IImportPlugin::importFile().
struct ImportResult
{
    bool success = false;
    // In order.
    QList<ImportedAsset> assets;
    QStringList warnings;
    QStringList errors;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
