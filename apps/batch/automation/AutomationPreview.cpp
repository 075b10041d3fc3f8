/*
 * Assembles the preview object from the job and the results of the later record stages, without
 * changing its arguments or writing any output. The counts come from three places: array sizes in
 * workingJob, two integers that the caller stored there beforehand, and the sizes of the selected
 * and expanded arrays.
 */
#include "automation/AutomationPreview.h"

#include "automation/AutomationJob.h"

namespace talv::batch {

QJsonObject automationPreviewJson(
    const QJsonObject &workingJob, const QJsonArray &selected, const QJsonArray &expanded, int limit)
{
    QJsonArray records;
    // With 3 expanded records, a limit of 10 shows 3 and a limit of 2 shows 2. A negative limit
    // must become 0 here, or it would be reported as previewRecordCount.
    const int shown = limit > 0 ? qMin(limit, int(expanded.size())) : 0;
    for (int i = 0; i < shown; ++i)
        records.append(expanded.at(i));

    // This counts the prepared records, because the caller has replaced "data". For 100 source
    // records of which 40 were prepared, recordCount is 100 from sourceRecordCount, while
    // recordLast falls back to 40 if the job holds none.
    const int dataSize = jobArraySize(workingJob, QStringLiteral("data"));
    QJsonObject preview;
    preview.insert(QStringLiteral("automationJobId"), jobText(workingJob, QStringLiteral("jobId")));
    preview.insert(
        QStringLiteral("conditionalRuleCount"), jobArraySize(workingJob, QStringLiteral("conditional")));
    preview.insert(QStringLiteral("filterCount"), jobArraySize(workingJob, QStringLiteral("filters")));
    preview.insert(QStringLiteral("filteredRecordCount"),
        jobInt(workingJob, QStringLiteral("preparedRecordCount"), int(selected.size())));
    preview.insert(QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_PREVIEW"));
    preview.insert(QStringLiteral("generatedVariableFields"),
        QJsonArray::fromStringList(automationGeneratedFieldNames(workingJob)));
    preview.insert(QStringLiteral("operatorFormFieldCount"), int(operatorFormFields(workingJob).size()));
    preview.insert(QStringLiteral("previewRecordCount"), shown);
    preview.insert(QStringLiteral("quantityField"), jobText(workingJob, QStringLiteral("quantityField")));
    preview.insert(
        QStringLiteral("recordCount"), jobInt(workingJob, QStringLiteral("sourceRecordCount"), dataSize));
    preview.insert(QStringLiteral("recordFirst"), jobInt(workingJob, QStringLiteral("recordFirst"), 1));
    preview.insert(QStringLiteral("recordLast"), jobInt(workingJob, QStringLiteral("recordLast"), dataSize));
    preview.insert(QStringLiteral("records"), records);
    // Counts the whole run, not the excerpt: 25 expanded records with a limit of 10 give 25 here
    // and 10 in previewRecordCount.
    preview.insert(QStringLiteral("renderedRecordCount"), int(expanded.size()));
    preview.insert(QStringLiteral("runtimeVariableFields"),
        QJsonArray::fromStringList(operatorRuntimeFieldNames(workingJob)));
    preview.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    preview.insert(QStringLiteral("selectedRecordCount"), int(selected.size()));
    preview.insert(QStringLiteral("sortFieldCount"), jobArraySize(workingJob, QStringLiteral("sort")));
    return preview;
}

} // namespace talv::batch
