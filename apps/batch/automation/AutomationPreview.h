#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace talv::batch {

// The TALV_AUTOMATION_PREVIEW record: the counts of every engine stage, the fields the job
// adds and the first `limit` expanded records (none for a limit of 0 or less).
// workingJob is the job with "data" replaced by the prepared records, "sourceRecordCount" the
// number of source records and "preparedRecordCount" the number of prepared ones.
QJsonObject automationPreviewJson(
    const QJsonObject &workingJob, const QJsonArray &selected, const QJsonArray &expanded, int limit);

} // namespace talv::batch
