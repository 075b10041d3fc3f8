#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// One finding of a validation plug-in.
struct ValidationIssue
{
    // 0 information, 1 warning, 2 error.
    int severity = 0;
    // Stable kebab-case id of the check; never translated.
    QString code;
    QString title;
    QString message;
    // The object the finding is about; -1 for the document as a whole.
    int objectIndex = -1;
    QVariantMap details;
};

} // namespace plugins
} // namespace talv
