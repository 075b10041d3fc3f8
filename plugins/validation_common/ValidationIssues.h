#pragma once

#include <talv/plugins/ValidationIssue.h>

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

enum ValidationSeverity { SeverityInfo = 0, SeverityWarning = 1, SeverityError = 2 };

// objectIndex is an object's id (ModelObject::id()), or -1 for the document as a whole.
ValidationIssue validationIssue(ValidationSeverity severity, const QString &code, const QString &title,
    const QString &message, int objectIndex = -1, const QVariantMap &details = QVariantMap());

} // namespace plugins
} // namespace talv
