#pragma once

// The check that the intake plug-ins run on an automation job record (format
// "TALV_AUTOMATION_JOB"): the one verdict of AutomationJobVerdict.h, reported in an
// AutomationResult. Header-only and Qt Core only.

#include "AutomationJobVerdict.h"
#include "AutomationResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace talv {
namespace plugins {

namespace detail {

inline qint64 automationJobArraySize(const QJsonObject &job, const char *key)
{
    const QJsonValue value = job.value(QLatin1String(key));
    return value.isArray() ? qint64(value.toArray().size()) : 0;
}

} // namespace detail

// Checks a job with the one verdict of AutomationJobVerdict.h (the renderer's checks, the
// template looked for beside options.jobPath) and appends its message, at most one, to
// result.errors; never touches success, warnings or the two paths. "format" and
// "schemaVersion" always go into result.metadata, the other keys only for an accepted job, all
// read from the job with its defaults. formatMessage is the caller's text for a record of
// another kind; its %1 receives the job's "format".
inline bool validateAutomationJobContract(const QJsonObject &record, AutomationResult &result,
    const QString &formatMessage, const AutomationJobVerdictOptions &options)
{
    const AutomationJobVerdict verdict = judgeAutomationJob(record, options);
    const QJsonObject &job = verdict.job;
    const QString format = automationJobTextValue(job.value(QLatin1String("format")));
    result.metadata.insert(QStringLiteral("format"), format);
    result.metadata.insert(
        QStringLiteral("schemaVersion"), automationJobTextValue(job.value(QLatin1String("schemaVersion"))));
    if (!verdict.accepted) {
        result.errors.append(verdict.field == QLatin1String("format") ? formatMessage.arg(format) : verdict.message);
        return false;
    }

    const qint64 recordCount = detail::automationJobArraySize(job, "data");
    const QStringList runtimeFields = automationJobRuntimeFieldNames(job);
    const QJsonObject rip = job.value(QLatin1String("rip")).toObject();
    QVariantMap &metadata = result.metadata;
    metadata.insert(
        QStringLiteral("automationJobId"), automationJobTextValue(job.value(QLatin1String("jobId"))));
    metadata.insert(QStringLiteral("template"), automationJobTextValue(job.value(QLatin1String("template"))));
    metadata.insert(QStringLiteral("printer"), automationJobPrinterName(job));
    metadata.insert(QStringLiteral("quantity"), automationJobIntValue(job.value(QLatin1String("quantity")), 1));
    metadata.insert(QStringLiteral("recordCount"), recordCount);
    metadata.insert(
        QStringLiteral("recordFirst"), automationJobIntValue(job.value(QLatin1String("recordFirst")), 1));
    metadata.insert(QStringLiteral("recordLast"),
        automationJobIntValue(job.value(QLatin1String("recordLast")), int(verdict.prepared.size())));
    metadata.insert(QStringLiteral("filterCount"), detail::automationJobArraySize(job, "filters"));
    metadata.insert(QStringLiteral("sortFieldCount"), detail::automationJobArraySize(job, "sort"));
    metadata.insert(
        QStringLiteral("conditionalRuleCount"), detail::automationJobArraySize(job, "conditional"));
    metadata.insert(QStringLiteral("operatorFormFieldCount"), qint64(runtimeFields.size()));
    metadata.insert(QStringLiteral("runtimeVariableFields"), runtimeFields);
    metadata.insert(
        QStringLiteral("whiteMode"), automationJobTextValue(rip.value(QLatin1String("whiteMode"))));
    metadata.insert(
        QStringLiteral("screening"), automationJobTextValue(rip.value(QLatin1String("screening"))));
    metadata.insert(QStringLiteral("outputRoute"), automationJobTextValue(job.value(QLatin1String("outputRoute"))));
    return true;
}

} // namespace plugins
} // namespace talv
