#pragma once

#include "production/ProductionTicketForm.h"

#include <QJsonObject>
#include <QString>

namespace quorvel::production {

// The production variant of the project version snapshot: which application, label document
// and data file a job was prepared from, with their sizes, times and digests, and, inside a
// production package, the digests of the copies made there. The package arguments are empty
// for a stand-alone snapshot; an empty creation time means now.
QJsonObject buildVersionSnapshotJson(const ProductionTicketForm &form, const QString &packageId = QString(),
    const QString &jobId = QString(), const QString &createdAt = QString(),
    const QString &documentPackageFile = QString(), const QString &dataPackageFile = QString(),
    const QString &packageFolder = QString());

} // namespace quorvel::production
