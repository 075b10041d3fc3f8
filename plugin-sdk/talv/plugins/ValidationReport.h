#pragma once

#include "ValidationIssue.h"

#include <QList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Result of IValidationPlugin::validateDocument().
struct ValidationReport
{
    // In the order the plug-in found them.
    QList<ValidationIssue> issues;
    // Report metadata by key.
    QVariantMap summary;
};

} // namespace plugins
} // namespace talv
