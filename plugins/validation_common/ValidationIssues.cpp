/*
 * Builds a validation issue from the caller's values and returns it by value; nothing is checked
 * or filled in.
 */
#include "ValidationIssues.h"

namespace talv {
namespace plugins {

ValidationIssue validationIssue(ValidationSeverity severity, const QString &code, const QString &title,
    const QString &message, int objectIndex, const QVariantMap &details)
{
    ValidationIssue issue;
    issue.severity = severity;
    issue.code = code;
    issue.title = title;
    issue.message = message;
    issue.objectIndex = objectIndex;
    issue.details = details;
    return issue;
}

} // namespace plugins
} // namespace talv
