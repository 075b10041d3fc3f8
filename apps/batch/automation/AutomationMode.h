#pragma once

#include "BatchCommandLine.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace talv::batch {

// The automation-job mode of talv-label-batch, after the common checks and the core
// initialisation: loads and checks the job, runs the record engine, and either prints the
// preview record on standard output or renders the job's template with the expanded records
// into the output PDF and spools it. Writes its own lines; returns 0 or -1.
int runAutomationJobMode(const BatchOptions &options);

// The options handed to the spool with a rendered job (the sidecar's "options"): the job's
// identity, route and RIP settings and the record counts of every stage.
QVariantMap automationSpoolSummary(const QJsonObject &job, const QString &templatePath, int preparedCount,
    int selectedCount, int renderedCount);

} // namespace talv::batch
